/*
 * Carries calls out to the host and its answers back in. Requests go through Bridge as a method
 * name with text arguments; answers enter at OnMessage, which hands each to a static handler that
 * updates the shared state and then fires the matching event. Init creates the receiving object,
 * Awake loads the ids that later requests pass on, and Start announces that the bridge is active.
 */
#include "game/platform/NativeBridge.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NativeCalls.h"
#include "engine/scene/World.h"
#include "game/core/Achievement.h"
#include "game/platform/PlatformSettings.h"

namespace game {

NativeBridge::NativeBridgeEvent NativeBridge::onEventActivate;
NativeBridge::NativeBridgeEvent NativeBridge::onEventRankConnected;
NativeBridge::NativeBridgeEvent NativeBridge::onEventRankConnectionChange;
NativeBridge::NativeBridgeEvent NativeBridge::onEventAchievementsLoaded;
std::string NativeBridge::mInternalPath;
std::string NativeBridge::mExternalmPath;
std::string NativeBridge::mAdInterstitial;
std::string NativeBridge::mLeaderboard;
// One "InterstitialLoaded" answer allows one show: onAd sets this and AdInterstitialShow uses it
// up.
bool NativeBridge::mAdLoaded = false;
// A disconnect leaves this set, which is why SubmitAchievement checks the connection as well.
bool NativeBridge::mAchievementsLoaded = false;
RankConnectionState NativeBridge::mRankConnection = RankConnectionState::Disconnected;

namespace {

// A handler may install another in its own slot while it runs.
void Fire(const NativeBridge::NativeBridgeEvent& slot) {
    if (!slot) return;
    // Running the copy keeps the handler's captures alive when its slot is reassigned.
    const NativeBridge::NativeBridgeEvent handler = slot;
    handler();
}

}  // namespace

// The object has to outlast scene changes, as the host addresses its answers to it by name. The
// ids are empty until this has run, so requests that send them must come later.
void NativeBridge::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    mLeaderboard = engine::Settings::Get(settings::kLeaderboardId);
    mAdInterstitial = engine::Settings::Get(settings::kInterstitialId);
}

void NativeBridge::Start() {
    // The statistics table exists by now (the level builds it when it wakes).
    for (const auto& row : AchievementData::mList) {
        const std::string key = std::string(settings::kTrophyPrefix) + std::string(AchievementStateName(row->mType));
        // A row with no setting of its own keeps the id it already has.
        if (engine::Settings::Has(key)) AchievementData::SetId(row->mType, engine::Settings::Get(key));
    }
    // Comes before the activate event: a handler of that event may call RankConnect, and its
    // Connecting state would be overwritten if this ran afterwards.
    SetConnection(RankConnectionState::Disconnected);
    Fire(onEventActivate);
}

// Names must match exactly, including case; an unknown message is dropped without a log line.
void NativeBridge::OnMessage(std::string_view message, std::string_view argument) {
    if (message == "onInternalPath")
        onInternalPath(argument);
    else if (message == "onExternalPath")
        onExternalPath(argument);
    else if (message == "onAd")
        onAd(argument);
    else if (message == "onGooglePlay")
        onGooglePlay(argument);
    else if (message == "onGameCenter")
        onGameCenter(argument);
    else if (message == "onRank")
        onRank(argument);
    else if (message == "onMessage")
        onMessage(argument);
}

// Post returns an error text, empty on success. A failure is only logged, so callers can't tell
// that their request was lost.
void NativeBridge::Bridge(const std::string& methodName, std::vector<std::string> args) {
    const std::string error = engine::NativeCalls::Post({methodName, std::move(args)});
    if (!error.empty()) engine::Log::Warning(error);
}

// Only the Android name is used. An empty one makes the call do nothing.
void NativeBridge::BridgePlatform(const std::string& methodNameAndroid, const std::string& /*methodNameiOS*/,
                                  std::vector<std::string> args) {
    if (!methodNameAndroid.empty()) Bridge(methodNameAndroid, std::move(args));
}

// The state is stored before the event fires, so handlers read the new value. The event also fires
// when the value is the same as before.
void NativeBridge::SetConnection(RankConnectionState connection) {
    mRankConnection = connection;
    Fire(onEventRankConnectionChange);
}

bool NativeBridge::IsRankConnected() { return mRankConnection == RankConnectionState::Connected; }

// The object must carry kObjectName, or answers sent to that name won't find it. Each call creates
// another object, so call it once.
void NativeBridge::Init() {
    SetConnection(RankConnectionState::Disconnected);
    if (engine::GameObject* go = engine::GameObject::Create(std::string(kObjectName))) go->AddComponent<NativeBridge>();
}

void NativeBridge::SetEventActivate(NativeBridgeEvent handler) { onEventActivate = std::move(handler); }
void NativeBridge::SetEventRankConnected(NativeBridgeEvent handler) { onEventRankConnected = std::move(handler); }
void NativeBridge::SetEventRankConnectionChange(NativeBridgeEvent handler) {
    onEventRankConnectionChange = std::move(handler);
}
void NativeBridge::SetEventAchievementsLoaded(NativeBridgeEvent handler) {
    onEventAchievementsLoaded = std::move(handler);
}

