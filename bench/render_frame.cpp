// A rendered frame of the demo scene against a bare clear-and-swap frame, in
// the same run and the same 1280x720 window, and the ratio of the two. Run
// with SDL_VIDEODRIVER=offscreen to measure Mesa's software renderer.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/RenderBench.h"
#include "content/demo/DemoScene.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/World.h"

namespace {

// Both benchmarks and main share this one instance, so the demo frame and the bare frame are timed
// in the same window.
struct Fixture {
    bench::RenderBench render;
    std::unique_ptr<engine::World> world;

    static Fixture& Get() {
        static Fixture f;
        return f;
    }

    bool Ready() {
        // The world is built inside the callback handed to the renderer, not in a constructor, and
        // its first five frames pass here, outside the timed loops.
        return render.Ready([this] {
            content::demo::Register();
            world = std::make_unique<engine::World>();
            world->LoadScene(content::demo::kSceneName);
            world->StepFrames(5);
        });
    }
};

void BM_DemoFrame(benchmark::State& state) {
    Fixture& f = Fixture::Get();
    if (!f.Ready()) {
        state.SkipWithError(("no GL context: " + f.render.error).c_str());
        return;
    }
    for (auto _ : state) f.render.Frame(*f.world);
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ClearAndSwap(benchmark::State& state) {
    Fixture& f = Fixture::Get();
    if (!f.Ready()) {
        state.SkipWithError(("no GL context: " + f.render.error).c_str());
        return;
    }
    for (auto _ : state) f.render.ClearAndSwap();
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Prints the usual table, then the two frame times side by side.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Failed runs and aggregates such as means are skipped. The key is the bare function name,
    // without suffixes like the minimum time, so Finalize can look it up; with repetitions the
    // last run wins. The times are milliseconds only because both benchmarks register that unit.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                mMs[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto demo = mMs.find("BM_DemoFrame");
        const auto bare = mMs.find("BM_ClearAndSwap");
        // A filter or a failed run can leave either time out, and then no ratio is printed. With 8
        // ms against 2 ms it prints 4.00.
        if (demo == mMs.end() || bare == mMs.end() || bare->second <= 0.0) return;
        std::printf("demo frame %.3f ms, clear-and-swap frame %.3f ms, ratio %.2f\n", demo->second, bare->second,
                    demo->second / bare->second);
    }

private:
    std::map<std::string, double> mMs;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Fixture& f = Fixture::Get();
    // The fixture is a static that outlives main, so the world is released by hand, before the
    // renderer is closed.
    f.world.reset();
    f.render.Close();
    return 0;
}
