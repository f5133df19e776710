// The engine bay's models: the engine block the bay is built round, and the
// parts on it: battery, alternator, belt and rollers, starter, gearbox, air
// filter with its pipe and flow meter, ignition cables under the engine
// cover, manifolds, radiators and the turbocharger with its pipes.
//
// Engine pieces are made in the car's orientation (y up, front -z). An
// engine's crank runs along z (style 0, belt drive at the front) or along x
// (style 1, belt drive on the right, -x); pulleys, belts and the pieces
// that follow the crank read the style. Pulley centres, hose and cable
// paths come from the plan, so the belt meets its pulleys and the hoses
// the parts they join.

#include <algorithm>
#include <cmath>

#include "content/cars/Materials.h"
#include "content/cars/parts/PartKit.h"

namespace content::cars {

using namespace kit;
using engine::math::kPi;

namespace {

constexpr Color kLidGrey{0.5f, 0.52f, 0.55f, 1.0f};

bool Transverse(const MechPiece& p) { return p.style == 1; }
Vector3 CrankAxis(const MechPiece& p) { return Transverse(p) ? Vector3(1, 0, 0) : Vector3(0, 0, 1); }
// A lathe's y axis laid along the crank, its base at `at`.
Matrix4x4 AlongCrank(const MechPiece& p, const Vector3& at) { return Transverse(p) ? AlongX(at) : AlongZ(at); }
// A box measured (across, height, along the crank) in the car's axes.
Vector3 CrankBox(const MechPiece& p, float across, float height, float along) {
    return Transverse(p) ? Vector3(along, height, across) : Vector3(across, height, along);
}

Vector3 SizeOr(const MechPiece& p, const Vector3& fallback) { return p.size == Vector3(0.0f) ? fallback : p.size; }

// A tube along a path with a clamp at each end.
void AddHose(MeshData& into, std::span<const Vector3> controls, float radius, Color hose, Color clamp, int sides = 10) {
    const std::vector<Vector3> path = mesh::CatmullRom(controls, 4);
    Add(into, mesh::Tube(path, radius, {.sides = sides}), hose);
    for (std::size_t end : {std::size_t{0}, path.size() - 1}) {
        const std::size_t next = end == 0 ? 1 : path.size() - 2;
        const Vector3 d = engine::math::Normalized(path[next] - path[end]);
        const Vector3 at = path[end] + d * 0.018f;
        Add(into, mesh::Tube(std::vector<Vector3>{at - d * 0.006f, at + d * 0.006f}, radius * 1.12f, {.sides = sides}),
            clamp);
    }
}

}  // namespace

// The block with its head, oil pan, timing cover and the crank and
// water-pump pulleys (path[0], path[1]), and its cam cover with a boss over
// each cylinder's plug; a vee engine (variant 1) carries a head and a cover
// on each bank, leaning out, with the intake's valley between them.
PartShape MakeEngineBlock(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const Vector3 size = SizeOr(p, {0.42f, 0.5f, 0.55f});
    const bool trans = Transverse(p);
    const bool vee = p.variant == 1;
    const int cylinders = p.count > 0 ? p.count : 4;
    const float across = trans ? size.z : size.x, along = trans ? size.x : size.z, h = size.y;
    const Vector3 axis = CrankAxis(p);
    // Across the crank, in the car's axes.
    const Vector3 side = trans ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
    const float bankLean = 32.0f;
    MeshData block, cover;
    const Color iron(0.36f, 0.37f, 0.39f, 1.0f);
    // The crankcase, narrower at the bottom of a vee.
    Add(block, mesh::RoundedBox(CrankBox(p, across * (vee ? 0.62f : 1.0f), h * 0.56f, along), 0.03f, 2), iron,
        At({0, -h * 0.14f, 0}));
    Add(block, mesh::Box(CrankBox(p, across * 0.76f, h * 0.16f, along * 0.7f)), kDarkSteel, At({0, -h * 0.48f, 0}));
    // Timing cover on the belt end.
    const Vector3 belt = -axis * (along * 0.5f);
    Add(block, mesh::Box(CrankBox(p, across * 0.7f, h * 0.7f, 0.04f)), kBlack, At(belt + Vector3(0, h * 0.02f, 0)));
    const Color paint = r.model == CarState::Car_7   ? kRed
                        : r.model == CarState::Car_5 ? kDarkRed
                        : r.model == CarState::Car_6 ? kBlue
                        : r.model == CarState::Car_4 ? Color(0.55f, 0.56f, 0.58f, 1.0f)
                        : r.model == CarState::Car_2 ? kDarkSteel
                                                     : kBlack;
    // One head and its cam cover, centred `off` across, leaning by `lean` degrees about the crank.
    auto head = [&](float off, float lean, float width) {
        const Matrix4x4 tilt = glm::mat4_cast(engine::math::AngleAxis(lean, axis));
        const Vector3 base = side * off + Vector3(0, h * 0.24f, 0);
        Add(block, mesh::RoundedBox(CrankBox(p, width * 0.86f, h * 0.2f, along * 0.97f), 0.025f, 2), kAluminium,
            At(base) * tilt);
        Add(cover, mesh::RoundedBox(CrankBox(p, width * 0.64f, h * 0.12f, along * 0.9f), 0.035f, 2), paint,
            At(base + Vector3(0, h * 0.14f, 0)) * tilt);
        // A boss over each plug, so the count of cylinders reads on the cover.
        const int n = vee ? cylinders / 2 : cylinders;
        for (int i = 0; i < n; ++i) {
            const float share = -0.36f + 0.72f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
            Add(cover, mesh::Cylinder(width * 0.09f, h * 0.035f, 10), kBlack,
                At(base + axis * (along * share) + Vector3(0, h * 0.195f, 0)) * tilt);
        }
        // The oil filler.
        Add(cover, mesh::Cylinder(0.022f, 0.02f, 12), kBlack,
            At(base + axis * (along * 0.42f) + Vector3(0, h * 0.2f, 0)) * tilt);
    };
    if (vee) {
        head(across * 0.25f, bankLean, across * 0.5f);
        head(-across * 0.25f, -bankLean, across * 0.5f);
        // The valley's intake plenum between the banks.
        Add(block, mesh::RoundedBox(CrankBox(p, across * 0.22f, h * 0.14f, along * 0.8f), 0.03f, 2), kAluminium,
            At({0, h * 0.3f, 0}));
    } else {
        head(0.0f, 0.0f, across);
    }
    for (std::size_t i = 0; i < p.path.size(); ++i) {
        const float radius = i == 0 ? p.radius : p.radius * 0.62f;
        const Vector3 at = p.path[i] - axis * 0.0125f;
        Add(block, Pulley(radius, 0.025f, 2), kSteel, AlongCrank(p, at));
    }
    PartShape out;
    out.looks.push_back(Look("Blok", std::move(block), PaintedMetal(), 0.08f));
    out.looks.push_back(Look("Pokrywa_Zaworow", std::move(cover), PaintedMetal(), 0.04f));
    return out;
}

// A battery: case, lid, the two terminals with their caps and a label.
PartShape MakeBattery(const PartRequest& r) {
    const Vector3 s = SizeOr(*r.piece, {0.25f, 0.18f, 0.175f});
    MeshData b;
    Add(b, mesh::RoundedBox({s.x, s.y * 0.88f, s.z}, 0.008f, 2), kBlack, At({0, -s.y * 0.06f, 0}));
    Add(b, mesh::Box({s.x * 1.01f, s.y * 0.12f, s.z * 1.01f}), Color(0.22f, 0.22f, 0.24f, 1), At({0, s.y * 0.42f, 0}));
    for (int side : {-1, 1}) {
        const Vector3 at(side * s.x * 0.34f, s.y * 0.48f, -s.z * 0.28f);
        Add(b, mesh::Cylinder(0.011f, 0.028f, 10), kSteel, At(at));
        Add(b, mesh::Cylinder(0.02f, 0.022f, 8), side > 0 ? kRed : kBlack, At(at + Vector3(0, 0.018f, 0)));
    }
    Add(b, mesh::Box({s.x * 0.6f, s.y * 0.3f, 0.004f}), kYellow, At({0, 0.0f, s.z * 0.5f}));
    Add(b, mesh::Box({s.x * 0.1f, s.y * 0.08f, 0.006f}), kRed, At({-s.x * 0.16f, 0.0f, s.z * 0.5f}));
    return Tapped("Akumulator", std::move(b), PaintedPlastic(), 0.04f);
}

// The alternator: a finned body along the crank, its pulley at path[0],
// mounting ears and the output terminal.
PartShape MakeAlternator(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const float radius = p.size.x > 0.0f ? p.size.x * 0.5f : 0.07f, len = p.size.z > 0.0f ? p.size.z : 0.14f;
    const Vector3 axis = CrankAxis(p);
    MeshData a;
    Add(a, Ribbed(radius, len, 12, 0.004f, 24), kAluminium, AlongCrank(p, -axis * (len * 0.5f)));
    Add(a, mesh::Cylinder(radius * 0.5f, len * 0.2f, 10), kDarkSteel, AlongCrank(p, axis * (len * 0.5f)));
    const Vector3 pulley = p.path.empty() ? -axis * (len * 0.5f + 0.02f) : p.path[0];
    Add(a, mesh::Cylinder(0.01f, glm::length(pulley) - len * 0.5f + 0.01f, 6), kBrightSteel,
        AlongCrank(p, -axis * (len * 0.5f)) * glm::mat4_cast(engine::math::AngleAxis(180.0f, {1, 0, 0})));
    Add(a, Pulley(p.radius > 0.0f ? p.radius : 0.03f, 0.024f, 2), kBrightSteel, AlongCrank(p, pulley - axis * 0.012f));
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 ear = Vector3(0, radius * 0.9f, 0) + axis * (side * len * 0.3f);
        Add(a, mesh::Box(CrankBox(p, 0.03f, 0.05f, 0.02f)), kAluminium, At(ear));
    }
    Add(a, Nut(0.009f, 0.02f), kCopper,
        At(Vector3(0, 0, 0) + axis * (len * 0.5f + len * 0.1f) + Vector3(0, radius * 0.3f, 0)));
    return Tapped("Alternator", std::move(a), PaintedMetal(), 0.04f);
}

