#pragma once
// The placement rules the scrolling lists of the order screens share, run
// right after their rows changed: the layout is brought up to date at once,
// then the content is put at its start or centred by its width.

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class RectTransform;
}

namespace game::ui {

// Content wider than `limit`: anchored at ((content width - `view`) / 2, 0),
// so its first row starts at the view's edge; otherwise at (0, 0).
void CentreWideList(engine::RectTransform* content, float limit, float view);
// Content narrower than `limit` goes back to (0, 0); a wider one keeps
// where the player scrolled it.
void ResetNarrowList(engine::RectTransform* content, float limit);
// The width of a rect, 0 without one.
float Width(const engine::RectTransform* rect);

// A row just taken from its pool for a list: last among its siblings (a row
// parked under the same list keeps its old place otherwise), at scale 1 and
// the list's origin; its row component, null without a row.
template <class T>
T* ListRow(engine::GameObject* row) {
    if (row == nullptr) return nullptr;
    row->transform()->SetAsLastSibling();
    row->transform()->SetLocalScale(engine::Vector3(1.0f));
    row->transform()->SetLocalPosition(engine::Vector3(0.0f));
    return row->GetComponent<T>();
}

}  // namespace game::ui
