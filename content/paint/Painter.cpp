/*
 * Builds pictures from composable distance functions and rasterises them into a buffer of float
 * colours. The shape functions return closures that own copies of their parameters, so shapes can
 * be nested, stored and sampled later. Fill, FillGradient and Shape reach the pixels through
 * Blend, which like Erase relies on Cover to sample a shape and turn distance into coverage. Calls
 * take effect in the order they are made, so later ones lie on top, and Rgba finally converts the
 * buffer to bytes.
 */
#include "content/paint/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace content::paint {
namespace {

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa = p - a;
    const Vector2 ba = b - a;
    const float len = glm::dot(ba, ba);
    // h is the nearest point's position along the segment, 0 at a and 1 at b; the clamp gives
    // round ends. When a equals b, h stays 0 and the result is the distance to that point, without
    // dividing by zero.
    const float h = len > 0.0f ? std::clamp(glm::dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

}  // namespace

Vector2 Polar(Vector2 center, float radius, float degrees) {
    const float a = degrees * engine::math::kDeg2Rad;
    return center + Vector2(std::cos(a), std::sin(a)) * radius;
}

Sdf Circle(Vector2 center, float radius) {
    return [=](Vector2 p) { return glm::length(p - center) - radius; };
}

Sdf Box(Vector2 center, Vector2 half, float radius, float degrees) {
    const float a = -degrees * engine::math::kDeg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return [=](Vector2 p) {
        const Vector2 d0 = p - center;
        const Vector2 local(c * d0.x - s * d0.y, s * d0.x + c * d0.y);
        // The sample has been turned back into the box's own axes, so one quarter stands for all
        // four. The half extents shrink by the radius and the last line takes it off again, which
        // rounds the corners without making the box larger. The radius should not exceed the
        // smaller half extent.
        const Vector2 q = glm::abs(local) - half + Vector2(radius);
        return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Sdf Capsule(Vector2 a, Vector2 b, float radius) {
    return [=](Vector2 p) { return SegmentDistance(p, a, b) - radius; };
}

Sdf Polyline(const std::vector<Vector2>& points, float radius) {
    return [=](Vector2 p) {
        // With fewer than two points the loop never runs and the distance stays huge, so nothing
        // is drawn.
        float d = std::numeric_limits<float>::max();
        for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
        return d - radius;
    };
}

Sdf Polygon(std::vector<Vector2> points) {
    return [points = std::move(points)](Vector2 p) {
        float d = std::numeric_limits<float>::max();
        bool inside = false;
        // j trails i by one and starts at the last corner, which closes the polygon without
        // repeating the first point.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[i];
            const Vector2 b = points[j];
            d = std::min(d, SegmentDistance(p, a, b));
            // Even-odd test: each edge crossed by a ray towards +x flips inside. Comparing both
            // ends with the same strict > counts a corner shared by two edges once, and skips
            // horizontal edges, so the division never meets b.y == a.y.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -d : d;
    };
}

Sdf Ring(Vector2 center, float radius, float width) {
    return [=](Vector2 p) { return std::fabs(glm::length(p - center) - radius) - width * 0.5f; };
}

Sdf Sector(Vector2 center, float inner, float outer, float fromDegrees, float toDegrees) {
    // The wedge reaches to three times the outer radius, so the straight chords between its
    // corners stay well outside the ring and only its two sides cut it. From 0 to 40 degrees the
    // corners lie at 0, 15, 30 and 40.
    const float reach = outer * 3.0f;
    std::vector<Vector2> wedge{center};
    for (float a = fromDegrees; a < toDegrees; a += 15.0f) wedge.push_back(Polar(center, reach, a));
    wedge.push_back(Polar(center, reach, toDegrees));
    return Intersect(Ring(center, (inner + outer) * 0.5f, outer - inner), Polygon(std::move(wedge)));
}

Sdf Star(Vector2 center, float outer, float inner, int points) {
    std::vector<Vector2> corners;
    // Corners alternate between tip and notch; five points give ten corners 36 degrees apart. The
    // first tip is at -90 degrees, towards smaller y, so it points up in a YAxis::Down picture and
    // down in a YAxis::Up one.
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(Polar(center, i % 2 == 0 ? outer : inner,
                                -90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
    return Polygon(std::move(corners));
}

Sdf Union(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::min(a(p), b(p)); };
}

Sdf Intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::max(a(p), b(p)); };
}

Sdf Subtract(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::max(a(p), -b(p)); };
}

Sdf Grow(Sdf a, float by) {
    return [a = std::move(a), by](Vector2 p) { return a(p) - by; };
}

Sdf Outline(Sdf a, float width) {
    // The band straddles the edge, half of the width on each side, so it reaches width / 2 beyond
    // the shape.
    return [a = std::move(a), width](Vector2 p) { return std::fabs(a(p)) - width * 0.5f; };
}

Sdf Rotate(Sdf shape, Vector2 pivot, float degrees) {
    // The sample is turned backwards, which makes the shape appear turned forwards: at 90 degrees
    // about the origin, the sample (0, 1) looks up the shape at (1, 0).
    const float r = -degrees * engine::math::kDeg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return [shape = std::move(shape), pivot, c, s](Vector2 p) {
        const Vector2 d = p - pivot;
        return shape(pivot + Vector2(c * d.x - s * d.y, s * d.x + c * d.y));
    };
}

Painter::Painter(int width, int height, YAxis axis)
    : mWidth(width), mHeight(height), mAxis(axis), mPixels(static_cast<std::size_t>(width * height), Color::Clear()) {}

Vector2 Painter::Centre(int x, int row) const {
    // With YAxis::Down and a height of 140, row 0, the bottom one, samples y = 139.5.
    const int y = mAxis == YAxis::Up ? row : mHeight - 1 - row;
    return Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
}

// Pictures are painted in tiles of 8 x 8 pixels: one sample at a tile's
// centre tells when the whole tile lies clear outside or inside the shape
// (a shape changes at most one per pixel), so most of a picture costs one
// evaluation a tile instead of one a pixel.
constexpr int kTile = 8;
// The farthest pixel centre from its tile's centre, with the half pixel of
// antialiasing.
constexpr float kTileReach = 3.5f * 1.41422f + 0.5f;

template <class Op>
void Painter::Cover(const Sdf& shape, Op apply) {
    for (int top = 0; top < mHeight; top += kTile) {
        const int rows = std::min(kTile, mHeight - top);
        for (int left = 0; left < mWidth; left += kTile) {
            const int columns = std::min(kTile, mWidth - left);
            // Averaging the first and last pixel centres finds the middle for either axis
            // direction and for the cut-off tiles at the right and last rows: a full tile at 0
            // spans 0.5 to 7.5 and is sampled at 4.
            const Vector2 first = Centre(left, top);
            const Vector2 last = Centre(left + columns - 1, top + rows - 1);
            const float middle = shape((first + last) * 0.5f);
            if (middle > kTileReach) continue;
            const bool solid = middle < -kTileReach;
            for (int row = top; row < top + rows; ++row)
                for (int x = left; x < left + columns; ++x) {
                    // Coverage falls from 1 to 0 across one pixel: distance -0.5 gives 1, an edge
                    // through the centre gives 0.5, and 0.5 gives 0.
                    const float coverage = solid ? 1.0f : engine::math::Clamp01(0.5f - shape(Centre(x, row)));
                    if (coverage > 0.0f) apply(row, mPixels[static_cast<std::size_t>(row * mWidth + x)], coverage);
                }
        }
    }
}

template <class F>
void Painter::Blend(const Sdf& shape, F colourAt) {
    Cover(shape, [&](int row, Color& dst, float coverage) {
        Color src = colourAt(row);
        src.a *= coverage;
        // Source-over for straight alpha. Dividing by outA keeps the colour free of the
        // transparent ground: half-covered red on a clear pixel stays pure red with alpha 0.5. The
        // early return avoids dividing by zero when both are transparent.
        const float outA = src.a + dst.a * (1.0f - src.a);
        if (outA <= 0.0f) return;
        const auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1.0f - src.a)) / outA; };
        dst = Color(mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA);
    });
}