// Two idler pulleys (path[0], path[1]) on one bracket.
PartShape MakeRollers(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const Vector3 axis = CrankAxis(p);
    const float radius = p.radius > 0.0f ? p.radius : 0.035f;
    MeshData m;
    for (const Vector3& c : p.path) {
        Add(m, Pulley(radius, 0.026f, 1), kBrightSteel, AlongCrank(p, c - axis * 0.013f));
        Add(m, Nut(0.012f, 0.008f), kDarkSteel, AlongCrank(p, c - axis * 0.018f));
    }
    if (p.path.size() >= 2) {
        const std::vector<Vector3> arm{p.path[0] + axis * 0.022f, p.path[1] + axis * 0.022f};
        Add(m, mesh::Tube(arm, 0.012f, {.sides = 6}), kDarkSteel);
    }
    return Tapped("Rolki", std::move(m), PaintedMetal(), 0.03f);
}

// The belt round the pulleys: a flat rubber band along the plan's loop.
PartShape MakeBelt(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    MeshData belt = mesh::Tube(p.path, 0.0055f, {.sides = 4, .closedLoop = true});
    // Flatten across the belt's plane: wide along the crank, thin round the pulleys.
    const Vector3 axis = CrankAxis(p);
    const Vector3 scale = Vector3(1.0f) + axis * 1.1f - (Vector3(1.0f) - axis) * 0.25f;
    mesh::Transform(belt, At({}, {}, scale));
    mesh::SetColor(belt, kWhite);
    // The loop is convex: its hull is a thin slab round it, cheap to hit.
    MeshData hull = mesh::HullOf(belt, 20);
    return Tapped("Pasek", std::move(belt), Mat(Finish::Rubber), 0.02f, std::move(hull));
}

