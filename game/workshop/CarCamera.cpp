// The car's camera and touch: the camera orbits the pivot and looks at it,
// the pivot and the camera glide toward their targets, and the camera's
// distance from the pivot is the zoom, whose limits depend on the view.

#include <cmath>
#include <string>

#include "engine/core/Platform.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/Helper.h"
#include "game/orders/Order.h"
#include "game/workshop/Car.h"
#include "game/workshop/Door.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/Unit.h"

namespace game {

using engine::Vector2;
using engine::Vector3;
namespace math = engine::math;

namespace {

// Share of the remaining zoom gap closed per second: a 0.02 s frame covers 0.1 of it, so a zoom of
// 1.5 heading for 0.8 becomes 1.43.
constexpr float kGroupGlideRate = 5.0f;
// The glide counts a frame as 1/60 s at least and 1/25 s at most, so the
// camera moves at one pace from 25 to 60 frames a second and never jumps.
constexpr float kGlideFrameMin = 0.016f;
constexpr float kGlideFrameMax = 0.04f;
// The group glide has closed in on its target.
constexpr float kZoomSettled = 0.001f;

using engine::Contains;

}  // namespace

// Without a pivot or a camera the matching handle stays unset, and the methods that move the
// camera return early.
void Car::AwakeCamera() {
    if (engine::GameObject* pivot = engine::GameObject::Find("/CarPivot")) {
        mPivot = pivot->transform();
        mPivot->SetPosition(mBodyPivotPos);
    }
    // The target starts where the pivot was just put, so the first glide has nowhere to go.
    mPivotTargetPos = mBodyPivotPos;
    if (engine::Camera* camera = engine::Camera::main()) mCamera = camera->transform();
}

// The listener holds a handle to the car and tests it on each drag, so a drag that arrives after
// the car is gone does nothing. The returned id is kept because OnDisable needs it to remove the
// listener.
void Car::OnEnable() {
    const engine::Ref<Car> self(this);
    mDragListener = GameInput::PointerDrag.AddListener([self](Vector2 previous, Vector2 current, int id) {
        if (Car* car = self.Get()) car->OnPointerDrag(previous, current, id);
    });
}

void Car::OnDisable() {
    GameInput::PointerDrag.RemoveListener(mDragListener);
    mDragListener = 0;
}

// The camera is placed here and again in LateUpdate, so zoom and turns made in between show in the
// same frame. The glide therefore takes two steps a frame.
void Car::Update() {
    UpdateCamera();
    if (mZoomingToGroup) {
        // A touch from an earlier frame ends the glide, though the step below still runs once
        // more.
        if (mTouch) mZoomingToGroup = false;
        mZoom = math::Lerp(mZoom, mTargetZoom, engine::Time::DeltaTime() * kGroupGlideRate);
        // The zoom stays within 0.001 of the target and is not snapped onto it.
        if (std::fabs(mZoom - mTargetZoom) < kZoomSettled) mZoomingToGroup = false;
    }
    if (mTouch) {
        // OnTouchUp clears mTouch, so the test below is made afresh and the release frame skips
        // UpdateTouching.
        if (GameInput::GetUp()) OnTouchUp();
        if (mTouch) UpdateTouching();
    } else if (GameInput::GetDown() && !GameInput::GetOverUI() && mInputEnabled) {
        OnTouchDown();
        UpdateTouching();
    }
    if (Helper::IsDesktop() || Helper::IsEditor()) {
        const float scroll = engine::Input::MouseScrollDelta().y;
        if (scroll != 0.0f) {
            mZoomingToGroup = false;
            // mMaxZoom is the nearest distance and so the lower bound, mMinZoom the farthest. A
            // scroll of +1 in a 0.02 s frame brings the camera 0.1 closer.
            mZoom = math::Clamp(mZoom + scroll * engine::Time::DeltaTime() * -5.0f, mMaxZoom, mMinZoom);
        }
    }
    // Undoes the car view's projection shift.
    if (engine::Input::GetKeyDown(engine::KeyCode::F8))
        if (engine::Camera* camera = engine::Camera::main()) camera->ResetProjectionMatrix();
}

void Car::LateUpdate() { UpdateCamera(); }

// The glide decides the direction from pivot to camera, and mZoom alone decides the distance:
// after both have moved, the camera is put back on that line at mZoom from the pivot.
void Car::UpdateCamera() {
    if (!mPivot || !mCamera) return;
    const float t = math::Clamp(engine::Time::DeltaTime(), kGlideFrameMin, kGlideFrameMax) * mPivotLerpSpeed;
    mPivot->SetPosition(math::Lerp(mPivot->Position(), mPivotTargetPos, t));
    mCamera->SetPosition(math::Lerp(mCamera->Position(), mCameraTargetPos, t));
    const Vector3 pivot = mPivot->Position();
    Vector3 away = math::Normalized(mCamera->Position() - pivot);
    // With the camera exactly on the pivot there is no direction to keep, so it backs away along
    // its own view.
    if (away == Vector3(0.0f)) away = -mCamera->Forward();
    mCamera->SetPosition(pivot + away * mZoom);
    mCamera->LookAt(pivot);
    // The pivot faces the camera so that its up and right axes can serve as the turning axes in
    // OnPointerDrag.
    mPivot->LookAt(mCamera->Position());
}

// Touch --------------------------------------------------------------------------------

void Car::ResetTouch() {
    mTouch = false;
    mRotating = 0.0f;
    // Drag length at which a touch stops being a tap. OnPointerDrag adds up |dx| + |dy|, so moves
    // of (4, 2) and (-3, 2) make 11 and count as a drag even though the finger ended near its
    // start.
    mRotatingSelect = 10.0f;
    mPosition = Vector3(0.0f);
}

// The drag sum restarts with each touch, otherwise an earlier drag would keep the next tap from
// being recognised.
void Car::OnTouchDown() {
    mRotating = 0.0f;
    mTouch = true;
    mPosition = GameInput::GetPosition();
}

void Car::UpdateTouching() {
    using engine::Input;
    if (GameInput::IsPhone() && Input::TouchCount() == 2) {
        const engine::Touch a = Input::GetTouch(0);
        const engine::Touch b = Input::GetTouch(1);
        // Taking each finger's movement off its position gives the finger gap before this move, to
        // compare with the gap now.
        const float earlier =
            glm::length((a.position - GameInput::FixedTouchDelta(a)) - (b.position - GameInput::FixedTouchDelta(b)));
        const float current = glm::length(a.position - b.position);
        const float height = static_cast<float>(std::max(1, engine::Screen::Height()));
        // Spreading fingers make the difference negative and bring the camera closer. Dividing by
        // the height makes it a share of the screen: a gap growing from 200 to 300 on a height of
        // 1000 gives -0.1, before frame time and speed.
        mZoom = math::Clamp(mZoom + (earlier - current) / height * engine::Time::DeltaTime() * mZoomSpeed, mMaxZoom,
                            mMinZoom);
        // A pinch never ends as a tap.
        mRotating = mRotatingSelect;
    }
    // OnTap casts its ray from this point, the last one seen while the touch was held.
    mPosition = GameInput::GetPosition();
    // The finger moves the camera: the glide must not pull it back.
    if (mCamera) mCameraTargetPos = mCamera->Position();
}

void Car::OnTouchUp() {
    mTouch = false;
    if (mRotating < mRotatingSelect) OnTap();
}

// Sends a tap to what it hit, chosen by the name of the collider's object. A tap that hits nothing
// changes nothing.
void Car::OnTap() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(Vector2(mPosition)), mHit)) return;
    const engine::Collider* collider = mHit.collider;
    if (collider == nullptr) return;
    const std::string& name = collider->gameObject()->Name();
    if (name == "Drzwi") {
        // The Door component sits two levels above the collider that was hit.
        const engine::Transform* part = collider->transform()->Parent();
        const engine::Transform* door = part != nullptr ? part->Parent() : nullptr;
        if (Door* d = door != nullptr ? door->gameObject()->GetComponent<Door>() : nullptr) d->Selected();
    } else if (name == "Silnik") {
        if (mEngine) SelectGroup(mEngine->transform());
    } else if (name == "Podwozie") {
        if (mChassis) SelectGroup(mChassis->transform());
    } else if (name == "Wnetrze") {
        if (mDashboard) SelectGroup(mDashboard->transform());
    } else if (name == "Kolo") {
        // With no group selected a wheel tap opens its group; once a group is open the same tap
        // picks the single unit.
        if (!mSelectedGroup) {
            SelectGroup(collider);
            // Must follow SelectGroup, because SetPivotPos does nothing until a group is selected.
            SetPivotPos(mHit.transform, true);
        } else {
            SelectUnit(collider);
        }
    } else {
        SelectUnit(collider);
    }
}

