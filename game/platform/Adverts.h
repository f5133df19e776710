#pragma once
// The advert component: starts the advertising SDK with its privacy dialog,
// listens to its interstitial and rewarded-video events, and is the one
// place where a rewarded video pays (50 coins a reward). The coin items
// reach it through `instance`.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/platform/AdvertSdk.h"

namespace game {

class Adverts : public engine::Behaviour {
    BH_COMPONENT(Adverts)

public:
    static constexpr int kRewardCoins = 50;

    static engine::Ref<Adverts> instance;

    // The SDK every advert component uses; the application installs it.
    static void SetSdk(std::shared_ptr<AdvertSdk> sdk);
    static std::shared_ptr<AdvertSdk> Sdk();

    void Start() override;

    void ShowRewardBasedVideo();
    void ShowInterstitial();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    void OnSdkInitializedEvent(bool success, const AdvertError& error);
    void OnInterstitialAdOpenedEvent();
    void OnInterstitialAdClosedEvent();
    void OnInterstitialAdErorEvent(const AdvertError& error);
    void OnRewardedAdOpenedEvent();
    void OnRewardedAdClosedEvent();
    void OnAdReceivedRewardEvent();
    void OnRewardedAdErorEvent(const AdvertError& error);

    // The privacy dialog's colours and the build configuration the set-up hands over.
    static AdvertPrivacyConfig PrivacyConfig();
    static AdvertBuildConfig BuildConfig();

    static void Reset();

private:
    void Write(const std::string& text) const;
};

}  // namespace game
