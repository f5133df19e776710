#include "engine/physics/Physics.h"

#include <algorithm>
#include <climits>

#include "engine/core/Time.h"
#include "engine/render/ActiveList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Where a ray enters and leaves a box, and through which face it enters.
struct SlabHit {
    float enter = 0.0f;
    float exit = 0.0f;
    int axis = 0;
    float side = -1.0f;  // -1: entered through the min face of axis, +1: the max face
};

bool RayBox(const Vector3& origin, const Vector3& dir, const Vector3& mn, const Vector3& mx, SlabHit& out) {
    float enter = -Physics::kInfinity, exit = Physics::kInfinity;
    int axis = 0;
    float side = -1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-12f) {
            // Parallel to this pair of faces: inside the slab or never.
            if (origin[i] < mn[i] || origin[i] > mx[i]) return false;
            continue;
        }
        const float inv = 1.0f / dir[i];
        float t0 = (mn[i] - origin[i]) * inv, t1 = (mx[i] - origin[i]) * inv;
        float s = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1.0f;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = s;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    out = {enter, exit, axis, side};
    return exit >= 0.0f;
}

// The ray in the object's local space. The direction keeps the world
// direction's scale, so a distance along it is a world distance.
struct LocalRay {
    Vector3 origin;
    Vector3 dir;
};

// An object scaled flat has no inside and no sides to hit.
bool Degenerate(const Matrix4x4& localToWorld) {
    return !(std::fabs(glm::determinant(glm::mat3(localToWorld))) > 1e-12f);
}

LocalRay ToLocal(const Matrix4x4& worldToLocal, const Ray& ray) {
    return {math::MultiplyPoint3x4(worldToLocal, ray.origin), math::MultiplyVector(worldToLocal, ray.direction)};
}

Vector3 NormalToWorld(const Matrix4x4& worldToLocal, const Vector3& localNormal) {
    return math::Normalized(glm::transpose(glm::mat3(worldToLocal)) * localNormal);
}

void FillHit(const Collider& c, const Ray& ray, float distance, const Vector3& normal, RaycastHit& hit) {
    hit.collider = const_cast<Collider*>(&c);
    hit.transform = c.transform();
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
}

// The world box test every collider goes through, with the ray's reciprocal
// direction worked out once per cast. The NaN of a ray lying in a face's
// plane is passed over, which errs on the side of a closer look.
struct BroadRay {
    explicit BroadRay(const Ray& r) : origin(r.origin), inverse(1.0f / r.direction) {}
    Vector3 origin;
    Vector3 inverse;
};

bool PassesBroadPhase(const Collider& c, const BroadRay& ray, float maxDistance) {
    const Bounds b = c.GetBounds();
    float enter = 0.0f, exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float t0 = (b.center[i] - b.extents[i] - ray.origin[i]) * ray.inverse[i];
        const float t1 = (b.center[i] + b.extents[i] - ray.origin[i]) * ray.inverse[i];
        // With the running value first, std::max and std::min keep it when
        // the other side is NaN.
        enter = std::max(enter, std::min(t0, t1));
        exit = std::min(exit, std::max(t0, t1));
    }
    return enter <= exit;
}

bool Castable(const Collider* c, const World* world, int layerMask) {
    const GameObject* go = c->gameObject();
    return go->GetWorld() == world && LayerInMask(go->Layer(), layerMask);
}

}  // namespace

// ---------------------------------------------------------------------------
// Colliders

Collider::~Collider() { ActiveList<Collider>::Remove(this); }
void Collider::OnEnable() { ActiveList<Collider>::Add(this); }
void Collider::OnDisable() { ActiveList<Collider>::Remove(this); }

Bounds BoxCollider::GetBounds() const {
    return TransformBounds({mCenter, glm::abs(mSize) * 0.5f}, transform()->LocalToWorldMatrix());
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Matrix4x4& localToWorld = transform()->LocalToWorldMatrix();
    if (Degenerate(localToWorld)) return false;
    const Matrix4x4 worldToLocal = glm::inverse(localToWorld);
    const LocalRay local = ToLocal(worldToLocal, ray);
    const Vector3 half = glm::abs(mSize) * 0.5f;
    SlabHit slab;
    if (!RayBox(local.origin, local.dir, mCenter - half, mCenter + half, slab)) return false;
    if (slab.enter < 0.0f || slab.enter > maxDistance) return false;  // from inside, or too far
    Vector3 n(0.0f);
    n[slab.axis] = slab.side;
    FillHit(*this, ray, slab.enter, NormalToWorld(worldToLocal, n), hit);
    return true;
}

