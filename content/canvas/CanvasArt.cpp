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

constexpr int kIcon = 96;
const Color kWhite = Color::White();

// Soft shadow: the shape's distance spread over a few pixels.
Sdf Soft(Sdf shape, float spread) {
    return [=](Vector2 p) { return shape(p) / spread; };
}

Sdf Moved(Sdf shape, Vector2 by) {
    return [=](Vector2 p) { return shape(p - by); };
}

// The sprite's size and borders are known at once; its picture is painted
// when it is first drawn (or read), so a start that shows nothing paints nothing.
std::shared_ptr<engine::Sprite> Lazy(std::string name, int width, int height, float border,
                                     std::function<void(Painter&)> draw) {
    auto texture = Painter::Deferred(name, width, height, YAxis::Up, std::move(draw));
    return engine::Sprite::Create(std::move(name), std::move(texture), engine::Vector4(border));
}

// Backgrounds ---------------------------------------------------------------

std::shared_ptr<engine::Sprite> PanelArt() {
    return Lazy("Panel", 96, 96, 30, [=](Painter& p) {
        const Sdf box = Box({48, 50}, {42, 42}, 22);
        p.Fill(Soft(Moved(box, {0, -3}), 4.0f), Color(0, 0, 0, 0.35f));
        p.Fill(box, kWhite);
    });
}

std::shared_ptr<engine::Sprite> ButtonArt(std::string name, Color face) {
    return Lazy(std::move(name), 64, 64, 22, [=](Painter& p) {
        const Color lip(face.r * 0.62f, face.g * 0.62f, face.b * 0.62f, 1);
        const Color top(std::min(1.0f, face.r * 1.08f + 0.04f), std::min(1.0f, face.g * 1.08f + 0.04f),
                        std::min(1.0f, face.b * 1.08f + 0.04f), 1);
        p.Fill(Box({32, 30}, {30, 28}, 16), lip);
        p.FillGradient(Box({32, 34}, {30, 28}, 16), face, top);
    });
}

std::shared_ptr<engine::Sprite> PillArt() {
    return Lazy("Pill", 64, 48, 23, [=](Painter& p) {
        p.Fill(Box({32, 24}, {31, 22}, 22), kWhite);
    });
}

std::shared_ptr<engine::Sprite> WhiteArt() {
    return Lazy("White", 8, 8, 0, [=](Painter& p) {
        p.Fill([](Vector2) { return -1.0f; }, kWhite);
    });
}

std::shared_ptr<engine::Sprite> CircleArt() {
    return Lazy("Circle", 64, 64, 0, [=](Painter& p) {
        p.Fill(Circle({32, 32}, 31), kWhite);
    });
}

// Coloured art -----------------------------------------------------------------

std::shared_ptr<engine::Sprite> ArrowArt() {
    return Lazy("Arrow", 128, 80, 0, [=](Painter& p) {
        const Sdf arrow = Polygon({{8, 28}, {70, 28}, {70, 8}, {120, 40}, {70, 72}, {70, 52}, {8, 52}});
        p.Fill(Soft(Moved(arrow, {0, -3}), 3.0f), Color(0, 0, 0, 0.4f));
        p.Fill(Outline(arrow, 8), Color::FromBytes(120, 60, 0));
        p.FillGradient(arrow, Color::FromBytes(255, 170, 0), Color::FromBytes(255, 225, 60));
    });
}

std::shared_ptr<engine::Sprite> ChevronArt(std::string name, bool left) {
    return Lazy(std::move(name), 48, 96, 0, [=](Painter& p) {
        const float tip = left ? 12.0f : 36.0f;
        const float back = left ? 34.0f : 14.0f;
        p.Fill(Union(Capsule({back, 78}, {tip, 48}, 5), Capsule({tip, 48}, {back, 18}, 5)), kWhite);
    });
}

