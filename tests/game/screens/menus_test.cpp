// The menu screens played through the canvas: the workshop screen's way
// in and out, the buying screens' dialogs and purchases, the catalogue, the
// options acting live, and the developer tools' edges.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/core/Career.h"
#include "game/screens/PanelCoins.h"
#include "game/screens/PanelGameSettings.h"
#include "game/screens/PanelItemsUpgrade.h"
#include "game/screens/PanelLicense.h"
#include "game/screens/PanelOptions.h"
#include "game/screens/PanelShop.h"
#include "game/screens/PanelTest.h"
#include "game/screens/PanelTools.h"
#include "game/screens/PanelWorkshopUpgrade.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PanelBuy.h"
#include "game/ui/PanelTop.h"
#include "tests/game/screens/MenusFixture.h"
#include "tests/support/Gestures.h"
#include "tests/support/UiTap.h"

namespace bhtest {
namespace {

using game::Interface;
using game::PanelMain;
using game::Player;

// Navigation ----------------------------------------------------------------------

TEST_F(MenusTest, EveryWorkshopScreenIsReachedAndLeftByBothTables) {
    // A local type is enough here because the pairs are used in this test alone. The entry is the
    // button on the workshop menu, and the screen is the child page it must open.
    Start();
    struct Way {
        const char* entry;
        const char* screen;
    };
    // The loop opens the workshop afresh at the top of a round, because the round before it ended
    // with Home, which closes the whole screen. Entry and page names do not always match:
    // ButtonWorkshop leads to PanelWorkshopUpgrade.
    for (const Way way : {Way{"ButtonWorkshop", "PanelWorkshopUpgrade"}, Way{"ButtonTools", "PanelTools"},
                          Way{"ButtonLicense", "PanelLicense"}, Way{"ButtonShop", "PanelShop"}}) {
        OpenWorkshop();
        EXPECT_TRUE(Active("PanelWorkshop/PanelWorkshopMain")) << "every opening starts on the menu";
        EXPECT_FALSE(Home());
        const auto* nav = Get<engine::Button>("PanelTop/ButtonTasks");
        // The tasks button stands for the whole top-bar navigation here. It must be locked as soon
        // as the workshop is open, and is checked again after Home to see that the lock was
        // released.
        EXPECT_FALSE(nav->IsInteractable()) << "navigation locked while open";
        Entry(way.entry);
        EXPECT_TRUE(Active(std::string("PanelWorkshop/") + way.screen)) << way.screen;
        EXPECT_FALSE(Active("PanelWorkshop/PanelWorkshopMain"));
        EXPECT_TRUE(Home());
        // Back from a child page goes up one level to the menu, and the Home button must vanish
        // with it, because the menu itself is left by Back.
        Back();
        EXPECT_TRUE(Active("PanelWorkshop/PanelWorkshopMain")) << way.screen << " Back";
        EXPECT_FALSE(Home());
        // Back has just left the menu showing, so the same page can be entered again without
        // reopening the workshop. This second visit is for the Home way out.
        Entry(way.entry);
        Tap("PanelBottom/ButtonHome");
        Settle();
        EXPECT_FALSE(Active("PanelWorkshop")) << "Home closes the whole screen";
        EXPECT_TRUE(Get<engine::Button>("PanelTop/ButtonTasks")->IsInteractable());
    }
    // The elements screen is reached from the building the workshop stands in
    // and goes back to the buildings with Home still shown.
    OpenWorkshop();
    Entry("ButtonWorkshop");
    Tap("PanelWorkshop/PanelWorkshopUpgrade/Building1");
    Settle();
    EXPECT_TRUE(Active("PanelWorkshop/PanelItemsUpgrade"));
    Back();
    EXPECT_TRUE(Active("PanelWorkshop/PanelWorkshopUpgrade"));
    EXPECT_TRUE(Home());
    // The first Back leaves the buildings page for the menu, and the second closes the workshop
    // from the menu.
    Back();
    Back();
    EXPECT_FALSE(Active("PanelWorkshop")) << "Back on the menu closes it";
}

// Every main screen the top bar opens, and every child page of the workshop,
// keeps the rules of a main screen when the coins button is pressed over it:
// that press used to open the options over the screen, and Back, Back then
// left the screen up with no bottom bar, the navigation unlocked and the
// blocker on.
struct OverCase {
    // The name becomes the test's suffix through the generator at the end of the suite. GoogleTest
    // needs such names to be unique within the suite and made of letters, digits and underscores.
    const char* name;
    std::vector<std::string> taps;  // from the top bar in
    int backs;                      // Back presses that close it again
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as OverCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds GetParam to a fixture that already derives from testing::Test.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class CoinsOverAScreen : public MenusTest, public ::testing::WithParamInterface<OverCase> {};

// The state is recorded with the screen open, the locked coins button is pressed, and the state is
// compared. The screen is then closed step by step to see that the locks and blockers are given
// back, and last the same button is pressed with nothing open.
TEST_P(CoinsOverAScreen, KeepsTheMainScreenRules) {
    const OverCase& c = GetParam();
    Start();
    // The taps go in order and the canvas settles after each one, because a later path lies inside
    // a screen that the earlier tap opens.
    for (const std::string& tap : c.taps) {
        Tap(tap);
        Settle();
    }
    // This and the null check below are fatal: without an open screen the comparisons after the
    // coins press would hold for nothing.
    ASSERT_FALSE(PanelMain::mShowed.empty()) << "a main screen is open";
    PanelMain* open = PanelMain::mPanelSelected;
    ASSERT_NE(open, nullptr);
    // The child is compared before and after the press, so it is not asserted to be non-null.
    const PanelMain* child = PanelMain::mPanelChildSelected;
    EXPECT_EQ(Interface::mPanelTop->mBlockForce, 1);
    EXPECT_FALSE(Get<engine::Button>("PanelTop/ButtonCoins")->IsInteractable()) << "locked with the navigation";
    // The outcome of this tap is not checked, since the button has just been seen to be locked.
    // What counts is that the selected screen and child stay the same.
    bh::testing::TapWidget(*mWorld, "Canvas/PanelTop/ButtonCoins");
    Settle();
    EXPECT_EQ(PanelMain::mPanelSelected, open) << "the coins press changed the screen";
    EXPECT_EQ(PanelMain::mPanelChildSelected, child);
    // One Back too few would leave the screen in mShowed. For workshop_elements the three presses
    // go from elements to buildings, from buildings to the menu, and from the menu to closed.
    for (int i = 0; i < c.backs; ++i) Back();
    EXPECT_TRUE(PanelMain::mShowed.empty()) << "left shown";
    EXPECT_FALSE(Active("PanelBottom"));
    // Two separate blockers are checked, the one behind main screens and the general one. Either
    // of them left active would keep swallowing presses after the screen has gone.
    EXPECT_FALSE(Interface::mRaycastBlockPanel->gameObject()->ActiveSelf()) << "the screen blocker stays on";
    EXPECT_FALSE(Interface::mRaycastBlock->gameObject()->ActiveSelf());
    EXPECT_EQ(Interface::mPanelTop->mBlockForce, 0);
    EXPECT_TRUE(Get<engine::Button>("PanelTop/ButtonTasks")->IsInteractable());
    EXPECT_TRUE(Get<engine::Button>("PanelTop/ButtonCoins")->IsInteractable());
    // And the coins button, with no screen open, opens the coins.
    Tap("PanelTop/ButtonCoins");
    Settle();
    EXPECT_TRUE(Active("PanelOptions/PanelCoins"));
}

// In each row the number of Back presses equals the number of taps, because a tap goes one level
// deeper and Back climbs one. A new row has to keep that balance. The statistics row taps the bar
// itself instead of a button on it.
INSTANTIATE_TEST_SUITE_P(
    TopBar, CoinsOverAScreen,
    ::testing::Values(
        OverCase{"workshop", {"PanelTop/ButtonWorkshop"}, 1},
        OverCase{
            "workshop_buildings", {"PanelTop/ButtonWorkshop", "PanelWorkshop/PanelWorkshopMain/ButtonWorkshop"}, 2},
        OverCase{"workshop_elements",
                 {"PanelTop/ButtonWorkshop", "PanelWorkshop/PanelWorkshopMain/ButtonWorkshop",
                  "PanelWorkshop/PanelWorkshopUpgrade/Building1"},
                 3},
        OverCase{"workshop_tools", {"PanelTop/ButtonWorkshop", "PanelWorkshop/PanelWorkshopMain/ButtonTools"}, 2},
        OverCase{"workshop_licences", {"PanelTop/ButtonWorkshop", "PanelWorkshop/PanelWorkshopMain/ButtonLicense"}, 2},
        OverCase{"workshop_shop", {"PanelTop/ButtonWorkshop", "PanelWorkshop/PanelWorkshopMain/ButtonShop"}, 2},
        OverCase{"orders", {"PanelTop/ButtonOrders"}, 1}, OverCase{"tasks", {"PanelTop/ButtonTasks"}, 1},
        OverCase{"parking", {"PanelTop/ButtonParking"}, 1}, OverCase{"auctions", {"PanelTop/ButtonAuctions"}, 1},
        OverCase{"options", {"PanelTop/ButtonOptions"}, 1}, OverCase{"statistics", {"PanelTop"}, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// An open main screen locks the bar at level 1. Here the bar is already at level 2 when the
// workshop opens, and closing the workshop must give back its own lock without lowering the
// stronger one.
TEST_F(MenusTest, ALevelTwoLockOutlivesTheWorkshopScreen) {
    Start();
    Interface::mPanelTop->SetButtons(false, 2);
    // The screen is shown by a direct call, because the line above has just locked the navigation
    // that would otherwise open it.
    Interface::mPanelWorkshop->Show();
    Settle();
    Back();
    EXPECT_EQ(Interface::mPanelTop->mBlockForce, 2);
    EXPECT_FALSE(Get<engine::Button>("PanelTop/ButtonTasks")->IsInteractable());
}

TEST_F(MenusTest, OptionsReachEveryChildAndTheCoinsButtonOpensTheCoins) {
    Start();
    // The left name is the button on the options menu, the right one the page under PanelOptions.
    // They differ for Settings, which opens PanelGameSettings.
    const std::pair<const char*, const char*> ways[] = {{"Settings", "PanelGameSettings"},
                                                        {"Credits", "PanelCredits"},
                                                        {"MoreGames", "PanelMoreGames"},
                                                        {"Coins", "PanelCoins"}};
    // Both Back presses are needed in a round: the first returns to the options menu, the second
    // closes the options, which leaves the top bar free for the next round's tap.
    for (const auto& [entry, screen] : ways) {
        Tap("PanelTop/ButtonOptions");
        Settle();
        EXPECT_TRUE(Active("PanelOptions/PanelOptionsMain"));
        EXPECT_FALSE(Home());
        Tap(std::string("PanelOptions/PanelOptionsMain/") + entry);
        Settle();
        EXPECT_FALSE(Active("PanelOptions/PanelOptionsMain")) << entry;
        EXPECT_TRUE(Active(std::string("PanelOptions/") + screen)) << entry;
        Back();
        EXPECT_TRUE(Active("PanelOptions/PanelOptionsMain")) << entry;
        Back();
        EXPECT_FALSE(Active("PanelOptions")) << entry;
    }
    // The loop has left the options closed, so the bar is unlocked and the coins button can be
    // pressed from the hub.
    Tap("PanelTop/ButtonCoins");
    Settle();
    EXPECT_TRUE(Active("PanelOptions/PanelCoins"));
}

// The coins screen's start step waits for its first showing, since the
// options switch themselves off before it; it must not then close it.
TEST_F(MenusTest, TheCoinsButtonOpensTheCoinsScreenAtItsFirstUse) {
    // Nothing may show the options between Start and this tap, or the press would no longer be the
    // screen's first use.
    Start();
    Tap("PanelTop/ButtonCoins");
    Settle();
    EXPECT_TRUE(Active("PanelOptions/PanelCoins"));
    EXPECT_TRUE(Home());
    // The coins were opened straight from the bar, yet Back leads to the options menu, which was
    // not seen on the way in. The coins page is a child of the options however it was reached.
    Back();
    EXPECT_TRUE(Active("PanelOptions/PanelOptionsMain"));
    EXPECT_FALSE(Active("PanelOptions/PanelCoins"));
}

// Buying ---------------------------------------------------------------------------

TEST_F(MenusTest, ANewGamesRowsShowOwnedItemsAndLevelBadges) {
    Start();
    OpenWorkshop();
    Entry("ButtonWorkshop");
    // A badge shows the level an item still asks for, so the building the player owns at the start
    // has none, while the second one shows its level, 9.
    EXPECT_FALSE(Active("PanelWorkshop/PanelWorkshopUpgrade/Building1/Level"));
    EXPECT_TRUE(Active("PanelWorkshop/PanelWorkshopUpgrade/Building2/Level"));
    EXPECT_EQ(TextOf("PanelWorkshop/PanelWorkshopUpgrade/Building2/Level/Count"), "9");
    // The colour tag is part of the text, so the search is for the tagged piece and not for a bare
    // 0%. The rest of the sentence is left open.
    EXPECT_NE(TextOf("PanelWorkshop/PanelWorkshopUpgrade/Info").find("<color=orange>0% </color>"), std::string::npos);
    Back();
    Entry("ButtonTools");
    // The loop checks that the badges are shown, and the line after it reads the number from one
    // of them.
    for (int row : {2, 3, 5, 6})
        EXPECT_TRUE(Active("PanelWorkshop/PanelTools/Tool" + std::to_string(row) + "/Level")) << row;
    EXPECT_EQ(TextOf("PanelWorkshop/PanelTools/Tool3/Level/Count"), "16");
}

TEST_F(MenusTest, TheCoinPathAsksTwiceThenOpensTheInstantCoinScreen) {
    // The values are set before Start. Level 2 lets the second licence's buying dialog open, while
    // 5 coins fall well short of its price of 100, so the purchase must end at the shortage
    // question.
    Player::mLevel = 2;
    Player::mCash = 100;
    Player::mCoins = 5;
    Start();
    OpenWorkshop();
    Entry("ButtonLicense");
    Tap("PanelWorkshop/PanelLicense/Items/Panel/Licence2");
    Settle();
    Tap("PanelBuy/ButtonCoins");
    Settle();
    // The price is confirmed first even though it cannot be paid: the balance comes into play only
    // once Ok is pressed.
    EXPECT_EQ(TextOf("PanelQuestion/Question"), "Are you sure you want to buy it for 100 Coins?");
    Tap("PanelQuestion/ButtonOk");
    Settle();
    // The same question panel now carries the second question, so its Ok button must act for the
    // new question and not repeat the purchase.
    EXPECT_EQ(TextOf("PanelQuestion/Question"), "You don't have enough Coins! Do you want to purchase more?");
    Tap("PanelQuestion/ButtonOk");
    Settle();
    EXPECT_TRUE(Active("PanelCoinsInstant"));
    // The list counts from zero and the objects from one, so index 1 is Licence2. Walking through
    // both questions must not have marked it as bought.
    EXPECT_FALSE(game::Career::mLicences[1]->mBought);
    // Closing it over the workshop keeps the main-screen blocker for the workshop.
    Tap("PanelCoinsInstant/ButtonClose");
    Settle();
    EXPECT_FALSE(Active("PanelCoinsInstant"));
    EXPECT_TRUE(Active("PanelWorkshop"));
    EXPECT_TRUE(BlockPanelActive());
}

TEST_F(MenusTest, RowsBindForTheShorterOfRowsAndItems) {
    Start();
    // The last tool is removed after Start but before the tools page is opened. That leaves 5
    // items for 6 rows: row index 4 still gets a tool, and row index 5 must stay null instead of
    // reading past the end of the list.
    game::Career::mTools.pop_back();
    OpenWorkshop();
    Entry("ButtonTools");
    const auto& rows = Interface::mPanelTools->mItems;
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[5]->mTool, nullptr);
    EXPECT_NE(rows[4]->mTool, nullptr);
}

// Catalogue -----------------------------------------------------------------------

TEST_F(MenusTest, CatalogueLocksByLevelShowsEachKeyOnceAndReusesTiles) {
    // With level 4 a part of level 4 is open and one of level 5 is locked, which puts both sides
    // of the comparison on the pages visited below.
    Player::mLevel = 4;
    Start();
    OpenWorkshop();
    Entry("ButtonShop");
    ASSERT_EQ(Interface::mPanelShop->mItems.size(), 7u);
    auto* row = Interface::mPanelShop->mItems[0].Get();
    std::set<std::string> keys;
    std::size_t made = 0;
    // ASSERT macros return from the function they stand in, so a failed tap leaves this lambda and
    // not the whole test. That is also why the lambda must return void.
    const auto open = [&](const engine::Ref<engine::Button>& group) {
        ASSERT_TRUE(bh::testing::TapWidget(*mWorld, group->gameObject()));
        Settle();
    };
    // The groups are pointers to members, so one loop can press the six buttons of the same row
    // through the page they share.
    for (auto group :
         {&game::ShopGroupItem::mShopWheels, &game::ShopGroupItem::mShopEngine, &game::ShopGroupItem::mShopChassis,
          &game::ShopGroupItem::mShopWindow, &game::ShopGroupItem::mShopDashboard, &game::ShopGroupItem::mShopLight}) {
        open(row->*group);
        for (const auto& tile : Interface::mPanelParts->mItems) {
            // Insert reports false for a key seen before, so a part listed under two groups, or
            // twice on one page, fails here. With the count after the loop this shows that the six
            // groups divide the first model's parts without gaps or repeats.
            EXPECT_TRUE(keys.insert(tile->mPart->mPart).second) << tile->mPart->mPart;
            // Locked means strictly above the player's level. A locked tile shows its badge and a
            // picture at quarter opacity; an open one has no badge and full opacity. Both must be
            // set on every fill, as a reused tile still carries its former look.
            const bool locked = tile->mPart->mLevel > 4;
            EXPECT_EQ(tile->mIconLevel->gameObject()->ActiveSelf(), locked);
            EXPECT_FLOAT_EQ(tile->mIcon->color.a, locked ? 0.25f : 1.0f);
            if (tile->mPart->mLevel == 5) {
                EXPECT_EQ(tile->mLevel->GetText(), "5");
            }
        }
        made = std::max(made, Interface::mPanelParts->mItems.size());
        Back();
    }
    EXPECT_EQ(keys.size(), CarData::mList[0]->mParts.size());
    // Engine, Back, wheels: the wheel page takes the pooled engine tiles first.
    open(row->mShopEngine);
    Back();
    // Counted after Back, when the engine page has handed its tiles back. If 20 were pooled and
    // the wheel page needed 8, 12 would have to remain; a tile made anew would leave the pool
    // larger than that.
    const std::size_t pooled = game::PoolManager::mShopItem.size();
    open(row->mShopWheels);
    for (const auto& t : Interface::mPanelParts->mItems) EXPECT_EQ(t->mPart->mType, UnitState::Wheel);
    // With no tiles on the page the subtraction below would hold trivially, so an empty page stops
    // the test.
    ASSERT_FALSE(Interface::mPanelParts->mItems.empty());
    EXPECT_EQ(game::PoolManager::mShopItem.size(), pooled - Interface::mPanelParts->mItems.size())
        << "every wheel tile came from the pool";
    // Home, then reopening: seven rows, and another group shows only its tiles.
    Tap("PanelBottom/ButtonHome");
    Settle();
    OpenWorkshop();
    Entry("ButtonShop");
    // Still seven and not fourteen: opening the catalogue again must not add a second set of rows.
    EXPECT_EQ(Interface::mPanelShop->mItems.size(), 7u);
    open(row->mShopLight);
    for (const auto& t : Interface::mPanelParts->mItems) EXPECT_EQ(t->mPart->mType, UnitState::Light);
}

// A page wider than itself stands at its first tile and scrolls; one that
// fits stands in the middle and does not.
TEST_F(MenusTest, APageWiderThanItselfStartsAtItsFirstTileAndScrolls) {
    Player::mLevel = 4;
    Start();
    OpenWorkshop();
    Entry("ButtonShop");
    auto* page = Interface::mPanelParts.Get();
    auto* row = Interface::mPanelShop->mItems[0].Get();
    struct Case {
        // A pointer to the member that holds the group's button, so that a case can be applied to
        // whichever row is at hand.
        engine::Ref<engine::Button> game::ShopGroupItem::*group;
        bool wide;
    };
    for (const Case& c :
         {Case{&game::ShopGroupItem::mShopEngine, true}, Case{&game::ShopGroupItem::mShopLight, false}}) {
        ASSERT_TRUE(bh::testing::TapWidget(*mWorld, (row->*c.group)->gameObject()));
        Settle();
        // Both widths are read after settling, because the content's width depends on the tiles
        // just placed in it.
        const float content = page->mItemsContent->GetRect().width;
        const float width = page->mRect->GetRect().width;
        // The test relies on the first model having many engine parts and few lights. If the
        // catalogue changes so that this no longer holds, it stops here and not at a puzzling
        // position below.
        ASSERT_EQ(content > width, c.wide) << content << " in " << width;
        // The content is centred on the page, so half of the excess hangs out on the left. Moving
        // it right by that half lines up the left edges: 1000 in a page of 600 gives (1000 - 600)
        // * 0.5 = 200.
        const engine::Vector2 expected =
            c.wide ? engine::Vector2((content - width) * 0.5f, 0.0f) : engine::Vector2(0.0f, 0.0f);
        EXPECT_EQ(page->mItemsContent->AnchoredPosition(), expected);
        EXPECT_EQ(page->mScroll->Enabled(), c.wide);
        EXPECT_TRUE(Home()) << "a page shows Home";
        Back();
        EXPECT_TRUE(Active("PanelWorkshop/PanelShop")) << "Back on the page returns to the catalogue";
        EXPECT_TRUE(Home());
    }
    Back();
    EXPECT_TRUE(Active("PanelWorkshop/PanelWorkshopMain")) << "Back on the catalogue returns to the menu";
    EXPECT_FALSE(Home());
}

// Names and locks are taken when a page is filled; every model is browsable,
// licensed or not.
TEST_F(MenusTest, ALevelGainedShowsAtTheNextFillAndUnlicensedModelsBrowse) {
    Player::mLevel = 4;
    Start();
    OpenWorkshop();
    Entry("ButtonShop");
    auto* last = Interface::mPanelShop->mItems[6].Get();
    // The seventh model must be unlicensed, or opening its parts would say nothing about browsing
    // without a licence.
    ASSERT_FALSE(game::Career::mLicences[6]->mBought);
    // The seventh row lies below the fold: the player drags the list up first.
    const auto openEngine = [&] {
        // The position is measured on each call, since the list may still be where an earlier drag
        // left it. Then no second drag is needed.
        const engine::Vector2 at = bh::testing::WidgetScreenCenter(last->mShopEngine->gameObject());
        if (at.y < 60.0f) {
            const engine::Vector2 from =
                bh::testing::WidgetScreenCenter(Interface::mPanelShop->mItems[3]->gameObject());
            // Screen y grows upwards, so a positive offset drags the list up. A button at y = -40
            // gives a drag of 120 - (-40) = 160, which brings it to about 120 if the list follows
            // the pointer.
            Drag(*mWorld, from, from + engine::Vector2(0.0f, 120.0f - at.y));
            Settle();
        }
        ASSERT_TRUE(bh::testing::TapWidget(*mWorld, last->mShopEngine->gameObject()))
            << "the seventh row's engine button";
        Settle();
    };
    openEngine();
    ASSERT_FALSE(Interface::mPanelParts->mItems.empty()) << "the seventh model's engine parts";
    const game::ShopItem* tile = nullptr;
    for (const auto& t : Interface::mPanelParts->mItems)
        if (t->mPart->mLevel > 4) tile = t.Get();
    ASSERT_NE(tile, nullptr);
    // The part is kept instead of the tile, because Back returns the tiles to the pool and the
    // next fill may bind this part to another one.
    const UnitData* part = tile->mPart;
    EXPECT_TRUE(tile->mIconLevel->gameObject()->ActiveSelf());
    // Set to exactly the part's level, the lowest at which it opens, so the refilled page also
    // tests the edge of the comparison.
    Player::mLevel = part->mLevel;
    EXPECT_TRUE(tile->mIconLevel->gameObject()->ActiveSelf()) << "not redrawn by itself";
    Back();
    openEngine();
    for (const auto& t : Interface::mPanelParts->mItems)
        if (t->mPart == part) {
            EXPECT_FALSE(t->mIconLevel->gameObject()->ActiveSelf()) << "a part of exactly the player's level is open";
            EXPECT_FLOAT_EQ(t->mIcon->color.a, 1.0f);
        }
}

TEST_F(MenusTest, ShowInstantOpensTheWorkshopStraightOnTheCatalogue) {
    Start();
    Interface::mPanelShop->ShowInstant();
    Settle();
    EXPECT_TRUE(Active("PanelWorkshop/PanelShop"));
    EXPECT_FALSE(Active("PanelWorkshop/PanelWorkshopMain"));
    EXPECT_TRUE(Home());
    // The selected child must be the catalogue itself. Back works from this selection, and it
    // leads to the workshop menu although that menu was skipped on the way in.
    EXPECT_EQ(PanelMain::mPanelChildSelected.Get(), Interface::mPanelShop.Get());
    EXPECT_EQ(Interface::mPanelShop->mItems.size(), 7u);
    EXPECT_FALSE(Get<engine::Button>("PanelTop/ButtonTasks")->IsInteractable()) << "locked as the workshop is";
    Back();
    EXPECT_TRUE(Active("PanelWorkshop/PanelWorkshopMain"));
}

TEST_F(MenusTest, GridPagesBuildTheirTilesOnce) {
    Start();
    // The workshop is shown first so that the grid page is switched on under an active parent.
    Interface::mPanelWorkshop->Show();
    auto* page = mCanvas->transform()->Find("PanelWorkshop/PanelShopWheels");
    ASSERT_NE(page, nullptr);
    // Switching on, off and on again gives the page two chances to build. A second build would
    // leave 72 tiles and not 36.
    page->gameObject()->SetActive(true);
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    const engine::Transform* items = page->Find("ScrollView/Items");
    EXPECT_EQ(items->ChildCount(), 36);
    EXPECT_FLOAT_EQ(static_cast<const engine::RectTransform*>(items)->SizeDelta().x, 2610.0f);
}

// Options ---------------------------------------------------------------------------

TEST_F(MenusTest, QualityButtonsSetTheLevelAndOneGreenButtonWithATapOnlyWhenShown) {
    Start();
    // Tap counts are compared as differences, so whatever was counted during Start does not
    // matter.
    const int silent = Taps();
    Player::mQuality = 2;
    Player::SetQuality();
    EXPECT_EQ(Taps(), silent) << "the start applies it silently";
    EXPECT_EQ(engine::Platform::QualityLevel(), 2);
    Tap("PanelTop/ButtonOptions");
    Settle();
    Tap("PanelOptions/PanelOptionsMain/Settings");
    Settle();
    auto* settings = Interface::mPanelGameSettings.Get();
    const char* buttons[] = {"ButtonLow", "ButtonMedium", "ButtonHigh"};
    // The index is both the button's place in the array and the quality level it sets. The level
    // starts at 2 and the presses go 0, 1, 2, so each press is a real change.
    for (int q = 0; q < 3; ++q) {
        const int before = Taps();
        Tap(std::string("PanelOptions/PanelGameSettings/Graphic/") + buttons[q]);
        EXPECT_EQ(Taps(), before + 1);
        EXPECT_EQ(Player::mQuality, q);
        EXPECT_EQ(engine::Platform::QualityLevel(), q);
        int green = 0;
        // Counting the green buttons, instead of checking the pressed one, also catches a former
        // choice that was not coloured back.
        for (const auto* b : {&settings->mButtonLow, &settings->mButtonMedium, &settings->mButtonHigh})
            if ((*b)->gameObject()->GetComponent<engine::Image>()->color == settings->mColorGreen) ++green;
        EXPECT_EQ(green, 1);
    }
}

TEST_F(MenusTest, ADragOnEachSliderSetsItsVolumeThatFrame) {
    Start();
    Tap("PanelTop/ButtonOptions");
    Settle();
    Tap("PanelOptions/PanelOptionsMain/Settings");
    Settle();
    for (const char* slider : {"SliderMusic", "SliderSounds"}) {
        engine::GameObject* go = Object(std::string("PanelOptions/PanelGameSettings/") + slider);
        const engine::Vector2 c = bh::testing::WidgetScreenCenter(go);
        // Queued input is taken up when a frame runs. The press needs a frame of its own before
        // the move, or there would be no drag to follow.
        engine::Input::QueueMouseMove(c);
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseMove({c.x + 250.0f, c.y});
        Frames(1);
        // The value is read with the button still held, so a slider that applied its volume on
        // release would fail.
        const float value = std::string(slider) == "SliderMusic" ? Player::mMusic : Player::mSound;
        EXPECT_GT(value, 0.8f) << slider;
        const auto& source = std::string(slider) == "SliderMusic" ? game::Audio::mMusic : game::Audio::mSound;
        // The source may be absent, and then the stored volume alone is checked.
        if (source) {
            EXPECT_FLOAT_EQ(source->Volume(), value);
        }
        // The release gets its own frame, so that the second slider starts with a fresh press.
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
}

// Developer tools --------------------------------------------------------------------

TEST_F(MenusTest, FramesWithoutTimeAreSkippedAndTheRateIsColoured) {
    Start();
    // The probe is built by hand because the real frame-rate text exists in the editor only. Its
    // text and interval must be set before the first step.
    engine::GameObject* go = engine::GameObject::Create("FPSProbe");
    auto* text = go->AddComponent<engine::Text>();
    auto* fps = go->AddComponent<game::FPS>();
    fps->mFps = text;
    fps->timeleft = 0.5f;
    // A frame of zero length must be skipped, since a rate derived from it would divide by zero
    // and spoil the average that follows.
    fps->Step(0.0f, 1.0f, 0.0);
    // Thirty frames of 1/60 s use up the half second, which makes the text refresh. The clock
    // value 61.0 is shown as 1:01, with the seconds padded to two digits.
    for (int i = 0; i < 30; ++i) fps->Step(1.0f / 60.0f, 1.0f, 61.0);
    EXPECT_EQ(text->GetText(), "60.00 FPS\nTime: 1:01");
    EXPECT_EQ(text->color, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Thirteen frames of 0.04 s make 0.52 s, just over the interval, while twelve would stop at
    // 0.48 s. An hour reads 60:00, as the minutes do not roll over into hours.
    for (int i = 0; i < 13; ++i) fps->Step(1.0f / 25.0f, 1.0f, 3600.0);
    EXPECT_EQ(text->GetText(), "25.00 FPS\nTime: 60:00");
}

TEST_F(MenusTest, TheTyreTestWithoutACarDoesNothingAndCloses) {
    Start();
    auto* panel = mCanvas->transform()->Find("PanelTest")->gameObject()->GetComponent<game::PanelTest>();
    panel->Show();
    Settle();
    // No car has been chosen when the button is pressed, so its handler must cope with that and
    // still close the panel.
    Tap("PanelTest/ButtonTestVulcanization");
    Settle();
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_FALSE(panel->mButtonTestCar->ActiveSelf()) << "editor-only buttons hidden on the desktop";
}

}  // namespace
}  // namespace bhtest
