// The orders' busy paths: generating an order (the largest model at a late
// level, both kinds) with its heap allocations counted, the once-a-second
// tick of a full order list and a full auction list, and "Orders.dat"
// written and read for 7 offers, 7 auctions, a workshop car with parts off
// and three parked cars.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/CountAllocations.h"
#include "content/canvas/MainCanvas.h"
#include "content/canvas/OrderScreens.h"
#include "content/scenes/Scenes.h"
#include "content/workshop/Workshop.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/catalogues/Equipment.h"
#include "game/catalogues/ServiceData.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Data.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/orders/OrderFlow.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelParking.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/workshop/Car.h"
#include "game/workshop/Unit.h"
#include "tests/support/GameStart.h"

namespace {

using game::Order;
using game::OrderState;

// The static flag makes every call after the first return at once, so each benchmark can call this
// whatever filter or order it is run in.
void Catalogues() {
    static bool built = false;
    if (built) return;
    built = true;
    engine::Log::SetEcho(false);
    // The data path is moved to a temp directory before StartState, so the start state and the
    // later Order::Save and Data::Load run with that path already in place.
    const auto dir = std::filesystem::temp_directory_path() / "bh-bench-orders";
    std::filesystem::create_directories(dir);
    engine::Files::SetPersistentDataPath(dir);
    bh::testing::StartState();
    // With every licence bought and the level at 20, order generation runs under late-game
    // conditions. This comes after StartState, because the loop only touches licences that are
    // already in the list.
    for (auto& licence : game::Career::mLicences) licence->mBought = true;
    game::Player::mLevel = 20;
}

// Shared body of the two generation benchmarks. It reads the global allocation counter just before
// and just after GenerateTest and adds up the differences, so allocations made elsewhere in the
// loop are not counted.
void Generate(benchmark::State& state, OrderState type) {
    Catalogues();
    // The source is seeded anew on each entry, so client and auction runs both start from the same
    // random sequence and repeat from run to run.
    engine::Random::SetSource(std::make_unique<engine::DefaultRandomSource>(11));
    long long allocations = 0;
    long long orders = 0;
    for (auto _ : state) {
        const long long before = bench::gAllocations.load();
        Order* order = Order::GenerateTest(CarState::Car_7, type);
        allocations += bench::gAllocations.load() - before;
        ++orders;
        benchmark::DoNotOptimize(order->mCash);
        state.PauseTiming();
        // Emptying the list with the clock stopped keeps it from growing across iterations and
        // leaves the clearing out of the time. The order pointer must not be used after this,
        // which is why mCash is read first.
        Order::mList.clear();
        state.ResumeTiming();
    }
    // An average over the loop: 300 allocations in 100 orders would show as 3.
    state.counters["allocs/order"] = static_cast<double>(allocations) / static_cast<double>(orders);
}

void BM_GenerateClient(benchmark::State& state) { Generate(state, OrderState::Client); }
void BM_GenerateAuction(benchmark::State& state) { Generate(state, OrderState::Auction); }
BENCHMARK(BM_GenerateClient);
BENCHMARK(BM_GenerateAuction);

// A headless world with the workshop, its pool and the canvas; every car
// model a small car with a few real parts.
engine::GameObject* SmallCar(const std::string& name) {
    using engine::GameObject;
    GameObject* root = GameObject::Create(name);
    root->SetTag("Car");
    GameObject* body = GameObject::Create("Body", root->transform());
    // The groups must exist before the parts are made, since the loop below finds its parent among
    // them by name.
    for (const char* group : {"N", "S", "P", "W", "D", "K1", "O"}) GameObject::Create(group, body->transform());
    auto* car = root->AddComponent<game::Car>();
    for (const char* part : {"C1_K1_Kolo", "C1_O_Szyba1"}) {
        // Two characters from index 3 choose the parent: "C1_K1_Kolo" gives "K1", while
        // "C1_O_Szyba1" gives "O_", which is not "K1" and so falls to "O".
        GameObject* go =
            GameObject::Create(part, body->transform()->Find(std::string(part).substr(3, 2) == "K1" ? "K1" : "O"));
        GameObject* hit = GameObject::Create("Kolizja", go->transform());
        hit->SetTag("Collision");
        hit->AddComponent<engine::BoxCollider>(engine::Vector3(0.0f), engine::Vector3(0.3f));
        auto* unit = go->AddComponent<game::Unit>();
        unit->mCollision = hit;
        car->mUnits.emplace_back(unit);
    }
    return root;
}

// Builds the world on the first call and returns the same one afterwards. The tick, save and load
// benchmarks therefore share its lists, and whatever one of them changes stays for the next.
engine::World& OrdersWorld() {
    static std::unique_ptr<engine::World> world;
    if (world) return *world;
    Catalogues();
    engine::Screen::SetSize(1280, 720);
    content::workshop::RegisterWorkshop();
    content::RegisterOrderContent();
    // Every model gets a prefab under its own name before the scene is built, so whichever car an
    // order asks for resolves to a small car.
    for (int c = 0; c < static_cast<int>(CarState::Count); ++c) {
        const std::string name(ToString(static_cast<CarState>(c)));
        // The name is captured by value because the factory outlives this loop pass.
        engine::Resources::Register("Prefabs/Cars/" + name,
                                    std::make_shared<engine::Prefab>([name] { return SmallCar(name); }));
    }
    game::Content::Init();
    world = std::make_unique<engine::World>();
    world->BuildScene("Main", [](engine::Scene& scene) {
        content::BuildCameraArea(scene);
        content::BuildWorkshopArea(scene);
        content::BuildPoolArea(scene);
        content::BuildInputArea(scene);
        content::BuildMainCanvas(scene);
    });
    game::Career::Load();
    world->Step(1.0f / 60.0f);
    // The state of the save benchmark, and full lists for the tick.
    engine::Random::SetSource(std::make_unique<engine::DefaultRandomSource>(5));
    for (int i = 0; i < 7; ++i) game::Interface::mPanelOrders->Add(Order::Generate(OrderState::Client));
    for (int i = 0; i < 7; ++i) game::Interface::mPanelAuctions->Add(Order::Generate(OrderState::Auction));
    // About 1.07 billion, so offers do not run out while the tick benchmark counts them down. It
    // covers only orders in the list now; the workshop and parking orders below are generated
    // later and keep their own times.
    for (const auto& order : Order::mList) order->mAvailableTime = 1 << 30;
    Order* workshop = Order::GenerateTest(CarState::Car_1, OrderState::Client);
    // The detached codes are filled in before the order is handed to SetOrder, so the saved state
    // includes a car with parts off.
    workshop->mUnitsDetachedCode = {"C1K16", "C1O1"};
    game::OrderFlow::SetOrder(Order::Take(workshop));
    for (auto car : {CarState::Car_3, CarState::Car_5, CarState::Car_7})
        game::Interface::mPanelParking->Add(Order::Take(Order::GenerateTest(car, OrderState::Client)));
    // Both generation countdowns are pushed far away so no new order joins during the ticks. The
    // total stays at 7 + 7 + 1 + 3 = 18.
    Order::mGenerateTimeClient = 1 << 30;
    Order::mGenerateTimeAuction = 1 << 30;
    world->Step(1.0f / 60.0f);
    return *world;
}

// One iteration ticks both lists once, so the time and the allocation figure are for the pair of
// UpdateTime calls, not for one panel.
void BM_TickFullLists(benchmark::State& state) {
    OrdersWorld();
    long long allocations = 0;
    long long ticks = 0;
    for (auto _ : state) {
        const long long before = bench::gAllocations.load();
        game::Interface::mPanelOrders->UpdateTime();
        game::Interface::mPanelAuctions->UpdateTime();
        allocations += bench::gAllocations.load() - before;
        ++ticks;
    }
    state.counters["allocs/tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
}
BENCHMARK(BM_TickFullLists);

void BM_SaveOrders(benchmark::State& state) {
    OrdersWorld();
    for (auto _ : state) Order::Save();
    // Read after the loop, so it gives the size of the data left by the last save.
    state.counters["bytes"] = static_cast<double>(game::Data::mData.size());
}
BENCHMARK(BM_SaveOrders)->Unit(benchmark::kMicrosecond);

// Reading the file and rebuilding its 18 orders; where they go (rows, the
// workshop, the parking) is the screens' work and not part of this.
void BM_LoadOrders(benchmark::State& state) {
    OrdersWorld();
    // Saving first, outside the timed loop, means the file is there and matches the shared world
    // even when this benchmark runs alone.
    Order::Save();
    for (auto _ : state) {
        game::Data::Load("Orders.dat");
        int orders = 0;
        for (const game::DataGroup& group : game::Data::mGroups) {
            // Groups with other names are passed over, but the walk across them is still timed.
            if (group.mName != "Order") continue;
            // The order is a local, so its destruction at the end of each pass is timed along with
            // its construction.
            const Order order(group);
            benchmark::DoNotOptimize(order.mCash);
            ++orders;
        }
        benchmark::DoNotOptimize(orders);
        state.PauseTiming();
        // The colours are reset and set up again between iterations with the clock stopped, which
        // keeps that work out of the load time. Reset has to come before Set.
        CarColors::Reset();
        CarColors::Set();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadOrders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