// The starter: motor, solenoid on its back, flange and the pinion's nose,
// pointing along the crank towards the gearbox.
PartShape MakeStarter(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const Vector3 axis = CrankAxis(p);
    const float len = p.size.z > 0.0f ? p.size.z : 0.17f;
    MeshData m;
    Add(m, mesh::Cylinder(0.042f, len * 0.65f, 12), kBlack, AlongCrank(p, -axis * (len * 0.5f)));
    Add(m, mesh::Cylinder(0.024f, len * 0.55f, 10), kBrightSteel,
        AlongCrank(p, -axis * (len * 0.2f) + Vector3(0, 0.06f, 0)));
    Add(m, mesh::Cylinder(0.05f, 0.012f, 12), kAluminium, AlongCrank(p, axis * (len * 0.15f)));
    Add(m,
        mesh::Lathe(std::vector<Vector2>{{0.036f, 0.0f}, {0.03f, len * 0.3f}, {0.018f, len * 0.35f}}, {.segments = 10}),
        kAluminium, AlongCrank(p, axis * (len * 0.16f)));
    Add(m, Nut(0.008f, 0.016f), kCopper, AlongCrank(p, -axis * (len * 0.1f) + Vector3(0, 0.085f, 0)));
    return Tapped("Rozrusznik", std::move(m), PaintedMetal(), 0.03f);
}

