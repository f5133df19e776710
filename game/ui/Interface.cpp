#include "game/ui/Interface.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelLevel.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelParking.h"
#include "game/orders/PanelReplace.h"
#include "game/orders/PanelService.h"
#include "game/orders/PanelStatistics.h"
#include "game/orders/PanelTasks.h"
#include "game/platform/PromotionPanels.h"
#include "game/screens/PanelCoins.h"
#include "game/screens/PanelGameSettings.h"
#include "game/screens/PanelItemsUpgrade.h"
#include "game/screens/PanelOptions.h"
#include "game/screens/PanelShop.h"
#include "game/screens/PanelTools.h"
#include "game/screens/PanelWorkshop.h"
#include "game/screens/PanelWorkshopUpgrade.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PanelBottom.h"
#include "game/ui/PanelBuy.h"
#include "game/ui/PanelTop.h"
#include "game/ui/SideBars.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/PanelVulcanizationAir.h"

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
engine::Ref<PanelOrders> Interface::mPanelOrders;
engine::Ref<PanelStartOrder> Interface::mPanelStartOrder;
engine::Ref<PanelEndOrder> Interface::mPanelEndOrder;
engine::Ref<PanelStatistics> Interface::mPanelStatistics;
engine::Ref<PanelService> Interface::mPanelService;
engine::Ref<PanelDetached> Interface::mPanelDetached;
engine::Ref<PanelReplace> Interface::mPanelReplace;
engine::Ref<PanelRight> Interface::mPanelRight;
engine::Ref<PanelRightSingle> Interface::mPanelRightSingle;
engine::Ref<PanelLeft> Interface::mPanelLeft;
engine::Ref<PanelLeftGift> Interface::mPanelLeftGift;
engine::Ref<PanelAuctions> Interface::mPanelAuctions;
engine::Ref<PanelAuction> Interface::mPanelAuction;
engine::Ref<PanelMissingChoose> Interface::mPanelMissingChoose;
engine::Ref<PanelTop> Interface::mPanelTop;
engine::Ref<PanelParking> Interface::mPanelParking;
engine::Ref<PanelAttachDetach> Interface::mPanelAttachDetach;
engine::Ref<PanelTasks> Interface::mPanelTasks;
engine::Ref<PanelTutorial> Interface::mPanelTutorial;
engine::Ref<PanelInfo> Interface::mPanelInfo;
engine::Ref<PanelBuy> Interface::mPanelBuy;
engine::Ref<PanelLevel> Interface::mPanelLevel;
engine::Ref<PanelEndTask> Interface::mPanelEndTask;
engine::Ref<PanelEndStatistic> Interface::mPanelEndStatistics;
engine::Ref<PanelOptions> Interface::mPanelOptions;
engine::Ref<PanelOptionsMain> Interface::mPanelOptionsMain;
engine::Ref<PanelWorkshop> Interface::mPanelWorkshop;
engine::Ref<PanelWorkshopUpgrade> Interface::mPanelWorkshopUpgrade;
engine::Ref<PanelItemsUpgrade> Interface::mPanelItemsUpgrade;
engine::Ref<PanelParts> Interface::mPanelParts;
engine::Ref<PanelShop> Interface::mPanelShop;
engine::Ref<PanelCoinsInstant> Interface::mPanelCoinsInstant;
engine::Ref<PanelGameSettings> Interface::mPanelGameSettings;
engine::Ref<PanelTools> Interface::mPanelTools;
engine::Ref<PanelRank> Interface::mPanelRank;
engine::Ref<PanelVulcanizationAir> Interface::mPanelVulcanizationAir;
engine::Ref<PanelLeftRepair> Interface::mPanelLeftRepair;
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
    Hold(mPanelOptions, canvas, "PanelOptions");
    Hold(mPanelOptionsMain, canvas, "PanelOptions/PanelOptionsMain");
    Hold(mPanelQuestion, canvas, "PanelQuestion");
    Hold(mPanelOrders, canvas, "PanelOrders");
    Hold(mPanelStartOrder, canvas, "PanelStartOrder");
    Hold(mPanelEndOrder, canvas, "PanelEndOrder");
    Hold(mPanelStatistics, canvas, "PanelStatistics");
    Hold(mPanelService, canvas, "PanelService");
    Hold(mPanelWorkshop, canvas, "PanelWorkshop");
    Hold(mPanelDetached, canvas, "PanelDetached");
    Hold(mPanelReplace, canvas, "PanelReplace");
    Hold(mPanelVulcanizationAir, canvas, "PanelVulcanizationAir");
    Hold(mPanelRight, canvas, "PanelRight");
    Hold(mPanelRightSingle, canvas, "PanelRightSingle");
    Hold(mPanelLeft, canvas, "PanelLeft");
    Hold(mPanelLeftRepair, canvas, "PanelLeftRepair");
    Hold(mPanelLeftGift, canvas, "PanelLeftGift");
    Hold(mPanelAuctions, canvas, "PanelAuctions");
    Hold(mPanelAuction, canvas, "PanelAuction");
    Hold(mPanelMissingChoose, canvas, "PanelMissingChoose");
    Hold(mPanelTop, canvas, "PanelTop");
    Hold(mPanelParking, canvas, "PanelParking");
    Hold(mPanelWorkshopUpgrade, canvas, "PanelWorkshop/PanelWorkshopUpgrade");
    Hold(mPanelItemsUpgrade, canvas, "PanelWorkshop/PanelItemsUpgrade");
    Hold(mPanelAttachDetach, canvas, "PanelAttachDetach");
    Hold(mPanelParts, canvas, "PanelWorkshop/PanelParts");
    Hold(mPanelTasks, canvas, "PanelTasks");
    Hold(mPanelTutorial, canvas, "PanelTutorial");
    Hold(mPanelInfo, canvas, "PanelInfo");
    Hold(mPanelBuy, canvas, "PanelBuy");
    Hold(mPanelShop, canvas, "PanelWorkshop/PanelShop");
    Hold(mPanelLevel, canvas, "PanelLevel");
    Hold(mPanelCoinsInstant, canvas, "PanelCoinsInstant");
    Hold(mPanelGameSettings, canvas, "PanelOptions/PanelGameSettings");
    Hold(mPanelEndTask, canvas, "PanelEndTask");
    Hold(mPanelTools, canvas, "PanelWorkshop/PanelTools");
    Hold(mPanelEndStatistics, canvas, "PanelEndStatistic");
    Hold(mPanelRank, canvas, "PanelOptions/PanelRank");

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
    if (mPanelCoinsInstant) mPanelCoinsInstant->SetCoins();
}

