/*
 * Paints the order screens' pictures in code and registers them as resources. RegisterOrderArt
 * stores a factory per path; loading a path makes a sprite of known size, and its pixels are
 * painted later through Lazy or AsSprite. Portraits and icons are layered shapes at fixed
 * coordinates, while car pictures are worked out from the car's proportions through SideView. Each
 * car has a pale paint layer for tinting and a details layer over it, both built on the same body
 * outline so that they line up, and a prefab stacks the two.
 */
#include "content/orders/OrderArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/cars/CarProportions.h"
#include "content/paint/Painter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

using namespace paint;

const Color kWhite = Color::White();

Color Bytes(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }

// Everything below the line y (a half plane) or above it.
Sdf Below(float y) {
    // A shape is a function that is negative inside and positive outside, so this half plane holds
    // the points where p.y is less than y.
    return [=](Vector2 p) { return p.y - y; };
}
Sdf Above(float y) {
    return [=](Vector2 p) { return y - p.y; };
}

// The sprite's size is known at once; its picture is painted when first
// drawn or read, so the order screens built at start cost no painting.
std::shared_ptr<engine::Sprite> Lazy(std::string name, int width, int height, std::function<void(Painter&)> draw) {
    auto texture = Painter::Deferred(name, width, height, YAxis::Up, std::move(draw));
    return engine::Sprite::Create(std::move(name), std::move(texture), engine::Vector4(0.0f));
}

// Client portraits ----------------------------------------------------------------

constexpr int kPortrait = 128;

// PlayerArt fills this by position, so a change in the order of the fields must be carried over
// there.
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
const std::array<Color, 5> kSkins{Bytes(255, 220, 190), Bytes(240, 190, 150), Bytes(205, 150, 105), Bytes(160, 105, 70),
                                  Bytes(110, 72, 48)};
const std::array<Color, 6> kHairs{Bytes(40, 30, 25),  Bytes(110, 70, 35),   Bytes(220, 180, 90),
                                  Bytes(170, 60, 30), Bytes(150, 150, 155), Bytes(25, 25, 30)};
const std::array<Color, 8> kShirts{Bytes(40, 90, 170),  Bytes(200, 50, 50), Bytes(50, 140, 80),  Bytes(240, 180, 40),
                                   Bytes(110, 60, 150), Bytes(60, 60, 70),  Bytes(230, 110, 40), Bytes(30, 150, 160)};

// Each index gets its own mix of background, skin, hair and extras; with
// seven styles over 21 faces every style appears three times, each time in
// another colour with other extras.
Face FaceOf(int index) {
    // Wraps the index round each table, so the tables may have different lengths. Index 8 has
    // style 1 and round 1: background (24 + 1) % 7 = 4, skin (8 + 2) % 5 = 0, hair (16 + 1) % 6 =
    // 5 and shirt (40 + 1) % 8 = 1.
    const auto at = [](const auto& table, int i) { return table[static_cast<std::size_t>(i) % table.size()]; };
    Face f{};
    f.hairStyle = index % 7;
    const int round = index / 7;
    f.background = at(kBackgrounds, index * 3 + round);
    f.skin = at(kSkins, index + round * 2);
    f.hair = at(kHairs, index * 2 + round);
    f.shirt = at(kShirts, index * 5 + round);
    f.glasses = (index + round) % 3 == 1;
    // Long hair and buns get no facial hair. For the rest the beard is tested before the
    // moustache: index 4 gives 4 % 4 = 0, a beard, while index 3 fails that test and gives 3 % 5 =
    // 3, a moustache.
    f.facialHair = f.hairStyle == 1 || f.hairStyle == 2 ? 0
                   : (index + round * 2) % 4 == 0       ? 2
                                                        : (index % 5 == 3 ? 1 : 0);
    return f;
}

