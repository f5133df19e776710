// A rect laid out for a design size inside a smaller parent: it keeps the
// design size, shrinks whole by one scale, never grows, follows the parent
// when it changes, and is hit where it is drawn.

#include <gtest/gtest.h>

#include "engine/ui/ScaleToFit.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class ScaleToFitTest : public UiFixture {
protected:
    // A frame of the given size with a fitted child laid out for 400 x 200.
    ScaleToFit* Fitted(Vector2 frame) {
        mFrame = Box("Frame", nullptr, {0.0f, 0.0f}, frame, false);
        RectTransform* child = Box("Child", mFrame, {0.0f, 0.0f}, {10.0f, 10.0f}, false);
        child->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        auto* fit = child->gameObject()->AddComponent<ScaleToFit>();
        fit->designSize = {400.0f, 200.0f};
        fit->Apply();
        return fit;
    }
    RectTransform* mFrame = nullptr;
};

TEST_F(ScaleToFitTest, ShrinksWholeByTheTighterSideAndNeverGrows) {
    struct Row {
        Vector2 frame;
        float scale;
    };
    for (const Row& row : {Row{{400.0f, 200.0f}, 1.0f}, Row{{800.0f, 600.0f}, 1.0f}, Row{{400.0f, 100.0f}, 0.5f},
                           Row{{200.0f, 150.0f}, 0.5f}, Row{{0.0f, 0.0f}, 1.0f}}) {
        ScaleToFit* fit = Fitted(row.frame);
        auto* rect = static_cast<RectTransform*>(fit->transform());
        EXPECT_FLOAT_EQ(rect->LocalScale().x, row.scale) << row.frame.x << "x" << row.frame.y;
        EXPECT_FLOAT_EQ(rect->LocalScale().y, row.scale);
        EXPECT_EQ(rect->SizeDelta(), Vector2(400.0f, 200.0f)) << "keeps the size it is laid out for";
        EXPECT_EQ(rect->AnchorMin(), rect->AnchorMax()) << "anchored at one point";
        DestroyImmediate(mFrame->gameObject());
    }
}

TEST_F(ScaleToFitTest, FollowsTheParentEveryFrame) {
    ScaleToFit* fit = Fitted({400.0f, 200.0f});
    mFrame->SetSizeDelta({400.0f, 50.0f});
    Frame();
    EXPECT_FLOAT_EQ(fit->transform()->LocalScale().x, 0.25f);
    mFrame->SetSizeDelta({1000.0f, 1000.0f});
    Frame();
    EXPECT_FLOAT_EQ(fit->transform()->LocalScale().x, 1.0f);
}

TEST_F(ScaleToFitTest, AButtonInAShrunkScreenIsHitWhereItIsDrawn) {
    ScaleToFit* fit = Fitted({400.0f, 100.0f});
    RectTransform* button = Box("Button", fit->transform(), {150.0f, 0.0f}, {80.0f, 80.0f});
    int clicks = 0;
    button->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Frame();
    // At half scale the button's centre is 75 right of the middle.
    MouseDown(Screen({75.0f, 0.0f}));
    Frame();
    MouseUp(Screen({75.0f, 0.0f}));
    Frame();
    EXPECT_EQ(clicks, 1);
    // Where it would stand unscaled, nothing is there any more.
    MouseDown(Screen({150.0f + 30.0f, 0.0f}));
    Frame();
    MouseUp(Screen({150.0f + 30.0f, 0.0f}));
    Frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
