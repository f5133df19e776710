// The tyre machine and the three stations apart, played in the real main
// scene from the detached-parts screen's Repair of a yellow part, by the
// mouse, on a seeded game: each station closed halfway and opened afresh,
// then played to its end; the part's status and the statistics after each;
// the finish-for-coins shortcut of each.

#include <gtest/gtest.h>

#include <string>

#include "game/core/Achievement.h"
#include "game/core/Career.h"
#include "game/workshop/PanelLeftRepair.h"
#include "tests/e2e/StationsPlay.h"

namespace game::test {
namespace {

// Plays each repair through the same frame: Begin sets up the part, Counts::Now takes a snapshot,
// RepairFromDetached opens the station, and the checks compare condition and counters with what
// was there before. The played jobs are first abandoned with CloseStation and reopened by the same
// Repair button, which must bring back a fresh station; the shortcut test pays instead. The
// snapshot has to precede the work, because the counters are compared by difference. Helpers that
// can fail fatally are wrapped in ASSERT_NO_FATAL_FAILURE, since an ASSERT inside a helper leaves
// only that helper.
struct Counts {
    int vulcanized = 0, rolls = 0, computers = 0, air = 0, repaired = 0;
    static Counts Now() {
        // Filled by position, so the order here must follow the field order above; swapping two
        // would compile and compare the wrong counters.
        return {Achievement::mVulcanized->mCount, Achievement::mRollsRepaired->mCount,
                Achievement::mComputerRepaired->mCount, Achievement::mAirRepaired->mCount,
                Achievement::mRepaired->mCount};
    }
};

// Fields left out of the added value stay 0, so each call also proves that the other counters
// stood still. With 3 rolls before, {.rolls = 1} wants exactly 4 rolls and the remaining four
// unchanged.
void ExpectCounted(const Counts& before, Counts added) {
    const Counts now = Counts::Now();
    EXPECT_EQ(now.vulcanized, before.vulcanized + added.vulcanized);
    EXPECT_EQ(now.rolls, before.rolls + added.rolls);
    EXPECT_EQ(now.computers, before.computers + added.computers);
    EXPECT_EQ(now.air, before.air + added.air);
    EXPECT_EQ(now.repaired, before.repaired + added.repaired);
}

void ExpectCondition(const Unit* unit, int status, UnitStatus type) {
    // Guards the two reads below; on failure it leaves this helper, not the calling test.
    ASSERT_NE(unit->mOrderUnit, nullptr);
    EXPECT_EQ(unit->mOrderUnit->mStatus, status);
    EXPECT_EQ(unit->mOrderUnit->mStatusType, type);
}

// --- the tyre machine on each tier ----------------------------------------------

struct TierCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
    // letters, digits or underscores.
    const char* name;
    int tier;
};

class TyreJob : public StationsPlay, public ::testing::WithParamInterface<TierCase> {};

// The first attempt stops inside the second step and the next one runs all steps, so leftovers of
// the abandoned job would show as a wrong state or angle.
TEST_P(TyreJob, AWheelTurnedOffAndOnPumpedAndBalancedFromItsRepair) {
    const int tier = GetParam().tier;
    Unit* wheel = Begin(CarState::Car_1, "C1_K1_Kolo", 45, tier);
    ASSERT_NE(wheel, nullptr);
    const Counts before = Counts::Now();
    ASSERT_NO_FATAL_FAILURE(RepairFromDetached(wheel));
    Vulcanization* m = Player::mVulcanization.Get();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->Enabled());
    EXPECT_EQ(m->gameObject()->Name(), "Wulkanizacja" + std::to_string(tier));
    EXPECT_EQ(SideCode(), "V");

    // Halfway: the old tyre off and the new one half on; closed.
    ASSERT_NO_FATAL_FAILURE(TyreOff(m));
    // Half a turn is too little to finish the step, so the machine must still be in kTyreOn when
    // it is closed.
    Turn(m, 180.0f);
    ASSERT_EQ(m->mState, Vulcanization::kTyreOn);
    ASSERT_NO_FATAL_FAILURE(CloseStation());
    EXPECT_FALSE(m->Enabled());
    // The flag is false after an abandoned job and true after a finished one.
    ExpectBackOnTheDetachedParts(wheel, false);
    ExpectCondition(wheel, 45, UnitStatus::Yellow);
    // An empty value means no counter may have moved: giving up counts as nothing.
    ExpectCounted(before, {});