std::shared_ptr<engine::Sprite> CoinArt() {
    return Lazy("IconCoin", kIcon, kIcon, 0, [=](Painter& p) {
        p.Fill(Circle({48, 46}, 42), Color::FromBytes(176, 110, 10));
        p.FillGradient(Circle({48, 50}, 42), Color::FromBytes(240, 160, 20), Color::FromBytes(255, 215, 70));
        p.Fill(Ring({48, 50}, 31, 5), Color::FromBytes(200, 125, 10));
        std::vector<Vector2> star;
        for (int i = 0; i < 10; ++i) {
            const float a = engine::math::kPi * 0.5f + static_cast<float>(i) * engine::math::kPi / 5.0f;
            const float r = i % 2 == 0 ? 21.0f : 9.0f;
            star.emplace_back(48 + r * std::cos(a), 50 + r * std::sin(a));
        }
        p.Fill(Polygon(star), Color::FromBytes(255, 245, 190));
    });
}

std::shared_ptr<engine::Sprite> CashArt() {
    return Lazy("IconCash", kIcon, kIcon, 0, [=](Painter& p) {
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
        p.Fill(Outline(shape, 6), Color::FromBytes(190, 110, 0));
        p.FillGradient(shape, Color::FromBytes(255, 170, 0), Color::FromBytes(255, 225, 80));
    });
}

// White icons -----------------------------------------------------------------

using IconDraw = std::function<void(Painter&)>;

std::shared_ptr<engine::Sprite> Icon(std::string name, const IconDraw& draw) {
    return Lazy(std::move(name), kIcon, kIcon, 0, [=](Painter& p) {
        draw(p);
    });
}

void Gear(Painter& p) {
    Sdf gear = Circle({48, 48}, 28);
    for (int i = 0; i < 8; ++i)
        gear = Union(gear, Rotate(Box({48, 82}, {8, 10}, 3), {48, 48}, static_cast<float>(i) * 45.0f));
    p.Fill(Subtract(gear, Circle({48, 48}, 12)), kWhite);
}

void Garage(Painter& p) {
    const Sdf house = Polygon({{10, 10}, {10, 58}, {48, 86}, {86, 58}, {86, 10}});
    Sdf door = Box({48, 30}, {24, 20}, 2);
    Sdf shape = Subtract(house, door);
    for (int i = 0; i < 3; ++i) shape = Union(shape, Box({48, 18 + 12.0f * static_cast<float>(i)}, {22, 3.5f}, 1.5f));
    p.Fill(shape, kWhite);
}

void Tasks(Painter& p) {
    p.Fill(Outline(Box({48, 46}, {32, 38}, 8), 7), kWhite);
    for (int i = 0; i < 3; ++i) {
        const float y = 66 - 20.0f * static_cast<float>(i);
        p.Fill(Union(Capsule({26, y}, {31, y - 5}, 3), Capsule({31, y - 5}, {40, y + 6}, 3)), kWhite);
        p.Fill(Capsule({48, y}, {68, y}, 3), kWhite);
    }
}

void Orders(Painter& p) {
    p.Fill(Subtract(Box({48, 42}, {32, 38}, 7), Box({48, 40}, {24, 30}, 3)), kWhite);
    p.Fill(Box({48, 82}, {14, 8}, 4), kWhite);
    for (int i = 0; i < 3; ++i) {
        const float y = 56 - 15.0f * static_cast<float>(i);
        p.Fill(Capsule({34, y}, {62, y}, 3), kWhite);
    }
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
    const Sdf bowl = Intersect(Ring({46, 57}, 13, 10), [](Vector2 q) { return 38.0f - q.x; });
    p.Fill(Union(bowl, Union(Capsule({38, 70}, {46, 70}, 5), Capsule({38, 44}, {46, 44}, 5))), kWhite);
}

void Wrench(Painter& p) {
    const Vector2 head(66, 66);
    Sdf shape = Union(Circle(head, 18), Capsule({26, 26}, head, 7));
    shape = Union(shape, Circle({26, 26}, 10));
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
    const Sdf walls = Subtract(Box({48, 32}, {26, 24}, 3), Box({48, 20}, {8, 13}, 2));
    p.Fill(Union(roof, walls), kWhite);
}

