#include "content/scenes/Scenes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Loading.h"

namespace content {

// /Canvas/Panel/Loading   the loading word
// /Canvas/Panel/Value     the percentage
// /Loading                the loading component
void BuildLoadingScene(engine::Scene& /*scene*/) {
    using engine::GameObject;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    GameObject::Create("Loading", panel->transform());
    GameObject* value = GameObject::Create("Value", panel->transform());

    GameObject* loader = GameObject::Create("Loading");
    auto* loading = loader->AddComponent<game::Loading>();
    loading->ValueText = value;
}

}  // namespace content
