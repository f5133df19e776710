#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/scene/World.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "bolthaven: %s\n%s", parsed.error.c_str(), app::HelpText().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }

    if (!options.dataDir.empty()) engine::Files::SetPersistentDataPath(options.dataDir);
    engine::Settings::LoadFile(engine::Files::InData("settings.ini"));
    for (const auto& s : options.settings) engine::Settings::ParseAssignment(s);
    if (!options.lang.empty()) {
        const auto language = engine::Platform::ParseLanguage(options.lang);
        if (!language) {
            std::fprintf(stderr, "bolthaven: unknown language '%s'\n", options.lang.c_str());
            return 2;
        }
        engine::Platform::SetSystemLanguage(*language);
    }

    engine::World world;
    content::StartGame(world);
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        world.Step(dt);
        if (engine::Application::IsQuitRequested()) break;
        if (options.frames < 0 && options.headless) break;  // nothing to wait for yet
    }
    world.NotifyApplicationQuit();
    return 0;
}
