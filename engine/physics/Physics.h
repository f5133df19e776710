#pragma once
// Colliders for picking by ray, and a rigid body that moves by its velocity.
// Nothing here pushes objects apart: there are no contacts, only rays.
//
// A ray cast sees the colliders that are active and enabled, on a layer in
// its mask. A mesh collider is hit from the side its faces look to (front
// faces are clockwise, as the renderer draws them); a box from outside. A ray
// that starts inside a collider does not hit that collider, and one scaled
// to nothing on some axis is never hit.

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderLayers.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's object
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // unit length, facing the ray
    float distance = 0.0f;
};

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other) = default;
    ~Collider() override;

    // World-space axis-aligned box around the collider.
    virtual Bounds GetBounds() const = 0;
    // The nearest hit of this collider alone within maxDistance (enabled or
    // not); false when the ray misses.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
    BH_COMPONENT(BoxCollider)

public:
    BoxCollider() = default;
    BoxCollider(const Vector3& center, const Vector3& size) : mCenter(center), mSize(size) {}

    // In the object's local space.
    Vector3 Center() const { return mCenter; }
    void SetCenter(const Vector3& c) { mCenter = c; }
    Vector3 Size() const { return mSize; }
    void SetSize(const Vector3& s) { mSize = s; }

    Bounds GetBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 mCenter{0.0f};
    Vector3 mSize{1.0f};
};

class MeshCollider final : public Collider {
    BH_COMPONENT(MeshCollider)

public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<Mesh> mesh) : mMesh(std::move(mesh)) {}

    // Every sub-mesh counts. The mesh's bounds must be current
    // (Mesh::RecalculateBounds) after its vertices change.
    const std::shared_ptr<Mesh>& SharedMesh() const { return mMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mMesh = std::move(mesh); }

    Bounds GetBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

    // A collider added without a mesh takes its object's MeshFilter mesh.
    void Awake() override;

private:
    std::shared_ptr<Mesh> mMesh;
};

// Moves its object by its velocity (world units a second) in every fixed
// step, after every FixedUpdate of that step.
class Rigidbody final : public Behaviour {
    BH_COMPONENT(Rigidbody)

public:
    Vector3 Velocity() const { return mVelocity; }
    void SetVelocity(const Vector3& v) { mVelocity = v; }

    int ExecutionOrder() const override;
    void FixedUpdate() override;

private:
    Vector3 mVelocity{0.0f};
};

class Physics {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit in the current world; hit is left alone on a miss.
    // Allocates nothing.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    // Every collider the ray hits, nearest first; out is cleared first.
    static int RaycastAll(const Ray& ray, std::vector<RaycastHit>& out, float maxDistance = kInfinity,
                          int layerMask = kDefaultRaycastLayers);

    // The colliders a ray cast would look at (active and enabled, any world).
    static const std::vector<Collider*>& ActiveColliders();
    static void Reset();
};

}  // namespace engine
