// Frames of every view of the main scene as the window shows them at
// 1280x720 (run with SDL_VIDEODRIVER=offscreen to measure Mesa's software
// renderer; LP_NUM_THREADS sets its threads): the workshop overview with a
// car in each building, the car view whole, with a part pulsing and with
// each group open, the service and detached-parts screens still and while
// they slide in and out; and the bare clear-and-swap frame they are compared
// with, in the same run and the same window. A frame is the world's step,
// then the picture drawn and swapped when it changed, then the wait for the
// drawing to finish.
//
// Per view: wall time and CPU of the whole process (the rasteriser's
// threads with it) and of the game thread a frame, each also against the
// bare frame; the triangles and draw calls of the last frame drawn, the 3D
// scene and the interface apart; the share of frames drawn. Then the peak
// resident memory: ours (the same views gathered without a renderer, in a
// child process) and the driver's (the rest of the rendered run's peak).

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/MainScene.h"
#include "bench/RenderBench.h"
#include "engine/render/FrameList.h"
#include "engine/scene/Transform.h"
#include "engine/sdl/CanvasRenderer.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/FreeTypeMetrics.h"
#include "engine/sdl/InterfacePass.h"
#include "engine/ui/FontMetrics.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelService.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBottom.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/Unit.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames a view runs before it is measured: the camera's glide and a
// screen's slide are over by then.
constexpr int kSettle = 90;
// A screen that slides does so this often: a show takes 12 frames, a hide
// 9, and each runs to its end.
constexpr int kSlideFrames = 30;
// Frames measured a view: two seconds of the game.
constexpr int kFrames = 120;

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Peak resident memory of this process so far, in MB.
double PeakRssMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

bench::MainScene& TheScene() {
    static bench::MainScene s;
    return s;
}

game::Car* Car() { return bench::MainScene::Car(); }

void InService() {
    if (game::Order::mService) return;
    game::Player::mWorkshop->OrderStart();
}

void WholeCar() {
    InService();
    if (game::Car* car = Car()) car->ShowBody();
}

// A view: how it is entered, and what moves in it every frame (frame n of the measurement).
struct View {
    std::string name;
    std::function<void()> enter;
    std::function<void(int frame)> animate;
};

// A popup hides (sliding out) and shows again (sliding in).
void Toggle(game::Panel* panel, int frame) {
    if (frame % kSlideFrames != 0) return;
    if ((frame / kSlideFrames) % 2 == 0)
        panel->Hide();
    else
        panel->Show();
}

// The service screen closes as its tiles close it (at once, with the
// bottom bar) and opens again from the top bar, sliding in.
void Reopen(game::PanelService* screen, int frame) {
    if (frame % kSlideFrames != 0) return;
    screen->HideSilent();
    game::Interface::mPanelBottom->HideSilent();
    game::Interface::mPanelTop->OnService();
}

std::vector<View> Views() {
    std::vector<View> views;
    for (int building : {1, 2})
        views.push_back({"overview_w" + std::to_string(building),
                         [building] { bench::MainScene::ShowBuilding(building); }, nullptr});
    views.push_back({"car_whole", WholeCar, nullptr});
    views.push_back({"car_whole_pulse",
                     [] {
                         WholeCar();
                         for (game::Unit* unit : Car()->mUnits)
                             if (unit != nullptr && unit->mData != nullptr && unit->mData->mType == UnitState::Window) {
                                 Car()->SelectUnit(unit);
                                 break;
                             }
                     },
                     nullptr});
    // Every group of the car's body, opened.
    std::vector<std::string> groups;
    if (game::Car* car = Car(); car != nullptr && car->mBody)
        for (engine::Transform* group : car->mBody->transform()->Children()) groups.push_back(group->Name());
    for (const std::string& group : groups)
        views.push_back({"car_group_" + group,
                         [group] {
                             WholeCar();
                             Car()->SelectGroup(Car()->mBody->transform()->Find(group));
                         },
                         nullptr});
    const auto service = [] {
        WholeCar();
        game::Interface::mPanelDetached->HideSilent();
        game::Interface::mPanelService->Set(Car()->mOrder.get());
        game::Interface::mPanelService->Show();
    };
    views.push_back({"service", service, nullptr});
    views.push_back({"service_sliding", service, [](int frame) { Reopen(game::Interface::mPanelService, frame); }});
    const auto detached = [] {
        WholeCar();
        game::Interface::mPanelService->HideSilent();
        // Four parts off, as a player takes them off.
        int off = 0;
        for (game::Unit* unit : Car()->mUnits)
            if (unit != nullptr && unit->mAttached && off < 4 && unit->HasName("Kolo")) {
                unit->Detach();
                ++off;
            }
        TheScene().world->StepFrames(60);
        game::Interface::mPanelDetached->Show();
    };
    views.push_back({"detached", detached, nullptr});
    views.push_back({"detached_sliding", detached, [](int frame) { Toggle(game::Interface::mPanelDetached, frame); }});
    return views;
}

