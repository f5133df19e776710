#pragma once
// The three screen kinds of the interface canvas. A popup (Panel) or a main
// screen (PanelMain) shows through its animator flag "state"; its hide
// animation ends by calling HideSilent, which takes it off the shown list.
// Side bars (PanelSide) slide in and vanish at once.

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

// Popup. It answers once per show: from the moment its hide begins its
// controls take no presses (they still catch them, so nothing behind the
// popup is pressed instead), until it is shown again.
class Panel : public engine::Behaviour {
    BH_COMPONENT(Panel)

public:
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::RectTransform> mRect;
    engine::Ref<engine::ScrollRect> mScrollRect;
    // Switches the popup's controls off while it hides.
    engine::Ref<engine::CanvasGroup> mGroup;

    // The popups shown now, each once.
    static std::vector<engine::Ref<Panel>> mShowed;

    void Awake() override;
    void Start() override {}
    virtual void Show();
    virtual void ShowSilent();
    virtual void Hide();
    virtual void HideSilent();

    void OnMessage(std::string_view message, std::string_view argument) override;

    static bool IsShowed(const Panel* panel);
    static void Reset();

protected:
    void SetTakesPresses(bool takes);
};

// Full-screen main screen; the bottom bar comes with it.
class PanelMain : public engine::Behaviour {
    BH_COMPONENT(PanelMain)

public:
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::RectTransform> mRect;
    // Assigned by the scene only.
    engine::Ref<engine::ScrollRect> mScrollRect;

    static engine::Ref<PanelMain> mPanelSelected;
    static engine::Ref<PanelMain> mPanelChildSelected;
    // The main screens shown now, each once; the bottom bar counts while shown.
    static std::vector<engine::Ref<PanelMain>> mShowed;

    void Awake() override;
    void Start() override {}
    virtual void Show();
    virtual void Hide();
    virtual void ShowSilent();
    virtual void HideSilent();
    virtual void Back() {}
    virtual void Home();

    static void SelectChildPanel(PanelMain* panel);
    static void SelectChildPanelNoHome(PanelMain* panel);

    void OnMessage(std::string_view message, std::string_view argument) override;

    static bool IsShowed(const PanelMain* panel);
    static void Reset();

protected:
    void ClampScroll();
};

// Side bar beside the 3D car view.
class PanelSide : public engine::Behaviour {
    BH_COMPONENT(PanelSide)

public:
    engine::Ref<engine::Animator> mAnimator;

    void Awake() override;
    void Start() override {}
    virtual void Show();
    virtual void Hide();
    virtual void HideSilent();
};

}  // namespace game
