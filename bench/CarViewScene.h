#pragma once
// The car view as the benchmarks measure it: the real Car_7 model from the
// car pool, and around it the camera, the pivot and the input component; a
// service started and a part selected, so the pulse and the camera glide run.

#include <memory>
#include <string>

#include "content/cars/CarModels.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/workshop/Car.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Unit.h"
#include "tests/support/GameStart.h"

namespace bench {

struct CarView {
    std::unique_ptr<engine::World> world;
    game::Car* car = nullptr;
    int parts = 0;

    void Build() {
        content::cars::RegisterCars();
        bh::testing::StartState();
        world = std::make_unique<engine::World>();
        world->BuildScene("Main", [&](engine::Scene&) {
            using engine::GameObject;
            GameObject* camera = GameObject::Create("Camera");
            camera->SetTag("MainCamera");
            camera->AddComponent<engine::Camera>();
            camera->transform()->SetPosition({4.0f, 2.5f, -3.0f});
            camera->transform()->LookAt(engine::Vector3(0.0f, 0.8f, 0.0f));
            GameObject* sun = GameObject::Create("Light");
            sun->AddComponent<engine::Light>();
            sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
            GameObject::Create("CarPivot");
            GameObject::Create("Pool");
            GameObject::Create("GameInput")->AddComponent<game::GameInput>();
        });
        // As the workshop takes it: from the car pool, by the model's name.
        engine::GameObject* real =
            game::PoolManager::CreateCar(game::Content::GetCar(CarState::Car_7), nullptr, "Car_7");
        car = real != nullptr ? real->GetComponent<game::Car>() : nullptr;
        if (car == nullptr) return;
        parts = static_cast<int>(car->mUnits.size());
        world->Step(1.0f / 60.0f);
        auto order = std::make_unique<game::Order>();
        order->mCar = CarState::Car_7;
        order->mCarData = CarData::Get(CarState::Car_7);
        for (const UnitData& data : order->mCarData->mUnits)
            if (data.mType == UnitState::Wheel && data.mPremium != PremiumState::Part && order->mUnits.size() < 4) {
                game::OrderUnit& entry = order->mUnits.emplace_back(&data);
                entry.mStatus = 20;
                entry.mStatusType = entry.mStatusBaseType = game::UnitStatus::Red;
            }
        game::Player::mCar = car;
        car->SetOrder(std::move(order));
        car->StartOrder();
        world->StepFrames(30);
        // A selected part pulses every frame: the busiest idle view.
        car->SelectUnit(car->mUnits.front().Get());
        world->StepFrames(5);
    }
};

}  // namespace bench
