// The progression screens through the real canvas and pointer: the pop-up
// queue, the tasks screen and its pop-up, the statistics screen with its
// details and the trophy pop-up, and the level-up pop-up.

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Tutorial.h"
#include "game/orders/PanelLevel.h"
#include "game/orders/PanelStatistics.h"
#include "game/orders/PanelTasks.h"
#include "game/ui/PanelTop.h"
#include "tests/game/orders/ProgressFixture.h"
#include "tests/support/UiTap.h"

namespace bhtest {
namespace {

using game::Achievement;
using game::Interface;
using game::Player;
using game::Task;
using game::TaskData;

// Every test starts with the canvas built and settled. Tests then change the game state directly,
// let QueueFrames run the pop-up queue for a given number of frames, and read the widgets.
class ProgressScreens : public ProgressTest {
protected:
    void SetUp() override {
        // The base fixture is prepared first, because Build works on top of it.
        ProgressTest::SetUp();
        Build();
        Settle();
    }
    static Task* Issue(const char* code) { return Task::Add(TaskData::Get(code)); }
    // The shown pop-up, or "" when none is shown.
    std::string Shown() const {
        for (const char* name : {"PanelLevel", "PanelEndTask", "PanelEndStatistic"})
            if (Active(name)) return name;
        return "";
    }
    // A failed ASSERT in here returns from this helper only and the calling test goes on. With
    // expectHit false the tap is still sent, but it may miss, as for a widget that takes no input.
    void TapWidgetOf(const engine::Component* widget, bool expectHit = true) {
        ASSERT_NE(widget, nullptr);
        const bh::testing::TapResult tap = bh::testing::TapWidget(*mWorld, widget->gameObject());
        if (expectHit) {
            EXPECT_TRUE(tap) << tap.hitName;
        }
        Settle();
    }
    // Skips inactive children, so rows that are hidden under the content are not counted.
    std::vector<engine::GameObject*> ActiveRows(const char* content) const {
        std::vector<engine::GameObject*> rows;
        for (engine::Transform* child : Object(content)->transform()->Children())
            if (child->gameObject()->ActiveSelf()) rows.push_back(child->gameObject());
        return rows;
    }
};

// Pop-up queue ----------------------------------------------------------------

TEST_F(ProgressScreens, LevelUpThenTasksInListOrderThenTrophiesInTableOrderOnePerFrame) {
    Task* first = Issue("C1");
    Task* second = Issue("C3");
    first->mDone = 4;
    second->mDone = 20;
    first->Calculate();
    second->Calculate();
    // The texts are read now because a task leaves the list once its reward is paid, and the
    // pointers must not be used after that.
    const std::vector<std::string> taskTexts{game::TaskText(*first), game::TaskText(*second)};
    Player::SetWorkshopRank(100);                   // a trophy early in the table
    Achievement::mVulcanized->Set(50);              // and one later
    // The level is raised last but must be shown first, so the sequence comes from the queue and
    // not from the order in which things happened.
    Player::SetPoints(Player::mPointsLevelUpStep);  // level 2
    // All three flags must be up before the first frame, or the rounds below would test a shorter
    // queue.
    ASSERT_TRUE(Player::mInfoLevel && Player::mInfoTask && Player::mInfoAchievement);

    std::vector<std::string> seen;
    std::vector<std::string> infos;
    // Five rounds for one level, two tasks and two trophies. The level round adds nothing to
    // infos, so that list ends with four entries, tasks first.
    for (int round = 0; round < 5; ++round) {
        // One frame is enough to open the next pop-up.
        QueueFrames(1);
        seen.push_back(Shown());
        if (Shown() == "PanelEndTask") infos.push_back(TextOf("PanelEndTask/Info"));
        if (Shown() == "PanelEndStatistic") infos.push_back(TextOf("PanelEndStatistic/Info"));
        // Nothing more while it is open, nor while a main screen or a station is.
        QueueFrames(3);
        // The button is looked up under whichever pop-up is open, and closing it lets the queue go
        // on in the next round.
        Tap(Shown() + "/ButtonOk");
        Settle();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"PanelLevel", "PanelEndTask", "PanelEndTask", "PanelEndStatistic",
                                              "PanelEndStatistic"}));
    // The entries are read by index below, so a wrong count has to stop the test.
    ASSERT_EQ(infos.size(), 4u);
    EXPECT_EQ(infos[0], taskTexts[0]);
    EXPECT_EQ(infos[1], taskTexts[1]);
    EXPECT_EQ(infos[2], Localization::Get(TranslateState::AchWorkshopRank, 100));
    EXPECT_EQ(infos[3], Localization::Get(TranslateState::AchVulcanized, 50));
    QueueFrames(3);
    EXPECT_EQ(Shown(), "");
    // Each flag must drop once its kind has been shown, or the queue would announce it again.
    EXPECT_FALSE(Player::mInfoTask || Player::mInfoAchievement || Player::mInfoLevel);
}