// The gearbox: bell housing against the block, the ribbed case and its
// mounting. It sits behind a lengthwise engine (+z) and at the +x end of a
// transverse one, its bell towards the block; size: (width, height, length).
PartShape MakeGearbox(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const Vector3 s = SizeOr(p, {0.3f, 0.3f, 0.5f});
    const bool trans = Transverse(p);
    const float len = trans ? s.x : s.z, wide = trans ? s.z : s.x;
    const Vector3 axis = CrankAxis(p);
    MeshData g;
    // The bell flares to the block; the case and the tail housing run on behind it.
    const std::vector<Vector2> bell{{wide * 0.5f, -len * 0.5f},
                                    {wide * 0.48f, -len * 0.44f},
                                    {wide * 0.3f, -len * 0.18f},
                                    {wide * 0.22f, -len * 0.12f}};
    Add(g, mesh::Lathe(bell, {.segments = 16}), kCast, AlongCrank(p, {}));
    Add(g, mesh::RoundedBox(CrankBox(p, wide * 0.6f, s.y * 0.62f, len * 0.45f), 0.035f, 2), kCast,
        At(axis * (len * 0.08f) + Vector3(0, -s.y * 0.04f, 0)));
    Add(g, mesh::Cylinder(wide * 0.13f, len * 0.22f, 12), kCast, AlongCrank(p, axis * (len * 0.28f)));
    for (int i = 0; i < 4; ++i) {
        const float t = -0.08f + 0.09f * static_cast<float>(i);
        Add(g, mesh::Box(CrankBox(p, wide * 0.64f, s.y * 0.5f, 0.012f)), kAluminium,
            At(axis * (len * t) + Vector3(0, -s.y * 0.04f, 0)));
    }
    Add(g, mesh::Cylinder(0.02f, 0.05f, 10), kBlack, At(axis * (len * 0.2f) + Vector3(0, s.y * 0.26f, 0)));
    return Tapped("Skrzynia", std::move(g), PaintedMetal(), 0.06f);
}

