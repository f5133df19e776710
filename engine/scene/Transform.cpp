/*
 * Keeps local position, rotation and scale as the source values and derives the world matrix from
 * them on demand. Setters mark the transform and its descendants dirty; LocalToWorldMatrix
 * rebuilds a dirty matrix after bringing its parent's up to date. World-space setters convert into
 * the parent's space and end in the local setters. SetParent and SetSiblingIndex edit the parent's
 * child list or, for roots, the scene's root list, and SetParent also tells the world when the
 * move changes whether the object is active.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

// Copies the local placement only. Parent and children are not taken over, so the copy does not
// point into the original's tree.
Transform::Transform(const Transform& other)
    : Component(other),
      mLocalPosition(other.mLocalPosition),
      mLocalRotation(other.mLocalRotation),
      mLocalScale(other.mLocalScale) {}

Transform::~Transform() = default;

// The walk down stops at a transform that is already dirty, but the changed flag and the placement
// notice are still raised on that transform.
void Transform::MarkDirty() {
    mHasChanged = true;
    if (!mDirty) {
        mDirty = true;
        for (Transform* child : mChildren) child->MarkDirty();
    }
    OnPlacementChanged();
}

void Transform::SetLocalPosition(const Vector3& p) {
    mLocalPosition = p;
    mDirty = false;  // force the walk: children may be clean
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalized on the way in, so rounding errors from repeated multiplication, as in Rotate, do
    // not build up.
    mLocalRotation = glm::normalize(q);
    mDirty = false;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    mLocalScale = s;
    mDirty = false;
    MarkDirty();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (mDirty) {
        const Matrix4x4 local = math::TRS(mLocalPosition, mLocalRotation, mLocalScale);
        // The parent goes on the left because the local matrix applies first. With an unrotated,
        // unscaled parent at (10, 0, 0), a local position of (1, 0, 0) ends at (11, 0, 0).
        mWorldMatrix = mParent ? mParent->LocalToWorldMatrix() * local : local;
        mDirty = false;
    }
    return mWorldMatrix;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

// glm matrices are stored by column, and column 3 holds the translation.
Vector3 Transform::Position() const { return Vector3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(mParent ? mParent->InverseTransformPoint(p) : p); }

Quaternion Transform::Rotation() const {
    // Multiplies the quaternions up the chain and does not read the world matrix, where scale
    // would be mixed in.
    return mParent ? glm::normalize(mParent->Rotation() * mLocalRotation) : mLocalRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for local, hence the inverse on the left.
    SetLocalRotation(mParent ? math::Inverse(mParent->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies the scales axis by axis up the chain and ignores rotations, so under a rotated,
// unevenly scaled parent it only approximates the real world scale.
Vector3 Transform::LossyScale() const {
    Vector3 s = mLocalScale;
    for (const Transform* t = mParent; t != nullptr; t = t->mParent) s *= t->mLocalScale;
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return math::MultiplyPoint3x4(LocalToWorldMatrix(), p); }

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return math::MultiplyPoint3x4(WorldToLocalMatrix(), p);
}

Vector3 Transform::TransformVector(const Vector3& v) const { return math::MultiplyVector(LocalToWorldMatrix(), v); }

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return math::MultiplyVector(WorldToLocalMatrix(), v);
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    const Quaternion q = math::Euler(euler);
    // Order decides the axes: multiplying on the right turns about the object's own axes, on the
    // left about the world's.
    if (space == Space::Self)
        SetLocalRotation(mLocalRotation * q);
    else
        SetRotation(q * Rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self)
        SetLocalRotation(mLocalRotation * math::AngleAxis(degrees, axis));
    else
        SetRotation(math::AngleAxis(degrees, axis) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = math::AngleAxis(degrees, axis);
    const Vector3 offset = Position() - point;
    // Swings the offset around the point: from (1, 0, 0), half a turn about the y axis through the
    // origin leads to (-1, 0, 0). The next line turns the object by the same amount, so it keeps
    // its facing relative to the point.
    SetPosition(point + q * offset);
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - Position();
    // Compares squared length, so targets closer than about 0.000001 units give no usable
    // direction and the rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Info("Transform child index " + std::to_string(index) + " must be between 0 and " +
                  std::to_string(ChildCount() - 1) + " on '" + Name() + "'");
        return nullptr;
    }
    return mChildren[static_cast<std::size_t>(index)];
}

namespace {
Transform* FindPath(const Transform* from, std::string_view path) {
    // Ends the recursion once every segment has matched. A trailing slash also lands here, so
    // "Panel/" finds the same child as "Panel".
    if (path.empty()) return const_cast<Transform*>(from);
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Transform* child : from->Children()) {
        if (child->gameObject()->Name() != head) continue;
        // A miss below one child moves on to its next sibling of the same name. With two children
        // called Panel and a Button only under the second, "Panel/Button" is still found.
        if (Transform* hit = FindPath(child, rest)) return hit;
    }
    return nullptr;
}
}  // namespace

Transform* Transform::Find(std::string_view path) const {
    // FindPath treats an empty path as a full match and would return this transform.
    if (path.empty()) return nullptr;
    return FindPath(this, path);
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->mParent) t = t->mParent;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at the transform itself, so it counts as its own child; SetParent relies on this to
    // refuse an object as its own parent.
    for (const Transform* t = this; t != nullptr; t = t->mParent)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (mParent) {
        const auto& list = mParent->mChildren;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    const Scene* scene = gameObject()->GetScene();
    if (scene == nullptr) return 0;
    const auto& roots = scene->Roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
}

namespace {
template <class T>
void MoveWithin(std::vector<T>& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the index counts positions without the item. In [A, B, C],
    // moving A to 1 gives [B, A, C], and moving it to 9 is cut to 2 and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (mParent) {
        MoveWithin(mParent->mChildren, this, index);
        mParent->OnPlacementChanged();
    } else if (Scene* scene = gameObject()->GetScene()) {
        MoveWithin(scene->mRoots, gameObject(), index);
    }
    // Sibling order does not enter the world matrix, so the change is reported without marking
    // anything dirty.
    mHasChanged = true;
    OnPlacementChanged();
}

void Transform::SetAsLastSibling() {
    // For a root, a number far above any real count is enough, since MoveWithin clamps it to the
    // end of the list.
    const int count = mParent ? mParent->ChildCount() : 1 << 30;
    SetSiblingIndex(count);
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (parent == mParent) return true;
    // A cycle would leave Root and the other walks up the parent chain without an end.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Info("Cannot parent '" + Name() + "' under its own child '" + parent->Name() + "'");
        return false;
    }
    // The store owns the objects' memory, so a tree must not span two stores.
    if (parent != nullptr && parent->gameObject()->mStore != go->mStore) {
        Log::Info("Cannot parent '" + Name() + "' under an object of another world or prefab");
        return false;
    }
    if (go->IsDestroying()) return false;

    // World placement and activity are read before the links change, because all of them are
    // computed through the old parent.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    World* world = go->GetWorld();
    const bool wasActive = world != nullptr && go->ActiveInHierarchy();

    // Also read before unlinking: a child finds its scene through its root, and if it is detached
    // it becomes a root of that same scene.
    Scene* previousScene = go->GetScene();
    if (mParent) {
        auto& siblings = mParent->mChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        mParent->OnPlacementChanged();
    } else if (previousScene != nullptr) {
        auto& roots = previousScene->mRoots;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
        // Only roots carry a scene pointer; it is set again below if the object ends up as a root.
        go->mScene = nullptr;
    }

    mParent = parent;
    if (parent) {
        parent->mChildren.push_back(this);
        parent->OnPlacementChanged();
    } else if (previousScene != nullptr) {
        previousScene->mRoots.push_back(go);
        go->mScene = previousScene;
    }

    if (worldPositionStays) {
        // Expresses the saved world placement in the new parent's space. Without
        // worldPositionStays the local values are kept and the object moves with its new parent.
        mLocalPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        mLocalRotation = parent ? glm::normalize(math::Inverse(parent->Rotation()) * worldRot) : worldRot;
        const Vector3 ps = parent ? parent->LossyScale() : Vector3(1.0f);
        // Divides per axis: a world scale of 6 under a parent scale of 2 becomes 3 locally. Where
        // the parent's scale is 0 the world value is used undivided, which avoids infinities.
        auto safe = [](float a, float b) { return b != 0.0f ? a / b : a; };
        mLocalScale = {safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)};
    }
    // Clearing the flag first makes MarkDirty visit the children even if this transform was
    // already dirty.
    mDirty = false;
    MarkDirty();

    if (world != nullptr) {
        // Compared once the new links are in place, so only a real change reaches the world:
        // moving from an active parent to an inactive one deactivates the tree, while a move
        // between two active parents sends nothing.
        const bool nowActive = go->ActiveInHierarchy();
        if (!wasActive && nowActive)
            world->OnActivated(go);
        else if (wasActive && !nowActive)
            world->DeactivateTree(go);
    }
    return true;
}

}  // namespace engine
