#pragma once
// Keeps the game in landscape: 0.1 s after it starts it limits automatic
// rotation to the two landscape orientations, and 0.1 s after that it hands
// the orientation to automatic rotation.

#include "engine/scene/Component.h"

namespace game {

class VexlundAutorotation : public engine::Behaviour {
    BH_COMPONENT(VexlundAutorotation)

public:
    static constexpr float kStepDelay = 0.1f;

    bool knownOrient = false;

    void Start() override;
    void Rotation();
    void AutoRotation();
};

// A stand-in services class that nothing calls.
class ServicesNative {
public:
    static void Init();
    static bool ShowInterstitial();
    static bool IsRewardedVideo();
};

}  // namespace game
