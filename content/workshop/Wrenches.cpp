// The wrenches and their size pictures. Spanners are built from a lathe
// ring round the bolt, a rounded shaft and an extruded open jaw; socket
// wrenches from a lathe socket under a round ratchet head and a handle.
// Sizes set the jaw and socket openings and the lengths, as on real ones.

#include "content/workshop/Wrenches.h"

#include <cmath>
#include <string>

#include "content/paint/Painter.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace content::workshop {

namespace {

using engine::Vector2;
using engine::Vector3;
using mesh::MeshData;
namespace math = engine::math;

constexpr float kThick = 0.006f;

// A flat ring round the y axis, from y = 0 up.
MeshData Ring(float inner, float outer, float height, int segments = 20) {
    const Vector2 profile[] = {{inner, 0.0f}, {outer, 0.0f}, {outer, height}, {inner, height}};
    mesh::LatheOptions options;
    options.segments = segments;
    options.closeLoop = true;
    options.creaseDegrees = 60.0f;
    return mesh::Lathe(profile, options);
}

// The open jaw: a rounded head with a slot of the wrench's size, in the x-z
// plane round (0, 0), the slot opening towards +z.
MeshData Jaw(float slot, float radius, float height) {
    const float half = slot * 0.5f;
    const float start = std::asin(std::min(0.95f, half / radius));
    std::vector<Vector2> outline;
    // Round the head from one lip of the slot to the other...
    for (int i = 0; i <= 14; ++i) {
        const float a = math::kPi * 0.5f + start + (2.0f * math::kPi - 2.0f * start) * static_cast<float>(i) / 14.0f;
        outline.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
    }
    // ...then into the slot and out again.
    outline.emplace_back(half, radius * 0.05f);
    outline.emplace_back(-half, radius * 0.05f);
    MeshData jaw = mesh::Extrude(outline, height, {.bevel = 0.0008f, .bevelSteps = 1});
    // Extruded along z: turn it flat, the slot towards +z.
    mesh::Transform(jaw, mesh::Placement(Vector3(0.0f, height * 0.5f, 0.0f), Vector3(90.0f, 0.0f, 0.0f)));
    return jaw;
}

MeshData Shaft(float from, float to, float width, float height) {
    MeshData shaft = mesh::RoundedBox(Vector3(width, height, to - from), std::min(width, height) * 0.45f, 2);
    mesh::Transform(shaft, mesh::Placement(Vector3(0.0f, height * 0.5f, (from + to) * 0.5f)));
    return shaft;
}

MeshData Spanner(float boltRadius, float length, float thick, int ringSegments) {
    const float outer = boltRadius * 1.35f + 0.005f;
    MeshData m = Ring(boltRadius, outer, thick, ringSegments);
    mesh::Append(m, Shaft(outer * 0.8f, length - outer, outer * 0.9f, thick * 0.8f));
    MeshData jaw = Jaw(boltRadius * 1.7f, outer * 1.05f, thick);
    mesh::Transform(jaw, mesh::Placement(Vector3(0.0f, 0.0f, length)));
    mesh::Append(m, jaw);
    mesh::SetColor(m, engine::Color::FromBytes(198, 202, 208, 255));
    return m;
}

// A socket under a round head, the handle along +z.
MeshData Ratchet(float socketRadius, float length, float headRadius, bool knurled) {
    MeshData socket = Ring(socketRadius, socketRadius + 0.004f, 0.03f, 12);
    mesh::Transform(socket, mesh::Placement(Vector3(0.0f, -0.03f, 0.0f)));
    MeshData head = mesh::Lathe(
        std::vector<Vector2>{
            {0.0f, 0.0f}, {headRadius, 0.0f}, {headRadius, 0.014f}, {headRadius * 0.6f, 0.018f}, {0.0f, 0.018f}},
        {.segments = 18});
    mesh::Append(socket, head);
    mesh::Append(socket, Shaft(headRadius * 0.6f, length, 0.016f, 0.012f));
    MeshData grip = mesh::RoundedBox(Vector3(0.026f, 0.02f, length * 0.4f), 0.009f, 2);
    mesh::Tint(grip, knurled ? engine::Color::FromBytes(40, 40, 44, 255) : engine::Color::FromBytes(200, 40, 30, 255));
    mesh::Transform(grip, mesh::Placement(Vector3(0.0f, 0.006f, length * 0.75f)));
    mesh::SetColor(socket, engine::Color::FromBytes(190, 194, 200, 255));
    mesh::Append(socket, grip);
    return socket;
}

// Figures as strokes on a 1 x 1.6 cell, y up: readable at any size.
const std::vector<std::vector<Vector2>>& Digit(char c) {
    static const std::vector<std::vector<std::vector<Vector2>>> digits = {
        {{{0.15f, 0},
          {0.85f, 0},
          {1, 0.15f},
          {1, 1.45f},
          {0.85f, 1.6f},
          {0.15f, 1.6f},
          {0, 1.45f},
          {0, 0.15f},
          {0.15f, 0}}},
        {{{0.25f, 1.3f}, {0.6f, 1.6f}, {0.6f, 0}}, {{0.25f, 0}, {0.95f, 0}}},
        {{{0, 1.35f}, {0.2f, 1.6f}, {0.8f, 1.6f}, {1, 1.4f}, {1, 1.05f}, {0, 0}, {1, 0}}},
        {{{0, 1.6f}, {1, 1.6f}, {0.45f, 0.95f}, {0.8f, 0.95f}, {1, 0.75f}, {1, 0.2f}, {0.8f, 0}, {0.2f, 0}, {0, 0.2f}}},
        {{{0.75f, 0}, {0.75f, 1.6f}, {0, 0.45f}, {1, 0.45f}}},
        {{{1, 1.6f}, {0.05f, 1.6f}, {0, 0.9f}, {0.75f, 0.95f}, {1, 0.7f}, {1, 0.2f}, {0.8f, 0}, {0.2f, 0}, {0, 0.2f}}},
        {{{0.9f, 1.6f},
          {0.4f, 1.6f},
          {0, 1.1f},
          {0, 0.2f},
          {0.2f, 0},
          {0.8f, 0},
          {1, 0.2f},
          {1, 0.7f},
          {0.8f, 0.9f},
          {0.2f, 0.9f},
          {0, 0.7f}}},
        {{{0, 1.6f}, {1, 1.6f}, {0.35f, 0}}},
        {{{0.2f, 0.85f},
          {0, 0.65f},
          {0, 0.2f},
          {0.2f, 0},
          {0.8f, 0},
          {1, 0.2f},
          {1, 0.65f},
          {0.8f, 0.85f},
          {0.2f, 0.85f},
          {0.05f, 1.0f},
          {0.05f, 1.45f},
          {0.2f, 1.6f},
          {0.8f, 1.6f},
          {0.95f, 1.45f},
          {0.95f, 1.0f},
          {0.8f, 0.85f}}},
        {{{0.1f, 0},
          {0.6f, 0},
          {1, 0.5f},
          {1, 1.4f},
          {0.8f, 1.6f},
          {0.2f, 1.6f},
          {0, 1.4f},
          {0, 0.9f},
          {0.2f, 0.7f},
          {0.8f, 0.7f},
          {1, 0.9f}}},
    };
    return digits[static_cast<std::size_t>(c - '0')];
}

// The figures of a number, their cells `height` high from `at` (left, bottom).
paint::Sdf Figures(const std::string& number, Vector2 at, float height, float stroke) {
    const float w = height / 1.6f;
    paint::Sdf shape = [](Vector2) { return 1e9f; };
    for (std::size_t i = 0; i < number.size(); ++i) {
        const Vector2 origin = at + Vector2((w + stroke * 2.5f) * static_cast<float>(i), 0.0f);
        for (const auto& line : Digit(number[i])) {
            std::vector<Vector2> points;
            for (const Vector2& p : line) points.push_back(origin + p * w);
            shape = paint::Union(shape, paint::Polyline(points, stroke));
        }
    }
    return shape;
}

// The size picture: a steel plate, the kind's silhouette, the figures.
std::shared_ptr<engine::Texture> Plate(const WrenchSize& size) {
    return paint::Painter::Deferred(size.plate, 256, 128, paint::YAxis::Up, [size](paint::Painter& p) {
        using namespace paint;
        p.Fill(Box({128, 64}, {126, 62}, 14), Color::FromBytes(24, 30, 44, 255));
        p.Fill(Outline(Box({128, 64}, {120, 56}, 10), 3), Color::FromBytes(150, 160, 176, 255));
        const Color ink = Color::FromBytes(236, 240, 246, 255);
        // The wrench across the plate's left end, its working end low left.
        const Vector2 end{34, 32}, grip{88, 98};
        if (size.socket) {
            // A ratchet: the round head with its socket, the handle and its grip.
            p.Fill(Union(Circle(end, 19), Capsule(end, grip, 8)), ink);
            p.Fill(Capsule({72, 78}, grip, 12), Color::FromBytes(220, 60, 48, 255));
            p.Fill(Circle(end, 11), Color::FromBytes(24, 30, 44, 255));
            p.Fill(Rotate(Box(end, {6, 6}, 1), end, 45), ink);
        } else {
            // A combination spanner: a ring at one end, an open jaw at the other.
            p.Fill(Union(Union(paint::Ring(end, 13, 9), Capsule(end, grip, 7)), paint::Circle(grip, 17)), ink);
            p.Erase(Circle(end, 8));
            const float along = std::atan2(grip.y - end.y, grip.x - end.x) * math::kRad2Deg;
            // The jaw opens along the shaft: a slot turned from straight up.
            p.Erase(Rotate(Box(grip + Vector2(0.0f, 10.0f), {7, 13}, 2), grip, along - 90.0f));
        }
        const std::string figures = std::to_string(size.millimetres);
        const float height = 76.0f;
        const float width = (height / 1.6f) * static_cast<float>(figures.size()) +
                            height / 1.6f * 0.3f * static_cast<float>(figures.size() - 1);
        p.Fill(Figures(figures, {176.0f - width * 0.5f, 30.0f}, height, 5.5f), Color::FromBytes(255, 196, 40, 255));
    });
}

}  // namespace

