// Sliders and scroll views.
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiTap.h"

namespace uitest {
namespace {

class WidgetsTest : public UiFixture {
protected:
    // A 200 px slider at the centre with a fill area and a fill.
    Slider* MakeSlider() {
        RectTransform* root = Box("Slider", nullptr, {0, 0}, {200, 20});
        RectTransform* area = Box("FillArea", root, {0, 0}, {0, 0}, false);
        area->Stretch();
        RectTransform* fill = Box("Fill", area, {0, 0}, {0, 0});
        fill->Stretch();
        auto* slider = root->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        return slider;
    }
    std::vector<float> values;
};

TEST_F(WidgetsTest, SliderClampsRoundsAndReportsChanges) {
    Slider* s = MakeSlider();
    s->SetMinValue(0.0f);
    s->SetMaxValue(10.0f);
    values.clear();
    s->SetValue(4.0f);
    s->SetValue(4.0f);   // no change, no event
    s->SetValue(25.0f);  // clamped
    s->SetValueWithoutNotify(3.0f);
    EXPECT_EQ(values, (std::vector<float>{4.0f, 10.0f}));
    EXPECT_FLOAT_EQ(s->Value(), 3.0f);
    EXPECT_FLOAT_EQ(s->fillRect->AnchorMax().x, 0.3f);

    s->SetWholeNumbers(true);
    values.clear();
    s->SetValue(6.4f);
    s->SetValue(6.2f);
    EXPECT_EQ(values, (std::vector<float>{6.0f}));
}

TEST_F(WidgetsTest, SliderFollowsThePointer) {
    Slider* s = MakeSlider();
    values.clear();
    // Press at a quarter of the track, then drag to its end.
    MouseDown(Screen({-50, 0}));
    Frame();
    EXPECT_NEAR(s->Value(), 0.25f, 1e-4f);
    MoveMouse(Screen({150, 0}));
    Frame();
    MouseUp(Screen({150, 0}));
    Frame();
    EXPECT_FLOAT_EQ(s->Value(), 1.0f);
    ASSERT_EQ(values.size(), 2u);
    s->SetInteractable(false);
    MouseDown(Screen({-100, 0}));
    Frame();
    EXPECT_FLOAT_EQ(s->Value(), 1.0f);
}

class ScrollTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = Box("View", nullptr, {0, 0}, {200, 200});
        view->gameObject()->AddComponent<Mask>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Box("Content", view, {0, 0}, {200, 600}, false);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0, 600});
        content->SetAnchoredPosition({0, 0});  // top at the view's top
        scroll->content = content;
        scroll->horizontal = false;
    }
    void Drag(Vector2 from, Vector2 to, int steps = 6) {
        MouseDown(Screen(from));
        Frame();
        for (int i = 1; i <= steps; ++i) {
            MoveMouse(Screen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
            Frame();
        }
        MouseUp(Screen(to));
        Frame();
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, ClampedContentStopsAtItsEdges) {
    scroll->movementType = MovementType::Clamped;
    scroll->inertia = false;
    Drag({0, 0}, {0, -150});  // pulling down past the top
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
    Drag({0, 0}, {0, 300});  // up by 300 of the 400 that can scroll
    EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4f);
    Drag({0, -90}, {0, 90});  // past the bottom
    EXPECT_NEAR(content->AnchoredPosition().y, 400.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollTest, ElasticContentSpringsBack) {
    scroll->movementType = MovementType::Elastic;
    MouseDown(Screen({0, 0}));
    Frame();
    MoveMouse(Screen({0, -50}));
    Frame();
    MoveMouse(Screen({0, -100}));
    Frame();
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -100.0f);  // resisted: less than the pointer moved
    MouseUp(Screen({0, -100}));
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollTest, UnrestrictedContentGoesAnywhere) {
    scroll->movementType = MovementType::Unrestricted;
    scroll->inertia = false;
    Drag({0, 0}, {0, -100});
    EXPECT_NEAR(content->AnchoredPosition().y, -100.0f, 1e-3f);
}

TEST_F(ScrollTest, InertiaCoastsAndStops) {
    scroll->movementType = MovementType::Clamped;
    Drag({0, -90}, {0, 60}, 3);
    const float released = content->AnchoredPosition().y;
    Frame();
    EXPECT_GT(content->AnchoredPosition().y, released);
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0.0f);
    EXPECT_LE(content->AnchoredPosition().y, 400.0f + 1e-3f);
}

}  // namespace
}  // namespace uitest