// The air filter along z, its outlet spigot at the back (+z), where the flow
// meter follows: a round pleated element between its end caps (variant 0),
// a red cone (1), or a flat black box with its clips (2).
PartShape MakeAirFilter(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const float radius = p.size.x > 0.0f ? p.size.x * 0.5f : 0.075f, len = p.size.z > 0.0f ? p.size.z : 0.16f;
    MeshData f;
    if (p.variant == 2) {
        const Vector3 box(radius * 2.6f, radius * 1.3f, len * 1.1f);
        Add(f, mesh::RoundedBox({box.x, box.y * 0.55f, box.z}, 0.015f, 2), kBlack, At({0, -box.y * 0.2f, 0}));
        Add(f, mesh::RoundedBox({box.x * 1.02f, box.y * 0.45f, box.z * 1.02f}, 0.02f, 2), kLidGrey,
            At({0, box.y * 0.28f, 0}));
        for (float x : {-box.x * 0.3f, box.x * 0.3f})
            for (float z : {-box.z * 0.5f, box.z * 0.5f})
                Add(f, mesh::Box({0.02f, 0.03f, 0.008f}), kSteel, At({x, box.y * 0.05f, z}));
        Add(f, mesh::Cylinder(radius * 0.45f, 0.06f, 12), kBlack, AlongZ({0, 0, len * 0.5f - 0.005f}));
        return Tapped("Filtr", std::move(f), PaintedPlastic(), 0.04f);
    }
    const bool cone = p.variant == 1;
    mesh::LatheOptions pleats;
    pleats.segments = 32;
    pleats.creaseDegrees = 60.0f;
    pleats.offset = [](std::size_t point, float angle) {
        return (point == 1 || point == 2) && static_cast<int>(std::lround(angle / (2.0f * kPi) * 32.0f)) % 2 == 0
                   ? -0.006f
                   : 0.0f;
    };
    const float tip = cone ? radius * 0.6f : radius;
    const std::vector<Vector2> element{
        {radius * 0.96f, 0.012f}, {radius, 0.016f}, {tip, len - 0.016f}, {tip * 0.96f, len - 0.012f}};
    Add(f, mesh::Lathe(element, pleats), cone ? kRed : kYellow, AlongZ({0, 0, -len * 0.5f}));
    Add(f, mesh::Cylinder(radius * 1.04f, 0.014f, 16), kBlack, AlongZ({0, 0, -len * 0.5f}));
    Add(f, mesh::Cylinder(tip * 1.04f, 0.014f, 16), kBlack, AlongZ({0, 0, len * 0.5f - 0.014f}));
    Add(f, mesh::Cylinder(radius * 0.45f, 0.05f, 12), kBlack, AlongZ({0, 0, len * 0.5f - 0.005f}));
    return Tapped("Filtr", std::move(f), PaintedPlastic(), 0.04f);
}

// A hose or pipe along the plan's path: air pipes are ribbed black rubber,
// turbo pipes aluminium with coloured couplers.
PartShape MakeHose(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const bool turbo = r.word.find("Turbo") != std::string::npos;
    const float radius = p.radius > 0.0f ? p.radius : 0.03f;
    MeshData m;
    if (p.path.size() >= 2) {
        if (turbo)
            AddHose(m, p.path, radius, kAluminium, kBlue, 8);
        else
            AddHose(m, p.path, radius, kBlack, kSteel);
        if (!turbo) {
            // Corrugations in the middle of the run.
            const std::vector<Vector3> path = mesh::CatmullRom(p.path, 4);
            for (std::size_t i = path.size() / 3; i < path.size() * 2 / 3; i += 2) {
                const Vector3 d = engine::math::Normalized(path[i + 1] - path[i]);
                Add(m,
                    mesh::Tube(std::vector<Vector3>{path[i] - d * 0.003f, path[i] + d * 0.003f}, radius * 1.08f,
                               {.sides = 8}),
                    kBlack);
            }
        }
    }
    return Tapped(turbo ? "Rura_Turbo" : "Rura", std::move(m), turbo ? PaintedMetal() : PaintedPlastic(), 0.03f,
                  TubeHull(mesh::CatmullRom(p.path, 4), radius * 1.3f, 5));
}

