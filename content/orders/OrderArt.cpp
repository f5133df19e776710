#include "content/orders/OrderArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/paint/Painter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

using namespace paint;

constexpr float kPi = engine::math::kPi;
const Color kWhite = Color::White();

Color Bytes(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }

// Everything below the line y (a half plane) or above it.
Sdf Below(float y) {
    return [=](Vector2 p) { return p.y - y; };
}
Sdf Above(float y) {
    return [=](Vector2 p) { return y - p.y; };
}

std::shared_ptr<engine::Sprite> Finish(const Painter& painter, std::string name) {
    auto texture = painter.ToTexture(name);
    return engine::Sprite::Create(std::move(name), std::move(texture), engine::Vector4(0.0f));
}

// Client portraits ----------------------------------------------------------------

constexpr int kPortrait = 128;

struct Face {
    Color background;
    Color skin;
    Color hair;
    Color shirt;
    int hairStyle;  // 0 short, 1 long, 2 bun, 3 bald, 4 curly, 5 spiky, 6 cap
    bool glasses;
    int facialHair;  // 0 none, 1 moustache, 2 beard
};

const std::array<Color, 7> kBackgrounds{Bytes(120, 180, 230), Bytes(250, 200, 110), Bytes(150, 210, 150),
                                        Bytes(230, 150, 160), Bytes(180, 160, 230), Bytes(120, 210, 210),
                                        Bytes(240, 170, 120)};
const std::array<Color, 5> kSkins{Bytes(255, 220, 190), Bytes(240, 190, 150), Bytes(205, 150, 105),
                                  Bytes(160, 105, 70), Bytes(110, 72, 48)};
const std::array<Color, 6> kHairs{Bytes(40, 30, 25), Bytes(110, 70, 35), Bytes(220, 180, 90), Bytes(170, 60, 30),
                                  Bytes(150, 150, 155), Bytes(25, 25, 30)};
const std::array<Color, 8> kShirts{Bytes(40, 90, 170), Bytes(200, 50, 50), Bytes(50, 140, 80), Bytes(240, 180, 40),
                                   Bytes(110, 60, 150), Bytes(60, 60, 70), Bytes(230, 110, 40), Bytes(30, 150, 160)};

// Each index gets its own mix of background, skin, hair and extras; with
// seven styles over 21 faces every style appears three times, each time in
// another colour with other extras.
Face FaceOf(int index) {
    const auto at = [](const auto& table, int i) { return table[static_cast<std::size_t>(i) % table.size()]; };
    Face f{};
    f.hairStyle = index % 7;
    const int round = index / 7;
    f.background = at(kBackgrounds, index * 3 + round);
    f.skin = at(kSkins, index + round * 2);
    f.hair = at(kHairs, index * 2 + round);
    f.shirt = at(kShirts, index * 5 + round);
    f.glasses = (index + round) % 3 == 1;
    f.facialHair = f.hairStyle == 1 || f.hairStyle == 2 ? 0 : (index + round * 2) % 4 == 0 ? 2 : (index % 5 == 3 ? 1 : 0);
    return f;
}

