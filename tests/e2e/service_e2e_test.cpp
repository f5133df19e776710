// A whole client service on the real Car_1 in the real main scene, played
// by pointer input: the order is accepted from the order list and its car
// comes into the workshop, a tap on the car and Yes start the service; the service screen reveals the damaged
// caliper and its tile takes the player to it; the wheel in the way comes
// off through the another-part-first dialog; the caliper comes off and is
// replaced after a wrong choice; both go back on; the summary counts to its
// end and its OK, pressed twice, pays once, counts and takes the car out;
// the saved files read back to that state. Then an auction car, won by
// bidding, whose missing part is bought new for cash: the summary sells it
// and counts the part among the costs.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/main/Level.h"
#include "game/orders/Order.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelParking.h"
#include "game/orders/PanelReplace.h"
#include "game/orders/PanelService.h"
#include "game/orders/Task.h"
#include "game/orders/TaskData.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/Car.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Workshop.h"
#include "tests/e2e/GameFixture.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/game/orders/ScriptedRandom.h"
#include "tests/support/GameStart.h"
#include "tests/support/ObjectTap.h"
#include "tests/support/ServicePlay.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

class ServiceGame : public GameTest {
protected:
    // The service screen of the order in the workshop, every part revealed:
    // it opens on the group given, and every tile shows a part of this order.
    void OpenServiceScreen(UnitState firstGroup) {
        ASSERT_TRUE(mPlay.RevealAll());
        const Order* order = Player::mCar->mOrder.get();
        EXPECT_EQ(Interface::mPanelService->mSelectedGroup, firstGroup);
        ASSERT_FALSE(Interface::mPanelService->mItems.empty());
        for (auto& item : Interface::mPanelService->mItems) {
            ASSERT_TRUE(item);
            ASSERT_TRUE(item->mUnit) << "every tile shows a part of this order";
            bool ours = false;
            for (const OrderUnit& unit : order->mUnits) ours = ours || item->mUnit == &unit;
            EXPECT_TRUE(ours) << item->mUnit->mData->mName;
        }
        Tap("PanelBottom/ButtonBack");
        ASSERT_FALSE(Shown("PanelService"));
    }
};

