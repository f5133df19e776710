/*
 * Swings a door by stepping its angle between shut and open, and disables itself at either end
 * until a tap enables it again.
 */
#include "game/workshop/Door.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/Tutorial.h"

namespace game {

namespace {

// The one door the guided tutorial swings.
constexpr std::string_view kTutorialDoor = "D1";

}  // namespace

void Door::Awake() { mDirection = transform()->LocalPosition().x > 0.0f ? 1.0f : -1.0f; }

// A new door starts enabled and closing: its first frame settles it shut.
void Door::Update() {
    // At 50 degrees a second the full 80 take 1.6 s.
    const float step = engine::Time::DeltaTime() * mSpeed;
    if (mOpening) {
        mAngle += step;
        if (mAngle >= kOpenAngle) {
            mAngle = kOpenAngle;
            SetEnabled(false);
        }
    } else {
        mAngle -= step;
        if (mAngle <= 0.0f) {
            mAngle = 0.0f;
            SetEnabled(false);
        }
    }
    Apply();
}

void Door::Apply() { transform()->SetLocalEulerAngles({0.0f, mAngle * mDirection, 0.0f}); }

void Door::Selected() {
    // During the tutorial other doors ignore taps, and this one does too until mDoorEnabled is
    // set.
    if (Tutorial::mActive && (!Tutorial::mDoorEnabled || gameObject()->Name() != kTutorialDoor)) return;
    SetEnabled(true);
    mOpening = !mOpening;
    if (Tutorial::mActive) Tutorial::SetNext("OpenDoor");
}

void Door::SetBaseValues() {
    mAngle = 0.0f;
    mOpening = false;
    transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

// Unlike SetBaseValues, this also stops the stepping.
void Door::CloseTutorial() {
    mOpening = false;
    mAngle = 0.0f;
    SetEnabled(false);
    transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

}  // namespace game
