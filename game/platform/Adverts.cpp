/*
 * Connects the game to whichever advertising SDK has been put in the slot by SetSdk. Start
 * registers the initialization listener and starts the SDK; the advert listeners follow once it
 * reports success. Showing a rewarded video and paying for it are separate steps, since the coins
 * come from the SDK's reward event. Without an SDK, Start logs a warning and show requests end in
 * a log line.
 */
#include "game/platform/Adverts.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/core/Player.h"
#include "game/platform/PlatformSettings.h"

namespace game {

engine::Ref<Adverts> Adverts::instance;

namespace {

// A function-local static is created on first use, so SetSdk works even if it is called during
// static initialization.
std::shared_ptr<AdvertSdk>& SdkSlot() {
    static std::shared_ptr<AdvertSdk> sdk;
    return sdk;
}

// An SDK callback reaches the component only while it lives.
template <class... Args>
auto To(Adverts* self, void (Adverts::*handler)(Args...)) {
    return [ref = engine::Ref<Adverts>(self), handler](Args... args) {
        if (Adverts* a = ref.Get()) (a->*handler)(args...);
    };
}

}  // namespace

std::string AdvertError::ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

void Adverts::SetSdk(std::shared_ptr<AdvertSdk> sdk) { SdkSlot() = std::move(sdk); }
std::shared_ptr<AdvertSdk> Adverts::Sdk() { return SdkSlot(); }

AdvertPrivacyConfig Adverts::PrivacyConfig() {
    using engine::Color;
    // The colours fill the struct by position and share one type, so a swapped pair would still
    // compile.
    return {Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(0, 0, 0, 1),
            Color(1, 1, 1, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
}

AdvertBuildConfig Adverts::BuildConfig() {
    AdvertBuildConfig config;
    config.appKey = engine::Settings::Get(settings::kAdvertAppKey);
    config.adaptiveBanners = true;
    config.privacyDialog = true;
    config.privacy = PrivacyConfig();
    return config;
}

void Adverts::Start() {
    const std::shared_ptr<AdvertSdk> sdk = Sdk();
    if (!sdk) {
        engine::Log::Warning("Adverts: no advertising SDK; rewarded videos are off");
        return;
    }
    // The listener goes in before Initialize, so an SDK that reports back during that call is
    // still heard. The handlers work through the captured reference and do not need instance,
    // which is set last.
    sdk->SetInitializationListener(To(this, &Adverts::OnSdkInitializedEvent));
    sdk->SetBuildConfig(BuildConfig());
    sdk->Initialize();
    instance = this;
}

void Adverts::Write(const std::string& text) const {
    const std::shared_ptr<AdvertSdk> sdk = Sdk();
    engine::Log::Info(std::string(sdk ? sdk->LogTag() : std::string_view()) + text);
}

void Adverts::OnSdkInitializedEvent(bool success, const AdvertError& error) {
    // The user's age is neither asked for nor logged: nothing here needs it.
    Write("OnSdkInitializedEvent, success:" + std::string(success ? "True" : "False") + ", error: " + error.ToString());
    // After a failed start no advert listeners are registered, so no reward can be paid through
    // them.
    if (!success) return;
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void Adverts::InitializeInterstitialAds() {
    if (const auto sdk = Sdk())
        sdk->SetInterstitialListeners(To(this, &Adverts::OnInterstitialAdOpenedEvent),
                                      To(this, &Adverts::OnInterstitialAdClosedEvent),
                                      To(this, &Adverts::OnInterstitialAdErorEvent));
}

void Adverts::InitializeRewardedAds() {
    if (const auto sdk = Sdk())
        sdk->SetRewardedListeners(
            To(this, &Adverts::OnRewardedAdOpenedEvent), To(this, &Adverts::OnRewardedAdClosedEvent),
            To(this, &Adverts::OnAdReceivedRewardEvent), To(this, &Adverts::OnRewardedAdErorEvent));
}

// A request with no loaded video is logged and dropped, not queued.
void Adverts::ShowRewardBasedVideo() {
    const auto sdk = Sdk();
    if (sdk && sdk->IsRewardedVideoLoaded())
        sdk->ShowRewardedVideo();
    else
        Write("Reward video ad has not been cached.");
}

void Adverts::ShowInterstitial() {
    const auto sdk = Sdk();
    if (sdk && sdk->IsInterstitialLoaded())
        sdk->ShowInterstitial();
    else
        Write("Interstitial ad has not been cached.");
}

void Adverts::OnInterstitialAdOpenedEvent() { Write("Interstitial ad opened"); }
void Adverts::OnInterstitialAdClosedEvent() { Write("Interstitial ad closed"); }
void Adverts::OnInterstitialAdErorEvent(const AdvertError& error) {
    Write("Interstitial ad error - " + error.ToString());
}
void Adverts::OnRewardedAdOpenedEvent() { Write("Rewarded ad opened"); }
void Adverts::OnRewardedAdClosedEvent() { Write("Rewarded ad closed"); }

// Coins are paid on this event, not on closing, so a video closed without a reward event pays
// nothing.
void Adverts::OnAdReceivedRewardEvent() {
    Player::SetCoins(kRewardCoins);
    Write("Rewarded ad received reward");
}

void Adverts::OnRewardedAdErorEvent(const AdvertError& error) { Write("Rewarded ad error - " + error.ToString()); }

// Drops the slot's share of the SDK; the object lives on while another shared pointer holds it.
void Adverts::Reset() {
    instance = nullptr;
    SdkSlot().reset();
}

}  // namespace game
