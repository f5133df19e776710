/*
 * Collects input events in a queue and turns them into one frame's state when BeginFrame runs. The
 * Queue functions only append; the getters only read what the last BeginFrame left, so queued
 * input stays unseen until the next one. BeginFrame clears the old edges, retires finished
 * touches, replays the queue in order and then publishes the touch list. A touch that starts and
 * ends within one frame has its end carried over to the next. All of it shares one state object
 * without a lock.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kButtons = 3;

// One record for every kind of input. code holds the key, the button or the finger id, and v a
// position, or the amount for a scroll.
struct Event {
    enum Kind { Key, Button, Move, Scroll, TouchDown, TouchMove, TouchUp, TouchCancel, ReleaseAll } kind;
    int code = 0;
    bool down = false;
    Vector2 v{0.0f};
    double time = -1.0;  // touches: when the platform saw it; negative: this frame
};

// A touch as the game sees it, plus the bookkeeping BeginFrame needs between events. A track
// outlives its end by one frame so that the game can read the Ended or Canceled phase.
struct TouchTrack {
    Touch touch;
    bool endQueued = false;
    bool canceled = false;
    bool movedThisFrame = false;
    // The position at the start of the frame, or at the press for a new touch; deltaPosition is
    // measured from here.
    Vector2 frameStart{0.0f};
    double lastChange = 0.0;  // when the touch last pressed or moved
};

// held lasts across frames, while down and up are edges cleared at each BeginFrame. touches is the
// published copy of the tracks, rebuilt once per frame.
struct InputState {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, kButtons> bHeld{}, bDown{}, bUp{};
    Vector2 mouse{0.0f}, mouseDelta{0.0f}, scroll{0.0f};
    bool mousePresent = false;
    std::vector<TouchTrack> tracks;
    std::vector<Touch> touches;
    std::vector<Event> queue;
    std::vector<Event> later;  // touch ends that must wait for their Began frame
};

InputState& S() {
    static InputState state;
    return state;
}

// Maps None, Count and out-of-range values to 0, which callers treat as no key, so the result can
// index the arrays.
int KeyIndex(KeyCode key) {
    const int i = static_cast<int>(key);
    return i > 0 && i < kKeys ? i : 0;
}

// The pointer is good only until tracks grows or shrinks; BeginFrame uses it within a single
// event.
TouchTrack* FindTrack(int id) {
    for (auto& t : S().tracks)
        if (t.touch.fingerId == id) return &t;
    return nullptr;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return KeyIndex(key) != 0 && S().held[static_cast<std::size_t>(KeyIndex(key))]; }
bool Input::GetKeyDown(KeyCode key) { return KeyIndex(key) != 0 && S().down[static_cast<std::size_t>(KeyIndex(key))]; }
bool Input::GetKeyUp(KeyCode key) { return KeyIndex(key) != 0 && S().up[static_cast<std::size_t>(KeyIndex(key))]; }
// Counts keys and mouse buttons; a touch does not set it.
bool Input::AnyKeyDown() {
    const auto& s = S();
    return std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; }) ||
           std::any_of(s.bDown.begin(), s.bDown.end(), [](bool b) { return b; });
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().bHeld[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().bDown[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().bUp[static_cast<std::size_t>(b)]; }
Vector2 Input::MousePosition() { return S().mouse; }
Vector2 Input::MouseDelta() { return S().mouseDelta; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }
bool Input::MousePresent() { return S().mousePresent; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
// An index out of range gives a default Touch, whose phase is Began, so check TouchCount first.
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<std::size_t>(index)];
}
// The reference stays on the same vector, but BeginFrame refills it; copy the touches to keep them
// longer than a frame.
const std::vector<Touch>& Input::Touches() { return S().touches; }

void Input::QueueKey(KeyCode key, bool down) { S().queue.push_back({Event::Key, static_cast<int>(key), down, {}}); }
void Input::QueueMouseButton(int button, bool down) { S().queue.push_back({Event::Button, button, down, {}}); }
void Input::QueueMouseMove(Vector2 position) { S().queue.push_back({Event::Move, 0, false, position}); }
void Input::QueueScroll(Vector2 delta) { S().queue.push_back({Event::Scroll, 0, false, delta}); }
void Input::QueueTouchDown(int id, Vector2 p, double time) {
    S().queue.push_back({Event::TouchDown, id, true, p, time});
}
void Input::QueueTouchMove(int id, Vector2 p, double time) {
    S().queue.push_back({Event::TouchMove, id, false, p, time});
}
void Input::QueueTouchUp(int id, Vector2 p, bool canceled, double time) {
    S().queue.push_back({canceled ? Event::TouchCancel : Event::TouchUp, id, false, p, time});
}
void Input::QueueReleaseAll() { S().queue.push_back({Event::ReleaseAll, 0, false, {}}); }

void Input::BeginFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.bDown.fill(false);
    s.bUp.fill(false);
    s.scroll = Vector2(0.0f);
    const Vector2 mouseBefore = s.mouse;
    // Unscaled, so that touch timing still advances while the time scale is 0.
    const double now = Time::UnscaledTimeSinceStart();
    const auto eventTime = [now](const Event& e) { return e.time < 0.0 ? now : e.time; };
    // The time between a touch's last two changes.
    const auto changed = [](TouchTrack& t, double at) {
        // Kept at 0 or above, so a timestamp older than the last one does not give a negative
        // interval.
        t.touch.deltaTime = static_cast<float>(std::max(0.0, at - t.lastChange));
        t.lastChange = at;
    };

    // Touches that ended last frame are gone now.
    std::erase_if(s.tracks, [](const TouchTrack& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.tracks) {
        t.movedThisFrame = false;
        t.frameStart = t.touch.position;
        if (t.touch.phase == TouchPhase::Began || t.touch.phase == TouchPhase::Moved)
            t.touch.phase = TouchPhase::Stationary;
    }

    // Both buffers keep their capacity, so a frame with input does not allocate.
    s.later.clear();
    for (const Event& e : s.queue) {
        switch (e.kind) {
            case Event::Key: {
                const auto i = static_cast<std::size_t>(KeyIndex(static_cast<KeyCode>(e.code)));
                if (i == 0) break;
                // Edges compare with the held state, so a repeated down from key repeat gives no
                // second edge. A press and release in one frame sets both down and up and leaves
                // held false.
                if (e.down && !s.held[i]) s.down[i] = true;
                if (!e.down && s.held[i]) s.up[i] = true;
                s.held[i] = e.down;
                break;
            }
            case Event::Button: {
                if (e.code < 0 || e.code >= kButtons) break;
                const auto i = static_cast<std::size_t>(e.code);
                if (e.down && !s.bHeld[i]) s.bDown[i] = true;
                if (!e.down && s.bHeld[i]) s.bUp[i] = true;
                s.bHeld[i] = e.down;
                // Clicks and moves mark the mouse as present; a scroll alone does not.
                s.mousePresent = true;
                break;
            }
            case Event::Move:
                s.mouse = e.v;
                s.mousePresent = true;
                break;
            case Event::Scroll:
                s.scroll += e.v;
                break;
            case Event::TouchDown: {
                // A second press for a finger still being tracked is ignored, so ids stay unique
                // among the tracks.
                if (FindTrack(e.code) != nullptr) break;
                TouchTrack t;
                t.touch.fingerId = e.code;
                t.touch.position = e.v;
                t.touch.phase = TouchPhase::Began;
                t.frameStart = e.v;
                t.lastChange = eventTime(e);
                s.tracks.push_back(t);
                break;
            }
            case Event::TouchMove:
                // A move to the same position is not a change, so deltaTime keeps measuring
                // between real ones.
                if (TouchTrack* t = FindTrack(e.code); t != nullptr && t->touch.position != e.v) {
                    t->touch.position = e.v;
                    t->movedThisFrame = true;
                    changed(*t, eventTime(e));
                }
                break;
            case Event::TouchUp:
            case Event::TouchCancel:
                if (TouchTrack* t = FindTrack(e.code)) {
                    // The phase is still Began only if the press came in during this same
                    // BeginFrame, since older ones were set to Stationary above.
                    if (t->touch.phase == TouchPhase::Began) {
                        s.later.push_back(e);  // a tap inside one frame still shows Began first
                        break;
                    }
                    // Compare before the position is overwritten: a release at a new place counts
                    // as a last move and updates deltaTime.
                    if (t->touch.position != e.v) changed(*t, eventTime(e));
                    t->touch.position = e.v;
                    t->touch.phase = e.kind == Event::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
            case Event::ReleaseAll:
                // Only what was held gets an up edge, so the game sees a normal release.
                for (std::size_t i = 0; i < s.held.size(); ++i) {
                    if (s.held[i]) s.up[i] = true;
                    s.held[i] = false;
                }
                for (std::size_t i = 0; i < s.bHeld.size(); ++i) {
                    if (s.bHeld[i]) s.bUp[i] = true;
                    s.bHeld[i] = false;
                }
                // This also cancels touches that began this frame. An end already put off for one
                // finds no track next frame and is ignored.
                for (auto& t : s.tracks) t.touch.phase = TouchPhase::Canceled;
                break;
        }
    }
    for (auto& t : s.tracks) {
        t.touch.deltaPosition = t.touch.position - t.frameStart;
        // A finger that moves 5 pixels right and back within the frame has a zero delta and stays
        // Stationary. Began, Ended and Canceled are kept even if it moved.
        if (t.touch.phase == TouchPhase::Stationary && t.movedThisFrame && t.touch.deltaPosition != Vector2(0.0f))
            t.touch.phase = TouchPhase::Moved;
    }
    // The put-off ends become the front of the next queue, ahead of newer events. The handled
    // events now sit in later until the next BeginFrame clears it.
    s.queue.swap(s.later);
    s.mouseDelta = s.mouse - mouseBefore;
    s.touches.clear();
    for (const auto& t : s.tracks) s.touches.push_back(t.touch);
}

void Input::Reset() { S() = InputState{}; }

KeyCode Input::KeyFromName(std::string_view name) {
    std::string n(name);
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The letter, digit and F-key ranges must stay consecutive in KeyCode for this arithmetic. "F"
    // alone is caught here as a letter.
    if (n.size() == 1 && n[0] >= 'A' && n[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'A'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
    if (n.size() >= 2 && n[0] == 'F') {
        // "f5" becomes "F5", f is 5 and the result is F1 + 4. "F13" falls through to None.
        const int f = std::atoi(n.c_str() + 1);
        if (f >= 1 && f <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
    }
    // Names such as "Space" or "Escape" are not known here and also give None.
    return KeyCode::None;
}

}  // namespace engine
