// The tool-cabinet tiers, standing at local zero with their fronts to +z: a
// trolley with a two-drawer chest (tier 1), a roller cabinet with its top
// chest (tier 2) and a workstation of two cabinets under a wooden top with a
// tool board (tier 3). Each carries the cabinet's component and two working
// drawers, the upper "Szuflada1" with the five flat spanners and the middle
// "Szuflada2" with the five socket wrenches, laid in a foam tray beside their
// size labels. The drawers hang under "Szuflady", turned so that its +x is
// out of the front: they pull out along it. "Pivot" is the camera in front
// of the cabinet, "Pivot1" and "Pivot2" look down into each drawer pulled out.

#include <cmath>
#include <string>

#include "content/workshop/Kit.h"
#include "content/workshop/Workshop.h"
#include "content/workshop/Wrenches.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/workshop/Toolbox.h"

namespace content::workshop {

namespace {

constexpr Color kRed = Rgb(196, 40, 32);
constexpr Color kDarkRed = Rgb(130, 24, 20);
constexpr Color kSteel = Rgb(150, 156, 162);
constexpr Color kDarkSteel = Rgb(62, 66, 72);
constexpr Color kRubber = Rgb(30, 30, 32);
constexpr Color kFoam = Rgb(34, 36, 40);

// Deep enough for the pull: a drawer out by 0.6 m keeps its back inside.
constexpr float kDrawerDepth = 0.66f;
constexpr float kBodyDepth = 0.7f;

// Where the two working drawers sit in a tier's body (cabinet frame).
struct DrawerPlan {
    float x;                // the drawers' centre across the cabinet
    float width;            // across
    float front;            // z of the body's front
    float upperY, middleY;  // centres
    float upperHeight, middleHeight;
};

DrawerPlan PlanOf(int tier) {
    switch (tier) {
        case 1:
            return {0.0f, 0.72f, kBodyDepth * 0.5f, 0.88f, 0.74f, 0.11f, 0.14f};
        case 2:
            return {0.0f, 0.84f, kBodyDepth * 0.5f, 0.95f, 0.8f, 0.11f, 0.15f};
        default:
            return {-0.5f, 0.84f, kBodyDepth * 0.5f, 0.84f, 0.68f, 0.11f, 0.15f};
    }
}

void Casters(Piece& piece, float halfWidth, float halfDepth) {
    for (float x : {-halfWidth, halfWidth})
        for (float z : {-halfDepth, halfDepth}) {
            piece.Box(Vector3(x, 0.09f, z), Vector3(0.05f, 0.03f, 0.05f), kDarkSteel);
            piece.Cylinder(Vector3(x - 0.015f, 0.04f, z), 0.04f, 0.03f, kRubber, 10, Vector3(0.0f, 0.0f, 90.0f));
        }
}

// A drawer stack painted on: body, drawer lines and their handle bars, the
// drawers from `skipTop` down only (the working ones are objects of their own).
void Drawers(Piece& piece, const Vector3& center, const Vector3& size, int drawers, Color body, int skipTop = 0) {
    piece.Rounded(center, size, 0.015f, body);
    const float front = center.z + size.z * 0.5f;
    const float bottom = center.y - size.y * 0.5f;
    for (int d = 0; d < drawers - skipTop; ++d) {
        const float y = bottom + size.y * (static_cast<float>(d) + 0.5f) / static_cast<float>(drawers);
        const float h = size.y / static_cast<float>(drawers);
        piece.Box(Vector3(center.x, y - h * 0.5f + 0.004f, front + 0.003f), Vector3(size.x - 0.04f, 0.006f, 0.006f),
                  kDarkRed);
        piece.Box(Vector3(center.x, y + h * 0.2f, front + 0.012f), Vector3(size.x * 0.7f, 0.016f, 0.016f), kSteel);
    }
}

}  // namespace

void AddToolbox(Piece& piece, int tier) {
    const DrawerPlan plan = PlanOf(tier);
    const float halfDepth = kBodyDepth * 0.5f;
    if (tier == 1) {
        // A two-drawer chest on a trolley of two trays with a push bar.
        piece.Rounded(Vector3(0.0f, 0.81f, 0.0f), Vector3(0.8f, 0.32f, kBodyDepth), 0.015f, kRed);
        piece.Rounded(Vector3(0.0f, 0.985f, 0.0f), Vector3(0.82f, 0.03f, kBodyDepth + 0.02f), 0.01f, kDarkRed);
        for (float x : {-0.38f, 0.38f})
            for (float z : {-halfDepth + 0.03f, halfDepth - 0.03f})
                piece.Box(Vector3(x, 0.4f, z), Vector3(0.03f, 0.62f, 0.03f), kDarkSteel);
        for (int t = 0; t < 2; ++t) {
            const float y = 0.18f + 0.3f * static_cast<float>(t);
            piece.Box(Vector3(0.0f, y, 0.0f), Vector3(0.76f, 0.02f, kBodyDepth - 0.06f), kRed);
            for (float z : {-halfDepth + 0.03f, halfDepth - 0.03f})
                piece.Box(Vector3(0.0f, y + 0.04f, z), Vector3(0.76f, 0.08f, 0.01f), kRed);
        }
        piece.Cylinder(Vector3(0.2f, 0.49f, 0.05f), 0.06f, 0.16f, Rgb(40, 120, 60), 10);
        piece.Cylinder(Vector3(0.44f, 0.9f, -halfDepth + 0.05f), 0.015f, kBodyDepth - 0.1f, kSteel, 8,
                       Vector3(90.0f, 0.0f, 0.0f));
        Casters(piece, 0.34f, halfDepth - 0.05f);
        piece.Collider(Vector3(0.0f, 0.55f, 0.0f), Vector3(0.8f, 0.9f, kBodyDepth));
        return;
    }
    if (tier == 2) {
        // A roller cabinet (its top two drawers work) with its top chest.
        Drawers(piece, Vector3(0.0f, 0.56f, 0.0f), Vector3(0.9f, 0.9f, kBodyDepth), 7, kRed, 2);
        (void)plan;
        piece.Box(Vector3(0.0f, 1.03f, 0.0f), Vector3(0.92f, 0.03f, kBodyDepth + 0.02f), kDarkSteel);
        Drawers(piece, Vector3(0.0f, 1.27f, -0.05f), Vector3(0.88f, 0.45f, kBodyDepth - 0.1f), 3, kRed);
        piece.Rounded(Vector3(0.0f, 1.53f, -0.05f), Vector3(0.9f, 0.08f, kBodyDepth - 0.08f), 0.03f, kDarkRed);
        for (float x : {-0.5f, 0.5f}) piece.Box(Vector3(x, 0.8f, 0.0f), Vector3(0.03f, 0.03f, 0.4f), kSteel);
        Casters(piece, 0.38f, halfDepth - 0.05f);
        piece.Collider(Vector3(0.0f, 0.78f, 0.0f), Vector3(0.9f, 1.5f, kBodyDepth));
        return;
    }
    // A workstation: two cabinets under a wooden top (the left one's top two
    // drawers work), a tool board with its lamp, a tall locker at the side.
    Drawers(piece, Vector3(-0.5f, 0.47f, 0.0f), Vector3(0.9f, 0.86f, kBodyDepth), 6, kRed, 2);
    Drawers(piece, Vector3(0.5f, 0.47f, 0.0f), Vector3(0.9f, 0.86f, kBodyDepth), 4, kRed);
    piece.Box(Vector3(0.0f, 0.925f, 0.0f), Vector3(2.0f, 0.05f, kBodyDepth + 0.06f), Rgb(150, 110, 70));
    piece.Rounded(Vector3(1.28f, 0.95f, 0.0f), Vector3(0.5f, 1.9f, kBodyDepth), 0.02f, kRed);
    piece.Box(Vector3(1.28f, 0.95f, halfDepth + 0.005f), Vector3(0.008f, 1.8f, 0.004f), kDarkRed);
    piece.Add(Finish::Pegboard,
              Quad(Vector3(1.0f, 0.97f, -halfDepth), Vector3(-2.0f, 0.0f, 0.0f), Vector3(0.0f, 0.9f, 0.0f), 0.5f));
    piece.Box(Vector3(0.0f, 1.42f, -halfDepth - 0.02f), Vector3(2.04f, 0.96f, 0.03f), kDarkSteel);
    for (int i = 0; i < 10; ++i) {
        const float x = -0.85f + 0.18f * static_cast<float>(i);
        piece.Box(Vector3(x, 1.47f, -halfDepth + 0.03f),
                  Vector3(0.025f, 0.2f + 0.03f * static_cast<float>(i % 3), 0.012f), kSteel);
    }
    piece.Box(Vector3(0.0f, 1.92f, -halfDepth + 0.1f), Vector3(2.0f, 0.06f, 0.2f), kDarkSteel);
    piece.Add(Finish::Glow, mesh::Box(Vector3(1.8f, 0.02f, 0.06f)), Rgb(244, 248, 255),
              mesh::Placement(Vector3(0.0f, 1.885f, -halfDepth + 0.15f)));
    piece.Box(Vector3(0.4f, 0.99f, 0.0f), Vector3(0.3f, 0.08f, 0.16f), Rgb(40, 110, 190));
    piece.Collider(Vector3(0.0f, 0.47f, 0.0f), Vector3(2.0f, 0.95f, kBodyDepth));
    piece.Collider(Vector3(1.28f, 0.95f, 0.0f), Vector3(0.5f, 1.9f, kBodyDepth));
}

namespace {

using engine::GameObject;

GameObject* Look(std::string name, engine::Transform* parent, const MeshData& shape, Finish finish,
                 const Matrix4x4& place = Matrix4x4(1.0f)) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>(mesh::ToMesh(mesh::Transformed(shape, place), name));
    go->AddComponent<engine::MeshRenderer>(MaterialOf(finish));
    return go;
}

// A size label lying on the tray, its own material with the size picture,
// upright for the camera that looks into the drawer from in front of it.
void Label(engine::Transform* parent, const WrenchSize& size, const Vector3& at) {
    MeshData quad = Quad(at + Vector3(0.03f, 0.0f, -0.045f), Vector3(0.0f, 0.0f, 0.09f), Vector3(-0.06f, 0.0f, 0.0f));
    mesh::SetColor(quad, Color::White());
    for (Vector2& uv : quad.uvs) uv = Vector2(uv.x > 0.0f ? 1.0f : 0.0f, uv.y > 0.0f ? 1.0f : 0.0f);
    GameObject* label = GameObject::Create("Label" + std::to_string(size.millimetres), parent);
    label->AddComponent<engine::MeshFilter>(mesh::ToMesh(quad, label->Name()));
    auto material = std::make_shared<engine::Material>(*MaterialOf(Finish::Paint));
    material->SetMainTexture(engine::Resources::Load<engine::Texture>(size.plate));
    label->AddComponent<engine::MeshRenderer>(material);
}

// One drawer in the holder's frame (+x out of the front), closed: its box,
// its front "Kolizja" (the tap target) and its five wrenches.
GameObject* Drawer(std::string name, engine::Transform* holder, const DrawerPlan& plan, float y, float height,
                   bool sockets) {
    GameObject* drawer = GameObject::Create(std::move(name), holder);
    // Closed: the front flush with the body's, the drawer reaching back into it.
    drawer->transform()->SetLocalPosition(Vector3(plan.front - kDrawerDepth * 0.5f + 0.008f, y, -plan.x));
    const float d = kDrawerDepth, w = plan.width, h = height - 0.01f;
    // The tray, which only an open drawer shows (the cabinet draws it only then).
    Piece tray{"Tray"};
    tray.Box(Vector3(0.0f, -h * 0.5f + 0.006f, 0.0f), Vector3(d - 0.02f, 0.012f, w - 0.04f), kDarkSteel);
    for (float z : {-w * 0.5f + 0.025f, w * 0.5f - 0.025f})
        tray.Box(Vector3(0.0f, -h * 0.1f, z), Vector3(d - 0.02f, h * 0.8f, 0.01f), kSteel);
    tray.Box(Vector3(-d * 0.5f + 0.015f, -h * 0.1f, 0.0f), Vector3(0.01f, h * 0.8f, w - 0.05f), kSteel);
    tray.Box(Vector3(0.0f, -h * 0.5f + 0.016f, 0.0f), Vector3(d - 0.04f, 0.01f, w - 0.06f), kFoam);
    tray.Build()->transform()->SetParent(drawer->transform(), false);
    // The front panel and its handle bar: the drawer's body "Box", always drawn.
    Piece box{"Box"};
    box.Rounded(Vector3(d * 0.5f - 0.008f, 0.0f, 0.0f), Vector3(0.016f, h, w), 0.005f, kRed);
    box.Box(Vector3(d * 0.5f + 0.012f, h * 0.2f, 0.0f), Vector3(0.016f, 0.016f, w * 0.7f), kSteel);
    GameObject* looks = box.Build();
    looks->transform()->SetParent(drawer->transform(), false);

    GameObject* front = GameObject::Create("Kolizja", drawer->transform());
    front->AddComponent<engine::BoxCollider>(Vector3(d * 0.5f, 0.0f, 0.0f), Vector3(0.04f, h, w));

    // The wrenches lie across the tray, handles towards the back.
    const float floor = -h * 0.5f + 0.021f;
    int slot = 0;
    for (const WrenchSize& size : WrenchSizes()) {
        if (size.socket != sockets) continue;
        const float z = -w * 0.5f + 0.1f + (w - 0.2f) * static_cast<float>(slot++) / 4.0f;
        GameObject* wrench = GameObject::Create(size.name, drawer->transform());
        // Handle along the holder's -x (into the drawer), the gripping end at the front.
        const float lift = sockets ? 0.03f : 0.0f;
        wrench->transform()->SetLocalPosition(Vector3(d * 0.5f - 0.14f, floor + lift, z));
        wrench->transform()->SetLocalEulerAngles(Vector3(0.0f, -90.0f, 0.0f));
        const MeshData shape = sockets ? SocketWrench(size.millimetres) : FlatSpanner(size.millimetres);
        Look("Mesh", wrench->transform(), shape, Finish::Paint);
        const engine::Bounds b = mesh::BoundsOf(shape);
        wrench->AddComponent<engine::BoxCollider>(b.center, b.Size() + Vector3(0.012f, 0.02f, 0.012f));
        Label(drawer->transform(), size, Vector3(d * 0.5f - 0.07f, floor + 0.001f, z));
    }
    return drawer;
}

GameObject* Pivot(std::string name, engine::Transform* parent, const Vector3& eye, const Vector3& look) {
    GameObject* pivot = GameObject::Create(std::move(name), parent);
    pivot->transform()->SetLocalPosition(eye);
    pivot->transform()->SetLocalRotation(engine::math::LookRotation(look - eye));
    return pivot;
}

}  // namespace

