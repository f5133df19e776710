/*
 * Flattens what one world shows into arrays shared by all passes, writing the gathered values into
 * a word record along the way. Collect empties everything, takes ambient colour, quality and
 * lights, then makes one pass for each camera. A pass or particle system holds only a start and a
 * count into those arrays, so its entries must be pushed in one unbroken run. Items keep raw mesh
 * and material pointers, and Counts follows the mesh ones, so the meshes must still be alive when
 * it is called.
 */
#include "engine/render/FrameList.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

LightItem ToItem(const Light& light) {
    LightItem item;
    // Mapped case by case, so the two enums need not share numeric values; whatever is neither
    // directional nor point becomes a spot.
    item.kind = light.Type() == LightType::Directional ? LightKind::Directional
                : light.Type() == LightType::Point     ? LightKind::Point
                                                       : LightKind::Spot;
    item.position = light.Position();
    item.direction = light.Direction();
    item.color = light.GetColor();
    item.intensity = light.Intensity();
    item.range = light.Range();
    item.spotAngle = light.SpotAngle();
    item.cullingMask = light.CullingMask();
    return item;
}

// Collect asks RenderScene for its lists without naming a world, so each of its loops filters with
// this address comparison.
bool InWorld(const Component& c, const World& world) { return c.gameObject()->GetWorld() == &world; }

template <class T>
void AddAsset(FrameRecord& record, const T* asset) {
    // The address tells which asset is used and the version whether it was edited since. A null
    // asset adds a null pointer and a zero stamp, taking as many words as a real one.
    record.Add(asset);
    record.Add(asset != nullptr ? asset->Version() : std::uint64_t{0});
}

// Reused every frame so gathering does not allocate once warm.
struct Scratch {
    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> renderers;
    std::vector<ParticleSystem*> systems;
};

// One scratch serves every FrameList, so two Collect calls must not overlap, even on different
// lists.
Scratch& S() {
    static Scratch scratch;
    return scratch;
}

}  // namespace

std::int64_t SubmeshTriangles(const Mesh& mesh, int submesh) {
    // The range check comes before the cast, which would turn a negative index into a huge one.
    // The division drops an incomplete triangle: 7 indices give 2.
    if (mesh.vertices.empty() || submesh < 0 || submesh >= mesh.SubMeshCount()) return 0;
    return static_cast<std::int64_t>(mesh.submeshes[static_cast<std::size_t>(submesh)].size() / 3);
}

void FrameList::RecordItem(const DrawItem& item) {
    AddAsset(mRecord, item.mesh);
    AddAsset(mRecord, item.material);
    // Editing a texture does not touch the stamp of the material that holds it, so textures are
    // recorded on their own. The material must not be null here; Collect skips such slots first.
    AddAsset(mRecord, item.material->MainTexture().get());
    AddAsset(mRecord, item.material->GetCubeMap(prop::Cube).get());
    mRecord.Add(item.model);
    mRecord.Add(item.submesh);
    mRecord.Add(item.layer);
}

