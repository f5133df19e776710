/*
 * Turns pointer events into control states, tints and slider values. The handlers record whether
 * the pointer is down or inside, CurrentState ranks those flags below interactability, and
 * ApplyState pushes the matching colour to the target graphic. Update repeats this each frame, so
 * a changed canvas group or colour block shows without a pointer event. Slider values pass through
 * Set, which clamps, moves the fill and handle by their anchors, and then notifies.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

void Selectable::Awake() {
    // A graphic assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    // The matching up or exit event may not reach a disabled control; without this reset it could
    // come back looking pressed.
    mPointerDown = false;
    mPointerInside = false;
    // A switched-off control shows its plain colour.
    if (Graphic* g = targetGraphic.Get()) g->SetTint(Color::White());
}

void Selectable::Update() { ApplyState(); }

void Selectable::SetInteractable(bool interactable) {
    if (mInteractable == interactable) return;
    mInteractable = interactable;
    // The press is dropped so it does not reappear when interaction returns. The inside flag
    // stays, as the pointer may still be over the control.
    if (!interactable) mPointerDown = false;
    ApplyState();
}

bool Selectable::IsInteractable() const { return mInteractable && Enabled() && GroupsAllowInteraction(gameObject()); }

SelectionState Selectable::CurrentState() const {
    // The order is the priority: disabled hides a press, and a press hides the highlight.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (mPointerDown) return SelectionState::Pressed;
    if (mPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    Graphic* g = targetGraphic.Get();
    // An inactive control is left alone, so a late pointer event cannot replace the white tint set
    // by OnDisable.
    if (g == nullptr || !IsActiveAndEnabled()) return;
    Color tint = colors.normalColor;
    switch (CurrentState()) {
        case SelectionState::Normal:
            tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    // A multiplier above 1 brightens until a channel reaches 1: 0.8 at 1.5 would be 1.2 and is
    // capped. Alpha is scaled as well.
    g->SetTint(Color(std::min(1.0f, tint.r * m), std::min(1.0f, tint.g * m), std::min(1.0f, tint.b * m),
                     std::min(1.0f, tint.a * m)));
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    mPointerDown = true;
    ApplyState();
}
void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a press also ends on a control that was disabled
    // while held.
    mPointerDown = false;
    ApplyState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    mPointerInside = true;
    ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    mPointerInside = false;
    ApplyState();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

// Slider.

void Slider::Awake() {
    Selectable::Awake();
    // Places the fill and handle for the starting value without raising onValueChanged.
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // Sorting the two ends lets a range whose minimum is above its maximum clamp properly.
    v = math::Clamp(v, std::min(mMin, mMax), std::max(mMin, mMax));
    if (mWholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    if (v == mValue) {
        // The value can stay while its place in the range moves: at value 5, raising the maximum
        // from 10 to 20 takes the fill from 0.5 to 0.25, with no event.
        UpdateVisuals();
        return;
    }
    mValue = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetMinValue(float v) {
    mMin = v;
    // Passing the old value through Set again pulls it into the new range, and listeners are told
    // if that changed it.
    Set(mValue, true);
}
void Slider::SetMaxValue(float v) {
    mMax = v;
    Set(mValue, true);
}
void Slider::SetWholeNumbers(bool whole) {
    mWholeNumbers = whole;
    Set(mValue, true);
}

float Slider::NormalizedValue() const {
    // An empty range has no length to divide by; the slider shows as empty.
    if (mMin == mMax) return 0.0f;
    return math::InverseLerp(mMin, mMax, mValue);
}
void Slider::SetNormalizedValue(float v) { SetValue(mMin + (mMax - mMin) * math::Clamp01(v)); }

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (RectTransform* fill = fillRect.Get()) {
        // Starting from the present anchors leaves the other axis as it was laid out.
        Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
        if (reverse) {
            // A reversed slider fills from the far end: at 0.3 the fill spans 0.7 to 1.
            min[axis] = 1.0f - n;
            max[axis] = 1.0f;
        } else {
            min[axis] = 0.0f;
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
        // Equal anchors pin the handle to a single point along the track.
        min[axis] = max[axis] = reverse ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The track is the rect the handle (or else the fill) moves in.
    RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    auto* track = moving ? dynamic_cast<RectTransform*>(moving->Parent()) : nullptr;
    if (track == nullptr) return;
    const Vector3 local = track->InverseTransformPoint(Vector3(data.position, 0.0f));
    const Rect r = track->GetRect();
    const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    // Distance from the track's low edge as a share of its length: local x -50 on a track from
    // -100 with width 200 gives 0.25. Positions beyond the ends are clamped by SetNormalizedValue.
    float n = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // A press on the track moves the value at once, before any drag.
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

}  // namespace engine
