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
        // The area covers the whole root, so the fill's anchors are fractions of the full 200 px
        // track.
        area->Stretch();
        RectTransform* fill = Box("Fill", area, {0, 0}, {0, 0});
        fill->Stretch();
        auto* slider = root->gameObject()->AddComponent<Slider>();
        // The slider shows its value by moving this rect's anchors: the tests read AnchorMax().x
        // as the filled share.
        slider->fillRect = fill;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        return slider;
    }
    // Collects the value of each change event in order. Tests clear it after the setup, so that
    // only the calls under test are compared.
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
    // Adds no entry to the list, yet still moves the value and the fill: 3 of 10 puts the anchor
    // at 0.3.
    s->SetValueWithoutNotify(3.0f);
    EXPECT_EQ(values, (std::vector<float>{4.0f, 10.0f}));
    EXPECT_FLOAT_EQ(s->Value(), 3.0f);
    EXPECT_FLOAT_EQ(s->fillRect->AnchorMax().x, 0.3f);

    s->SetWholeNumbers(true);
    values.clear();
    s->SetValue(6.4f);
    // Both 6.4 and 6.2 round to 6. The change is judged after rounding, so the second call reports
    // nothing.
    s->SetValue(6.2f);
    EXPECT_EQ(values, (std::vector<float>{6.0f}));
}

TEST_F(WidgetsTest, SliderFollowsThePointer) {
    Slider* s = MakeSlider();
    values.clear();
    // Press at a quarter of the track, then drag to its end.
    MouseDown(Screen({-50, 0}));
    Frame();
    // The track runs from -100 to 100 around the centre, so a press at -50 is (-50 + 100) / 200 =
    // 0.25 of the default 0 to 1 range.
    EXPECT_NEAR(s->Value(), 0.25f, 1e-4f);
    // 50 px beyond the end of the track, so the value must be clamped to 1 while the drag goes on.
    MoveMouse(Screen({150, 0}));
    Frame();
    MouseUp(Screen({150, 0}));
    Frame();
    EXPECT_FLOAT_EQ(s->Value(), 1.0f);
    // One event for the press and one for the drag; the release at the same point adds none.
    ASSERT_EQ(values.size(), 2u);
    s->SetInteractable(false);
    // A press at the left end would give 0 if the slider still took input.
    MouseDown(Screen({-100, 0}));
    Frame();
    EXPECT_FLOAT_EQ(s->Value(), 1.0f);
}

// A 200 px view over 600 px of content, which leaves 400 px to scroll. The content hangs from the
// view's top edge, so its anchored y is 0 at the top and 400 at the bottom, and dragging up raises
// it.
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
        // With anchors at both sides the width is relative to the view, so 0 means exactly as
        // wide. The anchors meet vertically, so 600 is the full height.
        content->SetSizeDelta({0, 600});
        content->SetAnchoredPosition({0, 0});  // top at the view's top
        scroll->content = content;
        scroll->horizontal = false;
    }
    // Presses, moves in equal steps and releases, with a frame after each input so that it is
    // handled before the next one arrives. Fewer steps mean a faster drag: 150 px in 3 steps is 50
    // px a frame. The last step lands exactly on the end point, so the release adds no movement.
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
    // Without coasting the position after a drag is exactly the distance dragged, cut at the
    // edges.
    scroll->inertia = false;
    Drag({0, 0}, {0, -150});  // pulling down past the top
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
    Drag({0, 0}, {0, 300});  // up by 300 of the 400 that can scroll
    EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 1e-3f);
    // The normalized position is 1 at the top and 0 at the bottom: 1 - 300 / 400 = 0.25.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4f);
    // 180 more from 300 would be 480, so the content stops at 400.
    Drag({0, -90}, {0, 90});  // past the bottom
    EXPECT_NEAR(content->AnchoredPosition().y, 400.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollTest, ElasticContentSpringsBack) {
    scroll->movementType = MovementType::Elastic;
    // The steps are written out instead of calling Drag because the position has to be read while
    // the button is still held.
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
    // The spring works over several frames after the release and is only required to come within
    // half a pixel of the edge.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollTest, UnrestrictedContentGoesAnywhere) {
    scroll->movementType = MovementType::Unrestricted;
    scroll->inertia = false;
    Drag({0, 0}, {0, -100});
    // The content leaves the view's top by the full 100 px, where clamping would hold it at 0 and
    // elasticity would resist.
    EXPECT_NEAR(content->AnchoredPosition().y, -100.0f, 1e-3f);
}

