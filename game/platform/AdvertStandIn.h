#pragma once
// The desktop's stand-in for a rewarded video: a full-screen layer over the
// whole interface that takes every touch, with a poster, a countdown ring
// that fills while the "video" runs, and a close button. It has no words.
// It runs on real (unscaled) time, so a paused or fast game clock changes
// nothing.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

namespace game {

class AdvertStandIn : public engine::Behaviour {
    BH_COMPONENT(AdvertStandIn)

public:
    using Callback = std::function<void()>;

    static engine::Ref<AdvertStandIn> mInstance;

    // Set by the scene.
    engine::Ref<engine::Image> Ring;
    engine::Ref<engine::GameObject> Layer;

    void Awake() override;
    void Update() override;

    // Shows the layer; finished runs once when the countdown has run out,
    // closed when the player closes the layer (finished or not).
    void Play(float seconds, Callback finished, Callback closed);
    void Close();
    bool IsPlaying() const { return mPlaying; }
    float Elapsed() const { return mElapsed; }

    static void Reset() { mInstance = nullptr; }

private:
    float mSeconds = 0.0f;
    float mElapsed = 0.0f;
    bool mPlaying = false;
    bool mFinished = false;
    Callback mOnFinished;
    Callback mOnClosed;
};

}  // namespace game
