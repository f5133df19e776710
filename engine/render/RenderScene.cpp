/*
 * Gives the renderer its view of the ActiveList registries. The queries that fill a caller's
 * vector keep only components of the current world, and those taking a camera also test the
 * object's layer against it. The plain getters hand out the registries themselves, unfiltered.
 */
#include "engine/render/RenderScene.h"

#include "engine/core/SmallSort.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

template <class T>
bool InCurrentWorld(const T* c) {
    return c->gameObject()->GetWorld() == World::Current();
}

}  // namespace

void RenderScene::Cameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : ActiveList<Camera>::All())
        if (InCurrentWorld(c)) out.push_back(c);
    // The sort has to be stable to keep list order among equal depths: depths 1, 0, 0 become the
    // two zeros in their old order, then 1.
    StableSortSmall(out, [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
}

void RenderScene::RenderersFor(const Camera& camera, std::vector<MeshRenderer*>& out) {
    out.clear();
    for (MeshRenderer* r : ActiveList<MeshRenderer>::All())
        if (InCurrentWorld(r) && camera.SeesLayer(r->gameObject()->Layer())) out.push_back(r);
}

void RenderScene::ParticleSystemsFor(const Camera& camera, std::vector<ParticleSystem*>& out) {
    out.clear();
    for (ParticleSystem* p : ActiveList<ParticleSystem>::All())
        if (InCurrentWorld(p) && camera.SeesLayer(p->gameObject()->Layer())) out.push_back(p);
}

// These return references, not snapshots: a loop that may enable or disable components should walk
// a copy.
const std::vector<Camera*>& RenderScene::AllCameras() { return ActiveList<Camera>::All(); }
const std::vector<MeshRenderer*>& RenderScene::Renderers() { return ActiveList<MeshRenderer>::All(); }
const std::vector<Light*>& RenderScene::Lights() { return ActiveList<Light>::All(); }
const std::vector<ParticleSystem*>& RenderScene::ParticleSystems() { return ActiveList<ParticleSystem>::All(); }

// Components are not disabled here, so a particle system that is still enabled stays unlisted
// until its next OnEnable.
void RenderScene::Reset() {
    ActiveList<Camera>::Clear();
    ActiveList<MeshRenderer>::Clear();
    ActiveList<Light>::Clear();
    ActiveList<ParticleSystem>::Clear();
    RenderSettings::Reset();
}

}  // namespace engine
