#pragma once
// The car in the workshop: the component on the root of each car object.
// While an order's car stands in the workshop exactly one car is current
// (Player::mCar). Car objects come from the car pool and go back to it, so
// every order starts by preparing the reused object (SetOrder) and ends with
// a reset (SetBaseValues).
//
// Order side (Car.cpp): preparing for an order, starting the service, the
// part groups and which of them shows, selecting a group and a part, the
// detach request, the whole-car view, the finish check, paint and reset.
// Camera side (CarCamera.cpp): the camera orbits the pivot "/CarPivot" and
// looks at it; a drag turns it, a pinch or the wheel zooms, a short press
// and release taps a door, a group or a part.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/orders/Order.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Unit;

// The car owns the order it works on while it stands in the workshop. A copy
// of a car object (a model copied afresh) starts without one.
using CarOrder = OwnedOrder;

class Car : public engine::Behaviour {
    BH_COMPONENT(Car)

public:
    // Order side --------------------------------------------------------------
    engine::Ref<engine::GameObject> mBody;
    engine::Ref<engine::GameObject> mEngine;
    engine::Ref<engine::GameObject> mChassis;
    engine::Ref<engine::GameObject> mDashboard;
    engine::Ref<engine::GameObject> mDoors;
    engine::Ref<engine::Transform> mSelectedGroup;
    engine::Vector3 mSelectedGroupPosition{0.0f};
    engine::Ref<Unit> mSelectedUnit;
    CarOrder mOrder;
    // Stored in the car model.
    std::vector<engine::Ref<Unit>> mUnits;
    std::vector<engine::Ref<engine::GameObject>> mConstructions;
    std::vector<engine::Ref<engine::GameObject>> mNeutrals;
    std::vector<engine::Ref<engine::GameObject>> mMaterialsNeutral;

    // Camera and touch side ---------------------------------------------------
    bool mTouch = false;
    float mRotating = 0.0f;
    float mRotatingSelect = 10.0f;
    engine::Vector3 mPosition{0.0f};
    engine::RaycastHit mHit;
    engine::Ref<engine::Transform> mPivot;
    engine::Ref<engine::Transform> mCamera;
    float mRotationSpeed = 180.0f;
    float mMaxAngleVert = 85.0f;
    float mMinAngleVert = 275.0f;
    float mPivotLerpSpeed = 8.0f;
    engine::Vector3 mPivotTargetPos{0.0f};
    engine::Vector3 mCameraTargetPos{0.0f};
    engine::Vector3 mBodyPivotPos{0.0f, 0.8f, 0.0f};
    engine::Vector3 mCameraPosition{0.0f};
    engine::Quaternion mCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float mCameraZoom = 1.0f;
    float mZoom = 1.0f;
    float mMaxZoom = 0.5f;
    float mMinZoom = 2.0f;
    float mTargetZoom = 1.0f;
    float mZoomSpeed = 110.0f;
    bool mZoomingToGroup = false;
    bool mInputEnabled = true;

    Car();
    Car(const Car& other);
    ~Car() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    // Order side (Car.cpp).
    void SetOrder(std::unique_ptr<Order> order);
    void StartOrder();
    bool SelectGroup(engine::Transform* group);
    bool SelectGroup(const engine::Collider* collider);
    void DeselectGroup();
    void SelectUnit(Unit* unit);
    void SelectUnit(const engine::Collider* collider);
    void DeselectUnit();
    void Detach();
    void ShowBody();
    void BackShowBody();
    void CheckFinished();
    void EndOrder();
    void BackEndOrder();
    void BackToParking();
    void SetCarMaterial(bool reflection);
    void SetBaseValues();
    Unit* GetUnitByName(std::string_view name) const;
    Unit* GetUnitByCode(std::string_view code) const;
    void ShowUnitsEngineWheelChassis();

    // Camera side (CarCamera.cpp).
    void UpdateCamera();
    void OnTouchDown();
    void OnTouchUp();
    void UpdateTouching();
    void OnPointerDrag(engine::Vector2 previousPosition, engine::Vector2 currentPosition, int pointerID);
    void SetPivotPos(const engine::Transform* selection, bool hard);
    void SetGroupCameraZoom(std::string_view groupName);
    void SetBodyCameraZoom();

    // Whether the order lists the part among the parts that are off.
    bool IsDetached(const Unit* unit) const;

private:
    void AwakeCamera();
    void ResetTouch();
    void StoreCameraPose(float zoom);
    void OnTap();
    std::uint64_t mDragListener = 0;
};

}  // namespace game
