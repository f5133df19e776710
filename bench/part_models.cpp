// The mechanical part models of a car on their first load: the ones its
// first build places (every row's base part and every construction piece),
// and every one of them, premium variants included, as the parts screens
// and premium swaps come to load them.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "content/cars/CarModels.h"
#include "content/cars/Parts.h"
#include "content/cars/parts/Mechanics.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"

namespace {

std::vector<std::string> PlacedKeys(CarState model) {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    for (const content::cars::MechPiece& p : content::cars::MechanicsOf(model).pieces)
        if (seen.insert(p.key).second) keys.push_back(p.key);
    return keys;
}

void Build(benchmark::State& state, const std::vector<std::string>& keys, CarState model) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::Clear();
        content::cars::RegisterCars();
        state.ResumeTiming();
        for (const std::string& key : keys) {
            auto prefab = engine::Resources::Load<engine::Prefab>(content::cars::PartPath(model, key));
            benchmark::DoNotOptimize(prefab->Root());
        }
    }
    state.SetLabel(std::string(ToString(model)) + ", " + std::to_string(keys.size()) + " models");
}

void BM_PlacedPartModelsFirstBuild(benchmark::State& state) {
    engine::Log::SetEcho(false);
    CarData::Init();
    const auto model = static_cast<CarState>(state.range(0));
    Build(state, PlacedKeys(model), model);
}
BENCHMARK(BM_PlacedPartModelsFirstBuild)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_AllPartModelsFirstBuild(benchmark::State& state) {
    engine::Log::SetEcho(false);
    CarData::Init();
    const auto model = static_cast<CarState>(state.range(0));
    Build(state, content::cars::MechanicalPartKeys(model), model);
}
BENCHMARK(BM_AllPartModelsFirstBuild)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
