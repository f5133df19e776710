#pragma once
// SDL events into the runtime: mouse and touch into Input (y from the bottom
// of the window), keys, the wheel; focus loss and minimising pause the
// game, closing the window quits it.

#include <cstdint>

union SDL_Event;

namespace engine {
class World;
enum class KeyCode;
}  // namespace engine

namespace engine::sdl {

KeyCode KeyFromSdl(std::int32_t sdlKeycode);

class EventPump {
public:
    // Handles every waiting event. The window height turns SDL's y-down
    // positions into the runtime's y-up ones.
    void Pump(World& world, int windowHeight);
    // One event (tests feed synthetic ones).
    void Handle(const SDL_Event& event, World& world, int windowHeight);
    bool Paused() const { return mPaused; }

private:
    void SetPaused(World& world, bool paused);
    bool mPaused = false;
    bool mMinimised = false;
    bool mFocused = true;
};

}  // namespace engine::sdl
