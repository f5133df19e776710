// The wheel group's models: the wheel (tyre on a rim), the brake disc, the
// caliper and its two pads, the suspension arm and the steering rod, and the
// construction round them: hub, knuckle, strut and spring.
//
// Own frame of every wheel piece: the axle along x, outboard +x, y up, the
// car's front towards -z. Calipers and pads sit on the disc's -z side (their
// detach direction, -Z, lifts them off the disc's edge); the layout turns
// them to wherever round the disc a wheel carries them.

#include <algorithm>
#include <cmath>

#include "content/cars/Materials.h"
#include "content/cars/parts/PartKit.h"

namespace content::cars {

using namespace kit;
using engine::math::kPi;

namespace {

const CarProportions& ProportionsOf(const PartRequest& r) { return *r.proportions; }

bool RightHand(const PartRequest& r) { return r.piece != nullptr && r.piece->mirrored; }

// Mirrors a left-hand model into its right-hand twin.
void MirrorIf(MeshData& m, bool mirror) {
    if (mirror) mesh::Transform(m, At(Vector3(0.0f), Vector3(0.0f), {-1.0f, 1.0f, 1.0f}));
}

// An annular sector round an axle standing `axleZ` along +z from the origin,
// as an outline in the (z, y) plane for an extrude laid along x.
std::vector<Vector2> Sector(float inner, float outer, float from, float to, float axleZ, int steps) {
    std::vector<Vector2> out;
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        out.emplace_back(axleZ - outer * std::cos(a), outer * std::sin(a));
    }
    for (int i = steps; i >= 0; --i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        out.emplace_back(axleZ - inner * std::cos(a), inner * std::sin(a));
    }
    return out;
}
std::vector<Vector2> Sector(float inner, float outer, float halfAngle, float axleZ, int steps) {
    return Sector(inner, outer, -halfAngle, halfAngle, axleZ, steps);
}

// An outline in the (z, y) plane made solid across x, centred on x = 0.
MeshData AcrossX(std::span<const Vector2> outline, float depth, float bevel) {
    return mesh::Transformed(mesh::Extrude(outline, depth, {.bevel = bevel, .bevelSteps = 1}), At({}, {0, -90, 0}));
}
// An outline in the (x, z) plane made solid across y, centred on y = 0.
MeshData AcrossY(std::span<const Vector2> outline, float depth, float bevel) {
    return mesh::Transformed(mesh::Extrude(outline, depth, {.bevel = bevel, .bevelSteps = 1}), At({}, {90, 0, 0}));
}

}  // namespace

