/*
 * Paints the game's icons in code from signed distance shapes and registers them as resources by
 * name. A single table pairs names with maker functions; registration hands the makers to the
 * resource system, and the name list reads the same table. A maker builds a sprite whose texture
 * holds a paint function that runs later, so whatever that function needs has to be captured by
 * value. Many pictures come in pairs, where the not-owned twin is derived from the pixels of the
 * owned one. Glyph functions draw in fixed pixel coordinates, so they fit just the picture size
 * they were laid out for.
 */
#include "content/icons/Icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "content/canvas/CanvasArt.h"
#include "content/paint/Painter.h"
#include "engine/resources/Resources.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Achievement.h"

namespace content {
namespace {

using namespace paint;
using V = Vector2;
using Glyph = std::function<void(Painter&, Color ink)>;
using game::AchievementState;

const Color kWhite = Color::White();

// Names are joined by appending: g++ 12 at -O3 warns falsely on chained
// concatenations of short strings.
std::string Join(std::initializer_list<std::string_view> parts) {
    // The views may point into temporaries, such as the result of std::to_string in the argument
    // list. Those live until the end of the calling expression, and the text is copied here before
    // that.
    std::string joined;
    for (std::string_view part : parts) joined.append(part);
    return joined;
}
// The centre of a 112 by 112 picture, the size used for medals and group icons. Glyphs placed
// around it would sit off centre on the 128 pixel pictures.
const V kMid{56, 56};

// The icon's size is known at once; its picture is painted when it is first
// drawn or read, so a start that shows it nowhere paints nothing.
std::shared_ptr<engine::Sprite> Lazy(std::string name, int width, int height, float border,
                                     std::function<void(Painter&)> draw) {
    // The name is copied here and moved two statements later, so the texture has to be made before
    // the sprite. The draw function outlives the caller's frame, which is why callers capture with
    // [=]. A border above 0 sets the same margin on all four sides of the sprite.
    auto texture = Painter::Deferred(name, width, height, YAxis::Up, std::move(draw));
    texture->SetMipmaps(true);
    texture->SetFilter(engine::FilterMode::Trilinear);
    return engine::Sprite::Create(std::move(name), std::move(texture), engine::Vector4(border));
}

// Blends linearly, alpha included: t 0 gives a and t 1 gives b. t is not clamped, so it has to
// stay within 0 to 1. Callers darken with an opaque black, because a clear one would make the
// result translucent as well.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Grey(Color c) {
    // Reduces the colour to its brightness, then squeezes that into a narrow, slightly blue grey:
    // black gives 0.42, 0.44, 0.47 and white 0.67, 0.69, 0.72. Different faces therefore end up
    // close together but keep their order of brightness.
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {0.42f + l * 0.25f, 0.44f + l * 0.25f, 0.47f + l * 0.25f, c.a};
}

// Glyphs of the statistics, white on their medal, inside a radius of ~34 ---

void Trophy(Painter& p, Color ink) {
    Sdf cup = Polygon({{34, 84}, {78, 84}, {72, 58}, {60, 50}, {52, 50}, {40, 58}});
    cup = Union(cup, Union(Ring({34, 72}, 9, 5), Ring({78, 72}, 9, 5)));
    cup = Union(cup, Box({56, 42}, {5, 10}, 2));
    cup = Union(cup, Box({56, 28}, {18, 5}, 3));
    p.Fill(cup, ink);
}

// The opening spans y 26 to 58. Its three slats lie at y 32, 42 and 52, each 6 high, which leaves
// 4 pixel gaps, so the door reads as a shutter. The opening is subtracted before the slats are
// joined, otherwise it would cut them away too.
void Garage(Painter& p, Color ink) {
    Sdf house = Polygon({{24, 26}, {24, 64}, {56, 88}, {88, 64}, {88, 26}});
    house = Subtract(house, Box({56, 42}, {22, 16}, 2));
    for (int i = 0; i < 3; ++i) house = Union(house, Box({56, 32 + 10.0f * static_cast<float>(i)}, {20, 3}, 1));
    p.Fill(house, ink);
    // The bonus climbs.
    p.Fill(Union(Capsule({80, 20}, {80, 40}, 4), Polygon({{70, 38}, {90, 38}, {80, 50}})), ink);
}

void Clipboard(Painter& p, Color ink) {
    p.Fill(Outline(Box({56, 52}, {24, 30}, 6), 6), ink);
    p.Fill(Box({56, 84}, {10, 6}, 3), ink);
    p.Fill(Union(Capsule({44, 52}, {52, 42}, 5), Capsule({52, 42}, {70, 64}, 5)), ink);
}

void Banknote(Painter& p, Color ink) {
    const Sdf note = Rotate(Box(kMid, {34, 20}, 5), kMid, 8);
    p.Fill(Subtract(note, Rotate(Box(kMid, {27, 13}, 3), kMid, 8)), ink);
    p.Fill(Circle(kMid, 9), ink);
}

void CoinStack(Painter& p, Color ink) {
    for (int i = 0; i < 4; ++i) {
        // The coins are 12 high and 12 apart, so they touch, and the thin erased line at y - 7 is
        // what separates them. It cuts into the coin below, already filled in the previous round;
        // for the second coin, at y 42, the line is at 35, just under the first one's top edge at
        // 36.
        const float y = 30 + 12.0f * static_cast<float>(i);
        p.Fill(Box({56, y}, {26, 6}, 6), ink);
        p.Erase(Capsule({34, y - 7}, {78, y - 7}, 1.2f));
    }
    p.Fill(Circle({56, 80}, 12), ink);
}

// Five points are not symmetric under a half turn, so the 180 degrees decide which way the single
// point faces. The tier stars use the same turn.
void StarGlyph(Painter& p, Color ink) { p.Fill(Rotate(Star({56, 54}, 34, 15, 5), {56, 54}, 180), ink); }

void Wrench(Painter& p, Color ink) {
    const V head(74, 74);
    Sdf shape = Union(Circle(head, 15), Capsule({36, 36}, head, 7));
    shape = Union(shape, Circle({36, 36}, 10));
    // The jaw's slot starts at the centre of the head and runs 24 outwards, well past the head's
    // radius of 15, so it is open at the end. It is subtracted after the handle is joined on,
    // because the handle reaches the same centre and would fill it again.
    shape = Subtract(shape, Rotate(Box({head.x, head.y + 12}, {6, 12}, 2), head, -45));
    p.Fill(Subtract(shape, Circle({36, 36}, 4)), ink);
}

void Gavel(Painter& p, Color ink) {
    p.Fill(Union(Rotate(Box({62, 66}, {20, 10}, 4), {62, 66}, -45), Capsule({56, 60}, {28, 32}, 5)), ink);
    p.Fill(Box({70, 24}, {20, 5}, 3), ink);
}

void Arrows(Painter& p, Color ink) {
    // The two arcs leave gaps of 40 degrees at the left and right, where the arrowheads go. The
    // left head points down and the right one up, so both follow the same turn, counterclockwise.
    p.Fill(Sector(kMid, 22, 31, 20, 160), ink);
    p.Fill(Sector(kMid, 22, 31, 200, 340), ink);
    p.Fill(Polygon({{16, 64}, {36, 64}, {26, 50}}), ink);
    p.Fill(Polygon({{76, 48}, {96, 48}, {86, 62}}), ink);
}

void Hammer(Painter& p, Color ink) {
    p.Fill(Rotate(Union(Box({56, 78}, {22, 9}, 3), Capsule({56, 74}, {56, 26}, 5)), kMid, 35), ink);
}

void Tyre(Painter& p, Color ink) {
    p.Fill(Ring(kMid, 27, 12), ink);
    p.Fill(Circle(kMid, 7), ink);
    // Five steps of 72 degrees make the full circle. The ring is 12 wide around radius 27, so it
    // begins at 21; a spoke is 20 long plus its rounded end of 2.5, and so it just runs into the
    // tyre.
    for (int i = 0; i < 5; ++i) p.Fill(Rotate(Capsule(kMid, {56, 76}, 2.5f), kMid, 72.0f * static_cast<float>(i)), ink);
}

void Chip(Painter& p, Color ink) {
    p.Fill(Subtract(Box(kMid, {20, 20}, 4), Box(kMid, {9, 9}, 2)), ink);
    for (int i = -1; i <= 1; ++i) {
        const float o = 12.0f * static_cast<float>(i);
        p.Fill(Union(Capsule({56 + o, 76}, {56 + o, 88}, 3), Capsule({56 + o, 24}, {56 + o, 36}, 3)), ink);
        p.Fill(Union(Capsule({76, 56 + o}, {88, 56 + o}, 3), Capsule({24, 56 + o}, {36, 56 + o}, 3)), ink);
    }
}

void Snowflake(Painter& p, Color ink) {
    // Three bars through the centre give six arms, so turns of 0, 60 and 120 degrees are enough.
    for (int i = 0; i < 3; ++i) {
        const float a = 60.0f * static_cast<float>(i);
        p.Fill(Rotate(Capsule({56, 22}, {56, 90}, 4), kMid, a), ink);
        for (float end : {28.0f, 84.0f}) {
            // Points from the bar's end towards the centre. For the end at 28 the barbs meet at y
            // 36, for the end at 84 at y 76, so both pairs open outwards.
            const float dir = end > 56 ? -1.0f : 1.0f;
            p.Fill(Rotate(Union(Capsule({56, end + dir * 8}, {46, end}, 3), Capsule({56, end + dir * 8}, {66, end}, 3)),
                          kMid, a),
                   ink);
        }
    }
}

void Rollers(Painter& p, Color ink) {
    p.Fill(Ring({38, 40}, 13, 7), ink);
    p.Fill(Ring({76, 74}, 10, 6), ink);
    p.Fill(Union(Capsule({30, 50}, {70, 82}, 3), Capsule({47, 30}, {84, 66}, 3)), ink);
    p.Fill(Union(Circle({38, 40}, 4), Circle({76, 74}, 3)), ink);
}

// Part groups of the service screen: white pictograms on a clear ground ----

void EngineBlock(Painter& p, Color ink) {
    p.Fill(Box({54, 50}, {26, 20}, 4), ink);
    p.Fill(Box({54, 76}, {16, 6}, 2), ink);
    p.Fill(Box({88, 50}, {6, 12}, 2), ink);
    p.Fill(Box({20, 50}, {6, 8}, 2), ink);
    // Clears a window before the smaller core is filled in the same ink; without this step the
    // core would disappear into the block.
    p.Erase(Box({54, 50}, {16, 10}, 2));
    p.Fill(Box({54, 50}, {10, 4}, 2), ink);
}

void Suspension(Painter& p, Color ink) {
    p.Fill(Box({56, 88}, {26, 4}, 2), ink);
    p.Fill(Box({56, 22}, {26, 4}, 2), ink);
    for (int i = 0; i < 5; ++i) {
        const float y = 30 + 12.0f * static_cast<float>(i);
        p.Fill(Capsule({38, y}, {74, y + 6}, 4), ink);
    }
}

void Windscreen(Painter& p, Color ink) {
    p.Fill(Outline(Polygon({{22, 30}, {90, 30}, {78, 82}, {34, 82}}), 7), ink);
    p.Fill(Capsule({44, 38}, {66, 70}, 3), ink);
}

void Headlight(Painter& p, Color ink) {
    // The box ends at x 62 while the circle reaches 72, which gives the lamp its flat side. The
    // beams begin at 66, and their outer ends are 18 apart instead of 16, so they fan out
    // slightly.
    p.Fill(Intersect(Circle({46, 56}, 26), Box({36, 56}, {26, 30})), ink);
    for (int i = -1; i <= 1; ++i) p.Fill(Capsule({66, 56 + 16.0f * i}, {90, 56 + 18.0f * i}, 4), ink);
}

void Gauge(Painter& p, Color ink) {
    p.Fill(Sector({56, 44}, 26, 36, 0, 180), ink);
    p.Fill(Capsule({56, 44}, {74, 64}, 4), ink);
    p.Fill(Circle({56, 44}, 7), ink);
}

// The fixed 112 pixel size matches the coordinates of the glyphs passed in. A plain function
// pointer suffices because these glyphs carry no state, unlike the car glyphs.
std::shared_ptr<engine::Sprite> GroupIcon(std::string name, void (*draw)(Painter&, Color)) {
    return Lazy(std::move(name), 112, 112, 0, [=](Painter& p) { draw(p, kWhite); });
}

// Car side views, nose to the left; every model its own silhouette ----------

struct CarProfile {
    // The points run from the bottom of the nose over the roof to the bottom of the tail, and the
    // polygon closes along the underside. The third point has to be the foot of the windscreen,
    // since CarSide takes its height as the lower edge of the windows.
    std::vector<V> body;  // x 0..1 nose to tail, y from the ground, in body lengths
    float wheel;          // wheel radius
    float front, rear;    // wheel centres along the body
};

// A value without a case of its own gets the saloon at the end, so a further car would still be
// drawn, though not with its own silhouette.
CarProfile Profile(CarState car) {
    switch (car) {
        case CarState::Car_2:  // small two-door hatch
            return {{{0.0f, 0.1f},
                     {0.01f, 0.24f},
                     {0.16f, 0.29f},
                     {0.36f, 0.5f},
                     {0.82f, 0.52f},
                     {0.97f, 0.42f},
                     {1.0f, 0.1f}},
                    0.1f,
                    0.2f,
                    0.8f};
        case CarState::Car_3:  // five-door hatch
            return {{{0.0f, 0.1f},
                     {0.01f, 0.23f},
                     {0.2f, 0.28f},
                     {0.38f, 0.45f},
                     {0.84f, 0.46f},
                     {0.98f, 0.36f},
                     {1.0f, 0.1f}},
                    0.085f,
                    0.18f,
                    0.82f};
        case CarState::Car_4:  // estate
            return {{{0.0f, 0.1f},
                     {0.01f, 0.22f},
                     {0.2f, 0.26f},
                     {0.35f, 0.42f},
                     {0.96f, 0.42f},
                     {1.0f, 0.32f},
                     {1.0f, 0.1f}},
                    0.08f,
                    0.17f,
                    0.8f};
        case CarState::Car_5:  // roadster: no roof, only a screen
            return {{{0.0f, 0.1f},
                     {0.01f, 0.2f},
                     {0.35f, 0.25f},
                     {0.44f, 0.36f},
                     {0.47f, 0.36f},
                     {0.5f, 0.27f},
                     {0.98f, 0.28f},
                     {1.0f, 0.1f}},
                    0.085f,
                    0.18f,
                    0.82f};
        case CarState::Car_6:  // tall seven-seater
            return {{{0.0f, 0.12f},
                     {0.01f, 0.27f},
                     {0.15f, 0.31f},
                     {0.3f, 0.53f},
                     {0.95f, 0.54f},
                     {1.0f, 0.44f},
                     {1.0f, 0.12f}},
                    0.09f,
                    0.17f,
                    0.82f};
        case CarState::Car_7:  // low sports saloon
            return {{{0.0f, 0.08f},
                     {0.01f, 0.17f},
                     {0.27f, 0.22f},
                     {0.42f, 0.35f},
                     {0.64f, 0.35f},
                     {0.88f, 0.25f},
                     {1.0f, 0.22f},
                     {1.0f, 0.08f}},
                    0.08f,
                    0.18f,
                    0.8f};
        default:  // saloon
            return {{{0.0f, 0.1f},
                     {0.01f, 0.22f},
                     {0.26f, 0.27f},
                     {0.38f, 0.43f},
                     {0.64f, 0.44f},
                     {0.78f, 0.3f},
                     {1.0f, 0.28f},
                     {1.0f, 0.1f}},
                    0.08f,
                    0.18f,
                    0.82f};
    }
}

// The car fitted into a box at `origin` (its ground at the nose) `length` long.
struct CarShapes {
    Sdf body;
    Sdf glass;
    Sdf wheels;
    Sdf hubs;
};

// Scales the profile to pixels and builds the shapes without painting them. With origin (14, 12)
// and length 192, Car_2 has a wheel radius of 19.2 and its front wheel at (52.4, 31.2). Placing
// the centre one radius above the origin makes the tyre stand exactly on the ground line, y 12.
CarShapes CarSide(CarState car, V origin, float length) {
    const CarProfile profile = Profile(car);
    std::vector<V> body;
    for (const V& q : profile.body) body.push_back(origin + q * length);
    auto at = [&](float x, float y) { return origin + V(x, y) * length; };
    const float r = profile.wheel * length;
    const V front = at(profile.front, profile.wheel);
    const V rear = at(profile.rear, profile.wheel);
    Sdf wheels = Union(Circle(front, r), Circle(rear, r));
    // The arches are 18% larger than the wheels, which leaves a gap around the tyre; at a radius
    // of 19.2 it is about 3.5 pixels.
    Sdf shape = Subtract(Polygon(body), Union(Circle(front, r * 1.18f), Circle(rear, r * 1.18f)));
    // Windows: the cabin band under the roof line, shrunk.
    float roof = 0.0f;
    for (const V& q : profile.body) roof = std::max(roof, q.y);
    const float sill = profile.body[2].y + 0.015f;
    // Shrinking the outline leaves a frame around the windows, and the box keeps the band between
    // sill and roof. For Car_2 the sill is 0.29 + 0.015 = 0.305 and the roof 0.52, so the box is
    // centred at 0.4125 with a half height of 0.1075, all in body lengths.
    Sdf glass = Intersect(Grow(Polygon(body), -0.035f * length),
                          Box(at(0.5f, (sill + roof) * 0.5f), V(0.5f, (roof - sill) * 0.5f) * length));
    // The roadster has no cabin to take a band from. Its glass is a narrow strip from 0.425 to
    // 0.475 along the body, shrunk by 0.01 instead of 0.035 because the larger margin would eat up
    // a screen this thin.
    if (car == CarState::Car_5)
        glass = Intersect(Grow(Polygon(body), -0.01f * length), Box(at(0.45f, 0.31f), V(0.025f, 0.05f) * length));
    return {shape, glass, wheels, Union(Circle(front, r * 0.45f), Circle(rear, r * 0.45f))};
}

// Draws in one of two ways. The detailed one stacks dark outline, body, glass, wheels and hubs, in
// that order since later fills cover earlier ones, and ignores ink. The flat one is a single
// silhouette in ink with windows and hubs erased, and ignores paint.
void PaintCar(Painter& p, CarState car, V origin, float length, Color paint, Color ink, bool detailed) {
    const CarShapes s = CarSide(car, origin, length);
    if (detailed) {
        p.Fill(Grow(Union(s.body, s.wheels), 2.5f), Color(0.08f, 0.1f, 0.14f, 1));
        p.FillGradient(s.body, Mix(paint, Color(0, 0, 0, 1), 0.3f), Mix(paint, kWhite, 0.15f));
        p.Fill(s.glass, Color(0.62f, 0.8f, 0.95f, 1));
        p.Fill(s.wheels, Color(0.13f, 0.13f, 0.15f, 1));
        p.Fill(s.hubs, Color(0.75f, 0.77f, 0.8f, 1));
    } else {
        p.Fill(Union(s.body, s.wheels), ink);
        p.Erase(s.glass);
        p.Erase(s.hubs);
    }
}

Glyph CarGlyph(CarState car) {
    // From x 18 with a length of 76 the car ends at 94, which centres it on x 56. The car is
    // captured by value because the glyph is kept after this call returns.
    return [car](Painter& p, Color ink) { PaintCar(p, car, {18, 38}, 76, ink, ink, false); };
}

// Medals --------------------------------------------------------------------

struct MedalKind {
    AchievementState kind;
    Color face;
    Glyph glyph;
};

std::vector<MedalKind> Medals() {
    const Color gold{0.95f, 0.64f, 0.12f, 1}, blue{0.2f, 0.5f, 0.9f, 1}, green{0.2f, 0.66f, 0.34f, 1},
        red{0.86f, 0.3f, 0.26f, 1}, purple{0.56f, 0.34f, 0.8f, 1}, teal{0.1f, 0.62f, 0.66f, 1},
        orange{0.95f, 0.5f, 0.15f, 1};
    using A = AchievementState;
    std::vector<MedalKind> medals = {
        {A::Highscore, gold, Trophy}, {A::WorkshopRank, purple, Garage}, {A::Tasks, teal, Clipboard},
        {A::Cash, green, Banknote},   {A::Coins, gold, CoinStack},       {A::PlayerPoints, orange, StarGlyph},
        {A::Services, blue, Wrench},
    };
    // Colours for the seven cars, in the order of CarState. The loop below also relies on the
    // ServicesCar values being consecutive and in that same order, since it reaches them by adding
    // the index to the first one.
    const Color carFaces[] = {blue, red, green, teal, orange, purple, Color(0.3f, 0.36f, 0.48f, 1)};
    for (int i = 0; i < 7; ++i)
        medals.push_back(
            {static_cast<A>(static_cast<int>(A::ServicesCar1) + i), carFaces[i], CarGlyph(static_cast<CarState>(i))});
    medals.push_back({A::Auction, red, Gavel});
    medals.push_back({A::Replaced, blue, Arrows});
    medals.push_back({A::Repaired, orange, Hammer});
    medals.push_back({A::Vulcanized, Color(0.3f, 0.34f, 0.42f, 1), Tyre});
    medals.push_back({A::ComputerRepaired, green, Chip});
    medals.push_back({A::AirRepaired, Color(0.25f, 0.65f, 0.92f, 1), Snowflake});
    medals.push_back({A::RollsRepaired, purple, Rollers});
    return medals;
}

std::shared_ptr<engine::Sprite> Medal(std::string name, const MedalKind& medal, bool lit) {
    // The capture copies the medal, although the parameter is a reference, so the painter does not
    // depend on the caller's list still being there.
    return Lazy(std::move(name), 112, 112, 0, [=](Painter& p) {
        const Color face = lit ? medal.face : Grey(medal.face);
        const Color rim = lit ? Color(0.98f, 0.83f, 0.35f, 1) : Color(0.62f, 0.64f, 0.67f, 1);
        // The shadow comes first and sits 3 lower, so a sliver of it stays visible below the rim.
        // The face has radius 46 on a rim of 54, which leaves an edge 8 wide. The glyph goes last,
        // on top of everything.
        p.Fill(Circle({56, 53}, 54), Color(0, 0, 0, 0.3f));
        p.FillGradient(Circle(kMid, 54), Mix(rim, Color(0, 0, 0, 1), 0.25f), rim);
        p.FillGradient(Circle(kMid, 46), Mix(face, Color(0, 0, 0, 1), 0.25f), Mix(face, kWhite, 0.12f));
        medal.glyph(p, lit ? kWhite : Color(0.85f, 0.86f, 0.88f, 1));
    });
}

// Equipment and buildings ----------------------------------------------------

void TierStars(Painter& p, int tier, float y) {
    for (int i = 0; i < tier; ++i) {
        // Centres the row on x 64, the middle of a 128 pixel picture, with 24 between stars: one
        // star sits at 64, two at 52 and 76, three at 40, 64 and 88.
        const float x = 64 + (static_cast<float>(i) - (static_cast<float>(tier) - 1) * 0.5f) * 24.0f;
        p.Shape(Rotate(Star({x, y}, 11, 5, 5), {x, y}, 180), Color(1.0f, 0.8f, 0.2f, 1), 2.0f);
    }
}

std::shared_ptr<engine::Sprite> Toolbox(int tier) {
    return Lazy(Join({"Toolbox_", std::to_string(tier)}), 128, 128, 0, [=](Painter& p) {
        const Color body = tier == 1   ? Color(0.85f, 0.2f, 0.18f, 1)
                           : tier == 2 ? Color(0.18f, 0.42f, 0.85f, 1)
                                       : Color(0.2f, 0.22f, 0.26f, 1);
        const int drawers = 2 + tier;
        const float height = 40.0f + 12.0f * static_cast<float>(tier);
        // The top tier stands 8 higher to make room for its castors, which reach from y 7 to 21.
        const float bottom = tier == 3 ? 22.0f : 14.0f;
        p.Shape(Box({64, bottom + height * 0.5f}, {40, height * 0.5f}, 4), body);
        for (int i = 0; i < drawers; ++i) {
            // Divides the front evenly among the drawers. Tier 1 has a height of 52 and 3 drawers,
            // so their centres are at about 27.7, 41 and 54.3, each some 9.7 high, with gaps of
            // under 4 between them.
            const float y = bottom + 7 + (height - 12) * (static_cast<float>(i) + 0.5f) / static_cast<float>(drawers);
            p.Fill(Box({64, y}, {34, (height - 14) * 0.5f / static_cast<float>(drawers) - 1.5f}, 2),
                   Mix(body, kWhite, 0.2f));
            p.Fill(Capsule({54, y}, {74, y}, 2), Color(0.85f, 0.86f, 0.88f, 1));
        }
        if (tier == 3) p.Shape(Union(Circle({36, 14}, 7), Circle({92, 14}, 7)), Color(0.3f, 0.3f, 0.32f, 1), 2);
        // The lid chest on top.
        const float top = bottom + height;
        p.Shape(Box({64, top + 8}, {34, 8}, 4), Mix(body, Color(0, 0, 0, 1), 0.2f));
        TierStars(p, tier, 112);
    });
}

std::shared_ptr<engine::Sprite> TyreMachine(int tier) {
    return Lazy(Join({"Vulcanization_", std::to_string(tier)}), 128, 128, 0, [=](Painter& p) {
        const Color body = tier == 1   ? Color(0.95f, 0.6f, 0.12f, 1)
                           : tier == 2 ? Color(0.2f, 0.6f, 0.35f, 1)
                                       : Color(0.75f, 0.15f, 0.2f, 1);
        const Color steel(0.6f, 0.62f, 0.66f, 1);
        p.Shape(Box({56, 22}, {40, 16}, 4), body);
        p.Shape(Box({102, 56}, {5, 40}, 2), steel);
        p.Shape(Box({88, 94}, {18, 5}, 2), steel);
        // The wheel clamped on the machine, seen face on: a tyre reads at a glance.
        const V hub{54, 66};
        p.Shape(Circle(hub, 28), Color(0.12f, 0.12f, 0.14f, 1), 2);
        p.Fill(Circle(hub, 16), Color(0.78f, 0.8f, 0.84f, 1));
        for (int i = 0; i < 5; ++i)
            p.Fill(Rotate(Capsule(hub, {54, 78}, 2.5f), hub, 72.0f * static_cast<float>(i)),
                   Color(0.45f, 0.47f, 0.52f, 1));
        p.Fill(Circle(hub, 5), Color(0.35f, 0.37f, 0.4f, 1));
        // The extras add up: the second tier gets the small box, the third gets both the box and
        // the round dial.
        if (tier >= 2) p.Shape(Box({28, 20}, {6, 6}, 2), Color(0.9f, 0.9f, 0.92f, 1), 2);
        if (tier == 3) p.Shape(Circle({84, 22}, 7), Color(0.3f, 0.8f, 0.95f, 1), 2);
        TierStars(p, tier, 112);
    });
}

std::shared_ptr<engine::Sprite> Workshop(int building) {
    return Lazy(Join({"W", std::to_string(building), "Small"}), 128, 128, 0, [=](Painter& p) {
        const bool big = building == 2;
        const float half = big ? 56.0f : 42.0f;
        const Color wall = big ? Color(0.3f, 0.45f, 0.7f, 1) : Color(0.72f, 0.45f, 0.3f, 1);
        p.Shape(
            Polygon({{64 - half, 10}, {64 - half, 70}, {64, big ? 100.0f : 92.0f}, {64 + half, 70}, {64 + half, 10}}),
            wall);
        const int doors = big ? 2 : 1;
        for (int i = 0; i < doors; ++i) {
            // Spreads the doors around x 64 by 52: a single door is at 64, two are at 38 and 90.
            // At 40 wide, the two leave 12 between them and stay inside walls that run from 8 to
            // 120.
            const float x = 64 + (static_cast<float>(i) - (static_cast<float>(doors) - 1) * 0.5f) * 52.0f;
            p.Fill(Box({x, 36}, {20, 26}, 2), Color(0.85f, 0.87f, 0.9f, 1));
            for (int k = 0; k < 4; ++k)
                p.Fill(Capsule({x - 18, 18 + 12.0f * k}, {x + 18, 18 + 12.0f * k}, 1.2f),
                       Color(0.55f, 0.58f, 0.62f, 1));
        }
        p.Shape(Box({64, big ? 84.0f : 78.0f}, {16, 6}, 2), Color(1.0f, 0.85f, 0.3f, 1), 2);
    });
}

// A building piece: its kind's pictogram on a tile of the grade's colour.
void PiecePicture(Painter& p, BuildingElementType kind, Color ink) {
    switch (kind) {
        case BuildingElementType::Door:
            p.Fill(Outline(Box({64, 60}, {34, 36}, 3), 5), ink);
            for (int k = 0; k < 5; ++k) p.Fill(Capsule({36, 34 + 12.0f * k}, {92, 34 + 12.0f * k}, 2.5f), ink);
            break;
        case BuildingElementType::Floor:
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    if ((r + c) % 2 == 0)
                        p.Fill(Box({38 + 26.0f * c, 34 + 26.0f * r}, {12, 12}, 2), ink);
                    else
                        p.Fill(Outline(Box({38 + 26.0f * c, 34 + 26.0f * r}, {11, 11}, 2), 3), ink);
            break;
        case BuildingElementType::Wall:
            for (int r = 0; r < 4; ++r)
                for (int c = -1; c < 3; ++c) {
                    // Odd rows shift by 13, half the brick spacing of 26, for a running bond. The
                    // columns start at -1 so that a shifted row has a brick to cover its left end;
                    // the intersection trims the overhang to x 26 to 102. In even rows the brick
                    // at -1 falls wholly outside and leaves nothing.
                    const float x = 40 + 26.0f * c + (r % 2 == 0 ? 0.0f : 13.0f);
                    p.Fill(Intersect(Box({x, 30 + 17.0f * r}, {11.5f, 7}, 1.5f), Box({64, 56}, {38, 40})), ink);
                }
            break;
        case BuildingElementType::Ceiling:
            p.Fill(Box({64, 96}, {40, 4}, 2), ink);
            for (float x : {40.0f, 88.0f}) {
                p.Fill(Capsule({x, 96}, {x, 76}, 2), ink);
                p.Fill(Intersect(Circle({x, 70}, 14), Box({x, 74}, {16, 8})), ink);
                // The cone of light uses the ink's colour at a fixed alpha of 0.45, so it stays
                // fainter than the lamp.
                p.Fill(Polygon({{x - 6, 60}, {x + 6, 60}, {x + 16, 32}, {x - 16, 32}}),
                       Color(ink.r, ink.g, ink.b, 0.45f));
            }
            break;
        case BuildingElementType::Cabinets:
            for (int c = 0; c < 2; ++c) {
                const float x = 44 + 40.0f * c;
                p.Fill(Outline(Box({x, 60}, {17, 34}, 3), 4), ink);
                p.Fill(Capsule({x, 70}, {x, 80}, 2.5f), ink);
                p.Fill(Capsule({x - 12, 52}, {x + 12, 52}, 2), ink);
            }
            break;
        case BuildingElementType::Ventilation: {
            p.Fill(Ring({64, 60}, 34, 5), ink);
            for (int i = 0; i < 4; ++i)
                p.Fill(Rotate(Intersect(Circle({64, 78}, 14), Box({56, 80}, {12, 14})), {64, 60}, 90.0f * i), ink);
            p.Fill(Circle({64, 60}, 6), ink);
            break;
        }
        // A kind without a pictogram leaves the tile blank instead of failing.
        default:
            break;
    }
}

std::shared_ptr<engine::Sprite> Piece(int building, BuildingElementType kind, int grade) {
    return Lazy(
        Join({"W", std::to_string(building), "_", ToString(kind), std::to_string(grade)}), 128, 128, 0,
        [=](Painter& p) {
            const std::array<Color, 3> tiles{Color(0.55f, 0.58f, 0.64f, 1), Color(0.2f, 0.5f, 0.85f, 1),
                                             Color(0.9f, 0.62f, 0.12f, 1)};
            // The grade has to be 0, 1 or 2, as the index is not checked. The stars below show
            // grade + 1, so the lowest grade has one star rather than none.
            const Color tile = tiles[static_cast<std::size_t>(grade)];
            p.Fill(Box({64, 61}, {58, 58}, 14), Color(0, 0, 0, 0.3f));
            p.FillGradient(Box({64, 64}, {58, 58}, 14), Mix(tile, Color(0, 0, 0, 1), 0.25f), Mix(tile, kWhite, 0.15f));
            PiecePicture(p, kind, kWhite);
            TierStars(p, grade + 1, 16);
            // The building's mark in the corner: one or two dots on a roof.
            p.Shape(Polygon({{96, 104}, {96, 118}, {118, 118}, {118, 104}, {107, 96}}), Color(0.95f, 0.95f, 0.97f, 1),
                    2);
            // The dots stay centred under the roof's tip at x 107: building 1 puts its dot there,
            // building 2 has dots at 102 and 112.
            for (int i = 0; i < building; ++i)
                p.Fill(Circle({building == 1 ? 107.0f : 102.0f + 10.0f * i, 110}, 3.2f), Color(0.15f, 0.2f, 0.3f, 1));
        });
}

// Cars in colour (level-up rows of licences and new parts) --------------------

std::shared_ptr<engine::Sprite> ColourCar(CarState car) {
    // Indexed by CarState, so the order has to match the enum, and a new car needs a colour here.
    // Being static, the array can be used by the deferred painter without a capture.
    static const Color paints[] = {Color(0.85f, 0.18f, 0.16f, 1), Color(0.2f, 0.5f, 0.9f, 1),
                                   Color(0.95f, 0.75f, 0.15f, 1), Color(0.25f, 0.6f, 0.35f, 1),
                                   Color(0.95f, 0.45f, 0.1f, 1),  Color(0.55f, 0.35f, 0.75f, 1),
                                   Color(0.2f, 0.22f, 0.27f, 1)};
    return Lazy(Join({"Color", ToString(car)}), 220, 120, 0, [=](Painter& p) {
        p.Fill(Box({110, 14}, {96, 5}, 5), Color(0, 0, 0, 0.25f));
        // The car runs from x 14 to 206 in a picture 220 wide, so it has equal margins of 14.
        PaintCar(p, car, {14, 12}, 192, paints[static_cast<int>(car)], kWhite, true);
    });
}

// Backgrounds and small icons ------------------------------------------------

std::shared_ptr<engine::Sprite> BigButton(std::string name, Color face, bool pressed) {
    return Lazy(std::move(name), 96, 96, 30, [=](Painter& p) {
        // Raised, the face covers y 10 to 90 over a darker base from 4 to 88, so a 6 pixel edge
        // shows underneath. Pressed, the lift is 0 and the face covers the base completely, which
        // makes the button look pushed in. The 30 pixel border is wider than the corner radius of
        // 20, so the round corners lie within the margin.
        const float lift = pressed ? 0.0f : 4.0f;
        p.Fill(Box({48, 46}, {44, 42}, 20), Color(face.r * 0.7f, face.g * 0.7f, face.b * 0.72f, 1));
        p.FillGradient(Box({48, 46 + lift}, {44, 42 - lift * 0.5f}, 20), Mix(face, Color(0, 0, 0, 1), 0.06f), face);
    });
}

// A rounded frame: a group button whose colour tints frame, icon and count
// alike keeps its icon readable inside it.
std::shared_ptr<engine::Sprite> GroupFrame() {
    return Lazy("ServiceGroupFrame", 96, 96, 30, [=](Painter& p) {
        p.Fill(Outline(Box({48, 48}, {42, 42}, 22), 6), kWhite);
        p.Fill(Box({48, 48}, {39, 39}, 19), Color(1, 1, 1, 0.12f));
    });
}

std::shared_ptr<engine::Sprite> ButtonSimple() {
    return Lazy("ButtonSimple", 96, 96, 30, [=](Painter& p) { p.Fill(Box({48, 48}, {46, 46}, 20), kWhite); });
}

std::shared_ptr<engine::Sprite> HiddenPart() {
    return Lazy("IconInvisibilityService", 112, 112, 0, [=](Painter& p) {
        const Color ink(0.22f, 0.28f, 0.4f, 1);
        // Twelve dashes in steps of 30 degrees, each 18 long with a gap of 12, form the broken
        // ring.
        for (int i = 0; i < 12; ++i) p.Fill(Sector(kMid, 40, 48, 30.0f * i + 4, 30.0f * i + 22), ink);
        p.Fill(Circle(kMid, 36), Color(0.86f, 0.9f, 0.96f, 1));
        // The question mark: three quarters of a ring whose end at -90 degrees lies on x 56, where
        // the short stem takes over. The dot is filled together with it in the next line.
        const Sdf hook = Union(Sector({56, 68}, 8, 18, -90, 180), Capsule({56, 54}, {56, 44}, 5));
        p.Fill(Union(hook, Circle({56, 32}, 5.5f)), ink);
    });
}

// The cash icon of the canvas art, under the registry's two names.
std::shared_ptr<engine::Sprite> CashIcon(std::string name) {
    // Shares the texture of the canvas sprite instead of painting another. When the canvas has no
    // such sprite, the result is null.
    auto canvas = CanvasSprite(art::kCash);
    return canvas ? engine::Sprite::Create(std::move(name), canvas->GetTexture()) : nullptr;
}

// The same picture under another name.
std::shared_ptr<engine::Sprite> Renamed(const std::shared_ptr<engine::Sprite>& sprite, std::string name) {
    if (!sprite) return nullptr;
    // This is a reference, but the capture below copies the shared pointer, so the source texture
    // stays alive until its pixels are wanted. The new sprite is made without a border; the
    // pictures renamed here have none.
    const auto& from = sprite->GetTexture();
    auto texture =
        std::make_shared<engine::Texture>(name, from->Width(), from->Height(), [from] { return from->Pixels(); });
    texture->SetMipmaps(true);
    texture->SetFilter(engine::FilterMode::Trilinear);
    return engine::Sprite::Create(std::move(name), std::move(texture));
}

// What the player does not own yet: the owned picture greyed and faded, with
// a padlock in its lower right corner; painted, like the owned one, when it
// is first drawn.
std::shared_ptr<engine::Sprite> Locked(const std::shared_ptr<engine::Sprite>& owned, std::string name) {
    if (!owned) return nullptr;
    const std::shared_ptr<engine::Texture> from = owned->GetTexture();
    const int w = from->Width(), h = from->Height();
    // Made when first drawn, like the owned picture it is made from.
    auto texture = std::make_shared<engine::Texture>(name, w, h, [from, w, h] {
        // Works on a copy, so the owned picture keeps its colours.
        std::vector<std::uint8_t> rgba = from->Pixels();
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            // Turns brightness into a grey between 0.35 and 0.75, so neither black nor white
            // survives, and cuts the alpha to 80%. An opaque white pixel becomes grey 191 with
            // alpha 204.
            const float l = (0.3f * rgba[i] + 0.59f * rgba[i + 1] + 0.11f * rgba[i + 2]) / 255.0f;
            const float g = 0.35f + l * 0.4f;
            for (int k = 0; k < 3; ++k) rgba[i + k] = static_cast<std::uint8_t>(std::lround(g * 255.0f));
            rgba[i + 3] = static_cast<std::uint8_t>(std::lround(rgba[i + 3] * 0.8f));
        }
        // The padlock scales with the shorter side. For a 220 by 120 car, size is 50.4, the disc's
        // centre is 27.7 from both edges and its radius 26.2, so it just stays inside the picture.
        const float size = static_cast<float>(std::min(w, h)) * 0.42f;
        const V c{static_cast<float>(w) - size * 0.55f, size * 0.55f};
        Painter lock(w, h);
        lock.Fill(Circle(c, size * 0.52f), Color(0.14f, 0.17f, 0.24f, 0.95f));
        lock.Fill(Box({c.x, c.y - size * 0.1f}, {size * 0.26f, size * 0.2f}, size * 0.05f), kWhite);
        // Keeps the upper half of the ring as the bow of the shackle. The two narrow boxes below
        // continue its ends straight down into the body, and their half width of 0.035 matches
        // half the ring's thickness of 0.07.
        lock.Fill(Intersect(Ring({c.x, c.y + size * 0.1f}, size * 0.17f, size * 0.07f),
                            Box({c.x, c.y + size * 0.3f}, {size, size * 0.2f})),
                  kWhite);
        lock.Fill(Box({c.x - size * 0.17f, c.y + size * 0.1f}, {size * 0.035f, size * 0.1f}), kWhite);
        lock.Fill(Box({c.x + size * 0.17f, c.y + size * 0.1f}, {size * 0.035f, size * 0.1f}), kWhite);
        const std::vector<std::uint8_t> top = lock.Rgba();
        // Lays the padlock over the faded picture. Colours are stored without alpha multiplied in,
        // so they are weighted by alpha and divided by the combined one. The disc's 0.95 over an
        // alpha of 0.8 gives 0.95 + 0.8 * 0.05 = 0.99. Pixels the padlock does not touch are
        // skipped and keep their values.
        for (std::size_t i = 0; i + 3 < rgba.size() && i + 3 < top.size(); i += 4) {
            const float a = top[i + 3] / 255.0f;
            if (a <= 0.0f) continue;
            const float under = rgba[i + 3] / 255.0f;
            const float out = a + under * (1.0f - a);
            for (int k = 0; k < 3; ++k)
                rgba[i + k] = static_cast<std::uint8_t>(
                    std::lround((top[i + k] * a + rgba[i + k] * under * (1.0f - a)) / std::max(out, 1e-4f)));
            rgba[i + 3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
        }
        return rgba;
    });
    texture->SetMipmaps(true);
    texture->SetFilter(engine::FilterMode::Trilinear);
    return engine::Sprite::Create(std::move(name), std::move(texture));
}

using Make = std::function<std::shared_ptr<engine::Sprite>()>;

std::vector<std::pair<std::string, Make>>& Table() {
    // Filled on the first call and returned as it is afterwards. The entries hold makers, not
    // sprites, so building the table paints nothing.
    static std::vector<std::pair<std::string, Make>> table;
    if (!table.empty()) return table;
    auto add = [](std::string name, Make make) { table.emplace_back(std::move(name), std::move(make)); };
    // A picture and its not-owned twin from one painter.
    auto pair = [&add](std::string name, std::string locked, Make make) {
        // Both entries call the maker themselves, so the locked picture can be requested without
        // the owned one having been loaded. The names are captured by copy because the makers
        // outlive this call.
        add(name, [make, name] { return Renamed(make(), name); });
        add(locked, [make, locked] { return Locked(make(), locked); });
    };
    // Medals do not go through pair: their disabled form is painted with grey colours and has no
    // padlock.
    for (const MedalKind& medal : Medals()) {
        const std::string name = Join({"Statistics_", game::AchievementStateName(medal.kind)});
        add(name, [name, medal] { return Medal(name, medal, true); });
        add(Join({name, "Disabled"}), [name, medal] { return Medal(Join({name, "Disabled"}), medal, false); });
    }
    // Runs over all of CarState, whereas the list of medals is fixed at seven cars, so a new car
    // has to be added in both places.
    for (int c = 0; c < static_cast<int>(CarState::Count); ++c) {
        const std::string_view model = ToString(static_cast<CarState>(c));
        pair(Join({"Color", model}), Join({"Disabled", model}), [c] { return ColourCar(static_cast<CarState>(c)); });
    }
    for (int tier = 1; tier <= 3; ++tier) {
        const std::string t = std::to_string(tier);
        pair(Join({"Toolbox_", t}), Join({"Toolbox_", t, "Disabled"}), [tier] { return Toolbox(tier); });
        pair(Join({"Vulcanization_", t}), Join({"Vulcanization_", t, "Disabled"}),
             [tier] { return TyreMachine(tier); });
    }
    for (int building = 1; building <= 2; ++building) {
        const std::string w = Join({"W", std::to_string(building)});
        // The same painting is registered under two names, with and without "Small"; the not-owned
        // twin belongs to the plain name.
        add(Join({w, "Small"}), [building] { return Workshop(building); });
        pair(w, Join({w, "Disabled"}), [building] { return Workshop(building); });
        for (BuildingElementType kind : kBuildingElementTypes) {
            // Details has no pictogram, so it gets no icon.
            if (kind == BuildingElementType::Details) continue;
            for (int grade = 0; grade < 3; ++grade) {
                const std::string name = Join({w, "_", ToString(kind), std::to_string(grade)});
                pair(name, Join({name, "Disabled"}), [building, kind, grade] { return Piece(building, kind, grade); });
            }
        }
    }
    add("Service_Chassis", [] { return GroupIcon("Service_Chassis", Suspension); });
    add("Service_Engine", [] { return GroupIcon("Service_Engine", EngineBlock); });
    add("Service_Wheel", [] { return GroupIcon("Service_Wheel", Tyre); });
    add("Service_Light", [] { return GroupIcon("Service_Light", Headlight); });
    add("Service_Window", [] { return GroupIcon("Service_Window", Windscreen); });
    add("Service_Dashboard", [] { return GroupIcon("Service_Dashboard", Gauge); });
    add("ServiceGroupFrame", GroupFrame);
    add("BigButton", [] { return BigButton("BigButton", kWhite, false); });
    add("BigButtonPressed", [] { return BigButton("BigButtonPressed", Color(0.86f, 0.88f, 0.9f, 1), true); });
    add("BigButtonDisabled", [] { return BigButton("BigButtonDisabled", Color(0.7f, 0.71f, 0.73f, 1), false); });
    add("BigButtonDisabledPressed",
        [] { return BigButton("BigButtonDisabledPressed", Color(0.6f, 0.61f, 0.63f, 1), true); });
    add("ButtonSimple", ButtonSimple);
    add("IconInvisibilityService", HiddenPart);
    add("Icon_Cash", [] { return CashIcon("Icon_Cash"); });
    add("Icon_CashSmall", [] { return CashIcon("Icon_CashSmall"); });
    for (auto& [name, make] : StationIcons()) add(name, make);
    return table;
}

}  // namespace

void RegisterIcons() {
    // One name stands for the whole set: if it is present, the icons are registered and a repeated
    // call does nothing. Renaming or dropping BigButton in the table would defeat this check.
    if (engine::Resources::Contains(Join({kIconFolder, "/BigButton"}))) return;
    for (const auto& entry : Table()) {
        // The factory keeps its own copy of the maker. Its return type is spelled out because the
        // maker yields a pointer to a sprite, which has to be converted to one to an asset.
        const Make make = entry.second;
        engine::Resources::RegisterFactory(Join({kIconFolder, "/", entry.first}),
                                           [make]() -> std::shared_ptr<engine::Asset> { return make(); });
    }
}

// Returns the names in table order, without the folder they are registered under. It builds the
// table if need be, so it also works before RegisterIcons has run.
std::vector<std::string> IconNames() {
    std::vector<std::string> names;
    for (const auto& entry : Table()) names.push_back(entry.first);
    return names;
}

}  // namespace content
