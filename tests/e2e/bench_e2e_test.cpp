// The repair bench played on the real Car_1 in the real main scene: a yellow
// part taken off and sent to the bench from the detached-parts screen's
// Repair, repaired by taps or by rubbing as the bench draws its mode, put
// back on and paid; a bench closed halfway drops the progress; only the
// part's own model counts, not the bench around it; the smoke stops on a
// miss and is gone after every close; the coin shortcut charges nothing for
// a bench that closed while it asked.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/orders/PanelEndOrder.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/PanelLeftRepair.h"
#include "tests/e2e/StationsFixture.h"
#include "tests/game/orders/ScriptedRandom.h"
#include "tests/support/GameStart.h"

namespace game::test {
namespace {

// The air filter: yellow, bolted by nothing, nothing in its way.
constexpr const char* kFilter = "C1_S_FiltrPowietrza";
constexpr int kCondition = 40;

class BenchGame : public StationsGame {
protected:
    UnitRepair* Bench() const { return UnitRepair::mBody.Get(); }

    // Into the workshop, off the car, to the bench in the given mode.
    Unit* ToBench(int mode) {
        WritePlain("Main.dat", bh::testing::kTutorialsDone + std::string("|X"));
        StartGame();
        Car* car = Serve({{kFilter, kCondition}});
        Unit* part = Part(kFilter);
        EXPECT_NE(part, nullptr);
        if (part == nullptr || car == nullptr) return nullptr;
        TakeOff(part);
        EXPECT_FALSE(part->mAttached);
        OpenDetached();
        Tap(Tile(kFilter));
        ScriptedRandom::Install().Int(0, 2, mode);
        Tap("PanelDetached/Repair");
        return part;
    }
    engine::GameObject* Model() const { return Bench()->mPart.Get(); }
    // A screen point on the part model as the bench's camera shows it.
    engine::Vector2 OnModel() const {
        std::optional<engine::Vector2> point;
        for (const auto* collider : Model()->GetComponentsInChildren<engine::Collider>())
            if ((point = ClearPoint(collider))) break;
        EXPECT_TRUE(point) << "the part model is not on screen";
        return point.value_or(engine::Vector2(640.0f, 360.0f));
    }
    std::string Progress() { return TextOf("PanelLeftRepair/Repair/Progress"); }
    // The repaired part back on: the order is done and pays.
    void AttachAndGetPaid(const Unit* part) {
        Tap("PanelDetached/Attach");
        mWorld.StepFrames(60);
        EXPECT_TRUE(part->mAttached);
        ASSERT_TRUE(Shown("PanelEndOrder"));
        CountSummaryToItsEnd();
        const int cash = Player::mCash;
        const int pay = Interface::mPanelEndOrder->mTotal;
        Tap("PanelEndOrder/ButtonOk");
        mWorld.StepFrames(30);
        EXPECT_EQ(Player::mCash, cash + pay);
        EXPECT_EQ(Player::mCar.Get(), nullptr) << "the car has left";
    }
};

TEST_F(BenchGame, RepairByTapsFromTheDetachedScreenThenOnAndPaid) {
    Unit* part = ToBench(UnitRepair::kTapMode);
    ASSERT_NE(part, nullptr);
    UnitRepair* bench = Bench();
    ASSERT_TRUE(bench->Enabled());
    EXPECT_TRUE(Player::mMiniGame);
    EXPECT_FALSE(Player::mCar->gameObject()->ActiveSelf()) << "the car is hidden";
    EXPECT_TRUE(Player::mWorkshop->gameObject()->ActiveSelf());
    EXPECT_FALSE(Player::mWorkshop->Enabled()) << "the hall shows without its own behaviour";
    EXPECT_TRUE(Shown("PanelLeftRepair"));
    EXPECT_FALSE(Shown("PanelRight"));
    EXPECT_TRUE(Shown("PanelRightSingle"));
    EXPECT_EQ(Interface::mPanelLeftRepair->mType, "R");
    EXPECT_EQ(Interface::mPanelLeftRepair->mRepairIcon->sprite->Name(), "RepairTouch");
    EXPECT_EQ(Progress(), "40%");
    EXPECT_EQ(Interface::mPanelTop->mBlockForce, 2);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(bench->mObjects.front().mRenderer->material()->MainColor(), UnitRepair::mBrokenColor);

    // Thirty counted taps from 40: each one sounds once and puffs smoke.
    const int sounds = Played("Repair_2");
    const engine::Vector2 at = OnModel();
    for (int i = 0; i < 29; ++i) bhtest::Tap(mWorld, at);
    EXPECT_EQ(Progress(), "98%");
    EXPECT_EQ(Played("Repair_2"), sounds + 29);
    EXPECT_GT(bench->mSmoke->ParticleCount(), 0);
    EXPECT_FALSE(bench->mSmoke->IsPlaying()) << "the frame after a tap stops it";
    bhtest::Tap(mWorld, at);
    mWorld.StepFrames(30);

    // Done: repaired, counted, the bench closed, the screen back with the tile selected.
    EXPECT_FALSE(bench->Enabled());
    EXPECT_FALSE(Player::mMiniGame);
    EXPECT_EQ(part->mOrderUnit->mStatus, 100);
    EXPECT_EQ(part->mOrderUnit->mStatusType, UnitStatus::Green);
    EXPECT_EQ(Achievement::mRepaired->mCount, 1);
    EXPECT_FALSE(bench->mSmoke->gameObject()->ActiveSelf());
    EXPECT_TRUE(Shown("PanelDetached"));
    EXPECT_TRUE(Interface::mPanelDetached->mAttach->IsInteractable()) << "the repaired part offers attach";
    EXPECT_EQ(Interface::mPanelTop->mBlockForce, 0);
    EXPECT_TRUE(Player::mCar->gameObject()->ActiveSelf());

    AttachAndGetPaid(part);
}

TEST_F(BenchGame, RepairByRubbingCountsAStepPerFiftiethOfASecondOfMovingHitsThenOnAndPaid) {
    Unit* part = ToBench(UnitRepair::kDragMode);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(Interface::mPanelLeftRepair->mRepairIcon->sprite->Name(), "RepairDrag");
    UnitRepair* bench = Bench();
    const engine::Vector2 at = OnModel();
    // Held still, nothing counts.
    bhtest::Hold(mWorld, at, 30);
    EXPECT_EQ(bench->mUnitStatus, kCondition);
    // Rubbing to and fro over the part: a step in every fourth frame of 1/60 s
    // (three give exactly 0.05 s, which is not more).
    bhtest::DragPath(
        mWorld, [&](int frame) { return at + engine::Vector2(frame % 2 == 0 ? -6.0f : 6.0f, 0.0f); }, 40);
    // About 41 frames of moving hits: none before more than 0.05 s has
    // gathered (3 frames of 1/60 s at the least), so 10 to 14 steps.
    EXPECT_GE(bench->mUnitStatus, kCondition + 10);
    EXPECT_LE(bench->mUnitStatus, kCondition + 14);
    EXPECT_GT(Played("Repair_1"), 0);
    bhtest::DragPath(
        mWorld, [&](int frame) { return at + engine::Vector2(frame % 2 == 0 ? -6.0f : 6.0f, 0.0f); }, 400);
    mWorld.StepFrames(30);
    EXPECT_EQ(part->mOrderUnit->mStatusType, UnitStatus::Green);
    EXPECT_FALSE(bench->Enabled());
    AttachAndGetPaid(part);
}

TEST_F(BenchGame, ClosingHalfwayDropsTheProgressAndTheNextOpeningStartsFromTheStoredCondition) {
    Unit* part = ToBench(UnitRepair::kTapMode);
    ASSERT_NE(part, nullptr);
    const engine::Vector2 at = OnModel();
    for (int i = 0; i < 5; ++i) bhtest::Tap(mWorld, at);
    EXPECT_EQ(Progress(), "50%");
    Tap("PanelRightSingle/Button");
    EXPECT_FALSE(Bench()->Enabled());
    EXPECT_EQ(Bench()->mPart.Get(), nullptr);
    EXPECT_EQ(part->mOrderUnit->mStatus, kCondition);
    EXPECT_TRUE(Shown("PanelDetached"));
    EXPECT_TRUE(Interface::mPanelDetached->mRepair->IsInteractable());
    // The smoke stops and goes with every close, finished or not.
    EXPECT_FALSE(Bench()->mSmoke->gameObject()->ActiveSelf());
    EXPECT_EQ(Bench()->mSmoke->ParticleCount(), 0);
    ScriptedRandom::Install().Int(0, 2, UnitRepair::kTapMode);
    Tap("PanelDetached/Repair");
    EXPECT_EQ(Progress(), "40%");
}

TEST_F(BenchGame, OnlyHitsOnThePartsOwnModelCountAndAMissStopsTheSmoke) {
    Unit* part = ToBench(UnitRepair::kTapMode);
    ASSERT_NE(part, nullptr);
    UnitRepair* bench = Bench();
    // The bench top beside the part: a collider of the hall, not of the part.
    const engine::Vector3 beside = bench->mParts->Position() + engine::Vector3(0.45f, 0.0f, 0.1f);
    const auto point = ScreenOf(beside);
    ASSERT_TRUE(point);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Camera::main()->ScreenPointToRay(*point), hit))
        << "the bench top takes taps";
    for (int i = 0; i < 3; ++i) bhtest::Tap(mWorld, *point);
    EXPECT_EQ(bench->mUnitStatus, kCondition);
    bhtest::Tap(mWorld, OnModel());
    EXPECT_EQ(bench->mUnitStatus, kCondition + 2);
    bhtest::Tap(mWorld, *point);
    EXPECT_FALSE(bench->mSmoke->IsPlaying());
}