// Paints from back to front, each fill covering the ones before, so the order of the calls is part
// of the picture. Coordinates assume a canvas of 128 by 128 with y upwards. The cap argument adds
// a cap over any hair style; style 6 turns it on by itself.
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
    // The neck is filled after this white triangle and covers its middle, which leaves the two
    // slanting sides as a collar.
    p.Fill(Intersect(disc, Polygon({{48, 36}, {64, 20}, {80, 36}})), Color(1, 1, 1, 0.85f));
    p.Fill(Box({64, 38}, {11, 12}, 4), skinDark);
    // Head and ears.
    p.Fill(Circle({38, 66}, 7), skinDark);
    p.Fill(Circle({90, 66}, 7), skinDark);
    const Sdf head = Box({64, 68}, {24, 29}, 22);
    p.Fill(head, f.skin);

    // The head's outline grown by 4 and kept above y 76, so the hair sits a little proud of the
    // skull and stops clear of the eyes, which reach up to 73.6.
    const Sdf top = Intersect(Grow(head, 4), Above(76));
    switch (f.hairStyle) {
        case 0:
            p.Fill(Union(top, Box({64, 92}, {22, 6}, 6)), f.hair);
            break;
        case 1:
            p.Fill(Union(top, Union(Box({41, 70}, {6, 18}, 5), Box({87, 70}, {6, 18}, 5))), f.hair);
            break;
        case 2:
            p.Fill(Union(Intersect(Grow(head, 3), Above(82)), Circle({64, 106}, 12)), f.hair);
            break;
        case 3:
            p.Fill(Union(Box({40, 76}, {4, 9}, 3), Box({88, 76}, {4, 9}, 3)), f.hair);
            break;
        case 4: {
            // Seven circles follow an arc from 10 to 169.6 degrees over the crown. Their centres
            // lie about 12 apart and each is 20 across, so they merge into one bumpy mass.
            Sdf curls = Circle({64, 100}, 10);
            for (int i = 0; i < 7; ++i)
                curls = Union(curls, Circle(Polar({64, 76}, 26, 10.0f + 26.6f * static_cast<float>(i)), 10));
            p.Fill(curls, f.hair);
            break;
        }
        case 5: {
            // A zigzag whose valleys stay at y 90 while the tips follow the head: the middle one
            // (i = 3) reaches 110 and the outer ones 110 - 9 = 101. The base points at y 80 lie
            // within the hair below, so no gap shows.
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
        // Style 6 paints no hair and leaves the whole top of the head to the cap block below.
        default:
            cap = true;
            break;
    }
    if (cap) {
        // The dome starts at y 82. Short hair starts at 76, so a strip of it shows under the cap
        // when both are painted, as on the player's portrait.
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
    // The beard goes on after the mouth and would hide it, so a gap from y 52 to 58 is cut out to
    // let the upper part of the smile show.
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
    // The darker tile sits 4 lower than the bright one painted over it, so only a strip along the
    // bottom stays visible, like the edge of a raised button.
    p.Fill(Box({48, 46}, {44, 44}, 18), Color(color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1));
    p.FillGradient(
        Box({48, 50}, {44, 44}, 18), color,
        Color(std::min(1.0f, color.r + 0.12f), std::min(1.0f, color.g + 0.12f), std::min(1.0f, color.b + 0.12f), 1));
}

void WheelSymbol(Painter& p) {
    p.Fill(Ring({48, 50}, 25, 10), kWhite);
    p.Fill(Circle({48, 50}, 7), kWhite);
    // Five spokes, 360 / 5 = 72 degrees apart, all turned about the wheel's centre from one that
    // points straight up.
    for (int i = 0; i < 5; ++i)
        p.Fill(Rotate(Capsule({48, 50}, {48, 70}, 3), {48, 50}, 72.0f * static_cast<float>(i)), kWhite);
}

void EngineSymbol(Painter& p) {
    p.Fill(Box({46, 44}, {26, 16}, 3), kWhite);
    for (int i = 0; i < 3; ++i) p.Fill(Box({32 + 14.0f * static_cast<float>(i), 68}, {5, 8}, 2), kWhite);
    p.Fill(Box({80, 44}, {5, 10}, 2), kWhite);
    p.Fill(Box({14, 44}, {6, 6}, 2), kWhite);
    // Cut after the block is filled; a later fill over the same place would close the slot again.
    p.Erase(Box({46, 44}, {14, 5}, 2));
}

void ChassisSymbol(Painter& p) {
    p.Fill(Box({48, 80}, {24, 4}, 2), kWhite);
    p.Fill(Box({48, 20}, {24, 4}, 2), kWhite);
    // The bars start at y 28, 39, 50, 61 and 72 and rise by 6 to the right, which reads as a coil
    // spring between the two plates.
    for (int i = 0; i < 5; ++i) {
        const float y = 28.0f + 11.0f * static_cast<float>(i);
        p.Fill(Capsule({30, y}, {66, y + 6}, 3.2f), kWhite);
    }
}

void WindowSymbol(Painter& p) {
    const Sdf glass = Polygon({{16, 24}, {80, 24}, {68, 72}, {28, 72}});
    p.Fill(Outline(glass, 7), kWhite);
    // The three cracks share the point (50, 54), so they join into one star.
    p.Fill(Union(Capsule({50, 54}, {40, 40}, 2), Union(Capsule({50, 54}, {62, 46}, 2), Capsule({50, 54}, {54, 66}, 2))),
           kWhite);
}

void LightSymbol(Painter& p) {
    p.Fill(Intersect(Circle({40, 48}, 24), [](Vector2 q) { return q.x - 44.0f; }), kWhite);
    p.Fill(Box({42, 48}, {4, 24}, 2), kWhite);
    // The beams fan out: they start at y 32, 48 and 64 and end at 27, 48 and 69, since the slope
    // takes the sign of i.
    for (int i = -1; i <= 1; ++i) {
        const float y = 48.0f + 16.0f * static_cast<float>(i);
        p.Fill(Capsule({56, y}, {82, y + 5.0f * static_cast<float>(i)}, 3.2f), kWhite);
    }
}

void DashboardSymbol(Painter& p) {
    p.Fill(Intersect(Ring({48, 38}, 30, 8), Above(36)), kWhite);
    // Ticks run from 180 degrees on the left to 0 on the right in steps of 45. The needle's 50
    // degrees falls just beside the tick at 45, so both stay readable.
    for (int i = 0; i <= 4; ++i) {
        const float a = 180.0f - 45.0f * static_cast<float>(i);
        p.Fill(Capsule(Polar({48, 38}, 18, a), Polar({48, 38}, 22, a), 2), kWhite);
    }
    p.Fill(Capsule({48, 38}, Polar({48, 38}, 22, 50), 3), kWhite);
    p.Fill(Circle({48, 38}, 6), kWhite);
}

std::shared_ptr<engine::Sprite> ServiceIcon(std::string name, Color color, void (*symbol)(Painter&)) {
    // The painting may run long after this call has returned, so the colour and the function
    // pointer are captured by value.
    return Lazy(std::move(name), 96, 96, [color, symbol](Painter& p) {
        Tile(p, color);
        symbol(p);
    });
}

void DrawPremium(Painter& p) {
    const Color gold = Bytes(240, 180, 30);
    const Color dark = Bytes(150, 90, 0);
    // The ribbons come first so that the rosette hides their upper ends.
    p.Fill(Polygon({{30, 40}, {22, 4}, {36, 12}, {44, 2}, {48, 36}}), Bytes(200, 40, 40));
    p.Fill(Polygon({{66, 40}, {74, 4}, {60, 12}, {52, 2}, {48, 36}}), Bytes(200, 40, 40));
    Sdf rosette = Circle({48, 56}, 30);
    for (int i = 0; i < 12; ++i)
        rosette = Union(rosette, Circle(Polar({48, 56}, 30, 30.0f * static_cast<float>(i)), 7));
    p.Fill(rosette, dark);
    // The same outline shrunk by 3 leaves a dark border all round, bumps included.
    p.FillGradient(Grow(rosette, -3), gold, Bytes(255, 225, 110));
    p.Fill(Star({48, 56}, 20, 9, 5), kWhite);
}

std::shared_ptr<engine::Sprite> PremiumArt() { return Lazy(std::string(order_art::kPremium), 96, 96, DrawPremium); }

std::shared_ptr<engine::Sprite> TimerRingArt() {
    return Lazy(std::string(order_art::kTimerRing), 128, 128, [](Painter& p) {
        p.Fill(Ring({64, 64}, 54, 16), kWhite);
    });
}

// A shield with a tick: how sound the car is.
void DrawCondition(Painter& p) {
    const Sdf shield = Polygon({{48, 90}, {84, 78}, {80, 40}, {48, 6}, {16, 40}, {12, 78}});
    p.Fill(shield, kWhite);
    p.Erase(Union(Capsule({30, 50}, {44, 36}, 5), Capsule({44, 36}, {68, 64}, 5)));
}

std::shared_ptr<engine::Sprite> ConditionArt() {
    return Lazy(std::string(order_art::kCondition), 96, 96, DrawCondition);
}

std::shared_ptr<engine::Sprite> PlayerArt() {
    return Lazy(std::string(order_art::kPlayer), kPortrait, kPortrait, [](Painter& p) {
        // Style 0 with the cap forced on: the hair is painted first and the cap over it.
        Face mechanic{Bytes(60, 120, 200), Bytes(240, 195, 155), Bytes(80, 50, 30), Bytes(30, 70, 150), 0, false, 0};
        DrawFace(p, mechanic, true, Bytes(250, 170, 30));
    });
}

// Car side views ------------------------------------------------------------------
//
// Drawn from the same table the car models are built from, at one scale for
// every model, so each picture has its model's proportions: front to the
// right, ground near the bottom.

constexpr float kPixelsPerMetre = 62.0f;
constexpr float kGround = 10.0f;

// Turns metres of the car frame into picture pixels and centres the car across the width. The
// proportions are held by reference, so the table entry must outlive the view, and they must stay
// declared before x0, whose initialiser reads them.
struct SideView {
    const cars::CarProportions& proportions;
    float x0;  // picture x of the tail

    explicit SideView(CarState car)
        : proportions(cars::Proportions(car)),
          x0((static_cast<float>(kCarPictureWidth) - proportions.length * kPixelsPerMetre) * 0.5f) {}
    // A point of the car frame (z along the car, y up) in the picture.
    Vector2 At(float z, float y) const {
        // z falls from tail to nose, so the subtraction makes x grow towards the front. A point 1
        // m ahead of the tail and 0.5 m up lands at x0 + 62, 10 + 31 = 41.
        return {x0 + (proportions.TailZ() - z) * kPixelsPerMetre, kGround + y * kPixelsPerMetre};
    }
    float Length(float metres) const { return metres * kPixelsPerMetre; }
    // Where the line from (z0, y0) to (z1, y1) reaches the height y.
    static float ZAt(float z0, float y0, float z1, float y1, float y) {
        // A level line has no single answer, so its start is returned instead of dividing by zero.
        // From (1.0, 0.9) to (0.6, 1.4) the height 1.15 is halfway up, giving z 0.8. Heights
        // outside the segment extend the line.
        return y1 == y0 ? z0 : z0 + (z1 - z0) * (y - y0) / (y1 - y0);
    }
};

// The silhouette: tail, boot or tailgate, roof (or the belt line of an open
// car), windscreen, bonnet, nose.
std::vector<Vector2> Silhouette(const SideView& v) {
    const cars::CarProportions& s = v.proportions;
    const float tail = s.TailZ(), nose = s.NoseZ();
    // The points go from the underside of the tail up, over the top and down the nose; the polygon
    // closes along the underside. Since z falls towards the front, tail - 0.08 lies ahead of the
    // tail and nose + 0.12 behind the nose.
    std::vector<Vector2> body{v.At(tail - 0.04f, s.rideHeight + 0.06f), v.At(tail, s.rideHeight + 0.16f),
                              v.At(tail, s.tailHeight - 0.1f), v.At(tail - 0.08f, s.tailHeight)};
    if (s.openTop) {
        body.push_back(v.At(s.rearWindowBase, s.beltHeight));
        body.push_back(v.At(s.windscreenBase, s.beltHeight));
    } else {
        // The higher of the two keeps the foot of the rear window from dropping under the belt
        // line on a car with a low tail. SideGlass starts its rear edge from the same point, so
        // change both together.
        body.push_back(v.At(s.rearWindowBase, std::max(s.tailHeight, s.beltHeight)));
        // A slightly bowed roof.
        body.push_back(v.At(s.roofRear + 0.06f, s.roofHeight - 0.04f));
        body.push_back(v.At(s.roofRear - 0.1f, s.roofHeight));
        body.push_back(v.At(s.roofFront + 0.1f, s.roofHeight));
        body.push_back(v.At(s.roofFront - 0.06f, s.roofHeight - 0.04f));
    }
    body.push_back(v.At(s.windscreenBase, s.bonnetHeight));
    body.push_back(v.At(nose + 0.12f, s.noseHeight + 0.02f));
    body.push_back(v.At(nose, s.noseHeight - 0.1f));
    body.push_back(v.At(nose, s.rideHeight + 0.14f));
    body.push_back(v.At(nose + 0.05f, s.rideHeight + 0.06f));
    return body;
}

// The body with room cut out for the wheels.
Sdf BodyOf(const SideView& v) {
    const cars::CarProportions& s = v.proportions;
    Sdf body = Polygon(Silhouette(v));
    // The arches are centred on the wheels, wheelRadius above the ground, and what archRadius has
    // over wheelRadius stays open as the gap round the tyre.
    for (float axle : {s.FrontAxleZ(), s.RearAxleZ()})
        body = Subtract(body, Circle(v.At(axle, s.wheelRadius), v.Length(s.archRadius)));
    return body;
}

// The side glass: the glasshouse above the belt line, inside the pillars,
// split where the doors meet and, on long cars, behind the rear door.
Sdf SideGlass(const SideView& v) {
    const cars::CarProportions& s = v.proportions;
    // The window opening is kept 3 cm above the belt line and 7 cm under the roof, so a strip of
    // body colour frames it.
    const float belt = s.beltHeight + 0.03f, top = s.roofHeight - 0.07f;
    // Finds where the windscreen's slope crosses the lower and upper edges of the glass, then
    // steps 6 cm back to leave the front pillar. The rear edge does the same along the rear
    // window's slope, but steps 8 cm forward.
    const float front = SideView::ZAt(s.windscreenBase, s.bonnetHeight, s.roofFront, s.roofHeight, belt) + 0.06f;
    const float frontTop = SideView::ZAt(s.windscreenBase, s.bonnetHeight, s.roofFront, s.roofHeight, top) + 0.06f;
    const float back =
        SideView::ZAt(s.rearWindowBase, std::max(s.tailHeight, s.beltHeight), s.roofRear, s.roofHeight, belt) - 0.08f;
    const float backTop =
        SideView::ZAt(s.rearWindowBase, std::max(s.tailHeight, s.beltHeight), s.roofRear, s.roofHeight, top) - 0.08f;
    Sdf glass = Polygon({v.At(back, belt), v.At(backTop, top), v.At(frontTop, top), v.At(front, belt)});
    // A strip twice the given width that runs 0.1 m past the glass above and below, so the cut
    // goes right through. A width of 0.045 makes a pillar 9 cm wide, about 5.6 pixels.
    const auto pillar = [&](float z, float width) {
        return Polygon({v.At(z - width, belt - 0.1f), v.At(z - width, top + 0.1f), v.At(z + width, top + 0.1f),
                        v.At(z + width, belt - 0.1f)});
    };
    if (s.doorsPerSide == 2) glass = Subtract(glass, pillar(s.doorSplit, 0.045f));
    // Larger z is further back, so this asks for more than 0.2 m of glass behind the door. With
    // doorRear at 1.0 and the glass ending at 1.3 the pillar is cut; with the end at 1.15 the
    // glass stays whole, as the pane left over would be a sliver.
    if (s.doorRear + 0.2f < back) glass = Subtract(glass, pillar(s.doorRear, 0.05f));
    return glass;
}

// Both radii are in pixels, r for the tyre and rr for the rim. The rim is filled as a bright disc
// first, and each style then paints dark holes into it, so the spokes are what is left over.
void DrawWheel(Painter& p, Vector2 c, float r, float rr, cars::RimStyle rim) {
    p.Fill(Circle(c, r), Bytes(28, 28, 30));
    p.Fill(Ring(c, r - 3, 2), Bytes(60, 60, 64));
    p.FillGradient(Circle(c, rr), Bytes(150, 155, 162), Bytes(225, 228, 232));
    const Color hole = Bytes(70, 74, 80);
    switch (rim) {
        case cars::RimStyle::Steel:
            // A steel wheel with a hub cap.
            p.Fill(Ring(c, rr * 0.8f, 1.6f), hole);
            p.Fill(Circle(c, rr * 0.55f), Bytes(235, 236, 238));
            p.Fill(Ring(c, rr * 0.55f, 1.2f), hole);
            break;
        // Ten narrow slots, 36 degrees apart; the extra 18 sets them evenly on either side of the
        // vertical.
        case cars::RimStyle::Multi:
            for (int i = 0; i < 10; ++i)
                p.Fill(Rotate(Capsule({c.x, c.y + rr * 0.3f}, {c.x, c.y + rr * 0.86f}, rr * 0.07f), c,
                              36.0f * static_cast<float>(i) + 18.0f),
                       hole);
            break;
        default: {
            const int spokes = rim == cars::RimStyle::Spokes6 ? 6 : 5;
            // Each hole leaves out 22% of the step at both ends. With five spokes the step is 72
            // degrees, so the first hole runs from 15.84 to 56.16 and about 31.7 degrees of metal
            // remain between holes.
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
    const SideView v(car);
    Painter p(kCarPictureWidth, kCarPictureHeight);
    const Sdf body = BodyOf(v);
    // White to a light grey: the tint keeps a little shading.
    p.FillGradient(body, Color(0.72f, 0.72f, 0.74f, 1), kWhite);
    // Only the height matters here, so any z would do. The band below is 3 pixels wide, 1.5 on
    // each side of this line.
    const float crease = v.At(0.0f, v.proportions.beltHeight - 0.12f).y;
    p.Fill(Intersect(body, [=](Vector2 q) { return std::fabs(q.y - crease) - 1.5f; }), Color(1, 1, 1, 0.9f));
    return p.ToTexture("UI" + std::string(ToString(car)) + "_Paint");
}

// The layer that lies over the tinted paint. It never fills the whole body, so the paint shows
// through wherever nothing is drawn or the colour is partly transparent. Later fills cover earlier
// ones, which is why the outline and the wheels come last.
std::shared_ptr<engine::Texture> DrawCarDetails(CarState car) {
    const SideView v(car);
    const cars::CarProportions& s = v.proportions;
    Painter p(kCarPictureWidth, kCarPictureHeight);
    const Sdf body = BodyOf(v);
    const Color ink = Bytes(25, 28, 34, 230);

    // Shadow on the ground.
    const Vector2 centre = v.At((s.NoseZ() + s.TailZ()) * 0.5f, 0.0f);
    const float half = v.Length(s.length) * 0.5f;
    p.Fill(
        [=](Vector2 q) {
            // Scaling each axis by its own half size turns the ellipse into a unit circle: half
            // the car's length across and 5 pixels up and down, centred 1 pixel below the ground
            // line. The factor 6 brings the result back to roughly pixels vertically, so the edge
            // is not blurred over the whole shadow.
            const float dx = (q.x - centre.x) / half;
            const float dy = (q.y - centre.y + 1.0f) / 5.0f;
            return (std::sqrt(dx * dx + dy * dy) - 1.0f) * 6.0f;
        },
        Color(0, 0, 0, 0.28f));

    // Sill between the wheels, bumpers at both ends.
    const float sill = v.At(0.0f, s.rideHeight + 0.1f).y;
    p.Fill(Intersect(body, Below(sill)), Bytes(45, 48, 54, 235));
    const float rearEnd = v.At(s.RearAxleZ() + s.archRadius + 0.1f, 0.0f).x;
    const float frontEnd = v.At(s.FrontAxleZ() - s.archRadius - 0.1f, 0.0f).x;
    p.Fill(Intersect(Intersect(body, Below(v.At(0.0f, s.noseHeight - 0.2f).y)),
                     [=](Vector2 q) { return std::min(q.x - frontEnd, rearEnd - q.x); }),
           Bytes(55, 58, 64, 220));

    // Glass.
    const auto glassColour = [&](int alpha) {
        return std::pair{Bytes(40, 55, 75, alpha), Bytes(110, 140, 175, alpha)};
    };
    if (s.openTop) {
        // Only a windscreen; the seats' headrests show behind it.
        const Sdf screen =
            Polygon({v.At(s.windscreenBase, s.beltHeight), v.At(s.roofFront + 0.05f, s.roofHeight),
                     v.At(s.roofFront - 0.05f, s.roofHeight), v.At(s.windscreenBase - 0.12f, s.beltHeight)});
        // The open car's screen lets some of what lies behind show at alpha 190; the closed car's
        // glass uses 255 and hides the paint under it.
        const auto [low, high] = glassColour(190);
        p.FillGradient(screen, low, high);
        p.Fill(Outline(screen, 2.0f), ink);
        for (float z : {s.doorRear - 0.05f, s.doorRear - 0.55f})
            p.Fill(Capsule(v.At(z, s.beltHeight), v.At(z - 0.04f, s.beltHeight + 0.22f), v.Length(0.09f)),
                   Bytes(40, 40, 44));
    } else {
        const Sdf glass = SideGlass(v);
        const auto [low, high] = glassColour(255);
        p.FillGradient(glass, low, high);
        // A slanted reflection. The strip turns about the car's middle on the ground, so it is
        // made 400 long each way to reach the windows, and the glass trims the rest.
        p.Fill(Intersect(glass, Rotate(Box(centre, {6, 400}), centre, 30)), Color(1, 1, 1, 0.2f));
        p.Fill(Outline(glass, 2.2f), ink);
    }

    // Door seams and handles.
    std::vector<float> seams{s.doorFront, s.doorRear};
    if (s.doorsPerSide == 2) seams.push_back(s.doorSplit);
    for (float z : seams)
        p.Fill(Intersect(Capsule(v.At(z, s.rideHeight + 0.12f), v.At(z + 0.03f, s.beltHeight), 1.1f), body),
               Color(0, 0, 0, 0.45f));
    const float handle = s.beltHeight - 0.1f;
    for (float z : {s.doorSplit, s.doorRear}) {
        // A single door has no edge at the split, so it gets just the handle ahead of doorRear.
        // The exact comparison works because z is a copy of that very field.
        if (s.doorsPerSide == 1 && z == s.doorSplit) continue;
        p.Fill(Capsule(v.At(z - 0.12f, handle), v.At(z - 0.26f, handle), 1.8f), Color(0, 0, 0, 0.5f));
    }

    // Lamps and the grille.
    const Vector2 head = v.At(s.headlight.z, s.headlight.y);
    // Lamps are not clipped to the body, so this one is moved 3 pixels back from the nose, and the
    // tail lamp 2 pixels forward, to sit more within the outline.
    const Sdf headLamp = Box({head.x - 3.0f, head.y}, {8, 4.5f}, 3, -10);
    p.Fill(headLamp, Bytes(255, 248, 215));
    p.Fill(Outline(headLamp, 1.5f), ink);
    const Vector2 tailAt = v.At(s.tailLight.z, s.tailLight.y);
    const Sdf tailLamp = Box({tailAt.x + 2.0f, tailAt.y}, {4, 6}, 2);
    p.Fill(tailLamp, Bytes(210, 30, 30));
    p.Fill(Outline(tailLamp, 1.5f), ink);
    // Centred on the very tip of the nose and clipped to the body, so only the part behind the
    // nose remains.
    p.Fill(Intersect(body, Box({v.At(s.NoseZ(), 0.0f).x, v.At(0.0f, s.noseHeight - 0.16f).y}, {6, 5}, 2)),
           Bytes(30, 32, 36));

    // Outline of the whole body over the paint, then the wheels in their arches.
    p.Fill(Outline(body, 2.2f), ink);
    // A centre wheelRadius above the ground puts the bottom of each tyre exactly on the ground
    // line.
    for (float axle : {s.FrontAxleZ(), s.RearAxleZ()})
        DrawWheel(p, v.At(axle, s.wheelRadius), v.Length(s.wheelRadius), v.Length(s.rimRadius), s.rim);
    return p.ToTexture("UI" + std::string(ToString(car)) + "_Details");
}

std::shared_ptr<engine::Texture> DrawClient(int index) {
    Painter p(kPortrait, kPortrait);
    DrawFace(p, FaceOf(index));
    return p.ToTexture("Client_" + std::to_string(index));
}

namespace {

// The registry deals in plain assets, so the typed sprite pointer is converted; the cast shares
// ownership and makes no copy. Nothing is made until the path is loaded.
void RegisterSprite(const std::string& path, std::function<std::shared_ptr<engine::Sprite>()> make) {
    engine::Resources::RegisterFactory(
        path, [make = std::move(make)]() { return std::static_pointer_cast<engine::Asset>(make()); });
}

// A picture of the given size whose pixels come from draw on first use.
std::shared_ptr<engine::Sprite> AsSprite(std::string name, int width, int height,
                                         std::function<std::shared_ptr<engine::Texture>()> draw) {
    // Unlike Lazy, this takes a function that makes a whole texture, so the public Draw functions
    // serve both direct and deferred use. The size given here must match the one draw paints at,
    // since only the pixels are taken over.
    auto texture =
        std::make_shared<engine::Texture>(name, width, height, [draw = std::move(draw)] { return draw()->Pixels(); });
    return engine::Sprite::Create(std::move(name), std::move(texture), engine::Vector4(0.0f));
}

// "UICar_N": the paint ("Mask", tinted with the order's colour) and the
// details over it, both filling the picture's rect.
std::shared_ptr<engine::Prefab> CarPicture(CarState car) {
    // Runs when the prefab is built, not when it is registered, so the sprites are looked up only
    // then. The layer order matters: Mask is created first and Details second, to lie over it.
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
            // Wrapping layer in a string_view compares the text; comparing the bare pointers would
            // compare addresses.
            image->sprite = OrderSprite(name + (std::string_view(layer) == "Mask" ? "_Paint" : "_Details"));
            image->preserveAspect = true;
            image->raycastTarget = false;
        }
        return root;
    });
}

}  // namespace

