/*
 * Keeps the list of parts that are off the car and puts them back singly or all at once. A tile
 * tap goes through Select, which remembers the tile and enables the button that suits its status;
 * the button handlers then act on that remembered tile. Attach-all runs from onCoins through a
 * question and the payment to CoinsEvent. When another part is in the way, OnAttach hands the unit
 * to the second dialog, which looks up the blocking part itself and can move it.
 */
#include "game/orders/PanelDetached.h"

#include <algorithm>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/ListLayout.h"
#include "game/orders/Order.h"
#include "game/orders/PanelReplace.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/SideBars.h"
#include "game/workshop/Unit.h"
#include "game/workshop/UnitRepair.h"

namespace game {

namespace {

// Shortcut prices on Windows Phone, where cash stands in for coins.
constexpr int kAttachAllCoins = 1;
constexpr int kAttachAllCash = 10;

// The order status class of a part; None for a part outside the order.
UnitStatus StatusOf(const Unit* unit) {
    return unit != nullptr && unit->mOrderUnit != nullptr ? unit->mOrderUnit->mStatusType : UnitStatus::None;
}

// A null part counts as outside the order too, so a tile without a unit is coloured green and
// attach-all clears it away.
bool HasOrderPart(const Unit* unit) { return unit != nullptr && unit->mOrderUnit != nullptr; }

// Whether attach-all puts the part back: everything but a missing part.
bool PutBackByCoins(const Unit* unit) { return !HasOrderPart(unit) || StatusOf(unit) != UnitStatus::Miss; }

void SetButton(engine::Button* button, engine::Image* icon, bool state) { Interface::SetButton(button, icon, state); }

}  // namespace

// Tile ------------------------------------------------------------------------

void DetachedItem::Awake() { FindParts(); }

// Called from Awake and from both Set overloads, so a tile can be filled whether or not Awake has
// run. A found mImage marks the work as done. If there is no Image the lookups repeat, and
// clearing the listeners first keeps OnClick from being added twice.
void DetachedItem::FindParts() {
    if (mImage) return;
    mImage = gameObject()->GetComponent<engine::Image>();
    mName = ui::Find<engine::Text>(transform(), "Name");
    mIcon = ui::Find<engine::Image>(transform(), "Icon");
    mButton = gameObject()->GetComponent<engine::Button>();
    // The listeners copied with the template would call the template's tile.
    if (mButton) {
        mButton->onClick.RemoveAllListeners();
        mButton->onClick.AddListener(ui::Bind(this, &DetachedItem::OnClick));
    }
}

// mUnit has to be stored before SetColor, which reads the status through it. The tile comes out
// unselected, even if it was highlighted before.
void DetachedItem::Set(Unit* unit) {
    FindParts();
    mUnit = unit;
    if (mButton) mButton->SetInteractable(true);
    if (unit != nullptr) Set(unit->mData);
    SetColor(false);
}

// Fills in only the name and the picture; mUnit and the colour stay as they are, so this also
// works for data with no Unit behind it.
void DetachedItem::Set(const UnitData* data) {
    FindParts();
    if (data == nullptr) return;
    ui::Write(mName, Localization::Get(data->mUnitName));
    if (mIcon) {
        mIcon->sprite = Content::GetUnitUI(data->mIcon);
        mIcon->SetNativeSize();
    }
}

void DetachedItem::SetColor(bool selected) {
    if (!mImage) return;
    // This test comes before the switch because StatusOf gives None for a part outside the order,
    // and the switch leaves the colour alone for None.
    if (!HasOrderPart(mUnit)) {
        mImage->color = selected ? mGreenSelected : mGreenDark;
        return;
    }
    switch (StatusOf(mUnit)) {
        case UnitStatus::Green:
            mImage->color = selected ? mGreenSelected : mGreenDark;
            break;
        case UnitStatus::Red:
            mImage->color = selected ? mRedSelected : mRedDark;
            break;
        case UnitStatus::Yellow:
            mImage->color = selected ? mYellowSelected : mYellowDark;
            break;
        case UnitStatus::Miss:
            mImage->color = mMissing;
            break;
        default:
            break;
    }
}

// A missing part opens the purchase window and is still selected afterwards; Select then leaves
// the replace, repair and attach buttons off for it.
void DetachedItem::OnClick() {
    if (StatusOf(mUnit) == UnitStatus::Miss && Interface::mPanelMissingChoose && mUnit) {
        Interface::mPanelMissingChoose->Set(mUnit->mData);
        Interface::mPanelMissingChoose->Show();
    }
    if (Interface::mPanelDetached) Interface::mPanelDetached->Select(this);
    if (Tutorial::mActive) Tutorial::SetNext("Select");
    Audio::PlayOneTime(SoundType::Tap);
}

// Panel -------------------------------------------------------------------------

void PanelDetached::Awake() {
    Panel::Awake();
    const engine::Transform* root = transform();
    mItemsContent = ui::Find<engine::RectTransform>(root, "Items/Viewport/Content");
    mReplace = ui::Find<engine::Button>(root, "Replace");
    mRepair = ui::Find<engine::Button>(root, "Repair");
    mAttach = ui::Find<engine::Button>(root, "Attach");
    mAttachAll = ui::Find<engine::Button>(root, "AttachAll");
    mIconReplace = ui::Find<engine::Image>(root, "Replace/Icon");
    mIconRepair = ui::Find<engine::Image>(root, "Repair/Icon");
    mIconAttach = ui::Find<engine::Image>(root, "Attach/Icon");
    mIconAttachAll = ui::Find<engine::Image>(root, "AttachAll/Icon");
}

void PanelDetached::Start() {
    Panel::Start();
    if (Helper::IsWindowsPhone() && mIconAttachAll) mIconAttachAll->sprite = Content::GetIcon("Icon_CashSmall");
}

void PanelDetached::Add(Unit* unit) {
    if (auto* item = ui::ListRow<DetachedItem>(PoolManager::CreateDetachedItem(mItemsContent))) {
        item->Set(unit);
        mItems.emplace_back(item);
    }
    if (Interface::mPanelRight) Interface::mPanelRight->SetButtonDetached();
}

// Finds the tile by the name in the unit's data, not by pointer, and takes the first match. A null
// unit, or one without data, matches nothing, but the side bar button is still refreshed and an
// empty list still closes the panel.
void PanelDetached::Remove(const Unit* unit) {
    const std::string* name = unit != nullptr && unit->mData != nullptr ? &unit->mData->mName : nullptr;
    auto it = std::find_if(mItems.begin(), mItems.end(), [name](const engine::Ref<DetachedItem>& item) {
        return name != nullptr && item && item->mUnit && item->mUnit->mData != nullptr &&
               item->mUnit->mData->mName == *name;
    });
    if (it != mItems.end()) {
        // Copied out first: the erase invalidates the iterator, and the tile is still needed for
        // its game object.
        DetachedItem* item = *it;
        mItems.erase(it);
        PoolManager::DestroyDetachedItem(item->gameObject());
    }
    if (Interface::mPanelRight) Interface::mPanelRight->SetButtonDetached();
    if (mItems.empty()) Hide();
}

void PanelDetached::RemoveAll() {
    for (auto& item : mItems)
        if (item) engine::Destroy(item->gameObject());
    mItems.clear();
    // A destroyed tile reads as no selection.
    mSelected = nullptr;
}

// Setting the same unit again re-reads its status, which may have changed while the list was
// hidden, and drops the highlight.
void PanelDetached::RefreshItems() {
    for (auto& item : mItems)
        if (item) item->Set(item->mUnit.Get());
}

// Opens with no single-part action on offer: the three buttons stay off until a tile is tapped,
// matching the tiles, which RefreshItems repaints as unselected.
void PanelDetached::Show() {
    ShowSilent();
    SetReplaceButton(false);
    SetRepairButton(false);
    SetAttachButton(false);
    SetAttachAllButton();
    RefreshItems();
    ui::ResetNarrowList(mItemsContent, ui::Width(mRect));
}

void PanelDetached::SetReplaceButton(bool state) { SetButton(mReplace, mIconReplace, state); }
void PanelDetached::SetRepairButton(bool state) { SetButton(mRepair, mIconRepair, state); }
void PanelDetached::SetAttachButton(bool state) { SetButton(mAttach, mIconAttach, state); }

// Usable as soon as one tile would be put back. With only missing parts in the list there is
// nothing to pay for, so it is off.
void PanelDetached::SetAttachAllButton() {
    const bool any = std::any_of(mItems.begin(), mItems.end(), [](const engine::Ref<DetachedItem>& item) {
        return item && PutBackByCoins(item->mUnit);
    });
    SetButton(mAttachAll, mIconAttachAll, any);
}

void PanelDetached::Select(DetachedItem* item) {
    if (item == nullptr) return;
    // The old tile is dimmed before the new one is lit. In the other order, tapping the selected
    // tile again would leave it dark.
    if (mSelected) mSelected->SetColor(false);
    mSelected = item;
    SetReplaceButton(false);
    SetRepairButton(false);
    SetAttachButton(false);
    item->SetColor(true);
    if (!HasOrderPart(item->mUnit)) {
        SetAttachButton(true);
        return;
    }
    // Red can only be replaced, yellow only repaired and green only attached. Missing parts fall
    // to the default and keep all three buttons off.
    switch (StatusOf(item->mUnit)) {
        case UnitStatus::Red:
            SetReplaceButton(true);
            break;
        case UnitStatus::Yellow:
            SetRepairButton(true);
            break;
        case UnitStatus::Green:
            SetAttachButton(true);
            break;
        default:
            break;
    }
}

// Has three outcomes: the part goes on at once, a part that must come off first is named, or the
// part cannot go on yet and the dialog names what is needed. The tap sound and the tutorial step
// are skipped when nothing is selected and when the second outcome returns early.
void PanelDetached::OnAttach() {
    Unit* unit = mSelected ? mSelected->mUnit.Get() : nullptr;
    if (unit == nullptr) return;
    PanelAttachDetach* dialog = Interface::mPanelAttachDetach;
    auto show = ui::Bind(this, &PanelDetached::Show);
    // The stored flag goes stale when other parts come and go (attach-all
    // moves parts without telling their neighbours): ask afresh.
    unit->SetCanBeAttached();
    if (unit->mCanBeAttached) {
        if (unit->GetFirstNeedDetached() != nullptr) {
            Hide();
            if (dialog != nullptr) {
                // No accept callback here: after accepting, the blocking part is detached and the
                // list is not reopened by this dialog. Only cancelling brings it back.
                dialog->Set(unit, true, nullptr, show);
                dialog->Show();
            }
            return;
        }
        unit->Attach();
        SetAttachButton(false);
        SetAttachAllButton();
    } else {
        Hide();
        if (dialog != nullptr) {
            // The second argument picks the dialog's lookup: true if something must come off
            // first, false if something must go on first. Either answer reopens the list.
            dialog->Set(unit, unit->GetFirstNeedDetached() != nullptr, show, show);
            dialog->Show();
        }
    }
    Audio::PlayOneTime(SoundType::Tap);
    if (Tutorial::mActive) Tutorial::SetNext("Button");
}

void PanelDetached::OnReplace() {
    Hide();
    if (Interface::mPanelReplace && mSelected) {
        Interface::mPanelReplace->Set(mSelected);
        Interface::mPanelReplace->Show();
    }
    Audio::PlayOneTime(SoundType::Tap);
    if (Tutorial::mActive) Tutorial::SetNext("Button");
}

void PanelDetached::OnRepair() {
    Hide();
    // Set after Hide, so that this list is what stands recorded as the active panel when the bench
    // receives the part.
    Interface::mActivePanel = this;
    Audio::PlayOneTime(SoundType::Tap);
    if (UnitRepair* bench = UnitRepair::mBody.Get(); bench != nullptr && mSelected) bench->Set(mSelected->mUnit);
}

void PanelDetached::OnCancel() {
    Hide();
    Audio::PlayOneTime(SoundType::Tap);
}

// On Windows Phone the cash is checked before asking: with 9 the info window appears and its OK
// reopens the list, while exactly 10 is enough to reach the question. Elsewhere the balance is not
// checked here; that is left to BuyByCoins in onYes.
void PanelDetached::onCoins() {
    Hide();
    const auto show = ui::Bind(this, &PanelDetached::Show);
    if (Helper::IsWindowsPhone() && Player::mCash < kAttachAllCash) {
        if (Interface::mPanelInfo) {
            Interface::mPanelInfo->Set(TranslateState::CoinsNotEnoughtWP, ui::Bind(this, &PanelDetached::onInfoOk));
            Interface::mPanelInfo->Show();
        }
    } else if (PanelQuestion* question = Interface::mPanelQuestion) {
        if (Helper::IsWindowsPhone())
            question->Set(TranslateState::CoinsAttachAllWP, ui::Bind(this, &PanelDetached::onYes), show,
                          kAttachAllCash);
        else
            question->Set(TranslateState::CoinsAttachAll, ui::Bind(this, &PanelDetached::onYes), show, kAttachAllCoins);
        question->Show();
    }
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelDetached::onInfoOk() { Show(); }

// SetCash takes a change, not a new balance, hence the minus sign. The cash path puts the parts
// back directly, whereas the coin path hands CoinsEvent over as the callback of the purchase.
void PanelDetached::onYes() {
    if (Helper::IsWindowsPhone()) {
        Player::SetCash(-kAttachAllCash);
        CoinsEvent();
        return;
    }
    Player::BuyByCoins(kAttachAllCoins, ui::Bind(this, &PanelDetached::CoinsEvent));
}

// Walks from the last tile to the first; Add appends, so the parts listed last go back first. The
// iterator is held across AttachWithoutCheck, so that call must not add or remove tiles in mItems.
void PanelDetached::CoinsEvent() {
    for (auto it = mItems.rbegin(); it != mItems.rend();) {
        DetachedItem* item = *it;
        if (item == nullptr || !PutBackByCoins(item->mUnit)) {
            ++it;
            continue;
        }
        if (Unit* unit = item->mUnit.Get()) unit->AttachWithoutCheck();
        engine::Destroy(item->gameObject());
        // Erases through a reverse iterator: base() points one place past its element, so
        // next(it).base() is the element itself. With tiles A, B, C and it at B, B is erased, the
        // result points at C, and wrapped in reverse again it refers to A, the next to visit.
        it = decltype(it)(mItems.erase(std::next(it).base()));
    }
    // Something is left, such as a missing part, so the list that onCoins hid comes back. The body
    // and the finished check wait until no tile remains.
    if (!mItems.empty()) {
        Show();
        return;
    }
    if (Interface::mPanelRight) Interface::mPanelRight->SetButtonDetached();
    if (Car* car = Player::mCar.Get()) {
        car->ShowBody();
        car->CheckFinished();
    }
}

// Another part first ------------------------------------------------------------

void PanelAttachDetach::Awake() {
    Panel::Awake();
    mInfo = ui::Find<engine::Text>(transform(), "Info");
    mIcon = ui::Find<engine::Image>(transform(), "Icon");
}

// Finds the blocking part once, when the dialog is filled, and keeps it for OnAccept. For an
// attach, its status picks the wording: a yellow blocker gives the repair-first line, then its
// name on a new line. A null blocker reads as None and gets the general attach-first line.
void PanelAttachDetach::Set(Unit* unit, bool detach, EventAttachDetach accept, EventAttachDetach cancel) {
    mUnit = unit;
    mDetach = detach;
    onAccept = std::move(accept);
    onCancel = std::move(cancel);
    Unit* blocking = nullptr;
    if (unit != nullptr) blocking = detach ? unit->GetFirstNeedDetached() : unit->GetFirstNeedAttached();
    mNeedDetachAttach = blocking;
    TranslateState line = TranslateState::CarUnitDetachedFirst;
    if (!detach) {
        switch (StatusOf(blocking)) {
            case UnitStatus::Red:
                line = TranslateState::CarUnitChangeFirst;
                break;
            case UnitStatus::Yellow:
                line = TranslateState::CarUnitRepairFirst;
                break;
            case UnitStatus::Miss:
                line = TranslateState::CarUnitBuyFirst;
                break;
            default:
                line = TranslateState::CarUnitAttachedFirst;
                break;
        }
    }
    std::string text = Localization::Get(line);
    if (blocking != nullptr && blocking->mData != nullptr) {
        text += "\n" + Localization::Get(blocking->mData->mUnitName);
        if (mIcon) {
            mIcon->sprite = Content::GetUnitUI(blocking->mData->mIcon);
            mIcon->SetNativeSize();
        }
    }
    ui::Write(mInfo, text);
}

// Hides before running the callback, so a window opened by the callback is not closed again. The
// callback runs before the part moves, and both parts are read from their Refs only afterwards, so
// one destroyed meanwhile reads as null and nothing is moved.
void PanelAttachDetach::OnAccept() {
    Hide();
    engine::Run(onAccept);
    Unit* unit = mUnit.Get();
    Unit* blocking = mNeedDetachAttach.Get();
    if (unit == nullptr || blocking == nullptr) return;
    if (mDetach) {
        unit->SetCanBeDetached();
        blocking->Detach();
    } else if (!HasOrderPart(blocking) || StatusOf(blocking) == UnitStatus::Green) {
        unit->SetCanBeAttached();
        blocking->Attach();
    }
}

void PanelAttachDetach::OnCancel() {
    Hide();
    engine::Run(onCancel);
}

}  // namespace game
