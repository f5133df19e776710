#pragma once
// The pieces every screen of the interface canvas is built from: the
// palette, rect objects anchored or stretched in their parent, pictures of
// the canvas art, labels, icons and buttons, and the popup body. A screen
// built outside the main canvas file uses the same pieces, so every screen
// reads alike.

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
class Transform;
}  // namespace engine

namespace content::build {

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
inline constexpr Color kWarmInk{0.92f, 0.45f, 0.08f, 1.0f};
inline constexpr Color kConfirmTint{0.24f, 0.7f, 0.34f, 1.0f};
inline constexpr Color kRefuseTint{0.88f, 0.28f, 0.26f, 1.0f};
inline constexpr Color kTimerTint{0.96f, 0.52f, 0.14f, 1.0f};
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
engine::Button* IconButton(std::string name, Transform* parent, Vector2 position, Vector2 size,
                           std::string_view face, std::string_view icon, std::function<void()> action);
// A price button: icon at the left, amount beside it.
engine::Button* PriceButton(std::string name, Transform* parent, Vector2 position, std::string_view face,
                            std::string_view icon, std::function<void()> action);

void PopupAnimator(GameObject* go);
// The dialog body every popup shares.
GameObject* Dialog(std::string name, Transform* canvas, Vector2 size);
// "ButtonOk" (and "ButtonCancel" when there is a no) at height y of the dialog.
void AnswerButtons(GameObject* dialog, std::function<void()> yes, std::function<void()> no, float y);

}  // namespace content::build
