/*
 * Moves content inside a viewport from drags, the wheel, leftover velocity and direct position
 * calls. Geometry is compared in the view's local space: UpdateBounds measures both boxes there,
 * and CalculateOffset turns them into the correction that brings content back to an edge. Bounds
 * therefore have to be fresh before an offset or normalized position is read. The pointer handlers
 * only place the content; LateUpdate runs the spring and the coasting, estimates velocity during a
 * drag, and reports a changed position.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Critically damped spring toward a target (the elastic return).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smooth time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

// How far content moves when pulled `overStretching` past its edge.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result grows ever more slowly and never reaches viewSize. A pull of 100 in a view of 500
    // gives (1 - 1 / 1.11) * 500, about 49.5; the sign of the pull is kept.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::View() const {
    // An assigned viewport wins over this object's own rect. The fallback cast can yield null,
    // which callers check.
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::OnEnable() {
    mDragging = false;
    mVelocity = Vector2(0.0f);
}

void ScrollRect::OnDisable() {
    // OnDrag ignores events once this is cleared, so a drag cut off by disabling does not resume
    // until a new OnBeginDrag.
    mDragging = false;
    mVelocity = Vector2(0.0f);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (view == nullptr) return;
    const Rect vr = view->GetRect();
    mViewBounds = {Vector2(vr.x, vr.y), Vector2(vr.xMax(), vr.yMax())};
    if (c == nullptr) {
        // With equal boxes every offset comes out as zero, so nothing tries to move.
        mContentBounds = mViewBounds;
        return;
    }
    // Taking the min and max of all the corners gives an axis-aligned box in view space, even when
    // the content is scaled or rotated against the view.
    const auto corners = c->GetWorldCorners();
    Vector2 mn(INFINITY), mx(-INFINITY);
    for (const Vector3& w : corners) {
        const Vector2 p(view->InverseTransformPoint(w));
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    // Content smaller than the view sits at its pivot's side of the view.
    Vector2 size = mx - mn;
    Vector2 center = (mn + mx) * 0.5f;
    const Vector2 excess = mViewBounds.Size() - size;
    const Vector2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // Pads the box to the view's size so that small content has a resting place. Content
            // of 100 at the top of a 0..300 view with pivot 1 has its centre at 250; excess 200
            // moves that to 150, the box becomes 0..300 and the offset is zero.
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = mViewBounds.Size()[axis];
        }
    }
    mContentBounds = {center - size * 0.5f, center + size * 0.5f};
}

// Gives the shift still needed after moving the content by delta. Zero means the view stays
// covered, or that the axis or the movement type is not limited.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 mn = mContentBounds.min + delta;
    const Vector2 mx = mContentBounds.max + delta;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        // A positive value is a gap at the right or top edge, a negative minOffset one at the left
        // or bottom. With a view of 0..300 and content of -500..280 the offset is +20.
        const float maxOffset = mViewBounds.max[axis] - mx[axis];
        const float minOffset = mViewBounds.min[axis] - mn[axis];
        if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
        else if (minOffset < -0.001f)
            offset[axis] = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Vector2 current = c->AnchoredPosition();
    // A locked axis keeps its current coordinate, whatever the caller worked out for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        // Later reads in the same frame, such as the normalized position, then see the moved
        // content.
        UpdateBounds();
    }
}

bool ScrollRect::ScreenToViewLocal(Vector2 screen, Vector2& local) const {
    const RectTransform* view = View();
    if (view == nullptr) return false;
    // The screen point is used directly as a world point at z = 0.
    local = Vector2(view->InverseTransformPoint(Vector3(screen, 0.0f)));
    return true;
}

// Pressing on coasting content stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { mVelocity = Vector2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    // From the press, so the content stays under the finger once the drag begins.
    if (!ScreenToViewLocal(data.pressPosition, mPointerStartLocal)) return;
    // OnDrag works from this start pair rather than adding up small steps, so clamping or
    // stretching in one event does not build up error in the next.
    mContentStartPosition = content->AnchoredPosition();
    mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!mDragging || !IsActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!ScreenToViewLocal(data.position, local)) return;
    UpdateBounds();
    // Content moves in its parent's space; the view's space can differ in scale.
    const Vector2 moved = local - mPointerStartLocal;
    Vector2 position = mContentStartPosition + moved;
    // The bounds describe the content where it is now, so the offset is asked for the step from
    // there to the proposed position.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The position is exactly on the edge at this point. Elastic content is let past it again
        // by the damped share of the pull.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], mViewBounds.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { mDragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    delta.y *= -1.0f;  // wheel up moves the content down the list
    if (vertical && !horizontal) {
        // A list that scrolls on one axis takes the stronger wheel component, so a sideways wheel
        // still moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity * 20.0f;
    // Only clamped content is corrected here; elastic content may pass its edge and is drawn back
    // by LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (!mDragging && (offset != Vector2(0.0f) || mVelocity != Vector2(0.0f)) && dt > 0.0f) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = mVelocity[axis];
                // The spring starts from the present velocity, so a fling that runs past the edge
                // slows down and returns without a jump.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                // Dropping speeds under one unit per second lets the content come to rest instead
                // of creeping on.
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                mVelocity[axis] = speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.135 a speed of 1000 falls to 135.
                mVelocity[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(mVelocity[axis]) < 1.0f) mVelocity[axis] = 0.0f;
                position[axis] += mVelocity[axis] * dt;
            } else {
                mVelocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (mDragging && inertia && dt > 0.0f) {
        const Vector2 v = (c->AnchoredPosition() - mPrevPosition) / dt;
        // Blends toward the measured speed to even out jitter: a 0.02 s frame moves 20% of the
        // way, and from 0.1 s on the new speed is taken whole. The result is what the content
        // coasts with after release.
        mVelocity = mVelocity + (v - mVelocity) * std::min(1.0f, dt * 10.0f);
    }
    // Stored on frames without a drag too, so the first dragged frame measures only its own
    // movement.
    mPrevPosition = c->AnchoredPosition();
    const Vector2 normalized(BoundsNormalizedAxis(0), BoundsNormalizedAxis(1));
    if (normalized != mLastNormalized) {
        // The initial (-1, -1) stands for nothing recorded yet; the first pass stores the position
        // without raising the event.
        const bool first = mLastNormalized == Vector2(-1.0f);
        mLastNormalized = normalized;
        if (!first) onValueChanged.Invoke(normalized);
    }
}

float ScrollRect::NormalizedAxis(int axis) {
    UpdateBounds();
    return BoundsNormalizedAxis(axis);
}

float ScrollRect::BoundsNormalizedAxis(int axis) const {
    const float contentSize = mContentBounds.Size()[axis];
    const float viewSize = mViewBounds.Size()[axis];
    // Content that fits has no hidden part to divide by, so the answer is one end or the other.
    if (contentSize <= viewSize) return mViewBounds.min[axis] > mContentBounds.min[axis] ? 1.0f : 0.0f;
    // With a view of 0..300 and content of -200..500, 200 of the 400 hidden units lie before the
    // view, giving 0.5.
    return (mViewBounds.min[axis] - mContentBounds.min[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    UpdateBounds();
    const float hidden = mContentBounds.Size()[axis] - mViewBounds.Size()[axis];
    // The inverse of BoundsNormalizedAxis: for 0.5 with 400 hidden units, the content's low edge
    // goes 200 below the view's. The value is not clamped, so one outside 0..1 places content past
    // its edge.
    const float contentMin = mViewBounds.min[axis] - value * hidden;
    Vector2 position = c->AnchoredPosition();
    const float target = position[axis] + contentMin - mContentBounds.min[axis];
    if (std::fabs(target - position[axis]) > 0.01f) {
        position[axis] = target;
        // Written directly, so this also moves an axis that dragging has locked. Listeners hear of
        // it from the next LateUpdate.
        c->SetAnchoredPosition(position);
        mVelocity[axis] = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::NormalizedPosition() { return {NormalizedAxis(0), NormalizedAxis(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}
float ScrollRect::HorizontalNormalizedPosition() { return NormalizedAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
float ScrollRect::VerticalNormalizedPosition() { return NormalizedAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

}  // namespace engine
