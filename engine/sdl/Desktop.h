#pragma once
// The desktop game loop: a window, sound, input and drawing around the
// world's frames.

#include <functional>
#include <string>

#include "engine/sdl/Window.h"

namespace engine {
class World;
}

namespace engine::sdl {

struct DesktopSettings {
    WindowSettings window;
    int frames = -1;         // -1: until the player quits
    std::string screenshot;  // save the last frame here, then quit
    bool audio = true;
    // When set, about once a second: the frames drawn so far and every
    // control a tap can reach, in window pixels from the top left, one per
    // line ("frame N", then "x y width height name"). The soak reads it to
    // aim its taps and to tell a running game from a hung one.
    std::string controlsFile;
    // Runs when the display goes away under the window (the quit that
    // saves); the process then ends with the code it returns.
    std::function<int()> onDisplayLost;
};

// Frames of a --screenshot run without --frames: enough for every Start and
// a first layout pass.
inline constexpr int kScreenshotFrames = 10;

// Runs the world until quit or the frame budget; the exit code of the
// program (1 when no window or GL context could be made, or the screenshot
// could not be written).
int RunDesktop(World& world, const DesktopSettings& settings);

}  // namespace engine::sdl