void FrameList::Collect(const World& world, int qualityLevel) {
    mPasses.clear();
    mItems.clear();
    mSystems.clear();
    mQuads.clear();
    mLights.clear();
    mRecord.Clear();
    mAmbient = RenderSettings::AmbientLight();
    mQuality = qualityLevel;
    mRecord.Add(mAmbient);
    mRecord.Add(mQuality);

    for (const Light* l : RenderScene::Lights())
        if (InWorld(*l, world)) mLights.push_back(ToItem(*l));
    // The count goes ahead of the lights and so fixes where their words end and the camera words
    // begin.
    mRecord.Add(mLights.size());
    for (const LightItem& l : mLights) {
        mRecord.Add(l.kind);
        mRecord.Add(l.position);
        mRecord.Add(l.direction);
        mRecord.Add(l.color);
        mRecord.Add(l.intensity);
        mRecord.Add(l.range);
        mRecord.Add(l.spotAngle);
        mRecord.Add(l.cullingMask);
    }

    Scratch& s = S();
    RenderScene::Cameras(s.cameras);
    for (const Camera* camera : s.cameras) {
        if (!InWorld(*camera, world)) continue;
        // The reference stays good for the whole loop body, because mPasses grows only at the
        // start of the next camera.
        Pass& pass = mPasses.emplace_back();
        RenderView& view = pass.view;
        view.view = camera->WorldToCameraMatrix();
        view.projection = camera->ProjectionMatrix();
        view.position = camera->transform()->Position();
        const CameraClearFlags clear = camera->ClearFlags();
        // A skybox camera also clears to its background colour. SolidColor and Skybox clear colour
        // and depth, Nothing clears neither, and any other flag clears depth alone.
        view.clearColor = clear == CameraClearFlags::SolidColor || clear == CameraClearFlags::Skybox;
        view.clearDepth = clear != CameraClearFlags::Nothing;
        view.background = camera->BackgroundColor();
        mRecord.Add(view.view);
        mRecord.Add(view.projection);
        mRecord.Add(view.position);
        mRecord.Add(view.viewport);
        mRecord.Add(view.clearColor);
        mRecord.Add(view.clearDepth);
        mRecord.Add(view.background);

        // If the first camera yields 5 items and the second 3, the second pass has firstItem 5 and
        // itemCount 3. A renderer seen by both cameras is stored twice.
        pass.firstItem = static_cast<std::uint32_t>(mItems.size());
        RenderScene::RenderersFor(*camera, s.renderers);
        for (const MeshRenderer* r : s.renderers) {
            if (!InWorld(*r, world)) continue;
            const Mesh* mesh = r->GetMesh();
            const auto& materials = r->SharedMaterials();
            // The empty check also keeps size() - 1 below from wrapping around.
            if (mesh == nullptr || materials.empty()) continue;
            const Matrix4x4& model = r->transform()->LocalToWorldMatrix();
            const int layer = r->gameObject()->Layer();
            // The last material serves the sub-meshes beyond the list.
            for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
                // With 2 materials and 4 sub-meshes the slots used are 0, 1, 1, 1.
                const auto& m = materials[std::min(static_cast<std::size_t>(sub), materials.size() - 1)];
                // A null slot draws nothing, and a null last slot also drops every sub-mesh beyond
                // the list.
                if (!m) continue;
                mItems.push_back({mesh, m.get(), model, sub, layer});
                RecordItem(mItems.back());
            }
        }
        pass.itemCount = static_cast<std::uint32_t>(mItems.size()) - pass.firstItem;
        mRecord.Add(pass.itemCount);

        pass.firstParticles = static_cast<std::uint32_t>(mSystems.size());
        RenderScene::ParticleSystemsFor(*camera, s.systems);
        for (const ParticleSystem* ps : s.systems) {
            // A system without live particles gets no entry, so Counts sees no draw call for it.
            if (!InWorld(*ps, world) || ps->Particles().empty()) continue;
            Particles& system = mSystems.emplace_back();
            system.material = ps->GetMaterial().get();
            system.first = static_cast<std::uint32_t>(mQuads.size());
            for (const Particle& p : ps->Particles()) mQuads.push_back({p.position, p.size, 0.0f, p.color});
            system.count = static_cast<std::uint32_t>(mQuads.size()) - system.first;
            AddAsset(mRecord, system.material);
            // Without a material a null texture is recorded, which keeps the layout the same for
            // both cases.
            AddAsset(mRecord, system.material != nullptr ? system.material->MainTexture().get() : nullptr);
            mRecord.Add(system.count);
            // Particles carry no stamp, so their values go into the record one by one.
            for (std::uint32_t i = system.first; i < system.first + system.count; ++i) {
                const ParticleItem& q = mQuads[i];
                mRecord.Add(q.position);
                mRecord.Add(q.size);
                mRecord.Add(q.rotation);
                mRecord.Add(q.color);
            }
        }
        pass.particlesCount = static_cast<std::uint32_t>(mSystems.size()) - pass.firstParticles;
        mRecord.Add(pass.particlesCount);
    }
}

// Sums over all passes, so an object seen by two cameras counts twice. An item of 36 indices and a
// system of 50 quads give 12 + 100 = 112 triangles in 2 calls.
DrawCounts FrameList::Counts() const {
    DrawCounts counts;
    for (const DrawItem& item : mItems) {
        const std::int64_t triangles = SubmeshTriangles(*item.mesh, item.submesh);
        // Collect keeps sub-meshes without triangles as items; they are left out here so they do
        // not count as draw calls.
        if (triangles == 0) continue;
        counts.triangles += triangles;
        ++counts.drawCalls;
    }
    for (const Particles& system : mSystems) {
        counts.triangles += 2 * static_cast<std::int64_t>(system.count);
        ++counts.drawCalls;
    }
    return counts;
}

}  // namespace engine
