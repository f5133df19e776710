#include "engine/sdl/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Graphic.h"

namespace engine::sdl {
namespace {

// Texture coordinates of a point of the rect, for a sprite's uv box.
Vector2 UvAt(const Rect& rect, const Vector4& uv, Vector2 p) {
    const float fx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float fy = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return {uv.x + (uv.z - uv.x) * fx, uv.y + (uv.w - uv.y) * fy};
}

void Quad(std::vector<LocalVertex>& out, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1) {
    out.push_back({{p0.x, p0.y}, {uv0.x, uv0.y}});
    out.push_back({{p0.x, p1.y}, {uv0.x, uv1.y}});
    out.push_back({{p1.x, p1.y}, {uv1.x, uv1.y}});
    out.push_back({{p1.x, p0.y}, {uv1.x, uv0.y}});
}

// Where a ray from inside (or on the edge of) the rect leaves it.
Vector2 Exit(const Rect& r, Vector2 c, float degrees) {
    const Vector2 d{std::cos(degrees * math::kDeg2Rad), std::sin(degrees * math::kDeg2Rad)};
    float t = INFINITY;
    if (std::fabs(d.x) > 1e-6f) t = std::min(t, ((d.x > 0 ? r.xMax() : r.x) - c.x) / d.x);
    if (std::fabs(d.y) > 1e-6f) t = std::min(t, ((d.y > 0 ? r.yMax() : r.y) - c.y) / d.y);
    return c + d * std::max(t, 0.0f);
}

Rect KeepAspect(const Rect& rect, Vector2 spriteSize) {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    const float aspect = spriteSize.x / spriteSize.y;
    Rect r = rect;
    if (rect.width / rect.height > aspect) {
        r.width = rect.height * aspect;
        r.x += (rect.width - r.width) * 0.5f;
    } else {
        r.height = rect.width / aspect;
        r.y += (rect.height - r.height) * 0.5f;
    }
    return r;
}

constexpr int kMaxTiles = 4096;

}  // namespace

void AppendFan(const Rect& rect, Vector2 center, float startDegrees, float sweepDegrees, const Vector4& uv,
               std::vector<LocalVertex>& out) {
    if (std::fabs(sweepDegrees) < 1e-4f) return;
    // The fan's edge runs straight between rect corners, so the sweep's ends
    // and the corners it passes are all the points it needs.
    std::array<float, 6> angles{};
    std::size_t n = 0;
    angles[n++] = 0.0f;
    const std::array<Vector2, 4> corners{Vector2(rect.x, rect.y), Vector2(rect.x, rect.yMax()),
                                         Vector2(rect.xMax(), rect.yMax()), Vector2(rect.xMax(), rect.y)};
    for (const Vector2& k : corners) {
        const Vector2 d = k - center;
        if (glm::length(d) < 1e-4f) continue;
        float a = std::atan2(d.y, d.x) * math::kRad2Deg - startDegrees;
        // Offset along the sweep's direction, in 0..360.
        if (sweepDegrees < 0) a = -a;
        a = math::Repeat(a, 360.0f);
        if (a > 1e-3f && a < std::fabs(sweepDegrees) - 1e-3f) angles[n++] = a;
    }
    angles[n++] = std::fabs(sweepDegrees);
    std::sort(angles.begin(), angles.begin() + static_cast<std::ptrdiff_t>(n));
    const float sign = sweepDegrees < 0 ? -1.0f : 1.0f;
    const Vector2 centerUv = UvAt(rect, uv, center);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vector2 a = Exit(rect, center, startDegrees + sign * angles[i]);
        const Vector2 b = Exit(rect, center, startDegrees + sign * angles[i + 1]);
        out.push_back({center, centerUv});
        out.push_back({a, UvAt(rect, uv, a)});
        out.push_back({b, UvAt(rect, uv, b)});
        out.push_back({b, UvAt(rect, uv, b)});
    }
}

