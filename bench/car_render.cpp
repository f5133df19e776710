// The car view drawn at 1280x720 (step, draw, swap, finish) against a bare
// clear-and-swap frame in the same window; run with SDL_VIDEODRIVER=offscreen
// to measure Mesa's software renderer. The step alone is car_view.cpp.

#include <benchmark/benchmark.h>

#include "bench/CarViewScene.h"
#include "bench/RenderBench.h"
#include "engine/core/Log.h"

namespace {

bench::RenderBench& Render() {
    static bench::RenderBench r;
    return r;
}
bench::CarView& View() {
    static bench::CarView v;
    return v;
}
bool Ready() { return Render().Ready([] { View().Build(); }); }

void BM_CarViewRendered(benchmark::State& state) {
    if (!Ready()) {
        state.SkipWithError(("no GL context: " + Render().error).c_str());
        return;
    }
    for (auto _ : state) Render().Frame(*View().world);
}
BENCHMARK(BM_CarViewRendered)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ClearAndSwap(benchmark::State& state) {
    if (!Ready()) {
        state.SkipWithError(("no GL context: " + Render().error).c_str());
        return;
    }
    for (auto _ : state) Render().ClearAndSwap();
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    View().world.reset();
    Render().Close();
    return 0;
}
