#include "content/scenes/Scenes.h"
#include "engine/scene/GameObject.h"
#include "game/workshop/Workshop.h"

namespace content {

// /Workshop   the workshop component; the building placement puts the
//             pieces, the markers and the equipment under it, and nothing
//             else may be its child (it finds them by the words in their names)
void BuildWorkshopArea(engine::Scene& /*scene*/) {
    engine::GameObject::Create("Workshop")->AddComponent<game::Workshop>();
}

}  // namespace content
