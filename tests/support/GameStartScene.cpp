/*
 * Writes the tutorial state if asked, starts the game's scenes through the content code, then
 * steps the world until a level reports that it has started.
 */
#include "content/scenes/Scenes.h"
#include "engine/scene/World.h"
#include "game/main/Level.h"
#include "tests/support/GameStart.h"

namespace bh::testing {

bool StartGame(engine::World& world, int maxFrames, Start start) {
    if (start == Start::PastTutorial) WritePastTutorial();
    content::StartGame(world);
    return world.StepUntil(
        [&] {
            // Looked up anew on each check, because the level does not exist until its scene has
            // loaded.
            auto* level = world.FindObjectOfType<game::Level>();
            return level != nullptr && level->IsStarted();
        },
        maxFrames);
}

}  // namespace bh::testing
