/*
 * Paints the interface's sprites from distance functions and registers each as a factory under a
 * "UI/" key. CanvasSprite makes sure the factories are registered and then loads one by name; the
 * factory builds a sprite whose deferred texture keeps the drawing function until the picture is
 * needed. The drawing functions combine shapes that are negative inside and positive outside, in
 * pixels with y pointing up, and each fill covers what was painted before it, so the order of the
 * calls is part of the picture. Most icons are plain white on a square of 96 pixels.
 */
#include "content/canvas/CanvasArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/paint/Painter.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {

using namespace paint;

// The icon functions use fixed coordinates around the centre (48, 48), so changing this number
// alone would shift or crop the pictures, not scale them.
constexpr int kIcon = 96;
const Color kWhite = Color::White();

// Soft shadow: the shape's distance spread over a few pixels.
Sdf Soft(Sdf shape, float spread) {
    // Dividing the distance stretches the edge: with a spread of 4, a point 4 pixels outside reads
    // as only 1 away. The shape is captured by value because the result outlives this call.
    return [=](Vector2 p) { return shape(p) / spread; };
}

Sdf Moved(Sdf shape, Vector2 by) {
    // Looking the point up at p - by moves the shape by +by, so {0, -3} puts a shadow 3 pixels
    // lower.
    return [=](Vector2 p) { return shape(p - by); };
}

// The sprite's size and borders are known at once; its picture is painted
// when it is first drawn (or read), so a start that shows nothing paints nothing.
std::shared_ptr<engine::Sprite> Lazy(std::string name, int width, int height, float border,
                                     std::function<void(Painter&)> draw) {
    // The name is copied here and moved only in the next statement, so the two must keep this
    // order. The drawing function is stored and run later, so whatever it captures has to be owned
    // by it.
    auto texture = Painter::Deferred(name, width, height, YAxis::Up, std::move(draw));
    return engine::Sprite::Create(std::move(name), std::move(texture), engine::Vector4(border));
}

// Backgrounds ---------------------------------------------------------------

std::shared_ptr<engine::Sprite> PanelArt() {
    return Lazy("Panel", 96, 96, 30, [=](Painter& p) {
        // The box is given by its centre and half sizes, so it covers x 6 to 90. With a radius of
        // 22 its corners end at 28, inside the stretch border of 30, and so keep their shape when
        // the panel grows.
        const Sdf box = Box({48, 50}, {42, 42}, 22);
        // The shadow goes first, as the white box has to cover all of it but the soft rim.
        p.Fill(Soft(Moved(box, {0, -3}), 4.0f), Color(0, 0, 0, 0.35f));
        p.Fill(box, kWhite);
    });
}

std::shared_ptr<engine::Sprite> ButtonArt(std::string name, Color face) {
    return Lazy(std::move(name), 64, 64, 22, [=](Painter& p) {
        // The face colour gives both shades: the lip is 62 percent of it, and the top is a little
        // brighter and capped at 1. A blue of 0.92 gives a lip of 0.57, and a top of 1.03 that is
        // cut to 1.
        const Color lip(face.r * 0.62f, face.g * 0.62f, face.b * 0.62f, 1);
        const Color top(std::min(1.0f, face.r * 1.08f + 0.04f), std::min(1.0f, face.g * 1.08f + 0.04f),
                        std::min(1.0f, face.b * 1.08f + 0.04f), 1);
        p.Fill(Box({32, 30}, {30, 28}, 16), lip);
        // The face sits 4 pixels above the lip, so a strip of the darker colour stays visible
        // along the bottom edge.
        p.FillGradient(Box({32, 34}, {30, 28}, 16), face, top);
    });
}

std::shared_ptr<engine::Sprite> PillArt() {
    // The radius equals the half height, which makes the ends half circles. They finish at x = 1 +
    // 22 = 23, just where the border starts to stretch the middle.
    return Lazy("Pill", 64, 48, 23, [=](Painter& p) { p.Fill(Box({32, 24}, {31, 22}, 22), kWhite); });
}

