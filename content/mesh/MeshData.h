#pragma once
// Geometry while it is being made: positions with normals, uvs and colours,
// and triangles wound clockwise as seen from outside, the runtime's front
// faces ((b - a) x (c - a) points out). Everything in content/mesh works on
// this and hands the finished shape to the renderer with ToMesh. Metres.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace content::mesh {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector2;
using engine::Vector3;

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;        // one per position; zero until a generator or CreaseNormals sets them
    std::vector<Vector2> uvs;            // one per position
    std::vector<Color> colors;           // one per position, white unless painted or occluded
    std::vector<std::uint32_t> indices;  // three a triangle

    std::uint32_t AddVertex(const Vector3& position, const Vector2& uv = Vector2(0.0f),
                            const Vector3& normal = Vector3(0.0f));
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners in order round the quad, clockwise seen from outside: (a, b, c) and (a, c, d).
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
};

// Translation, then Euler rotation (degrees, z then x then y), then scale, as a transform applies them.
Matrix4x4 Placement(const Vector3& position, const Vector3& eulerDegrees = Vector3(0.0f),
                    const Vector3& scale = Vector3(1.0f));

// Moves every vertex; a mirroring matrix keeps the faces outward by turning the triangles round.
void Transform(MeshData& m, const Matrix4x4& matrix);
MeshData Transformed(MeshData m, const Matrix4x4& matrix);
void Append(MeshData& into, const MeshData& piece);
void Append(MeshData& into, const MeshData& piece, const Matrix4x4& matrix);
// Every triangle turned round (the inside becomes the outside).
void FlipFaces(MeshData& m);
// Turns a closed mesh round when it encloses negative volume, so its faces
// look out whichever way its outline or profile was given.
void OrientOutward(MeshData& m);
// Signed volume; positive for a closed mesh whose faces look out.
float Volume(const MeshData& m);
engine::Bounds BoundsOf(const MeshData& m);

void SetColor(MeshData& m, Color color);
// Multiplies the colours (occlusion already baked stays).
void Tint(MeshData& m, Color color);

// The finished shape as the renderer's mesh, with its bounds.
std::shared_ptr<engine::Mesh> ToMesh(const MeshData& m, std::string name);
// Sub-mesh 0 of a renderer mesh, for measuring or hulling a finished shape.
MeshData FromMesh(const engine::Mesh& mesh);

}  // namespace content::mesh
