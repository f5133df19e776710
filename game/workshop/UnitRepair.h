#pragma once
// The repair bench, in the corner of the workshop hall, held in
// UnitRepair::mBody and Player::mUnitRepair. It is the one door through
// which every repair of the detached-parts screen passes: Set hands wheels,
// fan-belt parts, the on-board computer and the air-conditioning unit to
// their stations and keeps every other part here.
//
// On the bench the player taps the part's model (tap mode) or rubs over it
// (drag mode, drawn at each opening); smoke puffs where the finger hits, the
// model's tint fades from rust to clean grey and the side panel counts the
// condition up to 100 %. Only hits on the model's own colliders count: the
// hall around it is shown too. The model comes from the car model's part
// folder and is placed by the "RepairPositions" table (RepairLoader); the
// progress of a repair closed unfinished is dropped.
//
// The per-frame handling is on exactly while a bench repair is open.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/catalogues/CarData.h"
#include "game/workshop/Unit.h"

namespace engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class UnitRepair : public engine::Behaviour {
    BH_COMPONENT(UnitRepair)

public:
    static constexpr int kDragMode = 0;
    static constexpr int kTapMode = 1;
    // Condition gained by a counted tap, and by a counted drag step.
    static constexpr int kTapStep = 2;
    static constexpr int kDragStep = 1;
    // A drag step needs strictly more hit time than this, in seconds.
    static constexpr float kDragStepTime = 0.05f;

    // Input gate; the repair tutorial clears it while it explains.
    bool mCanUse = true;
    engine::Ref<Unit> mUnit;
    static engine::Ref<UnitRepair> mBody;
    engine::RaycastHit mHit;
    int mRepairType = kDragMode;
    engine::Ref<engine::Transform> mCameraPivot;
    engine::Vector3 mCameraBackPos{0.0f};
    engine::Quaternion mCameraBackRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> mParts;
    engine::Ref<engine::GameObject> mPart;
    // Gathered hit time of the drag mode; no opening resets it.
    float mTime = 0.0f;
    int mUnitStatus = 0;
    engine::Ref<engine::ParticleSystem> mSmoke;
    std::vector<UnitObject> mObjects;
    static constexpr engine::Color mBrokenColor = engine::Color::FromBytes(60, 40, 30, 255);
    static constexpr engine::Color mGoodColor = engine::Color::FromBytes(152, 152, 152, 255);
    int mStartStatus = 0;

    void Awake() override;
    void Update() override;

    // Routes the part to its station or opens the bench for it.
    void Set(Unit* unit);
    // The code of the station a part goes to, by its catalogue name ("V",
    // "F", "C", "AC"; "R" for the bench itself).
    static std::string_view Route(const UnitData* data);
    // Condition 100, counted, the part repaired, the bench closed.
    void Done();
    // Closes the bench (also the close button's action while it is open).
    void Hide();
    // Puts the model of a part key on the bench.
    void CreatePart(std::string_view name);
    void AddRenderer(engine::MeshRenderer* renderer);
    // Tints the model for a condition between the start's and 100.
    void SetColor(int status);
    // The tint of one channel: broken at the start condition, good at 100.
    static float TintChannel(float broken, float good, int startStatus, int status);

    // Authoring only, built into the repair-positions tool (content/workshop/tools),
    // never into the game: every car model's bench parts placed under "Parts".
    void SetGroups();
    void InitUnits(CarState car);

    static void Reset();

private:
    void Open(Unit* unit);
    void StepTap();
    void StepDrag();
    bool HitsPart();
    void SmokeAtHit();
    void StopSmoke();
    void Progress();
};

}  // namespace game
