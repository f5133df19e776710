#include "game/platform/VexlundAutorotation.h"

#include "engine/core/Log.h"
#include "engine/core/Orientation.h"

namespace game {

void VexlundAutorotation::Start() {
    Invoke("Rotation", kStepDelay, [this] { Rotation(); });
}

void VexlundAutorotation::Rotation() {
    using engine::Orientation;
    if (!knownOrient) {
        engine::Log::Info("VexlundAutorotation:Update");
        // The limits go on even before the screen knows its orientation:
        // automatic rotation starts right after this, and must not turn the
        // game into portrait.
        Orientation::SetAutorotateToPortrait(false);
        Orientation::SetAutorotateToPortraitUpsideDown(false);
        Orientation::SetAutorotateToLandscapeLeft(true);
        Orientation::SetAutorotateToLandscapeRight(true);
        knownOrient = true;
    }
    Invoke("AutoRotation", kStepDelay, [this] { AutoRotation(); });
}

void VexlundAutorotation::AutoRotation() {
    engine::Log::Info("VexlundAutorotation:OnDestroy");
    engine::Orientation::Request(engine::ScreenOrientation::AutoRotation);
}

void ServicesNative::Init() { engine::Log::Info("Bolthaven ServicesNative:Init"); }
bool ServicesNative::ShowInterstitial() { return true; }
bool ServicesNative::IsRewardedVideo() { return true; }

}  // namespace game
