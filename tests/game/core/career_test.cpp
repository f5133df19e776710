/*
 * Checks what the player owns (licences, tools, buildings and the grades of their elements) and
 * which of it is in use, both in memory and in Career.dat. A load takes ownership from the file,
 * keeps the free rows owned, holds the choices to their ranges and to owned things, and sets
 * Player::mWorkshopBonus from the result. A choice can stand in the file before the ownership it
 * depends on, so it can be settled only once both are read. The fixture brings in the start state,
 * on which the expected values rest.
 */
#include "game/core/Career.h"

#include <gtest/gtest.h>

#include "tests/game/core/CoreFixture.h"

namespace game::test {
namespace {

class CareerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The start state goes in after the base SetUp, whose reset would otherwise undo it.
        bh::testing::StartState();
    }
    // Takes the building number counted from 1. A number out of range makes at() throw instead of
    // reading past the list.
    static Building& W(int n) { return *Career::mBuildings.at(static_cast<std::size_t>(n - 1)); }
};

TEST_F(CareerTest, ANewGameOwnsTheFreeRowsAndSavesThem) {
    ASSERT_EQ(Career::mLicences.size(), 7u);
    ASSERT_EQ(Career::mTools.size(), 6u);
    ASSERT_EQ(Career::mBuildings.size(), 2u);
    EXPECT_EQ(W(1).mWalls.size(), 3u);
    ASSERT_TRUE(Career::Save());
    ASSERT_TRUE(Data::Load("Career.dat"));
    // Each element has three ownership flags, one per grade, and the first is the free grade. The
    // same text serves both buildings, because the free grades of the second are owned even while
    // the building itself is not.
    const std::string elements =
        "^Doors:1:0:0^Floors:1:0:0^Walls:1:0:0^Ceilings:1:0:0^Cabinets:1:0:0^Ventilations:1:0:0";
    // Licences and tools are written only when owned, so 7 licences and 6 tools shrink to L1, T1
    // and V1. Buildings and elements are written with a 0 or 1 in any case. Comparing the whole
    // text pins the order of groups and items as well.
    EXPECT_EQ(Data::mData,
              "|Licences^L1:1|Workshop^Main:1^Toolbox:1^Vulcanization:1"
              "|W1^Bought:1" +
                  elements +
                  "^Set:1:1:1:1:1:1"
                  "|W2^Bought:0" +
                  elements +
                  "^Set:1:1:1:1:1:1"
                  "|Tools^T1:1^V1:1|X");
}

TEST_F(CareerTest, EverythingBoughtRoundTrips) {
    for (auto& l : Career::mLicences) l->mBought = true;
    for (auto& t : Career::mTools) t->mBought = true;
    for (auto& b : Career::mBuildings) {
        b->mBought = true;
        // The six lists are taken by address, so the flags are set in the building itself and not
        // in copies.
        for (auto* list : {&b->mDoor, &b->mFloor, &b->mWalls, &b->mCeiling, &b->mCabinets, &b->mVentilation})
            for (auto& e : *list) e->mBought = true;
    }
    Career::mWorkshopSet = 2;
    Career::mCeilingSetW2 = 3;
    Career::mCabinetsSetW2 = 2;
    Career::mToolboxSet = 3;
    Career::mVulcanizationSet = 2;
    // Each paid grade brings 3 and the second building 28: 2 buildings * 6 elements * 2 paid
    // grades * 3 = 72, and 72 + 28 = 100.
    EXPECT_EQ(Career::GetWorkshopBonus(), 100);
    ASSERT_TRUE(Career::Save());

    // Going back to fresh rows before the load shows that ownership and choices come out of the
    // file, not out of memory.
    Career::Reset();
    Career::Init();
    Career::Load();
    EXPECT_EQ(Player::mWorkshopBonus, 100);
    EXPECT_EQ(Career::mWorkshopSet, 2);
    EXPECT_EQ(Career::mCeilingSetW2, 3);
    EXPECT_EQ(Career::mCabinetsSetW2, 2);
    // This choice was not changed before the save, so it must return as 1 beside its changed
    // neighbours.
    EXPECT_EQ(Career::mDoorSetW2, 1);
    EXPECT_EQ(Career::mToolboxSet, 3);
    EXPECT_EQ(Career::mVulcanizationSet, 2);
    for (auto& l : Career::mLicences) EXPECT_TRUE(l->mBought) << l->mData->mCode;
    for (auto& t : Career::mTools) EXPECT_TRUE(t->mBought) << t->mData->mCode;
    EXPECT_TRUE(W(2).mBought);
    EXPECT_TRUE(W(2).mVentilation[2]->mBought);
}

TEST_F(CareerTest, BonusCountsPaidGradesAndTheSecondBuilding) {
    EXPECT_EQ(Career::GetWorkshopBonus(), 0);
    W(1).mDoor[1]->mBought = true;
    W(1).mFloor[1]->mBought = true;
    // Two paid grades at 3 each give 6; buying the second building below adds 28 and makes it 34.
    EXPECT_EQ(Career::GetWorkshopBonus(), 6);
    W(2).mBought = true;
    EXPECT_EQ(Career::GetWorkshopBonus(), 34);
    W(2).mDoor[0]->mBought = false;  // grade 0 never counts, bought or not
    EXPECT_EQ(Career::GetWorkshopBonus(), 34);
}

