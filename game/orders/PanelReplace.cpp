/*
 * Runs the picker for a replacement part and the dialog that sells a missing one, both working on
 * the order of the car in Player::mCar. The picker builds pooled rows for candidates of the
 * selected part's type; a tapped row takes the selection from the detached-parts panel, compares
 * the parts and either marks the unit repaired or shows an info pop-up. The dialog offers one part
 * new and used, keeps one offer selected, and Buy turns that choice into a detached unit of the
 * order. Set has to fill the dialog before Show, because Show selects the new offer and tests its
 * price against the player's cash.
 */
#include "game/orders/PanelReplace.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/catalogues/CarData.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/ListLayout.h"
#include "game/orders/Order.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelService.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Unit.h"

namespace game {

namespace {

constexpr engine::Color kButtonOff{1.0f, 1.0f, 1.0f, 0.25f};
// A used part costs its price less a discount of 40 % to 60 %.
constexpr float kDiscountMin = 0.4f;
constexpr float kDiscountMax = 0.6f;

// Null both when no car stands in the workshop and when the car carries no order, so callers test
// a single pointer. The car keeps the order; the pointer must not be held beyond that.
Order* WorkshopOrder() {
    Car* car = Player::mCar.Get();
    return car != nullptr ? car->mOrder.get() : nullptr;
}

// Gives a part only when the unit's order entry asks for a change to premium. A null from
// GetPremiumPart passes through: UnitItem::OnClick then counts the choice as wrong, because it
// tests mChangeToPremium itself, while PanelReplace::Add filters as for an ordinary part.
const UnitData* PremiumVariant(const Unit* unit) {
    if (unit == nullptr || unit->mOrderUnit == nullptr || !unit->mOrderUnit->mChangeToPremium || unit->mData == nullptr)
        return nullptr;
    return unit->mData->GetPremiumPart(PanelReplace::kPremiumBrand);
}

// Ties the look to the state, so a button that takes no press also looks faded. The background
// image and the child named Icon share one tint, and either may be absent.
void SwitchButton(engine::Button* button, bool on) {
    if (button == nullptr) return;
    const engine::Color tint = on ? engine::Color::White() : kButtonOff;
    button->SetInteractable(on);
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->color = tint;
    if (auto* icon = ui::Find<engine::Image>(button->transform(), "Icon")) icon->color = tint;
}

}  // namespace

// Candidate row -----------------------------------------------------------------

void UnitItem::Awake() { FindParts(); }

void UnitItem::FindParts() {
    // The found button marks the row as set up. Awake and Set both call this, so a row filled
    // before it has woken already has its widgets, and the later call does nothing.
    if (mButton) return;
    mName = ui::Find<engine::Text>(transform(), "Text");
    mIcon = ui::Find<engine::Image>(transform(), "Icon");
    mButton = gameObject()->GetComponent<engine::Button>();
    // The listeners copied with the template would call the template's row.
    if (mButton) {
        mButton->onClick.RemoveAllListeners();
        mButton->onClick.AddListener(ui::Bind(this, &UnitItem::OnClick));
    }
}

void UnitItem::Set(const UnitData* data) {
    FindParts();
    // Stored even when null, so a reused row cannot answer a tap with the part it showed before:
    // OnClick changes no unit on a null choice.
    mUnitData = data;
    if (data == nullptr) return;
    ui::Write(mName, Localization::Get(data->mUnitName));
    if (mIcon) {
        mIcon->sprite = Content::GetUnitUI(data->mIcon);
        mIcon->SetNativeSize();
    }
    if (mButton) mButton->SetInteractable(true);
}

void UnitItem::OnClick() {
    // Copied out before the picker hides, because Hide hands its rows, this one included, back to
    // the pool. What follows works from this local and the detached-parts panel, not from the
    // row's fields.
    const UnitData* chosen = mUnitData;
    if (Interface::mPanelReplace) Interface::mPanelReplace->Hide();
    PanelDetached* detached = Interface::mPanelDetached;
    DetachedItem* selected = detached != nullptr ? detached->mSelected.Get() : nullptr;
    Unit* unit = selected != nullptr ? selected->mUnit.Get() : nullptr;
    if (unit == nullptr || unit->mData == nullptr || chosen == nullptr) return;

    bool right = false;
    OrderUnit* entry = unit->mOrderUnit;
    if (entry != nullptr && entry->mChangeToPremium) {
        // A premium change accepts only the brand's variant; choosing the ordinary part that came
        // off counts as wrong.
        const UnitData* variant = PremiumVariant(unit);
        right = variant != nullptr && chosen->mPart == variant->mPart;
        if (right) {
            // The order entry, the unit, the detached row and the service tile each show or hold
            // the part, so all of them move to the variant together.
            entry->mData = variant;
            unit->ChangeTo(variant);
            selected->Set(variant);
            if (Interface::mPanelService) Interface::mPanelService->Set(entry, variant);
        }
    } else {
        // mPart alone decides, so another UnitData object with the same mPart is accepted too.
        right = chosen->mPart == unit->mData->mPart;
    }

    if (right) {
        unit->SetRepaired();
        Player::SetReplaced(unit);
        ShowDetached();
        Audio::PlayOneTime(SoundType::Tap);
    } else {
        if (Interface::mPanelInfo) {
            // A wrong part leaves the unit and the order untouched. The callback is static because
            // this row is already back in the pool when the pop-up calls it.
            Interface::mPanelInfo->Set(TranslateState::InfoUnitNotCorrect, &UnitItem::ShowDetached);
            Interface::mPanelInfo->Show();
        }
        Audio::PlayOneTime(SoundType::Incorrect);
    }
    if (Tutorial::mActive) Tutorial::SetNext("Button");
}

void UnitItem::ShowDetached() {
    PanelDetached* detached = Interface::mPanelDetached;
    if (detached == nullptr) return;
    detached->Show();
    detached->RefreshItems();
    // Selecting comes after the refresh, so it works on the refreshed rows and keeps the player on
    // the part being handled.
    detached->Select(detached->mSelected);
}

// Picker --------------------------------------------------------------------------

void PanelReplace::Awake() {
    Panel::Awake();
    mItemsContent = ui::Find<engine::RectTransform>(transform(), "Items/Viewport/Content");
    mItemsScroll = ui::Find<engine::RectTransform>(transform(), "Items");
}

void PanelReplace::Show() {
    Panel::Show();
    ui::CentreWideList(mItemsContent, ui::Width(mRect), ui::Width(mItemsScroll));
}

void PanelReplace::Hide() {
    Panel::Hide();
    // The list is emptied along with the returned rows, so mItems keeps no row that the pool may
    // hand out again. References that have gone empty are skipped.
    for (auto& item : mItems)
        if (item) PoolManager::DestroyUnitItem(item->gameObject());
    mItems.clear();
}

void PanelReplace::Set(const DetachedItem* selected) {
    mItems.clear();
    const Unit* unit = selected != nullptr ? selected->mUnit.Get() : nullptr;
    const Order* order = WorkshopOrder();
    if (unit == nullptr || unit->mData == nullptr || order == nullptr || order->mCarData == nullptr) return;
    // Looked up once for the whole list. The loop below keeps the car model's parts of the unit's
    // own type, and Add then narrows them by brand.
    const UnitData* premium = PremiumVariant(unit);
    for (const UnitData* candidate : order->mCarData->mParts)
        if (candidate != nullptr && candidate->mType == unit->mData->mType) Add(candidate, premium, selected);
    ui::CentreWideList(mItemsContent, ui::Width(mRect), ui::Width(mItemsScroll));
}

void PanelReplace::Add(const UnitData* candidate, const UnitData* premium, const DetachedItem* selected) {
    const Unit* unit = selected != nullptr ? selected->mUnit.Get() : nullptr;
    if (candidate == nullptr || unit == nullptr || unit->mData == nullptr) return;
    bool listed;
    // A premium change lists the unbranded parts beside the wanted brand's variants, so the player
    // still has to pick the right one. Variants of other brands stay out.
    if (premium != nullptr) {
        listed = candidate->mPremium == PremiumState::None ||
                 (candidate->mPremium == PremiumState::Part && candidate->mPremiumName == premium->mPremiumName);
    } else {
        // The family carries the wheel number, so a second wheel's part
        // also lists the first wheel's branded rows.
        listed = candidate->mPremiumGroup != unit->mData->mPremiumGroup ||
                 candidate->mPremiumName == unit->mData->mPremiumName;
    }
    // For an ordinary part, take a unit of group A with premium name X: a candidate of group A
    // named Y is dropped, one of group A named X stays, and one of group B stays whatever its
    // name.
    if (!listed) return;
    auto* item = ui::ListRow<UnitItem>(PoolManager::CreateUnitItem(mItemsContent));
    if (item == nullptr) return;
    item->Set(candidate);
    mItems.emplace_back(item);
}

void PanelReplace::OnCancel() {
    Hide();
    Audio::Play(SoundType::Tap);
}

// Missing-part offers -------------------------------------------------------------

void ChooseItem::Awake() {
    if (mImage) return;  // the dialog wakes its offers early
    mImage = gameObject()->GetComponent<engine::Image>();
    mName = ui::Find<engine::Text>(transform(), "Name");
    mPrice = ui::Find<engine::Text>(transform(), "Price");
    mIcon = ui::Find<engine::Image>(transform(), "Icon");
    mCoins = ui::Find<engine::Text>(transform(), "Coins");
    // On Windows Phone the dialog sells for cash only: the coin price is switched off here and the
    // coin button in PanelMissingChoose::Awake.
    if (Helper::IsWindowsPhone() && mCoins) mCoins->gameObject()->SetActive(false);
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(ui::Bind(this, &ChooseItem::OnClick));
    }
}

