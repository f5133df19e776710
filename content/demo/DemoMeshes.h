#pragma once
// Simple solids for the demo, with normals and uvs, front faces wound the
// runtime's way (clockwise seen from outside).

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace content::demo {

std::shared_ptr<engine::Mesh> MakeCube(float size);
std::shared_ptr<engine::Mesh> MakeSphere(float radius, int segments);
// In the x-z plane, facing up.
std::shared_ptr<engine::Mesh> MakePlane(float size);
// In the x-y plane, facing -z (towards a camera looking along +z).
std::shared_ptr<engine::Mesh> MakePane(float width, float height);
// A sky for the reflective materials: light above, warm below, blue around.
std::shared_ptr<engine::CubeMap> MakeSky(int size);

}  // namespace content::demo
