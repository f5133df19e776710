// Tasks: the table, the timer's choices, every progress feed, completion
// and collection, and both files read back.

#include "game/orders/Task.h"

#include <algorithm>
#include <set>

#include "game/core/Helper.h"
#include "game/orders/TaskData.h"
#include "tests/game/orders/OrdersFixture.h"

namespace game::test {
namespace {

using C = TaskCyclicState;

// Records the bounds of every integer draw and answers with a scripted index.
class ScriptedRandom final : public engine::RandomSource {
public:
    // Offset from the low bound that every integer draw answers with. Left at 0, each draw gives
    // its lowest value, so a draw over 180 to 360 answers 180.
    int pick = 0;
    // Bounds in call order, so ranges.back() is the latest draw.
    std::vector<std::pair<int, int>> ranges;
    int RangeInt(int lo, int hi) override {
        ranges.emplace_back(lo, hi);
        // The high bound is exclusive and the answer is held inside the range: over 0 to 8, a pick
        // of 11 gives 7. An empty range answers lo, because max(lo, hi - 1) keeps the clamp's
        // bounds in order.
        return std::clamp(lo + pick, lo, std::max(lo, hi - 1));
    }
    float RangeFloat(float lo, float) override { return lo; }
    // Seeding changes nothing, so code that reseeds cannot disturb the scripted answers.
    void Seed(std::uint32_t) override {}
};

class TaskTest : public OrdersTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: TaskData::Init looks up the career's licences, tools
        // and buildings, and nothing below creates them.
        OrdersTest::SetUp();
        AchievementData::Init();
        Achievement::Load();
        TaskData::Init();
        auto random = std::make_unique<ScriptedRandom>();
        // The raw pointer is taken before the move because engine::Random owns the object from
        // then on. It is good only while this source stays installed.
        mRandom = random.get();
        engine::Random::SetSource(std::move(random));
    }

    // Issues one chosen row directly, past the timer and its random choice. The code must be one
    // in the table, since Get gives null for an unknown one.
    static Task* Issue(const char* code) { return Task::Add(TaskData::Get(code)); }
    // Codes of the held tasks in list order, so a comparison checks the order as well as the
    // contents.
    static std::vector<std::string> ActiveCodes() {
        std::vector<std::string> codes;
        for (const auto& t : Task::mList) codes.push_back(t->mData->mCode);
        return codes;
    }

    ScriptedRandom* mRandom = nullptr;
};

TEST_F(TaskTest, TableHasItsRowsInBuildOrderWithFiveCoinRewards) {
    ASSERT_EQ(TaskData::mCyclic.size(), 17u);
    ASSERT_EQ(TaskData::mMaster.size(), 1u);
    ASSERT_EQ(TaskData::mCareer.size(), 11u);
    // The codes have gaps, so position and number drift apart: C1 to C11 fill indices 0 to 10, and
    // with no C12 the next row, C13, sits at 11. In the same way D8 follows D6 at index 6.
    EXPECT_EQ(TaskData::mCyclic[11]->mCode, "C13");
    EXPECT_EQ(TaskData::mCyclic[11]->mTranslate, TranslateState::TaskCyclic14);
    EXPECT_EQ(TaskData::mCareer[6]->mCode, "D8");
    for (auto* list : {&TaskData::mCyclic, &TaskData::mMaster, &TaskData::mCareer})
        for (const auto& row : *list) EXPECT_EQ(row->mCoins, 5) << row->mCode;
    // Career targets are the career's own objects, found when the table is built.
    EXPECT_EQ(TaskData::Get("D1")->mLicence, Career::GetLicence(LicenceState::Licence2));
    EXPECT_EQ(TaskData::Get("D9")->mTool, Career::GetTool(ToolType::Toolbox, 1));
    EXPECT_EQ(TaskData::Get("D12")->mTool, Career::GetTool(ToolType::Vulcanization, 2));
    EXPECT_EQ(TaskData::Get("D8")->mBuilding, Career::GetBuilding(BuildingType::Building2));
    // A code in a numbering gap has no row, and Get answers null for it.
    EXPECT_EQ(TaskData::Get("C12"), nullptr);
    EXPECT_EQ(TaskData::Get("D7"), nullptr);
}

