#pragma once
// The fan-belt station: a car's belt drive seen from the front in an
// orthographic view, its rollers lying off their axles. The player drags
// each roller onto the axle whose name ends with the same character as its
// own; a roller dropped on the right axle stays there, one dropped anywhere
// else jumps back. With every roller in place the part is repaired.
//
// Under the station object: one roller set per car model, "Rolki" + the
// model's name ("RolkiCar_3"), holding a child of the same name with the
// holders "Rolki" (the rollers, each with a collider and its own material)
// and "Os" (the axles, whose colliders are only drop zones and lie on the
// ray cast's ignored layer). The station object's own transform is the
// camera's pose while it is open. Player::mFanBelt reaches it.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class Unit;

class FanBeltGame : public engine::Behaviour {
    BH_COMPONENT(FanBeltGame)

public:
    static constexpr engine::Color kPicked{1.0f, 0.922f, 0.016f, 1.0f};
    // A dragged roller rides this far above the pointer, so the finger does
    // not cover it.
    static constexpr engine::Vector3 kLift{0.0f, 0.05f, 0.0f};
    static constexpr float kCameraSize = 0.25f;

    // The fan-belt tutorial clears it while it explains.
    bool mCanUse = true;
    engine::Ref<Unit> mUnit;
    std::vector<engine::Ref<engine::Collider>> mAxes;
    // The rollers not yet on their axles.
    std::vector<engine::Ref<engine::Transform>> mRolls;
    // Every roller's local position at the opening, in child order.
    std::vector<engine::Vector3> mBasePositions;
    engine::Vector3 mBackPosition{0.0f};
    engine::Ref<engine::Transform> mSelectedRoll;
    engine::Ref<engine::Transform> mCameraPivot;
    engine::Vector3 mCameraBackPos{0.0f};
    engine::Quaternion mCameraBackRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> mRollsHandler;
    engine::Ref<engine::Transform> mAxesHandler;
    engine::RaycastHit mHit;

    void Awake() override;
    void Update() override;

    void Show(Unit* unit);
    void Done();
    void Hide();
    // Whether the dragged roller sits on its axle; when it does it snaps there.
    bool CheckCorrect();

private:
    void Release();
    void SetRollColor(engine::Color color);
    int RollCount() const;
};

}  // namespace game
