/*
 * Works out the geometry of images and the interaction state inherited from canvas groups. An
 * image's sprite gives its preferred size, DrawRect fits the picture into the layout rect, and
 * Shape turns that rect and the fill settings into a triangle fan. Components report their arrival
 * and removal through InvalidateUiParts, and GroupsAllowInteraction reads the groups back from the
 * rect transforms' parts.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void InvalidateUiParts(const Component& component) {
    const GameObject* go = component.gameObject();
    // Destructors call this too, when the component may have no object or transform to notify.
    if (go == nullptr || go->transform() == nullptr) return;
    if (const auto* rt = dynamic_cast<const RectTransform*>(go->transform())) rt->InvalidateParts();
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Pixels times the canvas reference over the sprite's own density: 200x100 pixels at 50 per unit
// under a reference of 100 give 400x200. Without a canvas, or with a density of zero or less, 100
// is used.
Vector2 Image::PreferredSize() const {
    if (!sprite) return Vector2(0.0f);
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const float reference = canvas ? canvas->referencePixelsPerUnit : 100.0f;
    const float ppu = sprite->PixelsPerUnit() > 0.0f ? sprite->PixelsPerUnit() : 100.0f;
    const Rect& r = sprite->TextureRect();
    return Vector2(r.width, r.height) * (reference / ppu);
}

// A stretched image stops stretching, because its max anchor moves onto its min anchor.
void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !sprite) return;
    const Vector2 size = PreferredSize();
    // With anchors together the size delta is the size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

Rect Image::DrawRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || sprite->TextureRect().height <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteAspect = sprite->TextureRect().width / sprite->TextureRect().height;
    const float rectAspect = rect.width / rect.height;
    Rect r = rect;
    // The sprite is relatively wider, so the width stays and the height shrinks. A 200x100 sprite
    // in a 100x100 rect becomes 100x50, and a pivot y of 0.5 moves it up by 25.
    if (spriteAspect > rectAspect) {
        r.height = rect.width / spriteAspect;
        r.y += (rect.height - r.height) * sprite->Pivot().y;
    } else {
        r.width = rect.height * spriteAspect;
        r.x += (rect.width - r.width) * sprite->Pivot().x;
    }
    return r;
}

namespace {

// The point where a ray from c (in the unit box -1..1) at angle a (degrees)
// leaves the box.
Vector2 BoxExit(Vector2 c, float a) {
    const Vector2 d(std::cos(a * math::kDeg2Rad), std::sin(a * math::kDeg2Rad));
    float t = INFINITY;
    for (int axis = 0; axis < 2; ++axis) {
        // cos of 90 degrees comes out as a tiny nonzero number. With c on the left or right edge,
        // dividing by it could give t = 0 and collapse the exit point onto c. A unit direction has
        // at least one larger axis, so t ends up finite.
        if (std::fabs(d[axis]) < 1e-6f) continue;
        const float bound = d[axis] > 0.0f ? 1.0f : -1.0f;
        t = std::min(t, (bound - c[axis]) / d[axis]);
    }
    return c + d * t;
}

float AngleOf(Vector2 from, Vector2 to) { return std::atan2(to.y - from.y, to.x - from.x) * math::kRad2Deg; }

}  // namespace

// Emits at most 7 of the 8 points: the centre, two ray exits and up to four corners. A count of 0
// means nothing is filled.
ImageShape Image::Shape(const Rect& r) const {
    ImageShape shape;
    auto add = [&](Vector2 unit) {  // unit box -1..1 to the rect
        shape.points[static_cast<std::size_t>(shape.count++)] =
            Vector2(r.x + (unit.x + 1.0f) * 0.5f * r.width, r.y + (unit.y + 1.0f) * 0.5f * r.height);
    };
    const float amount = mFillAmount;
    if (type != ImageType::Filled || fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        float x0 = -1, x1 = 1, y0 = -1, y1 = 1;
        if (type == ImageType::Filled) {
            if (amount <= 0.0f) return shape;
            float& lo = fillMethod == FillMethod::Horizontal ? x0 : y0;
            float& hi = fillMethod == FillMethod::Horizontal ? x1 : y1;
            // An amount of 0.25 from origin 1 gives lo = 0.5, the last quarter of the box. Any
            // origin other than 1 fills from the low side.
            if (fillOrigin == 1)
                lo = 1.0f - 2.0f * amount;
            else
                hi = -1.0f + 2.0f * amount;
        }
        add({x0, y0});
        add({x0, y1});
        add({x1, y1});
        add({x1, y0});
        return shape;
    }
    if (amount <= 0.0f) return shape;
    // Centre, the direction the fill starts from (clockwise), and its range.
    Vector2 center(0.0f);
    float start = 270.0f, range = 360.0f;
    // Wraps any origin into 0..3, negative ones too: -1 becomes 3.
    const int o = ((fillOrigin % 4) + 4) % 4;
    if (fillMethod == FillMethod::Radial90) {
        static const Vector2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        // Angles are in degrees, 0 right and 90 up. From the bottom-left corner the clockwise fill
        // starts upward at 90 and ends rightward at 0.
        static const float starts[4] = {90.0f, 0.0f, 270.0f, 180.0f};
        center = corners[o];
        start = starts[o];
        range = 90.0f;
    } else if (fillMethod == FillMethod::Radial180) {
        static const Vector2 edges[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
        static const float starts[4] = {180.0f, 90.0f, 0.0f, 270.0f};
        center = edges[o];
        start = starts[o];
        range = 180.0f;
    } else {
        static const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
        start = starts[o];
    }
    // Clockwise runs toward smaller angles; the other way starts at the
    // range's far end, except a full circle, which starts at its origin.
    float from = start, to = start - range * amount;
    if (!fillClockwise) {
        from = fillMethod == FillMethod::Radial360 ? start : start - range;
        to = from + range * amount;
    }
    const float lo = std::min(from, to), hi = std::max(from, to);
    add(center);
    add(BoxExit(center, from));
    // The box corners the wedge passes, in sweep order.
    static const Vector2 box[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    float cornerAngles[4];
    int order[4];
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        // A corner that is itself the centre has no direction, and the fan already starts there.
        if (box[k] == center) continue;
        // Brought into lo..lo+360 so that one comparison decides. A half Radial360 from below
        // spans 90..270: the bottom-left corner's -135 becomes 225 and is kept, while the
        // top-right's 45 becomes 405 and is dropped.
        float a = AngleOf(center, box[k]);
        while (a < lo) a += 360.0f;
        while (a - 360.0f >= lo) a -= 360.0f;
        // Strict bounds, since a corner lying on an end ray is already added by BoxExit.
        if (a > lo && a < hi) {
            cornerAngles[n] = a;
            order[n] = k;
            ++n;
        }
    }
    // The fan needs its points in outline order, or its triangles would overlap. In the
    // half-circle case above the order is 225, then 135.
    for (int i = 1; i < n; ++i)  // by angle, in the sweep's direction
        for (int j = i;
             j > 0 && ((to < from) ? cornerAngles[j] > cornerAngles[j - 1] : cornerAngles[j] < cornerAngles[j - 1]);
             --j) {
            std::swap(cornerAngles[j], cornerAngles[j - 1]);
            std::swap(order[j], order[j - 1]);
        }
    for (int i = 0; i < n; ++i) add(box[order[i]]);
    add(BoxExit(center, to));
    return shape;
}

// Starts with the object's own group and climbs. An object without a rect transform is allowed.
bool GroupsAllowInteraction(const GameObject* go) {
    const auto* rt = dynamic_cast<const RectTransform*>(go->transform());
    for (; rt != nullptr; rt = rt->ParentRectTransform()) {
        const CanvasGroup* group = rt->Parts().group;
        if (group == nullptr || !group->Enabled() || group->IsPendingDestroy()) continue;
        // Tested before ignoreParentGroups, so a group that ignores its parents can still block
        // its own subtree.
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace engine
