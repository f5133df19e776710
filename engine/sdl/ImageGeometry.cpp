/*
 * Cuts an interface image into four-cornered pieces with texture coordinates, in the rect's own
 * units. Sliced and tiled images are laid out here from the sprite's borders and size and return
 * early. Simple and filled ones fall through to the outline the widget itself gives, split into a
 * fan of triangles. Pieces are appended, so the caller clears `out` when it wants a fresh list.
 */
#include "engine/sdl/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Graphic.h"

namespace engine::sdl {
namespace {

// Texture coordinates of a point of the rect, for a sprite's uv box.
Vector2 UvAt(const Rect& rect, const Vector4& uv, Vector2 p) {
    // A rect without width or height maps to the start of the uv box instead of dividing by zero.
    // With x 10 and width 20, a point at 15 lies a quarter of the way across, so a box from 0.5 to
    // 1 gives 0.625.
    const float fx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float fy = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return {uv.x + (uv.z - uv.x) * fx, uv.y + (uv.w - uv.y) * fy};
}

// Corners run from p0 along y, across to p1 and back, the same order the text glyphs use.
void Quad(std::vector<LocalVertex>& out, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1) {
    out.push_back({{p0.x, p0.y}, {uv0.x, uv0.y}});
    out.push_back({{p0.x, p1.y}, {uv0.x, uv1.y}});
    out.push_back({{p1.x, p1.y}, {uv1.x, uv1.y}});
    out.push_back({{p1.x, p0.y}, {uv1.x, uv0.y}});
}

constexpr int kMaxTiles = 4096;

}  // namespace

void BuildImageQuads(const Image& image, const Rect& rect, float unitsPerSpritePixel, std::vector<LocalVertex>& out) {
    const Sprite* sprite = image.sprite.get();
    const Vector4 uv = sprite != nullptr ? sprite->UV() : Vector4(0, 0, 1, 1);
    const Vector2 spriteSize =
        sprite != nullptr ? Vector2(sprite->TextureRect().width, sprite->TextureRect().height) * unitsPerSpritePixel
                          : Vector2(0.0f);
    // Slicing and tiling read the sprite through its pointer, so without one both become simple.
    const ImageType type = sprite == nullptr && image.type != ImageType::Filled ? ImageType::Simple : image.type;
    switch (type) {
        case ImageType::Simple:
        case ImageType::Filled:
            break;
        case ImageType::Sliced: {
            // Borders in units, shrunk together when the rect is too small for them.
            Vector4 b = sprite->Border() * unitsPerSpritePixel;  // left, bottom, right, top
            // Borders of 20 and 20 in a rect 30 wide shrink by 0.75 to 15 each. The middle column
            // is then empty and is skipped below.
            const float sx = b.x + b.z > rect.width && b.x + b.z > 0 ? rect.width / (b.x + b.z) : 1.0f;
            const float sy = b.y + b.w > rect.height && b.y + b.w > 0 ? rect.height / (b.y + b.w) : 1.0f;
            b.x *= sx, b.z *= sx, b.y *= sy, b.w *= sy;
            const Rect& tr = sprite->TextureRect();
            const float tw = static_cast<float>(std::max(sprite->GetTexture() ? sprite->GetTexture()->Width() : 1, 1));
            const float th = static_cast<float>(std::max(sprite->GetTexture() ? sprite->GetTexture()->Height() : 1, 1));
            const Vector4 pb = sprite->Border();
            const std::array<float, 4> xs{rect.x, rect.x + b.x, rect.xMax() - b.z, rect.xMax()};
            const std::array<float, 4> ys{rect.y, rect.y + b.y, rect.yMax() - b.w, rect.yMax()};
            // The texture side uses the sprite's unshrunk borders in pixels, so a squeezed corner
            // still shows the whole corner of the sprite.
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
            // A tile without size would never move the loops on. Past the limit, as with 10 by 10
            // tiles in a 1000 by 1000 rect (10000 tiles), one stretched quad stands in.
            if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f ||
                (rect.width / spriteSize.x) * (rect.height / spriteSize.y) > kMaxTiles) {
                Quad(out, {rect.x, rect.y}, {rect.xMax(), rect.yMax()}, {uv.x, uv.y}, {uv.z, uv.w});
                return;
            }
            // The small tolerance keeps rounding in the running sum from adding a sliver of a tile
            // at the far edge. A rect 25 wide with tiles of 10 gets tiles at 0, 10 and 20, the
            // last with half the uv width.
            for (float y = rect.y; y < rect.yMax() - 1e-4f; y += spriteSize.y)
                for (float x = rect.x; x < rect.xMax() - 1e-4f; x += spriteSize.x) {
                    // The last row and column show only the part of a tile that fits.
                    const float x1 = std::min(x + spriteSize.x, rect.xMax());
                    const float y1 = std::min(y + spriteSize.y, rect.yMax());
                    const float fu = (x1 - x) / spriteSize.x, fv = (y1 - y) / spriteSize.y;
                    Quad(out, {x, y}, {x1, y1}, {uv.x, uv.y}, {uv.x + (uv.z - uv.x) * fu, uv.y + (uv.w - uv.y) * fv});
                }
            return;
        }
    }
    // Simple and filled images: the widgets' own outline (the one pointers
    // hit), a fan around its first point.
    const Rect r = image.DrawRect(rect);
    // Texture coordinates are taken across this drawn rect, not the one passed in.
    const ImageShape shape = image.Shape(r);
    const auto& p = shape.points;
    // Four points give the triangles 0 1 2 and 0 2 3, each with its last corner doubled. Fewer
    // than three points draw nothing.
    for (int i = 1; i + 1 < shape.count; ++i) {
        const auto a = static_cast<std::size_t>(i), b = a + 1;
        for (const Vector2& v : {p[0], p[a], p[b], p[b]}) out.push_back({v, UvAt(r, uv, v)});
    }
}

}  // namespace engine::sdl