bench::RenderBench& Render() {
    static bench::RenderBench r;
    return r;
}

// One frame as the window loop presents it; whether it was drawn.
bool Frame(const View& view, int n) {
    engine::World& world = *TheScene().world;
    if (view.animate) view.animate(n);
    world.Step(kFrame);
    bench::RenderBench& r = Render();
    const engine::sdl::PixelRect rect{0, 0, r.window->Width(), r.window->Height()};
    const bool drawn = engine::sdl::PresentFrame(*r.renderer, *r.window, world, rect, false, [] {});
    if (drawn) glFinish();
    return drawn;
}

struct Figures {
    double wallMs = 0, processMs = 0, gameMs = 0, drawn = 0;
    engine::sdl::WorldRenderer::Counts counts;
};
// Wall time, the whole process's CPU and the game thread's from its making.
struct Stopwatch {
    double wall = Seconds(CLOCK_MONOTONIC);
    double process = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    double thread = Seconds(CLOCK_THREAD_CPUTIME_ID);
    Figures PerFrame(int frames) const {
        const double ms = 1000.0 / std::max(frames, 1);
        Figures f;
        f.wallMs = (Seconds(CLOCK_MONOTONIC) - wall) * ms;
        f.processMs = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - process) * ms;
        f.gameMs = (Seconds(CLOCK_THREAD_CPUTIME_ID) - thread) * ms;
        return f;
    }
};

// Every repetition's figures by view; the table quotes medians.
std::map<std::string, std::vector<Figures>>& Results() {
    static std::map<std::string, std::vector<Figures>> results;
    return results;
}

