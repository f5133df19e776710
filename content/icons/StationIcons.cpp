// The stations' action icons, shown at their native 128 x 128 on the station
// side panel: each draws the motion the station asks for in white, with
// its direction picked out in amber. "RotateLeft" is the clockwise turn the
// tyre changer asks first and "RotateRight" the counter-clockwise one of the
// tyre going on and of the unscrewing station, as the stations name them.

#include <cmath>

#include "content/icons/Icons.h"
#include "content/paint/Painter.h"

namespace content {
namespace {

using namespace paint;
using V = Vector2;

const Color kGlyph = Color::White();
const Color kMotion = Color::FromBytes(255, 186, 40, 255);
const Color kShade = Color(0.05f, 0.07f, 0.12f, 0.85f);

std::shared_ptr<engine::Sprite> Icon(std::string name, std::function<void(Painter&)> draw) {
    auto texture = Painter::Deferred(name, 128, 128, YAxis::Up, std::move(draw));
    texture->SetMipmaps(true);
    texture->SetFilter(engine::FilterMode::Trilinear);
    return engine::Sprite::Create(std::move(name), std::move(texture));
}

// A hand pointing up with its fingertip at `tip`: the finger, three folded
// fingers over the palm, the thumb at the side.
Sdf Hand(V tip) {
    Sdf hand = Capsule(tip + V(0, -9), tip + V(0, -40), 9);
    hand = Union(hand, Box(tip + V(9, -58), {22, 18}, 9));
    for (int i = 0; i < 3; ++i) hand = Union(hand, Circle(tip + V(6 + 11.0f * static_cast<float>(i), -42), 7));
    hand = Union(hand, Capsule(tip + V(-12, -52), tip + V(-20, -40), 6));
    return hand;
}

// An arrowhead at `at` pointing along `degrees`.
Sdf Head(V at, float degrees, float size) {
    return Rotate(Polygon({at + V(size, 0), at + V(-size * 0.6f, size * 0.8f), at + V(-size * 0.6f, -size * 0.8f)}), at,
                  degrees);
}

// A turn round the centre: an arc with its arrowhead, clockwise or not.
void TurnArrow(Painter& p, V centre, float radius, bool clockwise) {
    const float from = clockwise ? 200.0f : -20.0f;
    const float to = clockwise ? -20.0f : 200.0f;
    const float lo = std::min(from, to), hi = std::max(from, to);
    const Sdf arc = Sector(centre, radius - 7, radius + 7, lo, hi);
    const float end = to * engine::math::kDeg2Rad;
    const V tip = centre + V(std::cos(end), std::sin(end)) * radius;
    // The head points along the travel: a tangent turned a quarter from the radius.
    const float along = to + (clockwise ? -90.0f : 90.0f);
    p.Shape(Union(arc, Head(tip, along, 15)), kMotion, 3.0f);
}

void Tap(Painter& p) {
    const V tip{64, 86};
    for (float r : {16.0f, 27.0f}) p.Fill(Intersect(Ring(tip, r, 4), Box(tip + V(0, 10), {40, 22})), kMotion);
    p.Shape(Hand(tip), kGlyph, 3.0f);
}

void Rub(Painter& p) {
    const V tip{64, 80};
    // Back and forth under the finger.
    p.Shape(Union(Union(Capsule({28, 100}, {100, 100}, 5), Head({106, 100}, 0, 12)), Head({22, 100}, 180, 12)), kMotion,
            3.0f);
    p.Shape(Hand(tip), kGlyph, 3.0f);
}

void Turn(Painter& p, bool clockwise) {
    const V centre{64, 66};
    TurnArrow(p, centre, 40, clockwise);
    p.Shape(Circle(centre, 13), kGlyph, 3.0f);
    p.Fill(Circle(centre, 5), kShade);
}

void AddAir(Painter& p) {
    // A pressure gauge whose needle rises, with the plus that pumps.
    const V centre{56, 56};
    p.Shape(Ring(centre, 34, 8), kGlyph, 3.0f);
    p.Fill(Sector(centre, 24, 30, -40, -10), Color::FromBytes(70, 200, 90, 255));
    p.Shape(Union(Capsule(centre, centre + V(18, 18), 4), Circle(centre, 6)), kGlyph, 2.0f);
    p.Shape(Union(Box({104, 100}, {16, 5}, 2), Box({104, 100}, {5, 16}, 2)), kMotion, 3.0f);
}

void RollWheel(Painter& p) {
    // A wheel on the balancer, spun by a stroke downwards at its side.
    const V hub{52, 62};
    p.Shape(Ring(hub, 30, 12), kGlyph, 3.0f);
    p.Fill(Circle(hub, 7), kGlyph);
    for (int i = 0; i < 5; ++i)
        p.Fill(Rotate(Capsule(hub, hub + V(0, 22), 3), hub, 72.0f * static_cast<float>(i)), kGlyph);
    p.Shape(Union(Capsule({104, 102}, {104, 38}, 5), Head({104, 30}, -90, 13)), kMotion, 3.0f);
}

void SetRolls(Painter& p) {
    // A roller dropped onto its axle, the belt round the other.
    p.Shape(Union(Ring({40, 44}, 18, 8), Circle({40, 44}, 5)), kGlyph, 3.0f);
    p.Shape(Union(Capsule({20, 26}, {86, 26}, 3), Capsule({26, 62}, {86, 62}, 3)), kGlyph, 2.0f);
    p.Shape(Circle({92, 44}, 5), kGlyph, 2.0f);
    p.Shape(Ring({92, 98}, 14, 7), kGlyph, 3.0f);
    p.Shape(Union(Capsule({92, 78}, {92, 66}, 4), Head({92, 60}, -90, 10)), kMotion, 3.0f);
}

void SetComputer(Painter& p) {
    // The on-board computer's screen with a reading settling into its band.
    p.Shape(Subtract(Box({60, 66}, {42, 30}, 6), Box({60, 68}, {34, 22}, 3)), kGlyph, 3.0f);
    p.Fill(Box({60, 68}, {34, 22}, 3), kShade);
    p.Fill(Box({60, 68}, {34, 5}, 2), Color::FromBytes(70, 200, 90, 200));
    p.Shape(Polyline({{30, 58}, {42, 82}, {54, 54}, {66, 74}, {78, 66}, {90, 68}}, 3), kMotion, 2.0f);
    p.Shape(Box({60, 28}, {16, 6}, 2), kGlyph, 3.0f);
}

void UseSpray(Painter& p) {
    // A spray can, its nozzle and the mist it drives out.
    p.Shape(Union(Box({46, 46}, {18, 32}, 6), Box({46, 84}, {9, 6}, 2)), kGlyph, 3.0f);
    p.Fill(Box({46, 50}, {18, 8}, 1), kMotion);
    p.Shape(Box({56, 92}, {6, 3}, 1), kGlyph, 2.0f);
    for (int i = 0; i < 9; ++i) {
        const float a = (-25.0f + 12.5f * static_cast<float>(i % 5)) * engine::math::kDeg2Rad;
        const float r = 24.0f + 14.0f * static_cast<float>(i / 5) + 4.0f * static_cast<float>(i % 2);
        p.Fill(Circle(V(64, 92) + V(std::cos(a), std::sin(a)) * r, 4.5f), kMotion);
    }
}

}  // namespace

std::vector<std::pair<std::string, std::function<std::shared_ptr<engine::Sprite>()>>> StationIcons() {
    using Draw = void (*)(Painter&);
    const std::pair<const char*, Draw> table[] = {
        {"RepairTouch", Tap},
        {"RepairDrag", Rub},
        {"RotateLeft", [](Painter& p) { Turn(p, true); }},
        {"RotateRight", [](Painter& p) { Turn(p, false); }},
        {"AddAir", AddAir},
        {"RollWheel", RollWheel},
        {"SetRolls", SetRolls},
        {"SetComputer", SetComputer},
        {"UseSpray", UseSpray},
    };
    std::vector<std::pair<std::string, std::function<std::shared_ptr<engine::Sprite>()>>> icons;
    for (const auto& [name, draw] : table)
        icons.emplace_back(name, [n = std::string(name), d = draw] { return Icon(n, d); });
    return icons;
}

}  // namespace content