void Car::OnPointerDrag(Vector2 previousPosition, Vector2 currentPosition, int /*pointerID*/) {
    // With two fingers down the gesture is a pinch, which must not turn the camera too.
    if (GameInput::IsPhone() && engine::Input::TouchCount() != 1) return;
    if (!mInputEnabled || !mPivot || !mCamera) return;
    const float dx = currentPosition.x - previousPosition.x;
    const float dy = currentPosition.y - previousPosition.y;
    mRotating += std::fabs(dx) + std::fabs(dy);
    const float width = static_cast<float>(std::max(1, engine::Screen::Width()));
    const float height = static_cast<float>(std::max(1, engine::Screen::Height()));

    // The turn slows as the camera looks more steeply down or up.
    const Vector3 pivot = mPivot->Position();
    const Vector3 camera = mCamera->Position();
    const float toPivot = math::Distance(camera, pivot);
    const float level = math::Distance(camera, Vector3(pivot.x, camera.y, pivot.z));
    // Horizontal distance over full distance, the cosine of the elevation: 1 when level, 0.5 at 60
    // degrees, 0 straight above or below the pivot.
    const float slow = toPivot > 0.0f ? level / toPivot : 0.0f;
    mCamera->RotateAround(pivot, mPivot->Up(), dx / width * mRotationSpeed * slow);

    // Angles run from 0 to 360, so one side of the horizontal reads upward from 0 and the other
    // downward from 360; 180 tells them apart in the test below.
    const float pitch = mCamera->LocalEulerAngles().x;
    // The sideways turn moved the camera, so the pivot is aimed again before its right axis is
    // used for the vertical turn.
    mPivot->LookAt(mCamera->Position());
    mCamera->LookAt(pivot);
    const float f = dy / height;
    // A step past the limit is refused whole, not shortened: from 80, a change of 10 gives 90 and
    // the camera keeps its pitch.
    const float newPitch = pitch - f * mRotationSpeed;
    // Never beyond 85 degrees above or below the horizontal.
    if ((pitch < 180.0f && newPitch < mMaxAngleVert) || (pitch > 180.0f && newPitch > mMinAngleVert))
        mCamera->RotateAround(pivot, mPivot->Right(), f * mRotationSpeed);
}

