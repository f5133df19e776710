/*
 * Opens an SDL window with an OpenGL context, presents its frames and tears both down in order.
 * Open creates the object first and fills it step by step, so a failure after the window exists is
 * cleaned up by the destructor. Swap keeps fences for the last two frames to limit how far drawing
 * falls behind.
 */
#include "engine/sdl/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/GpuCache.h"

namespace engine::sdl {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video does not start: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    std::unique_ptr<Window> w(new Window());
    w->mWindow = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (w->mWindow == nullptr) {
        error = std::string("the window does not open: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The minimum never exceeds the requested size: 1280 by 720 may shrink to 640 by 360, but a
    // 320 by 200 window keeps its own size as the limit.
    SDL_SetWindowMinimumSize(w->mWindow, std::min(settings.width, 640), std::min(settings.height, 360));
    w->mContext = SDL_GL_CreateContext(w->mWindow);
    if (w->mContext == nullptr) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    // epoxy reports a version as ten times the major plus the minor number, so 3.3 is 33. It needs
    // a current context, which SDL_GL_CreateContext has just provided.
    if (epoxy_gl_version() < 33) {
        error = "the OpenGL context is older than 3.3";
        return nullptr;
    }
    SetGlAlive(true);
    // True only when vsync was asked for and the driver accepted it, so VsyncOn reports the actual
    // outcome.
    w->mVsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    Log::Info(std::string("GL: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return w;
}

// Fences and textures can only be freed while the context exists, so they go first, then the
// context, then the window it draws to.
Window::~Window() {
    if (mContext != nullptr) {
        for (void* fence : mFrameFences)
            if (fence != nullptr) glDeleteSync(static_cast<GLsync>(fence));
        ReleaseSharedTextures();
        SetGlAlive(false);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(mContext));
    }
    if (mWindow != nullptr) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mWindow, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mWindow, &w, &h);
    return h;
}

void Window::Swap() {
    SDL_GL_SwapWindow(mWindow);
    // A software rasteriser queues whole frames (their geometry and bins) as
    // fast as the game submits them: tens of megabytes a second, unbounded
    // (300 unpaced frames reached 340 MB). Waiting for the frame two back
    // keeps the queue short and still lets drawing overlap the next frame.
    if (mFrameFences[0] != nullptr) {
        auto oldest = static_cast<GLsync>(mFrameFences[0]);
        // The timeout is in nanoseconds, so a stalled driver holds this call for at most one
        // second. The flush bit makes sure the fence itself has been submitted; otherwise the wait
        // might never be satisfied.
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
        glDeleteSync(oldest);
    }
    // The first two swaps find this slot empty and do not wait; the third waits for the first
    // frame's fence.
    mFrameFences[0] = mFrameFences[1];
    mFrameFences[1] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace engine::sdl