TEST_F(BenchGame, TheCoinShortcutFinishesForOneCoinAndChargesNothingOnceTheBenchHasClosed) {
    Unit* part = ToBench(UnitRepair::kTapMode);
    ASSERT_NE(part, nullptr);
    Player::SetCoins(10 - Player::mCoins);
    Tap("PanelLeftRepair/ButtonCoinsRepair");
    ASSERT_TRUE(Shown("PanelQuestion"));
    EXPECT_EQ(TextOf("PanelQuestion/Question"), Localization::Get(TranslateState::CoinsRepair, 1));
    // The bench closes under the question (as its close action does).
    Bench()->Hide();
    Tap("PanelQuestion/ButtonOk");
    EXPECT_EQ(Player::mCoins, 10) << "nothing charged for a finish that could not happen";
    EXPECT_EQ(part->mOrderUnit->mStatusType, UnitStatus::Yellow);

    ScriptedRandom::Install().Int(0, 2, UnitRepair::kTapMode);
    Tap(Tile(kFilter));
    Tap("PanelDetached/Repair");
    Tap("PanelLeftRepair/ButtonCoinsRepair");
    Tap("PanelQuestion/ButtonOk");
    EXPECT_EQ(Player::mCoins, 9);
    EXPECT_EQ(part->mOrderUnit->mStatusType, UnitStatus::Green);
    EXPECT_FALSE(Bench()->Enabled());
    EXPECT_EQ(Achievement::mRepaired->mCount, 1);
}

}  // namespace
}  // namespace game::test
