/*
 * Draws the promotion pictures in code and hands them out as sprites by name. RegisterPlatformArt
 * files one factory per picture, and PlatformSprite makes sure that has happened before it loads.
 * A load runs the factory, which wraps a drawing function in a deferred painter, so pixels are
 * computed only when the picture is first needed. Shapes are distance functions in pixel
 * coordinates with y pointing up, and later fills cover earlier ones.
 */
#include "content/platform/PlatformArt.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/paint/Painter.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {

using namespace paint;
namespace pa = promo_art;

// The symbols below use fixed pixel positions on a 128 by 128 canvas centred near (64, 64), so
// changing this size alone would not scale them.
constexpr int kEmblem = 128;
const Color kWhite = Color::White();

// Painted when first drawn or read: a start that shows no promotion paints none.
std::shared_ptr<engine::Sprite> Lazy(const std::string& name, int width, int height,
                                     std::function<void(Painter&)> draw) {
    return engine::Sprite::Create(name, Painter::Deferred(name, width, height, YAxis::Up, std::move(draw)));
}

// A rounded tile with a soft shadow, a gradient face and a white symbol.
std::shared_ptr<engine::Sprite> Emblem(const std::string& name, Color bottom, Color top,
                                       const std::function<void(Painter&)>& symbol) {
    // Captures by value because the drawing runs after this call has returned; a reference to
    // symbol or the colours could dangle by then.
    return Lazy(name, kEmblem, kEmblem, [=](Painter& p) {
        const Sdf tile = Box({64, 66}, {58, 58}, 26);
        // The shadow is the tile's box moved 3 pixels down. Dividing the distance by 4 stretches
        // the edge over about four times as many pixels, which blurs it. It must be filled before
        // the tile that covers it.
        p.Fill([=](Vector2 q) { return Box({64, 61}, {58, 58}, 26)(q) / 4.0f; }, Color(0, 0, 0, 0.35f));
        p.FillGradient(tile, bottom, top);
        // Half-size and corner radius both shrink by 4 (58 to 54, 26 to 22), so the pale line
        // keeps an even gap to the tile's edge, corners included.
        p.Fill(Outline(Box({64, 66}, {54, 54}, 22), 3), Color(1, 1, 1, 0.28f));
        symbol(p);
    });
}

// Zarnholt: a lightning bolt over a wheel.
void Bolt(Painter& p) {
    p.Fill(Ring({64, 64}, 34, 9), Color(1, 1, 1, 0.55f));
    p.Fill(Polygon({{72, 108}, {40, 60}, {60, 60}, {52, 20}, {88, 72}, {66, 72}}), kWhite);
}

// Kelmarin: a sail over waves.
void Sail(Painter& p) {
    p.Fill(Polygon({{66, 104}, {66, 48}, {100, 48}}), kWhite);
    p.Fill(Polygon({{60, 96}, {60, 48}, {34, 48}}), kWhite);
    p.Fill(Polygon({{28, 42}, {104, 42}, {92, 30}, {40, 30}}), kWhite);
    p.Fill(Polyline({{20, 20}, {36, 26}, {52, 20}, {68, 26}, {84, 20}, {100, 26}, {112, 20}}, 3.5f), kWhite);
}

// Drovask: a flame.
void Flame(Painter& p) {
    // The triangle's base sits where the circle is equally wide: at y 58, 10 above the centre, a
    // radius of 28 gives a half-width of about 26, hence x 38 to 90. Moving one shape alone leaves
    // a notch in the outline.
    const Sdf outer = Union(Circle({64, 48}, 28), Polygon({{38, 58}, {64, 112}, {90, 58}}));
    p.Fill(outer, kWhite);
    p.Fill(Union(Circle({64, 42}, 13), Polygon({{52, 46}, {64, 76}, {76, 46}})), Color::FromBytes(230, 90, 40));
}

// Pellithorn: a leaf with its vein.
void Leaf(Painter& p) {
    const Sdf leaf = Intersect(Circle({44, 44}, 62), Circle({84, 84}, 62));
    p.Fill(leaf, kWhite);
    p.Fill(Capsule({30, 30}, {94, 94}, 3.5f), Color::FromBytes(40, 150, 70));
    p.Fill(Capsule({26, 26}, {14, 14}, 5), kWhite);
}

// Vanteroq: two mountains with snow.
void Mountains(Painter& p) {
    p.Fill(Polygon({{16, 28}, {52, 92}, {88, 28}}), kWhite);
    p.Fill(Polygon({{58, 28}, {86, 76}, {114, 28}}), Color(1, 1, 1, 0.75f));
    // The cap's outer corners lie on the first mountain's slopes, which at y 72 are near x 41 and
    // 63, so moving that peak means moving the cap too.
    p.Fill(Polygon({{41, 72}, {52, 92}, {63, 72}, {57, 66}, {52, 72}, {47, 66}}), Color::FromBytes(120, 80, 190));
}

// Miravost: a sun with rays.
void Sun(Painter& p) {
    p.Fill(Circle({64, 64}, 24), kWhite);
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 45 degrees close the circle. With round ends of radius 5, a ray starts 29
        // from the centre, 5 clear of the disc's edge at 24.
        const float a = static_cast<float>(i) * 45.0f;
        p.Fill(Capsule(Polar({64, 64}, 34, a), Polar({64, 64}, 48, a), 5), kWhite);
    }
}

