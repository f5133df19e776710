/*
 * Ties each building to its catalogue pieces, to the choices stored in Career and to the names its
 * placed pieces carry. Piece choices always go through Selection, which follows
 * Career::mWorkshopSet, so the building must be made current before its pieces are read or chosen.
 * Both SetSelected methods store first and then run their callback, which therefore sees the new
 * choice. Catalogue numbers count from 0, stored choices from 1.
 */
#include "game/core/CareerItems.h"

#include "engine/core/Callback.h"
#include "game/core/Career.h"
#include "game/core/Player.h"

namespace game {

std::function<void(const BuildingElement*)> BuildingElement::onSelected;
std::function<void(Building*)> Building::onSelected;

namespace {

// "W1_": built step by step (GCC 12 at -O3 warns falsely on "W" + number + "_").
std::string Prefix(int building) {
    std::string prefix(1, 'W');
    prefix += std::to_string(building);
    prefix += '_';
    return prefix;
}

}  // namespace

Building::Building(const BuildingData* data) : mData(data), mBought(data->mLevel == 1) {
    for (const BuildingElementData& row : BuildingElementData::mList) {
        if (row.mType != data->mType) continue;
        // Rows of a kind without a list, such as Details, are left out. The order of arrival
        // becomes the grade that Career reads from the position, so the catalogue must list grades
        // in ascending order.
        if (auto* list = Elements(row.mTypeElement)) list->push_back(std::make_unique<BuildingElement>(&row));
    }
}

Building::ElementList* Building::Elements(BuildingElementType type) {
    switch (type) {
        case BuildingElementType::Door:
            return &mDoor;
        case BuildingElementType::Floor:
            return &mFloor;
        case BuildingElementType::Wall:
            return &mWalls;
        case BuildingElementType::Ceiling:
            return &mCeiling;
        case BuildingElementType::Cabinets:
            return &mCabinets;
        case BuildingElementType::Ventilation:
            return &mVentilation;
        default:
            return nullptr;
    }
}

// The pointer leads into Career's static fields, so writing through it changes what the next save
// stores. It stays with the building that was current at the call; ask again after a change of
// building. Any mWorkshopSet other than 1 means the second building.
int* Building::Selection(BuildingElementType type) {
    const bool first = Career::mWorkshopSet == 1;
    switch (type) {
        case BuildingElementType::Door:
            return first ? &Career::mDoorSetW1 : &Career::mDoorSetW2;
        case BuildingElementType::Floor:
            return first ? &Career::mFloorSetW1 : &Career::mFloorSetW2;
        case BuildingElementType::Wall:
            return first ? &Career::mWallSetW1 : &Career::mWallSetW2;
        case BuildingElementType::Ceiling:
            return first ? &Career::mCeilingSetW1 : &Career::mCeilingSetW2;
        case BuildingElementType::Cabinets:
            return first ? &Career::mCabinetsSetW1 : &Career::mCabinetsSetW2;
        case BuildingElementType::Ventilation:
            return first ? &Career::mVentilationSetW1 : &Career::mVentilationSetW2;
        default:
            return nullptr;
    }
}

// Names -------------------------------------------------------------------------

std::string_view Building::Word(BuildingElementType type) {
    switch (type) {
        case BuildingElementType::Door:
            return "Brama";
        case BuildingElementType::Floor:
            return "Podloga";
        case BuildingElementType::Wall:
            return "Sciana";
        case BuildingElementType::Ceiling:
            return "Sufit";
        case BuildingElementType::Cabinets:
            return "Szafy";
        case BuildingElementType::Ventilation:
            return "Wentylacja";
        case BuildingElementType::Details:
            return "Detale";
        default:
            return {};
    }
}

std::vector<std::string> Building::PlacedNames(int building, BuildingElementType type, int index) {
    const std::string prefix = Prefix(building);
    // Details come in a single version, so the index is ignored and the name ends in 1, as in
    // "W1_Detale1".
    const std::string grade = std::to_string(type == BuildingElementType::Details ? 1 : index);
    // A wall is placed as two objects that change together: building 2 at grade 3 gives
    // "W2_ScianaA3" and "W2_ScianaB3".
    if (type == BuildingElementType::Wall) return {prefix + "ScianaA" + grade, prefix + "ScianaB" + grade};
    const std::string_view word = Word(type);
    if (word.empty()) return {};
    return {prefix + std::string(word) + grade};
}

std::string Building::MarkerName(int building) { return Prefix(building) + "Marker_poz"; }

std::string Building::ToolName(ToolType type, int index) {
    switch (type) {
        case ToolType::Toolbox:
            return "Narzedzia" + std::to_string(index);
        case ToolType::Vulcanization:
            return "Wulkanizacja" + std::to_string(index);
        default:
            return {};
    }
}

// Choices ---------------------------------------------------------------------------

void Building::SetSelected(Building* building) {
    if (building == nullptr) return;
    // Both numbers must change together: a type value of 1 gives mSelected 1 and mWorkshopSet 2.
    mSelected = static_cast<int>(building->mData->mType);
    Career::mWorkshopSet = mSelected + 1;
    engine::Run(onSelected, building);
}

int BuildingElement::GetSelectedGroupElement(BuildingElementType type) {
    const int* selection = Building::Selection(type);
    return selection != nullptr ? *selection - 1 : -1;
}

void BuildingElement::SetSelected(const BuildingElement* element) {
    if (element == nullptr) return;
    // The element should belong to the current building, because the grade is written to that
    // building's choice without comparing the two. An mID of 2 is stored as 3; kinds without a
    // stored choice write nothing, yet the callback still runs.
    if (int* selection = Building::Selection(element->mData->mTypeElement)) *selection = element->mData->mID + 1;
    engine::Run(onSelected, element);
}

// Returns the list shared by all buildings, so the next call on any of them overwrites the result;
// copy it to keep it.
std::vector<BuildingElement*>& Building::GetElementsAvailable() {
    mAvailable.clear();
    for (const ElementList* list : {&mDoor, &mFloor, &mWalls, &mCeiling, &mCabinets, &mVentilation}) AddElements(*list);
    return mAvailable;
}

void Building::AddElements(const ElementList& list) {
    // Matches the exact level, so pieces from lower levels are not listed, and bought ones are not
    // filtered out.
    for (const auto& element : list)
        if (element->mData->mLevel == Player::mLevel) mAvailable.push_back(element.get());
}

void Building::Reset() {
    mSelected = 0;
    mAvailable.clear();
    onSelected = nullptr;
    BuildingElement::onSelected = nullptr;
}

}  // namespace game
