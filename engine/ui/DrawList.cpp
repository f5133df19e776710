/*
 * Turns the tree under each enabled root canvas into a flat list of draw items in painter's order.
 * CollectDrawList starts one walk per canvas, and Walk hands alpha, raycast and clip state down
 * the tree while appending to the shared output. ItemContains and RunDrawColor then work on
 * finished items, one for hit tests and one for text colours.
 */
#include "engine/ui/DrawList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Inherited state, passed by value: a group or mask changes it for its own subtree, and its
// siblings still get the parent's copy.
struct WalkState {
    const Canvas* canvas;
    float alpha;
    bool blocks;
    bool interactable;
    bool clipped;
    Rect clip;
};

// Disjoint rects give a zero size, not a negative one: x spans 0 to 10 and 20 to 30 give x 20 and
// width max(0, 10 - 20) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Rect transforms are final; the type name is a cheaper test than a cast.
const RectTransform* AsRect(const Transform* t) {
    return t->TypeName() == "RectTransform" ? static_cast<const RectTransform*>(t) : nullptr;
}

bool Live(const Component* c) { return c != nullptr && c->Enabled() && !c->IsPendingDestroy(); }

void Walk(const RectTransform* rt, WalkState state, std::vector<UiDrawItem>& out) {
    // The object's own flag is enough: an inactive parent has already ended the walk, and
    // CollectDrawList checks the chain above the root.
    if (!rt->gameObject()->ActiveSelf()) return;
    const UiParts& parts = rt->Parts();
    const Graphic* graphic = Live(parts.graphic) ? parts.graphic : nullptr;
    const Mask* mask = Live(parts.mask) ? parts.mask : nullptr;
    if (const CanvasGroup* group = parts.group; Live(group)) {
        if (group->ignoreParentGroups) {
            state.alpha = group->alpha;
            state.blocks = group->blocksRaycasts;
            state.interactable = group->interactable;
        } else {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25, while an inner group that ignores
            // its parents would give 0.5.
            state.alpha *= group->alpha;
            state.blocks = state.blocks && group->blocksRaycasts;
            state.interactable = state.interactable && group->interactable;
        }
    }
    if (graphic != nullptr || mask != nullptr) {
        const Matrix4x4& m = rt->LocalToWorldMatrix();
        std::array<Vector3, 4> corners = rt->GetLocalCorners();
        for (auto& p : corners) p = math::MultiplyPoint3x4(m, p);
        const Rect bounds = RectTransform::BoundsOf(corners);
        if (graphic != nullptr) {
            UiDrawItem& item = out.emplace_back();
            item.graphic = graphic;
            item.image = graphic->Kind() == GraphicKind::Image ? static_cast<const Image*>(graphic) : nullptr;
            item.text = graphic->Kind() == GraphicKind::Text ? static_cast<const Text*>(graphic) : nullptr;
            item.canvas = state.canvas;
            item.corners = corners;
            item.screenRect = bounds;
            item.localToScreen = m;
            // Length of the transformed x axis, so rotation does not change it.
            item.scale = glm::length(Vector3(m[0]));
            item.groupAlpha = state.alpha;
            Color c = graphic->DrawColor();
            c.a *= state.alpha;
            item.color = c;
            item.clipped = state.clipped;
            item.clip = state.clip;
            item.visible = mask == nullptr || mask->showMaskGraphic;
            item.hittable = graphic->raycastTarget && state.blocks;
            item.interactable = state.interactable;
        }
        if (mask != nullptr) {
            // Done after the object's own item is filled, so a mask clips its descendants but not
            // its own graphic. A rotated mask clips to its bounding box.
            state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        }
    }
    // Objects without a rect transform (and what is under them) are not
    // part of the interface.
    for (const Transform* child : rt->Children())
        if (const RectTransform* r = AsRect(child)) Walk(r, state, out);
}

}  // namespace

void CollectDrawList(std::vector<UiDrawItem>& out) {
    out.clear();
    for (Canvas* canvas : Canvas::SortedRootCanvases()) {
        if (!canvas->gameObject()->ActiveInHierarchy()) continue;
        canvas->UpdateRootRect();
        WalkState state{canvas, 1.0f, true, true, false, {}};
        if (const RectTransform* root = canvas->rectTransform()) Walk(root, state, out);
    }
}

bool ItemContains(const UiDrawItem& item, Vector2 p) {
    if (item.clipped && !item.clip.Contains(p)) return false;
    if (!item.screenRect.Contains(p)) return false;
    const auto& c = item.corners;
    if (c[0].x == c[1].x && c[0].y == c[3].y) return true;  // axis aligned
    // Rotated: the point is on the inner side of all four edges.
    float sign = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = c[static_cast<std::size_t>(i)];
        const Vector3& b = c[static_cast<std::size_t>((i + 1) % 4)];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point on an edge's line has no side there, so the other edges decide.
        if (cross == 0.0f) continue;
        if (sign == 0.0f)
            sign = cross;
        else if ((cross > 0.0f) != (sign > 0.0f))
            return false;
    }
    return true;
}

Color RunDrawColor(const UiDrawItem& item, const TextRun& run) {
    // item.color already includes the group alpha; a tagged run starts from its own colour and has
    // to take that alpha here.
    if (!run.tagged) return item.color;
    Color c = run.color * item.graphic->Tint();
    c.a *= item.groupAlpha;
    return c;
}

}  // namespace engine