void DrawFace(Painter& p, const Face& f, bool cap = false, Color capColor = Bytes(230, 80, 30)) {
    const Vector2 c(64, 64);
    const Sdf disc = Circle(c, 62);
    p.Fill(disc, f.background);
    p.Fill(Intersect(disc, Circle({64, 150}, 96)), Color(1, 1, 1, 0.18f));
    const Color hairDark(f.hair.r * 0.75f, f.hair.g * 0.75f, f.hair.b * 0.75f, 1);
    const Color skinDark(f.skin.r * 0.86f, f.skin.g * 0.86f, f.skin.b * 0.86f, 1);

    // Long hair falls behind the head and shoulders.
    if (f.hairStyle == 1) p.Fill(Intersect(disc, Box({64, 54}, {34, 34}, 24)), hairDark);
    // Shoulders and neck.
    p.Fill(Intersect(disc, Box({64, 6}, {48, 30}, 26)), f.shirt);
    p.Fill(Intersect(disc, Polygon({{48, 36}, {64, 20}, {80, 36}})), Color(1, 1, 1, 0.85f));
    p.Fill(Box({64, 38}, {11, 12}, 4), skinDark);
    // Head and ears.
    p.Fill(Circle({38, 66}, 7), skinDark);
    p.Fill(Circle({90, 66}, 7), skinDark);
    const Sdf head = Box({64, 68}, {24, 29}, 22);
    p.Fill(head, f.skin);

    const Sdf top = Intersect(Grow(head, 4), Above(76));
    switch (f.hairStyle) {
        case 0: p.Fill(Union(top, Box({64, 92}, {22, 6}, 6)), f.hair); break;
        case 1: p.Fill(Union(top, Union(Box({41, 70}, {6, 18}, 5), Box({87, 70}, {6, 18}, 5))), f.hair); break;
        case 2: p.Fill(Union(Intersect(Grow(head, 3), Above(82)), Circle({64, 106}, 12)), f.hair); break;
        case 3: p.Fill(Union(Box({40, 76}, {4, 9}, 3), Box({88, 76}, {4, 9}, 3)), f.hair); break;
        case 4: {
            Sdf curls = Circle({64, 100}, 10);
            for (int i = 0; i < 7; ++i) curls = Union(curls, Circle(Polar({64, 76}, 26, 10.0f + 26.6f * static_cast<float>(i)), 10));
            p.Fill(curls, f.hair);
            break;
        }
        case 5: {
            std::vector<Vector2> spikes{{38, 80}};
            for (int i = 0; i <= 6; ++i) {
                const float x = 40.0f + 8.0f * static_cast<float>(i);
                spikes.emplace_back(x, 90.0f);
                spikes.emplace_back(x + 4.0f, 110.0f - 3.0f * std::fabs(static_cast<float>(i) - 3.0f));
            }
            spikes.emplace_back(90, 90);
            spikes.emplace_back(90, 80);
            p.Fill(Union(top, Polygon(spikes)), f.hair);
            break;
        }
        default: cap = true; break;
    }
    if (cap) {
        p.Fill(Intersect(Circle({64, 78}, 28), Above(82)), capColor);
        p.Fill(Box({84, 84}, {22, 4}, 3), Color(capColor.r * 0.7f, capColor.g * 0.7f, capColor.b * 0.7f, 1));
        p.Fill(Circle({64, 104}, 3), kWhite);
    }

    // Eyes, brows, mouth.
    const Color ink = Bytes(35, 30, 30);
    p.Fill(Circle({54, 70}, 3.6f), ink);
    p.Fill(Circle({74, 70}, 3.6f), ink);
    p.Fill(Capsule({49, 79}, {58, 80}, 1.8f), f.hairStyle == 3 ? skinDark : hairDark);
    p.Fill(Capsule({70, 80}, {79, 79}, 1.8f), f.hairStyle == 3 ? skinDark : hairDark);
    p.Fill(Intersect(Ring({64, 58}, 8, 2.6f), Below(57)), Bytes(150, 60, 60));
    if (f.facialHair == 2) p.Fill(Subtract(Intersect(Grow(head, 1), Below(60)), Box({64, 55}, {8, 3}, 3)), f.hair);
    if (f.facialHair == 1) p.Fill(Capsule({57, 61}, {71, 61}, 3), f.hair);
    if (f.glasses) {
        p.Fill(Ring({54, 70}, 8, 2.4f), ink);
        p.Fill(Ring({74, 70}, 8, 2.4f), ink);
        p.Fill(Capsule({61, 71}, {67, 71}, 1.2f), ink);
    }
    p.Fill(Ring(c, 61, 3), Color(0, 0, 0, 0.25f));
}

// Service-group icons: a white symbol on a tile of the group's colour.

void Tile(Painter& p, Color color) {
    p.Fill(Box({48, 46}, {44, 44}, 18), Color(color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1));
    p.FillGradient(Box({48, 50}, {44, 44}, 18), color,
                   Color(std::min(1.0f, color.r + 0.12f), std::min(1.0f, color.g + 0.12f),
                         std::min(1.0f, color.b + 0.12f), 1));
}

