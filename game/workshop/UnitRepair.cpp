/*
 * Sends a part to the station that handles it and runs the bench repair for parts no other station
 * claims. Set picks the route, and Open takes over the scene and camera, builds a model of the
 * part and tints it with the broken colour. While the behaviour is enabled, Update turns taps or
 * drags on the model into a rising mUnitStatus, which drives the progress panel and the tint. At
 * 100 Done writes the result to the order entry and calls Hide, which is also bound to the close
 * control and undoes what Open set up.
 */
#include "game/workshop/UnitRepair.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/AirConditioning.h"
#include "game/workshop/Car.h"
#include "game/workshop/ComputerGame.h"
#include "game/workshop/FanBeltGame.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/RepairLoader.h"
#include "game/workshop/Station.h"
#include "game/workshop/Vulcanization.h"

namespace game {

engine::Ref<UnitRepair> UnitRepair::mBody;

namespace {

// Case-sensitive substring test, so a word matches anywhere in a name.
bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// The result is dereferenced unchecked: the station table must keep a row with the code "R".
const StationRow& BenchRow() { return *FindStationRow("R"); }

// A missing child is logged and comes back as null, so callers have to cope with null.
engine::Transform* Child(const engine::Transform* root, std::string_view name) {
    engine::Transform* child = root->Find(name);
    if (child == nullptr)
        engine::Log::Info("UnitRepair: \"" + root->Name() + "\" has no \"" + std::string(name) + "\"");
    return child;
}

// Whether the transform is the object or lies under it.
bool Under(const engine::Transform* t, const engine::GameObject* root) {
    for (; t != nullptr; t = t->Parent())
        if (t->gameObject() == root) return true;
    return false;
}

}  // namespace

// The bench starts disabled, so Update does not run until Open enables it.
void UnitRepair::Awake() {
    mBody = this;
    Player::mUnitRepair = this;
    mCameraPivot = Child(transform(), "CameraPivot");
    mParts = Child(transform(), "Parts");
    if (engine::Transform* smoke = Child(transform(), "Smoke"))
        mSmoke = smoke->gameObject()->GetComponent<engine::ParticleSystem>();
    SetEnabled(false);
}

// Routing ---------------------------------------------------------------------

std::string_view UnitRepair::Route(const UnitData* data) {
    // The first match wins, so the order of the tests matters: a name holding both "Pasek" and
    // "Klimatyzator" goes to "F", not "AC". A part without a definition, or with no matching word,
    // falls through to the bench.
    if (data == nullptr) return "R";
    const std::string& name = data->mName;
    if (Contains(name, "Kolo")) return "V";
    if (Contains(name, "Rolki") || Contains(name, "Pasek")) return "F";
    if (Contains(name, "Komputer")) return "C";
    if (Contains(name, "Klimatyzator")) return "AC";
    return "R";
}

// Handling is switched off first and only Open turns it back on, so the bench stays idle while
// another station has the part. A null unit therefore just switches it off, and a route whose
// station is absent shows nothing.
void UnitRepair::Set(Unit* unit) {
    SetEnabled(false);
    if (unit == nullptr) return;
    const std::string_view route = Route(unit->mData);
    if (route == "V") {
        if (Vulcanization* machine = Player::mVulcanization.Get()) machine->Show(unit);
    } else if (route == "F") {
        if (FanBeltGame* belt = Player::mFanBelt.Get()) belt->Show(unit);
    } else if (route == "C") {
        if (ComputerGame* computer = Player::mComputer.Get()) computer->Show(unit);
    } else if (route == "AC") {
        if (AirConditioning* cleaning = Player::mAirConditioning.Get()) cleaning->Show(unit);
    } else {
        Open(unit);
    }
}

// Opening -----------------------------------------------------------------------

void UnitRepair::Open(Unit* unit) {
    // Expects a non-null unit, which Set has checked.
    const StationRow& row = BenchRow();
    SetEnabled(true);
    PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get();
    if (panel != nullptr) panel->Show();
    mRepairType = engine::Random::Range(0, 2);
    if (mSmoke) mSmoke->gameObject()->SetActive(true);
    // The handling is on already, so the panel takes the bench's code.
    if (panel != nullptr) panel->Set(Content::GetIcon(mRepairType == kTapMode ? "RepairTouch" : "RepairDrag"));
    mUnit = unit;
    // Without an order entry the repair starts from 0.
    const int condition = unit->mOrderUnit != nullptr ? unit->mOrderUnit->mStatus : 0;
    if (panel != nullptr) panel->UpdateProgress(static_cast<float>(condition));
    station::EnterScene(row);
    // The two mCameraBack fields are kept for Hide, which passes them to ReturnCamera.
    station::TakeCamera(row, mCameraPivot, mCameraBackPos, mCameraBackRot);
    if (unit->mData != nullptr) CreatePart(unit->mData->mPart);
    station::HideCarView();
    // Closing is bound before the early return below, so the player can leave even when no model
    // could be built.
    station::ShowClose(ui::Bind(this, &UnitRepair::Hide));
    // screens: TutorialRepair::Start() starts the bench's first-use tutorial here.
    mObjects.clear();
    // mStartStatus stays fixed as the zero point of the tint while mUnitStatus climbs. Both are
    // set before the return below because a lamp is repaired too, only without tinting.
    mUnitStatus = mStartStatus = condition;
    engine::GameObject* part = mPart.Get();
    if (part == nullptr || Contains(part->Name(), "Swiatla")) return;
    // A lamp keeps its own colours throughout.
    AddRenderer(part->GetComponent<engine::MeshRenderer>());
    for (engine::Transform* child : part->transform()->Children())
        if (child->gameObject()->CompareTag("Untagged"))
            AddRenderer(child->gameObject()->GetComponent<engine::MeshRenderer>());
    for (UnitObject& object : mObjects) object.SetCustomColor(mBrokenColor);
}

void UnitRepair::CreatePart(std::string_view name) {
    const Car* car = Player::mCar.Get();
    // The model is looked up by part name and by the order's car, so without either nothing is
    // built and mPart stays null.
    if (car == nullptr || !car->mOrder) return;
    const auto prefab = Content::GetPart(name, car->mOrder->mCar);
    engine::GameObject* part = prefab ? engine::Instantiate(prefab, mParts.Get()) : nullptr;
    if (part == nullptr) {
        engine::Log::Info("UnitRepair: no model for part " + std::string(name));
        return;
    }
    mPart = part;
    // Taps are cast against the collision meshes, which nobody sees.
    for (engine::Transform* child : part->transform()->Children()) {
        engine::GameObject* go = child->gameObject();
        // A child that already has a collider is left untouched.
        if (!Contains(go->Name(), "Kolizja") || go->GetComponent<engine::Collider>() != nullptr) continue;
        go->AddComponent<engine::MeshCollider>();
        if (auto* renderer = go->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    }
    const std::string key(name);
    part->transform()->SetLocalPosition(RepairLoader::GetPosition(key));
    part->transform()->SetLocalRotation(engine::math::Euler(RepairLoader::GetRotationEuler(key)));
    part->transform()->SetLocalScale(RepairLoader::GetScale(key));
}

// Children without a renderer are expected, so null is skipped here rather than at each call.
void UnitRepair::AddRenderer(engine::MeshRenderer* renderer) {
    if (renderer == nullptr) return;
    mObjects.emplace_back(renderer);
}

// The repair -------------------------------------------------------------------------

void UnitRepair::Update() {
    if (!mUnit || !mCanUse || GameInput::GetOverUI()) return;
    if (mRepairType == kTapMode)
        StepTap();
    else
        StepDrag();
    // Tested even in frames without a hit, so a part opened at 100 or more finishes in the first
    // frame that gets past the guard above.
    if (mUnitStatus < 100) return;
    StopSmoke();
    if (mSmoke) mSmoke->gameObject()->SetActive(false);
    // Uses 100 rather than mUnitStatus because a step may overshoot: from a start of 40, a status
    // of 105 gives a blend of 65/60, beyond the good colour.
    SetColor(100);
    Done();
    // screens: while TutorialRepair.mActive, TutorialRepair::SetNext("UnitRepaired") reports the repair here.
}

void UnitRepair::StepTap() {
    // Each press that lands on the model counts as one step. HitsPart runs last, so the ray is
    // cast only on a press.
    if (!GameInput::GetDown() || !HitsPart()) {
        StopSmoke();
        return;
    }
    mUnitStatus += kTapStep;
    Progress();
    SmokeAtHit();
    Audio::PlayOneTime(SoundType::Repair_2);
    SetColor(mUnitStatus);
}

void UnitRepair::StepDrag() {
    // One question a frame: a second desktop call in the frame answers false.
    if (!GameInput::IsDown() || !GameInput::IsDeltaPosition() || !HitsPart()) {
        StopSmoke();
        return;
    }
    // Time builds up only in frames where the pointer moves on the model. A frame adds at most one
    // step, however long it lasted, since the timer restarts from zero.
    mTime += engine::Time::DeltaTime();
    if (mTime > kDragStepTime) {
        mTime = 0.0f;
        mUnitStatus += kDragStep;
    }
    Progress();
    SmokeAtHit();
    Audio::Play(SoundType::Repair_1);
    SetColor(mUnitStatus);
}

// Only the model's own colliders count: the hall around the bench has colliders too.
bool UnitRepair::HitsPart() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || !mPart) return false;
    // Fills mHit, which SmokeAtHit reads, so that method belongs after a true result in the same
    // frame.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(GameInput::GetPosition()), mHit)) return false;
    return mHit.collider != nullptr && Under(mHit.collider->transform(), mPart.Get());
}