TEST_F(CareerTest, LookupsByTypeTierAndCode) {
    EXPECT_EQ(Career::GetLicence("L3"), Career::GetLicence(LicenceState::Licence3));
    EXPECT_EQ(Career::GetLicence("L9"), nullptr);
    // Tiers count from 0, so tier 2 is V3, the third one. Tier 3 lies past the end and gives null.
    EXPECT_EQ(Career::GetTool(ToolType::Vulcanization, 2), Career::GetTool("V3"));
    EXPECT_EQ(Career::GetTool(ToolType::Toolbox, 3), nullptr);
    EXPECT_EQ(Career::GetBuilding(BuildingType::Building2), &W(2));
    EXPECT_TRUE(Career::CheckLicenceBought(CarState::Car_1));
    EXPECT_FALSE(Career::CheckLicenceBought(CarState::Car_2));
    // A car state without a model has no licence to look up and reads as not bought.
    EXPECT_FALSE(Career::CheckLicenceBought(CarState::None));
}

TEST_F(CareerTest, LoadedChoicesAreHeldToTheirRanges) {
    // The file mixes unknown codes (L99, Nope), choices out of range, short lists, and a Floors
    // item that comes after the Set item relying on it.
    WritePlain("Career.dat",
               "|Licences^L1:0^L2:1^L4:0^L99:1|Workshop^Main:7^Toolbox:0^Vulcanization:-3"
               "|W1^Doors:1:1:1^Set:3:2|W2^Bought:1^Doors:1:1:1^Set:9:1:1:1:1:1^Floors:1:1|Tools^T2:1^Nope:1|X");
    Career::Load();
    EXPECT_TRUE(Career::GetLicence("L1")->mBought);  // the free licence stays owned
    EXPECT_TRUE(Career::GetLicence("L2")->mBought);
    EXPECT_FALSE(Career::GetLicence("L4")->mBought);
    // 7 is cut to 2, the highest building, and stays there because the file also has W2 bought. In
    // the same way the toolbox 0 and the vulcanization -3 below rise to 1.
    EXPECT_EQ(Career::mWorkshopSet, 2);
    EXPECT_EQ(Career::mToolboxSet, 1);
    EXPECT_EQ(Career::mVulcanizationSet, 1);
    EXPECT_EQ(Career::mDoorSetW1, 3);
    EXPECT_EQ(Career::mFloorSetW1, 1);  // grade 2 of the floor is not owned
    EXPECT_EQ(Career::mWallSetW1, 1);   // missing values read 0, the lowest grade is 1
    EXPECT_EQ(Career::mVentilationSetW1, 1);
    // 9 is cut to 3, and the third door grade is owned, so no further fallback takes place.
    EXPECT_EQ(Career::mDoorSetW2, 3);
    EXPECT_TRUE(W(2).mFloor[1]->mBought);
    EXPECT_FALSE(W(2).mFloor[2]->mBought);  // absent flags read false
    EXPECT_TRUE(Career::GetTool("T2")->mBought);
    // Two paid door grades in each building give 6 + 6, the one paid floor grade of W2 gives 3 and
    // the second building 28, together 43.
    EXPECT_EQ(Player::mWorkshopBonus, 2 * 3 + 2 * 3 + 3 + 28);
}

// Every free row (required level 1) stays owned whatever the file says, and
// the next save keeps it: a file that drops the first tool tiers used to
// leave the workshop without them for good.
TEST_F(CareerTest, FreeRowsStayOwnedWhateverTheFileSays) {
    // The file denies the free rows in two ways: with an explicit 0, as for L1, T1 and W1, and by
    // leaving them out, as with the plain floor of W2.
    WritePlain("Career.dat",
               "|Licences^L1:0|Tools^T1:0^V1:0^T2:1|W1^Bought:0^Doors:0:1:0^Floors:0|W2^Ceilings:0:0:1|X");
    Career::Load();
    for (const char* code : {"T1", "V1", "T2"}) EXPECT_TRUE(Career::GetTool(code)->mBought) << code;
    EXPECT_FALSE(Career::GetTool("V2")->mBought);
    EXPECT_TRUE(Career::GetLicence("L1")->mBought);
    EXPECT_TRUE(W(1).mBought);
    EXPECT_FALSE(W(2).mBought);  // the second building costs, so the file decides
    for (int building : {1, 2})
        for (auto* list : {&W(building).mDoor, &W(building).mFloor, &W(building).mCeiling})
            EXPECT_TRUE((*list)[0]->mBought) << "plain grade of building " << building;
    EXPECT_TRUE(W(1).mDoor[1]->mBought);
    EXPECT_TRUE(W(2).mCeiling[2]->mBought);
    // The second door grade of W1 and the third ceiling grade of W2 bring 3 each. A paid grade
    // counts even though W2 itself is not bought; only the 28 for the building is missing.
    EXPECT_EQ(Player::mWorkshopBonus, 6);

    ASSERT_TRUE(Career::Save());
    ASSERT_TRUE(Data::Load("Career.dat"));
    // Saving follows the table and not the loaded file: T2 stood last in the file and now comes
    // before V1.
    EXPECT_NE(Data::mData.find("|Tools^T1:1^T2:1^V1:1|X"), std::string::npos) << Data::mData;
    EXPECT_NE(Data::mData.find("|Licences^L1:1|"), std::string::npos) << Data::mData;
    EXPECT_NE(Data::mData.find("|W1^Bought:1^Doors:1:1:0^Floors:1:0:0"), std::string::npos) << Data::mData;
}