// The tyre ("Opona", rubber) and the chrome rim ("Kolo"), in one of four rim styles.
PartShape MakeWheel(const PartRequest& r) {
    const CarProportions& s = ProportionsOf(r);
    const WheelMeasures m = MeasuresOf(s);
    const float R = m.radius, rim = m.rimRadius, w = m.halfWidth;

    // Tyre: a ring section with rounded shoulders and a block tread.
    const float bulge = rim + (R - rim) * 0.55f;
    const std::vector<Vector2> section{{rim + 0.004f, -w * 0.78f},
                                       {bulge, -w},
                                       {R - 0.014f, -w * 0.9f},
                                       {R, -w * 0.62f},
                                       {R, -w * 0.10f},
                                       {R, w * 0.10f},
                                       {R, w * 0.62f},
                                       {R - 0.014f, w * 0.9f},
                                       {bulge, w},
                                       {rim + 0.004f, w * 0.78f}};
    constexpr int kTyreSegments = 21;
    mesh::LatheOptions tread;
    tread.segments = kTyreSegments;
    tread.closeLoop = true;
    tread.creaseDegrees = 50.0f;
    tread.offset = [](std::size_t point, float angle) {
        // Staggered grooves across the two halves of the tread.
        const int seg = static_cast<int>(std::lround(angle / (2.0f * kPi) * kTyreSegments));
        if (point == 3 || point == 4) return seg % 3 == 0 ? -0.006f : 0.0f;
        if (point == 5 || point == 6) return seg % 3 == 1 ? -0.006f : 0.0f;
        return 0.0f;
    };
    MeshData tyre = mesh::Transformed(mesh::Lathe(section, tread), AlongX());
    mesh::SetColor(tyre, kWhite);

    // Rim: the barrel the tyre sits on, then the face by style.
    MeshData wheel;
    const std::vector<Vector2> barrel{{rim + 0.013f, w * 0.86f}, {rim, w * 0.68f},          {rim - 0.012f, w * 0.45f},
                                      {rim - 0.012f, -w * 0.6f}, {rim + 0.01f, -w * 0.86f}, {rim - 0.02f, -w * 0.86f},
                                      {rim - 0.026f, w * 0.80f}};
    Add(wheel, mesh::Lathe(barrel, {.segments = 16, .creaseDegrees = 40.0f, .closeLoop = true}), kSteel, AlongX());

    const float face = m.mount + 0.012f;  // the spokes' roots
    const float lip = w * 0.70f;          // where they meet the barrel
    // A ring of spokes; skew sweeps each tip round the wheel.
    const Color finish = s.model == CarState::Car_7 ? Color(0.36f, 0.37f, 0.40f, 1.0f) : kBrightSteel;
    auto spokes = [&](int count, float rootWidth, float tipWidth, float depth, float twist, float skew = 0.0f) {
        const float root = 0.062f, tip = rim - 0.014f;
        const float dish = std::atan2(lip - face, tip - root) * engine::math::kRad2Deg;
        const std::vector<Vector2> outline{{root, -rootWidth * 0.5f},
                                           {tip, -tipWidth * 0.5f + skew},
                                           {tip, tipWidth * 0.5f + skew},
                                           {root, rootWidth * 0.5f}};
        const MeshData spoke = mesh::Extrude(outline, depth, {.bevel = depth * 0.3f, .bevelSteps = 1});
        for (int i = 0; i < count; ++i) {
            const float a = 360.0f * static_cast<float>(i) / static_cast<float>(count) + twist;
            // Radial along y, across along z, thick along x; dished so the
            // tips lean outboard; then spun round the axle.
            MeshData sp = mesh::Transformed(spoke, At({}, {0, 0, 90}));
            sp = mesh::Transformed(sp, At({}, {0, 90, 0}));
            sp = mesh::Transformed(sp, At({face, 0, 0}, {0, 0, -dish}));
            Add(wheel, sp, finish, At({}, {a, 0, 0}));
        }
    };
    const std::vector<Vector2> hub{
        {0.0f, face + 0.02f}, {0.05f, face + 0.02f}, {0.072f, face + 0.008f}, {0.075f, m.mount}};
    // Each model its own design within its style.
    switch (s.rim) {
        case RimStyle::Spokes5:
            if (s.model == CarState::Car_5) {
                spokes(5, 0.022f, 0.016f, 0.02f, -6.0f);  // split spokes
                spokes(5, 0.022f, 0.016f, 0.02f, 6.0f);
            } else {
                spokes(5, 0.050f, 0.030f, 0.024f, 0.0f);
            }
            break;
        case RimStyle::Spokes6:
            if (s.model == CarState::Car_7)
                spokes(6, 0.040f, 0.028f, 0.022f, 0.0f, 0.045f);  // swept
            else
                spokes(6, 0.042f, 0.026f, 0.022f, 0.0f);
            break;
        case RimStyle::Multi:
            if (s.model == CarState::Car_6) {
                spokes(8, 0.03f, 0.02f, 0.02f, 0.0f);
            } else {
                spokes(5, 0.034f, 0.016f, 0.02f, -9.0f);
                spokes(5, 0.034f, 0.016f, 0.02f, 9.0f);
            }
            break;
        case RimStyle::Steel: {
            // A pressed steel face painted dark, its slots showing round a
            // small chrome hubcap.
            const std::vector<Vector2> disc{{0.0f, m.mount + 0.012f},
                                            {0.085f, m.mount + 0.012f},
                                            {rim - 0.03f, lip - 0.006f},
                                            {rim - 0.01f, lip - 0.016f},
                                            {0.0f, m.mount - 0.004f}};
            Add(wheel, mesh::Lathe(disc, {.segments = 16}), Color(0.36f, 0.37f, 0.39f, 1.0f), AlongX());
            const float slope = (lip - 0.006f - m.mount - 0.012f) / (rim - 0.115f);
            for (int i = 0; i < 8; ++i) {
                const float a = 2.0f * kPi * static_cast<float>(i) / 8.0f;
                const float rr = rim * 0.62f, x = m.mount + 0.012f + slope * (rr - 0.085f);
                Add(wheel, mesh::Box({0.006f, 0.026f, 0.05f}), kBlack,
                    At({x + 0.001f, rr * std::sin(a), rr * std::cos(a)}, {-a * engine::math::kRad2Deg, 0, 0}));
            }
            const std::vector<Vector2> cap{{0.0f, m.mount + 0.04f},
                                           {0.04f, m.mount + 0.036f},
                                           {0.062f, m.mount + 0.02f},
                                           {0.064f, m.mount + 0.008f}};
            Add(wheel, mesh::Lathe(cap, {.segments = 14}), kBrightSteel, AlongX());
            break;
        }
    }
    if (s.rim != RimStyle::Steel) {
        Add(wheel, mesh::Lathe(hub, {.segments = 12}), kSteel, AlongX());
        // Wheel nuts on the pitch circle.
        for (int i = 0; i < 5; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / 5.0f + 0.3f;
            Add(wheel, Nut(0.0105f, 0.016f), kDarkSteel,
                AlongX({face + 0.012f, 0.05f * std::sin(a), 0.05f * std::cos(a)}));
        }
    }

    PartShape out;
    out.looks.push_back(Look("Opona", std::move(tyre), Mat(Finish::Rubber), 0.05f));
    out.looks.push_back(Look("Kolo", std::move(wheel), Mat(Finish::Chrome), 0.05f));
    out.collision = "Kolizja_Kolo";
    out.hull = mesh::HullCylinder({-w * 1.02f, 0, 0}, {w * 1.02f, 0, 0}, R * 1.01f, 12);
    out.collisionOrigin = m.corner;
    return out;
}

