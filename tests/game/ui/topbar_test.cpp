// The top bar: the navigation lock levels, the service button's flag, the
// badges, the counters the player's operations refresh and the bonus timer.

#include <string>
#include <vector>

#include "engine/ui/EventTrigger.h"
#include "game/ui/PanelTop.h"
#include "tests/game/ui/UiFixture.h"

namespace bhtest {
namespace {

using game::Interface;
using game::PanelTop;
using game::Player;

// The order must follow PanelTop's button indices, since Usable() looks names up by values such as
// PanelTop::Service. Loops that end at PanelTop::Parking leave the service button out, because it
// has a rule of its own.
constexpr const char* kNav[] = {"ButtonOptions",  "ButtonWorkshop", "ButtonTasks",  "ButtonOrders",
                                "ButtonAuctions", "ButtonParking",  "ButtonService"};

class TopBarTest : public UiFixture {
protected:
    PanelTop* Top() const { return Interface::mPanelTop; }
    // A button counts as usable only if its Button and its EventTrigger are both on; switching off
    // either one makes this false.
    bool Usable(int index) const {
        const std::string path = std::string("PanelTop/") + kNav[index];
        return Get<engine::Button>(path)->Interactable() && Get<engine::EventTrigger>(path)->Enabled();
    }
    bool NavigationUsable() const {
        for (int i = 0; i <= PanelTop::Parking; ++i)
            if (!Usable(i)) return false;
        return Get<engine::Button>("PanelTop")->Interactable();
    }
    // This is not the negation of NavigationUsable(): a bar with some buttons locked and others
    // free fails both, so a half-applied lock can't pass as either state.
    bool NavigationLocked() const {
        for (int i = 0; i <= PanelTop::Parking; ++i)
            if (Usable(i)) return false;
        return !Get<engine::Button>("PanelTop")->Interactable();
    }
};

// One SetButtons() call. In the cases below, force 1 stands for a screen and force 2 for the
// station.
struct LockStep {
    bool enable;
    int force;
};

// The calls to make in order, then the expected mBlockForce and whether the bar can be used; level
// 0 means released.
struct LockCase {
    const char* name;
    std::vector<LockStep> steps;
    int level;
    bool usable;
};

class LockTable : public TopBarTest, public ::testing::WithParamInterface<LockCase> {};

// A request counts only if its force is at least the current level. After {false, 2} the level is
// 2, so {true, 1} is ignored and {true, 2} brings it back to 0.
TEST_P(LockTable, RequestsBelowTheCurrentLevelAreIgnored) {
    const LockCase& c = GetParam();
    Build();
    for (const LockStep& s : c.steps) Top()->SetButtons(s.enable, s.force);
    EXPECT_EQ(Top()->mBlockForce, c.level);
    if (c.usable)
        EXPECT_TRUE(NavigationUsable());
    else
        EXPECT_TRUE(NavigationLocked());
    // The coins button opens a main screen too: it follows the lock.
    EXPECT_EQ(Get<engine::Button>("PanelTop/ButtonCoins")->Interactable(), c.usable);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. In station_release_undoes_any_lock the level is 1 and the release has force 2,
// which is enough, so it ends at 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, LockTable,
    ::testing::Values(LockCase{"start_is_released", {}, 0, true}, LockCase{"screen_locks", {{false, 1}}, 1, false},
                      LockCase{"screen_releases", {{false, 1}, {true, 1}}, 0, true},
                      LockCase{"station_lock_survives_screen_release", {{false, 2}, {true, 1}}, 2, false},
                      LockCase{"station_release_undoes_it", {{false, 2}, {true, 1}, {true, 2}}, 0, true},
                      LockCase{
                          "station_over_screen_then_screen_release", {{false, 1}, {false, 2}, {true, 1}}, 2, false},
                      LockCase{"screen_lock_under_station_is_ignored", {{false, 2}, {false, 1}}, 2, false},
                      LockCase{"release_without_lock", {{true, 1}}, 0, true},
                      LockCase{"station_release_undoes_any_lock", {{false, 1}, {true, 2}}, 0, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TopBarTest, ServiceButtonFollowsTheLockOnlyWhileAServiceRuns) {
    Build();
    EXPECT_FALSE(Usable(PanelTop::Service));
    // A lock and release with no service running must not switch the service button on as a side
    // effect; its icon stays dimmed.
    Top()->SetButtons(false, 1);
    Top()->SetButtons(true, 1);
    EXPECT_FALSE(Usable(PanelTop::Service));
    EXPECT_FLOAT_EQ(Get<engine::Image>("PanelTop/ButtonService/Icon")->color.a, 100.0f / 255.0f);

    // Setting the flag enables the button at once because the bar is free. The flag then outlasts
    // the lock, so the release at force 2 brings the button back without a second call.
    Top()->SetServiceButton(true);
    EXPECT_TRUE(Usable(PanelTop::Service));
    EXPECT_FLOAT_EQ(Get<engine::Image>("PanelTop/ButtonService/Icon")->color.a, 1.0f);
    Top()->SetButtons(false, 2);
    EXPECT_FALSE(Usable(PanelTop::Service));
    Top()->SetButtons(true, 2);
    EXPECT_TRUE(Usable(PanelTop::Service));
}

TEST_F(TopBarTest, LockedButtonsIgnoreTaps) {
    Build();
    Top()->SetButtons(false, 1);
    const int before = Taps();
    Tap("PanelTop/ButtonOrders");
    EXPECT_EQ(Taps(), before);
    Top()->SetButtons(true, 1);
    Tap("PanelTop/ButtonOrders");
    EXPECT_EQ(Taps(), before + 1);
}

TEST_F(TopBarTest, EveryNavigationButtonIsWired) {
    Build();
    // Without this the service button would ignore its tap and the last round of the loop would
    // fail.
    Top()->SetServiceButton(true);
    for (int i = 0; i < PanelTop::kButtonCount; ++i) {
        const int before = Taps();
        Tap(std::string("PanelTop/") + kNav[i]);
        EXPECT_EQ(Taps(), before + 1) << kNav[i];
        // A screen that opened locks the bar until it closes again.
        if (game::PanelMain::mPanelSelected) {
            // As the bottom bar's Back does: the child screen's, else the screen's.
            if (game::PanelMain::mPanelChildSelected)
                game::PanelMain::mPanelChildSelected->Back();
            else
                game::PanelMain::mPanelSelected->Back();
            // The closing has to finish before the next round, as a bar that is still locked would
            // not count the next tap.
            Settle();
        }
    }
}

// Only the orders flag is set, so the tasks and auctions icons must stay white even though
// SetNew() runs for the whole bar.
TEST_F(TopBarTest, OnlyTheFlaggedBadgeTurnsGreen) {
    Build();
    Player::mNewOrders = true;
    Top()->SetNew();
    const engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_EQ(Get<engine::Image>("PanelTop/ButtonOrders/Icon")->color, green);
    EXPECT_EQ(Get<engine::Image>("PanelTop/ButtonTasks/Icon")->color, engine::Color::White());
    EXPECT_EQ(Get<engine::Image>("PanelTop/ButtonAuctions/Icon")->color, engine::Color::White());
}

TEST_F(TopBarTest, PlayerOperationsRefreshTheCounters) {
    Build();
    EXPECT_EQ(TextOf("PanelTop/Cash/Count"), "20.000");
    EXPECT_EQ(TextOf("PanelTop/Coins/Count"), "5");
    EXPECT_EQ(TextOf("PanelTop/Player/Level"), "1");
    EXPECT_EQ(TextOf("PanelTop/Player/Points"), "0/50");
    // These setters add to the current value. Cash goes 20000 + 1234567 = 1254567 and coins 5 - 2
    // = 3. The 60 points use up the 50 that level 1 needs, which leaves 10 towards the 100 of
    // level 2.
    Player::SetCash(1234567);
    Player::SetCoins(-2);
    Player::SetPoints(60);
    EXPECT_EQ(TextOf("PanelTop/Cash/Count"), "1.254.567");
    EXPECT_EQ(TextOf("PanelTop/Coins/Count"), "3");
    EXPECT_EQ(TextOf("PanelTop/Player/Level"), "2");
    EXPECT_EQ(TextOf("PanelTop/Player/Points"), "10/100");
}

TEST_F(TopBarTest, BonusTimerNeverShowsANegativeTime) {
    Build();
    auto* timer = Get<engine::Animator>("PanelTop/BonusTimer");
    // Fractions are cut off, not rounded: 65.9 gives 65 whole seconds, so 1:05.
    Top()->ShowBonusTimer(65.9f);
    EXPECT_EQ(TextOf("PanelTop/BonusTimer/Time"), "1:05");
    EXPECT_TRUE(timer->IsInState("BonusTimerShow"));
    Top()->UpdateTime(0.4f);
    EXPECT_EQ(TextOf("PanelTop/BonusTimer/Time"), "0:00");
    // Below zero the text stays at 0:00, and the same call starts the hide animation and clears
    // mTimerActive.
    Top()->UpdateTime(-1.5f);
    EXPECT_EQ(TextOf("PanelTop/BonusTimer/Time"), "0:00");
    EXPECT_TRUE(timer->IsInState("BonusTimerHide"));
    EXPECT_FALSE(Top()->mTimerActive);
}

TEST_F(TopBarTest, TimerWithoutBonusTimeOrNeverShownStaysOut) {
    Build();
    auto* timer = Get<engine::Animator>("PanelTop/BonusTimer");
    // The state before any call is kept for comparison, so the test does not depend on its name.
    const std::string entry = timer->CurrentStateName();
    Top()->ShowBonusTimer(0.0f);
    EXPECT_EQ(timer->CurrentStateName(), entry);
    EXPECT_FALSE(Top()->mTimerActive);
    Top()->HideBonusTimer();
    // The animator gets a frame to act on any state change; a replayed hide would then be near its
    // start, not at 1.
    Frames(1);
    EXPECT_EQ(timer->CurrentStateName(), entry);
    EXPECT_EQ(timer->NormalizedTime(), 1.0f);  // the hidden end, not a hide replayed
}

}  // namespace
}  // namespace bhtest
