#pragma once
// The builder kit of the interface canvas: the palette and the small
// helpers every screen's content is written with (rects anchored at a point
// or filling their parent, pictures from the canvas art, labels, buttons,
// dialog bodies, scrolling lists).

#include <functional>
#include <string>
#include <string_view>

#include "content/canvas/CanvasArt.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace content::kit {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

// Palette: dark navy chrome, white dialogs, one colour per kind of action.
inline constexpr Color kChrome{0.11f, 0.15f, 0.25f, 0.94f};
inline constexpr Color kChromeLight{0.21f, 0.28f, 0.42f, 1.0f};
inline constexpr Color kInk{0.13f, 0.18f, 0.28f, 1.0f};
inline constexpr Color kInkSoft{0.3f, 0.35f, 0.45f, 1.0f};
inline constexpr std::string_view kNavigate = art::kButtonBlue;
inline constexpr std::string_view kConfirm = art::kButtonGreen;
inline constexpr std::string_view kCoins = art::kButtonGold;
inline constexpr std::string_view kRefuse = art::kButtonRed;
inline constexpr std::string_view kWarm = art::kButtonOrange;
inline constexpr Color kWarmInk{0.68f, 0.29f, 0.0f, 1.0f};
inline constexpr Color kConfirmTint{0.24f, 0.7f, 0.34f, 1.0f};
inline constexpr Color kRefuseTint{0.88f, 0.28f, 0.26f, 1.0f};
inline constexpr Color kTimerTint{0.8f, 0.36f, 0.03f, 1.0f};
inline constexpr Color kNote{1.0f, 0.97f, 0.86f, 1.0f};

inline constexpr Vector2 kCentre{0.5f, 0.5f};

// Object with a rect anchored at one point of its parent.
GameObject* Node(std::string name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size);
GameObject* Centred(std::string name, Transform* parent, Vector2 position, Vector2 size);
// Object filling its parent.
GameObject* Filling(std::string name, Transform* parent);
engine::Image* Picture(GameObject* go, std::string_view sprite, Color color);
engine::Text* Label(GameObject* go, int size, Color color, TextAnchor alignment = TextAnchor::MiddleCenter);
engine::Image* Icon(Transform* parent, std::string_view sprite, Vector2 position, float size,
                    Color color = Color::White());
engine::Button* Press(GameObject* go, std::function<void()> action);
// A coloured button with a white icon in the middle.
engine::Button* IconButton(std::string name, Transform* parent, Vector2 position, Vector2 size, std::string_view face,
                           std::string_view icon, std::function<void()> action);
// A price button: icon at the left, amount beside it.
engine::Button* PriceButton(std::string name, Transform* parent, Vector2 position, std::string_view face,
                            std::string_view icon, std::function<void()> action);
void PopupAnimator(GameObject* go);
// The dialog body every popup shares.
GameObject* Dialog(std::string name, Transform* canvas, Vector2 size);
// A scrolling list: the object `name` carries the scroll view, its child
// "Viewport" clips, and "Viewport/Content" holds the rows, anchored and
// pivoted at `start` of the viewport (a layout group on it is the caller's).
struct ScrollList {
    GameObject* view = nullptr;
    engine::RectTransform* content = nullptr;
};
ScrollList Scroller(std::string name, Transform* parent, Vector2 position, Vector2 size, Vector2 start,
                    bool horizontal);
// A row laid out left to right (or top to bottom) in the content, which
// grows with its rows; the rows keep their own size.
void RowLayout(engine::RectTransform* content, bool horizontal, float spacing, int padding);

// A plate behind a text (a hint over the 3D view, a figure whose colour the
// game gives): a pill named `name` under `parent`, made before the text so it
// draws first, that follows the text's lines wherever the text stands and
// hides while the text is hidden or empty.
GameObject* TextPlate(std::string name, Transform* parent, Color color, Vector2 padding);
// Binds a plate made by TextPlate to its text once the text exists.
void PlateText(GameObject* plate, engine::Text* text);

// A button that cannot be used still reads as that button: a socket under
// its faint face, and a dark copy of its icon under the faint icon. Made as
// the button's earlier sibling (the socket) and its icon's (the shade).
void DisabledLook(engine::Button* button);

// OK alone in the middle, or OK and Cancel side by side.
void AnswerButtons(GameObject* dialog, std::function<void()> yes, std::function<void()> no, float y);

}  // namespace content::kit
