/*
 * Builds the scene objects a station's room is made of. Drawn is the path for visible geometry: it
 * wraps mesh data in a filter and a renderer, and Backdrop ends in it after colouring its own
 * quad. Holder and StationRoot make objects with a position and no mesh, for others to hang from.
 */
#include "content/stations/StationKit.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace content::stations {

GameObject* Drawn(std::string name, GameObject* parent, const MeshData& shape, Finish finish) {
    // A null parent makes a root object. The name is copied here because the mesh below takes it
    // as well.
    GameObject* go = GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
    go->AddComponent<engine::MeshFilter>(mesh::ToMesh(shape, std::move(name)));
    go->AddComponent<engine::MeshRenderer>(workshop::MaterialOf(finish));
    return go;
}

GameObject* Holder(std::string name, GameObject* parent, const Vector3& position) {
    GameObject* go = GameObject::Create(std::move(name), parent != nullptr ? parent->transform() : nullptr);
    go->transform()->SetLocalPosition(position);
    return go;
}

GameObject* StationRoot(std::string_view name, const Vector3& at) {
    GameObject* go = GameObject::Create(std::string(name));
    go->transform()->SetLocalPosition(at);
    return go;
}

GameObject* Backdrop(GameObject* station, float depth, float halfHeight, Color bottom, Color top) {
    // Twice the height across covers even a 2:1 window.
    const float halfWidth = halfHeight * 2.2f;
    MeshData quad = workshop::Quad(Vector3(-halfWidth, -halfHeight, depth), Vector3(2.0f * halfWidth, 0.0f, 0.0f),
                                   Vector3(0.0f, 2.0f * halfHeight, 0.0f), 1.0f, 4);
    for (std::size_t i = 0; i < quad.positions.size(); ++i) {
        // Runs from 0 at the bottom edge to 1 at the top, so halfHeight must not be zero. With
        // halfHeight 5, y = -5 gives 0 and y = 0 gives 0.5.
        const float t = (quad.positions[i].y + halfHeight) / (2.0f * halfHeight);
        quad.colors[i] = Color(bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                               bottom.b + (top.b - bottom.b) * t, 1.0f);
    }
    return Drawn("Backdrop", station, quad, Finish::Glow);
}

MeshData Painted(MeshData shape, Color color) {
    // The shape came in by value, so tinting leaves the caller's mesh as it was.
    mesh::Tint(shape, color);
    return shape;
}

engine::Matrix4x4 FacingCamera(const Vector3& at) { return mesh::Placement(at, Vector3(-90.0f, 0.0f, 0.0f)); }

}  // namespace content::stations
