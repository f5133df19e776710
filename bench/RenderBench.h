#pragma once
// What the rendered-frame benchmarks share: a 1280x720 window without vsync
// (the work is measured, not the display), the world renderer, a drawn
// frame of a world and the bare clear-and-swap frame it is compared with.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Platform.h"
#include "engine/scene/World.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WorldRenderer.h"

namespace bench {

struct RenderBench {
    std::unique_ptr<engine::sdl::Window> window;
    std::unique_ptr<engine::sdl::WorldRenderer> renderer;
    std::string error;

    // Opens the window once and runs setup (which makes the world) after it.
    bool Ready(const std::function<void()>& setup) {
        if (window) return renderer->Ready();
        engine::sdl::WindowSettings settings;
        settings.vsync = false;
        window = engine::sdl::Window::Open(settings, error);
        if (!window) return false;
        engine::Screen::SetSize(window->Width(), window->Height());
        renderer = std::make_unique<engine::sdl::WorldRenderer>();
        setup();
        return renderer->Ready();
    }

    // One frame: step, draw, swap and wait for the drawing to finish.
    void Frame(engine::World& world) {
        world.Step(1.0f / 60.0f);
        renderer->Render(world, window->Width(), window->Height());
        window->Swap();
        glFinish();
    }

    void ClearAndSwap() {
        glViewport(0, 0, window->Width(), window->Height());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->Swap();
        glFinish();
    }

    void Close() {
        renderer.reset();
        window.reset();
    }
};

}  // namespace bench
