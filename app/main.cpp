/*
 * Runs the program from its arguments to its exit code. The options are parsed first, then the
 * data folder, settings and platform hosts are set up, and after that the world is made and its
 * first scene started. The world is then stepped by a plain loop when headless, or handed to the
 * desktop window. Both ways meet again at the quit step, whose result becomes the exit code unless
 * the window run reported its own.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Options.h"
#include "content/demo/DemoScene.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/scene/NativeCalls.h"
#include "engine/scene/World.h"
#include "game/platform/Adverts.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/LocalAdvertProvider.h"
#if BH_WITH_DESKTOP
#include "engine/sdl/Desktop.h"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseOptions(args);
    // A mistake wins over --help, since parsing goes on after it: "--help --foo" ends with 2. Code
    // 2 means a wrong command line, 1 a folder or save that failed.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "bolthaven: %s (bolthaven --help lists the options)\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }

    // Every option is checked before anything touches the disk.
    if (!options.lang.empty()) {
        const auto language = engine::Platform::ParseLanguage(options.lang);
        if (!language) {
            std::fprintf(stderr, "bolthaven: unknown language '%s'\n", options.lang.c_str());
            return 2;
        }
        engine::Platform::SetSystemLanguage(*language);
    }
    // A build without the desktop is headless whatever the options say, so it refuses --screenshot
    // even when --headless was not given.
    const bool headless = options.headless || BH_WITH_DESKTOP == 0;
    if (headless && !options.screenshot.empty()) {
        std::fputs("bolthaven: --screenshot needs the window build (drop --headless)\n", stderr);
        return 2;
    }

    // The path must be set before the next lines read it back, for the folder check and for
    // settings.ini.
    if (!options.dataDir.empty()) engine::Files::SetPersistentDataPath(options.dataDir);
    std::string warning;
    const std::string folderError = app::PrepareDataFolder(engine::Files::PersistentDataPath(), warning);
    if (!folderError.empty()) {
        std::fprintf(stderr, "bolthaven: %s\n", folderError.c_str());
        return 1;
    }
    if (!warning.empty()) engine::Log::Warning(warning);
    // The file comes first, so that the --set values applied after it override what it holds.
    engine::Settings::LoadFile(engine::Files::InData("settings.ini"));
    for (const auto& s : options.settings) engine::Settings::ParseAssignment(s);
    engine::Platform::SetHasDisplay(!headless);

    engine::Application::QuitOnSignals();
    // The desktop's stand-ins for the phone's activity and advertising SDK.
    engine::NativeCalls::SetHost(std::make_shared<game::DesktopActivity>());
    game::Adverts::SetSdk(std::make_shared<game::LocalAdvertProvider>());

    engine::World world;
    if (options.demo) {
        content::demo::Register();
        world.LoadScene(content::demo::kSceneName);
    } else {
        content::StartGame(world);
    }

    // The end of every run: the game's quit, which saves. A save that failed
    // there (its one line in the log says why) ends the program with 1.
    const auto quit = [&world] {
        // The quit has to run before QuitFailure is asked, because the save happens inside it.
        world.NotifyApplicationQuit();
        return engine::Application::QuitFailure().empty() ? 0 : 1;
    };
    int status = 0;
    if (headless) {
        const float dt = 1.0f / 60.0f;
        // With --frames 3 the world steps for frames 0, 1 and 2, 0.05 s of game time; with 0 it
        // never steps. Without the option (-1) it steps once and leaves at the break below.
        for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
            world.Step(dt);
            if (engine::Application::IsQuitRequested()) break;
            if (options.frames < 0) break;  // nothing to wait for without a window
        }
    } else {
#if BH_WITH_DESKTOP
        engine::sdl::DesktopSettings desktop;
        desktop.frames = options.frames;
        desktop.screenshot = options.screenshot;
        // scripts/soak aims its taps and watches for hangs through this file.
        if (const char* controls = std::getenv("BH_SOAK_CONTROLS")) desktop.controlsFile = controls;
        // Captures quit by reference, which holds because quit lives in main until after
        // RunDesktop returns.
        desktop.onDisplayLost = [&quit] {
            engine::Log::Info("Ending on the loss of the display, saving first");
            return quit();
        };
        status = engine::sdl::RunDesktop(world, desktop);
#endif
    }
    // 0 means no signal ended the run. A signal other than SIGTERM and SIGHUP is logged as SIGINT,
    // so a newly handled one needs its own case here.
    if (const int signal = engine::Application::QuitSignal(); signal != 0)
        engine::Log::Info(std::string("Ending on ") +
                          (signal == SIGTERM  ? "SIGTERM"
                           : signal == SIGHUP ? "SIGHUP"
                                              : "SIGINT") +
                          ", saving first");
    // Saving is attempted even when the window run failed; status 0 with a failed save gives 1,
    // while a non-zero status is returned as it is.
    const int saved = quit();
    return status != 0 ? status : saved;
}