std::shared_ptr<engine::Sprite> WhiteArt() {
    // A constant -1 counts as inside everywhere, so every pixel is filled and no edge is softened.
    return Lazy("White", 8, 8, 0, [=](Painter& p) { p.Fill([](Vector2) { return -1.0f; }, kWhite); });
}

std::shared_ptr<engine::Sprite> CircleArt() {
    // A radius of 31 in a half width of 32 leaves one pixel for the smoothed edge.
    return Lazy("Circle", 64, 64, 0, [=](Painter& p) { p.Fill(Circle({32, 32}, 31), kWhite); });
}

// Coloured art -----------------------------------------------------------------

// The tutorial's pointer: it points down, the tip of its outline 6 pixels
// above the picture's bottom (where the canvas puts the object's pivot).
std::shared_ptr<engine::Sprite> ArrowArt() {
    return Lazy("Arrow", 80, 120, 0, [=](Painter& p) {
        const Sdf arrow = Polygon({{28, 114}, {52, 114}, {52, 60}, {72, 60}, {40, 10}, {8, 60}, {28, 60}});
        p.Fill(Soft(Moved(arrow, {3, -3}), 3.0f), Color(0, 0, 0, 0.4f));
        // The outline straddles the shape's edge, 4 pixels to each side, and the gradient painted
        // next hides the inner half. The lowest corner at y = 10 thus gives an outline that ends
        // at 6.
        p.Fill(Outline(arrow, 8), Color::FromBytes(120, 60, 0));
        p.FillGradient(arrow, Color::FromBytes(255, 170, 0), Color::FromBytes(255, 225, 60));
    });
}

std::shared_ptr<engine::Sprite> ChevronArt(std::string name, bool left) {
    return Lazy(std::move(name), 48, 96, 0, [=](Painter& p) {
        // The two directions mirror each other in the 48 pixel width: 12 becomes 36, and 34
        // becomes 14.
        const float tip = left ? 12.0f : 36.0f;
        const float back = left ? 34.0f : 14.0f;
        p.Fill(Union(Capsule({back, 78}, {tip, 48}, 5), Capsule({tip, 48}, {back, 18}, 5)), kWhite);
    });
}

std::shared_ptr<engine::Sprite> CoinArt() {
    return Lazy("IconCoin", kIcon, kIcon, 0, [=](Painter& p) {
        // The dark disc lies 4 pixels lower than the bright one, which leaves a crescent as the
        // coin's thick edge.
        p.Fill(Circle({48, 46}, 42), Color::FromBytes(176, 110, 10));
        p.FillGradient(Circle({48, 50}, 42), Color::FromBytes(240, 160, 20), Color::FromBytes(255, 215, 70));
        p.Fill(Ring({48, 50}, 31, 5), Color::FromBytes(200, 125, 10));
        std::vector<Vector2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, starting straight up, with long and short radii in
            // turn. The first is at (48, 71), and the second is at 126 degrees with the radius 9.
            const float a = engine::math::kPi * 0.5f + static_cast<float>(i) * engine::math::kPi / 5.0f;
            const float r = i % 2 == 0 ? 21.0f : 9.0f;
            star.emplace_back(48 + r * std::cos(a), 50 + r * std::sin(a));
        }
        p.Fill(Polygon(star), Color::FromBytes(255, 245, 190));
    });
}

std::shared_ptr<engine::Sprite> CashArt() {
    return Lazy("IconCash", kIcon, kIcon, 0, [=](Painter& p) {
        // The tilted second note is painted first, so only its corners show from behind the front
        // one.
        const Sdf back = Rotate(Box({48, 44}, {40, 24}, 6), {48, 44}, 12);
        p.Fill(back, Color::FromBytes(30, 110, 50));
        const Sdf note = Box({48, 50}, {42, 26}, 6);
        p.FillGradient(note, Color::FromBytes(50, 160, 70), Color::FromBytes(100, 210, 110));
        p.Fill(Outline(Box({48, 50}, {34, 18}, 4), 3), Color::FromBytes(30, 110, 50));
        p.Fill(Circle({48, 50}, 12), Color::FromBytes(30, 110, 50));
        p.Fill(Circle({48, 50}, 8), Color::FromBytes(170, 235, 170));
    });
}

