/*
 * Checks both directions of NativeBridge against a scripted host. Outgoing calls run on the test's
 * thread and are compared with the posts the host recorded; answers come from a second thread and
 * may change the bridge's static state only in the world's next step. The tables cover the gates
 * (connected, achievements loaded, ad loaded) and the exact matching of text, while the single
 * tests cover event order, refusal, a missing host, log escaping and the statistics that feed the
 * bridge. As the state is static, outgoing calls need no bridge object, but answers sent by the
 * host need the one that Start creates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/platform/DesktopActivity.h"
#include "tests/game/platform/PlatformFixture.h"

namespace game::test {
namespace {

using Posts = std::vector<ScriptedActivity::Sent>;
using State = RankConnectionState;

// Installs the recording host but creates no bridge object. A test that expects answers from the
// host calls Start itself, which also lets it choose what happens before the first frame.
class BridgeTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        engine::NativeCalls::SetHost(activity);
    }
    // A scene with the bridge object, started.
    void Start() {
        world.BuildScene("Main", [](engine::Scene&) {
            // ScriptedActivity::Answer addresses its messages to kObjectName, so the object has to
            // carry exactly that name to receive them.
            engine::GameObject::Create(std::string(NativeBridge::kObjectName))->AddComponent<NativeBridge>();
        });
        // By the end of this step the component has started and has fired its connection-change
        // and activate events, so a test that wants to see those registers its handlers before
        // Start.
        world.Step(1.0f / 60.0f);
    }
    std::shared_ptr<ScriptedActivity> activity = std::make_shared<ScriptedActivity>();
    engine::World world;
};

// One row holds the gate values to set first, the call to make and the exact posts expected. An
// empty list means that nothing may be sent.
struct OutgoingCase {
    const char* name;
    State state;
    bool achievementsLoaded;
    bool adLoaded;
    std::function<void()> call;
    Posts expected;
};

class Outgoing : public BridgeTest, public ::testing::WithParamInterface<OutgoingCase> {};

TEST_P(Outgoing, SendsTheMethodWithItsTextArgumentsWhenTheGateIsOpen) {
    const OutgoingCase& c = GetParam();
    // The gates are written directly, so a row can describe a mix such as loaded but still
    // connecting without replaying the answers that lead there.
    NativeBridge::mRankConnection = c.state;
    NativeBridge::mAchievementsLoaded = c.achievementsLoaded;
    NativeBridge::mAdLoaded = c.adLoaded;
    // Set for each row, with different texts, so an argument in a post shows which field it came
    // from: board-7 from the leaderboard, inter-3 from the interstitial.
    NativeBridge::mLeaderboard = "board-7";
    NativeBridge::mAdInterstitial = "inter-3";
    c.call();
    // Compares method, arguments and order together; a post too many fails just like one that is
    // missing.
    EXPECT_EQ(activity->Posts(), c.expected);
}

const State kOff = State::Disconnected;
const State kOn = State::Connected;

INSTANTIATE_TEST_SUITE_P(
    Table, Outgoing,
    ::testing::Values(
        OutgoingCase{"GetInternalPath", kOff, false, false, NativeBridge::GetInternalPath, {{"GetInternalPath", {}}}},
        OutgoingCase{"GetExternalPath", kOff, false, false, NativeBridge::GetExternalPath, {{"GetExternalPath", {}}}},
        OutgoingCase{"AdInterstitialInit",
                     kOff,
                     false,
                     false,
                     NativeBridge::AdInterstitialInit,
                     {{"AdInterstitialInit", {"inter-3"}}}},
        OutgoingCase{"AdInterstitialShow_not_loaded", kOn, true, false, NativeBridge::AdInterstitialShow, {}},
        OutgoingCase{"AdInterstitialShow_loaded_sends_once",
                     kOff,
                     false,
                     true,
                     [] {
                         // The first call clears mAdLoaded, so the second finds the gate shut and
                         // a single post results.
                         NativeBridge::AdInterstitialShow();
                         NativeBridge::AdInterstitialShow();
                     },
                     {{"AdInterstitialShow", {}}}},
        OutgoingCase{"RankConnect_twice",
                     kOff,
                     false,
                     false,
                     [] {
                         // Connecting has no gate of its own: a second request is sent even though
                         // the state is Connecting already.
                         NativeBridge::RankConnect();
                         NativeBridge::RankConnect();
                     },
                     {{"GooglePlayConnect", {}}, {"GooglePlayConnect", {}}}},
        OutgoingCase{"RankDisconnect", kOn, false, false, NativeBridge::RankDisconnect, {{"GooglePlayDisconnect", {}}}},
        OutgoingCase{
            "ShowLeaderboards", kOff, false, false, NativeBridge::ShowLeaderboards, {{"ShowLeaderboards", {}}}},
        OutgoingCase{
            "ShowLeaderboard", kOff, false, false, NativeBridge::ShowLeaderboard, {{"ShowLeaderboard", {"board-7"}}}},
        OutgoingCase{"SubmitScore_connected",
                     kOn,
                     false,
                     false,
                     [] { NativeBridge::SubmitScore(-42); },
                     {{"SubmitScore", {"board-7", "-42"}}}},
        OutgoingCase{
            "SubmitScore_connecting", State::Connecting, true, false, [] { NativeBridge::SubmitScore(1); }, {}},
        OutgoingCase{"SubmitScore_disconnected", kOff, true, false, [] { NativeBridge::SubmitScore(1); }, {}},
        OutgoingCase{
            "ShowAchievements", kOff, false, false, NativeBridge::ShowAchievements, {{"ShowAchievements", {}}}},
        OutgoingCase{"SetAchievement",
                     kOff,
                     false,
                     false,
                     [] { NativeBridge::SetAchievement("t1", 55); },
                     {{"SetAchievement", {"t1", "55"}}}},
        OutgoingCase{"SubmitAchievement_connected_and_loaded",
                     kOn,
                     true,
                     false,
                     [] { NativeBridge::SubmitAchievement("t1", 100); },
                     {{"SubmitAchievement", {"t1", "100"}}}},
        OutgoingCase{
            "SubmitAchievement_not_loaded", kOn, false, false, [] { NativeBridge::SubmitAchievement("t1", 100); }, {}},
        OutgoingCase{"SubmitAchievement_loaded_but_connecting",
                     State::Connecting,
                     true,
                     false,
                     [] { NativeBridge::SubmitAchievement("t1", 100); },
                     {}},
        OutgoingCase{
            "SubmitAchievements", kOff, false, false, NativeBridge::SubmitAchievements, {{"SubmitAchievements", {}}}},
        OutgoingCase{"RevealAchievement",
                     kOff,
                     false,
                     false,
                     [] { NativeBridge::RevealAchievement("t9"); },
                     {{"RevealAchievement", {"t9"}}}},
        OutgoingCase{"BridgePlatform_without_android_name",
                     kOn,
                     true,
                     true,
                     [] { NativeBridge::BridgePlatform("", "GameCenterConnect", {}); },
                     {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BridgeTest, ConnectAndDisconnectSetTheStateBeforeSending) {
    std::vector<State> seen;
    // The handler reads the state at the moment it fires, so seen shows that the new value is
    // stored before the event goes out.
    NativeBridge::SetEventRankConnectionChange([&] { seen.push_back(NativeBridge::mRankConnection); });
    NativeBridge::RankConnect();
    EXPECT_EQ(NativeBridge::mRankConnection, State::Connecting);
    EXPECT_FALSE(NativeBridge::IsRankConnected()) << "connecting is not connected";
    NativeBridge::RankDisconnect();
    EXPECT_EQ(seen, (std::vector<State>{State::Connecting, State::Disconnected}));
}

// One row is a message from the host and the state and flags expected after the next frame. Since
// each row begins at Connecting, a result of Connecting means the message left the connection
// alone.
struct IncomingCase {
    const char* name;
    const char* method;
    const char* text;
    State state;
    bool achievementsLoaded;
    bool adLoaded;
};

class Incoming : public BridgeTest, public ::testing::WithParamInterface<IncomingCase> {};

TEST_P(Incoming, AnAnswerFromTheActivityThreadActsOnTheNextFrame) {
    const IncomingCase& c = GetParam();
    Start();
    // Connecting differs from both states a rank message can lead to here, so a row can tell "set
    // to Disconnected" from "not touched".
    NativeBridge::SetConnection(State::Connecting);
    // Answer joins its thread before it returns. The message has therefore been handed over by
    // now, and the check that nothing has changed yet is not a matter of timing.
    activity->Answer(c.method, c.text);
    EXPECT_EQ(NativeBridge::mRankConnection, State::Connecting) << "nothing happens on the host's thread";
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(NativeBridge::mRankConnection, c.state);
    EXPECT_EQ(NativeBridge::mAchievementsLoaded, c.achievementsLoaded);
    EXPECT_EQ(NativeBridge::mAdLoaded, c.adLoaded);
}

const State kWait = State::Connecting;

// Matching is exact for text and method alike: a lower-case c, a trailing space, an empty text or
// the name onrank all leave Connecting in place. Unavailable ends in Disconnected, just as a plain
// disconnect does. AchievementsLoaded and InterstitialLoaded set their own flag and keep the
// connection as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, Incoming,
    ::testing::Values(IncomingCase{"rank_connected", "onRank", "Connected", kOn, false, false},
                      IncomingCase{"rank_connected_wrong_case", "onRank", "connected", kWait, false, false},
                      IncomingCase{"rank_disconnected", "onRank", "Disconnected", kOff, false, false},
                      IncomingCase{"rank_unavailable", "onRank", "Unavailable", kOff, false, false},
                      IncomingCase{"rank_achievements", "onRank", "AchievementsLoaded", kWait, true, false},
                      IncomingCase{"rank_other", "onRank", "Connected ", kWait, false, false},
                      IncomingCase{"rank_empty", "onRank", "", kWait, false, false},
                      IncomingCase{"google_play", "onGooglePlay", "Connected", kOn, false, false},
                      IncomingCase{"game_center", "onGameCenter", "Unavailable", kOff, false, false},
                      IncomingCase{"method_wrong_case", "onrank", "Connected", kWait, false, false},
                      IncomingCase{"ad_loaded", "onAd", "InterstitialLoaded", kWait, false, true},
                      IncomingCase{"ad_wrong_case", "onAd", "interstitialLoaded", kWait, false, false},
                      IncomingCase{"unknown_method", "onSomething", "Connected", kWait, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BridgeTest, PathsAreStored) {
    Start();
    activity->Answer("onInternalPath", "/data/inner");
    activity->Answer("onExternalPath", "/sdcard/outer");
    // A single step delivers both waiting answers.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(NativeBridge::mInternalPath, "/data/inner");
    EXPECT_EQ(NativeBridge::mExternalmPath, "/sdcard/outer");
}

TEST_F(BridgeTest, EventsFireInTheirOrders) {
    std::vector<std::string> fired;
    // Registered before Start, so that the events of the component's own start are caught as well.
    NativeBridge::SetEventActivate([&] { fired.push_back("Activate"); });
    NativeBridge::SetEventRankConnected([&] { fired.push_back("RankConnected"); });
    NativeBridge::SetEventRankConnectionChange([&] { fired.push_back("Change"); });
    NativeBridge::SetEventAchievementsLoaded([&] { fired.push_back("AchievementsLoaded"); });
    Start();
    EXPECT_EQ(fired, (std::vector<std::string>{"Change", "Activate"}));
    fired.clear();
    activity->Answer("onRank", "Connected");
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"Change", "RankConnected"}));
    fired.clear();
    activity->Answer("onRank", "AchievementsLoaded");
    world.Step(1.0f / 60.0f);
    // Loading the achievements does not alter the connection, so no Change is reported beside it.
    EXPECT_EQ(fired, (std::vector<std::string>{"AchievementsLoaded"}));
}

TEST_F(BridgeTest, AHandlerReplacesTheOneBeforeAndMayReplaceItselfWhileItRuns) {
    int first = 0, second = 0, third = 0;
    NativeBridge::SetEventRankConnected([&] { ++first; });
    NativeBridge::SetEventRankConnected([&] {
        ++second;
        // This assignment happens while the old handler is still running. The bridge must
        // therefore not run a handler out of the very slot being overwritten, or its captures
        // would disappear beneath it.
        NativeBridge::SetEventRankConnected([&] { ++third; });
    });
    // Called directly on the test's thread, which needs neither the host nor a bridge object. The
    // first call runs the second handler, which installs the third; the second call runs that one,
    // although the state was Connected already.
    NativeBridge::onRank("Connected");
    NativeBridge::onRank("Connected");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1);
}

TEST_F(BridgeTest, AchievementsLoadedWhileDisconnectedStaysDisconnectedAndKeepsTheFlagThroughReconnects) {
    NativeBridge::onRank("AchievementsLoaded");
    EXPECT_EQ(NativeBridge::mRankConnection, State::Disconnected);
    NativeBridge::onRank("Connected");
    NativeBridge::onRank("Disconnected");
    NativeBridge::onRank("Connected");
    // SubmitAchievement needs a connection and the loaded flag. That the post goes out shows the
    // flag from the first answer has outlived the disconnect in between.
    NativeBridge::SubmitAchievement("t", 7);
    EXPECT_EQ(activity->Posts(), (Posts{{"SubmitAchievement", {"t", "7"}}}));
}

TEST_F(BridgeTest, AConnectedAnsweredBeforeTheFirstFrameSurvivesTheStart) {
    // No bridge object exists yet, so the answer has to wait until Start creates its receiver, and
    // the component's start must not undo it afterwards.
    activity->Answer("onRank", "Connected");
    Start();
    EXPECT_EQ(NativeBridge::mRankConnection, State::Connected);
}

TEST_F(BridgeTest, WithoutAHostEveryCallWarnsOnceAndConnectingStays) {
    engine::NativeCalls::SetHost(nullptr);
    Start();
    engine::LogCapture log;
    NativeBridge::RankConnect();
    NativeBridge::ShowAchievements();
    // Thirty more frames would expose a retry or a repeated warning; the count below stays at one
    // warning for each of the two calls.
    world.StepFrames(30);
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 2);
    EXPECT_TRUE(log.Contains("GooglePlayConnect"));
    // Without a host no answer arrives, and the bridge has no timeout within these frames that
    // would end the attempt.
    EXPECT_EQ(NativeBridge::mRankConnection, State::Connecting);
}

TEST_F(BridgeTest, ARefusedCallIsLoggedAsAWarningAndKeepsTheStateSetBefore) {
    activity->Refuse("the activity is gone");
    NativeBridge::mAdLoaded = true;
    engine::LogCapture log;
    NativeBridge::AdInterstitialShow();
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "the activity is gone"));
    // The flag is cleared although the host refused the post, so another show sends nothing until
    // InterstitialLoaded arrives again.
    EXPECT_FALSE(NativeBridge::mAdLoaded);
}

TEST_F(BridgeTest, TheDesktopHostAnswersASignInWithUnavailableOnTheNextFrame) {
    engine::NativeCalls::SetHost(std::make_shared<DesktopActivity>());
    Start();
    engine::LogCapture log;
    NativeBridge::RankConnect();
    NativeBridge::ShowLeaderboard();
    // The answer does not come from inside RankConnect, so callers see Connecting for the rest of
    // the frame, as they would with a phone's host.
    EXPECT_EQ(NativeBridge::mRankConnection, State::Connecting);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(NativeBridge::mRankConnection, State::Disconnected);
    EXPECT_TRUE(log.Lines().empty()) << "the desktop takes every call";
}

TEST_F(BridgeTest, TheHostsMessageIsLoggedEscapedAndCut) {
    engine::LogCapture log;
    // Newline, tab and control byte come out as visible escapes, which keeps one message on one
    // log line.
    NativeBridge::onMessage("line one\nFAKE: line two\t\x01");
    // The limit of 512 counts the text that is kept; the three dots come on top of it.
    NativeBridge::onMessage(std::string(2000, 'a'));
    // 511 bytes and the letter's two make 513, one over the limit. A cut at 512 would keep the
    // first half of the letter, so the cut moves back to 511.
    NativeBridge::onMessage(std::string(511, 'b') + "\xC3\xA9");  // a two-byte letter across the limit
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "line one\\nFAKE: line two\\t\\x01");
    EXPECT_EQ(log.Lines()[1].text, std::string(512, 'a') + "...");
    EXPECT_EQ(log.Lines()[2].text, std::string(511, 'b') + "...") << "no half letter";
}

// Connects the game's real statistics to a bridge whose gates are open: ids in the settings,
// achievements loaded, the component started and the host's two answers delivered.
class BridgeStatistics : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Both ids are written before the achievements load and the bridge starts, so they are
        // already there whenever either of them reads its settings.
        engine::Settings::Set("trophy.Cash", "cash-trophy");
        engine::Settings::Set("bridge.leaderboard_id", "board-1");
        bh::testing::StartState();
        Achievement::Load();
        Start();
        activity->Answer("onRank", "Connected");
        activity->Answer("onRank", "AchievementsLoaded");
        world.Step(1.0f / 60.0f);
        // Drops whatever was posted during set-up, so the tests see only what their own Player
        // calls cause.
        activity->Clear();
    }
};

TEST_F(BridgeStatistics, ThreePayoutsOfFiftySubmitTheirPercentThreeTimes) {
    // Three payouts make three posts although each carries the same "0": an unchanged percent is
    // not filtered out.
    for (int i = 0; i < 3; ++i) Player::SetCash(50);
    const Posts once{{"SubmitAchievement", {"cash-trophy", "0"}}};
    EXPECT_EQ(activity->Posts(), (Posts{once[0], once[0], once[0]}));
}

TEST_F(BridgeStatistics, OnlyARisingHighScoreIsSubmitted) {
    Player::SetPoints(30);
    // Only the score posts are kept, so achievement posts caused by the same points would not
    // disturb the comparison.
    Posts scores;
    for (const auto& post : activity->Posts())
        if (post.method == "SubmitScore") scores.push_back(post);
    EXPECT_EQ(scores, (Posts{{"SubmitScore", {"board-1", "30"}}}));
    activity->Clear();
    Player::SetCash(50);  // counts a statistic; the score stays where it was
    // A payout goes on posting achievements, so the check looks at method names and does not
    // expect an empty list.
    for (const auto& post : activity->Posts()) EXPECT_NE(post.method, "SubmitScore");
}

}  // namespace
}  // namespace game::test
