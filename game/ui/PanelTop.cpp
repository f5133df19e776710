/*
 * Fills the top bar from Player, switches its navigation buttons and runs the bonus timer display.
 * Awake looks the parts up by name; mButton, mButtonIcon and mButtonTrigger share one index, the
 * enum value. SetButtons locks or frees the whole bar by the level kept in mBlockForce, while
 * SetButton, SetTopButton and SetCoinButton switch single controls without looking at that level.
 * Nothing here polls Player, so Refresh and SetNew have to be called after its values change.
 */
#include "game/ui/PanelTop.h"

#include <algorithm>
#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelParking.h"
#include "game/orders/PanelService.h"
#include "game/orders/PanelTasks.h"
#include "game/screens/PanelOptions.h"
#include "game/screens/PanelWorkshop.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"

namespace game {

namespace {

// The order has to follow the enum in the header: Awake uses the position here as the index into
// all three button arrays, so two swapped names would make SetButton switch the wrong button.
constexpr std::array<std::string_view, PanelTop::kButtonCount> kButtonNames = {
    "ButtonOptions",  "ButtonWorkshop", "ButtonTasks",  "ButtonOrders",
    "ButtonAuctions", "ButtonParking",  "ButtonService"};

constexpr engine::Color kNewTint{0.0f, 1.0f, 0.0f, 1.0f};
// About 0.39 alpha, which fades the service icon while its button is off.
constexpr engine::Color kServiceOff{1.0f, 1.0f, 1.0f, 100.0f / 255.0f};

}  // namespace

void PanelTop::Awake() {
    const engine::Transform* bar = transform();
    mCash = ui::Find<engine::Text>(bar, "Cash/Count");
    mCoins = ui::Find<engine::Text>(bar, "Coins/Count");
    mLevel = ui::Find<engine::Text>(bar, "Player/Level");
    mPoints = ui::Find<engine::Text>(bar, "Player/Points");
    mTimeBonus = ui::Find<engine::Text>(bar, "BonusTimer/Time");
    mTimerAnimator = ui::Find<engine::Animator>(bar, "BonusTimer");
    mTopButton = gameObject()->GetComponent<engine::Button>();
    mCoinsButton = ui::Find<engine::Button>(bar, "ButtonCoins");
    for (int i = 0; i < kButtonCount; ++i) {
        const std::string name(kButtonNames[static_cast<std::size_t>(i)]);
        mButton[static_cast<std::size_t>(i)] = ui::Find<engine::Button>(bar, name);
        mButtonIcon[static_cast<std::size_t>(i)] = ui::Find<engine::Image>(bar, name + "/Icon");
        mButtonTrigger[static_cast<std::size_t>(i)] = ui::Find<engine::EventTrigger>(bar, name);
    }
    // The coin count and its button stay hidden from here on; nothing in this class shows them
    // again.
    if (Helper::IsWindowsPhone()) {
        if (engine::GameObject* coins = ui::FindObject(bar, "Coins")) coins->SetActive(false);
        if (mCoinsButton) mCoinsButton->gameObject()->SetActive(false);
    }
}

void PanelTop::Start() {
    SetButtons(true, 1);
    SetServiceButton(false);
    Refresh();
    // The tutorial's state goes last, so the calls above cannot overwrite it.
    if (Tutorial::mActive) Tutorial::PanelTopState(TopBarState::All(false));
}

void PanelTop::Refresh() {
    ui::Write(mCash, Helper::ToNumber(Player::mCash));
    ui::Write(mCoins, Helper::ToNumber(Player::mCoins));
    ui::Write(mLevel, std::to_string(Player::mLevel));
    // Reads as points over step, such as 40/100.
    ui::Write(mPoints, std::to_string(Player::mPointsLevelUp) + "/" + std::to_string(Player::mPointsLevelUpStep));
}

// A flag that is off turns its icon back to white, so the same call marks and clears.
void PanelTop::SetNew() {
    auto tint = [this](int index, bool isNew) {
        if (auto& icon = mButtonIcon[static_cast<std::size_t>(index)])
            icon->color = isNew ? kNewTint : engine::Color::White();
    };
    tint(Tasks, Player::mNewTasks);
    tint(Orders, Player::mNewOrders);
    tint(Auctions, Player::mNewAuctions);
}

// After a lock at level 2, SetButtons(true, 1) is ignored because 1 is below 2, and
// SetButtons(true, 2) frees the bar. An equal level passes, so whoever locked can also unlock.
void PanelTop::SetButtons(bool enable, int force) {
    if (force < mBlockForce) return;
    // Unlocking drops to 0, not to an earlier level. Locks are not counted: after locks at 1 and
    // then 2, a single unlock at 2 frees everything.
    mBlockForce = enable ? 0 : force;
    // While the guided tutorial runs, the bar it hands back is what its
    // step allows.
    if (enable && Tutorial::mActive) {
        Tutorial::PanelTopState(Tutorial::mTopState);
        return;
    }
    SetTopButton(enable);
    SetCoinButton(enable);
    for (int i = Options; i <= Parking; ++i) SwitchButton(i, enable);
    // Service stays out of the loop above because it has its own switch. Without this check a
    // general unlock would turn it on even while SetServiceButton has it off.
    if (mServiceEnabled) SwitchButton(Service, enable);
}

void PanelTop::SetServiceButton(bool enable) {
    mServiceEnabled = enable;
    SwitchButton(Service, enable);
    if (auto& icon = mButtonIcon[Service]) icon->color = enable ? engine::Color::White() : kServiceOff;
}

void PanelTop::SetButton(int index, bool enable) {
    // SwitchButton indexes the arrays without a check, so an index from outside is tested here
    // first.
    if (index < 0 || index >= kButtonCount) {
        engine::Log::Warning("PanelTop::SetButton: index " + std::to_string(index) + " must be between 0 and 6");
        return;
    }
    SwitchButton(index, enable);
}

void PanelTop::SetTopButton(bool enable) {
    if (mTopButton) mTopButton->SetInteractable(enable);
}

void PanelTop::SetCoinButton(bool enable) {
    if (Helper::IsWindowsPhone()) return;
    if (mCoinsButton) mCoinsButton->SetInteractable(enable);
}

// Returns null for an index out of range, a button that was not found, or one without a
// RectTransform, so callers have to check the result.
engine::RectTransform* PanelTop::GetButtonPosition(int id) const {
    if (id < 0 || id >= kButtonCount) return nullptr;
    const auto& button = mButton[static_cast<std::size_t>(id)];
    return button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr;
}

void PanelTop::ShowBonusTimer(float bonusTime) {
    // The negated comparison turns away NaN as well as zero and negative times.
    if (!(bonusTime > 0.0f)) return;
    if (mTimerAnimator) mTimerAnimator->Play("BonusTimerShow");
    WriteTime(bonusTime);
    mTimerActive = true;
}

void PanelTop::HideBonusTimer() {
    if (!mTimerActive) return;
    if (mTimerAnimator) mTimerAnimator->Play("BonusTimerHide");
    mTimerActive = false;
}

void PanelTop::UpdateTime(float bonusTime) {
    // HideBonusTimer clears mTimerActive, so the hide animation plays once even if updates keep
    // coming at or below zero. A step from 0.02 to -0.01 hides the timer and writes the time as 0.
    if (mTimerActive && bonusTime <= 0.0f) HideBonusTimer();
    WriteTime(bonusTime);
}

void PanelTop::WriteTime(float bonusTime) {
    // The countdown overshoots zero by up to a frame; it reads 0:00 then.
    ui::Write(mTimeBonus, Helper::ToTime(std::max(bonusTime, 0.0f)));
}

// The event trigger is a component of its own and would still react with only the button switched
// off, so both change together. The index must be within 0 to 6.
void PanelTop::SwitchButton(int index, bool enable) {
    const auto i = static_cast<std::size_t>(index);
    if (mButton[i]) mButton[i]->SetInteractable(enable);
    if (mButtonTrigger[i]) mButtonTrigger[i]->SetEnabled(enable);
}

// As in the other handlers below, the tap sounds even when the screen to open does not exist.
void PanelTop::OnOptions() {
    Audio::PlayOneTime(SoundType::Tap);
    if (Interface::mPanelOptions) Interface::mPanelOptions->Show();
}

void PanelTop::OnWorkshop() {
    Audio::PlayOneTime(SoundType::Tap);
    if (Interface::mPanelWorkshop) Interface::mPanelWorkshop->Show();
}

void PanelTop::OnTasks() {
    Audio::PlayOneTime(SoundType::Tap);
    if (Interface::mPanelTasks) Interface::mPanelTasks->Show();
}

void PanelTop::OnOrders() {
    Audio::PlayOneTime(SoundType::Tap);
    if (Interface::mPanelOrders) Interface::mPanelOrders->Show();
}

void PanelTop::OnAuctions() {
    Audio::PlayOneTime(SoundType::Tap);
    if (Interface::mPanelAuctions) Interface::mPanelAuctions->Show();
}

void PanelTop::OnParking() {
    Audio::PlayOneTime(SoundType::Tap);
    if (Interface::mPanelParking) Interface::mPanelParking->Show();
}

void PanelTop::OnService() {
    Audio::PlayOneTime(SoundType::Tap);
    if (Interface::mPanelService) Interface::mPanelService->Show();
}

}  // namespace game
