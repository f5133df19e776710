#pragma once
// The car view as the benchmarks measure it: the real Car_7 model from the
// car pool when the car models are built in (BH_REAL_CARS), else a stand-in
// of its size: one part object for each of its parts (the premium variants
// are swapped-in models, not objects), grouped as the car builder groups
// them, each a mesh of about 760 triangles (a car's budget of some 60k over
// its parts) with a box collider. Around it the camera, the pivot and the
// input component; a service started and a part selected, so the pulse and
// the camera glide run.

#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/workshop/Car.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Unit.h"
#ifdef BH_REAL_CARS
#include "content/cars/CarModels.h"
#endif

namespace bench {

inline std::shared_ptr<engine::Mesh> PartMesh() {
    static const auto mesh = [] {
        auto m = std::make_shared<engine::Mesh>("Part");
        const int rings = 20, segments = 20;
        for (int r = 0; r <= rings; ++r)
            for (int s = 0; s <= segments; ++s) {
                const float a = engine::math::kPi * static_cast<float>(r) / rings;
                const float b = 2.0f * engine::math::kPi * static_cast<float>(s) / segments;
                const engine::Vector3 p{std::sin(a) * std::cos(b), std::cos(a), std::sin(a) * std::sin(b)};
                m->vertices.push_back(p * 0.5f);
                m->normals.push_back(p);
                m->uv.push_back({static_cast<float>(s) / segments, static_cast<float>(r) / rings});
            }
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                const auto i = static_cast<std::uint32_t>(r * (segments + 1) + s);
                const auto j = i + static_cast<std::uint32_t>(segments + 1);
                if (r != 0) m->Triangles().insert(m->Triangles().end(), {i, i + 1, j});
                if (r != rings - 1) m->Triangles().insert(m->Triangles().end(), {i + 1, j + 1, j});
            }
        m->RecalculateBounds();
        return m;
    }();
    return mesh;
}

// Car_7 of the stand-in kind, in a scene being built.
inline game::Car* StandInCar() {
    using engine::GameObject;
    const CarData* model = CarData::Get(CarState::Car_7);
    GameObject* root = GameObject::Create("Car_7");
    root->SetTag("Car");
    GameObject* body = GameObject::Create("Body", root->transform());
    for (const char* g : {"N", "D", "S", "P", "W"}) GameObject::Create(g, body->transform());
    auto* car = root->AddComponent<game::Car>();
    int index = 0;
    for (const UnitData& data : model->mUnits) {
        if (data.mPremium == PremiumState::Part) continue;
        engine::Transform* group = body->transform()->Find(data.mGroup);
        if (group == nullptr) group = GameObject::Create(data.mGroup, body->transform())->transform();
        GameObject* part = GameObject::Create(data.mName, group);
        // Spread over the car's box, 4.4 x 1.4 x 1.8 m.
        part->transform()->SetLocalPosition({-0.8f + 0.4f * static_cast<float>(index % 5),
                                             0.3f + 0.3f * static_cast<float>((index / 5) % 4),
                                             -2.0f + 0.25f * static_cast<float>(index / 20)});
        part->transform()->SetLocalScale(engine::Vector3(0.22f));
        part->AddComponent<engine::MeshFilter>(PartMesh());
        part->AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Material>(engine::Shader::Find("Diffuse"), "Metal_mat"));
        GameObject* hit = GameObject::Create("Kolizja", part->transform());
        hit->SetTag(data.mType == UnitState::Wheel ? "CollisionGroup" : "Collision");
        hit->AddComponent<engine::BoxCollider>();
        auto* unit = part->AddComponent<game::Unit>();
        unit->mCollision = hit;
        unit->mBasePosition = part->transform()->LocalPosition();
        car->mUnits.emplace_back(unit);
        ++index;
    }
    return car;
}

struct CarView {
    std::unique_ptr<engine::World> world;
    game::Car* car = nullptr;
    int parts = 0;

    void Build() {
        CarData::Init();
#ifdef BH_REAL_CARS
        content::cars::RegisterCars();
        game::Content::Init();
#else
        const auto state = [](const char* name) {
            return std::make_shared<engine::Material>(engine::Shader::Find("Diffuse"), name);
        };
        game::Content::mMaterialSelected = state("Selected");
        game::Content::mMaterialSelectedGlass = state("SelectedGlass");
        game::Content::mMaterialDetachAttach = state("DetachAttach");
        game::Content::mMaterialDetachAttachGlass = state("DetachAttachGlass");
        game::Content::mMaterialNeedDetach = state("NeedDetach");
        game::Content::mMaterialNeedDetachGlass = state("NeedDetachGlass");
        game::Content::mMaterialMissing = state("Missing");
        game::Content::mMaterialDetached = state("Detached");
#endif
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
#ifndef BH_REAL_CARS
            car = StandInCar();
#endif
        });
#ifdef BH_REAL_CARS
        // As the workshop takes it: from the car pool, by the model's name.
        engine::GameObject* real =
            game::PoolManager::CreateCar(game::Content::GetCar(CarState::Car_7), nullptr, "Car_7");
        car = real != nullptr ? real->GetComponent<game::Car>() : nullptr;
        if (car == nullptr) return;
#endif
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
