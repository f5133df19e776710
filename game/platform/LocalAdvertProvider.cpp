#include "game/platform/LocalAdvertProvider.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/platform/AdvertStandIn.h"
#include "game/platform/PlatformSettings.h"

namespace game {

float LocalAdvertProvider::VideoSeconds() {
    // Out-of-range settings are pulled to the nearest end: -5 gives 0 and 900 gives 600.
    return static_cast<float>(
        std::clamp(engine::Settings::GetInt(settings::kVideoSeconds, kDefaultVideoSeconds), 0, 600));
}

void LocalAdvertProvider::Raise(const Listener& listener) {
    if (!listener) return;
    // The copy keeps the callable alive if the listener replaces its own slot while running.
    const Listener call = listener;
    call();
}

void LocalAdvertProvider::Initialize() {
    mInitPending = true;
    mInitFrame = engine::Time::FrameCount();
    engine::World* world = engine::World::Current();
    // One Tick per world is enough. The pointer alone can't prove that, since a new world may
    // reuse an old address, so the token held by the installed system must still be alive too.
    if (world == nullptr || (world == mWorld && !mInstalled.expired())) return;
    auto alive = std::make_shared<int>(0);
    mWorld = world;
    mInstalled = alive;
    world->AddSystem(engine::World::SystemPhase::Early, [weak = weak_from_this(), alive] {
        if (auto self = weak.lock()) self->Tick();
    });
}

void LocalAdvertProvider::Tick() {
    // Asked for in frame 10, set-up completes in frame 11 at the earliest, never inside
    // Initialize.
    if (!mInitPending || engine::Time::FrameCount() <= mInitFrame) return;
    mInitPending = false;
    mInitialized = true;
    mReadyAt = engine::Time::UnscaledTimeSinceStart() + kReadyDelay;
    if (!mInit) return;
    const InitListener call = mInit;
    call(true, AdvertError{});
}

void LocalAdvertProvider::SetInterstitialListeners(Listener opened, Listener closed, ErrorListener error) {
    mInterstitialOpened = std::move(opened);
    mInterstitialClosed = std::move(closed);
    mInterstitialError = std::move(error);
}

void LocalAdvertProvider::SetRewardedListeners(Listener opened, Listener closed, Listener reward, ErrorListener error) {
    mRewardOpened = std::move(opened);
    mRewardClosed = std::move(closed);
    mReward = std::move(reward);
    mRewardError = std::move(error);
}

bool LocalAdvertProvider::IsRewardedVideoLoaded() {
    // The small tolerance keeps rounding in the time sum from delaying readiness past its moment.
    return mInitialized && !mShowing && engine::Time::UnscaledTimeSinceStart() + 1e-6 >= mReadyAt;
}

void LocalAdvertProvider::ShowRewardedVideo() {
    if (!IsRewardedVideoLoaded()) return;
    AdvertStandIn* standIn = AdvertStandIn::mInstance.Get();
    if (standIn == nullptr) {
        if (mRewardError) {
            const ErrorListener call = mRewardError;
            call(AdvertError{"nothing to show the video on", 1});
        }
        return;
    }
    // Set before Play, so that a close callback, even one raised during Play, has the last word on
    // the flag.
    mShowing = true;
    std::weak_ptr<LocalAdvertProvider> weak = weak_from_this();
    standIn->Play(
        VideoSeconds(),
        [weak] {
            if (auto self = weak.lock()) Raise(self->mReward);
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->mShowing = false;
            self->mReadyAt = engine::Time::UnscaledTimeSinceStart() + kReadyDelay;
            Raise(self->mRewardClosed);
        });
    Raise(mRewardOpened);
}

}  // namespace game
