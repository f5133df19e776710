// The buying and choosing flows of the workshop screens as one table: each
// case taps its way to a row through the canvas, checks the dialog the row
// opens (the buy dialog's title, its information text and its price
// buttons, or the change question's text), answers it and checks what the
// answer changed. Windows Phone rows offer no coin price. What needs the 3D
// workshop (a tier installed, a building rebuilt, a piece placed) is played
// in the main scene (menus_game_test.cpp).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/workshop/Building.h"
#include "tests/game/screens/MenusFixture.h"

namespace bhtest {
namespace {

using game::Career;
using game::Player;

// What must be open after a row's last tap. None is a check too: both the buy dialog and the
// question must then be closed.
enum class Dialog { None, Buy, Question };
// How the dialog is answered. Cash and Coins press the buy dialog's buttons, Yes and No the
// question's, so a row must pair its answer with the right dialog. None leaves things as the last
// tap left them.
enum class Answer { None, Cash, Coins, Yes, No };

// The four prefixes end in a slash, so a row's path is the prefix followed directly by the item's
// name.
constexpr const char* kBuildings = "PanelWorkshop/PanelWorkshopUpgrade/";
constexpr const char* kElements = "PanelWorkshop/PanelItemsUpgrade/Panel/Items/";
constexpr const char* kTools = "PanelWorkshop/PanelTools/";
constexpr const char* kLicences = "PanelWorkshop/PanelLicense/Items/Panel/";

// Declared early because a case's check takes the fixture, while the fixture in turn takes the
// case as its parameter type.
class Flows;

// One row of the table. The defaults describe a new player at level 1 with 20000 cash, no dialog
// and no answer, so a row states just what differs. The rows use designated initialisers, which
// must follow the order of the fields: moving a field here breaks the rows that name it.
struct FlowCase {
    const char* name;
    int level = 1;
    int cash = 20000;
    std::function<void()> career = nullptr;  // owned items before the game starts
    std::vector<std::string> taps = {};      // after the top bar's workshop button
    Dialog dialog = Dialog::None;
    // Does double duty: it is compared with the buy dialog's title or with the question's text,
    // depending on the expected dialog.
    const char* title = "";  // the buy dialog's title, or the question
    const char* info = "";   // the buy dialog's information text
    // False for items that are already owned or still above the player's level, where the dialog
    // informs and offers nothing to buy.
    bool prices = false;     // the cash and coin buttons
    // Says whether the cash button takes a tap. It is looked at just when prices is set.
    bool affordable = true;
    Answer answer = Answer::None;
    std::function<void(Flows&)> check = nullptr;
    engine::PlatformKind platform = engine::PlatformKind::Desktop;
};
// Lets GoogleTest print a failed row by its name; the struct holds callables that have no useful
// printed form.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

// The using lines make the inherited lookups public, since the checks are lambdas outside the
// class and could not call protected members. One fixture object lives for one row, so the values
// stored in it belong to that row alone.
class Flows : public MenusTest, public ::testing::WithParamInterface<FlowCase> {
public:
    using MenusTest::Active;
    using MenusTest::Get;
    using MenusTest::Object;
    using MenusTest::TextOf;

