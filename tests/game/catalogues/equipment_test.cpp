/*
 * Compares the licence, tool, building and building element lists with tables written out by hand,
 * so a changed price, level, code or row order has to be changed here as well. The fixture sets up
 * the shared static lists before each of its tests, and those tests read the lists without filling
 * them first. List sizes are asserted before rows are indexed, because a short list would
 * otherwise be read past its end. The two tests at the end use no fixture, since they look only at
 * enumeration values and the names ToString gives for them.
 */
#include "game/catalogues/Equipment.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/GameStart.h"

namespace {

using T = TranslateState;

// The catalogue lists are static and outlive a single test, so the state is reset on both sides:
// before, to drop what an earlier test left, and after, so that later tests start without these
// rows.
class EquipmentCatalogue : public testing::Test {
protected:
    void SetUp() override {
        bh::testing::ResetGame();
        bh::testing::StartState();
    }
    // GoogleTest runs this even when a test stops at a failed ASSERT, so the reset is not skipped
    // on failure.
    void TearDown() override { bh::testing::ResetGame(); }
};

TEST_F(EquipmentCatalogue, LicencesOpenTheModelsInOrder) {
    struct Row {
        const char* code;
        CarState car;
        int cash;
        int level;
        TranslateState name;
        TranslateState info;
    };
    // Row order is part of the check: row i is compared with mList[i], and i is also the expected
    // LicenceState.
    const Row rows[] = {
        {"L1", CarState::Car_1, 0, 1, T::CareerLicence1Name, T::CareerLicence1Info},
        {"L2", CarState::Car_2, 10000, 2, T::CareerLicence2Name, T::CareerLicence2Info},
        {"L3", CarState::Car_3, 25000, 4, T::CareerLicence3Name, T::CareerLicence3Info},
        {"L4", CarState::Car_4, 50000, 6, T::CareerLicence4Name, T::CareerLicence4Info},
        {"L5", CarState::Car_5, 80000, 8, T::CareerLicence5Name, T::CareerLicence5Info},
        {"L6", CarState::Car_6, 110000, 10, T::CareerLicence6Name, T::CareerLicence6Info},
        {"L7", CarState::Car_7, 150000, 12, T::CareerLicence7Name, T::CareerLicence7Info},
    };
    ASSERT_EQ(LicenceData::mList.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const LicenceData& l = LicenceData::mList[i];
        SCOPED_TRACE(rows[i].code);
        // The list position doubles as the enumeration value, so the row at position 2 (L3) must
        // carry the LicenceState numbered 2. Reordering the list or the enumeration alone breaks
        // this.
        EXPECT_EQ(l.mType, static_cast<LicenceState>(i));
        EXPECT_EQ(l.mCar, rows[i].car);
        EXPECT_EQ(l.mCash, rows[i].cash);
        EXPECT_EQ(l.mLevel, rows[i].level);
        EXPECT_EQ(l.mName, rows[i].name);
        EXPECT_EQ(l.mInfo, rows[i].info);
        EXPECT_EQ(l.mCode, rows[i].code);
    }
}

TEST_F(EquipmentCatalogue, ToolTiersOfBothLines) {
    struct Row {
        const char* code;
        ToolType type;
        int index;
        int cash;
        int level;
        TranslateState name;
        TranslateState info;
    };
    // The Toolbox tiers come first and the Vulcanization tiers follow. mIndex counts within one
    // line and starts again at 0, so V1 sits at list position 3 with index 0.
    const Row rows[] = {
        {"T1", ToolType::Toolbox, 0, 0, 1, T::CareerToolbox1Name, T::CareerToolbox1Info},
        {"T2", ToolType::Toolbox, 1, 3500, 8, T::CareerToolbox2Name, T::CareerToolbox2Info},
        {"T3", ToolType::Toolbox, 2, 5000, 16, T::CareerToolbox3Name, T::CareerToolbox3Info},
        {"V1", ToolType::Vulcanization, 0, 0, 1, T::CareerVulcanization1Name, T::CareerVulcanization1Info},
        {"V2", ToolType::Vulcanization, 1, 7500, 10, T::CareerVulcanization2Name, T::CareerVulcanization2Info},
        {"V3", ToolType::Vulcanization, 2, 10000, 20, T::CareerVulcanization3Name, T::CareerVulcanization3Info},
    };
    ASSERT_EQ(ToolData::mList.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const ToolData& t = ToolData::mList[i];
        SCOPED_TRACE(rows[i].code);
        EXPECT_EQ(t.mType, rows[i].type);
        EXPECT_EQ(t.mIndex, rows[i].index);
        EXPECT_EQ(t.mCash, rows[i].cash);
        EXPECT_EQ(t.mLevel, rows[i].level);
        EXPECT_EQ(t.mName, rows[i].name);
        EXPECT_EQ(t.mInfo, rows[i].info);
        EXPECT_EQ(t.mCode, rows[i].code);
    }
}

TEST_F(EquipmentCatalogue, Buildings) {
    // Has to stop the test on failure, because the two references below index the list directly.
    ASSERT_EQ(BuildingData::mList.size(), 2u);
    const BuildingData& first = BuildingData::mList[0];
    const BuildingData& second = BuildingData::mList[1];
    EXPECT_EQ(first.mType, BuildingType::Building1);
    EXPECT_EQ(first.mCash, 0);
    EXPECT_EQ(first.mLevel, 1);
    EXPECT_EQ(first.mName, T::CareerBuilding1Name);
    EXPECT_EQ(first.mInfo, T::CareerBuilding1Info);
    EXPECT_EQ(first.mCode, "B1");
    EXPECT_EQ(second.mType, BuildingType::Building2);
    EXPECT_EQ(second.mCash, 50000);
    EXPECT_EQ(second.mLevel, 9);
    EXPECT_EQ(second.mName, T::CareerBuilding2Name);
    EXPECT_EQ(second.mInfo, T::CareerBuilding2Info);
    EXPECT_EQ(second.mCode, "B2");
}

TEST_F(EquipmentCatalogue, BuildingElementsRunByBuildingKindAndGrade) {
    // Price and level per building, kind and grade.
    const int cash[2][6][3] = {{{0, 6000, 9000},
                                {0, 12000, 18000},
                                {0, 18000, 27000},
                                {0, 24000, 36000},
                                {0, 30000, 45000},
                                {0, 36000, 54000}},
                               {{0, 9000, 13000},
                                {0, 18000, 27000},
                                {0, 27000, 40000},
                                {0, 36000, 54000},
                                {0, 45000, 67000},
                                {0, 54000, 81000}}};
    // Indexed like the prices, so level[1][2][1] is 12 and belongs to code W2E8. The first grade
    // is level 1 in both buildings; the other grades come 7 levels later in the second building,
    // such as 5 and 12.
    const int level[2][6][3] = {{{1, 3, 6}, {1, 3, 6}, {1, 5, 8}, {1, 4, 7}, {1, 4, 7}, {1, 5, 8}},
                                {{1, 10, 13}, {1, 10, 13}, {1, 12, 15}, {1, 11, 14}, {1, 11, 14}, {1, 12, 15}}};
    // Two buildings, six kinds and three grades give 2 * 6 * 3 = 36 rows.
    ASSERT_EQ(BuildingElementData::mList.size(), 36u);
    // Flat list position, equal to building * 18 + kind * 3 + grade. It moves on only in the
    // innermost loop, so building 1, kind 2, grade 1 is checked at 18 + 6 + 1 = 25.
    std::size_t i = 0;
    for (int building = 0; building < 2; ++building) {
        // Kinds 0 to 5 are Door to Ventilation. Details, number 6, is a member of the enumeration
        // but has no rows in this list.
        for (int kind = 0; kind < 6; ++kind) {
            for (int grade = 0; grade < 3; ++grade, ++i) {
                const BuildingElementData& e = BuildingElementData::mList[i];
                // Appended piece by piece: "W" + std::to_string(...) trips a false
                // -Wrestrict in g++ 12 at -O3.
                std::string code = "W";
                code += std::to_string(building + 1);
                code += 'E';
                // The number after the E runs on through the kinds and starts again for the next
                // building: kind 2, grade 1 gives 2 * 3 + 1 + 1 = 8, and each building covers 1 to
                // 18.
                code += std::to_string(kind * 3 + grade + 1);
                SCOPED_TRACE(code);
                EXPECT_EQ(e.mCode, code);
                // mID is just the grade, 0 to 2, and repeats for every kind and building. The code
                // is what tells rows apart.
                EXPECT_EQ(e.mID, grade);
                EXPECT_EQ(e.mType, static_cast<BuildingType>(building));
                EXPECT_EQ(e.mTypeElement, static_cast<BuildingElementType>(kind));
                EXPECT_EQ(e.mCash, cash[building][kind][grade]);
                EXPECT_EQ(e.mLevel, level[building][kind][grade]);
                // Text depends on the kind alone, so all grades in both buildings share it. The
                // arithmetic relies on TranslateState keeping the kinds two numbers apart: kind 3
                // is 6 past the first name. An entry inserted between them would shift the
                // expected value.
                EXPECT_EQ(e.mName,
                          static_cast<TranslateState>(static_cast<int>(T::CareerBuildingElement1Name) + 2 * kind));
                EXPECT_EQ(e.mInfo,
                          static_cast<TranslateState>(static_cast<int>(T::CareerBuildingElement1Info) + 2 * kind));
            }
        }
    }
}

TEST_F(EquipmentCatalogue, OnlyTheLevelOneRowsAreFree) {
    // The first three counters pack two counts into one number: a free row adds 1 and a level 1
    // row adds 10, so L1 alone gives 11. Those lists have fewer than ten rows, which keeps the
    // units from carrying into the tens.
    int licences = 0, tools = 0, buildings = 0, elements = 0;
    for (const auto& r : LicenceData::mList) licences += (r.mCash == 0) + (r.mLevel == 1) * 10;
    for (const auto& r : ToolData::mList) tools += (r.mCash == 0) + (r.mLevel == 1) * 10;
    for (const auto& r : BuildingData::mList) buildings += (r.mCash == 0) + (r.mLevel == 1) * 10;
    for (const auto& r : BuildingElementData::mList) {
        // Here the two conditions are compared row by row, so a free row above level 1, or a
        // priced row at level 1, fails under its own code.
        EXPECT_EQ(r.mCash == 0, r.mLevel == 1) << r.mCode;
        elements += r.mCash == 0;
    }
    EXPECT_EQ(licences, 11);
    EXPECT_EQ(tools, 22);
    EXPECT_EQ(buildings, 11);
    // One free grade for each of the six kinds in each of the two buildings.
    EXPECT_EQ(elements, 12);
}

TEST_F(EquipmentCatalogue, SecondInitAddsNothing) {
    // Taken before the second Init, so the last check can show that an address held by other code
    // still refers to the first row.
    const LicenceData* first = &LicenceData::mList[0];
    LicenceData::Init();
    ToolData::Init();
    BuildingData::Init();
    BuildingElementData::Init();
    EXPECT_EQ(LicenceData::mList.size(), 7u);
    EXPECT_EQ(ToolData::mList.size(), 6u);
    EXPECT_EQ(BuildingData::mList.size(), 2u);
    EXPECT_EQ(BuildingElementData::mList.size(), 36u);
    EXPECT_EQ(&LicenceData::mList[0], first);
}

TEST(EquipmentTypes, MemberListsLeaveOutNoneAndCount) {
    std::string tools;
    // A space follows every name, the last one too, which is why the expected strings end in one.
    for (const ToolType t : kToolTypes) tools += std::string(ToString(t)) + " ";
    EXPECT_EQ(tools, "Toolbox Vulcanization ");
    std::string elements;
    for (const BuildingElementType e : kBuildingElementTypes) elements += std::string(ToString(e)) + " ";
    EXPECT_EQ(elements, "Door Floor Wall Ceiling Cabinets Ventilation Details ");
    // In these two enumerations None stands before Count, so Count is one more than the number of
    // real kinds: 3 for two tool lines. Loop over the member lists, not up to Count.
    EXPECT_EQ(static_cast<int>(ToolType::Count), 3);
    EXPECT_EQ(static_cast<int>(BuildingElementType::Count), 8);
    EXPECT_EQ(ToString(CarState::Car_4), "Car_4");
    EXPECT_EQ(ToString(BuildingType::Building2), "Building2");
}

// Saves and other screens hold these members by number and build picture
// names from them, so numbers and names stay as they are.
TEST(CatalogueEnumerations, KeepTheirStoredNumbersAndNames) {
    struct Member {
        int value;
        // Only a view is kept, so the text returned by ToString has to outlive the call that made
        // the row.
        std::string_view name;
        int expected;
        const char* expectedName;
    };
    // Generic, because each enumeration is a type of its own. Turning a member into a plain number
    // and a name lets all of them share one table.
    const auto m = [](auto member, int expected, const char* name) {
        return Member{static_cast<int>(member), ToString(member), expected, name};
    };
    // None has no common number. It is 0 in PremiumState and WrenchState, comes after Count in
    // CarState, UnitState, LicenceState and BuildingType, and before Count in ToolType and
    // BuildingElementType.
    const Member members[] = {
        m(CarState::Car_1, 0, "Car_1"),
        m(CarState::Car_7, 6, "Car_7"),
        m(CarState::Count, 7, "Count"),
        m(CarState::None, 8, "None"),
        m(UnitState::Chassis, 0, "Chassis"),
        m(UnitState::Engine, 1, "Engine"),
        m(UnitState::Wheel, 2, "Wheel"),
        m(UnitState::Light, 3, "Light"),
        m(UnitState::Window, 4, "Window"),
        m(UnitState::Dashboard, 5, "Dashboard"),
        m(UnitState::Count, 6, "Count"),
        m(UnitState::None, 7, "None"),
        m(PremiumState::None, 0, "None"),
        m(PremiumState::Base, 1, "Base"),
        m(PremiumState::Part, 2, "Part"),
        m(WrenchState::None, 0, "None"),
        m(WrenchState::Normal_6, 1, "Normal_6"),
        m(WrenchState::Normal_8, 2, "Normal_8"),
        m(WrenchState::Normal_10, 3, "Normal_10"),
        m(WrenchState::Normal_12, 4, "Normal_12"),
        m(WrenchState::Normal_14, 5, "Normal_14"),
        m(WrenchState::Normal_Max, 6, "Normal_Max"),
        m(WrenchState::Socket_11, 7, "Socket_11"),
        m(WrenchState::Socket_13, 8, "Socket_13"),
        m(WrenchState::Socket_15, 9, "Socket_15"),
        m(WrenchState::Socket_17, 10, "Socket_17"),
        m(WrenchState::Socket_19, 11, "Socket_19"),
        m(LicenceState::Licence1, 0, "Licence1"),
        m(LicenceState::Licence7, 6, "Licence7"),
        m(LicenceState::Count, 7, "Count"),
        m(LicenceState::None, 8, "None"),
        m(ToolType::Toolbox, 0, "Toolbox"),
        m(ToolType::Vulcanization, 1, "Vulcanization"),
        m(ToolType::None, 2, "None"),
        m(ToolType::Count, 3, "Count"),
        m(BuildingType::Building1, 0, "Building1"),
        m(BuildingType::Building2, 1, "Building2"),
        m(BuildingType::Count, 2, "Count"),
        m(BuildingType::None, 3, "None"),
        m(BuildingElementType::Door, 0, "Door"),
        m(BuildingElementType::Floor, 1, "Floor"),
        m(BuildingElementType::Wall, 2, "Wall"),
        m(BuildingElementType::Ceiling, 3, "Ceiling"),
        m(BuildingElementType::Cabinets, 4, "Cabinets"),
        m(BuildingElementType::Ventilation, 5, "Ventilation"),
        m(BuildingElementType::Details, 6, "Details"),
        m(BuildingElementType::None, 7, "None"),
        m(BuildingElementType::Count, 8, "Count"),
    };
    for (const Member& member : members) {
        // A wrong number is reported with the expected name, and a wrong name with the expected
        // number, so either message identifies the row.
        EXPECT_EQ(member.value, member.expected) << member.expectedName;
        EXPECT_EQ(member.name, member.expectedName) << member.expected;
    }
}

}  // namespace