// The air-flow meter: a short tube with its sensor box and connector; the
// tube runs along path[0]..path[1] (or z).
PartShape MakeFlowMeter(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const bool premium = r.badge != UnitBadge::None;
    const float radius = p.radius > 0.0f ? p.radius : 0.038f;
    const float len = p.size.z > 0.0f ? p.size.z : 0.14f;
    MeshData m;
    const std::vector<Vector2> body{{radius * 1.12f, 0.0f}, {radius * 1.12f, 0.012f},       {radius, 0.016f},
                                    {radius, len - 0.016f}, {radius * 1.12f, len - 0.012f}, {radius * 1.12f, len}};
    mesh::LatheOptions open;
    open.segments = 12;
    if (premium) {
        // Machined from the solid: a finned aluminium body, its end rings in the brand's colour.
        Add(m, Ribbed(radius * 1.08f, len * 0.8f, 10, 0.006f, 16), kAluminium, AlongZ({0, 0, -len * 0.4f}));
        for (float z : {-len * 0.5f, len * 0.4f})
            Add(m, mesh::Cylinder(radius * 1.16f, len * 0.1f, 14), PremiumColor(r.badge), AlongZ({0, 0, z}));
    } else {
        Add(m, mesh::Lathe(body, open), kDarkSteel, AlongZ({0, 0, -len * 0.5f}));
    }
    Add(m, mesh::RoundedBox({0.05f, 0.04f, 0.06f}, 0.008f, 2), kBlack, At({0, radius + 0.012f, 0}));
    Add(m, mesh::Box({0.022f, 0.03f, 0.026f}), premium ? BadgeColor(r.badge) : kDarkSteel,
        At({0.024f, radius + 0.02f, 0}));
    if (premium) AddBadge(m, r.badge, 0.014f, At({0, radius + 0.033f, 0}, {-90, 0, 0}));
    return Tapped("Przeplywomierz", std::move(m), PaintedMetal(), 0.03f);
}

// Ignition cables from the coil pack (path[0]) to each plug (path[1..]),
// arching over the cam cover, with their boots.
PartShape MakeCables(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const bool premium = r.badge != UnitBadge::None;
    MeshData m;
    if (p.path.empty()) return {};
    const Vector3 coil = p.path[0];
    Add(m, mesh::RoundedBox({0.08f, 0.05f, 0.08f}, 0.01f, 2), premium ? PremiumColor(r.badge) : kBlack, At(coil));
    static constexpr Color kWires[] = {kBlue, kRed, kYellow, kGreen, kOrange, kBlue};
    for (std::size_t i = 1; i < p.path.size(); ++i) {
        const Vector3 plug = p.path[i];
        const Vector3 mid = (coil + plug) * 0.5f + Vector3(0, 0.05f + 0.01f * static_cast<float>(i), 0);
        const Vector3 start = coil + Vector3((static_cast<float>(i) - 2.5f) * 0.014f, 0.02f, 0.0f);
        const std::vector<Vector3> wire{start, mid, plug + Vector3(0, 0.03f, 0)};
        // The premium leads are thick silicone, all in the brand's colour, with long boots.
        const Color c = premium ? PremiumColor(r.badge) : kWires[(i - 1) % 6];
        Add(m, mesh::Tube(mesh::CatmullRom(wire, 3), premium ? 0.0068f : 0.0045f, {.sides = premium ? 7 : 5}), c);
        Add(m, mesh::Cylinder(premium ? 0.014f : 0.011f, premium ? 0.055f : 0.04f, premium ? 8 : 6),
            premium ? BadgeColor(r.badge) : kRed, At(plug));
    }
    if (premium) AddBadge(m, r.badge, 0.016f, At(coil + Vector3(0, 0.026f, 0), {-90, 0, 0}));
    return Tapped("Kable", std::move(m), PaintedPlastic(), 0.03f);
}