// A vented disc on its hat; the premium one is cross-drilled, its hat painted, with the badge.
PartShape MakeDisc(const PartRequest& r) {
    const WheelMeasures m = MeasuresOf(ProportionsOf(r));
    const float t = m.discThickness * 0.5f, top = t + m.hatDepth, R = m.discRadius;
    const bool premium = r.badge != UnitBadge::None;
    // The hat, then the friction ring with its vanes showing at the edge.
    const std::vector<Vector2> hat{{0.0f, top},          {0.074f, top}, {0.082f, top - 0.005f},
                                   {0.088f, t + 0.002f}, {0.084f, -t},  {0.0f, -t}};
    MeshData disc;
    Add(disc, mesh::Lathe(hat, {.segments = 12, .creaseDegrees = 35.0f}), premium ? PremiumColor(r.badge) : kDarkSteel,
        AlongX());
    mesh::LatheOptions vanes;
    vanes.segments = 20;
    vanes.closeLoop = true;
    vanes.creaseDegrees = 35.0f;
    vanes.offset = [](std::size_t point, float angle) {
        const int seg = static_cast<int>(std::lround(angle / (2.0f * kPi) * 20.0f));
        return point == 2 && seg % 2 == 0 ? -0.004f : 0.0f;
    };
    const std::vector<Vector2> ring{{0.086f, -t}, {R, -t}, {R, 0.0f}, {R, t}, {0.086f, t}};
    Add(disc, mesh::Lathe(ring, vanes), kSteel, AlongX());
    // The premium disc is two pieces: its ring cross-drilled and slotted,
    // floating on bobbins round a hat in the brand's colour.
    if (premium) {
        const float rd = (0.09f + R) * 0.5f;
        for (int i = 0; i < 12; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / 12.0f;
            const float rr = rd + (i % 2 == 0 ? 0.012f : -0.012f);
            Add(disc, mesh::Cylinder(0.0045f, 0.002f, 6), kBlack,
                AlongX({t - 0.0015f, rr * std::sin(a), rr * std::cos(a)}));
        }
        for (int i = 0; i < 6; ++i) {
            const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / 6.0f;
            // A slot swept across the ring's face.
            Add(disc, mesh::Box({0.0025f, 0.004f, (R - 0.09f) * 0.8f}), kIron,
                At({t + 0.0002f, rd * std::sin(a), rd * std::cos(a)}, {a * engine::math::kRad2Deg + 25.0f, 0, 0}));
        }
        for (int i = 0; i < 8; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / 8.0f;
            Add(disc, mesh::Cylinder(0.006f, 0.012f, 6), kBrightSteel,
                AlongX({t - 0.004f, 0.087f * std::sin(a), 0.087f * std::cos(a)}));
        }
        AddBadge(disc, r.badge, 0.014f, At({top + 0.0005f, 0.0f, 0.0f}, {0, 90, 0}));
    }
    return Tapped("Tarcza", std::move(disc), PaintedMetal(), 0.03f,
                  mesh::HullCylinder({-t - 0.002f, 0, 0}, {top + 0.002f, 0, 0}, R * 1.01f, 10));
}

