/*
 * Runs the auction list and the bidding dialog opened from it. A timer step ages the rows, removes
 * expired offers and adds new ones; a tapped row hands its order to the dialog and stops its own
 * clock. In the dialog each bid restarts the round and queues a bidder's answer, and when the
 * round runs out the last bidder has won. The offers stay owned by Order::mList while rows and
 * dialog only point at them, until a car that was won or bought is taken out for the workshop or
 * the parking.
 */
#include "game/orders/PanelAuctions.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/Order.h"
#include "game/orders/OrderFlow.h"
#include "game/orders/PanelParking.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/PoolManager.h"

namespace game {

namespace {

using engine::Random;

// The countdown to a new offer still runs with six rows, so a seventh can appear; from seven on it
// pauses.
constexpr std::size_t kMaxRows = 6;

// Values, opening bids and steps are cut down to tens, never below ten.
int RM(int value) { return Helper::RoundMultipleIntNoZero(value, 10); }

// The single-precision product of a factor and a value, truncated.
int Trunc(float value) { return static_cast<int>(value); }

void Paint(engine::Text* text, engine::Color color) {
    if (text != nullptr) text->color = color;
}

void Shown(engine::Component* widget, bool state) {
    if (widget != nullptr) widget->gameObject()->SetActive(state);
}

// Yellow warns that a bid is above the car's value; a bid equal to the value keeps the normal
// colour.
engine::Color PriceColor(int price, int value) {
    return price > value ? Content::mColorYellow : PanelAuction::mPriceColor;
}

}  // namespace

// Row -------------------------------------------------------------------------

void AuctionItem::Awake() { FindWidgets(); }

void AuctionItem::FindWidgets() {
    // A row taken from its pool under a screen that is switched off has not
    // woken yet when it is filled.
    if (mFound) return;
    mFound = true;
    const engine::Transform* row = transform();
    mCarRect = ui::Find<engine::RectTransform>(row, "Car");
    mBackground = gameObject()->GetComponent<engine::Image>();
    mCash = ui::Find<engine::Text>(row, "Cash");
    mPoints = ui::Find<engine::Text>(row, "Points/Count");
    mTime = ui::Find<engine::Text>(row, "Time");
    mCondition = ui::Find<engine::Text>(row, "Condition/Percent");
    mServices.Find(row);
    // The mFound guard matters here as well: a second pass would add the listener again, and one
    // tap would then run OnClick twice.
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener(ui::Bind(this, &AuctionItem::OnClick));
}

void AuctionItem::Set(Order* order) {
    FindWidgets();
    if (order == nullptr) return;
    row::ReturnCarPicture(mCarRect);
    // A reused row may have had its clock stopped by the dialog, so it is switched on again for
    // the new offer.
    mTiminig = true;
    mOrder = order;
    row::SetCarPicture(mCarRect, *order);
    ui::Write(mCash, Helper::ToCash(order->mPrice));
    ui::Write(mPoints, std::to_string(order->mPlayerPoints));
    ui::Write(mTime, Helper::ToMinutesTime(order->mAvailableTime));
    ui::Write(mCondition, order->GetConditionPercent());
    mServices.Set(*order);
    SetBackground();
}

// Takes one step off the offer's time and returns false once it is used up or the row has no
// order, which tells the list to remove the row. While the dialog holds the row the time stands
// still, so the offer cannot expire in the middle of the bidding.
bool AuctionItem::UpdateTime() {
    if (mOrder == nullptr) return false;
    if (mTiminig) --mOrder->mAvailableTime;
    ui::Write(mTime, Helper::ToMinutesTime(mOrder->mAvailableTime));
    return mOrder->mAvailableTime > 0;
}

void AuctionItem::OnClick() {
    if (mOrder == nullptr) return;
    mOrder->mNew = false;
    SetBackground();
    if (PanelAuction* dialog = Interface::mPanelAuction.Get()) {
        // Set has to come before Show, because Show starts the opening bid at once and that bid
        // uses the prices and limits Set works out.
        dialog->Set(mOrder, this);
        dialog->Show();
    }
    Audio::PlayOneTime(SoundType::Tap);
}

void AuctionItem::SetBackground() {
    if (mBackground && mOrder != nullptr)
        mBackground->color = mOrder->mNew ? Content::mColorNew : engine::Color::White();
}

// List ------------------------------------------------------------------------

void PanelAuctions::Awake() {
    PanelMain::Awake();
    mItemsContent = ui::Find<engine::RectTransform>(transform(), "Items/Viewport/Content");
}

void PanelAuctions::UpdateTime() {
    // The loop runs backwards because Remove and Drop erase from mItems; the rows that move down
    // have been visited already.
    for (std::size_t i = mItems.size(); i-- > 0;) {
        AuctionItem* item = mItems[i].Get();
        if (item != nullptr && item->UpdateTime()) continue;
        if (item != nullptr && item->mOrder != nullptr)
            Remove(item->mOrder);
        else
            Drop(i);
    }
    if (mItems.size() > kMaxRows) return;
    // Unlike the order list, the countdown runs with an empty list too.
    --Order::mGenerateTimeAuction;
    if (Order::mGenerateTimeAuction > 0) return;
    // The countdown is drawn anew before the tutorial check, so during the tutorial it keeps
    // cycling without offering a car.
    Order::GenerateTime(OrderState::Auction);
    if (!Tutorial::mActive) Add(Order::Generate(OrderState::Auction));
}

// The order must already be in Order::mList, as it is after Generate or Load; the row made here
// does not own it.
void PanelAuctions::Add(Order* auction) {
    if (auction == nullptr) return;
    engine::GameObject* go = PoolManager::CreateAuctionItem(mItemsContent);
    AuctionItem* item = go != nullptr ? go->GetComponent<AuctionItem>() : nullptr;
    if (item == nullptr) return;
    item->Set(auction);
    mItems.emplace_back(item);
    row::Place(mItems, item);
}

void PanelAuctions::Remove(const Order* order) {
    // Holds the order until the method returns, so that it is destroyed only after the row and the
    // dialog have let go of it. If the caller has already taken the order out, this is null and
    // the call merely clears the pointers.
    const std::unique_ptr<Order> dropped = Order::Take(order);
    if (order == nullptr) return;
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        if (mItems[i] && mItems[i]->mOrder == order) {
            Drop(i);
            break;
        }
    }
    if (PanelAuction* dialog = Interface::mPanelAuction.Get(); dialog != nullptr && dialog->mOrder == order) {
        dialog->mOrder = nullptr;
        dialog->mAuctionItem = nullptr;
        dialog->mPaid = false;
    }
}

