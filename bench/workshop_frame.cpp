// The workshop overview at its busiest: the second building at its top
// grades with tier 3 equipment and a real car waiting (Car_7, brought in by
// an order as the game brings it). A rendered frame at 1280x720 against a
// bare clear-and-swap frame in the same window (run with
// SDL_VIDEODRIVER=offscreen for Mesa's software renderer), once at medium
// and once at low quality; the headless frame of the same scene; and a
// switch from one building to the other and back with the car standing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/MainScene.h"
#include "bench/RenderBench.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace {

bench::MainScene& TheScene() {
    static bench::MainScene s;
    return s;
}
bench::RenderBench& Render() {
    static bench::RenderBench r;
    return r;
}
void Build() { TheScene().Build(); }

void Rendered(benchmark::State& state, int quality) {
    engine::Platform::SetQualityLevel(quality);
    Render().Run(state, Build, [] { Render().Frame(*TheScene().world); });
    engine::Platform::SetQualityLevel(1);
}

void BM_WorkshopOverviewRendered(benchmark::State& state) { Rendered(state, 1); }
BENCHMARK(BM_WorkshopOverviewRendered)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Two lights per object.
void BM_WorkshopOverviewRenderedLow(benchmark::State& state) { Rendered(state, 0); }
BENCHMARK(BM_WorkshopOverviewRenderedLow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ClearAndSwap(benchmark::State& state) {
    Render().Run(state, Build, [] { Render().ClearAndSwap(); });
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WorkshopOverviewHeadless(benchmark::State& state) {
    engine::Screen::SetSize(1280, 720);
    TheScene().Build();
    for (auto _ : state) TheScene().world->Step(1.0f / 60.0f);
}
BENCHMARK(BM_WorkshopOverviewHeadless)->Unit(benchmark::kMicrosecond);

// Both buildings once built: the switch itself (pool out, pool in).
void BM_BuildingSwitch(benchmark::State& state) {
    TheScene().Build();
    int building = 2;
    for (auto _ : state) {
        building = 3 - building;
        bench::MainScene::ShowBuilding(building);
    }
}
BENCHMARK(BM_BuildingSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheScene().world.reset();
    Render().Close();
    return 0;
}
