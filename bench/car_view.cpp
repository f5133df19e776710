// One headless frame of the car view (the input component, the car's touch
// and camera steps, a selected part's pulse) and a tap's ray cast into the
// car, on the real Car_7. The same view drawn at 1280x720 is in
// car_render.cpp.

#include <benchmark/benchmark.h>

#include "bench/CarViewScene.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"

namespace {

bench::CarView& View() {
    static bench::CarView view = [] {
        bench::CarView v;
        engine::Screen::SetSize(1280, 720);
        v.Build();
        return v;
    }();
    return view;
}

void BM_CarViewFrame(benchmark::State& state) {
    bench::CarView& v = View();
    for (auto _ : state) v.world->Step(1.0f / 60.0f);
    state.counters["parts"] = v.parts;
}
BENCHMARK(BM_CarViewFrame)->Unit(benchmark::kMicrosecond);

// A frame of a drag: the pointer held and moving turns the camera.
void BM_CarViewDragFrame(benchmark::State& state) {
    bench::CarView& v = View();
    engine::Input::QueueMouseMove({600, 400});
    engine::Input::QueueMouseButton(0, true);
    v.world->Step(1.0f / 60.0f);
    float x = 600.0f;
    for (auto _ : state) {
        x = x > 700.0f ? 600.0f : x + 3.0f;
        engine::Input::QueueMouseMove({x, 400.0f});
        v.world->Step(1.0f / 60.0f);
    }
    engine::Input::QueueMouseButton(0, false);
    v.world->Step(1.0f / 60.0f);
}
BENCHMARK(BM_CarViewDragFrame)->Unit(benchmark::kMicrosecond);

void BM_CarViewTapRay(benchmark::State& state) {
    View();
    const engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    for (auto _ : state) {
        const bool found = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector2(640, 360)), hit);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_CarViewTapRay)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
