#pragma once
// The hub of the interface canvas. When created it finds, by path under the
// canvas, every screen and bar that code opens by name, the two screen
// blockers, the tutorial arrow and the hint line, and keeps them in statics
// for the whole process. Screens opened only by other screens' buttons are
// not held here.
//
// The screens and bars are the rows of BH_INTERFACE_PANELS, in the order the
// hub finds them: the fields here, their definitions and Reset, and the
// lookups that whoever composes the game runs (game/main) all read that one
// table. A new screen joins with its row there and its object on the canvas.

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/texts/TranslateState.h"

// X(class, field, path under the canvas), in the hub's fixed order.
#define BH_INTERFACE_PANELS(X)                                                           \
    X(PanelBottom, mPanelBottom, "PanelBottom")                                          \
    X(PanelOptions, mPanelOptions, "PanelOptions")                                       \
    X(PanelOptionsMain, mPanelOptionsMain, "PanelOptions/PanelOptionsMain")              \
    X(PanelQuestion, mPanelQuestion, "PanelQuestion")                                    \
    X(PanelOrders, mPanelOrders, "PanelOrders")                                          \
    X(PanelStartOrder, mPanelStartOrder, "PanelStartOrder")                              \
    X(PanelEndOrder, mPanelEndOrder, "PanelEndOrder")                                    \
    X(PanelStatistics, mPanelStatistics, "PanelStatistics")                              \
    X(PanelService, mPanelService, "PanelService")                                       \
    X(PanelWorkshop, mPanelWorkshop, "PanelWorkshop")                                    \
    X(PanelDetached, mPanelDetached, "PanelDetached")                                    \
    X(PanelReplace, mPanelReplace, "PanelReplace")                                       \
    X(PanelVulcanizationAir, mPanelVulcanizationAir, "PanelVulcanizationAir")            \
    X(PanelRight, mPanelRight, "PanelRight")                                             \
    X(PanelRightSingle, mPanelRightSingle, "PanelRightSingle")                           \
    X(PanelLeft, mPanelLeft, "PanelLeft")                                                \
    X(PanelLeftRepair, mPanelLeftRepair, "PanelLeftRepair")                              \
    X(PanelLeftGift, mPanelLeftGift, "PanelLeftGift")                                    \
    X(PanelAuctions, mPanelAuctions, "PanelAuctions")                                    \
    X(PanelAuction, mPanelAuction, "PanelAuction")                                       \
    X(PanelMissingChoose, mPanelMissingChoose, "PanelMissingChoose")                     \
    X(PanelTop, mPanelTop, "PanelTop")                                                   \
    X(PanelParking, mPanelParking, "PanelParking")                                       \
    X(PanelWorkshopUpgrade, mPanelWorkshopUpgrade, "PanelWorkshop/PanelWorkshopUpgrade") \
    X(PanelItemsUpgrade, mPanelItemsUpgrade, "PanelWorkshop/PanelItemsUpgrade")          \
    X(PanelAttachDetach, mPanelAttachDetach, "PanelAttachDetach")                        \
    X(PanelParts, mPanelParts, "PanelWorkshop/PanelParts")                               \
    X(PanelTasks, mPanelTasks, "PanelTasks")                                             \
    X(PanelTutorial, mPanelTutorial, "PanelTutorial")                                    \
    X(PanelInfo, mPanelInfo, "PanelInfo")                                                \
    X(PanelBuy, mPanelBuy, "PanelBuy")                                                   \
    X(PanelShop, mPanelShop, "PanelWorkshop/PanelShop")                                  \
    X(PanelLevel, mPanelLevel, "PanelLevel")                                             \
    X(PanelCoinsInstant, mPanelCoinsInstant, "PanelCoinsInstant")                        \
    X(PanelGameSettings, mPanelGameSettings, "PanelOptions/PanelGameSettings")           \
    X(PanelEndTask, mPanelEndTask, "PanelEndTask")                                       \
    X(PanelTools, mPanelTools, "PanelWorkshop/PanelTools")                               \
    X(PanelEndStatistic, mPanelEndStatistics, "PanelEndStatistic")                       \
    X(PanelRank, mPanelRank, "PanelOptions/PanelRank")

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
#define BH_INTERFACE_DECLARE_CLASS(Class, field, path) class Class;
BH_INTERFACE_PANELS(BH_INTERFACE_DECLARE_CLASS)
#undef BH_INTERFACE_DECLARE_CLASS

class Interface : public engine::Behaviour {
    BH_COMPONENT(Interface)

public:
    static engine::Ref<engine::CanvasGroup> mRaycastBlock;
    static engine::Ref<engine::CanvasGroup> mRaycastBlockPanel;
    static engine::Ref<Panel> mActivePanel;

#define BH_INTERFACE_DECLARE_FIELD(Class, field, path) static engine::Ref<Class> field;
    BH_INTERFACE_PANELS(BH_INTERFACE_DECLARE_FIELD)
#undef BH_INTERFACE_DECLARE_FIELD

    static engine::Ref<engine::RectTransform> mTutorialArrow;
    static engine::Ref<engine::Text> mTextDown;
    static const engine::Color mColorDesabled;

    // Set by whoever composes the game, which knows the screens' classes:
    // finds the table's screens under the canvas (run by Awake between the
    // blockers and the arrow), and refreshes the coin items of the
    // not-enough-coins screen (SetCoins). Empty until then.
    static std::function<void(const engine::Transform* canvas)> onFindPanels;
    static std::function<void()> onSetCoins;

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