TEST_F(ProgressScreens, NothingIsAnnouncedWhileAMainScreenOrAStationIsOpen) {
    // Raised by hand, without earning points, so that exactly one announcement is waiting. It must
    // survive both blocked stretches and not be lost.
    Player::mInfoLevel = true;
    Interface::mPanelTasks->Show();
    QueueFrames(3);
    EXPECT_EQ(Shown(), "");
    Interface::mPanelTasks->Back();
    Settle();
    // This flag stands for an open station and blocks the queue just as the tasks screen did.
    Player::mMiniGame = true;
    QueueFrames(3);
    EXPECT_EQ(Shown(), "");
    Player::mMiniGame = false;
    // With both blocks gone, a single frame shows the announcement that was held back.
    QueueFrames(1);
    EXPECT_EQ(Shown(), "PanelLevel");
}

TEST_F(ProgressScreens, TaskPopUpPaysItsRewardOnceWhateverTheTaps) {
    Issue("C13")->mDone = 50;
    Task::mList.front()->Calculate();
    // Read before the pop-up opens, so the payment is measured wherever in its life it is made.
    const int coins = Player::mCoins;
    QueueFrames(1);
    ASSERT_EQ(Shown(), "PanelEndTask");
    EXPECT_EQ(TextOf("PanelEndTask/Coins/Count"), "5");
    Tap("PanelEndTask/ButtonOk");
    // A second tap while the pop-up is on its way out.
    bh::testing::TapWidget(*mWorld, Object("PanelEndTask/ButtonOk"));
    Settle();
    EXPECT_EQ(Player::mCoins, coins + 5);
    EXPECT_EQ(Achievement::mTasks->mCount, 1);
    EXPECT_TRUE(Task::mList.empty());
    // The finished task's row must leave the tasks screen too, although that screen was not opened
    // here.
    EXPECT_TRUE(ActiveRows("PanelTasks/ScrollView/Viewport/Content").empty());
}

// Tasks screen ----------------------------------------------------------------

