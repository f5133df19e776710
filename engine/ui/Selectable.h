#pragma once
// Controls that react to pointers: buttons and sliders. A control's target
// graphic takes a tint per state (normal, highlighted, pressed, disabled);
// the tint multiplies the colour game code gives the graphic.

#include "engine/scene/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // defaults to the graphic on this object

    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    // Own flag, component enabled, and every canvas group above allowing it.
    bool IsInteractable() const;
    SelectionState CurrentState() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void ApplyState();
    bool mPointerDown = false;
    bool mPointerInside = false;

private:
    bool mInteractable = true;
};

class Button final : public Selectable, public IPointerClickHandler {
    BH_COMPONENT(Button)

public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& data) override;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    BH_COMPONENT(Slider)

public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    Event<float> onValueChanged;

    float MinValue() const { return mMin; }
    float MaxValue() const { return mMax; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return mWholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return mValue; }
    // Clamped (and rounded with whole numbers); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float v);

    void Awake() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    float ClampValue(float v) const;

    float mMin = 0.0f;
    float mMax = 1.0f;
    bool mWholeNumbers = false;
    float mValue = 0.0f;
};

}  // namespace engine
