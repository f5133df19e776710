// The car-view side bars: single installed actions, the parking and
// delete questions, the condition text.

#include "game/workshop/SideBars.h"

#include <string>
#include <vector>

#include "game/ui/Dialogs.h"
#include "tests/game/ui/UiFixture.h"

namespace bhtest {
namespace {

using game::Interface;

class SideBarsTest : public UiFixture {};

TEST_F(SideBarsTest, BackRunsOnlyTheLastInstalledCallback) {
    Build();
    std::vector<std::string> ran;
    auto* bar = Interface::mPanelRight.Get();
    bar->Show();
    bar->onBack([&] { ran.push_back("first"); });
    // The second call must replace the first; if callbacks were added up, ran would hold both
    // names.
    bar->onBack([&] { ran.push_back("second"); });
    Settle();
    Tap("PanelRight/ButtonBack");
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(SideBarsTest, CallbackReplacingItselfRunsOnceAndTheNewOneNextTime) {
    Build();
    std::vector<std::string> ran;
    auto* bar = Interface::mPanelRight.Get();
    bar->Show();
    bar->onBack([&] {
        ran.push_back("group");
        // onBack() is called from inside the callback it replaces, so the bar has to keep the
        // running one alive until it returns. The replacement must wait for the next tap: the
        // first tap records only "group".
        bar->onBack([&] { ran.push_back("whole car"); });
    });
    Settle();
    Tap("PanelRight/ButtonBack");
    EXPECT_EQ(ran, std::vector<std::string>{"group"});
    Tap("PanelRight/ButtonBack");
    EXPECT_EQ(ran, (std::vector<std::string>{"group", "whole car"}));
}

// Two counters show which action ran: the replaced one must stay at 0, not merely run before the
// other.
TEST_F(SideBarsTest, SingleButtonKeepsOneAction) {
    Build();
    int a = 0;
    int b = 0;
    auto* bar = Interface::mPanelRightSingle.Get();
    bar->Show();
    bar->onClick([&] { ++a; });
    bar->onClick([&] { ++b; });
    Settle();
    Tap("PanelRightSingle/Button");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(SideBarsTest, ParkingQuestionAnsweredNoKeepsTheBar) {
    Build();
    auto* bar = Interface::mPanelRightSingle.Get();
    bar->Show();
    // The tap only opens the question; the bar's fate depends on the answer, so the test goes
    // through it twice, once with Cancel and once with Ok.
    bar->onClick([bar] { bar->ToParking(); });
    Settle();
    Tap("PanelRightSingle/Button");
    EXPECT_EQ(TextOf("PanelQuestion/Question"), Localization::Get(TranslateState::CarToParking));
    Settle();
    Tap("PanelQuestion/ButtonCancel");
    Settle();
    EXPECT_TRUE(bar->gameObject()->ActiveSelf());

    // This relies on the same onClick action still being installed: running it once and answering
    // no must not use it up.
    Tap("PanelRightSingle/Button");
    Settle();
    Tap("PanelQuestion/ButtonOk");
    // There is no Settle() between the answer and this check, unlike after Cancel.
    EXPECT_FALSE(bar->gameObject()->ActiveSelf());
}

TEST_F(SideBarsTest, DeleteAsksFirst) {
    Build();
    Interface::mPanelRight->Show();
    Settle();
    // Taps() is compared with its earlier value, so only the tap on Delete counts. It rises for
    // taps a button acts on, not for each one made.
    const int before = Taps();
    Tap("PanelRight/ButtonDelete");
    EXPECT_EQ(Taps(), before + 1);
    EXPECT_TRUE(Interface::mPanelQuestion->gameObject()->ActiveSelf());
    EXPECT_EQ(TextOf("PanelQuestion/Question"), Localization::Get(TranslateState::CarDelete));
}

// The test gives the player no car. Both buttons are tapped, yet the count has to stay at 0, so
// their handlers must give up before the tap is counted.
TEST_F(SideBarsTest, ButtonsThatNeedACarDoNothingWithoutOne) {
    Build();
    Interface::mPanelLeft->Show();
    Interface::mPanelRight->Show();
    Settle();
    Tap("PanelLeft/ButtonRemove");
    Tap("PanelRight/ButtonDetached");
    EXPECT_EQ(Taps(), 0);
}

// The two ends of the range are checked, and the label is written although the bar was never shown
// here.
TEST_F(SideBarsTest, ConditionReadsInPercent) {
    Build();
    Interface::mPanelLeft->SetPercent(0);
    EXPECT_EQ(TextOf("PanelLeft/Percent/Count"), "0%");
    Interface::mPanelLeft->SetPercent(100);
    EXPECT_EQ(TextOf("PanelLeft/Percent/Count"), "100%");
}

TEST_F(SideBarsTest, HintLineAndArrow) {
    Build();
    game::Interface::SetTextDown(TranslateState::CarDelete, false);
    EXPECT_EQ(TextOf("TextDown"), Localization::Get(TranslateState::CarDelete));
    // With true the line is emptied even though a text key is passed.
    game::Interface::SetTextDown(TranslateState::CarDelete, true);
    EXPECT_EQ(TextOf("TextDown"), "");
    game::Interface::HideTextDown();
    EXPECT_FALSE(Active("TextDown"));
    // Showing and hiding act on the object, not on its text: the line becomes active again while
    // still empty.
    game::Interface::ShowTextDown();
    EXPECT_TRUE(Active("TextDown"));

    engine::Transform* parent = Object("PanelTop/ButtonOrders")->transform();
    // The doubled parent scale makes the scale check below meaningful. An arrow that kept its
    // world size when moved under this parent would get a local scale of 0.5 instead of 1.
    parent->SetLocalScale({2.0f, 2.0f, 1.0f});
    game::Interface::EnableArrow(parent, {10.0f, -40.0f}, 90.0f);
    auto* arrow = Interface::mTutorialArrow.Get();
    EXPECT_TRUE(arrow->gameObject()->ActiveSelf());
    EXPECT_EQ(arrow->Parent(), parent);
    EXPECT_EQ(arrow->LocalScale(), engine::Vector3(1.0f));
    EXPECT_EQ(arrow->AnchoredPosition(), engine::Vector2(10.0f, -40.0f));
    EXPECT_NEAR(arrow->EulerAngles().z, 90.0f, 1e-3f);
    // Disabling only deactivates the arrow. It stays under its last parent, so it would share that
    // parent's fate if the parent were destroyed.
    game::Interface::DisableArrow();
    EXPECT_FALSE(arrow->gameObject()->ActiveSelf());
    EXPECT_EQ(arrow->Parent(), parent);
}

// SetButton() has to change three things together: whether the button can be used, the alpha of
// its own image and the alpha of the icon. Enabling must restore the icon fully, not just raise
// its alpha a little.
TEST_F(SideBarsTest, DisabledButtonLookIsFaint) {
    Build();
    auto* button = Get<engine::Button>("PanelRight/ButtonDetached");
    auto* icon = Get<engine::Image>("PanelRight/ButtonDetached/Icon");
    game::Interface::SetButton(button, icon, false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_FLOAT_EQ(button->gameObject()->GetComponent<engine::Image>()->color.a, 0.2f);
    EXPECT_FLOAT_EQ(icon->color.a, 0.2f);
    game::Interface::SetButton(button, icon, true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(icon->color, engine::Color::White());
}

}  // namespace
}  // namespace bhtest
