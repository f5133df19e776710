// The arrows beside a horizontal list fade in while more lies beyond an
// edge, with different thresholds for showing and hiding.

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ScrollIndicators.h"
#include "tests/game/ui/UiFixture.h"

namespace bhtest {
namespace {

// Builds a 400-wide horizontal list with two arrows; the tests read either the arrows' alpha or
// the visible flags behind it.
class ScrollTest : public UiFixture {
protected:
    // The view is 400 wide, so a contentWidth of 1200 leaves 800 to scroll, while 300 leaves
    // nothing.
    void BuildList(float contentWidth) {
        Build([&](engine::GameObject* canvas) {
            using engine::GameObject;
            using engine::RectTransform;
            auto rect = [](GameObject* go) { return static_cast<RectTransform*>(go->transform()); };
            GameObject* view = GameObject::CreateWith<RectTransform>("List", canvas->transform());
            rect(view)->SetSizeDelta({400.0f, 100.0f});
            view->AddComponent<engine::Image>();
            mScroll = view->AddComponent<engine::ScrollRect>();
            mScroll->vertical = false;
            // Without inertia the list stays exactly where ScrollTo() puts it.
            mScroll->inertia = false;
            GameObject* content = GameObject::CreateWith<RectTransform>("Content", view->transform());
            // Both anchors sit at x = 0, so the x size below is the real width; vertically they
            // span the view, so a y size of 0 means full height.
            rect(content)->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
            rect(content)->SetPivot({0.0f, 0.5f});
            rect(content)->SetSizeDelta({contentWidth, 0.0f});
            mScroll->content = rect(content);
            GameObject* arrows = GameObject::CreateWith<RectTransform>("Arrows", canvas->transform());
            for (const char* side : {"Left", "Right"})
                GameObject::CreateWith<RectTransform>(side, arrows->transform())->AddComponent<engine::Image>();
            mIndicators = arrows->AddComponent<game::ScrollIndicators>();
            mIndicators->mScroll = mScroll;
        });
        Frames(1);
    }
    void ScrollTo(float p) {
        mScroll->SetHorizontalNormalizedPosition(p);
        Frames(1);
    }
    float Left() const { return mIndicators->mLeft->color.a; }
    float Right() const { return mIndicators->mRight->color.a; }

    engine::ScrollRect* mScroll = nullptr;
    game::ScrollIndicators* mIndicators = nullptr;
};

// After 31 frames the fade must still be under way; 40 more must bring it to its full alpha of
// 0.3.
TEST_F(ScrollTest, AtTheLeftEndOnlyTheRightArrowFadesInOverOneSecond) {
    BuildList(1200.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(Left(), 0.0f);
    EXPECT_GT(Right(), 0.0f);
    EXPECT_LT(Right(), 0.3f);
    Frames(40);
    EXPECT_NEAR(Right(), 0.3f, 1e-4f);
}

// Position 0.005 is tried twice: coming from 0 the arrow stays hidden, coming from 0.02 it stays
// shown. The flag is checked because alpha needs many frames to follow.
TEST_F(ScrollTest, LeftArrowShowsAboveItsThresholdAndHidesOnlyAtTheEnd) {
    BuildList(1200.0f);
    ScrollTo(0.005f);
    EXPECT_FALSE(mIndicators->mLeftVisible);
    ScrollTo(0.02f);
    EXPECT_TRUE(mIndicators->mLeftVisible);
    ScrollTo(0.005f);
    EXPECT_TRUE(mIndicators->mLeftVisible);
    ScrollTo(0.0f);
    EXPECT_FALSE(mIndicators->mLeftVisible);
}

TEST_F(ScrollTest, FullyRightHidesTheRightArrowAndShowsTheLeft) {
    BuildList(1200.0f);
    // The right arrow fades in fully first, so the final zero proves a fade-out.
    Frames(70);
    ScrollTo(1.0f);
    Frames(70);
    EXPECT_FALSE(mIndicators->mRightVisible);
    EXPECT_TRUE(mIndicators->mLeftVisible);
    EXPECT_NEAR(Left(), 0.3f, 1e-4f);
    EXPECT_NEAR(Right(), 0.0f, 1e-4f);
}

TEST_F(ScrollTest, ContentThatFitsShowsNoArrows) {
    BuildList(300.0f);
    Frames(70);
    // Halfway would show both arrows if only the position counted and not the content's width.
    ScrollTo(0.5f);
    Frames(70);
    EXPECT_FLOAT_EQ(Left(), 0.0f);
    EXPECT_FLOAT_EQ(Right(), 0.0f);
}

}  // namespace
}  // namespace bhtest
