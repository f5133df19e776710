// The three screen kinds played through the real canvas: shown lists,
// blockers and their alphas, the hide animations ending the screens, and
// the bottom bar's Back and Home routing.

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PanelBottom.h"
#include "game/workshop/SideBars.h"
#include "tests/game/ui/UiFixture.h"

namespace bhtest {
namespace {

using game::Interface;
using game::Panel;
using game::PanelMain;

// Plays popups, main screens and a side bar by calling Show and Hide or tapping buttons, and
// checks each step twice where timing matters: at once for flags and blocker alpha, and after
// Settle for what the end of the hide animation does. The main screen tests add a small menu of
// one screen and two pages. Their Back methods write their names into this list, so a test can
// tell which one the bottom bar called. Popups and main screens have separate shown lists and
// separate blockers.
std::vector<std::string> gBacks;

// A top-level screen with a menu: its first page opens with it.
class MenuScreen : public PanelMain {
    BH_COMPONENT(MenuScreen)

public:
    engine::Ref<PanelMain> mFirst;
    // Registers itself as the selected screen after the base show. Home does nothing without a
    // selected screen, so leaving this out would make the menu impossible to close.
    void Show() override {
        PanelMain::Show();
        mPanelSelected = this;
        if (mFirst) SelectChildPanelNoHome(mFirst);
    }
    void Back() override {
        gBacks.push_back(Name());
        Home();
    }
};

// Back climbs one level. Without a parent it closes the whole screen; towards the first page it
// switches the Home button off, as Back alone closes from there; towards any other parent it keeps
// Home visible.
class MenuPage : public PanelMain {
    BH_COMPONENT(MenuPage)

public:
    engine::Ref<PanelMain> mParent;  // null on the first page
    // The page that is shown without the Home button. The first page names itself here.
    engine::Ref<PanelMain> mFirst;
    void Back() override {
        gBacks.push_back(Name());
        if (!mParent)
            Home();
        else if (mParent == mFirst)
            SelectChildPanelNoHome(mParent);
        else
            SelectChildPanel(mParent);
    }
};

// The animator and the place on the canvas are ready before the caller adds its panel component to
// the returned object. The main screen layer puts it under the bottom bar.
engine::GameObject* Screen(engine::GameObject* canvas, const char* name) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
    static_cast<engine::RectTransform*>(go->transform())->Stretch();
    go->AddComponent<engine::Animator>()->SetController(engine::animators::Popup());
    content::AddToCanvas(canvas, go, content::CanvasLayer::MainScreen);
    return go;
}

class PanelsTest : public UiFixture {
protected:
    void BuildWithMenu() {
        // The list is global and would otherwise still hold names from the test before.
        gBacks.clear();
        Build([this](engine::GameObject* canvas) {
            mMenu = Screen(canvas, "Menu")->AddComponent<MenuScreen>();
            mPage1 = Screen(canvas, "Page1")->AddComponent<MenuPage>();
            mPage2 = Screen(canvas, "Page2")->AddComponent<MenuPage>();
            // Page1 is the first page and has no parent; Page2 sits below it. Back from Page2
            // therefore leads to Page1, and Back from Page1 closes the menu.
            mMenu->mFirst = mPage1;
            mPage1->mFirst = mPage1;
            mPage2->mFirst = mPage1;
            mPage2->mParent = mPage1;
        });
    }
    game::PanelQuestion* Question() const { return Interface::mPanelQuestion; }
    game::PanelInfo* Info() const { return Interface::mPanelInfo; }

