#pragma once
// The real main scene started as the executable starts it (the shared
// start, GameStart.h), with the player's ways through it: widgets of the canvas tapped through the input
// path (the animations let settle), what is shown and written, the current
// car's parts, the detached-parts tiles, the rows of horizontal lists
// dragged into view, orders listed as the generator lists them, an auction
// won by bidding, the end of the summary's count, and a log with no failed
// lookup.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/ServiceData.h"
#include "game/orders/Order.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelReplace.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/Car.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Workshop.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/game/orders/ScriptedRandom.h"
#include "tests/support/GameStart.h"
#include "tests/support/ServicePlay.h"
#include "tests/support/UiTap.h"

namespace game::test {

// Car_1's rear-right caliper and the wheel over it, which the played orders damage.
inline constexpr const char* kCaliper = "C1_K4_Szczeki";
inline constexpr const char* kWheel = "C1_K4_Kolo";

class GameTest : public CoreTest {
protected:
    void StartGame() {
        ASSERT_TRUE(bh::testing::StartGame(mWorld));
        mWorld.StepFrames(5);
    }

    // A widget of the canvas tapped as a player taps it; the animations settle.
    void Tap(const std::string& path) { ASSERT_TRUE(mPlay.Tap(path)); }
    void Tap(const engine::Component* widget) { ASSERT_TRUE(mPlay.Tap(widget)); }
    bool Shown(const std::string& path) const { return mPlay.Shown(path); }
    std::string TextOf(const std::string& path) const { return mPlay.TextOf(path); }
    Unit* Part(std::string_view name) const { return mPlay.Part(name); }
    DetachedItem* Tile(std::string_view name) const { return mPlay.Tile(name); }
    // A row of a horizontal list (the picker's, the detached parts'), the
    // list dragged until the row is in view, as a player would.
    template <class T>
    T* Reveal(T* row) {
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
    // The picker's row of a part key, dragged into view.
    UnitItem* Row(std::string_view part) { return mPlay.Row(part); }

    // Lists the order as the generator does; the list's row shows it.
    static Order* List(std::unique_ptr<Order> order) {
        Order* listed = order.get();
        Order::mList.push_back(std::move(order));
        if (listed->mType == OrderState::Auction)
            Interface::mPanelAuctions->Add(listed);
        else
            Interface::mPanelOrders->Add(listed);
        return listed;
    }
    // A client order of Car_1 with its damaged parts, each of the group of
    // its service, listed as the generator lists it.
    struct Damage {
        const char* part;
        const ServiceData* service;
        int condition;
    };
    static Order* ListClientOrder(std::initializer_list<Damage> parts, int cash) {
        auto order = std::make_unique<Order>();
        order->mType = OrderState::Client;
        order->mCar = CarState::Car_1;
        order->mCarData = CarData::Get(CarState::Car_1);
        order->mClient = 3;
        order->mCash = cash;
        order->mPlayerPoints = 10;
        order->mTime = 200.0f;
        order->mAvailableTime = 800;
        for (const Damage& d : parts) {
            if (std::find(order->mServices.begin(), order->mServices.end(), d.service) == order->mServices.end())
                order->mServices.push_back(d.service);
            OrderUnit& entry = order->mUnits.emplace_back(order->mCarData->GetUnit(d.part));
            entry.mType = d.service->mType;
            entry.mStatus = d.condition;
            entry.mStatusType = entry.mStatusBaseType = Unit::GetStatusType(d.condition);
        }
        return List(std::move(order));
    }
    // An auction won by bidding against bidders held to 80 % of the car's
    // worth: the player bids whenever the round allows and leads at its end.
    void BidAndWin(Order* auction) {
        Tap("PanelTop/ButtonAuctions");
        ScriptedRandom::Install()
            .Float(0.8f, 1.1f, 0.8f)
            .Float(0.8f, 1.1f, 0.8f)
            .AlwaysFloat(0.25f, 0.75f, 0.5f)
            .AlwaysInt(0, 10, 3);
        AuctionItem* row = nullptr;
        for (auto& item : Interface::mPanelAuctions->mItems)
            if (item && item->mOrder == auction) row = item;
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(bh::testing::TapWidget(mWorld, row->gameObject()));
        PanelAuction* dialog = Interface::mPanelAuction.Get();
        for (int i = 0; i < 16 && !dialog->mStopped; ++i) {
            if (dialog->mBidUp->IsInteractable()) {
                ASSERT_TRUE(bh::testing::TapWidget(mWorld, "/Canvas/PanelAuction/BidUp"));
            }
            mWorld.StepFrames(160);
        }
        ASSERT_TRUE(mWorld.StepUntil([&] { return dialog->mStopped; }, 600));
        ASSERT_EQ(dialog->mWhoBitUp, 0) << "the player leads when the round runs out";
    }
    // The summary counted to its end.
    void CountSummaryToItsEnd() { ASSERT_TRUE(mPlay.CountSummaryToItsEnd()); }
    // No lookup of the game missed its picture, template or path.
    static void ExpectNothingMissing(const engine::LogCapture& log) {
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Not found"), std::string::npos) << line.text;
    }

    engine::World mWorld;
    bhtest::ServicePlay mPlay{mWorld};
};

}  // namespace game::test