// Manifolds. The exhaust manifold's runners leave the head along its side
// (path[1..], one per port) and merge at the collector (path[0]); the
// intake kind (style 2) is a plenum with runners down into the head; the
// manifold pipe is a pipe from the collector down (path).
PartShape MakeManifold(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    MeshData m;
    if (r.word.find("Rura") != std::string::npos) {
        if (p.path.size() >= 2) AddHose(m, p.path, p.radius > 0.0f ? p.radius : 0.025f, kRust, kSteel, 10);
    } else if (p.style == 2) {
        const Vector3 s = SizeOr(p, {0.34f, 0.08f, 0.14f});
        Add(m, mesh::RoundedBox(s, 0.03f, 2), kAluminium, At({0, s.y * 0.6f, 0}));
        for (std::size_t i = 1; i < p.path.size(); ++i)
            Add(m,
                mesh::Tube(std::vector<Vector3>{p.path[i] + Vector3(0, s.y * 0.5f, 0), p.path[i]}, 0.02f, {.sides = 8}),
                kAluminium);
        Add(m, mesh::Cylinder(0.04f, 0.05f, 14), kAluminium, AlongX({s.x * 0.5f - 0.01f, s.y * 0.6f, 0}));
    } else if (!p.path.empty()) {
        const Vector3 collector = p.path[0];
        for (std::size_t i = 1; i < p.path.size(); ++i) {
            const Vector3 port = p.path[i];
            const Vector3 out = port + (collector - port) * 0.25f + Vector3(0, -0.02f, 0);
            const std::vector<Vector3> runner{port, out, collector + Vector3(0, 0.03f, 0)};
            Add(m, mesh::Tube(mesh::CatmullRom(runner, 3), 0.017f, {.sides = 7}), kCopper);
            Add(m, mesh::Box({0.045f, 0.045f, 0.045f}), kRust, At(port));
        }
        Add(m,
            mesh::Tube(std::vector<Vector3>{collector + Vector3(0, 0.04f, 0), collector - Vector3(0, 0.06f, 0)}, 0.026f,
                       {.sides = 10}),
            kCopper);
        Add(m, mesh::Cylinder(0.042f, 0.01f, 12), kRust, At(collector - Vector3(0, 0.07f, 0)));
    }
    return Tapped(p.style == 2 ? "Kolektor_Ssacy" : "Kolektor", std::move(m), PaintedMetal(), 0.04f);
}

// The engine cover: a moulded plate over the cam cover and the cables, its
// ribs, bolts and a name plate. Size: (width, thickness, length).
PartShape MakeCover(const PartRequest& r) {
    const Vector3 s = SizeOr(*r.piece, {0.36f, 0.03f, 0.5f});
    MeshData c;
    const std::vector<Vector2> plate = mesh::RoundedRect(s.x, s.z, std::min(s.x, s.z) * 0.2f, 2);
    Add(c, mesh::Extrude(plate, s.y, {.bevel = s.y * 0.4f, .bevelSteps = 1}), Color(0.2f, 0.2f, 0.22f, 1),
        At({}, {90, 0, 0}));
    for (int i = -1; i <= 1; i += 2)
        Add(c, mesh::Box({0.02f, 0.012f, s.z * 0.7f}), kDarkSteel,
            At({static_cast<float>(i) * s.x * 0.28f, s.y * 0.5f + 0.004f, 0}));
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * s.x * 0.4f, z = (i < 2 ? -1.0f : 1.0f) * s.z * 0.4f;
        Add(c, Nut(0.009f, 0.01f), kBrightSteel, At({x, s.y * 0.5f - 0.002f, z}));
    }
    const Color plateColor = r.model == CarState::Car_6 ? kBlue : kRed;
    Add(c, mesh::Box({s.x * 0.35f, 0.008f, s.z * 0.12f}), plateColor, At({0, s.y * 0.5f + 0.003f, -s.z * 0.2f}));
    return Tapped("Pokrywa", std::move(c), PaintedPlastic(), 0.03f);
}