TEST_F(TaskTest, CyclicChoiceSkipsHeldGenresAndTakesTheLeastIssued) {
    Issue("C1");                      // A
    Issue("C3");                      // B
    TaskData::Get("C4")->mLevel = 1;  // C rows other than C4 stay at 0
    std::set<std::string> seen;
    // Twelve picks over eight candidates: 0 to 7 reach each one, and 8 to 11 are clamped to the
    // last. A ninth candidate would therefore turn up in the set.
    for (int pick = 0; pick < 12; ++pick) {
        mRandom->pick = pick;
        TaskData* row = TaskData::GetCyclic();
        ASSERT_NE(row, nullptr);
        seen.insert(row->mCode);
        // GetCyclic counts the issue itself, taking the row from 0 to 1. Without the undo below,
        // that row would drop out of the next pick's least-issued candidates.
        EXPECT_EQ(row->mLevel, 1);
        // Undo the issue so every pick draws from the same candidates.
        --row->mLevel;
    }
    // Genres C (without the more issued C4), D, P and G at issue count 0.
    EXPECT_EQ(seen, (std::set<std::string>{"C8", "C9", "C10", "C11", "C13", "C14", "C17", "C18"}));
    // The draw is an index into the eight candidates, with 8 itself excluded.
    EXPECT_EQ(mRandom->ranges.back(), (std::pair<int, int>{0, 8}));
}

TEST_F(TaskTest, EveryGenreHeldFallsBackToTheFirstRow) {
    // One code from each of the six genres. Rows such as C2 are not held themselves, but their
    // genre is, so nothing is left to choose.
    for (const char* code : {"C1", "C3", "C4", "C11", "C13", "C14"}) Issue(code);
    TaskData* row = TaskData::GetCyclic();
    EXPECT_EQ(row->mCode, "C1");
    EXPECT_EQ(row->mLevel, 1);
}

// Five expiries for four tasks: the last one finds every place taken and only draws a new wait.
TEST_F(TaskTest, TimerAddsTwoCyclicThenMasterThenCareerThenOnlyWaits) {
    Player::mLevel = 4;
    for (int i = 0; i < 5; ++i) {
        // A timer at zero makes the next update an expiry, whatever the frame time passed in.
        Task::mTimeNew = 0.0f;
        Task::UpdateTime(0.016f);
        // The wait is the last draw of an expiry, after any draw that chose a cyclic row, so it is
        // the one found at the back.
        EXPECT_EQ(mRandom->ranges.back(), (std::pair<int, int>{180, 360}));
        EXPECT_EQ(Task::mTimeNew, 180.0f);
    }
    ASSERT_EQ(Task::mList.size(), 4u);
    EXPECT_EQ(Task::mList[0]->mData->mType, TaskState::Cyclic);
    EXPECT_EQ(Task::mList[1]->mData->mType, TaskState::Cyclic);
    EXPECT_EQ(Task::mList[2]->mData->mCode, "ML");
    EXPECT_EQ(Task::mList[2]->mCount, 5);  // level + 1
    EXPECT_EQ(Task::mList[3]->mData->mCode, "D1");
    EXPECT_TRUE(Player::mNewTasks);
    // A timer that has not run out adds nothing.
    Task::UpdateTime(1.0f);
    EXPECT_EQ(Task::mList.size(), 4u);
}

TEST_F(TaskTest, CareerRowsComeOnceEachInOrderThenNoMore) {
    // Each call hands out the next career row and moves on; the null after the last row ends the
    // loop.
    std::vector<std::string> codes;
    while (TaskData* row = TaskData::GetCarier()) codes.push_back(row->mCode);
    EXPECT_EQ(codes, (std::vector<std::string>{"D1", "D2", "D3", "D4", "D5", "D6", "D8", "D9", "D10", "D11", "D12"}));
    EXPECT_EQ(TaskData::GetCarier(), nullptr);
    // With everything else held, an expiry only restarts the wait.
    Issue("C1");
    Issue("C3");
    Issue("ML");
    // C1 and C3 fill both cyclic places, ML the master place, and the career rows were used up
    // above, so an Add without a row has nothing to give.
    Task::Add();
    EXPECT_EQ(Task::mList.size(), 3u);
}

