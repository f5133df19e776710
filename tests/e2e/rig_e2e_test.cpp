// The wrench gate and the unscrewing station played on the real Car_1 in the
// real main scene, with the wrench countdown as a new run has it: the first
// bolted part comes off plainly, the second sends the player to the
// station. There the tap that opened it is not the cabinet's; the cabinet's
// drawers open, switch and close; a wrong wrench brings the message and the
// top bar stays locked after it; the right one is fitted; clockwise drags
// and drags that start off the wrench add nothing; each cabinet tier's turn
// frees the part, which comes off. Closing keeps the part on and selected,
// the coin shortcut frees it, a release over the side panel ends a turn and
// the car view's projection comes back after the orthographic station.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/Helper.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/PanelLeftRepair.h"
#include "tests/e2e/StationsFixture.h"

namespace game::test {
namespace {

using engine::Vector2;

class RigGame : public StationsGame {};

TEST_F(RigGame, TheSecondBoltedPartOpensTheStationAndTheOpeningTapIsNotTheCabinets) {
    Unit* starter = ToRig();
    ASSERT_NE(starter, nullptr);
    ToolScrew* rig = Rig();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->Enabled());
    EXPECT_TRUE(rig->gameObject()->ActiveSelf());
    EXPECT_GE(Player::mDetachByWrench, 12);
    EXPECT_LT(Player::mDetachByWrench, 18);
    EXPECT_TRUE(rig->mWrenchSet->gameObject()->ActiveSelf());
    EXPECT_FALSE(rig->mWrenchSocketSet->gameObject()->ActiveSelf());
    EXPECT_FALSE(rig->mWrench->gameObject()->ActiveSelf());
    ASSERT_TRUE(rig->mWrenchNumber->gameObject()->ActiveSelf());
    auto* plate = rig->mWrenchNumber->gameObject()->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(plate->SharedMaterial()->MainTexture()->Name(), "Textures/Wrench/KluczPlaski_10");
    const engine::Camera* camera = engine::Camera::main();
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 0.5f);
    EXPECT_EQ(Interface::mPanelLeftRepair->mType, "S");
    EXPECT_EQ(Interface::mPanelLeftRepair->mRepairIcon->sprite->Name(), "RotateRight");
    EXPECT_EQ(TextOf("PanelLeftRepair/Repair/Progress"), "0%");
    EXPECT_EQ(Interface::mPanelTop->mBlockForce, 2);
    // The tap on the left bar that opened the station reached nothing else.
    EXPECT_FALSE(Cabinet()->Enabled());
    mWorld.StepFrames(30);
    EXPECT_FALSE(Cabinet()->Enabled());
    EXPECT_TRUE(rig->gameObject()->ActiveSelf());
}

TEST_F(RigGame, TheCabinetsDrawersOpenSwitchAndClose) {
    ASSERT_NE(ToRig(), nullptr);
    OpenCabinet();
    Toolbox* cabinet = Cabinet();
    const engine::Camera* camera = engine::Camera::main();
    EXPECT_FALSE(camera->Orthographic()) << "the cabinet is seen in perspective";
    EXPECT_FALSE(Rig()->gameObject()->ActiveSelf());
    EXPECT_LT(engine::math::Distance(camera->transform()->Position(), cabinet->Pivot->Position()), 0.01f);
    EXPECT_FALSE(cabinet->mDrawersState[0] || cabinet->mDrawersState[1]) << "the opening tap opened nothing";

    TapDrawer(0);
    EXPECT_TRUE(cabinet->mDrawersState[0]);
    EXPECT_NEAR(cabinet->Drawers[0]->LocalPosition().x, cabinet->mDrawersPosition[0].x + Toolbox::kPull, 0.01f);
    EXPECT_LT(engine::math::Distance(camera->transform()->Position(), cabinet->DrawersPivot[0]->Position()), 0.02f);
    TapDrawer(1);
    EXPECT_FALSE(cabinet->mDrawersState[0]);
    EXPECT_TRUE(cabinet->mDrawersState[1]);
    EXPECT_NEAR(cabinet->Drawers[0]->LocalPosition().x, cabinet->mDrawersPosition[0].x, 0.01f);
    EXPECT_LT(engine::math::Distance(camera->transform()->Position(), cabinet->DrawersPivot[1]->Position()), 0.02f);
    TapDrawer(1);
    EXPECT_FALSE(cabinet->mDrawersState[1]);
    EXPECT_LT(engine::math::Distance(camera->transform()->Position(), cabinet->Pivot->Position()), 0.02f);
}

