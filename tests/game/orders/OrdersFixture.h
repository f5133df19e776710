#pragma once
// Orders tests start from a fresh process state with the catalogues built
// as the game builds them (licences, career, cars, services) and the
// portrait bag wired to the car catalogue.

#include <gtest/gtest.h>

#include <string>

#include "game/orders/Order.h"
#include "tests/game/core/CoreFixture.h"

namespace game::test {

inline void BuildCatalogues() {
    LicenceData::Init();
    ToolData::Init();
    BuildingData::Init();
    BuildingElementData::Init();
    Career::Init();
    CarData::onSetClients = [] { Order::SetClients(); };
    CarData::Init();
    ServiceData::Init();
}

class OrdersTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Order::Reset();
        BuildCatalogues();
    }
    void TearDown() override {
        Order::Reset();
        CoreTest::TearDown();
    }

    static void OwnAllLicences() {
        for (auto& licence : Career::mLicences) licence->mBought = true;
    }
    static const UnitData* Unit(CarState car, const std::string& name) { return CarData::Get(car)->GetUnit(name); }
};

}  // namespace game::test
