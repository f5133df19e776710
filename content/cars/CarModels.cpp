/*
 * Registers the cars as lazily built prefabs and assembles one when asked. A car's factory makes a
 * prefab whose function calls BuildCar, which lays out a marker tree through MakeMarkers, attaches
 * a CarBuilder to its root and returns what that builder produces.
 */
#include "content/cars/CarModels.h"

#include <string>

#include "content/cars/Layout.h"
#include "content/cars/Materials.h"
#include "content/cars/Parts.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/workshop/CarBuilder.h"

namespace content::cars {

namespace {

void MakeMarker(const Marker& marker, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(marker.name, parent);
    go->transform()->SetLocalPosition(marker.position);
    go->transform()->SetLocalEulerAngles(marker.rotation);
    go->transform()->SetLocalScale(marker.scale);
    // Children are made under the new object, so their positions, angles and scales are relative
    // to this marker.
    for (const Marker& child : marker.children) MakeMarker(child, go->transform());
}

}  // namespace

engine::GameObject* MakeMarkers(CarState model, engine::Transform* parent) {
    const CarLayout layout = MakeLayout(model);
    engine::GameObject* root = engine::GameObject::Create(layout.name, parent);
    for (const Marker& group : layout.groups) MakeMarker(group, root->transform());
    return root;
}

engine::GameObject* BuildCar(CarState model) {
    engine::Prefab markers([model] {
        engine::GameObject* root = MakeMarkers(model);
        root->AddComponent<game::CarBuilder>();
        return root;
    });
    engine::GameObject* root = markers.Root();
    auto* builder = root != nullptr ? root->GetComponent<game::CarBuilder>() : nullptr;
    // Build runs while the local markers prefab is still alive. Null comes back if there is no
    // root or no builder on it.
    return builder != nullptr ? builder->Build() : nullptr;
}

void RegisterCars() {
    // The first car's key stands for the whole set, making repeated calls harmless.
    if (engine::Resources::Contains("Prefabs/Cars/Car_1")) return;
    RegisterCarMaterials();
    RegisterCarParts();
    for (int i = 0; i < 7; ++i) {
        const auto model = static_cast<CarState>(i);
        // The model is captured by value because the factory runs after this loop has ended.
        engine::Resources::RegisterFactory(std::string("Prefabs/Cars/") + std::string(ToString(model)), [model] {
            auto prefab = std::make_shared<engine::Prefab>([model] {
                engine::GameObject* car = BuildCar(model);
                // Released after the build, since BuildCar may still need the body models.
                ReleaseBodyModels(model);
                return car;
            });
            prefab->SetName(std::string(ToString(model)));
            return prefab;
        });
    }
}

}  // namespace content::cars
