#pragma once
// Gestures the way a player makes them, through engine/input with the world
// stepping every frame: a drag (press, move over frames, release) straight,
// along a path or round a point, a hold, a two-finger pinch, a turn of the
// mouse wheel, and a step loop with a frame budget, so a hang fails with a
// message instead of running forever.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace bhtest {

enum class Pointer { Mouse, Touch };

inline constexpr float kFrame = 1.0f / 60.0f;

// The mouse first moves to the press point and a frame passes (touches land
// at once). Presses at from and steps a frame, moves in `frames` even steps to `to`
// (one frame each), then releases there and steps once more.
void Drag(engine::World& world, engine::Vector2 from, engine::Vector2 to, int frames = 10,
          Pointer pointer = Pointer::Mouse, float dt = kFrame);
// A drag along a path: presses at target(0) and steps a frame, then moves to
// target(1) .. target(frames), one frame each, releases at target(frames)
// and steps once more. The target may depend on what the frames before did
// (a wrench to follow, a needle to watch).
void DragPath(engine::World& world, const std::function<engine::Vector2(int frame)>& target, int frames,
              Pointer pointer = Pointer::Mouse, float dt = kFrame);
// A drag round a screen point at a radius, from `fromDegrees` (from +x,
// screen y up) turning `turnDegrees` in `frames` even steps: positive is
// counter-clockwise on screen, negative clockwise.
void Circle(engine::World& world, engine::Vector2 centre, float radius, float fromDegrees, float turnDegrees,
            int frames, Pointer pointer = Pointer::Mouse, float dt = kFrame);
// The point at a radius and angle (degrees, screen y up) round a centre.
engine::Vector2 OnCircle(engine::Vector2 centre, float radius, float degrees);
// Presses at the point, holds it still for `frames` frames, releases and
// steps once more.
void Hold(engine::World& world, engine::Vector2 at, int frames, Pointer pointer = Pointer::Mouse, float dt = kFrame);
// Two fingers (ids 0 and 1) on a horizontal line through the centre land
// startDistance apart (one frame), move to endDistance apart over `frames`
// frames and lift together.
void Pinch(engine::World& world, engine::Vector2 center, float startDistance, float endDistance, int frames = 10,
           float dt = kFrame);
// A press held for one frame and released (the mouse hovers a frame first).
void Tap(engine::World& world, engine::Vector2 at, Pointer pointer = Pointer::Mouse, float dt = kFrame);
// One frame in which the wheel turns by `steps` (positive away from the player).
void Wheel(engine::World& world, float steps, float dt = kFrame);

// Steps until the condition holds, at most maxFrames frames.
::testing::AssertionResult StepUntil(engine::World& world, const std::function<bool()>& condition, int maxFrames,
                                     float dt = kFrame);

}  // namespace bhtest