TEST_F(RigGame, AWrongWrenchBringsTheMessageAndTheRightOneIsFitted) {
    ASSERT_NE(ToRig(), nullptr);
    OpenCabinet();
    const int incorrect = Played("Incorrect");
    TakeWrench(0, "KluczPlaski_6");
    EXPECT_FALSE(Cabinet()->Enabled());
    EXPECT_TRUE(Rig()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Rig()->mWrenchSet->gameObject()->ActiveSelf()) << "back at the bolt with the empty place";
    EXPECT_TRUE(Rig()->mWrenchNumber->gameObject()->ActiveSelf());
    ASSERT_TRUE(Shown("PanelInfo"));
    EXPECT_EQ(TextOf("PanelInfo/Info"), Localization::Get(TranslateState::InfoWrenchNotCorrect));
    EXPECT_EQ(Played("Incorrect"), incorrect + 1);
    EXPECT_TRUE(engine::Camera::main()->Orthographic());
    Tap("PanelInfo/ButtonOk");
    EXPECT_EQ(Interface::mPanelTop->mBlockForce, 2) << "the top bar is locked again";
    EXPECT_FALSE(Interface::mPanelTop->mButton[PanelTop::Orders]->IsInteractable());

    // A tap in the cabinet on neither a drawer front nor a wrench: no wrench at all.
    OpenCabinet();
    TapCollider(Player::mToolbox->transform()->Find("Collider0"));
    EXPECT_TRUE(Shown("PanelInfo"));
    Tap("PanelInfo/ButtonOk");

    FitRightWrench();
    EXPECT_FALSE(Rig()->mWrenchSet->gameObject()->ActiveSelf());
    EXPECT_FALSE(Rig()->mWrenchNumber->gameObject()->ActiveSelf());
    EXPECT_EQ(Fitted(), Rig()->mWrench->GetChild(0)) << "the tier-1 wrench";
    EXPECT_FALSE(Shown("PanelInfo"));
}

TEST_F(RigGame, ClockwiseDragsAndDragsStartingOffTheWrenchAddNothing) {
    ASSERT_NE(ToRig(), nullptr);
    FitRightWrench();
    Turn(-150.0f);
    EXPECT_EQ(Rig()->mAngle, 0.0f) << "clockwise";
    const auto [from, radius] = OnWrench();
    bhtest::Circle(mWorld, Centre(), radius, from + 180.0f, 150.0f, 40);
    EXPECT_EQ(Rig()->mAngle, 0.0f) << "started off the wrench";
    // A counter-clockwise drag turns the wrench counter-clockwise on screen.
    const float before = OnWrench().first;
    Turn(150.0f);
    EXPECT_NEAR(engine::math::DeltaAngle(before, OnWrench().first), Rig()->mAngle, 15.0f);
    EXPECT_GT(Rig()->mAngle, 130.0f);
    EXPECT_LE(Rig()->mAngle, 150.0f);
    EXPECT_EQ(TextOf("PanelLeftRepair/Repair/Progress"),
              std::to_string(Helper::ToPercent(Rig()->mAngle, 720.0f)) + "%");
}

class RigTier : public RigGame, public ::testing::WithParamInterface<int> {};

