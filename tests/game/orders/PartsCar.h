#pragma once
// A small Car_1 with real parts: the layout the car builder makes (root
// tagged "Car", "Body" with its groups) and, as parts with collision
// children, the first wheel, its brake disc (a premium base) and the first
// window, with the disc's premium model to swap in. Registered over the
// plain fixture car at "Prefabs/Cars/Car_1".

#include <memory>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/workshop/Car.h"
#include "game/workshop/Unit.h"

namespace bhtest {

inline constexpr const char* kPartsCarUnits[] = {"C1_K1_Kolo", "C1_K1_Tarcza", "C1_O_Szyba1"};

inline engine::GameObject* BuildPartsCar() {
    using engine::GameObject;
    GameObject* root = GameObject::Create("Car_1");
    root->SetTag("Car");
    GameObject* body = GameObject::Create("Body", root->transform());
    for (const char* group : {"N", "S", "P", "W", "D", "K1", "O"}) GameObject::Create(group, body->transform());
    auto* car = root->AddComponent<game::Car>();
    for (const char* name : kPartsCarUnits) {
        const std::string key(name);
        GameObject* part = GameObject::Create(key, body->transform()->Find(key.substr(3, key.find('_', 3) - 3)));
        GameObject* hit = GameObject::Create("Kolizja", part->transform());
        hit->SetTag("Collision");
        hit->AddComponent<engine::BoxCollider>(engine::Vector3(0.0f), engine::Vector3(0.3f));
        auto* unit = part->AddComponent<game::Unit>();
        unit->mCollision = hit;
        car->mUnits.emplace_back(unit);
    }
    return root;
}

inline void RegisterPartsCar() {
    engine::Resources::Unregister("Prefabs/Cars/Car_1");
    engine::Resources::Register("Prefabs/Cars/Car_1", std::make_shared<engine::Prefab>(BuildPartsCar));
    // The models the disc swaps between (part keys of the base and its variant).
    for (const char* part : {"C1_K_Tarcza", "C1_K_TarczaKORVAN"})
        engine::Resources::Register(std::string("parts/Car_1/") + part, std::make_shared<engine::Prefab>([part] {
                                        return engine::GameObject::Create(part);
                                    }));
}

}  // namespace bhtest
