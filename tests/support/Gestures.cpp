/*
 * Turns gestures into queued input events with world steps between them, so that the game meets
 * each stage in a frame of its own. Press, MoveTo and Release hide the difference between mouse
 * and touch; the single-pointer gestures are built on them, Circle by way of DragPath and Tap by
 * way of Hold. Press and Release leave their last event queued, so the caller must step the world
 * after each.
 */
#include "tests/support/Gestures.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace bhtest {

using engine::Input;
using engine::Vector2;

namespace {

// The mouse arrives before it presses, as a real one does (a press that
// comes with the move is a tap too: TapScreenPoint makes that one).
void Press(engine::World& world, Vector2 at, Pointer pointer, float dt) {
    if (pointer == Pointer::Mouse) {
        Input::QueueMouseMove(at);
        world.Step(dt);
        Input::QueueMouseButton(0, true);
    } else {
        Input::QueueTouchDown(0, at);
    }
}

void MoveTo(Vector2 at, Pointer pointer) {
    if (pointer == Pointer::Mouse)
        Input::QueueMouseMove(at);
    else
        Input::QueueTouchMove(0, at);
}

void Release(Vector2 at, Pointer pointer) {
    if (pointer == Pointer::Mouse) {
        // The move is queued ahead of the button, so the mouse comes up at the given point even if
        // it was last elsewhere.
        Input::QueueMouseMove(at);
        Input::QueueMouseButton(0, false);
    } else {
        Input::QueueTouchUp(0, at);
    }
}

}  // namespace

void Drag(engine::World& world, Vector2 from, Vector2 to, int frames, Pointer pointer, float dt) {
    // Guards the division below; zero or fewer frames become a single jump to the end.
    if (frames < 1) frames = 1;
    Press(world, from, pointer, dt);
    world.Step(dt);
    for (int i = 1; i <= frames; ++i) {
        // Counting starts at 1 because the press already stood at from, and the last factor is
        // exactly 1. Over 4 frames from x 0 to x 100 the pointer visits 25, 50, 75 and 100.
        MoveTo(engine::math::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), pointer);
        world.Step(dt);
    }
    Release(to, pointer);
    world.Step(dt);
}

void DragPath(engine::World& world, const std::function<Vector2(int frame)>& target, int frames, Pointer pointer,
              float dt) {
    if (frames < 1) frames = 1;
    Press(world, target(0), pointer, dt);
    world.Step(dt);
    // This is a second call with 0, made after the press was stepped, so a target with side
    // effects must allow for it. Keeping the point in at lets Release reuse the last one without
    // asking the target again.
    Vector2 at = target(0);
    for (int i = 1; i <= frames; ++i) {
        at = target(i);
        MoveTo(at, pointer);
        world.Step(dt);
    }
    Release(at, pointer);
    world.Step(dt);
}

Vector2 OnCircle(Vector2 centre, float radius, float degrees) {
    const float a = degrees * engine::math::kDeg2Rad;
    return centre + Vector2(std::cos(a), std::sin(a)) * radius;
}

void Circle(engine::World& world, Vector2 centre, float radius, float fromDegrees, float turnDegrees, int frames,
            Pointer pointer, float dt) {
    // Clamped here as well as in DragPath, because the lambda divides by this function's own
    // frames.
    if (frames < 1) frames = 1;
    DragPath(
        world,
        [&](int frame) {
            // From 90 degrees with a turn of -180 over 4 frames, the press is at 90 and the moves
            // go to 45, 0, -45 and -90.
            return OnCircle(centre, radius,
                            fromDegrees + turnDegrees * static_cast<float>(frame) / static_cast<float>(frames));
        },
        frames, pointer, dt);
}

void Hold(engine::World& world, Vector2 at, int frames, Pointer pointer, float dt) {
    Press(world, at, pointer, dt);
    world.Step(dt);
    // These frames come on top of the step that delivered the press, so with 0 frames the pointer
    // is still down for one step.
    for (int i = 0; i < frames; ++i) world.Step(dt);
    Release(at, pointer);
    world.Step(dt);
}

void Pinch(engine::World& world, Vector2 center, float startDistance, float endDistance, int frames, float dt) {
    if (frames < 1) frames = 1;
    // Each finger sits half the distance from the centre: around x 400 at distance 100 they are at
    // 350 and 450.
    const auto finger = [center](float distance, float side) { return center + Vector2(side * distance * 0.5f, 0.0f); };
    Input::QueueTouchDown(0, finger(startDistance, -1.0f));
    Input::QueueTouchDown(1, finger(startDistance, 1.0f));
    world.Step(dt);
    for (int i = 1; i <= frames; ++i) {
        const float d =
            startDistance + (endDistance - startDistance) * static_cast<float>(i) / static_cast<float>(frames);
        Input::QueueTouchMove(0, finger(d, -1.0f));
        Input::QueueTouchMove(1, finger(d, 1.0f));
        world.Step(dt);
    }
    Input::QueueTouchUp(0, finger(endDistance, -1.0f));
    Input::QueueTouchUp(1, finger(endDistance, 1.0f));
    world.Step(dt);
}

// With the mouse this takes four steps (arrive, press, hold, release), with touch three.
void Tap(engine::World& world, Vector2 at, Pointer pointer, float dt) { Hold(world, at, 1, pointer, dt); }

void Wheel(engine::World& world, float steps, float dt) {
    Input::QueueScroll({0.0f, steps});
    world.Step(dt);
}

::testing::AssertionResult StepUntil(engine::World& world, const std::function<bool()>& condition, int maxFrames,
                                     float dt) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Checked before stepping, so a condition that already holds costs no frame.
        if (condition()) return ::testing::AssertionSuccess() << "after " << frame << " frames";
        world.Step(dt);
    }
    // Looks once more at the result of the last step; with maxFrames 0 this is the only check.
    if (condition()) return ::testing::AssertionSuccess() << "after " << maxFrames << " frames";
    return ::testing::AssertionFailure() << "the condition did not hold within " << maxFrames << " frames";
}

}  // namespace bhtest