TEST_F(ProgressScreens, RowsFollowTheTasksAndShowCurrentProgressWhenOpened) {
    Task* cash = Issue("C11");
    Task* master = Issue("ML");
    // Rows are made when a task is issued, before the screen is ever opened.
    ASSERT_EQ(ActiveRows("PanelTasks/ScrollView/Viewport/Content").size(), 2u);
    // Progress arrives after the rows were made, so the values checked below are right only if
    // opening the screen refreshes them.
    Task::SetOrder(false, 6500);
    Tap("PanelTop/ButtonTasks");
    Settle();
    ASSERT_TRUE(Active("PanelTasks"));
    auto rows = ActiveRows("PanelTasks/ScrollView/Viewport/Content");
    ASSERT_EQ(rows.size(), 2u);
    // Finds a child by its path under the row and reads its text. Neither the child nor its Text
    // component is checked, so the path must exist.
    auto text = [&](engine::GameObject* row, const char* child) {
        return row->transform()->Find(child)->gameObject()->GetComponent<engine::Text>()->GetText();
    };
    // The progress text keeps the real amount while the percentage is capped: 6500 of 5000 would
    // be 130%, and the row shows 100%.
    EXPECT_EQ(text(rows[0], "Progress"), "6500/5000");
    EXPECT_EQ(text(rows[0], "Percent"), "100%");
    EXPECT_EQ(text(rows[0], "Info"), game::TaskText(*cash));
    EXPECT_EQ(text(rows[0], "Coins/Count"), "5");
    // A level row names its target and reward only.
    EXPECT_NE(text(rows[1], "Info").find(std::to_string(master->mCount)), std::string::npos);
    EXPECT_FALSE(rows[1]->transform()->Find("Progress")->gameObject()->ActiveSelf());
    EXPECT_FALSE(rows[1]->transform()->Find("Percent")->gameObject()->ActiveSelf());
    // New rows are marked until the screen closes; closing clears every mark.
    EXPECT_EQ(rows[1]->GetComponent<engine::Image>()->color, game::Content::mColorNew);
    Tap("PanelBottom/ButtonBack");
    Settle();
    EXPECT_FALSE(Active("PanelTasks"));
    EXPECT_FALSE(Player::mNewTasks);
    EXPECT_FALSE(cash->mNew || master->mNew);
    // The row pointers collected before closing are still used here, because closing the screen
    // keeps the rows and only clears their marks.
    EXPECT_EQ(rows[0]->GetComponent<engine::Image>()->color, engine::Color::White());
}

TEST_F(ProgressScreens, WindowsPhoneRewardsReadAsCashWithTheCashIcon) {
    // The canvas was already built in SetUp, so the platform kind must be read when the task's row
    // is filled or shown. It is set before the task is issued.
    engine::Platform::SetKind(engine::PlatformKind::WindowsPhone);
    Issue("C1");
    Tap("PanelTop/ButtonTasks");
    Settle();
    auto rows = ActiveRows("PanelTasks/ScrollView/Viewport/Content");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->transform()->Find("Coins/Count")->gameObject()->GetComponent<engine::Text>()->GetText(), "500");
    EXPECT_EQ(rows[0]->transform()->Find("Coins")->gameObject()->GetComponent<engine::Image>()->sprite,
              game::Content::GetIcon("Icon_Cash"));
}

// Statistics ------------------------------------------------------------------

class StatisticsScreen : public ProgressScreens {
protected:
    // The assertion ends only this helper when the screen does not open, so the lines after a call
    // still run.
    void Open() {
        Tap("PanelTop");  // the level block is the statistics button
        Settle();
        ASSERT_TRUE(Active("PanelStatistics/PanelStatisticsMain"));
    }
    // Matches by pointer, so it finds the tile bound to that very statistic. Null means there is
    // no such tile, which is what the Windows Phone test looks for.
    game::StatisticsItem* Tile(const Achievement* statistic) {
        for (auto& item : Interface::mPanelStatistics->mItems)
            if (item->mStatistics == statistic) return item;
        return nullptr;
    }
};

