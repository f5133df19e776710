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
#include "engine/render/FrameList.h"

namespace engine::sdl {

// Each object takes the first lights of the list that light its layer, as
// many as the quality level allows (2, 4, 8); only the first 32 lights of a
// pass are considered. Of those, the point and spot lights whose range does
// not reach the object are left out, as they add nothing to it.
//
// Lit objects draw with a program made for their role, whether their
// material has a texture and the kinds of their lights in order, built the
// first time that set is asked for: its light terms are written out one by
// one, with no loop over a light count and no branch on a light's kind. The
// general programs, which loop over whatever lights they are given, draw the
// same picture to within a unit a channel and remain as the reference.
enum class LightingPrograms { Unrolled, General };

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

    void SetLightingPrograms(LightingPrograms programs);
    // The unrolled programs built so far (one per role and set of light kinds).
    std::size_t UnrolledProgramCount() const;

    // What the draws since the last reset handed the rasteriser.
    const DrawCounts& Counts() const;
    void ResetCounts();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine::sdl
