// Which graphic a pointer lands on.
#include <functional>

#include "engine/ui/Controls.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// The members are public because the setup functions in the table reach them through a HitTest
// reference, which protected access would not allow even from a derived test.
class HitTest : public UiFixture {
public:
    // Two overlapping boxes over a full-screen background: "Back" (left),
    // "Front" (right, drawn later); "Child" sits inside Back.
    void SetUp() override {
        UiFixture::SetUp();
        background = Box("Background", nullptr, {0, 0}, {800, 600});
        // Back covers x from -75 to 25 and Front from -25 to 75, so they overlap from -25 to 25.
        // Child covers -45 to -5, which leaves -45 to -25 where it is not under Front.
        back = Box("Back", nullptr, {-25, 0}, {100, 100});
        front = Box("Front", nullptr, {25, 0}, {100, 100});
        child = Box("Child", back, {0, 0}, {40, 40});
    }
    std::string HitAt(Vector2 local) {
        // Raycast wants a screen point and may return null, which is reported here as an empty
        // name. No frame has to run first.
        Graphic* g = EventSystem::Raycast(Screen(local));
        return g ? g->gameObject()->Name() : "";
    }
    RectTransform* background = nullptr;
    RectTransform* back = nullptr;
    RectTransform* front = nullptr;
    RectTransform* child = nullptr;
};

struct HitCase {
    const char* what;
    std::function<void(HitTest&)> setup;
    Vector2 at;
    const char* expected;
};

TEST_F(HitTest, TopmostTargetFollowsTheRules) {
    // Most rows probe x = 10, which lies in both boxes but outside Child: the answer is Front
    // while it blocks the pointer and Back once it does not. Alpha and interactable do not matter
    // for that; raycastTarget, blocksRaycasts and the enabled and active flags do.
    const HitCase cases[] = {
        {"later sibling on top", nullptr, {0, 0}, "Front"},
        {"child over its parent", nullptr, {-30, 0}, "Child"},
        {"parent outside its child", nullptr, {-70, 40}, "Back"},
        {"nothing but the background", nullptr, {300, 250}, "Background"},
        {"moved to the front by sibling order", [](HitTest& t) { t.back->SetAsLastSibling(); }, {-10, 0}, "Child"},
        {"raycast target off passes through",
         [](HitTest& t) { t.front->gameObject()->GetComponent<Image>()->raycastTarget = false; },
         {10, 0},
         "Back"},
        {"inactive object is skipped", [](HitTest& t) { t.front->gameObject()->SetActive(false); }, {10, 0}, "Back"},
        {"disabled graphic is skipped",
         [](HitTest& t) { t.front->gameObject()->GetComponent<Image>()->SetEnabled(false); },
         {10, 0},
         "Back"},
        {"invisible graphic still hits",
         [](HitTest& t) { t.front->gameObject()->GetComponent<Image>()->color = Color::Clear(); },
         {10, 0},
         "Front"},
        {"group that stops blocking lets pointers through",
         [](HitTest& t) { t.front->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {10, 0},
         "Back"},
        {"transparent, non-interactable group still blocks",
         [](HitTest& t) {
             auto* g = t.front->gameObject()->AddComponent<CanvasGroup>();
             g->alpha = 0.0f;
             g->interactable = false;
         },
         {10, 0},
         "Front"},
        {"non-blocking group covers the children too",
         [](HitTest& t) { t.back->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {-30, 0},
         "Background"},
        {"mask clips its children",
         [](HitTest& t) {
             t.back->gameObject()->AddComponent<Mask>();
             // Child now covers x from -105 to -65, while Back begins at -75. So -95 is on the
             // child but clipped away, and -70 in the next row is on the part still showing.
             t.child->SetAnchoredPosition({-60, 0});  // half outside Back
         },
         {-95, 0},
         "Background"},
        {"inside the mask the child still hits",
         [](HitTest& t) {
             t.back->gameObject()->AddComponent<Mask>();
             t.child->SetAnchoredPosition({-60, 0});
         },
         {-70, 0},
         "Child"},
    };
    for (const auto& c : cases) {
        // The setups change the scene for good, so each row gets a new world. This also replaces
        // the one made before the test body began.
        TearDown();
        SetUp();
        if (c.setup) c.setup(*this);
        EXPECT_EQ(HitAt(c.at), c.expected) << c.what;
    }
}

// The controls a tap can reach now: interactable, active, and on top at
// their own centre; one under another box, one switched off or not
// interactable is not among them.
TEST_F(HitTest, VisibleControlsAreTheInteractableOnesOnTop) {
    auto button = [&](const char* name, Vector2 at) {
        RectTransform* box = Box(name, nullptr, at, {60, 40});
        box->gameObject()->AddComponent<Button>();
        return box;
    };
    button("Open", {-300, 200});
    button("Covered", {-25, 0});  // under Front
    button("Idle", {300, 200})->gameObject()->GetComponent<Button>()->SetInteractable(false);
    button("Hidden", {300, -200})->gameObject()->SetActive(false);
    // Created last and centred on the same point, so it is drawn over Covered and takes the
    // pointer at that button's centre.
    Box("Cover", nullptr, {-25, 0}, {100, 100});
    Frame();
    const auto controls = VisibleControls(*world);
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].name, "Open");
    // The rectangle is in screen space and starts at its lower left corner: (-300 - 30, 200 - 20)
    // is (-330, 180), which becomes (70, 480).
    EXPECT_EQ(controls[0].rect, (Rect{Screen({-330, 180}).x, Screen({-330, 180}).y, 60, 40}));
}

