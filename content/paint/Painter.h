#pragma once
// A small vector painter for the game's drawn pictures (interface art and
// unit pictograms): shapes are signed distance functions in pixels, filled
// with one-pixel antialiasing and blended over what is there, so edges stay
// smooth at any size. A shape may underestimate the distance but must not
// change faster than one per pixel: whole tiles far from its edge are
// decided from one sample.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace content::paint {

using engine::Color;
using engine::Vector2;
// Negative inside, positive outside, in pixels.
using Sdf = std::function<float(Vector2)>;

Sdf Circle(Vector2 center, float radius);
// Rounded box around center with half extents, corner radius and rotation
// (degrees, turning +x towards +y).
Sdf Box(Vector2 center, Vector2 half, float radius = 0.0f, float degrees = 0.0f);
Sdf Capsule(Vector2 a, Vector2 b, float radius);
// A thick line through the points, round joints.
Sdf Polyline(const std::vector<Vector2>& points, float radius);
// Convex or concave polygon, corners in either winding order.
Sdf Polygon(std::vector<Vector2> points);
// A ring of the given width centred on radius.
Sdf Ring(Vector2 center, float radius, float width);
// Part of a ring between two angles (degrees from +x, turning towards +y).
Sdf Sector(Vector2 center, float inner, float outer, float fromDegrees, float toDegrees);
Sdf Star(Vector2 center, float outer, float inner, int points);

Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Grow(Sdf a, float by);
// The outline band of a shape.
Sdf Outline(Sdf a, float width);
// The shape turned about a point (degrees, turning +x towards +y).
Sdf Rotate(Sdf shape, Vector2 pivot, float degrees);

Vector2 Polar(Vector2 center, float radius, float degrees);

// Which way y grows in the painter's coordinates: up, as textures keep their
// rows, or down, as a picture is read from its top left corner.
enum class YAxis { Up, Down };

class Painter {
public:
    Painter(int width, int height, YAxis axis = YAxis::Up);
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    void Fill(const Sdf& shape, Color color);
    // Filled with a vertical gradient from the bottom colour to the top one.
    void FillGradient(const Sdf& shape, Color bottom, Color top);
    // Filled with a dark outline around it, so parts read on any background.
    void Shape(const Sdf& shape, Color color, float outline = 3.0f);
    // Cuts the shape out (coverage removes alpha).
    void Erase(const Sdf& shape);

    // RGBA bytes with row 0 at the bottom, as textures keep them.
    std::vector<std::uint8_t> Rgba() const;
    std::shared_ptr<engine::Texture> ToTexture(std::string name) const;
    // A texture of the painter's size that is painted by draw when its pixels
    // are first needed (a picture that is never shown costs nothing).
    static std::shared_ptr<engine::Texture> Deferred(std::string name, int width, int height, YAxis axis,
                                                     std::function<void(Painter&)> draw);

private:
    // Runs apply(row, pixel, coverage) on every pixel the shape covers.
    template <class Op>
    void Cover(const Sdf& shape, Op apply);
    template <class F>
    void Blend(const Sdf& shape, F colourAt);
    // The sample point of a pixel in the painter's coordinates; row 0 is the
    // texture's bottom row.
    Vector2 Centre(int x, int row) const;

    int mWidth;
    int mHeight;
    YAxis mAxis;
    std::vector<Color> mPixels;  // straight alpha, texture row order
};

inline constexpr Color kInk{0.12f, 0.13f, 0.15f, 1.0f};

}  // namespace content::paint