TEST_F(StatisticsScreen, TilesAndDetailsReadTheCountsByKind) {
    // Written straight to the field and not through Set, which in other tests leads to a trophy
    // pop-up. Only the display of the number is of interest here.
    Achievement::mCash->mCount = 1234567;
    Achievement::mWorkshopRank->mCount = 35;
    Open();
    ASSERT_EQ(Interface::mPanelStatistics->mItems.size(), 21u);
    game::StatisticsItem* cash = Tile(Achievement::mCash);
    // The tile shows the bare number with dots between thousands. The currency sign appears only
    // in the details.
    EXPECT_EQ(cash->mCount->GetText(), "1.234.567");
    // The count is above the 1000000 goal shown in the details, about 123 percent, and the tile
    // stops at 100%.
    EXPECT_EQ(cash->mPercent->GetText(), "100%");
    EXPECT_EQ(cash->mIcon->sprite, Achievement::mCash->mIcon);
    // This statistic is still at zero, so its tile uses the disabled icon and reads 0%.
    EXPECT_EQ(Tile(Achievement::mTasks)->mIcon->sprite, Achievement::mTasks->mIconDisabled);
    EXPECT_EQ(Tile(Achievement::mTasks)->mPercent->GetText(), "0%");

    TapWidgetOf(cash);
    EXPECT_TRUE(Active("PanelStatistics/PanelStatisticsInfo"));
    EXPECT_FALSE(Active("PanelStatistics/PanelStatisticsMain"));
    EXPECT_EQ(TextOf("PanelStatistics/PanelStatisticsInfo/Icon/Count"), "$1.234.567");
    EXPECT_EQ(TextOf("PanelStatistics/PanelStatisticsInfo/IconTotal/Count"), "$1.000.000");
    EXPECT_TRUE(Active("PanelBottom/ButtonHome"));

    // Back has two meanings on this screen: from the details it returns to the tiles, and from the
    // tiles it closes the screen.
    Tap("PanelBottom/ButtonBack");  // back to the tiles
    Settle();
    EXPECT_TRUE(Active("PanelStatistics/PanelStatisticsMain"));
    TapWidgetOf(Tile(Achievement::mWorkshopRank));
    // The rank is itself a percentage, so count and goal carry a percent sign instead of the
    // dollar sign, and 35 of 100 again gives 35%.
    EXPECT_EQ(TextOf("PanelStatistics/PanelStatisticsInfo/Icon/Count"), "35%");
    EXPECT_EQ(TextOf("PanelStatistics/PanelStatisticsInfo/IconTotal/Count"), "100%");
    EXPECT_EQ(TextOf("PanelStatistics/PanelStatisticsInfo/IconTotal/Percent"), "35%");

    Tap("PanelBottom/ButtonBack");
    Settle();
    Tap("PanelBottom/ButtonBack");  // the list's back closes the screen
    Settle();
    EXPECT_FALSE(Active("PanelStatistics"));
}

TEST_F(StatisticsScreen, TheHighScoreShowsItsCountAlone) {
    Achievement::mHighscore->mCount = 4321;
    Open();
    game::StatisticsItem* score = Tile(Achievement::mHighscore);
    // The high score has no goal to reach, so the tile hides its percentage and small icon, and
    // the details hide the goal and the name.
    EXPECT_FALSE(score->mPercent->gameObject()->ActiveSelf());
    EXPECT_FALSE(score->mMiniIcon->gameObject()->ActiveSelf());
    // An ordinary tile is checked too, so hiding the percentage on every tile would not pass.
    EXPECT_TRUE(Tile(Achievement::mCash)->mPercent->gameObject()->ActiveSelf());
    TapWidgetOf(score);
    EXPECT_EQ(TextOf("PanelStatistics/PanelStatisticsInfo/Icon/Count"), "4.321");
    EXPECT_FALSE(Active("PanelStatistics/PanelStatisticsInfo/IconTotal"));
    EXPECT_FALSE(Active("PanelStatistics/PanelStatisticsInfo/Name"));
    EXPECT_TRUE(Active("PanelStatistics/PanelStatisticsInfo/Info"));
}

TEST_F(StatisticsScreen, WindowsPhoneHasNoCoinsTile) {
    // Must come before Open, after which the tiles are counted: 20 here against 21 in the test
    // above.
    engine::Platform::SetKind(engine::PlatformKind::WindowsPhone);
    Open();
    EXPECT_EQ(Interface::mPanelStatistics->mItems.size(), 20u);
    EXPECT_EQ(Tile(Achievement::mCoins), nullptr);
}

