#include "game/ui/Interface.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/platform/PromotionPanels.h"
#include "game/texts/Localization.h"
#include "game/ui/PanelBottom.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PanelBuy.h"
#include "game/ui/PanelTop.h"
#include "game/ui/SideBars.h"
#include "game/ui/UiUtil.h"

namespace game {

namespace {

constexpr float kBlockAlpha = 0.6f;

template <class T>
void Hold(engine::Ref<T>& field, const engine::Transform* under, std::string_view path) {
    field = ui::Find<T>(under, path);
}

}  // namespace

engine::Ref<engine::CanvasGroup> Interface::mRaycastBlock;
engine::Ref<engine::CanvasGroup> Interface::mRaycastBlockPanel;
engine::Ref<Panel> Interface::mActivePanel;
engine::Ref<PanelBottom> Interface::mPanelBottom;
engine::Ref<PanelQuestion> Interface::mPanelQuestion;
engine::Ref<PanelRight> Interface::mPanelRight;
engine::Ref<PanelRightSingle> Interface::mPanelRightSingle;
engine::Ref<PanelLeft> Interface::mPanelLeft;
engine::Ref<PanelLeftGift> Interface::mPanelLeftGift;
engine::Ref<PanelTop> Interface::mPanelTop;
engine::Ref<PanelTutorial> Interface::mPanelTutorial;
engine::Ref<PanelInfo> Interface::mPanelInfo;
engine::Ref<PanelBuy> Interface::mPanelBuy;
engine::Ref<engine::RectTransform> Interface::mTutorialArrow;
engine::Ref<engine::Text> Interface::mTextDown;
const engine::Color Interface::mColorDesabled{1.0f, 1.0f, 1.0f, 0.2f};

void Interface::Awake() {
    const engine::Transform* canvas = transform();
    Hold(mRaycastBlock, canvas, "RaycastBlock");
    if (mRaycastBlock) mRaycastBlock->gameObject()->SetActive(false);
    Hold(mRaycastBlockPanel, canvas, "RaycastBlockPanel");
    if (mRaycastBlockPanel) mRaycastBlockPanel->gameObject()->SetActive(false);

    // The screens, in the hub's fixed order; the lookups see inactive
    // screens too, so it does not matter which was created first.
    Hold(mPanelBottom, canvas, "PanelBottom");
    // menus: mPanelOptions ("PanelOptions"), mPanelOptionsMain ("PanelOptions/PanelOptionsMain").
    Hold(mPanelQuestion, canvas, "PanelQuestion");
    // orders: mPanelOrders, mPanelStartOrder, mPanelEndOrder, mPanelStatistics, mPanelService;
    // menus: mPanelWorkshop; orders: mPanelDetached, mPanelReplace; workshop: mPanelVulcanizationAir.
    Hold(mPanelRight, canvas, "PanelRight");
    Hold(mPanelRightSingle, canvas, "PanelRightSingle");
    Hold(mPanelLeft, canvas, "PanelLeft");
    // workshop: mPanelLeftRepair.
    Hold(mPanelLeftGift, canvas, "PanelLeftGift");
    // orders: mPanelAuctions, mPanelAuction, mPanelMissingChoose.
    Hold(mPanelTop, canvas, "PanelTop");
    // orders: mPanelParking; menus: mPanelWorkshopUpgrade, mPanelItemsUpgrade (under mPanelWorkshop);
    // orders: mPanelAttachDetach; menus: mPanelParts (under mPanelWorkshop); orders: mPanelTasks.
    Hold(mPanelTutorial, canvas, "PanelTutorial");
    Hold(mPanelInfo, canvas, "PanelInfo");
    Hold(mPanelBuy, canvas, "PanelBuy");
    // menus: mPanelShop (under mPanelWorkshop); orders: mPanelLevel; menus: mPanelCoinsInstant,
    // mPanelGameSettings (under mPanelOptions); orders: mPanelEndTask; menus: mPanelTools
    // (under mPanelWorkshop); orders: mPanelEndStatistics ("PanelEndStatistic");
    // menus: mPanelRank ("PanelOptions/PanelRank").

    Hold(mTutorialArrow, canvas, "TutorialArrow");
    if (mTutorialArrow) mTutorialArrow->gameObject()->SetActive(false);
    Hold(mTextDown, canvas, "TextDown");
}

void Interface::BlockScreen(bool state) {
    if (!mRaycastBlock) return;
    mRaycastBlock->gameObject()->SetActive(state);
    mRaycastBlock->alpha = kBlockAlpha;
}

void Interface::BlockScreenAlphaHide() {
    if (mRaycastBlock) mRaycastBlock->alpha = 0.0f;
}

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
    mTutorialArrow->SetParent(parent, true);
    mTutorialArrow->SetAnchoredPosition(position);
    mTutorialArrow->SetEulerAngles({0.0f, 0.0f, angle});
    mTutorialArrow->SetLocalScale({1.0f, 1.0f, 1.0f});
    mTutorialArrow->gameObject()->SetActive(true);
}

void Interface::DisableArrow() {
    if (mTutorialArrow) mTutorialArrow->gameObject()->SetActive(false);
}

void Interface::SetButton(engine::Button* button, engine::Image* icon, bool state) {
    const engine::Color tint = state ? engine::Color::White() : mColorDesabled;
    if (button != nullptr) {
        button->SetInteractable(state);
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->color = tint;
    }
    if (icon != nullptr) icon->color = tint;
}

void Interface::SetCoins() {
    // menus: PanelCoinsInstant::SetCoins of mPanelCoinsInstant refreshes its coin items here.
}

void Interface::Reset() {
    mRaycastBlock = nullptr;
    mRaycastBlockPanel = nullptr;
    mActivePanel = nullptr;
    mPanelBottom = nullptr;
    mPanelQuestion = nullptr;
    mPanelRight = nullptr;
    mPanelRightSingle = nullptr;
    mPanelLeft = nullptr;
    mPanelLeftGift = nullptr;
    mPanelTop = nullptr;
    mPanelTutorial = nullptr;
    mPanelInfo = nullptr;
    mPanelBuy = nullptr;
    mTutorialArrow = nullptr;
    mTextDown = nullptr;
}

}  // namespace game