void ChooseItem::Set(const UnitData* data, bool old) {
    mUnit = data;
    mOld = old;
    if (data == nullptr) return;
    if (!old) {
        mCashValue = data->mPrice;
    } else {
        Order* order = WorkshopOrder();
        OrderUnit* entry = order != nullptr ? order->GetOrderUnit(data) : nullptr;
        // Zero means no price has been drawn yet. The drawn price is kept in the order entry, so
        // opening the dialog again shows the same offer instead of rolling a new one.
        if (entry != nullptr && entry->mMissingPrice == 0) {
            const float r = engine::Random::Range(kDiscountMin, kDiscountMax);
            // With a price of 250 and r = 0.45 the discount is 112.5, cut to 112, and the used
            // part costs 138. Cutting the discount rounds the price in the shop's favour.
            const float discount = r * static_cast<float>(data->mPrice);
            entry->mMissingPrice = data->mPrice - static_cast<int>(std::trunc(discount));
        }
        // Without an order entry there is nowhere to keep a drawn price, so the used offer falls
        // back to the full one.
        mCashValue = entry != nullptr ? entry->mMissingPrice : data->mPrice;
    }
    mCoinsValue = Helper::ToCoinsValCeil(mCashValue);
    ui::Write(mName, Localization::Get(data->mUnitName));
    ui::Write(mPrice, Helper::ToCash(mCashValue));
    ui::Write(mCoins, std::to_string(mCoinsValue));
    SetColor(false);
    if (mIcon) {
        mIcon->sprite = Content::GetUnitUI(data->mIcon);
        mIcon->SetNativeSize();
    }
}

