/*
 * Holds the table of the six stations and the steps that open, close and finish one. Open and
 * Close run the steps in the shared order, and the row passed in decides how the workshop object,
 * the projection and the return screen are treated. The steps work on shared state: the mini-game
 * flag in Player, the main camera and the panels in Interface. The camera pose lives with the
 * caller, which must pass the values saved at opening back at closing. Finish only counts and
 * marks the unit; it closes nothing.
 */
#include "game/workshop/Station.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/Player.h"
#include "game/orders/PanelDetached.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/Car.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/SideBars.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Workshop.h"

namespace game {

namespace {

using T = TranslateState;

void CountRepaired(const Unit* unit) { Player::SetRepaired(unit); }
// These two counters ignore the unit and do not call SetRepaired on the player, while the computer
// and air counters make both calls.
void CountVulcanized(const Unit*) { Player::SetVulcanized(); }
void CountRolls(const Unit*) { Player::SetRollsRepair(); }
void CountComputer(const Unit* unit) {
    Player::SetComputerRepair();
    Player::SetRepaired(unit);
}
void CountAir(const Unit* unit) {
    Player::SetRepaired(unit);
    Player::SetAirRepair();
}
// The unscrewing station counts nothing: it frees the part to come off.
void CountNothing(const Unit*) {}

// The values follow the field order of StationRow, so a field added in the middle of the struct
// shifts every row. Row "S", for example, costs 1 coin or 10 in cash, uses orthographic size 0.5,
// keeps the workshop shown and does not go back to the detached-parts screen. A size of 0 belongs
// to the rows that are not orthographic, where it is not read.
constexpr std::array<StationRow, 6> kRows{{
    {"V", 2, T::CoinsVulcanization, 20, T::CoinsVulcanizationWP, "RotateLeft", false, 0.0f, StationScene::Shown, true,
     CountVulcanized},
    {"R", 1, T::CoinsRepair, 10, T::CoinsRepairWP, "", false, 0.0f, StationScene::Shown, true, CountRepaired},
    // The computer and the fan belt ask with the bench's question.
    {"C", 2, T::CoinsRepair, 20, T::CoinsRepairWP, "SetComputer", true, 0.08f, StationScene::Hidden, true,
     CountComputer},
    {"AC", 2, T::CoinsAirConditioning, 20, T::CoinsAirConditioningWP, "UseSpray", true, 4.5f, StationScene::Untouched,
     true, CountAir},
    {"F", 2, T::CoinsRepair, 20, T::CoinsRepairWP, "SetRolls", true, 0.25f, StationScene::Hidden, true, CountRolls},
    {"S", 1, T::CoinsToolScrew, 10, T::CoinsToolScrewWP, "RotateRight", true, 0.5f, StationScene::Shown, false,
     CountNothing},
}};

engine::Transform* MainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera != nullptr ? camera->transform() : nullptr;
}

void SetCarShown(bool shown) {
    if (Car* car = Player::mCar.Get()) car->gameObject()->SetActive(shown);
}

}  // namespace

const std::array<StationRow, 6>& StationRows() { return kRows; }

const StationRow* FindStationRow(std::string_view code) {
    for (const StationRow& row : kRows)
        if (row.code == code) return &row;
    return nullptr;
}