TEST_F(HitTest, HigherCanvasSortOrderIsOnTopWhateverTheHierarchy) {
    Canvas* overlay = MakeCanvas("Overlay", 5);
    Box("Popup", overlay->transform(), {0, 0}, {50, 50});
    EXPECT_EQ(HitAt({0, 0}), "Popup");
    // The new order counts at once, without a frame. At -1 the overlay lies below the main canvas,
    // whose order is 0.
    overlay->sortingOrder = -1;
    EXPECT_EQ(HitAt({0, 0}), "Front");
    // A disabled canvas takes no hits, even with the highest order of all.
    overlay->SetEnabled(false);
    overlay->sortingOrder = 10;
    EXPECT_EQ(HitAt({0, 0}), "Front");
}

TEST_F(HitTest, PointerOverAnswersForTheWholeFrame) {
    // The background fills the screen and would make every answer true, so it has to go for the
    // false cases to be possible.
    background->gameObject()->SetActive(false);
    struct Probe : Behaviour {
        BH_COMPONENT(Probe)
    public:
        bool over = false;
        // Reads the answer from inside the step, which is where game code would ask.
        void Update() override { over = EventSystem::IsPointerOverGameObject(); }
    };
    auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
    MoveMouse(Screen({25, 0}));
    Frame();
    EXPECT_TRUE(probe->over);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    // Hiding the widget during the frame does not change this frame's answer.
    front->gameObject()->SetActive(false);
    back->gameObject()->SetActive(false);
    // Both boxes are gone, but the answer was fixed during the last step and holds until the next
    // one.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Frame();
    EXPECT_FALSE(probe->over);
    // Touches answer by finger.
    Input::QueueTouchDown(3, Screen({300, 250}));
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3));
    background->gameObject()->SetActive(true);
    // The same finger went down over nothing. Its answer follows what lies under it in each frame
    // and is not frozen at the touch down.
    Input::QueueTouchMove(3, Screen({300, 240}));
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(3));
    // A finger that is not on the screen is over nothing.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(4));
}

TEST_F(HitTest, DrawListOrderAlphaAndClip) {
    auto* outer = back->gameObject()->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    auto* inner = child->gameObject()->AddComponent<CanvasGroup>();
    inner->alpha = 0.5f;
    back->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    std::vector<UiDrawItem> items;
    CollectDrawList(items);
    // Parents come before their children and siblings follow in order. The canvas adds no entry of
    // its own.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].graphic->Name(), "Background");
    EXPECT_EQ(items[1].graphic->Name(), "Back");
    EXPECT_EQ(items[2].graphic->Name(), "Child");
    EXPECT_EQ(items[3].graphic->Name(), "Front");
    // Hiding the mask's graphic keeps its entry in the list and only marks it as not visible.
    EXPECT_FALSE(items[1].visible);
    // Group alphas multiply down the tree: 0.5 from Back times 0.5 from Child.
    EXPECT_FLOAT_EQ(items[2].color.a, 0.25f);
    EXPECT_TRUE(items[2].clipped);
    EXPECT_EQ(items[2].clip, back->WorldRect());
    // Front is a sibling of the mask, not a child, so the clip must have ended before it.
    EXPECT_FALSE(items[3].clipped);
}

TEST_F(HitTest, RotatedWidgetsHitInsideTheirShape) {
    RectTransform* bar = Box("Bar", nullptr, {0, 200}, {200, 20});
    // Turned a quarter, the bar covers x from -10 to 10 and y from 100 to 300. Unturned it would
    // cover x from -100 to 100 and y from 190 to 210, so each point below fits only one of the two
    // shapes.
    bar->SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(HitAt({0, 280}), "Bar");          // along the rotated length
    EXPECT_EQ(HitAt({80, 200}), "Background");  // where it was before turning
}

}  // namespace
}  // namespace uitest
