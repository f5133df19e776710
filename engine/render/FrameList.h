#pragma once
// What one frame draws, gathered from the world after its step: every
// enabled camera of the world, lowest depth first, with the renderers its
// culling mask takes (one item a sub-mesh, the last material serving the
// sub-meshes beyond the list) and the particle systems it sees; the lights
// and the ambient colour they are lit by. The desktop renderer draws exactly
// this, and gathering needs no GL, so a test can count a view's triangles
// headless.
//
// Beside the lists, a record of everything that decides the picture, bit for
// bit: cameras, transforms, meshes, materials and their textures by their
// stamps, lights, particles. Two frames with equal records draw the same
// pixels, which is how the window loop knows a frame need not be drawn.
//
// Everything is in the runtime's left-handed y-up +z-forward world.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class World;

struct RenderView {
    Matrix4x4 view{1.0f};        // world to camera space (left-handed, +z forward)
    Matrix4x4 projection{1.0f};  // camera space to GL clip space
    Vector3 position{0.0f};
    Rect viewport{0, 0, 1, 1};  // normalised, origin bottom-left
    bool clearColor = true;
    bool clearDepth = true;
    Color background = Color::Black();
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 model{1.0f};
    int submesh = 0;
    int layer = 0;  // lit by the lights whose mask holds it
};

enum class LightKind { Directional, Point, Spot };

struct LightItem {
    LightKind kind = LightKind::Directional;
    Vector3 position{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  // where the light shines
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // full cone, degrees
    int cullingMask = -1;     // layers it lights
};

// One camera-facing quad of a particle system.
struct ParticleItem {
    Vector3 position{0.0f};
    float size = 1.0f;
    float rotation = 0.0f;  // degrees about the view axis
    Color color = Color::White();
};

// What the rasteriser is handed: triangles and draw calls.
struct DrawCounts {
    std::int64_t triangles = 0;
    int drawCalls = 0;
    DrawCounts& operator+=(const DrawCounts& o) {
        triangles += o.triangles;
        drawCalls += o.drawCalls;
        return *this;
    }
    bool operator==(const DrawCounts&) const = default;
};

// Triangles of one sub-mesh as a renderer draws them (none for an empty mesh
// or a sub-mesh it does not have).
std::int64_t SubmeshTriangles(const Mesh& mesh, int submesh);

// A bit-for-bit account of values, compared whole.
class FrameRecord {
public:
    void Clear() { mWords.clear(); }
    // Plain values only (numbers, pointers, the math types): their bytes
    // are taken as they lie, so a type with padding must be added field by
    // field.
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
        const std::size_t at = mWords.size();
        mWords.resize(at + sizeof(T) / 4);
        std::memcpy(mWords.data() + at, &value, sizeof(T));
    }
    void Add(bool value) { Add(static_cast<std::uint32_t>(value)); }
    std::size_t Words() const { return mWords.size(); }
    bool operator==(const FrameRecord&) const = default;

private:
    std::vector<std::uint32_t> mWords;
};

class FrameList {
public:
    struct Particles {
        const Material* material = nullptr;  // null: the default additive one
        std::uint32_t first = 0, count = 0;
    };
    struct Pass {
        RenderView view;
        std::uint32_t firstItem = 0, itemCount = 0;
        std::uint32_t firstParticles = 0, particlesCount = 0;
    };

    // Gathers what `world` draws now at the given quality (everything is
    // cleared first; the storage stays, so a steady frame does not allocate).
    // The projections follow the screen size of the moment.
    void Collect(const World& world, int qualityLevel);

    const std::vector<Pass>& Passes() const { return mPasses; }
    std::span<const DrawItem> Items(const Pass& pass) const {
        return std::span(mItems).subspan(pass.firstItem, pass.itemCount);
    }
    std::span<const Particles> ParticleSystems(const Pass& pass) const {
        return std::span(mSystems).subspan(pass.firstParticles, pass.particlesCount);
    }
    std::span<const ParticleItem> Quads(const Particles& system) const {
        return std::span(mQuads).subspan(system.first, system.count);
    }
    const std::vector<LightItem>& Lights() const { return mLights; }
    Color Ambient() const { return mAmbient; }
    int QualityLevel() const { return mQuality; }

    // What drawing every pass hands the rasteriser: each item's sub-mesh,
    // and each particle system's quads (two triangles each) in one call.
    DrawCounts Counts() const;
    const FrameRecord& Record() const { return mRecord; }

private:
    void RecordItem(const DrawItem& item);

    std::vector<Pass> mPasses;
    std::vector<DrawItem> mItems;
    std::vector<Particles> mSystems;
    std::vector<ParticleItem> mQuads;
    std::vector<LightItem> mLights;
    Color mAmbient = Color::Black();
    int mQuality = 0;
    FrameRecord mRecord;
};

}  // namespace engine
