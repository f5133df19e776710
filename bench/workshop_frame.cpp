// The workshop overview: a rendered frame at 1280x720 (run with
// SDL_VIDEODRIVER=offscreen for Mesa's software renderer) of the second
// building at its top grades with tier 3 equipment, the headless frame of the
// same scene, and a switch from one building to the other and back.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/canvas/MainCanvas.h"
#include "content/scenes/Scenes.h"
#include "content/workshop/Workshop.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/World.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WorldRenderer.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/texts/Localization.h"
#include "game/workshop/Building.h"
#include "game/workshop/Workshop.h"

namespace {

struct Fixture {
    std::unique_ptr<engine::sdl::Window> window;
    std::unique_ptr<engine::sdl::WorldRenderer> renderer;
    std::unique_ptr<engine::World> world;
    std::string error;

    static Fixture& Get() {
        static Fixture f;
        return f;
    }

    void BuildWorld() {
        if (world) return;
        Localization::Prepare(engine::SystemLanguage::English);
        content::workshop::RegisterWorkshop();
        LicenceData::Init();
        ToolData::Init();
        BuildingData::Init();
        BuildingElementData::Init();
        game::Career::Init();
        game::Content::Init();
        world = std::make_unique<engine::World>();
        world->BuildScene("Main", [](engine::Scene& scene) {
            content::BuildCameraArea(scene);
            content::BuildStudioArea(scene);
            content::BuildWorkshopArea(scene);
            content::BuildPoolArea(scene);
            content::BuildInputArea(scene);
            content::BuildMainCanvas(scene);
        });
        // The busiest overview: the big hall, every piece at grade 3, tier 3.
        game::Career::mBuildings[1]->mBought = true;
        game::Career::mWorkshopSet = 2;
        for (BuildingElementType type : kBuildingElementTypes)
            if (int* grade = game::Building::Selection(type)) *grade = 3;
        game::Career::mToolboxSet = game::Career::mVulcanizationSet = 3;
        game::Building::Create();
        world->StepFrames(5);
    }

    bool Window() {
        if (window) return renderer->Ready();
        engine::sdl::WindowSettings settings;
        settings.vsync = false;
        window = engine::sdl::Window::Open(settings, error);
        if (!window) return false;
        engine::Screen::SetSize(window->Width(), window->Height());
        renderer = std::make_unique<engine::sdl::WorldRenderer>();
        BuildWorld();
        return renderer->Ready();
    }
};

void BM_WorkshopOverviewRendered(benchmark::State& state) {
    Fixture& f = Fixture::Get();
    if (!f.Window()) {
        state.SkipWithError(("no GL context: " + f.error).c_str());
        return;
    }
    for (auto _ : state) {
        f.world->Step(1.0f / 60.0f);
        f.renderer->Render(*f.world, f.window->Width(), f.window->Height());
        f.window->Swap();
        glFinish();
    }
}
BENCHMARK(BM_WorkshopOverviewRendered)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WorkshopOverviewHeadless(benchmark::State& state) {
    Fixture& f = Fixture::Get();
    engine::Screen::SetSize(1280, 720);
    f.BuildWorld();
    for (auto _ : state) f.world->Step(1.0f / 60.0f);
}
BENCHMARK(BM_WorkshopOverviewHeadless)->Unit(benchmark::kMicrosecond);

// Both buildings once built: the switch itself (pool out, pool in).
void BM_BuildingSwitch(benchmark::State& state) {
    Fixture& f = Fixture::Get();
    f.BuildWorld();
    int building = 2;
    for (auto _ : state) {
        building = 3 - building;
        game::Building::SetSelected(game::Career::mBuildings[static_cast<std::size_t>(building - 1)].get());
        game::Building::Create();
    }
}
BENCHMARK(BM_BuildingSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Fixture& f = Fixture::Get();
    f.world.reset();
    f.renderer.reset();
    f.window.reset();
    return 0;
}
