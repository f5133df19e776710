// The parking through the real canvas: parking from the single right bar,
// the empty line, the auction car's row, the condition read when parked,
// and taking a car back with and without another one in the workshop.

#include "engine/ui/RectTransform.h"
#include "game/core/Helper.h"
#include "tests/game/orders/OrderWorld.h"

namespace bhtest {
namespace {

using game::Order;
using game::OrderState;
using game::OrderStatusState;
using game::Player;

// Cars reach the parking in two ways here. Accept followed by ParkFromTheBar goes through the
// widgets and the workshop, while Parking()->Add places an order directly when only the rows
// matter.
class ParkingTest : public OrderWorld {
protected:
    // Accepts a fresh offer of the model from the order list.
    Order* Accept(CarState car = CarState::Car_1) {
        Order* order = Offer(600, car);
        OpenOrders();
        // Taps the last row, index 0 when there is one offer. The list must not be empty, because
        // size() - 1 is unsigned and would wrap.
        Tap(OrderRow(Orders()->mItems.size() - 1));
        Settle();
        Answer("PanelStartOrder", true);
        return order;
    }
    // The single right bar's parking question, answered yes.
    void ParkFromTheBar() {
        Tap("PanelRightSingle/Button");
        Settle();
        Answer("PanelQuestion", true);
    }
    static engine::Vector2 Position(const engine::Component* widget) {
        // The cast is unchecked, so the widget must sit on a RectTransform.
        return static_cast<const engine::RectTransform*>(widget->transform())->AnchoredPosition();
    }
};

TEST_F(ParkingTest, TheEmptyLineShowsOnlyWithoutCars) {
    Build();
    OpenParking();
    EXPECT_TRUE(Parking()->mInfo->gameObject()->ActiveSelf());
    // Compares with the English wording, so the test depends on the fixture running in English.
    EXPECT_EQ(Parking()->mInfo->GetText(), "Your Parking Area is empty");
    Tap("PanelBottom/ButtonBack");
    Settle();
    Accept();
    ParkFromTheBar();
    OpenParking();
    EXPECT_FALSE(Parking()->mInfo->gameObject()->ActiveSelf());
    EXPECT_EQ(Parking()->mItems.size(), 1u);
}

TEST_F(ParkingTest, TheBarParksTheCarBeforeItLeaves) {
    Build();
    Order* order = Accept();
    ParkFromTheBar();
    EXPECT_EQ(Player::mCar.Get(), nullptr);
    ASSERT_EQ(Parking()->mItems.size(), 1u);
    // Pointer equality shows that the order itself was moved to the parking and not copied.
    EXPECT_EQ(Parking()->mItems[0]->mOrder.get(), order);
    EXPECT_EQ(order->mStatus, OrderStatusState::Parking);
    EXPECT_FALSE(Shown(game::Interface::mPanelRightSingle.Get()));
}

TEST_F(ParkingTest, ACarParkedFromTheWorkshopShowsTheShareOfPartsAlreadyGood) {
    Build();
    Order* order = Accept();
    // front() on an empty vector is undefined, so the test stops here if the order has no damaged
    // part.
    ASSERT_GE(order->mUnits.size(), 1u);
    // One damaged part has been mended before the car is parked.
    order->mUnits.front().mStatusType = game::UnitStatus::Green;
    const int total = static_cast<int>(order->mCarData->mUnits.size());
    // One part was mended above, so it no longer counts as broken. With 20 parts on the car and 4
    // in the order, 3 are broken and the row reads 17 of 20, 85%.
    const int broken = static_cast<int>(order->mUnits.size()) - 1;
    ParkFromTheBar();
    EXPECT_EQ(Parking()->mItems[0]->mCondition->GetText(),
              std::to_string(game::Helper::ToPercent(total - broken, total)) + "%");
}

TEST_F(ParkingTest, AnAuctionCarsRowHasNoClientCashOrBonusTimeAndItsBoxesMoveUp) {
    Build();
    Parking()->Add(Order::Take(Order::GenerateTest(CarState::Car_1, OrderState::Auction)));
    // Added after the auction car, so its row also shows that the hidden fields and moved boxes
    // belong to one row and do not carry over to the next.
    Parking()->Add(Order::Take(Order::GenerateTest(CarState::Car_1, OrderState::Client)));
    const game::ParkingItem& auction = *Parking()->mItems[0];
    EXPECT_FALSE(auction.mClient->gameObject()->ActiveSelf());
    EXPECT_FALSE(auction.mCash->gameObject()->ActiveSelf());
    EXPECT_FALSE(auction.mBonusTimeRect->gameObject()->ActiveSelf());
    EXPECT_EQ(Position(auction.mPointsRect), engine::Vector2(38.0f, -32.0f));
    EXPECT_EQ(Position(auction.mConditionRect), engine::Vector2(-80.0f, -32.0f));
    const game::ParkingItem& client = *Parking()->mItems[1];
    EXPECT_TRUE(client.mClient->gameObject()->ActiveSelf());
    EXPECT_TRUE(client.mBonusTimeRect->gameObject()->ActiveSelf());
    EXPECT_EQ(Position(client.mPointsRect), engine::Vector2(136.0f, -77.0f));
    EXPECT_EQ(Position(client.mBonusTimeRect), engine::Vector2(136.0f, -28.0f));
}

TEST_F(ParkingTest, TakingACarBackIntoAnEmptyWorkshop) {
    Build();
    Order* order = Accept();
    ParkFromTheBar();
    OpenParking();
    Tap(Parking()->mItems[0]->gameObject());
    Settle();
    EXPECT_TRUE(Shown(game::Interface::mPanelQuestion.Get()));
    // Answering no leaves the panel open, which is why the row can be tapped again without
    // reopening the parking.
    Answer("PanelQuestion", false);
    EXPECT_EQ(Parking()->mItems.size(), 1u) << "no changes nothing";
    Tap(Parking()->mItems[0]->gameObject());
    Settle();
    Answer("PanelQuestion", true);
    // The next line reads through the car, so a missing one must end the test.
    ASSERT_NE(Player::mCar.Get(), nullptr);
    EXPECT_EQ(Player::mCar->mOrder.get(), order);
    EXPECT_EQ(order->mStatus, OrderStatusState::Workshop);
    EXPECT_TRUE(Parking()->mItems.empty());
    EXPECT_FALSE(Shown(Parking()));
    EXPECT_TRUE(Shown(game::Interface::mPanelRightSingle.Get()));
}

TEST_F(ParkingTest, TakingACarBackSwapsItWithTheCarInTheWorkshop) {
    Build();
    Order* parked = Accept(CarState::Car_1);
    ParkFromTheBar();
    // Possible because parking the first car emptied the workshop. Now one car is parked and
    // another stands in the workshop.
    Order* standing = Accept(CarState::Car_1);
    OpenParking();
    Tap(Parking()->mItems[0]->gameObject());
    Settle();
    Answer("PanelQuestion", true);
    EXPECT_EQ(Player::mCar->mOrder.get(), parked);
    // The count stays at one: the chosen car leaves its row and the car from the workshop gets
    // one.
    ASSERT_EQ(Parking()->mItems.size(), 1u);
    EXPECT_EQ(Parking()->mItems[0]->mOrder.get(), standing) << "the car that stood there is parked last";
    EXPECT_EQ(standing->mStatus, OrderStatusState::Parking);
}

TEST_F(ParkingTest, AnyNumberOfCarsCanBeParked) {
    Build();
    for (int i = 0; i < 12; ++i) Parking()->Add(Order::Take(Order::GenerateTest(CarState::Car_2, OrderState::Client)));
    EXPECT_EQ(Parking()->mItems.size(), 12u);
    // Each of the twelve orders was removed from the order list by Take before it was parked.
    EXPECT_TRUE(Order::mList.empty());
}

}  // namespace
}  // namespace bhtest
