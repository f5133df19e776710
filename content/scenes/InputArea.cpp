#include "content/scenes/Scenes.h"
#include "engine/scene/GameObject.h"
#include "game/workshop/GameInput.h"

namespace content {

// /GameInput   raises the pointer and gesture events every frame
void BuildInputArea(engine::Scene& /*scene*/) {
    engine::GameObject::Create("GameInput")->AddComponent<game::GameInput>();
}

}  // namespace content
