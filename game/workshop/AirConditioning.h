#pragma once
// The air-conditioning station: a magnified inside of the unit where six
// bacteria spots, each drawn red or blue at every opening, drift about in a
// box, and two spray cans, one red and one blue. The player drags a can so
// its nozzle touches a spot of the can's colour; the spot fades while it is
// sprayed and vanishes when it is clean. With all six clean the unit is
// repaired.
//
// Under the station object: the holder "dirts" with the six spots (each a
// collider, a rigid body the station steers by its velocity and a renderer
// with its own material, on the ray cast's ignored layer so a press meets a
// can), and the cans "SprayRed" and "SprayBlue" (each a collider, its spray
// "Smoke" and its nozzle tube "Rurka", whose bounds' lowest corner is the
// nozzle's point). The station object's own transform is the camera's pose
// while it is open. Player::mAirConditioning reaches it.
//
// The spots drift in the fixed step whatever the tutorial says; the
// spraying runs every frame.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class Unit;

class AirConditioning : public engine::Behaviour {
    BH_COMPONENT(AirConditioning)

public:
    static constexpr float kCameraSize = 4.5f;
    // A dragged can rides this far above the pointer: its nozzle's point
    // sits that far below the can, under the pointer.
    static constexpr engine::Vector3 kLift{0.0f, 1.2f, 0.0f};
    // The box the spots drift in, in the holder's space.
    static constexpr float kMinX = -3.0f, kMaxX = 1.0f, kMinY = -1.5f, kMaxY = 2.0f;
    // A spot is clean when its alpha has fallen to the floor.
    static constexpr float kFadeRate = 0.6f;
    static constexpr float kAlphaFloor = 0.2f;
    static constexpr float kClean = 1.0f - kAlphaFloor;

    // The air-conditioning tutorial clears it while it explains; the spots drift on.
    bool mCanUse = true;
    engine::Ref<Unit> mUnit;
    engine::Ref<engine::Transform> mSpraySelected;
    engine::Ref<engine::ParticleSystem> mParticle;
    engine::Ref<engine::MeshRenderer> mTip;
    std::vector<engine::Ref<engine::Collider>> mDirt;
    std::vector<float> mProgress;
    engine::Vector3 mBackPosition{0.0f};
    engine::Ref<engine::Collider> mCleanedDirt;
    float mRandomTime = 3.0f;
    engine::Ref<engine::Transform> mCameraPivot;
    engine::Vector3 mCameraBackPos{0.0f};
    engine::Quaternion mCameraBackRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::RaycastHit mHit;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    void Show(Unit* unit);
    void Done();
    void Hide();

    // The drift: new velocities every 0.3 s.
    void UpdateMove();
    // Every spot back inside the box, after the bodies have moved.
    void ClampSpots();
    void Clean();

private:
    void LetGo();
    void StopSpray();
    int DirtIndex(const engine::Collider* dirt) const;
    engine::Transform* Dirts() const;
    int mClampSystem = -1;
};

}  // namespace game
