#pragma once
// One pointer for every interactive part of the game, whatever the device:
// on a phone the first touch (gestures use up to ten fingers), elsewhere the
// left mouse button, with the wheel and the two arrow keys standing in for
// the two-finger gestures.
//
// Two faces: static queries that read the platform's input directly (they
// work without the component), and static events that the one GameInput
// component in the scene raises every frame. Positions are screen pixels
// from the bottom left; the pointer id is the finger id, 0 for the mouse.

#include <array>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/Event.h"

namespace engine {
class Transform;
}

namespace game {

class GameInput : public engine::Behaviour {
    BH_COMPONENT(GameInput)

public:
    // Handlers: pointer position and id; previous and current position and
    // id; an angle change in degrees; a distance change in pixels.
    using PointerEventHandler = engine::Event<engine::Vector2, int>;
    using DragEventHandler = engine::Event<engine::Vector2, engine::Vector2, int>;
    using RotateEventHandler = engine::Event<float>;
    using ZoomEventHandler = engine::Event<float>;

    static constexpr float FLOATZERO = 0.001f;
    static constexpr int kFingers = 10;
    // The mouse position seen by the last desktop IsDeltaPosition.
    static engine::Vector3 mLastPosition;

    static PointerEventHandler PointerDown;
    static PointerEventHandler PointerUp;
    static DragEventHandler PointerDrag;
    static RotateEventHandler RotateGesture;
    static ZoomEventHandler ZoomGesture;

    float pcZoomSpeed = 60.0f;
    float pcRotationSpeed = 100.0f;
    engine::KeyCode rotateLeftKey = engine::KeyCode::LeftArrow;
    engine::KeyCode rotateRightKey = engine::KeyCode::RightArrow;
    // Each finger's position at the end of the previous frame, by finger id;
    // on the desktop element 0 holds the mouse.
    std::array<engine::Vector2, kFingers> prevTouchPositions{};
    float previousAngle = 0.0f;
    float previousZoom = 0.0f;

    // Phone builds (Android, iPhone, Windows Phone) read touches; desktop and
    // editor builds read the mouse.
    static bool IsPhone();

    static bool GetDown();
    static bool IsDown();
    static bool GetUp();
    static engine::Vector3 GetPosition();
    static bool GetOverUI();
    static bool IsDeltaPosition();
    // The world point under the pointer at the object's depth from the main
    // camera: dragging the object there keeps its distance to the camera.
    static engine::Vector3 GetDragPosition(const engine::Transform* objToDrag);
    static engine::Vector2 GetDeltaPos(engine::Vector3 previousPosition);
    // The touch's movement scaled to this frame's length.
    static engine::Vector2 FixedTouchDelta(const engine::Touch& touch);
    // Direction from pos1 to pos2, counter-clockwise from +x, 0..360 degrees.
    static float Angle(engine::Vector2 pos1, engine::Vector2 pos2);

    void Update() override;
    // Before the scene parts that poll it: a drag of this frame reaches the
    // car before the car decides whether the touch was a tap.
    int ExecutionOrder() const override { return kExecutionOrder; }
    static constexpr int kExecutionOrder = -1000;

    static void Reset();

private:
    void RotateStep();
    void ZoomStep();
    void PointerDownStep();
    void DragStep();
    void PointerUpStep();
    void RefreshStep();
    // The two-finger gestures share their phase rules: a finger that begins
    // sets the baseline, a moving finger raises the change since the last one.
    template <class Measure, class Change>
    void TwoFingerStep(float& baseline, engine::Event<float>& event, Measure measure, Change change);
};

}  // namespace game
