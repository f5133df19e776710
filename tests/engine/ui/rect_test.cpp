// Rect placement under a canvas scaled from its reference resolution.
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class RectTest : public UiFixture {};

// The reference resolution works out as 800 x 600. At 1600 x 600 the width ratio is 2 and the
// height ratio 1, so the expected scale shows which side was used.
struct ScaleCase {
    int width, height;
    // Weight between the width ratio at 0 and the height ratio at 1. The blend is geometric:
    // halfway between 2 and 1 is sqrt(2), not 1.5.
    float match;
    // Expand takes the smaller ratio and Shrink the larger, hence 1 and 2 for the same 1600 x 600
    // screen.
    ScreenMatchMode mode;
    float expected;
};

TEST_F(RectTest, CanvasScaleFollowsTheScreen) {
    const ScaleCase cases[] = {
        {800, 600, 0.0f, ScreenMatchMode::MatchWidthOrHeight, 1.0f},
        {1600, 1200, 0.0f, ScreenMatchMode::MatchWidthOrHeight, 2.0f},
        {1600, 600, 0.0f, ScreenMatchMode::MatchWidthOrHeight, 2.0f},  // width only
        {1600, 600, 1.0f, ScreenMatchMode::MatchWidthOrHeight, 1.0f},  // height only
        {1600, 600, 0.5f, ScreenMatchMode::MatchWidthOrHeight, std::sqrt(2.0f)},
        {1600, 600, 0.0f, ScreenMatchMode::Expand, 1.0f},
        {1600, 600, 0.0f, ScreenMatchMode::Shrink, 2.0f},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        canvas->matchMode = c.mode;
        canvas->matchWidthOrHeight = c.match;
        // One canvas serves all the cases, so its root is recomputed after the size and mode
        // change and before the scale is read.
        canvas->UpdateRootRect();
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
        // The root covers the screen whatever the scale.
        const Rect r = canvas->rectTransform()->WorldRect();
        EXPECT_NEAR(r.x, 0.0f, 1e-3f);
        EXPECT_NEAR(r.width, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(r.height, static_cast<float>(c.height), 1e-2f);
    }
}

TEST_F(RectTest, AnchorsPivotAndCornersInScreenPixels) {
    RectTransform* panel = Box("Panel", nullptr, {0, 0}, {200, 100}, false);
    // Stretched to the panel with 10 px insets.
    RectTransform* inner = Box("Inner", panel, {0, 0}, {0, 0}, false);
    inner->SetAnchors({0, 0}, {1, 1});
    // The panel spans 300 to 500 across, so the edges land at 310 and 490, a width of 180. The
    // upper offset is negative to move inwards.
    inner->SetOffsets({10, 10}, {-10, -10});
    EXPECT_EQ(inner->WorldRect(), (Rect{310, 260, 180, 80}));

    // Bottom-right anchor, pivot at the bottom right.
    RectTransform* corner = Box("Corner", panel, {0, 0}, {20, 20}, false);
    corner->SetAnchors({1, 0}, {1, 0});
    corner->SetPivot({1, 0});
    // The anchor is the panel's corner at (500, 250), which puts this box's own bottom right at
    // (495, 255).
    corner->SetAnchoredPosition({-5, 5});
    const auto c = corner->GetWorldCorners();
    EXPECT_EQ(c[0], Vector3(475, 255, 0));  // bottom left
    EXPECT_EQ(c[2], Vector3(495, 275, 0));  // top right

    // The children follow a change of their parent's size.
    panel->SetSizeDelta({400, 100});
    // The panel grows about its centre to span 200 to 600.
    EXPECT_EQ(inner->WorldRect(), (Rect{210, 260, 380, 80}));
    EXPECT_EQ(corner->WorldRect().xMax(), 595.0f);

    // And a bigger screen scales everything.
    Screen::SetSize(1600, 1200);
    canvas->UpdateRootRect();
    EXPECT_EQ(inner->WorldRect(), (Rect{420, 520, 760, 160}));
}

TEST_F(RectTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* box = Box("Box", nullptr, {10, 20}, {50, 50}, false);
    // The parent's centre is at (400, 300), so this world point is an anchored offset of (100,
    // 100).
    box->SetPosition(Vector3(500, 400, 0));
    EXPECT_EQ(box->AnchoredPosition(), Vector2(100, 100));
    // Reparenting keeps the world place.
    RectTransform* other = Box("Other", nullptr, {-100, 0}, {10, 10}, false);
    box->SetParent(other);
    EXPECT_EQ(box->WorldRect().center(), Vector2(500, 400));
    // Measured from the new parent's centre at (300, 300).
    EXPECT_EQ(box->AnchoredPosition(), Vector2(200, 100));
}

TEST_F(RectTest, CopiesKeepTheirRect) {
    RectTransform* box = Box("Box", nullptr, {30, -40}, {60, 20}, false);
    // The copy has to take over the pivot too, or the same anchored position would give another
    // world rect.
    box->SetPivot({0, 1});
    GameObject* copy = Instantiate(box->gameObject(), canvas->transform());
    auto* rt = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(30, -40));
    EXPECT_EQ(rt->WorldRect(), box->WorldRect());
}

}  // namespace
}  // namespace uitest
