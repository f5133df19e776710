#pragma once
// The real game started as a player starts it, in a fresh data folder, and
// played by pointer input: its widgets tapped as a player taps them, the
// animations left to settle; and the order these tests play, a client's Car_1
// with a red rear-right caliper behind its wheel.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/catalogues/ServiceData.h"
#include "game/orders/Order.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelOrders.h"
#include "game/ui/Interface.h"
#include "game/workshop/Unit.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/support/GameStart.h"
#include "tests/support/UiTap.h"

namespace game::test {

inline constexpr const char* kCaliper = "C1_K4_Szczeki";
inline constexpr const char* kWheel = "C1_K4_Kolo";

class PlayedGame : public CoreTest {
protected:
    void StartGame() {
        ASSERT_TRUE(bh::testing::StartGame(mWorld));
        mWorld.StepFrames(5);
    }

    // A widget of the canvas tapped as a player taps it; the animations settle.
    void Tap(const std::string& path, int settle = 30) {
        const auto tap = bh::testing::TapWidget(mWorld, "/Canvas/" + path);
        ASSERT_TRUE(tap) << path << " (the press landed on \"" << tap.hitName << "\")";
        mWorld.StepFrames(settle);
    }
    void Tap(const engine::Component* widget, int settle = 30) {
        ASSERT_NE(widget, nullptr);
        const auto tap = bh::testing::TapWidget(mWorld, widget->gameObject());
        ASSERT_TRUE(tap) << widget->gameObject()->Name() << " (\"" << tap.hitName << "\")";
        mWorld.StepFrames(settle);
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
    // A listed client order accepted from the order list: its row, then OK.
    void Accept(const Order* order) {
        Tap("PanelTop/ButtonOrders");
        OrderItem* row = nullptr;
        for (auto& item : Interface::mPanelOrders->mItems)
            if (item && item->mOrder == order) row = item;
        Tap(row);
        Tap("PanelStartOrder/ButtonOk");
    }

    // The tile of a part on the detached-parts screen.
    static DetachedItem* Tile(const char* name) {
        for (auto& item : Interface::mPanelDetached->mItems)
            if (item && item->mUnit && item->mUnit->mData->mName == name) return item;
        return nullptr;
    }

    // The caliper order: a client's Car_1 whose rear-right caliper is red.
    static std::unique_ptr<Order> CaliperOrder() {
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
        return order;
    }

    engine::World mWorld;
};

}  // namespace game::test
