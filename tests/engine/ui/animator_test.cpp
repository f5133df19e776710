// Animators as data: the popup, side-bar and named-state controllers.
#include "engine/ui/Animator.h"

#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// Stands in for a panel: counts the end events it is sent and hides itself
// on "HideSilent" the way the game's popups do.
class PanelProbe : public Behaviour {
    BH_COMPONENT(PanelProbe)
public:
    std::vector<std::string> messages;
    void OnMessage(std::string_view message, std::string_view) override {
        // Recorded before the panel is switched off, and copied into a string because the view
        // need not outlive the call.
        messages.emplace_back(message);
        if (message == "HideSilent") gameObject()->SetActive(false);
    }
};

class AnimatorTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        panel = Box("Popup", nullptr, {0, 0}, {300, 200});
        animator = panel->gameObject()->AddComponent<Animator>();
        // Showing takes 0.2 s and hiding 0.1 s, which is four and two of the 0.05 s steps that
        // Frames makes.
        animator->SetController(animators::Popup(0.2f, 0.1f));
        probe = panel->gameObject()->AddComponent<PanelProbe>();
        // Each test starts with the popup switched off, as a popup that has not been opened yet.
        panel->gameObject()->SetActive(false);
    }
    // SetUp adds no CanvasGroup itself, so call this only once the animator has run and the group
    // exists.
    float Alpha() const { return panel->gameObject()->GetComponent<CanvasGroup>()->alpha; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(0.05f);
    }
    RectTransform* panel = nullptr;
    Animator* animator = nullptr;
    PanelProbe* probe = nullptr;
};

TEST_F(AnimatorTest, PopupShowsThenHidesAndEndsWithHideSilent) {
    panel->gameObject()->SetActive(true);
    animator->SetBool("state", true);
    Frame(0.05f);
    EXPECT_EQ(animator->CurrentStateName(), "show");
    // One step of 0.05 s is a quarter of the 0.2 s show, hence alpha 0.25.
    EXPECT_NEAR(Alpha(), 0.25f, 1e-4f);
    // Four more steps bring the time to 0.25 s, past the end of the show. The extra frame after
    // them leaves room for the change to "shown".
    Frames(4);
    Frame(0.05f);
    EXPECT_EQ(animator->CurrentStateName(), "shown");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);

    animator->SetBool("state", false);
    Frame(0.05f);
    EXPECT_EQ(animator->CurrentStateName(), "hide");
    // Half of the 0.1 s hide has passed, so the end event must not have been sent yet.
    EXPECT_TRUE(probe->messages.empty());
    Frame(0.05f);
    // The second step completes the hide. The event arrives exactly once, and the probe switches
    // the panel off while handling it.
    EXPECT_EQ(probe->messages, (std::vector<std::string>{"HideSilent"}));
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    // Deactivation put it back at the start with the flag down.
    EXPECT_EQ(animator->CurrentStateName(), "");
    EXPECT_FALSE(animator->GetBool("state"));
}

TEST_F(AnimatorTest, FalseThenTrueInOneFrameKeepsThePopupUp) {
    panel->gameObject()->SetActive(true);
    animator->SetBool("state", true);
    Frames(6);
    ASSERT_EQ(animator->CurrentStateName(), "shown");
    // A dialog answer hides the popup and its callback shows it again.
    animator->SetBool("state", false);
    // No frame runs between the two calls, so the animator only meets the final value, true, and
    // never leaves "shown".
    animator->SetBool("state", true);
    // Half a second is far longer than the 0.1 s hide, so a hide started by mistake would have
    // sent its message by now.
    Frames(10);
    EXPECT_EQ(animator->CurrentStateName(), "shown");
    EXPECT_TRUE(probe->messages.empty());
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
}

TEST_F(AnimatorTest, ShowingAgainDuringTheHideCancelsIt) {
    panel->gameObject()->SetActive(true);
    animator->SetBool("state", true);
    Frames(6);
    animator->SetBool("state", false);
    // One step leaves the hide at 0.05 of 0.1 s, so the flag is raised again before the end event
    // is due.
    Frame(0.05f);
    ASSERT_EQ(animator->CurrentStateName(), "hide");
    animator->SetBool("state", true);
    Frames(10);
    EXPECT_EQ(animator->CurrentStateName(), "shown");
    EXPECT_TRUE(probe->messages.empty());
}

