/*
 * Declares four kinds of catalogue row, each with a cash amount, a level, two text keys and a
 * code, plus the enums that tell the rows apart. Each class holds its rows in its own static list,
 * so the whole program reads one shared catalogue per kind. The lists start empty, so there is
 * nothing to read until rows have been added. A building piece names its building by enum value
 * and holds no pointer to it.
 */
#pragma once
// What the player can buy besides repairs: licences for the car models, the
// tool-cabinet and tyre-machine tiers, the two buildings and their upgrade
// pieces. Plain rows; ownership lives in the career.

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "game/catalogues/CarData.h"

// Count is 7 here, the number of real licences, and None is 8. An array sized by Count therefore
// has no slot for None and must not be indexed with it.
enum class LicenceState : int { Licence1 = 0, Licence2, Licence3, Licence4, Licence5, Licence6, Licence7, Count, None };
// These two end with None before Count.
enum class ToolType : int { Toolbox = 0, Vulcanization, None, Count };
enum class BuildingType : int { Building1 = 0, Building2, Count, None };
// None is 7 and Count is 8, so an array sized by Count does have a slot for None, the reverse of
// LicenceState.
enum class BuildingElementType : int { Door = 0, Floor, Wall, Ceiling, Cabinets, Ventilation, Details, None, Count };

// The members proper, for loops that must not visit None or Count.
inline constexpr std::array<ToolType, 2> kToolTypes{ToolType::Toolbox, ToolType::Vulcanization};
// A new element type has to be added here as well as to the enum, and the size raised; otherwise
// loops over this array skip it.
inline constexpr std::array<BuildingElementType, 7> kBuildingElementTypes{
    BuildingElementType::Door,    BuildingElementType::Floor,    BuildingElementType::Wall,
    BuildingElementType::Ceiling, BuildingElementType::Cabinets, BuildingElementType::Ventilation,
    BuildingElementType::Details};

// Member names; they are parts of picture names ("Toolbox_1", "W1_Door0").
std::string_view ToString(LicenceState state);
std::string_view ToString(ToolType type);
std::string_view ToString(BuildingType type);
std::string_view ToString(BuildingElementType type);

class LicenceData {
public:
    LicenceData(LicenceState type, CarState car, int cash, int level, TranslateState name, TranslateState info,
                std::string_view code);
    static void Init();
    static void Reset();

    LicenceState mType = LicenceState::None;
    CarState mCar = CarState::None;
    int mCash = 0;
    int mLevel = 0;
    TranslateState mName = TranslateState::None;
    TranslateState mInfo = TranslateState::None;
    std::string mCode;

    // Appending to a deque leaves pointers and references to earlier rows valid, which a vector
    // would not promise; clearing it ends them all.
    static inline std::deque<LicenceData> mList;
};

class ToolData {
public:
    ToolData(ToolType type, int index, int cash, int level, TranslateState name, TranslateState info,
             std::string_view code);
    static void Init();
    static void Reset();

    ToolType mType = ToolType::None;
    int mIndex = 0;
    int mCash = 0;
    int mLevel = 0;
    TranslateState mName = TranslateState::None;
    TranslateState mInfo = TranslateState::None;
    std::string mCode;

    static inline std::deque<ToolData> mList;
};

class BuildingData {
public:
    BuildingData(BuildingType type, int cash, int level, TranslateState name, TranslateState info,
                 std::string_view code);
    static void Init();
    static void Reset();

    BuildingType mType = BuildingType::None;
    int mCash = 0;
    int mLevel = 0;
    TranslateState mName = TranslateState::None;
    TranslateState mInfo = TranslateState::None;
    std::string mCode;

    static inline std::deque<BuildingData> mList;
};

class BuildingElementData {
public:
    BuildingElementData(int id, BuildingType type, BuildingElementType element, int cash, int level,
                        TranslateState name, TranslateState info, std::string_view code);
    static void Init();
    static void Reset();

    int mID = 0;
    BuildingType mType = BuildingType::None;
    BuildingElementType mTypeElement = BuildingElementType::None;
    int mCash = 0;
    int mLevel = 0;
    TranslateState mName = TranslateState::None;
    TranslateState mInfo = TranslateState::None;
    std::string mCode;

    static inline std::deque<BuildingElementData> mList;
};
