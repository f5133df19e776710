#include "content/demo/DemoScene.h"

#include "engine/scene/World.h"

namespace content::demo {

void Register() {
    engine::SceneDefinition definition;
    definition.build = [](engine::Scene&) {};
    engine::World::RegisterScene(std::string(kSceneName), std::move(definition));
}

}  // namespace content::demo
