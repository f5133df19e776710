// The two kinds of bacteria the air-conditioning station cleans: a colony
// of rods and round cells on a clear ground, red for the one kind, blue for
// the other, each cell outlined dark with a light spot so it reads on the
// evaporator's fins behind it.

#include <array>

#include "content/paint/Painter.h"
#include "content/stations/StationKit.h"
#include "content/stations/Stations.h"
#include "engine/resources/Resources.h"

namespace content::stations {

namespace {

using paint::Painter;
using paint::Sdf;

constexpr int kSize = 128;

struct Cell {
    Vector2 a, b;  // a rod from a to b; a round cell when they meet
    float radius;
};

// One colony for both kinds; the kinds differ by their colours.
constexpr std::array<Cell, 9> kColony{{{{40, 44}, {70, 60}, 11.0f},
                                       {{74, 90}, {100, 70}, 10.0f},
                                       {{30, 86}, {30, 86}, 13.0f},
                                       {{88, 38}, {88, 38}, 12.0f},
                                       {{56, 100}, {56, 100}, 9.0f},
                                       {{60, 68}, {60, 68}, 10.0f},
                                       {{100, 98}, {100, 98}, 7.0f},
                                       {{22, 56}, {16, 34}, 7.0f},
                                       {{100, 52}, {114, 66}, 6.0f}}};

void Colony(Painter& p, engine::Color body, engine::Color dark, engine::Color light) {
    // A faint film under the cells, so the spot reads as one patch.
    p.Fill(paint::Circle({64, 66}, 58), engine::Color(body.r, body.g, body.b, 0.22f));
    for (const Cell& c : kColony) {
        const Sdf cell = paint::Capsule(c.a, c.b, c.radius);
        p.Fill(paint::Grow(cell, 2.5f), dark);
        p.FillGradient(cell, dark, body);
        const Vector2 spot = c.a + (c.b - c.a) * 0.3f + Vector2(-c.radius * 0.3f, c.radius * 0.35f);
        p.Fill(paint::Circle(spot, c.radius * 0.3f), light);
    }
}

void Register(const char* name, engine::Color body, engine::Color dark, engine::Color light) {
    engine::Resources::Register(
        std::string("Textures/") + name,
        Painter::Deferred(name, kSize, kSize, paint::YAxis::Up, [=](Painter& p) { Colony(p, body, dark, light); }));
}

}  // namespace

void RegisterStationTextures() {
    if (engine::Resources::Contains("Textures/BacteriaRed")) return;
    Register("BacteriaRed", Rgb(236, 70, 60), Rgb(120, 16, 20), Rgb(255, 190, 180));
    Register("BacteriaBlue", Rgb(70, 140, 250), Rgb(16, 40, 130), Rgb(190, 220, 255));
}

}  // namespace content::stations