void NativeBridge::GetInternalPath() { Bridge("GetInternalPath", {}); }
void NativeBridge::GetExternalPath() { Bridge("GetExternalPath", {}); }
void NativeBridge::AdInterstitialInit() { Bridge("AdInterstitialInit", {mAdInterstitial}); }

void NativeBridge::AdInterstitialShow() {
    if (!mAdLoaded) return;
    // Cleared before the request goes out, so a second show does nothing until the host reports
    // another loaded advert.
    mAdLoaded = false;
    Bridge("AdInterstitialShow", {});
}

void NativeBridge::RankConnect() {
    // Set before the request, so an answer that arrives during the call is not overwritten by
    // Connecting. On the desktop the state goes to Connecting and then, with the "Unavailable"
    // answer, to Disconnected.
    SetConnection(RankConnectionState::Connecting);
    BridgePlatform("GooglePlayConnect", "GameCenterConnect", {});
}

void NativeBridge::RankDisconnect() {
    // Takes effect at once, without waiting for the host to confirm; a later "Disconnected" answer
    // just fires the change event again.
    SetConnection(RankConnectionState::Disconnected);
    BridgePlatform("GooglePlayDisconnect", "GameCenterDisconnect", {});
}

void NativeBridge::ShowLeaderboards() { Bridge("ShowLeaderboards", {}); }
void NativeBridge::ShowLeaderboard() { Bridge("ShowLeaderboard", {mLeaderboard}); }

void NativeBridge::SubmitScore(int score) {
    // A score submitted while not connected is dropped, not queued for later.
    if (!IsRankConnected()) return;
    Bridge("SubmitScore", {mLeaderboard, std::to_string(score)});
}

void NativeBridge::ShowAchievements() { Bridge("ShowAchievements", {}); }
void NativeBridge::SetAchievement(const std::string& id, int value) {
    Bridge("SetAchievement", {id, std::to_string(value)});
}

void NativeBridge::SubmitAchievement(const std::string& id, int value) {
    // Needs both the connection and the loaded achievements; SetAchievement posts without either
    // check.
    if (!IsRankConnected() || !mAchievementsLoaded) return;
    Bridge("SubmitAchievement", {id, std::to_string(value)});
}

void NativeBridge::SubmitAchievements() { Bridge("SubmitAchievements", {}); }
void NativeBridge::RevealAchievement(const std::string& id) { Bridge("RevealAchievement", {id}); }

void NativeBridge::onInternalPath(std::string_view path) { mInternalPath = std::string(path); }
void NativeBridge::onExternalPath(std::string_view path) { mExternalmPath = std::string(path); }

void NativeBridge::onAd(std::string_view text) {
    if (text == "InterstitialLoaded") mAdLoaded = true;
}

void NativeBridge::onGooglePlay(std::string_view text) { onRank(text); }
void NativeBridge::onGameCenter(std::string_view text) { onRank(text); }

// Shared by all three sign-in messages. On "Connected" the change event fires first and the
// connected event second, both with the new state in place. Unknown text changes nothing.
void NativeBridge::onRank(std::string_view text) {
    if (text == "Unavailable") {
        SetConnection(RankConnectionState::Disconnected);
    } else if (text == "Connected") {
        SetConnection(RankConnectionState::Connected);
        Fire(onEventRankConnected);
    } else if (text == "Disconnected") {
        SetConnection(RankConnectionState::Disconnected);
    } else if (text == "AchievementsLoaded") {
        mAchievementsLoaded = true;
        Fire(onEventAchievementsLoaded);
    }
}

void NativeBridge::onMessage(std::string_view text) { engine::Log::Info(LogSafe(text)); }

// The limit counts input bytes, before escaping. With 512 bytes that all become four-character
// escapes, the result is 2048 characters plus the three dots.
std::string NativeBridge::LogSafe(std::string_view text, std::size_t limit) {
    // The host's text is not ours: it must not forge log lines or flood the log.
    bool cut = false;
    if (text.size() > limit) {
        // Steps back while the first dropped byte is a UTF-8 continuation byte. If a three-byte
        // character starts at 511 and the limit is 512, end moves to 511 and the whole character
        // goes.
        std::size_t end = limit;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // whole characters only
        text = text.substr(0, end);
        cut = true;
    }
    std::string out;
    out.reserve(text.size() + 8);
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative, pass the "below 0x20" test
        // and be escaped, spoiling UTF-8 text.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            // Doubling the backslash keeps a literal backslash and "n" in the text distinct from
            // an escaped line break.
            case '\\':
                out += "\\\\";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
                    out += buffer;
                } else {
                    out += ch;
                }
        }
    }
    if (cut) out += "...";
    return out;
}

// Restores the static state to its starting values without firing events or touching the scene
// object. The ids stay empty until another Awake reads them.
void NativeBridge::Reset() {
    onEventActivate = nullptr;
    onEventRankConnected = nullptr;
    onEventRankConnectionChange = nullptr;
    onEventAchievementsLoaded = nullptr;
    mInternalPath.clear();
    mExternalmPath.clear();
    mAdInterstitial.clear();
    mLeaderboard.clear();
    mAdLoaded = false;
    mAchievementsLoaded = false;
    mRankConnection = RankConnectionState::Disconnected;
}

}  // namespace game