    // Afresh, and to the end.
    ASSERT_NO_FATAL_FAILURE(Tap("PanelDetached/Repair"));
    ASSERT_TRUE(m->Enabled());
    // The reopened machine starts from the first step at angle zero, although the old tyre had
    // already come off before closing.
    EXPECT_EQ(m->mState, Vulcanization::kTyreOff);
    EXPECT_EQ(m->mAngle, 0.0f);
    ASSERT_NO_FATAL_FAILURE(TyreOffAndOn(m));
    // The gauge: let go too early, a miss; then held into the green band.
    ASSERT_NO_FATAL_FAILURE(PumpTo(60.0f));
    // These frames give a wrongly accepted release time to move the state on, so finding kInflate
    // afterwards shows that the miss was refused.
    mWorld.StepFrames(10);
    EXPECT_EQ(m->mState, Vulcanization::kInflate);
    ASSERT_NO_FATAL_FAILURE(PumpTo(-30.0f));
    // Tier 3 goes from the gauge straight to kDone; tiers 1 and 2 must still pass through kBalance
    // and be spun.
    if (tier == 3) {
        EXPECT_EQ(m->mState, Vulcanization::kDone);
    } else {
        ASSERT_TRUE(bhtest::StepUntil(
            mWorld, [&] { return m->mState == Vulcanization::kBalance; }, 60));
        SpinBalancer(m);
        // The spin gets a limit of 60 * 30 = 1800, against 60 for merely reaching the balancing
        // step above.
        ASSERT_TRUE(bhtest::StepUntil(
            mWorld, [&] { return m->mState == Vulcanization::kDone; }, 60 * 30));
    }
    mWorld.StepFrames(30);
    ExpectCondition(wheel, 100, UnitStatus::Green);
    // The wheel raises its own counter but not repaired, unlike the computer and the air
    // conditioning below.
    ExpectCounted(before, {.vulcanized = 1});
    ExpectBackOnTheDetachedParts(wheel, true);
}

