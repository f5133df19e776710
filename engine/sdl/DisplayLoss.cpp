#include "engine/sdl/DisplayLoss.h"

#include <SDL2/SDL.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine::sdl {
namespace {

std::function<int()> gOnLost;
XIOErrorHandler gPrevious = nullptr;
bool gHandling = false;

// Xlib ends the process when this returns, so it never does: the quit runs
// (a second loss inside it ends at once) and the process ends from here,
// without the exit handlers, which would talk to the server again.
int OnIoError(Display* /*display*/) {
    if (gHandling) std::_Exit(1);
    gHandling = true;
    const std::function<int()> quit = gOnLost;
    const int code = quit ? quit() : 1;
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace

DisplayLossGuard::DisplayLossGuard(std::function<int()> onLost) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!onLost || driver == nullptr || std::strcmp(driver, "x11") != 0) return;
    gOnLost = std::move(onLost);
    gPrevious = XSetIOErrorHandler(OnIoError);
    mInstalled = true;
}

DisplayLossGuard::~DisplayLossGuard() {
    if (!mInstalled) return;
    XSetIOErrorHandler(gPrevious);
    gPrevious = nullptr;
    gOnLost = nullptr;
}

}  // namespace engine::sdl
