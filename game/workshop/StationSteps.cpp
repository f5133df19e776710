/*
 * Opens and closes a station from the values stored in the struct instead of a table row. Open
 * sets the scene, saves and moves the camera and swaps the bars; CloseCamera undoes the scene and
 * camera part, and Finish brings back the screen and the bars. The station clears its own objects
 * between those two calls. The pose pointers must stay valid from Open to CloseCamera, since one
 * writes through them and the other reads.
 */
#include "game/workshop/StationSteps.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/Level.h"
#include "game/core/Player.h"
#include "game/orders/PanelDetached.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/SideBars.h"
#include "game/workshop/Car.h"
#include "game/workshop/Workshop.h"

namespace game {

namespace {

void SetCar(bool shown) {
    if (Car* car = Player::mCar.Get()) car->gameObject()->SetActive(shown);
}

}  // namespace

void StationSteps::Open() const {
    Player::mMiniGame = true;
    if (Workshop* w = Player::mWorkshop.Get()) {
        // Untouched matches neither branch, so the workshop object and its behaviour keep their
        // state.
        if (workshop == WorkshopView::Shown) {
            w->SetEnabled(false);
            w->gameObject()->SetActive(true);
        } else if (workshop == WorkshopView::Hidden) {
            w->SetEnabled(false);
            w->gameObject()->SetActive(false);
        }
    }
    SetCar(false);
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Transform* eye = camera->transform();
        // Saved before the camera moves to the pivot. Either pointer may be null, but CloseCamera
        // puts the pose back only when both are set.
        if (backPosition != nullptr) *backPosition = eye->Position();
        if (backRotation != nullptr) *backRotation = eye->Rotation();
        if (pivot != nullptr) eye->SetPositionAndRotation(pivot->Position(), pivot->Rotation());
        if (orthographic) {
            camera->ResetProjectionMatrix();
            Level::SetCamera(true, size);
        }
    }
    // workshop: PanelLeftRepair::Set(Content::GetIcon(icon)), UpdateProgress(0) and Show here.
    if (Interface::mPanelLeft) Interface::mPanelLeft->HideSilent();
    if (Interface::mPanelRight) Interface::mPanelRight->HideSilent();
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(false, 2);
    Interface::HideTextDown();
    if (PanelRightSingle* bar = Interface::mPanelRightSingle.Get()) {
        bar->Show();
        // The member is passed without being moved from, so the struct keeps its callback and can
        // be opened again.
        bar->onClick(close);
    }
}

void StationSteps::CloseCamera() const {
    Player::mMiniGame = false;
    SetCar(true);
    if (engine::Camera* camera = engine::Camera::main()) {
        if (backPosition != nullptr && backRotation != nullptr)
            camera->transform()->SetPositionAndRotation(*backPosition, *backRotation);
        // Only an orthographic station changed the projection in Open, so only that one changes it
        // back.
        if (orthographic) Level::SetCamera(false, 0.0f);
    }
    // Hidden and Shown both end with the object off and its behaviour on, whichever of the two
    // Open applied.
    if (Workshop* w = Player::mWorkshop.Get(); w != nullptr && workshop != WorkshopView::Untouched) {
        w->gameObject()->SetActive(false);
        w->SetEnabled(true);
    }
}

void StationSteps::Finish() const {
    if (Panel* panel = Interface::mActivePanel.Get()) {
        panel->Show();
        // Cleared after showing, so a second Finish does not show the same screen again.
        Interface::mActivePanel = nullptr;
    }
    // workshop: the side panel PanelLeftRepair is hidden here.
    if (Interface::mPanelRight) Interface::mPanelRight->Show();
    if (Interface::mPanelRightSingle) Interface::mPanelRightSingle->Hide();
    if (PanelDetached* detached = Interface::mPanelDetached.Get()) detached->Select(detached->mSelected.Get());
    // The level matches the 2 that Open locked the top bar with.
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(true, 2);
    Interface::ShowTextDown();
}

}  // namespace game
