#pragma once
// The pieces the menu screens are built from: the sheet of a main screen,
// a child screen filling it, a menu entry (icon, optional label key), an
// equipment row (picture, level badge, cash and coin prices) and a row
// template registered by path.

#include <functional>
#include <string>
#include <string_view>

#include "content/canvas/CanvasKit.h"
#include "game/texts/TranslateState.h"

namespace content::menu {

using namespace kit;

// A main screen between the top bar and the bottom bar on a white sheet.
GameObject* Sheet(std::string name, Transform* parent);
// The sheet's size on a 16:9 window, which every child screen is laid out for.
inline constexpr Vector2 kChildDesign{1232.0f, 512.0f};
// A child screen at the sheet's design size in the middle of its frame,
// shrunk whole where the frame is lower (a 21:9 window); it draws nothing
// of its own.
GameObject* Child(std::string name, Transform* frame);
// A label showing a text key in the language of the moment.
engine::Text* KeyLabel(GameObject* go, TranslateState key, int size, Color color);
// A big menu entry: a coloured face with an icon and, with a key, a label.
engine::Button* Entry(std::string name, Transform* parent, Vector2 position, Vector2 size, std::string_view face,
                      std::string_view icon, TranslateState label, std::function<void()> action);
// The equipment row: "Icon", "Level" (with "Count"), "Cash/Count" and
// "Coins/Count" on the "BigButton" background.
GameObject* EquipmentRow(std::string name, Transform* parent, Vector2 position, Vector2 size, float icon);
// A screen's heading at its top left: an icon badge and, with a key, a title.
void Heading(Transform* screen, std::string_view icon, TranslateState title);
// The level badge: a dark lock with the level under it.
GameObject* LevelBadge(Transform* parent, Vector2 position);
void RegisterTemplate(std::string_view path, std::function<GameObject*()> build);

inline constexpr Color kSheetInk{0.13f, 0.18f, 0.28f, 1.0f};

}  // namespace content::menu
