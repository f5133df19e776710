// The repair bench in the corner kept for it (-x, -z of either hall): a
// steel-framed workbench with a hardwood top, a drawer unit and a shelf
// under it, a pegboard with hand tools behind, a bench vice at its right
// front corner and an articulated lamp at its back left (seen from in front
// of it: the front faces +z, so its right is -x). The part under
// repair lies in the middle of the top ("Parts"), seen from "CameraPivot"
// in front of the bench and above it; "Smoke" puffs dust where a finger
// works the part.

#include <cmath>
#include <vector>

#include "content/mesh/Visibility.h"
#include "content/workshop/Kit.h"
#include "content/workshop/Workshop.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/Career.h"
#include "game/workshop/UnitRepair.h"

namespace content::workshop {

namespace {

constexpr Color kFrame = Rgb(58, 86, 120);
constexpr Color kWood = Rgb(176, 128, 82);
constexpr Color kWoodEdge = Rgb(132, 92, 58);
constexpr Color kSteel = Rgb(150, 156, 162);
constexpr Color kDarkSteel = Rgb(62, 66, 72);
constexpr Color kViceBlue = Rgb(38, 70, 140);
constexpr Color kRed = Rgb(186, 44, 36);

// The bench top's surface height and the point the part rests on.
constexpr float kTop = 0.92f;
constexpr float kHalfLength = 0.8f, kHalfDepth = 0.35f;

// Where the bench stands in a hall: in its corner, the halls differ in size.
Vector3 CornerOf(const Hall& hall) { return Vector3(-hall.halfX + 1.0f, 0.0f, -hall.halfZ + kHalfDepth + 0.07f); }

// The repair view's eye, above the bench's front.
const Vector3 kEye(0.0f, kTop + 0.74f, kHalfDepth + 0.74f);

// Keeps the bench in the corner of whichever building the workshop stands in.
class HallCorner final : public engine::Behaviour {
    BH_COMPONENT(HallCorner)

public:
    void LateUpdate() override {
        const Vector3 corner = CornerOf(HallOf(game::Career::mWorkshopSet));
        if (transform()->LocalPosition() != corner) transform()->SetLocalPosition(corner);
    }
};

void Frame(Piece& piece) {
    for (float x : {-kHalfLength + 0.05f, kHalfLength - 0.05f})
        for (float z : {-kHalfDepth + 0.04f, kHalfDepth - 0.04f})
            piece.Box(Vector3(x, (kTop - 0.05f) * 0.5f, z), Vector3(0.05f, kTop - 0.05f, 0.05f), kFrame);
    for (float y : {0.16f, kTop - 0.09f}) {
        piece.Box(Vector3(0.0f, y, kHalfDepth - 0.04f), Vector3(2.0f * kHalfLength - 0.1f, 0.04f, 0.03f), kFrame);
        piece.Box(Vector3(0.0f, y, -kHalfDepth + 0.04f), Vector3(2.0f * kHalfLength - 0.1f, 0.04f, 0.03f), kFrame);
    }
    // Feet.
    for (float x : {-kHalfLength + 0.05f, kHalfLength - 0.05f})
        for (float z : {-kHalfDepth + 0.04f, kHalfDepth - 0.04f})
            piece.Box(Vector3(x, 0.008f, z), Vector3(0.09f, 0.016f, 0.09f), kDarkSteel);
}

void Top(Piece& piece) {
    // Strips of hardwood glued edge to edge, their seams a shade darker.
    const int strips = 10;
    const float width = 2.0f * kHalfDepth / static_cast<float>(strips);
    for (int i = 0; i < strips; ++i) {
        const float z = -kHalfDepth + width * (static_cast<float>(i) + 0.5f);
        const float k = 0.92f + 0.08f * static_cast<float>((i * 7) % 3) / 2.0f;
        piece.Box(Vector3(0.0f, kTop - 0.025f, z), Vector3(2.0f * kHalfLength, 0.05f, width - 0.002f),
                  Color(kWood.r * k, kWood.g * k, kWood.b * k, 1.0f));
    }
    piece.Box(Vector3(0.0f, kTop - 0.025f, kHalfDepth + 0.004f), Vector3(2.0f * kHalfLength, 0.05f, 0.008f), kWoodEdge);
    piece.Collider(Vector3(0.0f, kTop - 0.025f, 0.0f), Vector3(2.0f * kHalfLength, 0.05f, 2.0f * kHalfDepth));
}

void Under(Piece& piece) {
    // A drawer unit under the left end, a shelf with a can and a box.
    const Vector3 unit(-0.46f, 0.55f, 0.0f);
    piece.Rounded(unit, Vector3(0.56f, 0.62f, 0.6f), 0.01f, kRed);
    for (int d = 0; d < 3; ++d) {
        const float y = unit.y - 0.31f + 0.62f * (static_cast<float>(d) + 0.5f) / 3.0f;
        piece.Box(Vector3(unit.x, y - 0.1f, 0.303f), Vector3(0.52f, 0.006f, 0.006f), Rgb(120, 26, 22));
        piece.Box(Vector3(unit.x, y + 0.04f, 0.31f), Vector3(0.3f, 0.018f, 0.018f), kSteel);
    }
    piece.Box(Vector3(0.34f, 0.18f, 0.0f), Vector3(0.84f, 0.02f, 0.6f), kSteel);
    piece.Cylinder(Vector3(0.18f, 0.19f, -0.05f), 0.06f, 0.18f, Rgb(40, 120, 60), 12);
    piece.Box(Vector3(0.5f, 0.25f, 0.05f), Vector3(0.3f, 0.12f, 0.22f), Rgb(200, 170, 60));
}

void Pegboard(Piece& piece) {
    const float back = -kHalfDepth + 0.01f;
    piece.Add(Finish::Pegboard, Quad(Vector3(kHalfLength, kTop, back), Vector3(-2.0f * kHalfLength, 0.0f, 0.0f),
                                     Vector3(0.0f, 0.7f, 0.0f), 0.5f));
    piece.Box(Vector3(0.0f, kTop + 0.35f, back - 0.012f), Vector3(2.0f * kHalfLength + 0.04f, 0.74f, 0.02f),
              kDarkSteel);
    // A hammer, screwdrivers and pliers on their hooks.
    const float face = back + 0.03f;
    piece.Box(Vector3(0.15f, kTop + 0.5f, face), Vector3(0.03f, 0.28f, 0.025f), Rgb(150, 110, 70));
    piece.Box(Vector3(0.15f, kTop + 0.63f, face), Vector3(0.11f, 0.035f, 0.035f), kDarkSteel);
    for (int i = 0; i < 4; ++i) {
        const float x = 0.32f + 0.06f * static_cast<float>(i);
        piece.Cylinder(Vector3(x, kTop + 0.42f, face), 0.012f, 0.1f, i % 2 == 0 ? kRed : Rgb(230, 180, 40), 8);
        piece.Cylinder(Vector3(x, kTop + 0.3f, face), 0.003f, 0.12f, kSteel, 6);
    }
    for (float dx : {-0.02f, 0.02f})
        piece.Box(Vector3(0.62f + dx, kTop + 0.46f, face), Vector3(0.014f, 0.2f, 0.012f), kRed, dx * 200.0f);
}

void Vice(Piece& piece) {
    // Bolted at the right front corner, its jaws along the bench's front.
    const Vector3 at(-0.6f, kTop, kHalfDepth - 0.12f);
    piece.Box(at + Vector3(0.0f, 0.015f, 0.0f), Vector3(0.2f, 0.03f, 0.16f), kViceBlue);
    piece.Rounded(at + Vector3(0.0f, 0.09f, -0.05f), Vector3(0.17f, 0.12f, 0.09f), 0.012f, kViceBlue);
    piece.Rounded(at + Vector3(0.0f, 0.09f, 0.07f), Vector3(0.17f, 0.11f, 0.07f), 0.012f, kViceBlue);
    for (float z : {-0.0f, 0.033f}) piece.Box(at + Vector3(0.0f, 0.125f, z), Vector3(0.17f, 0.05f, 0.008f), kSteel);
    // Slide bar, screw and tommy bar out of the front.
    piece.Cylinder(at + Vector3(0.0f, 0.06f, 0.1f), 0.011f, 0.14f, kSteel, 10, Vector3(90.0f, 0.0f, 0.0f));
    piece.Cylinder(at + Vector3(-0.11f, 0.06f, 0.24f), 0.007f, 0.22f, kSteel, 8, Vector3(0.0f, 0.0f, -90.0f));
    for (float x : {-0.11f, 0.11f})
        piece.Add(Finish::Paint, mesh::RoundedBox(Vector3(0.022f), 0.011f, 2), kDarkSteel,
                  mesh::Placement(at + Vector3(x, 0.06f, 0.24f)));
    piece.Collider(at + Vector3(0.0f, 0.08f, 0.02f), Vector3(0.2f, 0.16f, 0.3f));
}

void Lamp(Piece& piece) {
    // A sprung arm lamp: heavy base, two arms, a shade aimed at the work.
    const Vector3 base(0.62f, kTop, -0.24f);
    piece.Cylinder(base, 0.075f, 0.03f, kDarkSteel, 16);
    const Vector3 elbow = base + Vector3(-0.02f, 0.34f, 0.02f);
    const Vector3 head = base + Vector3(-0.18f, 0.4f, 0.24f);
    const Vector3 lower[] = {base + Vector3(0.0f, 0.03f, 0.0f), elbow};
    const Vector3 upper[] = {elbow, head};
    piece.Add(Finish::Paint, mesh::Tube(lower, 0.011f, {.sides = 8}), Rgb(210, 60, 40));
    piece.Add(Finish::Paint, mesh::Tube(upper, 0.011f, {.sides = 8}), Rgb(210, 60, 40));
    const Vector3 spring[] = {base + Vector3(-0.03f, 0.08f, 0.0f), elbow + Vector3(-0.03f, -0.06f, 0.0f)};
    piece.Add(Finish::Paint, mesh::Tube(spring, 0.005f, {.sides = 6}), kSteel);
    piece.Add(Finish::Paint, mesh::RoundedBox(Vector3(0.03f), 0.014f, 2), kDarkSteel, mesh::Placement(elbow));
    // The shade opens downwards and forwards; a warm bulb glows inside it.
    const Vector2 shade[] = {{0.0f, 0.1f}, {0.035f, 0.08f}, {0.075f, 0.02f}, {0.085f, 0.0f}};
    const Matrix4x4 aim = mesh::Placement(head, Vector3(-45.0f, 0.0f, 0.0f));
    piece.Add(Finish::Paint, mesh::Lathe(shade, {.segments = 16}), Rgb(210, 60, 40), aim);
    piece.Add(Finish::Glow, mesh::Cylinder(0.07f, 0.004f, 16), Rgb(255, 238, 200),
              aim * mesh::Placement(Vector3(0.0f, -0.004f, 0.0f)));
}

}  // namespace

engine::GameObject* BuildRepairBench() {
    Piece piece{"RepairBench"};
    // Seen from the overview's circle in either hall and from the repair
    // view's eye (and so from the camera's glide between them, a straight
    // line): the faces none of them sees the front of are left out.
    std::vector<mesh::EyeRing> eyes;
    for (int building = 1; building <= 2; ++building)
        eyes.push_back(OverviewEyes(mesh::Placement(CornerOf(HallOf(building)))));
    eyes.push_back({kEye, 0.0f, kEye.y});
    piece.SeenFrom(std::move(eyes));
    Frame(piece);
    Top(piece);
    Under(piece);
    Pegboard(piece);
    Vice(piece);
    Lamp(piece);
    engine::GameObject* bench = piece.Build();
    bench->AddComponent<HallCorner>();

    using engine::GameObject;
    GameObject* pivot = GameObject::Create("CameraPivot", bench->transform());
    const Vector3 look(0.0f, kTop + 0.02f, -0.04f);
    pivot->transform()->SetLocalPosition(kEye);
    pivot->transform()->SetLocalRotation(engine::math::LookRotation(look - kEye));
    GameObject::Create("Parts", bench->transform())->transform()->SetLocalPosition(Vector3(0.0f, kTop, 0.02f));

    // One frame of play throws a visible puff of grey dust.
    GameObject* smoke = GameObject::Create("Smoke", bench->transform());
    auto* dust = smoke->AddComponent<engine::ParticleSystem>();
    dust->SetPlayOnAwake(false);
    // Faint: the particles add their light to what is behind them.
    dust->SetEmissionRate(480.0f);
    dust->SetStartLifetime(0.5f);
    dust->SetStartSpeed(0.22f);
    dust->SetStartSize(0.02f);
    dust->SetConeAngle(70.0f);
    dust->SetStartColor(Color(0.42f, 0.39f, 0.34f, 0.55f));
    dust->SetMaxParticles(300);
    smoke->transform()->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
    smoke->SetActive(false);

    bench->AddComponent<game::UnitRepair>();
    return bench;
}

}  // namespace content::workshop
