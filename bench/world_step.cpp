// Steps a world of 2,000 objects carrying 4,000 components, the busiest
// shape a workshop scene reaches.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

class Spinner final : public engine::Behaviour {
    BH_COMPONENT(Spinner)
public:
    void Update() override { transform()->Rotate(engine::Vector3(0.0f, 1.0f, 0.0f)); }
};

// Each step adds three ticks, one in Update and two in LateUpdate, so the benchmark pays for both
// callbacks.
class Counter final : public engine::Behaviour {
    BH_COMPONENT(Counter)
public:
    void Update() override { ++mTicks; }
    void LateUpdate() override { mTicks += 2; }
    long long mTicks = 0;
};

void BM_WorldStep(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::World world;
    // 200 roots with nine children each make 2,000 objects, and two components on each make 4,000.
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* root = engine::GameObject::Create("Root" + std::to_string(i));
        for (int j = 0; j < 9; ++j) {
            engine::GameObject* child = engine::GameObject::Create("Child", root->transform());
            child->AddComponent<Spinner>();
            child->AddComponent<Counter>();
        }
        root->AddComponent<Spinner>();
        root->AddComponent<Counter>();
    }
    // One step before the timing, so that work done only on the first step is not measured.
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    // These figures are typed in, not counted, and have to follow the loop bounds above.
    state.counters["objects"] = 2000;
    state.counters["components"] = 4000;
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
