/*
 * Builds collision hulls by growing a convex solid point by point. ConvexHull starts from a
 * tetrahedron, and each point outside it removes the faces it can see and joins the rim of the
 * hole to itself. HullOf first thins a shape to its extreme points, then checks the result with
 * Inspect, retrying with fewer points and finally falling back to a box. Boxes and cylinders skip
 * that search and place a generated shape directly.
 */
#include "content/mesh/Hull.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>
#include <unordered_map>

#include "content/mesh/Check.h"
#include "content/mesh/Shapes.h"
#include "content/mesh/Surface.h"
#include "content/mesh/Weld.h"

namespace content::mesh {

namespace {

// A triangle on the plane dot(n, x) = d, with n pointing out of the hull. A point is in front of
// it when dot(n, x) - d is positive; alive is cleared once such a point replaces the face.
struct Face {
    std::uint32_t a, b, c;
    Vector3 n;
    float d;
    bool alive = true;
};

Face MakeFace(const std::vector<Vector3>& p, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Face f{a, b, c, engine::math::Normalized(glm::cross(p[b] - p[a], p[c] - p[a])), 0.0f};
    f.d = glm::dot(f.n, p[a]);
    return f;
}

}  // namespace

MeshData ConvexHull(std::span<const Vector3> points) {
    MeshData out;
    // Distinct points only.
    std::uint32_t count = 0;
    const auto ids = WeldIds(points, &count);
    std::vector<Vector3> p(count);
    // Points welded to one id overwrite each other, so the last one given supplies the position.
    for (std::size_t i = 0; i < points.size(); ++i) p[ids[i]] = points[i];
    if (p.size() < 4) return out;

    Vector3 mn = p[0], mx = p[0];
    for (const Vector3& v : p) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    // The tolerance follows the size of the cloud: a diagonal of 1 gives 1e-5, while diagonals
    // under 0.1 get the floor of 1e-6.
    const float eps = std::max(1e-6f, glm::length(mx - mn) * 1e-5f);

    // A first tetrahedron from points far apart.
    std::uint32_t i0 = 0;
    for (std::uint32_t i = 1; i < p.size(); ++i)
        if (p[i].x < p[i0].x) i0 = i;
    // Each further corner is the farthest from what is already chosen: from the first point, then
    // from the line, then from the plane. A wide start keeps the first normals well defined.
    std::uint32_t i1 = i0;
    for (std::uint32_t i = 0; i < p.size(); ++i)
        if (glm::length(p[i] - p[i0]) > glm::length(p[i1] - p[i0])) i1 = i;
    std::uint32_t i2 = i0;
    float best = 0.0f;
    for (std::uint32_t i = 0; i < p.size(); ++i) {
        const float d = glm::length(glm::cross(p[i1] - p[i0], p[i] - p[i0]));
        if (d > best) best = d, i2 = i;
    }
    // best is a cross product's length, an area, hence the squared tolerance. Points on one line
    // stop here, before the normalize below would divide by zero.
    if (best <= eps * eps) return out;
    std::uint32_t i3 = i0;
    best = 0.0f;
    const Vector3 planeN = glm::normalize(glm::cross(p[i1] - p[i0], p[i2] - p[i0]));
    for (std::uint32_t i = 0; i < p.size(); ++i) {
        const float d = std::fabs(glm::dot(p[i] - p[i0], planeN));
        if (d > best) best = d, i3 = i;
    }
    if (best <= eps) return out;

    std::vector<Face> faces;
    // The average of the four corners lies strictly inside the tetrahedron, so add can turn round
    // a face whose normal points towards it.
    const Vector3 inside = (p[i0] + p[i1] + p[i2] + p[i3]) * 0.25f;
    auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        Face f = MakeFace(p, a, b, c);
        if (glm::dot(f.n, inside) - f.d > 0.0f) f = MakeFace(p, a, c, b);
        faces.push_back(f);
    };
    add(i0, i1, i2);
    add(i0, i1, i3);
    add(i0, i2, i3);
    add(i1, i2, i3);

