#pragma once
// A car door under the car's doors group "D": a tap on its collider swings
// it open or shut about its vertical axis, so the parts behind it and those
// fixed to it (its window) can be reached.

#include "engine/scene/Component.h"

namespace game {

class Door : public engine::Behaviour {
    BH_COMPONENT(Door)

public:
    static constexpr float mSpeed = 50.0f;  // degrees a second
    static constexpr float kOpenAngle = 80.0f;

    bool mOpening = false;
    float mAngle = 0.0f;
    // +1 on the car's right (positive local x), -1 on its left: the sense of the swing.
    float mDirection = 1.0f;

    void Awake() override;
    void Update() override;

    // A tap: a shut or closing door opens, an open or opening one closes,
    // from the angle it has.
    void Selected();
    // Shut at once; the step's state is left as it is.
    void SetBaseValues();
    void CloseTutorial();

private:
    void Apply();
};

}  // namespace game
