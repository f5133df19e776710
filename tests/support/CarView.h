#pragma once
// What every car-view test world holds besides the car: "/Sound" with a
// silent clip for each effect (so the sounds a test expects can be counted),
// the main camera "/Camera" looking at the car's centre, the car pivot
// "/CarPivot", the pool's "Pool" and the input component "GameInput". The
// workshop scene puts the same objects in the main scene.

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace bhtest {

// Call inside a scene build; returns the main camera.
engine::Camera* BuildCarViewArea(engine::Vector3 cameraAt);

}  // namespace bhtest
