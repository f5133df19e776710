/*
 * Translates SDL events into queued input and application changes. Pump drains SDL's queue into
 * Handle, which flips y, shifts pointer positions into the game's view through ToGame and queues
 * keys, mouse and touches on Input. Window events instead update the minimised and focus flags,
 * from which one pause state is derived for SetPaused. The dropped-press masks live between
 * events, so a press and its release must pass through the same EventPump.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace engine::sdl {

// Letters, digits and F1 to F12 are mapped by their distance from the start of the range, so
// KeyCode must keep those runs consecutive too: SDLK_c - SDLK_a is 2, giving KeyCode::A + 2.
// Keypad digits have SDL key codes of their own and end as None, which Handle ignores.
KeyCode KeyFromSdl(std::int32_t key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

namespace {
// SDL numbers left, middle and right 1, 2, 3; the runtime numbers left, right and middle 0, 1, 2.
// Other buttons give -1, which the caller must reject before shifting by it.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
// SDL's finger ids are large numbers; the runtime wants small ones.
int FingerId(SDL_FingerID id) { return static_cast<int>(id & 0x7FFFFFFF) % 10; }
}  // namespace

void EventPump::Pump(World& world, int windowHeight) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, world, windowHeight);
}

bool EventPump::ToGame(Vector2& p) const {
    if (mView.width <= 0 || mView.height <= 0) return true;
    const bool inside = mView.Contains(p.x, p.y);
    // The shift comes after the test because the view is in window pixels, and it is applied
    // outside the view as well. With the view at (100, 50), a pointer at (130, 60) becomes (30,
    // 10) and one at (90, 60) becomes (-10, 10).
    p -= Vector2(static_cast<float>(mView.x), static_cast<float>(mView.y));
    return inside;
}

void EventPump::SetPaused(World& world, bool paused) {
    // Only a change gets past here, so a window that is minimised and then loses the focus pauses
    // the world once, not twice.
    if (paused == mPaused) return;
    mPaused = paused;
    // A key or button held now may be released while another window has the focus; without this it
    // could stay down in Input.
    if (paused) Input::QueueReleaseAll();
    world.NotifyApplicationPause(paused);
}

void EventPump::Handle(const SDL_Event& event, World& world, int windowHeight) {
    const float h = static_cast<float>(windowHeight);
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    mRedraw = true;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    mMinimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    mMinimised = false;
                    mRedraw = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    mFocused = false;
                    mRedraw = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    mFocused = true;
                    mRedraw = true;
                    break;
                default:
                    break;
            }
            // Both flags are weighed after each window event: a window restored without the focus
            // stays paused until the focus returns as well.
            SetPaused(world, mMinimised || !mFocused);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system repeats a held key as further key-downs; dropping them leaves one press
            // per hold.
            if (event.key.repeat != 0) break;
            const KeyCode key = KeyFromSdl(event.key.keysym.sym);
            if (key != KeyCode::None) Input::QueueKey(key, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            // A touch screen also sends each finger again as a made-up mouse;
            // the finger already reached us as a touch, so one tap would
            // otherwise press twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            {
                Vector2 p{static_cast<float>(event.motion.x), h - static_cast<float>(event.motion.y)};
                // The result is ignored on purpose: moves outside the view are still queued, with
                // coordinates beyond the game's edges, so a drag can be followed out of it.
                ToGame(p);
                Input::QueueMouseMove(p);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButton(event.button.button);
            if (button < 0) break;
            Vector2 p{static_cast<float>(event.button.x), h - static_cast<float>(event.button.y)};
            const bool inside = ToGame(p);
            const unsigned bit = 1u << button;
            // Only where the press began decides. A press outside sets its bit, and the matching
            // release is swallowed below even if it happens inside. A press inside sets no bit, so
            // its release gets through from anywhere and the button cannot stick.
            if (event.type == SDL_MOUSEBUTTONDOWN && !inside) {
                mDroppedButtons |= bit;
                break;
            }
            if (event.type == SDL_MOUSEBUTTONUP && (mDroppedButtons & bit) != 0) {
                mDroppedButtons &= ~bit;
                break;
            }
            // Moves the pointer first, so the press lands at its own position even when no motion
            // event came before it.
            Input::QueueMouseMove(p);
            Input::QueueMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            const float dir = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::QueueScroll({dir * static_cast<float>(event.wheel.x), dir * static_cast<float>(event.wheel.y)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Normalised to the window; y from the bottom.
            int w = 0, wh = 0;
            if (SDL_Window* win = SDL_GetWindowFromID(event.tfinger.windowID)) SDL_GL_GetDrawableSize(win, &w, &wh);
            if (w == 0) w = Screen::Width(), wh = Screen::Height();
            // Finger positions run from 0 to 1 with y down: (0.25, 0.1) in a 1280 by 720 window
            // becomes (320, 648).
            Vector2 p{event.tfinger.x * static_cast<float>(w), (1.0f - event.tfinger.y) * static_cast<float>(wh)};
            const bool inside = ToGame(p);
            const int id = FingerId(event.tfinger.fingerId);
            const unsigned bit = 1u << id;
            if (event.type == SDL_FINGERDOWN && !inside) {
                mDroppedFingers |= bit;
                break;
            }
            // A finger that went down outside stays ignored through all its motion, and its lift
            // clears the bit so that the id can be used again.
            if ((mDroppedFingers & bit) != 0) {
                if (event.type == SDL_FINGERUP) mDroppedFingers &= ~bit;
                break;
            }
            // SDL stamps each event in milliseconds; the touch's time since
            // its last change comes from these stamps, not from the frames.
            const double at = static_cast<double>(event.tfinger.timestamp) / 1000.0;
            if (event.type == SDL_FINGERDOWN)
                Input::QueueTouchDown(id, p, at);
            else if (event.type == SDL_FINGERMOTION)
                Input::QueueTouchMove(id, p, at);
            else
                Input::QueueTouchUp(id, p, false, at);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine::sdl