TEST_F(CareerTest, NoFileKeepsTheStartOwnership) {
    // A leftover bonus must not survive: Load works it out again even when there is no file, and
    // the start state gives 0.
    Player::mWorkshopBonus = 40;
    Career::Load();
    EXPECT_EQ(Player::mWorkshopBonus, 0);
    EXPECT_TRUE(W(1).mBought);
    EXPECT_FALSE(W(2).mBought);
    EXPECT_EQ(Career::mWorkshopSet, 1);
}

// A loaded choice of something not owned falls back to the highest owned
// one; everything else the file says stays.
struct OwnedChoiceCase {
    const char* name;
    const char* file;
    // Expected choices after the load, counted from 1 and listed in the order in which the test
    // checks them.
    int main, doorW1, ceilingW1, doorW2, toolbox, vulcanization;
};

class LoadedChoices : public CareerTest, public ::testing::WithParamInterface<OwnedChoiceCase> {};

TEST_P(LoadedChoices, NameOnlyWhatIsOwned) {
    const OwnedChoiceCase& c = GetParam();
    WritePlain("Career.dat", c.file);
    Career::Load();
    EXPECT_EQ(Career::mWorkshopSet, c.main);
    EXPECT_EQ(Career::mDoorSetW1, c.doorW1);
    EXPECT_EQ(Career::mCeilingSetW1, c.ceilingW1);
    EXPECT_EQ(Career::mDoorSetW2, c.doorW2);
    EXPECT_EQ(Career::mToolboxSet, c.toolbox);
    EXPECT_EQ(Career::mVulcanizationSet, c.vulcanization);
}

// The fallback goes to the highest owned entry, which can lie above the choice. In
// GradeAboveTheBoughtOnes the door choice 3 with flags 1:1:0 drops to 2, while the ceiling choice
// 2 with flags 1:0:1 rises to 3. In TierAboveTheBoughtOnes toolbox 3 drops to 2, as T2 is the best
// one owned, and vulcanization 3 drops to 1. Groups left out of a row keep their start values.
INSTANTIATE_TEST_SUITE_P(
    Career, LoadedChoices,
    ::testing::Values(OwnedChoiceCase{"SecondBuildingNotBought",
                                      "|Workshop^Main:2|W2^Bought:0^Set:2:1:1:1:1:1^Doors:1:1:0|X", 1, 1, 1, 2, 1, 1},
                      OwnedChoiceCase{"SecondBuildingBought", "|Workshop^Main:2|W2^Bought:1|X", 2, 1, 1, 1, 1, 1},
                      OwnedChoiceCase{"GradeAboveTheBoughtOnes", "|W1^Doors:1:1:0^Ceilings:1:0:1^Set:3:1:1:2:1:1|X", 1,
                                      2, 3, 1, 1, 1},
                      OwnedChoiceCase{"OwnedGradeStays", "|W1^Doors:1:1:1^Set:3:1:1:1:1:1|X", 1, 3, 1, 1, 1, 1},
                      OwnedChoiceCase{"TierAboveTheBoughtOnes",
                                      "|Workshop^Toolbox:3^Vulcanization:3|Tools^T1:1^T2:1^V1:1|X", 1, 1, 1, 1, 2, 1},
                      OwnedChoiceCase{"BoughtTierStays", "|Workshop^Toolbox:3|Tools^T1:1^T3:1|X", 1, 1, 1, 1, 3, 1}),
    [](const ::testing::TestParamInfo<OwnedChoiceCase>& row) { return std::string(row.param.name); });

TEST_F(CareerTest, AFallenBackChoiceKeepsTheFilesOwnership) {
    // Door grade 2 is chosen but only grades 1 and 3 are owned, so the choice becomes 3. Main
    // falls back to 1 because W2 is not bought.
    WritePlain("Career.dat", "|Workshop^Main:2|W1^Doors:1:0:1^Set:2:1:1:1:1:1|W2^Bought:0^Floors:1:1:0|X");
    Career::Load();
    EXPECT_EQ(Career::mWorkshopSet, 1);
    EXPECT_EQ(Career::mDoorSetW1, 3);
    EXPECT_FALSE(W(2).mBought);
    EXPECT_TRUE(W(2).mFloor[1]->mBought);
    EXPECT_TRUE(W(1).mDoor[2]->mBought);
    // One paid door grade in W1 and one paid floor grade in W2, without the 28 of the second
    // building.
    EXPECT_EQ(Player::mWorkshopBonus, 3 + 3);
}

}  // namespace
}  // namespace game::test
