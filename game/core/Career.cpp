/*
 * Builds one owned-or-not object per catalogue row, lays the saved flags and choices over them,
 * and writes them back. Init must follow the filling of the catalogue lists and come before Load,
 * which only updates rows that already exist. Load then repairs what it read in a fixed order:
 * free rows first, next the choices checked against ownership, and finally the callback and the
 * workshop bonus. Choices are stored 1-based, while positions in the lists are 0-based.
 */
#include "game/core/Career.h"

#include <algorithm>
#include <array>

#include "engine/core/Callback.h"
#include "game/core/Data.h"
#include "game/core/Player.h"

namespace game {

std::vector<std::unique_ptr<Licence>> Career::mLicences;
std::vector<std::unique_ptr<Tool>> Career::mTools;
std::vector<std::unique_ptr<Building>> Career::mBuildings;
int Career::mWorkshopSet = 1;
int Career::mDoorSetW1 = 1, Career::mFloorSetW1 = 1, Career::mWallSetW1 = 1, Career::mCeilingSetW1 = 1,
    Career::mCabinetsSetW1 = 1, Career::mVentilationSetW1 = 1;
int Career::mDoorSetW2 = 1, Career::mFloorSetW2 = 1, Career::mWallSetW2 = 1, Career::mCeilingSetW2 = 1,
    Career::mCabinetsSetW2 = 1, Career::mVentilationSetW2 = 1;
int Career::mToolboxSet = 1;
int Career::mVulcanizationSet = 1;
std::function<void()> Career::onLoaded;

namespace {

constexpr std::string_view kFile = "Career.dat";

using ElementList = std::vector<std::unique_ptr<BuildingElement>>;

// The element items of a building group, in file order, with their kinds.
struct ElementItem {
    std::string_view name;
    BuildingElementType type;
};
// The order must match Selections: position i in both stands for the same piece kind, and the
// "Set" item is saved in that order too. Moving one entry alone would check doors against the
// floor grade.
constexpr std::array<ElementItem, 6> kElementItems{{{"Doors", BuildingElementType::Door},
                                                    {"Floors", BuildingElementType::Floor},
                                                    {"Walls", BuildingElementType::Wall},
                                                    {"Ceilings", BuildingElementType::Ceiling},
                                                    {"Cabinets", BuildingElementType::Cabinets},
                                                    {"Ventilations", BuildingElementType::Ventilation}}};

// The six stored grades of one building, in the order of its "Set" item.
std::array<int*, 6> Selections(int building) {
    // Any number but 1 yields the second building's grades, so callers keep to 1 and 2.
    if (building == 1)
        return {&Career::mDoorSetW1,    &Career::mFloorSetW1,    &Career::mWallSetW1,
                &Career::mCeilingSetW1, &Career::mCabinetsSetW1, &Career::mVentilationSetW1};
    return {&Career::mDoorSetW2,    &Career::mFloorSetW2,    &Career::mWallSetW2,
            &Career::mCeilingSetW2, &Career::mCabinetsSetW2, &Career::mVentilationSetW2};
}

// A stored choice outside its range would place nothing, or a piece that
// does not exist; the nearest valid choice is kept instead.
int Choice(int value, int highest) { return std::clamp(value, 1, highest); }

// A choice that names something not owned (an edited or damaged file, a tier
// above what was bought) becomes the highest owned one, so the workshop never
// stands what the player has not paid for. 1 when nothing is owned.
template <class Owned>
void KeepOwned(int& choice, const std::vector<Owned*>& rows) {
    // Choice 3 looks at position 2. A choice of 0 would wrap to a huge index, which the size test
    // below turns down.
    const auto at = static_cast<std::size_t>(choice - 1);
    if (at < rows.size() && rows[at] != nullptr && rows[at]->mBought) return;
    choice = 1;
    // Runs from the highest position down. With positions 0 and 1 owned and a choice of 3,
    // position 2 is passed over and position 1 gives choice 2.
    for (std::size_t i = rows.size(); i-- > 0;)
        if (rows[i] != nullptr && rows[i]->mBought) {
            choice = static_cast<int>(i) + 1;
            return;
        }
}

template <class Owned>
std::vector<Owned*> Rows(const std::vector<std::unique_ptr<Owned>>& list) {
    std::vector<Owned*> rows;
    for (const auto& row : list) rows.push_back(row.get());
    return rows;
}

// Relies on list position being the building number or grade, so the rows must stay in catalogue
// order. The building loop stops at two because only two sets of stored grades exist.
void KeepSelectionsOwned() {
    KeepOwned(Career::mWorkshopSet, Rows(Career::mBuildings));
    for (std::size_t b = 0; b < Career::mBuildings.size() && b < 2; ++b) {
        Building& building = *Career::mBuildings[b];
        const auto selections = Selections(static_cast<int>(b) + 1);
        for (std::size_t i = 0; i < kElementItems.size(); ++i)
            KeepOwned(*selections[i], Rows(*building.Elements(kElementItems[i].type)));
    }
    for (ToolType type : kToolTypes) {
        std::vector<Tool*> tiers;
        // A tier missing from the catalogue leaves a null in its place, which KeepOwned skips; the
        // later tiers keep their positions and so their numbers.
        for (int index = 0; index < 3; ++index) tiers.push_back(Career::GetTool(type, index));
        KeepOwned(type == ToolType::Toolbox ? Career::mToolboxSet : Career::mVulcanizationSet, tiers);
    }
}

}  // namespace

// Appends without clearing, so a second Init needs a Reset first or every row doubles. The objects
// keep the address of their catalogue row, so the catalogue lists must neither change nor move
// while these live.
void Career::Init() {
    for (const LicenceData& row : LicenceData::mList) mLicences.push_back(std::make_unique<Licence>(&row));
    for (const ToolData& row : ToolData::mList) mTools.push_back(std::make_unique<Tool>(&row));
    for (const BuildingData& row : BuildingData::mList) mBuildings.push_back(std::make_unique<Building>(&row));
}

Licence* Career::GetLicence(LicenceState type) {
    for (auto& l : mLicences)
        if (l->mData->mType == type) return l.get();
    return nullptr;
}

Licence* Career::GetLicence(std::string_view code) {
    for (auto& l : mLicences)
        if (l->mData->mCode == code) return l.get();
    return nullptr;
}

// The first licence for the car decides; a car with no licence row counts as not bought.
bool Career::CheckLicenceBought(CarState state) {
    for (auto& l : mLicences)
        if (l->mData->mCar == state) return l->mBought;
    return false;
}

Tool* Career::GetTool(ToolType type, int index) {
    for (auto& t : mTools)
        if (t->mData->mType == type && t->mData->mIndex == index) return t.get();
    return nullptr;
}

Tool* Career::GetTool(std::string_view code) {
    for (auto& t : mTools)
        if (t->mData->mCode == code) return t.get();
    return nullptr;
}

Building* Career::GetBuilding(BuildingType type) {
    for (auto& b : mBuildings)
        if (b->mData->mType == type) return b.get();
    return nullptr;
}

int Career::CheckBought(const Building* /*building*/, const ElementList& elements) {
    int bonus = 0;
    // Starts at 1 because the plain grade earns nothing. A kind with both higher grades bought
    // gives 2 * 3 = 6.
    for (std::size_t i = 1; i < elements.size(); ++i)
        if (elements[i]->mBought) bonus += Building::mElementRank;
    return bonus;
}

// Counts everything owned in both buildings, whichever one is in use. With three grades per kind
// the most is 6 kinds * 6 = 36 for each building, 72 for two, plus 28 for owning the second: 100.
int Career::GetWorkshopBonus() {
    int bonus = 0;
    for (auto& b : mBuildings)
        for (const ElementList* list :
             {&b->mDoor, &b->mFloor, &b->mWalls, &b->mCeiling, &b->mCabinets, &b->mVentilation})
            bonus += CheckBought(b.get(), *list);
    if (mBuildings.size() > 1 && mBuildings[1]->mBought) bonus += Building::mRank;
    return bonus;
}

// Writes three flags whatever the list length, with false for a grade that has no element, so a
// flag's place in the item is its grade.
void Career::AddData(std::string_view name, const ElementList& elements) {
    auto bought = [&](std::size_t grade) { return grade < elements.size() && elements[grade]->mBought; };
    Data::AddData(name, bought(0), bought(1), bought(2));
}

void Career::LoadData(const DataItem& item, ElementList& elements) {
    for (std::size_t grade = 0; grade < elements.size() && grade < 3; ++grade)
        elements[grade]->mBought = item.GetBool(static_cast<int>(grade));
}

// Data is one shared buffer: Prepare starts it, and each AddGroup must come before the items that
// belong to it. Group and item names have to match the ones Load compares. Licences and tools are
// written only when bought, so a missing code means not owned.
bool Career::Save() {
    Data::Prepare();
    Data::AddGroup("Licences");
    for (auto& l : mLicences)
        if (l->mBought) Data::AddData(l->mData->mCode, true);
    Data::AddGroup("Workshop");
    Data::AddData("Main", mWorkshopSet);
    Data::AddData("Toolbox", mToolboxSet);
    Data::AddData("Vulcanization", mVulcanizationSet);
    for (std::size_t index = 0; index < mBuildings.size() && index < 2; ++index) {
        Building& b = *mBuildings[index];
        Data::AddGroup(index == 0 ? "W1" : "W2");
        Data::AddData("Bought", b.mBought);
        for (const ElementItem& e : kElementItems) AddData(e.name, *b.Elements(e.type));
        std::vector<int> set;
        for (int* s : Selections(static_cast<int>(index) + 1)) set.push_back(*s);
        // All six grades go into one item, in the order Load reads them back by position.
        Data::AddData("Set", set);
    }
    Data::AddGroup("Tools");
    for (auto& t : mTools)
        if (t->mBought) Data::AddData(t->mData->mCode, true);
    return static_cast<bool>(Data::Save(kFile));
}

// Expects rows fresh from Init: a licence or tool the file does not name keeps the flag it has, so
// loading over played progress would not take purchases away.
void Career::Load() {
    Data::Load(kFile);
    for (const DataGroup& group : Data::mGroups) {
        // 0 marks a group that is not a building; 1 and 2 also pick the matching Selections.
        const int building = group.mName == "W1" ? 1 : group.mName == "W2" ? 2 : 0;
        for (const DataItem& item : group.mItems) {
            const std::string& name = item.GetName();
            if (group.mName == "Licences") {
                // A code the catalogue does not know is ignored, here and for tools.
                if (Licence* l = GetLicence(name)) l->mBought = item.GetBool(0);
            } else if (group.mName == "Tools") {
                if (Tool* t = GetTool(name)) t->mBought = item.GetBool(0);
            } else if (group.mName == "Workshop") {
                // Limits the numbers to two buildings and three tiers; whether the choice is owned
                // is checked once the whole file is read, as the "Tools" group may come after this
                // one.
                if (name == "Main")
                    mWorkshopSet = Choice(item.GetInt(0), 2);
                else if (name == "Toolbox")
                    mToolboxSet = Choice(item.GetInt(0), 3);
                else if (name == "Vulcanization")
                    mVulcanizationSet = Choice(item.GetInt(0), 3);
            } else if (building != 0 && static_cast<std::size_t>(building) <= mBuildings.size()) {
                Building& b = *mBuildings[static_cast<std::size_t>(building) - 1];
                if (name == "Bought")
                    b.mBought = item.GetBool(0);
                else if (name == "Set") {
                    const auto selections = Selections(building);
                    for (std::size_t i = 0; i < selections.size(); ++i)
                        *selections[i] = Choice(item.GetInt(static_cast<int>(i)), 3);
                } else {
                    for (const ElementItem& e : kElementItems)
                        if (name == e.name) LoadData(item, *b.Elements(e.type));
                }
            }
        }
    }
    // What is free from level 1 on (the first licence, the first tier of each
    // tool line, the first building and the plain grade of every piece)
    // stays owned whatever the file says: a damaged file must not leave the
    // player without a car to repair or equipment to repair it with, and the
    // next save must not drop it.
    KeepFreeRowsOwned();

    // Must follow KeepFreeRowsOwned, so that a free row can serve as the fallback, and precede
    // onLoaded, which builds the workshop from these choices.
    KeepSelectionsOwned();

    // The callback runs before the bonus is refreshed, so during it Player::mWorkshopBonus still
    // holds the earlier value.
    engine::Run(onLoaded);
    Player::mWorkshopBonus = GetWorkshopBonus();
}

void Career::KeepFreeRowsOwned() {
    // One generic lambda serves all four classes, since each has a catalogue row with mLevel and
    // an mBought flag. It only ever sets the flag, so purchases at higher levels are untouched.
    auto keep = [](auto& owned) {
        if (owned->mData->mLevel == 1) owned->mBought = true;
    };
    for (auto& l : mLicences) keep(l);
    for (auto& t : mTools) keep(t);
    for (auto& b : mBuildings) {
        keep(b);
        for (const ElementItem& e : kElementItems)
            for (auto& element : *b->Elements(e.type)) keep(element);
    }
}

void Career::Reset() {
    mLicences.clear();
    mTools.clear();
    mBuildings.clear();
    mWorkshopSet = 1;
    for (int building : {1, 2})
        for (int* s : Selections(building)) *s = 1;
    mToolboxSet = 1;
    mVulcanizationSet = 1;
    // The callback goes too and must be set again before the next Load if the workshop is to be
    // rebuilt.
    onLoaded = nullptr;
    // Building::mAvailable holds plain pointers to pieces destroyed with mBuildings above, so it
    // has to be emptied along with them.
    Building::Reset();
}

}  // namespace game
