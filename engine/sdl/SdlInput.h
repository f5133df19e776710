#pragma once
// SDL events into the runtime: mouse and touch into Input (y from the bottom
// of the window), keys, the wheel; focus loss and minimising pause the
// game, closing the window quits it.

#include <cstdint>
#include <utility>

#include "engine/core/Math.h"
#include "engine/sdl/DesktopView.h"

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
    // Whether the window's picture must be drawn again since the last call:
    // it was exposed, resized, shown again, or gained or lost the focus.
    bool TakeRedraw() { return std::exchange(mRedraw, false); }
    // The part of the window the game is shown in: pointer positions become
    // the game's, and a press outside it reaches nothing (nor does its
    // release). An empty rectangle means the whole window.
    void SetView(const PixelRect& view) { mView = view; }

private:
    void SetPaused(World& world, bool paused);
    // Window pixels (y from the bottom) into the game's; false when outside.
    bool ToGame(Vector2& p) const;
    bool mPaused = false;
    bool mMinimised = false;
    bool mFocused = true;
    bool mRedraw = false;
    PixelRect mView;
    unsigned mDroppedButtons = 0;  // presses that began outside the view
    unsigned mDroppedFingers = 0;
};

}  // namespace engine::sdl
