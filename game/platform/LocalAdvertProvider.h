#pragma once
// The advertising SDK of the desktop build. It collects nothing and shows
// no privacy dialog; it keeps the configuration it is given. Set-up
// succeeds a frame after it is asked for; a rewarded video is ready one
// second (real time) after that and after each close; showing one plays the
// stand-in (AdvertStandIn), which pays after the "adverts.video_seconds"
// setting (5 s by default). There are no interstitials.

#include <memory>

#include "game/platform/AdvertSdk.h"

namespace engine {
class World;
}

namespace game {

class LocalAdvertProvider final : public AdvertSdk, public std::enable_shared_from_this<LocalAdvertProvider> {
public:
    static constexpr float kReadyDelay = 1.0f;
    static constexpr int kDefaultVideoSeconds = 5;

    void SetInitializationListener(InitListener listener) override { mInit = std::move(listener); }
    void SetBuildConfig(const AdvertBuildConfig& config) override { mConfig = config; }
    void Initialize() override;
    int UserAge() override { return 0; }

    void SetInterstitialListeners(Listener opened, Listener closed, ErrorListener error) override;
    void SetRewardedListeners(Listener opened, Listener closed, Listener reward, ErrorListener error) override;

    bool IsInterstitialLoaded() override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedVideoLoaded() override;
    void ShowRewardedVideo() override;

    std::string_view LogTag() const override { return "LocalAds: "; }

    const AdvertBuildConfig& Config() const { return mConfig; }
    bool Initialized() const { return mInitialized; }
    static float VideoSeconds();

private:
    void Tick();
    static void Raise(const Listener& listener);

    InitListener mInit;
    AdvertBuildConfig mConfig;
    Listener mRewardOpened, mRewardClosed, mReward;
    ErrorListener mRewardError;
    Listener mInterstitialOpened, mInterstitialClosed;
    ErrorListener mInterstitialError;

    engine::World* mWorld = nullptr;
    std::weak_ptr<int> mInstalled;  // expires with the world that ticks us
    bool mInitPending = false;
    bool mInitialized = false;
    bool mShowing = false;
    long long mInitFrame = 0;
    double mReadyAt = 0.0;
};

}  // namespace game