TEST_P(RigTier, TheTiersTurnFreesThePartWhichComesOff) {
    const int tier = GetParam();
    Unit* starter = ToRig(tier);
    ASSERT_NE(starter, nullptr);
    const float needed = 720.0f - 180.0f * static_cast<float>(tier - 1);
    EXPECT_FLOAT_EQ(Rig()->mAngleComplete, needed);
    FitRightWrench();
    EXPECT_EQ(Fitted(), Rig()->mWrench->GetChild(tier - 1));
    for (int i = 0; i < 12 && Rig()->Enabled(); ++i) {
        const float before = Rig()->mAngle;
        Turn(170.0f);
        if (Rig()->Enabled()) {
            EXPECT_GT(Rig()->mAngle, before + 100.0f) << "turn " << i;
            EXPECT_TRUE(starter->mAttached);
        }
    }
    EXPECT_FALSE(Rig()->Enabled());
    EXPECT_FALSE(Player::mMiniGame);
    mWorld.StepFrames(60);
    EXPECT_FALSE(starter->mAttached) << "free now, it came off";
    EXPECT_FALSE(starter->mDetachByWrench);
    EXPECT_NE(Tile(kStarter), nullptr);
    EXPECT_TRUE(Shown("PanelRight"));
    EXPECT_FALSE(Shown("PanelLeftRepair"));
    EXPECT_EQ(Interface::mPanelTop->mBlockForce, 0);
    // The orthographic station gave the car view its shifted projection back.
    const engine::Camera* camera = engine::Camera::main();
    EXPECT_FALSE(camera->Orthographic());
    EXPECT_TRUE(camera->HasCustomProjection());
    EXPECT_EQ(camera->ProjectionMatrix(), Workshop::mBaseCameraMatrix);
}

INSTANTIATE_TEST_SUITE_P(Tiers, RigTier, ::testing::Values(1, 2, 3));

TEST_F(RigGame, ClosingKeepsThePartOnAndSelectedAndTheNextDetachComesBackAtZero) {
    Unit* starter = ToRig();
    ASSERT_NE(starter, nullptr);
    FitRightWrench();
    Turn(150.0f);
    ASSERT_GT(Rig()->mAngle, 0.0f);
    const int countdown = Player::mDetachByWrench;
    const engine::Quaternion turned = Rig()->transform()->Rotation();
    Tap("PanelRightSingle/Button");
    EXPECT_FALSE(Rig()->Enabled());
    EXPECT_TRUE(starter->mAttached);
    EXPECT_TRUE(starter->mDetachByWrench);
    EXPECT_EQ(Player::mCar->mSelectedUnit.Get(), starter);
    EXPECT_TRUE(engine::Camera::main()->HasCustomProjection());
    Tap("PanelLeft/ButtonRemove");
    EXPECT_TRUE(Rig()->Enabled()) << "it still needs the wrench";
    EXPECT_EQ(Rig()->mAngle, 0.0f);
    EXPECT_EQ(Player::mDetachByWrench, countdown) << "a part back from the station does not count down";
    EXPECT_EQ(Rig()->transform()->Rotation(), turned) << "the station stays as it was turned";
}

TEST_F(RigGame, TheCoinShortcutFreesThePartForOneCoin) {
    Unit* starter = ToRig();
    ASSERT_NE(starter, nullptr);
    Player::SetCoins(5 - Player::mCoins);
    Tap("PanelLeftRepair/ButtonCoinsRepair");
    EXPECT_EQ(TextOf("PanelQuestion/Question"), Localization::Get(TranslateState::CoinsToolScrew, 1));
    Tap("PanelQuestion/ButtonOk");
    EXPECT_EQ(Player::mCoins, 4);
    mWorld.StepFrames(60);
    EXPECT_FALSE(starter->mAttached);
    EXPECT_FALSE(Rig()->Enabled());
}

