#include "engine/sdl/Desktop.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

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

void WriteControls(const World& world, const std::string& path, long frames, const PixelRect& view, int windowHeight) {
    std::string text = "frame " + std::to_string(frames) + "\n";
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
        auto controlsWritten = last;
        bool wasPaused = false;
        long frameCount = 0;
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
            // A picture that was lost, or one to be saved, is drawn whether
            // it changed or not; otherwise an unchanged one stays on screen.
            if (events.TakeRedraw()) renderer.Invalidate();
            // Counted whether drawn or passed over: an idle game is not a hung
            // one. Written every 60 frames and at least twice a second, so a
            // slow machine's frames never read as a hang either.
            if (!settings.controlsFile.empty() &&
                (++frameCount % 60 == 1 || frameStart - controlsWritten >= std::chrono::milliseconds(500))) {
                WriteControls(world, settings.controlsFile, frameCount, view, window->Height());
                controlsWritten = frameStart;
            }
            const bool lastFrame = frames >= 0 && frame + 1 == frames;
            const bool key = Input::GetKeyDown(KeyCode::F12);
            std::vector<std::string> requests = ScreenCapture::TakeRequests();
            const bool save = key || !requests.empty() || (capture && lastFrame);
            const bool drawn = PresentFrame(renderer, *window, world, view, save, [&] {
                if (key) SaveScreenshot(DefaultScreenshotPath(), window->Width(), window->Height());
                for (const std::string& path : requests) SaveScreenshot(path, window->Width(), window->Height());
                if (capture && lastFrame && !SaveScreenshot(settings.screenshot, window->Width(), window->Height()))
                    status = 1;
                if (settings.onFrame) settings.onFrame(renderer, true);
            });
            if (!drawn && settings.onFrame) settings.onFrame(renderer, false);
            if (Application::IsQuitRequested()) break;
            // Without vsync, or with no swap to wait on, the target frame
            // rate paces the loop (60 when none is set).
            const int target = Application::TargetFrameRate();
            if (!capture && (!window->VsyncOn() || target > 0 || !drawn)) {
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
