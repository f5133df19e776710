// A whole client service on the real Car_1 in the real main scene, played
// by pointer input: the order's car comes into the workshop, a tap on the
// car and Yes start the service; the service screen reveals the damaged
// caliper and its tile takes the player to it; the wheel in the way comes
// off through the another-part-first dialog; the caliper comes off and is
// replaced after a wrong choice; both go back on; the summary counts to its
// end and its OK pays, counts and takes the car out; the saved files read
// back to that state.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/Helper.h"
#include "game/core/Level.h"
#include "engine/input/Input.h"
#include "game/orders/Order.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelEndOrder.h"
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
#include "tests/game/core/CoreFixture.h"
#include "tests/support/ObjectTap.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

constexpr const char* kCaliper = "C1_K4_Szczeki";
constexpr const char* kWheel = "C1_K4_Kolo";

class ServiceGame : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        PoolManager::Reset();
        Workshop::Reset();
        Interface::Reset();
        Panel::Reset();
        PanelMain::Reset();
        Order::Reset();
    }
    void TearDown() override {
        PoolManager::Reset();
        Workshop::Reset();
        Interface::Reset();
        Order::Reset();
        CoreTest::TearDown();
    }

    void StartGame() {
        content::StartGame(mWorld);
        ASSERT_TRUE(mWorld.StepUntil(
            [&] {
                auto* level = mWorld.FindObjectOfType<Level>();
                return level != nullptr && level->IsStarted();
            },
            20));
        mWorld.StepFrames(5);
    }

    // A widget of the canvas tapped as a player taps it; the animations settle.
    void Tap(const std::string& path) {
        const auto tap = bh::testing::TapWidget(mWorld, "/Canvas/" + path);
        ASSERT_TRUE(tap) << path << " (the press landed on \"" << tap.hitName << "\")";
        mWorld.StepFrames(30);
    }
    void Tap(const engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        const auto tap = bh::testing::TapWidget(mWorld, widget->gameObject());
        ASSERT_TRUE(tap) << widget->gameObject()->Name() << " (\"" << tap.hitName << "\")";
        mWorld.StepFrames(30);
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = bh::testing::FindWidget(const_cast<engine::World&>(mWorld), "/Canvas/" + path);
        return go != nullptr && go->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        engine::GameObject* go = bh::testing::FindWidget(mWorld, "/Canvas/" + path);
        auto* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    Unit* Part(std::string_view name) const {
        Car* car = Player::mCar.Get();
        return car != nullptr ? car->GetUnitByName(name) : nullptr;
    }
    DetachedItem* Tile(const char* name) const {
        for (auto& item : Interface::mPanelDetached->mItems)
            if (item && item->mUnit && item->mUnit->mData->mName == name) return item;
        return nullptr;
    }
    // The picker's row of a part key, dragged into view as a player would.
    UnitItem* Row(std::string_view part) {
        UnitItem* row = nullptr;
        for (auto& item : Interface::mPanelReplace->mItems)
            if (item->mUnitData->mPart == part) {
                row = item;
                break;
            }
        for (int i = 0; row != nullptr && i < 40; ++i) {
            const auto rect = static_cast<engine::RectTransform*>(row->transform())->WorldRect();
            if (rect.center().x > 220.0f && rect.center().x < 1060.0f) break;
            const float by = std::clamp((640.0f - rect.center().x) * 0.4f, -300.0f, 300.0f);
            const engine::Vector2 from{640.0f, rect.center().y};
            engine::Input::QueueMouseMove(from);
            engine::Input::QueueMouseButton(0, true);
            mWorld.Step(1.0f / 60.0f);
            for (int s = 1; s <= 40; ++s) {
                engine::Input::QueueMouseMove(from + engine::Vector2(by * static_cast<float>(s) / 40.0f, 0.0f));
                mWorld.Step(1.0f / 60.0f);
            }
            engine::Input::QueueMouseButton(0, false);
            mWorld.StepFrames(30);
        }
        return row;
    }

    engine::World mWorld;
};

TEST_F(ServiceGame, AClientServiceOnTheRealCarFromTheFirstTapToThePayoutAndBack) {
    WritePlain("Main.dat", "|Tutorial^Main:1|X");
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
    order->mServices.push_back(&ServiceData::mWheel.front());
    OrderUnit& entry = order->mUnits.emplace_back(order->mCarData->GetUnit(kCaliper));
    entry.mType = UnitState::Wheel;
    entry.mStatus = 20;
    entry.mStatusType = entry.mStatusBaseType = UnitStatus::Red;
    const Order* accepted = order.get();
    ASSERT_TRUE(Player::mWorkshop->SetOrder(std::move(order)));
    mWorld.StepFrames(10);
    Car* car = Player::mCar.Get();
    ASSERT_NE(car, nullptr);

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
    for (int i = 0; i < 300 && !Shown("PanelEndOrder/ButtonOk"); ++i) mWorld.Step(1.0f / 60.0f);
    ASSERT_TRUE(Shown("PanelEndOrder/ButtonOk"));
    PanelEndOrder* summary = Interface::mPanelEndOrder;
    const int workshop = summary->mWorkshopTotal;
    const int time = summary->mTimeTotal;
    EXPECT_GT(time, 200);
    EXPECT_EQ(summary->mTotal, 1000 + workshop + time);
    EXPECT_EQ(TextOf("PanelEndOrder/Total/Count"), Helper::ToCash(summary->mTotal));
    const int cash = Player::mCash;
    const int points = Player::mPoints;
    Tap("PanelEndOrder/ButtonOk");
    EXPECT_EQ(Player::mCash, cash + 1000 + workshop + time);
    EXPECT_EQ(Player::mPoints, points + 20);
    EXPECT_EQ(Achievement::mServices->mCount, 1);
    EXPECT_EQ(Achievement::mServicesCar1->mCount, 1);
    EXPECT_EQ(Achievement::mCash->mCount, 1000 + workshop + time);
    EXPECT_EQ(Achievement::mReplaced->mCount, 1);
    EXPECT_EQ(services->mDone, 1);
    EXPECT_EQ(Player::mCar.Get(), nullptr) << "the car has left";
    EXPECT_FALSE(Order::IsListed(accepted));

    // The client portraits and the car pictures of the lists come with the
    // order list's screens; every other lookup of the service finds its picture.
    for (const auto& line : log.Lines()) {
        if (line.text.find("Not found") == std::string::npos) continue;
        const bool orderListArt = line.text.find("Client_") != std::string::npos ||
                                  line.text.find("UICar_") != std::string::npos;
        EXPECT_TRUE(orderListArt) << line.text;
    }

    // What was saved reads back to the same state.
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

}  // namespace
}  // namespace game::test
