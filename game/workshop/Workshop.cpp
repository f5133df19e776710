/*
 * Runs the workshop's overview, in which the camera circles the car and a drag steers it, and
 * switches between that and the car view. A tap on the car opens a question whose answers lead to
 * OrderStart or OrderCancel; RemoveCar and Show lead back. The camera's starting pose is static
 * and recorded by Awake, so Show depends on Awake having run. mCarView tells WorkshopCamera when
 * the shifted projection has to follow the window's shape.
 */
#include "game/workshop/Workshop.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/catalogues/CarData.h"
#include "game/core/Audio.h"
#include "game/core/CareerItems.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/Order.h"
#include "game/orders/PanelDetached.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/SideBars.h"

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
namespace math = engine::math;

engine::Vector3 Workshop::mBaseCameraPos{0.0f};
engine::Quaternion Workshop::mBaseCameraRot{1.0f, 0.0f, 0.0f, 0.0f};
engine::Matrix4x4 Workshop::mBaseCameraMatrix{1.0f};
engine::Vector3 Workshop::mBasePivotPos{0.0f};
bool Workshop::mTouch = false;
bool Workshop::mTouchAwaited = false;
float Workshop::mRotating = 0.0f;
engine::Vector3 Workshop::mPosition{0.0f};
bool Workshop::mCarView = false;
float Workshop::mBaseCameraAspect = 0.0f;

namespace {

using engine::Contains;

float ScreenSize(int pixels) { return static_cast<float>(std::max(1, pixels)); }

// The projection's vertical off-centre term sits at row 1, column 2.
engine::Matrix4x4 Shifted(engine::Matrix4x4 projection) {
    // The matrix is indexed column first, hence [2][1]. Changing this term moves the picture up or
    // down without turning the camera.
    projection[2][1] += Workshop::mBaseCameraCenter;
    return projection;
}

}  // namespace

// Creation ----------------------------------------------------------------------

void Workshop::Awake() {
    mCamera = GameObject::Find("/Camera");
    mCameraPivot = GameObject::Find("/CameraPivot");
    if (!mCamera || !mCameraPivot) {
        engine::Log::Info("Workshop: the scene lacks \"/Camera\" or \"/CameraPivot\"");
        return;
    }
    // Read at every Awake, unlike the camera's pose below. The camera is aimed at the pivot before
    // its rotation is recorded, so the stored rotation already looks at it.
    mBasePivotPos = mCameraPivot->transform()->Position();
    mCamera->transform()->LookAt(mBasePivotPos);
    // Once per process: a reloaded scene finds the pose it started with.
    if (mBaseCameraPos == Vector3(0.0f)) {
        // A zero position doubles as the mark for "not recorded yet", which is also how Reset()
        // makes the next Awake record the pose again.
        mBaseCameraPos = mCamera->transform()->Position();
        mBaseCameraRot = mCamera->transform()->Rotation();
        if (engine::Camera* camera = MainCamera()) {
            mBaseCameraMatrix = Shifted(camera->NonCustomProjectionMatrix());
            mBaseCameraAspect = camera->Aspect();
        }
    }
}

// Falls back to the engine's main camera when "/Camera" is missing or carries no camera component,
// so callers get null only if that is missing too.
engine::Camera* Workshop::MainCamera() const {
    if (mCamera)
        if (auto* camera = mCamera->GetComponent<engine::Camera>()) return camera;
    return engine::Camera::main();
}

// The overview --------------------------------------------------------------------

