#pragma once
// When the X server goes away under the window (the session ends, the server
// is killed), Xlib's own handler ends the process at once with exit 1, and
// nothing is saved. While a guard stands, the loss runs the given quit
// instead and the process then ends with the code that quit returns. Other
// video drivers are left as they are.

#include <functional>

namespace engine::sdl {

class DisplayLossGuard {
public:
    explicit DisplayLossGuard(std::function<int()> onLost);
    ~DisplayLossGuard();
    DisplayLossGuard(const DisplayLossGuard&) = delete;
    DisplayLossGuard& operator=(const DisplayLossGuard&) = delete;

private:
    bool mInstalled = false;
};

}  // namespace engine::sdl
