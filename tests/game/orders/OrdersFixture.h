#pragma once
// Orders tests start from a fresh process state with the game's state built
// as the level builds it (licences, career, cars with the portrait bag,
// services).

#include <gtest/gtest.h>

#include <string>

#include "game/orders/Order.h"
#include "tests/game/core/CoreFixture.h"

namespace game::test {

class OrdersTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        bh::testing::StartState();
    }

    static void OwnAllLicences() {
        for (auto& licence : Career::mLicences) licence->mBought = true;
    }
    static const UnitData* Unit(CarState car, const std::string& name) { return CarData::Get(car)->GetUnit(name); }
};

}  // namespace game::test
