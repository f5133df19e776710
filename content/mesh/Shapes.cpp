/*
 * Turns small descriptions (profiles, outlines, paths, sections) into triangle meshes, and
 * generates the outlines and curves that feed them. The sweeping builders share one scheme: clean
 * the input points, lay down rings of vertices, join neighbouring rings through a small index
 * helper that wraps round the ring, close the ends, and settle the winding. CreaseNormals runs
 * last in those builders because it reads the finished winding and replaces the vertex arrays.
 * RoundedBox differs: it computes exact normals itself and is not passed through CreaseNormals.
 * Input too small to form a shape gives an empty mesh, so callers can test for that. The functions
 * keep no state between calls.
 */
#include "content/mesh/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/mesh/Surface.h"

namespace content::mesh {

using engine::math::kPi;
using engine::math::Normalized;

namespace {

// A radius at or below this counts as lying on the axis: Lathe gives such a point one vertex
// instead of a ring.
constexpr float kOnAxis = 1e-6f;

// Shoelace sum, positive for a counter-clockwise outline. The unit square (0,0), (1,0), (1,1),
// (0,1) sums to 2 and returns 1; walked the other way it returns -1.
float SignedArea(std::span<const Vector2> poly) {
    double a = 0.0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % poly.size()];
        a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return static_cast<float>(a * 0.5);
}

// Twice the signed area of triangle abc: positive when c lies left of the line from a to b, zero
// when the three are in line.
float Cross2(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so Triangulate will not
// cut an ear whose border touches another corner.
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross2(a, b, p) >= 0.0f && Cross2(b, c, p) >= 0.0f && Cross2(c, a, p) >= 0.0f;
}

// Drops points that coincide with their predecessor, and a tail that coincides with the start.
// Inset normalizes each edge, and an edge of no length would give it NaN. Equal points that are
// not neighbours stay.
std::vector<Vector2> WithoutRepeats(std::span<const Vector2> outline) {
    std::vector<Vector2> out;
    for (const Vector2& p : outline)
        if (out.empty() || glm::length(p - out.back()) > 1e-6f) out.push_back(p);
    while (out.size() > 1 && glm::length(out.front() - out.back()) <= 1e-6f) out.pop_back();
    return out;
}

// Each vertex of a counter-clockwise outline moved `inset` inwards along
// its corner's bisector; sharp corners are held back from spiking.
std::vector<Vector2> Inset(const std::vector<Vector2>& poly, float inset) {
    if (inset == 0.0f) return poly;
    const std::size_t n = poly.size();
    std::vector<Vector2> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2& p = poly[(i + n - 1) % n];
        const Vector2& v = poly[i];
        const Vector2& q = poly[(i + 1) % n];
        const Vector2 e1 = glm::normalize(v - p), e2 = glm::normalize(q - v);
        // Each edge direction turned left by 90 degrees, which points inwards only because the
        // outline is counter-clockwise.
        const Vector2 n1(-e1.y, e1.x), n2(-e2.y, e2.x);
        Vector2 m = n1 + n2;
        const float len = glm::length(m);
        // When the outline doubles straight back on itself the two normals cancel and there is no
        // bisector, so the first edge's normal stands in.
        m = len > 1e-6f ? m / len : n1;
        // Dividing by the cosine between bisector and edge normal keeps both edges exactly `inset`
        // away: at a square corner the cosine is 0.707 and the vertex moves 1.414 times the inset.
        // The floor of 0.35 limits the move to about 2.86 times.
        out[i] = v + m * (inset / std::max(glm::dot(m, n1), 0.35f));
    }
    return out;
}

}  // namespace

