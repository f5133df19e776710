/*
 * Measures and places the children of layout groups, and resizes rects that carry a size fitter.
 * Groups and fitters enter one shared list when enabled; RebuildAll climbs from each active entry
 * to its topmost controlling ancestor and rebuilds each root found once. A rebuild flattens the
 * subtree into a node list, walks it backwards to measure and forwards to write, and finishes axis
 * 0 before starting axis 1. Groups keep their measurements in mSizes, which parents and fitters
 * read through GetLayoutSizes, so on each axis measuring has to come before writing.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Snapshot of one active rect, taken at the start of a rebuild. The pointers are borrowed; group
// and fitter are null when the object has no enabled one.
struct Node {
    RectTransform* rect;
    LayoutGroup* group;
    ContentSizeFitter* fitter;
};

struct LayoutState {
    std::vector<Component*> controllers;  // enabled groups and fitters
    std::vector<RectTransform*> roots;    // reused each frame
    std::vector<Node> nodes;              // reused each rebuild
    // Set while a rebuild runs. A nested rebuild would clear the node list the outer one is still
    // iterating, so both entry points return early when this is set.
    bool rebuilding = false;
};
LayoutState& S() {
    static LayoutState s;
    return s;
}

void Register(Component* c) { S().controllers.push_back(c); }
// Drops every matching entry and keeps the order of the rest; a pointer that is not listed changes
// nothing.
void Unregister(Component* c) {
    auto& v = S().controllers;
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}

// Picks the first enabled match in component order, passing over disabled ones. It tests the
// component's own flag, not whether the object is active.
template <class T>
T* EnabledOn(const GameObject* go) {
    for (const auto& c : go->Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && c->Enabled()) return t;
    return nullptr;
}

bool IsController(const GameObject* go) {
    return EnabledOn<LayoutGroup>(go) != nullptr || EnabledOn<ContentSizeFitter>(go) != nullptr;
}

// Appends in pre-order, so a parent's index is lower than that of its descendants; Rebuild depends
// on this for both walks. An inactive object, or a child that is not a rect transform, cuts off
// its whole subtree.
void Gather(RectTransform* rt, std::vector<Node>& nodes) {
    const GameObject* go = rt->gameObject();
    if (!go->ActiveSelf()) return;
    nodes.push_back({rt, EnabledOn<LayoutGroup>(go), EnabledOn<ContentSizeFitter>(go)});
    for (Transform* child : rt->Children())
        if (auto* c = dynamic_cast<RectTransform*>(child)) Gather(c, nodes);
}

void Rebuild(RectTransform* root) {
    auto& nodes = S().nodes;
    nodes.clear();
    Gather(root, nodes);
    // Widths are final before heights are measured: a flexible grid, for example, derives its row
    // count from the width written in the first round.
    for (int axis = 0; axis < 2; ++axis) {
        // Reversed pre-order reaches children before their parent, so a group sums nested groups
        // that are already measured for this axis.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            if (it->group) it->group->CalculateLayout(axis);
        for (const Node& n : nodes) {
            // The fitter goes first because the group on the same object then divides up the rect
            // size the fitter has just written.
            if (n.fitter) n.fitter->SetLayout(axis);
            if (n.group) n.group->SetLayout(axis);
        }
    }
}

// A child whose size is not controlled reports its current size delta as both min and preferred,
// so it can neither shrink nor grow by itself. Forced expansion raises flexible to at least 1: 0
// becomes 1, while 3 stays 3.
void ChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, LayoutSizes& out) {
    if (!controlSize) {
        out.min = child->SizeDelta()[axis];
        out.preferred = out.min;
        out.flexible = 0.0f;
    } else {
        out = GetLayoutSizes(child, axis);
    }
    if (forceExpand) out.flexible = std::max(out.flexible, 1.0f);
}

}  // namespace

// For a group this returns what its last CalculateLayout stored, so the result is only as fresh as
// that call. A graphic supplies a preferred size alone and leaves min at 0.
LayoutSizes GetLayoutSizes(RectTransform* rect, int axis) {
    LayoutSizes s;
    const GameObject* go = rect->gameObject();
    if (const LayoutGroup* group = EnabledOn<LayoutGroup>(go)) {
        s = group->Sizes(axis);
    } else if (const Graphic* g = EnabledOn<Graphic>(go)) {
        s.preferred = g->PreferredSizeOnAxis(axis);
    }
    if (const LayoutElement* e = EnabledOn<LayoutElement>(go)) {
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flex = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        // Negative means not set, while 0 is a real override that can force a size to nothing.
        if (min >= 0.0f) s.min = min;
        if (pref >= 0.0f) s.preferred = pref;
        if (flex >= 0.0f) s.flexible = flex;
    }
    // Keeps preferred from falling below min, which the interpolation in SetLayout relies on: min
    // 50 with preferred 20 yields preferred 50.
    s.preferred = std::max(s.min, s.preferred);
    return s;
}

// LayoutGroup.

void LayoutGroup::OnEnable() { Register(this); }
void LayoutGroup::OnDisable() { Unregister(this); }

RectTransform* LayoutGroup::Rect() const { return dynamic_cast<RectTransform*>(transform()); }

// Refills mChildren and returns a reference to it, so a second call on the same group rewrites the
// list a caller may still be iterating.
const std::vector<RectTransform*>& LayoutGroup::Children() {
    mChildren.clear();
    for (Transform* child : transform()->Children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (rt == nullptr || !rt->gameObject()->ActiveSelf()) continue;
        if (const LayoutElement* e = EnabledOn<LayoutElement>(rt->gameObject()); e != nullptr && e->ignoreLayout)
            continue;
        mChildren.push_back(rt);
    }
    return mChildren;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Adds the padding itself, so callers must pass a size without it. With 100 available, padding 10
// on both sides and 40 required, the surplus is 40; centred, the content starts at 10 + 20 = 30. A
// negative surplus moves the start back, so centred content overflows both ends.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required =
        requiredWithoutPadding + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = Rect()->Size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // Both anchors on one point make the size delta equal to the size, whatever the parent
    // measures.
    child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    child->SetSizeDeltaAxis(axis, size);
    // Runs after the size is written, since this overload reads the size delta back to place the
    // pivot.
    SetChildAlongAxis(child, axis, pos);
}

// Converts a leading edge into a pivot position. For pos 10, size 40 and a centred pivot, x
// becomes 10 + 20 = 30 and y becomes -10 - 20 = -30; y is negated because rect space points up.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    const float size = child->SizeDelta()[axis];
    const Vector2 pivot = child->Pivot();
    // Positions run from the top-left corner: right along x, down along y.
    child->SetAnchoredPositionAxis(axis, axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y));
}

// Horizontal and vertical groups.

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
    const float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True when the axis runs across the stacking direction: x for a vertical group, y for a
    // horizontal one. Across, the largest child decides the size; along, the children add up.
    const bool across = IsVertical() != (axis == 1);
    float totalMin = pad, totalPref = pad, totalFlex = 0.0f;
    const auto& children = Children();
    for (RectTransform* child : children) {
        LayoutSizes c;
        ChildSizes(child, axis, control, expand, c);
        if (across) {
            totalMin = std::max(c.min + pad, totalMin);
            totalPref = std::max(c.preferred + pad, totalPref);
            totalFlex = std::max(c.flexible, totalFlex);
        } else {
            totalMin += c.min + spacing;
            totalPref += c.preferred + spacing;
            totalFlex += c.flexible;
        }
    }
    // The loop added a gap after each child, so the last one is taken off. Three children of 50
    // with spacing 10 and padding 20 total 20 + 180 - 10 = 190. Without children only the padding
    // remains.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    mSizes[axis] = {totalMin, std::max(totalMin, totalPref), totalFlex};
}

// Needs mSizes from CalculateLayout on the same axis, and the group's own rect size already
// written by its parent or fitter.
void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const float size = Rect()->Size()[axis];
    const float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool across = IsVertical() != (axis == 1);
    const auto& children = Children();
    if (across) {
        const float inner = size - pad;
        for (RectTransform* child : children) {
            LayoutSizes c;
            ChildSizes(child, axis, control, expand, c);
            // The child gets the inner space, but no less than its min and, unless flexible, no
            // more than its preferred size. With size 200, padding 20 and preferred 100, it gets
            // 100 when rigid and 180 when flexible.
            const float required = math::Clamp(inner, c.min, c.flexible > 0.0f ? size : c.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is only aligned inside the cell
                // reserved for it.
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    const LayoutSizes& total = mSizes[axis];
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        // Spare space goes either to alignment or to the children, not both. With any flexible
        // child it is shared by weight: 60 spare over weights 1 and 2 gives 20 and 40. Padding is
        // subtracted here because StartOffset adds it again.
        if (total.flexible == 0.0f)
            pos = StartOffset(axis, total.preferred - pad);
        else
            flexMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0.0f;
    // Places the available size between total min and total preferred: 150 between 100 and 200
    // gives 0.5, so each child sits halfway. Below the total min the factor stays 0 and children
    // overflow. The test avoids dividing by zero.
    if (total.min != total.preferred) minMaxLerp = math::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        LayoutSizes c;
        ChildSizes(child, axis, control, expand, c);
        const float childSize = math::LerpUnclamped(c.min, c.preferred, minMaxLerp) + c.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not the child's own size, so uncontrolled children do not shift
        // their neighbours.
        pos += childSize + spacing;
    }
}

// Grid.

void GridLayoutGroup::CalculateLayout(int axis) {
    const int n = static_cast<int>(Children().size());
    const int count = std::max(1, constraintCount);
    // Rounds up so that a partly filled line counts: 7 children in lines of 3 need 3 lines.
    auto ceilDiv = [](int a, int b) { return b <= 0 ? a : (a + b - 1) / b; };
    if (axis == 0) {
        int minColumns = 1, prefColumns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = prefColumns = count;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = prefColumns = ceilDiv(n, count);
        } else {
            minColumns = 1;
            // Aims for a roughly square block: 10 children prefer 4 columns. With no children this
            // is 0, and the max below lifts the preferred width to that of one column.
            prefColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        const float pad = static_cast<float>(padding.Horizontal());
        const float min = pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x;
        const float pref = pad + (cellSize.x + spacing.x) * static_cast<float>(prefColumns) - spacing.x;
        mSizes[0] = {min, std::max(min, pref), 0.0f};
        return;
    }
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = ceilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        const float width = Rect()->Size().x;
        // One gap is added to the width because the last cell has none after it. With cells of 100
        // and gaps of 10, a width of 320 gives 330 / 110 = 3; the 0.001 stops rounding error from
        // turning an exact fit into 2.
        const int perRow = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding.Horizontal()) + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        minRows = ceilDiv(n, perRow);
    }
    const float space =
        static_cast<float>(padding.Vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    mSizes[1] = {space, space, 0.0f};
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto& children = Children();
    if (axis == 0) {
        // Sizes first; positions need both axes and come with the second pass.
        for (RectTransform* child : children) {
            // Writing the full cell size now lets groups nested in the children, visited later in
            // the same walk, see their final width.
            child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Vector2 size = Rect()->Size();
    auto fit = [&](float available, float pad, float cell, float gap) {
        if (cell + gap <= 0.0f) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((available - pad + gap + 0.001f) / (cell + gap))));
    };
    int cellsX = 1, cellsY = 1;
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = n / cellsX + (n % cellsX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = n / cellsY + (n % cellsY > 0 ? 1 : 0);
    } else {
        cellsX = fit(size.x, static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        cellsY = fit(size.y, static_cast<float>(padding.Vertical()), cellSize.y, spacing.y);
    }
    // The corner's remainder selects right over left and its quotient lower over upper, so
    // LowerRight, value 3, flips both axes.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
    }
    // Counts only cells in use, so a short grid is aligned by its real extent: 2 children in 5
    // fixed columns are measured as 2 columns.
    const Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    const Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        // The main axis takes the remainder and the other the quotient. With 3 per line, child 4
        // lands at index 1 on both axes; starting from the right, main index 0 becomes 2.
        int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

// Size fitter.

void ContentSizeFitter::OnEnable() { Register(this); }
void ContentSizeFitter::OnDisable() { Unregister(this); }

// Reads the sizes measured earlier for this axis, then sets the rect's size while keeping its
// anchors.
void ContentSizeFitter::SetLayout(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (fit == FitMode::Unconstrained || rt == nullptr) return;
    const LayoutSizes s = GetLayoutSizes(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, fit == FitMode::MinSize ? s.min : s.preferred);
}

// Rebuilding.

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    // Starts exactly at the given rect and does not climb to controllers above it, so their layout
    // is not updated.
    if (root == nullptr || S().rebuilding) return;
    S().rebuilding = true;
    Rebuild(root);
    S().rebuilding = false;
}

void LayoutRebuilder::RebuildAll() {
    auto& s = S();
    if (s.controllers.empty() || s.rebuilding) return;
    s.rebuilding = true;
    // One rebuild per topmost chain of layout controllers.
    s.roots.clear();
    // Roots are all collected before any rebuild starts, so rect writes cannot disturb this
    // search.
    for (Component* c : s.controllers) {
        if (!c->IsActiveAndEnabled()) continue;
        auto* top = dynamic_cast<RectTransform*>(c->transform());
        // Plain rects in between do not end the climb: a fitter under a plain rect under a group
        // resolves to the group. A parent that is not a rect transform does end it.
        for (Transform* t = top ? top->Parent() : nullptr; t != nullptr; t = t->Parent()) {
            auto* rt = dynamic_cast<RectTransform*>(t);
            if (rt == nullptr) break;
            if (IsController(t->gameObject())) top = rt;
        }
        // Several controllers often share one root; without this search the same subtree would be
        // laid out once for each of them.
        if (top != nullptr && std::find(s.roots.begin(), s.roots.end(), top) == s.roots.end()) s.roots.push_back(top);
    }
    for (RectTransform* root : s.roots) Rebuild(root);
    s.rebuilding = false;
}

// Components still enabled at this point drop out of RebuildAll until their OnEnable registers
// them again.
void LayoutRebuilder::Reset() {
    auto& s = S();
    s.controllers.clear();
    s.roots.clear();
    s.nodes.clear();
    s.rebuilding = false;
}

}  // namespace engine
