/*
 * Builds shapes as functions that return a signed distance, and rasterises them into a square
 * pixel buffer. The makers return closures that own copies of their inputs, so shapes can be
 * nested and kept after their sources are gone. Painter samples such a closure at pixel centres,
 * blends by coverage, and lets later fills lie over earlier ones. Rgba converts the finished
 * buffer to bytes and flips its rows.
 */
#include "content/units/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::paint {
namespace {

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa = p - a;
    const Vector2 ba = b - a;
    const float len = glm::dot(ba, ba);
    // Clamping keeps the nearest point on the segment, and a zero-length segment falls back to a.
    // From (0,0) to (10,0), the point (13,4) gives 1.3, clamped to 1, and so a distance of 5.
    const float h = len > 0.0f ? std::clamp(glm::dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

}  // namespace

Vector2 Polar(Vector2 center, float radius, float degrees) {
    const float a = degrees * engine::math::kDeg2Rad;
    // With y pointing down, 90 degrees lies below the centre and -90 above it.
    return center + Vector2(std::cos(a), std::sin(a)) * radius;
}

Sdf Circle(Vector2 center, float radius) {
    return [=](Vector2 p) { return glm::length(p - center) - radius; };
}

Sdf Box(Vector2 center, Vector2 half, float radius, float degrees) {
    // The sample point is turned back into the box's own frame instead of turning the box, hence
    // the minus sign.
    const float a = -degrees * engine::math::kDeg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return [=](Vector2 p) {
        const Vector2 d0 = p - center;
        const Vector2 local(c * d0.x - s * d0.y, s * d0.x + c * d0.y);
        // The radius is taken off the half extents here and given back at the end, so rounding
        // doesn't enlarge the box. With half (10,5) and radius 2, local (10,0) gives q = (2,-3)
        // and a distance of 0, right on the edge.
        const Vector2 q = glm::abs(local) - half + Vector2(radius);
        return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Sdf Capsule(Vector2 a, Vector2 b, float radius) {
    return [=](Vector2 p) { return SegmentDistance(p, a, b) - radius; };
}

Sdf Polyline(const std::vector<Vector2>& points, float radius) {
    return [=](Vector2 p) {
        float d = std::numeric_limits<float>::max();
        // With fewer than two points the loop never runs, and the huge starting distance leaves
        // the shape empty.
        for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
        return d - radius;
    };
}

Sdf Polygon(std::vector<Vector2> points) {
    return [points = std::move(points)](Vector2 p) {
        float d = std::numeric_limits<float>::max();
        bool inside = false;
        // j trails i and starts at the last point, which closes the outline without repeating a
        // corner.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[i];
            const Vector2 b = points[j];
            d = std::min(d, SegmentDistance(p, a, b));
            // Even-odd test: each edge crossed to the right of p flips the state, so winding order
            // doesn't matter. The y comparison rejects horizontal edges before the division by
            // their zero height.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -d : d;
    };
}

Sdf Ring(Vector2 center, float radius, float width) {
    return [=](Vector2 p) { return std::fabs(glm::length(p - center) - radius) - width * 0.5f; };
}

Sdf Sector(Vector2 center, float inner, float outer, float fromDegrees, float toDegrees) {
    // The wedge reaches well past the ring, so its straight 15-degree chords never cut into the
    // outer arc.
    const float reach = outer * 3.0f;
    std::vector<Vector2> wedge{center};
    for (float a = fromDegrees; a < toDegrees; a += 15.0f) wedge.push_back(Polar(center, reach, a));
    wedge.push_back(Polar(center, reach, toDegrees));
    return Intersect(Ring(center, (inner + outer) * 0.5f, outer - inner), Polygon(std::move(wedge)));
}

Sdf Star(Vector2 center, float outer, float inner, int points) {
    std::vector<Vector2> corners;
    // Corners alternate between outer and inner radius, starting straight up. Five points give ten
    // corners, 36 degrees apart.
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
    return [a = std::move(a), width](Vector2 p) { return std::fabs(a(p)) - width * 0.5f; };
}

Painter::Painter(int size) : mSize(size), mPixels(static_cast<std::size_t>(size * size), Color::Clear()) {}

void Painter::Fill(const Sdf& shape, Color color) {
    for (int y = 0; y < mSize; ++y) {
        for (int x = 0; x < mSize; ++x) {
            const float d = shape(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // A pixel is fully covered at -0.5, half at 0 and not at all from 0.5 on.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            Color& dst = mPixels[static_cast<std::size_t>(y * mSize + x)];
            const float sa = color.a * coverage;
            const float outA = sa + dst.a * (1.0f - sa);
            if (outA <= 0.0f) continue;
            // Colours are stored without alpha multiplied in, so the sum is divided by the new
            // alpha. Half coverage over a clear pixel keeps the full colour at alpha 0.5 instead
            // of darkening it.
            const auto mix = [&](float s, float t) { return (s * sa + t * dst.a * (1.0f - sa)) / outA; };
            dst = Color(mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA);
        }
    }
}

void Painter::Shape(const Sdf& shape, Color color, float outline) {
    // The grown ink goes first; the shape then covers all of it but the rim.
    Fill(Grow(shape, outline), kInk);
    Fill(shape, color);
}

std::vector<std::uint8_t> Painter::Rgba() const {
    std::vector<std::uint8_t> out(mPixels.size() * 4);
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < mSize; ++y) {
        for (int x = 0; x < mSize; ++x) {
            const Color& c = mPixels[static_cast<std::size_t>(y * mSize + x)];
            // Flips the rows: at size 128, painted row 0 is written as row 127.
            const std::size_t at = static_cast<std::size_t>(((mSize - 1 - y) * mSize + x) * 4);
            out[at] = byte(c.r);
            out[at + 1] = byte(c.g);
            out[at + 2] = byte(c.b);
            out[at + 3] = byte(c.a);
        }
    }
    return out;
}

}  // namespace content::paint
