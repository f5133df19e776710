/*
 * Works on finished triangle meshes: rebuilds normals with hard edges, darkens vertex colours by
 * how enclosed each vertex is, and thickens a surface into a solid. CreaseNormals and Shell use
 * welded position ids, so vertices split at a crease still count as one point. BakeOcclusion reads
 * the vertex normals and Shell offsets along them, so both need a mesh that already has normals.
 * CreaseNormals may split, drop and renumber vertices, so indices noted before it do not hold
 * afterwards; it carries colours over, baked ones included.
 */
#include "content/mesh/Surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

#include "content/mesh/Weld.h"

namespace content::mesh {

using engine::math::Normalized;

// Gives each triangle corner the sum of the normals of the faces round its point that lie within
// the crease angle of its own face. Corners of one source vertex that arrive at different normals
// become separate vertices.
void CreaseNormals(MeshData& m, float creaseDegrees) {
    const std::size_t triangles = m.TriangleCount();
    if (triangles == 0) return;
    std::uint32_t idCount = 0;
    const auto ids = WeldIds(m.positions, &idCount);

    std::vector<Vector3> faceNormal(triangles), faceUnit(triangles);
    // The triangles round each welded point, as one list cut in runs.
    std::vector<std::uint32_t> start(idCount + 1, 0), incidentFaces(triangles * 3);
    for (std::size_t t = 0; t < triangles; ++t) {
        const Vector3& a = m.positions[m.indices[t * 3]];
        const Vector3& b = m.positions[m.indices[t * 3 + 1]];
        const Vector3& c = m.positions[m.indices[t * 3 + 2]];
        // Left at its full length, twice the triangle's area, so that large faces weigh more in
        // the sums below; faceUnit serves the angle test.
        faceNormal[t] = glm::cross(b - a, c - a);
        faceUnit[t] = Normalized(faceNormal[t]);
        for (int k = 0; k < 3; ++k) ++start[ids[m.indices[t * 3 + k]] + 1];
    }
    // Turns the counts into run starts. Points with 2, 1 and 3 corners have 0, 2, 1, 3 here and
    // end with 0, 2, 3, 6, so the run of point 1 is entry 2 alone.
    for (std::size_t i = 0; i < idCount; ++i) start[i + 1] += start[i];
    {
        // A moving write position for each run. It is a copy because `start` must stay intact for
        // the lookups below.
        std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
        for (std::size_t t = 0; t < triangles; ++t)
            for (int k = 0; k < 3; ++k)
                incidentFaces[fill[ids[m.indices[t * 3 + k]]]++] = static_cast<std::uint32_t>(t);
    }

    // The cosine falls as the angle grows, so a dot product at or above it means the faces are
    // within the crease angle; 40 degrees gives 0.766.
    const float cosCrease = std::cos(creaseDegrees * engine::math::kDeg2Rad);
    MeshData out;
    out.positions.reserve(m.positions.size());
    out.indices.reserve(m.indices.size());
    // A corner shares its vertex with every corner of the same source vertex
    // that ends up with the same normal: each source keeps a short chain of
    // the vertices made from it.
    constexpr auto kNone = static_cast<std::uint32_t>(-1);
    std::vector<std::uint32_t> firstMade(m.positions.size(), kNone);
    std::vector<std::uint32_t> nextMade;
    std::vector<std::array<std::int32_t, 3>> madeKey;
    nextMade.reserve(m.positions.size());
    madeKey.reserve(m.positions.size());
    for (std::size_t t = 0; t < triangles; ++t) {
        // A triangle with two corners at one place (a loft closing to a
        // point) has no face to shade and would count as degenerate.
        const std::uint32_t i0 = ids[m.indices[t * 3]], i1 = ids[m.indices[t * 3 + 1]], i2 = ids[m.indices[t * 3 + 2]];
        if (i0 == i1 || i1 == i2 || i0 == i2) continue;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t source = m.indices[t * 3 + k];
            Vector3 sum(0.0f);
            const std::uint32_t id = ids[source];
            for (std::uint32_t f = start[id]; f < start[id + 1]; ++f) {
                const std::uint32_t other = incidentFaces[f];
                // Measured against this triangle's own face, not from neighbour to neighbour. At a
                // cube's corner with a 40 degree crease just the coplanar faces join, so the three
                // sides keep three normals.
                if (glm::dot(faceUnit[other], faceUnit[t]) >= cosCrease) sum += faceNormal[other];
            }
            Vector3 n = Normalized(sum);
            // Opposing faces can cancel to nothing; the triangle's own normal is then used.
            if (n == Vector3(0.0f)) n = faceUnit[t];
            // Normals are compared in steps of 1/4096, so tiny differences in rounding do not
            // split a vertex. A component of 0.70711 becomes 2896.
            const std::array<std::int32_t, 3> q{static_cast<std::int32_t>(std::lround(n.x * 4096.0f)),
                                                static_cast<std::int32_t>(std::lround(n.y * 4096.0f)),
                                                static_cast<std::int32_t>(std::lround(n.z * 4096.0f))};
            std::uint32_t found = firstMade[source];
            while (found != kNone && madeKey[found] != q) found = nextMade[found];
            // madeKey and nextMade are indexed by the new vertex's number, so they must grow
            // together with out.positions. The new vertex goes to the head of its source's chain.
            // Missing uvs become zero and missing colours white, which keeps the arrays equally
            // long.
            if (found == kNone) {
                found = static_cast<std::uint32_t>(out.positions.size());
                out.positions.push_back(m.positions[source]);
                out.normals.push_back(n);
                out.uvs.push_back(source < m.uvs.size() ? m.uvs[source] : Vector2(0.0f));
                out.colors.push_back(source < m.colors.size() ? m.colors[source] : Color::White());
                madeKey.push_back(q);
                nextMade.push_back(firstMade[source]);
                firstMade[source] = found;
            }
            out.indices.push_back(found);
        }
    }
    // Vertices that no remaining triangle uses are gone from the result.
    m = std::move(out);
}