TEST_F(ServiceGame, AClientServiceOnTheRealCarFromTheFirstTapToThePayoutAndBack) {
    WritePlain("Main.dat", bh::testing::kTutorialsDone + std::string("|X"));
    engine::LogCapture log;
    StartGame();
    ASSERT_TRUE(Player::mWorkshop);
    Player::mDetachByWrench = 1000000;  // no detach goes to the unscrewing station
    Task* services = Task::Add(TaskData::Get("C1"));

    // The accepted order: a red caliper of the rear-right wheel, which the wheel covers.
    auto order = std::make_unique<Order>();
    order->mType = OrderState::Client;
    order->mCar = CarState::Car_1;
    order->mCarData = CarData::Get(CarState::Car_1);
    order->mClient = 2;
    order->mCash = 1000;
    order->mPlayerPoints = 20;
    order->mTime = 300.0f;
    order->mAvailableTime = 600;
    order->mServices.push_back(&ServiceData::mWheel.front());
    OrderUnit& entry = order->mUnits.emplace_back(order->mCarData->GetUnit(kCaliper));
    entry.mType = UnitState::Wheel;
    entry.mStatus = 20;
    entry.mStatusType = entry.mStatusBaseType = UnitStatus::Red;
    const Order* accepted = List(std::move(order));
    Tap("PanelTop/ButtonOrders");
    OrderItem* row = nullptr;
    for (auto& item : Interface::mPanelOrders->mItems)
        if (item && item->mOrder == accepted) row = item;
    Tap(row);
    Tap("PanelStartOrder/ButtonOk");
    mWorld.StepFrames(10);
    Car* car = Player::mCar.Get();
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->mOrder.get(), accepted);

    // A tap on the car, Yes, and the service runs.
    ASSERT_TRUE(bhtest::TapObject(mWorld, car->gameObject()));
    mWorld.StepFrames(30);
    Tap("PanelQuestion/ButtonOk");
    ASSERT_TRUE(Order::mService);
    Unit* caliper = Part(kCaliper);
    Unit* wheel = Part(kWheel);
    ASSERT_TRUE(caliper && wheel);

    // The service screen: one coin reveals the hidden part; its tile takes the player to it.
    Tap("PanelTop/ButtonService");
    ASSERT_TRUE(Shown("PanelService"));
    EXPECT_EQ(TextOf("PanelService/Services/Wheel/Count"), "1");
    Tap("PanelService/Coins");
    Tap("PanelQuestion/ButtonOk");
    ASSERT_EQ(Interface::mPanelService->mItems.size(), 1u);
    Tap(Interface::mPanelService->mItems.front().Get());
    ASSERT_EQ(car->mSelectedUnit.Get(), caliper);

    // The wheel is in the way: the dialog names it and takes it off.
    Tap("PanelLeft/ButtonRemove");
    ASSERT_TRUE(Shown("PanelAttachDetach"));
    Tap("PanelAttachDetach/ButtonOk");
    mWorld.StepFrames(60);
    EXPECT_FALSE(wheel->mAttached);
    Tap("PanelTop/ButtonService");
    Tap(Interface::mPanelService->mItems.front().Get());
    ASSERT_EQ(car->mSelectedUnit.Get(), caliper);
    Tap("PanelLeft/ButtonRemove");
    mWorld.StepFrames(60);
    EXPECT_FALSE(caliper->mAttached);

    // The replacement: a wrong part first, then the right one.
    Tap("PanelRight/ButtonDetached");
    ASSERT_TRUE(Shown("PanelDetached"));
    Tap(Tile(kCaliper));
    Tap("PanelDetached/Replace");
    ASSERT_TRUE(Shown("PanelReplace"));
    const std::string wrong = Interface::mPanelReplace->mItems.front()->mUnitData->mPart;
    ASSERT_NE(wrong, caliper->mData->mPart);
    Tap(Row(wrong));
    ASSERT_TRUE(Shown("PanelInfo"));
    Tap("PanelInfo/ButtonOk");
    Tap("PanelDetached/Replace");
    Tap(Row(caliper->mData->mPart));
    EXPECT_EQ(caliper->mOrderUnit->mStatusType, UnitStatus::Green);

    // Back on: the caliper, then the wheel over it; the order is done.
    Tap(Tile(kCaliper));
    Tap("PanelDetached/Attach");
    mWorld.StepFrames(60);
    Tap(Tile(kWheel));
    Tap("PanelDetached/Attach");
    mWorld.StepFrames(60);
    EXPECT_TRUE(caliper->mAttached && wheel->mAttached);
    ASSERT_TRUE(Shown("PanelEndOrder"));

    // The summary counts to its end; OK pays both bonuses and the points.
    CountSummaryToItsEnd();
    PanelEndOrder* summary = Interface::mPanelEndOrder;
    const int workshop = summary->mWorkshopTotal;
    const int time = summary->mTimeTotal;
    EXPECT_GT(time, 200);
    EXPECT_EQ(summary->mTotal, 1000 + workshop + time);
    EXPECT_EQ(TextOf("PanelEndOrder/Total/Count"), Helper::ToCash(summary->mTotal));
    const int cash = Player::mCash;
    const int points = Player::mPoints;
    // Two quick presses: the second lands while the summary hides.
    ASSERT_TRUE(bh::testing::TapWidget(mWorld, "/Canvas/PanelEndOrder/ButtonOk"));
    mWorld.StepFrames(2);
    bh::testing::TapWidget(mWorld, "/Canvas/PanelEndOrder/ButtonOk");
    mWorld.StepFrames(60);
    EXPECT_EQ(Player::mCash, cash + 1000 + workshop + time);
    EXPECT_EQ(Player::mPoints, points + 20);
    EXPECT_EQ(Achievement::mServices->mCount, 1);
    EXPECT_EQ(Achievement::mServicesCar1->mCount, 1);
    EXPECT_EQ(Achievement::mCash->mCount, 1000 + workshop + time);
    EXPECT_EQ(Achievement::mReplaced->mCount, 1);
    EXPECT_EQ(services->mDone, 1);
    EXPECT_EQ(Player::mCar.Get(), nullptr) << "the car has left";
    EXPECT_FALSE(Order::IsListed(accepted));

    ExpectNothingMissing(log);

    // What was saved reads back to the same state, once the payout's save,
    // written off the frame, is on disk.
    Data::WaitForSaves();
    const int savedCash = Player::mCash;
    const int savedPoints = Player::mPoints;
    Player::Reset();
    Achievement::Reset();
    Task::Reset();
    TaskData::Reset();
    TaskData::Init();
    Player::Load();
    Achievement::Load();
    TaskData::Load();
    Task::Load();
    EXPECT_EQ(Player::mCash, savedCash);
    EXPECT_EQ(Player::mPoints, savedPoints);
    EXPECT_EQ(Achievement::mServices->mCount, 1);
    EXPECT_EQ(Achievement::mCash->mCount, 1000 + workshop + time);
    ASSERT_FALSE(Task::mList.empty());
    bool found = false;
    for (const auto& task : Task::mList)
        if (task->mData->mCode == "C1") found = task->mDone == 1;
    EXPECT_TRUE(found) << "the service task's progress is stored";
}

