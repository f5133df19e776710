/*
 * Checks the achievement rows, their stored form, and the way from progress to a pop-up. Calls on
 * Player, or Set on a row, add to a row's count; reaching the goal marks the row done and showing
 * and raises Player::mInfoAchievement. Player::ShowInfo then takes the waiting rows one per call.
 * The tests call Achievement::Load before they touch the named rows such as mCash.
 */
#include <gtest/gtest.h>

#include "tests/game/core/CoreFixture.h"

namespace game::test {
namespace {

class AchievementTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The base SetUp resets the game, so the table is filled after it.
        AchievementData::Init();
    }
};

TEST_F(AchievementTest, TableHoldsTwentyOneRowsWithoutS15) {
    ASSERT_EQ(AchievementData::mList.size(), 21u);
    EXPECT_EQ(AchievementData::mList.front()->mCode, "S1");
    EXPECT_EQ(AchievementData::mList.front()->mTotal, -1);
    for (const auto& row : AchievementData::mList) {
        EXPECT_NE(row->mCode, "S15");
        EXPECT_NE(row->mType, AchievementState::ServicesCar8);
    }
}

TEST_F(AchievementTest, FileRoundTripsInTableOrder) {
    Achievement::Load();
    Achievement::mRepaired->mCount = 620;
    Achievement::mRepaired->mDone = true;
    Achievement::mCash->mCount = 1500;
    Achievement::mCash->mShowing = true;
    ASSERT_TRUE(Achievement::Save());
    ASSERT_TRUE(Data::Load("Achievements.dat"));
    // The group name with its mark takes 13 characters, each of the two rows 21, and the mark of
    // the third row 1, which makes 56.
    EXPECT_EQ(Data::mData.substr(0, 56), "|Achievements^Achievement:S1:0:0:0^Achievement:S2:0:0:0^");
    // The three values after the code are count, showing and done: the cash row was left showing
    // but not done, the S18 row done but not showing.
    EXPECT_NE(Data::mData.find("^Achievement:S4:1500:1:0^"), std::string::npos);
    EXPECT_NE(Data::mData.find("^Achievement:S18:620:0:1^"), std::string::npos);

    // Resetting first means the values checked below can only have come from the file.
    Achievement::Reset();
    Achievement::Load();
    EXPECT_EQ(Achievement::mRepaired->mCount, 620);
    EXPECT_TRUE(Achievement::mRepaired->mDone);
    EXPECT_FALSE(Achievement::mRepaired->mShowing);
    EXPECT_EQ(Achievement::mCash->mCount, 1500);
    EXPECT_TRUE(Achievement::mCash->mShowing);
}

TEST_F(AchievementTest, PartialFileLeavesTheOthersAtZero) {
    // Only the S7 entry is expected to take effect. The rest have an unknown code, another item
    // name or sit in another group, and a row the file doesn't mention stays at 0.
    WritePlain("Achievements.dat",
               "|Achievements^Achievement:S7:12:0:0^Achievement:S99:5:1:1^Other:S3:9|Else^Achievement:S3:4|X");
    Achievement::Load();
    EXPECT_EQ(Achievement::mServices->mCount, 12);
    EXPECT_EQ(Achievement::mTasks->mCount, 0);
    EXPECT_EQ(Achievement::mCash->mCount, 0);
}

TEST_F(AchievementTest, TrophyIsEarnedOnceAndTheHighScoreNeverFalls) {
    Achievement::Load();
    // SetCash adds its argument to the cash, so three calls of 50 give 150.
    for (int i = 0; i < 3; ++i) Player::SetCash(50);
    EXPECT_EQ(Achievement::mCash->mCount, 150);
    EXPECT_EQ(Achievement::mCash->GetPercent(), 0);

    Achievement::mRepaired->Set(499);
    EXPECT_FALSE(Achievement::mRepaired->mDone);
    // Set adds too: 499 + 121 = 620, which reaches the goal that 499 missed.
    Achievement::mRepaired->Set(121);
    EXPECT_TRUE(Achievement::mRepaired->mDone && Achievement::mRepaired->mShowing);
    EXPECT_TRUE(Player::mInfoAchievement);
    EXPECT_EQ(Achievement::mRepaired->GetPercent(), 100);
    Achievement::mRepaired->mShowing = false;  // its pop-up was shown
    // More progress on a row that is already done must not bring its pop-up back.
    Achievement::mRepaired->Set(1);
    EXPECT_FALSE(Achievement::mRepaired->mShowing);

    Player::SetPoints(40);
    EXPECT_EQ(Achievement::mHighscore->mCount, 40);
    Player::SetPoints(-30);  // the score falls, the high score stays
    EXPECT_EQ(Achievement::mHighscore->mCount, 40);
    EXPECT_FALSE(Achievement::mHighscore->mDone);
}

TEST_F(AchievementTest, AnOrderCountsTowardItsModel) {
    Achievement::Load();
    Player::SetOrder(nullptr, CarState::Car_3);
    // An order without a car model still counts as a service but goes to no model's row, hence 2
    // services and 1 for Car_3.
    Player::SetOrder(nullptr, CarState::None);
    EXPECT_EQ(Achievement::mServices->mCount, 2);
    EXPECT_EQ(Achievement::mServicesCar3->mCount, 1);
    EXPECT_EQ(Achievement::mServicesCar1->mCount, 0);
    EXPECT_EQ(Player::GetHighscore(), 10);
}

TEST_F(AchievementTest, PendingTrophiesShowOneAFrameInTableOrder) {
    Achievement::Load();
    Player::SetWorkshopRank(100);
    // Two rows are now waiting. One ShowInfo call clears just one of them, and the workshop rank
    // goes first although both were earned before the call.
    Achievement::mVulcanized->Set(50);
    ASSERT_TRUE(Player::mInfoAchievement);
    Player::ShowInfo();
    EXPECT_FALSE(Achievement::mWorkshopRank->mShowing);
    EXPECT_TRUE(Achievement::mVulcanized->mShowing);
    Player::mMiniGame = true;  // nothing while a station is open
    Player::ShowInfo();
    EXPECT_TRUE(Achievement::mVulcanized->mShowing);
    Player::mMiniGame = false;
    Player::ShowInfo();
    EXPECT_FALSE(Achievement::mVulcanized->mShowing);
    // Showing the last waiting row leaves the flag up. It takes one more call, which finds nothing
    // to show, to lower it.
    EXPECT_TRUE(Player::mInfoAchievement);
    Player::ShowInfo();
    EXPECT_FALSE(Player::mInfoAchievement);
}

}  // namespace
}  // namespace game::test
