#pragma once
// Taps a 3D object the way a player does: the main camera's screen point of
// the centre of the object's collider bounds, then a press, one frame held,
// and a release through engine/input, stepping the world in between.

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/World.h"

namespace bhtest {

// Where the main camera shows the centre of the object's collider bounds
// (its own collider, else the first one among its active children). Empty
// without a main camera or collider, or when the point is behind the camera
// or off the screen.
std::optional<engine::Vector2> ObjectScreenPoint(const engine::GameObject* object);

// Presses the left mouse button at the point and steps a frame, steps a
// frame holding it, then releases and steps once more.
void TapScreenPoint(engine::World& world, engine::Vector2 point, float deltaSeconds = 1.0f / 60.0f);

// False (and nothing pressed) when the object has no screen point.
bool TapObject(engine::World& world, const engine::GameObject* object, float deltaSeconds = 1.0f / 60.0f);

}  // namespace bhtest
