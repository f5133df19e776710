// "Orders.dat" on any bytes. Every saved order, wherever it was (an offer,
// the workshop car, a parked car), reads to one the game can show and save,
// and it reads back the same after a save; the start's own load keeps only
// orders it can place, and what it kept also survives a save and a load.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/catalogues/CarData.h"
#include "game/catalogues/Equipment.h"
#include "game/catalogues/ServiceData.h"
#include "game/core/Career.h"
#include "game/core/Data.h"
#include "game/orders/Order.h"
#include "tests/fuzz/FuzzSupport.h"

using game::Data;
using game::Order;

namespace {

constexpr const char* kFile = "Orders.dat";

bool Near(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b)) return a == b;
    return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::fabs(a));
}

// What a save writes of an order, the float apart.
struct State {
    std::vector<long long> numbers;
    std::vector<std::string> codes;
    float time = 0.0f;
    bool operator==(const State& o) const { return numbers == o.numbers && codes == o.codes && Near(time, o.time); }
};

State Of(const Order& order) {
    State s;
    const auto byte = [](float channel) { return static_cast<long long>(std::lround(channel * 255.0f)); };
    s.numbers = {static_cast<int>(order.mType),
                 static_cast<int>(order.mStatus),
                 static_cast<int>(order.mCar),
                 byte(order.mColor.r),
                 byte(order.mColor.g),
                 byte(order.mColor.b),
                 order.mClient,
                 order.mPlayerLevel,
                 order.mPlayerPoints,
                 order.mCash,
                 order.mPrice,
                 order.mCosts,
                 order.mNew,
                 order.mAvailableTime};
    for (const ServiceData* service : order.mServices) s.codes.push_back(service->mCode);
    for (const game::OrderUnit& unit : order.mUnits) {
        s.codes.push_back(unit.mData->mCode);
        for (long long v : {static_cast<long long>(unit.mStatus), static_cast<long long>(unit.mStatusType),
                            static_cast<long long>(unit.mStatusBaseType), static_cast<long long>(unit.mDetected),
                            static_cast<long long>(unit.mType), static_cast<long long>(unit.mChangeToPremium)})
            s.numbers.push_back(v);
    }
    s.codes.push_back("|");
    for (const std::string& code : order.mUnitsDetachedCode) s.codes.push_back(code);
    s.time = order.mTime;
    return s;
}

void CheckSane(const Order& order) {
    for (float channel : {order.mColor.r, order.mColor.g, order.mColor.b})
        bhfuzz::Check(channel >= 0.0f && channel <= 1.0f, "a colour channel out of range");
    if (order.mCarData == nullptr) bhfuzz::Check(order.mUnits.empty(), "parts without a model");
    for (const game::OrderUnit& unit : order.mUnits)
        bhfuzz::Check(order.mCarData->GetUnitCode(unit.mData->mCode) == unit.mData, "a part of another model");
}

// Every "Order" group of the parsed file, read as an order.
std::vector<std::unique_ptr<Order>> ReadGroups() {
    Data::Load(kFile);
    std::vector<std::unique_ptr<Order>> orders;
    for (const game::DataGroup& group : Data::mGroups)
        if (group.mName == "Order") orders.push_back(std::make_unique<Order>(group));
    return orders;
}

std::string Describe(const std::vector<State>& states) {
    std::string text;
    for (const State& s : states) {
        text += "\n ";
        for (long long n : s.numbers) text += " " + std::to_string(n);
        for (const std::string& c : s.codes) text += " " + c;
        text += " t=" + std::to_string(s.time);
    }
    return text;
}

// Ends the run with both readings when they differ.
void CheckSame(const std::vector<State>& before, const std::vector<State>& after, const std::string& what) {
    if (before != after) bhfuzz::Fail(what + "; before:" + Describe(before) + "\nafter:" + Describe(after));
}

std::vector<State> States(const std::vector<std::unique_ptr<Order>>& orders) {
    std::vector<State> states;
    for (const auto& order : orders) states.push_back(Of(*order));
    return states;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bhfuzz::PrepareGame();
    Data::Reset();
    Order::Reset();
    bhfuzz::WriteFile(kFile, bhfuzz::Bytes(data, size));

    // Each saved order as it stands, whatever place it names.
    const auto read = ReadGroups();
    for (const auto& order : read) CheckSane(*order);
    const std::vector<State> first = States(read);
    Data::Prepare();
    for (const auto& order : read) order->SaveData();
    bhfuzz::Check(static_cast<bool>(Data::Save(kFile)), "the orders could not be saved");
    CheckSame(first, States(ReadGroups()), "an order reads back otherwise after a save");

    // The start's load: offers into the list (no screens, no workshop here).
    bhfuzz::WriteFile(kFile, bhfuzz::Bytes(data, size));
    Order::Reset();
    Order::Load();
    const int client = Order::mGenerateTimeClient;
    const int auction = Order::mGenerateTimeAuction;
    std::vector<State> offers;
    for (const auto& order : Order::mList) {
        bhfuzz::Check(order->mCarData != nullptr, "an offer without a model");
        bhfuzz::Check(order->mStatus == game::OrderStatusState::None, "an offer listed from another place");
        offers.push_back(Of(*order));
    }
    Order::Save();
    Order::Reset();
    Order::Load();
    std::vector<State> again;
    for (const auto& order : Order::mList) again.push_back(Of(*order));
    CheckSame(offers, again, "the offers read back otherwise after a save");
    bhfuzz::Check(Order::mGenerateTimeClient == client && Order::mGenerateTimeAuction == auction,
                  "a countdown reads back otherwise after a save");
    return 0;
}
