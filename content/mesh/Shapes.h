#pragma once
// The shapes every model is made of. Each returns a closed mesh (unless its
// options open it) with outward faces and crease-angle normals, in metres,
// centred or based as each comment says; place it with Transform/Append.

#include <functional>
#include <span>
#include <vector>

#include "content/mesh/MeshData.h"

namespace content::mesh {

struct LatheOptions {
    int segments = 24;            // round the axis
    float creaseDegrees = 40.0f;  // sharper profile corners shade as edges
    // The profile is a closed ring that never meets the axis (a tyre, a torus).
    bool closeLoop = false;
    // Radial offset added to profile point `point` at `angle` radians: tread
    // blocks, cooling fins, spokes pressed into a face. Empty: none.
    std::function<float(std::size_t point, float angle)> offset = {};
};
// Turns a profile of (radius, height) points round the y axis. The profile
// runs from the bottom to the top of the shape; ends that stop short of the
// axis are closed with flat discs. Either direction of travel works.
MeshData Lathe(std::span<const Vector2> profile, const LatheOptions& options = {});

struct ExtrudeOptions {
    float bevel = 0.0f;  // rounding of the front and back rims, metres
    int bevelSteps = 2;
    float creaseDegrees = 35.0f;
};
// A flat outline in the x-y plane (a simple polygon, either winding, no
// holes) made solid from z = -depth/2 to +depth/2, its rims rounded.
MeshData Extrude(std::span<const Vector2> outline, float depth, const ExtrudeOptions& options = {});

// A box of the given size centred on the origin with edges and corners
// rounded by radius (clamped to half the smallest side).
MeshData RoundedBox(const Vector3& size, float radius, int segments = 4);
// A plain box, centred, flat-shaded.
MeshData Box(const Vector3& size);
// A cylinder along y from y = 0 to height, centred on the axis.
MeshData Cylinder(float radius, float height, int segments = 16);

struct TubeOptions {
    int sides = 10;
    bool capStart = true;
    bool capEnd = true;
    bool closedLoop = false;  // the path comes back to its start (a ring, a loop of belt)
    float endRadius = -1.0f;  // tapered tube: the radius at the last point; negative keeps it
    float creaseDegrees = 60.0f;
};
// A tube of the given radius along a path of points (a polyline; sample
// splines with CatmullRom or Helix first). Rings turn with the path
// without twisting.
MeshData Tube(std::span<const Vector3> path, float radius, const TubeOptions& options = {});
// Points on the spline through the control points, stepsPerSpan per span.
std::vector<Vector3> CatmullRom(std::span<const Vector3> controls, int stepsPerSpan, bool closed = false);
// A coil round the y axis from y = 0 upwards: a spring's centre line.
std::vector<Vector3> Helix(float radius, float pitch, float turns, int stepsPerTurn = 16);

// `count` points of |x/a|^n + |y/b|^n = 1, counter-clockwise from +x
// (n = 2 an ellipse; larger n squarer, as car bodies are).
std::vector<Vector2> Superellipse(float a, float b, float n, int count);

struct LoftOptions {
    bool capStart = true;
    bool capEnd = true;
    bool closedSections = true;  // each section is a ring
    float creaseDegrees = 30.0f;
};
// Joins sections (rings of points, all of one count) in order, each to the
// next. Closed, capped sections give a closed solid; open ones a surface
// facing away from each section's centre.
MeshData Loft(std::span<const std::vector<Vector3>> sections, const LoftOptions& options = {});

// Triangles of a simple polygon (ear clipping), counter-clockwise triples
// into `outline`; the polygon may be given either way round.
std::vector<std::uint32_t> Triangulate(std::span<const Vector2> outline);
// Rounded-corner rectangle outline centred on the origin, for Extrude.
std::vector<Vector2> RoundedRect(float width, float height, float radius, int cornerSteps = 3);
// Regular polygon / circle outline.
std::vector<Vector2> Circle(float radius, int count);

}  // namespace content::mesh
