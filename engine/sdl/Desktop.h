#pragma once
// The desktop game loop: a window, sound, input and drawing around the
// world's frames.

#include <functional>
#include <string>

#include "engine/sdl/DesktopView.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WorldRenderer.h"

namespace engine {
class World;
}

namespace engine::sdl {

struct DesktopSettings {
    WindowSettings window;
    int frames = -1;         // -1: until the player quits
    std::string screenshot;  // save the last frame here, then quit
    bool audio = true;
    // Tests: called every frame once it is drawn (before the swap, so the
    // back buffer holds it) or passed over.
    std::function<void(WorldRenderer& renderer, bool drawn)> onFrame;
    // When set, about once a second: the frames run so far (drawn or passed
    // over) and every control a tap can reach, in window pixels from the top
    // left, one per line ("frame N", then "x y width height name"). The soak
    // reads it to aim its taps and to tell a running game from a hung one.
    std::string controlsFile;
    // Runs when the display goes away under the window (the quit that
    // saves); the process then ends with the code it returns.
    std::function<int()> onDisplayLost;
};

// What the window does with a frame after the world's step: gathers the
// world's picture for the game's rectangle and, when it differs from the
// one on screen (or `force`), draws and shows it; beforeSwap runs between
// the two (a screenshot reads the picture there). A frame passed over
// leaves the picture on screen as it is. Whether the frame was drawn. The
// benchmarks and the frame tests present their frames the same way.
template <class BeforeSwap>
bool PresentFrame(WorldRenderer& renderer, Window& window, const World& world, const PixelRect& view, bool force,
                  BeforeSwap&& beforeSwap) {
    if (!renderer.Prepare(world, view.x, view.y, view.width, view.height) && !force) return false;
    renderer.Draw();
    beforeSwap();
    window.Swap();
    return true;
}

// Frames of a --screenshot run without --frames: enough for every Start and
// a first layout pass.
inline constexpr int kScreenshotFrames = 10;

// Runs the world until quit or the frame budget; the exit code of the
// program (1 when no window or GL context could be made, or the screenshot
// could not be written).
int RunDesktop(World& world, const DesktopSettings& settings);

}  // namespace engine::sdl