const std::vector<WrenchSize>& WrenchSizes() {
    static const std::vector<WrenchSize> sizes = [] {
        std::vector<WrenchSize> all;
        for (int mm : {6, 8, 10, 12, 14}) {
            const std::string two = (mm < 10 ? "0" : "") + std::to_string(mm);
            all.push_back({false, mm, "Textures/Wrench/KluczPlaski_" + two, "KluczPlaski_" + std::to_string(mm)});
        }
        for (int mm : {11, 13, 15, 17, 19})
            all.push_back({true, mm, "Textures/Wrench/KluczNasadowy_" + std::to_string(mm),
                           "KluczNasadowy_" + std::to_string(mm)});
        return all;
    }();
    return sizes;
}

MeshData FlatSpanner(int millimetres) {
    const float mm = static_cast<float>(millimetres) * 0.001f;
    return Spanner(mm * 0.5f, 0.07f + mm * 8.0f, kThick, 18);
}

MeshData SocketWrench(int millimetres) {
    const float mm = static_cast<float>(millimetres) * 0.001f;
    return Ratchet(mm * 0.58f + 0.002f, 0.16f + mm * 2.0f, mm * 0.58f + 0.012f, false);
}

float FittedLength(bool socket, int tier) {
    const float t = static_cast<float>(std::clamp(tier, 1, 3) - 1);
    return socket ? 0.24f + 0.05f * t : 0.22f + 0.05f * t;
}