    // Set only by BuildWithMenu(). In tests that call plain Build() these stay null.
    MenuScreen* mMenu = nullptr;
    MenuPage* mPage1 = nullptr;
    MenuPage* mPage2 = nullptr;
};

// Popups ---------------------------------------------------------------------

TEST_F(PanelsTest, PopupShowsOnceDimsAndLeavesOnlyWhenItsHideEnds) {
    Build();
    Question()->Show();
    // The second Show must not add another entry, or a single hide would leave the popup listed
    // and the blocker on.
    Question()->Show();
    EXPECT_EQ(Panel::mShowed.size(), 1u);
    EXPECT_TRUE(BlockActive());
    EXPECT_FLOAT_EQ(BlockAlpha(), 0.6f);
    Settle();

    Question()->Hide();
    EXPECT_FALSE(State(Question()));
    // Transparent at once, still catching touches while the hide plays.
    EXPECT_TRUE(BlockActive());
    // The alpha drops when the hide starts, but the blocker object goes off only when it ends. In
    // between the screen looks free while taps are still caught.
    EXPECT_FLOAT_EQ(BlockAlpha(), 0.0f);
    EXPECT_TRUE(Panel::IsShowed(Question()));
    EXPECT_TRUE(Question()->gameObject()->ActiveSelf());

    Settle();
    EXPECT_FALSE(Question()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Panel::mShowed.empty());
    EXPECT_FALSE(BlockActive());
    // Off, but dimmed again for the next popup.
    EXPECT_FLOAT_EQ(BlockAlpha(), 0.6f);
}

TEST_F(PanelsTest, BlockerStaysDimWhileAnotherPopupIsListed) {
    Build();
    Info()->Show();
    Question()->Show();
    Info()->Hide();
    // The information box is on its way out, but the question is still listed, so the dimming must
    // not flicker off between the two.
    EXPECT_FLOAT_EQ(BlockAlpha(), 0.6f);
    Settle();
    EXPECT_EQ(Panel::mShowed.size(), 1u);
    EXPECT_TRUE(BlockActive());

    Question()->Hide();
    // Now the last listed popup is leaving, and the blocker turns transparent straight away.
    EXPECT_FLOAT_EQ(BlockAlpha(), 0.0f);
    Settle();
    EXPECT_FALSE(BlockActive());
}

TEST_F(PanelsTest, PopupShownAgainDuringItsHideStaysUp) {
    Build();
    Question()->Show();
    Settle();
    Question()->Hide();
    Frames(2);
    // The hide has begun but not ended. Showing again must keep its end from switching the popup
    // off, so Settle runs well past that moment.
    Question()->Show();
    Settle();
    EXPECT_TRUE(Question()->gameObject()->ActiveSelf());
    EXPECT_TRUE(State(Question()));
    EXPECT_TRUE(Panel::IsShowed(Question()));
}

TEST_F(PanelsTest, PopupWithoutAnimatorEndsItsHideAtOnce) {
    Build();
    engine::DestroyImmediate(Info()->gameObject()->GetComponent<engine::Animator>());
    // Clears the panel's own reference as well, so that it finds no animator at all. With no
    // animation to wait for, Hide has to finish everything before it returns.
    Info()->mAnimator = nullptr;
    Info()->Show();
    Info()->Hide();
    EXPECT_FALSE(Info()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Panel::mShowed.empty());
    EXPECT_FALSE(BlockActive());
}

TEST_F(PanelsTest, PopupHiddenBeforeItsShowBeganLeavesTheListAtOnce) {
    Build();
    Info()->Show();
    Info()->Hide();  // same frame: no show, so no hide to end it
    EXPECT_FALSE(Info()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Panel::mShowed.empty());
    EXPECT_FALSE(BlockActive());
}

TEST_F(PanelsTest, HideOfAnInactivePopupLeavesItAlone) {
    Build();
    // It was never shown, so there is no entry to remove and no blocker to release.
    Info()->Hide();
    EXPECT_FALSE(Info()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Panel::mShowed.empty());
    EXPECT_FALSE(BlockActive());
}

TEST_F(PanelsTest, TutorialBoxNeitherListsNorBlocks) {
    Build();
    auto* box = Interface::mPanelTutorial.Get();
    box->Show();
    EXPECT_TRUE(box->gameObject()->ActiveSelf());
    EXPECT_TRUE(State(box));
    // The tutorial box leaves the game behind it usable, so it stays out of the list that keeps
    // the popup blocker on.
    EXPECT_TRUE(Panel::mShowed.empty());
    EXPECT_FALSE(BlockActive());
    box->Hide();
    Settle();
    EXPECT_FALSE(box->gameObject()->ActiveSelf());
    EXPECT_FALSE(BlockActive());
}

// Main screens ----------------------------------------------------------------

TEST_F(PanelsTest, MainScreenBringsTheBarAndHomeEmptiesTheListAfterTheHides) {
    BuildWithMenu();
    mMenu->Show();
    EXPECT_EQ(PanelMain::mPanelSelected.Get(), mMenu);
    EXPECT_TRUE(PanelMain::IsShowed(mMenu));
    EXPECT_TRUE(PanelMain::IsShowed(Interface::mPanelBottom));
    EXPECT_TRUE(PanelMain::IsShowed(mPage1));
    EXPECT_TRUE(State(mMenu));
    EXPECT_TRUE(State(Interface::mPanelBottom));
    EXPECT_TRUE(BlockPanelActive());
    // The menu opened its first page through SelectChildPanelNoHome, so only Back is offered.
    EXPECT_FALSE(Active("PanelBottom/ButtonHome"));
    Settle();

    Tap("PanelBottom/ButtonBack");
    // Page1 is the selected child, so the bar calls its Back and not the menu's.
    EXPECT_EQ(gBacks, std::vector<std::string>{"Page1"});
    EXPECT_FALSE(State(mMenu));
    EXPECT_FALSE(State(Interface::mPanelBottom));
    EXPECT_FALSE(PanelMain::mShowed.empty());  // until the animations end
    Settle();
    EXPECT_TRUE(PanelMain::mShowed.empty());
    EXPECT_FALSE(BlockPanelActive());
    EXPECT_FALSE(mMenu->gameObject()->ActiveSelf());
    // The child selection is cleared, or the next screen's Back button would be routed to a page
    // that is no longer shown.
    EXPECT_EQ(PanelMain::mPanelChildSelected.Get(), nullptr);
    EXPECT_EQ(PanelMain::mPanelSelected.Get(), mMenu);  // the bar's hide keeps it
    EXPECT_EQ(Taps(), 1);
}

// One press of Back: what is selected before it, whose Back must run, and what is left afterwards.
struct BackCase {
    const char* name;
    int child;  // 0 none, 1 first page, 2 deeper page
    const char* backRuns;
    bool closes;
    int childAfter;
    bool homeAfter;
};

// PanelsTest already derives from the test base class, so only the parameter interface is added.
class BackRouting : public PanelsTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackRouting, GoesToTheChildPageWhenOneIsSelected) {
    const BackCase& c = GetParam();
    BuildWithMenu();
    // Keeps the menu from opening Page1 by itself, so that the case alone decides which child is
    // selected.
    mMenu->mFirst = nullptr;
    mMenu->Show();
    if (c.child == 1) PanelMain::SelectChildPanelNoHome(mPage1);
    if (c.child == 2) PanelMain::SelectChildPanel(mPage2);
    Settle();

