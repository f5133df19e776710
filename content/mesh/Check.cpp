/*
 * Judges a mesh by its edges: corners at one position share an id, and each triangle records the
 * direction in which it runs along its three sides. A closed, consistently wound surface has two
 * triangles on an edge, running opposite ways. The tallies of other cases, with the signed volume,
 * fill the report that HullOf uses to accept or reject a hull.
 */
#include "content/mesh/Check.h"

#include <unordered_map>

#include "content/mesh/Weld.h"

namespace content::mesh {

MeshReport Inspect(const MeshData& m) {
    MeshReport r;
    r.triangles = m.TriangleCount();
    r.volume = Volume(m);
    const auto ids = WeldIds(m.positions);
    // Each undirected edge: how many triangles run along it each way.
    std::unordered_map<std::uint64_t, std::pair<int, int>> edges;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vector3 &a = m.positions[m.indices[t]], &b = m.positions[m.indices[t + 1]],
                      &c = m.positions[m.indices[t + 2]];
        const float area2 = glm::length(glm::cross(b - a, c - a));
        // The limit grows with the longest side: at length 2, a doubled area of 2e-6 or less
        // counts as degenerate.
        const float longest = std::max(glm::length(b - a), std::max(glm::length(c - b), glm::length(a - c)));
        // Slivers count too: an area tiny against the longest side.
        if (area2 <= 1e-10f || area2 <= longest * 1e-6f) ++r.degenerate;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t u = ids[m.indices[t + k]], v = ids[m.indices[t + (k + 1) % 3]];
            // Corners welded together leave no edge between them, so this side is not counted.
            if (u == v) continue;
            const bool forward = u < v;
            // The smaller id takes the high half, so 3 to 7 and 7 to 3 share one entry and differ
            // only in which counter grows.
            const std::uint64_t key =
                forward ? (static_cast<std::uint64_t>(u) << 32) | v : (static_cast<std::uint64_t>(v) << 32) | u;
            auto& e = edges[key];
            (forward ? e.first : e.second)++;
        }
    }
    for (const auto& [key, e] : edges) {
        const int total = e.first + e.second;
        if (total == 1)
            ++r.openEdges;
        else if (total > 2)
            ++r.nonManifoldEdges;
        else if (e.first != 1)
            ++r.misorientedEdges;
    }
    return r;
}

MeshReport Inspect(const engine::Mesh& mesh) { return Inspect(FromMesh(mesh)); }

}  // namespace content::mesh
