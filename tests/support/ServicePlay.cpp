/*
 * Plays the repair of a car through queued pointer input and checks the game's own state after the
 * steps. The steps reach widgets through the private Tap, which presses, lets the world run and
 * turns a miss into a message; the public overloads only resolve a path or component first. A step
 * returns at its first failed tap. Nothing is kept here but the world reference: the car, the
 * order and the panels are read from the game each time, so the calls must follow the flow, with
 * an order accepted before its service starts and parts taken off before their detached tiles are
 * looked for.
 */
#include "tests/support/ServicePlay.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/catalogues/UnitData.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelReplace.h"
#include "game/orders/PanelService.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/Car.h"
#include "game/workshop/Unit.h"
#include "tests/support/ObjectTap.h"
#include "tests/support/UiTap.h"

namespace bhtest {

using game::Interface;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Asked anew at each use, since accepting an order or collecting a payout changes which car stands
// here. Null means an empty workshop.
game::Car* WorkshopCar() { return game::Player::mCar.Get(); }

// What stood in the way of a tap: the popups and main screens shown.
std::string Showing() {
    // Each name brings its own leading space, so two panels A and B give " A B" and the caller
    // adds none after "shown:". Null entries are skipped.
    std::string names;
    for (const auto& panel : game::Panel::mShowed)
        if (panel) names += " " + panel->gameObject()->Name();
    for (const auto& panel : game::PanelMain::mShowed)
        if (panel) names += " " + panel->gameObject()->Name();
    return names.empty() ? std::string(" nothing") : names;
}

}  // namespace

AssertionResult ServicePlay::Tap(std::string_view pathUnderCanvas, int settle) {
    // A path that finds nothing passes on as null, which TapWidget answers with found == false, so
    // it ends as "is not shown".
    return Tap(bh::testing::FindWidget(mWorld, "/Canvas/" + std::string(pathUnderCanvas)), settle, pathUnderCanvas);
}

AssertionResult ServicePlay::Tap(const engine::Component* widget, int settle) {
    if (widget == nullptr) return AssertionFailure() << "no widget to tap";
    return Tap(widget->gameObject(), settle, widget->gameObject()->Name());
}

AssertionResult ServicePlay::Tap(engine::GameObject* widget, int settle, std::string_view name) {
    // Held through a Ref because both attempts step the world, and the game may destroy the widget
    // in between.
    const engine::Ref<engine::GameObject> target(widget);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto tap = bh::testing::TapWidget(mWorld, target.Get());
        // The settle frames run before the result is judged, so the check for announcements below
        // sees the interface as it stands after the tap.
        mWorld.StepFrames(settle);
        if (!tap.found) return AssertionFailure() << name << " is not shown";
        if (tap.hit) return AssertionSuccess();
        // An announcement (a level, a task, a trophy) may come up in the very
        // frame of the press, as it would under a player's finger.
        const bool announced = Shown("PanelLevel") || Shown("PanelEndTask") || Shown("PanelEndStatistic");
        // Only a first miss is forgiven, and only when an announcement explains it. If closing it
        // fails, the original miss is reported with what it landed on.
        if (attempt == 0 && announced)
            if (Dismiss()) continue;
        return AssertionFailure() << name << ": the press landed on \"" << tap.hitName << "\" (shown:" << Showing()
                                  << ")";
    }
    return AssertionFailure() << name << " was not hit";
}

bool ServicePlay::Shown(std::string_view pathUnderCanvas) const {
    engine::GameObject* go = bh::testing::FindWidget(mWorld, "/Canvas/" + std::string(pathUnderCanvas));
    // FindWidget also returns inactive objects, so existence alone does not mean the player can
    // see the widget.
    return go != nullptr && go->ActiveInHierarchy();
}

std::string ServicePlay::TextOf(std::string_view pathUnderCanvas) const {
    engine::GameObject* go = bh::testing::FindWidget(mWorld, "/Canvas/" + std::string(pathUnderCanvas));
    const auto* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
    // The marker tells a missing widget or Text component apart from a text that is empty.
    return text != nullptr ? text->GetText() : std::string("<none>");
}

AssertionResult ServicePlay::Dismiss() {
    // One announcement shows at a time, the next in a later frame.
    for (int i = 0; i < 8; ++i) {
        // The frames come before the look, so that an announcement following the one just closed
        // has time to appear. Success needs a round that finds none, so the eight rounds can close
        // at most seven in a row.
        mWorld.StepFrames(2);
        const char* shown = nullptr;
        for (const char* popup : {"PanelLevel", "PanelEndTask", "PanelEndStatistic"})
            if (Shown(popup)) shown = popup;
        if (shown == nullptr) return AssertionSuccess();
        if (AssertionResult r = Tap(std::string(shown) + "/ButtonOk", 40); !r) return r;
    }
    return AssertionFailure() << "the announcements never ended";
}

