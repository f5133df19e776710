// The stations' frames in the real main scene at the first building: the
// repair bench with a part of Car_1 being rubbed (the pointer moving over it
// every frame, as the drag mode is played), and the tool cabinet with its
// upper drawer out and the pointer gliding over its wrenches; the tyre
// machine with the pointer turning round its wheel, the fan belt with a
// roller carried about, the computer with a slider riding its bar, the air
// conditioning with a can spraying a drifting spot. Each headless, and the
// busiest rendered at 1280x720 against a bare clear-and-swap frame in the
// same window (run with SDL_VIDEODRIVER=offscreen for Mesa's software
// renderer).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "bench/RenderBench.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/workshop/AirConditioning.h"
#include "game/workshop/Car.h"
#include "game/workshop/ComputerGame.h"
#include "game/workshop/FanBeltGame.h"
#include "game/workshop/ToolScrew.h"
#include "game/workshop/Toolbox.h"
#include "game/workshop/Unit.h"
#include "game/workshop/UnitRepair.h"
#include "game/workshop/Vulcanization.h"
#include "game/workshop/Workshop.h"
#include "tests/support/GameStart.h"

namespace {

using engine::Vector2;

enum class View { Bench, Cabinet, Tyres, Belt, Computer, Air };

// The parts the order damages, one for each station.
constexpr const char* kWheel = "C1_K1_Kolo";
constexpr const char* kRollers = "C1_S_Rolki";
constexpr const char* kComputer = "C1_W_Komputer";
constexpr const char* kAir = "C1_W_Klimatyzator";

// One scene serves all the benchmarks, in whatever order they run. `at` is the screen point the
// pointer's path is built on, set anew by Show for each station, while `frame` counts on from one
// benchmark to the next, so a path may start at any phase.
struct Scene {
    std::unique_ptr<engine::World> world;
    bool open = false;
    View view = View::Bench;
    Vector2 at{640.0f, 360.0f};
    int frame = 0;

    // One world for both views: the order has a part for each station.
    void Build() {
        // Later calls return here, so the world, the order and the car are made once and kept
        // until main drops the world.
        if (world) return;
        engine::Files::SetPersistentDataPath(std::filesystem::temp_directory_path() / "bh-bench-stations");
        world = std::make_unique<engine::World>();
        // A failed start is only logged and the set-up goes on; a warning here means that the
        // timings that follow are not of the intended scene.
        if (!bh::testing::StartGame(*world, 40)) engine::Log::Warning("bench: the main scene did not start");
        auto order = std::make_unique<game::Order>();
        order->mType = game::OrderState::Client;
        order->mCar = CarState::Car_1;
        order->mCarData = CarData::Get(CarState::Car_1);
        // Each part gets the same half-worn state, 40 with yellow status, so that every station
        // has something to work on. The names must exist in the catalogue of Car_1, and Show looks
        // the same parts up on the car.
        for (const char* name : {"C1_S_FiltrPowietrza", "C1_S_Rozrusznik", kWheel, kRollers, kComputer, kAir}) {
            game::OrderUnit& entry = order->mUnits.emplace_back(order->mCarData->GetUnit(name));
            entry.mType = entry.mData->mType;
            entry.mStatus = 40;
            entry.mStatusType = entry.mStatusBaseType = game::UnitStatus::Yellow;
        }
        if (!game::Player::mWorkshop->SetOrder(std::move(order))) engine::Log::Warning("bench: no car came in");
        game::Player::mWorkshop->OrderStart();
        world->StepFrames(5);
    }

