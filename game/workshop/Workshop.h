#pragma once
// The 3D workshop, held in Player::mWorkshop. Between services it is the
// overview: the camera circles the pivot "/CameraPivot", a drag turns it and
// lifts or lowers the view, and a tap on the car asks whether to start its
// service. It brings an order's car in from the car pool, starts and cancels
// the service, takes the car out again and restores the overview camera.
// The pieces of the building stand as its direct children (see Building.h),
// so no other child's name may hold a piece word.
//
// During a service the component is disabled and its object hidden; the
// car's camera rules. The overview pose is taken once per process, the
// pivot's base position at every creation; the car view's shifted
// projection is built afresh from the camera's own at every service start
// and whenever the window's shape changes during one (WorkshopCamera).

#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/catalogues/Equipment.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Building;
class Order;

class Workshop : public engine::Behaviour {
    BH_COMPONENT(Workshop)

public:
    Building* mBuilding = nullptr;
    engine::Ref<engine::GameObject> mCamera;
    engine::Ref<engine::GameObject> mCameraPivot;
    engine::Ref<engine::Transform> mToolsMarker;
    engine::Ref<engine::Transform> mVulcanizationMarker;
    engine::RaycastHit mHit;

    static engine::Vector3 mBaseCameraPos;
    static engine::Quaternion mBaseCameraRot;
    static engine::Matrix4x4 mBaseCameraMatrix;
    static constexpr float mBaseCameraCenter = 0.05f;
    static engine::Vector3 mBasePivotPos;
    static bool mTouch;
    // The touch began while the tutorial awaited a tap on the car.
    static bool mTouchAwaited;
    static float mRotating;
    static constexpr float mRotatingSelect = 5.0f;
    static engine::Vector3 mPosition;
    static constexpr float mSpeed = 10.0f;
    static constexpr float mSpeedRotationX = 150.0f;
    static constexpr float mSpeedRotationY = 2.5f;
    static constexpr float mMoveUpMax = 1.5f;
    static constexpr float mMoveDownMin = 0.5f;
    // The car view's projection is in force (a service runs), and the window
    // aspect it was built for.
    static bool mCarView;
    static float mBaseCameraAspect;

    void Awake() override;
    void Update() override;

    // Brings the order's car in from the car pool. The order moves to the car
    // only when it comes in (true); a missing car model is logged and leaves
    // the order with the caller (false).
    bool SetOrder(std::unique_ptr<Order>&& order);
    void OrderStart();
    void OrderCancel();
    // Takes the current car out; without one it only shows the overview.
    void RemoveCar();
    void Show();

    engine::GameObject* ElementActive(BuildingElementType type) const;
    engine::GameObject* MarkerActive() const;
    engine::GameObject* ToolActive(ToolType type) const;

    // Builds the car view's projection from the camera's own and sets it.
    static void SetCarProjection(engine::Camera* camera);
    // Switches the main camera between perspective and orthographic view
    // with the given size, as the stations do when they open and close (the
    // level's SetCamera is this one).
    static void SetCamera(bool ortographic, float size);

    static void Reset();

private:
    engine::Camera* MainCamera() const;
    engine::GameObject* FirstChild(std::string_view word) const;
    void OnTap();
};

// On the main camera: refits the car view's projection when the window's
// aspect changes during a service (the workshop itself is disabled then).
class WorkshopCamera : public engine::Behaviour {
    BH_COMPONENT(WorkshopCamera)

public:
    void LateUpdate() override;
};

}  // namespace game
