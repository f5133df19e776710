#pragma once
// Drawn interface elements and the components that change how a subtree
// draws and takes pointers. Everything here is plain data that the renderer
// reads through the draw list (DrawList.h).

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class GraphicKind { Plain, Image, Text };

// A rectangle with a colour. The drawn colour is `color` (set by game code)
// times the tint a button's state gives it, times the alpha of every canvas
// group above it.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether pointers hit it (its alpha and interactable flags do not matter).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    virtual GraphicKind Kind() const { return GraphicKind::Plain; }
    // The preferred size layout groups and size fitters read (0 when none).
    virtual Vector2 PreferredSize() const { return Vector2(0.0f); }

    Color Tint() const { return mTint; }
    void SetTint(Color tint) { mTint = tint; }
    Color DrawColor() const { return color * mTint; }

private:
    Color mTint = Color::White();
};

class PlainGraphic final : public Graphic {
    BH_COMPONENT(PlainGraphic)
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Where a fill starts: horizontal Left/Right, vertical Bottom/Top, radial the
// corner or edge numbered from the bottom (left) counter-clockwise.
enum class FillOrigin { Left = 0, Bottom = 0, Right = 1, Top = 1, Origin2 = 2, Origin3 = 3 };

class Image final : public Graphic {
    BH_COMPONENT(Image)

public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;

    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { mFillAmount = math::Clamp01(amount); }

    GraphicKind Kind() const override { return GraphicKind::Image; }
    Vector2 PreferredSize() const override;
    // The rect takes the sprite's size in canvas units.
    void SetNativeSize();

private:
    float mFillAmount = 1.0f;
};

// Multiplies alpha down the subtree and can switch off interaction and
// pointer hits for it. Nested groups multiply (and AND) unless a group
// ignores its parents.
class CanvasGroup final : public Component {
    BH_COMPONENT(CanvasGroup)

public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Clips the subtree to the rect of this object (axis-aligned in screen
// space); pointers outside it miss everything under it.
class Mask final : public Component {
    BH_COMPONENT(Mask)

public:
    // Whether the graphic on the mask's own object is drawn.
    bool showMaskGraphic = true;
};

// Whether the group flags allow interaction for an object (the chain of
// canvas groups above it).
bool GroupsAllowInteraction(const GameObject* go);

}  // namespace engine
