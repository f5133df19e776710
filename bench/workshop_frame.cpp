// The workshop overview at its busiest: the second building at its top
// grades with tier 3 equipment and a real car waiting (Car_7, brought in by
// an order as the game brings it). A rendered frame at 1280x720 against a
// bare clear-and-swap frame in the same window (run with
// SDL_VIDEODRIVER=offscreen for Mesa's software renderer), once at medium
// and once at low quality; the headless frame of the same scene; and a
// switch from one building to the other and back with the car standing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/RenderBench.h"
#include "content/canvas/MainCanvas.h"
#include "content/cars/CarModels.h"
#include "content/scenes/Scenes.h"
#include "content/workshop/Workshop.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/texts/Localization.h"
#include "game/workshop/Building.h"
#include "game/workshop/Workshop.h"
#include "tests/support/GameStart.h"

namespace {

struct Scene {
    std::unique_ptr<engine::World> world;

    void Build() {
        if (world) return;
        content::workshop::RegisterWorkshop();
        content::cars::RegisterCars();
        bh::testing::StartState();
        world = std::make_unique<engine::World>();
        world->BuildScene("Main", [](engine::Scene& scene) {
            content::BuildCameraArea(scene);
            content::BuildStudioArea(scene);
            content::BuildWorkshopArea(scene);
            content::BuildPoolArea(scene);
            content::BuildInputArea(scene);
            content::BuildMainCanvas(scene);
        });
        game::Career::mBuildings[1]->mBought = true;
        game::Career::mWorkshopSet = 2;
        for (BuildingElementType type : kBuildingElementTypes)
            if (int* grade = game::Building::Selection(type)) *grade = 3;
        game::Career::mToolboxSet = game::Career::mVulcanizationSet = 3;
        game::BuildingPlacement::Create();
        auto order = std::make_unique<game::Order>();
        order->mType = game::OrderState::Client;
        order->mCar = CarState::Car_7;
        order->mCarData = CarData::Get(CarState::Car_7);
        order->mColor = engine::Color::FromBytes(38, 86, 168, 255);
        if (!game::Player::mWorkshop->SetOrder(std::move(order))) engine::Log::Warning("bench: no car came in");
        world->StepFrames(5);
    }
};

Scene& TheScene() {
    static Scene s;
    return s;
}
bench::RenderBench& Render() {
    static bench::RenderBench r;
    return r;
}
void Build() { TheScene().Build(); }

void Rendered(benchmark::State& state, int quality) {
    engine::Platform::SetQualityLevel(quality);
    Render().Run(state, Build, [] { Render().Frame(*TheScene().world); });
    engine::Platform::SetQualityLevel(1);
}

void BM_WorkshopOverviewRendered(benchmark::State& state) { Rendered(state, 1); }
BENCHMARK(BM_WorkshopOverviewRendered)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Two lights per object.
void BM_WorkshopOverviewRenderedLow(benchmark::State& state) { Rendered(state, 0); }
BENCHMARK(BM_WorkshopOverviewRenderedLow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ClearAndSwap(benchmark::State& state) {
    Render().Run(state, Build, [] { Render().ClearAndSwap(); });
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WorkshopOverviewHeadless(benchmark::State& state) {
    engine::Screen::SetSize(1280, 720);
    TheScene().Build();
    for (auto _ : state) TheScene().world->Step(1.0f / 60.0f);
}
BENCHMARK(BM_WorkshopOverviewHeadless)->Unit(benchmark::kMicrosecond);

// Both buildings once built: the switch itself (pool out, pool in).
void BM_BuildingSwitch(benchmark::State& state) {
    TheScene().Build();
    int building = 2;
    for (auto _ : state) {
        building = 3 - building;
        game::Building::SetSelected(game::Career::mBuildings[static_cast<std::size_t>(building - 1)].get());
        game::BuildingPlacement::Create();
    }
}
BENCHMARK(BM_BuildingSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheScene().world.reset();
    Render().Close();
    return 0;
}