namespace {

// A bounding-volume tree over triangles, enough for short occlusion rays.
class TriangleTree {
public:
    // Copies the triangles in, so meshes may be added one after another. Everything must be added
    // before Build, which empties this list when it is done.
    void Add(const MeshData& m) {
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
            mTris.push_back({m.positions[m.indices[i]], m.positions[m.indices[i + 1]], m.positions[m.indices[i + 2]]});
    }

    void Build() {
        mOrder.resize(mTris.size());
        mCentre.resize(mTris.size());
        for (std::size_t i = 0; i < mOrder.size(); ++i) {
            mOrder[i] = static_cast<std::uint32_t>(i);
            // The sum is not divided by three, since the centres are only compared with one
            // another.
            mCentre[i] = mTris[i].a + mTris[i].b + mTris[i].c;
        }
        mNodes.clear();
        if (mTris.empty()) return;
        mNodes.push_back({});
        BuildInto(0, 0, static_cast<std::uint32_t>(mTris.size()));
        // Leaves then read their triangles from one run of memory.
        // Each ray test wants a corner and two edges.
        mEdges.resize(mTris.size());
        // Stored in the order of mOrder, so that a leaf's first and count index mEdges directly.
        for (std::size_t i = 0; i < mOrder.size(); ++i) {
            const Tri& t = mTris[mOrder[i]];
            mEdges[i] = {t.a, t.b - t.a, t.c - t.a};
        }
        mTris.clear();
        mCentre.clear();
    }

    // Whether anything lies along the ray closer than maxDistance.
    bool Hits(const Vector3& origin, const Vector3& direction, float maxDistance) const {
        if (mNodes.empty()) return false;
        // A zero component is replaced by a tiny one to keep the inverse finite: infinity times
        // zero, for an origin lying on a box's side, would be NaN.
        const Vector3 inv(1.0f / (direction.x != 0.0f ? direction.x : 1e-20f),
                          1.0f / (direction.y != 0.0f ? direction.y : 1e-20f),
                          1.0f / (direction.z != 0.0f ? direction.z : 1e-20f));
        // Each level takes one node off and puts two on. As the triangles are halved at every
        // level, even 2^32 of them make only about 30 levels, well within 64 entries.
        std::array<std::uint32_t, 64> stack;  // filled as it is used
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& node = mNodes[stack[--top]];
            if (!BoxHit(node, origin, inv, maxDistance)) continue;
            if (node.count > 0) {
                for (std::uint32_t i = node.first; i < node.first + node.count; ++i)
                    if (TriangleHit(mEdges[i], origin, direction, maxDistance)) return true;
            } else if (top + 2 <= static_cast<int>(stack.size())) {
                stack[top++] = node.first;
                stack[top++] = node.first + 1;
            }
        }
        return false;
    }

private:
    struct Tri {
        Vector3 a, b, c;
    };
    struct Edges {
        Vector3 a, e1, e2;
    };
    struct Node {
        Vector3 mn, mx;
        std::uint32_t first = 0;  // leaf: first triangle; inner: first child node
        std::uint32_t count = 0;  // triangles in a leaf, 0 for an inner node
    };