    // Switches stations in a fixed order: hide the old one, let two frames pass, open the new one,
    // let it settle, take its anchor point, then put the pointer there. Asking for the station
    // that is already open costs only the test below, which lets Rendered call this in every
    // frame.
    void Show(View wanted) {
        Build();
        if (open && view == wanted) return;
        game::Car* car = game::Player::mCar.Get();
        // `view` starts as Bench before anything has been shown, so `open` has to be tested too,
        // or the first call would hide a station that was never opened.
        if (open && view == View::Bench) game::UnitRepair::mBody->Hide();
        if (open && view == View::Cabinet) game::Player::mToolScrew->Hide();
        if (open && view == View::Tyres) game::Player::mVulcanization->Hide();
        if (open && view == View::Belt) game::Player::mFanBelt->Hide();
        if (open && view == View::Computer) game::Player::mComputer->Hide();
        if (open && view == View::Air) game::Player::mAirConditioning->Hide();
        world->StepFrames(2);
        view = wanted;
        open = true;
        if (wanted == View::Bench) {
            game::UnitRepair::mBody->Set(car->GetUnitByName("C1_S_FiltrPowietrza"));
            // The mode is set after the part is placed and before the two frames run, so that the
            // bench is already in drag mode when the pointer is pressed.
            game::UnitRepair::mBody->mRepairType = game::UnitRepair::kDragMode;
            world->StepFrames(2);
            const auto* collider = game::UnitRepair::mBody->mPart->GetComponentInChildren<engine::Collider>();
            // The anchor is the middle of the part's collider as the camera sees it, so the
            // rubbing starts on the part itself. It is read after the two frames, once the part
            // has been placed.
            at = Vector2(engine::Camera::main()->WorldToScreenPoint(collider->GetBounds().center));
        } else if (wanted == View::Tyres) {
            game::Vulcanization* machine = game::Player::mVulcanization.Get();
            machine->Show(car->GetUnitByName(kWheel));
            world->StepFrames(2);
            at = Vector2(engine::Camera::main()->WorldToScreenPoint(machine->WheelUp->Position()));
        } else if (wanted == View::Belt) {
            game::FanBeltGame* belt = game::Player::mFanBelt.Get();
            belt->Show(car->GetUnitByName(kRollers));
            world->StepFrames(2);
            at = Vector2(engine::Camera::main()->WorldToScreenPoint(belt->mRolls.front()->Position()));
        } else if (wanted == View::Computer) {
            game::ComputerGame* computer = game::Player::mComputer.Get();
            computer->Show(car->GetUnitByName(kComputer));
            world->StepFrames(2);
            at = Vector2(engine::Camera::main()->WorldToScreenPoint(computer->mSliders[0]->Position()));
        } else if (wanted == View::Air) {
            game::AirConditioning* air = game::Player::mAirConditioning.Get();
            air->Show(car->GetUnitByName(kAir));
            world->StepFrames(2);
            at = Vector2(engine::Camera::main()->WorldToScreenPoint(air->transform()->Find("SprayRed")->Position()));
        } else {
            game::Player::mToolScrew->Show(car->GetUnitByName("C1_S_Rozrusznik"));
            world->StepFrames(2);
            game::Player::mToolbox->Show();
            game::Player::mToolbox->SetDrawer(0);
            // The drawer gets sixty frames here, where the other stations get two, so that its
            // opening stays out of the timed loop.
            world->StepFrames(60);
            at = Vector2(640.0f, 300.0f);
        }
        // The move is queued before the button, so the press lands on the anchor and not where the
        // last station left the pointer. The button stays down for every station but the cabinet,
        // where the pointer only hovers; passing false there also releases a press left by the
        // station before. The step then takes in both events.
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, wanted != View::Cabinet);
        world->Step(1.0f / 60.0f);
    }

    // The games' drivers, each kept short of its finish.
    void DriveGames() {
        // The angle grows by 0.08 radians a frame, so a full round of any path below takes about
        // 79 frames.
        const float t = static_cast<float>(frame) * 0.08f;
        Vector2 to = at;
        switch (view) {
            case View::Tyres: {
                game::Vulcanization* machine = game::Player::mVulcanization.Get();
                // A circle of 160 pixels round the wheel's centre; the minus sign on the angle
                // sets the direction of the turn.
                to = at + Vector2(std::cos(-t), std::sin(-t)) * 160.0f;
                // The angle is put back to zero once it passes 300, so the job goes on for as long
                // as the benchmark runs.
                if (machine->mAngle > 300.0f) machine->mAngle = 0.0f;
                break;
            }
            case View::Belt:
                // An ellipse to the left of the roller's starting point: x runs from 280 to 120
                // pixels left of it, y 60 pixels either way.
                to = at + Vector2(-200.0f + 80.0f * std::sin(t), 60.0f * std::cos(t));
                break;
            case View::Computer: {
                game::ComputerGame* computer = game::Player::mComputer.Get();
                // The offset swings between 20 and 220 pixels and so stays on one side of the
                // slider's starting point.
                to = at + Vector2(0.0f, 120.0f + 100.0f * std::sin(t));
                // Progress is wiped in every frame, so the game cannot be completed while it is
                // being timed.
                computer->mPercent.fill(0.0f);
                break;
            }
            case View::Air: {
                game::AirConditioning* air = game::Player::mAirConditioning.Get();
                const engine::Collider* spot = air->mDirt.front();
                // The spot drifts, so its position is projected afresh each frame and the fixed
                // anchor is not used.
                to = Vector2(engine::Camera::main()->WorldToScreenPoint(spot->transform()->Position()));
                // Sprayed for ever: the spot never comes clean.
                auto* renderer = spot->gameObject()->GetComponent<engine::MeshRenderer>();
                if (renderer != nullptr && renderer->material()->MainColor().a < 0.4f)
                    renderer->material()->SetMainColor(engine::Color::White());
                break;
            }
            default:
                // Drive handles the bench and the cabinet itself, so this branch queues nothing.
                return;
        }
        engine::Input::QueueMouseMove(to);
    }

