/*
 * Shows the settlement of a finished order and pays it out. Set works out the totals and resets
 * the counters, Update lets Count roll the lines up one after another, and onAccept pays the
 * player and sends the car away. Each line has a shown value and a target, and is finished when
 * the two are equal. The button is hidden by Set and returns once the lines are finished, so the
 * amounts paid from the shown values have reached their totals.
 */
#include "game/orders/PanelEndOrder.h"

#include <cmath>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Achievement.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/Order.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Workshop.h"

namespace game {

namespace {

constexpr engine::Color kLoss{0.95f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kGain{1.0f, 0.86f, 0.1f, 1.0f};

// Switches the whole object, so hiding a label also hides its amount, which is a child named
// Count. A widget that was not found is skipped.
void SetActive(const engine::Component* part, bool active) {
    if (part != nullptr) part->gameObject()->SetActive(active);
}

// Converting a float outside the int range is undefined in C++, so both ends are clamped first.
// NaN fails the first comparison and gives 0.
int Truncate(float value) {
    if (!(value > -2147483648.0f)) return value > 0.0f ? 2147483647 : (value < 0.0f ? -2147483647 - 1 : 0);
    // As a float this constant rounds up to 2147483648, so a value that passes is at most
    // 2147483520 and fits an int.
    if (value >= 2147483647.0f) return 2147483647;
    return static_cast<int>(value);
}

}  // namespace

// The fraction is cut off, not rounded: 1250 at 15 percent gives 18750, then 187.5, then 187.
int PanelEndOrder::WorkshopBonus(int amount, int percent) {
    // The product in 64 bits: a large pay times the percent must not wrap.
    const float product = static_cast<float>(static_cast<long long>(amount) * percent);
    return Truncate(product * 0.01f);
}

// Pays 1 for each whole second: 12.9 gives 12 and 0.8 gives 0. Negative times and NaN give 0 as
// well.
int PanelEndOrder::TimeBonus(float seconds) {
    const int whole = seconds > 0.0f ? Truncate(std::trunc(seconds)) : 0;
    return whole < 1 ? 0 : whole;
}

void PanelEndOrder::Awake() {
    Panel::Awake();
    const engine::Transform* root = transform();
    mButton = ui::Find<engine::Button>(root, "ButtonOk");
    mCarRect = ui::Find<engine::RectTransform>(root, "Car");
    mTitle = ui::Find<engine::Text>(root, "Title");
    mPointsCount = ui::Find<engine::Text>(root, "Points/Count");
    auto line = [&](engine::Ref<engine::Text>& label, engine::Ref<engine::Text>& count, const char* name) {
        label = ui::Find<engine::Text>(root, name);
        count = ui::Find<engine::Text>(root, std::string(name) + "/Count");
    };
    line(mService, mServiceCount, "Service");
    line(mCosts, mCostsCount, "Costs");
    line(mSale, mSaleCount, "Sale");
    line(mProfit, mProfitCount, "Profit");
    mBonus = ui::Find<engine::Text>(root, "Bonus");
    line(mBonusTime, mBonusTimeCount, "BonusTime");
    line(mBonusWorkshop, mBonusWorkshopCount, "BonusWorkshop");
    line(mTotalTitle, mTotalCount, "Total");
    mTotalAnimator = ui::Find<engine::Animator>(root, "Total");
}

// The fixed labels are written once. The time and workshop bonus labels are not among them because
// they carry figures of the order and the rank, so Set writes them each time.
void PanelEndOrder::OnEnable() {
    if (mLabels) return;
    mLabels = true;
    ui::Write(mTitle, Localization::Get(TranslateState::Congratulations));
    ui::Write(mService, Localization::Get(TranslateState::Service) + ":");
    ui::Write(mCosts, Localization::Get(TranslateState::AuctionCosts) + ":");
    ui::Write(mSale, Localization::Get(TranslateState::AuctionSale) + ":");
    ui::Write(mProfit, Localization::Get(TranslateState::AuctionProfit));
    ui::Write(mBonus, Localization::Get(TranslateState::ServiceBonus));
    ui::Write(mTotalTitle, Localization::Get(TranslateState::ServiceSummary));
}

void PanelEndOrder::Set() {
    Car* car = Player::mCar.Get();
    Order* order = car != nullptr ? car->mOrder.get() : nullptr;
    // Stored before the null check, so that without an order Count and onAccept find null and do
    // nothing.
    mOrder = order;
    if (mCarRect && mCarRect->ChildCount() > 0) PoolManager::DestroyCarUI(mCarRect->GetChild(0)->gameObject());
    Order::mService = false;
    if (order == nullptr) return;
    const std::string name = "UI" + std::string(ToString(order->mCar));
    if (engine::GameObject* picture = PoolManager::CreateCarUI(Content::GetItemUI(name), mCarRect, name)) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(picture->transform())) rect->SetAnchoredPosition({0, 0});
        picture->transform()->SetLocalScale({1.0f, 1.0f, 0.0f});
        if (auto* mask = ui::Find<engine::Image>(picture->transform(), "Mask")) mask->color = order->mColor;
    }
    // The car stays disabled while the summary is up; onAccept enables it again.
    car->SetEnabled(false);

