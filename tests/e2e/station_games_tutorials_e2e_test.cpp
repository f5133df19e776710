// The first-use tutorials of the tyre machine, the fan belt, the on-board
// computer and the air conditioning, played in the real main scene by a
// player past the guided tutorial: each station opened from the detached
// parts' Repair of a part that needs it, deaf while its text shows, taps
// anywhere reading on, the station played by the mouse to the reports its
// table awaits, and the completion handing back what it locked and setting
// the flag the next save writes. At the top tyre-machine tier the machine
// ends with the air; the cleaning game completes its tutorial at the first
// drag and goes on with its close control hidden.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/StationTutorials.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/PanelLeftRepair.h"
#include "tests/e2e/StationsPlay.h"
#include "tests/support/GameStart.h"

namespace game::test {
namespace {

class StationGameTutorials : public StationsPlay {
protected:
    // A player past the guided tutorial only, the part off and its station open.
    Unit* Open(CarState model, const char* part, int tier = 1) {
        WritePlain("Main.dat", "|Tutorial^Main:1|X");
        Unit* unit = Begin(model, part, 45, tier);
        EXPECT_NE(unit, nullptr);
        if (unit == nullptr) return nullptr;
        RepairFromDetached(unit);
        return unit;
    }
    void TapAnywhere() {
        bh::testing::TapAt(mWorld, bh::testing::WidgetScreenCenter(Interface::mPanelTutorial->gameObject()));
        mWorld.StepFrames(10);
    }
    template <class C>
    void Expect(int step, TranslateState text, bool box) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(C::mState, step);
        if (text != TranslateState::None) {
            EXPECT_EQ(Interface::mPanelTutorial->mInfo->GetText(), Localization::Get(text));
        }
        EXPECT_EQ(Interface::mPanelTutorial->gameObject()->ActiveSelf(), box);
    }
    bool TopBarLocked() const {
        const PanelTop* top = Interface::mPanelTop.Get();
        for (const auto& button : top->mButton)
            if (button->IsInteractable()) return false;
        return !top->mTopButton->IsInteractable();
    }
    bool CoinsButtonOn() const {
        return ui::Find<engine::Button>(Interface::mPanelLeftRepair->transform(), "ButtonCoinsRepair")
            ->IsInteractable();
    }
    // What every first step does.
    template <class C>
    void ExpectFirstStep(TranslateState text) {
        Expect<C>(0, text, true);
        EXPECT_TRUE(TopBarLocked());
        EXPECT_FALSE(Shown("PanelRightSingle")) << "no close while it explains";
        EXPECT_FALSE(CoinsButtonOn());
    }
    template <class C>
    void ExpectCompleted(const char* key) {
        EXPECT_TRUE(C::Completed());
        EXPECT_FALSE(C::mActive);
        EXPECT_EQ(engine::GameObject::Find(C::kName), nullptr);
        EXPECT_FALSE(Interface::mPanelTutorial->gameObject()->ActiveSelf());
        mWorld.NotifyApplicationPause(true);
        EXPECT_NE(Data::Unscramble(ReadRaw("Main.dat")).find(std::string(key) + ":1"), std::string::npos);
        C::Start();
        EXPECT_EQ(engine::GameObject::Find(C::kName), nullptr) << "the next opening runs none";
    }
};

TEST_F(StationGameTutorials, TheComputerExplainsItselfThenItsEndCompletesIt) {
    ASSERT_NE(Open(CarState::Car_2, "C2_W_Komputer"), nullptr);
    ComputerGame* g = Player::mComputer.Get();
    ASSERT_TRUE(TutorialComputer::mActive);
    mWorld.StepFrames(10);
    ExpectFirstStep<TutorialComputer>(TranslateState::TutorialComputerInfo);
    EXPECT_FALSE(g->mCanUse);
    TapAnywhere();
    Expect<TutorialComputer>(1, TranslateState::TutorialComputer, true);
    EXPECT_FALSE(g->mCanUse);
    TapAnywhere();
    Expect<TutorialComputer>(2, TranslateState::None, false);
    EXPECT_TRUE(g->mCanUse);
    ASSERT_NO_FATAL_FAILURE(ComputerToTheEnd(g));
    mWorld.StepFrames(5);
    EXPECT_TRUE(CoinsButtonOn());
    EXPECT_FALSE(TopBarLocked());
    ExpectCompleted<TutorialComputer>("Computer");
}

TEST_F(StationGameTutorials, TheFanBeltExplainsItselfThenItsEndCompletesIt) {
    ASSERT_NE(Open(CarState::Car_1, "C1_S_Rolki"), nullptr);
    FanBeltGame* g = Player::mFanBelt.Get();
    ASSERT_TRUE(TutorialFanBelt::mActive);
    mWorld.StepFrames(10);
    ExpectFirstStep<TutorialFanBelt>(TranslateState::TutorialFanBeltInfo);
    EXPECT_FALSE(g->mCanUse);
    TapAnywhere();
    Expect<TutorialFanBelt>(1, TranslateState::TutorialFanBelt, true);
    TapAnywhere();
    Expect<TutorialFanBelt>(2, TranslateState::None, false);
    EXPECT_TRUE(g->mCanUse);
    ASSERT_NO_FATAL_FAILURE(BeltToTheEnd(g));
    mWorld.StepFrames(5);
    EXPECT_TRUE(CoinsButtonOn());
    EXPECT_FALSE(TopBarLocked());
    ExpectCompleted<TutorialFanBelt>("FanBelt");
}

// The cleaning game stays open after the drag that completes its tutorial:
// the finish-for-coins button works at once, the navigation and the close
// control come back when the game closes itself.
TEST_F(StationGameTutorials, TheCleaningGameCompletesItsTutorialAtTheFirstDragAndGoesOn) {
    ASSERT_NE(Open(CarState::Car_3, "C3_W_Klimatyzator"), nullptr);
    AirConditioning* g = Player::mAirConditioning.Get();
    ASSERT_TRUE(TutorialAirConditioning::mActive);
    mWorld.StepFrames(10);
    ExpectFirstStep<TutorialAirConditioning>(TranslateState::TutorialAirConditioningInfo);
    EXPECT_FALSE(g->mCanUse);
    TapAnywhere();
    Expect<TutorialAirConditioning>(1, TranslateState::TutorialAirConditioning, true);
    TapAnywhere();
    Expect<TutorialAirConditioning>(2, TranslateState::None, false);
    EXPECT_TRUE(g->mCanUse);
    EXPECT_TRUE(Interface::mTutorialArrow->gameObject()->ActiveSelf());
    EXPECT_EQ(Interface::mTutorialArrow->Parent(), Interface::mPanelTop->transform());

    // The first drag of a can.
    const engine::Transform* spot = g->mDirt.front()->transform();
    Chase(g, CanFor(spot), spot, 6);
    mWorld.StepFrames(5);
    EXPECT_TRUE(Player::mTutorialAirConditioning);
    EXPECT_FALSE(TutorialAirConditioning::mActive);
    EXPECT_FALSE(Interface::mTutorialArrow->gameObject()->ActiveSelf());
    EXPECT_TRUE(g->gameObject()->ActiveSelf()) << "the game goes on";
    EXPECT_TRUE(CoinsButtonOn());
    EXPECT_TRUE(TopBarLocked()) << "the open game still holds the navigation";
    EXPECT_FALSE(Shown("PanelRightSingle")) << "the close stays hidden";

    ASSERT_NO_FATAL_FAILURE(AirToTheEnd(g));
    mWorld.StepFrames(30);
    EXPECT_FALSE(TopBarLocked()) << "the game's close hands the bar back";
    ExpectCompleted<TutorialAirConditioning>("AirConditioning");
}

struct TyreCase {
    const char* name;
    int tier;
};

class TyreTutorial : public StationGameTutorials, public ::testing::WithParamInterface<TyreCase> {};

TEST_P(TyreTutorial, TheTyreMachineLeadsFromTheOldTyreToTheFinishedWheel) {
    ASSERT_NE(Open(CarState::Car_1, "C1_K1_Kolo", GetParam().tier), nullptr);
    Vulcanization* m = Player::mVulcanization.Get();
    ASSERT_TRUE(TutorialVulcanization::mActive);
    mWorld.StepFrames(10);
    ExpectFirstStep<TutorialVulcanization>(TranslateState::TutorialVulcanizationTireOut);
    EXPECT_FALSE(m->mCanUse);
    TapAnywhere();
    Expect<TutorialVulcanization>(1, TranslateState::None, false);
    EXPECT_TRUE(m->mCanUse);

    // The old tyre off: the machine stops while the next text shows, its
    // fade to the new tyre too, until the tap.
    Turn(m, -380.0f);
    ASSERT_TRUE(bhtest::StepUntil(
        mWorld, [] { return TutorialVulcanization::mState == 2; }, 90));
    mWorld.StepFrames(5);
    Expect<TutorialVulcanization>(2, TranslateState::TutorialVulcanizationTireIn, true);
    EXPECT_FALSE(m->mCanUse) << "deaf while the text shows";
    TapAnywhere();
    Expect<TutorialVulcanization>(3, TranslateState::None, false);
    EXPECT_TRUE(m->mCanUse);
    ASSERT_TRUE(bhtest::StepUntil(
        mWorld, [&] { return m->mState == Vulcanization::kTyreOn; }, 90));
    Turn(m, 380.0f);
    mWorld.StepFrames(5);
    Expect<TutorialVulcanization>(4, TranslateState::TutorialVulcanizationAir, true);
    EXPECT_TRUE(m->mCanUse) << "the machine stays on";
    TapAnywhere();
    Expect<TutorialVulcanization>(5, TranslateState::None, false);
    ASSERT_NO_FATAL_FAILURE(PumpTo(-30.0f));
    mWorld.StepFrames(5);
    if (GetParam().tier == 3) {
        // No balancing at the top tier: the machine's end completes it.
        ExpectCompleted<TutorialVulcanization>("Vulcanization");
        return;
    }
    Expect<TutorialVulcanization>(6, TranslateState::TutorialVulcanizationBalancing, true);
    TapAnywhere();
    Expect<TutorialVulcanization>(7, TranslateState::None, false);
    ASSERT_TRUE(bhtest::StepUntil(
        mWorld, [&] { return m->mState == Vulcanization::kBalance; }, 60));
    SpinBalancer(m);
    ASSERT_TRUE(bhtest::StepUntil(
        mWorld, [&] { return m->mState == Vulcanization::kDone; }, 60 * 30));
    mWorld.StepFrames(5);
    EXPECT_TRUE(CoinsButtonOn());
    EXPECT_TRUE(m->mCanUse);
    ExpectCompleted<TutorialVulcanization>("Vulcanization");
}

INSTANTIATE_TEST_SUITE_P(Tiers, TyreTutorial, ::testing::Values(TyreCase{"Tier1", 1}, TyreCase{"Tier3", 3}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace game::test