// The caliper straddling the disc's edge: its body round the edge, the
// piston housing inboard, the bleed nipple and the hose.
PartShape MakeCaliper(const PartRequest& r) {
    const CarProportions& s = ProportionsOf(r);
    const WheelMeasures m = MeasuresOf(s);
    const float axle = m.caliperRadius;  // the axle stands this far along +z
    const float R = m.discRadius;
    const Color paint = s.model == CarState::Car_7   ? kRed
                        : s.model == CarState::Car_5 ? kYellow
                        : s.model == CarState::Car_6 ? kBlack
                                                     : kCast;
    // One piston: a small sliding caliper on its pins; two: a bigger one;
    // four: a big fixed caliper, pistons on both sides of the disc.
    const int pistons = r.piece->count > 0 ? r.piece->count : 2;
    const bool fixed = pistons >= 4;
    const float halfAngle = pistons == 1 ? 0.32f : pistons == 2 ? 0.42f : 0.55f;
    MeshData body;
    const float across = m.discThickness + (fixed ? 0.066f : 0.05f);
    Add(body, AcrossX(Sector(R - (fixed ? 0.05f : 0.045f), R + 0.018f, halfAngle, axle, 6), across, 0.008f), paint);
    const float pitch = pistons == 1 ? 0.0f : fixed ? 0.036f : 0.03f;
    const int perSide = pistons == 1 ? 1 : 2;
    for (int k = 0; k < perSide; ++k) {
        const float y = perSide == 1 ? 0.0f : (k == 0 ? -pitch : pitch);
        const float bore = pistons == 1 ? 0.03f : 0.024f;
        Add(body, mesh::Cylinder(bore, 0.03f, 8), paint, AlongX({-across * 0.5f - 0.022f, y, axle - R + 0.004f}));
        if (fixed)
            Add(body, mesh::Cylinder(bore, 0.026f, 8), paint, AlongX({across * 0.5f - 0.004f, y, axle - R + 0.004f}));
        else
            Add(body, Nut(0.007f, 0.012f), kDarkSteel, AlongX({across * 0.5f - 0.002f, y * 1.6f, axle - R - 0.006f}));
    }
    // A sliding caliper's guide pins, a fixed one's bridge bolts.
    for (float y : {-0.055f, 0.055f})
        Add(body, mesh::Cylinder(0.008f, across + 0.02f, 5), kBrightSteel,
            AlongX({-across * 0.5f - 0.01f, y * (halfAngle / 0.42f), axle - R - 0.004f}));
    Add(body, mesh::Cylinder(0.004f, 0.02f, 6), kBrightSteel, At({-across * 0.4f, 0.055f, axle - R - 0.01f}));
    const std::vector<Vector3> hose{{-across * 0.5f - 0.01f, 0.04f, axle - R - 0.012f},
                                    {-across * 0.5f - 0.05f, 0.09f, axle - R - 0.02f},
                                    {-across * 0.5f - 0.09f, 0.13f, axle - R + 0.01f}};
    Add(body, mesh::Tube(mesh::CatmullRom(hose, 3), 0.005f, {.sides = 6}), kRubber);
    return Tapped("Szczeki", std::move(body), PaintedMetal(), 0.03f);
}

