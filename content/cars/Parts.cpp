/*
 * Files part models in the resource registry and supplies the helpers that assemble them.
 * RegisterCarParts starts the body and mechanical registration for each of the seven models;
 * RegisterPart stores a build function under its PartPath and wraps it in a prefab only when the
 * factory runs.
 */
#include "content/cars/Parts.h"

#include "content/cars/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace content::cars {

std::string PartPath(CarState model, std::string_view key) {
    return std::string("Parts/") + std::string(ToString(model)) + std::string("/") + std::string(key);
}

void RegisterPart(CarState model, std::string_view key, std::function<engine::GameObject*()> build) {
    const std::string path = PartPath(model, key);
    // The key is copied into a string, as the view may not outlive this call. Captures are const
    // here, so the prefab takes a copy of build and the factory can run again.
    engine::Resources::RegisterFactory(path, [build = std::move(build), name = std::string(key)] {
        auto prefab = std::make_shared<engine::Prefab>(build);
        prefab->SetName(name);
        return prefab;
    });
}

engine::GameObject* AddLook(engine::GameObject* parent, std::string name, const mesh::MeshData& shape,
                            const std::shared_ptr<engine::Material>& material) {
    // An empty shape makes no object, so callers must expect null.
    if (shape.Empty()) return nullptr;
    engine::GameObject* go = engine::GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
    // The name is moved only now, after Create has used it.
    go->AddComponent<engine::MeshFilter>(mesh::ToMesh(shape, std::move(name)));
    go->AddComponent<engine::MeshRenderer>(material);
    return go;
}

engine::GameObject* AddCollision(engine::GameObject* parent, std::string name, const mesh::MeshData& hull) {
    engine::GameObject* go = engine::GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
    go->AddComponent<engine::MeshFilter>(mesh::ToMesh(hull, std::move(name)));
    // Drawn by nobody: the builder switches it off; until then it shows what it covers.
    go->AddComponent<engine::MeshRenderer>(Mat(Finish::PlasticGrey));
    return go;
}

void RegisterCarParts() {
    for (int i = 0; i < 7; ++i) {
        const auto model = static_cast<CarState>(i);
        RegisterBodyParts(model);
        RegisterMechanicalParts(model);
    }
}

}  // namespace content::cars
