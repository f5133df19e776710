// The tyre-machine tiers, each standing at local zero with its front to +z:
// a manual changer, a powered changer, a powered changer beside a wheel
// balancer. The tool cabinets are in Cabinets.cpp.

#include <cmath>

#include "content/workshop/Kit.h"
#include "content/workshop/Workshop.h"

namespace content::workshop {

namespace {

constexpr Color kSteel = Rgb(150, 156, 162);
constexpr Color kDarkSteel = Rgb(62, 66, 72);

MeshData TyreUpright(float radius, float width) {
    const Vector2 profile[] = {{radius * 0.62f, 0.0f},          {radius * 0.75f, -0.01f}, {radius * 0.95f, 0.0f},
                               {radius, width * 0.3f},          {radius, width * 0.7f},   {radius * 0.95f, width},
                               {radius * 0.75f, width + 0.01f}, {radius * 0.62f, width}};
    mesh::LatheOptions options;
    options.segments = 20;
    options.closeLoop = true;
    MeshData tyre = mesh::Lathe(profile, options);
    mesh::SetColor(tyre, Rgb(32, 32, 34));
    return tyre;
}

MeshData Rim(float radius, float width) {
    const Vector2 profile[] = {
        {0.0f, width * 0.45f}, {radius * 0.3f, width * 0.45f}, {radius * 0.35f, width * 0.2f}, {radius, 0.0f},
        {radius, width},       {radius * 0.35f, width * 0.8f}, {0.0f, width * 0.55f}};
    MeshData rim = mesh::Lathe(profile, {.segments = 20});
    mesh::SetColor(rim, Rgb(196, 200, 206));
    return rim;
}

void Wheel(Piece& piece, const Matrix4x4& place) {
    piece.Add(Finish::Paint, TyreUpright(0.31f, 0.2f), place);
    piece.Add(Finish::Paint, Rim(0.2f, 0.2f), place);
}

void PoweredChanger(Piece& piece, float x) {
    const Color body = Rgb(36, 82, 150);
    piece.Rounded(Vector3(x, 0.45f, 0.0f), Vector3(0.9f, 0.9f, 0.75f), 0.04f, body);
    piece.Box(Vector3(x, 0.905f, 0.0f), Vector3(0.86f, 0.01f, 0.7f), kDarkSteel);
    // Turntable with four jaws and a wheel clamped on it.
    piece.Cylinder(Vector3(x, 0.91f, 0.05f), 0.3f, 0.05f, kSteel, 20);
    for (int i = 0; i < 4; ++i)
        piece.Box(Vector3(x, 0.975f, 0.05f), Vector3(0.06f, 0.05f, 0.5f), kDarkSteel,
                  45.0f + 90.0f * static_cast<float>(i));
    piece.Add(Finish::Paint, Rim(0.19f, 0.18f), mesh::Placement(Vector3(x, 0.97f, 0.05f)));
    piece.Add(Finish::Paint, TyreUpright(0.3f, 0.18f), mesh::Placement(Vector3(x, 0.97f, 0.05f)));
    // Column, arm and mounting head behind the table.
    piece.Box(Vector3(x, 1.2f, -0.3f), Vector3(0.16f, 1.6f, 0.16f), body);
    piece.Box(Vector3(x, 1.85f, -0.12f), Vector3(0.12f, 0.12f, 0.5f), body);
    piece.Cylinder(Vector3(x, 1.32f, 0.08f), 0.03f, 0.5f, kSteel, 10);
    piece.Box(Vector3(x, 1.3f, 0.1f), Vector3(0.08f, 0.06f, 0.12f), kDarkSteel);
    // Bead breaker at the side, pedals at the foot.
    piece.Box(Vector3(x + 0.5f, 0.55f, 0.05f), Vector3(0.08f, 0.5f, 0.08f), body);
    piece.Box(Vector3(x + 0.62f, 0.45f, 0.12f), Vector3(0.3f, 0.05f, 0.08f), kSteel, -20.0f);
    piece.Rounded(Vector3(x + 0.75f, 0.4f, 0.16f), Vector3(0.04f, 0.22f, 0.2f), 0.02f, kDarkSteel);
    for (int i = 0; i < 3; ++i)
        piece.Box(Vector3(x - 0.2f + 0.2f * static_cast<float>(i), 0.04f, 0.43f), Vector3(0.1f, 0.03f, 0.16f),
                  kDarkSteel);
    piece.Cylinder(Vector3(x - 0.38f, 0.95f, -0.25f), 0.05f, 0.3f, Rgb(220, 220, 210), 12);
}

}  // namespace

void AddTyreMachine(Piece& piece, int tier) {
    if (tier == 1) {
        // A manual changer: a post on a cross base, a wheel on it, a long bar.
        piece.Box(Vector3(0.0f, 0.03f, 0.0f), Vector3(0.9f, 0.06f, 0.1f), Rgb(40, 110, 60));
        piece.Box(Vector3(0.0f, 0.03f, 0.0f), Vector3(0.1f, 0.06f, 0.9f), Rgb(40, 110, 60));
        piece.Cylinder(Vector3(0.0f, 0.06f, 0.0f), 0.05f, 0.7f, Rgb(40, 110, 60), 12);
        piece.Cylinder(Vector3(0.0f, 0.5f, 0.0f), 0.2f, 0.02f, kSteel, 16);
        piece.Add(Finish::Paint, Rim(0.19f, 0.18f), mesh::Placement(Vector3(0.0f, 0.52f, 0.0f)));
        piece.Add(Finish::Paint, TyreUpright(0.3f, 0.18f), mesh::Placement(Vector3(0.0f, 0.52f, 0.0f)));
        piece.Cylinder(Vector3(0.0f, 0.7f, 0.0f), 0.02f, 0.25f, kSteel, 8);
        piece.Cylinder(Vector3(0.0f, 0.9f, 0.0f), 0.018f, 1.3f, kSteel, 8, Vector3(0.0f, 0.0f, 80.0f));
        piece.Cylinder(Vector3(0.5f, 0.0f, 0.35f), 0.016f, 1.2f, kSteel, 8, Vector3(12.0f, 0.0f, 8.0f));
        return;
    }
    if (tier == 2) {
        PoweredChanger(piece, 0.0f);
        return;
    }
    PoweredChanger(piece, -0.6f);
    // The balancer: a cabinet with its display, a shaft with a wheel and a hood.
    const Color body = Rgb(36, 82, 150);
    piece.Rounded(Vector3(0.75f, 0.5f, -0.05f), Vector3(0.5f, 1.0f, 0.6f), 0.04f, body);
    piece.Box(Vector3(0.75f, 1.15f, -0.2f), Vector3(0.5f, 0.3f, 0.08f), kDarkSteel, 0.0f);
    piece.Add(Finish::Glow, mesh::Box(Vector3(0.4f, 0.2f, 0.01f)), Rgb(90, 230, 120),
              mesh::Placement(Vector3(0.75f, 1.15f, -0.155f)));
    piece.Cylinder(Vector3(0.75f, 0.7f, 0.25f), 0.03f, 0.3f, kSteel, 10, Vector3(90.0f, 0.0f, 0.0f));
    Wheel(piece, mesh::Placement(Vector3(0.75f, 0.7f, 0.32f), Vector3(90.0f, 0.0f, 0.0f)));
}

}  // namespace content::workshop
