#pragma once
// A small vector painter for pictograms: shapes are signed distance
// functions in pixels (x right, y down, origin at the top left), filled with
// one-pixel antialiasing and blended over what is there.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace content::paint {

using engine::Color;
using engine::Vector2;
// Negative inside, positive outside, in pixels.
using Sdf = std::function<float(Vector2)>;

Sdf Circle(Vector2 center, float radius);
// Rounded box around center with half extents, corner radius and rotation.
Sdf Box(Vector2 center, Vector2 half, float radius = 0.0f, float degrees = 0.0f);
Sdf Capsule(Vector2 a, Vector2 b, float radius);
// A thick line through the points, round joints.
Sdf Polyline(const std::vector<Vector2>& points, float radius);
Sdf Polygon(std::vector<Vector2> points);
// A ring of the given width centred on radius.
Sdf Ring(Vector2 center, float radius, float width);
// Part of a ring between two angles (degrees, clockwise from +x on screen).
Sdf Sector(Vector2 center, float inner, float outer, float fromDegrees, float toDegrees);
Sdf Star(Vector2 center, float outer, float inner, int points);

Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Grow(Sdf a, float by);
// The outline band of a shape.
Sdf Outline(Sdf a, float width);

Vector2 Polar(Vector2 center, float radius, float degrees);

class Painter {
public:
    explicit Painter(int size);
    int Size() const { return mSize; }
    void Fill(const Sdf& shape, Color color);
    // Filled with a dark outline around it, so parts read on any background.
    void Shape(const Sdf& shape, Color color, float outline = 3.0f);
    // RGBA bytes with row 0 at the bottom, as textures keep them.
    std::vector<std::uint8_t> Rgba() const;

private:
    int mSize;
    std::vector<Color> mPixels;
};

inline constexpr Color kInk{0.12f, 0.13f, 0.15f, 1.0f};

}  // namespace content::paint
