#pragma once
// The main scene as the benchmarks stand it up: the real workshop, canvas
// and car content, a player at the top (both buildings bought, every element
// at its highest grade, tier 3 equipment) and a real car waiting in the
// workshop with a worn caliper, brought in by an order as the game brings it.

#include <memory>

#include "content/canvas/MainCanvas.h"
#include "content/cars/CarModels.h"
#include "content/scenes/Scenes.h"
#include "content/workshop/Workshop.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Career.h"
#include "game/core/CareerItems.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/workshop/Building.h"
#include "game/workshop/Car.h"
#include "game/workshop/Workshop.h"
#include "tests/support/GameStart.h"

namespace bench {

struct MainScene {
    std::unique_ptr<engine::World> world;

    // Once; the car stands in the given building (1 or 2), every element at the given grade.
    void Build(int building = 2, CarState car = CarState::Car_7, int grade = 3) {
        if (world) return;
        engine::Screen::SetSize(1280, 720);
        content::workshop::RegisterWorkshop();
        content::cars::RegisterCars();
        bh::testing::StartState();
        world = std::make_unique<engine::World>();
        world->BuildScene("Main", [](engine::Scene& scene) { content::BuildPlayAreas(scene); });
        bh::testing::Furnish(building, grade);
        auto order = std::make_unique<game::Order>();
        order->mType = game::OrderState::Client;
        order->mCar = car;
        order->mCarData = CarData::Get(car);
        order->mColor = engine::Color::FromBytes(38, 86, 168, 255);
        // One worn caliper: an order with nothing to repair ends the moment its service starts.
        for (const UnitData& data : order->mCarData->mUnits)
            if (data.mName.find("Szczeki") != std::string::npos) {
                game::OrderUnit& entry = order->mUnits.emplace_back(&data);
                entry.mStatus = 20;
                entry.mStatusType = entry.mStatusBaseType = game::UnitStatus::Red;
                entry.mType = UnitState::Wheel;
                break;
            }
        if (!game::Player::mWorkshop->SetOrder(std::move(order))) engine::Log::Warning("bench: no car came in");
        world->StepFrames(5);
    }

    // The other building, as the upgrade screen switches it.
    static void ShowBuilding(int building) {
        game::Building::SetSelected(game::Career::mBuildings[static_cast<std::size_t>(building - 1)].get());
        game::BuildingPlacement::Create();
    }

    static game::Car* Car() { return game::Player::mCar.Get(); }
};

}  // namespace bench
