// The air-conditioning station: the inside of the unit magnified (the
// camera spans 9 units, not metres), its evaporator's fins behind six
// bacteria spots, and the two spray cans at the right.
//
// /AirConditioning              the station; the camera's pose, looking +z
//   Backdrop, Lamele            the unit's inside and the evaporator's fins
//   dirts/Dirt1..Dirt6          the spots: a picture on a see-through
//                               material of its own, a box collider and a
//                               rigid body, on the ray cast's ignored layer
//   SprayRed, SprayBlue         the cans, held nozzle down: a box collider,
//                               their looks, "Smoke" (the spray) and "Rurka"
//                               (the nozzle tube)
//
// A dragged can rides 1.2 above the pointer, so its tube ends there, its
// bounds' lowest corner right under the pointer; the cans stand in front of
// the spots, and the spots' colliders reach far enough in depth that the
// tube's corner is inside a spot it is held over.

#include <string>

#include "content/stations/StationKit.h"
#include "content/stations/Stations.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/workshop/AirConditioning.h"

namespace content::stations {

namespace {

constexpr float kSpots = 5.0f;
constexpr float kCans = 4.5f;
constexpr float kBack = 6.5f;
// The spots' holder: its box (x -3..1, y -1.5..2) sits left of the view's middle.
constexpr Vector3 kDirts{-1.0f, -0.3f, kSpots};
constexpr float kSpotSize = 1.3f;
constexpr float kSpotCatch = 1.0f;
constexpr float kSpotDepth = 2.0f;
constexpr int kIgnoreRaycast = 2;
// The red can's middle lies under the tutorial's arrow; the blue one below it.
constexpr Vector3 kRedCan{5.6f, 1.7f, kCans};
constexpr Vector3 kBlueCan{5.6f, -1.6f, kCans};

constexpr Vector3 kSpotsAt[6] = {{-2.4f, -0.9f, 0.0f}, {-1.0f, 1.4f, 0.0f}, {0.4f, -0.6f, 0.0f},
                                 {-2.1f, 1.2f, 0.0f},  {0.2f, 1.3f, 0.0f},  {-0.9f, -1.1f, 0.0f}};

std::shared_ptr<engine::Material> SpotMaterial() {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Transparent/Diffuse"), "Dirt_mat");
    material->SetMainColor(Color::White());
    // Until the first opening draws each spot's kind.
    material->SetMainTexture(engine::Resources::Load<engine::Texture>("Textures/BacteriaRed"));
    return material;
}

void Spot(GameObject* dirts, int n, const std::shared_ptr<engine::Material>& material) {
    MeshData quad = workshop::Quad(Vector3(-kSpotSize * 0.5f, -kSpotSize * 0.5f, 0.0f), Vector3(kSpotSize, 0, 0),
                                   Vector3(0, kSpotSize, 0), kSpotSize);
    GameObject* spot = GameObject::Create("Dirt" + std::to_string(n), dirts->transform());
    spot->transform()->SetLocalPosition(kSpotsAt[n - 1]);
    spot->AddComponent<engine::MeshFilter>(mesh::ToMesh(quad, "Dirt"));
    spot->AddComponent<engine::MeshRenderer>(material);
    spot->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(kSpotCatch, kSpotCatch, kSpotDepth));
    spot->AddComponent<engine::Rigidbody>();
    spot->SetLayer(kIgnoreRaycast);
}

// A can held nozzle down: the body, its coloured band, the valve cap, the
// tube and its spray.
GameObject* Can(GameObject* station, const char* name, const Vector3& at, Color band, Color spray) {
    GameObject* can = Holder(name, station, at);
    const Vector2 profile[] = {{0.0f, -0.55f}, {0.34f, -0.55f}, {0.42f, -0.45f},
                               {0.42f, 0.8f},  {0.38f, 0.9f},   {0.0f, 0.9f}};
    MeshData body = Painted(mesh::Lathe(profile, {.segments = 18}), Rgb(214, 218, 224));
    mesh::Append(body, Painted(mesh::Cylinder(0.425f, 0.6f, 18), band), mesh::Placement(Vector3(0.0f, -0.1f, 0.0f)));
    mesh::Append(body, Painted(mesh::Cylinder(0.2f, 0.23f, 12), Rgb(60, 62, 66)),
                 mesh::Placement(Vector3(0.0f, -0.78f, 0.0f)));
    Drawn("Puszka", can, body);
    // The tube, just right of the can's axis: its lowest, leftmost, nearest
    // corner is 1.2 under the can's origin, straight under it.
    constexpr float r = 0.045f;
    MeshData tube = Painted(mesh::Cylinder(r, 0.42f, 8), Rgb(30, 30, 32));
    GameObject* tip = Drawn("Rurka", can, tube);
    tip->transform()->SetLocalPosition(Vector3(r, -game::AirConditioning::kLift.y, 0.0f));
    GameObject* smoke = Holder("Smoke", can, Vector3(r, -game::AirConditioning::kLift.y, 0.0f));
    smoke->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    auto* particles = smoke->AddComponent<engine::ParticleSystem>();
    particles->SetPlayOnAwake(false);
    particles->SetEmissionRate(45.0f);
    particles->SetStartLifetime(0.5f);
    particles->SetStartSpeed(2.2f);
    particles->SetStartSize(0.35f);
    particles->SetConeAngle(18.0f);
    particles->SetStartColor(spray);
    particles->SetMaxParticles(60);
    can->AddComponent<engine::BoxCollider>(Vector3(0.0f, 0.15f, 0.0f), Vector3(0.9f, 1.5f, 0.9f));
    return can;
}

}  // namespace

GameObject* BuildAirConditioning() {
    GameObject* station = StationRoot(kAirConditioning, kAirConditioningAt);
    const float half = game::AirConditioning::kCameraSize * 1.05f;
    Backdrop(station, kBack, half, Rgb(30, 46, 52), Rgb(64, 86, 92));
    // The evaporator's fins, with a copper pipe along the top and the bottom.
    MeshData fins;
    for (int i = -26; i <= 26; ++i)
        mesh::Append(fins, Painted(mesh::Box(Vector3(0.08f, 2.0f * half, 0.05f)), Rgb(120, 140, 144)),
                     mesh::Placement(Vector3(0.36f * static_cast<float>(i), 0.0f, kBack - 0.3f)));
    for (float y : {3.9f, -4.1f}) {
        const Vector3 run[] = {{-10.0f, y, kBack - 0.5f}, {10.0f, y, kBack - 0.5f}};
        mesh::Append(fins, Painted(mesh::Tube(run, 0.28f, {.sides = 10}), Rgb(190, 110, 60)));
    }
    Drawn("Lamele", station, fins, Finish::Glow);
    GameObject* dirts = Holder("dirts", station, kDirts);
    const auto material = SpotMaterial();
    for (int n = 1; n <= 6; ++n) Spot(dirts, n, material);
    Can(station, "SprayRed", kRedCan, Rgb(200, 40, 36), Color(1.0f, 0.55f, 0.5f, 0.6f));
    Can(station, "SprayBlue", kBlueCan, Rgb(40, 90, 200), Color(0.55f, 0.7f, 1.0f, 0.6f));
    station->AddComponent<game::AirConditioning>();
    return station;
}

}  // namespace content::stations
