#pragma once
// Drawn interface elements and the components that change how a subtree
// draws and takes pointers. Everything here is plain data that the renderer
// reads through the draw list (DrawList.h).

#include <array>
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
// Tells the object's rect transform that its interface parts changed.
void InvalidateUiParts(const Component& component);

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    ~Graphic() override { InvalidateUiParts(*this); }
    void Awake() override { InvalidateUiParts(*this); }

    Color color = Color::White();
    // Whether pointers hit it (its alpha and interactable flags do not matter).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    virtual GraphicKind Kind() const { return GraphicKind::Plain; }
    // The preferred size layout groups and size fitters read (0 when none).
    virtual Vector2 PreferredSize() const { return Vector2(0.0f); }
    // One axis of it (0 x, 1 y), for readers that need only one: a text
    // measures each axis with a layout of its own.
    virtual float PreferredSizeOnAxis(int axis) const { return PreferredSize()[axis]; }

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

// The drawn outline of an image in its local rect: a triangle fan around
// points[0] (a filled image's part, or the rect's four corners). Texture
// coordinates follow linearly from a point's place in the draw rect.
struct ImageShape {
    int count = 0;
    std::array<Vector2, 8> points{};
};

class Image final : public Graphic {
    BH_COMPONENT(Image)

public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
    // 1 top. Radial90: the corner 0 bottom-left, 1 top-left, 2 top-right,
    // 3 bottom-right. Radial180: the edge 0 bottom, 1 left, 2 top, 3 right.
    // Radial360: the direction 0 down, 1 right, 2 up, 3 left.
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
    // Where the picture goes inside rect (shrunk to the sprite's aspect when
    // preserveAspect is set).
    Rect DrawRect(const Rect& rect) const;
    // The outline to draw in drawRect: the whole rect, or the filled part.
    ImageShape Shape(const Rect& drawRect) const;

private:
    float mFillAmount = 1.0f;
};

// Multiplies alpha down the subtree and can switch off interaction and
// pointer hits for it. Nested groups multiply (and AND) unless a group
// ignores its parents.
class CanvasGroup final : public Component {
    BH_COMPONENT(CanvasGroup)

public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;
    ~CanvasGroup() override { InvalidateUiParts(*this); }
    void Awake() override { InvalidateUiParts(*this); }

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
    Mask() = default;
    Mask(const Mask&) = default;
    ~Mask() override { InvalidateUiParts(*this); }
    void Awake() override { InvalidateUiParts(*this); }

    // Whether the graphic on the mask's own object is drawn.
    bool showMaskGraphic = true;
};

// Whether the group flags allow interaction for an object (the chain of
// canvas groups above it).
bool GroupsAllowInteraction(const GameObject* go);

}  // namespace engine
