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
class PanelBottom;
class PanelBuy;
class PanelInfo;
class PanelLeft;
class PanelLeftGift;
class PanelQuestion;
class PanelRight;
class PanelRightSingle;
class PanelTop;
class PanelTutorial;

class Interface : public engine::Behaviour {
    BH_COMPONENT(Interface)

public:
    static engine::Ref<engine::CanvasGroup> mRaycastBlock;
    static engine::Ref<engine::CanvasGroup> mRaycastBlockPanel;
    static engine::Ref<Panel> mActivePanel;

    static engine::Ref<PanelBottom> mPanelBottom;
    static engine::Ref<PanelQuestion> mPanelQuestion;
    static engine::Ref<PanelRight> mPanelRight;
    static engine::Ref<PanelRightSingle> mPanelRightSingle;
    static engine::Ref<PanelLeft> mPanelLeft;
    static engine::Ref<PanelLeftGift> mPanelLeftGift;
    static engine::Ref<PanelTop> mPanelTop;
    static engine::Ref<PanelTutorial> mPanelTutorial;
    static engine::Ref<PanelInfo> mPanelInfo;
    static engine::Ref<PanelBuy> mPanelBuy;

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