void WheelSymbol(Painter& p) {
    p.Fill(Ring({48, 50}, 25, 10), kWhite);
    p.Fill(Circle({48, 50}, 7), kWhite);
    for (int i = 0; i < 5; ++i)
        p.Fill(Rotate(Capsule({48, 50}, {48, 70}, 3), {48, 50}, 72.0f * static_cast<float>(i)), kWhite);
}

void EngineSymbol(Painter& p) {
    p.Fill(Box({46, 44}, {26, 16}, 3), kWhite);
    for (int i = 0; i < 3; ++i) p.Fill(Box({32 + 14.0f * static_cast<float>(i), 68}, {5, 8}, 2), kWhite);
    p.Fill(Box({80, 44}, {5, 10}, 2), kWhite);
    p.Fill(Box({14, 44}, {6, 6}, 2), kWhite);
    p.Erase(Box({46, 44}, {14, 5}, 2));
}

void ChassisSymbol(Painter& p) {
    p.Fill(Box({48, 80}, {24, 4}, 2), kWhite);
    p.Fill(Box({48, 20}, {24, 4}, 2), kWhite);
    for (int i = 0; i < 5; ++i) {
        const float y = 28.0f + 11.0f * static_cast<float>(i);
        p.Fill(Capsule({30, y}, {66, y + 6}, 3.2f), kWhite);
    }
}

void WindowSymbol(Painter& p) {
    const Sdf glass = Polygon({{16, 24}, {80, 24}, {68, 72}, {28, 72}});
    p.Fill(Outline(glass, 7), kWhite);
    p.Fill(Union(Capsule({50, 54}, {40, 40}, 2), Union(Capsule({50, 54}, {62, 46}, 2), Capsule({50, 54}, {54, 66}, 2))),
           kWhite);
}

void LightSymbol(Painter& p) {
    p.Fill(Intersect(Circle({40, 48}, 24), [](Vector2 q) { return q.x - 44.0f; }), kWhite);
    p.Fill(Box({42, 48}, {4, 24}, 2), kWhite);
    for (int i = -1; i <= 1; ++i) {
        const float y = 48.0f + 16.0f * static_cast<float>(i);
        p.Fill(Capsule({56, y}, {82, y + 5.0f * static_cast<float>(i)}, 3.2f), kWhite);
    }
}

void DashboardSymbol(Painter& p) {
    p.Fill(Intersect(Ring({48, 38}, 30, 8), Above(36)), kWhite);
    for (int i = 0; i <= 4; ++i) {
        const float a = 180.0f - 45.0f * static_cast<float>(i);
        p.Fill(Capsule(Polar({48, 38}, 18, a), Polar({48, 38}, 22, a), 2), kWhite);
    }
    p.Fill(Capsule({48, 38}, Polar({48, 38}, 22, 50), 3), kWhite);
    p.Fill(Circle({48, 38}, 6), kWhite);
}

std::shared_ptr<engine::Sprite> ServiceIcon(std::string name, Color color, void (*symbol)(Painter&)) {
    Painter p(96, 96);
    Tile(p, color);
    symbol(p);
    return Finish(p, std::move(name));
}

std::shared_ptr<engine::Sprite> PremiumArt() {
    Painter p(96, 96);
    const Color gold = Bytes(240, 180, 30);
    const Color dark = Bytes(150, 90, 0);
    p.Fill(Polygon({{30, 40}, {22, 4}, {36, 12}, {44, 2}, {48, 36}}), Bytes(200, 40, 40));
    p.Fill(Polygon({{66, 40}, {74, 4}, {60, 12}, {52, 2}, {48, 36}}), Bytes(200, 40, 40));
    Sdf rosette = Circle({48, 56}, 30);
    for (int i = 0; i < 12; ++i) rosette = Union(rosette, Circle(Polar({48, 56}, 30, 30.0f * static_cast<float>(i)), 7));
    p.Fill(rosette, dark);
    p.FillGradient(Grow(rosette, -3), gold, Bytes(255, 225, 110));
    p.Fill(Star({48, 56}, 20, 9, 5), kWhite);
    return Finish(p, std::string(order_art::kPremium));
}