void FitToolbox(GameObject* cabinet, int tier) {
    const DrawerPlan plan = PlanOf(tier);
    engine::Transform* root = cabinet->transform();
    GameObject* holder = GameObject::Create("Szuflady", root);
    holder->transform()->SetLocalEulerAngles(Vector3(0.0f, -90.0f, 0.0f));
    Drawer("Szuflada1", holder->transform(), plan, plan.upperY, plan.upperHeight, false);
    Drawer("Szuflada2", holder->transform(), plan, plan.middleY, plan.middleHeight, true);

    // In front of the cabinet, and above each drawer pulled out.
    const float out = plan.front + 0.6f - kDrawerDepth * 0.5f;
    Pivot("Pivot", root, Vector3(plan.x, 1.45f, plan.front + 1.15f), Vector3(plan.x, 0.8f, 0.0f));
    Pivot("Pivot1", root, Vector3(plan.x, plan.upperY + 0.62f, out + 0.42f),
          Vector3(plan.x, plan.upperY - 0.05f, out - 0.02f));
    Pivot("Pivot2", root, Vector3(plan.x, plan.middleY + 0.62f, out + 0.42f),
          Vector3(plan.x, plan.middleY - 0.05f, out - 0.02f));
    cabinet->AddComponent<game::Toolbox>();
}

}  // namespace content::workshop
