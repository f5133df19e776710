#pragma once
// What the player owns of each equipment row: a licence, a tool tier, a
// building with its upgrade pieces in three grades. Each holds its catalogue
// row and a bought flag; rows of required level 1 are owned from the start.
// How the buildings, pieces and tiers stand in the 3D workshop is the
// workshop's business (game/workshop/Building.h); the names their placed
// pieces take are written here, with the choices they follow.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogues/Equipment.h"

namespace game {

class Licence {
public:
    explicit Licence(const LicenceData* data) : mData(data), mBought(data->mLevel == 1) {}
    void SetBought() { mBought = true; }

    const LicenceData* mData;
    bool mBought;
};

class Tool {
public:
    explicit Tool(const ToolData* data) : mData(data), mBought(data->mLevel == 1) {}

    const ToolData* mData;
    bool mBought;
};

class BuildingElement {
public:
    explicit BuildingElement(const BuildingElementData* data) : mData(data), mBought(data->mLevel == 1) {}

    const BuildingElementData* mData;
    bool mBought;

    // The elements screen marks the grade just chosen; set by whoever
    // composes the game, empty until then.
    static std::function<void(const BuildingElement* element)> onSelected;

    // The current building's stored grade of the kind minus 1 (0..2); -1 for
    // Details, None and Count.
    static int GetSelectedGroupElement(BuildingElementType type);
    // Stores the element's grade as the current building's choice of its
    // kind; placing it is the workshop's job (BuildingPlacement::SetElement).
    static void SetSelected(const BuildingElement* element);
};

class Building {
public:
    using ElementList = std::vector<std::unique_ptr<BuildingElement>>;

    // Collects this building's pieces of each kind from the catalogue, in
    // catalogue order (grades 0, 1, 2).
    explicit Building(const BuildingData* data);

    const BuildingData* mData;
    bool mBought;
    ElementList mDoor;
    ElementList mFloor;
    ElementList mWalls;
    ElementList mCeiling;
    ElementList mCabinets;
    ElementList mVentilation;

    // The current building's BuildingType value.
    static inline int mSelected = 0;
    // What GetElementsAvailable returns, shared by every building.
    static inline std::vector<BuildingElement*> mAvailable;
    // Workshop-bonus percent of the second building and of a piece of grade 1 or 2.
    static constexpr int mRank = 28;
    static constexpr int mElementRank = 3;

    // The workshop stands for the building just chosen and the buildings
    // screen marks it; set by whoever composes the game, empty until then.
    static std::function<void(Building* building)> onSelected;

    // The list of one piece kind; null for Details, None and Count.
    ElementList* Elements(BuildingElementType type);

    // Makes the building the current one and stores the choice.
    static void SetSelected(Building* building);

    // This building's pieces whose required level is the player's level.
    std::vector<BuildingElement*>& GetElementsAvailable();
    void AddElements(const ElementList& list);

    // The current building's stored grade of a kind (1-based) in the career;
    // null for Details, None and Count.
    static int* Selection(BuildingElementType type);
    // The word of a kind's placed name ("Brama"); empty for None and Count.
    static std::string_view Word(BuildingElementType type);
    // The placed names of a kind at a grade (two for walls): "W1_Brama2".
    static std::vector<std::string> PlacedNames(int building, BuildingElementType type, int index);
    static std::string MarkerName(int building);
    static std::string ToolName(ToolType type, int index);

    static void Reset();
};

}  // namespace game
