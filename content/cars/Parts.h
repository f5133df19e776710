#pragma once
// Part models as resources: each is a small prefab (a root with one child
// per material, a collision child) registered at "Parts/<model>/<key>" and
// built on its first load, never at start-up. The car builder copies them;
// the repair bench and a premium swap load the same paths.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/mesh/MeshData.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/catalogues/CarData.h"

namespace content::cars {

std::string PartPath(CarState model, std::string_view key);

// `build` makes the model's root (GameObject::Create without a parent) and
// returns it; it runs on the first load of the path.
void RegisterPart(CarState model, std::string_view key, std::function<engine::GameObject*()> build);

// A child showing a mesh with a material; meshes with no triangles add nothing.
engine::GameObject* AddLook(engine::GameObject* parent, std::string name, const mesh::MeshData& shape,
                            const std::shared_ptr<engine::Material>& material);
// A collision child: "Kolizja" for parts inside groups, "Kolizja_<word>"
// for wheels, windows, lamps and the body's tap targets. The hull must be
// closed and face out; the builder adds the collider and hides it.
engine::GameObject* AddCollision(engine::GameObject* parent, std::string name, const mesh::MeshData& hull);

// Every part model of every car: the body's and the mechanics'.
void RegisterCarParts();
// The mechanics' part models of one model (groups K, S, P, W), in content/cars/parts.
void RegisterMechanicalParts(CarState model);
// The body's part models of one model (shell, panels, doors, glass, lamps, interior).
void RegisterBodyParts(CarState model);
// The body's pieces share their surfaces while they are made; once the car
// is built (every piece loaded) that scratch work is let go.
void ReleaseBodyModels(CarState model);

}  // namespace content::cars
