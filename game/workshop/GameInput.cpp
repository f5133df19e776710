/*
 * Turns the platform's touches or mouse into one pointer, either polled through static queries or
 * delivered through static events. Both routes branch on IsPhone first, so a build reads one kind
 * of device and ignores the other. Each frame Update raises the gestures, then pointer down, drag
 * and up, and finally stores the positions from which the next drags are measured. Listeners
 * attach to the static events, while the gesture baselines and finger positions belong to the
 * component instance. IsDeltaPosition keeps its own static memory of the mouse, apart from those
 * positions.
 */
#include "game/workshop/GameInput.h"

#include <cmath>

#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"

namespace game {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

engine::Vector3 GameInput::mLastPosition{0.0f};
GameInput::PointerEventHandler GameInput::PointerDown;
GameInput::PointerEventHandler GameInput::PointerUp;
GameInput::DragEventHandler GameInput::PointerDrag;
GameInput::RotateEventHandler GameInput::RotateGesture;
GameInput::ZoomEventHandler GameInput::ZoomGesture;

namespace {

bool HasTouch() { return Input::TouchCount() > 0; }
Touch FirstTouch() { return Input::GetTouch(0); }
// Finger ids index prevTouchPositions, so this test must come before Slot: ids 0 to 9 pass, while
// -1 or 10 would fall outside the array.
bool Tracked(const Touch& t) { return t.fingerId >= 0 && t.fingerId < GameInput::kFingers; }
std::size_t Slot(int fingerId) { return static_cast<std::size_t>(fingerId); }

}  // namespace

bool GameInput::IsPhone() {
    switch (engine::Platform::Kind()) {
        case engine::PlatformKind::Android:
        case engine::PlatformKind::IPhone:
        case engine::PlatformKind::WindowsPhone:
            return true;
        default:
            return false;
    }
}

// On a phone only touch 0 counts here: a second finger landing while the first is held does not
// report a press.
bool GameInput::GetDown() {
    if (!IsPhone()) return Input::GetMouseButtonDown(0);
    return HasTouch() && FirstTouch().phase == TouchPhase::Began;
}

// A touch in its Began frame is not yet down here; GetDown covers that frame. The mouse branch
// follows the button state instead.
bool GameInput::IsDown() {
    if (!IsPhone()) return Input::GetMouseButton(0);
    if (!HasTouch()) return false;
    const TouchPhase phase = FirstTouch().phase;
    return phase == TouchPhase::Stationary || phase == TouchPhase::Moved;
}

bool GameInput::GetUp() {
    if (!IsPhone()) return Input::GetMouseButtonUp(0);
    // With no finger on the screen the pointer counts as up, so on a phone this stays true frame
    // after frame and is not a one-time signal.
    if (!HasTouch()) return true;
    const TouchPhase phase = FirstTouch().phase;
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// The z component is always 0. A phone without touches gives the origin, which looks the same as a
// touch in the corner, so check for a touch first where that matters.
Vector3 GameInput::GetPosition() {
    if (!IsPhone()) return Vector3(Input::MousePosition(), 0.0f);
    return HasTouch() ? Vector3(FirstTouch().position, 0.0f) : Vector3(0.0f);
}

// The event system is asked about the mouse without an id but about a touch by its finger id,
// which need not equal the touch's index 0.
bool GameInput::GetOverUI() {
    if (!IsPhone()) return engine::EventSystem::IsPointerOverGameObject();
    if (!HasTouch()) return false;
    const Touch t = FirstTouch();
    if (t.phase == TouchPhase::Canceled) return false;
    return engine::EventSystem::IsPointerOverGameObject(t.fingerId);
}

// The phone branch trusts the touch's own delta and keeps no state. The desktop branch compares
// with the previous call, not the previous frame, so a second call in the same frame returns false
// because the first has already stored the position.
bool GameInput::IsDeltaPosition() {
    if (IsPhone()) {
        if (!HasTouch()) return false;
        const Vector2 d = FirstTouch().deltaPosition;
        return std::fabs(d.x) > FLOATZERO || std::fabs(d.y) > FLOATZERO;
    }
    const Vector3 mouse = GetPosition();
    const bool moved =
        std::fabs(mouse.x - mLastPosition.x) > FLOATZERO || std::fabs(mouse.y - mLastPosition.y) > FLOATZERO;
    mLastPosition = mouse;
    return moved;
}

// The object's screen depth is combined with the pointer's x and y and projected back into the
// world. Without a main camera the object's own position comes back, so a drag leaves it where it
// is; a null object gives the origin.
Vector3 GameInput::GetDragPosition(const engine::Transform* objToDrag) {
    if (objToDrag == nullptr) return Vector3(0.0f);
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return objToDrag->Position();
    const float depth = camera->WorldToScreenPoint(objToDrag->Position()).z;
    const Vector3 pointer = GetPosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

// previousPosition matters only for the mouse. A phone ignores it and uses the touch's own delta,
// or zero without a touch.
Vector2 GameInput::GetDeltaPos(Vector3 previousPosition) {
    if (IsPhone()) return HasTouch() ? FixedTouchDelta(FirstTouch()) : Vector2(0.0f);
    return Vector2(GetPosition()) - Vector2(previousPosition);
}

Vector2 GameInput::FixedTouchDelta(const Touch& touch) {
    // The touch's delta covers touch.deltaTime seconds, which may differ from the frame's length:
    // 5 pixels over 0.01 s in a 0.02 s frame have a factor of 2 and become 10 pixels.
    float factor = engine::Time::DeltaTime() / touch.deltaTime;
    // A zero touch time gives infinity or NaN, and a zero frame time gives 0; in these cases the
    // raw delta is used unscaled.
    if (factor == 0.0f || !std::isfinite(factor)) factor = 1.0f;
    return touch.deltaPosition * factor;
}

// The angle to +x alone cannot tell up from down, so directions below the axis are mirrored:
// straight up stays 90, straight down becomes 360 - 90 = 270.
float GameInput::Angle(Vector2 pos1, Vector2 pos2) {
    const Vector2 dir = pos2 - pos1;
    const float angle = engine::math::Angle(Vector3(dir, 0.0f), engine::math::Right());
    return dir.y < 0.0f ? 360.0f - angle : angle;
}

// The steps run in this order every frame; the last one remembers where
// each finger ended so the next frame's drags start there.
void GameInput::Update() {
    // Down precedes drag and up, so listeners hear about a new finger before anything else that
    // happens to fingers in the same frame.
    RotateStep();
    ZoomStep();
    PointerDownStep();
    DragStep();
    PointerUpStep();
    RefreshStep();
}

template <class Measure, class Change>
void GameInput::TwoFingerStep(float& baseline, engine::Event<float>& event, Measure measure, Change change) {
    // Exactly two touches are needed; a third finger suspends the gesture. Without listeners
    // nothing is measured.
    if (Input::TouchCount() != 2 || event.Empty()) return;
    const Touch a = Input::GetTouch(0);
    const Touch b = Input::GetTouch(1);
    const float current = measure(a.position, b.position);
    // A finger that has just landed makes the old baseline meaningless, so this frame only records
    // the new one. Without this the first event would carry the jump from the previous gesture.
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        baseline = current;
        return;
    }
    // One moving finger is enough. When neither moves the baseline stays as it is, so no change is
    // lost before the next event.
    if (a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved) return;
    // For zoom, a baseline of 200 pixels and a current distance of 230 raise 30; the baseline then
    // becomes 230, so each event carries only the newest change.
    const float delta = change(baseline, current);
    baseline = current;
    event.Invoke(delta);
}

void GameInput::RotateStep() {
    if (IsPhone()) {
        // Across the +x axis the angle jumps from 360 to 0; the change must not.
        TwoFingerStep(previousAngle, RotateGesture, Angle, engine::math::DeltaAngle);
        return;
    }
    if (RotateGesture.Empty()) return;
    // Scaling by frame time makes the speed degrees per second: 100 at a 0.02 s frame is 2
    // degrees. The left key wins when both are held.
    const float step = pcRotationSpeed * engine::Time::DeltaTime();
    float delta = 0.0f;
    if (Input::GetKey(rotateLeftKey))
        delta = -step;
    else if (Input::GetKey(rotateRightKey))
        delta = step;
    // Raised every frame, with 0 when no key is held, so listeners must accept a zero change.
    RotateGesture.Invoke(delta);
}

void GameInput::ZoomStep() {
    if (IsPhone()) {
        TwoFingerStep(
            previousZoom, ZoomGesture, [](Vector2 a, Vector2 b) { return engine::math::Distance(a, b); },
            [](float before, float now) { return now - before; });
        return;
    }
    if (ZoomGesture.Empty()) return;
    // The wheel delta is already an amount for this frame, so it is not multiplied by frame time.
    // A resting wheel still raises an event, with 0.
    ZoomGesture.Invoke(Input::MouseScrollDelta().y * pcZoomSpeed);
}

void GameInput::PointerDownStep() {
    if (!IsPhone()) {
        if (Input::GetMouseButtonDown(0)) PointerDown.Invoke(Input::MousePosition(), 0);
        return;
    }
    // Every new touch is reported, including ids outside the tracked range; only drags need a
    // stored position.
    for (const Touch& t : Input::Touches())
        if (t.phase == TouchPhase::Began) PointerDown.Invoke(t.position, t.fingerId);
}

void GameInput::DragStep() {
    if (!IsPhone()) {
        // The frame the button goes down has nothing to drag from: the last
        // position was the pointer's before the press, which a touch screen
        // (or a tap that moves there in the same frame) puts anywhere.
        const Vector2 mouse = Input::MousePosition();
        if (Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0) && mouse != prevTouchPositions[0])
            PointerDrag.Invoke(prevTouchPositions[0], mouse, 0);
        return;
    }
    // A finger's start is the position RefreshStep stored last frame, so its Began frame has
    // already filled the slot by the time it first moves.
    for (const Touch& t : Input::Touches())
        if (t.phase == TouchPhase::Moved && Tracked(t))
            PointerDrag.Invoke(prevTouchPositions[Slot(t.fingerId)], t.position, t.fingerId);
}

void GameInput::PointerUpStep() {
    if (!IsPhone()) {
        if (Input::GetMouseButtonUp(0)) PointerUp.Invoke(Input::MousePosition(), 0);
        return;
    }
    for (const Touch& t : Input::Touches())
        if (t.phase == TouchPhase::Ended) PointerUp.Invoke(t.position, t.fingerId);
}

void GameInput::RefreshStep() {
    if (!IsPhone()) {
        prevTouchPositions[0] = Input::MousePosition();
        return;
    }
    // Touches of every phase are stored, so a finger id that is used again has its slot
    // overwritten in its Began frame, before any drag reads it.
    for (const Touch& t : Input::Touches())
        if (Tracked(t)) prevTouchPositions[Slot(t.fingerId)] = t.position;
}

// The events are static and outlive any component, so their listeners have to be dropped
// explicitly. The gesture baselines and finger positions are instance fields and are not touched.
void GameInput::Reset() {
    mLastPosition = Vector3(0.0f);
    PointerDown.RemoveAllListeners();
    PointerUp.RemoveAllListeners();
    PointerDrag.RemoveAllListeners();
    RotateGesture.RemoveAllListeners();
    ZoomGesture.RemoveAllListeners();
}

}  // namespace game