void RegisterOrderArt() {
    // The premium sprite's path stands for the whole set, which makes repeated calls cheap.
    // Nothing else may register that path beforehand, or the rest would be skipped.
    if (engine::Resources::Contains("UI/" + std::string(order_art::kPremium))) return;
    for (int i = 0; i < kClientPortraits; ++i)
        RegisterSprite(std::string(kIconFolder) + "/Client_" + std::to_string(i), [i] {
            return AsSprite("Client_" + std::to_string(i), kPortrait, kPortrait, [i] { return DrawClient(i); });
        });
    using namespace order_art;
    const auto ui = [](std::string_view name) { return "UI/" + std::string(name); };
    RegisterSprite(ui(kServiceWheel), [] { return ServiceIcon("ServiceWheel", Bytes(40, 110, 200), WheelSymbol); });
    RegisterSprite(ui(kServiceEngine), [] { return ServiceIcon("ServiceEngine", Bytes(210, 70, 50), EngineSymbol); });
    RegisterSprite(ui(kServiceChassis),
                   [] { return ServiceIcon("ServiceChassis", Bytes(120, 80, 180), ChassisSymbol); });
    RegisterSprite(ui(kServiceWindow), [] { return ServiceIcon("ServiceWindow", Bytes(20, 150, 160), WindowSymbol); });
    RegisterSprite(ui(kServiceLight), [] { return ServiceIcon("ServiceLight", Bytes(220, 160, 20), LightSymbol); });
    RegisterSprite(ui(kServiceDashboard),
                   [] { return ServiceIcon("ServiceDashboard", Bytes(60, 150, 70), DashboardSymbol); });
    RegisterSprite(ui(kPremium), PremiumArt);
    RegisterSprite(ui(kTimerRing), TimerRingArt);
    RegisterSprite(ui(kCondition), ConditionArt);
    RegisterSprite(ui(kPlayer), PlayerArt);
    // Walks the values from 0 up to Count, so Count must stay last and the values must have no
    // gaps; a new car is picked up here without further change. The factories run after the loop
    // has ended, hence the captures by value.
    for (int c = 0; c < static_cast<int>(CarState::Count); ++c) {
        const auto car = static_cast<CarState>(c);
        const std::string name = "UI" + std::string(ToString(car));
        RegisterSprite(ui(name + "_Paint"), [car, name] {
            return AsSprite(name + "_Paint", kCarPictureWidth, kCarPictureHeight, [car] { return DrawCarPaint(car); });
        });
        RegisterSprite(ui(name + "_Details"), [car, name] {
            return AsSprite(name + "_Details", kCarPictureWidth, kCarPictureHeight,
                            [car] { return DrawCarDetails(car); });
        });
        engine::Resources::Register("Prefabs/UI/" + name, CarPicture(car));
    }
}

// Registers first, so callers need not care whether RegisterOrderArt has run. Names are looked up
// under "UI/"; client portraits are registered under kIconFolder instead.
std::shared_ptr<engine::Sprite> OrderSprite(std::string_view name) {
    RegisterOrderArt();
    return engine::Resources::Load<engine::Sprite>("UI/" + std::string(name));
}

}  // namespace content
