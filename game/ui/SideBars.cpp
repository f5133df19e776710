#include "game/ui/SideBars.h"

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Player.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Workshop.h"

namespace game {

namespace {

// Whether a car stands in the workshop; read through the handle's target
// alone, so this file needs nothing of the car itself.
bool HasCar() {
    const auto& control = Player::mCar.RawControl();
    return control != nullptr && control->object != nullptr;
}

}  // namespace

// Left bar --------------------------------------------------------------------

void PanelLeft::Awake() {
    PanelSide::Awake();
    mPercent = ui::Find<engine::Text>(transform(), "Percent/Count");
}

void PanelLeft::SetPercent(int count) {
    if (mPercent) mPercent->SetText(std::to_string(count) + "%");
}

void PanelLeft::onDetach() {
    if (!HasCar()) return;
    // workshop: without a selected part nothing happens; a part that can come
    // off (mCanBeDetached) is detached with Car::Detach, otherwise
    // PanelAttachDetach::Set for it in detach mode is shown. Then the tap.
    Audio::PlayOneTime(SoundType::Tap);
}

// Right bar -------------------------------------------------------------------

void PanelRight::Awake() {
    PanelSide::Awake();
    mBack = ui::Find<engine::Button>(transform(), "ButtonBack");
    mDetached = ui::Find<engine::Button>(transform(), "ButtonDetached");
    mIconDetached = ui::Find<engine::Image>(transform(), "ButtonDetached/Icon");
}

void PanelRight::Show() {
    PanelSide::Show();
    SetButtonDetached();
}

void PanelRight::SetButtonDetached() {
    if (!HasCar()) return;
    // orders: the button is usable while the car's order has detached units
    // or a damaged part of condition class Miss; the interactable flag and the
    // icon's alpha (1 or 0.25) follow here.
}

void PanelRight::onBack(EventBack func) {
    if (!mBack) return;
    mBack->onClick.RemoveAllListeners();
    mBack->onClick.AddListener(std::move(func));
    // screens: while the guided tutorial runs (Tutorial.mActive), a second
    // listener sending the tutorial event "Button" is added here.
}

void PanelRight::onDetached() {
    if (!HasCar()) return;
    // orders: the detached-parts screen (Interface.mPanelDetached) shows here.
    Audio::PlayOneTime(SoundType::Tap);
    // screens: the tutorial event "Button" while the guided tutorial runs.
}

void PanelRight::onDelete() {
    if (Interface::mPanelQuestion) {
        Interface::mPanelQuestion->Set(TranslateState::CarDelete, ui::Bind(this, &PanelRight::onDeleteYes), nullptr);
        Interface::mPanelQuestion->Show();
    }
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelRight::onDeleteYes() {
    // The car's order is given up with it.
    if (Workshop* workshop = Player::mWorkshop.Get()) workshop->RemoveCar();
}

// Single-button bar -----------------------------------------------------------

void PanelRightSingle::Awake() {
    PanelSide::Awake();
    mButton = ui::Find<engine::Button>(transform(), "Button");
}

void PanelRightSingle::onClick(EventClick func) {
    if (!mButton) return;
    mButton->onClick.RemoveAllListeners();
    mButton->onClick.AddListener(std::move(func));
}

void PanelRightSingle::ToParking() {
    if (!Interface::mPanelQuestion) return;
    Interface::mPanelQuestion->Set(TranslateState::CarToParking, ui::Bind(this, &PanelRightSingle::onYes), ui::Bind(this, &PanelRightSingle::onNo));
    Interface::mPanelQuestion->Show();
}

void PanelRightSingle::onYes() {
    // orders: PanelParking::Add takes the current car's order into the parking list here.
    if (Workshop* workshop = Player::mWorkshop.Get()) workshop->RemoveCar();
    Hide();
}

}  // namespace game
