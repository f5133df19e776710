#include "engine/sdl/WorldRenderer.h"

#include "engine/core/Platform.h"
#include "engine/scene/World.h"
#include "engine/sdl/CanvasRenderer.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/SceneRenderer.h"

namespace engine::sdl {

struct WorldRenderer::Impl {
    SceneRenderer scene;
    CanvasRenderer canvas;
    std::vector<DrawItem> items;
    std::vector<LightItem> lights;
    std::vector<ParticleItem> particles;
};

WorldRenderer::WorldRenderer() : mImpl(std::make_unique<Impl>()) {}
WorldRenderer::~WorldRenderer() = default;
bool WorldRenderer::Ready() const { return mImpl->scene.Ready() && mImpl->canvas.Ready(); }
SceneRenderer& WorldRenderer::Scene() { return mImpl->scene; }
CanvasRenderer& WorldRenderer::Canvas() { return mImpl->canvas; }

void WorldRenderer::Render(const World& world, int width, int height) {
    (void)world;
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace engine::sdl
