#include "content/scenes/Scenes.h"
#include "engine/scene/GameObject.h"
#include "game/screens/PanelTest.h"
#include "game/workshop/GameInput.h"

namespace content {

// /GameInput   raises the pointer and gesture events every frame
// /Snap        Z saves a screenshot, in every build (in the editor the level's keys add cash too)
void BuildInputArea(engine::Scene& /*scene*/) {
    engine::GameObject::Create("GameInput")->AddComponent<game::GameInput>();
    engine::GameObject::Create("Snap")->AddComponent<game::Snap>();
}

}  // namespace content
