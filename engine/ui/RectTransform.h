#pragma once
// A transform placed by a rectangle inside its parent's rectangle: anchors
// (fractions of the parent rect), a pivot (fraction of its own rect), an
// anchored position (pivot offset from the anchor reference point) and a
// size delta (size beyond the anchors' span). Under a canvas, world space is
// screen pixels with the origin at the bottom left.
//
// The local position follows from these values; setting the local or world
// position directly moves the anchored position to match.

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Mask;

// The interface components of one object, looked up once and kept (the
// canvas walk and the hit test read them every frame).
struct UiParts {
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    CanvasGroup* group = nullptr;
};

class RectTransform final : public Transform {
    BH_COMPONENT(RectTransform)

public:
    RectTransform() = default;
    RectTransform(const RectTransform& other);

    Vector2 AnchorMin() const { return mAnchorMin; }
    Vector2 AnchorMax() const { return mAnchorMax; }
    Vector2 Pivot() const { return mPivot; }
    Vector2 AnchoredPosition() const { return mAnchoredPosition; }
    Vector2 SizeDelta() const { return mSizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // One axis of the anchored position or size delta (layout writes these).
    void SetAnchoredPositionAxis(int axis, float v);
    void SetSizeDeltaAxis(int axis, float v);
    // Anchors to the parent's edges with offsets (left, bottom) and (right, top).
    void SetOffsets(Vector2 offsetMin, Vector2 offsetMax);
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    // Size along one axis, keeping the pivot where it is.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Fills the parent.
    void Stretch();

    // Own rectangle in local space (relative to the pivot).
    Rect GetRect() const;
    Vector2 Size() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    // The axis-aligned rectangle around four corners.
    static Rect BoundsOf(const std::array<Vector3, 4>& corners);

    // The parent rect the anchors refer to (zero when there is none).
    Rect ParentRect() const;

    // Rect transforms are laid out by the canvas root: it sets its own size
    // from the screen. Other code leaves this alone.
    void SetRootRect(Vector2 size, Vector2 position, float scale);

    // Incremented whenever the rect's size changes (text re-layout reads it).
    std::uint32_t SizeVersion() const { return mSizeVersion; }

    // This object's graphic, mask and canvas group (pending destruction
    // excluded). The interface components drop the cache when they wake or go.
    const UiParts& Parts() const;
    void InvalidateParts() const { mPartsValid = false; }
    // The parent as a rect transform (null when it is not one).
    const RectTransform* ParentRectTransform() const;

protected:
    void OnPlacementChanged() override;

private:
    // Recomputes the local position from the rect values, then lets the
    // children follow a size change.
    void Apply();
    void ApplyNewChildren();
    Vector2 AnchorReference(const Rect& parent) const;

    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mAnchoredPosition{0.0f, 0.0f};
    Vector2 mSizeDelta{100.0f, 100.0f};
    Rect mLastRect{0.0f, 0.0f, -1.0f, -1.0f};
    const Transform* mAppliedParent = nullptr;  // the parent the last Apply saw
    std::uint32_t mSizeVersion = 0;
    mutable UiParts mParts;
    mutable std::size_t mPartsCount = 0;
    mutable bool mPartsValid = false;
    mutable bool mCastValid = false;
    mutable const Transform* mCastParent = nullptr;
    mutable const RectTransform* mCastParentRect = nullptr;
};

}  // namespace engine
