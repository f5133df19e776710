#pragma once
// What the game needs of an advertising SDK. A phone build puts the real
// SDK behind this; the desktop has LocalAdvertProvider.
//
// Every listener slot holds one listener: registering again replaces it, so
// a set-up that runs twice never pays a reward twice. The SDK raises its
// events on the game's main thread.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

struct AdvertError {
    std::string message;
    int code = 0;
    // The error's text form in log lines.
    std::string ToString() const;
};

struct AdvertPrivacyConfig {
    engine::Color titleBackground;
    engine::Color titleText;
    engine::Color contentBackground;
    engine::Color contentText;
    engine::Color buttonBackground;
    engine::Color buttonText;
    bool operator==(const AdvertPrivacyConfig&) const = default;
};

struct AdvertBuildConfig {
    std::string appKey;
    bool adaptiveBanners = false;
    bool privacyDialog = false;
    AdvertPrivacyConfig privacy;
    bool operator==(const AdvertBuildConfig&) const = default;
};

class AdvertSdk {
public:
    using InitListener = std::function<void(bool success, const AdvertError& error)>;
    using Listener = std::function<void()>;
    using ErrorListener = std::function<void(const AdvertError& error)>;

    virtual ~AdvertSdk() = default;

    virtual void SetInitializationListener(InitListener listener) = 0;
    virtual void SetBuildConfig(const AdvertBuildConfig& config) = 0;
    virtual void Initialize() = 0;
    virtual int UserAge() = 0;

    virtual void SetInterstitialListeners(Listener opened, Listener closed, ErrorListener error) = 0;
    virtual void SetRewardedListeners(Listener opened, Listener closed, Listener reward, ErrorListener error) = 0;

    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual void ShowRewardedVideo() = 0;

    // Begins every log line about this SDK.
    virtual std::string_view LogTag() const = 0;
};

}  // namespace game
