// The unscrewing station, apart from the hall: a flange bolt on a subframe
// rail under a car's floor, seen from straight above by the station's
// orthographic camera ("Pivot", screen right +x, screen up +z). The bolt
// head, the empty wrench places, the fitted wrenches of the three cabinet
// tiers and the size plate turn with the station; the underbody around them
// ("ToolScrewBackdrop") stands still and fills the view.
//
// The empty places lie along the same line as the fitted wrenches, handle
// up and to the right, where the toolbox tutorial's arrow points.

#include <cmath>
#include <string>

#include "content/workshop/Kit.h"
#include "content/workshop/Workshop.h"
#include "content/workshop/Wrenches.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/workshop/ToolScrew.h"

namespace content::workshop {

namespace {

using engine::GameObject;

// Far beyond the far plane of every view of the hall.
const Vector3 kRigAt(0.0f, 0.0f, 400.0f);
// The handle's way on screen: up and to the right, low enough that the
// toolbox tutorial's arrow (under navigation button 0, at (30, -220),
// pointing right) ends on the empty place along it.
constexpr float kHandleYaw = 63.5f;

GameObject* Look(std::string name, engine::Transform* parent, const MeshData& shape, Finish finish) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>(mesh::ToMesh(shape, name));
    go->AddComponent<engine::MeshRenderer>(MaterialOf(finish));
    return go;
}

// A wrench along the handle's line with a tap target over its length.
GameObject* Wrench(std::string name, engine::Transform* parent, float height) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(Vector3(0.0f, height, 0.0f));
    go->transform()->SetLocalEulerAngles(Vector3(0.0f, kHandleYaw, 0.0f));
    return go;
}

void Target(GameObject* go, float length) {
    go->AddComponent<engine::BoxCollider>(Vector3(0.0f, 0.01f, length * 0.5f), Vector3(0.075f, 0.05f, length + 0.05f));
}

MeshData Ghost(MeshData shape) {
    mesh::SetColor(shape, Color(1.0f, 1.0f, 1.0f, 1.0f));
    return shape;
}

void Backdrop() {
    Piece piece{"ToolScrewBackdrop"};
    // The floor pan's underseal with its stamped ribs.
    piece.Box(Vector3(0.0f, -0.08f, 0.0f), Vector3(2.8f, 0.02f, 1.8f), Rgb(44, 46, 50));
    for (int i = -3; i <= 3; ++i)
        piece.Rounded(Vector3(0.38f * static_cast<float>(i), -0.066f, 0.42f), Vector3(0.06f, 0.012f, 0.6f), 0.005f,
                      Rgb(54, 56, 60));
    // The subframe rail across the view, a bracket and the flange on it.
    piece.Rounded(Vector3(0.0f, -0.04f, 0.0f), Vector3(2.8f, 0.07f, 0.16f), 0.012f, Rgb(72, 76, 82));
    piece.Rounded(Vector3(0.0f, -0.012f, 0.0f), Vector3(0.3f, 0.012f, 0.24f), 0.01f, Rgb(96, 100, 106));
    const Vector2 flange[] = {{0.0f, -0.006f}, {0.095f, -0.006f}, {0.095f, 0.0f}, {0.0f, 0.0f}};
    piece.Add(Finish::Paint, mesh::Lathe(flange, {.segments = 32}), Rgb(132, 136, 142));
    // Its other bolts, tight.
    for (int i = 0; i < 4; ++i) {
        const float a = (45.0f + 90.0f * static_cast<float>(i)) * engine::math::kDeg2Rad;
        const Vector3 at(std::cos(a) * 0.068f, 0.0f, std::sin(a) * 0.068f);
        piece.Add(Finish::Paint, mesh::Cylinder(0.0075f, 0.008f, 6), Rgb(170, 174, 180), mesh::Placement(at));
        piece.Add(Finish::Paint, mesh::Cylinder(0.011f, 0.002f, 16), Rgb(120, 124, 130), mesh::Placement(at));
    }
    // Brake and fuel lines along the floor.
    for (float z : {0.3f, 0.34f}) {
        const Vector3 line[] = {{-1.4f, -0.06f, z}, {1.4f, -0.06f, z}};
        piece.Add(Finish::Paint, mesh::Tube(line, 0.005f, {.sides = 8}), Rgb(150, 120, 60));
    }
    GameObject* backdrop = piece.Build();
    backdrop->transform()->SetPosition(kRigAt);
}

}  // namespace

GameObject* BuildUnscrewingRig() {
    Backdrop();
    GameObject* rig = GameObject::Create("ToolScrew");
    rig->transform()->SetPosition(kRigAt);
    engine::Transform* root = rig->transform();

    GameObject* pivot = GameObject::Create("Pivot", root);
    pivot->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    pivot->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));

    // The bolt it is all about: a hex head on its washer face.
    MeshData bolt = mesh::Cylinder(0.0085f, 0.01f, 6);
    mesh::Append(bolt, mesh::Cylinder(0.0105f, 0.002f, 18));
    mesh::SetColor(bolt, Rgb(186, 176, 140));
    Look("Bolt", root, bolt, Finish::Paint);

    const float length = FittedLength(false, 3);
    GameObject* flat = Wrench("KluczPlaski", root, 0.002f);
    GameObject* flatPlace = Wrench("KluczPlaskiRozmiar", root, 0.002f);
    Look("Place", flatPlace->transform(), Ghost(FittedFlat(3)), Finish::Glass);
    Target(flatPlace, length);
    // The socket sits over the head, its ratchet above.
    GameObject* socket = Wrench("KluczNasadowy", root, 0.03f);
    GameObject* socketPlace = Wrench("KluczNasadowyRozmiar", root, 0.03f);
    Look("Place", socketPlace->transform(), Ghost(FittedSocket(3)), Finish::Glass);
    Target(socketPlace, FittedLength(true, 3));
    for (int tier = 1; tier <= 3; ++tier) {
        GameObject* a = Look("Tier" + std::to_string(tier), flat->transform(), FittedFlat(tier), Finish::Paint);
        Target(a, FittedLength(false, tier));
        GameObject* b = Look("Tier" + std::to_string(tier), socket->transform(), FittedSocket(tier), Finish::Paint);
        Target(b, FittedLength(true, tier));
    }

    // The size plate, down and to the left of the bolt, clear of the side panel.
    MeshData plate = Quad(Vector3(-0.49f, 0.02f, -0.35f), Vector3(0.28f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.14f));
    mesh::SetColor(plate, Color::White());
    for (Vector2& uv : plate.uvs) uv = Vector2(uv.x > 0.0f ? 1.0f : 0.0f, uv.y > 0.0f ? 1.0f : 0.0f);
    GameObject* number = GameObject::Create("KluczNumer", root);
    number->AddComponent<engine::MeshFilter>(mesh::ToMesh(plate, "KluczNumer"));
    // Its own material: the station puts the part's size picture on it.
    auto material = std::make_shared<engine::Material>(*MaterialOf(Finish::Paint));
    material->SetMainTexture(engine::Resources::Load<engine::Texture>(WrenchSizes().front().plate));
    number->AddComponent<engine::MeshRenderer>(material);

    rig->AddComponent<game::ToolScrew>();
    return rig;
}

}  // namespace content::workshop