    // Fills node `index`; an inner node's two children sit side by side, so
    // it needs only the first one's index.
    void BuildInto(std::uint32_t index, std::uint32_t begin, std::uint32_t end) {
        Vector3 mn(1e30f), mx(-1e30f), cmn(1e30f), cmx(-1e30f);
        for (std::uint32_t i = begin; i < end; ++i) {
            const Tri& t = mTris[mOrder[i]];
            mn = glm::min(mn, glm::min(t.a, glm::min(t.b, t.c)));
            mx = glm::max(mx, glm::max(t.a, glm::max(t.b, t.c)));
            const Vector3 centre = mCentre[mOrder[i]];
            cmn = glm::min(cmn, centre);
            cmx = glm::max(cmx, centre);
        }
        // Nodes are reached by index throughout, because the push_back calls below may move the
        // vector and leave a reference dangling.
        mNodes[index].mn = mn;
        mNodes[index].mx = mx;
        if (end - begin <= 4) {
            mNodes[index].first = begin;
            mNodes[index].count = end - begin;
            return;
        }
        // Splits along the axis on which the centres spread widest.
        const Vector3 extent = cmx - cmn;
        const int axis = extent.x > extent.y ? (extent.x > extent.z ? 0 : 2) : (extent.y > extent.z ? 1 : 2);
        const std::uint32_t mid = begin + (end - begin) / 2;
        // Puts the lower half before `mid` without sorting fully. Splitting by count leaves
        // neither half empty even when all centres coincide, so the recursion ends: 10 triangles
        // become 5 and 5, then 2 and 3.
        std::nth_element(mOrder.begin() + begin, mOrder.begin() + mid, mOrder.begin() + end,
                         [&](std::uint32_t l, std::uint32_t r) { return mCentre[l][axis] < mCentre[r][axis]; });
        // Both children are added before either is filled, which is what keeps them side by side.
        const auto children = static_cast<std::uint32_t>(mNodes.size());
        mNodes.push_back({});
        mNodes.push_back({});
        mNodes[index].first = children;
        mNodes[index].count = 0;
        BuildInto(children, begin, mid);
        BuildInto(children + 1, mid, end);
    }

    // Narrows the stretch of the ray that lies between each pair of the box's planes; when nothing
    // is left, the ray misses. Starting from 0 rules out boxes behind the origin.
    static bool BoxHit(const Node& n, const Vector3& o, const Vector3& inv, float maxDistance) {
        float t0 = 0.0f, t1 = maxDistance;
        for (int axis = 0; axis < 3; ++axis) {
            float near = (n.mn[axis] - o[axis]) * inv[axis];
            float far = (n.mx[axis] - o[axis]) * inv[axis];
            // A ray running in the negative direction meets the upper plane first.
            if (near > far) std::swap(near, far);
            t0 = std::max(t0, near);
            t1 = std::min(t1, far);
            if (t0 > t1) return false;
        }
        return true;
    }

    // Either side counts: the back of a panel hides as much as its front.
    static bool TriangleHit(const Edges& t, const Vector3& o, const Vector3& d, float maxDistance) {
        const Vector3& e1 = t.e1;
        const Vector3& e2 = t.e2;
        const Vector3 p = glm::cross(d, e2);
        const float det = glm::dot(e1, p);
        // The ray runs parallel to the triangle, or the triangle has no area.
        if (std::fabs(det) < 1e-12f) return false;
        const float invDet = 1.0f / det;
        const Vector3 s = o - t.a;
        // u and v are the weights of the second and third corners; the hit is inside when both are
        // at least 0 and their sum is at most 1.
        const float u = glm::dot(s, p) * invDet;
        if (u < 0.0f || u > 1.0f) return false;
        const Vector3 q = glm::cross(s, e1);
        const float v = glm::dot(d, q) * invDet;
        if (v < 0.0f || u + v > 1.0f) return false;
        const float dist = glm::dot(e2, q) * invDet;
        // The lower limit ignores a surface the ray starts on.
        return dist > 1e-4f && dist < maxDistance;
    }

    std::vector<Tri> mTris;        // while building
    std::vector<Edges> mEdges;     // in tree order, once built
    std::vector<Vector3> mCentre;  // three times each triangle's centre, while building
    std::vector<std::uint32_t> mOrder;
    std::vector<Node> mNodes;
};

// Directions spread evenly over the upper hemisphere (z up), denser towards
// the pole so the occlusion weighs like diffuse light.
std::vector<Vector3> HemisphereDirections(int count) {
    std::vector<Vector3> dirs;
    // The golden angle: successive directions turn by it, so they do not line up in spokes
    // whatever the count.
    const float golden = engine::math::kPi * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // The square root spreads the points evenly over the disc below the hemisphere, and
        // lifting them onto it gives the cosine weighting. Four directions have heights of 0.94,
        // 0.79, 0.61 and 0.35.
        const float r = std::sqrt(u);
        const float phi = golden * static_cast<float>(i);
        dirs.emplace_back(r * std::cos(phi), r * std::sin(phi), std::sqrt(std::max(0.0f, 1.0f - u)));
    }
    return dirs;
}

}  // namespace

