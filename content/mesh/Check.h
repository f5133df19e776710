#pragma once
// What a finished mesh is like, for the tests over every model: whether it
// is closed and faces out, and whether any triangle has no area.

#include <cstddef>

#include "content/mesh/MeshData.h"

namespace content::mesh {

struct MeshReport {
    std::size_t triangles = 0;
    std::size_t openEdges = 0;         // edges with one triangle only
    std::size_t misorientedEdges = 0;  // two triangles running the same way along an edge
    std::size_t nonManifoldEdges = 0;  // edges shared by more than two triangles
    std::size_t degenerate = 0;        // triangles with (nearly) no area
    float volume = 0.0f;               // positive when a closed mesh faces out

    bool Closed() const { return triangles > 0 && openEdges == 0 && misorientedEdges == 0 && nonManifoldEdges == 0; }
    bool Outward() const { return volume > 0.0f; }
};

// Vertices are welded by position, so seams split for normals still close.
MeshReport Inspect(const MeshData& m);
MeshReport Inspect(const engine::Mesh& mesh);

}  // namespace content::mesh