std::shared_ptr<engine::Sprite> StarArt() {
    return Lazy("IconStar", kIcon, kIcon, 0, [=](Painter& p) {
        std::vector<Vector2> star;
        for (int i = 0; i < 10; ++i) {
            const float a = engine::math::kPi * 0.5f + static_cast<float>(i) * engine::math::kPi / 5.0f;
            const float r = i % 2 == 0 ? 46.0f : 22.0f;
            star.emplace_back(48 + r * std::cos(a), 46 + r * std::sin(a));
        }
        const Sdf shape = Polygon(star);
        // Painted before the gradient, so that only the outer half of the 6 pixel line remains as
        // a rim.
        p.Fill(Outline(shape, 6), Color::FromBytes(190, 110, 0));
        p.FillGradient(shape, Color::FromBytes(255, 170, 0), Color::FromBytes(255, 225, 80));
    });
}

// White icons -----------------------------------------------------------------

using IconDraw = std::function<void(Painter&)>;

std::shared_ptr<engine::Sprite> Icon(std::string name, const IconDraw& draw) {
    // The capture copies the function behind the reference, which is needed because the painting
    // happens after this call has returned.
    return Lazy(std::move(name), kIcon, kIcon, 0, [=](Painter& p) { draw(p); });
}

void Gear(Painter& p) {
    // Each tooth reaches down to 72 while the disc ends at 76, so they overlap and join without a
    // seam. Eight turns of 45 degrees close the circle.
    Sdf gear = Circle({48, 48}, 28);
    for (int i = 0; i < 8; ++i)
        gear = Union(gear, Rotate(Box({48, 82}, {8, 10}, 3), {48, 48}, static_cast<float>(i) * 45.0f));
    p.Fill(Subtract(gear, Circle({48, 48}, 12)), kWhite);
}

void Garage(Painter& p) {
    const Sdf house = Polygon({{10, 10}, {10, 58}, {48, 86}, {86, 58}, {86, 10}});
    Sdf door = Box({48, 30}, {24, 20}, 2);
    Sdf shape = Subtract(house, door);
    // The slats are added after the door has been cut out, or the cut would remove them too. They
    // are 7 pixels high on a pitch of 12, which leaves gaps of 5.
    for (int i = 0; i < 3; ++i) shape = Union(shape, Box({48, 18 + 12.0f * static_cast<float>(i)}, {22, 3.5f}, 1.5f));
    p.Fill(shape, kWhite);
}

void Tasks(Painter& p) {
    p.Fill(Outline(Box({48, 46}, {32, 38}, 8), 7), kWhite);
    for (int i = 0; i < 3; ++i) {
        // The rows are at 66, 46 and 26; the tick and its line both hang on this one value.
        const float y = 66 - 20.0f * static_cast<float>(i);
        p.Fill(Union(Capsule({26, y}, {31, y - 5}, 3), Capsule({31, y - 5}, {40, y + 6}, 3)), kWhite);
        p.Fill(Capsule({48, y}, {68, y}, 3), kWhite);
    }
}

// An envelope: orders come in; unlike the tasks' checklist at a glance.
void Orders(Painter& p) {
    p.Fill(Subtract(Box({48, 46}, {38, 28}, 5), Box({48, 46}, {31, 21}, 2)), kWhite);
    p.Fill(Union(Capsule({14, 70}, {48, 42}, 5), Capsule({48, 42}, {82, 70}, 5)), kWhite);
}

void Gavel(Painter& p) {
    const Sdf head = Rotate(Box({56, 62}, {22, 11}, 4), {56, 62}, -45);
    const Sdf handle = Capsule({50, 56}, {16, 22}, 4.5f);
    p.Fill(Union(head, handle), kWhite);
    p.Fill(Box({66, 12}, {24, 6}, 3), kWhite);
}

void Parking(Painter& p) {
    p.Fill(Outline(Box({48, 48}, {38, 38}, 12), 7), kWhite);
    p.Fill(Capsule({38, 24}, {38, 70}, 5), kWhite);
    // The added function is negative only right of x = 38, so the intersection keeps the part of
    // the ring to the right of the stem.
    const Sdf bowl = Intersect(Ring({46, 57}, 13, 10), [](Vector2 q) { return 38.0f - q.x; });
    p.Fill(Union(bowl, Union(Capsule({38, 70}, {46, 70}, 5), Capsule({38, 44}, {46, 44}, 5))), kWhite);
}

