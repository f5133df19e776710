// The parts catalogue headless on the main canvas: one fill of its largest
// page (the model and group with the most part tiles), and 1,000 switches
// between groups of that model through the rows' own group handlers and the
// page's Back, as a player browses. Counters: tiles copied from the template
// (pooled tiles are taken first, so copies stop once the pool holds the
// largest page), heap allocations per fill, and tiles per fill.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "content/canvas/MainCanvas.h"
#include "content/icons/Icons.h"
#include "content/units/UnitPictures.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/Equipment.h"
#include "game/catalogues/UnitData.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/screens/PanelShop.h"
#include "game/screens/PanelWorkshop.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/workshop/PoolManager.h"
#include "tests/support/GameStart.h"
// Counts every allocation, so the measured path shows what it makes.
#include "bench/CountAllocations.h"

namespace {

using game::Interface;
using game::ShopGroupItem;

// A switch rather than a table of member pointers: GCC 12 with the
// sanitizers warns falsely that an indexed member pointer is uninitialised.
void OpenGroup(ShopGroupItem* row, int group) {
    switch (group) {
        case 0:
            row->onWheels();
            break;
        case 1:
            row->onEngine();
            break;
        case 2:
            row->onChassis();
            break;
        case 3:
            row->onWindow();
            break;
        case 4:
            row->onDashboard();
            break;
        default:
            row->onLight();
            break;
    }
}
constexpr UnitState kKinds[] = {UnitState::Wheel,  UnitState::Engine,    UnitState::Chassis,
                                UnitState::Window, UnitState::Dashboard, UnitState::Light};

std::size_t Tiles(const CarData& car, UnitState type) {
    std::size_t count = 0;
    for (const UnitData* part : car.mParts) count += part->mType == type ? 1 : 0;
    return count;
}

// Every ShopItem object in the world, on a page or in the pool: each one a copy of the template.
std::size_t Copies(const engine::World& world) { return world.FindObjectsOfType<game::ShopItem>(true).size(); }

struct Fixture {
    std::unique_ptr<engine::World> world;
    ShopGroupItem* row = nullptr;  // the row of the model with the largest page
    int largest = 0;               // that page's group
    std::size_t largestTiles = 0;

    static Fixture& Get() {
        static Fixture f;
        return f;
    }

    void Build() {
        if (world) return;
        engine::Log::SetEcho(false);
        engine::Screen::SetSize(1280, 720);
        content::RegisterUnitPictures();
        content::RegisterIcons();
        bh::testing::StartState();
        game::Player::mLevel = 8;
        world = std::make_unique<engine::World>();
        world->BuildScene("Main", [](engine::Scene& scene) {
            engine::GameObject::Create("Pool");
            content::BuildMainCanvas(scene);
        });
        world->StepFrames(2);
        // The catalogue root builds its rows at its first showing.
        Interface::mPanelWorkshop->Show();
        game::PanelMain::SelectChildPanel(Interface::mPanelShop.Get());
        world->StepFrames(2);
        for (const auto& item : Interface::mPanelShop->mItems)
            for (int g = 0; g < 6; ++g)
                if (const std::size_t n = Tiles(*item->mCarData, kKinds[g]); n > largestTiles) {
                    largestTiles = n;
                    largest = g;
                    row = item.Get();
                }
    }
};

// 1,000 group switches over the six groups of that model: group button,
// page filled, Back (tiles to the pool), starting from an empty pool.
// Time per switch; copies in all, and copies after the first 1,000.
void BM_SwitchGroups1000(benchmark::State& state) {
    Fixture& f = Fixture::Get();
    f.Build();
    std::size_t most = 0;
    std::size_t later = 0;  // copies made after the first run of 1,000
    for (auto _ : state) {
        const std::size_t before = Copies(*f.world);
        for (int i = 0; i < 1000; ++i) {
            OpenGroup(f.row, i % 6);
            most = std::max(most, Interface::mPanelParts->mItems.size());
            Interface::mPanelParts->Back();
        }
        if (before > 0) later += Copies(*f.world) - before;
    }
    // Every tile object there is was copied once, from an empty pool at the start.
    state.counters["copies"] = static_cast<double>(Copies(*f.world));
    state.counters["copies later"] = static_cast<double>(later);
    state.counters["largest page"] = static_cast<double>(most);
    state.counters["pooled tiles"] = static_cast<double>(game::PoolManager::mShopItem.size());
    state.counters["switch"] = benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SwitchGroups1000)->Unit(benchmark::kMillisecond);

// One fill of the largest page, its tiles back from the page before (the
// page's own first step), as the next group button does.
void BM_FillLargestPage(benchmark::State& state) {
    Fixture& f = Fixture::Get();
    f.Build();
    OpenGroup(f.row, f.largest);
    const std::size_t copiesBefore = Copies(*f.world);
    const long long allocationsBefore = bench::gAllocations.load();
    for (auto _ : state) {
        Interface::mPanelParts->Set(f.row->mCarData, kKinds[f.largest]);
        benchmark::DoNotOptimize(Interface::mPanelParts->mItems.data());
    }
    const double fills = static_cast<double>(state.iterations());
    state.counters["tiles"] = static_cast<double>(Interface::mPanelParts->mItems.size());
    state.counters["allocs/fill"] = static_cast<double>(bench::gAllocations.load() - allocationsBefore) / fills;
    state.counters["copies"] = static_cast<double>(Copies(*f.world) - copiesBefore);
    Interface::mPanelParts->Back();
}
BENCHMARK(BM_FillLargestPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
