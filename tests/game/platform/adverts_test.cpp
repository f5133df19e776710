/*
 * Exercises the Adverts component from both sides of its SDK. In the first half a scripted SDK
 * records the calls it receives and a test fires the stored listeners by hand; in the second half
 * the main scene runs with the local provider and real widgets are tapped. Either way the SDK is
 * installed before the scene is built, because set-up already calls it. A successful init
 * registers the ad listeners, and the reward listener then adds coins and counts the statistic.
 * Both fixtures declare the provider before the world, so the world is destroyed first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/ui/Text.h"
#include "game/platform/LocalAdvertProvider.h"
#include "game/ui/Interface.h"
#include "tests/game/platform/PlatformFixture.h"
#include "tests/support/GameStart.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

// Records what the component asks of it and raises events when told.
class ScriptedSdk final : public AdvertSdk {
public:
    // Holds method names in call order, so one comparison checks which calls were made and in what
    // sequence. The loaded queries and LogTag leave no entry, which lets a test demand an empty
    // list even after the component has asked whether a video is loaded.
    std::vector<std::string> calls;
    AdvertBuildConfig config;
    bool rewardedLoaded = true;
    InitListener init;
    Listener rewardOpened, rewardClosed, reward;
    ErrorListener rewardError;
    Listener interstitialOpened, interstitialClosed;
    ErrorListener interstitialError;

    void SetInitializationListener(InitListener l) override {
        calls.push_back("SetInitializationListener");
        // Kept and not called, so initialization finishes only when a test invokes init with the
        // result it wants.
        init = std::move(l);
    }
    void SetBuildConfig(const AdvertBuildConfig& c) override {
        calls.push_back("SetBuildConfig");
        config = c;
    }
    void Initialize() override { calls.push_back("Initialize"); }
    int UserAge() override {
        // Recorded so that the exact list comparisons below fail if the component asks for an age.
        calls.push_back("UserAge");
        return 31;
    }
    void SetInterstitialListeners(Listener o, Listener c, ErrorListener e) override {
        calls.push_back("SetInterstitialListeners");
        interstitialOpened = std::move(o), interstitialClosed = std::move(c), interstitialError = std::move(e);
    }
    void SetRewardedListeners(Listener o, Listener c, Listener r, ErrorListener e) override {
        calls.push_back("SetRewardedListeners");
        rewardOpened = std::move(o), rewardClosed = std::move(c), reward = std::move(r), rewardError = std::move(e);
    }
    // Fixed at false, so the component's ShowInterstitial can only take its not-cached path in
    // these tests.
    bool IsInterstitialLoaded() override { return false; }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    bool IsRewardedVideoLoaded() override { return rewardedLoaded; }
    void ShowRewardedVideo() override { calls.push_back("ShowRewardedVideo"); }
    std::string_view LogTag() const override { return "[Sdk] "; }

    // Skips a listener that was never registered. The failed-init test depends on this, because
    // reward is still empty there.
    static void Raise(const Listener& l) {
        if (l) l();
    }
};

class AdvertsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A reward also counts into Achievement::mCoins, which a test below dereferences, so the
        // achievements are loaded before any reward can be raised.
        AchievementData::Init();
        Achievement::Load();
        Adverts::SetSdk(sdk);
    }
    // Builds a scene with just this component and steps one frame; by the time it returns, the
    // set-up calls have reached the SDK. The pointer belongs to an object in world and must not be
    // used after it.
    Adverts* Start() {
        Adverts* adverts = nullptr;
        world.BuildScene(
            "Main", [&](engine::Scene&) { adverts = engine::GameObject::Create("Adverts")->AddComponent<Adverts>(); });
        world.Step(1.0f / 60.0f);
        return adverts;
    }
    std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
    engine::World world;
};

TEST_F(AdvertsTest, SetUpRunsInOrderWithThePrivacyColoursAndThenBecomesTheInstance) {
    // Has to be set before Start, because set-up puts the key into the build config.
    engine::Settings::Set("adverts.app_key", "key-secret-123");
    engine::LogCapture log;
    Adverts* adverts = Start();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"SetInitializationListener", "SetBuildConfig", "Initialize"}));
    using engine::Color;
    const AdvertPrivacyConfig colours{Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(0, 0, 0, 1),
                                      Color(1, 1, 1, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
    EXPECT_EQ(sdk->config, (AdvertBuildConfig{"key-secret-123", true, true, colours}));
    EXPECT_EQ(Adverts::instance.Get(), adverts);
    sdk->init(true, {"none", 0});
    // The capture was opened before Start, so it spans the set-up as well as the init answer.
    EXPECT_FALSE(log.Contains("key-secret-123")) << "the app key is never logged";
}

TEST_F(AdvertsTest, TheInitHandlerLogsTheResultAsksNoAgeAndRegistersInterstitialsFirst) {
    Start();
    engine::LogCapture log;
    // Drops the three set-up entries, leaving only what the init handler does.
    sdk->calls.clear();
    sdk->init(true, {"ok", 0});
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"SetInterstitialListeners", "SetRewardedListeners"}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[Sdk] OnSdkInitializedEvent, success:True, error: Code: 0, Message: ok");
}

TEST_F(AdvertsTest, AFailedInitRegistersNothingSoLaterRewardsPayNothing) {
    Start();
    engine::LogCapture log;
    sdk->calls.clear();
    sdk->init(false, {"no network", 7});
    EXPECT_TRUE(sdk->calls.empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Info,
                        "[Sdk] OnSdkInitializedEvent, success:False, error: Code: 7, Message: no network"));
    // No listener was registered, so nothing runs and the balance stays at the 5 coins a player
    // starts with.
    ScriptedSdk::Raise(sdk->reward);
    EXPECT_EQ(Player::mCoins, 5);
}

TEST_F(AdvertsTest, EachRewardPaysFiftyAndCountsTheStatistic) {
    Start();
    sdk->init(true, {});
    engine::LogCapture log;
    ScriptedSdk::Raise(sdk->reward);
    ScriptedSdk::Raise(sdk->reward);
    // Two rewards of 50 on top of the 5 starting coins give 105, while the statistic counts only
    // what was earned and reads 100.
    EXPECT_EQ(Player::mCoins, 5 + 100);
    EXPECT_EQ(Achievement::mCoins->mCount, 100);
    EXPECT_EQ(log.Count("[Sdk] Rewarded ad received reward"), 2);
}

TEST_F(AdvertsTest, AVideoClosedWithoutARewardPaysNothing) {
    Start();
    sdk->init(true, {});
    engine::LogCapture log;
    ScriptedSdk::Raise(sdk->rewardOpened);
    ScriptedSdk::Raise(sdk->rewardClosed);
    EXPECT_EQ(Player::mCoins, 5);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "[Sdk] Rewarded ad opened"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "[Sdk] Rewarded ad closed"));
}

TEST_F(AdvertsTest, ASecondSetUpStillPaysOncePerReward) {
    Start();
    sdk->init(true, {});
    // The second success registers the listeners again. They replace the earlier ones instead of
    // joining them, so one reward gives 5 + 50 = 55 and not 105.
    sdk->init(true, {});
    ScriptedSdk::Raise(sdk->reward);
    EXPECT_EQ(Player::mCoins, 5 + 50);
}

TEST_F(AdvertsTest, ShowingWithoutALoadedVideoWritesExactlyOneLine) {
    Adverts* adverts = Start();
    sdk->rewardedLoaded = false;
    sdk->calls.clear();
    engine::LogCapture log;
    adverts->ShowRewardBasedVideo();
    adverts->ShowInterstitial();
    EXPECT_TRUE(sdk->calls.empty());
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "[Sdk] Reward video ad has not been cached.");
    EXPECT_EQ(log.Lines()[1].text, "[Sdk] Interstitial ad has not been cached.");
    // With a video loaded the same call passes through to the SDK, and the refused attempts above
    // are not made up for: the list holds one entry.
    sdk->rewardedLoaded = true;
    adverts->ShowRewardBasedVideo();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"ShowRewardedVideo"}));
}

TEST_F(AdvertsTest, ErrorEventsLogTheirTextForm) {
    Start();
    sdk->init(true, {});
    engine::LogCapture log;
    // These listeners exist only after a successful init. The error is built as message then code,
    // while its text form prints the code first.
    sdk->rewardError({"no fill", 3});
    sdk->interstitialError({"timeout", 4});
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "[Sdk] Rewarded ad error - Code: 3, Message: no fill"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "[Sdk] Interstitial ad error - Code: 4, Message: timeout"));
}

// The whole game, headless, with the desktop's provider: the player watches
// the stand-in video and closes it.
class LocalVideo : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        provider = std::make_shared<LocalAdvertProvider>();
        // Installed before the scene loads, so that the set-up of the scene's own Adverts
        // component reaches this provider.
        Adverts::SetSdk(provider);
        content::RegisterScenes();
        // A player past the guided tutorial, as every test here plays.
        bh::testing::WritePastTutorial();
        world.LoadScene(content::kMainScene);
        world.StepFrames(3);
        // The tests dereference Adverts::instance directly. A failed ASSERT in SetUp makes gtest
        // skip the test body, so they never do that on an empty instance.
        ASSERT_TRUE(Adverts::instance);
        ASSERT_TRUE(provider->Initialized());
    }
    // Reads the number the player sees and not Player::mCoins, which brings the step from reward
    // to top bar under test as well.
    std::string CoinsShown() {
        auto* text = bh::testing::FindWidget(world, "Canvas/PanelTop/Coins/Count")->GetComponent<engine::Text>();
        return text->GetText();
    }
    // Real seconds on the game's unscaled clock.
    void Seconds(float s) { world.StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    std::shared_ptr<LocalAdvertProvider> provider;
    engine::World world;
};

TEST_F(LocalVideo, WatchedToTheEndPaysFiftyOnTheTopBar) {
    EXPECT_FALSE(provider->IsRewardedVideoLoaded()) << "ready a second after set-up";
    Seconds(1.0f);
    ASSERT_TRUE(provider->IsRewardedVideoLoaded());
    const std::string before = CoinsShown();
    Adverts::instance->ShowRewardBasedVideo();
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(bh::testing::FindWidget(world, "AdvertStandIn/Layer")->ActiveInHierarchy());
    // The layer takes every touch: the coin button under it does not react.
    EXPECT_EQ(bh::testing::TapWidget(world, "Canvas/PanelTop/ButtonCoins").hitName, "Layer");
    // Five seconds are enough to count as watched at the default length; the early-close test
    // below stops after three and earns nothing.
    Seconds(5.0f);
    ASSERT_TRUE(bh::testing::TapWidget(world, "AdvertStandIn/Layer/ButtonClose"));
    EXPECT_EQ(before, "5");
    EXPECT_EQ(CoinsShown(), "55");
    EXPECT_FALSE(bh::testing::FindWidget(world, "AdvertStandIn/Layer")->ActiveInHierarchy());
    EXPECT_FALSE(provider->IsRewardedVideoLoaded()) << "the next one is ready a second after the close";
    Seconds(1.0f);
    EXPECT_TRUE(provider->IsRewardedVideoLoaded());
}

TEST_F(LocalVideo, ClosedEarlyPaysNothing) {
    Seconds(1.0f);
    Adverts::instance->ShowRewardBasedVideo();
    Seconds(3.0f);
    ASSERT_TRUE(bh::testing::TapWidget(world, "AdvertStandIn/Layer/ButtonClose"));
    // Runs on to six seconds after the start, past the time a full video needs, so a reward
    // arriving late would still be noticed.
    Seconds(3.0f);
    EXPECT_EQ(CoinsShown(), "5");
    EXPECT_EQ(Player::mCoins, 5);
}

TEST_F(LocalVideo, TheVideoRunsOnRealTimeAndItsLengthIsASetting) {
    // Set after the scene has loaded, so the length takes effect only if the provider reads it
    // later than its own set-up.
    engine::Settings::Set("adverts.video_seconds", "2");
    Seconds(1.0f);
    Adverts::instance->ShowRewardBasedVideo();
    engine::Time::SetTimeScale(0.0f);  // a paused game clock changes nothing
    // 2 * 60 + 0.5 is cut to 120 frames, exactly the configured length, and that already earns the
    // reward: 5 + 50 = 55.
    Seconds(2.0f);
    ASSERT_TRUE(bh::testing::TapWidget(world, "AdvertStandIn/Layer/ButtonClose"));
    EXPECT_EQ(Player::mCoins, 55);
}

}  // namespace
}  // namespace game::test
