#pragma once
// Draws the 3D scene from a flat list: the four lit shader roles, unlit and
// additive particles, up to eight lights, opaque front to back and
// transparent back to front. Everything arrives in the runtime's left-handed
// y-up +z-forward world; the one conversion to GL happens here (the
// projection maps +z forward into GL's clip space, and front faces are the
// clockwise ones).

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine::sdl {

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

// Each object takes the first lights of the list that light its layer, as
// many as the quality level allows (2, 4, 8); only the first 32 lights of a
// pass are considered.

// One camera-facing quad of a particle system.
struct ParticleItem {
    Vector3 position{0.0f};
    float size = 1.0f;
    float rotation = 0.0f;  // degrees about the view axis
    Color color = Color::White();
};

class SceneRenderer {
public:
    static constexpr int kMaxLights = 8;

    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Ready() const;
    // Where the game's picture starts in the window (its bottom-left corner
    // in window pixels); the sizes given to Draw are the picture's.
    void SetOrigin(int x, int y);

    // A camera's pass into the current framebuffer of the given pixel size.
    void Draw(const RenderView& view, int framebufferWidth, int framebufferHeight, std::span<const DrawItem> items,
              std::span<const LightItem> lights, Color ambient, int qualityLevel);
    // Billboards in the same camera, drawn after the transparent pass.
    void DrawParticles(const RenderView& view, std::span<const ParticleItem> particles, const Material& material);

    // The standard left-handed perspective and orthographic projections
    // into GL clip space.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine::sdl
