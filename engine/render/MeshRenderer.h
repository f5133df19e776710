#pragma once
// What an object looks like: the mesh it shows (MeshFilter) and the
// materials it is drawn with (MeshRenderer), one material per sub-mesh.

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter final : public Component {
    BH_COMPONENT(MeshFilter)

public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mMesh(std::move(mesh)) {}

    // Shared with every object showing the same mesh; swapping it swaps the
    // look of this object only.
    const std::shared_ptr<Mesh>& SharedMesh() const { return mMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mMesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mMesh;
};

class MeshRenderer final : public Component {
    BH_COMPONENT(MeshRenderer)

public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material);
    // A copy shares the original's materials, its own instances included,
    // and makes its own instances only when asked through material().
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    // The first slot, shared with whoever else uses the material.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return mMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of the first slot, made on first access and
    // named after the original with " (Instance)"; the shared material stays
    // untouched. Null when there is no material.
    std::shared_ptr<Material> material();
    // Own copies of every slot.
    const std::vector<std::shared_ptr<Material>>& materials();
    // Puts a material in the first slot as this renderer's own: material()
    // hands it back without copying it.
    void SetMaterial(std::shared_ptr<Material> material);

    // The mesh of this object's MeshFilter; null without one.
    const Mesh* GetMesh() const;
    // The mesh's bounds moved into the world (axis-aligned around the moved
    // box); an empty box at the object's position without a mesh.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeInstance(std::size_t slot);

    std::vector<std::shared_ptr<Material>> mMaterials;
    std::vector<bool> mOwned;  // slot holds this renderer's own instance
};

// An axis-aligned box around a local box moved by a matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

}  // namespace engine