std::shared_ptr<engine::Sprite> TimerRingArt() {
    Painter p(128, 128);
    p.Fill(Ring({64, 64}, 54, 16), kWhite);
    return Finish(p, std::string(order_art::kTimerRing));
}

std::shared_ptr<engine::Sprite> ConditionArt() {
    // A shield with a tick: how sound the car is.
    Painter p(96, 96);
    const Sdf shield = Polygon({{48, 90}, {84, 78}, {80, 40}, {48, 6}, {16, 40}, {12, 78}});
    p.Fill(shield, kWhite);
    p.Erase(Union(Capsule({30, 50}, {44, 36}, 5), Capsule({44, 36}, {68, 64}, 5)));
    return Finish(p, std::string(order_art::kCondition));
}

std::shared_ptr<engine::Sprite> PlayerArt() {
    Painter p(kPortrait, kPortrait);
    Face mechanic{Bytes(60, 120, 200), Bytes(240, 195, 155), Bytes(80, 50, 30), Bytes(30, 70, 150), 0, false, 0};
    DrawFace(p, mechanic, true, Bytes(250, 170, 30));
    return Finish(p, std::string(order_art::kPlayer));
}

// Car side views ------------------------------------------------------------------

struct Window {
    std::vector<Vector2> corners;
};

// One model's side view, front to the right, ground at y = 12.
struct CarShape {
    std::vector<Vector2> body;
    std::vector<Window> windows;
    float rear;    // wheel centres
    float front;
    float radius;  // tyre radius
    int rim;       // 0 five spokes, 1 steel with hub cap, 2 six spokes, 3 many spokes
    float rimShare;
    std::vector<float> doors;  // door seams
    float sill;                // top of the sill strip
    Vector2 headLight;
    Vector2 tailLight;
    bool open = false;         // roadster: only a windscreen above the doors
};

const CarShape& ShapeOf(CarState car) {
    static const std::array<CarShape, 7> shapes{{
        // Saloon: three boxes, bonnet, cabin, boot.
        {{{14, 26}, {10, 56}, {16, 66}, {70, 72}, {100, 74}, {134, 104}, {200, 106}, {244, 76}, {292, 68}, {310, 56}, {312, 34}, {304, 24}},
         {{{{108, 77}, {138, 99}, {164, 100}, {164, 77}}}, {{{172, 77}, {172, 100}, {198, 101}, {234, 78}}}},
         76, 246, 24, 0, 0.62f, {104, 168, 238}, 30, {298, 58}, {16, 58}},
        // Small two-door hatch: short, upright tail, one long door.
        {{{34, 24}, {30, 60}, {40, 96}, {62, 104}, {150, 106}, {202, 78}, {252, 68}, {274, 58}, {278, 36}, {270, 24}},
         {{{{48, 80}, {56, 97}, {108, 100}, {108, 80}}}, {{{116, 80}, {116, 100}, {148, 101}, {190, 80}}}},
         78, 228, 22, 1, 0.58f, {112, 196}, 28, {266, 56}, {36, 60}},
        // Five-door hatch: sloped tail, two doors a side and a small quarter light.
        {{{22, 26}, {18, 62}, {28, 96}, {54, 106}, {192, 106}, {238, 78}, {288, 68}, {306, 56}, {308, 34}, {300, 24}},
         {{{{34, 80}, {44, 98}, {58, 102}, {70, 102}, {70, 80}}},
          {{{78, 80}, {78, 102}, {150, 102}, {150, 80}}},
          {{{158, 80}, {158, 102}, {190, 102}, {230, 80}}}},
         74, 242, 24, 2, 0.6f, {74, 154, 234}, 30, {296, 58}, {24, 62}},
        // Estate: the roof runs to the tail, quarter glass behind the rear door.
        {{{10, 26}, {8, 64}, {12, 98}, {30, 108}, {196, 108}, {242, 78}, {292, 68}, {310, 56}, {312, 34}, {304, 24}},
         {{{{20, 80}, {22, 98}, {34, 104}, {80, 104}, {80, 80}}},
          {{{88, 80}, {88, 104}, {156, 104}, {156, 80}}},
          {{{164, 80}, {164, 104}, {194, 104}, {234, 80}}}},
         78, 246, 24, 3, 0.62f, {84, 160, 236}, 30, {298, 58}, {14, 64}},
        // Roadster: low and open, a windscreen frame only.
        {{{18, 24}, {14, 52}, {24, 62}, {120, 64}, {200, 66}, {246, 66}, {292, 60}, {312, 46}, {312, 32}, {304, 22}},
         {{{{198, 66}, {176, 94}, {184, 96}, {208, 66}}}},
         74, 250, 23, 0, 0.66f, {126, 200}, 28, {300, 50}, {20, 50}, true},
        // Tall seven-seater: high roof, three windows a side.
        {{{12, 26}, {10, 78}, {16, 118}, {34, 126}, {210, 126}, {262, 88}, {298, 76}, {312, 60}, {314, 34}, {306, 24}},
         {{{{24, 90}, {26, 116}, {38, 120}, {86, 120}, {86, 90}}},
          {{{94, 90}, {94, 120}, {160, 120}, {160, 90}}},
          {{{168, 90}, {168, 120}, {206, 120}, {252, 91}}}},
         80, 250, 25, 2, 0.56f, {90, 164, 256}, 32, {300, 64}, {16, 74}},
        // Low sports saloon: long bonnet, fast roof, big rims.
        {{{10, 24}, {10, 50}, {40, 60}, {96, 64}, {132, 90}, {206, 92}, {256, 64}, {300, 56}, {316, 44}, {316, 28}, {306, 20}},
         {{{{104, 67}, {134, 88}, {166, 89}, {166, 67}}}, {{{174, 67}, {174, 89}, {204, 90}, {246, 67}}}},
         74, 248, 23, 3, 0.72f, {100, 170, 250}, 26, {302, 48}, {16, 48}},
    }};
    const auto index = std::clamp(static_cast<int>(car), 0, 6);
    return shapes[static_cast<std::size_t>(index)];
}

