/*
 * Fades the left and right arrows of a horizontal list according to its scroll position. Each
 * frame Update decides for each side whether its arrow should be visible, restarts that side's
 * timer on a change, and blends the colour towards the target. Without mScroll nothing is updated.
 */
#include "game/ui/ScrollIndicators.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UiUtil.h"

namespace game {

namespace {

engine::Color Blend(engine::Color from, engine::Color to, float t) {
    t = engine::math::Clamp01(t);
    return {engine::math::Lerp(from.r, to.r, t), engine::math::Lerp(from.g, to.g, t),
            engine::math::Lerp(from.b, to.b, t), engine::math::Lerp(from.a, to.a, t)};
}

}  // namespace

void ScrollIndicators::Start() {
    mLeft = ui::Find<engine::Image>(transform(), "Left");
    mRight = ui::Find<engine::Image>(transform(), "Right");
    if (mLeft) mLeft->color = mTransparent;
    if (mRight) mRight->color = mTransparent;
}

bool ScrollIndicators::ContentFits() const {
    const engine::RectTransform* content = mScroll->content;
    // Without a viewport the scroll view's own rect is measured. Missing content counts as
    // fitting, which keeps both arrows hidden.
    const engine::RectTransform* view =
        mScroll->viewport ? mScroll->viewport.Get() : dynamic_cast<engine::RectTransform*>(mScroll->transform());
    return content == nullptr || view == nullptr || content->GetRect().width <= view->GetRect().width;
}

void ScrollIndicators::Update() {
    if (!mScroll) return;
    const float p = mScroll->HorizontalNormalizedPosition();
    // A list that fits its view has nothing beyond either edge, whatever
    // position the view reports.
    const bool fits = ContentFits();
    // mFadeTime has to be above zero.
    const float step = engine::Time::DeltaTime() / mFadeTime;

    mLeftTimer += step;
    // Between 0 and 0.01 the arrow keeps its state: at 0.005 a visible one stays and a hidden one
    // stays hidden.
    if (!fits && p > 0.01f && !mLeftVisible) {
        mLeftVisible = true;
        mLeftTimer = 0.0f;
    } else if ((fits || p <= 0.0f) && mLeftVisible) {
        mLeftVisible = false;
        mLeftTimer = 0.0f;
    }
    // Blending starts from the current colour, so a reversal mid-fade does not jump. Once the
    // timer reaches 1, the target is met exactly.
    if (mLeft) mLeft->color = Blend(mLeft->color, mLeftVisible ? mVisible : mTransparent, mLeftTimer);

    mRightTimer += step;
    if (!fits && p < 0.99f && !mRightVisible) {
        mRightVisible = true;
        mRightTimer = 0.0f;
    } else if ((fits || p >= 1.0f) && mRightVisible) {
        mRightVisible = false;
        mRightTimer = 0.0f;
    }
    if (mRight) mRight->color = Blend(mRight->color, mRightVisible ? mVisible : mTransparent, mRightTimer);
}

}  // namespace game