// From each vertex, sends rays over the hemisphere about its normal and multiplies its colour down
// by the share that is blocked.
void BakeOcclusion(MeshData& m, const OcclusionOptions& options, std::span<const MeshData* const> occluders) {
    if (m.positions.empty() || options.rays <= 0) return;
    TriangleTree tree;
    // The mesh itself is among the occluders, so its own folds and recesses darken.
    tree.Add(m);
    for (const MeshData* o : occluders)
        if (o != nullptr) tree.Add(*o);
    tree.Build();
    const auto dirs = HemisphereDirections(options.rays);
    // Existing colours are kept and multiplied, so baking the same mesh twice darkens it twice.
    m.colors.resize(m.positions.size(), Color::White());
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        const Vector3 n = i < m.normals.size() ? Normalized(m.normals[i]) : Vector3(0.0f);
        // Without a normal there is no hemisphere to look into, and the vertex keeps its colour.
        if (n == Vector3(0.0f)) continue;
        const Vector3 helper = std::fabs(n.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        const Vector3 tx = Normalized(glm::cross(helper, n));
        const Vector3 ty = glm::cross(n, tx);
        // Lifted a little off the surface so the rays do not strike the faces that meet at this
        // vertex.
        const Vector3 origin = m.positions[i] + n * 1e-3f;
        int blocked = 0;
        for (const Vector3& local : dirs) {
            const Vector3 d = tx * local.x + ty * local.y + n * local.z;
            // The floor is a level plane rather than triangles, met only by rays heading down from
            // above it. From 0.2 above the floor with d.y = -0.5 it is reached after 0.4. The tree
            // is searched only if the floor does not already block the ray.
            bool hit = d.y < -1e-4f && (options.floorHeight - origin.y) / d.y < options.distance &&
                       origin.y >= options.floorHeight;
            if (!hit) hit = tree.Hits(origin, d, options.distance);
            if (hit) ++blocked;
        }
        // A plain average is enough, because the directions are already denser where light counts
        // for more.
        const float share = static_cast<float>(blocked) / static_cast<float>(dirs.size());
        // With strength 0.8 and half the rays blocked the colour keeps 0.6 of its brightness;
        // alpha is left alone.
        const float keep = 1.0f - options.strength * share;
        Color& c = m.colors[i];
        c = Color(c.r * keep, c.g * keep, c.b * keep, c.a);
    }
}

// Joins the surface, a flipped copy moved inwards by the thickness, and walls along the open rims.
// The surface must have a normal for each position. A closed surface gets no walls, just the two
// skins.
MeshData Shell(const MeshData& surface, float thickness, float creaseDegrees) {
    MeshData out;
    const std::size_t n = surface.positions.size();
    if (n == 0) return out;
    std::uint32_t idCount = 0;
    const auto ids = WeldIds(surface.positions, &idCount);
    // The inner skin moves along one normal per welded point, so split
    // vertices at creases stay together.
    std::vector<Vector3> offsetNormal(idCount, Vector3(0.0f));
    for (std::size_t i = 0; i < n; ++i) offsetNormal[ids[i]] += surface.normals[i];
    for (auto& v : offsetNormal) v = Normalized(v);

    // The outer skin goes in first and the copy second, so that vertex i of the surface has its
    // inner partner at innerBase + i.
    Append(out, surface);
    MeshData inner = surface;
    for (std::size_t i = 0; i < n; ++i) inner.positions[i] -= offsetNormal[ids[i]] * thickness;
    // The copy must face the other way, into the hollow, for the solid to face outwards
    // throughout.
    FlipFaces(inner);
    Append(out, inner);
    const auto innerBase = static_cast<std::uint32_t>(n);

    // Open rims: edges no triangle runs the other way along.
    std::unordered_map<std::uint64_t, int> directed;
    // Built from welded ids, so the two sides of a crease, which have different vertices, still
    // match as one edge instead of looking like a rim.
    auto key = [&](std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(ids[a]) << 32) | ids[b]; };
    for (std::size_t t = 0; t + 2 < surface.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++directed[key(surface.indices[t + k], surface.indices[t + (k + 1) % 3])];
    for (std::size_t t = 0; t + 2 < surface.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = surface.indices[t + k], b = surface.indices[t + (k + 1) % 3];
            // Two neighbouring triangles run along their shared edge in opposite directions, so an
            // edge whose reverse exists is interior.
            if (directed.count(key(b, a)) != 0) continue;
            // Runs from b to a against the outer triangle's a to b, and from a to b along the
            // inner skin, where the flipped triangle runs b to a. The wall therefore matches the
            // winding of both skins.
            out.AddQuad(b, a, innerBase + a, innerBase + b);
        }
    // Run on the joined mesh, so that skins and walls are shaded together and the rims come out
    // sharp or smooth by the crease angle.
    CreaseNormals(out, creaseDegrees);
    return out;
}

}  // namespace content::mesh