void Workshop::Update() {
    if (!mCamera || !mCameraPivot) return;
    Transform* camera = mCamera->transform();
    Transform* pivot = mCameraPivot->transform();

    // The camera circles on its own while nothing is pressed, and during the tutorial even while
    // something is. In that case mRotating stays 0 and mPosition stays at the press, so any
    // release counts as a tap at the place of the press.
    if (!mTouch || Tutorial::mActive) {
        camera->RotateAround(pivot->Position(), -math::Up(), engine::Time::DeltaTime() * mSpeed);
    } else {
        const Vector2 d = GameInput::GetDeltaPos(mPosition);
        // Movement is taken as a share of the screen, so a swipe turns the view equally far at any
        // resolution: 192 pixels on a width of 1920 is 0.1, which turns it by a tenth of
        // mSpeedRotationX.
        const float dx = d.x / ScreenSize(engine::Screen::Width());
        const float a = -d.y / ScreenSize(engine::Screen::Height());
        // Adds up the path and not the net distance, so a drag that returns to its start is still
        // no tap.
        mRotating += (std::fabs(dx) + std::fabs(a)) * mSpeedRotationX;
        camera->RotateAround(pivot->Position(), math::Up(), dx * mSpeedRotationX);
        // A drag upward raises the pivot: the view looks higher.
        Vector3 lifted = pivot->Position() - pivot->Up() * (a * mSpeedRotationY);
        // Only the height is limited. The camera is aimed again afterwards because the pivot it
        // looks at has moved.
        lifted.y = math::Clamp(lifted.y, mMoveDownMin, mMoveUpMax);
        pivot->SetPosition(lifted);
        camera->LookAt(pivot->Position());
        mPosition = GameInput::GetPosition();
    }

    // Comes after the drag handling, so the movement of the release frame still counts towards
    // mRotating. A press over the interface does not set mTouch, and its release is ignored with
    // it.
    if (!mTouch) {
        if (GameInput::GetDown() && !GameInput::GetOverUI()) {
            mTouch = true;
            mTouchAwaited = Tutorial::Awaits("SelectCar");
            mRotating = 0.0f;
            mPosition = GameInput::GetPosition();
        }
    } else if (GameInput::GetUp()) {
        mTouch = false;
        if (mRotating < mRotatingSelect) OnTap();
    }
}

void Workshop::OnTap() {
    const engine::Camera* camera = MainCamera();
    if (camera == nullptr) return;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(Vector2(mPosition)), mHit)) return;
    // The tag is read from the root because the collider hit may belong to a part deep inside the
    // car.
    if (mHit.collider == nullptr || !mHit.collider->transform()->Root()->gameObject()->CompareTag("Car")) return;
    // While the tutorial's box still explains the car, a tap on it would
    // open the question before the step that awaits it has begun: the tap
    // counts only when its press, too, came in that step (the press that
    // closed the box ends in the next step's first frames).
    if (Tutorial::mActive && !(mTouchAwaited && Tutorial::Awaits("SelectCar"))) return;
    if (Interface::mPanelQuestion) {
        Interface::mPanelQuestion->Set(TranslateState::ServiceStart, ui::Bind(this, &Workshop::OrderStart),
                                       ui::Bind(this, &Workshop::OrderCancel));
        Interface::mPanelQuestion->Show();
    }
    Audio::PlayOneTime(SoundType::Popup);
    if (Tutorial::mActive) Tutorial::SetNext("SelectCar");
}

// The car ---------------------------------------------------------------------------

bool Workshop::SetOrder(std::unique_ptr<Order>&& order) {
    // The order is moved only in the last step. Each return of false comes before that, so the
    // caller still owns its order after a failure.
    if (!order) return false;
    const std::string name(ToString(order->mCar));
    const auto model = Content::GetCar(order->mCar);
    if (!model) {
        engine::Log::Info("Can't find car model: " + name);
        return false;
    }
    GameObject* go = PoolManager::CreateCar(model, nullptr, name);
    Car* car = go != nullptr ? go->GetComponent<Car>() : nullptr;
    if (car == nullptr) {
        engine::Log::Info("Car model " + name + " has no car on its root");
        PoolManager::DestroyCar(go);
        return false;
    }
    Player::mCar = car;
    go->SetActive(true);
    car->SetOrder(std::move(order));
    return true;
}

// Leaves the overview: its per-frame step stops and the hall is hidden. The camera keeps the
// position and heading the player turned it to, and only its pitch is put back, since dragging up
// or down may have changed it.
void Workshop::OrderStart() {
    SetEnabled(false);
    gameObject()->SetActive(false);
    if (engine::Camera* camera = MainCamera()) {
        SetCarProjection(camera);
        // The car view looks at the car from the overview's pitch.
        Vector3 euler = camera->transform()->EulerAngles();
        euler.x = math::EulerAngles(mBaseCameraRot).x;
        camera->transform()->SetEulerAngles(euler);
    }
    if (Car* car = Player::mCar.Get()) car->StartOrder();
    if (Interface::mPanelTop) {
        Interface::mPanelTop->SetServiceButton(true);
        Interface::mPanelTop->SetButtons(true);
    }
}

// The overview kept running behind the question, so only the top panel has to be set.
void Workshop::OrderCancel() {
    if (!Interface::mPanelTop) return;
    Interface::mPanelTop->SetServiceButton(false);
    Interface::mPanelTop->SetButtons(true);
}