TEST_F(ScrollTest, InertiaCoastsAndStops) {
    scroll->movementType = MovementType::Clamped;
    // Inertia keeps its default here, and three steps make the drag quick enough to leave speed
    // behind at the release.
    Drag({0, -90}, {0, 60}, 3);
    const float released = content->AnchoredPosition().y;
    Frame();
    EXPECT_GT(content->AnchoredPosition().y, released);
    // Enough frames for the speed to reach zero itself, not just a small remainder; the bottom
    // edge must hold while coasting too.
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0.0f);
    EXPECT_LE(content->AnchoredPosition().y, 400.0f + 1e-3f);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Sums the triangles that join the first point to each following pair. The absolute value makes
// the winding irrelevant, and fewer than three points give 0. The four corners of a 200 x 100 rect
// give two triangles of 10000 each.
float FanArea(const ImageShape& s) {
    float area = 0.0f;
    for (int i = 1; i + 1 < s.count; ++i) {
        const Vector2 a = s.points[0], b = s.points[static_cast<std::size_t>(i)],
                      c = s.points[static_cast<std::size_t>(i + 1)];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

bool FanContains(const ImageShape& s, Vector2 p) {
    for (int i = 1; i + 1 < s.count; ++i) {
        const Vector2 a = s.points[0], b = s.points[static_cast<std::size_t>(i)],
                      c = s.points[static_cast<std::size_t>(i + 1)];
        const float d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const float d2 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
        const float d3 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
        // The point is inside when it lies on the same side of all three edges. Both signs are
        // accepted because the winding depends on the fill, and a zero counts a point on an edge
        // as inside.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

struct FillCase {
    const char* what;
    FillMethod method;
    // Its meaning depends on the method: 0 is the left for Horizontal, the bottom for Radial360
    // and the bottom-left corner for Radial90.
    int origin;
    bool clockwise;
    float amount;
    float area;      // share of the rect
    Vector2 inside;  // a point in the unit square that must be filled
    // A point that must stay empty. The full fill leaves none within the rect, so that case uses
    // one beyond it.
    Vector2 outside;
};

TEST(ImageShapeTest, FilledShapesCoverTheirShare) {
    const FillCase cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
        {"radial 360 quarter, clockwise from below",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         0.25f,
         {0.2f, 0.3f},
         {0.8f, 0.3f}},
        {"radial 360 quarter, counter-clockwise",
         FillMethod::Radial360,
         0,
         false,
         0.25f,
         0.25f,
         {0.8f, 0.3f},
         {0.2f, 0.3f}},
        {"radial 360 three quarters", FillMethod::Radial360, 0, true, 0.75f, 0.75f, {0.8f, 0.8f}, {0.8f, 0.2f}},
        {"radial 360 full", FillMethod::Radial360, 2, true, 1.0f, 1.0f, {0.99f, 0.01f}, {2.0f, 2.0f}},
        {"radial 180 half from the left", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {"radial 90 half from the bottom-left", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
    };
    for (const auto& c : cases) {
        Image image;
        image.type = ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        // Deliberately not square: half of a Radial90 fill must still cover half the area, so the
        // sweep follows the rect's diagonal, not a true 45 degrees.
        const Rect rect{0, 0, 200, 100};
        const ImageShape shape = image.Shape(rect);
        EXPECT_NEAR(FanArea(shape) / (200.0f * 100.0f), c.area, 1e-3f) << c.what;
        EXPECT_TRUE(FanContains(shape, c.inside * Vector2(200, 100))) << c.what;
        EXPECT_FALSE(FanContains(shape, c.outside * Vector2(200, 100))) << c.what;
    }
    Image empty;
    empty.type = ImageType::Filled;
    // A negative amount is clamped to 0, and an empty fill yields no points at all.
    empty.SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(empty.FillAmount(), 0.0f);
    EXPECT_EQ(empty.Shape(Rect{0, 0, 10, 10}).count, 0);
}

TEST_F(WidgetsTest, NativeSizeAndPreservedAspect) {
    auto texture = Texture::Solid("t", Color::White(), 4);
    auto sprite = std::make_shared<Sprite>("s", texture, Rect{0, 0, 64, 32}, Vector2(0.5f), Vector4(0.0f), 50.0f);
    RectTransform* rt = Box("Icon", nullptr, {0, 0}, {10, 10});
    // The image is fetched, not added, so Box must already have put one on the object.
    auto* image = rt->gameObject()->GetComponent<Image>();
    image->sprite = sprite;
    image->SetNativeSize();
    EXPECT_EQ(rt->Size(), Vector2(128, 64));  // 50 px per unit against the canvas's 100
    image->preserveAspect = true;
    // The sprite is 2:1, so the width limits it to 100 x 50, and the 50 left over is split evenly
    // above and below.
    EXPECT_EQ(image->DrawRect(Rect{0, 0, 100, 100}), (Rect{0, 25, 100, 50}));
}

}  // namespace
}  // namespace uitest
