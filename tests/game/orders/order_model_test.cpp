// The order model: a new order's values, the queries the screens and the
// workshop car ask, and the ownership moves of the offer list.

#include <algorithm>

#include "game/orders/Order.h"
#include "tests/game/orders/OrdersFixture.h"

namespace game::test {
namespace {

using S = UnitStatus;
using U = UnitState;

// One saved order read back, as the orders file gives it.
std::unique_ptr<Order> Read(const std::string& plain) {
    // Only the first group becomes an order, so a text given here should hold a single one.
    const std::vector<DataGroup> groups = Data::Parse(plain);
    EXPECT_FALSE(groups.empty());
    return std::make_unique<Order>(groups.front());
}

// Holds one order built by hand, outside Order::mList, so the queries can be tested without
// generating anything. The test framework makes a new fixture object for each test, so mOrder
// starts empty every time.
class OrderModelTest : public OrdersTest {
protected:
    // An order of Car_1 with entries of the given group and classes.
    struct Entry {
        const char* name;
        U group;
        // The state now, against base, the state the part was generated with. Green over Red is a
        // part that was damaged and has been put right.
        S status;
        S base;
        bool detected;
    };
    // Adds to the member order and returns a reference to it, so a second call in the same test
    // appends to the parts of the first. The group is set by hand because a new entry starts with
    // None.
    Order& Make(std::initializer_list<Entry> entries) {
        mOrder.mCar = CarState::Car_1;
        mOrder.mCarData = CarData::Get(CarState::Car_1);
        for (const Entry& e : entries) {
            OrderUnit& u = mOrder.mUnits.emplace_back(Unit(CarState::Car_1, e.name));
            u.mType = e.group;
            u.mStatusType = e.status;
            u.mStatusBaseType = e.base;
            u.mDetected = e.detected;
        }
        return mOrder;
    }
    Order mOrder;
};

TEST_F(OrderModelTest, ANewOrderIsWhiteNewAndEmpty) {
    const Order order;
    EXPECT_EQ(order.mColor, engine::Color::White());
    EXPECT_TRUE(order.mNew);
    EXPECT_EQ(order.mType, OrderState::None);
    EXPECT_EQ(order.mStatus, OrderStatusState::None);
    EXPECT_TRUE(order.mServices.empty() && order.mUnits.empty() && order.mUnitsDetached.empty() &&
                order.mUnitsDetachedCode.empty());
    EXPECT_EQ(order.mClient + order.mAvailableTime + order.mPlayerLevel + order.mPlayerPoints + order.mCash +
                  order.mPrice + order.mCosts,
              0);
    EXPECT_EQ(order.mTime, 0.0f);

    const OrderUnit unit(Unit(CarState::Car_1, "C1_K1_Kolo"));
    EXPECT_EQ(unit.mStatus, 100);
    EXPECT_EQ(unit.mType, U::None);
    EXPECT_EQ(unit.mStatusType, S::Green);
    EXPECT_EQ(unit.mStatusBaseType, S::Green);
    EXPECT_FALSE(unit.mDetected || unit.mChangeToPremium);
}

TEST_F(OrderModelTest, FinishedOnlyWhenEveryPartIsGood) {
    // An order without parts has nothing left to repair and counts as finished.
    EXPECT_TRUE(Make({}).CheckFinished());
    Order& order = Make(
        {{"C1_K1_Kolo", U::Wheel, S::Green, S::Red, true}, {"C1_O_Szyba1", U::Window, S::Yellow, S::Yellow, false}});
    EXPECT_FALSE(order.CheckFinished());
    EXPECT_TRUE(order.CheckGroupFinished(U::Wheel));
    EXPECT_FALSE(order.CheckGroupFinished(U::Window));
    EXPECT_TRUE(order.CheckGroupFinished(U::Engine)) << "a group without parts counts as done";
    // Only the present state changes here. The base stays Yellow and the part was never detected,
    // yet the order is finished: neither of the two has a say in it.
    order.mUnits.back().mStatusType = S::Green;
    EXPECT_TRUE(order.CheckFinished());
}

TEST_F(OrderModelTest, CountsGoByTheServiceGroupNotThePartKind) {
    // A chassis service may break a wheel-kind part: it counts under chassis.
    Order& order = Make({{"C1_K1_Kolo", U::Chassis, S::Red, S::Red, false},
                         {"C1_K2_Kolo", U::Wheel, S::Miss, S::Miss, true},
                         {"C1_O_Szyba1", U::Window, S::Red, S::Red, true}});
    EXPECT_EQ(order.GetUnits(U::Chassis), 1);
    // The one wheel is the missing K2 part, so this count includes missing parts, unlike the total
    // below.
    EXPECT_EQ(order.GetUnits(U::Wheel), 1);
    EXPECT_EQ(order.GetUnits(U::Engine), 0);
    // A part generated missing counts neither as diagnosed nor in the total.
    EXPECT_EQ(order.GetDiagnosed(), 1);
    // Of three entries the missing one is left out, which gives 2. It is also why only the window
    // counts as diagnosed, although the missing part is marked detected too.
    EXPECT_EQ(order.GetTotal(), 2);
    // The result points at the entry inside mUnits, not at a copy. A part the order does not have
    // and a null part both give null.
    EXPECT_EQ(order.GetOrderUnit(Unit(CarState::Car_1, "C1_K2_Kolo")), &order.mUnits[1]);
    EXPECT_EQ(order.GetOrderUnit(Unit(CarState::Car_1, "C1_K3_Kolo")), nullptr);
    EXPECT_EQ(order.GetOrderUnit(nullptr), nullptr);
}

TEST_F(OrderModelTest, PremiumWhenAnyServiceChangesToPremium) {
    Order& order = Make({});
    order.mServices = {ServiceData::Get("K1"), ServiceData::Get("S2")};
    EXPECT_FALSE(order.IsPremium());
    EXPECT_EQ(Order::GetPremium(order.mServices), nullptr);
    // K9 is the only one of the three that changes to premium, and it stands last, so the search
    // has to go past services that do not match.
    order.mServices.push_back(ServiceData::Get("K9"));
    EXPECT_TRUE(order.IsPremium());
    EXPECT_EQ(Order::GetPremium(order.mServices), ServiceData::Get("K9"));
}

TEST_F(OrderModelTest, ConditionOutsideTheWorkshopUsesTheGeneratedDamage) {
    struct Case {
        const char* name;
        std::string plain;
        const char* text;
    };
    // Car_5 has 66 part definitions.
    const std::string car5 = "|Order^Type:1:2^Car:4";
    // The share of undamaged parts is cut to a whole number, not rounded: 62 of 66 is 93.9 and
    // shows 93%, 65 of 66 is 98.4 and shows 98%. A code the car does not know takes nothing off.
    const Case cases[] = {
        {"four_of_66",
         car5 + "^Unit:C5K16:10:1:1:0:2^Unit:C5K28:10:3:1:0:2^Unit:C5K40:10:3:1:0:2^Unit:C5K41:10:1:1:0:2", "93%"},
        {"repaired_parts_still_count_outside_the_workshop", car5 + "^Unit:C5K16:100:3:1:1:2", "98%"},
        {"no_damage", car5, "100%"},
        {"unknown_codes_are_no_damage", car5 + "^Unit:XX1:10:1:1:0:2", "100%"},
    };
    for (const Case& c : cases) {
        const auto order = Read(c.plain);
        EXPECT_EQ(order->GetConditionPercent(), c.text) << c.name;
    }
}

TEST_F(OrderModelTest, SortsByTimeLeftAndLeavesTheListWhenTaken) {
    for (int time : {500, 700, 600}) {
        Order::mList.push_back(std::make_unique<Order>());
        Order::mList.back()->mAvailableTime = time;
    }
    // Pointers are sorted, not the list itself, so Order::mList keeps the order of adding.
    std::vector<const Order*> sorted;
    for (const auto& o : Order::mList) sorted.push_back(o.get());
    std::stable_sort(sorted.begin(), sorted.end(), OrderSort());
    EXPECT_EQ(sorted[0]->mAvailableTime, 500);
    EXPECT_EQ(sorted[2]->mAvailableTime, 700);

    // This is the second order added, the one with 700 seconds, and not the middle one by time.
    const Order* middle = Order::mList[1].get();
    // The result has to be kept: it now owns the order, and the address stays valid for the checks
    // below only as long as it lives.
    const auto taken = Order::Take(middle);
    EXPECT_EQ(taken.get(), middle);
    EXPECT_FALSE(Order::IsListed(middle));
    EXPECT_EQ(Order::mList.size(), 2u);
    EXPECT_EQ(Order::Take(middle), nullptr) << "an order has one owner; it cannot leave the list twice";
}

TEST_F(OrderModelTest, PartEntriesKeepTheirAddressesWhileTheOrderMoves) {
    Order::mList.push_back(std::make_unique<Order>());
    Order* order = Order::mList.back().get();
    order->mUnits.emplace_back(Unit(CarState::Car_1, "C1_K1_Kolo"));
    const OrderUnit* first = &order->mUnits.front();
    // So many additions would make a plain vector move its elements and leave the first pointer
    // dangling. The container of mUnits must keep addresses when it grows, since GetOrderUnit
    // hands out pointers into it.
    for (int i = 0; i < 200; ++i) order->mUnits.emplace_back(Unit(CarState::Car_1, "C1_K2_Kolo"));
    std::unique_ptr<Order> moved = Order::Take(order);
    EXPECT_EQ(&moved->mUnits.front(), first);
    EXPECT_EQ(first->mData->mName, "C1_K1_Kolo");
}

}  // namespace
}  // namespace game::test