AssertionResult ServicePlay::Accept(const game::Order* offer) {
    if (AssertionResult r = Dismiss(); !r) return r;
    if (AssertionResult r = Tap("PanelTop/ButtonOrders"); !r) return r;
    game::OrderItem* row = nullptr;
    // Rows are matched by the identity of the order, not by its text, so two offers that read
    // alike are not confused. The search comes after the tap that opens the list.
    for (auto& item : Interface::mPanelOrders->mItems)
        if (item && item->mOrder == offer) row = item;
    if (row == nullptr) return AssertionFailure() << "the offer has no row in the order list";
    // Must be read before the taps below change the workshop. The parking question is expected
    // only when a car already stands there; tapping for it with an empty workshop would fail the
    // step.
    const bool replacing = WorkshopCar() != nullptr;
    ScrollIntoView(row);
    if (AssertionResult r = Tap(row); !r) return r;
    if (AssertionResult r = Tap("PanelStartOrder/ButtonOk"); !r) return r;
    if (replacing)
        if (AssertionResult r = Tap("PanelQuestion/ButtonOk"); !r) return r << " (the car to the parking)";
    mWorld.StepFrames(10);
    const game::Car* car = WorkshopCar();
    // Finding some car is not enough, because the one that stood there before would also pass; its
    // order has to be the accepted offer.
    if (car == nullptr || car->mOrder.get() != offer)
        return AssertionFailure() << "the order's car is not in the workshop";
    return AssertionSuccess();
}

AssertionResult ServicePlay::StartService() {
    if (AssertionResult r = Dismiss(); !r) return r;
    game::Car* car = WorkshopCar();
    if (car == nullptr) return AssertionFailure() << "no car in the workshop";
    // The car is an object of the 3D scene and not a widget, so this tap bypasses Tap and its
    // settle frames; the wait below gives the start question time to open.
    if (!TapObject(mWorld, car->gameObject())) return AssertionFailure() << "the car is not on the screen";
    mWorld.StepFrames(30);
    if (AssertionResult r = Tap("PanelQuestion/ButtonOk"); !r) return r << " (the start question)";
    if (!game::Order::mService) return AssertionFailure() << "the service did not start";
    return AssertionSuccess();
}

AssertionResult ServicePlay::RevealAll() {
    if (AssertionResult r = Dismiss(); !r) return r;
    // The detached-parts panel a replacement left open is closed first.
    if (Shown("PanelDetached"))
        if (AssertionResult r = Tap("PanelDetached/Cancel"); !r) return r;
    if (!Shown("PanelService"))
        if (AssertionResult r = Tap("PanelTop/ButtonService"); !r) return r;
    if (!Shown("PanelService")) return AssertionFailure() << "the service screen did not open";
    // The coin is spent only while the button can be used. TakeOff calls this function every round
    // and relies on later calls passing straight through to the check below.
    if (Interface::mPanelService->mCoins->IsInteractable()) {
        if (AssertionResult r = Tap("PanelService/Coins"); !r) return r;
        if (AssertionResult r = Tap("PanelQuestion/ButtonOk"); !r) return r << " (the reveal question)";
    }
    const game::Order* order = WorkshopCar() != nullptr ? WorkshopCar()->mOrder.get() : nullptr;
    if (order == nullptr) return AssertionFailure() << "no order in service";
    for (const game::OrderUnit& unit : order->mUnits)
        if (!unit.mDetected) return AssertionFailure() << unit.mData->mName << " is still hidden";
    return AssertionSuccess();
}

AssertionResult ServicePlay::TakeOff(std::string_view part) {
    game::Unit* unit = Part(part);
    if (unit == nullptr) return AssertionFailure() << "the car has no part " << part;
    // Each round takes off the part or one part in its way.
    for (int round = 0; round < 12 && unit->mAttached; ++round) {
        // Repeated each round because it also clears announcements, closes the detached panel and
        // brings the service screen back before the tiles are searched.
        if (AssertionResult r = RevealAll(); !r) return r;
        game::PanelService* screen = Interface::mPanelService;
        if (unit->mOrderUnit == nullptr) return AssertionFailure() << part << " is no part of the order";
        const UnitState group = unit->mOrderUnit->mType;
        // The group comes from the part's entry in the order; its button is tapped only when
        // another group is selected, and the tiles are searched after that.
        if (screen->mSelectedGroup != group)
            if (AssertionResult r = Tap("PanelService/Services/" + std::string(ToString(group))); !r) return r;
        game::ServiceItem* tile = nullptr;
        for (auto& item : screen->mItems)
            if (item && item->mUnit && item->mUnit->mData->mName == part) tile = item;
        if (tile == nullptr) return AssertionFailure() << "the service screen has no tile of " << part;
        if (AssertionResult r = Tap(tile); !r) return r;
        // Checked before removing, so that a wrong selection is reported as such and not later as
        // a part that did not come off.
        if (WorkshopCar()->mSelectedUnit.Get() != unit) return AssertionFailure() << "its tile did not select " << part;
        if (AssertionResult r = Tap("PanelLeft/ButtonRemove"); !r) return r;
        if (Shown("PanelAttachDetach"))
            if (AssertionResult r = Tap("PanelAttachDetach/ButtonOk"); !r) return r;
        // Comes on top of the settle frames of the last tap, so the loop reads mAttached after the
        // removal has had time to play out.
        mWorld.StepFrames(60);
    }
    if (unit->mAttached) return AssertionFailure() << part << " did not come off";
    return AssertionSuccess();
}