// A brake pad: friction block towards the disc, steel backing plate behind.
// Pad A rides outboard of the disc; pad B is its mirror inboard.
PartShape MakePad(const PartRequest& r) {
    const WheelMeasures m = MeasuresOf(ProportionsOf(r));
    const float axle = m.caliperRadius, R = m.discRadius;
    const bool premium = r.badge != UnitBadge::None;
    MeshData pad;
    if (premium) {
        // The premium pad: its friction block in two halves with a slot
        // between them and chamfered ends, a shiny shim on its plate.
        for (float half : {-1.0f, 1.0f})
            Add(pad,
                AcrossX(
                    Sector(R - 0.04f, R - 0.005f, half < 0.0f ? -0.29f : 0.03f, half < 0.0f ? -0.03f : 0.29f, axle, 2),
                    0.011f, 0.0025f),
                Color(0.28f, 0.26f, 0.25f, 1.0f), At({-0.001f, 0, 0}));
    } else {
        Add(pad, AcrossX(Sector(R - 0.042f, R - 0.003f, 0.30f, axle, 3), 0.010f, 0.0015f), kFriction,
            At({-0.001f, 0, 0}));
    }
    const Color plate = premium ? PremiumColor(r.badge) : kDarkSteel;
    Add(pad,
        mesh::Transformed(mesh::Extrude(Sector(R - 0.046f, R + 0.002f, 0.36f, axle, 3), 0.004f), At({}, {0, -90, 0})),
        plate, At({0.0055f, 0, 0}));
    if (premium) {
        Add(pad,
            mesh::Transformed(mesh::Extrude(Sector(R - 0.04f, R - 0.004f, 0.28f, axle, 3), 0.0015f),
                              At({}, {0, -90, 0})),
            kBrightSteel, At({0.0083f, 0, 0}));
        AddBadge(pad, r.badge, 0.011f, At({0.0095f, 0.0f, 0.0f}, {0, 90, 0}));
    }
    MirrorIf(pad, r.word.find("KlocekB") != std::string::npos);
    return Tapped("Klocek", std::move(pad), PaintedMetal(), 0.02f);
}

// A beam of an arm from a to b (in the arm's plane, y up), its section an
// I: a web between two flanges, so it reads as pressed or forged steel.
void AddBeam(MeshData& into, Vector2 a, Vector2 b, float depth, float width, Color color) {
    const Vector2 d = b - a;
    const float len = glm::length(d);
    if (len < 1e-4f) return;
    const float yaw = -std::atan2(d.y, d.x) * engine::math::kRad2Deg;
    const Vector3 mid((a.x + b.x) * 0.5f, 0.0f, (a.y + b.y) * 0.5f);
    Add(into, mesh::Box({len, depth * 0.55f, width * 0.35f}), color, At(mid, {0, yaw, 0}));
    for (float up : {-1.0f, 1.0f})
        Add(into, mesh::Box({len, depth * 0.22f, width}), color,
            At(mid + Vector3(0, up * depth * 0.39f, 0), {0, yaw, 0}));
}