    Tap("PanelBottom/ButtonBack");
    EXPECT_EQ(gBacks, std::vector<std::string>{c.backRuns});
    // Read before Settle: the menu's flag falls within the tap, while the shown list below empties
    // only after the animations.
    EXPECT_EQ(!State(mMenu), c.closes);
    Settle();
    PanelMain* expected = c.childAfter == 1 ? static_cast<PanelMain*>(mPage1) : nullptr;
    EXPECT_EQ(PanelMain::mPanelChildSelected.Get(), expected);
    EXPECT_EQ(Active("PanelBottom/ButtonHome"), c.homeAfter);
    EXPECT_EQ(PanelMain::mShowed.empty(), c.closes);
}

// In the last case Page2 is selected with Home visible. Its Back finds that the parent is the
// first page and selects Page1 without Home, so the menu stays open, the child is 1 and the Home
// button is gone.
INSTANTIATE_TEST_SUITE_P(Pages, BackRouting,
                         ::testing::Values(BackCase{"root_closes", 0, "Menu", true, 0, false},
                                           BackCase{"first_page_closes", 1, "Page1", true, 0, false},
                                           BackCase{"deeper_page_returns_to_first", 2, "Page2", false, 1, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PanelsTest, ChildPageTurnsTheMainBlockerOnAgainAndShowsHome) {
    BuildWithMenu();
    mMenu->mFirst = nullptr;
    mMenu->Show();
    PanelMain::SelectChildPanel(mPage1);
    EXPECT_TRUE(Active("PanelBottom/ButtonHome"));
    // A page hidden while its screen is still shown keeps the blocker on ...
    mPage1->HideSilent();
    EXPECT_TRUE(BlockPanelActive());
    EXPECT_TRUE(PanelMain::IsShowed(mMenu));
    // ... and the next child page keeps it on too.
    PanelMain::SelectChildPanel(mPage2);
    EXPECT_TRUE(BlockPanelActive());
}

TEST_F(PanelsTest, HomeButtonClosesTheScreenAndTheBar) {
    BuildWithMenu();
    mMenu->mFirst = nullptr;
    mMenu->Show();
    PanelMain::SelectChildPanel(mPage1);
    Settle();
    const int before = Taps();
    Tap("PanelBottom/ButtonHome");
    EXPECT_EQ(Taps(), before + 1);
    Settle();
    EXPECT_TRUE(PanelMain::mShowed.empty());
    EXPECT_FALSE(BlockPanelActive());
    // Home closes the screen directly and runs no page's Back.
    EXPECT_TRUE(gBacks.empty());
}

TEST_F(PanelsTest, HomeWithoutASelectedScreenDoesNothing) {
    BuildWithMenu();
    // Shows the bar alone, which selects no screen. Home must then leave the bar up too.
    Interface::mPanelBottom->Show();
    Settle();
    Interface::mPanelBottom->Home();
    Settle();
    EXPECT_TRUE(State(Interface::mPanelBottom));
    EXPECT_TRUE(PanelMain::IsShowed(Interface::mPanelBottom));
}

// Side bars -------------------------------------------------------------------

TEST_F(PanelsTest, SideBarVanishesAtOnceAndSlidesInAgain) {
    Build();
    auto* bar = Interface::mPanelRightSingle.Get();
    bar->Show();
    EXPECT_TRUE(bar->gameObject()->ActiveSelf());
    EXPECT_TRUE(State(bar));
    Settle();
    bar->Hide();
    // No Settle here: a side bar has a show animation but no hide animation, so it is off as soon
    // as Hide returns.
    EXPECT_FALSE(bar->gameObject()->ActiveSelf());
    bar->Show();
    EXPECT_TRUE(bar->gameObject()->ActiveSelf());
    EXPECT_TRUE(State(bar));
    // Side bars use neither list, so an open bar cannot keep a blocker on.
    EXPECT_TRUE(Panel::mShowed.empty());
    EXPECT_TRUE(PanelMain::mShowed.empty());
}

}  // namespace
}  // namespace bhtest
