/*
 * Runs a cleaning mini-game on one unit: Show opens it, the player drags a can over drifting
 * spots, and the last spot cleaned closes it through Done and Hide. mDirt and mProgress are
 * parallel lists, matched by index; Awake sizes them and Show sets the progress back to zero.
 * Update picks up, moves and releases the can, while Clean fades the spot held in mCleanedDirt.
 * Movement is separate from input: FixedUpdate gives the bodies new velocities, and a world system
 * registered in Awake then clamps their positions.
 */
#include "game/workshop/AirConditioning.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/ui/Interface.h"
#include "game/workshop/Car.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/Station.h"
#include "game/workshop/StationGame.h"
#include "game/workshop/Unit.h"

namespace game {

using engine::Color;
using engine::Transform;
using engine::Vector3;
namespace math = engine::math;

namespace {

// The result is dereferenced untested, so the station table must hold a row named "AC".
const StationRow& Row() { return *FindStationRow("AC"); }

bool IsCan(const Transform* t) { return t != nullptr && (t->Name() == "SprayRed" || t->Name() == "SprayBlue"); }

// Gives null for a spot that is gone, has no renderer or has no material, so callers test the
// result.
std::shared_ptr<engine::Material> MaterialOf(const engine::Collider* dirt) {
    auto* renderer = dirt != nullptr ? dirt->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    return renderer != nullptr ? renderer->material() : nullptr;
}

}  // namespace

// Creation --------------------------------------------------------------------

void AirConditioning::Awake() {
    Player::mAirConditioning = this;
    mCameraPivot = transform();
    mDirt.clear();
    if (Transform* dirts = Dirts())
        for (Transform* spot : dirts->Children())
            mDirt.emplace_back(spot->gameObject()->GetComponent<engine::Collider>());
    mProgress.assign(mDirt.size(), 0.0f);
    // After the fixed step's bodies have moved, so no spot is ever seen
    // outside the box (clamped before them, it would leave it by a step).
    if (engine::World* world = gameObject()->GetWorld())
        mClampSystem = world->AddSystem(engine::World::SystemPhase::Fixed, [self = engine::Ref<AirConditioning>(this)] {
            // The system is registered with the world, not with this component, so the callback
            // itself tests that the station still exists and is open.
            if (self && self->IsActiveAndEnabled()) self->ClampSpots();
        });
    gameObject()->SetActive(false);
}

void AirConditioning::OnDestroy() {
    // mClampSystem is still -1 when Awake found no world, and then there is nothing to remove.
    if (engine::World* world = gameObject()->GetWorld(); world != nullptr && mClampSystem >= 0)
        world->RemoveSystem(mClampSystem);
}

Transform* AirConditioning::Dirts() const { return transform()->Find("dirts"); }

// Opening and closing -------------------------------------------------------------

void AirConditioning::Show(Unit* unit) {
    if (!Player::mCar) return;
    mUnit = unit;
    gameObject()->SetActive(true);
    // Progress is derived from a spot's alpha, so both must start afresh together: zero here, and
    // the opaque white that Hide puts back.
    mProgress.assign(mDirt.size(), 0.0f);
    station::OpenGame(*this, Row());
    // screens: TutorialAirConditioning::Start() starts the air-conditioning tutorial here.
    for (const auto& dirt : mDirt) {
        if (!dirt) continue;
        const bool blue = engine::Random::Range(0, 2) == 1;
        if (auto material = MaterialOf(dirt))
            material->SetMainTexture(blue ? Content::mBacteriaBlue : Content::mBacteriaRed);
        // Clean compares this name with the can's name, so it is the name, not the texture, that
        // decides which can works on the spot.
        dirt->gameObject()->SetName(blue ? "DirtBlue" : "DirtRed");
    }
}

// A unit cleaned with no part (straight from the mini-games popup) closes
// without repairing or counting anything.
void AirConditioning::Done() {
    station::Finish(Row(), mUnit.Get());
    Hide();
}

void AirConditioning::Hide() {
    station::CloseGame(*this, Row());
    // Cleaned spots were faded and switched off, so both are undone for the next opening. Name and
    // texture need no reset, as Show draws them again.
    if (Transform* dirts = Dirts())
        for (Transform* spot : dirts->Children()) {
            spot->gameObject()->SetActive(true);
            if (auto* renderer = spot->gameObject()->GetComponent<engine::MeshRenderer>())
                if (auto material = renderer->material()) material->SetMainColor(Color::White());
        }
    // A can may still be in the player's hand when the last spot vanishes; this puts it back in
    // its place.
    LetGo();
}

// The drift -------------------------------------------------------------------------

void AirConditioning::FixedUpdate() { UpdateMove(); }

void AirConditioning::UpdateMove() {
    mRandomTime += engine::Time::FixedDeltaTime();
    // mRandomTime starts at 3, already past the limit, so the first step sets the spots moving.
    // After each draw it has to climb from 0 past 0.3 again.
    if (mRandomTime <= 0.3f) return;
    for (const auto& dirt : mDirt)
        if (dirt)
            if (auto* body = dirt->gameObject()->GetComponent<engine::Rigidbody>())
                body->SetVelocity(
                    Vector3(engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-2.0f, 2.0f), 0.0f));
    mRandomTime = 0.0f;
}

void AirConditioning::ClampSpots() {
    for (const auto& dirt : mDirt) {
        if (!dirt) continue;
        Transform* spot = dirt->transform();
        const Vector3 at = spot->LocalPosition();
        // Only the position is corrected, not the velocity: a spot at x = 1.03 is put back to 1
        // and may press against that side until the next draw. Setting z to 0 keeps the spots in
        // one plane.
        spot->SetLocalPosition(Vector3(math::Clamp(at.x, kMinX, kMaxX), math::Clamp(at.y, kMinY, kMaxY), 0.0f));
    }
}

