/*
 * Fills the buy dialog for buildings, their elements, licences and tools, and runs the payment.
 * The Set forms with a callback end in Offer, which stores callback and price and shows the
 * buttons; the forms without one hide them. The cash button runs onBuy and then charges. The coins
 * button hides the dialog and asks through the question panel: yes calls Player::BuyByCoins with
 * CoinsEvent, which runs onBuy, and no brings the dialog back with the same offer.
 */
#include "game/ui/PanelBuy.h"

#include <algorithm>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Audio.h"
#include "game/core/CareerItems.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"

namespace game {

namespace {

// White at a quarter alpha, for the cash button and its icon while the player has too little cash.
constexpr engine::Color kCashShort{1.0f, 1.0f, 1.0f, 0.25f};

std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : std::string(); }

// The element with mID 0 shows a bonus of 0; the others share Building::mElementRank.
int ElementBonus(const BuildingElementData& data) { return data.mID == 0 ? 0 : Building::mElementRank; }

}  // namespace

void PanelBuy::Awake() {
    Panel::Awake();
    mTitle = ui::Find<engine::Text>(transform(), "Title");
    mInfo = ui::Find<engine::Text>(transform(), "Info");
    mCashButton = ui::Find<engine::Button>(transform(), "ButtonCash");
    mCashIcon = ui::Find<engine::Image>(transform(), "ButtonCash/Icon");
    mCoinsButton = ui::Find<engine::Button>(transform(), "ButtonCoins");
    mCashCount = ui::Find<engine::Text>(transform(), "ButtonCash/Count");
    mCoinsCount = ui::Find<engine::Text>(transform(), "ButtonCoins/Count");
}

// Forms -----------------------------------------------------------------------

void PanelBuy::Set(const BuildingData& data, EventBuy buy) {
    ui::Write(mTitle, Localization::Get(TranslateState::CareerBuilding2Name));
    SetInfo(data.mLevel, Building::mRank);
    Offer(data.mCash, std::move(buy));
}

void PanelBuy::Set(const BuildingData& data) {
    ui::Write(mTitle, Localization::Get(TranslateState::CareerBuilding2Name));
    SetInfo(data.mLevel, Building::mRank);
    // The onBuy and mCash of the last offer stay stored; only the buttons that use them disappear.
    SetButtons(false);
}

void PanelBuy::Set(const BuildingElementData& data, EventBuy buy) {
    // mID 0 is passed as 1, so the numbers in the title start at 1.
    ui::Write(mTitle, Localization::Get(data.mInfo, data.mID + 1));
    SetInfo(data.mLevel, ElementBonus(data));
    Offer(data.mCash, std::move(buy));
}

void PanelBuy::Set(const BuildingElementData& data) {
    ui::Write(mTitle, Localization::Get(data.mInfo, data.mID + 1));
    SetInfo(data.mLevel, ElementBonus(data));
    SetButtons(false);
}

void PanelBuy::Set(const LicenceData& data, EventBuy buy) {
    ui::Write(mTitle, Localization::Get(data.mName));
    ui::Write(mInfo, Localization::Get(data.mInfo));
    Offer(data.mCash, std::move(buy));
}

void PanelBuy::Set(const LicenceData& data) {
    ui::Write(mTitle, Localization::Get(data.mName));
    // Has to come before the description: it overwrites mInfo, and the next line appends to what
    // it wrote. At player level 3 with level 5 required, the level line stands above the
    // description; from level 5 on only the description remains.
    SetRequiredLevel(data.mLevel);
    ui::Write(mInfo, Text(mInfo) + Localization::Get(data.mInfo));
    SetButtons(false);
}

void PanelBuy::Set(const ToolData& data, EventBuy buy) {
    ui::Write(mTitle, Localization::Get(data.mName));
    ui::Write(mInfo, Localization::Get(data.mInfo, data.mIndex + 1));
    Offer(data.mCash, std::move(buy));
}

void PanelBuy::Set(const ToolData& data) {
    ui::Write(mTitle, Localization::Get(data.mName));
    SetRequiredLevel(data.mLevel);
    ui::Write(mInfo, Text(mInfo) + Localization::Get(data.mInfo, data.mIndex + 1));
    SetButtons(false);
}