namespace station {

void EnterScene(const StationRow& row) {
    Player::mMiniGame = true;
    if (Workshop* workshop = Player::mWorkshop.Get()) {
        switch (row.scene) {
            case StationScene::Shown:
                // The behaviour goes off before the object comes on, so switching the object on
                // does not start the orbit camera and taps.
                workshop->SetEnabled(false);
                workshop->gameObject()->SetActive(true);
                break;
            case StationScene::Hidden:
                workshop->SetEnabled(false);
                workshop->gameObject()->SetActive(false);
                break;
            case StationScene::Untouched:
                break;
        }
    }
    SetCarShown(false);
}

void TakePose(const engine::Transform* pivot, engine::Vector3& savedPosition, engine::Quaternion& savedRotation) {
    engine::Transform* camera = MainCamera();
    // Without a main camera the saved values stay as the caller had them.
    if (camera == nullptr) return;
    // The pose has to be read before the move below, or closing would return the camera to the
    // pivot. With a null pivot it is still saved and the camera stays where it is.
    savedPosition = camera->Position();
    savedRotation = camera->Rotation();
    if (pivot != nullptr) camera->SetPositionAndRotation(pivot->Position(), pivot->Rotation());
}

void TakeProjection(const StationRow& row) {
    // ReturnProjection makes the same test, so a perspective row such as "V" touches the
    // projection neither at opening nor at closing, while "AC" switches to size 4.5 and back.
    if (!row.orthographic) return;
    if (engine::Camera* camera = engine::Camera::main()) camera->ResetProjectionMatrix();
    Workshop::SetCamera(true, row.size);
}

void TakeCamera(const StationRow& row, const engine::Transform* pivot, engine::Vector3& savedPosition,
                engine::Quaternion& savedRotation) {
    TakePose(pivot, savedPosition, savedRotation);
    TakeProjection(row);
}

void ShowSidePanel(std::shared_ptr<engine::Sprite> icon, float progress) {
    PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get();
    if (panel == nullptr) return;
    panel->Set(std::move(icon));
    // Icon and progress are set before the panel shows, so it does not appear with the previous
    // station's values.
    panel->UpdateProgress(progress);
    panel->Show();
}

void HideCarView() {
    if (Interface::mPanelLeft) Interface::mPanelLeft->HideSilent();
    if (Interface::mPanelRight) Interface::mPanelRight->HideSilent();
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(false, 2);
    Interface::HideTextDown();
}

void ShowClose(std::function<void()> close) {
    PanelRightSingle* bar = Interface::mPanelRightSingle.Get();
    if (bar == nullptr) return;
    // Installed before the bar shows, replacing the action left by its last user.
    bar->onClick(std::move(close));
    bar->Show();
}

void Open(const StationRow& row, const engine::Transform* pivot, engine::Vector3& savedPosition,
          engine::Quaternion& savedRotation, std::shared_ptr<engine::Sprite> icon, float progress,
          std::function<void()> close) {
    // The close button comes last, once the scene, the camera and the panels are set up for the
    // station.
    EnterScene(row);
    TakeCamera(row, pivot, savedPosition, savedRotation);
    ShowSidePanel(std::move(icon), progress);
    HideCarView();
    ShowClose(std::move(close));
}

void LeaveScene(const StationRow& row) {
    Player::mMiniGame = false;
    SetCarShown(true);
    // EnterScene left the workshop alone for this row, so there is nothing to undo; the flag and
    // the car above are restored for every row.
    if (row.scene == StationScene::Untouched) return;
    if (Workshop* workshop = Player::mWorkshop.Get()) {
        // The reverse of the opening: the object goes off first, so its behaviour is enabled again
        // only while the object is inactive.
        workshop->gameObject()->SetActive(false);
        workshop->SetEnabled(true);
    }
}

void ReturnPose(const engine::Vector3& savedPosition, const engine::Quaternion& savedRotation) {
    if (engine::Transform* camera = MainCamera()) camera->SetPositionAndRotation(savedPosition, savedRotation);
}

void ReturnProjection(const StationRow& row) {
    if (!row.orthographic) return;
    Workshop::SetCamera(false, 0.0f);
    // The opening reset the car view's shifted projection; without it the
    // car would sit lower on screen than before the station.
    if (Workshop::mCarView) Workshop::SetCarProjection(engine::Camera::main());
}

void ReturnCamera(const StationRow& row, const engine::Vector3& savedPosition,
                  const engine::Quaternion& savedRotation) {
    ReturnPose(savedPosition, savedRotation);
    ReturnProjection(row);
}

void ShowScreenBefore(const StationRow& row) {
    if (!row.backToDetached) return;
    if (Panel* panel = Interface::mActivePanel.Get()) panel->Show();
    // Forgotten once shown, so a later close cannot bring the same screen up again.
    Interface::mActivePanel = nullptr;
}

void RestoreBars() {
    if (Interface::mPanelLeftRepair) Interface::mPanelLeftRepair->Hide();
    if (Interface::mPanelRight) Interface::mPanelRight->Show();
    if (Interface::mPanelRightSingle) Interface::mPanelRightSingle->Hide();
}

void Reselect(const StationRow& row) {
    if (!row.backToDetached) return;
    // Selecting the tile that is already selected makes the screen read the part's status afresh.
    if (PanelDetached* detached = Interface::mPanelDetached.Get()) detached->Select(detached->mSelected.Get());
}

void Unlock() {
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(true, 2);
    Interface::ShowTextDown();
}

void Close(const StationRow& row, const engine::Vector3& savedPosition, const engine::Quaternion& savedRotation,
           const std::function<void()>& putBack) {
    LeaveScene(row);
    ReturnCamera(row, savedPosition, savedRotation);
    // Runs with the camera already back and the earlier screen still to come, so the station's
    // objects are gone before that screen shows. An empty function is allowed.
    if (putBack) putBack();
    ShowScreenBefore(row);
    RestoreBars();
    // Comes after ShowScreenBefore, so the selection is refreshed on a screen that is already
    // showing.
    Reselect(row);
    Unlock();
}

void Finish(const StationRow& row, Unit* unit) {
    if (unit == nullptr) return;
    // Counted before the unit is marked, so the counter still sees it as it was before the repair.
    // A null unit is neither counted nor marked.
    if (row.count != nullptr) row.count(unit);
    unit->SetRepaired();
}

}  // namespace station

}  // namespace game
