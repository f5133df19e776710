// The car models: the first build of each (the car builder over its marker
// layout and every part model, as the first load of "Prefabs/Cars/Car_N"
// does it), a copy of a built model into the world (what each order's car
// costs), and the game's start-up with the car factories registered.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/cars/CarModels.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "tests/support/GameStart.h"

namespace {

std::string PrefabPath(int model) { return "Prefabs/Cars/" + std::string(ToString(static_cast<CarState>(model))); }

void BM_CarFirstBuild(benchmark::State& state) {
    engine::Log::SetEcho(false);
    CarData::Init();
    const int model = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::Clear();
        content::cars::RegisterCars();
        state.ResumeTiming();
        auto prefab = engine::Resources::Load<engine::Prefab>(PrefabPath(model));
        benchmark::DoNotOptimize(prefab->Root());
    }
    state.SetLabel(std::string(ToString(static_cast<CarState>(model))));
}
BENCHMARK(BM_CarFirstBuild)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_CarInstantiate(benchmark::State& state) {
    engine::Log::SetEcho(false);
    CarData::Init();
    engine::Resources::Clear();
    content::cars::RegisterCars();
    const int model = static_cast<int>(state.range(0));
    auto prefab = engine::Resources::Load<engine::Prefab>(PrefabPath(model));
    prefab->Root();
    engine::World world;
    world.BuildScene("bench", [](engine::Scene&) {});
    for (auto _ : state) {
        engine::GameObject* car = engine::Instantiate(prefab);
        benchmark::DoNotOptimize(car);
        engine::DestroyImmediate(car);
    }
    state.SetLabel(std::string(ToString(static_cast<CarState>(model))));
}
BENCHMARK(BM_CarInstantiate)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// From nothing to the main scene's first frame, headless; the cars are
// registered on the way and none is built.
void BM_StartUpWithCars(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // A data folder of its own: never the machine's saved game.
    const auto dir = std::filesystem::temp_directory_path() / "bh-bench-car-models";
    std::filesystem::remove_all(dir);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Files::SetPersistentDataPath(dir);
        state.ResumeTiming();
        auto world = std::make_unique<engine::World>();
        if (!bh::testing::StartGame(*world, 600)) state.SkipWithError("the main scene did not load");
        state.PauseTiming();
        world.reset();
        bh::testing::ResetGame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpWithCars)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
