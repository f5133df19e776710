#include "engine/sdl/Desktop.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Orientation.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/World.h"
#include "engine/sdl/DesktopView.h"
#include "engine/sdl/DisplayLoss.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/FreeTypeMetrics.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/WorldRenderer.h"
#include "engine/ui/Controls.h"

namespace engine::sdl {

namespace {

void WriteControls(const World& world, const std::string& path, long drawn, const PixelRect& view, int windowHeight) {
    std::string text = "frame " + std::to_string(drawn) + "\n";
    for (const ScreenControl& c : VisibleControls(world)) {
        const int x = view.x + static_cast<int>(c.rect.x);
        const int top = windowHeight - (view.y + static_cast<int>(c.rect.yMax()));
        text += std::to_string(x) + " " + std::to_string(top) + " " + std::to_string(static_cast<int>(c.rect.width)) +
                " " + std::to_string(static_cast<int>(c.rect.height)) + " " + c.name + "\n";
    }
    if (const FileResult written = Files::WriteAll(path, text); !written)
        Log::Warning("Desktop: couldn't write the controls: " + written.error);
}

}  // namespace

int RunDesktop(World& world, const DesktopSettings& settings) {
    std::string error;
    // SIGTERM and SIGINT go to the game's own handlers (Application::
    // QuitOnSignals), so they end a window run the same way as a headless one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Window> window = Window::Open(settings.window, error);
    if (!window) {
        Log::Error("Desktop: " + error);
        return 1;
    }
    Platform::SetHasDisplay(true);
    const DisplayLossGuard displayLoss(settings.onDisplayLost);
    const PixelRect first = FitGameRect(window->Width(), window->Height());
    Screen::SetSize(first.width, first.height);
    InstallUrlOpener();
    if (settings.audio) {
        if (auto mixer = SdlMixer::Open(error))
            AudioSystem::SetMixer(std::move(mixer));
        else
            Log::Warning("Desktop: playing without sound, " + error);
    }
    Fonts::SetLanguage(Platform::GetSystemLanguage());
    // Texts lay out with the measures of the faces that draw them.
    FontMetrics::Set(std::make_shared<FreeTypeMetrics>());
    int status = 0;
    {
        WorldRenderer renderer;
        if (!renderer.Ready()) status = 1;
        EventPump events;
        events.SetView(first);
        const bool capture = !settings.screenshot.empty();
        const int frames = capture && settings.frames < 0 ? kScreenshotFrames : settings.frames;
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        bool wasPaused = false;
        long drawn = 0;
        for (int frame = 0; status == 0 && (frames < 0 || frame < frames); ++frame) {
            const auto frameStart = Clock::now();
            events.Pump(world, window->Height());
            if (Application::IsQuitRequested()) break;
            if (events.Paused() != wasPaused) {
                wasPaused = events.Paused();
                AudioSystem::Mixer().Pause(wasPaused);
            }
            if (events.Paused() && !capture) {
                // Minimised or in the background: the game waits.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                last = Clock::now();
                --frame;
                continue;
            }
            // Resizes refit every frame; the game sees only its own rectangle.
            const PixelRect view = FitGameRect(window->Width(), window->Height());
            Screen::SetSize(view.width, view.height);
            Orientation::SetCurrent(view.width >= view.height ? ScreenOrientation::LandscapeLeft
                                                              : ScreenOrientation::Portrait);
            events.SetView(view);
            // A screenshot run steps fixed frames so the picture is the same every time.
            const float dt = capture ? 1.0f / 60.0f : std::chrono::duration<float>(frameStart - last).count();
            last = frameStart;
            world.Step(dt);
            renderer.Render(world, view.x, view.y, view.width, view.height);
            if (!settings.controlsFile.empty() && ++drawn % 60 == 1)
                WriteControls(world, settings.controlsFile, drawn, view, window->Height());
            if (Input::GetKeyDown(KeyCode::F12))
                SaveScreenshot(DefaultScreenshotPath(), window->Width(), window->Height());
            for (const std::string& path : ScreenCapture::TakeRequests())
                SaveScreenshot(path, window->Width(), window->Height());
            const bool lastFrame = frames >= 0 && frame + 1 == frames;
            if (capture && lastFrame && !SaveScreenshot(settings.screenshot, window->Width(), window->Height()))
                status = 1;
            window->Swap();
            if (Application::IsQuitRequested()) break;
            // Without vsync the target frame rate paces the loop (60 when none is set).
            const int target = Application::TargetFrameRate();
            if (!capture && (!window->VsyncOn() || target > 0)) {
                const int fps = target > 0 ? target : 60;
                std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / fps));
            }
        }
    }
    AudioSystem::SetMixer(nullptr);
    FontMetrics::Reset();
    Platform::SetHasDisplay(false);
    Orientation::SetCurrent(ScreenOrientation::Unknown);
    return status;
}

}  // namespace engine::sdl
