#pragma once
// Collision hulls: closed, outward, low-poly meshes for the mesh colliders
// that taps are cast against (they are hit from the front only, so a hull
// must face out everywhere).

#include <span>

#include "content/mesh/MeshData.h"

namespace content::mesh {

// The convex hull of the points; empty when they span no volume.
MeshData ConvexHull(std::span<const Vector3> points);
// A low-poly hull round a shape: the hull of its farthest points in
// `directions` directions (at most that many corners). A shape too flat to
// have a hull gets a thin box round its bounds instead.
MeshData HullOf(const MeshData& shape, int directions = 26);
// A box hull, centred at center, optionally turned (Euler degrees).
MeshData HullBox(const Vector3& center, const Vector3& size, const Vector3& eulerDegrees = Vector3(0.0f));
// A cylinder hull between two points.
MeshData HullCylinder(const Vector3& from, const Vector3& to, float radius, int sides = 8);

}  // namespace content::mesh
