#pragma once
// The hub of the interface canvas. When created it finds, by path under the
// canvas, every screen and bar that code opens by name, the two screen
// blockers, the tutorial arrow and the hint line, and keeps them in statics
// for the whole process. Screens opened only by other screens' buttons are
// not held here.
//
// A new screen joins by adding its field here and its lookup in Awake, in
// the hub's fixed order (see Interface.cpp), and its object to the canvas.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/texts/TranslateState.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Panel;
class PanelAuction;
class PanelAuctions;
class PanelAttachDetach;
class PanelBottom;
class PanelBuy;
class PanelCoinsInstant;
class PanelDetached;
class PanelEndOrder;
class PanelEndStatistic;
class PanelEndTask;
class PanelGameSettings;
class PanelInfo;
class PanelItemsUpgrade;
class PanelLeft;
class PanelLevel;
class PanelLeftGift;
class PanelLeftRepair;
class PanelOrders;
class PanelParking;
class PanelMissingChoose;
class PanelOptions;
class PanelOptionsMain;
class PanelParts;
class PanelQuestion;
class PanelRank;
class PanelReplace;
class PanelService;
class PanelShop;
class PanelStatistics;
class PanelTasks;
class PanelTools;
class PanelRight;
class PanelRightSingle;
class PanelStartOrder;
class PanelTop;
class PanelTutorial;
class PanelVulcanizationAir;
class PanelWorkshop;
class PanelWorkshopUpgrade;

class Interface : public engine::Behaviour {
    BH_COMPONENT(Interface)

public:
    static engine::Ref<engine::CanvasGroup> mRaycastBlock;
    static engine::Ref<engine::CanvasGroup> mRaycastBlockPanel;
    static engine::Ref<Panel> mActivePanel;

    static engine::Ref<PanelBottom> mPanelBottom;
    static engine::Ref<PanelOptions> mPanelOptions;
    static engine::Ref<PanelOptionsMain> mPanelOptionsMain;
    static engine::Ref<PanelQuestion> mPanelQuestion;
    static engine::Ref<PanelOrders> mPanelOrders;
    static engine::Ref<PanelStartOrder> mPanelStartOrder;
    static engine::Ref<PanelEndOrder> mPanelEndOrder;
    static engine::Ref<PanelStatistics> mPanelStatistics;
    static engine::Ref<PanelService> mPanelService;
    static engine::Ref<PanelWorkshop> mPanelWorkshop;
    static engine::Ref<PanelDetached> mPanelDetached;
    static engine::Ref<PanelReplace> mPanelReplace;
    static engine::Ref<PanelRight> mPanelRight;
    static engine::Ref<PanelRightSingle> mPanelRightSingle;
    static engine::Ref<PanelLeft> mPanelLeft;
    static engine::Ref<PanelLeftGift> mPanelLeftGift;
    static engine::Ref<PanelAuctions> mPanelAuctions;
    static engine::Ref<PanelAuction> mPanelAuction;
    static engine::Ref<PanelMissingChoose> mPanelMissingChoose;
    static engine::Ref<PanelTop> mPanelTop;
    static engine::Ref<PanelParking> mPanelParking;
    static engine::Ref<PanelWorkshopUpgrade> mPanelWorkshopUpgrade;
    static engine::Ref<PanelItemsUpgrade> mPanelItemsUpgrade;
    static engine::Ref<PanelAttachDetach> mPanelAttachDetach;
    static engine::Ref<PanelParts> mPanelParts;
    static engine::Ref<PanelTasks> mPanelTasks;
    static engine::Ref<PanelTutorial> mPanelTutorial;
    static engine::Ref<PanelInfo> mPanelInfo;
    static engine::Ref<PanelBuy> mPanelBuy;
    static engine::Ref<PanelShop> mPanelShop;
    static engine::Ref<PanelLevel> mPanelLevel;
    static engine::Ref<PanelCoinsInstant> mPanelCoinsInstant;
    static engine::Ref<PanelGameSettings> mPanelGameSettings;
    static engine::Ref<PanelEndTask> mPanelEndTask;
    static engine::Ref<PanelTools> mPanelTools;
    static engine::Ref<PanelEndStatistic> mPanelEndStatistics;
    static engine::Ref<PanelRank> mPanelRank;
    static engine::Ref<PanelVulcanizationAir> mPanelVulcanizationAir;
    static engine::Ref<PanelLeftRepair> mPanelLeftRepair;

    static engine::Ref<engine::RectTransform> mTutorialArrow;
    static engine::Ref<engine::Text> mTextDown;
    static const engine::Color mColorDesabled;

    void Awake() override;

    static void BlockScreen(bool state);
    static void BlockScreenAlphaHide();
    static void SetTextDown(TranslateState name, bool empty);
    static void ShowTextDown();
    static void HideTextDown();
    static void EnableArrow(engine::Transform* parent, engine::Vector2 position, float angle);
    static void DisableArrow();
    static void SetButton(engine::Button* button, engine::Image* icon, bool state);
    static void SetCoins();

    static void Reset();
};

}  // namespace game
