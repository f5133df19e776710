/*
 * Lets the player drag rollers onto axles and finishes the repair when none is left over. Show
 * picks the roller set for the car's model and fills the lists of loose rollers, start positions
 * and axles. Update picks and drags a roller, and Release decides whether it stays or goes back.
 * Hide returns the rollers to their start positions, so the same set can be played again.
 */
#include "game/workshop/FanBeltGame.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/catalogues/CarData.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/ui/Interface.h"
#include "game/workshop/Car.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/Station.h"
#include "game/workshop/StationGame.h"
#include "game/workshop/Unit.h"

namespace game {

using engine::Transform;
using engine::Vector3;

namespace {

// An empty name yields the null character, so there is no read past its end.
char LastChar(const std::string& name) { return name.empty() ? '\0' : name.back(); }

// The station table must hold a row "F", as the result is dereferenced without a test.
const StationRow& Row() { return *FindStationRow("F"); }

}  // namespace

void FanBeltGame::Awake() {
    Player::mFanBelt = this;
    mCameraPivot = transform();
    gameObject()->SetActive(false);
}

void FanBeltGame::Show(Unit* unit) {
    Car* car = Player::mCar.Get();
    // Without a car there is no model to choose a set for, so the station stays shut.
    if (car == nullptr) return;
    mUnit = unit;
    gameObject()->SetActive(true);
    mRolls.clear();
    mAxes.clear();
    mRollsHandler = nullptr;
    mAxesHandler = nullptr;
    const std::string set = "Rolki" + std::string(ToString(car->mOrder ? car->mOrder->mCar : CarState::None));
    for (Transform* child : transform()->Children()) {
        // The set's name must match exactly. If no child has it, the holders stay null and the
        // game opens without rollers.
        const bool shown = child->Name() == set;
        child->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (Transform* inner = child->Find(set)) {
            mRollsHandler = inner->Find("Rolki");
            mAxesHandler = inner->Find("Os");
        }
    }
    mBasePositions.clear();
    if (mRollsHandler)
        for (Transform* roll : mRollsHandler->Children()) {
            mRolls.emplace_back(roll);
            // Kept in child order, because Hide pairs these positions with the children by index.
            mBasePositions.push_back(roll->LocalPosition());
            // Release turned off the colliders of rollers placed in an earlier game.
            if (auto* collider = roll->gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(true);
        }
    if (mAxesHandler)
        for (Transform* axle : mAxesHandler->Children())
            if (auto* collider = axle->gameObject()->GetComponent<engine::Collider>()) mAxes.emplace_back(collider);

    station::OpenGame(*this, Row());
    // screens: TutorialFanBelt::Start() starts the fan-belt tutorial here.
}

void FanBeltGame::Update() {
    if (!mCanUse) return;
    // A release counts wherever it happens: a roller let go over the side
    // panel still fits or jumps back (a mouse released there would
    // otherwise leave it hanging at the pointer).
    if (GameInput::GetUp() && mSelectedRoll) {
        Release();
        return;
    }
    if (GameInput::GetOverUI()) return;
    if (GameInput::GetDown()) {
        engine::Camera* camera = engine::Camera::main();
        if (camera != nullptr && engine::Physics::Raycast(camera->ScreenPointToRay(GameInput::GetPosition()), mHit)) {
            mSelectedRoll = mHit.collider->transform();
            SetRollColor(kPicked);
            // A world position, the one Release puts the roller back to; the start positions above
            // are local.
            mBackPosition = mSelectedRoll->Position();
        }
    }
    if (GameInput::IsDown() && mSelectedRoll && GameInput::IsDeltaPosition())
        mSelectedRoll->SetPosition(GameInput::GetDragPosition(mSelectedRoll) + kLift);
}

void FanBeltGame::Release() {
    // Kept apart because mSelectedRoll is cleared before the roller is moved or locked.
    Transform* roll = mSelectedRoll.Get();
    // CheckCorrect and SetRollColor both work on mSelectedRoll, so they run before it is cleared.
    const bool right = CheckCorrect();
    SetRollColor(engine::Color::White());
    mSelectedRoll = nullptr;
    if (!right) {
        roll->SetPosition(mBackPosition);
        return;
    }
    if (auto* collider = roll->gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    // Handles whose object is gone are dropped too, or the list could never become empty.
    std::erase_if(mRolls, [roll](const engine::Ref<Transform>& r) { return r.Get() == roll || !r; });
    if (PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get())
        panel->UpdateProgress(static_cast<float>(RollCount() - static_cast<int>(mRolls.size())),
                              static_cast<float>(RollCount()));
    if (mRolls.empty()) {
        Done();
        // screens: TutorialFanBelt::SetNext("FanBeltComplete") while its tutorial runs.
    }
}

bool FanBeltGame::CheckCorrect() {
    Transform* roll = mSelectedRoll.Get();
    if (roll == nullptr) return false;
    const auto* own = roll->gameObject()->GetComponent<engine::Collider>();
    if (own == nullptr) return false;
    // The middle of the roller has to lie in the axle's zone; touching its edge is not enough.
    const Vector3 centre = own->GetBounds().center;
    const char mark = LastChar(roll->Name());
    for (const auto& axle : mAxes) {
        if (!axle || !axle->GetBounds().Contains(centre)) continue;
        // An axle with another mark is passed over, not taken as a failure, so a matching axle
        // whose zone overlaps it can still be found.
        if (LastChar(axle->transform()->Name()) != mark) continue;
        roll->SetPosition(axle->transform()->Position());
        return true;
    }
    return false;
}

void FanBeltGame::SetRollColor(engine::Color color) {
    if (!mSelectedRoll) return;
    if (auto* renderer = mSelectedRoll->gameObject()->GetComponent<engine::MeshRenderer>())
        if (auto material = renderer->material()) material->SetMainColor(color);
}

// Counts the holder's children, so placed rollers are included, unlike in mRolls.
int FanBeltGame::RollCount() const { return mRollsHandler ? mRollsHandler->ChildCount() : 0; }

// A game started with no part (straight from the mini-games popup) closes
// without repairing or counting anything.
void FanBeltGame::Done() {
    station::Finish(Row(), mUnit.Get());
    Hide();
}

// Undoes the player's moves, whether the game was finished or left early.
void FanBeltGame::Hide() {
    if (mRollsHandler) {
        const auto& rolls = mRollsHandler->Children();
        // Both bounds are tested in case the number of children has changed since Show.
        for (std::size_t i = 0; i < rolls.size() && i < mBasePositions.size(); ++i)
            rolls[i]->SetLocalPosition(mBasePositions[i]);
    }
    if (mSelectedRoll) {
        // The colour needs mSelectedRoll, so it is restored before the selection is cleared.
        SetRollColor(engine::Color::White());
        mSelectedRoll = nullptr;
    }
    station::CloseGame(*this, Row());
}

}  // namespace game
