/*
 * Ties an object to its mesh and materials and works out its world box. Each material slot has an
 * ownership flag beside it, and both vectors must keep the same length because MakeInstance
 * indexes them together. The shared accessors leave slots as they are, while material() and
 * materials() first replace unowned ones with copies.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/ActiveList.h"
#include "engine/scene/Transform.h"

namespace engine {

Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix) {
    // The moved centre, and the extents summed over the absolute axes.
    const Vector3 center = math::MultiplyPoint3x4(matrix, local.center);
    // Absolute values stop opposite signs from cancelling. Extents of 1 turned 45 degrees about y
    // give 0.707 + 0.707 = 1.414 along x and z, and 1 along y.
    const Vector3 e = local.extents;
    Vector3 extents;
    for (int row = 0; row < 3; ++row)
        extents[row] =
            std::fabs(matrix[0][row]) * e.x + std::fabs(matrix[1][row]) * e.y + std::fabs(matrix[2][row]) * e.z;
    return {center, extents};
}

MeshRenderer::MeshRenderer(std::shared_ptr<Material> material) {
    mMaterials.push_back(std::move(material));
    mOwned.push_back(false);
}

// Flags start false even for slots the original owns, so material() on the copy makes a new
// instance instead of handing out the original's.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), mMaterials(other.mMaterials), mOwned(other.mMaterials.size(), false) {}

MeshRenderer::~MeshRenderer() { ActiveList<MeshRenderer>::Remove(this); }
void MeshRenderer::OnEnable() { ActiveList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { ActiveList<MeshRenderer>::Remove(this); }

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    return mMaterials.empty() ? nullptr : mMaterials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (mMaterials.empty()) {
        mMaterials.push_back(nullptr);
        mOwned.push_back(false);
    }
    mMaterials.front() = std::move(material);
    mOwned.front() = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    mMaterials = std::move(materials);
    mOwned.assign(mMaterials.size(), false);
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // SetSharedMaterial has made sure the slot exists and cleared its flag, so front() is valid
    // here.
    mOwned.front() = mMaterials.front() != nullptr;
}

void MeshRenderer::MakeInstance(std::size_t slot) {
    // An owned slot returns early, so repeated calls give the same instance.
    if (mOwned[slot] || !mMaterials[slot]) return;
    // The copy has its own property maps but points at the same shader and textures, and it
    // carries the original's stamp until a setter runs.
    auto copy = std::make_shared<Material>(*mMaterials[slot]);
    copy->SetName(mMaterials[slot]->Name() + " (Instance)");
    mMaterials[slot] = std::move(copy);
    mOwned[slot] = true;
}

std::shared_ptr<Material> MeshRenderer::material() {
    if (mMaterials.empty()) return nullptr;
    MakeInstance(0);
    return mMaterials.front();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    for (std::size_t i = 0; i < mMaterials.size(); ++i) MakeInstance(i);
    return mMaterials;
}

const Mesh* MeshRenderer::GetMesh() const {
    const auto* filter = GetComponent<MeshFilter>();
    // The raw pointer does not keep the mesh alive; it lasts only as long as the filter or another
    // owner holds it.
    return filter != nullptr ? filter->SharedMesh().get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = GetMesh();
    if (mesh == nullptr) return {transform()->Position(), Vector3(0.0f)};
    // Uses the stored bounds, so vertex edits show up only after RecalculateBounds.
    return TransformBounds(mesh->GetBounds(), transform()->LocalToWorldMatrix());
}

}  // namespace engine
