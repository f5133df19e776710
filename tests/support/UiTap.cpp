/*
 * Finds widgets by path and taps them through the engine's input queue, so a tap passes the same
 * event handling as a real pointer. Queued input takes effect when the world steps, which is why
 * each press and release is followed by a step.
 */
#include "tests/support/UiTap.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace bh::testing {

using namespace engine;

GameObject* FindWidget(World& world, std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // Without a slash the whole path is the root's name and the root itself is the answer.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    std::vector<Scene*> scenes = world.Scenes();
    // Objects kept across scene loads are roots too.
    if (world.SurvivorScene() != nullptr) scenes.push_back(world.SurvivorScene());
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->Roots()) {
            if (root->Name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            // A root with the right name but without the rest of the path does not end the search;
            // a later root or scene may still match.
            if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
    }
    return nullptr;
}

Vector2 WidgetScreenCenter(const GameObject* widget) {
    if (const auto* rt = dynamic_cast<const RectTransform*>(widget->transform())) return rt->WorldRect().center();
    return Vector2(widget->transform()->Position());
}

namespace {
void Press(Vector2 at, TapPointer pointer) {
    if (pointer == TapPointer::Mouse) {
        Input::QueueMouseMove(at);
        Input::QueueMouseButton(0, true);
    } else {
        Input::QueueTouchDown(0, at);
    }
}
void Release(Vector2 at, TapPointer pointer) {
    if (pointer == TapPointer::Mouse)
        Input::QueueMouseButton(0, false);
    else
        Input::QueueTouchUp(0, at);
}
// Must name the same pointer that Press queued: touches use finger 0.
int PointerId(TapPointer pointer) { return pointer == TapPointer::Mouse ? PointerEventData::kMouseId : 0; }
}  // namespace

void TapAt(World& world, Vector2 screen, TapPointer pointer, float dt) {
    Press(screen, pointer);
    world.Step(dt);
    world.Step(dt);
    Release(screen, pointer);
    world.Step(dt);
}

TapResult TapWidget(World& world, GameObject* widget, TapPointer pointer, float dt) {
    TapResult result;
    if (widget == nullptr || !widget->ActiveInHierarchy()) return result;
    result.found = true;
    const Ref<GameObject> target(widget);
    const Vector2 at = WidgetScreenCenter(widget);
    Press(at, pointer);
    world.Step(dt);
    // The target is read while the pointer is still down, because the release may trigger a click
    // that closes or destroys the widget.
    if (GameObject* hit = EventSystem::PointerTarget(PointerId(pointer))) {
        result.hitName = hit->Name();
        // A press often lands on a child such as a button's label, which counts as a hit. The Ref
        // is tested first, as the step may have destroyed the widget.
        result.hit = target && hit->transform()->IsChildOf(target->transform());
    }
    world.Step(dt);
    Release(at, pointer);
    world.Step(dt);
    return result;
}

TapResult TapWidget(World& world, std::string_view path, TapPointer pointer, float dt) {
    return TapWidget(world, FindWidget(world, path), pointer, dt);
}

}  // namespace bh::testing