void PanelAuctions::Drop(std::size_t index) {
    // A copy, not a reference: after the erase the same slot would hold the next row, or nothing.
    const engine::Ref<AuctionItem> item = mItems[index];
    mItems.erase(mItems.begin() + static_cast<std::ptrdiff_t>(index));
    if (!item) return;
    // The picture has a pool of its own and goes back first; otherwise it would leave with the
    // row.
    row::ReturnCarPicture(item->mCarRect);
    item->mOrder = nullptr;
    PoolManager::DestroyAuctionItem(item->gameObject());
}

void PanelAuctions::Show() {
    PanelMain::Show();
    row::Opened(this);
    row::FitContent(mItemsContent);
}

void PanelAuctions::Hide() {
    PanelMain::Hide();
    // The badge flag is cleared before Closed calls the top bar's SetNew.
    row::Seen(mItems, Player::mNewAuctions);
    row::Closed();
}

void PanelAuctions::Back() { Home(); }

// Dialog ----------------------------------------------------------------------

void PanelAuction::Awake() {
    Panel::Awake();
    const engine::Transform* dialog = transform();
    mClient1 = ui::Find<engine::Image>(dialog, "Client_1");
    mClient2 = ui::Find<engine::Image>(dialog, "Client_2");
    mCarRect = ui::Find<engine::RectTransform>(dialog, "Car");
    mPriceBaseInfo = ui::Find<engine::Text>(dialog, "PriceBase");
    mPriceActualInfo = ui::Find<engine::Text>(dialog, "PriceActual");
    mPriceProfitInfo = ui::Find<engine::Text>(dialog, "PriceProfit");
    mPriceBase = ui::Find<engine::Text>(dialog, "PriceBase/Cash");
    mPriceActual = ui::Find<engine::Text>(dialog, "PriceActual/Cash");
    mPriceProfit = ui::Find<engine::Text>(dialog, "PriceProfit/Cash");
    mPlayerPriceInfo = ui::Find<engine::Text>(dialog, "Player/Price");
    mClient1PriceInfo = ui::Find<engine::Text>(dialog, "Client_1/Price");
    mClient2PriceInfo = ui::Find<engine::Text>(dialog, "Client_2/Price");
    mBidUpPriceInfo = ui::Find<engine::Text>(dialog, "BidUp/Price");
    mCoins = ui::Find<engine::Text>(dialog, "Coins/Coins/Count");
    mTimer = ui::Find<engine::Image>(dialog, "Timer");
    mBidUp = ui::Find<engine::Button>(dialog, "BidUp");
    mBuyCoins = ui::Find<engine::Button>(dialog, "Coins");
    mCancel = ui::Find<engine::Button>(dialog, "Cancel");
    // No coins on Windows Phone builds, so no buy-out.
    if (Helper::IsWindowsPhone() && mBuyCoins) mBuyCoins->gameObject()->SetActive(false);
}