// The lower suspension arm, with its bushings and ball joint. At the front a
// pressed wishbone (variant 0), an L-shaped arm (1) or a forged wishbone
// (2); at the back a link (0) or a trailing arm reaching forward (1). The
// premium arm is forged and polished, its bushings in the brand's colour.
// Measures: size.x its span (outboard end at +x/2), size.z the legs' reach.
PartShape MakeArm(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const float half = p.size.x * 0.5f;
    const bool front = r.word == "Wahacz1" || r.word == "Wahacz2";
    const bool premium = r.badge != UnitBadge::None;
    const bool forged = premium || (front && p.variant == 2);
    const Color coat = premium ? kAluminium : forged ? kDarkSteel : kBlack;
    const Color bushing = premium ? PremiumColor(r.badge) : kRubber;
    const float depth = forged ? 0.036f : 0.03f, width = forged ? 0.03f : 0.04f;
    MeshData arm;
    auto bush = [&](Vector3 at, float radius, float length) {
        Add(arm, mesh::Cylinder(radius, length, 8), bushing, AlongZ(at - Vector3(0, 0, length * 0.5f)));
        Add(arm, mesh::Cylinder(radius * 0.42f, length + 0.004f, 6), kBrightSteel,
            AlongZ(at - Vector3(0, 0, length * 0.5f + 0.002f)));
    };
    const Vector2 joint(half, 0.0f);
    if (front) {
        const float zf = p.size.z * 0.4f, zr = p.size.z * 0.6f;
        const Vector2 pivotFront(-half, -zf), pivotRear(-half, zr);
        if (p.variant == 1) {
            // An L: a straight leg to the front pivot, a short one back to the rear bush.
            AddBeam(arm, joint, pivotFront, depth, width, coat);
            AddBeam(arm, pivotFront + Vector2(0.02f, 0.0f), pivotFront + Vector2(0.02f, zf + zr * 0.6f), depth, width,
                    coat);
            bush({-half, 0.0f, -zf}, 0.026f, 0.055f);
            bush({-half + 0.02f, 0.0f, zr * 0.6f}, 0.034f, 0.05f);
        } else {
            AddBeam(arm, joint, pivotFront, depth, width, coat);
            AddBeam(arm, joint, pivotRear, depth, width, coat);
            // A pressed arm's web between the legs, a forged one open.
            if (!forged) {
                const std::vector<Vector2> web{{half - 0.04f, 0.0f},
                                               {-half + 0.06f, zr - 0.04f},
                                               {-half + 0.12f, 0.0f},
                                               {-half + 0.06f, -zf + 0.04f}};
                Add(arm, AcrossY(web, 0.012f, 0.003f), coat);
            }
            bush({-half, 0.0f, -zf}, 0.028f, 0.06f);
            bush({-half, 0.0f, zr}, 0.028f, 0.06f);
        }
        // The ball joint at the outer end and its stud up into the knuckle.
        Add(arm, Sphere(0.024f), premium ? BadgeColor(r.badge) : kDarkSteel, At({half, 0.012f, 0.0f}));
        Add(arm, mesh::Cylinder(0.01f, 0.05f, 6), kBrightSteel, At({half, 0.02f, 0.0f}));
        Add(arm, Bellows(0.02f, 0.025f, 2, 8), kRubber, At({half, 0.03f, 0.0f}));
    } else if (p.variant == 1) {
        // A trailing arm: from the knuckle forward and in to its body bush.
        const Vector2 bushAt(-half * 0.4f, -p.size.z * 0.9f);
        AddBeam(arm, {half, 0.0f}, bushAt, depth * 1.2f, width * 1.2f, coat);
        AddBeam(arm, {half, 0.0f}, {-half, 0.0f}, depth * 0.7f, width * 0.7f, coat);
        bush({bushAt.x, 0.0f, bushAt.y}, 0.036f, 0.06f);
        bush({-half, 0.0f, 0.0f}, 0.024f, 0.05f);
        bush({half, 0.0f, 0.0f}, 0.024f, 0.05f);
    } else {
        AddBeam(arm, {half, 0.0f}, {-half, 0.0f}, depth, width, coat);
        bush({-half, 0.0f, 0.0f}, 0.026f, 0.055f);
        bush({half, 0.0f, 0.0f}, 0.026f, 0.055f);
    }
    if (premium) AddBadge(arm, r.badge, 0.018f, At({0.0f, depth * 0.5f + 0.002f, 0.0f}, {-90, 0, 0}));
    MirrorIf(arm, RightHand(r));
    return Tapped("Wahacz", std::move(arm), PaintedMetal(), 0.04f);
}