Figures Median(std::vector<Figures> runs) {
    const auto middle = [&](double Figures::*field) {
        std::vector<double> values;
        for (const Figures& f : runs) values.push_back(f.*field);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    Figures m = runs.back();
    m.wallMs = middle(&Figures::wallMs);
    m.processMs = middle(&Figures::processMs);
    m.gameMs = middle(&Figures::gameMs);
    m.drawn = middle(&Figures::drawn);
    return m;
}

void Measure(benchmark::State& state, const View& view) {
    if (!Render().Ready([] {})) {
        state.SkipWithError(("no GL context: " + Render().error).c_str());
        return;
    }
    view.enter();
    for (int i = 0; i < kSettle; ++i) Frame(view, i);
    int frames = 0, drawn = 0;
    const Stopwatch watch;
    for (auto _ : state) drawn += Frame(view, frames++) ? 1 : 0;
    Figures f = watch.PerFrame(frames);
    f.drawn = drawn / static_cast<double>(std::max(frames, 1));
    f.counts = Render().renderer->Drawn();
    Results()[view.name].push_back(f);
    state.counters["process_ms"] = f.processMs;
    state.counters["game_ms"] = f.gameMs;
    state.counters["drawn"] = f.drawn;
    state.counters["tris"] = static_cast<double>(f.counts.scene.triangles);
    state.counters["calls"] = f.counts.scene.drawCalls;
    state.counters["ui_tris"] = static_cast<double>(f.counts.interface.triangles);
    state.counters["ui_calls"] = f.counts.interface.drawCalls;
}

void ClearAndSwap(benchmark::State& state) {
    if (!Render().Ready([] {})) {
        state.SkipWithError(("no GL context: " + Render().error).c_str());
        return;
    }
    int frames = 0;
    const Stopwatch watch;
    for (auto _ : state) {
        Render().ClearAndSwap();
        ++frames;
    }
    Figures f = watch.PerFrame(frames);
    f.drawn = 1.0;
    Results()["clear_and_swap"].push_back(f);
}

// Our own peak: the same views stepped and gathered as for drawing (every
// texture they show made, every glyph rasterised), with no GL context. Run
// in a child, so the rendered run's peak stays its own.
double OursPeakRssMb() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return 0.0;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        engine::FontMetrics::Set(std::make_shared<engine::sdl::FreeTypeMetrics>());
        TheScene().Build();
        engine::FrameList frame;
        engine::sdl::InterfacePass interface;
        engine::sdl::UiFrame ui;
        for (const View& view : Views()) {
            view.enter();
            for (int i = 0; i < kSettle; ++i) {
                if (view.animate) view.animate(i);
                TheScene().world->Step(kFrame);
                frame.Collect(*TheScene().world, engine::Platform::QualityLevel());
                interface.Build(ui);
                for (const auto& pass : frame.Passes())
                    for (const engine::DrawItem& item : frame.Items(pass))
                        if (auto tex = item.material->MainTexture()) benchmark::DoNotOptimize(tex->Pixels().data());
                for (const engine::sdl::UiRun& run : ui.runs)
                    if (run.texture != nullptr) benchmark::DoNotOptimize(run.texture->Pixels().data());
            }
        }
        const double peak = PeakRssMb();
        [[maybe_unused]] const ssize_t written = write(pipeFds[1], &peak, sizeof peak);
        _exit(0);
    }
    close(pipeFds[1]);
    double peak = 0.0;
    if (child < 0 || read(pipeFds[0], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) peak = 0.0;
    close(pipeFds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return peak;
}

void PrintTable(double oursMb) {
    const auto& results = Results();
    const auto bare = results.find("clear_and_swap");
    if (bare == results.end()) return;
    const Figures b = Median(bare->second);
    std::printf("\nbare clear-and-swap: wall %.2f ms, process CPU %.2f ms, game thread %.2f ms a frame\n", b.wallMs,
                b.processMs, b.gameMs);
    std::printf("%-22s %8s %6s %9s %6s %8s %6s %7s %6s %7s %6s\n", "view", "wall ms", "x bare", "cpu ms", "x bare",
                "game ms", "drawn", "tris", "calls", "ui tris", "ui dc");
    for (const auto& [name, runs] : results) {
        if (name == "clear_and_swap") continue;
        const Figures f = Median(runs);
        std::printf("%-22s %8.2f %6.2f %9.2f %6.2f %8.2f %5.0f%% %7lld %6d %7lld %6d\n", name.c_str(), f.wallMs,
                    b.wallMs > 0 ? f.wallMs / b.wallMs : 0.0, f.processMs,
                    b.processMs > 0 ? f.processMs / b.processMs : 0.0, f.gameMs, f.drawn * 100.0,
                    static_cast<long long>(f.counts.scene.triangles), f.counts.scene.drawCalls,
                    static_cast<long long>(f.counts.interface.triangles), f.counts.interface.drawCalls);
    }
    const double total = PeakRssMb();
    std::printf("peak resident memory: %.0f MB rendered; ours %.0f MB, the driver's %.0f MB\n", total, oursMb,
                total - oursMb);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    const double ours = OursPeakRssMb();
    // The scene first, so the views can name the car's groups; the window after.
    engine::FontMetrics::Set(std::make_shared<engine::sdl::FreeTypeMetrics>());
    TheScene().Build();
    static const std::vector<View> views = Views();
    // Fixed frame counts: a view is entered and settled once a run, and
    // --benchmark_repetitions repeats the runs.
    benchmark::RegisterBenchmark("clear_and_swap", ClearAndSwap)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
    for (const View& view : views)
        benchmark::RegisterBenchmark(view.name.c_str(), [&view](benchmark::State& s) { Measure(s, view); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kFrames);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintTable(ours);
    TheScene().world.reset();
    Render().Close();
    engine::FontMetrics::Reset();
    return 0;
}
