#pragma once
// The one place the workshop tests make an order: the real order model of a
// client, its car model (with the model's catalogue entry once the car
// catalogue is built), a paint colour, and the damaged parts by unit name
// and condition percent. Without any, one part of the order is left to
// repair: an order with nothing damaged is finished the moment its service
// starts, and its summary would take the car.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "game/catalogues/CarData.h"
#include "game/orders/Order.h"
#include "game/workshop/Unit.h"

namespace bhtest {

inline std::unique_ptr<game::Order> MakeOrder(CarState car = CarState::Car_1,
                                              std::initializer_list<std::pair<std::string_view, int>> damaged = {}) {
    auto order = std::make_unique<game::Order>();
    order->mType = game::OrderState::Client;
    order->mCar = car;
    order->mCarData = CarData::Get(car);
    order->mColor = engine::Color::FromBytes(38, 86, 168, 255);
    for (const auto& [name, condition] : damaged) {
        const UnitData* data = order->mCarData != nullptr ? order->mCarData->GetUnit(name) : nullptr;
        if (data == nullptr) {
            ADD_FAILURE() << "no part " << name << " in the catalogue of " << ToString(car);
            continue;
        }
        game::OrderUnit& entry = order->mUnits.emplace_back(data);
        entry.mStatus = condition;
        entry.mStatusType = entry.mStatusBaseType = game::Unit::GetStatusType(condition);
    }
    if (damaged.size() == 0) {
        static const UnitData kPart("C1_S_Fixture", "X", "", "", 1, 100, "TST1", TranslateState::None, "");
        game::OrderUnit& entry = order->mUnits.emplace_back(&kPart);
        entry.mStatus = 50;
        entry.mStatusType = entry.mStatusBaseType = game::UnitStatus::Yellow;
    }
    return order;
}

}  // namespace bhtest