// A radiator or intercooler: finned core between two tanks, facing along z;
// the water radiator (a construction piece) has its fan behind. Size:
// (width, height, depth).
PartShape MakeRadiator(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const Vector3 s = SizeOr(p, {0.6f, 0.36f, 0.05f});
    const bool cooler = r.word.find("Turbo") != std::string::npos;
    const bool fan = r.key.rfind("C_", 0) == 0;
    MeshData m;
    const Color core = cooler ? kAluminium : kDarkSteel;
    const float tank = s.x * 0.08f;
    const float coreW = s.x - 2.0f * tank;
    Add(m, mesh::Box({coreW, s.y * 0.94f, s.z * 0.6f}), kIron, At({}));
    const int fins = 10;
    for (int i = 0; i < fins; ++i) {
        const float y = -s.y * 0.42f + s.y * 0.84f * static_cast<float>(i) / static_cast<float>(fins - 1);
        Add(m, mesh::Box({coreW * 0.99f, s.y * 0.022f, s.z * 0.8f}), core, At({0, y, 0}));
    }
    for (float side : {-1.0f, 1.0f})
        Add(m, mesh::Box({tank, s.y, s.z}), kBlack, At({side * (coreW + tank) * 0.5f, 0, 0}));
    if (!cooler) Add(m, mesh::Cylinder(0.018f, 0.03f, 10), kBlack, At({s.x * 0.5f - tank * 0.5f, s.y * 0.5f, 0}));
    for (float side : {-1.0f, 1.0f})
        Add(m, mesh::Cylinder(0.022f, 0.05f, 10), kBlack,
            AlongZ({side * (coreW * 0.5f + tank * 0.5f), -side * s.y * 0.3f, s.z * 0.5f}));
    if (fan) {
        Add(m,
            mesh::Lathe(std::vector<Vector2>{{s.y * 0.46f, 0.0f}, {s.y * 0.46f, 0.035f}, {s.y * 0.4f, 0.04f}},
                        {.segments = 16}),
            kBlack, AlongZ({0, 0, s.z * 0.5f}));
        Add(m, mesh::Cylinder(0.05f, 0.045f, 10), kDarkSteel, AlongZ({0, 0, s.z * 0.5f}));
    }
    if (fan) return Shown("Chlodnica", std::move(m), PaintedMetal(), 0.04f);
    return Tapped(cooler ? "Chlodnica_Turbo" : "Chlodnica", std::move(m), PaintedMetal(), 0.04f);
}

// The turbocharger on one shaft along z: the compressor's snail of
// aluminium at the front with its inlet facing forward and its outlet up,
// the turbine's of cast iron behind it, bolted by its flange to the
// manifold side of the head (-x), the downpipe's flange under it.
PartShape MakeTurbo(const PartRequest& /*r*/) {
    MeshData m;
    auto snail = [&](float z, float radius, Color c) {
        const auto ring = mesh::Circle(radius * 0.42f, 10);
        std::vector<Vector2> prof;
        for (const auto& q : ring) prof.push_back(q + Vector2(radius * 0.62f, 0.0f));
        mesh::LatheOptions o;
        o.segments = 12;
        o.closeLoop = true;
        o.offset = [radius](std::size_t, float angle) { return radius * 0.18f * angle / (2.0f * kPi); };
        Add(m, mesh::Lathe(prof, o), c, AlongZ({0, 0, z}));
        Add(m, mesh::Cylinder(radius * 0.5f, radius * 0.5f, 8), c, AlongZ({0, 0, z - radius * 0.25f}));
    };
    snail(-0.06f, 0.08f, kAluminium);
    snail(0.06f, 0.085f, kRust);
    Add(m, mesh::Cylinder(0.035f, 0.08f, 12), kDarkSteel, AlongZ({0, 0, -0.04f}));
    Add(m, mesh::Cylinder(0.032f, 0.07f, 12), kAluminium, AlongZ({0, 0, -0.16f}));
    Add(m, mesh::Tube(std::vector<Vector3>{{0.0f, 0.07f, -0.06f}, {0.0f, 0.12f, -0.06f}}, 0.026f, {.sides = 10}),
        kAluminium);
    Add(m, mesh::Box({0.012f, 0.08f, 0.08f}), kRust, At({-0.1f, 0.0f, 0.06f}));
    Add(m, mesh::Box({0.08f, 0.012f, 0.08f}), kRust, At({0.0f, -0.1f, 0.06f}));
    return Tapped("Turbo", std::move(m), PaintedMetal(), 0.04f);
}

}  // namespace content::cars