TEST_F(ServiceGame, AnAuctionCarsMissingPartBoughtNewIsSoldWithItsPriceAmongTheCosts) {
    WritePlain("Main.dat", bh::testing::kTutorialsDone + std::string("|X"));
    engine::LogCapture log;
    StartGame();
    Player::mDetachByWrench = 1000000;

    // An auction Car_1 with its left headlight missing, won by bidding
    // against bidders held to 80 % of its value.
    auto order = std::make_unique<Order>();
    order->mType = OrderState::Auction;
    order->mCar = CarState::Car_1;
    order->mCarData = CarData::Get(CarState::Car_1);
    order->mCash = 400;
    order->mPrice = 9000;
    order->mAvailableTime = 600;
    order->mPlayerPoints = 10;
    order->mServices.push_back(&ServiceData::mLight.front());
    OrderUnit& entry = order->mUnits.emplace_back(order->mCarData->GetUnit("C1_R_Swiatla1"));
    entry.mType = UnitState::Light;
    entry.mStatus = Order::mMissing;
    entry.mStatusType = entry.mStatusBaseType = UnitStatus::Miss;
    entry.mDetected = true;
    Order* auction = List(std::move(order));
    Player::SetCash(20000);
    BidAndWin(auction);
    if (HasFatalFailure()) return;
    const int paid = auction->mCosts;
    ASSERT_GT(paid, 0);
    mWorld.StepFrames(60);
    Tap("PanelQuestion/ButtonOk");  // to the workshop
    Car* car = Player::mCar.Get();
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->mOrder.get(), auction);

    ASSERT_TRUE(bhtest::TapObject(mWorld, car->gameObject()));
    mWorld.StepFrames(30);
    Tap("PanelQuestion/ButtonOk");
    ASSERT_TRUE(Order::mService);
    Unit* light = Part("C1_R_Swiatla1");
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->mAttached);

    // The missing part's tile offers it new or used; new, for cash, pressed twice.
    Tap("PanelRight/ButtonDetached");
    ASSERT_TRUE(Shown("PanelDetached"));
    Tap(Tile("C1_R_Swiatla1"));
    ASSERT_TRUE(Shown("PanelMissingChoose"));
    const int price = Interface::mPanelMissingChoose->mItemGreen->mCashValue;
    ASSERT_GT(price, 0);
    const int cash = Player::mCash;
    ASSERT_TRUE(bh::testing::TapWidget(mWorld, "/Canvas/PanelMissingChoose/ButtonCash"));
    mWorld.StepFrames(2);
    bh::testing::TapWidget(mWorld, "/Canvas/PanelMissingChoose/ButtonCash");
    mWorld.StepFrames(60);
    EXPECT_EQ(Player::mCash, cash - price) << "charged once";
    EXPECT_EQ(auction->mCosts, paid + price);

    Tap(Tile("C1_R_Swiatla1"));
    Tap("PanelDetached/Attach");
    mWorld.StepFrames(60);
    EXPECT_TRUE(light->mAttached);
    ASSERT_TRUE(Shown("PanelEndOrder"));

    // The sale is the car's value with the repair's worth; the profit is
    // the sale less the auction price and the part.
    PanelEndOrder* summary = Interface::mPanelEndOrder;
    EXPECT_EQ(summary->mSaleTotal, 9000 + 400);
    EXPECT_EQ(summary->mProfitTotal, 9400 - paid - price);
    CountSummaryToItsEnd();
    EXPECT_EQ(TextOf("PanelEndOrder/Costs/Count"), Helper::ToCash(paid + price));
    EXPECT_EQ(TextOf("PanelEndOrder/Sale/Count"), Helper::ToCash(9400));
    EXPECT_EQ(TextOf("PanelEndOrder/Profit/Count"), Helper::ToCash(summary->mProfitTotal));
    const int before = Player::mCash;
    const int counted = Achievement::mCash->mCount;
    const int bonus = summary->mWorkshopTotal;
    Tap("PanelEndOrder/ButtonOk");
    EXPECT_EQ(Player::mCash, before + 9400 + bonus);
    EXPECT_EQ(Achievement::mCash->mCount, counted + summary->mProfitTotal + bonus) << "only profit and bonus count";
    EXPECT_EQ(Player::mCar.Get(), nullptr);
    ExpectNothingMissing(log);
}

