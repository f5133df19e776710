#pragma once
// The tyre machine: a tyre changer and a balancer in one model, one model
// per installed tier, each carrying this component on its root (see
// Building.h). Player::mVulcanization names the installed one.
//
// A wheel's job runs through eight steps, never backwards: a clockwise
// drag turns the old tyre off the wheel lying on the turntable (0), the old
// tyre fades out (1) and a new one fades in (2), a counter-clockwise drag
// turns it on (3), the pressure gauge inflates it (4), the camera swings to
// the balancer (5), downward strokes spin the wheel there until it has
// turned far enough (6), and the job is done (7). Tier 1 needs 1800
// degrees of spin, tier 2 900; tier 3 finishes as soon as the pressure is
// right, so the camera never leaves the changer.
//
// The model's children: "PivotUp" (the camera's pose over the turntable),
// "PivotSide" (the same rotation, framing the balancer), "WheelUp" and
// "WheelSide" (holders of one wheel per car model, "KoloCar_1".."KoloCar_7",
// each with its tyre "Tire"). The machine stands in the workshop building,
// so it is active whenever the workshop is shown; its per-frame step runs
// only while it is open.

#include <string>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Light;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class Unit;

class Vulcanization : public engine::Behaviour {
    BH_COMPONENT(Vulcanization)

public:
    // Steps of the job.
    enum : int {
        kTyreOff = 0,
        kFadeOut = 1,
        kFadeIn = 2,
        kTyreOn = 3,
        kInflate = 4,
        kToBalancer = 5,
        kBalance = 6,
        kDone = 7,
    };

    // The tyre tutorial clears it while it explains; every step then stands
    // still, the timed ones included.
    bool mCanUse = true;
    engine::Ref<Unit> mUnit;
    engine::RaycastHit mHit;
    bool mRotating = false;
    // Degrees turned in this step, and added in the last counted frame.
    float mAngle = 0.0f;
    float mAngleProcess = 0.0f;
    // The balancer wheel's spin, degrees a second, and the last stroke counted.
    float mRotation = 0.0f;
    float mRotationProcess = 0.0f;
    float mBalancingAngle = 1800.0f;
    // The timed steps' clock, 0..1.
    float mTime = 0.0f;
    int mState = kTyreOff;
    // The upright holder on screen; the pointer's last and current offset from it.
    engine::Vector3 mCenter{0.0f};
    engine::Vector2 mBegin{0.0f};
    engine::Vector2 mEnd{0.0f};
    // The camera's pose when the machine opened.
    engine::Vector3 mCameraPosition{0.0f};
    engine::Quaternion mCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> PivotUp;
    engine::Ref<engine::Transform> PivotSide;
    engine::Ref<engine::Transform> WheelUp;
    engine::Ref<engine::Transform> WheelSide;
    // The upright wheel's tyre in this job, and where it sat at the opening.
    engine::Ref<engine::Transform> Tire;
    engine::Vector3 mTirePosition{0.0f};
    static constexpr float mRotationSpeed = 1.0f;
    static constexpr engine::Color mColorFrom{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color mColorTo{1.0f, 1.0f, 1.0f, 0.0f};
    // Where the pointer was when the drag began.
    engine::Vector2 mPrevPos{0.0f};
    // "/VulcanizationLight"'s light, looked up at the first opening.
    engine::Ref<engine::Light> mLight;

    // Degrees the balancer wheel turns to finish, by tier.
    static constexpr float kBalancingTier1 = 1800.0f;
    static constexpr float kBalancingOther = 900.0f;
    // The fastest spin, and how fast it decays (degrees a second, per second).
    static constexpr float kMaxSpin = 400.0f;
    static constexpr float kSpinDecay = 40.0f;
    // How far the tyre rides up the rim in one whole turn.
    static constexpr float kTyreLift = 0.1f;
    // Where the balancer light stands in the first building.
    static constexpr engine::Vector3 kLightPosition{5.35f, 2.29f, -0.75f};
    static constexpr engine::Vector3 kLightEuler{66.0f, 29.0f, 0.0f};

    void Awake() override;
    void Update() override;

    // Opens the machine for a wheel; nothing without a car in the workshop.
    void Show(Unit* unit);
    // Closes it and drops the job's progress.
    void Hide();
    // Finishes the job (also the coin shortcut's "V").
    void Done();
    // The gauge's needle stopped in its green band.
    void AirDone();
    void Reset();
    // Only in the first building does the balancer have a light.
    void SetLight(bool enabled);
    static void SetTireShader(engine::MeshRenderer* tire, bool transparent);

private:
    void FadeStep(bool out);
    void MoveToBalancer();
    void Spin();
    void PointerStep();
    void TurnStep();
    void StrokeStep();
    void ShowOnly(engine::Transform* holder, const std::string& name, bool transparentTyre);
    engine::MeshRenderer* TireRenderer() const;
};

}  // namespace game
