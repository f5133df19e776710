#pragma once
// How what the player owns of the equipment rows (game/core/CareerItems.h)
// stands in the 3D workshop: the two buildings with their upgrade pieces in
// three grades, and the tool-cabinet and tyre-machine tiers.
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

#include <functional>

#include "game/core/CareerItems.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class BuildingPlacement {
public:
    // The building-elements screen follows the building the workshop was
    // just built for; set by whoever composes the game, empty until then.
    static std::function<void(Building* building)> onCreated;

    // Rebuilds the whole workshop from the career's choices.
    static void Create();
    // The workshop stands for the building just made the current one.
    static void SetSelected(Building* building);
    // Places grade index (1-based) of one kind in the current building and
    // stores the choice.
    static void SetElement(BuildingElementType type, int index);
    static void SetMarkers();
    static void SetTool(ToolType type, int index, engine::Transform* marker);
    // Installs tier id (1-based) of the line at the workshop's marker for
    // it; any other type does nothing.
    static void SetTool(ToolType type, int id);

    static void Reset();
};

}  // namespace game
