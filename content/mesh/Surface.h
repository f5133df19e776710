#pragma once
// Finishing a shape: normals that stay smooth across gentle bends and break
// at creases, occlusion baked into the vertex colours so crevices and the
// underside read darker under the plain lights, and thin shells made from
// open surfaces (panels, glass) so they show from both sides.

#include <limits>
#include <span>

#include "content/mesh/MeshData.h"

namespace content::mesh {

// Normals from the faces: faces meeting at a vertex share a normal where
// they bend by less than creaseDegrees; a sharper edge gets a vertex per
// side. Vertices are welded by position first, so a shape made of separate
// strips shades as one surface; triangles with two corners at one place are
// dropped.
void CreaseNormals(MeshData& m, float creaseDegrees);

struct OcclusionOptions {
    int rays = 12;           // per vertex, over the hemisphere round its normal
    float distance = 0.25f;  // how far geometry still darkens, metres
    float strength = 0.65f;  // colour kept under full occlusion = 1 - strength
    // A floor below the shape darkens what faces it (the underside of a car).
    float floorHeight = -std::numeric_limits<float>::infinity();
};
// Darkens each vertex colour by the share of its rays that hit the shape (or
// the extra occluders, or the floor) within the distance.
void BakeOcclusion(MeshData& m, const OcclusionOptions& options = {}, std::span<const MeshData* const> occluders = {});

// A closed shell from an open surface: the surface, a copy moved thickness
// against its normals and turned round, and the open rims stitched. The
// surface needs its normals (CreaseNormals) first.
MeshData Shell(const MeshData& surface, float thickness, float creaseDegrees = 50.0f);

}  // namespace content::mesh
