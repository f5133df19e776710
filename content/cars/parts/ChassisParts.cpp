// The chassis group's models: the exhaust line (catalytic converter, pipes,
// the middle and rear silencers with their tailpipes) and the fuel pump on
// its tank. Every exhaust piece slides off backwards (+z), so each is made
// along z, its front (inlet) towards -z; the pipes follow the plan's path.

#include <algorithm>
#include <cmath>

#include "content/cars/Materials.h"
#include "content/cars/parts/PartKit.h"

namespace content::cars {

using namespace kit;

namespace {

constexpr float kPipeRadius = 0.024f;
constexpr Color kExhaust{0.46f, 0.43f, 0.40f, 1.0f};
constexpr Color kHeatShield{0.80f, 0.80f, 0.78f, 1.0f};

Vector3 SizeOr(const MechPiece& p, const Vector3& fallback) { return p.size == Vector3(0.0f) ? fallback : p.size; }

// An oval drum along z: each station is (z, share of the full section).
MeshData Drum(float halfWidth, float halfHeight, std::initializer_list<Vector2> stations, float squareness = 2.6f) {
    std::vector<std::vector<Vector3>> rings;
    for (const Vector2& st : stations) {
        std::vector<Vector3> ring;
        for (const Vector2& q : mesh::Superellipse(halfWidth * st.y, halfHeight * st.y, squareness, 16))
            ring.emplace_back(q.x, q.y, st.x);
        rings.push_back(std::move(ring));
    }
    return mesh::Loft(rings, {.creaseDegrees = 40.0f});
}

void AddFlange(MeshData& into, const Vector3& at) {
    Add(into, mesh::Cylinder(kPipeRadius * 1.9f, 0.008f, 12), kDarkSteel, AlongZ(at - Vector3(0, 0, 0.004f)));
}

void AddStub(MeshData& into, const Vector3& from, const Vector3& to) {
    Add(into, mesh::Tube(std::vector<Vector3>{from, to}, kPipeRadius, {.sides = 10}), kExhaust);
}

}  // namespace

// The catalytic converter: a flat oval body under its heat shield, cones to
// the pipes, flanges at both ends. Size: (width, height, length).
PartShape MakeCatalytic(const PartRequest& r) {
    const Vector3 s = SizeOr(*r.piece, {0.2f, 0.11f, 0.36f});
    const float h = s.z * 0.5f;
    MeshData m;
    const float pipe = kPipeRadius / (s.y * 0.5f);
    Add(m,
        Drum(s.x * 0.5f, s.y * 0.5f,
             {{-h, pipe}, {-h + 0.05f, 0.7f}, {-h + 0.08f, 1.0f}, {h - 0.08f, 1.0f}, {h - 0.05f, 0.7f}, {h, pipe}}),
        kExhaust);
    for (int i = 0; i < 4; ++i)
        Add(m, mesh::Box({s.x * 1.04f, 0.006f, 0.03f}), kHeatShield,
            At({0, s.y * 0.49f, -h + 0.12f + static_cast<float>(i) * (s.z - 0.24f) / 3.0f}));
    Add(m, mesh::Box({s.x * 0.3f, 0.01f, s.z * 0.4f}), kHeatShield, At({0, s.y * 0.5f, 0}));
    AddStub(m, {0, 0, -h - 0.04f}, {0, 0, -h + 0.01f});
    AddStub(m, {0, 0, h - 0.01f}, {0, 0, h + 0.04f});
    AddFlange(m, {0, 0, -h - 0.04f});
    AddFlange(m, {0, 0, h + 0.04f});
    // The oxygen sensor.
    Add(m, mesh::Cylinder(0.009f, 0.04f, 8), kBrightSteel, At({0.03f, s.y * 0.3f, -h + 0.03f}, {-20, 0, 0}));
    return Tapped("Katalizator", std::move(m), PaintedMetal(), 0.04f);
}

// A length of exhaust pipe along the plan's path, with a flange at each end
// and a rubber hanger.
PartShape MakePipe(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    MeshData m;
    if (p.path.size() >= 2) {
        const std::vector<Vector3> path = mesh::CatmullRom(p.path, 5);
        Add(m, mesh::Tube(path, kPipeRadius, {.sides = 10}), kExhaust);
        AddFlange(m, path.front());
        AddFlange(m, path.back());
        const Vector3 mid = path[path.size() / 2];
        Add(m, mesh::Cylinder(0.012f, 0.06f, 8), kRubber, At(mid + Vector3(0, kPipeRadius * 0.6f, 0)));
    }
    return Tapped("Rura", std::move(m), PaintedMetal(), 0.03f,
                  TubeHull(mesh::CatmullRom(p.path, 5), kPipeRadius * 1.5f, 5));
}

// Silencers. Style 0: the middle box, in and out on its centre line; 4: the
// same, its outlet splitting to the rear pair's inlets (path: the outlet,
// then the two inlets); 1 and 2: a rear box of a pair, its inlet towards the
// middle of the car and its chrome tailpipe on the outer side (1 left, 2
// right); 3: one wide rear box with a tailpipe at each side. Size: (width,
// height, length).
// The boxes come in each model's shape (variant % 4: 0 oval, 1 a round
// canister, 2 square-cut) and its tailpipes in its own (variant / 4: 0 a
// round chrome tip, 1 an oval one, 2 a square one, 3 a plain pipe turned
// down under the bumper).
PartShape MakeSilencer(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    Vector3 s = SizeOr(p, {0.22f, 0.14f, 0.42f});
    const int box = p.variant % 4, tipShape = p.variant / 4;
    const float squareness = box == 2 ? 6.0f : 3.0f;
    if (box == 1) s.x = s.y = std::max(s.y, std::min(s.x, s.y * 1.2f));  // round, as tall as it is wide
    const float h = s.z * 0.5f;
    MeshData m, branches;
    Add(m,
        Drum(s.x * 0.5f, s.y * 0.5f,
             {{-h, 0.75f}, {-h + 0.02f, 0.97f}, {-h + 0.04f, 1.0f}, {h - 0.04f, 1.0f}, {h - 0.02f, 0.97f}, {h, 0.75f}},
             squareness),
        kExhaust);
    // Seams round both ends.
    for (float z : {-h + 0.03f, h - 0.03f})
        Add(m, Drum(s.x * 0.51f, s.y * 0.51f, {{z - 0.005f, 1.0f}, {z + 0.005f, 1.0f}}, squareness), kDarkSteel);
    auto tail = [&](float x) {
        const float y = -s.y * 0.15f;
        if (tipShape == 3) {
            // Out of the box's end and down.
            const std::vector<Vector3> run{{x, y, h - 0.02f}, {x, y, h + 0.05f}, {x, y - 0.05f, h + 0.09f}};
            Add(m, mesh::Tube(mesh::CatmullRom(run, 3), kPipeRadius, {.sides = 10}), kExhaust);
            return;
        }
        Add(m, mesh::Tube(std::vector<Vector3>{{x, y, h - 0.02f}, {x, y, h + 0.09f}}, kPipeRadius, {.sides = 10}),
            kExhaust);
        if (tipShape == 2) {
            MeshData tip = mesh::Extrude(mesh::RoundedRect(kPipeRadius * 3.4f, kPipeRadius * 2.6f, 0.008f, 2), 0.075f,
                                         {.bevel = 0.003f});
            Add(m, tip, kBrightSteel, At({x, y, h + 0.095f}));
            return;
        }
        const std::vector<Vector2> tip{{kPipeRadius * 1.5f, 0.0f},
                                       {kPipeRadius * 1.7f, 0.07f},
                                       {kPipeRadius * 1.35f, 0.072f},
                                       {kPipeRadius * 1.2f, 0.01f}};
        Add(m, mesh::Lathe(tip, {.segments = 14}), kBrightSteel,
            AlongZ({x, y, h + 0.06f}) * (tipShape == 1 ? At({}, {}, {1.5f, 1.0f, 1.0f}) : Matrix4x4(1.0f)));
    };
    switch (p.style) {
        case 0:
        case 4:
            AddStub(m, {0, 0, -h - 0.05f}, {0, 0, -h + 0.01f});
            AddFlange(m, {0, 0, -h - 0.05f});
            if (p.style == 0 || p.path.size() < 3) {
                AddStub(m, {0, 0, h - 0.01f}, {0, 0, h + 0.05f});
                break;
            }
            for (std::size_t branch = 1; branch < 3; ++branch) {
                const Vector3 out = p.path[0] + Vector3(0.0f, 0.0f, -0.01f + 0.002f * static_cast<float>(branch));
                const std::vector<Vector3> run =
                    mesh::CatmullRom(std::vector<Vector3>{out, out + Vector3(0, 0, 0.08f),
                                                          p.path[branch] - Vector3(0, 0, 0.06f), p.path[branch]},
                                     3);
                Add(m, mesh::Tube(run, kPipeRadius, {.sides = 8}), kExhaust);
                AddFlange(m, p.path[branch]);
                // The branches' own hulls: one round the box and its branches would cover the gap between them.
                mesh::Append(branches, TubeHull(run, kPipeRadius * 1.5f, 3));
            }
            break;
        case 1:
        case 2: {
            const float side = p.style == 1 ? 1.0f : -1.0f;
            AddStub(m, {-side * s.x * 0.3f, 0, -h - 0.06f}, {-side * s.x * 0.3f, 0, -h + 0.01f});
            AddFlange(m, {-side * s.x * 0.3f, 0, -h - 0.06f});
            tail(side * s.x * 0.28f);
            break;
        }
        default:
            AddStub(m, {0, 0, -h - 0.06f}, {0, 0, -h + 0.01f});
            AddFlange(m, {0, 0, -h - 0.06f});
            tail(s.x * 0.36f);
            tail(-s.x * 0.36f);
            break;
    }
    if (branches.Empty()) return Tapped("Tlumik", std::move(m), PaintedMetal(), 0.04f);
    MeshData hull =
        mesh::HullOf(Drum(s.x * 0.5f, s.y * 0.5f, {{-h - 0.06f, 0.2f}, {-h, 1.0f}, {h, 1.0f}, {h + 0.01f, 0.2f}}), 20);
    mesh::Append(hull, branches);
    return Tapped("Tlumik", std::move(m), PaintedMetal(), 0.04f, std::move(hull));
}

// The fuel pump's module in the top of the tank: its flange ring, the cap
// with the feed and return nipples and the plug.
PartShape MakeFuelPump(const PartRequest& r) {
    const bool premium = r.badge != UnitBadge::None;
    MeshData m;
    Add(m, mesh::Cylinder(0.075f, 0.012f, 20), kDarkSteel, At({0, -0.006f, 0}));
    const std::vector<Vector2> cap{{0.062f, 0.0f}, {0.06f, 0.03f}, {0.045f, 0.045f}, {0.0f, 0.047f}};
    if (premium) {
        // A ribbed billet cap and braided lines with coloured fittings.
        Add(m, Ribbed(0.06f, 0.036f, 12, 0.005f, 20), PremiumColor(r.badge), At({0, 0.006f, 0}));
        Add(m, mesh::Cylinder(0.04f, 0.012f, 16), kAluminium, At({0, 0.042f, 0}));
    } else {
        Add(m, mesh::Lathe(cap, {.segments = 20}), kBlack, At({0, 0.006f, 0}));
    }
    for (float z : {-0.02f, 0.02f}) {
        const std::vector<Vector3> line{{0.02f, 0.04f, z}, {0.05f, 0.065f, z}, {0.1f, 0.065f, z}};
        Add(m, mesh::Tube(line, premium ? 0.0075f : 0.0065f, {.sides = 8}), premium ? kSteel : kBrightSteel);
        if (premium) Add(m, Nut(0.01f, 0.014f), BadgeColor(r.badge), AlongX({0.085f, 0.065f, z}));
    }
    Add(m, mesh::Box({0.03f, 0.025f, 0.03f}), premium ? BadgeColor(r.badge) : kDarkSteel, At({-0.03f, 0.06f, 0.0f}));
    if (premium) AddBadge(m, r.badge, 0.016f, At({0.0f, 0.056f, -0.015f}, {-90, 0, 0}));
    return Tapped("PompaPaliwa", std::move(m), PaintedMetal(), 0.03f);
}

// The fuel tank under the rear seat, with its filler neck leaving towards
// the side style names (+1 left, -1 right). Size: (width, height, length).
PartShape MakeFuelTank(const PartRequest& r) {
    const Vector3 s = SizeOr(*r.piece, {0.8f, 0.2f, 0.5f});
    MeshData m;
    Add(m, mesh::RoundedBox(s, 0.05f, 2), kBlack);
    Add(m, mesh::Box({s.x * 0.5f, s.y * 0.3f, s.z * 0.7f}), kBlack, At({0, -s.y * 0.55f, 0}));
    const float side = r.piece->style < 0 ? -1.0f : 1.0f;
    const std::vector<Vector3> neck{{side * s.x * 0.45f, s.y * 0.2f, s.z * 0.2f},
                                    {side * s.x * 0.55f, s.y * 0.6f, s.z * 0.45f},
                                    {side * s.x * 0.62f, s.y * 1.4f, s.z * 0.6f}};
    Add(m, mesh::Tube(mesh::CatmullRom(neck, 4), 0.025f, {.sides = 8}), kRubber);
    for (float x : {-s.x * 0.3f, s.x * 0.3f})
        Add(m, mesh::Box({0.03f, 0.006f, s.z * 1.05f}), kDarkSteel, At({x, -s.y * 0.5f - 0.002f, 0}));
    return Shown("Zbiornik", std::move(m), PaintedPlastic(), 0.06f);
}

}  // namespace content::cars
