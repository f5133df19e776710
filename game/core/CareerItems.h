#pragma once
// What the player owns of each equipment row: a licence, an equipment tier,
// a building with its upgrade pieces. Each holds its catalogue row and a
// bought flag; rows of required level 1 are owned from the start. Placing
// buildings, pieces and tiers in the workshop scene belongs to the workshop.

#include <memory>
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
};

class Building {
public:
    // Collects this building's pieces of each kind from the catalogue, in
    // catalogue order (grades 0, 1, 2).
    explicit Building(const BuildingData* data);

    const BuildingData* mData;
    bool mBought;
    std::vector<std::unique_ptr<BuildingElement>> mDoor;
    std::vector<std::unique_ptr<BuildingElement>> mFloor;
    std::vector<std::unique_ptr<BuildingElement>> mWalls;
    std::vector<std::unique_ptr<BuildingElement>> mCeiling;
    std::vector<std::unique_ptr<BuildingElement>> mCabinets;
    std::vector<std::unique_ptr<BuildingElement>> mVentilation;

    // The current building's BuildingType value.
    static inline int mSelected = 0;
    // Workshop-bonus percent of the second building and of a piece of grade 1 or 2.
    static constexpr int mRank = 28;
    static constexpr int mElementRank = 3;

    // The list of one piece kind; null for Details, None and Count.
    std::vector<std::unique_ptr<BuildingElement>>* Elements(BuildingElementType type);
};

}  // namespace game
