#pragma once
// Automatic layout: groups place and size their children, size fitters size
// their own rect from its preferred size. Layout runs at the end of every
// frame (a world system); LayoutRebuilder::ForceRebuildLayoutImmediate runs
// it at once for a subtree.
//
// Each axis is done in two passes, width first (text height depends on its
// width): sizes are gathered from the leaves up, then set from the root down.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// Overrides what layout reads for this object.
class LayoutElement final : public Component {
    BH_COMPONENT(LayoutElement)

public:
    bool ignoreLayout = false;
    float minWidth = -1.0f, minHeight = -1.0f;  // -1: not set
    float preferredWidth = -1.0f, preferredHeight = -1.0f;
    float flexibleWidth = -1.0f, flexibleHeight = -1.0f;
};

// The sizes a layout reads for one object along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Gathered sizes of the group itself (valid after the gather pass).
    const LayoutSizes& Sizes(int axis) const { return mSizes[axis]; }

    virtual void CalculateLayout(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    RectTransform* Rect() const;
    // Children that take part: active, with a rect transform, not ignored.
    const std::vector<RectTransform*>& Children();
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    LayoutSizes mSizes[2];

private:
    std::vector<RectTransform*> mChildren;  // reused each pass
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

protected:
    virtual bool IsVertical() const = 0;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    BH_COMPONENT(HorizontalLayoutGroup)
protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    BH_COMPONENT(VerticalLayoutGroup)
protected:
    bool IsVertical() const override { return true; }
};

class GridLayoutGroup final : public LayoutGroup {
    BH_COMPONENT(GridLayoutGroup)

public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component {
    BH_COMPONENT(ContentSizeFitter)

public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout(int axis);

    void OnEnable() override;
    void OnDisable() override;
};

// What layout reads for one object along one axis: its layout group's
// gathered sizes, else its graphic's preferred size, with a layout element
// overriding each value it sets.
LayoutSizes GetLayoutSizes(RectTransform* rect, int axis);

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Every enabled layout component in the world (the end-of-frame system).
    static void RebuildAll();
    static void Reset();
};

}  // namespace engine
