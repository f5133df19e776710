#include "content/tutorial/TutorialArrow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/mesh/MeshKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/screens/ArrowCamera.h"

namespace content::tutorial {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr Color kOrange = Color(1.0f, 0.6f, 0.05f, 1.0f);
constexpr Color kRim = Color(0.28f, 0.12f, 0.02f, 1.0f);
// The light the baked shading takes: from above, the viewer's side.
constexpr Vector3 kLight{-0.4f, 0.8f, -0.45f};
// How far the dark rim stands out of the arrow, metres at scale one.
constexpr float kRimWidth = 0.035f;

mesh::LatheOptions Round() {
    mesh::LatheOptions options;
    options.segments = 20;
    return options;
}

// Tip at the origin, the cone's base and the shaft above it.
std::array<Vector2, 5> Profile(float grow) {
    return {{{0.0f, -grow * 1.6f},
             {0.17f + grow, 0.36f - grow * 0.4f},
             {0.065f + grow, 0.36f - grow * 0.4f},
             {0.065f + grow, 1.0f + grow},
             {0.0f, 1.0f + grow}}};
}

mesh::MeshData Arrow() {
    const auto profile = Profile(0.0f);
    mesh::MeshData m = mesh::Lathe(profile, Round());
    // Flat orange would read as a cut-out: light and shade baked in.
    const Vector3 light = glm::normalize(kLight);
    m.colors.resize(m.positions.size());
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        const float lit = std::max(0.0f, glm::dot(m.normals[i], light));
        const float k = 0.62f + 0.45f * lit;
        m.colors[i] =
            Color(std::min(1.0f, kOrange.r * k), std::min(1.0f, kOrange.g * k), std::min(1.0f, kOrange.b * k), 1.0f);
    }
    return m;
}

// The rim: a larger copy turned inside out, so only its far side shows
// round the arrow's edge.
mesh::MeshData Rim() {
    const auto profile = Profile(kRimWidth);
    mesh::MeshData m = mesh::Lathe(profile, Round());
    mesh::FlipFaces(m);
    mesh::SetColor(m, kRim);
    return m;
}

GameObject* Piece(const char* name, mesh::MeshData data, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->SetLayer(kArrowLayer);
    go->AddComponent<engine::MeshFilter>(mesh::ToMesh(data, std::string(kArrowPrefab) + "/" + name));
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
    material->SetMainColor(Color::White());
    go->AddComponent<engine::MeshRenderer>(material);
    return go;
}

GameObject* BuildArrow() {
    GameObject* root = GameObject::Create("TutorialArrow3D");
    root->SetLayer(kArrowLayer);
    Piece("Arrow", Arrow(), root);
    Piece("Rim", Rim(), root);
    GameObject* view = GameObject::Create("ArrowCamera", root->transform());
    auto* camera = view->AddComponent<engine::Camera>();
    camera->SetCullingMask(engine::LayerBit(kArrowLayer));
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(10.0f);
    view->AddComponent<game::ArrowCamera>();
    return root;
}

}  // namespace

int SceneLayers() { return ~engine::LayerBit(kArrowLayer); }

void RegisterTutorialArrow() {
    engine::Layers::SetName(kArrowLayer, kArrowLayerName);
    if (engine::Resources::Contains(kArrowPrefab)) return;
    engine::Resources::RegisterFactory(kArrowPrefab, [] {
        auto prefab = std::make_shared<engine::Prefab>(BuildArrow);
        prefab->SetName("TutorialArrow3D");
        return prefab;
    });
}

}  // namespace content::tutorial