void Wrench(Painter& p) {
    const Vector2 head(66, 66);
    Sdf shape = Union(Circle(head, 18), Capsule({26, 26}, head, 7));
    shape = Union(shape, Circle({26, 26}, 10));
    // The jaw and the hole are cut after all the unions, since a shape added later would fill them
    // again. The jaw's box stands above the head's centre and is turned about it.
    shape = Subtract(shape, Rotate(Box({head.x, head.y + 14}, {7, 14}, 2), head, -45));
    shape = Subtract(shape, Circle({26, 26}, 4));
    p.Fill(shape, kWhite);
}

void Chart(Painter& p) {
    p.Fill(Capsule({12, 12}, {86, 12}, 3), kWhite);
    p.Fill(Box({24, 34}, {8, 18}, 3), kWhite);
    p.Fill(Box({48, 46}, {8, 30}, 3), kWhite);
    p.Fill(Box({72, 40}, {8, 24}, 3), kWhite);
}

void Back(Painter& p) {
    p.Fill(Union(Capsule({20, 48}, {78, 48}, 6), Union(Capsule({20, 48}, {44, 72}, 6), Capsule({20, 48}, {44, 24}, 6))),
           kWhite);
}

void Home(Painter& p) {
    const Sdf roof = Union(Capsule({12, 48}, {48, 82}, 5), Capsule({48, 82}, {84, 48}, 5));
    // The door reaches down to 7, below the walls' edge at 8, so no thin line is left under it.
    const Sdf walls = Subtract(Box({48, 32}, {26, 24}, 3), Box({48, 20}, {8, 13}, 2));
    p.Fill(Union(roof, walls), kWhite);
}

void Trash(Painter& p) {
    p.Fill(Polygon({{24, 68}, {72, 68}, {66, 10}, {30, 10}}), kWhite);
    p.Fill(Box({48, 76}, {32, 4}, 2), kWhite);
    p.Fill(Box({48, 84}, {9, 4}, 2), kWhite);
    // Erasing takes away paint that is already there, so the grooves have to come after the fills.
    for (float x : {38.0f, 48.0f, 58.0f}) p.Erase(Capsule({x, 20}, {x, 58}, 2));
}

void Detached(Painter& p) {
    // A tray with a wheel lying in it.
    p.Fill(Subtract(Ring({48, 58}, 22, 12), Circle({48, 58}, 6)), kWhite);
    for (int i = 0; i < 6; ++i)
        p.Fill(Rotate(Capsule({48, 58}, {48, 74}, 2), {48, 58}, static_cast<float>(i) * 60.0f), kWhite);
    p.Fill(Polygon({{6, 30}, {90, 30}, {80, 8}, {16, 8}}), kWhite);
}

// Two arrows chasing each other round a nut: a part swapped for another,
// unlike the detached parts' tray.
void Replace(Painter& p) {
    const Vector2 c(48, 48);
    // Each band runs over 140 degrees at radii 26 to 36, and the two are half a turn apart.
    p.Fill(Sector(c, 26, 36, 20, 160), kWhite);
    p.Fill(Sector(c, 26, 36, 200, 340), kWhite);
    // The head's base spans radii 16 to 46 at the band's end of 20 degrees. Its tip is 28 degrees
    // further on at radius 31, the middle of the band. The second head is the same with 180 added.
    p.Fill(Polygon({Polar(c, 16, 20), Polar(c, 46, 20), Polar(c, 31, -8)}), kWhite);
    p.Fill(Polygon({Polar(c, 16, 200), Polar(c, 46, 200), Polar(c, 31, 172)}), kWhite);
    Sdf nut = Polygon({Polar(c, 15, 0), Polar(c, 15, 60), Polar(c, 15, 120), Polar(c, 15, 180), Polar(c, 15, 240),
                       Polar(c, 15, 300)});
    p.Fill(Subtract(nut, Circle(c, 6)), kWhite);
}