    mSaleTotal = mProfitTotal = mWorkshopTotal = mTotal = 0;
    mPointsValue = 0;
    // Starting at -1 makes a target of 0 count as unfinished, so Count still writes that zero
    // once. Starting at 0, the line would look finished and stay blank.
    mServiceValue = mCostsValue = mSaleValue = mProfitValue = mWorkshopValue = mTimeValue = mTotalValue = -1;
    mTimeTotal = TimeBonus(order->mTime);
    mTimeValue = mTimeTotal < 1 ? -1 : 0;

    for (engine::Text* count :
         {mPointsCount.Get(), mServiceCount.Get(), mCostsCount.Get(), mSaleCount.Get(), mProfitCount.Get(),
          mBonusTimeCount.Get(), mBonusWorkshopCount.Get(), mTotalCount.Get()})
        ui::Write(count, std::string());
    const int percent = Achievement::mWorkshopRank != nullptr ? Achievement::mWorkshopRank->mCount : 0;
    ui::Write(mBonusWorkshop,
              Localization::Get(TranslateState::ServiceBonusWorkshop) + " (+" + std::to_string(percent) + "%): ");

    const bool client = order->mType == OrderState::Client;
    SetActive(mService, client);
    SetActive(mCosts, !client);
    SetActive(mSale, !client);
    SetActive(mProfit, !client);
    SetActive(mBonusTime, client);
    if (client) {
        ui::Write(mBonusTime, Localization::Get(TranslateState::ServiceBonusTime) +
                                  (order->mTime > 0.0f ? " (" + Helper::ToTime(order->mTime) + "): " : ": "));
        mWorkshopTotal = WorkshopBonus(order->mCash, percent);
        // With a pay of 1000, a 10 percent rank and 45 seconds left, the total is 100 + 1000 + 45
        // = 1145.
        mTotal = Helper::AddSaturated(Helper::AddSaturated(mWorkshopTotal, order->mCash), mTimeTotal);
    } else {
        // With cash 5000, price 4000 and costs 7000, the sale is 9000 and the profit 2000. The
        // bonus is taken from the profit, 200 at 10 percent, but the total adds it to the sale:
        // 9200. A loss earns no bonus. The costs are widened before the minus so that negating
        // them cannot overflow.
        mSaleTotal = Helper::AddSaturated(order->mCash, order->mPrice);
        mProfitTotal = Helper::AddSaturated(mSaleTotal, -static_cast<long long>(order->mCosts));
        if (mProfitCount) mProfitCount->color = mProfitTotal < 0 ? kLoss : kGain;
        mWorkshopTotal = mProfitTotal < 1 ? 0 : WorkshopBonus(mProfitTotal, percent);
        mTotal = Helper::AddSaturated(mWorkshopTotal, mSaleTotal);
        // A loss of exactly 1 would equal a start of -1 and never be written, so only a zero
        // profit starts there.
        mProfitValue = mProfitTotal == 0 ? -1 : 0;
    }
    SetActive(mButton, false);
    // The first step waits its full step time, as every later one does.
    mTimer = 0.0f;
}

void PanelEndOrder::Show() {
    ShowSilent();
    Audio::PlayOneTime(SoundType::Popup);
}

void PanelEndOrder::Update() { Count(engine::Time::DeltaTime()); }