void PanelAuction::Start() {
    Panel::Start();
    ui::Write(mPriceBaseInfo, Localization::Get(TranslateState::AuctionBasePrice));
    ui::Write(mPriceActualInfo, Localization::Get(TranslateState::AuctionPrice));
    ui::Write(mPriceProfitInfo, Localization::Get(TranslateState::AuctionProfit));
}

// The numbers are those of mWhoBitUp: 0 is the player, 1 and 2 are the two bidders. Other values
// have no label.
engine::Text* PanelAuction::Label(int who) const {
    switch (who) {
        case 0:
            return mPlayerPriceInfo;
        case 1:
            return mClient1PriceInfo;
        case 2:
            return mClient2PriceInfo;
        default:
            return nullptr;
    }
}

void PanelAuction::SetButtons(bool usable) {
    for (engine::Button* button : {mBidUp.Get(), mBuyCoins.Get(), mCancel.Get()})
        if (button != nullptr) button->SetInteractable(usable);
}

// Prepares an auction without starting it: shows the car, draws two bidders and derives limits and
// steps from the car's value. The row's clock stops here, so the offer's own time is not spent on
// bidding.
void PanelAuction::Set(Order* order, AuctionItem* item) {
    if (order == nullptr) return;
    row::ReturnCarPicture(mCarRect);
    mOrder = order;
    mAuctionItem = item;
    row::SetCarPicture(mCarRect, *order);
    if (item != nullptr) item->mTiminig = false;
    mStopped = false;
    mPaid = false;
    // Every auction starts a full round: the last one's time may have run out.
    mTime = mTimeToBit;

    const int value = order->mPrice;
    ui::Write(mPriceBase, Helper::ToCash(value));
    ui::Write(mCoins, Helper::ToCoins(value));

    // The redraw below keeps the two portraits different, which needs at least two clients to
    // choose from.
    const int first = Random::Range(0, Content::mClients);
    int second = Random::Range(0, Content::mClients);
    while (second == first) second = Random::Range(0, Content::mClients);
    if (mClient1) mClient1->sprite = Content::GetIcon("Client_" + std::to_string(first));
    if (mClient2) mClient2->sprite = Content::GetIcon("Client_" + std::to_string(second));

    // Each bidder's limit is a random share of the value, so either may stop below it or go above
    // it. With a value of 1000 and factors 0.875 and 1.0 the limits are 870 and 1000.
    const float f1 = Random::Range(0.8f, 1.1f);
    const float f2 = Random::Range(0.8f, 1.1f);
    mClient1MaxPrice = RM(Trunc(f1 * static_cast<float>(value)));
    mClient2MaxPrice = RM(Trunc(f2 * static_cast<float>(value)));
    // Bidding starts from half the value, and a bidder's step is a fifth of the way to the average
    // limit. With limits 870 and 1000 the start is 500, the step (935 - 500) / 5 = 87, cut to 80,
    // and the player's step 40. The first bid shown is then 580.
    mPrice = RM(Trunc(static_cast<float>(value) * 0.5f));
    const float middle = static_cast<float>(mClient1MaxPrice + mClient2MaxPrice) * 0.5f;
    mBitUpClientPrice = RM(Trunc((middle - static_cast<float>(mPrice)) / 5.0f));
    mBitUpPlayerPrice = RM(Trunc(static_cast<float>(mBitUpClientPrice) * 0.5f));

    for (int who = 0; who < 3; ++who) Shown(Label(who), false);
    SetButtons(true);
    mBuyByCoins = false;
}

