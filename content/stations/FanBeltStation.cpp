// The fan-belt station: the front of each car model's engine, its belt
// drive at real size (crank, water pump, alternator and the model's other
// pulleys, the belt round them) with the studs the rollers go on, and the
// rollers lying on a tray to the right, off their studs.
//
// /FanBeltGame                      the station; the camera's pose, looking +z
//   RolkiCar_N                      one set per car model (N = 1..7); the
//                                   station shows only the car's own set, so
//                                   each carries its room: Backdrop (the engine
//                                   bay), Tray, Lamp (a light over the drive)
//     RolkiCar_N
//       Naped                       the timing cover, pulleys, belt and the
//                                   rings marking where the rollers go (drawn only)
//       Rolki/Rolka1..RolkaK        the rollers: a box collider and a drawn look each
//       Os/Os1..OsK                 the studs: drop zones on the ray cast's ignored layer
//
// Roller i fits stud i: their names end in the same digit. A stud's origin
// is where its roller's origin sits once fitted, and its collider reaches
// well in front of and behind the rollers, so a roller dragged at its own
// depth always has its centre within a stud's depth.

#include <algorithm>
#include <cmath>
#include <string>

#include "content/cars/parts/PartKit.h"
#include "content/stations/StationKit.h"
#include "content/stations/Stations.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "game/workshop/FanBeltGame.h"

namespace content::stations {

namespace {

using Pulley = BeltLayout::Pulley;

// The drive's plane and the block's face behind it, metres ahead of the camera.
constexpr float kPlane = 0.6f;
constexpr float kBlockFace = kPlane + 0.02f;
constexpr float kPulleyWidth = 0.026f;
// The drive stands left of the view's middle, clear of the top bar; the
// tray is at the right.
constexpr Vector2 kDriveCentre{-0.05f, -0.025f};
constexpr float kTrayX = 0.26f;
constexpr float kTrayTop = 0.12f;
constexpr float kTrayStep = 0.08f;
// A stud's drop zone: a dropped roller's centre within this of the stud fits.
constexpr float kCatch = 0.045f;
constexpr float kCatchDepth = 0.2f;
constexpr int kIgnoreRaycast = 2;

constexpr Color kBlock = Rgb(104, 110, 122);
constexpr Color kBay = Rgb(30, 32, 38);
constexpr Color kSteel = Rgb(196, 200, 206);
constexpr Color kDarkSteel = Rgb(96, 100, 108);
constexpr Color kBelt = Rgb(28, 28, 30);
constexpr Color kRoller = Rgb(240, 236, 222);
constexpr Color kBearing = Rgb(40, 44, 56);
constexpr Color kMark = Rgb(236, 190, 60);
// What stands behind each pulley after the crank's: the water pump, the
// alternator, the air-conditioning compressor, the steering pump.
constexpr Color kAccessories[] = {Rgb(120, 130, 146), Rgb(200, 204, 210), Rgb(54, 56, 62), Rgb(150, 60, 50)};

// Per model: the pulleys (crank first) and where each roller runs; the belt
// wraps them all. Differing engines give differing drives.
const BeltLayout kLayouts[] = {
    // Car_1: a small engine: crank, pump, alternator, two rollers.
    {{{{0.0f, -0.11f}, 0.062f}, {{0.05f, 0.07f}, 0.042f}, {{-0.15f, 0.07f}, 0.03f}},
     {{{-0.12f, -0.07f}, 0.028f}, {{0.12f, -0.02f}, 0.028f}}},
    // Car_2: the air-conditioning compressor low on the left.
    {{{{0.0f, -0.12f}, 0.066f}, {{-0.02f, 0.08f}, 0.044f}, {{0.15f, 0.09f}, 0.032f}, {{-0.16f, -0.09f}, 0.05f}},
     {{{0.13f, -0.05f}, 0.03f}, {{-0.12f, 0.06f}, 0.028f}}},
    // Car_3: the power-steering pump high on the right, three rollers.
    {{{{0.0f, -0.12f}, 0.07f}, {{0.04f, 0.06f}, 0.045f}, {{-0.16f, 0.1f}, 0.033f}, {{0.17f, 0.09f}, 0.04f}},
     {{{-0.15f, -0.06f}, 0.03f}, {{0.16f, -0.05f}, 0.03f}, {{-0.03f, 0.13f}, 0.026f}}},
    // Car_4: compressor left, alternator right, three rollers.
    {{{{0.0f, -0.13f}, 0.07f}, {{0.0f, 0.05f}, 0.05f}, {{0.17f, 0.1f}, 0.034f}, {{-0.17f, -0.08f}, 0.055f}},
     {{{0.15f, -0.08f}, 0.03f}, {{-0.12f, 0.1f}, 0.03f}, {{0.07f, 0.15f}, 0.026f}}},
    // Car_5: a sports engine: a small crank, two rollers.
    {{{{0.0f, -0.1f}, 0.06f}, {{-0.06f, 0.08f}, 0.04f}, {{0.13f, 0.06f}, 0.03f}},
     {{{0.12f, -0.07f}, 0.028f}, {{-0.14f, -0.03f}, 0.03f}}},
    // Car_6: a big engine with every accessory and four rollers.
    {{{{0.0f, -0.12f}, 0.075f},
      {{0.06f, 0.05f}, 0.05f},
      {{-0.17f, 0.1f}, 0.036f},
      {{0.18f, -0.07f}, 0.055f},
      {{-0.19f, -0.08f}, 0.045f}},
     {{{0.17f, 0.08f}, 0.03f}, {{-0.05f, 0.14f}, 0.03f}, {{-0.1f, -0.18f}, 0.028f}, {{0.1f, -0.18f}, 0.028f}}},
    // Car_7: compressor left, alternator high right, four rollers.
    {{{{0.0f, -0.12f}, 0.072f}, {{-0.05f, 0.06f}, 0.048f}, {{0.17f, 0.11f}, 0.034f}, {{-0.18f, -0.06f}, 0.05f}},
     {{{0.16f, -0.08f}, 0.03f}, {{0.04f, 0.15f}, 0.028f}, {{-0.16f, 0.1f}, 0.03f}, {{-0.08f, -0.17f}, 0.028f}}},
};

// The belt: the outline round every pulley and roller (the convex hull of
// their rims), a closed loop in the drive's plane.
std::vector<Vector3> BeltLoop(const BeltLayout& layout) {
    std::vector<Vector2> rim;
    auto add = [&rim](const Pulley& p) {
        for (int i = 0; i < 36; ++i) {
            const float a = 2.0f * engine::math::kPi * static_cast<float>(i) / 36.0f;
            rim.push_back(p.centre + Vector2(std::cos(a), std::sin(a)) * (p.radius + 0.004f));
        }
    };
    for (const Pulley& p : layout.pulleys) add(p);
    for (const Pulley& p : layout.rollers) add(p);
    // Monotone chain.
    std::sort(rim.begin(), rim.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto turn = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vector2> hull(rim.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], rim[i]) <= 0.0f) --k;
        hull[k++] = rim[i];
    }
    for (std::size_t i = rim.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && turn(hull[k - 2], hull[k - 1], rim[i - 1]) <= 0.0f) --k;
        hull[k++] = rim[i - 1];
    }
    hull.resize(k - 1);
    std::vector<Vector3> loop;
    for (const Vector2& p : hull) loop.emplace_back(p.x, p.y, kPlane);
    return loop;
}

