#pragma once
// The root of an interface tree. A root canvas sizes its rect transform from
// the screen and a scale factor, so that under it world space is screen
// pixels (origin bottom left) and a child's sizes are in reference units.
// Canvases draw and take pointers by sort order (higher on top), then in the
// order they were enabled; inside a canvas later siblings draw on top.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class Canvas final : public Component {
    BH_COMPONENT(Canvas)

public:
    int sortingOrder = 0;

    // Scaling (what a canvas scaler does elsewhere).
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;   // 0 width, 1 height
    float constantScaleFactor = 1.0f;  // for ConstantPixelSize
    // Sprite pixels per reference unit: a sprite's native size divides by its
    // own pixels per unit and multiplies by this.
    float referencePixelsPerUnit = 100.0f;

    RectTransform* rectTransform() const;
    // Screen pixels per canvas unit, for the current screen size.
    float ScaleFactor() const;
    // A canvas without a canvas above it.
    bool IsRootCanvas() const;
    // Resizes the root rect to the screen (the event system and the draw list
    // call it each frame; tests may call it after changing the screen size).
    void UpdateRootRect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Enabled root canvases, bottom first.
    static const std::vector<Canvas*>& SortedRootCanvases();
    static void Reset();

private:
    std::uint64_t mEnableOrder = 0;
};

}  // namespace engine
