#pragma once
// Triangle meshes as data, with sub-meshes for several materials.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half size
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& b);
    bool Contains(const Vector3& p) const;
    static Bounds FromMinMax(const Vector3& mn, const Vector3& mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }
};

class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : Asset(std::move(name)) {}

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    // One index list per sub-mesh (three indices a triangle).
    std::vector<std::vector<std::uint32_t>> submeshes{{}};

    std::vector<std::uint32_t>& Triangles() { return submeshes[0]; }
    const std::vector<std::uint32_t>& Triangles() const { return submeshes[0]; }
    int SubMeshCount() const { return static_cast<int>(submeshes.size()); }

    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return mBounds; }
    // Call after editing the arrays so a backend uploads again.
    void MarkChanged() { mVersion = NewRenderStamp(); }
    std::uint64_t Version() const { return mVersion; }
    const BackendSlot& Backend() const { return mBackend; }

    // Appends another mesh moved by a matrix into sub-mesh `submesh`.
    void Append(const Mesh& other, const Matrix4x4& transform, int submesh = 0);

private:
    Bounds mBounds;
    std::uint64_t mVersion = NewRenderStamp();
    BackendSlot mBackend;
};

}  // namespace engine