    // Green marks the chosen row. The colour must match exactly, and a path without an image gives
    // false, so a mistyped path fails the expectation instead of crashing the test.
    bool Green(const std::string& row) const {
        auto* image = Get<engine::Image>(row);
        return image != nullptr && image->color == engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    }
    // White marks a row that is not the chosen one. It is checked for itself, because a missing
    // image would also count as not green.
    bool White(const std::string& row) const {
        auto* image = Get<engine::Image>(row);
        return image != nullptr && image->color == engine::Color::White();
    }
    // An owned row has the normal button picture and shows neither a required level nor a cash
    // price. All three must hold, because the picture alone does not show that the labels went
    // away after a purchase.
    bool Owned(const std::string& row) const {
        auto* image = Get<engine::Image>(row);
        return image != nullptr && image->sprite == game::Content::mButtonNormal && !Active(row + "/Level") &&
               !Active(row + "/Cash");
    }
    // The workshop bonus just before the answer, so a check can state the gain and need not know
    // the starting value.
    int mBonus = 0;
    int mCash = 0;
};

TEST_P(Flows, TheRowsDialogAndItsAnswer) {
    const FlowCase& c = GetParam();
    engine::Platform::SetKind(c.platform);
    // Runs before the level and the cash are set, so a row that wrote either here would lose it;
    // coins and owned items stay as written. It also runs before Start, so the screens are built
    // with those items already owned.
    if (c.career) c.career();
    Player::mLevel = c.level;
    Player::mCash = c.cash;
    Start();
    OpenWorkshop();
    // Each tap settles before the next, because the next button usually sits on a page that the
    // previous tap opens.
    for (const std::string& path : c.taps) {
        Tap(path);
        Settle();
    }
    // Taken after the way in and before the answer, so a difference seen by the check comes from
    // the answer alone.
    mBonus = Player::mWorkshopBonus;
    mCash = Player::mCash;
    switch (c.dialog) {
        case Dialog::None:
            EXPECT_FALSE(Active("PanelBuy"));
            EXPECT_FALSE(Active("PanelQuestion"));
            break;
        case Dialog::Question:
            // Stops the row if the dialog is missing: its text and its buttons could not be
            // checked or pressed. The same holds for the buy dialog below.
            ASSERT_TRUE(Active("PanelQuestion"));
            EXPECT_FALSE(Active("PanelBuy"));
            EXPECT_EQ(TextOf("PanelQuestion/Question"), c.title);
            break;
        case Dialog::Buy: {
            ASSERT_TRUE(Active("PanelBuy"));
            EXPECT_EQ(TextOf("PanelBuy/Title"), c.title);
            EXPECT_EQ(TextOf("PanelBuy/Info"), c.info);
            EXPECT_EQ(Active("PanelBuy/ButtonCash"), c.prices);
            // On Windows Phone the cash button stands alone, so the coin button needs both a price
            // to show and another platform.
            EXPECT_EQ(Active("PanelBuy/ButtonCoins"), c.prices && c.platform != engine::PlatformKind::WindowsPhone);
            // Without prices there is no button whose state could be compared, so the
            // affordability checks are skipped.
            if (!c.prices) break;
            const auto* cash = Get<engine::Button>("PanelBuy/ButtonCash");
            EXPECT_EQ(cash->IsInteractable(), c.affordable);
            // A price the player cannot pay stays visible but takes no taps and is drawn at a
            // quarter of its opacity. Both signs are checked, since a button could be dimmed and
            // still work.
            EXPECT_FLOAT_EQ(cash->gameObject()->GetComponent<engine::Image>()->color.a, c.affordable ? 1.0f : 0.25f);
            break;
        }
    }
    switch (c.answer) {
        case Answer::None:
            break;
        case Answer::Cash:
            // The tap is made even if the button is dimmed: the row that is short of cash relies
            // on it having no effect.
            Tap("PanelBuy/ButtonCash");
            break;
        case Answer::Coins:
            // A coin purchase has one step more than a cash purchase: a question has to be
            // confirmed first, and it needs time to open before it can be tapped.
            Tap("PanelBuy/ButtonCoins");
            Settle();
            Tap("PanelQuestion/ButtonOk");
            break;
        case Answer::Yes:
            Tap("PanelQuestion/ButtonOk");
            break;
        case Answer::No:
            Tap("PanelQuestion/ButtonCancel");
            break;
    }
    // Lets the dialog close and the rows repaint before the check reads them.
    Settle();
    if (c.check) c.check(*this);
}

// Full paths and not prefixes: the rows tap them as they are, the checks read their colours, and
// one row appends the name of a label below them.
const std::string kBuilding1 = std::string(kBuildings) + "Building1";
const std::string kBuilding2 = std::string(kBuildings) + "Building2";

// Index 1 is the second building. It is marked as owned but not chosen, which is the state that
// turns a tap on it into the change question instead of the buy dialog.
void SecondBuildingOwned() { Career::mBuildings[1]->mBought = true; }
// Index 1 of the first building's floors is the row Grade1, which the dialogs title as level 2.
// The lowest floor, Grade0, stays the one in use.
void FloorGrade1Owned() { Career::mBuildings[0]->mFloor[1]->mBought = true; }

// A row's state decides what a tap opens, and most groups walk through those states: below the
// level the dialog names the level and shows no prices, at the level it offers prices, for an
// owned item not in use it asks whether to change, and for the item in use it informs. The rows
// share no state, as each starts from the fixture's fresh player.
INSTANTIATE_TEST_SUITE_P(
    Rows, Flows,
    ::testing::Values(
        // Buildings ------------------------------------------------------------------------
        FlowCase{.name = "building2_below_its_level",
                 .level = 8,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding2},
                 .dialog = Dialog::Buy,
                 .title = "Prestigious workshop",
                 .info = "Required Player Level:  9\nAdditional bonus for the Workshop:  +28%"},
        FlowCase{.name = "building2_bought_for_cash",
                 .level = 9,
                 .cash = 60000,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding2},
                 .dialog = Dialog::Buy,
                 .title = "Prestigious workshop",
                 .info = "Additional bonus for the Workshop:  +28%",
                 .prices = true,
                 .answer = Answer::Cash,
                 .check =
                     [](Flows& flow) {
                         // The gain matches the +28% that the dialog promised.
                         EXPECT_EQ(Player::mWorkshopBonus, flow.mBonus + 28);
                         // 60000 less the price of 50000.
                         EXPECT_EQ(Player::mCash, 10000);
                         EXPECT_TRUE(Career::mBuildings[1]->mBought);
                         // The same building is written in two ways: the selected index counts
                         // from 0 and the stored workshop number from 1, so the second building is
                         // 1 in the first and 2 in the second.
                         EXPECT_EQ(game::Building::mSelected, 1);
                         EXPECT_EQ(Career::mWorkshopSet, 2);
                         // Buying also chooses: the mark moves to the new building and leaves the
                         // old one, with no question in between.
                         EXPECT_TRUE(flow.Green(kBuilding2));
                         EXPECT_TRUE(flow.White(kBuilding1));
                         EXPECT_TRUE(flow.Owned(kBuilding2));
                     }},
        FlowCase{.name = "building_change_yes",
                 .level = 9,
                 .career = SecondBuildingOwned,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding2},
                 .dialog = Dialog::Question,
                 .title = "Do you want to choose this workshop?",
                 .answer = Answer::Yes,
                 .check =
                     [](Flows& flow) {
                         EXPECT_EQ(Career::mWorkshopSet, 2);
                         // The bonus belongs to the purchase. Choosing a building that was already
                         // owned moves the mark but must not count its 28 a second time.
                         EXPECT_EQ(Player::mWorkshopBonus, flow.mBonus) << "a change adds nothing";
                         EXPECT_TRUE(flow.Green(kBuilding2));
                         EXPECT_TRUE(flow.White(kBuilding1));
                     }},
        FlowCase{.name = "building_change_no",
                 .level = 9,
                 .career = SecondBuildingOwned,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding2},
                 .dialog = Dialog::Question,
                 .title = "Do you want to choose this workshop?",
                 .answer = Answer::No,
                 .check =
                     [](Flows& flow) {
                         // No keeps the stored number and the mark on the first building, although
                         // the second one is owned.
                         EXPECT_EQ(Career::mWorkshopSet, 1);
                         EXPECT_TRUE(flow.Green(kBuilding1));
                     }},
        FlowCase{.name = "building_of_the_workshop_opens_its_elements",
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding1},
                 .check =
                     [](Flows& flow) {
                         // The building in use asks nothing. With no dialog named in the row, the
                         // table has already checked that none opened, and what remains is that
                         // the elements' page came up with its home button.
                         EXPECT_TRUE(flow.Active("PanelWorkshop/PanelItemsUpgrade"));
                         EXPECT_TRUE(flow.Active("PanelBottom/ButtonHome"));
                     }},
        // Elements -------------------------------------------------------------------------
        FlowCase{.name = "floor1_below_its_level",
                 .level = 2,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding1,
                          std::string(kElements) + "Floors/Grade1"},
                 .dialog = Dialog::Buy,
                 .title = "Floor level 2.",
                 .info = "Required Player Level:  3\nAdditional bonus for the Workshop:  +3%"},
        FlowCase{.name = "floor1_bought_for_cash",
                 .level = 3,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding1,
                          std::string(kElements) + "Floors/Grade1"},
                 .dialog = Dialog::Buy,
                 .title = "Floor level 2.",
                 .info = "Additional bonus for the Workshop:  +3%",
                 .prices = true,
                 .answer = Answer::Cash,
                 .check =
                     [](Flows& flow) {
                         // The gain matches the +3% in the dialog's text.
                         EXPECT_EQ(Player::mWorkshopBonus, flow.mBonus + 3);
                         // 20000 less the price of 12000.
                         EXPECT_EQ(Player::mCash, 8000);
                         // The stored number counts from 1 while the rows count their grades from
                         // 0, so Grade1 is stored as 2.
                         EXPECT_EQ(Career::mFloorSetW1, 2);
                         // The mark has to leave Grade0 as it reaches Grade1, so that one floor is
                         // marked at a time.
                         EXPECT_TRUE(flow.Green(std::string(kElements) + "Floors/Grade1"));
                         EXPECT_TRUE(flow.White(std::string(kElements) + "Floors/Grade0"));
                         EXPECT_TRUE(flow.Owned(std::string(kElements) + "Floors/Grade1"));
                     }},
        FlowCase{.name = "floor0_chosen_informs",
                 .level = 3,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding1,
                          std::string(kElements) + "Floors/Grade0"},
                 .dialog = Dialog::Buy,
                 .title = "Floor level 1.",
                 .info = "Additional bonus for the Workshop:  +0%"},
        FlowCase{.name = "floor_change_yes",
                 .level = 3,
                 .career = FloorGrade1Owned,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding1,
                          std::string(kElements) + "Floors/Grade1"},
                 .dialog = Dialog::Question,
                 .title = "Do you want to choose this equipment?",
                 .answer = Answer::Yes,
                 .check =
                     [](Flows& flow) {
                         EXPECT_EQ(Career::mFloorSetW1, 2);
                         // The floor was owned from the start of the row, so choosing it must
                         // leave the bonus as it was.
                         EXPECT_EQ(Player::mWorkshopBonus, flow.mBonus);
                         EXPECT_TRUE(flow.Green(std::string(kElements) + "Floors/Grade1"));
                     }},
        FlowCase{.name = "floor_change_no",
                 .level = 3,
                 .career = FloorGrade1Owned,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding1,
                          std::string(kElements) + "Floors/Grade1"},
                 .dialog = Dialog::Question,
                 .title = "Do you want to choose this equipment?",
                 .answer = Answer::No,
                 .check =
                     [](Flows& flow) {
                         EXPECT_EQ(Career::mFloorSetW1, 1);
                         // The question closes, the mark stays on Grade0 and the stored number
                         // stays 1, its count from 1.
                         EXPECT_TRUE(flow.Green(std::string(kElements) + "Floors/Grade0"));
                         EXPECT_FALSE(flow.Active("PanelQuestion"));
                     }},
        // Tools ----------------------------------------------------------------------------
        FlowCase{.name = "toolbox2_bought_for_cash",
                 .level = 8,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonTools", std::string(kTools) + "Tool2"},
                 .dialog = Dialog::Buy,
                 .title = "Semi-professional tools",
                 .info = "Repairs won't be difficult anymore.",
                 .prices = true,
                 .answer = Answer::Cash,
                 .check =
                     [](Flows& flow) {
                         // Installing it and the tints need the 3D workshop: the main scene's test.
                         EXPECT_EQ(Player::mCash, 16500);
                         EXPECT_EQ(Player::mWorkshopBonus, flow.mBonus) << "tools give no bonus";
                         // Index 1 is the second tool, the row named Tool2: the list counts from 0
                         // and the rows from 1.
                         EXPECT_TRUE(Career::mTools[1]->mBought);
                         EXPECT_TRUE(flow.Owned(std::string(kTools) + "Tool2"));
                     }},
        FlowCase{.name = "toolbox1_installed_informs",
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonTools", std::string(kTools) + "Tool1"},
                 .dialog = Dialog::Buy,
                 .title = "A set of basic tools",
                 .info = "You won't even fix the simplest things without them."},
        FlowCase{.name = "toolbox3_below_its_level",
                 .level = 8,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonTools", std::string(kTools) + "Tool3"},
                 .dialog = Dialog::Buy,
                 .title = "Professional tools",
                 .info = "\nRequired Player Level:  16\nA professional will work miracles with tools such as these."},
        FlowCase{.name = "toolbox_change_no",
                 .level = 8,
                 .career = [] { Career::mTools[1]->mBought = true; },
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonTools", std::string(kTools) + "Tool2"},
                 .dialog = Dialog::Question,
                 .title = "Do you want to select these tools?",
                 .answer = Answer::No,
                 .check =
                     [](Flows& flow) {
                         // The number counts from 1, so 1 is the first toolbox. It stays in use,
                         // and the owned second one is left white: owning a toolbox and using it
                         // are separate states.
                         EXPECT_EQ(Career::mToolboxSet, 1);
                         EXPECT_TRUE(flow.Green(std::string(kTools) + "Tool1"));
                         EXPECT_TRUE(flow.White(std::string(kTools) + "Tool2"));
                     }},
        FlowCase{.name = "vulcanization_change_no",
                 .level = 10,
                 .career = [] { Career::mTools[4]->mBought = true; },
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonTools", std::string(kTools) + "Tool5"},
                 .dialog = Dialog::Question,
                 .title = "Do you want to select this vulcanization?",
                 .answer = Answer::No,
                 .check = [](Flows&) { EXPECT_EQ(Career::mVulcanizationSet, 1); }},
        // Licences -------------------------------------------------------------------------
        FlowCase{.name = "licence2_short_of_cash",
                 .level = 2,
                 .cash = 5000,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonLicense", std::string(kLicences) + "Licence2"},
                 .dialog = Dialog::Buy,
                 .title = "License\nGrand Vision",
                 .info = "Allows servicing of Grand Vision cars.",
                 .prices = true,
                 .affordable = false,
                 .answer = Answer::Cash,
                 .check =
                     [](Flows& flow) {
                         // The licence costs 10000, as the next row's cash shows, and the player
                         // has 5000. The tap must change neither the licence nor the cash, and the
                         // dialog stays open because nothing answered it.
                         EXPECT_FALSE(Career::mLicences[1]->mBought) << "the dimmed price takes no tap";
                         EXPECT_EQ(Player::mCash, 5000);
                         EXPECT_TRUE(flow.Active("PanelBuy"));
                     }},
        FlowCase{
            .name = "licence2_bought_for_cash",
            .level = 2,
            .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonLicense", std::string(kLicences) + "Licence2"},
            .dialog = Dialog::Buy,
            .title = "License\nGrand Vision",
            .info = "Allows servicing of Grand Vision cars.",
            .prices = true,
            .answer = Answer::Cash,
            .check =
                [](Flows& flow) {
                    EXPECT_TRUE(Career::mLicences[1]->mBought);
                    // 20000 less the price of 10000.
                    EXPECT_EQ(Player::mCash, 10000);
                    EXPECT_TRUE(flow.Owned(std::string(kLicences) + "Licence2"));
                    // A bought licence also changes its icon, which is compared with the sprite
                    // the catalogue returns for the second car.
                    EXPECT_EQ(flow.Get<engine::Image>(std::string(kLicences) + "Licence2/Icon")->sprite,
                              game::Content::GetIcon("ColorCar_2"));
                }},
        FlowCase{
            .name = "licence2_bought_for_coins",
            .level = 2,
            .cash = 100,
            .career = [] { Player::mCoins = 150; },
            .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonLicense", std::string(kLicences) + "Licence2"},
            .dialog = Dialog::Buy,
            .title = "License\nGrand Vision",
            .info = "Allows servicing of Grand Vision cars.",
            .prices = true,
            .affordable = false,
            .answer = Answer::Coins,
            .check =
                [](Flows&) {
                    EXPECT_TRUE(Career::mLicences[1]->mBought);
                    // 150 coins less the price of 100. The cash stays at 100, far below the 10000
                    // asked, so the row also shows that a dimmed cash button does not stand in the
                    // way of paying with coins.
                    EXPECT_EQ(Player::mCoins, 50);
                    EXPECT_EQ(Player::mCash, 100);
                }},
        FlowCase{.name = "licence1_owned_informs",
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonLicense", std::string(kLicences) + "Licence1"},
                 .dialog = Dialog::Buy,
                 .title = "License\nTown Active",
                 .info = "Allows servicing of Town Active cars."},
        FlowCase{.name = "licence3_below_its_level",
                 .level = 3,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonLicense", std::string(kLicences) + "Licence3"},
                 .dialog = Dialog::Buy,
                 .title = "License\nCity V3",
                 .info = "\nRequired Player Level:  4\nAllows servicing of City V3 cars."},
        // Windows Phone: no coin price in any dialog or row ----------------------------------
        FlowCase{.name = "windows_phone_building2",
                 .level = 9,
                 .cash = 60000,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding2},
                 .dialog = Dialog::Buy,
                 .title = "Prestigious workshop",
                 .info = "Additional bonus for the Workshop:  +28%",
                 .prices = true,
                 .check = [](Flows& flow) { EXPECT_FALSE(flow.Active(kBuilding2 + "/Coins")); },
                 .platform = engine::PlatformKind::WindowsPhone},
        FlowCase{
            .name = "windows_phone_floor1",
            .level = 3,
            .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonWorkshop", kBuilding1,
                     std::string(kElements) + "Floors/Grade1"},
            .dialog = Dialog::Buy,
            .title = "Floor level 2.",
            .info = "Additional bonus for the Workshop:  +3%",
            .prices = true,
            .check = [](Flows& flow) { EXPECT_FALSE(flow.Active(std::string(kElements) + "Floors/Grade1/Coins")); },
            .platform = engine::PlatformKind::WindowsPhone},
        FlowCase{.name = "windows_phone_toolbox2",
                 .level = 8,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonTools", std::string(kTools) + "Tool2"},
                 .dialog = Dialog::Buy,
                 .title = "Semi-professional tools",
                 .info = "Repairs won't be difficult anymore.",
                 .prices = true,
                 .check = [](Flows& flow) { EXPECT_FALSE(flow.Active(std::string(kTools) + "Tool2/Coins")); },
                 .platform = engine::PlatformKind::WindowsPhone},
        FlowCase{.name = "windows_phone_licence2",
                 .level = 2,
                 .taps = {"PanelWorkshop/PanelWorkshopMain/ButtonLicense", std::string(kLicences) + "Licence2"},
                 .dialog = Dialog::Buy,
                 .title = "License\nGrand Vision",
                 .info = "Allows servicing of Grand Vision cars.",
                 .prices = true,
                 .check = [](Flows& flow) { EXPECT_FALSE(flow.Active(std::string(kLicences) + "Licence2/Coins")); },
                 .platform = engine::PlatformKind::WindowsPhone}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace bhtest
