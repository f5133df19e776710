#pragma once
// What the player owns of the equipment rows, and how it stands in the 3D
// workshop: the two buildings with their upgrade pieces in three grades,
// and the tool-cabinet and tyre-machine tiers.
//
// Pieces are models of "workshops/w1/" and "workshops/w2/", placed under the
// workshop object as "W{building}_{word}{grade}" (W1_Brama2; walls are two
// pieces, ScianaA and ScianaB; the details are always grade 1), beside the
// marker piece "W{building}_Marker_poz" whose children "Narzedzia_poz" and
// "Wulkanizacja_poz" say where the equipment stands. Equipment models are
// "Narzedzia1..3" and "Wulkanizacja1..3" of "Prefabs/Tools"; each takes its
// marker's world pose. Every piece comes from the workshop-piece pool by its
// placed name and goes back to it, so re-placing a grade reuses its object.
//
// Stations attach to the equipment models: the tool cabinet's `Toolbox` and
// the tyre machine's `Vulcanization` live on the root of their models, and
// their working children hang below it, so the copy placed here is the one
// the player's state points at.

#include <memory>
#include <string>
#include <vector>

#include "game/catalogues/Equipment.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Tool {
public:
    explicit Tool(const ToolData* data) : mData(data), mBought(data->mLevel == 1) {}

    const ToolData* mData;
    bool mBought;

    // Installs tier id (1-based) of the line at the workshop's marker for
    // it; any other type does nothing.
    static void SetTool(ToolType type, int id);
};

class BuildingElement {
public:
    explicit BuildingElement(const BuildingElementData* data) : mData(data), mBought(data->mLevel == 1) {}

    const BuildingElementData* mData;
    bool mBought;

    // The current building's stored grade of the kind minus 1 (0..2); -1 for
    // Details, None and Count.
    static int GetSelectedGroupElement(BuildingElementType type);
    // Stores the element's grade as the current building's choice of its
    // kind; placing it is Building::SetElement's job.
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

    // The list of one piece kind; null for Details, None and Count.
    ElementList* Elements(BuildingElementType type);

    static void SetSelected(Building* building);
    // Rebuilds the whole workshop from the career's choices.
    static void Create();
    // Places grade index (1-based) of one kind in the current building and
    // stores the choice.
    static void SetElement(BuildingElementType type, int index);
    static void SetMarkers();
    static void SetTool(ToolType type, int index, engine::Transform* marker);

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