AssertionResult ServicePlay::OpenDetached() {
    if (AssertionResult r = Dismiss(); !r) return r;
    // Tapped only when the panel is closed, so steps can call this freely whether or not an
    // earlier one left it open.
    if (!Shown("PanelDetached"))
        if (AssertionResult r = Tap("PanelRight/ButtonDetached"); !r) return r;
    if (!Shown("PanelDetached")) return AssertionFailure() << "the detached-parts panel did not open";
    return AssertionSuccess();
}

AssertionResult ServicePlay::Replace(std::string_view part) {
    game::Unit* unit = Part(part);
    if (unit == nullptr || unit->mOrderUnit == nullptr) return AssertionFailure() << part << " is no part of the order";
    const UnitData* right = unit->mData;
    // The order decides which part counts as right: normally the unit's own data, or its variant
    // of the premium brand when the order asks for the change. A part without such a variant ends
    // the step before anything is tapped.
    if (unit->mOrderUnit->mChangeToPremium) right = unit->mData->GetPremiumPart(game::PanelReplace::kPremiumBrand);
    if (right == nullptr) return AssertionFailure() << part << " has no premium variant";
    if (AssertionResult r = OpenDetached(); !r) return r;
    ScrollIntoView(Tile(part));
    // The tile is looked up again after the scrolling, which steps the world, instead of keeping
    // the pointer from before.
    if (AssertionResult r = Tap(Tile(part)); !r) return r << " (the tile of " << part << ")";
    if (AssertionResult r = Tap("PanelDetached/Replace"); !r) return r;
    if (!Shown("PanelReplace")) return AssertionFailure() << "the picker did not open";
    // Picker rows are matched by the part key mPart, while tiles are matched by the unit's mName,
    // so the two cannot be swapped.
    if (AssertionResult r = Tap(Row(right->mPart)); !r) return r << " (the row of " << right->mPart << ")";
    if (unit->mOrderUnit->mStatusType != game::UnitStatus::Green)
        return AssertionFailure() << part << " was not replaced";
    return AssertionSuccess();
}

AssertionResult ServicePlay::BuyNewForCash(std::string_view part) {
    game::Unit* unit = Part(part);
    if (unit == nullptr || unit->mOrderUnit == nullptr) return AssertionFailure() << part << " is no part of the order";
    if (AssertionResult r = OpenDetached(); !r) return r;
    ScrollIntoView(Tile(part));
    if (AssertionResult r = Tap(Tile(part)); !r) return r << " (the tile of " << part << ")";
    // Here the tap on the tile itself has to bring up the dialog; unlike in Replace, no further
    // button is pressed for it.
    if (!Shown("PanelMissingChoose")) return AssertionFailure() << "the missing-part dialog did not open";
    if (AssertionResult r = Tap("PanelMissingChoose/ButtonCash"); !r) return r;
    if (unit->mOrderUnit->mStatusType != game::UnitStatus::Green)
        return AssertionFailure() << part << " was not bought";
    return AssertionSuccess();
}

AssertionResult ServicePlay::PutOn(const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        game::Unit* unit = Part(part);
        if (unit == nullptr) return AssertionFailure() << "the car has no part " << part;
        // Asked for every part, so the next tile can be reached even if the last attachment closed
        // the panel or raised an announcement.
        if (AssertionResult r = OpenDetached(); !r) return r;
        ScrollIntoView(Tile(part));
        ScrollIntoView(Tile(part));
        if (AssertionResult r = Tap(Tile(part)); !r) return r << " (the tile of " << part << ")";
        if (AssertionResult r = Tap("PanelDetached/Attach"); !r) return r;
        mWorld.StepFrames(60);
        if (!unit->mAttached) return AssertionFailure() << part << " did not go back on";
    }
    return AssertionSuccess();
}