// Moves by an eighth of the target, rounded away from zero, so a small amount still advances: 3
// runs 1, 2, 3, and 100 runs 13, 26 and so on to 91, then is clamped from 104 to 100. Zero is
// handled apart because its step would be 0 and never leave -1.
int PanelEndOrder::SetCounter(int counter, int value, engine::Text* text) {
    if (value == 0) {
        ui::Write(text, Helper::ToCash(0));
        return 0;
    }
    const float step = static_cast<float>(value) * 0.125f;
    const long long moved =
        static_cast<long long>(counter) + static_cast<long long>(step > 0.0f ? std::ceil(step) : std::floor(step));
    int shown = Helper::AddSaturated(0, moved);
    if (value > 0 && shown > value) shown = value;
    if (value < 0 && shown < value) shown = value;
    ui::Write(text, text == mPointsCount.Get() ? Helper::ToNumber(shown) : Helper::ToCash(shown));
    return shown;
}

void PanelEndOrder::Count(float deltaTime) {
    // The visible button doubles as the sign that counting is over.
    if (mOrder == nullptr || (mButton && mButton->gameObject()->ActiveSelf())) return;
    mTimer += deltaTime;
    if (!(mTimer > kStep)) return;
    mTimer = 0.0f;
    const bool client = mOrder->mType == OrderState::Client;
    const bool auction = mOrder->mType == OrderState::Auction;
    // shown refers to the panel's own field, so assigning to it below advances the counter itself.
    struct Line {
        bool counts;
        int& shown;
        int target;
        engine::Text* text;
    };
    const Line lines[] = {
        {true, mPointsValue, mOrder->mPlayerPoints, mPointsCount.Get()},
        {client, mServiceValue, mOrder->mCash, mServiceCount.Get()},
        {auction, mCostsValue, mOrder->mCosts, mCostsCount.Get()},
        {auction, mSaleValue, mSaleTotal, mSaleCount.Get()},
        {auction, mProfitValue, mProfitTotal, mProfitCount.Get()},
        {true, mWorkshopValue, mWorkshopTotal, mBonusWorkshopCount.Get()},
        {client, mTimeValue, mTimeTotal, mBonusTimeCount.Get()},
        {true, mTotalValue, mTotal, mTotalCount.Get()},
    };
    for (const Line& line : lines)
        if (line.counts && line.shown != line.target) {
            line.shown = SetCounter(line.shown, line.target, line.text);
            // One line moves per step, so a later row waits until the rows above it are finished;
            // the total comes last.
            return;
        }
    if (mTotalAnimator) mTotalAnimator->Play("CashSize");
    SetActive(mButton, true);
}

void PanelEndOrder::onAccept() {
    Order* order = mOrder;
    Car* car = Player::mCar.Get();
    if (order == nullptr || car == nullptr || car->mOrder.get() != order) return;
    // Cleared before paying, so a second press finds no order and cannot pay again.
    mOrder = nullptr;
    car->SetEnabled(true);
    Player::SetOrder(order, order->mCar);
    if (order->mType == OrderState::Client) {
        Player::SetCash(mTotalValue);
    } else {
        // The two amounts together make up the total: in the example from Set, 2000 + 200 and 9000
        // - 2000, that is 2200 + 7000 = 9200.
        Player::SetCash(Helper::AddSaturated(mProfitTotal, mWorkshopTotal),
                        Helper::AddSaturated(mSaleTotal, -static_cast<long long>(mProfitTotal)));
    }
    Player::SetPoints(mPointsValue);
    // The car leaves and its order with it: nothing below may touch them.
    if (Workshop* workshop = Player::mWorkshop.Get()) {
        workshop->RemoveCar();
        workshop->Show();
    }
    Hide();
    if (Interface::mPanelTop) Interface::mPanelTop->Refresh();
    if (Tutorial::mActive) Tutorial::SetNext("Button");
    Audio::PlayOneTime(SoundType::ServiceComplete);
    // Saving comes last, so the stored game has the payment and points in and the car gone.
    engine::Run(Player::onSaveGame);
}

void PanelEndOrder::HideSilent() {
    Panel::HideSilent();
    if (Tutorial::mActive && Interface::mPanelTop) Interface::mPanelTop->SetButtons(false);
}

}  // namespace game