MeshData FittedFlat(int tier) {
    // Longer and stouter with every tier; the second has a grip, the third
    // ratchets and grips in black.
    const float length = FittedLength(false, tier), thick = kThick + 0.002f * static_cast<float>(tier);
    MeshData m = Spanner(0.009f, length, thick, 12 * tier);
    if (tier >= 2) {
        MeshData grip = mesh::RoundedBox(Vector3(0.024f, thick + 0.004f, length * 0.32f), 0.008f, 2);
        mesh::SetColor(
            grip, tier == 2 ? engine::Color::FromBytes(40, 90, 190, 255) : engine::Color::FromBytes(36, 36, 40, 255));
        mesh::Transform(grip, mesh::Placement(Vector3(0.0f, thick * 0.5f, length * 0.6f)));
        mesh::Append(m, grip);
    }
    if (tier == 3) {
        MeshData teeth = Ring(0.016f, 0.021f, thick + 0.004f, 24);
        mesh::SetColor(teeth, engine::Color::FromBytes(70, 74, 82, 255));
        mesh::Append(m, teeth);
    }
    return m;
}

MeshData FittedSocket(int tier) { return Ratchet(0.0105f, FittedLength(true, tier), 0.02f + 0.004f * tier, tier == 3); }

void RegisterWrenchPlates() {
    for (const WrenchSize& size : WrenchSizes()) {
        if (engine::Resources::Contains(size.plate)) continue;
        engine::Resources::RegisterFactory(size.plate, [size] { return Plate(size); });
    }
}

}  // namespace content::workshop
