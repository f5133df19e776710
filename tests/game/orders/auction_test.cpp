// Auctions through the real canvas, with the bidders' draws scripted: the
// opening bid, the bidders answering each other up to their limits, the
// player's bid button against the cash, winning, losing, leaving, the coin
// buy-out and the list's tick.

#include "engine/core/Time.h"
#include "game/core/Tutorial.h"
#include "game/screens/PanelCoins.h"
#include "tests/game/orders/OrderWorld.h"

namespace bhtest {
namespace {

using game::Order;
using game::OrderState;
using game::OrderStatusState;
using game::Player;
using game::test::ScriptedRandom;

class AuctionTest : public OrderWorld {
protected:
    // An auction car worth `value`, its dialog opened from its row with the
    // bidders' limit factors f1 and f2; every bidder's wait is 2.5 s and the
    // player is answered by bidder one.
    Order* Open(int value, float f1, float f2) {
        Order* auction = Offer(600, CarState::Car_1, OrderState::Auction);
        // The value must be set before the row is tapped, since the dialog works out its prices
        // from it on opening.
        auction->mPrice = value;
        OpenAuctions();
        // Installed after the offer and the list are made, so that their draws cannot use up the
        // scripted values, and before the tap, because opening the dialog draws the limits.
        ScriptedRandom& random = ScriptedRandom::Install();
        // The two limit factors share the same bounds and are handed out in the order queued, f1
        // first. The bounds are looked up by exact value, so they must match the dialog's own
        // draws, or the seeded fallback answers instead. The 0.5 is a share of the five-second
        // round, which gives the 2.5 s wait.
        random.Float(0.8f, 1.1f, f1).Float(0.8f, 1.1f, f2).AlwaysFloat(0.25f, 0.75f, 0.5f).AlwaysInt(0, 10, 3);
        Tap(AuctionRow(0));
        return auction;
    }
    // Tests compare this with a reading taken earlier, so the count the statistics start from does
    // not matter; -1 stands for no statistic.
    static int Achieved() { return game::Achievement::mAuction != nullptr ? game::Achievement::mAuction->mCount : -1; }
    // Seconds of frames.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(AuctionTest, OpeningPlacesABiddersBidInTheSameFrameAndStartsARound) {
    Build();
    Player::mCash = 100000;
    Open(10000, 0.9f, 1.0f);
    game::PanelAuction* dialog = Auction();
    EXPECT_EQ(dialog->mClient1MaxPrice, 9000);
    EXPECT_EQ(dialog->mClient2MaxPrice, 10000);
    EXPECT_EQ(dialog->mBitUpClientPrice, 900);
    EXPECT_EQ(dialog->mBitUpPlayerPrice, 450);
    // Opening price 5,000 plus one step, by bidder one.
    EXPECT_EQ(dialog->mPrice, 5900);
    EXPECT_EQ(dialog->mWhoBitUp, 1);
    // The tolerance leaves room for about three frames spent on the tap itself.
    EXPECT_NEAR(dialog->mTime, 5.0f, 0.05f);
    EXPECT_EQ(dialog->mPlayerPrice, 6350);
    EXPECT_TRUE(dialog->mClient1PriceInfo->gameObject()->ActiveSelf());
    EXPECT_FALSE(dialog->mPlayerPriceInfo->gameObject()->ActiveSelf()) << "the player has not bid";
    EXPECT_TRUE(dialog->mBidUp->IsInteractable());
    EXPECT_FALSE(Auctions()->mItems[0]->mTiminig) << "the row waits while the dialog deals with it";
}

// From 5,900 the bidders take turns in steps of 900. At 8,600 bidder one's full step would reach
// 9,500, above its limit, so it bids exactly 9,000; bidder two then goes to 9,900. A bid restarts
// the five-second round, so 5.2 s without an answer ends it.
TEST_F(AuctionTest, BiddersAnswerEachOtherUpToTheirLimitsThenTheLeaderWins) {
    Build();
    Player::mCash = 100000;
    const int cash = Player::mCash;
    Order* auction = Open(10000, 0.9f, 1.0f);
    game::PanelAuction* dialog = Auction();
    // Each answer comes 2.5 s after the last bid; bidder one stops at 9,000.
    const std::pair<int, int> steps[] = {{2, 6800}, {1, 7700}, {2, 8600}, {1, 9000}, {2, 9900}};
    for (const auto& [who, price] : steps) {
        Wait(2.5f);
        EXPECT_EQ(dialog->mWhoBitUp, who);
        EXPECT_EQ(dialog->mPrice, price);
    }
    // Bidder one is at its limit: nobody answers, the round runs out.
    Wait(5.2f);
    EXPECT_TRUE(dialog->mStopped);
    EXPECT_FALSE(Order::IsListed(auction)) << "a lost auction is dropped";
    EXPECT_TRUE(Auctions()->mItems.empty());
    EXPECT_EQ(Player::mCash, cash) << "nothing paid";
    Settle();
    EXPECT_FALSE(Shown(dialog));
    EXPECT_FALSE(Shown(game::Interface::mPanelQuestion.Get()));
}

// The next bid costs 5,900 + 450 = 6,350, more than the 6,000 in cash. The tap must still land on
// the disabled button, because Tap reports a miss as a failure.
TEST_F(AuctionTest, TheBidButtonNeedsCashAboveTheNextBid) {
    Build();
    Player::mCash = 6000;
    Open(10000, 0.9f, 1.0f);
    game::PanelAuction* dialog = Auction();
    ASSERT_EQ(dialog->mPlayerPrice, 6350);
    EXPECT_FALSE(dialog->mBidUp->IsInteractable());
    EXPECT_FALSE(dialog->mBidUpPriceInfo->gameObject()->ActiveSelf());
    Tap("PanelAuction/BidUp");
    EXPECT_NE(dialog->mWhoBitUp, 0) << "a bid the player cannot pay is not placed";
}

// Both limits are 8,000, the bidders' step is 600 and the player's 300. The player's 5,900, 6,800
// and 7,700 are answered with 6,500, 7,400 and 8,000, the last cut to the limit. The player's
// 8,300 is then beyond both bidders.
TEST_F(AuctionTest, WinningChargesTheCurrentBidAndCountsTheAuction) {
    Build();
    Player::mCash = 20000;
    const int counted = Achieved();
    Order* auction = Open(10000, 0.8f, 0.8f);
    game::PanelAuction* dialog = Auction();
    ASSERT_EQ(dialog->mPrice, 5600);
    // The player answers every bid until both bidders are past their limits.
    for (int bid : {5900, 6800, 7700, 8300}) {
        Tap("PanelAuction/BidUp");
        EXPECT_EQ(dialog->mPrice, bid);
        EXPECT_EQ(dialog->mWhoBitUp, 0);
        EXPECT_FALSE(dialog->mBidUp->IsInteractable()) << "the leader cannot outbid itself";
        // 2.6 s lets the 2.5 s answer arrive. After 8,300 no answer is due, so the wait for the
        // end of the round starts at once.
        if (bid < 8300) Wait(2.6f);
    }
    Wait(5.2f);
    EXPECT_TRUE(dialog->mStopped);
    // The charge falls when the round ends, before the question about the car is answered; the
    // same sum is kept as the order's cost.
    EXPECT_EQ(Player::mCash, 20000 - 8300);
    EXPECT_EQ(auction->mCosts, 8300);
    EXPECT_EQ(Achieved(), counted + 1);
    Settle();
    EXPECT_TRUE(Shown(game::Interface::mPanelQuestion.Get())) << "where does the car go?";
    Answer("PanelQuestion", true);
    ASSERT_NE(Player::mCar.Get(), nullptr);
    EXPECT_EQ(Player::mCar->mOrder.get(), auction);
    EXPECT_EQ(auction->mStatus, OrderStatusState::Workshop);
    EXPECT_FALSE(Order::IsListed(auction));
    EXPECT_TRUE(Auctions()->mItems.empty());
}

// Same bidding as in the winning test, up to 8,300. Answering no changes just where the car goes:
// the price paid stays on the order as its cost.
TEST_F(AuctionTest, AWonCarLeftOutOfTheWorkshopGoesToTheParking) {
    Build();
    Player::mCash = 20000;
    Order* auction = Open(10000, 0.8f, 0.8f);
    for (int i = 0; i < 4; ++i) {
        Tap("PanelAuction/BidUp");
        Wait(2.6f);
    }
    Wait(5.2f);
    Settle();
    Answer("PanelQuestion", false);
    ASSERT_EQ(Parking()->mItems.size(), 1u);
    EXPECT_EQ(Parking()->mItems[0]->mOrder.get(), auction);
    EXPECT_EQ(auction->mStatus, OrderStatusState::Parking);
    EXPECT_EQ(auction->mCosts, 8300);
    EXPECT_FALSE(Shown(Auctions()));
}

TEST_F(AuctionTest, LeavingDropsTheAuctionWithNothingPaid) {
    Build();
    Player::mCash = 100000;
    Order* auction = Open(10000, 0.9f, 1.0f);
    Tap("PanelAuction/Cancel");
    EXPECT_FALSE(Order::IsListed(auction));
    EXPECT_TRUE(Auctions()->mItems.empty());
    EXPECT_EQ(Player::mCash, 100000);
    EXPECT_TRUE(Auction()->mStopped);
    // The bidders are gone with it: nothing moves while the dialog hides.
    Wait(3.0f);
    EXPECT_EQ(Auction()->mOrder, nullptr);
}

// The price is 10,000 / 100 = 100 coins, leaving 50 of the 150. The order keeps a cost of 0, and
// the auction statistic is not raised, unlike after a win by bidding.
TEST_F(AuctionTest, BuyingOutForCoinsTakesTheCarWithoutCostOrCount) {
    Build();
    Player::mCash = 100000;
    Player::mCoins = 150;
    const int counted = Achieved();
    Order* auction = Open(10000, 0.9f, 1.0f);
    Tap("PanelAuction/Coins");
    Settle();
    EXPECT_TRUE(Auction()->mBuyByCoins);
    EXPECT_TRUE(Auction()->mStopped);
    Answer("PanelQuestion", true);
    EXPECT_EQ(Player::mCoins, 50) << "the value / 100 in coins";
    EXPECT_EQ(Player::mCash, 100000);
    ASSERT_NE(Player::mCar.Get(), nullptr);
    EXPECT_EQ(Player::mCar->mOrder.get(), auction);
    EXPECT_EQ(auction->mCosts, 0);
    EXPECT_EQ(Achieved(), counted);
}

TEST_F(AuctionTest, DecliningTheBuyOutResumesTheRoundWhereItStood) {
    Build();
    Player::mCash = 100000;
    Open(10000, 0.9f, 1.0f);
    game::PanelAuction* dialog = Auction();
    Wait(1.0f);
    Tap("PanelAuction/Coins");
    // Read before Settle, whose 60 frames pass with the question open and must not use up the
    // round.
    const float left = dialog->mTime;
    Settle();
    EXPECT_FLOAT_EQ(dialog->mTime, left) << "the round stands still during the question";
    Answer("PanelQuestion", false);
    EXPECT_FALSE(dialog->mStopped);
    EXPECT_FALSE(dialog->mBuyByCoins);
    EXPECT_TRUE(Shown(dialog));
    // Hiding the question takes another 60 frames, so about a second of the round is gone by now,
    // hence the 1.5 s margin. With the second before the question that makes about 2 s, short of
    // the 2.5 s after which bidder two would bid and restart the round.
    EXPECT_LT(dialog->mTime, left);
    EXPECT_GT(dialog->mTime, left - 1.5f);
}

// The buy-out costs 100 coins and the player has 5. Both questions use the same panel, so the
// first Answer confirms the buy-out and the second declines to get more coins.
TEST_F(AuctionTest, TooFewCoinsAskForMoreAndNoResumesTheRound) {
    Build();
    Player::mCash = 100000;
    Player::mCoins = 5;
    Order* auction = Open(10000, 0.9f, 1.0f);
    Tap("PanelAuction/Coins");
    Settle();
    Answer("PanelQuestion", true);
    // The not-enough-coins question follows; no goes back to the bidding.
    EXPECT_TRUE(Shown(game::Interface::mPanelQuestion.Get()));
    Answer("PanelQuestion", false);
    EXPECT_EQ(Player::mCoins, 5);
    EXPECT_TRUE(Order::IsListed(auction));
    EXPECT_FALSE(Auction()->mStopped);
    EXPECT_TRUE(Shown(Auction()));
}

TEST_F(AuctionTest, BackFromTheCoinScreenTheBuyOutIsAskedAgain) {
    Build();
    Player::mCash = 100000;
    Player::mCoins = 5;
    Open(10000, 0.9f, 1.0f);
    Tap("PanelAuction/Coins");
    Settle();
    Answer("PanelQuestion", true);
    // Not enough coins: yes opens the coin screen.
    Answer("PanelQuestion", true);
    ASSERT_TRUE(Shown(game::Interface::mPanelCoinsInstant.Get()));
    // Stands in for a purchase on the coin screen. Going back does not spend the coins by itself:
    // the buy-out must be confirmed again, and then 200 - 100 = 100 remain.
    Player::mCoins = 200;
    game::Interface::mPanelCoinsInstant->Back();
    Settle();
    EXPECT_TRUE(Shown(game::Interface::mPanelQuestion.Get())) << "the buy-out question again";
    Answer("PanelQuestion", true);
    EXPECT_EQ(Player::mCoins, 100);
    ASSERT_NE(Player::mCar.Get(), nullptr);
}

TEST_F(AuctionTest, ADoubleTapOnABidOrAnAnswerActsOnce) {
    Build();
    Player::mCash = 20000;
    Open(10000, 0.8f, 0.8f);
    game::PanelAuction* dialog = Auction();
    // The first tap makes the player the leader, which disables the button, so the second adds
    // nothing.
    Tap("PanelAuction/BidUp");
    Tap("PanelAuction/BidUp");
    EXPECT_EQ(dialog->mPrice, 5900) << "one bid";
    for (int i = 0; i < 3; ++i) {
        Wait(2.6f);
        Tap("PanelAuction/BidUp");
    }
    Wait(5.2f);
    // The round is over and the 8,300 already charged, so any later change would come from the
    // answers. An empty parking shows that the second yes did not place the car again.
    const int cash = Player::mCash;
    Settle();
    // Two taps on yes while the question hides: one car taken, nothing paid twice.
    Tap("PanelQuestion/ButtonOk");
    Tap("PanelQuestion/ButtonOk");
    Settle();
    ASSERT_NE(Player::mCar.Get(), nullptr);
    EXPECT_EQ(Player::mCash, cash);
    EXPECT_TRUE(Parking()->mItems.empty());
}

// A car with 2 s left is gone after two ticks, while the countdown to the next one goes from 100
// to 98. Setting that countdown to 1 makes the next tick the one that brings a car: the tutorial
// skips the car but still restarts the countdown, and with the tutorial off one car is listed and
// the new-auctions flag is raised.
TEST_F(AuctionTest, TheTickDropsExpiredCarsAndTheTutorialGetsNone) {
    Build();
    Order* soon = Offer(2, CarState::Car_1, OrderState::Auction);
    Order::mGenerateTimeAuction = 100;
    Tick(2);
    EXPECT_FALSE(Order::IsListed(soon));
    EXPECT_TRUE(Auctions()->mItems.empty());
    EXPECT_EQ(Order::mGenerateTimeAuction, 98) << "the countdown runs with an empty list too";

    game::Tutorial::mActive = true;
    Order::mGenerateTimeAuction = 1;
    Tick();
    EXPECT_TRUE(Auctions()->mItems.empty());
    EXPECT_GE(Order::mGenerateTimeAuction, 20) << "the countdown restarts";
    game::Tutorial::mActive = false;
    Order::mGenerateTimeAuction = 1;
    Tick();
    EXPECT_EQ(Auctions()->mItems.size(), 1u);
    EXPECT_TRUE(Player::mNewAuctions);
}

TEST_F(AuctionTest, TheCoinButtonIsGoneOnWindowsPhone) {
    // Set before Build so that the dialog is made with this platform already in force.
    engine::Platform::SetKind(engine::PlatformKind::WindowsPhone);
    Build();
    EXPECT_FALSE(Auction()->mBuyCoins->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace bhtest