// Quellbrin: a water drop.
void Drop(Painter& p) {
    p.Fill(Union(Circle({64, 50}, 30), Polygon({{36, 60}, {64, 110}, {92, 60}})), kWhite);
    p.Fill(Capsule({50, 44}, {46, 58}, 5), Color::FromBytes(30, 150, 160));
}

// The stand-in video's poster: an evening road with a car driving into it.
std::shared_ptr<engine::Sprite> Poster() {
    return Lazy(std::string(pa::kPoster), 512, 288, [=](Painter& p) {
        // Box takes a centre and half-sizes, so this sky covers the full 512 by 288. The scene is
        // then painted back to front, and the road and hills hide the sun's lower part.
        p.FillGradient(Box({256, 144}, {256, 144}), Color::FromBytes(255, 150, 70), Color::FromBytes(60, 70, 150));
        p.Fill(Circle({370, 120}, 46), Color::FromBytes(255, 220, 120));
        p.Fill(Polygon({{0, 0}, {512, 0}, {512, 70}, {300, 110}, {220, 110}, {0, 70}}), Color::FromBytes(40, 44, 60));
        p.Fill(Polygon({{236, 0}, {276, 0}, {262, 108}, {254, 108}}), Color::FromBytes(230, 220, 150));
        p.Fill(Polygon({{0, 70}, {220, 110}, {0, 150}}), Color::FromBytes(50, 90, 70));
        p.Fill(Polygon({{512, 70}, {300, 110}, {512, 160}}), Color::FromBytes(50, 90, 70));
        // The car from behind.
        const Sdf body = Union(Box({256, 54}, {78, 22}, 10), Box({256, 86}, {52, 18}, 12));
        p.Fill(body, Color::FromBytes(200, 40, 40));
        p.Fill(Box({256, 88}, {42, 11}, 6), Color::FromBytes(120, 170, 220));
        p.Fill(Box({206, 56}, {12, 6}, 3), Color::FromBytes(255, 230, 120));
        p.Fill(Box({306, 56}, {12, 6}, 3), Color::FromBytes(255, 230, 120));
        p.Fill(Box({200, 26}, {14, 10}, 4), Color::FromBytes(20, 20, 24));
        p.Fill(Box({312, 26}, {14, 10}, 4), Color::FromBytes(20, 20, 24));
    });
}

std::shared_ptr<engine::Sprite> RingArt() {
    return Lazy(std::string(pa::kRing), 128, 128, [=](Painter& p) { p.Fill(paint::Ring({64, 64}, 54, 14), kWhite); });
}

std::shared_ptr<engine::Sprite> CloseButton() {
    return Lazy(std::string(pa::kClose), 96, 96, [=](Painter& p) {
        p.Fill(Circle({48, 48}, 44), Color(1, 1, 1, 0.95f));
        // The smaller dark disc leaves a white rim 6 pixels wide, 44 minus 38.
        p.Fill(Circle({48, 48}, 38), Color::FromBytes(30, 34, 44));
        p.Fill(Union(Capsule({32, 32}, {64, 64}, 5.5f), Capsule({32, 64}, {64, 32}, 5.5f)), kWhite);
    });
}

void Register(std::string_view name, std::function<std::shared_ptr<engine::Sprite>()> make) {
    // The lambda owns its maker because it is kept and run after this call ends.
    engine::Resources::RegisterFactory("UI/Promo/" + std::string(name), [make = std::move(make)]() {
        return std::static_pointer_cast<engine::Asset>(make());
    });
}

void RegisterEmblem(std::string_view name, Color bottom, Color top, void (*symbol)(Painter&)) {
    // The name is copied into a string, so the stored factory does not depend on the memory behind
    // the view.
    Register(name, [n = std::string(name), bottom, top, symbol] { return Emblem(n, bottom, top, symbol); });
}

}  // namespace

void RegisterPlatformArt() {
    // The poster stands for the whole set: all ten names are registered in this one call, so
    // finding it means a repeated call can return.
    if (engine::Resources::Contains("UI/Promo/" + std::string(pa::kPoster))) return;
    RegisterEmblem(pa::kZarnholt, Color::FromBytes(200, 120, 0), Color::FromBytes(250, 190, 40), Bolt);
    RegisterEmblem(pa::kKelmarin, Color::FromBytes(20, 80, 170), Color::FromBytes(60, 150, 230), Sail);
    RegisterEmblem(pa::kDrovask, Color::FromBytes(170, 30, 30), Color::FromBytes(235, 80, 50), Flame);
    RegisterEmblem(pa::kPellithorn, Color::FromBytes(30, 120, 50), Color::FromBytes(90, 190, 90), Leaf);
    RegisterEmblem(pa::kVanteroq, Color::FromBytes(80, 50, 150), Color::FromBytes(150, 110, 220), Mountains);
    RegisterEmblem(pa::kMiravost, Color::FromBytes(220, 90, 20), Color::FromBytes(250, 160, 60), Sun);
    RegisterEmblem(pa::kQuellbrin, Color::FromBytes(10, 110, 120), Color::FromBytes(40, 180, 180), Drop);
    Register(pa::kPoster, Poster);
    Register(pa::kRing, RingArt);
    Register(pa::kClose, CloseButton);
}

std::shared_ptr<engine::Sprite> PlatformSprite(std::string_view name) {
    // Registering here lets a caller ask for a sprite without any setup first; after the first
    // time it costs one lookup.
    RegisterPlatformArt();
    return engine::Resources::Load<engine::Sprite>("UI/Promo/" + std::string(name));
}

}  // namespace content