// The steering rod from the rack (inboard, in its boot) to the ball joint on
// the knuckle's arm (outboard, +x). The premium rod is adjustable: a hex
// sleeve with its lock nuts in the middle, a rod end instead of the plain
// joint, its boot in the brand's colour. Measures: size.x its length.
PartShape MakeSteeringRod(const PartRequest& r) {
    const float half = r.piece->size.x * 0.5f;
    const bool premium = r.badge != UnitBadge::None;
    MeshData rod;
    const std::vector<Vector3> bar{{-half + 0.08f, 0, 0}, {half - 0.05f, 0, 0}};
    Add(rod, mesh::Tube(bar, premium ? 0.012f : 0.011f, {.sides = 8}), kBrightSteel);
    Add(rod, Bellows(0.024f, 0.11f, 4, 8), premium ? PremiumColor(r.badge) : kRubber, AlongX({-half, 0, 0}));
    Add(rod, Nut(0.016f, 0.02f), kDarkSteel, AlongX({half - 0.08f, 0, 0}));
    if (premium) {
        Add(rod, mesh::Cylinder(0.017f, 0.07f, 6), kAluminium, AlongX({-0.035f, 0, 0}));
        for (float x : {-0.045f, 0.035f}) Add(rod, Nut(0.018f, 0.01f), BadgeColor(r.badge), AlongX({x, 0, 0}));
        // The rod end: an eye round a ball, its bolt up into the knuckle.
        Add(rod, mesh::Cylinder(0.022f, 0.024f, 12), kAluminium, At({half - 0.022f, -0.012f, 0}));
        Add(rod, Sphere(0.013f), kBrightSteel, At({half - 0.022f, 0, 0}));
        Add(rod, mesh::Cylinder(0.007f, 0.05f, 6), kBrightSteel, At({half - 0.022f, -0.015f, 0}));
        AddBadge(rod, r.badge, 0.012f, At({-0.035f, 0.018f, 0.0f}, {-90, 0, 0}));
    } else {
        // The ball joint's housing and its stud going up into the knuckle.
        Add(rod, mesh::RoundedBox({0.05f, 0.036f, 0.044f}, 0.014f, 2), kDarkSteel, At({half - 0.025f, 0, 0}));
        Add(rod, mesh::Lathe(std::vector<Vector2>{{0.011f, 0.0f}, {0.007f, 0.04f}}, {.segments = 8}), kBrightSteel,
            At({half - 0.022f, 0.014f, 0}));
    }
    return Tapped("Drazek", std::move(rod), PaintedMetal(), 0.03f);
}

// The hub: spindle, flange and the wheel studs that come through the disc.
PartShape MakeHub(const PartRequest& /*r*/) {
    MeshData hub;
    const std::vector<Vector2> body{{0.0f, 0.018f},    {0.026f, 0.018f},  {0.03f, 0.0f},    {0.068f, 0.0f},
                                    {0.068f, -0.008f}, {0.046f, -0.012f}, {0.044f, -0.06f}, {0.0f, -0.06f}};
    Add(hub, mesh::Lathe(body, {.segments = 10}), kSteel, AlongX());
    for (int i = 0; i < 5; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 5.0f + 0.3f;
        Add(hub, mesh::Cylinder(0.0055f, 0.05f, 5), kBrightSteel,
            AlongX({0.0f, 0.05f * std::sin(a), 0.05f * std::cos(a)}));
    }
    return Shown("Piasta", std::move(hub), Mat(Finish::Steel), 0.03f);
}