void Painter::Fill(const Sdf& shape, Color color) {
    Blend(shape, [&](int) { return color; });
}

void Painter::FillGradient(const Sdf& shape, Color bottom, Color top) {
    const float h = static_cast<float>(mHeight);
    Blend(shape, [&](int row) {
        // The gradient spans the whole picture, not the shape, and follows texture rows, so bottom
        // means the picture's bottom with either axis.
        const float t = (static_cast<float>(row) + 0.5f) / h;
        return Color(engine::math::Lerp(bottom.r, top.r, t), engine::math::Lerp(bottom.g, top.g, t),
                     engine::math::Lerp(bottom.b, top.b, t), engine::math::Lerp(bottom.a, top.a, t));
    });
}

void Painter::Shape(const Sdf& shape, Color color, float outline) {
    // The grown ink shape goes down first and the colour covers its inside, leaving a rim; a
    // translucent colour would let the ink show through.
    Fill(Grow(shape, outline), kInk);
    Fill(shape, color);
}

void Painter::Erase(const Sdf& shape) {
    Cover(shape, [](int, Color& dst, float coverage) { dst.a *= 1.0f - coverage; });
}

std::vector<std::uint8_t> Painter::Rgba() const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(mPixels.size() * 4);
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(engine::math::Clamp01(v) * 255.0f)); };
    for (const Color& c : mPixels) {
        rgba.push_back(byte(c.r));
        rgba.push_back(byte(c.g));
        rgba.push_back(byte(c.b));
        rgba.push_back(byte(c.a));
    }
    return rgba;
}

std::shared_ptr<engine::Texture> Painter::ToTexture(std::string name) const {
    return std::make_shared<engine::Texture>(std::move(name), mWidth, mHeight, Rgba());
}

std::shared_ptr<engine::Texture> Painter::Deferred(std::string name, int width, int height, YAxis axis,
                                                   std::function<void(Painter&)> draw) {
    // draw is stored in the texture's callback and may run long after this call, so whatever it
    // captures by reference must live as long.
    return std::make_shared<engine::Texture>(std::move(name), width, height,
                                             [width, height, axis, draw = std::move(draw)] {
                                                 Painter painter(width, height, axis);
                                                 draw(painter);
                                                 return painter.Rgba();
                                             });
}

}  // namespace content::paint
