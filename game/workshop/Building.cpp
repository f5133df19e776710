/*
 * Stands the workshop's pieces and equipment in the scene according to the grades and tiers the
 * career holds. Create makes the full pass: it selects the building, places the stored kinds and
 * the details, then the marker piece, and last the equipment at that marker's children. The
 * setters send the old piece back to the pool before they place the new one. SetElement and
 * SetTool also store the choice, so they can be called alone to change one thing.
 */
#include "game/workshop/Building.h"

#include <algorithm>
#include <array>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Toolbox.h"
#include "game/workshop/Vulcanization.h"
#include "game/workshop/Workshop.h"

namespace game {

std::function<void(Building*)> BuildingPlacement::onCreated;

using engine::GameObject;
using engine::Transform;

namespace {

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
    // A null marker stays silent here, since Place logs a missing model itself; only a marker that
    // lacks the child is reported.
    if (child == nullptr && marker != nullptr)
        engine::Log::Info("Workshop marker \"" + marker->Name() + "\" has no \"" + std::string(name) + "\"");
    return child;
}

}  // namespace

// The current building ------------------------------------------------------------

void BuildingPlacement::SetSelected(Building* building) {
    if (building == nullptr) return;
    // Falls back on the object's name when no workshop is known yet. If that fails too, Create
    // logs it and places nothing.
    if (!Player::mWorkshop)
        if (GameObject* go = GameObject::Find("Workshop")) Player::mWorkshop = go->GetComponent<Workshop>();
    // The argument is only tested for null; the building is taken from the career's list, with
    // Building::mSelected used as a zero-based index.
    const std::size_t index = static_cast<std::size_t>(Building::mSelected);
    if (Workshop* workshop = CurrentWorkshop(); workshop != nullptr && index < Career::mBuildings.size())
        workshop->mBuilding = Career::mBuildings[index].get();
}

void BuildingPlacement::Create() {
    // Sets count from 1, so set 2 is index 1. A set of 0 gives -1, which the unsigned cast turns
    // into a huge index that the next test rejects.
    const std::size_t index = static_cast<std::size_t>(Career::mWorkshopSet - 1);
    if (index >= Career::mBuildings.size()) {
        engine::Log::Info("Can't find workshop building " + std::to_string(Career::mWorkshopSet));
        return;
    }
    Building::SetSelected(Career::mBuildings[index].get());
    if (CurrentWorkshop() == nullptr) {
        engine::Log::Info("Can't find the workshop: nothing is placed");
        // The callback runs on this path too, so its listener learns of the new building even
        // though no piece stands in the scene.
        engine::Run(onCreated, Career::mBuildings[index].get());
        return;
    }
    // Selection must give a non-null pointer for each of these kinds, as it is dereferenced
    // untested. SetElement then writes the same grade back.
    for (BuildingElementType type : kStoredKinds) SetElement(type, *Building::Selection(type));
    SetElement(BuildingElementType::Details, 1);
    // Has to come before the two SetTool calls, which read the marker transforms this call renews.
    SetMarkers();
    SetTool(ToolType::Toolbox, Career::mToolboxSet, CurrentWorkshop()->mToolsMarker.Get());
    SetTool(ToolType::Vulcanization, Career::mVulcanizationSet, CurrentWorkshop()->mVulcanizationMarker.Get());
    engine::Run(onCreated, Career::mBuildings[index].get());
}

void BuildingPlacement::SetElement(BuildingElementType type, int index) {
    Workshop* workshop = CurrentWorkshop();
    if (workshop != nullptr) {
        // Walls are two pieces; for the other kinds the second search finds nothing.
        PoolManager::DestroyBuildingElement(workshop->ElementActive(type));
        PoolManager::DestroyBuildingElement(workshop->ElementActive(type));
    }
    const std::vector<std::string> names = Building::PlacedNames(Career::mWorkshopSet, type, index);
    // A kind without a stored grade stops here, except the details, for which Create passes the
    // fixed grade 1.
    if (int* selection = Building::Selection(type))
        *selection = index;
    else if (type != BuildingElementType::Details)
        return;
    // The grade is already stored at this point, so a choice made without a workshop still counts
    // at the next Create.
    if (workshop == nullptr) {
        engine::Log::Info("Can't find the workshop: no piece is placed");
        return;
    }
    for (const std::string& name : names)
        Place(workshop, Content::GetBuildingElement(Career::mWorkshopSet, name), name);
}

void BuildingPlacement::SetMarkers() {
    Workshop* workshop = CurrentWorkshop();
    if (workshop == nullptr) return;
    PoolManager::DestroyBuildingElement(workshop->MarkerActive());
    const std::string name = Building::MarkerName(Career::mWorkshopSet);
    GameObject* marker = Place(workshop, Content::GetBuildingElement(Career::mWorkshopSet, name), name);
    // If the marker piece could not be placed, both references become null, and SetTool then
    // stores a tier without placing a model.
    workshop->mToolsMarker = MarkerChild(marker, "Narzedzia_poz");
    workshop->mVulcanizationMarker = MarkerChild(marker, "Wulkanizacja_poz");
}

void BuildingPlacement::SetTool(ToolType type, int index, Transform* marker) {
    Workshop* workshop = CurrentWorkshop();
    const std::string name = Building::ToolName(type, index);
    if (workshop == nullptr || name.empty()) return;
    PoolManager::DestroyBuildingElement(workshop->ToolActive(type));
    // Stored before the marker is tested, so the tier is kept even when there is nowhere to stand
    // it. The else takes any other type for the tyre machine; Create and the two-argument overload
    // pass only these two types.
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
    // The player's state has to follow the new copy, or it would still point at the piece just
    // sent back to the pool.
    if (type == ToolType::Toolbox) Player::mToolbox = piece->GetComponent<Toolbox>();
    if (type == ToolType::Vulcanization) Player::mVulcanization = piece->GetComponent<Vulcanization>();
    // The piece hangs under the workshop, not under the marker, so it needs the marker's world
    // pose and not a local one.
    piece->transform()->SetPositionAndRotation(marker->Position(), marker->Rotation());
}

void BuildingPlacement::SetTool(ToolType type, int id) {
    Workshop* workshop = CurrentWorkshop();
    if (type != ToolType::Toolbox && type != ToolType::Vulcanization) return;
    if (workshop == nullptr) {
        engine::Log::Info("Can't find the workshop: no equipment is placed");
        return;
    }
    SetTool(type, id, type == ToolType::Toolbox ? workshop->mToolsMarker.Get() : workshop->mVulcanizationMarker.Get());
}

void BuildingPlacement::Reset() { onCreated = nullptr; }

}  // namespace game