void Interface::Reset() {
    mPanelOptions = nullptr;
    mPanelOptionsMain = nullptr;
    mPanelWorkshop = nullptr;
    mPanelWorkshopUpgrade = nullptr;
    mPanelItemsUpgrade = nullptr;
    mPanelParts = nullptr;
    mPanelShop = nullptr;
    mPanelCoinsInstant = nullptr;
    mPanelGameSettings = nullptr;
    mPanelTools = nullptr;
    mPanelRank = nullptr;
    mPanelVulcanizationAir = nullptr;
    mPanelLeftRepair = nullptr;
    mRaycastBlock = nullptr;
    mRaycastBlockPanel = nullptr;
    mActivePanel = nullptr;
    mPanelBottom = nullptr;
    mPanelQuestion = nullptr;
    mPanelOrders = nullptr;
    mPanelStartOrder = nullptr;
    mPanelEndOrder = nullptr;
    mPanelStatistics = nullptr;
    mPanelService = nullptr;
    mPanelDetached = nullptr;
    mPanelReplace = nullptr;
    mPanelRight = nullptr;
    mPanelRightSingle = nullptr;
    mPanelLeft = nullptr;
    mPanelMissingChoose = nullptr;
    mPanelLeftGift = nullptr;
    mPanelAuctions = nullptr;
    mPanelAuction = nullptr;
    mPanelTop = nullptr;
    mPanelParking = nullptr;
    mPanelAttachDetach = nullptr;
    mPanelTasks = nullptr;
    mPanelTutorial = nullptr;
    mPanelInfo = nullptr;
    mPanelBuy = nullptr;
    mPanelLevel = nullptr;
    mPanelEndTask = nullptr;
    mPanelEndStatistics = nullptr;
    mTutorialArrow = nullptr;
    mTextDown = nullptr;
}

}  // namespace game
