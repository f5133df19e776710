// The menu screens' two ways into the order screens, in the workshop world
// of the order tests (a small car for every model): the test panel's car
// buttons put a fresh order into the workshop, parking the car that stood
// there without a question, and the instant coin screen's own close button,
// over the auctions list, asks the auction's coin buy-out again.

#include <gtest/gtest.h>

#include <string>

#include "game/core/Helper.h"
#include "game/screens/PanelCoins.h"
#include "game/screens/PanelTest.h"
#include "game/workshop/Car.h"
#include "tests/game/orders/OrderWorld.h"

namespace bhtest {
namespace {

using game::Interface;
using game::Order;
using game::OrderState;
using game::Player;
using game::test::ScriptedRandom;

// Drives the order screens through taps on named buttons and reads the outcome from the shared
// static state in Player, Interface and Order. Each test calls Build before anything else, since
// the panels and the workshop it looks up come from there. A tap is followed by Settle, so the
// checks see the screens after the change has run its course. The parameterised suite covers
// single buttons on an empty workshop, and the plain tests cover sequences in which an earlier car
// or dialog matters.
class MenusOrders : public OrderWorld {
protected:
    game::PanelTest* TestPanel() { return Under("PanelTest")->GetComponent<game::PanelTest>(); }
    void OpenTestPanel() {
        TestPanel()->Show();
        Settle();
    }
    bool BarOffersParking() const { return Shown(Interface::mPanelRightSingle.Get()); }
};

struct CarButton {
    const char* name;
    // Object name below "PanelTest/", joined to that prefix to form the path that is tapped.
    const char* button;
    CarState car;
    OrderState kind;
};
// GoogleTest finds this by argument lookup and prints the row's name in failure messages instead
// of its raw bytes.
void PrintTo(const CarButton& c, std::ostream* os) { *os << c.name; }

class TestPanelCars : public MenusOrders, public ::testing::WithParamInterface<CarButton> {};

TEST_P(TestPanelCars, AButtonPutsAFreshOrderOfItsModelIntoTheEmptyWorkshop) {
    const CarButton& c = GetParam();
    Build();
    OpenTestPanel();
    Tap(std::string("PanelTest/") + c.button);
    Settle();
    game::Car* car = Player::mCar.Get();
    // Fatal checks here, because the lines below dereference the car and its order.
    ASSERT_NE(car, nullptr) << "a car in the workshop";
    ASSERT_TRUE(car->mOrder);
    EXPECT_EQ(car->mOrder->mCar, c.car);
    EXPECT_EQ(car->mOrder->mType, c.kind);
    EXPECT_FALSE(Order::IsListed(car->mOrder.get())) << "a car in the workshop is not an offered order";
    EXPECT_EQ(Player::mLevel, 100);
    EXPECT_EQ(Player::mCash, 1000000);
    for (const auto& licence : game::Career::mLicences) EXPECT_TRUE(licence->mBought);
    EXPECT_TRUE(BarOffersParking()) << "the right bar shows its to-parking button";
    EXPECT_FALSE(Shown(TestPanel()));
}

// The scene button's number: 1 a client, any other an auction car.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TestPanelCars,
    ::testing::Values(CarButton{"client_car_3", "Car3Client", CarState::Car_3, OrderState::Client},
                      CarButton{"auction_car_5", "Car5Auction", CarState::Car_5, OrderState::Auction},
                      CarButton{"client_car_7", "Car7Client", CarState::Car_7, OrderState::Client}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MenusOrders, AStateOtherThanOneGivesAnAuctionCar) {
    Build();
    // The world is built once, so from the second value on the call meets the car left by the one
    // before.
    for (int state : {0, 2, 7}) {
        TestPanel()->onCar2(state);
        Settle();
        ASSERT_NE(Player::mCar.Get(), nullptr);
        EXPECT_EQ(Player::mCar->mOrder->mType, OrderState::Auction) << state;
    }
}

TEST_F(MenusOrders, ACarAlreadyInTheWorkshopIsParkedFirstWithoutAQuestion) {
    Build();
    OpenTestPanel();
    Tap("PanelTest/Car1Client");
    Settle();
    ASSERT_NE(Player::mCar.Get(), nullptr);
    // Kept before the second tap, as mCar then refers to the new car; the address later proves
    // that the very same order was parked, not a copy.
    const Order* first = Player::mCar->mOrder.get();
    // The panel hides once a car button is used, so it has to be opened again.
    OpenTestPanel();
    Tap("PanelTest/Car4Client");
    Settle();
    EXPECT_FALSE(Shown(Interface::mPanelQuestion.Get())) << "no question";
    ASSERT_EQ(Parking()->mItems.size(), 1u);
    EXPECT_EQ(Parking()->mItems[0]->mOrder.get(), first) << "the old car's order waits in the parking";
    ASSERT_NE(Player::mCar.Get(), nullptr);
    EXPECT_EQ(Player::mCar->mOrder->mCar, CarState::Car_4);
}

TEST_F(MenusOrders, TheInstantCoinScreensCloseButtonAsksTheBuyOutAgainAndNoResumesTheBidding) {
    Build();
    // Cash is ample for the 10000 price, while 5 coins fall short of the buy-out, which is what
    // leads to the offer of more coins.
    Player::mCash = 100000;
    Player::mCoins = 5;
    Order* auction = Offer(600, CarState::Car_1, OrderState::Auction);
    auction->mPrice = 10000;
    OpenAuctions();
    ScriptedRandom& random = ScriptedRandom::Install();
    // Installed before the row is tapped, so the auction's draws are fixed: 0.9 then 1.0 for the
    // range 0.8 to 1.1, and constant values for the other two.
    random.Float(0.8f, 1.1f, 0.9f).Float(0.8f, 1.1f, 1.0f).AlwaysFloat(0.25f, 0.75f, 0.5f).AlwaysInt(0, 10, 3);
    Tap(AuctionRow(0));
    Settle();
    Tap("PanelAuction/Coins");
    Settle();
    // Built with the game's own conversion and kept, so the question after the detour can be
    // compared word for word.
    const std::string question =
        "Do you want to buy this car for " + std::to_string(game::Helper::ToCoinsVal(10000)) + " Coins?";
    ASSERT_EQ(Under("PanelQuestion/Question")->GetComponent<engine::Text>()->GetText(), question);
    Answer("PanelQuestion", true);
    // Too few coins: yes for more opens the instant coin screen.
    Answer("PanelQuestion", true);
    ASSERT_TRUE(Shown(Interface::mPanelCoinsInstant.Get()));
    Tap("PanelCoinsInstant/ButtonClose");
    Settle();
    EXPECT_FALSE(Shown(Interface::mPanelCoinsInstant.Get()));
    ASSERT_TRUE(Shown(Interface::mPanelQuestion.Get()));
    EXPECT_EQ(Under("PanelQuestion/Question")->GetComponent<engine::Text>()->GetText(), question)
        << "the same car at the same coin price";
    Answer("PanelQuestion", false);
    EXPECT_TRUE(Shown(Auction())) << "the auction dialog is back";
    EXPECT_FALSE(Auction()->mStopped) << "and the bidding resumes";
    // Declining leaves the auction on offer and the 5 coins unspent.
    EXPECT_TRUE(Order::IsListed(auction));
    EXPECT_EQ(Player::mCoins, 5);
}

}  // namespace
}  // namespace bhtest
