#pragma once
// The camera that draws the tutorial's 3D arrow over everything the main
// camera shows: it sees only the arrow's layer, clears only depth, and in
// every frame's last late pass stands and projects exactly as the main
// camera does, so the arrow shows where it points even from under the
// car's floor line or inside the body.

#include "engine/scene/Component.h"

namespace game {

class ArrowCamera : public engine::Behaviour {
    BH_COMPONENT(ArrowCamera)

public:
    // After the car view and the workshop have moved and projected the
    // main camera for the frame.
    static constexpr int kExecutionOrder = 1000000;
    int ExecutionOrder() const override { return kExecutionOrder; }

    void LateUpdate() override;
    // Takes the main camera's pose and projection now.
    void Follow();
};

}  // namespace game
