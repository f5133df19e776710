/*
 * Turns anchors, pivot, anchored position and size delta into a local position, and turns outside
 * moves back into an anchored position. Setters store values and call Apply, which writes the
 * position and descends into children when the rect changed. OnPlacementChanged handles the
 * opposite direction, and a shared depth counter makes it ignore writes that come from here. Sizes
 * are computed on demand from the parent chain, while mLastRect and mAppliedParent record what the
 * last placement saw.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
// While a rect transform writes its own local position, the placement hooks
// it triggers (its own and its children's) must not read that back as a
// move made by game code.
int gApplyDepth = 0;

// Counts instead of setting a flag, so leaving an inner scope does not end an outer one.
struct ApplyScope {
    ApplyScope() { ++gApplyDepth; }
    ~ApplyScope() { --gApplyDepth; }
    ApplyScope(const ApplyScope&) = delete;
    ApplyScope& operator=(const ApplyScope&) = delete;
};
}  // namespace

// Copies the rect values only. The last rect, applied parent and caches keep their defaults, so
// the copy counts as not yet placed.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      mAnchorMin(other.mAnchorMin),
      mAnchorMax(other.mAnchorMax),
      mPivot(other.mPivot),
      mAnchoredPosition(other.mAnchoredPosition),
      mSizeDelta(other.mSizeDelta) {}

const RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = Parent();
    // The valid flag is needed beside the pointer comparison: before the first lookup both
    // pointers are null. A failed cast is cached too.
    if (!mCastValid || parent != mCastParent) {
        mCastValid = true;
        mCastParent = parent;
        mCastParentRect = dynamic_cast<const RectTransform*>(parent);
    }
    return mCastParentRect;
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* parent = ParentRectTransform()) return parent->GetRect();
    return {};
}

const UiParts& RectTransform::Parts() const {
    const auto& components = gameObject()->Components();
    // The count catches added or removed components, but not a change that leaves it equal;
    // InvalidateParts covers that.
    if (mPartsValid && mPartsCount == components.size()) return mParts;
    mParts = {};
    for (const auto& c : components) {
        Component* comp = c.get();
        if (comp->IsPendingDestroy()) continue;
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            // The first component of each kind wins; later ones are ignored.
            if (mParts.graphic == nullptr) mParts.graphic = g;
        } else if (auto* m = dynamic_cast<Mask*>(comp)) {
            if (mParts.mask == nullptr) mParts.mask = m;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
            if (mParts.group == nullptr) mParts.group = group;
        }
    }
    mPartsCount = components.size();
    mPartsValid = true;
    return mParts;
}

// The anchors' share of the parent plus the size delta: a parent 800 wide with anchors at 0.25 and
// 0.75 and a delta of -20 gives 380. With equal anchors the delta is the size.
Vector2 RectTransform::Size() const {
    const Rect parent = ParentRect();
    return Vector2(parent.width, parent.height) * (mAnchorMax - mAnchorMin) + mSizeDelta;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

// Finds the point at the pivot's fraction of the anchor span, in the parent's local space. For a
// parent from -100 to 100, anchors 0 and 1 and pivot 0.5, that is 0.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 anchor = mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot;
    return Vector2(parent.x, parent.y) + anchor * Vector2(parent.width, parent.height);
}

void RectTransform::Apply() {
    const Rect parent = ParentRect();
    mAppliedParent = Parent();
    const Vector2 ref = AnchorReference(parent);
    const Vector3 local = LocalPosition();
    // Depth is not part of the rect, so the current z is carried over.
    const Vector3 wanted(ref + mAnchoredPosition, local.z);
    {
        ApplyScope scope;
        if (wanted != local) SetLocalPosition(wanted);
    }
    const Rect rect = GetRect();
    // Children depend on this rect and not on its position, so a pure move stops here.
    if (rect == mLastRect) return;
    // A pivot change shifts the rect's origin without resizing it: children are placed again, but
    // the size version stays.
    if (rect.width != mLastRect.width || rect.height != mLastRect.height) ++mSizeVersion;
    mLastRect = rect;
    for (Transform* child : Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Apply();
}

// Touches only direct children last applied under another parent, leaving settled ones alone.
void RectTransform::ApplyNewChildren() {
    for (Transform* child : Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child); rt != nullptr && rt->mAppliedParent != this) rt->Apply();
}

void RectTransform::OnPlacementChanged() {
    // Has to precede the depth check, or a hook ignored below would leave a stale parent cast.
    mCastValid = false;  // the parent may have changed
    if (gApplyDepth > 0) return;
    // A child added under this rect takes its place from its own rect values.
    ApplyNewChildren();
    if (mAppliedParent != Parent() && mAppliedParent == nullptr && mLastRect.width < 0.0f) {
        // First placement: the rect values hold.
        Apply();
        return;
    }
    // After a later change of parent the local position is kept, and the anchored position is
    // recomputed against the new parent.
    mAppliedParent = Parent();
    // Game code moved the transform itself: the anchored position follows.
    const Vector2 ref = AnchorReference(ParentRect());
    const Vector2 local(LocalPosition());
    // With the reference at 50 and a local position of 80, the anchored position becomes 30.
    if (local != ref + mAnchoredPosition) mAnchoredPosition = local - ref;
    const Rect rect = GetRect();
    // A new parent can also change the size through separated anchors, which the children must
    // follow.
    if (rect != mLastRect) Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == mAnchorMin) return;
    mAnchorMin = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == mAnchorMax) return;
    mAnchorMax = v;
    Apply();
}
// Stores both anchors before the single Apply, so children never see a rect built from one old and
// one new anchor.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == mAnchorMin && max == mAnchorMax) return;
    mAnchorMin = min;
    mAnchorMax = max;
    Apply();
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == mPivot) return;
    mPivot = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    // An equal value is skipped only if the rect was already applied under its current parent;
    // otherwise it still needs placing.
    if (v == mAnchoredPosition && mAppliedParent == Parent()) return;
    mAnchoredPosition = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == mSizeDelta && mAppliedParent == Parent()) return;
    mSizeDelta = v;
    Apply();
}
void RectTransform::SetAnchoredPositionAxis(int axis, float v) {
    Vector2 p = mAnchoredPosition;
    p[axis] = v;
    SetAnchoredPosition(p);
}
void RectTransform::SetSizeDeltaAxis(int axis, float v) {
    Vector2 s = mSizeDelta;
    s[axis] = v;
    SetSizeDelta(s);
}

// Offsets of the rect's corners from the anchors: position 10, delta 100 and pivot 0.5 give -40
// here and 60 for OffsetMax.
Vector2 RectTransform::OffsetMin() const { return mAnchoredPosition - mSizeDelta * mPivot; }
Vector2 RectTransform::OffsetMax() const { return mAnchoredPosition + mSizeDelta * (Vector2(1.0f) - mPivot); }

void RectTransform::SetOffsets(Vector2 offsetMin, Vector2 offsetMax) {
    // Inverse of the two getters. The size comes first because the position uses it: -40 and 60
    // give 100, then -40 + 50 = 10.
    mSizeDelta = offsetMax - offsetMin;
    mAnchoredPosition = offsetMin + mSizeDelta * mPivot;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    const float parentSize = axis == 0 ? parent.width : parent.height;
    // Removes the part the anchors already supply: 300 wanted in a parent of 800 with anchors 0
    // and 1 stores -500.
    SetSizeDeltaAxis(axis, size - parentSize * (mAnchorMax[axis] - mAnchorMin[axis]));
}

void RectTransform::Stretch() {
    mAnchorMin = Vector2(0.0f);
    mAnchorMax = Vector2(1.0f);
    mSizeDelta = Vector2(0.0f);
    mAnchoredPosition = Vector2(0.0f);
    Apply();
}

void RectTransform::SetRootRect(Vector2 size, Vector2 position, float scale) {
    // Makes repeated calls with equal values free; the width test still lets a rect through that
    // was never applied.
    const bool same = mAnchorMin == Vector2(0.0f) && mAnchorMax == Vector2(0.0f) && mPivot == Vector2(0.5f) &&
                      mSizeDelta == size && mAnchoredPosition == position &&
                      LocalScale() == Vector3(scale, scale, 1.0f) && mAppliedParent == Parent() &&
                      mLastRect.width >= 0.0f;
    if (same) return;
    mAnchorMin = mAnchorMax = Vector2(0.0f);
    mPivot = Vector2(0.5f);
    mSizeDelta = size;
    mAnchoredPosition = position;
    {
        // Without the scope, a hook fired by the scale write could derive the anchored position
        // from the old local position and overwrite the one just stored.
        ApplyScope scope;
        if (LocalScale() != Vector3(scale, scale, 1.0f)) SetLocalScale(Vector3(scale, scale, 1.0f));
    }
    Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix4x4& m = LocalToWorldMatrix();
    for (auto& c : corners) c = math::MultiplyPoint3x4(m, c);
    return corners;
}

Rect RectTransform::WorldRect() const { return BoundsOf(GetWorldCorners()); }

// Takes the extremes over all four points, so their order does not matter and a rotated rect
// yields its larger enclosing box.
Rect RectTransform::BoundsOf(const std::array<Vector3, 4>& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