    // The driver's hand for the next frame: rubbing the part to and fro, or
    // drifting over the open drawer; the bench is kept short of its finish.
    void Drive() {
        ++frame;
        if (view != View::Bench && view != View::Cabinet) {
            DriveGames();
            return;
        }
        const float swing = view == View::Bench ? 6.0f : 120.0f * std::sin(static_cast<float>(frame) * 0.05f);
        // On the bench the pointer is 6 pixels left of the anchor on even frames and 6 right on
        // odd ones, so it travels 12 pixels every frame and the rubbing never pauses.
        engine::Input::QueueMouseMove(at + Vector2(frame % 2 == 0 ? -swing : swing, 0.0f));
        if (view == View::Bench) {
            game::UnitRepair* bench = game::UnitRepair::mBody.Get();
            // From 95 upwards the status falls back to where the repair began, so the bench goes
            // on working however many iterations are run.
            if (bench->mUnitStatus >= 95) bench->mUnitStatus = bench->mStartStatus;
        }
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

void Headless(benchmark::State& state, View view) {
    // The size is set before Show because the anchor is a projected screen point; it matches the
    // rendered window, so both kinds of run follow the same paths.
    engine::Screen::SetSize(1280, 720);
    TheScene().Show(view);
    for (auto _ : state) {
        // Drive only queues the input; the step after it consumes it, so the order decides which
        // frame sees the move.
        TheScene().Drive();
        TheScene().world->Step(1.0f / 60.0f);
    }
}

void Rendered(benchmark::State& state, View view) {
    Render().Run(
        state, [view] { TheScene().Show(view); },
        [view] {
            // Repeated in the frame callback so that the right station is open whether or not the
            // set-up callback ran for this benchmark. When it is open already, this returns at
            // once.
            TheScene().Show(view);
            TheScene().Drive();
            Render().Frame(*TheScene().world);
        });
}

void BM_BenchHeadless(benchmark::State& state) { Headless(state, View::Bench); }
BENCHMARK(BM_BenchHeadless)->Unit(benchmark::kMicrosecond);

void BM_CabinetHeadless(benchmark::State& state) { Headless(state, View::Cabinet); }
BENCHMARK(BM_CabinetHeadless)->Unit(benchmark::kMicrosecond);

void BM_BenchRendered(benchmark::State& state) { Rendered(state, View::Bench); }
BENCHMARK(BM_BenchRendered)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CabinetRendered(benchmark::State& state) { Rendered(state, View::Cabinet); }
BENCHMARK(BM_CabinetRendered)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TyreMachineHeadless(benchmark::State& state) { Headless(state, View::Tyres); }
BENCHMARK(BM_TyreMachineHeadless)->Unit(benchmark::kMicrosecond);

void BM_FanBeltHeadless(benchmark::State& state) { Headless(state, View::Belt); }
BENCHMARK(BM_FanBeltHeadless)->Unit(benchmark::kMicrosecond);

void BM_ComputerHeadless(benchmark::State& state) { Headless(state, View::Computer); }
BENCHMARK(BM_ComputerHeadless)->Unit(benchmark::kMicrosecond);

void BM_AirConditioningHeadless(benchmark::State& state) { Headless(state, View::Air); }
BENCHMARK(BM_AirConditioningHeadless)->Unit(benchmark::kMicrosecond);

// The tyre machine stands in the whole building; the cleaning sprays see-through particles over see-through spots.
void BM_TyreMachineRendered(benchmark::State& state) { Rendered(state, View::Tyres); }
BENCHMARK(BM_TyreMachineRendered)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AirConditioningRendered(benchmark::State& state) { Rendered(state, View::Air); }
BENCHMARK(BM_AirConditioningRendered)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ClearAndSwap(benchmark::State& state) {
    // The scene is built here as well, though the timed part neither steps nor draws it, so the
    // bare frame is measured with the same world in memory.
    Render().Run(
        state, [] { TheScene().Show(View::Bench); }, [] { Render().ClearAndSwap(); });
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The world goes first, while the window and the game's shared state still exist; left to the
    // static's destructor it would outlive both.
    TheScene().world.reset();
    Render().Close();
    bh::testing::ResetGame();
    return 0;
}