// The body with room cut out for the wheels.
Sdf BodyOf(const CarShape& s) {
    Sdf body = Polygon(s.body);
    body = Subtract(body, Circle({s.rear, 12 + s.radius}, s.radius + 4));
    body = Subtract(body, Circle({s.front, 12 + s.radius}, s.radius + 4));
    return body;
}

void DrawWheel(Painter& p, Vector2 c, float r, int rim, float share) {
    p.Fill(Circle(c, r), Bytes(28, 28, 30));
    p.Fill(Ring(c, r - 3, 2), Bytes(60, 60, 64));
    const float rr = r * share;
    p.FillGradient(Circle(c, rr), Bytes(150, 155, 162), Bytes(225, 228, 232));
    const Color hole = Bytes(70, 74, 80);
    switch (rim) {
        case 1:
            // Steel wheel with a hub cap.
            p.Fill(Ring(c, rr * 0.8f, 1.6f), hole);
            p.Fill(Circle(c, rr * 0.55f), Bytes(235, 236, 238));
            p.Fill(Ring(c, rr * 0.55f, 1.2f), hole);
            break;
        case 3:
            for (int i = 0; i < 10; ++i)
                p.Fill(Rotate(Capsule({c.x, c.y + rr * 0.3f}, {c.x, c.y + rr * 0.86f}, rr * 0.07f), c,
                              36.0f * static_cast<float>(i) + 18.0f),
                       hole);
            break;
        default: {
            const int spokes = rim == 2 ? 6 : 5;
            const float step = 360.0f / static_cast<float>(spokes);
            for (int i = 0; i < spokes; ++i)
                p.Fill(Sector(c, rr * 0.34f, rr * 0.86f, step * static_cast<float>(i) + step * 0.22f,
                              step * static_cast<float>(i + 1) - step * 0.22f),
                       hole);
            break;
        }
    }
    p.Fill(Circle(c, rr * 0.2f), Bytes(110, 115, 120));
}

}  // namespace

