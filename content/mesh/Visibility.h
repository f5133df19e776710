#pragma once
// Faces no eye can see the front of. A model seen only from a known ring of
// places (the workshop from the overview's circle) needs no triangle that
// faces away from every one of them: the rasteriser would cull it as a back
// face from each, so leaving it out changes no pixel and saves the
// triangle.

#include <cstddef>
#include <span>

#include "content/mesh/MeshData.h"

namespace content::mesh {

// Eyes on a horizontal circle round the vertical axis through `axis` (its
// y is not used), `radius` out and `height` up, give or take `slack` in
// both.
struct EyeRing {
    Vector3 axis{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    float slack = 0.1f;
};

// Whether an eye of the ring can see the front of the triangle (a, b, c),
// wound clockwise from its front. A triangle with no area is seen by none.
bool SeenFrom(const EyeRing& ring, const Vector3& a, const Vector3& b, const Vector3& c);

// Removes the triangles no eye of any ring sees from the front; the
// vertices stay. How many went.
std::size_t RemoveUnseenFaces(MeshData& m, std::span<const EyeRing> rings);

}  // namespace content::mesh
