// The edges of the developer tools, the options, the game settings, the
// leaderboard panel, the credits and the coin screens, played through the
// canvas. The leaderboard's connection is the bridge's, set here; a host that
// records the bridge's calls stands for the phone's activity, and an
// advertising SDK double plays each asked-for video to its reward at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/scene/NativeCalls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Achievement.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/orders/Order.h"
#include "game/platform/Adverts.h"
#include "game/platform/NativeBridge.h"
#include "game/screens/PanelCoins.h"
#include "game/screens/PanelGameSettings.h"
#include "game/screens/PanelOptions.h"
#include "game/screens/PanelTest.h"
#include "game/ui/Dialogs.h"
#include "tests/game/screens/MenusFixture.h"

namespace bhtest {
namespace {

using game::Interface;
using game::NativeBridge;
using game::PanelMain;
using game::Player;
using game::RankConnectionState;

// The activity: records every method the bridge posts.
class Activity final : public engine::NativeHost {
public:
    // Names are kept in the order they were posted. The record starts empty for each test, because
    // GoogleTest builds a new fixture object, and with it a new activity, per test.
    std::vector<std::string> methods;
    // Stores the method's name and drops the rest of the call, so a test can tell which call was
    // made and how often, but not with what arguments. The empty reply means nothing comes back
    // from the phone: a state that changes after a call was changed by the game or by the test.
    std::string Post(const engine::NativeCall& call) override {
        methods.push_back(call.method);
        return {};
    }
    // Counts exact matches of the whole name; a name that was not posted gives 0, which the tests
    // use to show that a call was not made.
    int Count(std::string_view method) const {
        return static_cast<int>(std::count(methods.begin(), methods.end(), method));
    }
};

// Plays every video it is asked for to its end and its reward.
class RewardSdk final : public game::AdvertSdk {
public:
    // The answer to whether a video is ready. A test that wants none clears it before the adverts
    // start.
    bool loaded = true;
    int shown = 0;
    void SetInitializationListener(InitListener l) override { init = std::move(l); }
    void SetBuildConfig(const game::AdvertBuildConfig&) override {}
    // Reports success inside the call itself, so a listener must be set before this runs; without
    // one the result is simply lost.
    void Initialize() override {
        if (init) init(true, {});
    }
    int UserAge() override { return 0; }
    void SetInterstitialListeners(Listener, Listener, ErrorListener) override {}
    // Keeps the three listeners that a successful video needs. The error listener is dropped, so
    // this double cannot play a failed video.
    void SetRewardedListeners(Listener o, Listener c, Listener r, ErrorListener) override {
        opened = std::move(o), closed = std::move(c), reward = std::move(r);
    }
    bool IsInterstitialLoaded() override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedVideoLoaded() override { return loaded; }
    // Runs the whole video inside the call, in the order opened, reward, closed, so the coins are
    // already paid when the tap that asked for it returns. An unset listener is skipped. The loop
    // goes over pointers so that the stored callables are used in place and not copied.
    void ShowRewardedVideo() override {
        ++shown;
        for (const Listener* l : {&opened, &reward, &closed})
            if (*l) (*l)();
    }
    std::string_view LogTag() const override { return "[Sdk] "; }

private:
    InitListener init;
    Listener opened, closed, reward;
};

// The bridge, the adverts, the native host and the time scale are static state that outlives a
// test, so the fixture resets the first two on both sides of a test and puts the other two back
// afterwards. The doubles are shared pointers because the engine and the adverts hold them as well
// as the test.
class Edges : public MenusTest {
protected:
    // The recording host goes in last, so its list holds nothing that was posted during the set-up
    // before it.
    void SetUp() override {
        MenusTest::SetUp();
        NativeBridge::Reset();
        game::Adverts::Reset();
        engine::NativeCalls::SetHost(mActivity);
    }
    // Undoes this class's own statics before the base takes its world down. The time scale matters
    // here: the credits test leaves it at 0 and one frame rate row at 20, and either would change
    // how the next test's frames run.
    void TearDown() override {
        engine::NativeCalls::Reset();
        NativeBridge::Reset();
        game::Adverts::Reset();
        game::Adverts::SetSdk(nullptr);
        engine::Time::SetTimeScale(1.0f);
        MenusTest::TearDown();
    }
    // With the advert component in the scene, over the SDK double.
    void StartWithAdverts() {
        // The SDK is set before the scene is built, so it is already there when the advert
        // component comes to life. The component is added through Build's callback, and two frames
        // then let it and the screens start, as Start does for the plain canvas.
        game::Adverts::SetSdk(mSdk);
        Build([](engine::GameObject*) { engine::GameObject::Create("Adverts")->AddComponent<game::Adverts>(); });
        Frames(2);
    }
    // Leaves the test on the options' main page, where the entries below PanelOptionsMain can be
    // tapped.
    void Options() {
        Tap("PanelTop/ButtonOptions");
        Settle();
    }
    void TapAndSettle(const std::string& path) {
        Tap(path);
        Settle();
    }
    // The marker stands for a dialog that is not shown, so one comparison checks both that a
    // question is open and what it says, and a mismatch prints which of the two went wrong.
    std::string Question() const { return Active("PanelQuestion") ? TextOf("PanelQuestion/Question") : "<closed>"; }
    // A long sound on the effects source: the screens' Audio::Play taps stay silent over it.
    static void Busy() {
        // 44100 * 30 makes 1,323,000 zero samples, thirty seconds at 44100 a second. The clip is
        // silent but keeps the source busy for longer than the few taps made over it.
        game::Audio::mSound->PlayOneShot(
            std::make_shared<engine::AudioClip>("Long", std::vector<std::int16_t>(44100 * 30, 0)));
    }
    // Neither the lookup nor the cast is checked, so the path must name an existing interface
    // object whose transform is a RectTransform.
    engine::RectTransform* Rect(const std::string& path) const {
        return static_cast<engine::RectTransform*>(Object(path)->transform());
    }