void BuildImageQuads(const Image& image, const Rect& rect, float unitsPerSpritePixel, std::vector<LocalVertex>& out) {
    const Sprite* sprite = image.sprite.get();
    const Vector4 uv = sprite != nullptr ? sprite->UV() : Vector4(0, 0, 1, 1);
    const Vector2 spriteSize =
        sprite != nullptr ? Vector2(sprite->TextureRect().width, sprite->TextureRect().height) * unitsPerSpritePixel
                          : Vector2(0.0f);
    const ImageType type = sprite == nullptr && image.type != ImageType::Filled ? ImageType::Simple : image.type;
    switch (type) {
        case ImageType::Simple: {
            const Rect r = image.preserveAspect ? KeepAspect(rect, spriteSize) : rect;
            Quad(out, {r.x, r.y}, {r.xMax(), r.yMax()}, {uv.x, uv.y}, {uv.z, uv.w});
            return;
        }
        case ImageType::Sliced: {
            // Borders in units, shrunk together when the rect is too small for them.
            Vector4 b = sprite->Border() * unitsPerSpritePixel;  // left, bottom, right, top
            const float sx = b.x + b.z > rect.width && b.x + b.z > 0 ? rect.width / (b.x + b.z) : 1.0f;
            const float sy = b.y + b.w > rect.height && b.y + b.w > 0 ? rect.height / (b.y + b.w) : 1.0f;
            b.x *= sx, b.z *= sx, b.y *= sy, b.w *= sy;
            const Rect& tr = sprite->TextureRect();
            const float tw = static_cast<float>(std::max(sprite->GetTexture() ? sprite->GetTexture()->Width() : 1, 1));
            const float th = static_cast<float>(std::max(sprite->GetTexture() ? sprite->GetTexture()->Height() : 1, 1));
            const Vector4 pb = sprite->Border();
            const std::array<float, 4> xs{rect.x, rect.x + b.x, rect.xMax() - b.z, rect.xMax()};
            const std::array<float, 4> ys{rect.y, rect.y + b.y, rect.yMax() - b.w, rect.yMax()};
            const std::array<float, 4> us{uv.x, (tr.x + pb.x) / tw, (tr.xMax() - pb.z) / tw, uv.z};
            const std::array<float, 4> vs{uv.y, (tr.y + pb.y) / th, (tr.yMax() - pb.w) / th, uv.w};
            for (std::size_t j = 0; j < 3; ++j)
                for (std::size_t i = 0; i < 3; ++i) {
                    if (i == 1 && j == 1 && !image.fillCenter) continue;
                    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                    Quad(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
                }
            return;
        }
        case ImageType::Tiled: {
            if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f ||
                (rect.width / spriteSize.x) * (rect.height / spriteSize.y) > kMaxTiles) {
                Quad(out, {rect.x, rect.y}, {rect.xMax(), rect.yMax()}, {uv.x, uv.y}, {uv.z, uv.w});
                return;
            }
            for (float y = rect.y; y < rect.yMax() - 1e-4f; y += spriteSize.y)
                for (float x = rect.x; x < rect.xMax() - 1e-4f; x += spriteSize.x) {
                    // The last row and column show only the part of a tile that fits.
                    const float x1 = std::min(x + spriteSize.x, rect.xMax());
                    const float y1 = std::min(y + spriteSize.y, rect.yMax());
                    const float fu = (x1 - x) / spriteSize.x, fv = (y1 - y) / spriteSize.y;
                    Quad(out, {x, y}, {x1, y1}, {uv.x, uv.y},
                         {uv.x + (uv.z - uv.x) * fu, uv.y + (uv.w - uv.y) * fv});
                }
            return;
        }
        case ImageType::Filled: break;
    }
    const Rect r = image.preserveAspect ? KeepAspect(rect, spriteSize) : rect;
    const float amount = image.FillAmount();
    if (amount <= 0.0f) return;
    const int origin = image.fillOrigin & 3;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            Vector2 p0{r.x, r.y}, p1{r.xMax(), r.yMax()};
            const int axis = image.fillMethod == FillMethod::Horizontal ? 0 : 1;
            const float length = (p1 - p0)[axis] * amount;
            if (origin == 0) p1[axis] = p0[axis] + length;  // from the left or the bottom
            else p0[axis] = p1[axis] - length;
            Quad(out, p0, p1, UvAt(r, uv, p0), UvAt(r, uv, p1));
            return;
        }
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360: break;
    }
    const float clockwise = image.fillClockwise ? -1.0f : 1.0f;
    // The fan's lowest angle for each origin (corners for 90, edges for 180).
    constexpr std::array<float, 4> kLow{0.0f, 270.0f, 180.0f, 90.0f};
    if (image.fillMethod == FillMethod::Radial360) {
        constexpr std::array<float, 4> kStart{270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        AppendFan(r, r.center(), kStart[static_cast<std::size_t>(origin)], clockwise * 360.0f * amount, uv, out);
        return;
    }
    const bool quarter = image.fillMethod == FillMethod::Radial90;
    const float span = quarter ? 90.0f : 180.0f;
    const std::array<Vector2, 4> centers =
        quarter ? std::array<Vector2, 4>{Vector2(r.x, r.y), Vector2(r.x, r.yMax()), Vector2(r.xMax(), r.yMax()),
                                         Vector2(r.xMax(), r.y)}
                : std::array<Vector2, 4>{Vector2(r.center().x, r.y), Vector2(r.x, r.center().y),
                                         Vector2(r.center().x, r.yMax()), Vector2(r.xMax(), r.center().y)};
    const float low = kLow[static_cast<std::size_t>(origin)];
    const float start = image.fillClockwise ? low + span : low;
    AppendFan(r, centers[static_cast<std::size_t>(origin)], start, clockwise * span * amount, uv, out);
}

}  // namespace engine::sdl