INSTANTIATE_TEST_SUITE_P(Stations, TyreJob,
                         ::testing::Values(TierCase{"Tier1", 1}, TierCase{"Tier2", 2}, TierCase{"Tier3", 3}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- the fan belt on two models ---------------------------------------------------

struct BeltCase {
    const char* name;
    CarState model;
    const char* part;
};

class BeltJob : public StationsPlay, public ::testing::WithParamInterface<BeltCase> {};

// The number of rollers is read from the opened game, so the same steps serve both models.
TEST_P(BeltJob, EveryRollerCarriedHomeAfterAWrongStudAndADropOnTheSidePanel) {
    Unit* part = Begin(GetParam().model, GetParam().part);
    ASSERT_NE(part, nullptr);
    const Counts before = Counts::Now();
    ASSERT_NO_FATAL_FAILURE(RepairFromDetached(part));
    FanBeltGame* g = Player::mFanBelt.Get();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->gameObject()->ActiveSelf());
    EXPECT_EQ(SideCode(), "F");
    const int count = static_cast<int>(g->mRolls.size());
    // The wrong-stud check needs a second stud to carry the first roller to.
    ASSERT_GE(count, 2);

    // On the other roller's stud it jumps back; so it does let go on the side panel.
    const Vector3 home = Roller(g, 1)->Position();
    // Rollers and studs are numbered from 1, and equal numbers belong together, so roller 1 on
    // stud 2 is a wrong drop.
    Carry(g, 1, Stud(g, 2)->Position());
    EXPECT_LT(glm::distance(Roller(g, 1)->Position(), home), 1e-5f);
    engine::GameObject* side = bh::testing::FindWidget(mWorld, "/Canvas/PanelLeftRepair/Repair");
    ASSERT_NE(side, nullptr);
    // CarryTo takes a screen point, whereas Carry takes a position in the scene; the panel exists
    // only on the canvas.
    CarryTo(g, 1, bh::testing::WidgetScreenCenter(side));
    // Being back home is not enough: a roller still selected would go on following the mouse.
    EXPECT_EQ(g->mSelectedRoll.Get(), nullptr);
    EXPECT_LT(glm::distance(Roller(g, 1)->Position(), home), 1e-5f);
    // mRolls shrinks by one for each roller brought home, so wrong drops must leave its size
    // alone.
    EXPECT_EQ(g->mRolls.size(), static_cast<std::size_t>(count));

    // One home, then closed.
    Carry(g, 1, Stud(g, 1)->Position());
    EXPECT_EQ(g->mRolls.size(), static_cast<std::size_t>(count - 1));
    ASSERT_NO_FATAL_FAILURE(CloseStation());
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
    ExpectBackOnTheDetachedParts(part, false);
    ExpectCondition(part, 45, UnitStatus::Yellow);

    // Afresh: every roller off its stud; each carried home.
    ASSERT_NO_FATAL_FAILURE(Tap("PanelDetached/Repair"));
    // The roller already home before closing is loose again, so the full number is back. The loop
    // below relies on that.
    ASSERT_EQ(g->mRolls.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(SideProgress(), "0%");
    for (int n = 1; n <= count; ++n) {
        Carry(g, n, Stud(g, n)->Position());
        // The last roller closes the station, so the size is checked only before it. With count 4,
        // the passes for n = 1, 2, 3 expect 3, 2 and 1.
        if (n < count) {
            EXPECT_EQ(g->mRolls.size(), static_cast<std::size_t>(count - n)) << n;
        }
    }
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
    mWorld.StepFrames(30);
    ExpectCondition(part, 100, UnitStatus::Green);
    ExpectCounted(before, {.rolls = 1});
    ExpectBackOnTheDetachedParts(part, true);
}

INSTANTIATE_TEST_SUITE_P(Stations, BeltJob,
                         ::testing::Values(BeltCase{"Car1Rollers", CarState::Car_1, "C1_S_Rolki"},
                                           BeltCase{"Car6Belt", CarState::Car_6, "C6_S_Pasek"}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- the on-board computer ---------------------------------------------------------

TEST_F(StationsPlay, TheComputerRepairedByFollowingEachBarWithItsSlider) {
    Unit* part = Begin(CarState::Car_2, "C2_W_Komputer", 50);
    ASSERT_NE(part, nullptr);
    const Counts before = Counts::Now();
    ASSERT_NO_FATAL_FAILURE(RepairFromDetached(part));
    ComputerGame* g = Player::mComputer.Get();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->gameObject()->ActiveSelf());
    EXPECT_EQ(SideCode(), "C");

    // Part of the first meter, then closed: the next opening has no points.
    Follow(g, 0, 90);
    // Proves there was progress to lose; otherwise the zeros after reopening would say nothing.
    EXPECT_GT(g->mPercent[0], 5.0f);
    ASSERT_NO_FATAL_FAILURE(CloseStation());
    ExpectBackOnTheDetachedParts(part, false);
    ExpectCondition(part, 50, UnitStatus::Yellow);
    ASSERT_NO_FATAL_FAILURE(Tap("PanelDetached/Repair"));
    for (int p = 0; p < 3; ++p) EXPECT_EQ(g->mPercent[static_cast<std::size_t>(p)], 0.0f);

    // Each meter gets at most 6 rounds of 240, so one that never settles ends in a failed check
    // instead of an endless loop. ActiveSelf is tested in both loops because the station can close
    // in the middle.
    for (int p = 0; p < 3 && g->gameObject()->ActiveSelf(); ++p) {
        for (int round = 0; round < 6 && !g->mStabilized[static_cast<std::size_t>(p)] && g->gameObject()->ActiveSelf();
             ++round)
            Follow(g, p, 240);
        if (p < 2) {  // the last one closes the station
            EXPECT_TRUE(g->mStabilized[static_cast<std::size_t>(p)]) << p;
            EXPECT_EQ(g->mDiode[static_cast<std::size_t>(p)]->MainColor(), engine::Color::Green()) << p;
        }
    }
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
    mWorld.StepFrames(30);
    ExpectCondition(part, 100, UnitStatus::Green);
    // This repair counts twice: once for computers and once in the general total.
    ExpectCounted(before, {.computers = 1, .repaired = 1});
    ExpectBackOnTheDetachedParts(part, true);
}

// --- the air conditioning ------------------------------------------------------------

TEST_F(StationsPlay, TheAirConditioningCleanedCanBySpotAfterAWrongColour) {
    Unit* part = Begin(CarState::Car_3, "C3_W_Klimatyzator", 40);
    ASSERT_NE(part, nullptr);
    const Counts before = Counts::Now();
    ASSERT_NO_FATAL_FAILURE(RepairFromDetached(part));
    AirConditioning* g = Player::mAirConditioning.Get();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->gameObject()->ActiveSelf());
    EXPECT_EQ(SideCode(), "AC");
    // Looks the spot up anew at each call and numbers from 0, unlike the rollers.
    const auto spot = [g](int n) { return g->mDirt[static_cast<std::size_t>(n)]->transform(); };

    // The other colour's can over the first spot cleans nothing.
    const char* wrong = spot(0)->Name() == "DirtBlue" ? "SprayRed" : "SprayBlue";
    // The can is chosen from the spot's name: a DirtBlue spot gets SprayRed, anything else gets
    // SprayBlue, so the test does not depend on which colour comes first.
    Chase(g, wrong, spot(0), 60);
    // Exactly zero, since the wrong can must add nothing at all, not merely too little.
    EXPECT_EQ(g->mProgress[0], 0.0f);
    // Two spots clean, then closed: the next opening has six whole spots.
    CleanSpot(g, spot(0));
    CleanSpot(g, spot(1));
    EXPECT_FALSE(spot(0)->gameObject()->ActiveSelf());
    // Two of six spots are 33.3 percent, shown without the fraction.
    EXPECT_EQ(SideProgress(), "33%");
    ASSERT_NO_FATAL_FAILURE(CloseStation());
    ExpectBackOnTheDetachedParts(part, false);
    ExpectCondition(part, 40, UnitStatus::Yellow);
    ASSERT_NO_FATAL_FAILURE(Tap("PanelDetached/Repair"));
    // Covers the two spots cleaned before closing: they must be switched on again and have lost
    // their progress.
    for (int n = 0; n < 6; ++n) {
        EXPECT_TRUE(spot(n)->gameObject()->ActiveSelf()) << n;
        EXPECT_EQ(g->mProgress[static_cast<std::size_t>(n)], 0.0f) << n;
    }
    // The station closes itself once the spots are done, and the ActiveSelf test keeps the loop
    // from spraying in a closed one.
    for (int n = 0; n < 6 && g->gameObject()->ActiveSelf(); ++n) CleanSpot(g, spot(n));
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
    mWorld.StepFrames(30);
    ExpectCondition(part, 100, UnitStatus::Green);
    ExpectCounted(before, {.air = 1, .repaired = 1});
    ExpectBackOnTheDetachedParts(part, true);
}

// --- the finish-for-coins shortcut of each ------------------------------------------

struct ShortcutCase {
    const char* name;
    CarState model;
    const char* part;
    // The code the side panel must show, which proves that the part opened its own station before
    // any coins are spent.
    const char* code;
    Counts added;
};

class StationShortcut : public StationsPlay, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(StationShortcut, TwoCoinsFinishTheStationAndCountItsRepair) {
    // The 45 is the starting condition and the 2 is the tier, as in TyreJob; it is not the price.
    Unit* part = Begin(GetParam().model, GetParam().part, 45, 2);
    ASSERT_NE(part, nullptr);
    const Counts before = Counts::Now();
    ASSERT_NO_FATAL_FAILURE(RepairFromDetached(part));
    ASSERT_EQ(SideCode(), GetParam().code);
    // Read after the station has opened, so the difference below is the price of the shortcut
    // alone.
    const int coins = Player::mCoins;
    ASSERT_NO_FATAL_FAILURE(Tap("PanelLeftRepair/ButtonCoinsRepair"));
    // The coin button raises a question first; the shortcut is confirmed here.
    ASSERT_NO_FATAL_FAILURE(Tap("PanelQuestion/ButtonOk"));
    EXPECT_EQ(Player::mCoins, coins - 2);
    ExpectCondition(part, 100, UnitStatus::Green);
    ExpectCounted(before, GetParam().added);
    ExpectBackOnTheDetachedParts(part, true);
}

// One row for each of the four stations, with other parts than the played tests use. The added
// counts match those of the played jobs, so paying must count exactly like playing.
INSTANTIATE_TEST_SUITE_P(
    Stations, StationShortcut,
    ::testing::Values(ShortcutCase{"TyreMachine", CarState::Car_1, "C1_K2_Kolo", "V", {.vulcanized = 1}},
                      ShortcutCase{"FanBelt", CarState::Car_4, "C4_S_Pasek", "F", {.rolls = 1}},
                      ShortcutCase{"Computer", CarState::Car_5, "C5_W_Komputer", "C", {.computers = 1, .repaired = 1}},
                      ShortcutCase{
                          "AirConditioning", CarState::Car_7, "C7_W_Klimatyzator", "AC", {.air = 1, .repaired = 1}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace game::test