MeshData PulleyShape(const Pulley& p, int grooves, Color color, Color hub = kDarkSteel) {
    MeshData m = Painted(cars::kit::Pulley(p.radius, kPulleyWidth, grooves), color);
    mesh::Append(m, Painted(mesh::Cylinder(p.radius * 0.45f, 0.004f, 16), hub),
                 mesh::Placement(Vector3(0.0f, kPulleyWidth * 0.97f, 0.0f)));
    mesh::Append(m, Painted(cars::kit::Nut(p.radius * 0.22f, 0.008f), kDarkSteel),
                 mesh::Placement(Vector3(0.0f, kPulleyWidth, 0.0f)));
    return m;
}

// A flat ring on the cover, facing the camera: where a roller goes.
MeshData Ring(const Vector2& centre, float radius, float width, Color color) {
    std::vector<Vector2> profile{{radius - width, 0.0f}, {radius, 0.0f}, {radius, 0.001f}, {radius - width, 0.001f}};
    MeshData ring = Painted(mesh::Lathe(profile, {.segments = 28, .closeLoop = true}), color);
    mesh::Transform(ring, FacingCamera(Vector3(centre, kBlockFace - 0.001f)));
    return ring;
}

// The drive seen from the front: the timing cover, every pulley on its
// shaft, and the belt.
void Drive(GameObject* set, const BeltLayout& layout) {
    MeshData drive;
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    for (const Pulley& p : layout.pulleys) {
        left = std::min(left, p.centre.x - p.radius);
        right = std::max(right, p.centre.x + p.radius);
        bottom = std::min(bottom, p.centre.y - p.radius);
        top = std::max(top, p.centre.y + p.radius);
    }
    for (const Pulley& p : layout.rollers) {
        left = std::min(left, p.centre.x - p.radius);
        right = std::max(right, p.centre.x + p.radius);
        bottom = std::min(bottom, p.centre.y - p.radius);
        top = std::max(top, p.centre.y + p.radius);
    }
    const Vector2 size(right - left + 0.06f, top - bottom + 0.06f);
    mesh::Append(drive, Painted(mesh::RoundedBox(Vector3(size, 0.04f), 0.03f, 3), kBlock),
                 mesh::Placement(Vector3((left + right) * 0.5f, (bottom + top) * 0.5f, kBlockFace + 0.02f)));
    for (std::size_t i = 0; i < layout.pulleys.size(); ++i) {
        const Pulley& p = layout.pulleys[i];
        const Vector3 at(p.centre, kBlockFace);
        const bool crank = i == 0;
        mesh::Append(drive, PulleyShape(p, crank ? 4 : 3, crank ? kDarkSteel : kSteel, crank ? kSteel : kDarkSteel),
                     FacingCamera(at - Vector3(0, 0, 0.007f)));
        // The accessory behind its pulley.
        if (!crank)
            mesh::Append(
                drive,
                Painted(mesh::Cylinder(p.radius * 1.45f, 0.02f, 20), kAccessories[(i - 1) % std::size(kAccessories)]),
                FacingCamera(at + Vector3(0, 0, 0.012f)));
    }
    for (const Pulley& p : layout.rollers) mesh::Append(drive, Ring(p.centre, p.radius + 0.003f, 0.004f, kMark));
    const std::vector<Vector3> loop = BeltLoop(layout);
    mesh::Append(drive, Painted(mesh::Tube(loop, 0.0055f, {.sides = 6, .closedLoop = true}), kBelt));
    Drawn("Naped", set, drive);
}

