/*
 * Derives bounds and smooth normals from the vertex and index arrays, and joins one mesh onto
 * another. The arrays are public, and editing them directly updates neither bounds nor stamp, so
 * the recalculating methods must be called afterwards.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

// A box centred on 0 with extent 1, given a point at 3, spans -1 to 3: centre 1, extent 2. A
// default box counts as a point at the origin, which stays inside the result.
void Bounds::Encapsulate(const Vector3& p) {
    const Vector3 mn = glm::min(Min(), p);
    const Vector3 mx = glm::max(Max(), p);
    *this = FromMinMax(mn, mx);
}

void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.Min());
    Encapsulate(b.Max());
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 mn = Min(), mx = Max();
    return p.x >= mn.x && p.y >= mn.y && p.z >= mn.z && p.x <= mx.x && p.y <= mx.y && p.z <= mx.z;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0.0f));
    for (const auto& tris : submeshes)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const auto a = tris[i], b = tris[i + 1], c = tris[i + 2];
            // A triangle with an index past the vertices is skipped; the others still contribute.
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            // Left-handed with clockwise front faces: (b-a) x (c-a) points out.
            const Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            // The cross product is added unnormalised; its length is twice the triangle's area, so
            // larger triangles weigh more in a shared vertex's normal.
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    for (auto& n : normals) n = math::Normalized(n);
    mVersion = NewRenderStamp();
}

void Mesh::RecalculateBounds() {
    // The draw order follows the bounds.
    mVersion = NewRenderStamp();
    if (vertices.empty()) {
        mBounds = {};
        return;
    }
    // Starting from the first vertex instead of zero keeps the origin out of a box that lies
    // elsewhere.
    Vector3 mn = vertices[0], mx = vertices[0];
    for (const auto& v : vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    mBounds = Bounds::FromMinMax(mn, mx);
}

void Mesh::Append(const Mesh& other, const Matrix4x4& transform, int submesh) {
    if (submesh < 0) submesh = 0;
    if (static_cast<std::size_t>(submesh) >= submeshes.size()) submeshes.resize(static_cast<std::size_t>(submesh) + 1);
    // Taken before any vertex is pushed: with 8 vertices present, the other mesh's index 2 becomes
    // 10.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling; the
    // matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.push_back(math::MultiplyPoint3x4(transform, other.vertices[i]));
        normals.push_back(i < other.normals.size() ? math::Normalized(normalMatrix * other.normals[i])
                                                   : Vector3(0, 1, 0));
        uv.push_back(i < other.uv.size() ? other.uv[i] : Vector2(0.0f));
        colors.push_back(i < other.colors.size() ? other.colors[i] : Color::White());
    }
    auto& dst = submeshes[static_cast<std::size_t>(submesh)];
    // All sub-meshes of the other mesh land in this one list, so its material split is lost.
    for (const auto& tris : other.submeshes)
        for (auto index : tris) dst.push_back(base + index);
    RecalculateBounds();
    mVersion = NewRenderStamp();
}

}  // namespace engine
