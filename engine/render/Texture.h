#pragma once
// Pictures as data: textures (RGBA, 8 bits a channel, row 0 at the bottom),
// sprites cut from them and cube maps. The desktop backend uploads them and
// re-uploads when Version() changes (a stamp: see Stamp.h).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Stamp.h"
#include "engine/resources/Resources.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

// Lets a backend hang its GPU object on an asset without the asset knowing.
class BackendSlot {
public:
    void* Get() const { return mData.get(); }
    void Set(std::shared_ptr<void> data) const { mData = std::move(data); }

private:
    mutable std::shared_ptr<void> mData;
};

class Texture final : public Asset {
public:
    // Makes the RGBA bytes of a texture whose pixels are made on first use.
    using PixelSource = std::function<std::vector<std::uint8_t>()>;

    Texture() = default;
    Texture(std::string name, int width, int height);
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    // Its size is known now, its pixels are made when something first reads
    // or changes them (a drawn picture nobody shows is never drawn).
    Texture(std::string name, int width, int height, PixelSource source);
    static std::shared_ptr<Texture> Solid(std::string name, Color color, int size = 4);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    const std::vector<std::uint8_t>& Pixels() const {
        MakePixels();
        return mPixels;
    }
    std::vector<std::uint8_t>& MutablePixels() {
        MakePixels();
        mVersion = NewRenderStamp();
        return mPixels;
    }
    // Whether the pixels exist yet (false only before a deferred texture's first use).
    bool HasPixels() const { return !mSource; }
    Color GetPixel(int x, int y) const;  // clamped to the edges
    void SetPixel(int x, int y, Color c);
    // Normalised coordinates, bilinear.
    Color GetPixelBilinear(float u, float v) const;
    void Fill(Color c);

    FilterMode Filter() const { return mFilter; }
    void SetFilter(FilterMode f) {
        mFilter = f;
        mVersion = NewRenderStamp();
    }
    WrapMode Wrap() const { return mWrap; }
    void SetWrap(WrapMode w) {
        mWrap = w;
        mVersion = NewRenderStamp();
    }
    bool Mipmaps() const { return mMipmaps; }
    void SetMipmaps(bool m) {
        mMipmaps = m;
        mVersion = NewRenderStamp();
    }

    std::uint64_t Version() const { return mVersion; }
    const BackendSlot& Backend() const { return mBackend; }

private:
    void MakePixels() const {
        if (mSource) MakeDeferredPixels();
    }
    void MakeDeferredPixels() const;

    int mWidth = 0;
    int mHeight = 0;
    mutable std::vector<std::uint8_t> mPixels;
    mutable PixelSource mSource;
    FilterMode mFilter = FilterMode::Bilinear;
    WrapMode mWrap = WrapMode::Clamp;
    bool mMipmaps = false;
    std::uint64_t mVersion = NewRenderStamp();
    BackendSlot mBackend;
};

// A rectangle of a texture with a pivot and nine-slice borders.
class Sprite final : public Asset {
public:
    Sprite() = default;
    // rect in texture pixels (y from the bottom); pivot normalised within the
    // rect; border left, bottom, right, top in pixels.
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           Vector4 border = Vector4(0.0f), float pixelsPerUnit = 100.0f);
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture,
                                          Vector4 border = Vector4(0.0f));

    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    const Rect& TextureRect() const { return mRect; }
    Vector2 Pivot() const { return mPivot; }
    Vector4 Border() const { return mBorder; }
    float PixelsPerUnit() const { return mPixelsPerUnit; }
    // Texture coordinates of the rect corners.
    Vector4 UV() const;  // u0, v0, u1, v1

private:
    std::shared_ptr<Texture> mTexture;
    Rect mRect;
    Vector2 mPivot{0.5f, 0.5f};
    Vector4 mBorder{0.0f};
    float mPixelsPerUnit = 100.0f;
};

// Six square faces: +X, -X, +Y, -Y, +Z, -Z.
class CubeMap final : public Asset {
public:
    CubeMap() = default;
    CubeMap(std::string name, int size);
    int Size() const { return mSize; }
    std::vector<std::uint8_t>& Face(int i) {
        mVersion = NewRenderStamp();
        return mFaces[static_cast<std::size_t>(i)];
    }
    const std::vector<std::uint8_t>& Face(int i) const { return mFaces[static_cast<std::size_t>(i)]; }
    // The colour seen along a direction (nearest texel).
    Color Sample(const Vector3& direction) const;
    std::uint64_t Version() const { return mVersion; }
    const BackendSlot& Backend() const { return mBackend; }

private:
    int mSize = 0;
    std::array<std::vector<std::uint8_t>, 6> mFaces;
    std::uint64_t mVersion = NewRenderStamp();
    BackendSlot mBackend;
};

}  // namespace engine