TEST_F(TaskTest, CareerTaskForAnOwnedObjectCompletesAtIssue) {
    // Owned before the task is issued, so no purchase will come later to advance it. The task has
    // to notice this at issue or it could never be finished.
    Career::GetLicence(LicenceState::Licence2)->mBought = true;
    Task* task = Issue("D1");
    EXPECT_EQ(task->mDone, 1);
    EXPECT_EQ(task->mPercent, 100);
    EXPECT_TRUE(task->mShowing);
    EXPECT_TRUE(Player::mInfoTask);
    // The counter-case: the object of D2 is not owned, so its task starts at 0 with no pop-up.
    Task* other = Issue("D2");
    EXPECT_EQ(other->mDone, 0);
    EXPECT_FALSE(other->mShowing);
}

struct FeedCase {
    // Becomes the test's name suffix, so it must be unique and made of letters and digits only.
    const char* name;
    std::function<void()> feed;
    // Expected progress of C1..C18 afterwards, by code; the rest stay at 0.
    std::vector<std::pair<const char*, int>> progress;
};

class TaskFeedTest : public TaskTest, public ::testing::WithParamInterface<FeedCase> {};

TEST_P(TaskFeedTest, AdvancesExactlyItsTasks) {
    // Adds a task for every cyclic row at once, ignoring the genre and count limits of normal
    // issue. A feed that leaks into a wrong task then shows up.
    for (const auto& row : TaskData::mCyclic) Task::Add(std::make_unique<Task>(row.get()));
    GetParam().feed();
    for (const auto& task : Task::mList) {
        // A code the case does not list must stay at 0, so each row also checks what its feed
        // leaves alone.
        int expected = 0;
        for (const auto& [code, done] : GetParam().progress)
            if (task->mData->mCode == code) expected = done;
        EXPECT_EQ(task->mDone, expected) << task->mData->mCode;
    }
}

void PayOrder(float time, int cash, CarState car) {
    Order order;
    // Time left above zero means the order was in time: 2.5 advances C2, while 0 does not.
    order.mTime = time;
    order.mCash = cash;
    Player::SetOrder(&order, car);
}

// Every replacement advances C3 and every repair C4, plus the row for that part group if there is
// one. A replaced dashboard and a repaired window have no row of their own and advance only the
// general task.
INSTANTIATE_TEST_SUITE_P(
    Rows, TaskFeedTest,
    ::testing::Values(
        FeedCase{"OrderInTime", [] { PayOrder(2.5f, 1200, CarState::Car_2); }, {{"C1", 1}, {"C2", 1}, {"C11", 1200}}},
        FeedCase{"OrderLate", [] { PayOrder(0.0f, 800, CarState::Car_1); }, {{"C1", 1}, {"C11", 800}}},
        FeedCase{"Points", [] { Player::SetPoints(30); }, {{"C13", 30}}},
        FeedCase{"ReplacedEngine", [] { Task::SetReplaced(UnitState::Engine); }, {{"C3", 1}, {"C5", 1}}},
        FeedCase{"ReplacedChassis", [] { Task::SetReplaced(UnitState::Chassis); }, {{"C3", 1}, {"C6", 1}}},
        FeedCase{"ReplacedWheel", [] { Task::SetReplaced(UnitState::Wheel); }, {{"C3", 1}, {"C7", 1}}},
        FeedCase{"ReplacedWindow", [] { Task::SetReplaced(UnitState::Window); }, {{"C3", 1}, {"C15", 1}}},
        FeedCase{"ReplacedLight", [] { Task::SetReplaced(UnitState::Light); }, {{"C3", 1}, {"C16", 1}}},
        FeedCase{"ReplacedDashboard", [] { Task::SetReplaced(UnitState::Dashboard); }, {{"C3", 1}}},
        FeedCase{"RepairedEngine", [] { Task::SetRepaired(UnitState::Engine); }, {{"C4", 1}, {"C8", 1}}},
        FeedCase{"RepairedChassis", [] { Task::SetRepaired(UnitState::Chassis); }, {{"C4", 1}, {"C9", 1}}},
        FeedCase{"RepairedWheel", [] { Task::SetRepaired(UnitState::Wheel); }, {{"C4", 1}, {"C10", 1}}},
        FeedCase{"RepairedDashboard", [] { Task::SetRepaired(UnitState::Dashboard); }, {{"C4", 1}, {"C17", 1}}},
        FeedCase{"RepairedLight", [] { Task::SetRepaired(UnitState::Light); }, {{"C4", 1}, {"C18", 1}}},
        FeedCase{"RepairedWindow", [] { Task::SetRepaired(UnitState::Window); }, {{"C4", 1}}},
        FeedCase{"Vulcanized", [] { Player::SetVulcanized(); }, {{"C14", 1}}}),
    [](const ::testing::TestParamInfo<FeedCase>& row) { return std::string(row.param.name); });

