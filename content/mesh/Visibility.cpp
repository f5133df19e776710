#include "content/mesh/Visibility.h"

#include <cmath>

namespace content::mesh {

bool SeenFrom(const EyeRing& ring, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 n = glm::cross(b - a, c - a);
    const float area = glm::length(n);
    if (!(area > 1e-12f)) return false;
    // The eye of the ring farthest out in front of the triangle's plane: on
    // the circle where it leans towards the normal, at the height that does.
    const float across = std::sqrt(n.x * n.x + n.z * n.z);
    const float height = n.y > 0.0f ? ring.height + ring.slack : ring.height - ring.slack;
    const float best =
        n.x * ring.axis.x + n.z * ring.axis.z + (ring.radius + ring.slack) * across + height * n.y - glm::dot(a, n);
    // A millimetre's margin for the rounding of what the rasteriser is given.
    return best / area > -1e-3f;
}

std::size_t RemoveUnseenFaces(MeshData& m, std::span<const EyeRing> rings) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector3& a = m.positions[m.indices[i]];
        const Vector3& b = m.positions[m.indices[i + 1]];
        const Vector3& c = m.positions[m.indices[i + 2]];
        bool seen = false;
        for (const EyeRing& ring : rings) seen = seen || SeenFrom(ring, a, b, c);
        if (!seen) continue;
        for (std::size_t k = 0; k < 3; ++k) m.indices[kept + k] = m.indices[i + k];
        kept += 3;
    }
    const std::size_t removed = (m.indices.size() - kept) / 3;
    m.indices.resize(kept);
    return removed;
}

}  // namespace content::mesh
