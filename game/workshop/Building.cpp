#include "game/workshop/Building.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/screens/PanelItemsUpgrade.h"
#include "game/screens/PanelWorkshopUpgrade.h"
#include "game/ui/Interface.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Toolbox.h"
#include "game/workshop/Vulcanization.h"
#include "game/workshop/Workshop.h"

namespace game {

using engine::GameObject;
using engine::Transform;

namespace {

// "W1_": built step by step (GCC 12 at -O3 warns falsely on "W" + number + "_").
std::string Prefix(int building) {
    std::string prefix(1, 'W');
    prefix += std::to_string(building);
    prefix += '_';
    return prefix;
}

// The building-elements screen follows the building the workshop is built for.
void BindElementsScreen(Building* building) {
    if (!Interface::mPanelItemsUpgrade) return;
    Interface::mPanelItemsUpgrade->Set(building);
    Interface::mPanelItemsUpgrade->SetSelected();
}

// The six kinds whose grade the career stores, in the order Create places them.
constexpr std::array<BuildingElementType, 6> kStoredKinds{
    BuildingElementType::Door,    BuildingElementType::Floor,    BuildingElementType::Wall,
    BuildingElementType::Ceiling, BuildingElementType::Cabinets, BuildingElementType::Ventilation};

Workshop* CurrentWorkshop() { return Player::mWorkshop.Get(); }

// A piece from the pool (or a new copy of its model) under the workshop;
// a model the content lacks is logged and nothing is placed.
GameObject* Place(Workshop* workshop, const std::shared_ptr<engine::Prefab>& model, const std::string& name) {
    if (!model) {
        engine::Log::Info("Can't find workshop piece: " + name);
        return nullptr;
    }
    return PoolManager::CreateBuildingElement(model, workshop->transform(), name);
}

Transform* MarkerChild(GameObject* marker, std::string_view name) {
    Transform* child = marker != nullptr ? marker->transform()->Find(name) : nullptr;
    if (child == nullptr && marker != nullptr)
        engine::Log::Info("Workshop marker \"" + marker->Name() + "\" has no \"" + std::string(name) + "\"");
    return child;
}

}  // namespace

// Ownership -------------------------------------------------------------------

Building::Building(const BuildingData* data) : mData(data), mBought(data->mLevel == 1) {
    for (const BuildingElementData& row : BuildingElementData::mList) {
        if (row.mType != data->mType) continue;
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
    const std::string grade = std::to_string(type == BuildingElementType::Details ? 1 : index);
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

// The current building ------------------------------------------------------------

void Building::SetSelected(Building* building) {
    if (building == nullptr) return;
    if (!Player::mWorkshop)
        if (GameObject* go = GameObject::Find("Workshop")) Player::mWorkshop = go->GetComponent<Workshop>();
    mSelected = static_cast<int>(building->mData->mType);
    const std::size_t index = static_cast<std::size_t>(mSelected);
    if (Workshop* workshop = CurrentWorkshop(); workshop != nullptr && index < Career::mBuildings.size())
        workshop->mBuilding = Career::mBuildings[index].get();
    Career::mWorkshopSet = mSelected + 1;
    if (Interface::mPanelWorkshopUpgrade) Interface::mPanelWorkshopUpgrade->SetSelected();
}

void Building::Create() {
    const std::size_t index = static_cast<std::size_t>(Career::mWorkshopSet - 1);
    if (index >= Career::mBuildings.size()) {
        engine::Log::Info("Can't find workshop building " + std::to_string(Career::mWorkshopSet));
        return;
    }
    SetSelected(Career::mBuildings[index].get());
    if (CurrentWorkshop() == nullptr) {
        engine::Log::Info("Can't find the workshop: nothing is placed");
        BindElementsScreen(Career::mBuildings[index].get());
        return;
    }
    for (BuildingElementType type : kStoredKinds) SetElement(type, *Selection(type));
    SetElement(BuildingElementType::Details, 1);
    SetMarkers();
    SetTool(ToolType::Toolbox, Career::mToolboxSet, CurrentWorkshop()->mToolsMarker.Get());
    SetTool(ToolType::Vulcanization, Career::mVulcanizationSet, CurrentWorkshop()->mVulcanizationMarker.Get());
    BindElementsScreen(Career::mBuildings[index].get());
}

void Building::SetElement(BuildingElementType type, int index) {
    Workshop* workshop = CurrentWorkshop();
    if (workshop != nullptr) {
        // Walls are two pieces; for the other kinds the second search finds nothing.
        PoolManager::DestroyBuildingElement(workshop->ElementActive(type));
        PoolManager::DestroyBuildingElement(workshop->ElementActive(type));
    }
    const std::vector<std::string> names = PlacedNames(Career::mWorkshopSet, type, index);
    if (int* selection = Selection(type))
        *selection = index;
    else if (type != BuildingElementType::Details)
        return;
    if (workshop == nullptr) {
        engine::Log::Info("Can't find the workshop: no piece is placed");
        return;
    }
    for (const std::string& name : names)
        Place(workshop, Content::GetBuildingElement(Career::mWorkshopSet, name), name);
}

void Building::SetMarkers() {
    Workshop* workshop = CurrentWorkshop();
    if (workshop == nullptr) return;
    PoolManager::DestroyBuildingElement(workshop->MarkerActive());
    const std::string name = MarkerName(Career::mWorkshopSet);
    GameObject* marker = Place(workshop, Content::GetBuildingElement(Career::mWorkshopSet, name), name);
    workshop->mToolsMarker = MarkerChild(marker, "Narzedzia_poz");
    workshop->mVulcanizationMarker = MarkerChild(marker, "Wulkanizacja_poz");
}

void Building::SetTool(ToolType type, int index, Transform* marker) {
    Workshop* workshop = CurrentWorkshop();
    const std::string name = ToolName(type, index);
    if (workshop == nullptr || name.empty()) return;
    PoolManager::DestroyBuildingElement(workshop->ToolActive(type));
    if (type == ToolType::Toolbox)
        Career::mToolboxSet = index;
    else
        Career::mVulcanizationSet = index;
    if (marker == nullptr) {
        engine::Log::Info("No marker to stand " + name + " at: nothing is placed");
        return;
    }
    GameObject* piece = Place(workshop, Content::GetTool(name), name);
    if (piece == nullptr) return;
    if (type == ToolType::Toolbox) Player::mToolbox = piece->GetComponent<Toolbox>();
    if (type == ToolType::Vulcanization) Player::mVulcanization = piece->GetComponent<Vulcanization>();
    piece->transform()->SetPositionAndRotation(marker->Position(), marker->Rotation());
}

void Tool::SetTool(ToolType type, int id) {
    Workshop* workshop = CurrentWorkshop();
    if (type != ToolType::Toolbox && type != ToolType::Vulcanization) return;
    if (workshop == nullptr) {
        engine::Log::Info("Can't find the workshop: no equipment is placed");
        return;
    }
    Building::SetTool(type, id,
                      type == ToolType::Toolbox ? workshop->mToolsMarker.Get() : workshop->mVulcanizationMarker.Get());
}

// Choices ---------------------------------------------------------------------------

int BuildingElement::GetSelectedGroupElement(BuildingElementType type) {
    const int* selection = Building::Selection(type);
    return selection != nullptr ? *selection - 1 : -1;
}

void BuildingElement::SetSelected(const BuildingElement* element) {
    if (element == nullptr) return;
    if (int* selection = Building::Selection(element->mData->mTypeElement)) *selection = element->mData->mID + 1;
    if (Interface::mPanelItemsUpgrade) Interface::mPanelItemsUpgrade->SetSelected();
}

std::vector<BuildingElement*>& Building::GetElementsAvailable() {
    mAvailable.clear();
    for (const ElementList* list : {&mDoor, &mFloor, &mWalls, &mCeiling, &mCabinets, &mVentilation}) AddElements(*list);
    return mAvailable;
}

void Building::AddElements(const ElementList& list) {
    for (const auto& element : list)
        if (element->mData->mLevel == Player::mLevel) mAvailable.push_back(element.get());
}

void Building::Reset() {
    mSelected = 0;
    mAvailable.clear();
}

}  // namespace game