void PanelAuction::Show() {
    ShowSilent();
    if (mAuctionItem) mAuctionItem->mTiminig = false;
    // The opening bid, in this same frame.
    StartCoroutine(ClientBidUp(0.0f), kClientBidUp);
}

void PanelAuction::Update() {
    // While mStopped is set, mTime keeps its value, so a round paused for the coins question can
    // go on where it stood.
    if (mStopped || mOrder == nullptr) return;
    mTime -= engine::Time::DeltaTime();
    if (mTimer) mTimer->SetFillAmount(mTime / mTimeToBit);
    if (mTime <= 0.0f) EndRound();
}

// Settles the auction by whoever bid last. If that was a bidder, the offer is removed and
// destroyed; if it was the player, the price is paid and a question asks whether to bring the car
// in.
void PanelAuction::EndRound() {
    SetButtons(false);
    Hide();
    // The round is over whoever won: the bidders stop and the timer with them.
    StopCoroutine(kClientBidUp);
    mStopped = true;
    if (mWhoBitUp != 0) {
        if (Interface::mPanelAuctions)
            Interface::mPanelAuctions->Remove(mOrder);
        else
            mOrder = nullptr;
        return;
    }
    if (PanelQuestion* question = Interface::mPanelQuestion.Get()) {
        question->Set(TranslateState::CongratulationsAuction, ui::Bind(this, &PanelAuction::SetCar),
                      ui::Bind(this, &PanelAuction::onNo));
        question->Show();
    }
    if (!mBuyByCoins) {
        // Cash is taken only here, after winning; a bid merely compares its price with it. The
        // price is also kept in mCosts as what the car has cost so far.
        Player::SetCash(-mPrice);
        mOrder->mCosts = mPrice;
    }
    // From now until the car is placed, IsPaid reports the order, and a save made while the
    // question is open stores the car as parked.
    mPaid = true;
    Player::SetAuction();
}

// Records a bid whose price the caller has already put into mPrice, then restarts the round and
// queues the next answer. All labels turn red first, so that only the leader's ends up green.
void PanelAuction::SetBitUp(int who) {
    mWhoBitUp = who;
    for (int i = 0; i < 3; ++i) Paint(Label(i), Content::mColorRed);
    if (engine::Text* label = Label(who)) {
        // A step may overshoot a bidder's limit, so the bid is cut to it: 820 + 80 = 900 becomes
        // 870 for a limit of 870. This comes before the player's next price is worked out from
        // mPrice.
        if (who == 1 && mClient1MaxPrice < mPrice) mPrice = mClient1MaxPrice;
        if (who == 2 && mClient2MaxPrice < mPrice) mPrice = mClient2MaxPrice;
        label->gameObject()->SetActive(true);
        label->color = Content::mColorGreen;
        label->SetText(Helper::ToCash(mPrice));
        EnableBitUpPlayer();
    }
    // Every bid starts a new round.
    mTime = mTimeToBit;
    if (mPriceActual) {
        mPriceActual->SetText(Helper::ToCash(mPrice));
        mPriceActual->color = PriceColor(mPrice, mOrder != nullptr ? mOrder->mPrice : 0);
    }
    // The answer comes after 1.25 to 3.75 seconds. A bidder who has reached the limit does not
    // call SetBitUp, so the chain ends there and the timer runs out.
    StartCoroutine(ClientBidUp(5.0f * Random::Range(0.25f, 0.75f)), kClientBidUp);
}