TEST_F(TaskTest, PurchasesAdvanceOnlyTheCareerTaskOfThatVeryObject) {
    Task* licence = Issue("D1");
    Task* tool = Issue("D9");
    Task* building = Issue("D8");
    Task* otherTool = Issue("D10");
    // A licence other than the task's target comes first and must leave D1 at 0; the match is on
    // the object, not on the kind of purchase.
    Player::SetLicenceBought(Career::GetLicence(LicenceState::Licence3));
    EXPECT_EQ(licence->mDone, 0);
    Player::SetLicenceBought(Career::GetLicence(LicenceState::Licence2));
    Player::SetToolBought(Career::GetTool(ToolType::Toolbox, 1));
    Player::SetBuildingBought(Career::GetBuilding(BuildingType::Building2));
    EXPECT_EQ(licence->mDone, 1);
    EXPECT_EQ(tool->mDone, 1);
    EXPECT_EQ(building->mDone, 1);
    EXPECT_EQ(otherTool->mDone, 0);
    EXPECT_TRUE(licence->mShowing && tool->mShowing && building->mShowing);
}

TEST_F(TaskTest, LevelTaskCompletesAtTheLevelUpThatReachesItsTarget) {
    Player::mLevel = 3;
    Task* master = Issue("ML");
    // The target is fixed at issue as the player's level plus one: 3 + 1 = 4.
    ASSERT_EQ(master->mCount, 4);
    // A level below the target leaves the progress at 0 rather than 3; it jumps to 4 once the
    // target is reached.
    Task::SetLevel(3);
    EXPECT_EQ(master->mDone, 0);
    // Sets the points scale so that the 10 points below bring exactly one level-up.
    Player::mPointsLevelUp = 0;
    Player::mPointsLevelUpStep = 10;
    Player::SetPoints(10);  // level 4
    EXPECT_EQ(Player::mLevel, 4);
    EXPECT_EQ(master->mDone, 4);
    EXPECT_EQ(master->mPercent, 100);
    EXPECT_TRUE(master->mShowing);
}

TEST_F(TaskTest, PercentIsCappedWhileProgressKeepsTheRealCount) {
    Task* cash = Issue("C11");
    Task::SetOrder(false, 6500);
    EXPECT_EQ(cash->mDone, 6500);
    EXPECT_EQ(cash->mPercent, 100);
    // A huge amount neither wraps the progress nor the percent.
    Task::SetOrder(false, 2147483000);
    // 6500 + 2147483000 is 2147489500, which is 5853 past the largest int, so the sum is held at
    // that limit.
    EXPECT_EQ(cash->mDone, 2147483647);
    EXPECT_EQ(cash->mPercent, 100);
}

TEST_F(TaskTest, CollectingPaysOnceCountsTheStatisticAndDropsTheTask) {
    const int coins = Player::mCoins;
    Task* task = Issue("C1");
    // Collecting takes the task out of the list, so the pointer is not used again after this call.
    task->Done();
    EXPECT_EQ(Player::mCoins, coins + 5);
    EXPECT_EQ(Achievement::mTasks->mCount, 1);
    EXPECT_TRUE(Task::mList.empty());
}

TEST_F(TaskTest, CollectingOnWindowsPhonePaysHundredCashPerCoin) {
    engine::Platform::SetKind(engine::PlatformKind::WindowsPhone);
    const int cash = Player::mCash;
    const int coins = Player::mCoins;
    Issue("C1")->Done();
    // The reward of 5 coins is paid as 5 * 100 = 500 cash, and the coins stay as they were.
    EXPECT_EQ(Player::mCash, cash + 500);
    EXPECT_EQ(Player::mCoins, coins);
}

