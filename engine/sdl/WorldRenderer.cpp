/*
 * Gathers a world into one of two frame slots, compares it with the slot drawn last, and draws it
 * on request. Prepare fills the slot that is not on screen, and Draw renders that slot and marks
 * it as shown. Prepare must therefore run before Draw, while a caller may skip Draw when nothing
 * changed.
 */
#include "engine/sdl/WorldRenderer.h"

#include <array>

#include "engine/core/Platform.h"
#include "engine/scene/World.h"
#include "engine/sdl/CanvasRenderer.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/InterfacePass.h"
#include "engine/sdl/SceneRenderer.h"

namespace engine::sdl {

namespace {

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
};

}  // namespace

// The three arrays share one index, so a frame's scene, interface and area stay together. prepared
// names the slot filled last and shown the slot drawn last.
struct WorldRenderer::Impl {
    SceneRenderer scene;
    CanvasRenderer canvas;
    InterfacePass interface;
    // Two frames: the one on screen and the one being gathered. Their
    // storage is reused, so a warm frame does not allocate.
    std::array<FrameList, 2> frames;
    std::array<UiFrame, 2> ui;
    std::array<Area, 2> areas;
    int prepared = 0;
    int shown = -1;  // none since Invalidate
    Counts counts;
};

WorldRenderer::WorldRenderer() : mImpl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
WorldRenderer::~WorldRenderer() = default;
bool WorldRenderer::Ready() const { return mImpl->scene.Ready() && mImpl->canvas.Ready(); }
SceneRenderer& WorldRenderer::Scene() { return mImpl->scene; }
CanvasRenderer& WorldRenderer::Canvas() { return mImpl->canvas; }
const FrameList& WorldRenderer::Frame() const { return mImpl->frames[static_cast<std::size_t>(mImpl->prepared)]; }
const WorldRenderer::Counts& WorldRenderer::Drawn() const { return mImpl->counts; }
void WorldRenderer::Invalidate() { mImpl->shown = -1; }

bool WorldRenderer::Prepare(const World& world, int x, int y, int width, int height) {
    Impl& m = *mImpl;
    // With slot 0 shown this picks 1, otherwise 0. Preparing again without drawing refills the
    // same slot, so the shown picture stays intact for comparison.
    m.prepared = m.shown == 0 ? 1 : 0;
    const auto p = static_cast<std::size_t>(m.prepared);
    m.frames[p].Collect(world, Platform::QualityLevel());
    m.interface.Build(m.ui[p]);
    m.areas[p] = {x, y, width, height};
    // Tested only after gathering, because Draw needs the slot filled even when there is nothing
    // to compare it with.
    if (m.shown < 0) return true;
    const auto s = static_cast<std::size_t>(m.shown);
    // The area counts as part of the picture: the same scene moved within the window must be drawn
    // again.
    return !(m.areas[p] == m.areas[s]) || !(m.frames[p].Record() == m.frames[s].Record()) ||
           !m.ui[p].SamePicture(m.ui[s]);
}

void WorldRenderer::Draw() {
    Impl& m = *mImpl;
    const auto p = static_cast<std::size_t>(m.prepared);
    const FrameList& frame = m.frames[p];
    const Area& area = m.areas[p];
    // The whole window first: what the game does not cover stays black.
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, so with depth writes left off the old depth would survive. It
    // ignores the viewport, which is why the whole window is cleared.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(area.x, area.y, area.width, area.height);
    m.scene.SetOrigin(area.x, area.y);
    m.canvas.SetOrigin(area.x, area.y);
    m.scene.ResetCounts();
    m.canvas.ResetCounts();
    // Built on the first Draw and kept, as the fallback for particle systems that have no
    // material.
    static const Material additive(Shader::ForRole(ShaderRole::ParticlesAdditive));
    for (const FrameList::Pass& pass : frame.Passes()) {
        m.scene.Draw(pass.view, area.width, area.height, frame.Items(pass), frame.Lights(), frame.Ambient(),
                     frame.QualityLevel());
        // Each pass draws its particles after its own items and before the next camera's pass
        // begins.
        for (const FrameList::Particles& system : frame.ParticleSystems(pass))
            m.scene.DrawParticles(pass.view, frame.Quads(system),
                                  system.material != nullptr ? *system.material : additive);
    }
    m.canvas.Draw(m.ui[p], area.width, area.height);
    m.counts = {m.scene.Counts(), m.canvas.Counts()};
    // From here on, Prepare compares against this frame and writes to the other slot.
    m.shown = m.prepared;
}

void WorldRenderer::Render(const World& world, int width, int height) { Render(world, 0, 0, width, height); }

// Draws even when Prepare finds no change; callers that want to skip equal frames call the two
// steps themselves.
void WorldRenderer::Render(const World& world, int x, int y, int width, int height) {
    Prepare(world, x, y, width, height);
    Draw();
}

}  // namespace engine::sdl