void PanelBuy::Offer(int cash, EventBuy buy) {
    onBuy = std::move(buy);
    mCash = cash;
    // Comes last because it reads mCash for both prices and for the affordable check.
    SetButtons(true);
}

// With level 5 required and a bonus of 10, a level 3 player sees the level line ending in 5 and
// below it the bonus line ending in +10%. From level 5 on only the bonus line is written.
void PanelBuy::SetInfo(int requiredLevel, int bonus) {
    std::string info;
    if (Player::mLevel < requiredLevel)
        info += Localization::Get(TranslateState::RequiredPlayerLevel) + "  " + std::to_string(requiredLevel) + "\n";
    info += Localization::Get(TranslateState::BonusWorkshopElement) + "  +" + std::to_string(bonus) + "%";
    ui::Write(mInfo, info);
}

void PanelBuy::SetRequiredLevel(int requiredLevel) {
    std::string info;
    if (Player::mLevel < requiredLevel)
        info +=
            "\n" + Localization::Get(TranslateState::RequiredPlayerLevel) + "  " + std::to_string(requiredLevel) + "\n";
    // Written even when empty, which clears the text of the previous form before the caller
    // appends to it.
    ui::Write(mInfo, info);
}

void PanelBuy::SetButtons(bool active) {
    if (mCashButton) mCashButton->gameObject()->SetActive(active);
    if (mCoinsButton) mCoinsButton->gameObject()->SetActive(active && !Helper::IsWindowsPhone());
    if (!active) return;
    ui::Write(mCashCount, Helper::ToNumber(mCash));
    ui::Write(mCoinsCount, Helper::ToNumber(CoinPrice()));
    // An exact match is enough: at a price of 500, 500 cash keeps the button on, while 499 fades
    // it and turns it off. This is worked out when the offer is made, not each time the dialog is
    // shown.
    const bool affordable = Player::mCash >= mCash;
    const engine::Color tint = affordable ? engine::Color::White() : kCashShort;
    if (mCashButton) {
        if (auto* image = mCashButton->gameObject()->GetComponent<engine::Image>()) image->color = tint;
        mCashButton->SetInteractable(affordable);
    }
    if (mCashIcon) mCashIcon->color = tint;
}

// The label, the question and the charge all use this, so they agree while mCash is unchanged. A
// price of 2500 gives 25 coins; 50 divides down to 0 and is raised to 1.
int PanelBuy::CoinPrice() const {
    // Below $100 the plain division would give the item away for nothing.
    return std::max(1, Helper::ToCoinsVal(mCash));
}

// Buttons ---------------------------------------------------------------------

void PanelBuy::OnBuyCash() {
    Hide();
    // Nothing to hand over means nothing to pay for.
    if (onBuy) {
        // The callback sees the cash from before the purchase.
        engine::Run(onBuy);
        Player::SetCash(-mCash);
    } else {
        engine::Log::Warning("PanelBuy: no purchase to make, nothing charged");
    }
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelBuy::OnCoins() {
    Hide();
    // Without a question panel the dialog just closes and nothing is bought.
    if (Interface::mPanelQuestion) {
        Interface::mPanelQuestion->Set(TranslateState::CoinsBuyItem, ui::Bind(this, &PanelBuy::onYesCoins),
                                       ui::Bind(this, &PanelBuy::OnCoinsNo), CoinPrice());
        Interface::mPanelQuestion->Show();
    }
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelBuy::OnCoinsNo() {
    // The dialog may still be playing its own hide; ending it first makes
    // the show below start from hidden instead of racing the hide's end.
    if (gameObject()->ActiveSelf()) HideSilent();
    ShowSilent();
}

void PanelBuy::onYesCoins() {
    // Checked before BuyByCoins, so no coins are asked for when there is nothing to hand over.
    if (!onBuy) {
        engine::Log::Warning("PanelBuy: no purchase to make, nothing charged");
        return;
    }
    Player::BuyByCoins(CoinPrice(), ui::Bind(this, &PanelBuy::CoinsEvent), nullptr);
}

void PanelBuy::CoinsEvent() {
    // The dialog may be inactive already after OnCoins; Hide then starts no animation.
    Hide();
    engine::Run(onBuy);
}

void PanelBuy::OnCancel() {
    Hide();
    Audio::PlayOneTime(SoundType::Tap);
}

}  // namespace game
