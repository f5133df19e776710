// Layout groups and size fitters.
#include "engine/ui/Layout.h"

#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class LayoutTest : public UiFixture {
protected:
    RectTransform* Item(RectTransform* parent, float width, float height) {
        return Box("Item", parent, {0, 0}, {width, height});
    }
};

TEST_F(LayoutTest, HorizontalListWidthFollowsItsChildren) {
    // A list content anchored at the left that grows to the right.
    RectTransform* content = Box("Content", nullptr, {0, 0}, {10, 50}, false);
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    // With the pivot on the left edge, a change of width moves only the right edge, so the
    // children's x positions can be checked as plain sums.
    content->SetPivot({0, 0.5f});
    auto* group = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Left padding is 5 and right padding 7. They differ so that a mix-up would show in the first
    // child's x.
    group->padding = {5, 7, 0, 0};
    group->spacing = 10;
    // With control and expansion off, the children keep their own sizes and the group only places
    // them.
    group->childControlWidth = false;
    group->childControlHeight = false;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleLeft;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    RectTransform* a = Item(content, 100, 30);
    RectTransform* b = Item(content, 60, 30);

    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->Size().x, 5 + 100 + 10 + 60 + 7);
    // The content starts at x = 0 and is centred on y = 300, so a 30 high child begins at 285. The
    // second child follows at 5 + 100 + 10 = 115.
    EXPECT_EQ(a->WorldRect(), (Rect{5, 285, 100, 30}));
    EXPECT_EQ(b->WorldRect(), (Rect{115, 285, 60, 30}));

    // The frame's layout pass picks up a new child and skips inactive ones.
    RectTransform* c = Item(content, 40, 30);
    Frame();
    EXPECT_FLOAT_EQ(content->Size().x, 5 + 100 + 10 + 60 + 10 + 40 + 7);
    // Third place: 115 + 60 + 10 = 185. Once the second child is inactive, its width and one
    // spacing vanish and this child moves up to 115.
    EXPECT_FLOAT_EQ(c->WorldRect().x, 185.0f);
    b->gameObject()->SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(content->Size().x, 5 + 100 + 10 + 40 + 7);
    EXPECT_FLOAT_EQ(c->WorldRect().x, 115.0f);
}

TEST_F(LayoutTest, VerticalGroupControlsAndExpandsChildren) {
    RectTransform* panel = Box("Panel", nullptr, {0, 0}, {200, 300}, false);
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->spacing = 20;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = true;
    RectTransform* top = Item(panel, 0, 0);
    RectTransform* bottom = Item(panel, 0, 0);
    auto* fixed = bottom->gameObject()->AddComponent<LayoutElement>();
    fixed->preferredHeight = 50;
    // Zero asks for no share of the surplus, but childForceExpandHeight raises it to 1.
    fixed->flexibleHeight = 0;
    Frame();
    // Inner height 280, minus spacing 20; the fixed child takes its 50.
    // Force-expand gives the bottom flexible 1 too: the surplus splits evenly.
    const Rect t = top->WorldRect();
    const Rect b = bottom->WorldRect();
    EXPECT_FLOAT_EQ(t.width, 180.0f);
    EXPECT_FLOAT_EQ(t.yMax(), 450.0f - 10.0f);
    // 280 - 20 leaves 260 for both. Taking off the preferred 50 leaves 210, or 105 each, so the
    // top is 105 high and the bottom 155. That is why they differ by exactly 50.
    EXPECT_FLOAT_EQ(t.height + b.height, 260.0f);
    EXPECT_FLOAT_EQ(b.height - t.height, 50.0f);
    EXPECT_FLOAT_EQ(t.y - b.yMax(), 20.0f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
    RectTransform* panel = Box("Grid", nullptr, {0, 0}, {230, 300}, false);
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {5, 5, 5, 5};
    grid->childAlignment = TextAnchor::UpperCenter;
    // The items' own 1x1 size must not matter, since cellSize decides.
    RectTransform* items[3] = {Item(panel, 1, 1), Item(panel, 1, 1), Item(panel, 1, 1)};
    Frame();
    // Two columns fit in 230 (5 + 100 + 10 + 100 + 5 = 220), centred: 5 px spare on each side.
    EXPECT_EQ(items[0]->WorldRect(), (Rect{295, 395, 100, 50}));
    EXPECT_EQ(items[1]->WorldRect(), (Rect{405, 395, 100, 50}));
    // A third column would need 330, so this item wraps to y = 395 - 5 - 50 = 340. It starts in
    // the first column: the block of cells is centred, not each row.
    EXPECT_EQ(items[2]->WorldRect(), (Rect{295, 340, 100, 50}));
}

TEST_F(LayoutTest, FitterSizesTextToItsPreferredSize) {
    RectTransform* label = Box("Label", nullptr, {0, 0}, {10, 10}, false);
    auto* text = label->gameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("abcd");
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    // Lays out at once, without a frame. The starting size of 10x10 must be replaced on both axes.
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    // Each letter advances half the font size: 4 * 10 = 40.
    EXPECT_FLOAT_EQ(label->Size().x, 40.0f);  // four half-em advances
    EXPECT_FLOAT_EQ(label->Size().y, 23.0f);  // one line
}

}  // namespace
}  // namespace uitest
