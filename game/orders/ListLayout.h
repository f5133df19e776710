#pragma once
// The placement rules the scrolling lists of the order screens share, run
// right after their rows changed: the layout is brought up to date at once,
// then the content is put at its start or centred by its width.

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

}  // namespace game::ui