void PanelAuction::EnableBitUpPlayer() {
    // The player's next bid is fixed here and used by onBidUp. At a price of 580 with a step of 40
    // it is 620.
    mPlayerPrice = mPrice + mBitUpPlayerPrice;
    ui::Write(mBidUpPriceInfo, Helper::ToCash(mPlayerPrice));
    Shown(mBidUpPriceInfo, true);
    // The cash must exceed the bid, so exactly 620 is not enough for a bid of 620. A leading
    // player cannot raise the own bid either.
    const bool usable = mPlayerPrice < Player::mCash && mWhoBitUp != 0;
    if (mBidUp) {
        mBidUp->SetInteractable(usable);
        if (auto* image = mBidUp->gameObject()->GetComponent<engine::Image>())
            image->color = usable ? mColorNormal : mColorDisabled;
    }
    if (usable)
        Paint(mBidUpPriceInfo, PriceColor(mPlayerPrice, mOrder != nullptr ? mOrder->mPrice : 0));
    else
        Shown(mBidUpPriceInfo, false);
}

// One bidder's move: it refreshes the expected profit, waits, then raises the price if the bidder
// whose turn it is has not reached the limit. A wait of zero skips the suspension, which makes the
// opening bid immediate.
engine::Coroutine PanelAuction::ClientBidUp(float waitTime) {
    if (mOrder != nullptr && mPriceProfit) {
        const int profit = mOrder->mPrice - mPrice;
        mPriceProfit->SetText(Helper::ToCash(profit));
        mPriceProfit->color = profit > 0 ? Content::mColorGreen : Content::mColorRed;
    }
    if (waitTime > 0.0f) co_await engine::WaitForSeconds{waitTime};
    // The order is checked again because the offer may have been removed during the wait.
    if (mOrder == nullptr) co_return;

    // A bidder never outbids itself: the other one answers it, and the
    // player is answered by bidder one while it can, else by bidder two.
    switch (mWhoBitUp) {
        case 2:
            if (mPrice < mClient1MaxPrice) {
                mPrice += mBitUpClientPrice;
                SetBitUp(1);
            }
            break;
        case 1:
            if (mPrice < mClient2MaxPrice) {
                mPrice += mBitUpClientPrice;
                SetBitUp(2);
            }
            break;
        case 0:
            if (mPrice < mClient1MaxPrice) {
                // The price before the raise decides who may answer: if it has reached bidder
                // two's limit, bidder one must answer, otherwise a random draw picks one of them.
                const int before = mPrice;
                mPrice += mBitUpClientPrice;
                const int who = before >= mClient2MaxPrice ? 1 : (Random::Range(0, 10) < 5 ? 1 : 2);
                SetBitUp(who);
            } else if (mPrice < mClient2MaxPrice) {
                // Bidder one is out but bidder two is not: with limits 870 and 1000, a player's
                // bid of 900 is answered with 980.
                mPrice += mBitUpClientPrice;
                SetBitUp(2);
            }
            break;
        default:
            break;
    }
}

void PanelAuction::onBidUp() {
    if (mOrder == nullptr || mStopped) return;
    // The pending answer is stopped first, since it belongs to the price before this bid; SetBitUp
    // queues a new one.
    StopCoroutine(kClientBidUp);
    mPrice = mPlayerPrice;
    SetBitUp(0);
    Audio::PlayOneTime(SoundType::Tap);
}

// Pauses the auction while the player decides on buying outright. The bidders and the timer stand
// still, and onCoinsNo resumes both.
void PanelAuction::onCoins() {
    if (mOrder == nullptr) return;
    StopCoroutine(kClientBidUp);
    mStopped = true;
    Hide();
    if (PanelQuestion* question = Interface::mPanelQuestion.Get()) {
        question->Set(TranslateState::CoinsAuctionBuy, ui::Bind(this, &PanelAuction::onCoinsYes),
                      ui::Bind(this, &PanelAuction::onCoinsNo), Helper::ToCoinsVal(mOrder->mPrice));
        question->Show();
    }
    mBuyByCoins = true;
}