TEST_F(TaskTest, BothFilesRoundTrip) {
    Player::mLevel = 6;
    Task* cyclic = Issue("C4");
    cyclic->mDone = 3;
    // The progress was set by hand, past the feeds, so the percent has to be recomputed.
    cyclic->Calculate();
    Task* career = Issue("D3");
    // Differs from the other tasks' flag, so a load that ignored the saved value would be caught.
    career->mNew = false;
    Task* master = Issue("ML");
    Task::SetLevel(7);  // completed, pop-up pending, not collected
    ASSERT_TRUE(master->mShowing);
    Task::mTimeNew = 123.5f;
    TaskData::Get("C8")->mLevel = 4;
    TaskData::mLevelCareer = 3;
    TaskData::mLevelMaster = 2;
    ASSERT_TRUE(TaskData::Save());
    ASSERT_TRUE(Task::Save());

    // Clears the memory and rebuilds the table at its starting counts, so the values checked below
    // can only come from the files. The table must exist before loading, because saved entries are
    // matched to rows by code.
    Task::Reset();
    TaskData::Reset();
    TaskData::Init();
    Player::mLevel = 7;  // the level the player reached
    Player::mTutorial = true;
    TaskData::Load();
    Task::Load();
    EXPECT_EQ(TaskData::Get("C8")->mLevel, 4);
    EXPECT_EQ(TaskData::mLevelCareer, 3);
    EXPECT_EQ(TaskData::mLevelMaster, 2);
    EXPECT_EQ(Task::mTimeNew, 123.5f);
    ASSERT_EQ(ActiveCodes(), (std::vector<std::string>{"C4", "D3", "ML"}));
    EXPECT_EQ(Task::mList[0]->mDone, 3);
    EXPECT_TRUE(Task::mList[0]->mNew);
    EXPECT_FALSE(Task::mList[0]->mShowing);
    EXPECT_FALSE(Task::mList[1]->mNew);
    // The level task keeps its reached target instead of one above the loaded level.
    EXPECT_EQ(Task::mList[2]->mCount, 7);
    EXPECT_EQ(Task::mList[2]->mPercent, 100);
    EXPECT_TRUE(Task::mList[2]->mShowing);
}

TEST_F(TaskTest, AMissingFileGivesFourTasksOnceTheTutorialIsDone) {
    // With no file and the tutorial not done, loading leaves the list empty; the same call fills
    // it once the flag is set.
    Task::Load();
    EXPECT_TRUE(Task::mList.empty());
    Player::mTutorial = true;
    Task::Load();
    ASSERT_EQ(Task::mList.size(), 4u);
    EXPECT_EQ(Task::GetCount(TaskState::Cyclic), 2);
    EXPECT_EQ(Task::GetCount(TaskState::Master), 1);
    EXPECT_EQ(Task::GetCount(TaskState::Career), 1);
}

TEST_F(TaskTest, DamagedValuesInTheFilesAreSkippedOrHeldSafe) {
    // C99 has no row and is dropped, while C1 beside it is kept. The time that is not a number
    // becomes 0.
    WritePlain("Tasks.dat", "|Tasks^C99:1:1:0^C1:2:0:0|Data^Time:nan|X");
    // The unknown code is skipped and the negative career level is held at 0, so the career starts
    // from its first row.
    WritePlain("TaskData.dat", "|Cyclic^Nope:7|Levels^Career:-5^Master:1|X");
    TaskData::Load();
    Task::Load();
    EXPECT_EQ(ActiveCodes(), (std::vector<std::string>{"C1"}));
    EXPECT_EQ(Task::mTimeNew, 0.0f);  // the timer runs out at once
    EXPECT_EQ(TaskData::mLevelCareer, 0);
    EXPECT_EQ(TaskData::GetCarier()->mCode, "D1");
}

// The new-task timer read from the file is held to 0 .. the longest the game
// draws (359 s): one of 1e30 would never run out.
TEST_F(TaskTest, TheLoadedTimerIsHeldToWhatTheGameDraws) {
    // The wait is drawn from 180 to 360 with 360 excluded, so 359 is the longest. A finite 1e30 is
    // cut to that, but infinity is treated like a value that is not a number and gives 0.
    const std::pair<const char*, float> cases[] = {{"-3.5", 0.0f},  {"120.5", 120.5f}, {"359", 359.0f},
                                                   {"360", 359.0f}, {"1e30", 359.0f},  {"Infinity", 0.0f}};
    for (const auto& [text, expected] : cases) {
        // Clears the task and the timer left by the previous case.
        Task::Reset();
        WritePlain("Tasks.dat", std::string("|Tasks^C1:2:0:0|Data^Time:") + text + "|X");
        Task::Load();
        EXPECT_EQ(Task::mTimeNew, expected) << text;
    }
}

}  // namespace
}  // namespace game::test