TEST_F(RigGame, AReleaseOverTheSidePanelStillEndsTheTurn) {
    ASSERT_NE(ToRig(), nullptr);
    FitRightWrench();
    const auto wrench = OnWrench();
    const float from = wrench.first, radius = wrench.second;
    const Vector2 centre = Centre();
    const Vector2 panel =
        bh::testing::WidgetScreenCenter(bh::testing::FindWidget(mWorld, "/Canvas/PanelLeftRepair/Repair"));
    // Round the bolt a little, then onto the side panel and let go there.
    bhtest::DragPath(
        mWorld,
        [&](int frame) {
            return frame < 20 ? bhtest::OnCircle(centre, radius, from + 4.0f * static_cast<float>(frame)) : panel;
        },
        24);
    EXPECT_FALSE(Rig()->mUnscrew);
    const float turned = Rig()->mAngle;
    // A fresh press away from the wrench turns nothing.
    bhtest::Circle(mWorld, centre, radius, from + 180.0f, 120.0f, 30);
    EXPECT_EQ(Rig()->mAngle, turned);
}

// Where the station tutorials' arrows point: the tip of the arrow picture,
// which is its pivot, so a turn keeps it in place.
engine::Vector2 ArrowTip() { return engine::Vector2(Interface::mTutorialArrow->Position()); }

TEST_F(RigGame, TheToolboxTutorialsArrowPointsAtTheEmptyWrenchPlace) {
    ASSERT_NE(ToRig(), nullptr);
    Interface::EnableArrow(Interface::mPanelTop->GetButtonPosition(0), {30.0f, -220.0f}, 90.0f);
    mWorld.StepFrames(1);
    const engine::Vector2 tip = ArrowTip();
    engine::RaycastHit hit;
    const auto place = ClearPoint(Rig()->mWrenchSet->gameObject()->GetComponent<engine::Collider>());
    ASSERT_TRUE(engine::Physics::Raycast(engine::Camera::main()->ScreenPointToRay(tip), hit))
        << "the tip at " << tip.x << "," << tip.y << ", the place at " << place.value_or(Vector2(0.0f)).x << ","
        << place.value_or(Vector2(0.0f)).y;
    EXPECT_EQ(hit.collider->gameObject(), Rig()->mWrenchSet->gameObject()) << "the tip at " << tip.x << "," << tip.y;
}

TEST_F(RigGame, TheRepairTutorialsArrowPointsAtTheSidePanelsActionIcon) {
    ASSERT_NE(ToRig(), nullptr);
    Interface::EnableArrow(Interface::mPanelLeftRepair->transform(), {70.0f, 150.0f}, 270.0f);
    mWorld.StepFrames(1);
    const engine::Vector2 tip = ArrowTip();
    const auto icon = Interface::mPanelLeftRepair->mRepairIcon->rectTransform()->WorldRect();
    EXPECT_TRUE(icon.Contains(tip)) << "the tip at " << tip.x << "," << tip.y << ", the icon from " << icon.x << ","
                                    << icon.y << " to " << icon.xMax() << "," << icon.yMax();
}

TEST_F(RigGame, TheEmptyPlacesTakeNoTapWhileTheirCollidersAreOff) {
    ASSERT_NE(ToRig(), nullptr);
    const auto point = ClearPoint(Rig()->mWrenchSet->gameObject()->GetComponent<engine::Collider>());
    ASSERT_TRUE(point);
    // As the toolbox tutorial holds them while it explains.
    Rig()->mWrenchSet->gameObject()->GetComponent<engine::Collider>()->SetEnabled(false);
    bhtest::Tap(mWorld, *point);
    mWorld.StepFrames(10);
    EXPECT_FALSE(Cabinet()->Enabled());
    Rig()->mWrenchSet->gameObject()->GetComponent<engine::Collider>()->SetEnabled(true);
    bhtest::Tap(mWorld, *point);
    mWorld.StepFrames(10);
    EXPECT_TRUE(Cabinet()->Enabled());
}

}  // namespace
}  // namespace game::test