void Remove(Painter& p) {
    p.Fill(Outline(Polygon({{14, 44}, {14, 12}, {82, 12}, {82, 44}}), 8), kWhite);
    // Opens a gap in the tray's upper edge for the arrow. It must run between the two fills, or it
    // would cut the arrow's shaft as well.
    p.Erase(Box({48, 44}, {18, 10}, 1));
    p.Fill(Union(Capsule({48, 30}, {48, 84}, 5.5f),
                 Union(Capsule({48, 84}, {30, 66}, 5.5f), Capsule({48, 84}, {66, 66}, 5.5f))),
           kWhite);
}

void Exit(Painter& p) {
    p.Fill(Outline(Polygon({{52, 80}, {16, 80}, {16, 16}, {52, 16}}), 9), kWhite);
    // The same order as in Remove: frame, gap, then the arrow through the gap.
    p.Erase(Box({52, 48}, {8, 18}, 1));
    p.Fill(Union(Capsule({34, 48}, {84, 48}, 5.5f),
                 Union(Capsule({84, 48}, {66, 66}, 5.5f), Capsule({84, 48}, {66, 30}, 5.5f))),
           kWhite);
}

void Close(Painter& p) { p.Fill(Union(Capsule({22, 22}, {74, 74}, 6.5f), Capsule({22, 74}, {74, 22}, 6.5f)), kWhite); }

void Check(Painter& p) { p.Fill(Union(Capsule({16, 50}, {38, 26}, 6.5f), Capsule({38, 26}, {80, 72}, 6.5f)), kWhite); }

void Timer(Painter& p) {
    p.Fill(Ring({48, 44}, 32, 8), kWhite);
    p.Fill(Box({48, 86}, {10, 5}, 2), kWhite);
    p.Fill(Capsule({48, 44}, {48, 66}, 3.5f), kWhite);
    p.Fill(Capsule({48, 44}, {62, 36}, 3.5f), kWhite);
}

void Gift(Painter& p) {
    // The strip cut out for the ribbon is taller than the box, 26 against 24, so it splits the box
    // completely.
    p.Fill(Subtract(Box({48, 34}, {32, 24}, 4), Box({48, 34}, {6, 26}, 0)), kWhite);
    p.Fill(Subtract(Box({48, 66}, {38, 8}, 3), Box({48, 66}, {6, 10}, 0)), kWhite);
    p.Fill(Union(Ring({36, 82}, 8, 6), Ring({60, 82}, 8, 6)), kWhite);
}

void Plus(Painter& p) { p.Fill(Union(Capsule({48, 18}, {48, 78}, 8), Capsule({18, 48}, {78, 48}, 8)), kWhite); }

void Lock(Painter& p) {
    p.Fill(Box({48, 34}, {30, 24}, 5), kWhite);
    // The box starts at y = 58 and keeps only the ring's upper part as the shackle; the two short
    // bars below join it to the body.
    p.Fill(Intersect(Ring({48, 60}, 20, 7), Box({48, 76}, {30, 18})), kWhite);
    p.Fill(Union(Box({31, 62}, {3.5f, 6}), Box({65, 62}, {3.5f, 6})), kWhite);
    p.Erase(Union(Circle({48, 38}, 6), Box({48, 28}, {2.5f, 8})));
}

void Tools(Painter& p) {
    // Starts from the whole wrench picture, so a change to Wrench changes this icon too.
    Wrench(p);
    p.Fill(Rotate(Union(Box({48, 70}, {7, 18}, 3), Box({48, 36}, {2.5f, 18}, 1)), {48, 48}, 45), kWhite);
}

void Licence(Painter& p) {
    p.Fill(Subtract(Box({48, 48}, {40, 28}, 6), Box({48, 48}, {33, 21}, 3)), kWhite);
    p.Fill(Circle({30, 54}, 8), kWhite);
    p.Fill(Box({30, 36}, {11, 5}, 4), kWhite);
    for (int i = 0; i < 3; ++i) p.Fill(Capsule({48, 60 - 11.0f * i}, {72, 60 - 11.0f * i}, 3), kWhite);
}

