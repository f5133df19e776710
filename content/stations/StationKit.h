#pragma once
// What the stations' rooms are put together with: drawn children on the
// workshop's shared materials (lit vertex paint, unlit glow), empties at a
// pose, and the backdrop that fills a station's orthographic view.

#include <memory>
#include <string>

#include "content/mesh/MeshKit.h"
#include "content/workshop/Kit.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace content::stations {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using mesh::MeshData;
using workshop::Finish;
using workshop::Rgb;

// A child drawing the shape with the finish's shared material.
GameObject* Drawn(std::string name, GameObject* parent, const MeshData& shape, Finish finish = Finish::Paint);
// An empty child at a local position.
GameObject* Holder(std::string name, GameObject* parent, const Vector3& position = Vector3(0.0f));
// The station's root where it stands, looking along +z.
GameObject* StationRoot(std::string_view name, const Vector3& at);
// A flat backdrop facing the camera at `depth`, `halfHeight` tall either way
// and wide enough for any landscape window, painted from bottom to top.
GameObject* Backdrop(GameObject* station, float depth, float halfHeight, Color bottom, Color top);
// A shape painted one colour.
MeshData Painted(MeshData shape, Color color);
// The lathe's axis (y) turned to point at the camera (-z), its base at `at`.
engine::Matrix4x4 FacingCamera(const Vector3& at);

}  // namespace content::stations
