/*
 * Stores pictures in main memory and answers colour lookups on them. A texture starts zeroed, with
 * given bytes, or with a source that MakePixels runs when the pixels are first needed. Pixels are
 * four bytes each, row after row, so a pixel starts at (y * width + x) * 4. Edits to a texture
 * take a new stamp, which tells a backend to upload again. Sprites turn a pixel rectangle into
 * texture coordinates, and cube maps turn a direction into a face and texel.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Clamps, then rounds to nearest: 0.5 becomes 127.5 and is stored as 128, while 1.7 is stored as
// 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }
}  // namespace

// Negative sizes become 0. The byte count reads mWidth and mHeight, so both must stay declared
// before mPixels.
Texture::Texture(std::string name, int width, int height)
    : Asset(std::move(name)),
      mWidth(std::max(0, width)),
      mHeight(std::max(0, height)),
      mPixels(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight) * 4, 0) {}

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : Asset(std::move(name)), mWidth(std::max(0, width)), mHeight(std::max(0, height)), mPixels(std::move(rgba)) {
    // Short data is padded with zeros and long data cut, so the offsets computed from width and
    // height stay inside the buffer: 2 by 2 needs 16 bytes.
    mPixels.resize(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight) * 4, 0);
}

Texture::Texture(std::string name, int width, int height, PixelSource source)
    : Asset(std::move(name)), mWidth(std::max(0, width)), mHeight(std::max(0, height)), mSource(std::move(source)) {}

// Const because reading can trigger it; the members it changes are mutable. The stamp stays the
// same, since making the pixels is not an edit.
void Texture::MakeDeferredPixels() const {
    // Taken out first: the source runs once, whatever it reads.
    const PixelSource source = std::move(mSource);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; MakePixels
    // and HasPixels both test it.
    mSource = nullptr;
    mPixels = source();
    mPixels.resize(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight) * 4, 0);
}

std::shared_ptr<Texture> Texture::Solid(std::string name, Color color, int size) {
    auto t = std::make_shared<Texture>(std::move(name), size, size);
    t->Fill(color);
    return t;
}

Color Texture::GetPixel(int x, int y) const {
    // Must precede the clamps, whose upper bound would be -1 for an empty texture.
    if (mWidth == 0 || mHeight == 0) return Color::Clear();
    MakePixels();
    x = std::clamp(x, 0, mWidth - 1);
    y = std::clamp(y, 0, mHeight - 1);
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)) * 4;
    return {mPixels[i] / 255.0f, mPixels[i + 1] / 255.0f, mPixels[i + 2] / 255.0f, mPixels[i + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    // Writes outside are ignored, unlike reads, which clamp. Returning here also avoids making
    // deferred pixels or taking a stamp for nothing.
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    MakePixels();
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)) * 4;
    mPixels[i] = ToByte(c.r);
    mPixels[i + 1] = ToByte(c.g);
    mPixels[i + 2] = ToByte(c.b);
    mPixels[i + 3] = ToByte(c.a);
    // One stamp per call; for bulk edits MutablePixels takes a single stamp for the whole batch.
    mVersion = NewRenderStamp();
}

Color Texture::GetPixelBilinear(float u, float v) const {
    // Texel centres lie at half steps, hence the 0.5: with width 4, u = 0.5 gives fx = 1.5, an
    // even mix of texels 1 and 2.
    const float fx = u * static_cast<float>(mWidth) - 0.5f;
    const float fy = v * static_cast<float>(mHeight) - 0.5f;
    // Floor, not a plain cast, matters below zero: u = 0 gives fx = -0.5, so x0 = -1 and tx = 0.5.
    // GetPixel clamps -1 to 0, so both samples are the edge texel. The wrap mode plays no part.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    auto mix = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    const Color bottom = mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return mix(bottom, top, ty);
}

void Texture::Fill(Color c) {
    // Every pixel is overwritten: nothing deferred needs making first.
    mSource = nullptr;
    // A deferred texture has no bytes yet, so the buffer is sized before the loop.
    mPixels.resize(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight) * 4, 0);
    const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (std::size_t i = 0; i + 3 < mPixels.size(); i += 4)
        std::copy(px, px + 4, mPixels.begin() + static_cast<std::ptrdiff_t>(i));
    mVersion = NewRenderStamp();
}

// ---------------------------------------------------------------------------

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, Vector4 border,
               float pixelsPerUnit)
    : Asset(std::move(name)),
      mTexture(std::move(texture)),
      mRect(rect),
      mPivot(pivot),
      mBorder(border),
      mPixelsPerUnit(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, Vector4 border) {
    // Measured before the texture pointer is moved into the sprite below. A null texture gives an
    // empty rect.
    const Rect rect{0, 0, texture ? static_cast<float>(texture->Width()) : 0.0f,
                    texture ? static_cast<float>(texture->Height()) : 0.0f};
    return std::make_shared<Sprite>(std::move(name), std::move(texture), rect, Vector2(0.5f), border);
}

Vector4 Sprite::UV() const {
    // Falls back to the full range instead of dividing by zero. Otherwise a rect spanning x 32 to
    // 64 of a 128 wide texture gives u 0.25 to 0.5.
    if (!mTexture || mTexture->Width() == 0 || mTexture->Height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(mTexture->Width());
    const float h = static_cast<float>(mTexture->Height());
    return {mRect.x / w, mRect.y / h, mRect.xMax() / w, mRect.yMax() / h};
}

// ---------------------------------------------------------------------------

CubeMap::CubeMap(std::string name, int size) : Asset(std::move(name)), mSize(std::max(1, size)) {
    // Faces start opaque white, with at least one texel each.
    for (auto& f : mFaces) f.assign(static_cast<std::size_t>(mSize) * static_cast<std::size_t>(mSize) * 4, 255);
}

Color CubeMap::Sample(const Vector3& d) const {
    const Vector3 a = glm::abs(d);
    int face = 0;
    float u = 0.0f, v = 0.0f, m = 1.0f;
    if (a.x >= a.y && a.x >= a.z) {
        face = d.x > 0 ? 0 : 1;
        m = a.x;
        u = d.x > 0 ? -d.z : d.z;
        v = d.y;
    } else if (a.y >= a.z) {
        face = d.y > 0 ? 2 : 3;
        m = a.y;
        u = d.x;
        v = d.y > 0 ? -d.z : d.z;
    } else {
        face = d.z > 0 ? 4 : 5;
        m = a.z;
        u = d.z > 0 ? d.x : -d.x;
        v = d.y;
    }
    // A zero vector points at no face and would divide by zero below.
    if (m <= 0.0f) return Color::Black();
    // The far edge, u / m = 1, computes to mSize itself, so the clamp pulls it back to the last
    // texel.
    const int x = std::clamp(static_cast<int>((u / m * 0.5f + 0.5f) * static_cast<float>(mSize)), 0, mSize - 1);
    const int y = std::clamp(static_cast<int>((v / m * 0.5f + 0.5f) * static_cast<float>(mSize)), 0, mSize - 1);
    const auto& px = mFaces[static_cast<std::size_t>(face)];
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(mSize) + static_cast<std::size_t>(x)) * 4;
    return {px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f, px[i + 3] / 255.0f};
}

}  // namespace engine