void UnitRepair::SmokeAtHit() {
    if (!mSmoke) return;
    mSmoke->transform()->SetPosition(mHit.point);
    mSmoke->Play();
}

void UnitRepair::StopSmoke() {
    if (mSmoke) mSmoke->Stop();
}

void UnitRepair::Progress() {
    if (Interface::mPanelLeftRepair) Interface::mPanelLeftRepair->UpdateProgress(static_cast<float>(mUnitStatus));
}

float UnitRepair::TintChannel(float broken, float good, int startStatus, int status) {
    // Also keeps the division below from dividing by zero when the start is 100.
    if (startStatus >= 100) return good;
    // The same line as broken + (good - broken) / (100 - start) * (status - start),
    // written so that both ends come out exactly.
    const float t = static_cast<float>(status - startStatus) / static_cast<float>(100 - startStatus);
    // With start 40 and status 70, t is 30/60 = 0.5, so a channel going from 0.6 to 1.0 gives 0.8.
    // t is not clamped, so callers keep the status within start and 100 for a colour between the
    // ends.
    return broken * (1.0f - t) + good * t;
}

void UnitRepair::SetColor(int status) {
    // The name test matches the one in Open. The mPart test also keeps this off the entries left
    // in mObjects after Hide has destroyed the model.
    if (!mPart || Contains(mPart->Name(), "Swiatla")) return;
    const engine::Color tint{TintChannel(mBrokenColor.r, mGoodColor.r, mStartStatus, status),
                             TintChannel(mBrokenColor.g, mGoodColor.g, mStartStatus, status),
                             TintChannel(mBrokenColor.b, mGoodColor.b, mStartStatus, status), 1.0f};
    // The tint is worked out from the start status each time, not from the last colour, so
    // repeated calls with one status change nothing.
    for (UnitObject& object : mObjects) object.SetCustomColor(tint);
}

