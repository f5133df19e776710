#pragma once
// Pointer, touch and key state for one frame. A backend (SDL) or a test
// queues events; the world's Step turns them into this frame's state, with
// down and up edges that last exactly one frame. Positions are in pixels
// with y measured from the bottom of the window. The mouse is one pointer;
// touches carry their own finger ids.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    // Seconds between this touch's last change (press or move) and the one
    // before it; 0 until it has moved. A platform that reports touches at
    // another rate than the frames shows it here.
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static Vector2 MouseDelta();
    static Vector2 MouseScrollDelta();
    static bool MousePresent();

    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // Feeding. Events queue until the next BeginFrame. A touch event's time
    // (seconds, any fixed origin per finger) is when the platform saw it; a
    // negative time means "at the frame that takes it in" (unscaled time).
    static void QueueKey(KeyCode key, bool down);
    static void QueueMouseButton(int button, bool down);
    static void QueueMouseMove(Vector2 position);
    static void QueueScroll(Vector2 delta);
    static void QueueTouchDown(int fingerId, Vector2 position, double time = -1.0);
    static void QueueTouchMove(int fingerId, Vector2 position, double time = -1.0);
    static void QueueTouchUp(int fingerId, Vector2 position, bool canceled = false, double time = -1.0);
    // Drops every held key, button and touch (focus loss).
    static void QueueReleaseAll();

    static void BeginFrame();
    static void Reset();

    static KeyCode KeyFromName(std::string_view name);
};

}  // namespace engine
