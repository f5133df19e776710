#include "content/scenes/Scenes.h"
#include "engine/scene/GameObject.h"

namespace content {

// /Pool   where pooled rows, cars and workshop pieces wait, switched off
void BuildPoolArea(engine::Scene& /*scene*/) { engine::GameObject::Create("Pool"); }

}  // namespace content