// Finish and closing ----------------------------------------------------------------

void UnitRepair::Done() {
    // Finish has to come before Hide, which clears mUnit. Progress reaches the order entry only
    // here, so closing midway drops it and the next opening starts from the stored condition.
    Unit* unit = mUnit.Get();
    if (unit != nullptr) {
        if (unit->mOrderUnit != nullptr) unit->mOrderUnit->mStatus = 100;
        station::Finish(BenchRow(), unit);
    }
    Hide();
}

// Runs both after a finished repair and when the player closes early, so it must not assume that a
// model or smoke exists.
void UnitRepair::Hide() {
    const StationRow& row = BenchRow();
    station::RestoreBars();
    station::LeaveScene(row);
    station::ReturnCamera(row, mCameraBackPos, mCameraBackRot);
    station::ShowScreenBefore(row);
    if (mPart) engine::Destroy(mPart.Get());
    mPart = nullptr;
    mUnit = nullptr;
    SetEnabled(false);
    // Every way out stops the smoke, so the next opening starts clear of it.
    StopSmoke();
    if (mSmoke) {
        mSmoke->Clear();
        mSmoke->gameObject()->SetActive(false);
    }
    station::Reselect(row);
    station::Unlock();
}

// Drops the static reference that Awake sets.
void UnitRepair::Reset() { mBody = nullptr; }

}  // namespace game
