// The orders in the real main scene with the real car models, started as
// the executable starts the game and played through the pointer: an order arrives in the first
// second, is accepted from the list, goes to the parking and back; the
// first auction is bid up to a win and the car replaces the one in the
// workshop; the game quits, and a fresh start finds the same offers, the
// same workshop car and the same parking.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/ui/Selectable.h"
#include "game/main/Level.h"
#include "game/orders/Order.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelParking.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/Car.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Workshop.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/game/orders/ScriptedRandom.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

// What identifies an offer across a restart.
using OfferKey = std::tuple<int, int, int, int, int, int>;
std::vector<OfferKey> Offers() {
    std::vector<OfferKey> keys;
    for (const auto& o : Order::mList)
        keys.emplace_back(static_cast<int>(o->mType), static_cast<int>(o->mCar), o->mClient, o->mCash, o->mPrice,
                          o->mAvailableTime);
    return keys;
}

class OrdersGame : public CoreTest {
protected:
    void TearDown() override {
        mWorld.reset();
        CoreTest::TearDown();
    }

    // A start of the game in a new world (a new process, as far as the
    // game's state goes), up to its first frame.
    void Start() {
        mWorld.reset();
        bh::testing::ResetGame();
        engine::Files::SetPersistentDataPath(mDir);
        mWorld = std::make_unique<engine::World>();
        ASSERT_TRUE(bh::testing::StartGame(*mWorld));
        mWorld->Step(1.0f / 60.0f);
    }

    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        const auto tap = bh::testing::TapWidget(*mWorld, go);
        ASSERT_TRUE(tap) << go->Name() << ": the press landed on \"" << tap.hitName << "\"";
        mWorld->StepFrames(60);
    }
    void Tap(std::string_view path) {
        Tap(bh::testing::FindWidget(*mWorld, std::string("Canvas/") + std::string(path)));
    }

    std::unique_ptr<engine::World> mWorld;
};

TEST_F(OrdersGame, AnOrderAndAnAuctionCarFromArrivalToASavedRestart) {
    Start();
    // A player past the guided tutorial: the game saves from now on.
    Player::mTutorial = true;
    mWorld->StepFrames(60);
    ASSERT_EQ(Interface::mPanelOrders->mItems.size(), 1u) << "an empty list gets an order in the first second";
    Order* order = Interface::mPanelOrders->mItems[0]->mOrder;

    Tap("PanelTop/ButtonOrders");
    Tap(Interface::mPanelOrders->mItems[0]->gameObject());
    Tap("PanelStartOrder/ButtonOk");
    ASSERT_NE(Player::mCar.Get(), nullptr);
    ASSERT_EQ(Player::mCar->mOrder.get(), order);

    // To the parking and back.
    Tap("PanelRightSingle/Button");
    Tap("PanelQuestion/ButtonOk");
    ASSERT_EQ(Player::mCar.Get(), nullptr);
    ASSERT_EQ(Interface::mPanelParking->mItems.size(), 1u);
    Tap("PanelTop/ButtonParking");
    Tap(Interface::mPanelParking->mItems[0]->gameObject());
    Tap("PanelQuestion/ButtonOk");
    ASSERT_NE(Player::mCar.Get(), nullptr);
    ASSERT_EQ(Player::mCar->mOrder.get(), order);
    EXPECT_TRUE(Interface::mPanelParking->mItems.empty());

    // The first auction car, bid up to a win against bidders held to 80 % of its value.
    ASSERT_FALSE(Interface::mPanelAuctions->mItems.empty());
    Order* auction = Interface::mPanelAuctions->mItems[0]->mOrder;
    Player::SetCash(2 * auction->mPrice);
    const int cash = Player::mCash;
    Tap("PanelTop/ButtonAuctions");
    ScriptedRandom::Install()
        .Float(0.8f, 1.1f, 0.8f)
        .Float(0.8f, 1.1f, 0.8f)
        .AlwaysFloat(0.25f, 0.75f, 0.5f)
        .AlwaysInt(0, 10, 3);
    const auto row = bh::testing::TapWidget(*mWorld, Interface::mPanelAuctions->mItems[0]->gameObject());
    ASSERT_TRUE(row);
    PanelAuction* dialog = Interface::mPanelAuction.Get();
    for (int i = 0; i < 12 && !dialog->mStopped; ++i) {
        if (dialog->mBidUp->IsInteractable()) {
            ASSERT_TRUE(bh::testing::TapWidget(*mWorld, "Canvas/PanelAuction/BidUp"));
        }
        mWorld->StepFrames(160);
    }
    ASSERT_TRUE(mWorld->StepUntil([&] { return dialog->mStopped; }, 400));
    ASSERT_EQ(dialog->mWhoBitUp, 0) << "the player leads when the round runs out";
    const int paid = auction->mCosts;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Player::mCash, cash - paid);
    mWorld->StepFrames(60);
    Tap("PanelQuestion/ButtonOk");  // to the workshop
    Tap("PanelQuestion/ButtonOk");  // the car there goes to the parking
    ASSERT_EQ(Player::mCar->mOrder.get(), auction);
    ASSERT_EQ(Interface::mPanelParking->mItems.size(), 1u);
    EXPECT_EQ(Interface::mPanelParking->mItems[0]->mOrder.get(), order);

    const std::vector<OfferKey> offers = Offers();
    const int orderCash = order->mCash;
    mWorld->NotifyApplicationQuit();

    Start();
    EXPECT_EQ(Offers(), offers);
    EXPECT_EQ(Interface::mPanelOrders->mItems.size() + Interface::mPanelAuctions->mItems.size(), offers.size());
    ASSERT_NE(Player::mCar.Get(), nullptr);
    EXPECT_EQ(Player::mCar->mOrder->mType, OrderState::Auction);
    EXPECT_EQ(Player::mCar->mOrder->mCosts, paid);
    ASSERT_EQ(Interface::mPanelParking->mItems.size(), 1u);
    EXPECT_EQ(Interface::mPanelParking->mItems[0]->mOrder->mCash, orderCash);
    EXPECT_EQ(Player::mCash, cash - paid);
}

}  // namespace
}  // namespace game::test