// The knuckle: a cast upright round the wheel bearing's boss, the strut's
// clamp on top with its pinch bolts, the lower ball joint's eye below, the
// caliper's mounting lugs and, at the front, the steering arm reaching back
// to the steering rod's joint. Measures: size.y its height.
PartShape MakeKnuckle(const PartRequest& r) {
    const bool front = r.word.find("ZwrotnicaT") == std::string::npos;
    const float h = r.piece->size.y > 0.0f ? r.piece->size.y : 0.3f;
    const float low = -h * 0.42f;
    MeshData k;
    const Color cast(0.42f, 0.43f, 0.45f, 1.0f), machined(0.66f, 0.67f, 0.7f, 1.0f);
    // The upright: wide round the bearing, narrowing up to the clamp and down to the eye.
    const std::vector<Vector2> upright{{-0.03f, low},      {0.03f, low},        {0.055f, -0.05f}, {0.06f, 0.04f},
                                       {0.032f, h * 0.3f}, {-0.032f, h * 0.3f}, {-0.06f, 0.04f},  {-0.055f, -0.05f}};
    Add(k, AcrossX(upright, 0.04f, 0.006f), cast, At({-0.01f, 0, 0}));
    // The bearing's boss, its machined face towards the hub.
    Add(k, mesh::Cylinder(0.062f, 0.05f, 12), cast, AlongX({-0.04f, 0, 0}));
    Add(k, mesh::Cylinder(0.05f, 0.006f, 12), machined, AlongX({0.01f, 0, 0}));
    // The strut's clamp over the upright, inboard where the coil-over's foot stands.
    const Vector3 clamp(-0.072f, h * 0.3f + 0.035f, 0.0f);
    Add(k, mesh::Cylinder(0.036f, 0.08f, 10), cast, At(clamp - Vector3(0, 0.04f, 0)));
    Add(k, mesh::Box({0.04f, 0.07f, 0.03f}), cast, At(clamp + Vector3(0.035f, 0, 0)));
    for (float y : {-0.02f, 0.02f})
        Add(k, mesh::Cylinder(0.008f, 0.07f, 5), machined, AlongZ(clamp + Vector3(0.045f, y, -0.035f)));
    // The lower ball joint's eye.
    Add(k, mesh::Cylinder(0.024f, 0.03f, 8), cast, At({0.0f, low - 0.02f, 0.0f}));
    // The caliper's lugs, towards the side the caliper sits, over and under
    // the inboard pad's way out.
    const float caliper = front ? -1.0f : 1.0f;
    for (float y : {-0.082f, 0.082f}) Add(k, mesh::Box({0.02f, 0.024f, 0.07f}), cast, At({0.0f, y, caliper * 0.075f}));
    if (front) {
        // The steering arm, back to the rod's joint, with its tapered eye.
        const std::vector<Vector2> arm{{0.03f, -0.035f}, {0.15f, -0.015f}, {0.15f, 0.02f}, {0.03f, 0.035f}};
        Add(k, AcrossX(arm, 0.03f, 0.006f), cast, At({-0.005f, -0.01f, 0}));
        Add(k, mesh::Cylinder(0.02f, 0.03f, 8), machined, At({-0.005f, -0.025f, 0.14f}));
    }
    MirrorIf(k, RightHand(r));
    return Shown("Zwrotnica", std::move(k), PaintedMetal(), 0.04f);
}

// The strut: damper body, rod, spring seats, boot and top mount, leaning
// inboard at its top. Measures: size.y its length, size.x the lean (degrees).
PartShape MakeStrut(const PartRequest& r) {
    const float len = r.piece->size.y, lean = r.piece->size.x;
    MeshData st;
    const float body = len * 0.58f;
    Add(st, mesh::Cylinder(0.027f, body, 8), kBlack, At({0, -len * 0.5f, 0}));
    Add(st, mesh::Cylinder(0.01f, len - body, 6), kBrightSteel, At({0, -len * 0.5f + body, 0}));
    Add(st, Bellows(0.02f, len * 0.3f, 3, 6), kRubber, At({0, -len * 0.5f + body + 0.01f, 0}));
    Add(st, mesh::Cylinder(0.068f, 0.01f, 10), kDarkSteel, At({0, -len * 0.5f + body * 0.62f, 0}));
    Add(st, mesh::Cylinder(0.066f, 0.03f, 10), kDarkSteel, At({0, len * 0.5f - 0.04f, 0}));
    mesh::Transform(st, At({}, {0, 0, lean}));
    return Shown("Amortyzator", std::move(st), PaintedMetal(), 0.04f);
}

// The coil spring between the strut's seats.
PartShape MakeSpring(const PartRequest& r) {
    const float len = r.piece->size.y, lean = r.piece->size.x;
    const float from = -len * 0.5f + len * 0.58f * 0.62f + 0.01f, to = len * 0.5f - 0.04f;
    const float turns = 4.0f;
    std::vector<Vector3> coil = mesh::Helix(0.058f, (to - from) / turns, turns, 6);
    for (Vector3& c : coil) c.y += from;
    const CarState model = r.model;
    const Color paint = model == CarState::Car_7   ? kRed
                        : model == CarState::Car_5 ? kYellow
                        : model == CarState::Car_6 ? kBlue
                                                   : kDarkSteel;
    MeshData sp;
    Add(sp, mesh::Tube(coil, 0.0075f, {.sides = 5}), paint);
    mesh::Transform(sp, At({}, {0, 0, lean}));
    return Shown("Sprezyna", std::move(sp), PaintedMetal(), 0.03f);
}

}  // namespace content::cars
