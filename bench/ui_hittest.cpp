// Hit-tests a canvas of 1,000 widgets: 20 panels of 50 items (an image, a
// label or a button each), some panels masked and one group not blocking.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
// Counts every allocation, so the frame path can be seen to make none.
#include "bench/CountAllocations.h"

namespace {

using namespace engine;

// The cast relies on CreateWith having given the object a RectTransform as its transform. The
// centre is relative to the parent, so items move with their panel.
RectTransform* Box(const char* name, Transform* parent, Vector2 center, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(center);
    return rt;
}

// 1,000 widgets (plus 20 panels) on an 800x600 canvas.
void BuildCanvas() {
    Screen::SetSize(800, 600);
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    for (int p = 0; p < 20; ++p) {
        // Five columns and four rows round the canvas centre. Panel 7 is column 2, row 1, and
        // lands at (0, -75). Panels of 150x140 on a 160x150 pitch leave 10 pixels between
        // neighbours, so they never overlap.
        const Vector2 at(static_cast<float>(p % 5) * 160.0f - 320.0f, static_cast<float>(p / 5) * 150.0f - 225.0f);
        RectTransform* panel = Box("Panel", root->transform(), at, {150, 140});
        panel->gameObject()->AddComponent<Image>();
        if (p % 3 == 0) panel->gameObject()->AddComponent<Mask>();
        if (p == 7) panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        for (int i = 0; i < 50; ++i) {
            // Ten columns by five rows, from (-63, -52) to (63, 52). With items of 12x24 the block
            // measures 138x128 and stays inside its panel, so the masks cut nothing off.
            const Vector2 cell(static_cast<float>(i % 10) * 14.0f - 63.0f, static_cast<float>(i / 10) * 26.0f - 52.0f);
            RectTransform* item = Box("Item", panel, cell, {12, 24});
            switch (i % 3) {
                case 0:
                    item->gameObject()->AddComponent<Image>();
                    break;
                case 1: {
                    auto* t = item->gameObject()->AddComponent<Text>();
                    t->SetText("42");
                    // Labels do not take the pointer, so a point over one falls through to the
                    // panel's image behind it.
                    t->raycastTarget = false;
                    break;
                }
                default:
                    item->gameObject()->AddComponent<Image>();
                    item->gameObject()->AddComponent<Button>();
                    break;
            }
        }
    }
}

// The count is the total over the whole loop, and the counter flag divides it by the iterations.
// The 20 panels are not in the widget figure.
void Report(benchmark::State& state, long long allocations) {
    state.counters["widgets"] = 1000;
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// One event-system pass: gather the canvas and hit-test the mouse.
void BM_UiEventPass(benchmark::State& state) {
    Log::SetEcho(false);
    World world;
    BuildCanvas();
    Input::QueueMouseMove({410, 310});
    // The queued move is consumed by these frames, and the extra pass after them takes any
    // first-time allocation before the count starts.
    world.StepFrames(3);
    EventSystem::Process();
    const long long before = bench::gAllocations.load();
    for (auto _ : state) {
        EventSystem::Process();
        benchmark::DoNotOptimize(EventSystem::IsPointerOverGameObject());
    }
    Report(state, bench::gAllocations.load() - before);
}
BENCHMARK(BM_UiEventPass);

// The hit test alone against a gathered list, for ten points (one miss).
void BM_UiHitTestOnly(benchmark::State& state) {
    Log::SetEcho(false);
    World world;
    BuildCanvas();
    world.StepFrames(2);
    std::vector<UiDrawItem> items;
    // The list is gathered once, and the world is not stepped again, so the pointers into `items`
    // stay valid throughout the loop.
    CollectDrawList(items);
    const Vector2 points[10] = {{10, 10},   {100, 80},  {250, 300}, {400, 300}, {410, 310},
                                {555, 444}, {700, 500}, {799, 599}, {123, 456}, {-5, -5}};
    const long long before = bench::gAllocations.load();
    for (auto _ : state) {
        for (const Vector2& p : points) {
            const UiDrawItem* hit = nullptr;
            // The list is in drawing order, so walking it backwards meets the topmost item first
            // and the search can stop there. The point (-5, -5) lies off the canvas, so it costs a
            // walk through the whole list and leaves `hit` null.
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (it->hittable && ItemContains(*it, p)) {
                    hit = &*it;
                    break;
                }
            benchmark::DoNotOptimize(hit);
        }
    }
    // The reported time covers all ten points; divide by ten for one hit test.
    state.counters["points/iter"] = 10;
    Report(state, bench::gAllocations.load() - before);
}
BENCHMARK(BM_UiHitTestOnly);

// A whole headless frame of the interface: event pass, button updates,
// animators and layout.
void BM_UiFrame(benchmark::State& state) {
    Log::SetEcho(false);
    World world;
    BuildCanvas();
    Input::QueueMouseMove({410, 310});
    world.StepFrames(3);
    const long long before = bench::gAllocations.load();
    for (auto _ : state) world.Step(1.0f / 60.0f);
    Report(state, bench::gAllocations.load() - before);
}
BENCHMARK(BM_UiFrame);

}  // namespace

BENCHMARK_MAIN();
