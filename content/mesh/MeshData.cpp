/*
 * Holds the basic operations on a mesh under construction: adding corners and faces, moving,
 * joining, measuring, and converting to and from the renderer's mesh. Positions, normals, uvs and
 * colours are parallel arrays that must keep equal lengths, since one index addresses all four.
 * Winding carries the meaning of outside, so operations that reverse it also have to keep the
 * normals in agreement. Volume reads that winding, and OrientOutward acts on its sign.
 */
#include "content/mesh/MeshData.h"

#include <algorithm>

namespace content::mesh {

// Appends to all four vertex arrays at once, which keeps them parallel, and returns the index to
// use in AddTriangle.
std::uint32_t MeshData::AddVertex(const Vector3& position, const Vector2& uv, const Vector3& normal) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    colors.push_back(Color::White());
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

Matrix4x4 Placement(const Vector3& position, const Vector3& eulerDegrees, const Vector3& scale) {
    const Matrix4x4 t = glm::translate(Matrix4x4(1.0f), position);
    const Matrix4x4 r = glm::mat4_cast(engine::math::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z));
    // The rightmost matrix acts first on a point: scale, then rotation, then translation.
    return t * r * glm::scale(Matrix4x4(1.0f), scale);
}

void Transform(MeshData& m, const Matrix4x4& matrix) {
    const glm::mat3 linear(matrix);
    // Normals need the inverse transpose to stay at right angles to a stretched surface: scale (2,
    // 1, 1) takes (1, 1, 0) to (0.5, 1, 0) before normalizing. The matrix must be invertible, so
    // no scale may be zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (auto& p : m.positions) p = Vector3(matrix * glm::vec4(p, 1.0f));
    for (auto& n : m.normals) n = engine::math::Normalized(normalMatrix * n);
    // A mirror turns the winding inside out but not the normals: the
    // inverse transpose already carries them to the mirrored outside.
    if (glm::determinant(linear) < 0.0f)
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) std::swap(m.indices[i + 1], m.indices[i + 2]);
}

MeshData Transformed(MeshData m, const Matrix4x4& matrix) {
    Transform(m, matrix);
    return m;
}

void Append(MeshData& into, const MeshData& piece) {
    // Taken before the insertions: with 10 vertices already present, the piece's index 0 becomes
    // 10.
    const auto base = static_cast<std::uint32_t>(into.positions.size());
    into.positions.insert(into.positions.end(), piece.positions.begin(), piece.positions.end());
    into.normals.insert(into.normals.end(), piece.normals.begin(), piece.normals.end());
    into.uvs.insert(into.uvs.end(), piece.uvs.begin(), piece.uvs.end());
    into.colors.insert(into.colors.end(), piece.colors.begin(), piece.colors.end());
    into.indices.reserve(into.indices.size() + piece.indices.size());
    for (auto i : piece.indices) into.indices.push_back(base + i);
}

void Append(MeshData& into, const MeshData& piece, const Matrix4x4& matrix) {
    Append(into, Transformed(piece, matrix));
}

void FlipFaces(MeshData& m) {
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) std::swap(m.indices[i + 1], m.indices[i + 2]);
    for (auto& n : m.normals) n = -n;
}

// Sums the signed tetrahedra from the origin to each triangle; the triple product is six times a
// tetrahedron's volume. The origin's position cancels out only for a closed mesh, so an open one
// gives a figure that changes as it is moved.
float Volume(const MeshData& m) {
    double v = 0.0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::dvec3 a(m.positions[m.indices[i]]), b(m.positions[m.indices[i + 1]]),
            c(m.positions[m.indices[i + 2]]);
        v += glm::dot(a, glm::cross(b, c));
    }
    return static_cast<float>(v / 6.0);
}

void OrientOutward(MeshData& m) {
    // Zero volume, as for an empty mesh, leaves the faces as they are.
    if (Volume(m) < 0.0f) FlipFaces(m);
}

engine::Bounds BoundsOf(const MeshData& m) {
    if (m.positions.empty()) return {};
    Vector3 mn = m.positions[0], mx = m.positions[0];
    for (const auto& p : m.positions) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    return engine::Bounds::FromMinMax(mn, mx);
}

void SetColor(MeshData& m, Color color) { std::fill(m.colors.begin(), m.colors.end(), color); }

void Tint(MeshData& m, Color color) {
    for (auto& c : m.colors) c = c * color;
}

std::shared_ptr<engine::Mesh> ToMesh(const MeshData& m, std::string name) {
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->vertices = m.positions;
    mesh->normals = m.normals;
    mesh->uv = m.uvs;
    mesh->colors = m.colors;
    mesh->Triangles() = m.indices;
    mesh->RecalculateBounds();
    return mesh;
}

// Pads or cuts the normals, uvs and colours to the vertex count, so a mesh lacking them still
// gives parallel arrays: zero normals and uvs, white colours.
MeshData FromMesh(const engine::Mesh& mesh) {
    MeshData m;
    m.positions = mesh.vertices;
    const std::size_t n = m.positions.size();
    m.normals = mesh.normals;
    m.normals.resize(n, Vector3(0.0f));
    m.uvs = mesh.uv;
    m.uvs.resize(n, Vector2(0.0f));
    m.colors = mesh.colors;
    m.colors.resize(n, Color::White());
    const auto& tris = mesh.Triangles();
    // A triangle with an index past the vertices is dropped whole, as are one or two leftover
    // indices, so Inspect and Volume can look up positions without range checks.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
        if (tris[i] < n && tris[i + 1] < n && tris[i + 2] < n)
            m.indices.insert(m.indices.end(), {tris[i], tris[i + 1], tris[i + 2]});
    return m;
}

}  // namespace content::mesh