void MeshCollider::Awake() {
    if (mMesh) return;
    if (const auto* filter = GetComponent<MeshFilter>()) mMesh = filter->SharedMesh();
}

Bounds MeshCollider::GetBounds() const {
    if (!mMesh) return {transform()->Position(), Vector3(0.0f)};
    return TransformBounds(mMesh->GetBounds(), transform()->LocalToWorldMatrix());
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!mMesh || mMesh->vertices.empty()) return false;
    const Matrix4x4& localToWorld = transform()->LocalToWorldMatrix();
    if (Degenerate(localToWorld)) return false;
    const Matrix4x4 worldToLocal = glm::inverse(localToWorld);
    const LocalRay local = ToLocal(worldToLocal, ray);
    // The mesh's own box is tighter than the world box of a turned object.
    const Bounds& box = mMesh->GetBounds();
    SlabHit slab;
    if (!RayBox(local.origin, local.dir, box.Min(), box.Max(), slab) || slab.enter > maxDistance) return false;

    const auto& v = mMesh->vertices;
    const auto count = static_cast<std::uint32_t>(v.size());
    float best = maxDistance;
    Vector3 bestNormal(0.0f);
    bool found = false;
    for (const auto& tris : mMesh->submeshes)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const std::uint32_t ia = tris[i], ib = tris[i + 1], ic = tris[i + 2];
            if (ia >= count || ib >= count || ic >= count) continue;
            // Moller-Trumbore; a positive determinant is a front face.
            const Vector3 e1 = v[ib] - v[ia], e2 = v[ic] - v[ia];
            const Vector3 p = glm::cross(local.dir, e2);
            const float det = glm::dot(e1, p);
            if (!(det > 0.0f)) continue;
            const float invDet = 1.0f / det;
            const Vector3 s = local.origin - v[ia];
            const float u = glm::dot(s, p) * invDet;
            if (u < 0.0f || u > 1.0f) continue;
            const Vector3 q = glm::cross(s, e1);
            const float w = glm::dot(local.dir, q) * invDet;
            if (w < 0.0f || u + w > 1.0f) continue;
            const float t = glm::dot(e2, q) * invDet;
            if (t < 0.0f || t > best) continue;
            best = t;
            bestNormal = glm::cross(e1, e2);
            found = true;
        }
    if (!found) return false;
    FillHit(*this, ray, best, NormalToWorld(worldToLocal, bestNormal), hit);
    return true;
}

// ---------------------------------------------------------------------------
// Rigid body

// After every game FixedUpdate, so a velocity set in a fixed step moves the
// body in that same step.
int Rigidbody::ExecutionOrder() const { return INT_MAX; }

void Rigidbody::FixedUpdate() {
    if (mVelocity == Vector3(0.0f)) return;
    Transform* t = transform();
    t->SetPosition(t->Position() + mVelocity * Time::FixedDeltaTime());
}

// ---------------------------------------------------------------------------
// Ray casts

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    const World* world = World::Current();
    const BroadRay broad(ray);
    bool found = false;
    float best = maxDistance;
    RaycastHit candidate;
    for (const Collider* c : ActiveList<Collider>::All()) {
        if (!Castable(c, world, layerMask) || !PassesBroadPhase(*c, broad, best)) continue;
        if (c->Raycast(ray, best, candidate)) {
            best = candidate.distance;
            hit = candidate;
            found = true;
        }
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

int Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& out, float maxDistance, int layerMask) {
    out.clear();
    const World* world = World::Current();
    const BroadRay broad(ray);
    RaycastHit candidate;
    for (const Collider* c : ActiveList<Collider>::All())
        if (Castable(c, world, layerMask) && PassesBroadPhase(*c, broad, maxDistance) &&
            c->Raycast(ray, maxDistance, candidate))
            out.push_back(candidate);
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return static_cast<int>(out.size());
}

const std::vector<Collider*>& Physics::ActiveColliders() { return ActiveList<Collider>::All(); }

void Physics::Reset() { ActiveList<Collider>::Clear(); }

}  // namespace engine