// Cuts off one convex corner at a time until three points remain. For the unit square 0, 1, 2, 3
// the first ear is at point 0, giving 3 0 1, and the remainder gives 1 2 3.
std::vector<std::uint32_t> Triangulate(std::span<const Vector2> outline) {
    std::vector<std::uint32_t> out;
    const std::size_t n = outline.size();
    if (n < 3) return out;
    std::vector<std::uint32_t> ring(n);
    for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<std::uint32_t>(i);
    // The order of the indices is reversed, not the points, so the results still index the
    // caller's outline while the walk becomes counter-clockwise.
    if (SignedArea(outline) < 0.0f) std::reverse(ring.begin(), ring.end());
    std::size_t guard = 0;
    // Each pass removes one ring point or leaves the loop, so n points take at most n - 3 passes.
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        const std::size_t m = ring.size();
        for (std::size_t i = 0; i < m && !clipped; ++i) {
            const std::uint32_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const Vector2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
            const float turn = Cross2(a, b, c);
            if (std::fabs(turn) <= 1e-12f) {  // a straight run: the middle point adds nothing
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            // A right turn is a reflex corner, and its triangle would lie outside the polygon.
            if (turn < 0.0f) continue;
            bool empty = true;
            // An ear may be cut only if no other remaining point falls in it; otherwise the cut
            // would run across another part of the outline.
            for (std::size_t k = 0; k < m && empty; ++k) {
                const std::uint32_t ik = ring[k];
                if (ik == ia || ik == ib || ik == ic) continue;
                if (InTriangle(outline[ik], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // not a simple polygon: keep what was clipped
    }
    // The last three points need no ear test, but they are left out when they are in line.
    if (ring.size() == 3 && std::fabs(Cross2(outline[ring[0]], outline[ring[1]], outline[ring[2]])) > 1e-12f)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

// Each profile point off the axis becomes a ring of vertices at its height, each point on the axis
// a single vertex, and neighbouring points are joined by bands of quads or fans of triangles.
MeshData Lathe(std::span<const Vector2> profile, const LatheOptions& options) {
    MeshData m;
    if (profile.size() < 2) return m;
    // Marks points inserted here to close the ends. They have no index in the caller's profile, so
    // the offset function is not called for them.
    constexpr auto kAdded = std::numeric_limits<std::size_t>::max();
    std::vector<Vector2> pts(profile.begin(), profile.end());
    // Maps each working point back to its index in the caller's profile, since an insertion at the
    // front shifts the rest. The profile (1,0), (1,2) becomes (0,0), (1,0), (1,2), (0,2) with
    // sources kAdded, 0, 1, kAdded.
    std::vector<std::size_t> source(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) source[i] = i;
    if (!options.closeLoop) {
        if (pts.front().x > kOnAxis) {
            pts.insert(pts.begin(), Vector2(0.0f, pts.front().y));
            source.insert(source.begin(), kAdded);
        }
        if (pts.back().x > kOnAxis) {
            pts.emplace_back(0.0f, pts.back().y);
            source.push_back(kAdded);
        }
    }
    const int seg = std::max(3, options.segments);
    const std::size_t n = pts.size();
    std::vector<std::uint32_t> first(n);
    std::vector<bool> onAxis(n);
    for (std::size_t i = 0; i < n; ++i) {
        first[i] = static_cast<std::uint32_t>(m.positions.size());
        const float v = static_cast<float>(i) / static_cast<float>(n - 1);
        // Decided from the profile radius before any offset, so a ring that an offset shrinks to
        // nothing still has its `seg` vertices and the indexing holds.
        onAxis[i] = pts[i].x <= kOnAxis;
        if (onAxis[i]) {
            m.AddVertex(Vector3(0.0f, pts[i].y, 0.0f), Vector2(0.5f, v));
            continue;
        }
        for (int s = 0; s < seg; ++s) {
            const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(seg);
            float r = pts[i].x;
            // Clamped at zero: a negative radius would come out on the far side of the axis and
            // turn the surface through itself.
            if (options.offset && source[i] != kAdded) r = std::max(0.0f, r + options.offset(source[i], angle));
            m.AddVertex(Vector3(r * std::cos(angle), pts[i].y, r * std::sin(angle)),
                        Vector2(static_cast<float>(s) / static_cast<float>(seg), v));
        }
    }
    // Rings carry no second copy of their first vertex; s = seg wraps to 0 and closes the band. A
    // point on the axis gives its one vertex for any s.
    auto at = [&](std::size_t i, int s) {
        return onAxis[i] ? first[i] : first[i] + static_cast<std::uint32_t>(s % seg);
    };
    // A closed profile has one more span, from its last point back to the first.
    const std::size_t spans = options.closeLoop ? n : n - 1;
    for (std::size_t i = 0; i < spans; ++i) {
        const std::size_t j = (i + 1) % n;
        // Two neighbouring points on the axis enclose no surface.
        if (onAxis[i] && onAxis[j]) continue;
        for (int s = 0; s < seg; ++s) {
            const std::uint32_t a = at(i, s), b = at(j, s), c = at(j, s + 1), d = at(i, s + 1);
            // With point i on the axis, a and d are the same vertex; with point j there, b and c
            // are. A quad would then contain an empty triangle, so one triangle is added instead.
            if (onAxis[i])
                m.AddTriangle(a, b, c);
            else if (onAxis[j])
                m.AddTriangle(a, b, d);
            else
                m.AddQuad(a, b, c, d);
        }
    }
    // Must come before CreaseNormals, which takes its normals from the winding. It is also why the
    // profile may run either way.
    OrientOutward(m);
    CreaseNormals(m, options.creaseDegrees);
    return m;
}

MeshData Extrude(std::span<const Vector2> outline, float depth, const ExtrudeOptions& options) {
    MeshData m;
    std::vector<Vector2> poly = WithoutRepeats(outline);
    if (poly.size() < 3 || depth <= 0.0f) return m;
    // Here the points themselves are reversed, because Inset moves inwards only on a
    // counter-clockwise outline.
    if (SignedArea(poly) < 0.0f) std::reverse(poly.begin(), poly.end());
    // Triangulated once on the full outline. Inset keeps the number and order of points, so the
    // same indices serve both caps, whatever their inset.
    const auto caps = Triangulate(poly);
    const float half = depth * 0.5f;
    // Held to 95% of half the depth so that some straight side wall remains: a depth of 0.1 with a
    // bevel of 0.2 uses 0.0475.
    const float bevel = std::clamp(options.bevel, 0.0f, half * 0.95f);
    const int steps = bevel > 0.0f ? std::max(1, options.bevelSteps) : 0;

    // One copy of the outline: how far it is drawn in and the height it lies at.
    struct Ring {
        float inset, z;
    };
    std::vector<Ring> rings;
    // Walks a quarter circle from the front face to the side wall. Depth 2, bevel 0.5 and two
    // steps give (inset, z) of (0.5, 1), (0.146, 0.854) and (0, 0.5). Without a bevel there is the
    // single ring (0, half).
    for (int k = 0; k <= steps; ++k) {
        const float phi = steps == 0 ? kPi * 0.5f : kPi * 0.5f * static_cast<float>(k) / static_cast<float>(steps);
        rings.push_back({bevel * (1.0f - std::sin(phi)), half - bevel * (1.0f - std::cos(phi))});
    }
    // The back half mirrors the front in reverse order, so the rings run steadily from front to
    // back and each joins the next.
    for (int k = steps; k >= 0; --k)
        rings.push_back({rings[static_cast<std::size_t>(k)].inset, -rings[static_cast<std::size_t>(k)].z});

    const std::size_t n = poly.size();
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const auto ring = Inset(poly, rings[r].inset);
        for (std::size_t i = 0; i < n; ++i)
            m.AddVertex(Vector3(ring[i], rings[r].z),
                        Vector2(static_cast<float>(i) / static_cast<float>(n), static_cast<float>(r)));
    }
    auto at = [n](std::size_t r, std::size_t i) { return static_cast<std::uint32_t>(r * n + i % n); };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
        for (std::size_t i = 0; i < n; ++i) m.AddQuad(at(r, i), at(r + 1, i), at(r + 1, i + 1), at(r, i + 1));
    const std::size_t back = rings.size() - 1;
    // The first and last rings double as the cap borders. The back cap swaps two corners of each
    // triangle so that it faces the opposite way.
    for (std::size_t t = 0; t + 2 < caps.size(); t += 3) {
        m.AddTriangle(at(0, caps[t]), at(0, caps[t + 1]), at(0, caps[t + 2]));
        m.AddTriangle(at(back, caps[t]), at(back, caps[t + 2]), at(back, caps[t + 1]));
    }
    OrientOutward(m);
    CreaseNormals(m, options.creaseDegrees);
    return m;
}

namespace {

// Where the grid lines of a rounded box fall along one axis: the flat
// middle once, the rounded ends at even steps of angle.
std::vector<float> BoxCoordinates(float half, float radius, int halfSteps) {
    if (radius <= 1e-6f) return {-half, half};
    const float inner = half - radius;
    std::vector<float> c;
    // The tangent makes the rounding even in angle once RoundedBox projects the grid. Half 1,
    // radius 0.5 and two steps give offsets of 1 and 0.707 before the flat part starts at 0.5; the
    // outermost line lands on the face's border because tan 45 degrees is 1.
    for (int k = halfSteps; k >= 1; --k)
        c.push_back(-(inner + radius * std::tan(kPi * 0.25f * static_cast<float>(k) / static_cast<float>(halfSteps))));
    c.push_back(-inner);
    // When the radius takes up the whole half side, both ends of the flat middle are at zero, and
    // a second line there would make cells of no width.
    if (inner > 1e-6f) c.push_back(inner);
    for (int k = 1; k <= halfSteps; ++k)
        c.push_back(inner + radius * std::tan(kPi * 0.25f * static_cast<float>(k) / static_cast<float>(halfSteps)));
    return c;
}

}  // namespace

// Lays a grid on each of the six faces and pulls its points onto the rounded surface. Every face
// has its own vertices, but along a shared border both faces arrive at matching positions and
// normals, so a rounded edge shades smoothly.
MeshData RoundedBox(const Vector3& size, float radius, int segments) {
    MeshData m;
    const Vector3 half = glm::abs(size) * 0.5f;
    // A larger radius would turn the inner box inside out: a 2 x 1 x 4 box allows at most 0.5.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, std::min(half.y, half.z)));
    // The segments of a rounded edge are shared between the two faces that meet there, so 4 gives
    // each face 2, and an odd count rounds down.
    const int halfSteps = std::max(1, segments / 2);
    const Vector3 inner = half - Vector3(r);
    std::array<std::vector<float>, 3> coords;
    for (int a = 0; a < 3; ++a) coords[static_cast<std::size_t>(a)] = BoxCoordinates(half[a], r, halfSteps);

    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vector3 faceNormal(0.0f);
            faceNormal[axis] = sign;
            const auto& cu = coords[static_cast<std::size_t>(u)];
            const auto& cv = coords[static_cast<std::size_t>(v)];
            const auto base = static_cast<std::uint32_t>(m.positions.size());
            for (std::size_t i = 0; i < cu.size(); ++i)
                for (std::size_t j = 0; j < cv.size(); ++j) {
                    Vector3 p(0.0f);
                    p[axis] = sign * half[axis];
                    p[u] = cu[i];
                    p[v] = cv[j];
                    // q is the nearest point of the box shrunk by the radius, and the surface is
                    // all that lies r from it. In the flat middle the difference points straight
                    // along the face normal; near edges and corners it fans out.
                    const Vector3 q = glm::clamp(p, -inner, inner);
                    const Vector3 d = p - q;
                    // Without a radius p equals q and there is no direction to take, so the face
                    // normal is used and the box shades flat.
                    const Vector3 n = r > 0.0f && glm::length(d) > 1e-7f ? glm::normalize(d) : faceNormal;
                    const Vector3 pos = r > 0.0f ? q + n * r : p;
                    m.AddVertex(pos,
                                Vector2(static_cast<float>(i) / static_cast<float>(cu.size() - 1),
                                        static_cast<float>(j) / static_cast<float>(cv.size() - 1)),
                                n);
                }
            const auto at = [&](std::size_t i, std::size_t j) {
                return base + static_cast<std::uint32_t>(i * cv.size() + j);
            };
            for (std::size_t i = 0; i + 1 < cu.size(); ++i)
                for (std::size_t j = 0; j + 1 < cv.size(); ++j) {
                    const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
                    // The axes (axis, u, v) are right-handed, so a, b, c, d faces outwards on the
                    // positive side and inwards on the negative one. The test on the actual
                    // positions picks the order for both.
                    const Vector3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
                    if (glm::dot(n, faceNormal) >= 0.0f)
                        m.AddQuad(a, b, c, d);
                    else
                        m.AddQuad(a, d, c, b);
                }
        }
    return m;
}

// With no radius each face is a single cell, 24 vertices in total, which keeps the edges hard.
MeshData Box(const Vector3& size) { return RoundedBox(size, 0.0f, 1); }

// The profile is the side wall alone; Lathe adds the points on the axis that make the end discs.
// The rims turn by 90 degrees, beyond Lathe's default crease angle, and so stay sharp.
MeshData Cylinder(float radius, float height, int segments) {
    const std::array<Vector2, 2> side{Vector2(radius, 0.0f), Vector2(radius, height)};
    LatheOptions o;
    o.segments = segments;
    return Lathe(side, o);
}

MeshData Tube(std::span<const Vector3> path, float radius, const TubeOptions& options) {
    MeshData m;
    std::vector<Vector3> pts;
    // Repeated points would give a tangent of no length.
    for (const Vector3& p : path)
        if (pts.empty() || glm::length(p - pts.back()) > 1e-6f) pts.push_back(p);
    if (options.closedLoop && pts.size() > 2 && glm::length(pts.front() - pts.back()) <= 1e-6f) pts.pop_back();
    const std::size_t n = pts.size();
    if (n < 2) return m;
    // Two points cannot enclose a loop, so they make an ordinary open tube, caps included.
    const bool loop = options.closedLoop && n > 2;
    const int sides = std::max(3, options.sides);

    std::vector<Vector3> tangent(n), normal(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Inner points take the direction from the point before to the point after, so a ring at a
        // bend sits midway between both segments. The ends of an open path use their one segment.
        const Vector3 prev = i > 0 ? pts[i - 1] : (loop ? pts[n - 1] : pts[i]);
        const Vector3 next = i + 1 < n ? pts[i + 1] : (loop ? pts[0] : pts[i]);
        tangent[i] = Normalized(next - prev);
    }
    {
        const Vector3 t = tangent[0];
        // The helper must not be nearly parallel to the path, or the cross product vanishes. What
        // remains is the helper less its part along t, so a level path starts with its normal
        // pointing up.
        const Vector3 helper = std::fabs(t.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        normal[0] = Normalized(glm::cross(glm::cross(t, helper), t));
    }
    // Parallel transport: each ring's reference turns only as much as the path does.
    for (std::size_t i = 1; i < n; ++i) {
        Vector3 nn = normal[i - 1] - tangent[i] * glm::dot(normal[i - 1], tangent[i]);
        // If the path turns right onto the old normal nothing is left after the projection, and
        // the previous normal is kept rather than dividing by zero.
        normal[i] = glm::length(nn) > 1e-6f ? glm::normalize(nn) : normal[i - 1];
    }
    std::vector<float> twist(n, 0.0f);
    // Carried round a loop, the reference normal may come back turned by some angle. Spreading it
    // over the rings closes the seam without a jump: 90 degrees over four rings gives 0, 22.5, 45
    // and 67.5, and the last span takes up the rest.
    if (loop) {
        Vector3 back = normal[n - 1] - tangent[0] * glm::dot(normal[n - 1], tangent[0]);
        back = Normalized(back);
        const float angle = std::atan2(glm::dot(glm::cross(back, normal[0]), tangent[0]), glm::dot(back, normal[0]));
        for (std::size_t i = 0; i < n; ++i) twist[i] = angle * static_cast<float>(i) / static_cast<float>(n);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // Zero is a valid end radius and draws the tube to a point; CreaseNormals then drops the
        // triangles that collapse there.
        const float r = options.endRadius >= 0.0f ? engine::math::LerpUnclamped(radius, options.endRadius, t) : radius;
        const Vector3 b = glm::cross(tangent[i], normal[i]);
        for (int k = 0; k < sides; ++k) {
            const float a = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(sides) + twist[i];
            const Vector3 dir = normal[i] * std::cos(a) + b * std::sin(a);
            m.AddVertex(pts[i] + dir * r, Vector2(static_cast<float>(k) / static_cast<float>(sides), t), dir);
        }
    }
    const auto at = [sides, n](std::size_t i, int k) {
        return static_cast<std::uint32_t>((i % n) * static_cast<std::size_t>(sides) +
                                          static_cast<std::size_t>(k % sides));
    };
    // One winding for every side quad, chosen so the first faces away from the path.
    const Vector3 e =
        glm::cross(m.positions[at(1, 0)] - m.positions[at(0, 0)], m.positions[at(1, 1)] - m.positions[at(0, 0)]);
    // Compares the first quad's normal with the direction from the path's middle to the quad's
    // middle, both unscaled since only the sign matters.
    const bool forward = glm::dot(e, m.positions[at(0, 0)] + m.positions[at(1, 1)] - pts[0] - pts[1]) >= 0.0f;
    const std::size_t spans = loop ? n : n - 1;
    for (std::size_t i = 0; i < spans; ++i)
        for (int k = 0; k < sides; ++k) {
            const std::uint32_t a = at(i, k), b = at(i + 1, k), c = at(i + 1, k + 1), d = at(i, k + 1);
            if (forward)
                m.AddQuad(a, b, c, d);
            else
                m.AddQuad(a, d, c, b);
        }
    // A fan round a new vertex on the path, using the existing ring vertices. Each triangle's
    // order is tested against `outward`, so one lambda serves both ends.
    auto cap = [&](std::size_t i, const Vector3& outward) {
        const std::uint32_t centre = m.AddVertex(pts[i], Vector2(0.5f), outward);
        for (int k = 0; k < sides; ++k) {
            const std::uint32_t a = at(i, k), b = at(i, k + 1);
            const Vector3 fn = glm::cross(m.positions[a] - m.positions[centre], m.positions[b] - m.positions[centre]);
            if (glm::dot(fn, outward) >= 0.0f)
                m.AddTriangle(centre, a, b);
            else
                m.AddTriangle(centre, b, a);
        }
    };
    if (!loop && options.capStart) cap(0, -tangent[0]);
    if (!loop && options.capEnd) cap(n - 1, tangent[n - 1]);
    // Rebuilds the normals from the faces, so the radial ones given to AddVertex do not remain,
    // and a cap's rim is split where it is sharper than the crease angle.
    CreaseNormals(m, options.creaseDegrees);
    return m;
}

std::vector<Vector3> CatmullRom(std::span<const Vector3> controls, int stepsPerSpan, bool closed) {
    std::vector<Vector3> out;
    const std::size_t n = controls.size();
    if (n < 2) {
        out.assign(controls.begin(), controls.end());
        return out;
    }
    const int steps = std::max(1, stepsPerSpan);
    // Supplies the neighbours a span needs beyond the ends. A closed curve wraps, with the second
    // modulo making -1 of four controls come out as 3; an open one mirrors the second point
    // through the first, and likewise at the far end.
    auto point = [&](std::ptrdiff_t i) {
        const auto count = static_cast<std::ptrdiff_t>(n);
        if (closed) return controls[static_cast<std::size_t>(((i % count) + count) % count)];
        if (i < 0) return controls[0] * 2.0f - controls[1];
        if (i >= count) return controls[n - 1] * 2.0f - controls[n - 2];
        return controls[static_cast<std::size_t>(i)];
    };
    const std::size_t spans = closed ? n : n - 1;
    for (std::size_t s = 0; s < spans; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        const Vector3 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
        // Stops short of t = 1, which is the next span's start, so no point appears twice. Four
        // controls at 8 steps give 25 points open and 32 closed; a closed curve does not repeat
        // its start, as Tube with closedLoop accepts.
        for (int k = 0; k < steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const float t2 = t * t, t3 = t2 * t;
            // At t = 0 this reduces to p1, so the curve passes through its control points.
            out.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                  (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
        }
    }
    if (!closed) out.push_back(controls[n - 1]);
    return out;
}

std::vector<Vector3> Helix(float radius, float pitch, float turns, int stepsPerTurn) {
    std::vector<Vector3> out;
    // Rounded up so that a part turn is never coarser than asked: 2.5 turns at 16 steps make 40
    // steps and 41 points.
    const int steps = std::max(1, static_cast<int>(std::ceil(turns * static_cast<float>(std::max(3, stepsPerTurn)))));
    for (int i = 0; i <= steps; ++i) {
        // Measured in turns, so `pitch` is the rise of one full turn.
        const float t = turns * static_cast<float>(i) / static_cast<float>(steps);
        const float a = 2.0f * kPi * t;
        out.emplace_back(radius * std::cos(a), pitch * t, radius * std::sin(a));
    }
    return out;
}

std::vector<Vector2> Superellipse(float a, float b, float n, int count) {
    std::vector<Vector2> out;
    // With this exponent |x/a|^n becomes cos squared and |y/b|^n sin squared, which sum to 1. For
    // n = 4 the exponent is 0.5, and at 45 degrees x is 0.84a, where an ellipse has 0.71a. The
    // floor on n prevents a division by zero.
    const float e = 2.0f / std::max(n, 0.1f);
    for (int k = 0; k < count; ++k) {
        const float t = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(count);
        const float c = std::cos(t), s = std::sin(t);
        // The power is taken of the magnitude and the sign put back after, since a negative base
        // with a fractional exponent gives NaN.
        out.emplace_back(a * std::copysign(std::pow(std::fabs(c), e), c),
                         b * std::copysign(std::pow(std::fabs(s), e), s));
    }
    return out;
}

MeshData Loft(std::span<const std::vector<Vector3>> sections, const LoftOptions& options) {
    MeshData m;
    const std::size_t ns = sections.size();
    if (ns < 2) return m;
    const std::size_t count = sections[0].size();
    // Point j of one section is joined to point j of the next, so unequal counts give an empty
    // mesh.
    for (const auto& s : sections)
        if (s.size() != count) return m;
    if (count < (options.closedSections ? 3u : 2u)) return m;

    // The average of each section's points: the reference for which way is out, and the hub of the
    // end caps.
    std::vector<Vector3> centre(ns, Vector3(0.0f));
    for (std::size_t i = 0; i < ns; ++i) {
        for (const Vector3& p : sections[i]) centre[i] += p;
        centre[i] /= static_cast<float>(count);
        for (std::size_t j = 0; j < count; ++j)
            m.AddVertex(sections[i][j], Vector2(static_cast<float>(j) / static_cast<float>(count - 1),
                                                static_cast<float>(i) / static_cast<float>(ns - 1)));
    }
    const auto at = [count](std::size_t i, std::size_t j) { return static_cast<std::uint32_t>(i * count + j % count); };
    // Open sections leave out the strip from the last point back to the first, so the wrap in `at`
    // does not come into play for them.
    const std::size_t across = options.closedSections ? count : count - 1;
    // One winding for the whole surface: the one most of it agrees faces away from the centres.
    double facing = 0.0;
    for (std::size_t i = 0; i + 1 < ns; ++i)
        for (std::size_t j = 0; j < across; ++j) {
            const Vector3 &a = m.positions[at(i, j)], &b = m.positions[at(i + 1, j)],
                          &c = m.positions[at(i + 1, j + 1)];
            // The cross product grows with the face, so large faces weigh more and collapsed ones,
            // as where a section shrinks to a point, add nothing.
            facing += glm::dot(glm::cross(b - a, c - a), a - centre[i]);
        }
    for (std::size_t i = 0; i + 1 < ns; ++i)
        for (std::size_t j = 0; j < across; ++j) {
            const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            if (facing >= 0.0)
                m.AddQuad(a, b, c, d);
            else
                m.AddQuad(a, d, c, b);
        }
    if (options.closedSections) {
        // A fan round the section's average point, which suits rings whose whole border can be
        // seen from there. `outward` points away from the neighbouring section.
        auto cap = [&](std::size_t i, const Vector3& outward) {
            const std::uint32_t c = m.AddVertex(centre[i], Vector2(0.5f));
            for (std::size_t j = 0; j < count; ++j) {
                const std::uint32_t a = at(i, j), b = at(i, j + 1);
                const Vector3 fn = glm::cross(m.positions[a] - centre[i], m.positions[b] - centre[i]);
                if (glm::dot(fn, outward) >= 0.0f)
                    m.AddTriangle(c, a, b);
                else
                    m.AddTriangle(c, b, a);
            }
        };
        if (options.capStart) cap(0, centre[0] - centre[1]);
        if (options.capEnd) cap(ns - 1, centre[ns - 1] - centre[ns - 2]);
    }
    CreaseNormals(m, options.creaseDegrees);
    return m;
}

std::vector<Vector2> RoundedRect(float width, float height, float radius, int cornerSteps) {
    std::vector<Vector2> out;
    const float hw = width * 0.5f, hh = height * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    // Without a radius each corner gets a single point instead of an arc.
    const int steps = r > 0.0f ? std::max(1, cornerSteps) : 0;
    const std::array<Vector2, 4> centres{Vector2(hw - r, -hh + r), Vector2(hw - r, hh - r), Vector2(-hw + r, hh - r),
                                         Vector2(-hw + r, -hh + r)};
    for (int c = 0; c < 4; ++c) {
        // The corners run from bottom right round to bottom left, each arc starting where the one
        // before ended in angle: -90, 0, 90 and 180 degrees. The outline is therefore
        // counter-clockwise.
        const float start = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(c);
        for (int k = 0; k <= steps; ++k) {
            const float a =
                start + (steps == 0 ? 0.0f : kPi * 0.5f * static_cast<float>(k) / static_cast<float>(steps));
            const Vector2 p = centres[static_cast<std::size_t>(c)] + Vector2(std::cos(a), std::sin(a)) * r;
            // Arcs meet when the radius is half a side. A 4 x 2 rectangle with radius 1 and 3
            // steps has two such meetings, so 14 points remain of 16; a meeting of the last arc
            // with the first is removed after the loop.
            if (out.empty() || glm::length(p - out.back()) > 1e-6f) out.push_back(p);
        }
    }
    if (out.size() > 1 && glm::length(out.front() - out.back()) <= 1e-6f) out.pop_back();
    return out;
}

// Counter-clockwise from +x, without repeating the first point at the end. A count of 6 gives a
// hexagon with a corner on the x axis.
std::vector<Vector2> Circle(float radius, int count) {
    std::vector<Vector2> out;
    for (int k = 0; k < count; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(count);
        out.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return out;
}

}  // namespace content::mesh