// The spraying ---------------------------------------------------------------------

void AirConditioning::Update() {
    if (!mCanUse) return;
    // A release counts even over the interface: the can goes back.
    if (GameInput::GetUp() && mSpraySelected) {
        LetGo();
        return;
    }
    if (GameInput::GetOverUI()) return;
    if (GameInput::GetDown()) {
        engine::Camera* camera = engine::Camera::main();
        // The cast fills mHit, so IsCan may read the collider only after the cast has succeeded;
        // the order of the && keeps to that.
        if (camera != nullptr && engine::Physics::Raycast(camera->ScreenPointToRay(GameInput::GetPosition()), mHit) &&
            IsCan(mHit.collider->transform())) {
            mSpraySelected = mHit.collider->transform();
            // Cleared first, or a can without "Smoke" would go on using the previous can's
            // particles. mTip is treated the same way below.
            mParticle = nullptr;
            if (Transform* smoke = mSpraySelected->Find("Smoke"))
                mParticle = smoke->gameObject()->GetComponent<engine::ParticleSystem>();
            StopSpray();
            // Taken before the first drag moves the can, because LetGo returns it to exactly this
            // world position.
            mBackPosition = mSpraySelected->Position();
            mTip = nullptr;
            if (Transform* tube = mSpraySelected->Find("Rurka"))
                mTip = tube->gameObject()->GetComponent<engine::MeshRenderer>();
        }
    }
    if (!GameInput::IsDown()) return;
    if (GameInput::IsDeltaPosition()) {
        if (!mSpraySelected) return;
        mSpraySelected->SetPosition(GameInput::GetDragPosition(mSpraySelected) + kLift);
        // screens: TutorialAirConditioning::SetNext("DragSpray") while its tutorial runs, every such frame.
    }
    // Reached also while the pointer rests, so a can held still goes on fading its spot.
    Clean();
}

void AirConditioning::LetGo() {
    StopSpray();
    // Needs mSpraySelected, so the reference is cleared only afterwards. With no can held this
    // step is skipped, which lets Hide call LetGo either way.
    if (mSpraySelected) mSpraySelected->SetPosition(mBackPosition);
    mSpraySelected = nullptr;
    // The next can starts with no spot in its sights.
    mCleanedDirt = nullptr;
}

void AirConditioning::StopSpray() {
    if (mParticle) mParticle->Stop();
}

// Expects a non-null collider, since null would match an empty slot of mDirt; Clean tests its
// target beforehand.
int AirConditioning::DirtIndex(const engine::Collider* dirt) const {
    for (std::size_t i = 0; i < mDirt.size(); ++i)
        if (mDirt[i].Get() == dirt) return static_cast<int>(i);
    return -1;
}

void AirConditioning::Clean() {
    if (!mSpraySelected || !mTip) return;
    const Vector3 nozzle = mTip->WorldBounds().Min();
    // The last live spot round the nozzle wins; with none, the last target
    // stays until it is seen to be left.
    for (const auto& dirt : mDirt)
        if (dirt && dirt->gameObject()->ActiveInHierarchy() && dirt->GetBounds().Contains(nozzle)) mCleanedDirt = dirt;
    engine::Collider* target = mCleanedDirt.Get();
    if (target == nullptr) return;
    // Off the spot it had, the can stops spraying it.
    if (!target->GetBounds().Contains(nozzle)) {
        mCleanedDirt = nullptr;
        StopSpray();
        return;
    }
    const std::string& spot = target->gameObject()->Name();
    const std::string& can = mSpraySelected->Name();
    // The other kind's spot: nothing sprays, nothing fades.
    if ((spot == "DirtBlue" && can == "SprayRed") || (spot == "DirtRed" && can == "SprayBlue")) {
        StopSpray();
        return;
    }
    if (mParticle) mParticle->Play();
    const auto material = MaterialOf(target);
    const int index = DirtIndex(target);
    if (material && index >= 0) {
        // A frame of 0.02 s takes 0.6 * 0.02 = 0.012 off the alpha, so a spot needs 0.8 / 0.6,
        // about 1.33 s, of spraying. Progress is the alpha lost so far: 0.7 gives 0.3, and the
        // floor of 0.2 gives 0.8.
        const float alpha =
            math::Clamp(material->MainColor().a - engine::Time::DeltaTime() * kFadeRate, kAlphaFloor, 1.0f);
        material->SetMainColor(Color(1.0f, 1.0f, 1.0f, alpha));
        mProgress[static_cast<std::size_t>(index)] = math::Clamp01(1.0f - alpha);
    }
    // Summed afresh over the whole list, so spots already cleaned go on counting with their last
    // value. Six spots make the whole 0.8 * 6 = 4.8.
    float sum = 0.0f;
    for (float p : mProgress) sum += p;
    const float whole = kClean * static_cast<float>(mProgress.size());
    if (PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get()) panel->UpdateProgress(sum, whole);
    // Float sums of 0.8 fall a hair short of 4.8; a spot at its floor is clean.
    constexpr float kSlack = 1e-4f;
    if (index >= 0 && mProgress[static_cast<std::size_t>(index)] >= kClean - kSlack) {
        target->gameObject()->SetActive(false);
        mCleanedDirt = nullptr;
        StopSpray();
        // Each spot may fall short by its own slack, so six allow 0.0006. Done comes after the
        // spot is switched off, because Hide switches the spots on again; the other way round this
        // one would stay off.
        if (sum >= whole - kSlack * static_cast<float>(mProgress.size())) Done();
    }
}

}  // namespace game
