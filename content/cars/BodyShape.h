#pragma once
// The body's surfaces, as functions of the car table: the lower body (a loft
// of superellipse sections from nose to tail, its wheel arches cut round
// the axles) and the glasshouse on top of it (sections leaning in by the
// tumblehome, rising along the windscreen and falling to the rear glass).
// Panels, doors and glass are cells of these grids, so they fit their
// openings exactly.

#include <functional>
#include <vector>

#include "content/cars/CarProportions.h"
#include "content/mesh/MeshData.h"

namespace content::cars {

// A surface sampled on a grid of (along, around) parameters.
struct SurfaceGrid {
    std::vector<float> along;   // z samples
    std::vector<float> around;  // section parameter (angle, radians)
    bool closedAround = false;
    std::function<Vector3(float along, float around)> point;
    // Points away from the inside, to wind every cell outwards.
    std::function<Vector3(float along, float around)> outward;

    // The cells for which keep(along, around) at the cell's middle holds.
    mesh::MeshData Cells(const std::function<bool(float, float)>& keep) const;
};

class BodyShape {
public:
    explicit BodyShape(const CarProportions& proportions);

    const CarProportions& proportions;
    float shoulder;  // section angle where the top (bonnet, deck) meets the side
    float sill;      // angle of the sill's lower edge on the left side (negative)
    float innerX;    // the arches are cut outside this

    float HalfWidth(float z) const;
    float Bottom(float z) const;
    float Top(float z) const;
    // The lower body's section point at angle theta (0: left side, pi/2: top).
    Vector3 Lower(float z, float theta, bool cutArches = true) const;
    bool InArch(float z, float theta) const;
    // Side of the car a section angle is on: +1 left, -1 right, 0 top or bottom.
    int SideOf(float theta) const;
    bool IsTop(float theta) const;
    bool IsBottom(float theta) const;

    float GlassStart() const { return proportions.windscreenBase; }
    float GlassEnd() const;
    float GlassTop(float z) const;
    Vector3 Glass(float z, float phi) const;

    SurfaceGrid lower;
    SurfaceGrid glass;
};

// Angles (radians) that divide the glasshouse: side glass up to sideTop,
// the roof rail to screenEdge, windscreen and rear glass between.
inline constexpr float kSideGlassLow = 0.10f, kSideGlassTop = 0.62f, kScreenEdge = 0.74f;

}  // namespace content::cars
