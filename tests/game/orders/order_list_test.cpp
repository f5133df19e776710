// The order list through the real canvas: the tick's rules, where a new
// row stands, the offer, accepting with and without a car in the workshop,
// and the tutorial's single order.

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Tutorial.h"
#include "tests/game/orders/OrderWorld.h"

namespace bhtest {
namespace {

using game::Order;
using game::OrderStatusState;
using game::Player;

// These tests drive the order list from outside, by clock ticks and by taps on canvas objects, and
// then read the shared state those leave: the static Order::mList with its countdowns, the rows in
// Orders()->mItems, and Player. Build() has to come first in each test, because the rows and
// dialogs exist only on the built canvas. A tap is followed by Settle() before its result is read.
class OrderListTest : public OrderWorld {};

TEST_F(OrderListTest, AnEmptyListGetsAnOrderOnTheNextTickWhateverTheCountdown) {
    Build();
    // Both countdowns are far from zero, so the row after one tick can only come from the list
    // being empty. The auction countdown also has to outlast the at most 30 ticks of this test, or
    // it could add a row of its own.
    Order::mGenerateTimeClient = 500;
    Order::mGenerateTimeAuction = 1000;
    Tick();
    ASSERT_EQ(Orders()->mItems.size(), 1u);
    EXPECT_EQ(Order::mList.size(), 1u);
    // An order made early also restarts the wait: the 500 is replaced by a fresh draw from 20 to
    // 29.
    EXPECT_GE(Order::mGenerateTimeClient, 20);
    EXPECT_LE(Order::mGenerateTimeClient, 29);
    EXPECT_TRUE(Player::mNewOrders);
    // With a row the countdown runs: nothing new until it ends.
    const int countdown = Order::mGenerateTimeClient;
    // With a draw of 24, for example, these 23 ticks leave one second on the countdown and still
    // one row; the single tick after them ends it and adds the second.
    Tick(countdown - 1);
    EXPECT_EQ(Orders()->mItems.size(), 1u);
    Tick();
    EXPECT_EQ(Orders()->mItems.size(), 2u);
}

TEST_F(OrderListTest, SevenRowsHoldTheCountdownAndAnExpiryResumesItOnTheSameTick) {
    Build();
    // Eight offers go in and the first one, 600, comes out again. That leaves 601 to 606 and the
    // offer of 1 second: seven rows, one of them about to expire.
    for (int i = 0; i < 7; ++i) Offer(600 + i);
    Offer(1);
    Orders()->Remove(Orders()->mItems.front()->mOrder);
    ASSERT_EQ(Orders()->mItems.size(), 7u);
    Order::mGenerateTimeClient = 5;
    // The short offer runs out: six are left and the countdown moves. The
    // rows are checked by their times, not by the expired order's address:
    // an auction made on the same tick may be given that very address.
    Tick();
    EXPECT_EQ(Orders()->mItems.size(), 6u);
    // After one tick the shortest long offer has gone from 601 to 600, so a bound of 599 accepts
    // all the long ones and no nearly expired one.
    for (const auto& row : Orders()->mItems)
        EXPECT_GE(row->mOrder->mAvailableTime, 599) << "only the long offers remain";
    // Going from 5 to 4 proves the order of steps within a tick: expired rows leave before the row
    // limit is tested. The other way round, the seven rows would have held the countdown at 5.
    EXPECT_EQ(Order::mGenerateTimeClient, 4);

    // The seventh row is back. Three ticks would bring a running countdown from 4 to 1, so a value
    // still at 4 shows that it is held.
    Offer(700);
    Tick(3);
    EXPECT_EQ(Order::mGenerateTimeClient, 4) << "seven rows: the countdown stands still";
    EXPECT_EQ(Orders()->mItems.size(), 7u);
}

TEST_F(OrderListTest, RowsCountDownAndShowTheirTime) {
    Build();
    Order* order = Offer(75);
    // A countdown longer than the 15 ticks keeps new orders out. The time of 75 seconds falls to
    // exactly 60, where the text has to change to minutes: 1:00 and not 0:60.
    Order::mGenerateTimeClient = 100;
    Tick(15);
    EXPECT_EQ(order->mAvailableTime, 60);
    EXPECT_EQ(Orders()->mItems[0]->mTime->GetText(), "1:00");
}

TEST_F(OrderListTest, AnOpenOfferDoesNotAgeAndNoLetsItCountOn) {
    Build();
    Order* order = Offer(10);
    Order::mGenerateTimeClient = 100;
    OpenOrders();
    Tap(OrderRow(0));
    Settle();
    EXPECT_TRUE(Shown(game::Interface::mPanelStartOrder.Get()));
    EXPECT_FALSE(order->mNew) << "the tap marks it seen";
    // Twenty ticks are twice what the offer has left, so an offer that still aged would be gone by
    // now. The paused ticks are not made up later: after the refusal three ticks take 10 to 7.
    Tick(20);
    EXPECT_EQ(order->mAvailableTime, 10) << "paused while the dialog is open";
    EXPECT_TRUE(Order::IsListed(order));
    Answer("PanelStartOrder", false);
    Tick(3);
    EXPECT_EQ(order->mAvailableTime, 7);
}

TEST_F(OrderListTest, ANewRowStandsBeforeTheFirstRowWithMoreTimeLeft) {
    Build();
    for (int seconds : {500, 700, 600}) Offer(seconds);
    Order* middle = Offer(650);
    // The mItems position and the sibling index are two different orders. The 650 offer is
    // mItems[3] but has sibling index 1, the same number as the mItems position of 700, the first
    // added offer with more time.
    EXPECT_EQ(OrderRow(3)->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(Orders()->mItems[3]->mOrder, middle) << "the rows keep the order of adding";
    Offer(900);
    EXPECT_EQ(OrderRow(4)->transform()->GetSiblingIndex(), 4) << "none has more time: it stays last";
}

TEST_F(OrderListTest, TheOfferListsOneLinePerServiceAndGrowsWithThem) {
    Build();
    Player::mLevel = 20;
    Order* order = Offer(600);
    OpenOrders();
    auto* dialog = game::Interface::mPanelStartOrder.Get();
    Tap(OrderRow(0));
    Settle();
    int shown = 0;
    for (engine::Text* line : {dialog->mEngine.Get(), dialog->mWheel.Get(), dialog->mChassis.Get(),
                               dialog->mWindow.Get(), dialog->mLight.Get(), dialog->mDashboard.Get()})
        shown += line->gameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(order->mServices.size()));
    const float height = static_cast<const engine::RectTransform*>(dialog->transform())->SizeDelta().y;
    // The sum below would also hold if the services block had no height at all; this check makes
    // sure that the dialog really grew.
    EXPECT_GT(height, dialog->mHeight);
    EXPECT_FLOAT_EQ(height, dialog->mHeight + dialog->mServices->GetRect().height);
}

TEST_F(OrderListTest, AcceptingBringsTheCarInAndClosesTheList) {
    Build();
    Order* order = Offer(600);
    OpenOrders();
    Tap(OrderRow(0));
    Settle();
    Answer("PanelStartOrder", true);
    ASSERT_NE(Player::mCar.Get(), nullptr);
    // The same order object changes owner, from the list to the workshop car. It is not copied, so
    // the pointer from Offer() stays usable for the checks below.
    EXPECT_EQ(Player::mCar->mOrder.get(), order);
    EXPECT_EQ(order->mStatus, OrderStatusState::Workshop);
    EXPECT_FALSE(Order::IsListed(order));
    EXPECT_TRUE(Orders()->mItems.empty());
    EXPECT_FALSE(Shown(Orders())) << "the list went back";
    EXPECT_TRUE(Shown(game::Interface::mPanelRightSingle.Get())) << "the parking is offered";
}

TEST_F(OrderListTest, ADoubleTapOnTheOffersOkOrTheReplaceYesActsOnce) {
    Build();
    Order* first = Offer(600);
    Order* second = Offer(700);
    Order* third = Offer(800);
    OpenOrders();
    Tap(OrderRow(0));
    Settle();
    // There is no Settle() between the two taps, so the second arrives while the first is still
    // being carried out. Two more offers are in the list to show whether it takes another one.
    Tap("PanelStartOrder/ButtonOk");
    Tap("PanelStartOrder/ButtonOk");
    Settle();
    EXPECT_EQ(Player::mCar->mOrder.get(), first);
    EXPECT_TRUE(Order::IsListed(second) && Order::IsListed(third)) << "the second tap took nothing else";
    EXPECT_EQ(Orders()->mItems.size(), 2u);

    OpenOrders();
    // The first order has left the list, so mItems[0] is now the second offer.
    Tap(Orders()->mItems[0]->gameObject());
    Settle();
    Answer("PanelStartOrder", true);
    Tap("PanelQuestion/ButtonOk");
    Tap("PanelQuestion/ButtonOk");
    Settle();
    EXPECT_EQ(Player::mCar->mOrder.get(), second);
    EXPECT_EQ(Parking()->mItems.size(), 1u) << "one car parked";
    EXPECT_TRUE(Order::IsListed(third));
}

TEST_F(OrderListTest, ReplacingAsksAndNoLeavesBothCarsWhereTheyWere) {
    Build();
    Order* first = Offer(600);
    Order* second = Offer(700);
    OpenOrders();
    Tap(OrderRow(0));
    Settle();
    Answer("PanelStartOrder", true);
    ASSERT_EQ(Player::mCar->mOrder.get(), first);

    OpenOrders();
    Tap(OrderRow(0));
    Settle();
    Answer("PanelStartOrder", true);
    EXPECT_TRUE(Shown(game::Interface::mPanelQuestion.Get())) << "a car is there: the replace question";
    Answer("PanelQuestion", false);
    EXPECT_EQ(Player::mCar->mOrder.get(), first);
    // The offer must stay in the list until the question is answered with yes. If it were taken
    // when the dialog is accepted, a no would leave it without its row.
    EXPECT_TRUE(Order::IsListed(second));
    EXPECT_TRUE(Orders()->mItems[0]->mTiminig) << "the row counts again";
    EXPECT_TRUE(Parking()->mItems.empty());

    // The list is still open after the refusal, so the same row can be tapped again without
    // opening it anew.
    Tap(OrderRow(0));
    Settle();
    Answer("PanelStartOrder", true);
    Answer("PanelQuestion", true);
    EXPECT_EQ(Player::mCar->mOrder.get(), second);
    ASSERT_EQ(Parking()->mItems.size(), 1u);
    EXPECT_EQ(Parking()->mItems[0]->mOrder.get(), first);
    EXPECT_EQ(first->mStatus, OrderStatusState::Parking);
    EXPECT_TRUE(Orders()->mItems.empty());
}

TEST_F(OrderListTest, ClosingTheListMarksEveryOfferSeenAndClearsTheBadge) {
    Build();
    Order* a = Offer(600);
    Order* b = Offer(700);
    EXPECT_EQ(Orders()->mItems[0]->mBackground->color, game::Content::mColorNew);
    Player::mNewOrders = true;
    // Neither row is tapped, so the marks can only come off through closing the list.
    OpenOrders();
    Tap("PanelBottom/ButtonBack");
    Settle();
    EXPECT_FALSE(a->mNew || b->mNew);
    EXPECT_FALSE(Player::mNewOrders);
    EXPECT_EQ(Orders()->mItems[0]->mBackground->color, engine::Color::White());
    EXPECT_FALSE(Shown(Orders()));
}

TEST_F(OrderListTest, TheTutorialKeepsExactlyOneTutorialOrder) {
    Build();
    game::Tutorial::mActive = true;
    // Elsewhere a time of 0 ends an offer, but the tutorial order carries 0 from the start and has
    // to outlast that. Count and values are fixed for each tick, not that it is the same object.
    for (int i = 0; i < 5; ++i) {
        Tick();
        ASSERT_EQ(Orders()->mItems.size(), 1u) << "tick " << i;
        ASSERT_EQ(Order::mList.size(), 1u);
        const Order& order = *Order::mList.front();
        EXPECT_EQ(order.mClient, 11);
        EXPECT_EQ(order.mAvailableTime, 0);
        EXPECT_FALSE(Orders()->mItems[0]->mTime->gameObject()->ActiveSelf()) << "no time shown";
    }
    // The flag is static and not part of the fixture object, so the test puts it back itself.
    game::Tutorial::mActive = false;
}

TEST_F(OrderListTest, DuringTheTutorialTheRowBeingAnsweredStays) {
    Build();
    game::Tutorial::mActive = true;
    Tick();
    Order* tutorial = Order::mList.front().get();
    OpenOrders();
    Tap(OrderRow(0));
    Settle();
    // The clock goes on while the player reads the offer.
    Tick(3);
    ASSERT_TRUE(Order::IsListed(tutorial)) << "the open offer keeps its row";
    Answer("PanelStartOrder", true);
    ASSERT_NE(Player::mCar.Get(), nullptr);
    EXPECT_EQ(Player::mCar->mOrder.get(), tutorial);
    // The next tick puts a fresh tutorial order into the empty list.
    Tick();
    EXPECT_EQ(Orders()->mItems.size(), 1u);
    game::Tutorial::mActive = false;
}

TEST_F(OrderListTest, TheTopBarOpensTheThreeLists) {
    Build();
    // The casts to Component give the three pairs one common type, which the braced list in the
    // loop needs, as its elements must not differ in type.
    for (auto [button, screen] : {std::pair{"PanelTop/ButtonOrders", static_cast<engine::Component*>(Orders())},
                                  std::pair{"PanelTop/ButtonParking", static_cast<engine::Component*>(Parking())},
                                  std::pair{"PanelTop/ButtonAuctions", static_cast<engine::Component*>(Auctions())}}) {
        Tap(button);
        Settle();
        EXPECT_TRUE(Shown(screen)) << button;
        EXPECT_EQ(game::PanelMain::mPanelSelected.Get(), screen);
        Tap("PanelBottom/ButtonBack");
        Settle();
        EXPECT_FALSE(Shown(screen)) << button;
    }
}

}  // namespace
}  // namespace bhtest