// Orders one after another through every screen that shows an order's parts:
// each screen lets go of an order that is paid, parked, taken back or
// deleted, so the next one never reaches a part of the last (run under the
// sanitizers, a dangling tile is a report, not a quiet pass).
TEST_F(ServiceGame, OrdersInARowThroughEveryScreenNeverReachThePartsOfTheLastOne) {
    WritePlain("Main.dat", bh::testing::kTutorialsDone + std::string("|Main^Cash:200000:50|X"));
    engine::LogCapture log;
    StartGame();
    Player::mDetachByWrench = 1000000;
    const ServiceData* wheel = &ServiceData::mWheel.front();
    const ServiceData* light = &ServiceData::mLight.front();

    // The first car: its caliper under the wheel off, then parked for another.
    Order* first = ListClientOrder({{kCaliper, wheel, 20}, {"C1_R_Swiatla1", light, 0}}, 1000);
    Order* second = ListClientOrder({{"C1_R_Swiatla1", light, 0}}, 700);
    ASSERT_TRUE(mPlay.Accept(first));
    ASSERT_TRUE(mPlay.StartService());
    ASSERT_NO_FATAL_FAILURE(OpenServiceScreen(UnitState::Wheel));
    ASSERT_TRUE(mPlay.TakeOff(kCaliper));  // the wheel over it first
    ASSERT_TRUE(mPlay.Accept(second));
    ASSERT_EQ(Interface::mPanelParking->mItems.size(), 1u);

    // The second car: its missing lamp bought and fitted, then paid.
    ASSERT_TRUE(mPlay.StartService());
    ASSERT_NO_FATAL_FAILURE(OpenServiceScreen(UnitState::Light));
    EXPECT_FALSE(Interface::mPanelService->mWheel->gameObject()->ActiveSelf());
    ASSERT_TRUE(mPlay.BuyNewForCash("C1_R_Swiatla1"));
    ASSERT_TRUE(mPlay.PutOn({"C1_R_Swiatla1"}));
    ASSERT_TRUE(mPlay.Collect());

    // The first car back from the parking, finished and paid.
    Tap("PanelTop/ButtonParking");
    ASSERT_EQ(Interface::mPanelParking->mItems.size(), 1u);
    Tap(Interface::mPanelParking->mItems.front().Get());
    Tap("PanelQuestion/ButtonOk");
    mWorld.StepFrames(10);
    ASSERT_NE(Player::mCar.Get(), nullptr);
    ASSERT_EQ(Player::mCar->mOrder.get(), first);
    ASSERT_TRUE(mPlay.StartService());
    ASSERT_NO_FATAL_FAILURE(OpenServiceScreen(UnitState::Wheel));
    ASSERT_TRUE(mPlay.Replace(kCaliper));
    ASSERT_TRUE(mPlay.BuyNewForCash("C1_R_Swiatla1"));
    ASSERT_TRUE(mPlay.PutOn({kCaliper, kWheel, "C1_R_Swiatla1"}));
    ASSERT_TRUE(mPlay.Collect());

    // A third car is deleted from the workshop, and a fourth still finds
    // only its own parts on every screen.
    Order* third = ListClientOrder({{kWheel, wheel, 10}}, 500);
    ASSERT_TRUE(mPlay.Accept(third));
    ASSERT_TRUE(mPlay.StartService());
    ASSERT_NO_FATAL_FAILURE(OpenServiceScreen(UnitState::Wheel));
    ASSERT_TRUE(mPlay.TakeOff(kWheel));
    ASSERT_TRUE(mPlay.OpenDetached());
    Tap(Tile(kWheel));
    Tap("PanelDetached/Cancel");
    Tap("PanelRight/ButtonDelete");
    Tap("PanelQuestion/ButtonOk");
    ASSERT_EQ(Player::mCar.Get(), nullptr);
    Order* fourth = ListClientOrder({{kWheel, wheel, 15}}, 500);
    ASSERT_TRUE(mPlay.Accept(fourth));
    ASSERT_TRUE(mPlay.StartService());
    ASSERT_NO_FATAL_FAILURE(OpenServiceScreen(UnitState::Wheel));
    ASSERT_TRUE(mPlay.TakeOff(kWheel));
    ASSERT_TRUE(mPlay.Replace(kWheel));
    ASSERT_TRUE(mPlay.PutOn({kWheel}));
    ASSERT_TRUE(mPlay.Collect());
    EXPECT_EQ(Achievement::mServices->mCount, 3);
    ExpectNothingMissing(log);
}

}  // namespace
}  // namespace game::test
