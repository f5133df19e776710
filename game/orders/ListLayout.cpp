/*
 * Places list content after its rows change, using the width the layout gives it rather than one
 * measured before the change.
 */
#include "game/orders/ListLayout.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace game::ui {

float Width(const engine::RectTransform* rect) { return rect != nullptr ? rect->GetRect().width : 0.0f; }

void CentreWideList(engine::RectTransform* content, float limit, float view) {
    if (content == nullptr) return;
    // Rebuilding first matters because the width read next would otherwise be the old one. Content
    // 1000 wide in a view of 800 then moves to x = 100.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    const float width = Width(content);
    content->SetAnchoredPosition(width > limit ? engine::Vector2((width - view) * 0.5f, 0.0f)
                                               : engine::Vector2(0.0f, 0.0f));
}

void ResetNarrowList(engine::RectTransform* content, float limit) {
    if (content == nullptr) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    if (Width(content) < limit) content->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace game::ui
