/*
 * Moves a gauge needle while a button is held and checks its angle on release. The button handlers
 * only set or clear flags; Update turns them into movement, and a release inside the band hides
 * the panel and calls AirDone on the tyre machine.
 */
#include "game/workshop/PanelVulcanizationAir.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Audio.h"
#include "game/core/Player.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Vulcanization.h"

namespace game {

void PanelVulcanizationAir::Awake() {
    Panel::Awake();
    mArrow = ui::Find<engine::Image>(transform(), "Bar/Arrow");
    mAngle = mAngleBase;
    TurnNeedle();
}

// Clearing both flags keeps a button held at the last closing from moving the needle at once.
void PanelVulcanizationAir::Show() {
    gameObject()->SetActive(true);
    ui::SetState(mAnimator, true);
    mPlus = false;
    mMinus = false;
    mAngle = mAngleBase;
    TurnNeedle();
}

void PanelVulcanizationAir::Hide() { ui::SetState(mAnimator, false); }

void PanelVulcanizationAir::Update() {
    const float dt = engine::Time::DeltaTime();
    if (mPlus)
        ChangeAngle(kPlusSpeed * dt);
    else if (mMinus)
        ChangeAngle(kMinusSpeed * dt);
    TurnNeedle();
}

void PanelVulcanizationAir::ChangeAngle(float angle) {
    // Plus lowers the angle: from 135 at 50 degrees a second the needle reaches -25 after 3.2 s
    // and leaves the band at -45 after 3.6 s. mAngleBase must not fall below kLowest, since
    // std::clamp needs ordered bounds.
    mAngle = std::clamp(mAngle + angle, kLowest, mAngleBase);
    // Also at a bound: the pump keeps sounding while a button is held.
    Audio::Play(SoundType::Vulcanization_Air);
}

void PanelVulcanizationAir::CheckAngle() {
    if (!(mAngle > kGoodFrom && mAngle < kGoodTo)) return;
    Hide();
    if (Vulcanization* machine = Player::mVulcanization.Get()) machine->AirDone();
}

void PanelVulcanizationAir::onDownPlus() { mPlus = true; }
void PanelVulcanizationAir::onDownMinus() { mMinus = true; }

void PanelVulcanizationAir::onUpPlus() {
    mPlus = false;
    CheckAngle();
}

void PanelVulcanizationAir::onUpMinus() {
    mMinus = false;
    CheckAngle();
}

void PanelVulcanizationAir::TurnNeedle() {
    if (mArrow) mArrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, mAngle});
}

}  // namespace game
