/*
 * Plays a timed layer in place of a video: Play stores two callbacks, Update runs the finished one
 * at the end of the countdown, and Close hides the layer and runs the closed one.
 */
#include "game/platform/AdvertStandIn.h"

#include <algorithm>

#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

engine::Ref<AdvertStandIn> AdvertStandIn::mInstance;

void AdvertStandIn::Awake() {
    mInstance = this;
    if (Layer) Layer->SetActive(false);
}

void AdvertStandIn::Play(float seconds, Callback finished, Callback closed) {
    mSeconds = std::max(0.0f, seconds);
    mElapsed = 0.0f;
    mFinished = false;
    mPlaying = true;
    mOnFinished = std::move(finished);
    mOnClosed = std::move(closed);
    if (Ring) Ring->SetFillAmount(0.0f);
    if (Layer) Layer->SetActive(true);
}

void AdvertStandIn::Update() {
    if (!mPlaying || mFinished) return;
    mElapsed += engine::Time::UnscaledDeltaTime();
    if (Ring) Ring->SetFillAmount(mSeconds > 0.0f ? std::min(1.0f, mElapsed / mSeconds) : 1.0f);
    if (mElapsed + 1e-4f < mSeconds) return;
    mFinished = true;
    engine::Run(mOnFinished);
}

// The callback is taken out of its member before it runs, so it may call Play again without the
// new callbacks being wiped.
void AdvertStandIn::Close() {
    if (!mPlaying) return;
    mPlaying = false;
    if (Layer) Layer->SetActive(false);
    const Callback closed = std::exchange(mOnClosed, nullptr);
    mOnFinished = nullptr;
    if (closed) closed();
}

}  // namespace game
