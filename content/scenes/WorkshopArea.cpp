#include "content/scenes/Scenes.h"
#include "content/workshop/Workshop.h"
#include "engine/scene/GameObject.h"
#include "game/workshop/RepairLoader.h"
#include "game/workshop/Workshop.h"

namespace content {

// /Workshop               the workshop component; the building placement puts
//                         the pieces, the markers and the equipment under it,
//                         and the workshop finds them by the words in their
//                         names, so no other child may hold one (nor "W1" or "W2")
// /Workshop/RepairBench   the repair bench, in the current hall's corner
// /RepairLoader           reads the bench's placement table when the scene starts
void BuildWorkshopArea(engine::Scene& /*scene*/) {
    engine::GameObject* workshop = engine::GameObject::Create("Workshop");
    workshop->AddComponent<game::Workshop>();
    workshop::BuildRepairBench()->transform()->SetParent(workshop->transform(), false);
    engine::GameObject::Create("RepairLoader")->AddComponent<game::RepairLoader>();
}

}  // namespace content