// Returns to the overview whether or not there was a car. The car's view and values are restored
// while it still exists and before it goes back to the pool.
void Workshop::RemoveCar() {
    if (Car* car = Player::mCar.Get()) {
        // A group or part view was open: the car goes back to its whole-car view first.
        if (!IsActiveAndEnabled()) car->ShowBody();
        car->SetBaseValues();
        // The order goes with the car: payout and deletion end it, and the
        // parking has taken it out before calling here.
        car->mOrder = nullptr;
        car->SetEnabled(false);
        car->gameObject()->SetActive(false);
        PoolManager::DestroyCar(car->gameObject());
        // With this cleared, a second call skips the whole block and only shows the overview.
        Player::mCar = nullptr;
        Order::mService = false;
        if (Interface::mPanelDetached) Interface::mPanelDetached->RemoveAll();
        if (Interface::mPanelTop) {
            Interface::mPanelTop->SetServiceButton(false);
            Interface::mPanelTop->HideBonusTimer();
        }
    }
    Show();
}

// Undoes what the car view and the player's drags changed: the projection, the camera's pose and
// the pivot's height. Without the last, the next drag would aim the camera at the old height.
void Workshop::Show() {
    if (engine::Camera* camera = MainCamera()) {
        camera->ResetProjectionMatrix();
        camera->transform()->SetPositionAndRotation(mBaseCameraPos, mBaseCameraRot);
    }
    mCarView = false;
    SetEnabled(true);
    gameObject()->SetActive(true);
    if (Interface::mPanelRight) Interface::mPanelRight->Hide();
    if (mCameraPivot) mCameraPivot->transform()->SetPosition(mBasePivotPos);
}

// Works on the engine's main camera, not on mCamera. The size is stored even when the camera is
// set to perspective.
void Workshop::SetCamera(bool ortographic, float size) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    camera->SetOrthographic(ortographic);
    camera->SetOrthographicSize(size);
}

void Workshop::SetCarProjection(engine::Camera* camera) {
    if (camera == nullptr) return;
    // From the camera's own projection every time: one taken once would keep
    // the window's shape of that moment and stretch the car view after a resize.
    mBaseCameraMatrix = Shifted(camera->NonCustomProjectionMatrix());
    // Stored together with the matrix because WorkshopCamera compares against it; a stale value
    // would make it rebuild the projection every frame.
    mBaseCameraAspect = camera->Aspect();
    camera->SetProjectionMatrix(mBaseCameraMatrix);
    mCarView = true;
}

void WorkshopCamera::LateUpdate() {
    if (!Workshop::mCarView) return;
    engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
    // The developer key drops the shift; a resize does not bring it back.
    if (camera == nullptr || !camera->HasCustomProjection()) return;
    // Both values come from the same camera's Aspect(), so an exact comparison is enough. When a
    // 1920 by 1080 window becomes 1440 by 1080, the ratio drops from 1.78 to 1.33, the projection
    // is rebuilt once, and the next frame finds them equal.
    if (camera->Aspect() != Workshop::mBaseCameraAspect) Workshop::SetCarProjection(camera);
}

// Placed pieces -----------------------------------------------------------------------

GameObject* Workshop::FirstChild(std::string_view word) const {
    // An empty word is contained in every name and would return whichever child comes first. Only
    // direct children are searched, and the first match wins.
    if (word.empty()) return nullptr;
    for (Transform* child : transform()->Children())
        if (Contains(child->Name(), word)) return child->gameObject();
    return nullptr;
}

GameObject* Workshop::ElementActive(BuildingElementType type) const { return FirstChild(Building::Word(type)); }

GameObject* Workshop::MarkerActive() const { return FirstChild("Marker"); }

// The words are matched anywhere in a child's name, so they have to stay in step with the names of
// the placed models. Other tool types give null.
GameObject* Workshop::ToolActive(ToolType type) const {
    switch (type) {
        case ToolType::Toolbox:
            return FirstChild("Narzedzia");
        case ToolType::Vulcanization:
            return FirstChild("Wulkanizacja");
        default:
            return nullptr;
    }
}

// Clears only the static state. The camera itself is not moved, and the per-instance references
// stay as they are.
void Workshop::Reset() {
    mBaseCameraPos = Vector3(0.0f);
    mBaseCameraRot = engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    mBaseCameraMatrix = engine::Matrix4x4(1.0f);
    mBasePivotPos = Vector3(0.0f);
    mTouch = false;
    mTouchAwaited = false;
    mRotating = 0.0f;
    mPosition = Vector3(0.0f);
    mCarView = false;
    mBaseCameraAspect = 0.0f;
}

}  // namespace game