// Pivot and zoom --------------------------------------------------------------------------

void Car::SetPivotPos(const engine::Transform* selection, bool hard) {
    if (!mSelectedGroup || selection == nullptr || !mPivot || !mCamera) return;
    const Vector3 target = selection->Position();
    // The camera's target shifts by the same offset as the pivot's, which keeps the viewing
    // direction. The offset needs the pivot's old position, so the hard jump has to come last.
    mCameraTargetPos = mCamera->Position() + (target - mPivot->Position());
    mPivotTargetPos = target;
    if (hard) mPivot->SetPosition(target);
}

void Car::SetGroupCameraZoom(std::string_view groupName) {
    // The order decides for a name holding both letters: "K" wins over "W".
    if (Contains(groupName, "K")) {
        mTargetZoom = 0.8f, mMaxZoom = 0.4f, mMinZoom = 1.5f;
    } else if (Contains(groupName, "W")) {
        mTargetZoom = 0.4f, mMaxZoom = 0.2f, mMinZoom = 1.2f;
    } else {
        mTargetZoom = 1.2f, mMaxZoom = 0.7f, mMinZoom = 2.5f;
    }
    // The camera jumps out and glides in.
    mZoom = mMinZoom;
    mZoomingToGroup = true;
}

void Car::SetBodyCameraZoom() {
    mMaxZoom = 3.0f;
    mMinZoom = 5.0f;
    // Returns to the distance kept by StoreCameraPose if it fits the body view: 4.2 is restored,
    // while 1.2 falls outside 3 to 5 and gives 5.
    mZoom = mCameraZoom >= mMaxZoom && mCameraZoom <= mMinZoom ? mCameraZoom : mMinZoom;
    if (mCamera) mCameraTargetPos = mCamera->Position();
    // A group glide left running would pull the zoom toward the group's target, since that glide
    // is not held to the limits.
    mZoomingToGroup = false;
}

// The zoom comes from the caller, not from mZoom, and SetBodyCameraZoom reads it back.
void Car::StoreCameraPose(float zoom) {
    if (!mCamera) return;
    mCameraPosition = mCamera->Position();
    mCameraRotation = mCamera->Rotation();
    mCameraZoom = zoom;
}

}  // namespace game
