/*
 * Fills the fixed tables of licences, tools, buildings and building elements, and turns their
 * enumeration members into text. The four data classes work alike: Init adds the rows once and
 * returns early while any are present, and Reset empties the table so that Init can fill it again.
 * Each row carries a cash amount, a level, two translation keys and a short code. The tables do
 * not refer to each other's rows; they are tied together only by enumeration values such as the
 * car of a licence or the building of an element.
 */
#include "game/catalogues/Equipment.h"

#include "game/catalogues/EnumName.h"

// The number of the member picks the name, so a new member needs its name at the same position
// here. A number outside the table gives an empty view.
std::string_view ToString(LicenceState state) {
    static constexpr std::array<std::string_view, 9> names{"Licence1", "Licence2", "Licence3", "Licence4", "Licence5",
                                                           "Licence6", "Licence7", "Count",    "None"};
    return catalogue::EnumName(names, state);
}

std::string_view ToString(ToolType type) {
    // None stands before Count here, the reverse of the licence and building tables, so the rows
    // cannot be copied from one table to another by habit.
    static constexpr std::array<std::string_view, 4> names{"Toolbox", "Vulcanization", "None", "Count"};
    return catalogue::EnumName(names, type);
}

std::string_view ToString(BuildingType type) {
    static constexpr std::array<std::string_view, 4> names{"Building1", "Building2", "Count", "None"};
    return catalogue::EnumName(names, type);
}

std::string_view ToString(BuildingElementType type) {
    // As with the tools, None comes before Count. The position of an element in this table also
    // matches the order of its rows in BuildingElementData::Init.
    static constexpr std::array<std::string_view, 9> names{"Door",        "Floor",   "Wall", "Ceiling", "Cabinets",
                                                           "Ventilation", "Details", "None", "Count"};
    return catalogue::EnumName(names, type);
}

// Cash comes before level and both are int, so swapped arguments would still compile.
LicenceData::LicenceData(LicenceState type, CarState car, int cash, int level, TranslateState name, TranslateState info,
                         std::string_view code)
    : mType(type), mCar(car), mCash(cash), mLevel(level), mName(name), mInfo(info), mCode(code) {}

void LicenceData::Init() {
    // Rows are appended, so running on past a filled table would list every licence twice.
    if (!mList.empty()) return;
    using L = LicenceState;
    using C = CarState;
    using T = TranslateState;
    // Each licence is paired with the car of the same number. Cash and level both rise from row to
    // row, starting at 0 and 1.
    mList.emplace_back(L::Licence1, C::Car_1, 0, 1, T::CareerLicence1Name, T::CareerLicence1Info, "L1");
    mList.emplace_back(L::Licence2, C::Car_2, 10000, 2, T::CareerLicence2Name, T::CareerLicence2Info, "L2");
    mList.emplace_back(L::Licence3, C::Car_3, 25000, 4, T::CareerLicence3Name, T::CareerLicence3Info, "L3");
    mList.emplace_back(L::Licence4, C::Car_4, 50000, 6, T::CareerLicence4Name, T::CareerLicence4Info, "L4");
    mList.emplace_back(L::Licence5, C::Car_5, 80000, 8, T::CareerLicence5Name, T::CareerLicence5Info, "L5");
    mList.emplace_back(L::Licence6, C::Car_6, 110000, 10, T::CareerLicence6Name, T::CareerLicence6Info, "L6");
    mList.emplace_back(L::Licence7, C::Car_7, 150000, 12, T::CareerLicence7Name, T::CareerLicence7Info, "L7");
}

void LicenceData::Reset() { mList.clear(); }

// Index, cash and level are three ints in a row, so their order needs care when a tool is added.
ToolData::ToolData(ToolType type, int index, int cash, int level, TranslateState name, TranslateState info,
                   std::string_view code)
    : mType(type), mIndex(index), mCash(cash), mLevel(level), mName(name), mInfo(info), mCode(code) {}

void ToolData::Init() {
    if (!mList.empty()) return;
    using T = TranslateState;
    // The index counts the steps within one tool type, from 0. Step 0 has cash 0 and level 1; the
    // later steps rise in both.
    mList.emplace_back(ToolType::Toolbox, 0, 0, 1, T::CareerToolbox1Name, T::CareerToolbox1Info, "T1");
    mList.emplace_back(ToolType::Toolbox, 1, 3500, 8, T::CareerToolbox2Name, T::CareerToolbox2Info, "T2");
    mList.emplace_back(ToolType::Toolbox, 2, 5000, 16, T::CareerToolbox3Name, T::CareerToolbox3Info, "T3");
    // The index starts again at 0 here, so it identifies a tool only together with its type. The
    // code is unique by itself: T2 and V2 both have index 1.
    mList.emplace_back(ToolType::Vulcanization, 0, 0, 1, T::CareerVulcanization1Name, T::CareerVulcanization1Info,
                       "V1");
    mList.emplace_back(ToolType::Vulcanization, 1, 7500, 10, T::CareerVulcanization2Name, T::CareerVulcanization2Info,
                       "V2");
    mList.emplace_back(ToolType::Vulcanization, 2, 10000, 20, T::CareerVulcanization3Name, T::CareerVulcanization3Info,
                       "V3");
}

