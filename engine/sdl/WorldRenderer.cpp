#include "engine/sdl/WorldRenderer.h"

#include "engine/core/Platform.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "engine/sdl/CanvasRenderer.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/InterfacePass.h"
#include "engine/sdl/SceneRenderer.h"

namespace engine::sdl {

struct WorldRenderer::Impl {
    SceneRenderer scene;
    CanvasRenderer canvas;
    InterfacePass interface;
    // Reused every frame so a warm frame does not allocate.
    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> renderers;
    std::vector<ParticleSystem*> systems;
    std::vector<DrawItem> items;
    std::vector<LightItem> lights;
    std::vector<ParticleItem> particles;

    void DrawCamera(const World& world, const Camera& camera, int width, int height);
};

namespace {

LightItem ToItem(const Light& light) {
    LightItem item;
    item.kind = light.Type() == LightType::Directional ? LightKind::Directional
                : light.Type() == LightType::Point     ? LightKind::Point
                                                       : LightKind::Spot;
    item.position = light.Position();
    item.direction = light.Direction();
    item.color = light.GetColor();
    item.intensity = light.Intensity();
    item.range = light.Range();
    item.spotAngle = light.SpotAngle();
    item.cullingMask = light.CullingMask();
    return item;
}

bool InWorld(const Component& c, const World& world) { return c.gameObject()->GetWorld() == &world; }

}  // namespace

void WorldRenderer::Impl::DrawCamera(const World& world, const Camera& camera, int width, int height) {
    RenderView view;
    view.view = camera.WorldToCameraMatrix();
    view.projection = camera.ProjectionMatrix();
    view.position = camera.transform()->Position();
    const CameraClearFlags clear = camera.ClearFlags();
    view.clearColor = clear == CameraClearFlags::SolidColor || clear == CameraClearFlags::Skybox;
    view.clearDepth = clear != CameraClearFlags::Nothing;
    view.background = camera.BackgroundColor();

    RenderScene::RenderersFor(camera, renderers);
    items.clear();
    for (const MeshRenderer* r : renderers) {
        if (!InWorld(*r, world)) continue;
        const Mesh* mesh = r->GetMesh();
        const auto& materials = r->SharedMaterials();
        if (mesh == nullptr || materials.empty()) continue;
        const Matrix4x4& model = r->transform()->LocalToWorldMatrix();
        const int layer = r->gameObject()->Layer();
        // The last material serves the sub-meshes beyond the list.
        for (int s = 0; s < mesh->SubMeshCount(); ++s) {
            const auto& m = materials[std::min(static_cast<std::size_t>(s), materials.size() - 1)];
            if (m) items.push_back({mesh, m.get(), model, s, layer});
        }
    }
    lights.clear();
    for (const Light* l : RenderScene::Lights())
        if (InWorld(*l, world)) lights.push_back(ToItem(*l));
    scene.Draw(view, width, height, items, lights, RenderSettings::AmbientLight(), Platform::QualityLevel());

    RenderScene::ParticleSystemsFor(camera, systems);
    for (const ParticleSystem* ps : systems) {
        if (!InWorld(*ps, world) || ps->Particles().empty()) continue;
        particles.clear();
        for (const Particle& p : ps->Particles()) particles.push_back({p.position, p.size, 0.0f, p.color});
        const auto& material = ps->GetMaterial();
        static const Material additive(Shader::ForRole(ShaderRole::ParticlesAdditive));
        scene.DrawParticles(view, particles, material ? *material : additive);
    }
}

WorldRenderer::WorldRenderer() : mImpl(std::make_unique<Impl>()) {}
WorldRenderer::~WorldRenderer() = default;
bool WorldRenderer::Ready() const { return mImpl->scene.Ready() && mImpl->canvas.Ready(); }
SceneRenderer& WorldRenderer::Scene() { return mImpl->scene; }
CanvasRenderer& WorldRenderer::Canvas() { return mImpl->canvas; }

void WorldRenderer::Render(const World& world, int width, int height) { Render(world, 0, 0, width, height); }

void WorldRenderer::Render(const World& world, int x, int y, int width, int height) {
    Impl& m = *mImpl;
    // The whole window first: what the game does not cover stays black.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(x, y, width, height);
    m.scene.SetOrigin(x, y);
    m.canvas.SetOrigin(x, y);
    RenderScene::Cameras(m.cameras);
    for (const Camera* camera : m.cameras)
        if (InWorld(*camera, world)) m.DrawCamera(world, *camera, width, height);
    m.interface.Draw(m.canvas, width, height);
}

}  // namespace engine::sdl