void Catalogue(Painter& p) {
    p.Fill(
        Subtract(Polygon({{10, 22}, {46, 16}, {46, 80}, {10, 86}}), Polygon({{16, 28}, {40, 24}, {40, 72}, {16, 77}})),
        kWhite);
    p.Fill(Polygon({{50, 16}, {86, 22}, {86, 86}, {50, 80}}), kWhite);
    // The lines rise 3 pixels over their length to follow the slant of the page, and are erased
    // from it, so the page has to be filled first.
    for (int i = 0; i < 3; ++i) p.Erase(Capsule({58, 66 - 14.0f * i}, {78, 69 - 14.0f * i}, 2.5f));
}

void Trophy(Painter& p) {
    p.Fill(Polygon({{26, 84}, {70, 84}, {64, 54}, {54, 46}, {42, 46}, {32, 54}}), kWhite);
    p.Fill(Union(Ring({24, 70}, 10, 5), Ring({72, 70}, 10, 5)), kWhite);
    p.Fill(Box({48, 36}, {5, 10}, 2), kWhite);
    p.Fill(Box({48, 18}, {20, 6}, 3), kWhite);
}

void Credits(Painter& p) {
    for (float x : {30.0f, 66.0f}) {
        p.Fill(Circle({x, 64}, 12), kWhite);
        // Only the slice of the big circle between y 22 and 46 is kept, which gives shoulders with
        // a flat base.
        p.Fill(Intersect(Circle({x, 24}, 22), Box({x, 34}, {22, 12})), kWhite);
    }
    p.Fill(Star({48, 84}, 10, 4.5f, 5), kWhite);
}

void MoreGames(Painter& p) {
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) p.Fill(Box({28 + 40.0f * c, 28 + 40.0f * r}, {15, 15}, 5), kWhite);
    // The plus is cut out of the upper right tile, whose centre is at (68, 68).
    p.Erase(Union(Capsule({68, 58}, {68, 78}, 3), Capsule({58, 68}, {78, 68}, 3)));
}

void Share(Painter& p) {
    const Vector2 a{70, 76}, b{26, 48}, c{70, 20};
    p.Fill(Union(Capsule(a, b, 4), Capsule(b, c, 4)), kWhite);
    for (Vector2 q : {a, b, c}) p.Fill(Circle(q, 13), kWhite);
}

void Music(Painter& p) {
    p.Fill(Union(Circle({30, 24}, 12), Circle({70, 32}, 12)), kWhite);
    p.Fill(Union(Box({39, 54}, {3.5f, 30}), Box({79, 62}, {3.5f, 30})), kWhite);
    p.Fill(Polygon({{36, 80}, {83, 90}, {83, 76}, {36, 66}}), kWhite);
}

void Speaker(Painter& p) {
    p.Fill(Polygon({{12, 36}, {30, 36}, {52, 16}, {52, 80}, {30, 60}, {12, 60}}), kWhite);
    // The half plane keeps only the part of each ring to the right of the cone, so both read as
    // sound waves.
    p.Fill(Intersect(Ring({52, 48}, 18, 5), [](Vector2 q) { return 58.0f - q.x; }), kWhite);
    p.Fill(Intersect(Ring({52, 48}, 32, 5), [](Vector2 q) { return 60.0f - q.x; }), kWhite);
}

void Monitor(Painter& p) {
    p.Fill(Subtract(Box({48, 56}, {40, 28}, 4), Box({48, 58}, {33, 21}, 1)), kWhite);
    p.Fill(Box({48, 22}, {6, 8}), kWhite);
    p.Fill(Box({48, 12}, {22, 4}, 2), kWhite);
    p.Fill(Polygon({{22, 42}, {42, 62}, {52, 52}, {74, 74}, {74, 42}}), kWhite);
}

void Video(Painter& p) {
    p.Fill(Subtract(Box({48, 48}, {40, 30}, 8), Polygon({{38, 30}, {38, 66}, {66, 48}})), kWhite);
}

void Wheel(Painter& p) {
    p.Fill(Ring({48, 48}, 40, 14), kWhite);
    p.Fill(Ring({48, 48}, 16, 5), kWhite);
    // Five turns of 72 degrees about the wheel's centre; the spokes run from 10 to 26 pixels out
    // and start inside the hub's ring.
    for (int i = 0; i < 5; ++i) p.Fill(Rotate(Capsule({48, 58}, {48, 74}, 3.5f), {48, 48}, 72.0f * i), kWhite);
}