    std::shared_ptr<Activity> mActivity = std::make_shared<Activity>();
    std::shared_ptr<RewardSdk> mSdk = std::make_shared<RewardSdk>();
};

// Options menu ---------------------------------------------------------------------

struct PlatformQuestion {
    // The name becomes the end of the test's name, so it must be unique in the table and use
    // letters, digits and underscores.
    const char* name;
    engine::PlatformKind kind;
    const char* service;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const PlatformQuestion& c, std::ostream* os) { *os << c.name; }

class RankQuestion : public Edges, public ::testing::WithParamInterface<PlatformQuestion> {};

// The running platform alone decides: only Android asks about Google Play.
// Asked while a connection is being made, it asks again, and Yes asks again.
TEST_P(RankQuestion, TheEntryNamesTheRunningPlatformsServiceAndYesAsksToConnect) {
    const PlatformQuestion& c = GetParam();
    // Set before Start so that the screens are built for this platform; the base fixture's
    // TearDown goes back to the desktop.
    engine::Platform::SetKind(c.kind);
    Start();
    // Connecting is neither of the two settled states. The test pins that it is treated like no
    // connection: the entry asks, where Connected would open the panel.
    NativeBridge::SetConnection(RankConnectionState::Connecting);
    Options();
    TapAndSettle("PanelOptions/PanelOptionsMain/Rank");
    EXPECT_EQ(Question(),
              std::string("Do you want to connect to ") + c.service + " to compare your achievements with others?");
    TapAndSettle("PanelQuestion/ButtonOk");
    // The posted method has the same name on all four platforms; the platform changes the
    // question's wording and not the call.
    EXPECT_EQ(mActivity->Count("GooglePlayConnect"), 1) << "another connection request";
    // The recording host gives no answer, so the attempt stays pending after Yes and the
    // leaderboard panel has no reason to open.
    EXPECT_EQ(NativeBridge::mRankConnection, RankConnectionState::Connecting);
    EXPECT_TRUE(Active("PanelOptions/PanelOptionsMain")) << "the panel does not open by itself";
    // The game settings' entry asks the same way.
    TapAndSettle("PanelOptions/PanelOptionsMain/Settings");
    TapAndSettle("PanelOptions/PanelGameSettings/Media/Rank");
    EXPECT_EQ(Question(),
              std::string("Do you want to connect to ") + c.service + " to compare your achievements with others?");
    // The state changes while the connect question is still on the screen. Yes then posts a
    // disconnect although the text asked to connect, which shows that the state is read when the
    // answer comes and not when the question opens.
    NativeBridge::SetConnection(RankConnectionState::Connected);
    TapAndSettle("PanelQuestion/ButtonOk");
    EXPECT_EQ(mActivity->Count("GooglePlayDisconnect"), 1) << "the answer acts on the state at Yes";
}

INSTANTIATE_TEST_SUITE_P(Platforms, RankQuestion,
                         ::testing::Values(PlatformQuestion{"desktop", engine::PlatformKind::Desktop, "Game Center"},
                                           PlatformQuestion{"editor", engine::PlatformKind::Editor, "Game Center"},
                                           PlatformQuestion{"iphone", engine::PlatformKind::IPhone, "Game Center"},
                                           PlatformQuestion{"android", engine::PlatformKind::Android, "Google Play"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Covers the branch without a question: once connected, the entry goes straight to the panel. The
// home button belongs to the page below the menu, so it appears on the way in and is gone again
// after Back.
TEST_F(Edges, ConnectedTheEntryOpensTheLeaderboardPanelWithHomeAndTheMenuNeverShowsIt) {
    Start();
    NativeBridge::SetConnection(RankConnectionState::Connected);
    Options();
    EXPECT_FALSE(Home());
    TapAndSettle("PanelOptions/PanelOptionsMain/Rank");
    EXPECT_EQ(Question(), "<closed>");
    EXPECT_TRUE(Active("PanelOptions/PanelRank"));
    EXPECT_TRUE(Home());
    Back();
    EXPECT_TRUE(Active("PanelOptions/PanelOptionsMain"));
    EXPECT_FALSE(Home());
}

// With the effects source busy, an ordinary tap sound would stay silent, yet the question must
// still open. The long sound is renewed for each entry, so both are tapped over a playing clip.
TEST_F(Edges, TheRankAndSocialEntriesAskWithoutATapWhileASoundPlays) {
    Start();
    Options();
    for (const char* entry : {"Rank", "Facebook"}) {
        Busy();
        // Read after Busy, so the long clip itself cannot show up in the difference.
        const int taps = Taps();
        TapAndSettle(std::string("PanelOptions/PanelOptionsMain/") + entry);
        EXPECT_EQ(Taps(), taps) << entry;
        EXPECT_NE(Question(), "<closed>") << entry;
        // Closes the question so that the next entry is within reach again. The answer's own sound
        // is not checked.
        TapAndSettle("PanelQuestion/ButtonOk");
    }
    // The social entry's Yes does nothing further.
    EXPECT_TRUE(mActivity->methods.size() == 1 && mActivity->methods[0] == "GooglePlayConnect");
}

// Game settings ---------------------------------------------------------------------

struct SettingsQuestion {
    // One combination of platform and connection. The flag is the state before the tap, and it
    // decides both the question's wording and which call Yes posts.
    const char* name;
    engine::PlatformKind kind;
    bool connected;
    const char* question;
};
void PrintTo(const SettingsQuestion& c, std::ostream* os) { *os << c.name; }

class SettingsRank : public Edges, public ::testing::WithParamInterface<SettingsQuestion> {};

// No long sound is played here, so a tap sound from the entry would be counted; the unchanged
// count shows that the entry makes none of its own.
TEST_P(SettingsRank, TheMediaEntryAsksByPlatformAndConnection) {
    const SettingsQuestion& c = GetParam();
    engine::Platform::SetKind(c.kind);
    Start();
    NativeBridge::SetConnection(c.connected ? RankConnectionState::Connected : RankConnectionState::Disconnected);
    // Set in every row, so that a disconnect has something to clear. Connected rows must end with
    // false; in the others the flag stays true, because asking for a connection does not touch it.
    Player::mRank = true;
    Options();
    TapAndSettle("PanelOptions/PanelOptionsMain/Settings");
    const int taps = Taps();
    TapAndSettle("PanelOptions/PanelGameSettings/Media/Rank");
    EXPECT_EQ(Taps(), taps) << "the question's buttons make the sound";
    EXPECT_EQ(Question(), c.question);
    TapAndSettle("PanelQuestion/ButtonOk");
    // Counting the expected method with an exact 1 also catches an answer that is handled twice.
    EXPECT_EQ(mActivity->Count(c.connected ? "GooglePlayDisconnect" : "GooglePlayConnect"), 1);
    EXPECT_EQ(Player::mRank, !c.connected) << "a disconnect clears the stored flag";
}

// Two platforms by two states. The platform picks the service's name, the state picks between
// connect and disconnect, and the rows show that the two choices do not depend on each other.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsRank,
    ::testing::Values(
        SettingsQuestion{"android_off", engine::PlatformKind::Android, false,
                         "Do you want to connect to Google Play to compare your achievements with others?"},
        SettingsQuestion{"android_on", engine::PlatformKind::Android, true,
                         "Do you want to disconnect from Google Play?"},
        SettingsQuestion{"desktop_off", engine::PlatformKind::Desktop, false,
                         "Do you want to connect to Game Center to compare your achievements with others?"},
        SettingsQuestion{"desktop_on", engine::PlatformKind::Desktop, true,
                         "Do you want to disconnect from Game Center?"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Edges, TheSettingsSocialEntryAsksAndEitherAnswerOnlyCloses) {
    Start();
    Options();
    TapAndSettle("PanelOptions/PanelOptionsMain/Settings");
    // The second round opens the same question again, so it also proves that the first answer left
    // the settings page in place and usable.
    for (const char* answer : {"PanelQuestion/ButtonOk", "PanelQuestion/ButtonCancel"}) {
        TapAndSettle("PanelOptions/PanelGameSettings/Media/Facebook");
        EXPECT_EQ(Question(), "Do you want to disconnect from Facebook?");
        TapAndSettle(answer);
        EXPECT_EQ(Question(), "<closed>");
    }
    EXPECT_TRUE(mActivity->methods.empty());
    EXPECT_TRUE(Active("PanelOptions/PanelGameSettings"));
}

TEST_F(Edges, AMovedSliderSavesNothingUntilTheNextSave) {
    Start();
    Options();
    TapAndSettle("PanelOptions/PanelOptionsMain/Settings");
    // Sets the slider's value directly and not by a drag. The new volume reaches the player's data
    // at once, while the save file must still be absent, so memory runs ahead of the disk until
    // something else saves.
    Interface::mPanelGameSettings->mMusic->SetValue(0.9f);
    EXPECT_FLOAT_EQ(Player::mMusic, 0.9f);
    EXPECT_FALSE(std::filesystem::exists(mDir / "Main.dat"));
}

// Leaderboard panel ----------------------------------------------------------------

TEST_F(Edges, YesOnTheDisconnectQuestionReturnsToTheMenuWhichThenAsksToConnect) {
    Start();
    NativeBridge::SetConnection(RankConnectionState::Connected);
    // Set by hand so that the disconnect's clearing of the flag can be seen; the connection state
    // above does not stand in for it.
    Player::mRank = true;
    Options();
    TapAndSettle("PanelOptions/PanelOptionsMain/Rank");
    TapAndSettle("PanelOptions/PanelRank/ButtonDisconnect");
    EXPECT_EQ(Question(), "Do you want to disconnect from Game Center?");
    TapAndSettle("PanelQuestion/ButtonOk");
    EXPECT_TRUE(Active("PanelOptions/PanelOptionsMain"));
    EXPECT_FALSE(Home());
    EXPECT_FALSE(Player::mRank);
    EXPECT_EQ(mActivity->Count("GooglePlayDisconnect"), 1);
    // The entry opens the panel while the state is Connected, so being asked to connect shows that
    // Yes ended the connection on the game's side without waiting for the host, which answers
    // nothing.
    TapAndSettle("PanelOptions/PanelOptionsMain/Rank");
    EXPECT_EQ(Question(), "Do you want to connect to Game Center to compare your achievements with others?");
}

TEST_F(Edges, NoOnTheDisconnectQuestionKeepsThePanelAndTheConnection) {
    Start();
    NativeBridge::SetConnection(RankConnectionState::Connected);
    Options();
    TapAndSettle("PanelOptions/PanelOptionsMain/Rank");
    TapAndSettle("PanelOptions/PanelRank/ButtonDisconnect");
    // No must change nothing at all: the same panel, the same state and no call to the phone.
    TapAndSettle("PanelQuestion/ButtonCancel");
    EXPECT_TRUE(Active("PanelOptions/PanelRank"));
    EXPECT_TRUE(NativeBridge::IsRankConnected());
    EXPECT_EQ(mActivity->Count("GooglePlayDisconnect"), 0);
}

TEST_F(Edges, YesAfterTheConnectionDroppedTouchesNeitherFlagNorBridge) {
    Start();
    NativeBridge::SetConnection(RankConnectionState::Connected);
    Player::mRank = true;
    Options();
    TapAndSettle("PanelOptions/PanelOptionsMain/Rank");
    TapAndSettle("PanelOptions/PanelRank/ButtonDisconnect");
    // The connection goes away between the question and its answer. Yes looks at the state again,
    // finds nothing to disconnect and leaves the stored flag true, but still leads back to the
    // menu.
    NativeBridge::SetConnection(RankConnectionState::Disconnected);
    TapAndSettle("PanelQuestion/ButtonOk");
    EXPECT_TRUE(Player::mRank);
    EXPECT_EQ(mActivity->Count("GooglePlayDisconnect"), 0);
    EXPECT_TRUE(Active("PanelOptions/PanelOptionsMain"));
}

TEST_F(Edges, TheLeaderboardPanelsButtonsActWithoutATapWhileASoundPlays) {
    Start();
    NativeBridge::SetConnection(RankConnectionState::Connected);
    Options();
    TapAndSettle("PanelOptions/PanelOptionsMain/Rank");
    struct Row {
        const char* button;
        const char* method;
    };
    // Both buttons post a call and stay on the panel, so one table serves them. Each round starts
    // its own long sound, and the exact count of 1 shows that the button acted although no tap was
    // heard.
    for (const Row& row :
         {Row{"ButtonLeaderboard", "ShowLeaderboard"}, Row{"ButtonAchievements", "ShowAchievements"}}) {
        Busy();
        const int taps = Taps();
        TapAndSettle(std::string("PanelOptions/PanelRank/") + row.button);
        EXPECT_EQ(Taps(), taps) << row.button;
        EXPECT_EQ(mActivity->Count(row.method), 1) << row.button;
    }
    // The disconnect button is checked apart from the table because it opens a question and posts
    // nothing until that is answered.
    Busy();
    const int taps = Taps();
    TapAndSettle("PanelOptions/PanelRank/ButtonDisconnect");
    EXPECT_EQ(Taps(), taps);
    EXPECT_EQ(Question(), "Do you want to disconnect from Game Center?");
}

TEST_F(Edges, SetStateGivesTheFourImagesOneColourByState) {
    Start();
    struct Row {
        RankConnectionState state;
        engine::Color color;
    };
    // The value 7 in the last row is no named state. It must fall through to white, so an
    // unexpected number from outside leaves the images untinted.
    const Row rows[] = {{RankConnectionState::Connecting, {1.0f, 1.0f, 0.5f, 1.0f}},
                        {RankConnectionState::Connected, {0.5f, 1.0f, 0.5f, 1.0f}},
                        {RankConnectionState::Disconnected, {1.0f, 0.5f, 0.5f, 1.0f}},
                        {static_cast<RankConnectionState>(7), engine::Color::White()}};
    // Neither page has been opened by this test, so the tint must reach images on pages that are
    // not being shown.
    const auto* menu = Interface::mPanelOptionsMain.Get();
    const auto* settings = Interface::mPanelGameSettings.Get();
    for (const Row& row : rows) {
        game::PanelRank::SetState(row.state);
        for (const auto* image : {&menu->mRank, &menu->mRankIcon, &settings->mRank, &settings->mRankIcon})
            EXPECT_EQ((*image)->color, row.color) << static_cast<int>(row.state);
    }
}

// Credits --------------------------------------------------------------------------

TEST_F(Edges, TheCreditsStartBelowAtEveryOpeningAndRestartAWholeViewBelow) {
    Start();
    Options();
    TapAndSettle("PanelOptions/PanelOptionsMain/Credits");
    for (const auto& [text, heading] : {std::pair{"Publisher", "Publisher"}, std::pair{"Team", "Team"},
                                        std::pair{"Music", "Music"}, std::pair{"Special", "Special thanks to"}})
        EXPECT_EQ(TextOf(std::string("PanelOptions/PanelCredits/PanelRect/ScrollRect/") + text), heading);
    engine::RectTransform* block = Rect("PanelOptions/PanelCredits/PanelRect/ScrollRect");
    // The height of the window the text scrolls through; own is the height of the text block
    // itself. The expected distances are built from these two, so the test follows a change of
    // layout or text.
    const float view = Rect("PanelOptions/PanelCredits/PanelRect")->GetRect().height;
    const float own = block->GetRect().height;
    auto* credits = Object("PanelOptions/PanelCredits")->GetComponent<game::PanelMain>();
    // Left and opened again straight away: back at the opening place.
    Back();
    // Selects the page directly and compares before another frame runs, so the expected place is
    // the opening offset itself with no scrolling mixed in.
    PanelMain::SelectChildPanel(credits);
    EXPECT_EQ(block->AnchoredPosition(), engine::Vector2(0.0f, -0.1f * view));
    // Frames of a sixtieth: 50 units a second, up to the first restart and one cycle more.
    const float step = 50.0f / 60.0f;
    // The block restarts when its position passes its own height. From the opening place of -0.1
    // view that is own + 0.1 view; from the restart place of -view it is own + view. With own 600
    // and view 400 the runs are 640 and 1000 units, or 768 and 1200 frames at 5/6 of a unit a
    // frame.
    for (const float distance : {own + 0.1f * view, own + view}) {
        int frames = 0;
        float before = block->AnchoredPosition().y;
        // The limit ends the loop if the block never restarts; the distance check below then fails
        // instead of the test hanging.
        while (frames < 100000) {
            Frames(1);
            ++frames;
            const float y = block->AnchoredPosition().y;
            // The position rises on each frame of a run, so a fall marks the restart. Breaking
            // before the step check keeps the jump back out of it.
            if (y < before) break;
            EXPECT_NEAR(y - before, step, 1e-3f);
            before = y;
        }
        // The restart falls on a whole frame, so the measured distance may be off by up to one
        // frame's step.
        EXPECT_NEAR(static_cast<float>(frames) * step, distance, step) << "frames to the restart";
        EXPECT_EQ(block->AnchoredPosition(), engine::Vector2(0.0f, -view)) << "restarts a whole view below";
    }
    // A paused game stops the scroll where it is.
    Frames(5);
    // Taken after five more frames, so the block is under way and not at its restart place. At
    // normal speed the thirty frames that follow would move it 25 units.
    const engine::Vector2 at = block->AnchoredPosition();
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(block->AnchoredPosition(), at);
}

// Coin screens ---------------------------------------------------------------------

TEST_F(Edges, YesForMoreCoinsWhileTheOptionsAreOpenOpensNothingAndDecidesNothing) {
    Start();
    Options();
    // The purchase reports through one of two callbacks. Both flags staying false shows that it
    // was left undecided, which is different from being refused.
    bool bought = false, refused = false;
    Player::BuyByCoins(
        500, [&] { bought = true; }, [&] { refused = true; });
    Settle();
    EXPECT_EQ(Question(), "You don't have enough Coins! Do you want to purchase more?");
    // The same Yes opens the instant coin screen when no options are open, as the next test shows;
    // here the open options keep it shut.
    TapAndSettle("PanelQuestion/ButtonOk");
    EXPECT_FALSE(Active("PanelCoinsInstant"));
    EXPECT_FALSE(bought || refused);
}

TEST_F(Edges, TheInstantCoinScreensBackOverNoAuctionsOnlyClosesIt) {
    Start();
    bool bought = false, refused = false;
    Player::BuyByCoins(
        500, [&] { bought = true; }, [&] { refused = true; });
    Settle();
    TapAndSettle("PanelQuestion/ButtonOk");
    // The checks that follow would say nothing about a screen that did not open, so the test stops
    // here if it is missing.
    ASSERT_TRUE(Active("PanelCoinsInstant"));
    EXPECT_FALSE(Active("PanelBottom")) << "the instant coin screen shows no bottom bar";
    EXPECT_FALSE(PanelMain::mPanelSelected) << "nor becomes the selected main screen";
    // Closing without a purchase runs neither callback, so code that waits for the outcome of
    // BuyByCoins hears nothing on this path.
    TapAndSettle("PanelCoinsInstant/ButtonClose");
    EXPECT_FALSE(Active("PanelCoinsInstant"));
    EXPECT_FALSE(bought || refused) << "the purchase is neither made nor declined";
    EXPECT_FALSE(BlockPanelActive());
}

TEST_F(Edges, TheBottomBarsBackNeverReachesTheInstantCoinScreen) {
    Start();
    OpenWorkshop();
    Entry("ButtonTools");
    // Shown over the tools page, whose bottom bar stays in reach. Back therefore has two
    // candidates, and it must take the workshop from its tools to its main page and leave the coin
    // screen open.
    Interface::mPanelCoinsInstant->Show();
    Settle();
    ASSERT_TRUE(Active("PanelCoinsInstant"));
    Back();
    EXPECT_TRUE(Active("PanelCoinsInstant"));
    EXPECT_TRUE(Active("PanelWorkshop/PanelWorkshopMain")) << "Back went to the workshop's screen";
}

TEST_F(Edges, EveryTapOnACoinItemAsksForAVideoAndEachRewardPays50) {
    StartWithAdverts();
    Options();
    TapAndSettle("PanelOptions/PanelOptionsMain/Coins");
    // Both counts are taken after the way to the page, so the taps that led there are not part of
    // the difference.
    const int coins = Player::mCoins, taps = Taps();
    for (int i = 0; i < 3; ++i) TapAndSettle("PanelOptions/PanelCoins/CoinItem1");
    EXPECT_EQ(mSdk->shown, 3);
    // Three videos at 50 coins each. The double pays inside the tap, so no wait is needed before
    // reading the balance.
    EXPECT_EQ(Player::mCoins, coins + 150);
    EXPECT_EQ(Taps(), taps + 3);
    EXPECT_EQ(TextOf("PanelTop/Coins/Count"), std::to_string(coins + 150)) << "the top bar shows the count";
    // Two steps, from the coin page to the options menu and from there out of the options, before
    // the instant screen is shown on its own.
    Back();
    Back();
    Interface::mPanelCoinsInstant->Show();
    Settle();
    TapAndSettle("PanelCoinsInstant/CoinItem1");
    // 150 from the options' page and 50 more from the instant screen: both screens pay the same
    // reward for a video.
    EXPECT_EQ(Player::mCoins, coins + 200);
    EXPECT_TRUE(Active("PanelCoinsInstant")) << "nothing on the screen changes";
}

TEST_F(Edges, WithNoVideoLoadedATapIsLoggedAndHeardButPaysNothing) {
    // Must come before the start, so the adverts meet an SDK without a video from their first
    // frame on.
    mSdk->loaded = false;
    StartWithAdverts();
    Interface::mPanelCoinsInstant->Show();
    Settle();
    // Created after the start, so it holds what the tap logs and not the messages of the start-up.
    engine::LogCapture log;
    const int coins = Player::mCoins, taps = Taps();
    TapAndSettle("PanelCoinsInstant/CoinItem1");
    EXPECT_TRUE(log.Contains("has not been cached"));
    EXPECT_EQ(Player::mCoins, coins);
    EXPECT_EQ(Taps(), taps + 1);
    EXPECT_TRUE(Active("PanelCoinsInstant"));
}

TEST_F(Edges, WithoutAnAdvertComponentATapDoesNothingAtAll) {
    // A plain Start leaves out the advert component. Compare the test above: there the tap is
    // heard although no video is ready, while here not even the tap sound is made.
    Start();
    Interface::mPanelCoinsInstant->Show();
    Settle();
    const int coins = Player::mCoins, taps = Taps();
    TapAndSettle("PanelCoinsInstant/CoinItem1");
    EXPECT_EQ(Player::mCoins, coins);
    EXPECT_EQ(Taps(), taps);
}

TEST_F(Edges, TheRefreshAtStartChangesNothingWhateverTheChildren) {
    Start();
    // A child the refresh knows nothing about. It must be neither removed nor hidden, and the
    // count taken after adding it must stay the same.
    engine::GameObject* stranger =
        engine::GameObject::CreateWith<engine::RectTransform>("Stranger", Object("PanelCoinsInstant")->transform());
    const std::size_t children = Object("PanelCoinsInstant")->transform()->ChildCount();
    // The refresh is called both through the interface and on the screen itself; neither call may
    // open the screen.
    Interface::SetCoins();
    Interface::mPanelCoinsInstant->SetCoins();
    EXPECT_EQ(Object("PanelCoinsInstant")->transform()->ChildCount(), children);
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_FALSE(Active("PanelCoinsInstant"));
}

// Test panel -----------------------------------------------------------------------

TEST_F(Edges, ACarButtonMakesALevel100PlayerWithEveryLicenceOutsideTheRules) {
    Start();
    auto* panel = Object("PanelTest")->GetComponent<game::PanelTest>();
    panel->Show();
    Settle();
    // Read before the tap, because the button sets the cash directly: the money must appear on the
    // top bar without counting towards the achievement.
    const int cashStatistic = game::Achievement::mCash->mCount;
    engine::LogCapture log;
    TapAndSettle("PanelTest/Car3Client");
    EXPECT_EQ(Player::mLevel, 100);
    EXPECT_EQ(Player::mCash, 1000000);
    // The top bar groups thousands with dots, so the million is compared as text in that form.
    EXPECT_EQ(TextOf("PanelTop/Cash/Count"), "1.000.000");
    EXPECT_EQ(TextOf("PanelTop/Player/Level"), "100");
    for (const auto& licence : game::Career::mLicences) EXPECT_TRUE(licence->mBought);
    EXPECT_EQ(game::Achievement::mCash->mCount, cashStatistic) << "no statistic follows";
    EXPECT_FALSE(Player::mInfoLevel) << "no level-up follows";
    EXPECT_FALSE(Active("PanelTest"));
    // Without a workshop the order has nowhere to go: not left offered, and said so.
    EXPECT_TRUE(game::Order::mList.empty());
    EXPECT_TRUE(log.Contains("no workshop"));
}

TEST_F(Edges, TheEighthCarButtonDoesNothing) {
    Start();
    auto* panel = Object("PanelTest")->GetComponent<game::PanelTest>();
    panel->Show();
    Settle();
    // Both variants of the eighth button are tapped before the checks, so neither may change a
    // thing. The level and the cash must keep their starting values.
    for (const char* button : {"PanelTest/Car8Client", "PanelTest/Car8Auction"}) TapAndSettle(button);
    EXPECT_EQ(Player::mLevel, 1);
    EXPECT_EQ(Player::mCash, 20000);
    // Index 6 is the seventh licence, counting from 0. The panel also stays open, whereas a
    // working car button closes it.
    EXPECT_FALSE(game::Career::mLicences[6]->mBought);
    EXPECT_TRUE(Active("PanelTest"));
}

TEST_F(Edges, TheEditorKeepsTheTwoEditorButtons) {
    // The platform must be set before the canvas is built, since the panel's editor buttons are
    // kept or dropped by it.
    engine::Platform::SetKind(engine::PlatformKind::Editor);
    Start();
    Object("PanelTest")->GetComponent<game::PanelTest>()->Show();
    Settle();
    EXPECT_TRUE(Active("PanelTest/ButtonTestCar"));
    EXPECT_TRUE(Active("PanelTest/ButtonTestComplete"));
    // Its opener is the editor's test button.
    TapAndSettle("PanelTest/ButtonCancel");
    TapAndSettle("ButtonTest");
    EXPECT_TRUE(Active("PanelTest"));
}

// One steady rate. The frame time is in real seconds and is handed to the world as it is; the rate
// is the first line of the overlay's text.
struct RateCase {
    const char* name;
    float frameTime;
    float timeScale;
    const char* rate;
    engine::Color color;
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class FrameRate : public Edges, public ::testing::WithParamInterface<RateCase> {};

// The editor's overlay, stepped by the world: the real rate whatever the
// time scale, coloured by smoothness, refreshed once an interval.
TEST_P(FrameRate, TheOverlayShowsTheRealRateInItsColour) {
    const RateCase& c = GetParam();
    engine::Platform::SetKind(engine::PlatformKind::Editor);
    Start();
    auto* fps = Object("FPS")->GetComponent<game::FPS>();
    auto* text = Object("FPS")->GetComponent<engine::Text>();
    // Changed after the start, so the screens come up at normal speed and just the measured frames
    // are scaled.
    engine::Time::SetTimeScale(c.timeScale);
    int refreshes = 0;
    // The added 0.5 rounds to the nearest whole number, as the cast alone would cut a quotient
    // such as 179.99 down to 179. A sixtieth gives 180 frames and an eighth gives 24.
    const int frames = static_cast<int>(3.0f / c.frameTime + 0.5f);  // three seconds of real time
    for (int i = 0; i < frames; ++i) {
        // Steps the world itself, because the row chooses its own frame length.
        mWorld->Step(c.frameTime);
        // The overlay's frame counter is back at 0 right after a refresh, so seeing 0 after a step
        // counts one.
        if (fps->frames == 0) ++refreshes;
    }
    EXPECT_EQ(text->GetText().substr(0, text->GetText().find('\n')), c.rate);
    EXPECT_EQ(text->color, c.color);
    // Checked at normal speed alone: three seconds at two refreshes a second make 6, with one to
    // spare for where the intervals fall. The scaled row checks the rate and the colour.
    if (c.timeScale == 1.0f) {
        EXPECT_NEAR(refreshes, 6, 1) << "twice a second";
    }
}

// The rows sit close to both changes of colour: 25 is yellow and a shown 30.00 green, 8 is red and
// a shown 10.00 yellow. The last row runs at twenty times the speed and must still read 60.00.
INSTANTIATE_TEST_SUITE_P(
    Rates, FrameRate,
    ::testing::Values(
        RateCase{"steady_60", 1.0f / 60.0f, 1.0f, "60.00 FPS", {0.0f, 1.0f, 0.0f, 1.0f}},
        RateCase{"at_25_yellow", 1.0f / 25.0f, 1.0f, "25.00 FPS", {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}},
        RateCase{"at_8_red", 1.0f / 8.0f, 1.0f, "8.00 FPS", {1.0f, 0.0f, 0.0f, 1.0f}},
        // The colour follows the rate shown: a steady 30 measures a hair below.
        RateCase{"steady_30_green", 1.0f / 30.0f, 1.0f, "30.00 FPS", {0.0f, 1.0f, 0.0f, 1.0f}},
        RateCase{"steady_10_yellow", 1.0f / 10.0f, 1.0f, "10.00 FPS", {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}},
        RateCase{"time_scale_20_still_real", 1.0f / 60.0f, 20.0f, "60.00 FPS", {0.0f, 1.0f, 0.0f, 1.0f}}),
    [](const auto& row) { return std::string(row.param.name); });

// Windows Phone ----------------------------------------------------------------------

TEST_F(Edges, OnWindowsPhoneTheOptionsHideCoinsRankSocialAndMoreGamesAndTheMediaRow) {
    // The desktop's places first, to compare.
    Start();
    // Kept as plain positions and not as pointers, because the world that owns these objects is
    // destroyed before they are compared.
    std::vector<engine::Vector2> desktop;
    for (const char* row : {"SliderMusic", "SliderSounds", "Graphic"})
        desktop.push_back(Rect(std::string("PanelOptions/PanelGameSettings/") + row)->AnchoredPosition());
    // Replacing the world destroys the desktop's canvas. The panels' static state is reset right
    // after it, before the second Start, so that nothing from the first canvas is carried into the
    // second.
    mWorld = std::make_unique<engine::World>();
    game::Panel::Reset();
    PanelMain::Reset();
    engine::Platform::SetKind(engine::PlatformKind::WindowsPhone);
    Start();
    Options();
    for (const char* hidden : {"Coins", "Rank", "Facebook", "MoreGames"})
        EXPECT_FALSE(Active(std::string("PanelOptions/PanelOptionsMain/") + hidden)) << hidden;
    for (const char* shown : {"Settings", "Credits"})
        EXPECT_TRUE(Active(std::string("PanelOptions/PanelOptionsMain/") + shown)) << shown;
    TapAndSettle("PanelOptions/PanelOptionsMain/Settings");
    EXPECT_FALSE(Active("PanelOptions/PanelGameSettings/Media"));
    // Steps through the stored places in step with the rows, so both loops must name them in the
    // same order. Each row sits 50 units lower here than on the desktop.
    int i = 0;
    for (const char* row : {"SliderMusic", "SliderSounds", "Graphic"})
        EXPECT_EQ(Rect(std::string("PanelOptions/PanelGameSettings/") + row)->AnchoredPosition(),
                  desktop[static_cast<std::size_t>(i++)] + engine::Vector2(0.0f, -50.0f))
            << row;
    // Opened again: moved once, not twice.
    Back();
    // A shift applied at each opening would add up to 100 units by now; the expected place is
    // still 50 below the desktop's.
    TapAndSettle("PanelOptions/PanelOptionsMain/Settings");
    EXPECT_EQ(Rect("PanelOptions/PanelGameSettings/SliderMusic")->AnchoredPosition(),
              desktop[0] + engine::Vector2(0.0f, -50.0f));
}

}  // namespace
}  // namespace bhtest
