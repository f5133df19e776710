/*
 * Shows the bar shared by the main screens, routes its Back and Home buttons, and closes the
 * selected child page once the bar itself is hidden.
 */
#include "game/ui/PanelBottom.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"
#include "game/core/Audio.h"
#include "game/core/Tutorial.h"
#include "game/ui/UiUtil.h"

namespace game {

void PanelBottom::Awake() {
    PanelMain::Awake();
    mBack = ui::Find<engine::Button>(transform(), "ButtonBack");
    mHome = ui::Find<engine::Button>(transform(), "ButtonHome");
}

void PanelBottom::Show() {
    // Not PanelMain::Show, which would show this bar a second time.
    PanelMain::ShowSilent();
    if (ui::CanAnimate(mAnimator)) ui::SetState(mAnimator, true);
}

// Home reaches this through the bar's hide, so the child page is closed here and not in
// PanelMain::Home.
void PanelBottom::HideSilent() {
    PanelMain::HideSilent();
    SetHomeActive(false);
    SelectChildPanel(nullptr);
}

void PanelBottom::Home() {
    PanelMain::Home();
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelBottom::BottomBack() {
    Audio::PlayOneTime(SoundType::Tap);
    if (mPanelChildSelected)
        mPanelChildSelected->Back();
    else if (mPanelSelected)
        mPanelSelected->Back();
    // Runs after Back, and also when neither panel is selected.
    if (Tutorial::mActive) Tutorial::SetNext("Button");
}

void PanelBottom::SetHomeActive(bool state) {
    if (mHome) mHome->gameObject()->SetActive(state);
}

}  // namespace game
