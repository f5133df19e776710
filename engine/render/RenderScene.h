#pragma once
// What there is to draw in the current world, for the renderer. Every list
// holds only components that are active and enabled; the renderer reads
// them after World::Step and changes nothing.
//
// Per frame a renderer would:
//   RenderScene::Cameras(cameras);                   // lowest depth first
//   for each camera: RenderScene::RenderersFor(*camera, renderers);
//     draw each renderer's GetMesh() sub-mesh i with SharedMaterials()[i]
//     (the last material repeats for extra sub-meshes) at
//     transform()->LocalToWorldMatrix(), lit by the Lights() whose
//     LightsLayer(renderer's layer) holds; then the ParticleSystems() whose
//     layer the camera sees.

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

class RenderScene {
public:
    // Active cameras, lowest depth first; equal depths in the order they
    // were enabled. Fills out (cleared first) so a renderer can reuse it.
    static void Cameras(std::vector<Camera*>& out);
    // Active renderers on a layer the camera sees, in the order they were
    // enabled.
    static void RenderersFor(const Camera& camera, std::vector<MeshRenderer*>& out);
    static void ParticleSystemsFor(const Camera& camera, std::vector<ParticleSystem*>& out);

    // Everything active (of every world; filter by GetWorld() if several).
    static const std::vector<Camera*>& AllCameras();
    static const std::vector<MeshRenderer*>& Renderers();
    static const std::vector<Light*>& Lights();
    static const std::vector<ParticleSystem*>& ParticleSystems();

    // Forgets every list and the ambient colour (tests).
    static void Reset();
};

}  // namespace engine