// mOld picks the colour pair, yellow for used and green for new, so Set stores it before calling
// this.
void ChooseItem::SetColor(bool selected) {
    if (!mImage) return;
    if (mOld)
        mImage->color = selected ? mYellowSelected : mYellowDark;
    else
        mImage->color = selected ? mGreenSelected : mGreenDark;
}

void ChooseItem::OnClick() {
    if (Interface::mPanelMissingChoose) Interface::mPanelMissingChoose->Select(this);
    Audio::PlayOneTime(SoundType::Tap);
}

// Missing-part dialog -------------------------------------------------------------

void PanelMissingChoose::Awake() {
    Panel::Awake();
    mItemGreen = ui::Find<ChooseItem>(transform(), "Items/ChooseItemGreen");
    mItemYellow = ui::Find<ChooseItem>(transform(), "Items/ChooseItemYellow");
    mCashButton = ui::Find<engine::Button>(transform(), "ButtonCash");
    mCoinsButton = ui::Find<engine::Button>(transform(), "ButtonCoins");
    // The offers find their parts now, before the dialog ever shows.
    for (ChooseItem* offer : {mItemGreen.Get(), mItemYellow.Get()})
        if (offer != nullptr) {
            offer->gameObject()->SetActive(true);
            offer->Awake();
        }
    if (Helper::IsWindowsPhone() && mCoinsButton) mCoinsButton->gameObject()->SetActive(false);
}

