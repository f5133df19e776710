// What makes a tyre machine model work: the machine's component, the
// camera's two pivots and the wheels it serves. Each car model's wheel is
// the car's own wheel part (its rim and, split off as "Tire", its tyre),
// lying flat on the changer's table under "WheelUp" and standing on the
// balancer's shaft under "WheelSide".
//
// The holders' rest rotations are the machine's reset ones: WheelUp (0, 0,
// 90) turns a wheel's own axle (x) upright, so turning the holder about its
// own x turns the wheel on the table; WheelSide (0, 90, 0) lays it along
// the shaft (the machine's -z), so its Euler x spins it there. The drawn
// children are named after the machine, and the balancer's wheels lie on
// the "Unlit" layer, both lit by the balancer light.

#include <cctype>
#include <string>

#include "content/cars/Parts.h"
#include "content/mesh/MeshKit.h"
#include "content/workshop/Workshop.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/workshop/Vulcanization.h"

namespace content::workshop {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The changer on the model's +x, the balancer on its -x (seen from the
// front, the balancer stands on the right).
constexpr TyreMachineLayout kManual{{0.6f, 0.52f, 0.0f}, {-0.75f, 0.7f, 0.27f}};
constexpr TyreMachineLayout kPowered{{0.6f, 1.0f, 0.05f}, {-0.75f, 0.7f, 0.27f}};

// The camera looks down at 45 degrees from the machine's front, this far
// from what it frames.
constexpr float kPitch = 45.0f;
constexpr float kViewDistance = 1.2f;
// Half the width of a typical tyre: the pivots frame the wheels' middles.
constexpr float kTypicalHalfWidth = 0.1f;

Vector3 ViewFrom(const Vector3& target) {
    const float rad = kPitch * engine::math::kDeg2Rad;
    return target + Vector3(0.0f, std::sin(rad), std::cos(rad)) * kViewDistance;
}

GameObject* Empty(const char* name, Transform* parent, const Vector3& position, const Vector3& euler) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    return go;
}

const std::shared_ptr<engine::Material>& TyreMaterial() {
    // White: the rubber's colour lives in the tyre's vertices, so the fade
    // (the material's colour from opaque to clear white) keeps it.
    static const auto material =
        std::make_shared<engine::Material>(engine::Shader::Find("Diffuse"), "Wulkanizacja_Opona_mat");
    return material;
}

// The part's look named `name`: its mesh and material.
const GameObject* Look(const GameObject* part, std::string_view name) {
    const Transform* t = part != nullptr ? part->transform()->Find(name) : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
}

// One model's wheel as the machine shows it; its own frame is the part's
// (axle along x, outboard +x), centred on the wheel.
GameObject* Wheel(CarState model, Transform* holder, int layer) {
    const std::string number = std::to_string(static_cast<int>(model) + 1);
    const std::string key = "C" + number + "_K_Kolo";
    GameObject* wheel = GameObject::Create("Kolo" + std::string(ToString(model)), holder);
    const auto prefab = engine::Resources::Load<engine::Prefab>(cars::PartPath(model, key));
    const GameObject* part = prefab ? prefab->Root() : nullptr;
    const GameObject* rim = Look(part, "Kolo");
    const GameObject* tyre = Look(part, "Opona");
    if (rim == nullptr || tyre == nullptr) {
        engine::Log::Info("Tyre machine: no wheel model for " + std::string(ToString(model)));
        return wheel;
    }
    GameObject* rimCopy = GameObject::Create("Kolo", wheel->transform());
    rimCopy->AddComponent<engine::MeshFilter>(rim->GetComponent<engine::MeshFilter>()->SharedMesh());
    rimCopy->AddComponent<engine::MeshRenderer>(rim->GetComponent<engine::MeshRenderer>()->SharedMaterial());
    const auto& tyreMesh = tyre->GetComponent<engine::MeshFilter>()->SharedMesh();
    const auto rubber = tyre->GetComponent<engine::MeshRenderer>()->SharedMaterial();
    mesh::MeshData tread = mesh::FromMesh(*tyreMesh);
    if (rubber) mesh::Tint(tread, rubber->MainColor());
    GameObject* tire = GameObject::Create("Tire", wheel->transform());
    tire->AddComponent<engine::MeshFilter>(mesh::ToMesh(tread, "Wulkanizacja/Tire" + number));
    tire->AddComponent<engine::MeshRenderer>(TyreMaterial());
    // Something to grab: the whole wheel.
    const engine::Bounds b = tyreMesh->GetBounds();
    wheel->AddComponent<engine::BoxCollider>(b.center, b.Size());
    if (layer >= 0)
        for (GameObject* go : {wheel, rimCopy, tire}) go->SetLayer(layer);
    return wheel;
}

float HalfWidthOf(const GameObject* wheel) {
    const auto* box = wheel->GetComponent<engine::BoxCollider>();
    return box != nullptr ? box->Size().x * 0.5f : kTypicalHalfWidth;
}

}  // namespace

const TyreMachineLayout& TyreLayoutOf(int tier) { return tier == 1 ? kManual : kPowered; }

void FitTyreMachine(GameObject* machine, int tier) {
    if (machine == nullptr) return;
    Transform* root = machine->transform();
    for (Transform* child : root->Children())
        if (child->Name().rfind("Mesh", 0) == 0) child->gameObject()->SetName("Wulkanizacja_" + child->Name());
    const TyreMachineLayout& at = TyreLayoutOf(tier);

    const Vector3 table = at.changer + Vector3(0.0f, kTypicalHalfWidth, 0.0f);
    const Vector3 shaft = at.balancer + Vector3(0.0f, 0.0f, kTypicalHalfWidth);
    const Vector3 look(kPitch, 180.0f, 0.0f);
    Empty("PivotUp", root, ViewFrom(table), look);
    Empty("PivotSide", root, ViewFrom(shaft), look);

    GameObject* up = Empty("WheelUp", root, at.changer, Vector3(0.0f, 0.0f, 90.0f));
    GameObject* side = Empty("WheelSide", root, at.balancer, Vector3(0.0f, 90.0f, 0.0f));
    const int unlit = engine::Layers::NameToLayer("Unlit");
    for (int m = 0; m < static_cast<int>(CarState::Count); ++m) {
        const auto model = static_cast<CarState>(m);
        // On the table: its axle up, resting on its inner face.
        GameObject* flat = Wheel(model, up->transform(), -1);
        flat->transform()->SetLocalPosition(Vector3(HalfWidthOf(flat), 0.0f, 0.0f));
        // On the shaft: its outboard face to the front, its inner face on the flange.
        GameObject* standing = Wheel(model, side->transform(), unlit);
        standing->transform()->SetLocalPosition(Vector3(-HalfWidthOf(standing), 0.0f, 0.0f));
        standing->transform()->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    }
    // Both holders wait hidden until the machine opens for a wheel.
    up->SetActive(false);
    side->SetActive(false);
    machine->AddComponent<game::Vulcanization>();
}

}  // namespace content::workshop
