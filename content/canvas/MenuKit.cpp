/*
 * Composes the basic canvas helpers into larger menu pieces: a framed sheet, a fixed-size child
 * screen inside it, and the entries, headings and equipment rows placed on that. Positions inside
 * a piece are derived from the size the caller passes, so a piece can be resized without editing
 * its parts. Texts with a key go through KeyLabel, while figures such as levels and prices are
 * left as blank labels under fixed object names. RegisterTemplate stands apart: it stores a
 * builder under a path instead of creating objects at once.
 */
#include "content/canvas/MenuKit.h"

#include <memory>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/Selectable.h"
#include "game/core/Content.h"
#include "game/screens/ScreenLabel.h"

namespace content::menu {

using engine::RectTransform;

GameObject* Sheet(std::string name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->Stretch();
    // The insets clear the 100 unit bottom bar and the 84 unit top bar by 12 units each. On a 1280
    // x 720 canvas this leaves 1232 x 512, which is kChildDesign, so the two must change together.
    rect->SetOffsets({24.0f, 112.0f}, {-24.0f, -96.0f});
    Picture(go, art::kPanel, Color::White());
    PopupAnimator(go);
    return go;
}

GameObject* Child(std::string name, Transform* frame) {
    GameObject* go = Centred(std::move(name), frame, {0.0f, 0.0f}, kChildDesign);
    go->AddComponent<engine::ScaleToFit>()->designSize = kChildDesign;
    return go;
}

engine::Text* KeyLabel(GameObject* go, TranslateState key, int size, Color color) {
    engine::Text* text = Label(go, size, color);
    go->AddComponent<game::ScreenLabel>()->mKey = key;
    return text;
}

engine::Button* Entry(std::string name, Transform* parent, Vector2 position, Vector2 size, std::string_view face,
                      std::string_view icon, TranslateState label, std::function<void()> action) {
    GameObject* go = Centred(std::move(name), parent, position, size);
    Picture(go, face, Color::White());
    const bool labelled = label != TranslateState::Empty;
    // The icon follows the shorter side and moves up to make room for a label. A labelled 300 x
    // 200 entry gets a 100 unit icon raised by 24, with its label centred 60 below the middle.
    const float iconSize = std::min(size.x, size.y) * (labelled ? 0.5f : 0.62f);
    Icon(go->transform(), icon, {0.0f, labelled ? size.y * 0.12f : 2.0f}, iconSize);
    if (labelled)
        // White reads on the blue and red faces only; the light ones take ink.
        KeyLabel(Centred("Label", go->transform(), {0.0f, -size.y * 0.3f}, {size.x - 20.0f, 56.0f}), label, 30,
                 face == kNavigate || face == kRefuse ? Color::White() : kSheetInk);
    return Press(go, std::move(action));
}

void Heading(Transform* screen, std::string_view icon, TranslateState title) {
    GameObject* badge = Node("Heading", screen, {0.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, -14.0f}, {64.0f, 64.0f});
    Picture(badge, art::kCircle, kChromeLight)->raycastTarget = false;
    Icon(badge->transform(), icon, {0.0f, 0.0f}, 42.0f)->raycastTarget = false;
    if (title == TranslateState::Empty) return;
    auto* text = KeyLabel(Node("Title", screen, {0.0f, 1.0f}, {0.0f, 1.0f}, {100.0f, -18.0f}, {700.0f, 56.0f}), title,
                          36, kSheetInk);
    // Label centres its text by default, so the title is turned left here to start beside the
    // badge.
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
}

GameObject* LevelBadge(Transform* parent, Vector2 position) {
    GameObject* badge = Centred("Level", parent, position, {92.0f, 92.0f});
    Picture(badge, art::kCircle, kChrome)->raycastTarget = false;
    Icon(badge->transform(), art::kLock, {0.0f, 14.0f}, 40.0f)->raycastTarget = false;
    Label(Centred("Count", badge->transform(), {0.0f, -20.0f}, {80.0f, 40.0f}), 30, Color::White());
    return badge;
}

GameObject* EquipmentRow(std::string name, Transform* parent, Vector2 position, Vector2 size, float icon) {
    GameObject* go = Centred(std::move(name), parent, position, size);
    auto* face = go->AddComponent<engine::Image>();
    face->sprite = game::Content::mButtonNormal;
    face->type = engine::ImageType::Sliced;
    // The row has no action of its own yet; the null leaves that to the caller.
    Press(go, nullptr);
    Transform* row = go->transform();
    auto* picture = Picture(Centred("Icon", row, {0.0f, size.y * 0.5f - icon * 0.5f - 12.0f}, {icon, icon}),
                            art::kWhite, Color::White());
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    const float priceY = -size.y * 0.5f + 70.0f;
    // The badge covers 12 to 104 units above the row's bottom edge and the prices 8 to 90, so they
    // overlap, and nothing here hides either.
    LevelBadge(row, {0.0f, -size.y * 0.5f + 58.0f});
    // The amount takes the width right of its icon; narrow rows (the element
    // grid) take a smaller face so "81.000" still fits whole.
    const bool narrow = size.x < 160.0f;
    const float coinSize = narrow ? 28.0f : 34.0f;
    auto price = [&](const char* group, float y, std::string_view coin) {
        const float width = size.x - 12.0f;
        GameObject* g = Centred(group, row, {0.0f, y}, {width, 40.0f});
        // Offsets run from the group's centre. A row 150 wide gives width 138 and a 28 unit coin
        // at -55, so the text starts at -37 and is 106 wide.
        const float left = -width * 0.5f + coinSize * 0.5f;
        Icon(g->transform(), coin, {left, 0.0f}, coinSize)->raycastTarget = false;
        const float textLeft = left + coinSize * 0.5f + 4.0f, textWidth = width * 0.5f - textLeft;
        Label(Centred("Count", g->transform(), {textLeft + textWidth * 0.5f, 0.0f}, {textWidth, 40.0f}),
              narrow ? 24 : 28, kSheetInk);
    };
    price("Cash", priceY, art::kCash);
    price("Coins", priceY - 42.0f, art::kCoin);
    return go;
}

void RegisterTemplate(std::string_view path, std::function<GameObject*()> build) {
    // The first registration of a path wins; a repeated call leaves it untouched.
    if (engine::Resources::Contains(path)) return;
    // The builder is not run here, and it stays in the capture so that the factory can serve more
    // than one load.
    engine::Resources::RegisterFactory(path, [build = std::move(build)]() -> std::shared_ptr<engine::Asset> {
        return std::make_shared<engine::Prefab>(build);
    });
}

}  // namespace content::menu