void Engine(Painter& p) {
    p.Fill(Subtract(Box({50, 44}, {30, 24}, 3), Box({50, 44}, {22, 16}, 1)), kWhite);
    p.Fill(Box({38, 74}, {14, 6}), kWhite);
    p.Fill(Box({38, 66}, {4, 6}), kWhite);
    p.Fill(Union(Box({12, 44}, {4, 14}), Box({16, 44}, {6, 3})), kWhite);
    p.Fill(Union(Box({86, 50}, {4, 10}), Box({82, 50}, {4, 3})), kWhite);
    p.Fill(Polygon({{52, 56}, {42, 40}, {50, 40}, {46, 30}, {58, 46}, {50, 46}}), kWhite);
}

void Chassis(Painter& p) {
    p.Fill(Union(Capsule({18, 30}, {78, 30}, 5), Capsule({18, 66}, {78, 66}, 5)), kWhite);
    p.Fill(Capsule({48, 30}, {48, 66}, 4), kWhite);
    for (Vector2 q : {Vector2{14, 30}, Vector2{82, 30}, Vector2{14, 66}, Vector2{82, 66}})
        p.Fill(Box(q, {8, 13}, 3), kWhite);
}

void Window(Painter& p) {
    p.Fill(
        Subtract(Polygon({{8, 20}, {88, 20}, {74, 74}, {22, 74}}), Polygon({{18, 27}, {78, 27}, {68, 67}, {28, 67}})),
        kWhite);
    p.Fill(Capsule({36, 34}, {58, 58}, 3), kWhite);
}

void Dashboard(Painter& p) {
    // Keeps the ring above y = 30, which is 4 pixels below its centre, so the dial is slightly
    // more than a half circle.
    p.Fill(Intersect(Ring({48, 34}, 38, 8), [](Vector2 q) { return 30.0f - q.y; }), kWhite);
    // The ticks stand at -60, -30, 0, 30 and 60 degrees round the needle's pivot. They end 34
    // pixels out, where the rim's inner edge begins.
    for (int i = 0; i < 5; ++i) p.Fill(Rotate(Capsule({48, 62}, {48, 68}, 3), {48, 34}, -60.0f + 30.0f * i), kWhite);
    p.Fill(Capsule({48, 34}, {70, 56}, 4), kWhite);
    p.Fill(Circle({48, 34}, 7), kWhite);
}

void Light(Painter& p) {
    // Negative left of x = 50, so the left part of the disc stays as the lamp's body.
    p.Fill(Intersect(Circle({44, 48}, 30), [](Vector2 q) { return q.x - 50.0f; }), kWhite);
    p.Fill(Box({48, 48}, {6, 30}), kWhite);
    for (int i = 0; i < 4; ++i) p.Fill(Capsule({62, 24 + 16.0f * i}, {86, 24 + 16.0f * i}, 3.5f), kWhite);
}

void Buildings(Painter& p) {
    p.Fill(Subtract(Polygon({{6, 10}, {6, 46}, {28, 62}, {50, 46}, {50, 10}}), Box({28, 22}, {10, 12})), kWhite);
    // This house overlaps the first one by 4 pixels, so the two merge into one silhouette.
    p.Fill(Subtract(Polygon({{46, 10}, {46, 58}, {68, 84}, {90, 58}, {90, 10}}), Box({68, 24}, {12, 14})), kWhite);
}

// Stores only the recipe; no sprite is made until the resource is asked for. The factory has to
// return the base asset type, hence the cast.
void Register(std::string_view name, std::function<std::shared_ptr<engine::Sprite>()> make) {
    engine::Resources::RegisterFactory("UI/" + std::string(name), [make = std::move(make)]() {
        return std::static_pointer_cast<engine::Asset>(make());
    });
}

void RegisterIcon(std::string_view name, void (*draw)(Painter&)) {
    // The name is copied into a string because the factory runs later, when the text behind the
    // view may be gone.
    Register(name, [n = std::string(name), draw]() { return Icon(n, draw); });
}

}  // namespace

