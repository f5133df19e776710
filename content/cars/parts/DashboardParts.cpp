// The dashboard group's models: the dashboard itself with its instruments,
// vents and centre stack, the steering wheel, the on-board computer's
// screen on top and the climate unit in the face below it. The group's
// origin is the middle of the dashboard's face; the cabin is towards +z,
// the windscreen towards -z, the driver on +x.

#include <algorithm>
#include <cmath>

#include "content/cars/Materials.h"
#include "content/cars/parts/PartKit.h"

namespace content::cars {

using namespace kit;

namespace {

constexpr Color kTrim{0.30f, 0.30f, 0.31f, 1.0f};
constexpr Color kTrimDark{0.18f, 0.18f, 0.19f, 1.0f};

MeshData AcrossX(std::span<const Vector2> outline, float depth, float bevel) {
    return mesh::Transformed(mesh::Extrude(outline, depth, {.bevel = bevel, .bevelSteps = 1}), At({}, {0, -90, 0}));
}

// A vent: a dark frame with its slats, facing +z.
void AddVent(MeshData& into, const Vector3& at, float width, float height) {
    Add(into, mesh::Box({width, height, 0.02f}), kTrimDark, At(at));
    for (int i = 0; i < 3; ++i) {
        const float y = -height * 0.28f + height * 0.28f * static_cast<float>(i);
        Add(into, mesh::Box({width * 0.86f, 0.004f, 0.012f}), kSteel, At(at + Vector3(0, y, 0.006f)));
    }
}

}  // namespace

// The dashboard, its instrument hood and dials, vents and centre stack.
// Size: (width, height, depth).
PartShape MakeDashboard(const PartRequest& r) {
    const MechPiece& p = *r.piece;
    const Vector3 s = p.size == Vector3(0.0f) ? Vector3(1.5f, 0.34f, 0.3f) : p.size;
    const float d = s.z, w = s.x, driver = 0.34f;
    // Under the windscreen's line (path: its foot, its top), a few centimetres clear of the glass.
    auto under = [&](float z, float want) {
        if (p.path.size() < 2) return want;
        const Vector3 a = p.path[0], b = p.path[1];
        const float t = (z - a.z) / (b.z - a.z);
        return std::min(want, a.y + (b.y - a.y) * t - 0.035f);
    };
    const float low = -s.y * 0.6f;
    const std::vector<Vector2> section{{0.03f, under(0.03f, s.y * 0.3f)},
                                       {0.06f, -s.y * 0.42f},
                                       {0.0f, low},
                                       {-d * 0.8f, -s.y * 0.5f},
                                       {-d, std::max(low + 0.05f, under(-d, 0.0f) - 0.02f)},
                                       {-d * 0.6f, under(-d * 0.6f, s.y * 0.3f)},
                                       {-d * 0.25f, under(-d * 0.25f, s.y * 0.38f)},
                                       {-0.02f, under(-0.02f, s.y * 0.41f)}};
    MeshData m;
    Add(m, AcrossX(section, w, 0.03f), kTrim);
    // The instruments under their hood, in front of the driver.
    const float hood = under(0.0f, s.y * 0.47f) - 0.04f;
    Add(m, mesh::RoundedBox({0.34f, 0.08f, 0.12f}, 0.03f, 2), kTrimDark, At({driver, hood, 0.0f}));
    for (float dx : {-0.075f, 0.075f}) {
        Add(m, mesh::Cylinder(0.052f, 0.01f, 14), kBlack, AlongZ({driver + dx, s.y * 0.22f, 0.028f}));
        Add(m, mesh::Box({0.006f, 0.04f, 0.004f}), kOrange, At({driver + dx, s.y * 0.22f + 0.015f, 0.04f}, {0, 0, 35}));
        Add(m,
            mesh::Lathe(std::vector<Vector2>{{0.056f, 0.0f}, {0.056f, 0.008f}, {0.05f, 0.008f}, {0.05f, 0.002f}},
                        {.segments = 14}),
            kBrightSteel, AlongZ({driver + dx, s.y * 0.22f, 0.036f}));
    }
    for (float x : {-0.2f, 0.2f}) AddVent(m, {x, s.y * 0.18f, 0.045f}, 0.1f, 0.06f);
    for (float x : {-w * 0.5f + 0.1f, w * 0.5f - 0.1f}) AddVent(m, {x, s.y * 0.15f, 0.045f}, 0.1f, 0.07f);
    // Centre stack and the glovebox lid.
    Add(m, mesh::RoundedBox({0.26f, s.y * 0.9f, 0.22f}, 0.03f, 2), kTrimDark, At({0, -s.y * 0.55f, -0.04f}));
    Add(m, mesh::Box({0.36f, 0.12f, 0.02f}), kTrim, At({-driver, -s.y * 0.12f, 0.05f}));
    return Shown("Deska", std::move(m), PaintedPlastic(), 0.06f);
}

// The steering wheel on its column, facing the driver (+z), leaning back.
PartShape MakeSteeringWheel(const PartRequest& r) {
    const float radius = r.piece->radius > 0.0f ? r.piece->radius : 0.185f;
    MeshData m;
    std::vector<Vector2> grip;
    for (const Vector2& q : mesh::Circle(0.016f, 6)) grip.push_back(q + Vector2(radius, 0.0f));
    Add(m, mesh::Lathe(grip, {.segments = 20, .creaseDegrees = 60.0f, .closeLoop = true}), kTrimDark, AlongZ());
    Add(m, mesh::RoundedBox({0.12f, 0.1f, 0.05f}, 0.025f, 2), kTrimDark, At({0, -0.01f, -0.01f}));
    for (float a : {90.0f, 210.0f, 330.0f}) {
        const float rad = a * engine::math::kDeg2Rad;
        const Vector3 tip(std::cos(rad) * radius * 0.95f, std::sin(rad) * radius * 0.95f, 0.0f);
        if (a == 90.0f) continue;  // no spoke straight up
        Add(m, mesh::Tube(std::vector<Vector3>{Vector3(0, -0.01f, -0.005f), tip}, 0.016f, {.sides = 6}), kTrim);
    }
    Add(m, mesh::Box({0.05f, 0.03f, 0.008f}), kBrightSteel, At({0, 0.0f, 0.018f}));
    Add(m, mesh::Cylinder(0.03f, 0.32f, 8), kTrimDark, At({0, 0, -0.02f}, {-90, 0, 0}));
    mesh::Transform(m, At({}, {-22, 0, 0}));
    return Shown("Kierownica", std::move(m), PaintedPlastic(), 0.05f);
}

// The on-board computer: its screen unit in the dashboard's face, a trace
// on the screen and the buttons under it.
PartShape MakeComputer(const PartRequest& /*r*/) {
    MeshData m;
    const Matrix4x4 lean = At({}, {-8, 0, 0});
    MeshData unit;
    Add(unit, mesh::RoundedBox({0.25f, 0.155f, 0.032f}, 0.01f, 2), kTrimDark);
    Add(unit, mesh::Box({0.205f, 0.1f, 0.004f}), kScreen, At({0, 0.016f, 0.016f}));
    const float trace[] = {0.0f, 0.02f, -0.01f, 0.03f, 0.015f, 0.035f, 0.0f};
    for (int i = 0; i + 1 < 7; ++i) {
        const Vector3 a(-0.09f + 0.03f * static_cast<float>(i), 0.01f + trace[i], 0.0185f);
        const Vector3 b(-0.09f + 0.03f * static_cast<float>(i + 1), 0.01f + trace[i + 1], 0.0185f);
        Add(unit, mesh::Tube(std::vector<Vector3>{a, b}, 0.002f, {.sides = 4}), Color(0.3f, 0.95f, 0.4f, 1.0f));
    }
    for (int i = 0; i < 4; ++i)
        Add(unit, mesh::Box({0.03f, 0.014f, 0.012f}), kSteel,
            At({-0.06f + 0.04f * static_cast<float>(i), -0.056f, 0.017f}));
    mesh::Append(m, unit, lean);
    return Tapped("Komputer", std::move(m), PaintedPlastic(), 0.03f);
}

// The climate unit set in the dashboard's face: its vent, the three dials
// and the snowflake on the cold one.
PartShape MakeAirConditioner(const PartRequest& /*r*/) {
    MeshData m;
    Add(m, mesh::RoundedBox({0.23f, 0.11f, 0.04f}, 0.012f, 2), kTrimDark);
    AddVent(m, {0.0f, 0.024f, 0.016f}, 0.2f, 0.04f);
    for (int i = 0; i < 3; ++i) {
        const float x = -0.07f + 0.07f * static_cast<float>(i);
        Add(m, mesh::Cylinder(0.018f, 0.018f, 10), kSteel, AlongZ({x, -0.028f, 0.018f}));
        Add(m, mesh::Box({0.004f, 0.014f, 0.004f}), kBlack, At({x, -0.02f, 0.037f}));
    }
    for (float a : {0.0f, 60.0f, 120.0f})
        Add(m, mesh::Box({0.003f, 0.026f, 0.003f}), kBlue, At({0.0f, -0.028f, 0.0375f}, {0, 0, a}));
    Add(m, mesh::Box({0.012f, 0.012f, 0.004f}), kRed, At({0.07f, -0.005f, 0.02f}));
    Add(m, mesh::Box({0.012f, 0.012f, 0.004f}), kBlue, At({-0.07f, -0.005f, 0.02f}));
    return Tapped("Klimatyzator", std::move(m), PaintedPlastic(), 0.03f);
}

}  // namespace content::cars