void ToolData::Reset() { mList.clear(); }

BuildingData::BuildingData(BuildingType type, int cash, int level, TranslateState name, TranslateState info,
                           std::string_view code)
    : mType(type), mCash(cash), mLevel(level), mName(name), mInfo(info), mCode(code) {}

void BuildingData::Init() {
    if (!mList.empty()) return;
    using T = TranslateState;
    // Buildings have no index, as there is one row per type.
    mList.emplace_back(BuildingType::Building1, 0, 1, T::CareerBuilding1Name, T::CareerBuilding1Info, "B1");
    mList.emplace_back(BuildingType::Building2, 50000, 9, T::CareerBuilding2Name, T::CareerBuilding2Info, "B2");
}

void BuildingData::Reset() { mList.clear(); }

BuildingElementData::BuildingElementData(int id, BuildingType type, BuildingElementType element, int cash, int level,
                                         TranslateState name, TranslateState info, std::string_view code)
    : mID(id), mType(type), mTypeElement(element), mCash(cash), mLevel(level), mName(name), mInfo(info), mCode(code) {}

// Adds 36 rows: two buildings, six elements each, three steps per element. The id is only the
// step, 0 to 2, so a single row is found by building, element and id together, or by its code.
void BuildingElementData::Init() {
    if (!mList.empty()) return;
    using B = BuildingType;
    using E = BuildingElementType;
    using T = TranslateState;
    // clang-format off
    mList.emplace_back(0, B::Building1, E::Door, 0, 1, T::CareerBuildingElement1Name, T::CareerBuildingElement1Info, "W1E1");
    // The three steps of an element share their name and info keys, and so do both buildings, so
    // these texts cannot tell one step from another.
    mList.emplace_back(1, B::Building1, E::Door, 6000, 3, T::CareerBuildingElement1Name, T::CareerBuildingElement1Info, "W1E2");
    mList.emplace_back(2, B::Building1, E::Door, 9000, 6, T::CareerBuildingElement1Name, T::CareerBuildingElement1Info, "W1E3");
    // The number after E runs on through the building: three per earlier element, plus the id,
    // plus 1. Floor is the second element, so its id 0 gives 3 + 0 + 1 = 4, hence W1E4.
    mList.emplace_back(0, B::Building1, E::Floor, 0, 1, T::CareerBuildingElement2Name, T::CareerBuildingElement2Info, "W1E4");
    mList.emplace_back(1, B::Building1, E::Floor, 12000, 3, T::CareerBuildingElement2Name, T::CareerBuildingElement2Info, "W1E5");
    mList.emplace_back(2, B::Building1, E::Floor, 18000, 6, T::CareerBuildingElement2Name, T::CareerBuildingElement2Info, "W1E6");
    mList.emplace_back(0, B::Building1, E::Wall, 0, 1, T::CareerBuildingElement3Name, T::CareerBuildingElement3Info, "W1E7");
    // Levels do not rise steadily down the table: this Wall step has level 5, the matching Ceiling
    // step 4. Code that needs level order has to sort the rows itself.
    mList.emplace_back(1, B::Building1, E::Wall, 18000, 5, T::CareerBuildingElement3Name, T::CareerBuildingElement3Info, "W1E8");
    mList.emplace_back(2, B::Building1, E::Wall, 27000, 8, T::CareerBuildingElement3Name, T::CareerBuildingElement3Info, "W1E9");
    mList.emplace_back(0, B::Building1, E::Ceiling, 0, 1, T::CareerBuildingElement4Name, T::CareerBuildingElement4Info, "W1E10");
    mList.emplace_back(1, B::Building1, E::Ceiling, 24000, 4, T::CareerBuildingElement4Name, T::CareerBuildingElement4Info, "W1E11");
    mList.emplace_back(2, B::Building1, E::Ceiling, 36000, 7, T::CareerBuildingElement4Name, T::CareerBuildingElement4Info, "W1E12");
    mList.emplace_back(0, B::Building1, E::Cabinets, 0, 1, T::CareerBuildingElement5Name, T::CareerBuildingElement5Info, "W1E13");
    mList.emplace_back(1, B::Building1, E::Cabinets, 30000, 4, T::CareerBuildingElement5Name, T::CareerBuildingElement5Info, "W1E14");
    mList.emplace_back(2, B::Building1, E::Cabinets, 45000, 7, T::CareerBuildingElement5Name, T::CareerBuildingElement5Info, "W1E15");
    mList.emplace_back(0, B::Building1, E::Ventilation, 0, 1, T::CareerBuildingElement6Name, T::CareerBuildingElement6Info, "W1E16");
    mList.emplace_back(1, B::Building1, E::Ventilation, 36000, 5, T::CareerBuildingElement6Name, T::CareerBuildingElement6Info, "W1E17");
    mList.emplace_back(2, B::Building1, E::Ventilation, 54000, 8, T::CareerBuildingElement6Name, T::CareerBuildingElement6Info, "W1E18");
    // The E numbers start again at 1 for the second building, and the W number keeps the codes
    // apart. The id 0 rows stay at cash 0 and level 1 here too, although Building2 itself has
    // level 9.
    mList.emplace_back(0, B::Building2, E::Door, 0, 1, T::CareerBuildingElement1Name, T::CareerBuildingElement1Info, "W2E1");
    // In Building2 the id 1 step costs what id 2 costs in Building1, here 9000, and the levels of
    // ids 1 and 2 lie 7 higher: 3 becomes 10 and 6 becomes 13.
    mList.emplace_back(1, B::Building2, E::Door, 9000, 10, T::CareerBuildingElement1Name, T::CareerBuildingElement1Info, "W2E2");
    // The id 2 step is one and a half times id 1, cut down to whole thousands: 9000 gives 13500,
    // stored as 13000. Its level is 3 above that of id 1.
    mList.emplace_back(2, B::Building2, E::Door, 13000, 13, T::CareerBuildingElement1Name, T::CareerBuildingElement1Info, "W2E3");
    mList.emplace_back(0, B::Building2, E::Floor, 0, 1, T::CareerBuildingElement2Name, T::CareerBuildingElement2Info, "W2E4");
    mList.emplace_back(1, B::Building2, E::Floor, 18000, 10, T::CareerBuildingElement2Name, T::CareerBuildingElement2Info, "W2E5");
    mList.emplace_back(2, B::Building2, E::Floor, 27000, 13, T::CareerBuildingElement2Name, T::CareerBuildingElement2Info, "W2E6");
    mList.emplace_back(0, B::Building2, E::Wall, 0, 1, T::CareerBuildingElement3Name, T::CareerBuildingElement3Info, "W2E7");
    mList.emplace_back(1, B::Building2, E::Wall, 27000, 12, T::CareerBuildingElement3Name, T::CareerBuildingElement3Info, "W2E8");
    mList.emplace_back(2, B::Building2, E::Wall, 40000, 15, T::CareerBuildingElement3Name, T::CareerBuildingElement3Info, "W2E9");
    mList.emplace_back(0, B::Building2, E::Ceiling, 0, 1, T::CareerBuildingElement4Name, T::CareerBuildingElement4Info, "W2E10");
    mList.emplace_back(1, B::Building2, E::Ceiling, 36000, 11, T::CareerBuildingElement4Name, T::CareerBuildingElement4Info, "W2E11");
    mList.emplace_back(2, B::Building2, E::Ceiling, 54000, 14, T::CareerBuildingElement4Name, T::CareerBuildingElement4Info, "W2E12");
    mList.emplace_back(0, B::Building2, E::Cabinets, 0, 1, T::CareerBuildingElement5Name, T::CareerBuildingElement5Info, "W2E13");
    mList.emplace_back(1, B::Building2, E::Cabinets, 45000, 11, T::CareerBuildingElement5Name, T::CareerBuildingElement5Info, "W2E14");
    mList.emplace_back(2, B::Building2, E::Cabinets, 67000, 14, T::CareerBuildingElement5Name, T::CareerBuildingElement5Info, "W2E15");
    mList.emplace_back(0, B::Building2, E::Ventilation, 0, 1, T::CareerBuildingElement6Name, T::CareerBuildingElement6Info, "W2E16");
    mList.emplace_back(1, B::Building2, E::Ventilation, 54000, 12, T::CareerBuildingElement6Name, T::CareerBuildingElement6Info, "W2E17");
    mList.emplace_back(2, B::Building2, E::Ventilation, 81000, 15, T::CareerBuildingElement6Name, T::CareerBuildingElement6Info, "W2E18");
    // clang-format on
}

// Destroys the rows, so pointers or references to them must not be kept across this call.
void BuildingElementData::Reset() { mList.clear(); }
