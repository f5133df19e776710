#pragma once
// A viewport over larger content, dragged by the pointer. Elastic content
// springs back past its edges, clamped content stops at them, unrestricted
// content goes anywhere. After a drag the content coasts with inertia.

#include "engine/scene/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
    BH_COMPONENT(ScrollRect)

public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rect when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Event<Vector2> onValueChanged;  // the normalized position

    Vector2 Velocity() const { return mVelocity; }
    void SetVelocity(Vector2 v) { mVelocity = v; }
    void StopMovement() { mVelocity = Vector2(0.0f); }

    // 0 at the left (bottom), 1 at the right (top).
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v);

    bool Dragging() const { return mDragging; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    struct Bounds {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        Vector2 Size() const { return max - min; }
        Vector2 Center() const { return (min + max) * 0.5f; }
    };
    RectTransform* View() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    float NormalizedAxis(int axis);
    // From the bounds as they stand (the caller has just updated them).
    float BoundsNormalizedAxis(int axis) const;
    bool ScreenToViewLocal(Vector2 screen, Vector2& local) const;

    Bounds mViewBounds;
    Bounds mContentBounds;
    Vector2 mVelocity{0.0f};
    Vector2 mPointerStartLocal{0.0f};
    Vector2 mContentStartPosition{0.0f};
    Vector2 mPrevPosition{0.0f};
    Vector2 mLastNormalized{-1.0f};
    bool mDragging = false;
};

}  // namespace engine