void RegisterCanvasArt() {
    // One key stands for the whole set, so repeated calls do nothing. The literal has to match the
    // key made from art::kPanel, which is registered first.
    if (engine::Resources::Contains("UI/Panel")) return;
    Register(art::kPanel, PanelArt);
    // The buttons differ only in name and face colour; ButtonArt derives the other shades.
    Register(art::kButtonBlue, [] { return ButtonArt("ButtonBlue", Color(0.2f, 0.52f, 0.92f, 1)); });
    Register(art::kButtonGreen, [] { return ButtonArt("ButtonGreen", Color(0.24f, 0.7f, 0.34f, 1)); });
    Register(art::kButtonGold, [] { return ButtonArt("ButtonGold", Color(0.96f, 0.66f, 0.1f, 1)); });
    Register(art::kButtonRed, [] { return ButtonArt("ButtonRed", Color(0.88f, 0.28f, 0.26f, 1)); });
    Register(art::kButtonOrange, [] { return ButtonArt("ButtonOrange", Color(0.96f, 0.52f, 0.14f, 1)); });
    Register(art::kButtonDeepGreen, [] { return ButtonArt("ButtonDeepGreen", Color(0.08f, 0.36f, 0.2f, 1)); });
    Register(art::kPill, PillArt);
    Register(art::kWhite, WhiteArt);
    Register(art::kCircle, CircleArt);
    Register(art::kArrow, ArrowArt);
    Register(art::kChevronLeft, [] { return ChevronArt("ChevronLeft", true); });
    Register(art::kChevronRight, [] { return ChevronArt("ChevronRight", false); });
    Register(art::kCoin, CoinArt);
    Register(art::kCash, CashArt);
    Register(art::kStar, StarArt);
    RegisterIcon(art::kTimer, Timer);
    RegisterIcon(art::kOptions, Gear);
    RegisterIcon(art::kWorkshop, Garage);
    RegisterIcon(art::kTasks, Tasks);
    RegisterIcon(art::kOrders, Orders);
    RegisterIcon(art::kAuctions, Gavel);
    RegisterIcon(art::kParking, Parking);
    RegisterIcon(art::kService, Wrench);
    RegisterIcon(art::kStatistics, Chart);
    RegisterIcon(art::kBack, Back);
    RegisterIcon(art::kHome, Home);
    RegisterIcon(art::kDelete, Trash);
    RegisterIcon(art::kDetached, Detached);
    RegisterIcon(art::kReplace, Replace);
    RegisterIcon(art::kRemove, Remove);
    RegisterIcon(art::kExit, Exit);
    RegisterIcon(art::kClose, Close);
    RegisterIcon(art::kCheck, Check);
    RegisterIcon(art::kGift, Gift);
    RegisterIcon(art::kPlus, Plus);
    RegisterIcon(art::kLock, Lock);
    RegisterIcon(art::kTools, Tools);
    RegisterIcon(art::kLicence, Licence);
    RegisterIcon(art::kCatalogue, Catalogue);
    RegisterIcon(art::kTrophy, Trophy);
    RegisterIcon(art::kCredits, Credits);
    RegisterIcon(art::kMoreGames, MoreGames);
    RegisterIcon(art::kShare, Share);
    RegisterIcon(art::kMusic, Music);
    RegisterIcon(art::kSpeaker, Speaker);
    RegisterIcon(art::kMonitor, Monitor);
    RegisterIcon(art::kVideo, Video);
    RegisterIcon(art::kWheel, Wheel);
    RegisterIcon(art::kEngine, Engine);
    RegisterIcon(art::kChassis, Chassis);
    RegisterIcon(art::kWindow, Window);
    RegisterIcon(art::kDashboard, Dashboard);
    RegisterIcon(art::kLight, Light);
    RegisterIcon(art::kBuildings, Buildings);
}

std::shared_ptr<engine::Sprite> CanvasSprite(std::string_view name) {
    // Registering here means that callers need no set-up call of their own; after the first time
    // it costs one lookup.
    RegisterCanvasArt();
    return engine::Resources::Load<engine::Sprite>("UI/" + std::string(name));
}

}  // namespace content
