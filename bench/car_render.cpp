// The car view drawn at 1280x720 (step, draw, swap, finish) against a bare
// clear-and-swap frame in the same window; run with SDL_VIDEODRIVER=offscreen
// to measure Mesa's software renderer. The step alone is car_view.cpp.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/CarViewScene.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WorldRenderer.h"

namespace {

struct Fixture {
    std::unique_ptr<engine::sdl::Window> window;
    std::unique_ptr<engine::sdl::WorldRenderer> renderer;
    bench::CarView view;
    std::string error;

    static Fixture& Get() {
        static Fixture f;
        return f;
    }
    bool Ready() {
        if (window) return renderer->Ready();
        engine::sdl::WindowSettings settings;
        settings.vsync = false;
        window = engine::sdl::Window::Open(settings, error);
        if (!window) return false;
        engine::Screen::SetSize(window->Width(), window->Height());
        renderer = std::make_unique<engine::sdl::WorldRenderer>();
        view.Build();
        return renderer->Ready();
    }
};

void BM_CarViewRendered(benchmark::State& state) {
    Fixture& f = Fixture::Get();
    if (!f.Ready()) {
        state.SkipWithError(("no GL context: " + f.error).c_str());
        return;
    }
    for (auto _ : state) {
        f.view.world->Step(1.0f / 60.0f);
        f.renderer->Render(*f.view.world, f.window->Width(), f.window->Height());
        f.window->Swap();
        glFinish();
    }
}
BENCHMARK(BM_CarViewRendered)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ClearAndSwap(benchmark::State& state) {
    Fixture& f = Fixture::Get();
    if (!f.Ready()) {
        state.SkipWithError(("no GL context: " + f.error).c_str());
        return;
    }
    for (auto _ : state) {
        glViewport(0, 0, f.window->Width(), f.window->Height());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        f.window->Swap();
        glFinish();
    }
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Fixture& f = Fixture::Get();
    f.view.world.reset();
    f.renderer.reset();
    f.window.reset();
    return 0;
}
