#pragma once
// The game's one channel to the activity that hosts it on a phone: calls by
// method name with text arguments, answers as text messages addressed to
// the scene object "NativeBridge", and the leaderboard connection state
// that gates every score and trophy submission.
//
// Everything is static and lives for the whole process; the component only
// receives the answers and runs the start step.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

enum class RankConnectionState { Connecting = 0, Connected = 1, Disconnected = 2 };

class NativeBridge : public engine::Behaviour {
    BH_COMPONENT(NativeBridge)

public:
    using NativeBridgeEvent = std::function<void()>;

    static constexpr std::string_view kObjectName = "NativeBridge";
    // Longest text of an "onMessage" answer that reaches the log.
    static constexpr std::size_t kMessageLogLimit = 512;

    static NativeBridgeEvent onEventActivate;
    static NativeBridgeEvent onEventRankConnected;
    static NativeBridgeEvent onEventRankConnectionChange;
    static NativeBridgeEvent onEventAchievementsLoaded;
    static std::string mInternalPath;
    static std::string mExternalmPath;
    static std::string mAdInterstitial;
    static std::string mLeaderboard;
    static bool mAdLoaded;
    static bool mAchievementsLoaded;
    static RankConnectionState mRankConnection;

    void Awake() override;
    void Start() override;
    // The host's answers.
    void OnMessage(std::string_view message, std::string_view argument) override;

    static void Bridge(const std::string& methodName, std::vector<std::string> args);
    static void BridgePlatform(const std::string& methodNameAndroid, const std::string& methodNameiOS,
                               std::vector<std::string> args);
    static void SetConnection(RankConnectionState connection);
    static bool IsRankConnected();
    static void Init();

    static void SetEventActivate(NativeBridgeEvent handler);
    static void SetEventRankConnected(NativeBridgeEvent handler);
    static void SetEventRankConnectionChange(NativeBridgeEvent handler);
    static void SetEventAchievementsLoaded(NativeBridgeEvent handler);

    static void GetInternalPath();
    static void GetExternalPath();
    static void AdInterstitialInit();
    static void AdInterstitialShow();
    static void RankConnect();
    static void RankDisconnect();
    static void ShowLeaderboards();
    static void ShowLeaderboard();
    static void SubmitScore(int score);
    static void ShowAchievements();
    static void SetAchievement(const std::string& id, int value);
    static void SubmitAchievement(const std::string& id, int value);
    static void SubmitAchievements();
    static void RevealAchievement(const std::string& id);

    static void onInternalPath(std::string_view path);
    static void onExternalPath(std::string_view path);
    static void onAd(std::string_view text);
    static void onGooglePlay(std::string_view text);
    static void onGameCenter(std::string_view text);
    static void onRank(std::string_view text);
    static void onMessage(std::string_view text);

    // The text as the log shows it: control characters escaped, cut at the limit.
    static std::string LogSafe(std::string_view text, std::size_t limit = kMessageLogLimit);

    static void Reset();
};

}  // namespace game