void Trash(Painter& p) {
    p.Fill(Polygon({{24, 68}, {72, 68}, {66, 10}, {30, 10}}), kWhite);
    p.Fill(Box({48, 76}, {32, 4}, 2), kWhite);
    p.Fill(Box({48, 84}, {9, 4}, 2), kWhite);
    for (float x : {38.0f, 48.0f, 58.0f}) p.Erase(Capsule({x, 20}, {x, 58}, 2));
}

void Detached(Painter& p) {
    // A tray with a wheel lying in it.
    p.Fill(Subtract(Ring({48, 58}, 22, 12), Circle({48, 58}, 6)), kWhite);
    for (int i = 0; i < 6; ++i)
        p.Fill(Rotate(Capsule({48, 58}, {48, 74}, 2), {48, 58}, static_cast<float>(i) * 60.0f), kWhite);
    p.Fill(Polygon({{6, 30}, {90, 30}, {80, 8}, {16, 8}}), kWhite);
}

void Remove(Painter& p) {
    p.Fill(Outline(Polygon({{14, 44}, {14, 12}, {82, 12}, {82, 44}}), 8), kWhite);
    p.Erase(Box({48, 44}, {18, 10}, 1));
    p.Fill(Union(Capsule({48, 30}, {48, 84}, 5.5f),
                 Union(Capsule({48, 84}, {30, 66}, 5.5f), Capsule({48, 84}, {66, 66}, 5.5f))),
           kWhite);
}

void Exit(Painter& p) {
    p.Fill(Outline(Polygon({{52, 80}, {16, 80}, {16, 16}, {52, 16}}), 9), kWhite);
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
    p.Fill(Subtract(Box({48, 34}, {32, 24}, 4), Box({48, 34}, {6, 26}, 0)), kWhite);
    p.Fill(Subtract(Box({48, 66}, {38, 8}, 3), Box({48, 66}, {6, 10}, 0)), kWhite);
    p.Fill(Union(Ring({36, 82}, 8, 6), Ring({60, 82}, 8, 6)), kWhite);
}

void Plus(Painter& p) { p.Fill(Union(Capsule({48, 18}, {48, 78}, 8), Capsule({18, 48}, {78, 48}, 8)), kWhite); }

void Register(std::string_view name, std::function<std::shared_ptr<engine::Sprite>()> make) {
    engine::Resources::RegisterFactory("UI/" + std::string(name), [make = std::move(make)]() {
        return std::static_pointer_cast<engine::Asset>(make());
    });
}

void RegisterIcon(std::string_view name, void (*draw)(Painter&)) {
    Register(name, [n = std::string(name), draw]() { return Icon(n, draw); });
}

}  // namespace

void RegisterCanvasArt() {
    if (engine::Resources::Contains("UI/Panel")) return;
    Register(art::kPanel, PanelArt);
    Register(art::kButtonBlue, [] { return ButtonArt("ButtonBlue", Color(0.2f, 0.52f, 0.92f, 1)); });
    Register(art::kButtonGreen, [] { return ButtonArt("ButtonGreen", Color(0.24f, 0.7f, 0.34f, 1)); });
    Register(art::kButtonGold, [] { return ButtonArt("ButtonGold", Color(0.96f, 0.66f, 0.1f, 1)); });
    Register(art::kButtonRed, [] { return ButtonArt("ButtonRed", Color(0.88f, 0.28f, 0.26f, 1)); });
    Register(art::kButtonOrange, [] { return ButtonArt("ButtonOrange", Color(0.96f, 0.52f, 0.14f, 1)); });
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
    RegisterIcon(art::kRemove, Remove);
    RegisterIcon(art::kExit, Exit);
    RegisterIcon(art::kClose, Close);
    RegisterIcon(art::kCheck, Check);
    RegisterIcon(art::kGift, Gift);
    RegisterIcon(art::kPlus, Plus);
}

std::shared_ptr<engine::Sprite> CanvasSprite(std::string_view name) {
    RegisterCanvasArt();
    return engine::Resources::Load<engine::Sprite>("UI/" + std::string(name));
}

}  // namespace content