// Counterpart of the reset on deactivation: switching off clears the flag, but a flag set while
// the object is already off survives until it is switched on.
TEST_F(AnimatorTest, FlagSetWhileInactiveIsKeptUntilShown) {
    animator->SetBool("state", true);  // before the object is switched on
    panel->gameObject()->SetActive(true);
    Frame(0.05f);
    EXPECT_EQ(animator->CurrentStateName(), "show");
    EXPECT_TRUE(animator->IsInitialized());
}

TEST_F(AnimatorTest, SideBarSlidesInFromItsOffset) {
    auto* bar = Box("Bar", nullptr, {-300, 0}, {100, 400});
    auto* a = bar->gameObject()->AddComponent<Animator>();
    a->SetController(animators::SideBar(-120.0f, 0.2f));
    Frame(0.05f);
    // The offset is added to the placed position: -300 - 120 = -420.
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().x, -420.0f);  // waiting off to the side
    a->SetBool("state", true);
    Frame(0.1f);
    // Halfway through the 0.2 s slide half the offset is left: -300 - 60 = -360.
    EXPECT_NEAR(bar->AnchoredPosition().x, -360.0f, 1e-3f);
    Frame(0.1f);
    // One step more than the slide needs, so the check reads the settled position.
    Frame(0.1f);
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().x, -300.0f);
    // Code may still place the bar; the animation adds on top.
    bar->SetAnchoredPosition({-250, 0});
    bar->gameObject()->SetActive(false);  // vanishes at once, offset removed
    // The position set by code comes back unchanged, so neither the old base of -300 nor any part
    // of the -120 offset may be left in it.
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().x, -250.0f);
}

TEST_F(AnimatorTest, NamedStatesPlayOnRequest) {
    auto* timer = Box("BonusTimer", nullptr, {0, 250}, {100, 30});
    auto* a = timer->gameObject()->AddComponent<Animator>();
    a->SetController(animators::ShowHidePair("BonusTimerShow", "BonusTimerHide", 0.2f));
    auto* group = timer->gameObject()->GetComponent<CanvasGroup>();
    Frame(0.05f);
    // Box adds no CanvasGroup, so the lookup is repeated after a step and checked for null before
    // alpha is read.
    group = timer->gameObject()->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The timer starts out hidden, although no state has been requested yet.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    a->Play("BonusTimerShow");
    Frame(0.1f);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    a->Play("BonusTimerHide");
    // A single step longer than the 0.2 s animation must stop at the end value instead of running
    // past it.
    Frame(0.3f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    a->Play("NoSuchState");  // logged, nothing changes
    EXPECT_EQ(a->CurrentStateName(), "BonusTimerHide");
}

TEST_F(AnimatorTest, TracksHoldTheirEndsAndInterpolateBetweenKeys) {
    // Two keys at 0.3 make a jump from 4 to 8. Before the first key the value stays 2, at 0.2 it
    // is halfway between 2 and 4, and after the last key the later of the two equal times wins
    // with 8.
    AnimationTrack t{AnimatedProperty::Alpha, {{0.1f, 2.0f}, {0.3f, 4.0f}, {0.3f, 8.0f}}};
    EXPECT_FLOAT_EQ(t.Evaluate(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(t.Evaluate(0.2f), 3.0f);
    EXPECT_FLOAT_EQ(t.Evaluate(1.0f), 8.0f);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(AnimatorTest, CopiesAnimateOnTheirOwn) {
    panel->gameObject()->SetActive(true);
    animator->SetBool("state", true);
    Frames(6);
    // The copy is taken while the source is in "shown" with its flag up. None of that run state
    // may carry over, and playing the copy must not move the source.
    GameObject* copy = Instantiate(panel->gameObject(), canvas->transform());
    auto* other = copy->GetComponent<Animator>();
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->GetBool("state"));  // starts over
    other->SetBool("state", true);
    Frame(0.05f);
    EXPECT_EQ(other->CurrentStateName(), "show");
    EXPECT_EQ(animator->CurrentStateName(), "shown");
}

}  // namespace
}  // namespace uitest
