/*
 * Opens a window for a world and hooks Present in at the end of the world's frame, where
 * PresentFrame decides whether to draw and the tally records the answer. While checking, the
 * pixels of the frame drawn last stay in mShown, and they are what a passed-over frame is measured
 * against. CompareLighting works outside that loop: it draws the current picture twice and
 * compares the two read-backs. When no window could be opened, both return without drawing.
 */
#include "tests/support/FrameWatch.h"

#include <cstdlib>

#include "engine/core/Platform.h"
#include "engine/scene/World.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/FreeTypeMetrics.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/FontMetrics.h"

namespace bh::testing {

struct FrameWatch::Impl {
    engine::World& world;
    int width, height;
    std::string error;
    std::unique_ptr<engine::sdl::Window> window;
    std::unique_ptr<engine::sdl::WorldRenderer> renderer;
    int system = -1;

    std::vector<std::uint8_t> Read() const { return engine::sdl::ReadPixels(0, 0, width, height); }
};

FrameWatch::FrameWatch(engine::World& world, int width, int height)
    : mImpl(std::make_unique<Impl>(Impl{world, width, height, {}, nullptr, nullptr})) {
    Impl& m = *mImpl;
    engine::sdl::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    settings.resizable = false;
    m.window = engine::sdl::Window::Open(settings, m.error);
    // Stopping here leaves the platform, screen and font settings untouched, the renderer null and
    // system at -1, so the destructor finds nothing to undo.
    if (!m.window) return;
    engine::Platform::SetHasDisplay(true);
    engine::Screen::SetSize(width, height);
    engine::sdl::Fonts::SetLanguage(engine::Platform::GetSystemLanguage());
    engine::FontMetrics::Set(std::make_shared<engine::sdl::FreeTypeMetrics>());
    m.renderer = std::make_unique<engine::sdl::WorldRenderer>();
    if (!m.renderer->Ready()) m.error = "a shader did not build";
    // Last of everything in the frame, as the window loop draws after the step.
    m.system = world.AddSystem(
        engine::World::SystemPhase::AfterFrame, [this] { Present(); }, 1 << 20);
}

// Undoes the constructor backwards. The callback goes first because it captures this, and the
// renderer goes before the window that carries its GL context. The world is held by reference and
// must outlive the watch.
FrameWatch::~FrameWatch() {
    Impl& m = *mImpl;
    if (m.system >= 0) m.world.RemoveSystem(m.system);
    m.renderer.reset();
    if (m.window) {
        m.window.reset();
        engine::FontMetrics::Reset();
        engine::Platform::SetHasDisplay(false);
    }
}

bool FrameWatch::Ready() const { return mImpl->window && mImpl->renderer && mImpl->renderer->Ready(); }
const std::string& FrameWatch::Error() const { return mImpl->error; }
// Dereferences without a check, so call it only when Ready() is true.
engine::sdl::WorldRenderer& FrameWatch::Renderer() { return *mImpl->renderer; }

void FrameWatch::SetChecking(bool checking) {
    mChecking = checking;
    // What is on screen was not read while nobody checked.
    if (checking && Ready()) mImpl->renderer->Invalidate();
}

void FrameWatch::Present() {
    if (!Ready()) return;
    Impl& m = *mImpl;
    // Counted for skipped frames as well as drawn ones, and not set back by ResetTally, so
    // firstStale is a position in the whole watch.
    ++mFrame;
    const engine::sdl::PixelRect rect{0, 0, m.width, m.height};
    const bool drawn = engine::sdl::PresentFrame(*m.renderer, *m.window, m.world, rect, false, [&] {
        if (!mChecking) return;
        std::vector<std::uint8_t> pixels = m.Read();
        // mShown still holds the previous picture here, so the comparison has to come before the
        // move. The first read meets an empty mShown and is not counted.
        if (pixels == mShown) ++mTally.unchangedDrawn;
        mShown = std::move(pixels);
    });
    if (drawn) {
        ++mTally.drawn;
        return;
    }
    ++mTally.skipped;
    if (!mChecking) return;
    // Drawn anyway into the back buffer, which nobody sees until the next swap.
    m.renderer->Draw();
    if (m.Read() != mShown) {
        ++mTally.stale;
        // Only the first stale frame sets this: if frames 7 and 9 are stale, stale ends at 2 and
        // firstStale stays 7.
        if (mTally.firstStale < 0) mTally.firstStale = mFrame;
    }
}

LightingComparison FrameWatch::CompareLighting() {
    using engine::sdl::LightingPrograms;
    LightingComparison result;
    if (!Ready()) return result;
    Impl& m = *mImpl;
    m.renderer->Scene().SetLightingPrograms(LightingPrograms::General);
    m.renderer->Draw();
    const std::vector<std::uint8_t> general = m.Read();
    m.renderer->Scene().SetLightingPrograms(LightingPrograms::Unrolled);
    m.renderer->Draw();
    const std::vector<std::uint8_t> unrolled = m.Read();
    result.triangles = m.renderer->Drawn().scene.triangles;
    // From here on 0 means that both pictures were drawn and no channel differed, as opposed to
    // the initial -1.
    result.largest = 0;
    for (std::size_t i = 0; i < general.size() && i < unrolled.size(); ++i) {
        if (i % 4 == 3) continue;  // alpha is not shown
        const int d = std::abs(static_cast<int>(general[i]) - static_cast<int>(unrolled[i]));
        if (d == 0) continue;
        ++result.differing;
        // Strictly larger differences move the position, so among equal ones the first in read
        // order is reported.
        if (d <= result.largest) continue;
        result.largest = d;
        // Four bytes make a pixel and rows are read from the bottom up, hence the flip of y. At
        // 1280 by 720, byte 5122 belongs to pixel 1280, which is x 0 in the second row from below,
        // so y is 718.
        const int pixel = static_cast<int>(i / 4);
        result.x = pixel % m.width;
        result.y = m.height - 1 - pixel / m.width;
    }
    return result;
}

}  // namespace bh::testing