TEST_F(StatisticsScreen, TilesTakeNoTapsDuringTheGuidedTutorial) {
    game::Tutorial::mActive = true;
    Open();
    // Whether the tap lands is left open. What counts is that the details stay closed.
    TapWidgetOf(Tile(Achievement::mCash), false);
    EXPECT_FALSE(Active("PanelStatistics/PanelStatisticsInfo"));
    // The flag is static and would reach later tests in the same process. A failed assertion
    // inside the helpers returns only from them, so this line still runs.
    game::Tutorial::mActive = false;
}

TEST_F(StatisticsScreen, TrophyPopUpNamesTheCountWithTheLitMedal) {
    // Set is used here because passing a trophy's threshold is what queues the pop-up, and the
    // next frame shows it.
    Achievement::mRepaired->Set(500);
    QueueFrames(1);
    ASSERT_EQ(Shown(), "PanelEndStatistic");
    EXPECT_EQ(TextOf("PanelEndStatistic/Title"), Localization::Get(TranslateState::CongratulationsStatistic));
    EXPECT_EQ(TextOf("PanelEndStatistic/Info"), Localization::Get(TranslateState::AchRepaired, 500));
    EXPECT_EQ(Get<engine::Image>("PanelEndStatistic/Icon")->sprite, Achievement::mRepaired->mIcon);
}

// Level-up ----------------------------------------------------------------------

class LevelUp : public ProgressScreens {
protected:
    // Reads each row as its name and the name of its sprite. A row without a sprite gives an empty
    // string, so headings and parts can be listed without a null check by the caller.
    std::vector<std::pair<std::string, std::string>> Rows() {
        std::vector<std::pair<std::string, std::string>> rows;
        for (auto& item : Interface::mPanelLevel->mItems)
            rows.emplace_back(item->mName->GetText(), item->mIcon->sprite ? item->mIcon->sprite->Name() : "");
        return rows;
    }
    // Sets the level and raises the flag directly, so no points are needed and any level can be
    // tried. No other pop-up may be open, since the queue waits for it; a test that calls this
    // twice presses ButtonOk in between.
    void ShowAt(int level) {
        Player::mLevel = level;
        Player::mInfoLevel = true;
        QueueFrames(1);
        Settle();
    }
};

TEST_F(LevelUp, LevelEightOffersTheFifthModelAndTheSecondCabinet) {
    ShowAt(8);
    const auto rows = Rows();
    // The first two rows are read by index, so fewer than two must end the test.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{Localization::Get(TranslateState::CareerLicence5Name),
                                                            "ColorCar_5"}));
    EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{Localization::Get(TranslateState::CareerToolbox2Name),
                                                            "Toolbox_2"}));
    // The flag drops as the pop-up opens, before OK is pressed.
    EXPECT_FALSE(Player::mInfoLevel);
    EXPECT_EQ(TextOf("PanelLevel/Title"), Localization::Get(TranslateState::CongratulationsPlayer, 8));
    EXPECT_EQ(Interface::mPanelLevel->mRect->SizeDelta(), game::PanelLevel::kSizeFull);
    EXPECT_TRUE(Active("PanelLevel/Info"));
}

TEST_F(LevelUp, LevelNineOffersTheSecondBuildingWhosePiecesWaitUntilItIsBought) {
    ShowAt(9);
    auto rows = Rows();
    auto has = [&](const std::string& icon) {
        return std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.second == icon; });
    };
    EXPECT_TRUE(has("W2Small"));
    // rfind with position 0 tests for a prefix: it gives 0 when the name starts with W2_ and npos
    // otherwise. The building's own icon, W2Small, has no underscore and is not counted as a
    // piece.
    for (const auto& r : rows) EXPECT_NE(r.second.rfind("W2_", 0), 0u) << r.second;
    // The open pop-up has to be closed before ShowAt can bring up the next one.
    Tap("PanelLevel/ButtonOk");
    Settle();
    game::Career::GetBuilding(BuildingType::Building2)->mBought = true;
    // The expectation is worked out from the building table, so the test holds whether or not the
    // table has a piece of this building at level 9.
    bool anyPiece = false;
    for (const auto& e : BuildingElementData::mList) anyPiece |= e.mType == BuildingType::Building2 && e.mLevel == 9;
    ShowAt(9);
    rows = Rows();
    EXPECT_EQ(std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.second.rfind("W2_", 0) == 0; }),
              anyPiece);
}

