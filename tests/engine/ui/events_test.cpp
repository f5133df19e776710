// Presses, releases, clicks and drags through the player's input path.
#include <string>
#include <vector>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiTap.h"

namespace uitest {
namespace {

class EventsTest : public UiFixture {
protected:
    Button* MakeButton(const std::string& name, Vector2 center, Transform* parent = nullptr) {
        RectTransform* rt = Box(name, parent, center, {100, 40});
        auto* b = rt->gameObject()->AddComponent<Button>();
        // The name is captured by value because the listener lives longer than the argument. The
        // listener also writes to this fixture, which holds since TearDown drops the world before
        // the fixture's members are destroyed.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

struct ClickCase {
    const char* what;
    Vector2 press;
    Vector2 release;
    std::vector<std::string> expected;
};

TEST_F(EventsTest, ClickNeedsPressAndReleaseOnTheSameTarget) {
    // Buttons are 100x40, so A covers x from -150 to -50 and y from -20 to 20. The small slide
    // moves about 20 pixels and still clicks, because it ends on A and nothing above A takes
    // drags.
    const ClickCase cases[] = {
        {"press and release on A", {-100, 0}, {-100, 0}, {"A"}},
        {"small slide within A", {-100, 0}, {-80, 5}, {"A"}},
        {"press on A, release on B", {-100, 0}, {100, 0}, {}},
        {"press on B, release on A", {100, 0}, {-100, 0}, {}},
        {"press on A, release outside", {-100, 0}, {0, 200}, {}},
        {"press outside, release on A", {0, 200}, {-100, 0}, {}},
    };
    MakeButton("A", {-100, 0});
    MakeButton("B", {100, 0});
    for (const auto& c : cases) {
        // The two buttons serve all rows, so the record must be emptied or one row's click would
        // show up in the next.
        clicks.clear();
        MouseDown(Screen(c.press));
        Frame();
        Frame();
        MouseUp(Screen(c.release));
        Frame();
        EXPECT_EQ(clicks, c.expected) << c.what;
    }
}

// The label's image is what the pointer hits, but it has no click handler. The click climbs to the
// parent and is counted once, for the button.
TEST_F(EventsTest, ClickReachesTheNearestHandlerUpTheChain) {
    Button* b = MakeButton("Button", {0, 0});
    Box("Label", b->transform(), {0, 0}, {60, 20});  // an image on top of the button
    ASSERT_TRUE(bh::testing::TapWidget(*world, "Canvas/Button/Label"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(EventsTest, NonInteractableOrDisabledButtonsDoNotClick) {
    Button* b = MakeButton("Button", {0, 0});
    b->SetInteractable(false);
    // A true result only says that the widget was hit. Whether a click came of it is told by the
    // clicks list, checked after all three ways of blocking.
    EXPECT_TRUE(bh::testing::TapWidget(*world, "/Canvas/Button"));  // still hit
    b->SetInteractable(true);
    auto* group = b->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_TRUE(bh::testing::TapWidget(*world, "/Canvas/Button"));
    // Each block is lifted before the next is applied, so that every tap is stopped by one cause
    // alone.
    group->interactable = true;
    b->SetEnabled(false);
    EXPECT_TRUE(bh::testing::TapWidget(*world, "/Canvas/Button"));
    EXPECT_TRUE(clicks.empty());
    b->SetEnabled(true);
    // Taps by touch as well, which shows both that the button works again and that fingers take
    // the same path to a click.
    EXPECT_TRUE(bh::testing::TapWidget(*world, "/Canvas/Button", bh::testing::TapPointer::Touch));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(EventsTest, ListenersReplacedInsideTheirOwnClick) {
    Button* b = MakeButton("Button", {0, 0});
    // Drops the listener added by MakeButton, leaving only the two below to count.
    b->onClick.RemoveAllListeners();
    int first = 0, second = 0;
    b->onClick.AddListener([&] {
        ++first;
        // This removes the running listener itself, which then goes on to use its captures. The
        // event therefore has to keep its callables alive until the whole call is over.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([&] { ++second; });
    });
    b->onClick.AddListener([&] { ++first; });  // in the snapshot: still runs this time
    bh::testing::TapWidget(*world, "/Canvas/Button");
    // Both original listeners ran, the second one even though it had just been removed. The new
    // one waits for the next click, which then reaches it alone.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    bh::testing::TapWidget(*world, "/Canvas/Button");
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(EventsTest, ListenerMayDestroyItsSender) {
    Button* b = MakeButton("Button", {0, 0});
    // The button and its onClick are destroyed while onClick is still being invoked. The listener
    // after this one must run all the same, so the call may not go back to the sender.
    b->onClick.AddListener([&] { DestroyImmediate(b->gameObject()); });
    b->onClick.AddListener([&] { clicks.push_back("after"); });
    bh::testing::TapWidget(*world, "/Canvas/Button");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button", "after"}));
    EXPECT_EQ(world->FindByPath("/Canvas/Button"), nullptr);
    // Steps once more with the button gone, so that anything still holding on to it from the tap
    // would be used here.
    Frame();
}

TEST_F(EventsTest, StateTintMultipliesTheColourSetByCode) {
    Button* b = MakeButton("Button", {0, 0});
    auto* image = b->GetComponent<Image>();
    image->color = Color(1.0f, 0.5f, 0.5f, 1.0f);
    b->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    b->colors.disabledColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
    Frame();
    EXPECT_EQ(image->DrawColor(), image->color);
    MouseDown(Screen({0, 0}));
    Frame();
    // Tint and colour are multiplied channel by channel: (1, 0.5, 0.5) by 0.5 gives (0.5, 0.25,
    // 0.25). The image's own colour is left alone.
    EXPECT_EQ(image->DrawColor(), Color(0.5f, 0.25f, 0.25f, 1.0f));
    MouseUp(Screen({0, 0}));
    Frame();
    b->SetInteractable(false);
    // Read without a frame in between, so the disabled tint must apply at once. It only halves
    // alpha.
    EXPECT_EQ(image->DrawColor(), Color(1.0f, 0.5f, 0.5f, 0.5f));
    // Code may recolour at any time; the tint stays on top.
    image->color = Color::Red();
    EXPECT_EQ(image->DrawColor(), Color(1.0f, 0.0f, 0.0f, 0.5f));
}

// The item's trigger lies between the pointer and the scroll view. If it claimed every event kind,
// a list made of such items could not be dragged.
TEST_F(EventsTest, EventTriggerTakesOnlyTheKindsItHasEntriesFor) {
    RectTransform* viewport = Box("View", nullptr, {0, 0}, {200, 200});
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    // Content has no image of its own. It is 600 high in a 200 high view, which leaves room to
    // scroll.
    RectTransform* content = Box("Content", viewport, {0, 0}, {200, 600}, false);
    scroll->content = content;
    scroll->horizontal = false;
    RectTransform* item = Box("Item", content, {0, 0}, {100, 40});
    auto* trigger = item->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->On(EventTriggerType::PointerDown).AddListener([&](PointerEventData&) { seen.push_back("down"); });
    trigger->On(EventTriggerType::PointerUp).AddListener([&](PointerEventData&) { seen.push_back("up"); });
    MouseDown(Screen({0, 0}));
    Frame();
    // Moves 10 pixels per frame up to 50, like a real drag, rather than in one jump.
    for (int i = 1; i <= 5; ++i) {
        MoveMouse(Screen({0, 10.0f * static_cast<float>(i)}));
        Frame();
    }
    EXPECT_TRUE(scroll->Dragging());  // the drag went past the trigger to the scroll view
    // The scroll view took the drag, so the press ends there.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
    MouseUp(Screen({0, 50}));
    Frame();
    EXPECT_FALSE(scroll->Dragging());
    // The "up" was already sent when the drag was taken over, so the real release must not add a
    // second one.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(EventsTest, DraggingAListCancelsTheButtonClick) {
    RectTransform* viewport = Box("View", nullptr, {0, 0}, {200, 200});
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Box("Content", viewport, {0, 0}, {200, 600}, false);
    scroll->content = content;
    Button* item = MakeButton("Item", {0, 0}, content);
    // Press, 30 pixel move and release each get their own frame, so the drag is recognised before
    // the button goes up.
    MouseDown(Screen({0, 0}));
    Frame();
    MoveMouse(Screen({0, 30}));
    Frame();
    MouseUp(Screen({0, 30}));
    Frame();
    EXPECT_TRUE(clicks.empty());
    // Below the drag threshold it is still a click.
    scroll->StopMovement();
    // The list may have scrolled, so the centre is looked up again instead of reusing the origin.
    const Vector2 at = bh::testing::WidgetScreenCenter(item->gameObject());
    MouseDown(at);
    Frame();
    MoveMouse(at + Vector2(0, 5));
    Frame();
    MouseUp(at + Vector2(0, 5));
    Frame();
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace uitest
