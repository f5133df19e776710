#pragma once
// Position, rotation and scale, local and in the world, and the ordered
// children of an object. Rotations compose left-handed with Euler angles
// applied z, then x, then y (degrees); local Euler angles read in 0..360.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
    BH_COMPONENT(Transform)

public:
    Transform() = default;
    Transform(const Transform& other);  // local values only; no parent, no children
    ~Transform() override;

    Vector3 LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(const Vector3& p);
    Quaternion LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 LocalEulerAngles() const { return math::EulerAngles(mLocalRotation); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(math::Euler(e)); }
    Vector3 LocalScale() const { return mLocalScale; }
    void SetLocalScale(const Vector3& s);

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return math::EulerAngles(Rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    Vector3 Forward() const { return Rotation() * math::Forward(); }
    Vector3 Right() const { return Rotation() * math::Right(); }
    Vector3 Up() const { return Rotation() * math::Up(); }

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return math::Inverse(Rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = math::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = math::Up()) { LookAt(target.Position(), worldUp); }

    Transform* Parent() const { return mParent; }
    // Keeps the world placement when worldPositionStays, else the local one.
    // Refused (logged) when the new parent is this or one of its children.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return mChildren; }
    // Relative path "Items/Viewport/Content"; sees inactive children too.
    Transform* Find(std::string_view path) const;
    Transform* Root() const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Set whenever the placement of this or an ancestor changes; whoever
    // reads it clears it.
    bool HasChanged() const { return mHasChanged; }
    void SetHasChanged(bool changed) { mHasChanged = changed; }

protected:
    // Lets derived transforms (rect transforms) react to any placement change.
    virtual void OnPlacementChanged() {}
    void MarkDirty();

private:
    friend class World;
    friend class GameObject;
    friend class ObjectStore;

    Vector3 mLocalPosition{0.0f};
    Quaternion mLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 mLocalScale{1.0f};
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    mutable Matrix4x4 mWorldMatrix{1.0f};
    mutable bool mDirty = true;
    bool mHasChanged = true;
};

}  // namespace engine

#define BH_TRANSFORM_DEFINED
#include "engine/scene/GameObjectInl.h"