void PanelMissingChoose::Set(const UnitData* data) {
    const Order* order = WorkshopOrder();
    // The workshop car's own catalogue entry of that name is preferred; the part passed in remains
    // when there is no order, no car data or no match.
    const UnitData* entry = data;
    if (order != nullptr && order->mCarData != nullptr && data != nullptr)
        if (const UnitData* found = order->mCarData->GetUnit(data->mName)) entry = found;
    if (mItemGreen) mItemGreen->Set(entry, false);
    if (mItemYellow) mItemYellow->Set(entry, true);
    SetCashButton(nullptr);
}

void PanelMissingChoose::Show() {
    ShowSilent();
    if (Interface::mPanelDetached) Interface::mPanelDetached->HideSilent();
    SetCoinsButton(false);
    // The dialog opens with the new part chosen. Select also switches the coin button back on and
    // sets the cash button by that offer's price.
    Select(mItemGreen);
}

void PanelMissingChoose::Hide() {
    Panel::Hide();
    if (PanelDetached* detached = Interface::mPanelDetached) {
        // This also runs after a purchase, so the rows are brought up to date before the panel
        // comes back into view.
        detached->RefreshItems();
        detached->ShowSilent();
    }
}

void PanelMissingChoose::Select(ChooseItem* item) {
    // The old offer fades first and the new one lights up last, so tapping the selected offer
    // again leaves it highlighted.
    if (mSelected) mSelected->SetColor(false);
    mSelected = item;
    SetCashButton(item);
    SetCoinsButton(true);
    if (item != nullptr) item->SetColor(true);
}

void PanelMissingChoose::SetCashButton(const ChooseItem* item) {
    // Cash equal to the price is enough: with 138 in hand an offer at 138 can be bought, one at
    // 139 cannot.
    SwitchButton(mCashButton, item != nullptr && Player::mCash >= item->mCashValue);
}

void PanelMissingChoose::SetCoinsButton(bool state) { SwitchButton(mCoinsButton, state); }

// Hands over the part without touching money; the callers deal with payment. The order entry and
// the car's unit are both found by part name, and the search ends at the first matching entry. A
// used part arrives not repaired, a new one repaired.
void PanelMissingChoose::Buy() {
    Order* order = WorkshopOrder();
    Car* car = Player::mCar.Get();
    if (order == nullptr || car == nullptr || !mSelected || mSelected->mUnit == nullptr) return;
    for (OrderUnit& entry : order->mUnits) {
        if (entry.mData == nullptr || entry.mData->mName != mSelected->mUnit->mName) continue;
        if (Unit* unit = car->GetUnitByName(entry.mData->mName)) {
            if (mSelected->mOld)
                unit->SetNotRepaired();
            else
                unit->SetRepaired();
            order->AddDetached(unit);
        }
        return;
    }
}

void PanelMissingChoose::onCash() {
    const int price = mSelected ? mSelected->mCashValue : 0;
    Buy();
    Hide();
    Player::SetCash(-price);
    // The spending is booked on the order too. It goes through AddSaturated rather than a plain +,
    // since signed overflow is undefined in C++.
    if (Order* order = WorkshopOrder()) order->mCosts = Helper::AddSaturated(order->mCosts, price);
    Audio::PlayOneTime(SoundType::Tap);
    if (PanelDetached* detached = Interface::mPanelDetached) detached->Select(detached->mSelected);
}

void PanelMissingChoose::onCoins() {
    if (PanelQuestion* question = Interface::mPanelQuestion) {
        question->Set(TranslateState::CoinsBuyItem, ui::Bind(this, &PanelMissingChoose::onYes), nullptr,
                      Helper::ToCoinsValCeil(mSelected ? mSelected->mCashValue : 0));
        question->Show();
    }
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelMissingChoose::onYes() {
    // Uses the same formula as the question in onCoins, so the amount asked for and the amount
    // charged agree while the selection stands. The part itself is handed over in CoinsEvent,
    // passed as the callback.
    Player::BuyByCoins(Helper::ToCoinsValCeil(mSelected ? mSelected->mCashValue : 0),
                       ui::Bind(this, &PanelMissingChoose::CoinsEvent));
}

void PanelMissingChoose::CoinsEvent() {
    Buy();
    Hide();
    if (PanelDetached* detached = Interface::mPanelDetached) detached->Select(detached->mSelected);
}

void PanelMissingChoose::onCancel() {
    Hide();
    if (Interface::mPanelDetached) Interface::mPanelDetached->ShowSilent();
    Audio::PlayOneTime(SoundType::Tap);
}

}  // namespace game