AssertionResult ServicePlay::AttachAll() {
    if (AssertionResult r = Dismiss(); !r) return r;
    if (AssertionResult r = OpenDetached(); !r) return r;
    if (AssertionResult r = Tap("PanelDetached/AttachAll"); !r) return r;
    // Success means that both taps landed. The parts' mAttached is not read here, unlike in PutOn.
    if (AssertionResult r = Tap("PanelQuestion/ButtonOk", 60); !r) return r << " (the attach-all question)";
    return AssertionSuccess();
}

AssertionResult ServicePlay::CountSummaryToItsEnd() {
    if (!Shown("PanelEndOrder")) return AssertionFailure() << "the summary is not shown";
    // The OK button showing is the sign that the counting is over. At 1/60 s a step, 600 steps
    // wait up to ten seconds of game time.
    for (int i = 0; i < 600 && !Shown("PanelEndOrder/ButtonOk"); ++i) mWorld.Step(kFrame);
    if (!Shown("PanelEndOrder/ButtonOk")) return AssertionFailure() << "the summary never finished counting";
    return AssertionSuccess();
}

AssertionResult ServicePlay::Collect() {
    if (AssertionResult r = CountSummaryToItsEnd(); !r) return r;
    if (AssertionResult r = Tap("PanelEndOrder/ButtonOk"); !r) return r;
    if (WorkshopCar() != nullptr) return AssertionFailure() << "the car stayed after the payout";
    return AssertionSuccess();
}

void ServicePlay::ScrollIntoView(const engine::Component* widget) {
    // Drags across the list, as a player scrolls it, until the widget is well
    // inside the screen (of any size: the window of a test that draws may be smaller).
    const float w = static_cast<float>(engine::Screen::Width()) / 1280.0f;
    const float h = static_cast<float>(engine::Screen::Height()) / 720.0f;
    // A null widget does nothing, so callers may pass the result of a failed search and let Tap
    // report it. After 40 drags the function gives up silently, and the tap that follows shows
    // whether the widget was reachable.
    for (int i = 0; widget != nullptr && i < 40; ++i) {
        const auto rect = static_cast<const engine::RectTransform*>(widget->transform())->WorldRect();
        const engine::Vector2 at = rect.center();
        // Each drag covers 40% of the way to the centre, within limits that keep a drag from
        // mid-screen inside the window. At 1280 x 720 a widget at y = 60 asks for (360 - 60) * 0.4
        // = 120 pixels upwards; one at y = -600 asks for 384 and gets 200, ending at 560.
        const engine::Vector2 by{std::clamp((640.0f * w - at.x) * 0.4f, -300.0f * w, 300.0f * w),
                                 std::clamp((360.0f * h - at.y) * 0.4f, -200.0f * h, 200.0f * h)};
        const bool inX = at.x > 220.0f * w && at.x < 1060.0f * w;
        const bool inY = at.y > 120.0f * h && at.y < 600.0f * h;
        if (inX && inY) return;
        // An axis already in view keeps the widget's own coordinate and does not move, so the drag
        // runs along the widget's row or column. The other axis starts at mid-screen, where the
        // press can land even if the widget is outside.
        const engine::Vector2 from{inX ? at.x : 640.0f * w, inY ? at.y : 360.0f * h};
        const engine::Vector2 step{inX ? 0.0f : by.x, inY ? 0.0f : by.y};
        engine::Input::QueueMouseMove(from);
        engine::Input::QueueMouseButton(0, true);
        mWorld.Step(kFrame);
        // The way is split over 40 frames so that it arrives as a gradual drag: 120 pixels become
        // 3 per frame.
        for (int s = 1; s <= 40; ++s) {
            engine::Input::QueueMouseMove(from + step * (static_cast<float>(s) / 40.0f));
            mWorld.Step(kFrame);
        }
        engine::Input::QueueMouseButton(0, false);
        // Lets the list come to rest after the release, since the next round measures the widget's
        // position again.
        mWorld.StepFrames(30);
    }
}

game::Unit* ServicePlay::Part(std::string_view name) const {
    game::Car* car = WorkshopCar();
    return car != nullptr ? car->GetUnitByName(name) : nullptr;
}

game::DetachedItem* ServicePlay::Tile(std::string_view part) const {
    // Entries without a unit are skipped. Null, for a part with no tile, may go straight to
    // ScrollIntoView and Tap.
    for (auto& item : Interface::mPanelDetached->mItems)
        if (item && item->mUnit && item->mUnit->mData->mName == part) return item;
    return nullptr;
}

game::UnitItem* ServicePlay::Row(std::string_view partKey) {
    game::UnitItem* row = nullptr;
    for (auto& item : Interface::mPanelReplace->mItems)
        if (item && item->mUnitData->mPart == partKey) {
            row = item;
            break;
        }
    // Scrolls before returning, so the caller can tap the row at once; a key with no row comes
    // back as null.
    ScrollIntoView(row);
    return row;
}

}  // namespace bhtest