void PanelAuction::onCoinsYes() {
    if (mOrder == nullptr) return;
    // The purchase may finish later, so its callback holds a Ref, which reads as null if the
    // dialog is gone by then.
    const engine::Ref<PanelAuction> self(this);
    Player::BuyByCoins(
        Helper::ToCoinsVal(mOrder->mPrice),
        [self] {
            if (PanelAuction* dialog = self.Get()) {
                // Bought outright: no cost and no auction won.
                dialog->mPaid = true;
                // SetCar runs after mPaid is set, because it may open another question, and the
                // car must already count as the player's while that is open.
                dialog->SetCar();
            }
        },
        ui::Bind(this, &PanelAuction::onCoinsNo));
}

void PanelAuction::onCoinsNo() {
    if (mOrder == nullptr) return;
    // ShowSilent is used instead of Show, which would start a bid at once. The wait below is drawn
    // from 0 up to mTime, so with 2 seconds left the bidder moves within 2 seconds.
    ShowSilent();
    // The bidders move again within the time left in the round.
    StartCoroutine(ClientBidUp(5.0f * Random::Range(0.0f, mTime / 5.0f)), kClientBidUp);
    mStopped = false;
    mBuyByCoins = false;
}

// Cancelling gives up the offer itself, not just the dialog: Remove destroys the order and drops
// its row.
void PanelAuction::onCancel() {
    if (mOrder == nullptr) return;
    StopCoroutine(kClientBidUp);
    mStopped = true;
    Hide();
    if (mAuctionItem) mAuctionItem->mTiminig = true;
    if (Interface::mPanelAuctions)
        Interface::mPanelAuctions->Remove(mOrder);
    else
        mOrder = nullptr;
    Audio::PlayOneTime(SoundType::Tap);
}

// Places a car that is already paid for. With the workshop occupied it asks first: yes parks the
// car standing there, no sends the new one to the parking.
void PanelAuction::SetCar() {
    if (mOrder == nullptr) return;
    if (OrderFlow::HasCar()) {
        if (PanelQuestion* question = Interface::mPanelQuestion.Get()) {
            question->Set(TranslateState::CarReplace, ui::Bind(this, &PanelAuction::onReplace),
                          ui::Bind(this, &PanelAuction::onNo));
            question->Show();
        }
        return;
    }
    TakeIn();
}

void PanelAuction::onReplace() {
    if (mOrder == nullptr) return;
    OrderFlow::ParkCar();
    TakeIn();
}

void PanelAuction::TakeIn() {
    // A local copy is needed, since Remove clears the dialog's mOrder along the way.
    Order* order = mOrder;
    PanelAuctions* list = Interface::mPanelAuctions.Get();
    OrderFlow::Show();
    // Taking ownership before Remove is essential: Remove destroys an order it still finds in
    // Order::mList, whereas now it only clears the row and the dialog.
    std::unique_ptr<Order> owned = Order::Take(order);
    if (list != nullptr) list->Remove(order);
    mOrder = nullptr;
    mPaid = false;
    OrderFlow::SetOrder(std::move(owned));
    OrderFlow::OfferParking();
    if (list != nullptr) list->Back();
}

// Answers no to both the win question and the replace question. The car is not lost; it goes to
// the parking, with ownership taken before Remove as in TakeIn.
void PanelAuction::onNo() {
    Order* order = mOrder;
    if (order == nullptr) return;
    PanelAuctions* list = Interface::mPanelAuctions.Get();
    std::unique_ptr<Order> owned = Order::Take(order);
    if (list != nullptr) list->Remove(order);
    mOrder = nullptr;
    mPaid = false;
    if (Interface::mPanelParking) Interface::mPanelParking->Add(std::move(owned));
    if (list != nullptr) {
        list->Hide();
        list->Back();
    }
}

// True only for the order in the dialog between payment and placement. Order::Save relies on it to
// leave that order out of the offers and write it once, as parked.
bool PanelAuction::IsPaid(const Order* order) {
    const PanelAuction* dialog = Interface::mPanelAuction.Get();
    return order != nullptr && dialog != nullptr && dialog->mPaid && dialog->mOrder == order;
}

}  // namespace game