std::shared_ptr<engine::Texture> DrawCarPaint(CarState car) {
    const CarShape& s = ShapeOf(car);
    Painter p(kCarPictureWidth, kCarPictureHeight);
    const Sdf body = BodyOf(s);
    // White to a light grey: the tint keeps a little shading.
    p.FillGradient(body, Color(0.72f, 0.72f, 0.74f, 1), kWhite);
    p.Fill(Intersect(body, [&](Vector2 q) { return std::fabs(q.y - (s.sill + 22.0f)) - 2.0f; }), Color(1, 1, 1, 0.9f));
    return p.ToTexture("UI" + std::string(ToString(car)) + "_Paint");
}

std::shared_ptr<engine::Texture> DrawCarDetails(CarState car) {
    const CarShape& s = ShapeOf(car);
    Painter p(kCarPictureWidth, kCarPictureHeight);
    const Sdf body = BodyOf(s);
    const Color ink = Bytes(25, 28, 34, 230);

    // Shadow on the ground.
    p.Fill([&](Vector2 q) {
        const float dx = (q.x - 160.0f) / 150.0f;
        const float dy = (q.y - 10.0f) / 6.0f;
        return (std::sqrt(dx * dx + dy * dy) - 1.0f) * 6.0f;
    }, Color(0, 0, 0, 0.28f));

    // Sill strip and bumpers.
    p.Fill(Intersect(body, Below(s.sill)), Bytes(45, 48, 54, 235));
    // Bumpers: the low ends outside the wheels.
    const float rearEnd = s.rear - s.radius - 8.0f;
    const float frontEnd = s.front + s.radius + 8.0f;
    p.Fill(Intersect(Intersect(body, Below(s.sill + 12.0f)),
                     [=](Vector2 q) { return std::min(q.x - rearEnd, frontEnd - q.x); }),
           Bytes(55, 58, 64, 220));

    // Glass.
    for (const Window& w : s.windows) {
        const Sdf glass = Polygon(w.corners);
        p.FillGradient(glass, Bytes(40, 55, 75, s.open ? 170 : 255), Bytes(110, 140, 175, s.open ? 170 : 255));
        p.Fill(Intersect(glass, Rotate(Box({0, 0}, {6, 200}), {0, 0}, 30)), Color(1, 1, 1, 0.22f));
        p.Fill(Outline(glass, 2.5f), ink);
    }
    if (s.open) {
        // Seats and the driver's headrest behind the windscreen.
        p.Fill(Capsule({140, 66}, {144, 82}, 7), Bytes(40, 40, 44));
        p.Fill(Capsule({170, 64}, {176, 76}, 6), Bytes(40, 40, 44));
    }

    // Door seams and handles.
    for (float x : s.doors) {
        p.Fill(Intersect(Capsule({x, s.sill}, {x - 2.0f, s.sill + 50.0f}, 1.1f), body), Color(0, 0, 0, 0.45f));
    }
    for (std::size_t i = 0; i + 1 < s.doors.size(); ++i)
        p.Fill(Capsule({s.doors[i] + 10.0f, s.sill + 34.0f}, {s.doors[i] + 20.0f, s.sill + 34.0f}, 1.8f),
               Color(0, 0, 0, 0.5f));

    // Lights.
    const Sdf head = Box(s.headLight, {9, 5}, 3, -12);
    p.Fill(head, Bytes(255, 248, 215));
    p.Fill(Outline(head, 1.5f), ink);
    const Sdf tail = Box(s.tailLight, {5, 7}, 2);
    p.Fill(tail, Bytes(210, 30, 30));
    p.Fill(Outline(tail, 1.5f), ink);

    // Outline of the whole body over the paint, then the wheels in their arches.
    p.Fill(Outline(body, 2.2f), ink);
    DrawWheel(p, {s.rear, 12 + s.radius}, s.radius, s.rim, s.rimShare);
    DrawWheel(p, {s.front, 12 + s.radius}, s.radius, s.rim, s.rimShare);
    return p.ToTexture("UI" + std::string(ToString(car)) + "_Details");
}

