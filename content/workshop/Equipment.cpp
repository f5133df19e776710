// The tyre-machine tiers, each standing at local zero with its front to +z:
// a manual changer beside a hand-spun balancer, a powered changer beside a
// balancer with its display, the same with a tray of weights. The tool
// cabinets are in Cabinets.cpp.

#include <cmath>

#include "content/workshop/Kit.h"
#include "content/workshop/Workshop.h"

namespace content::workshop {

namespace {

constexpr Color kSteel = Rgb(150, 156, 162);
constexpr Color kDarkSteel = Rgb(62, 66, 72);
constexpr Color kRubber = Rgb(30, 30, 32);

void PoweredChanger(Piece& piece, float x) {
    const float z = TyreLayoutOf(2).changer.z;
    const Color body = Rgb(36, 82, 150);
    piece.Rounded(Vector3(x, 0.45f, 0.0f), Vector3(0.9f, 0.9f, 0.75f), 0.04f, body);
    piece.Box(Vector3(x, 0.905f, 0.0f), Vector3(0.86f, 0.01f, 0.7f), kDarkSteel);
    // Turntable with four jaws.
    piece.Cylinder(Vector3(x, 0.91f, z), 0.3f, 0.05f, kSteel, 20);
    for (int i = 0; i < 4; ++i)
        piece.Box(Vector3(x, 0.975f, z), Vector3(0.06f, 0.05f, 0.5f), kDarkSteel,
                  45.0f + 90.0f * static_cast<float>(i));
    // The wheel on the table is the machine's own (its holder "WheelUp").
    // Column, arm and mounting head, swung back while a wheel is on the table.
    piece.Box(Vector3(x, 1.2f, -0.3f), Vector3(0.16f, 1.6f, 0.16f), body);
    piece.Box(Vector3(x, 1.85f, -0.24f), Vector3(0.12f, 0.12f, 0.26f), body);
    piece.Cylinder(Vector3(x, 1.32f, -0.16f), 0.03f, 0.5f, kSteel, 10);
    piece.Box(Vector3(x, 1.3f, -0.14f), Vector3(0.08f, 0.06f, 0.12f), kDarkSteel);
    // Bead breaker at the side, pedals at the foot.
    piece.Box(Vector3(x + 0.5f, 0.55f, 0.05f), Vector3(0.08f, 0.5f, 0.08f), body);
    piece.Box(Vector3(x + 0.62f, 0.45f, 0.12f), Vector3(0.3f, 0.05f, 0.08f), kSteel, -20.0f);
    piece.Rounded(Vector3(x + 0.75f, 0.4f, 0.16f), Vector3(0.04f, 0.22f, 0.2f), 0.02f, kDarkSteel);
    for (int i = 0; i < 3; ++i)
        piece.Box(Vector3(x - 0.2f + 0.2f * static_cast<float>(i), 0.04f, 0.43f), Vector3(0.1f, 0.03f, 0.16f),
                  kDarkSteel);
    piece.Cylinder(Vector3(x - 0.38f, 0.95f, -0.25f), 0.05f, 0.3f, Rgb(220, 220, 210), 12);
}

// The balancer: a cabinet with the shaft the wheel goes on; tier 1 spins
// it by hand, tier 2 reads it on a display, tier 3 keeps its weights on top.
void Balancer(Piece& piece, int tier) {
    const TyreMachineLayout& at = TyreLayoutOf(tier);
    const Color body = tier == 1 ? Rgb(40, 110, 60) : Rgb(36, 82, 150);
    const float x = at.balancer.x, shaftY = at.balancer.y, face = at.balancer.z;
    piece.Rounded(Vector3(x, 0.5f, face - 0.32f), Vector3(0.5f, 1.0f, 0.6f), 0.04f, body);
    piece.Cylinder(Vector3(x, shaftY, face - 0.02f), 0.03f, 0.34f, kSteel, 10, Vector3(90.0f, 0.0f, 0.0f));
    piece.Cylinder(Vector3(x, shaftY, face - 0.03f), 0.09f, 0.03f, kDarkSteel, 16, Vector3(90.0f, 0.0f, 0.0f));
    if (tier == 1) {
        // A crank handle on its side.
        piece.Cylinder(Vector3(x + 0.25f, 0.75f, face - 0.3f), 0.02f, 0.12f, kSteel, 8, Vector3(0.0f, 0.0f, -90.0f));
        piece.Box(Vector3(x + 0.38f, 0.7f, face - 0.3f), Vector3(0.03f, 0.12f, 0.03f), kRubber);
        return;
    }
    piece.Box(Vector3(x, 1.15f, face - 0.47f), Vector3(0.5f, 0.3f, 0.08f), kDarkSteel, 0.0f);
    piece.Add(Finish::Glow, mesh::Box(Vector3(0.4f, 0.2f, 0.01f)), Rgb(90, 230, 120),
              mesh::Placement(Vector3(x, 1.15f, face - 0.425f)));
    if (tier == 3) {
        // A tray of balancing weights on top, and the spare cones on their pegs.
        piece.Box(Vector3(x, 1.01f, face - 0.2f), Vector3(0.44f, 0.02f, 0.3f), kDarkSteel);
        for (int i = 0; i < 6; ++i)
            piece.Box(Vector3(x - 0.17f + 0.068f * static_cast<float>(i), 1.03f, face - 0.12f),
                      Vector3(0.05f, 0.02f, 0.03f), Rgb(170, 174, 180));
        for (float dx : {-0.16f, 0.16f})
            piece.Cylinder(Vector3(x + dx, 0.35f, face - 0.02f), 0.05f, 0.06f, Rgb(200, 120, 30), 10,
                           Vector3(90.0f, 0.0f, 0.0f));
    }
}

}  // namespace

// Every tier's changer and balancer stand where its layout says
// (TyreLayoutOf), so the wheel holders and camera pivots find them.
void AddTyreMachine(Piece& piece, int tier) {
    const TyreMachineLayout& at = TyreLayoutOf(tier);
    const float x = at.changer.x;
    if (tier == 1) {
        // A manual changer: a post on a cross base, its table, a long bar.
        const Color green = Rgb(40, 110, 60);
        piece.Box(Vector3(x, 0.03f, 0.0f), Vector3(0.9f, 0.06f, 0.1f), green);
        piece.Box(Vector3(x, 0.03f, 0.0f), Vector3(0.1f, 0.06f, 0.9f), green);
        piece.Cylinder(Vector3(x, 0.06f, 0.0f), 0.05f, 0.44f, green, 12);
        piece.Cylinder(Vector3(x, at.changer.y - 0.02f, 0.0f), 0.2f, 0.02f, kSteel, 16);
        piece.Cylinder(Vector3(x, at.changer.y, 0.0f), 0.035f, 0.12f, kSteel, 10);
        piece.Cylinder(Vector3(x + 0.5f, 0.0f, 0.35f), 0.016f, 1.2f, kSteel, 8, Vector3(12.0f, 0.0f, 8.0f));
    } else {
        PoweredChanger(piece, x);
    }
    Balancer(piece, tier);
}

}  // namespace content::workshop