TEST_F(LevelUp, EachLicensedModelWithNewPartsGetsItsHeadingFollowedByItsParts) {
    // Every licence is bought, so each model can contribute parts and the expected list needs no
    // check for ownership.
    for (auto& licence : game::Career::mLicences) licence->mBought = true;
    // A level where at least two models bring new parts.
    int level = 0;
    // Finds the lowest level from 2 to 29 at which two or more models bring parts. One model alone
    // could not show that the heading is repeated for each.
    for (int l = 2; l < 30 && level == 0; ++l) {
        int models = 0;
        for (const auto& car : CarData::mList)
            models +=
                std::any_of(car->mParts.begin(), car->mParts.end(), [l](const UnitData* u) { return u->mLevel == l; });
        if (models >= 2) level = l;
    }
    // Zero means that no such level was found, and the comparison below would then prove nothing.
    ASSERT_NE(level, 0);
    ShowAt(level);
    const auto rows = Rows();
    const std::string heading = Localization::Get(TranslateState::AvailableNewParts);
    std::vector<std::string> expected;
    // Walks the licences and not the car table, because the rows follow the order of the licences.
    // A model without new parts gets no heading. Two models with two and one new parts give
    // heading, part, part, heading, part.
    for (const auto& licence : game::Career::mLicences) {
        const CarData* car = CarData::Get(licence->mData->mCar);
        std::vector<std::string> parts;
        for (const UnitData* u : car->mParts)
            if (u->mLevel == level) parts.push_back(Localization::Get(u->mUnitName));
        if (parts.empty()) continue;
        expected.push_back(heading);
        expected.insert(expected.end(), parts.begin(), parts.end());
    }
    std::vector<std::string> names;
    bool parts = false;
    for (const auto& r : rows) {
        // Turns true at the first heading and stays true, so rows for other offers above it are
        // left out while everything after it must match exactly.
        parts |= r.first == heading;
        if (parts) names.push_back(r.first);
    }
    EXPECT_EQ(names, expected);
    // The parts' rows are plain, the rest use the big button.
    for (auto& item : Interface::mPanelLevel->mItems) {
        if (item->mName->GetText() == heading) {
            EXPECT_EQ(item->mBackground->sprite, game::Content::mButtonSimple);
        }
    }
}

TEST_F(LevelUp, AnEmptyLevelIsASmallPopUpWithoutInfo) {
    // A level with nothing to offer, confirmed by the empty rows below. The pop-up still opens,
    // but in its small size and without the info line.
    ShowAt(999);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Interface::mPanelLevel->mRect->SizeDelta(), game::PanelLevel::kSizeEmpty);
    EXPECT_FALSE(Active("PanelLevel/Info"));
}

TEST_F(LevelUp, ShowingAgainReturnsTheEarlierRowsToThePool) {
    ShowAt(8);
    const std::size_t first = Rows().size();
    Tap("PanelLevel/ButtonOk");
    Settle();
    ShowAt(8);
    EXPECT_EQ(Rows().size(), first);
    // Rows() reads only the panel's own list, so the objects under the content are counted as
    // well. If the first showing offered two rows and they were not given back, four would be
    // active here.
    EXPECT_EQ(ActiveRows("PanelLevel/Items/Viewport/Content").size(), first);
}

}  // namespace
}  // namespace bhtest
