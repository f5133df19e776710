/*
 * Finds the pixel where an object's collider centre appears and clicks there through the input
 * queue. TapObject joins the two halves and touches neither input nor world when no point is
 * found.
 */
#include "tests/support/ObjectTap.h"

#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace bhtest {

using namespace engine;

std::optional<Vector2> ObjectScreenPoint(const GameObject* object) {
    const Camera* camera = Camera::main();
    if (object == nullptr || camera == nullptr) return std::nullopt;
    const Collider* collider = object->GetComponentInChildren<Collider>();
    if (collider == nullptr) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(collider->GetBounds().center);
    // A point behind the camera can still project to x and y inside the screen, so depth is tested
    // too. The edges themselves count as on screen.
    const bool onScreen = screen.z > 0.0f && screen.x >= 0.0f && screen.y >= 0.0f &&
                          screen.x <= static_cast<float>(camera->PixelWidth()) &&
                          screen.y <= static_cast<float>(camera->PixelHeight());
    if (!onScreen) return std::nullopt;
    return Vector2(screen);
}

void TapScreenPoint(World& world, Vector2 point, float deltaSeconds) {
    // The move is queued ahead of the press so that the button goes down at the new point.
    Input::QueueMouseMove(point);
    Input::QueueMouseButton(0, true);
    world.Step(deltaSeconds);
    world.Step(deltaSeconds);
    Input::QueueMouseButton(0, false);
    world.Step(deltaSeconds);
}

bool TapObject(World& world, const GameObject* object, float deltaSeconds) {
    const auto point = ObjectScreenPoint(object);
    if (!point) return false;
    TapScreenPoint(world, *point, deltaSeconds);
    return true;
}

}  // namespace bhtest
