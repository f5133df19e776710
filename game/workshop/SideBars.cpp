/*
 * Handles the taps on the bars beside the car view. Awake finds the child widgets by path, and the
 * handlers then act on the current car held by Player and on the panels held by Interface. The
 * left bar detaches the selected unit or opens a dialog for it, the right bar leads to the
 * detached-parts screen and the delete question, and the single-button bar runs whichever callback
 * was installed last.
 */
#include "game/workshop/SideBars.h"

#include <algorithm>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/Order.h"
#include "game/orders/OrderFlow.h"
#include "game/orders/PanelDetached.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Workshop.h"

namespace game {

namespace {

bool HasCar() { return Player::mCar.Get() != nullptr; }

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
    Car* car = Player::mCar.Get();
    Unit* unit = car != nullptr ? car->mSelectedUnit.Get() : nullptr;
    // No car and no selected unit both end here, before the tap sound.
    if (unit == nullptr) return;
    // A unit that can come off is detached at once; for any other the attach/detach dialog is
    // filled first and then shown.
    if (unit->mCanBeDetached) {
        car->Detach();
    } else if (PanelAttachDetach* dialog = Interface::mPanelAttachDetach) {
        dialog->Set(unit, true, nullptr, nullptr);
        dialog->Show();
    }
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
    // Worked out again at each showing, so changes to the order's units made while the bar was
    // hidden are picked up.
    SetButtonDetached();
}

void PanelRight::SetButtonDetached() {
    const Car* car = Player::mCar.Get();
    if (car == nullptr) return;
    // Usable while there is anything to do on the detached-parts screen: a
    // part lying off, or a missing part still to be bought.
    bool enabled = false;
    // A car without an order leaves the button disabled and its icon at alpha 0.25. One unit with
    // status Miss is enough to enable it, even when mUnitsDetached is empty.
    if (const Order* order = car->mOrder.get()) {
        enabled = !order->mUnitsDetached.empty() ||
                  std::any_of(order->mUnits.begin(), order->mUnits.end(),
                              [](const OrderUnit& u) { return u.mStatusType == UnitStatus::Miss; });
    }
    if (mDetached) mDetached->SetInteractable(enabled);
    if (mIconDetached) mIconDetached->color = engine::Color(1.0f, 1.0f, 1.0f, enabled ? 1.0f : 0.25f);
}

void PanelRight::onBack(EventBack func) {
    if (!mBack) return;
    // Listeners add up, so without this the callbacks of earlier screens would run as well.
    mBack->onClick.RemoveAllListeners();
    mBack->onClick.AddListener(std::move(func));
    // The clearing above also drops this listener, so it is added again with each callback. The
    // tutorial flag is read at installation, not at the click.
    if (Tutorial::mActive) mBack->onClick.AddListener([] { Tutorial::SetNext("Button"); });
}

void PanelRight::onDetached() {
    if (!HasCar()) return;
    if (Interface::mPanelDetached) Interface::mPanelDetached->Show();
    Audio::PlayOneTime(SoundType::Tap);
    if (Tutorial::mActive) Tutorial::SetNext("Button");
}

void PanelRight::onDelete() {
    if (Interface::mPanelQuestion) {
        // Nothing is removed yet: the car goes only when the question calls onDeleteYes.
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
    // Clearing first keeps the action of the previous user of this shared bar from running with
    // the new one.
    mButton->onClick.RemoveAllListeners();
    mButton->onClick.AddListener(std::move(func));
}

void PanelRightSingle::ToParking() {
    if (!Interface::mPanelQuestion) return;
    Interface::mPanelQuestion->Set(TranslateState::CarToParking, ui::Bind(this, &PanelRightSingle::onYes),
                                   ui::Bind(this, &PanelRightSingle::onNo));
    Interface::mPanelQuestion->Show();
}

void PanelRightSingle::onYes() {
    // The order is in the parking before the car leaves the workshop.
    OrderFlow::ParkCar();
    // Only a yes hides the bar here; onNo is empty, so a no changes nothing in this class.
    Hide();
}

}  // namespace game
