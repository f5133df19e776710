/*
 * Checks the player's money, levels, coin purchases, highscore and saved data by writing Player's
 * static fields, calling its methods and reading the fields back. That state is shared by the
 * whole process, so tests that leave a field unset count on the fixture starting from the
 * defaults, and several call Player::Reset between loads so that an old value cannot pass for a
 * loaded one. Tests that touch the Achievement counts call LiveStatistics first, because those
 * counts are reached through pointers. The load tests write Main.dat themselves, from well-formed
 * text to random bytes, while the round trip goes through Save.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "tests/game/core/CoreFixture.h"

namespace game::test {
namespace {

class PlayerTest : public CoreTest {
protected:
    // The live statistics, as they exist after the level's load.
    void LiveStatistics() {
        AchievementData::Init();
        Achievement::Load();
    }
};

// One row of the level table: the state before the calls, the calls, and the state after them.
// Rows are filled by position, so the field order is part of the table. The name becomes the end
// of the test's name and must be unique, with letters, digits and underscores only.
struct LevelCase {
    const char* name;
    int level, gathered, step;
    std::vector<int> points;  // one SetPoints call each
    int expectLevel, expectGathered, expectStep;
    bool expectPopup;
};

// PlayerTest already brings gtest's Test base, so the parameter comes through WithParamInterface;
// TestWithParam would add a second one.
class LevelRule : public PlayerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelRule, GainsAtMostOneLevelPerCall) {
    const LevelCase& c = GetParam();
    LiveStatistics();
    Player::mLevel = c.level;
    Player::mPointsLevelUp = c.gathered;
    Player::mPointsLevelUpStep = c.step;
    for (int p : c.points) Player::SetPoints(p);
    EXPECT_EQ(Player::mLevel, c.expectLevel);
    EXPECT_EQ(Player::mPointsLevelUp, c.expectGathered);
    EXPECT_EQ(Player::mPointsLevelUpStep, c.expectStep);
    EXPECT_EQ(Player::mInfoLevel, c.expectPopup);
}

// A call adds its points to the gathered ones and, if they reach the step, takes one step off and
// raises the level once. With step 50, 200 points give level 2 with 150 left and step 100; the
// surplus waits, and a call with 0 points then takes level 3 with 150 - 100 = 50 left. The last
// row's step falls from the int maximum to 100, so the new step does not build on the old one.
INSTANTIATE_TEST_SUITE_P(Player, LevelRule,
                         ::testing::Values(LevelCase{"just_enough", 1, 0, 50, {50}, 2, 0, 100, true},
                                           LevelCase{"one_short", 1, 0, 50, {49}, 1, 49, 50, false},
                                           LevelCase{"several_levels_one_call", 1, 0, 50, {200}, 2, 150, 100, true},
                                           LevelCase{
                                               "next_call_takes_the_next_level", 1, 0, 50, {200, 0}, 3, 50, 150, true},
                                           LevelCase{"points_saturate",
                                                     1,
                                                     0,
                                                     std::numeric_limits<int>::max(),
                                                     {std::numeric_limits<int>::max(), 5},
                                                     2,
                                                     5,
                                                     100,
                                                     true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlayerTest, InitChangesNothingWithTheDefaults) {
    Player::Init();
    EXPECT_EQ(Player::mLevel, 1);
    EXPECT_FALSE(Player::mInfoLevel);
}

// Starting from 300, -500 leaves -200, so a charge may push cash below zero, and it leaves the
// statistic alone. SetCash(100, 50) adds both amounts to the cash, giving -50, but counts just the
// first as earned. The coins start from the default 5: 5 - 3 + 10 = 12, with 10 counted.
TEST_F(PlayerTest, CashCountsOnlyWhatIsEarned) {
    LiveStatistics();
    Player::mCash = 300;
    Player::SetCash(-500);
    EXPECT_EQ(Player::mCash, -200);
    EXPECT_EQ(Achievement::mCash->mCount, 0);
    Player::SetCash(100, 50);
    EXPECT_EQ(Player::mCash, -50);
    EXPECT_EQ(Achievement::mCash->mCount, 100);
    Player::SetCoins(-3);
    Player::SetCoins(10);
    EXPECT_EQ(Player::mCoins, 12);
    EXPECT_EQ(Achievement::mCoins->mCount, 10);
}

// The sums stop at the int limits: the maximum less 10 plus 200 stays at the maximum, and the
// minimum plus 1 less 5 stays at the minimum. The statistic has its own limit, checked apart from
// the balance.
TEST_F(PlayerTest, MoneySaturatesInsteadOfWrapping) {
    LiveStatistics();
    Player::mCash = std::numeric_limits<int>::max() - 10;
    Player::SetCash(100, 100);
    EXPECT_EQ(Player::mCash, std::numeric_limits<int>::max());
    Player::mCoins = std::numeric_limits<int>::min() + 1;
    Player::SetCoins(-5);
    EXPECT_EQ(Player::mCoins, std::numeric_limits<int>::min());
    Achievement::mCash->mCount = std::numeric_limits<int>::max();
    Player::SetCash(1);
    EXPECT_EQ(Achievement::mCash->mCount, std::numeric_limits<int>::max());
}

// Nine coins do not cover a price of ten, so nothing is taken and the refusal callback is kept
// until the player declines to buy more. A balance equal to the price is enough. The last
// resignation shows that the first callback does not linger: it would raise refused to 2.
TEST_F(PlayerTest, BuyByCoinsSpendsOnlyWhatIsThere) {
    LiveStatistics();
    int bought = 0;
    int refused = 0;
    Player::mCoins = 9;
    Player::BuyByCoins(
        10, [&] { ++bought; }, [&] { ++refused; });
    EXPECT_EQ(Player::mCoins, 9);
    EXPECT_EQ(bought, 0);
    Player::OnBuyMoreCoinsResignation();  // the player answered no
    EXPECT_EQ(refused, 1);

    Player::mCoins = 10;
    Player::BuyByCoins(10, [&] { ++bought; });
    EXPECT_EQ(Player::mCoins, 0);
    EXPECT_EQ(bought, 1);
    Player::OnBuyMoreCoinsResignation();  // this call stored no refusal
    EXPECT_EQ(refused, 1);
}

TEST_F(PlayerTest, HighscoreWeighsTheStatistics) {
    LiveStatistics();
    Achievement::mPlayerPoints->mCount = 120;
    Achievement::mWorkshopRank->mCount = 6;
    Achievement::mTasks->mCount = 3;
    Achievement::mAuction->mCount = 2;
    Achievement::mServices->mCount = 10;
    EXPECT_EQ(Player::GetHighscore(), 6250);
}

TEST_F(PlayerTest, FilesRoundTrip) {
    Player::mCash = -1234;
    Player::mCoins = 77;
    Player::mLevel = 9;
    Player::mPoints = 4321;
    Player::mPointsLevelUp = 12;
    Player::mPointsLevelUpStep = 450;
    Player::mTime = 98765;
    Player::mVersion = "1.2";
    Player::mMusic = 0.35f;
    Player::mSound = 0.9f;
    Player::mQuality = 2;
    Player::mTutorial = true;
    Player::mTutorialToolbox = true;
    Player::mTutorialFanBelt = true;
    Player::mInfoLevel = true;
    Player::mNewAuctions = true;
    Player::mRank = true;
    ASSERT_TRUE(Player::Save());

    // Reading the text back pins the layout: "|" opens a group, "^" a field, and ":" separates
    // values. Cash holds cash then coins, and Points holds the total, the points gathered for the
    // next level and the step. A change of order would break files already saved.
    ASSERT_TRUE(Data::Load("Main.dat"));
    EXPECT_EQ(Data::mData,
              "|Main^Cash:-1234:77^Level:9^Points:4321:12:450^Info:1:0^Native:1:0^New:0:0:1"
              "|Tutorial^Main:1^Toolbox:1^Vulcanization:0^Repair:0^Computer:0^AirConditioning:0^FanBelt:1"
              "|Options^Music:0.35^Sound:0.9^Quality:2|X");
    ASSERT_TRUE(Data::Load("Version.dat"));
    EXPECT_EQ(Data::mData, "|Main^Version:1.2^Time:98765|X");

    // Without the reset, the fields would still hold the values set above and a Load that read
    // nothing would pass.
    Player::Reset();
    Player::Load();
    EXPECT_EQ(Player::mCash, -1234);
    EXPECT_EQ(Player::mCoins, 77);
    EXPECT_EQ(Player::mLevel, 9);
    EXPECT_EQ(Player::mPoints, 4321);
    EXPECT_EQ(Player::mPointsLevelUp, 12);
    EXPECT_EQ(Player::mPointsLevelUpStep, 450);
    EXPECT_EQ(Player::mTime, 98765);
    EXPECT_EQ(Player::mVersion, "1.2");
    EXPECT_FLOAT_EQ(Player::mMusic, 0.35f);
    EXPECT_FLOAT_EQ(Player::mSound, 0.9f);
    EXPECT_EQ(Player::mQuality, 2);
    EXPECT_TRUE(Player::mTutorial && Player::mTutorialToolbox && Player::mTutorialFanBelt);
    EXPECT_FALSE(Player::mTutorialRepair);
    EXPECT_TRUE(Player::mInfoLevel && Player::mNewAuctions && Player::mRank);
    EXPECT_FALSE(Player::mInfoTask || Player::mFacebook);
}

TEST_F(PlayerTest, AMainFileWithoutTutorialGroupCountsAsComplete) {
    WritePlain("Main.dat", "|Main^Cash:5:1|X");
    Player::Load();
    EXPECT_TRUE(Player::mTutorial);
    EXPECT_EQ(Player::mCash, 5);

    // Reset puts the tutorial flag back to false, and a file without the group would turn it true,
    // so false here shows that the stored 0 was read.
    Player::Reset();
    WritePlain("Main.dat", "|Tutorial^Main:0|X");
    Player::Load();
    EXPECT_FALSE(Player::mTutorial);
}

// A missing file differs from one without a tutorial group: here the tutorial stays undone.
TEST_F(PlayerTest, NoMainFileKeepsTheDefaults) {
    engine::LogCapture log;
    Player::Load();
    EXPECT_FALSE(Player::mTutorial);
    EXPECT_EQ(Player::mCash, 20000);
    EXPECT_EQ(Player::mCoins, 5);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Version: 1.0, played time: 0"));
}

// A step of 0 is raised to 1, volumes are held to 0..1 and quality to 0..2. The second load
// follows without a reset, and its expected volumes and quality all differ from the first results,
// so none can be a leftover. NaN becomes 0, which a plain pair of comparisons would let through.
TEST_F(PlayerTest, LoadedValuesAreHeldToTheirRanges) {
    WritePlain("Main.dat", "|Main^Points:10:5:0|Options^Music:7.5^Sound:-2^Quality:9|X");
    Player::Load();
    EXPECT_EQ(Player::mPointsLevelUpStep, 1);
    EXPECT_FLOAT_EQ(Player::mMusic, 1.0f);
    EXPECT_FLOAT_EQ(Player::mSound, 0.0f);
    EXPECT_EQ(Player::mQuality, 2);

    WritePlain("Main.dat", "|Options^Music:NaN^Sound:0,5^Quality:-1|X");
    Player::Load();
    EXPECT_FLOAT_EQ(Player::mMusic, 0.0f);
    EXPECT_FLOAT_EQ(Player::mSound, 0.5f);  // written where the decimal mark is a comma
    EXPECT_EQ(Player::mQuality, 0);
}

// The fixed seed makes the 100 inputs, of 1 to 400 bytes, the same on each run, so a failure can
// be repeated. Reset clears the tutorial flag first; it must come back true because such bytes
// hold no tutorial group.
TEST_F(PlayerTest, RandomBytesInMainLoadWithoutHarm) {
    std::mt19937 gen(11);
    for (int round = 0; round < 100; ++round) {
        std::string bytes(static_cast<std::size_t>(1 + gen() % 400), '\0');
        for (char& c : bytes) c = static_cast<char>(gen());
        WriteRaw("Main.dat", bytes);
        Player::Reset();
        Player::Load();
        EXPECT_TRUE(Player::mTutorial);
        EXPECT_GE(Player::mPointsLevelUpStep, 1);
        EXPECT_TRUE(Player::mMusic >= 0.0f && Player::mMusic <= 1.0f);
        EXPECT_TRUE(Player::mQuality >= 0 && Player::mQuality <= 2);
    }
}

}  // namespace
}  // namespace game::test