GameObject* Roller(GameObject* holder, int index, const Pulley& p, const Vector3& at) {
    MeshData look = PulleyShape(p, 0, kRoller, kBearing);
    // Centred on its origin, so a roller fitted on a stud sits on it.
    mesh::Transform(look, FacingCamera(Vector3(0.0f, 0.0f, kPulleyWidth * 0.5f)));
    GameObject* roller = Drawn("Rolka" + std::to_string(index), holder, look);
    roller->transform()->SetLocalPosition(at);
    roller->AddComponent<engine::BoxCollider>(Vector3(0.0f),
                                              Vector3(2.0f * p.radius, 2.0f * p.radius, kPulleyWidth + 0.01f));
    return roller;
}

GameObject* Stud(GameObject* holder, int index, const Vector3& at) {
    MeshData stud = Painted(mesh::Cylinder(0.009f, 0.03f, 10), kSteel);
    mesh::Append(stud, Painted(mesh::Cylinder(0.018f, 0.006f, 12), kDarkSteel));
    mesh::Append(stud, Painted(cars::kit::Nut(0.006f, 0.004f), kDarkSteel),
                 mesh::Placement(Vector3(0.0f, 0.03f, 0.0f)));
    mesh::Transform(stud, FacingCamera(Vector3(0.0f, 0.0f, kBlockFace - at.z)));
    GameObject* go = Drawn("Os" + std::to_string(index), holder, stud);
    go->transform()->SetLocalPosition(at);
    go->SetLayer(kIgnoreRaycast);
    go->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(kCatch, kCatch, kCatchDepth));
    return go;
}

// The room round the drive: the bay behind, the tray the rollers lie on,
// a lamp over the drive.
void Room(GameObject* set) {
    Backdrop(set, kBlockFace + 0.3f, game::FanBeltGame::kCameraSize * 1.05f, kBay, Rgb(62, 66, 76));
    const float trayHeight = kTrayStep * 4.0f;
    Drawn("Tray", set, Painted(mesh::RoundedBox(Vector3(0.09f, trayHeight, 0.01f), 0.004f, 2), Rgb(170, 48, 40)))
        ->transform()
        ->SetLocalPosition(Vector3(kTrayX, kTrayTop - kTrayStep * 1.5f, kPlane + 0.018f));
    GameObject* lamp = Holder("Lamp", set, Vector3(-0.15f, 0.3f, 0.05f));
    auto* light = lamp->AddComponent<engine::Light>(engine::LightType::Point);
    light->SetColor(Color(1.0f, 0.97f, 0.92f));
    light->SetIntensity(0.9f);
    light->SetRange(1.6f);
}

void RollerSet(GameObject* station, CarState model) {
    const std::string name = "Rolki" + std::string(ToString(model));
    GameObject* outer = Holder(name, station);
    Room(outer);
    GameObject* set = Holder(name, outer, Vector3(kDriveCentre, 0.0f));
    const BeltLayout& layout = BeltLayoutOf(model);
    Drive(set, layout);
    GameObject* rollers = Holder("Rolki", set);
    GameObject* studs = Holder("Os", set);
    const float depth = kPlane;
    for (std::size_t i = 0; i < layout.rollers.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const Pulley& p = layout.rollers[i];
        Stud(studs, n, Vector3(p.centre, depth));
        // On the tray, in the view's frame (the set stands at the drive's centre).
        const Vector2 tray = Vector2(kTrayX, kTrayTop - kTrayStep * static_cast<float>(i)) - kDriveCentre;
        Roller(rollers, n, p, Vector3(tray, depth));
    }
    outer->SetActive(false);
}

}  // namespace

const BeltLayout& BeltLayoutOf(CarState model) {
    const int i = std::clamp(static_cast<int>(model), 0, static_cast<int>(std::size(kLayouts)) - 1);
    return kLayouts[i];
}

GameObject* BuildFanBelt() {
    GameObject* station = StationRoot(kFanBelt, kFanBeltAt);
    for (int m = 0; m < static_cast<int>(CarState::Count); ++m) RollerSet(station, static_cast<CarState>(m));
    station->AddComponent<game::FanBeltGame>();
    return station;
}

}  // namespace content::stations
