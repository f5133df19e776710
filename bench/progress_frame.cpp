// The order-flow screens on the real main canvas, headless: one frame while
// the end-of-order summary counts, one frame with twenty detached-part tiles
// shown, and the level-up pop-up filling eighteen rows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "content/canvas/MainCanvas.h"
#include "content/canvas/OrderScreens.h"
#include "content/icons/Icons.h"
#include "content/units/UnitPictures.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/Equipment.h"
#include "game/catalogues/ServiceData.h"
#include "game/core/Achievement.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelLevel.h"
#include "game/orders/TaskData.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/workshop/Car.h"
#include "tests/support/GameStart.h"

namespace {

// A fixed step of about 16.7 ms, so the game time that passes per iteration does not depend on how
// fast the machine runs.
constexpr float kFrame = 1.0f / 60.0f;

// The world and one car with an active client order, shared by the benchmarks below. The car
// pointer does not own anything: it refers to a component inside the world and is valid only as
// long as the world is.
struct Scene {
    std::unique_ptr<engine::World> world;
    game::Car* car = nullptr;

    Scene() {
        engine::Log::SetEcho(false);
        engine::Screen::SetSize(1280, 720);
        content::RegisterOrderScreenContent();
        bh::testing::StartState();
        game::Achievement::Load();
        world = std::make_unique<engine::World>();
        // The lambda captures this so it can store the car component it creates for use after the
        // scene is built.
        world->BuildScene("Main", [this](engine::Scene& scene) {
            using engine::GameObject;
            GameObject* camera = GameObject::Create("Camera");
            camera->SetTag("MainCamera");
            camera->AddComponent<engine::Camera>();
            GameObject::Create("CarPivot");
            GameObject::Create("Pool");
            content::BuildMainCanvas(scene);
            GameObject* root = GameObject::Create("Car_1");
            root->SetTag("Car");
            GameObject::Create("Body", root->transform());
            car = root->AddComponent<game::Car>();
        });
        world->Step(kFrame);
        auto order = std::make_unique<game::Order>();
        order->mType = game::OrderState::Client;
        order->mCarData = CarData::Get(CarState::Car_1);
        order->mCash = 2350;
        order->mPlayerPoints = 45;
        order->mTime = 80.0f;
        // The player's car is set before the order is given to it, so code that goes through
        // Player::mCar already finds this car.
        game::Player::mCar = car;
        // Ownership of the order passes to the car here; the local pointer is empty afterwards.
        car->SetOrder(std::move(order));
        world->Step(kFrame);
    }
};

// Built on first use and kept until exit. Since all three benchmarks work on this one scene, each
// hides its panel at the end so that it does not add to the next one's frames.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_SummaryCountingFrame(benchmark::State& state) {
    Scene& s = TheScene();
    game::PanelEndOrder* summary = game::Interface::mPanelEndOrder;
    summary->Set();
    summary->Show();
    for (auto _ : state) {
        // Counting runs about fifty frames; start over when it ends.
        if (summary->mTotalValue == summary->mTotal) {
            // The check stands before the step, so a finished count is restarted off the clock and
            // the timed frame is again one that counts.
            state.PauseTiming();
            summary->Set();
            state.ResumeTiming();
        }
        s.world->Step(kFrame);
    }
    summary->HideSilent();
    // The car is enabled again so that the next benchmark finds it active in the shared scene.
    s.car->SetEnabled(true);
}
BENCHMARK(BM_SummaryCountingFrame)->Unit(benchmark::kMicrosecond);

void BM_TwentyDetachedTilesFrame(benchmark::State& state) {
    Scene& s = TheScene();
    game::PanelDetached* panel = game::Interface::mPanelDetached;
    for (int i = 0; i < 20; ++i) panel->Add(nullptr);
    panel->Show();
    // Thirty untimed frames pass after the panel is shown, so the cost of its first frames stays
    // out of the measurement.
    s.world->StepFrames(30);
    for (auto _ : state) s.world->Step(kFrame);
    // The tiles are counted before RemoveAll empties the panel.
    state.counters["tiles"] = static_cast<double>(panel->mItems.size());
    panel->RemoveAll();
    panel->HideSilent();
}
BENCHMARK(BM_TwentyDetachedTilesFrame)->Unit(benchmark::kMicrosecond);

// Tries levels 2 to 30, keeps the one whose list is closest to eighteen rows, then times Show at
// that level. Show is called again without hiding, so each iteration fills an already open panel.
void BM_LevelUpShowEighteenRows(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto& licence : game::Career::mLicences) licence->mBought = true;
    for (auto& building : game::Career::mBuildings) building->mBought = true;
    // The level whose list comes nearest to eighteen rows.
    game::PanelLevel* level = game::Interface::mPanelLevel;
    int best = 2;
    long distance = 1000;
    for (int l = 2; l <= 30; ++l) {
        game::Player::mLevel = l;
        level->Show();
        // The size is cast to a signed type first: 15 rows must give -3 and a distance of 3, where
        // unsigned subtraction would wrap round to a huge number.
        const long d = std::labs(static_cast<long>(level->mItems.size()) - 18);
        // The strict comparison keeps the lowest level on a tie: if 16 rows came first and 20
        // later, both at distance 2, the first would stay.
        if (d < distance) {
            distance = d;
            best = l;
        }
    }
    // The search leaves the level at 30, so the chosen one is put back before timing.
    game::Player::mLevel = best;
    for (auto _ : state) level->Show();
    state.counters["rows"] = static_cast<double>(level->mItems.size());
    state.counters["level"] = best;
    level->HideSilent();
    s.world->Step(kFrame);
}
BENCHMARK(BM_LevelUpShowEighteenRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
