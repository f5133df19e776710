#pragma once
// The game's window with its OpenGL 3.3 core context. With
// SDL_VIDEODRIVER=offscreen it renders through Mesa with no display.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine::sdl {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool resizable = true;
    std::string title = "Bolthaven";
};

class Window {
public:
    // Null with the reason in error when SDL or the GL context cannot start.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable size in pixels (the screen the game sees).
    int Width() const;
    int Height() const;
    bool VsyncOn() const { return mVsync; }
    // Shows the frame; then waits until the frame two before it is drawn, so
    // at most three frames are ever queued in the driver.
    void Swap();
    SDL_Window* Handle() const { return mWindow; }

private:
    Window() = default;
    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    bool mVsync = false;
    // GLsync of the frames swapped last, oldest first.
    void* mFrameFences[2] = {nullptr, nullptr};
};

}  // namespace engine::sdl
