/*
 * Shapes here are closures that return a distance for a point, and combining or rotating them
 * wraps one closure in another, so nothing is computed until a painter samples the result. Fill
 * and FillGradient both go through Blend, which visits the whole buffer and composites in call
 * order, so later calls cover earlier ones. Erase works on the same buffer but lowers alpha alone.
 * ToTexture comes last and converts the float pixels to bytes without changing the painter.
 */
#include "content/canvas/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace content {

namespace sdf {

Shape Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return glm::length(p - centre) - radius; };
}

// The radius runs along the middle of the band: radius 20 with width 4 covers distances 18 to 22
// from the centre.
Shape Ring(Vector2 centre, float radius, float width) {
    return [=](Vector2 p) { return std::fabs(glm::length(p - centre) - radius) - width * 0.5f; };
}

Shape RoundedBox(Vector2 centre, Vector2 half, float radius) {
    return [=](Vector2 p) {
        // Shrinking the box by the radius and growing it back below keeps the outer size at half.
        // With half 10 and radius 3, a point 10 right of the centre gives q = (3, -7) and a
        // distance of 3 - 3 = 0, exactly on the edge.
        const Vector2 q = glm::abs(p - centre) - half + Vector2(radius);
        return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape Segment(Vector2 a, Vector2 b, float width) {
    return [=](Vector2 p) {
        const Vector2 pa = p - a;
        const Vector2 ba = b - a;
        const float len2 = glm::dot(ba, ba);
        // When both ends coincide, h stays 0 and the stroke becomes a dot instead of dividing by
        // zero.
        const float h = len2 > 0.0f ? engine::math::Clamp01(glm::dot(pa, ba) / len2) : 0.0f;
        return glm::length(pa - ba * h) - width * 0.5f;
    };
}

// Needs at least one point, and neighbouring points that differ, because each edge's squared
// length is a divisor.
Shape Polygon(std::vector<Vector2> points) {
    return [pts = std::move(points)](Vector2 p) {
        const std::size_t n = pts.size();
        float d = glm::dot(p - pts[0], p - pts[0]);
        float s = 1.0f;
        for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            const Vector2 e = pts[j] - pts[i];
            const Vector2 w = p - pts[i];
            const Vector2 b = w - e * engine::math::Clamp01(glm::dot(w, e) / glm::dot(e, e));
            d = std::min(d, glm::dot(b, b));
            const bool c1 = p.y >= pts[i].y;
            const bool c2 = p.y < pts[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            // Each edge crossed by the horizontal ray from p flips the sign, so an odd number of
            // crossings means inside.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

Shape Union(Shape a, Shape b) {
    return [=](Vector2 p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
    return [=](Vector2 p) { return std::max(a(p), -b(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [=](Vector2 p) { return std::max(a(p), b(p)); };
}

Shape Rotate(Shape shape, Vector2 pivot, float degrees) {
    // The sample point is turned backwards, which makes the shape appear turned forwards.
    const float r = -degrees * engine::math::kDeg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return [=](Vector2 p) {
        const Vector2 d = p - pivot;
        return shape(pivot + Vector2(c * d.x - s * d.y, s * d.x + c * d.y));
    };
}

}  // namespace sdf

Painter::Painter(int width, int height)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width * height), Color::Clear()) {}

template <class F>
void Painter::Blend(const Shape& shape, F colourAt) {
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // An edge through the pixel centre gives half coverage; half a pixel further in or out
            // gives 1 or 0.
            const float coverage = engine::math::Clamp01(0.5f - shape(p));
            if (coverage <= 0.0f) continue;
            Color src = colourAt(p);
            src.a *= coverage;
            Color& dst = mPixels[static_cast<std::size_t>(y * mWidth + x)];
            const float outA = src.a + dst.a * (1.0f - src.a);
            // Skipping fully transparent results keeps mix from dividing by zero.
            if (outA <= 0.0f) continue;
            auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1.0f - src.a)) / outA; };
            dst = Color(mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA);
        }
    }
}

void Painter::Fill(const Shape& shape, Color color) {
    Blend(shape, [&](Vector2) { return color; });
}

void Painter::FillGradient(const Shape& shape, Color bottom, Color top) {
    const float h = static_cast<float>(mHeight);
    Blend(shape, [&](Vector2 p) {
        // The gradient spans the whole canvas height, not the shape, so a small shape shows just
        // its slice of it.
        const float t = p.y / h;
        return Color(engine::math::Lerp(bottom.r, top.r, t), engine::math::Lerp(bottom.g, top.g, t),
                     engine::math::Lerp(bottom.b, top.b, t), engine::math::Lerp(bottom.a, top.a, t));
    });
}

void Painter::Erase(const Shape& shape) {
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float coverage = engine::math::Clamp01(0.5f - shape(p));
            mPixels[static_cast<std::size_t>(y * mWidth + x)].a *= 1.0f - coverage;
        }
    }
}

std::shared_ptr<engine::Texture> Painter::ToTexture(std::string name) const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(mPixels.size() * 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(engine::math::Clamp01(v) * 255.0f)); };
    for (const Color& c : mPixels) {
        rgba.push_back(byte(c.r));
        rgba.push_back(byte(c.g));
        rgba.push_back(byte(c.b));
        rgba.push_back(byte(c.a));
    }
    return std::make_shared<engine::Texture>(std::move(name), mWidth, mHeight, std::move(rgba));
}

}  // namespace content