std::shared_ptr<engine::Texture> DrawClient(int index) {
    Painter p(kPortrait, kPortrait);
    DrawFace(p, FaceOf(index));
    return p.ToTexture("Client_" + std::to_string(index));
}

namespace {

void RegisterSprite(const std::string& path, std::function<std::shared_ptr<engine::Sprite>()> make) {
    engine::Resources::RegisterFactory(path, [make = std::move(make)]() {
        return std::static_pointer_cast<engine::Asset>(make());
    });
}

std::shared_ptr<engine::Sprite> AsSprite(std::shared_ptr<engine::Texture> texture) {
    std::string name = texture->Name();
    return engine::Sprite::Create(std::move(name), std::move(texture), engine::Vector4(0.0f));
}

// "UICar_N": the paint ("Mask", tinted with the order's colour) and the
// details over it, both filling the picture's rect.
std::shared_ptr<engine::Prefab> CarPicture(CarState car) {
    return std::make_shared<engine::Prefab>([car]() {
        using engine::GameObject;
        using engine::RectTransform;
        const std::string name = "UI" + std::string(ToString(car));
        GameObject* root = GameObject::CreateWith<RectTransform>(name);
        static_cast<RectTransform*>(root->transform())->SetSizeDelta({240.0f, 105.0f});
        for (const char* layer : {"Mask", "Details"}) {
            GameObject* go = GameObject::CreateWith<RectTransform>(layer, root->transform());
            static_cast<RectTransform*>(go->transform())->Stretch();
            auto* image = go->AddComponent<engine::Image>();
            image->sprite = OrderSprite(name + (std::string_view(layer) == "Mask" ? "_Paint" : "_Details"));
            image->preserveAspect = true;
            image->raycastTarget = false;
        }
        return root;
    });
}

}  // namespace

void RegisterOrderArt() {
    if (engine::Resources::Contains("UI/" + std::string(order_art::kPremium))) return;
    for (int i = 0; i < kClientPortraits; ++i)
        RegisterSprite(std::string(kIconFolder) + "/Client_" + std::to_string(i), [i] { return AsSprite(DrawClient(i)); });
    using namespace order_art;
    const auto ui = [](std::string_view name) { return "UI/" + std::string(name); };
    RegisterSprite(ui(kServiceWheel), [] { return ServiceIcon("ServiceWheel", Bytes(40, 110, 200), WheelSymbol); });
    RegisterSprite(ui(kServiceEngine), [] { return ServiceIcon("ServiceEngine", Bytes(210, 70, 50), EngineSymbol); });
    RegisterSprite(ui(kServiceChassis), [] { return ServiceIcon("ServiceChassis", Bytes(120, 80, 180), ChassisSymbol); });
    RegisterSprite(ui(kServiceWindow), [] { return ServiceIcon("ServiceWindow", Bytes(20, 150, 160), WindowSymbol); });
    RegisterSprite(ui(kServiceLight), [] { return ServiceIcon("ServiceLight", Bytes(220, 160, 20), LightSymbol); });
    RegisterSprite(ui(kServiceDashboard),
                   [] { return ServiceIcon("ServiceDashboard", Bytes(60, 150, 70), DashboardSymbol); });
    RegisterSprite(ui(kPremium), PremiumArt);
    RegisterSprite(ui(kTimerRing), TimerRingArt);
    RegisterSprite(ui(kCondition), ConditionArt);
    RegisterSprite(ui(kPlayer), PlayerArt);
    for (int c = 0; c < static_cast<int>(CarState::Count); ++c) {
        const auto car = static_cast<CarState>(c);
        const std::string name = "UI" + std::string(ToString(car));
        RegisterSprite(ui(name + "_Paint"), [car] { return AsSprite(DrawCarPaint(car)); });
        RegisterSprite(ui(name + "_Details"), [car] { return AsSprite(DrawCarDetails(car)); });
        engine::Resources::Register("Prefabs/UI/" + name, CarPicture(car));
    }
}

std::shared_ptr<engine::Sprite> OrderSprite(std::string_view name) {
    RegisterOrderArt();
    return engine::Resources::Load<engine::Sprite>("UI/" + std::string(name));
}

}  // namespace content