    std::unordered_map<std::uint64_t, int> edges;
    auto key = [](std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; };
    for (std::uint32_t i = 0; i < p.size(); ++i) {
        if (i == i0 || i == i1 || i == i2 || i == i3) continue;
        bool seen = false;
        edges.clear();
        for (auto& f : faces) {
            // A point within eps of a plane does not see that face. If it sees none, it is inside
            // or on the hull and adds no corner.
            if (!f.alive || glm::dot(f.n, p[i]) - f.d <= eps) continue;
            seen = true;
            f.alive = false;
            for (auto [a, b] : {std::pair{f.a, f.b}, std::pair{f.b, f.c}, std::pair{f.c, f.a}}) ++edges[key(a, b)];
        }
        if (!seen) continue;
        // The horizon: edges of the faces the point sees whose twin it does not see.
        for (const auto& [k, n] : edges) {
            const auto a = static_cast<std::uint32_t>(k >> 32), b = static_cast<std::uint32_t>(k & 0xffffffffu);
            // An edge between two removed faces was recorded both ways and is skipped. A rim edge
            // keeps the removed face's direction, so the new triangle (a, b, i) runs opposite to
            // the surviving neighbour and faces out without another check.
            if (edges.count(key(b, a)) != 0) continue;
            faces.push_back(MakeFace(p, a, b, i));
        }
        std::erase_if(faces, [](const Face& f) { return !f.alive; });
    }

    // Only points still used by a face are written out; -1 marks one without an output index yet.
    std::vector<std::int64_t> remap(p.size(), -1);
    for (const auto& f : faces)
        for (auto v : {f.a, f.b, f.c})
            if (remap[v] < 0) remap[v] = static_cast<std::int64_t>(out.AddVertex(p[v]));
    for (const auto& f : faces)
        out.AddTriangle(static_cast<std::uint32_t>(remap[f.a]), static_cast<std::uint32_t>(remap[f.b]),
                        static_cast<std::uint32_t>(remap[f.c]));
    CreaseNormals(out, 1.0f);
    return out;
}

// Directions are spread over the sphere in a golden-angle spiral, with at least six used. With 26,
// y runs from about 0.96 down to -0.96 in even steps, and the farthest vertex along each direction
// is kept. One vertex may win several times; ConvexHull welds the repeats.
MeshData HullOf(const MeshData& shape, int directions) {
    if (shape.positions.empty()) return {};
    std::vector<Vector3> support;
    const int count = std::max(6, directions);
    const float golden = engine::math::kPi * (3.0f - std::sqrt(5.0f));
    for (int k = 0; k < count; ++k) {
        const float y = 1.0f - 2.0f * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const Vector3 dir(r * std::cos(golden * static_cast<float>(k)), y,
                          r * std::sin(golden * static_cast<float>(k)));
        const Vector3* far = &shape.positions[0];
        for (const Vector3& p : shape.positions)
            if (glm::dot(p, dir) > glm::dot(*far, dir)) far = &p;
        support.push_back(*far);
    }
    // Nearly flat point sets can leave the hull not quite closed; fewer,
    // farther-apart points make it again.
    MeshData hull = ConvexHull(support);
    // From 26 directions this tries 13, then 6. The steps through support are 26 / 13 = 2 and 26 /
    // 6 = 4, which pick 13 and 7 points.
    for (int fewer = count / 2; fewer >= 6 && !Inspect(hull).Closed(); fewer /= 2) {
        std::vector<Vector3> some;
        for (std::size_t k = 0; k < support.size(); k += support.size() / static_cast<std::size_t>(fewer))
            some.push_back(support[k]);
        hull = ConvexHull(some);
    }
    if (Inspect(hull).Closed() && Inspect(hull).Outward()) return hull;
    // Each side of the box is at least 0.004, so a flat shape still gets a box with volume.
    const engine::Bounds b = BoundsOf(shape);
    return HullBox(b.center, glm::max(b.Size(), Vector3(0.004f)));
}

MeshData HullBox(const Vector3& center, const Vector3& size, const Vector3& eulerDegrees) {
    return Transformed(Box(size), Placement(center, eulerDegrees));
}

MeshData HullCylinder(const Vector3& from, const Vector3& to, float radius, int sides) {
    const Vector3 axis = to - from;
    const float length = glm::length(axis);
    MeshData m = Cylinder(radius, std::max(length, 1e-3f), std::max(3, sides));
    // Turns the cylinder's Y axis onto the line between the points. Nearly coincident points have
    // no usable direction, so the turn is left out and the length above is held at 1e-3.
    const engine::Quaternion turn =
        length > 1e-6f ? glm::rotation(Vector3(0, 1, 0), axis / length) : engine::math::Identity();
    Transform(m, glm::translate(Matrix4x4(1.0f), from) * glm::mat4_cast(turn));
    return m;
}

}  // namespace content::mesh
