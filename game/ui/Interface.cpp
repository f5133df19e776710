/*
 * Keeps the canvas-wide interface objects in statics and offers static helpers that work on them.
 * Awake fills the fields and switches off the blockers and the arrow; the panel fields are left to
 * the onFindPanels callback, which therefore has to be set before Awake. Most helpers do nothing
 * while their object is not found, so they can be called before the canvas exists. Reset empties
 * the fields and both callbacks, so the callbacks must be set again before the next Awake.
 */
#include "game/ui/Interface.h"

#include "engine/core/Callback.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/texts/Localization.h"
#include "game/ui/UiUtil.h"

namespace game {

namespace {

constexpr float kBlockAlpha = 0.6f;

}  // namespace

engine::Ref<engine::CanvasGroup> Interface::mRaycastBlock;
engine::Ref<engine::CanvasGroup> Interface::mRaycastBlockPanel;
engine::Ref<Panel> Interface::mActivePanel;
// Expands to one static definition per table row, matching the declarations in the class.
#define BH_INTERFACE_DEFINE_FIELD(Class, field, path) engine::Ref<Class> Interface::field;
BH_INTERFACE_PANELS(BH_INTERFACE_DEFINE_FIELD)
#undef BH_INTERFACE_DEFINE_FIELD
engine::Ref<engine::RectTransform> Interface::mTutorialArrow;
engine::Ref<engine::Text> Interface::mTextDown;
const engine::Color Interface::mColorDesabled{1.0f, 1.0f, 1.0f, 0.2f};
std::function<void(const engine::Transform*)> Interface::onFindPanels;
std::function<void()> Interface::onSetCoins;

void Interface::Awake() {
    const engine::Transform* canvas = transform();
    mRaycastBlock = ui::Find<engine::CanvasGroup>(canvas, "RaycastBlock");
    if (mRaycastBlock) mRaycastBlock->gameObject()->SetActive(false);
    mRaycastBlockPanel = ui::Find<engine::CanvasGroup>(canvas, "RaycastBlockPanel");
    if (mRaycastBlockPanel) mRaycastBlockPanel->gameObject()->SetActive(false);

    // The screens, in the hub's fixed order; the lookups see inactive
    // screens too, so it does not matter which was created first.
    engine::Run(onFindPanels, canvas);

    mTutorialArrow = ui::Find<engine::RectTransform>(canvas, "TutorialArrow");
    if (mTutorialArrow) mTutorialArrow->gameObject()->SetActive(false);
    mTextDown = ui::Find<engine::Text>(canvas, "TextDown");
}

void Interface::BlockScreen(bool state) {
    if (!mRaycastBlock) return;
    mRaycastBlock->gameObject()->SetActive(state);
    // The alpha is restored on every call, so BlockScreenAlphaHide has to come after
    // BlockScreen(true) to have a lasting effect.
    mRaycastBlock->alpha = kBlockAlpha;
}

// Makes the blocker invisible but leaves its object active.
void Interface::BlockScreenAlphaHide() {
    if (mRaycastBlock) mRaycastBlock->alpha = 0.0f;
}

// With empty set, the line is cleared and name is ignored. Visibility is separate: see
// ShowTextDown and HideTextDown.
void Interface::SetTextDown(TranslateState name, bool empty) {
    if (!mTextDown) return;
    mTextDown->SetText(empty ? std::string() : Localization::Get(name));
}

void Interface::ShowTextDown() {
    if (mTextDown) mTextDown->gameObject()->SetActive(true);
}

void Interface::HideTextDown() {
    if (mTextDown) mTextDown->gameObject()->SetActive(false);
}

void Interface::EnableArrow(engine::Transform* parent, engine::Vector2 position, float angle) {
    if (!mTutorialArrow) return;
    // The parent changes first, so the position, angle and scale below are applied under the new
    // one. The arrow keeps this parent after DisableArrow.
    mTutorialArrow->SetParent(parent, true);
    mTutorialArrow->SetAnchoredPosition(position);
    mTutorialArrow->SetEulerAngles({0.0f, 0.0f, angle});
    mTutorialArrow->SetLocalScale({1.0f, 1.0f, 1.0f});
    mTutorialArrow->gameObject()->SetActive(true);
}

void Interface::DisableArrow() {
    if (mTutorialArrow) mTutorialArrow->gameObject()->SetActive(false);
}

// Either pointer may be null. Only the button is made interactable or not; the tint goes to the
// icon and to an image on the button's own object, if it has one.
void Interface::SetButton(engine::Button* button, engine::Image* icon, bool state) {
    const engine::Color tint = state ? engine::Color::White() : mColorDesabled;
    if (button != nullptr) {
        button->SetInteractable(state);
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->color = tint;
    }
    if (icon != nullptr) icon->color = tint;
}

void Interface::SetCoins() { engine::Run(onSetCoins); }

void Interface::Reset() {
    mRaycastBlock = nullptr;
    mRaycastBlockPanel = nullptr;
    mActivePanel = nullptr;
#define BH_INTERFACE_RESET_FIELD(Class, field, path) field = nullptr;
    BH_INTERFACE_PANELS(BH_INTERFACE_RESET_FIELD)
#undef BH_INTERFACE_RESET_FIELD
    mTutorialArrow = nullptr;
    mTextDown = nullptr;
    onFindPanels = nullptr;
    onSetCoins = nullptr;
}

}  // namespace game
