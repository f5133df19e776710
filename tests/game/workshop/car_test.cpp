// The car in the workshop through the real pointer path: taps on doors,
// covers, wheels and parts, the 10-pixel tap rule, pinches, the group glide,
// the pitch limit, the detach button and the doors' swing.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/main/Level.h"
#include "game/ui/Interface.h"
#include "game/workshop/Door.h"
#include "game/workshop/SideBars.h"
#include "tests/game/workshop/CarFixture.h"
#include "tests/support/Gestures.h"
#include "tests/support/UiTap.h"

namespace {

using bhtest::CarFixture;
using engine::Vector2;
using engine::Vector3;
using game::Unit;

// The base set-up has to run before the car is built. Tests then call Prepare with part names and
// their condition in percent, which starts an order on that car.
class CarTest : public CarFixture {
protected:
    void SetUp() override {
        CarFixture::SetUp();
        Build(true);
    }
    // Degrees above the pivot's horizontal plane.
    float Elevation() const {
        // The arcsine of height over distance: a camera one unit above and one unit behind the
        // pivot gives 0.707, or 45 degrees. It needs the camera away from the pivot, or the
        // division has no meaning.
        const Vector3 d = mCar->mCamera->Position() - mCar->mPivot->Position();
        return std::asin(d.y / glm::length(d)) * engine::math::kRad2Deg;
    }
    // Counts exact clip names over the mixer's whole history, so the number covers the test so far
    // and not just the last action.
    int Sounds(std::string_view clip) const {
        const auto* mixer = engine::AudioSystem::AsNull();
        int n = 0;
        for (const auto& p : mixer->History()) n += p.clip == clip ? 1 : 0;
        return n;
    }
    engine::GameObject* Collider(std::string_view path) const { return Object(path); }
};

TEST_F(CarTest, TappingAWheelOpensItsGroupWithTheWheelSelectedAndCentresThePivot) {
    Prepare({{"C1_K4_Kolo", 20}});
    bhtest::Tap(*mWorld, ScreenOf(Object("Body/K4/C1_K4_Kolo")));
    ASSERT_TRUE(mCar->mSelectedGroup);
    EXPECT_EQ(mCar->mSelectedGroup->Name(), "K4");
    EXPECT_EQ(mCar->mSelectedUnit.Get(), U("C1_K4_Kolo"));
    EXPECT_EQ(game::Interface::mPanelLeft->mPercent->GetText(), "20%");
    // The pivot must already be at the wheel when the tap returns; no extra frames are given for
    // it to travel.
    EXPECT_LT(engine::math::Distance(mCar->mPivot->Position(), U("C1_K4_Kolo")->transform()->Position()), 0.05f);
    EXPECT_FALSE(Object("Body/S")->ActiveSelf());
    // Tapping it again inside the group selects it again.
    mCar->DeselectUnit();
    bhtest::Tap(*mWorld, ScreenOf(Object("Body/K4/C1_K4_Kolo")));
    EXPECT_EQ(mCar->mSelectedUnit.Get(), U("C1_K4_Kolo"));
}

TEST_F(CarTest, NinePixelsOfTravelAreATapAndTenAreNot) {
    for (const float travel : {9.0f, 10.0f}) {
        Prepare({});
        const Vector2 at = ScreenOf(Object("Body/K1/C1_K1_Kolo"));
        // The travel runs along x alone, so its length is exactly the number under test.
        bhtest::Drag(*mWorld, at, at + Vector2(travel, 0.0f), 1);
        EXPECT_EQ(static_cast<bool>(mCar->mSelectedGroup), travel < 10.0f) << travel << " px";
        // The nine-pixel pass opens a group. Without going back to the whole car, the ten-pixel
        // pass would still find that group selected and fail.
        mCar->ShowBody();
        mCar->SetBaseValues();
    }
}

TEST_F(CarTest, APinchIsNeverATapAndZoomsTheWholeCarOnlyBetweenThreeAndFive) {
    engine::Platform::SetKind(engine::PlatformKind::Android);
    Prepare({});
    const Vector2 wheel = ScreenOf(Object("Body/K1/C1_K1_Kolo"));
    // The fingers start and end 60 pixels apart over a wheel, a spot where a tap would open the
    // wheel's group. Nothing but the second finger tells this from a tap.
    bhtest::Pinch(*mWorld, wheel, 60.0f, 60.0f, 2);
    EXPECT_FALSE(mCar->mSelectedGroup) << "a still pinch is no tap";
    // The zoom is a distance: closing the fingers moves the camera out until it stops at 5, and
    // spreading them brings it in until it stops at 3.
    bhtest::Pinch(*mWorld, {640, 360}, 600.0f, 20.0f, 30);
    EXPECT_FLOAT_EQ(mCar->mZoom, 5.0f);
    bhtest::Pinch(*mWorld, {640, 360}, 20.0f, 700.0f, 30);
    bhtest::Pinch(*mWorld, {640, 360}, 20.0f, 700.0f, 30);
    EXPECT_FLOAT_EQ(mCar->mZoom, 3.0f);
    EXPECT_FALSE(mCar->mSelectedGroup);
}

TEST_F(CarTest, TheWheelGlideRunsFromOnePointFiveToPointEightAndATouchStopsIt) {
    Prepare({});
    mCar->SelectGroup(Object("Body/K4")->transform());
    EXPECT_FLOAT_EQ(mCar->mZoom, 1.5f);
    // Two seconds at 60 frames a second, time for the glide to settle.
    Frames(120);
    EXPECT_NEAR(mCar->mZoom, 0.8f, 0.01f);
    EXPECT_LT(engine::math::Distance(mCar->mCamera->Position(), mCar->mPivot->Position()), 0.81f);

    // The whole car has to be shown in between, since selecting the group already on view is
    // refused and would start no new glide.
    mCar->ShowBody();
    mCar->SelectGroup(Object("Body/K4")->transform());
    Frames(10);
    engine::Input::QueueMouseMove({640, 450});
    engine::Input::QueueMouseButton(0, true);
    Frames(2);  // the touch begins in the first frame and stops the glide in the next
    const float stopped = mCar->mZoom;
    // Left alone the glide ends near 0.8, so a value above 0.9 shows it was caught on the way.
    EXPECT_GT(stopped, 0.9f);
    EXPECT_FALSE(mCar->mZoomingToGroup);
    Frames(30);
    EXPECT_FLOAT_EQ(mCar->mZoom, stopped);
    // The button is let go so that the press does not outlast the test.
    engine::Input::QueueMouseButton(0, false);
    Frames(1);
}

TEST_F(CarTest, TheWheelZoomsOnTheDesktopWithinTheViewsLimits) {
    Prepare({});
    // Far more turns than the range needs, so the end value is the limit itself and not a step
    // short of it.
    for (int i = 0; i < 40; ++i) bhtest::Wheel(*mWorld, -5.0f);
    EXPECT_FLOAT_EQ(mCar->mZoom, 5.0f);
    for (int i = 0; i < 40; ++i) bhtest::Wheel(*mWorld, 5.0f);
    EXPECT_FLOAT_EQ(mCar->mZoom, 3.0f);
}

TEST_F(CarTest, ADragTurnsTheCameraAndThePitchStopsAtEightyFive) {
    Prepare({});
    const Vector3 before = mCar->mCamera->Position();
    // 400 pixels is well over the tap limit, so the drag must turn the camera without selecting
    // what lies under it.
    bhtest::Drag(*mWorld, {300, 400}, {700, 400}, 20);
    EXPECT_GT(engine::math::Distance(before, mCar->mCamera->Position()), 1.0f);
    EXPECT_FALSE(mCar->mSelectedGroup);
    // Presses over the bars would start no touch, and the glide would pull the camera back.
    for (int i = 0; i < 4; ++i) bhtest::Drag(*mWorld, {640, 600}, {640, 120}, 40);
    EXPECT_LE(Elevation(), 85.0f);
    // The lower bound proves that the drags really reached the stop; without it a camera that
    // hardly moved would pass.
    EXPECT_GT(Elevation(), 78.0f);
    // Twice as many drags as on the way up, because the camera now crosses from one stop to the
    // other, about 170 degrees.
    for (int i = 0; i < 8; ++i) bhtest::Drag(*mWorld, {640, 120}, {640, 600}, 40);
    EXPECT_GE(Elevation(), -85.0f);
    EXPECT_LT(Elevation(), -78.0f);
}

TEST_F(CarTest, APressOverTheInterfaceStartsNoTouchAndInputOffStartsNone) {
    Prepare({{"C1_K4_Kolo", 20}});
    game::Interface::mPanelRight->Show();
    // The bar gets time to arrive before its button is measured, so the press lands where the
    // button really is.
    Frames(30);
    const Vector2 button = bh::testing::WidgetScreenCenter(game::Interface::mPanelRight->mBack->gameObject());
    bhtest::Hold(*mWorld, button, 1);
    EXPECT_FALSE(mCar->mTouch);
    // The tap below is on a wheel that would open its group if input were on.
    mCar->mInputEnabled = false;
    bhtest::Tap(*mWorld, ScreenOf(Object("Body/K1/C1_K1_Kolo")));
    EXPECT_FALSE(mCar->mSelectedGroup);
}

TEST_F(CarTest, TheBonnetOpensTheEngineGroupAndTheDoorSwings) {
    Prepare({});
    bhtest::Tap(*mWorld, ScreenOf(Object("Body/D/D1/D_Drzwi1")));
    auto* door = Object("Body/D/D1")->GetComponent<game::Door>();
    EXPECT_TRUE(door->mOpening);
    // Two seconds, longer than the 1.6 the swing takes, so the door is at its full angle.
    Frames(120);
    EXPECT_FLOAT_EQ(door->mAngle, 80.0f);
    // The bonnet belongs to the N group, yet a tap on it opens S: the cover stands for the group
    // beneath it.
    bhtest::Tap(*mWorld, ScreenOf(Object("Body/N/N_Maska")));
    ASSERT_TRUE(mCar->mSelectedGroup);
    EXPECT_EQ(mCar->mSelectedGroup->Name(), "S");
    EXPECT_TRUE(Object("Body/S")->ActiveInHierarchy());
    EXPECT_FALSE(Object("Body/K4")->ActiveSelf());
}

// Stepping from one group to another must not replace the whole-car pose.
TEST_F(CarTest, TheWholeCarPoseIsStoredOnlyWhenLeavingTheWholeCarView) {
    Prepare({});
    // The pose that must come back at the end, taken before any group is opened.
    const Vector3 body = mCar->mCamera->Position();
    mCar->SelectGroup(Object("Body/K4")->transform());
    Frames(60);
    // The step under test. If this call stored the pose too, it would keep the view of K4, and
    // going back would miss the first position.
    mCar->SelectGroup(Object("Body/S")->transform());
    Frames(60);
    mCar->ShowBody();
    EXPECT_LT(engine::math::Distance(mCar->mCamera->Position(), body), 0.01f);
    // Being on view must not leave a group displaced: K4 is back at its place in the layout.
    EXPECT_EQ(Object("Body/K4")->transform()->LocalPosition(), Vector3(0.8f, 0.35f, 1.3f));
}

TEST_F(CarTest, TheGroupAlreadyShownIsRefused) {
    Prepare({});
    EXPECT_TRUE(mCar->SelectGroup(Object("Body/K4")->transform()));
    // The return value tells a caller whether the view changed.
    EXPECT_FALSE(mCar->SelectGroup(Object("Body/K4")->transform()));
}

TEST_F(CarTest, DetachButtonWithoutAPartDoesNothingAndPlaysNoSound) {
    // Called before any order has started, then again with an order but no part selected; both
    // must return quietly.
    game::Interface::mPanelLeft->onDetach();
    Prepare({});
    game::Interface::mPanelLeft->onDetach();
    EXPECT_EQ(Sounds("Tap"), 0);
    EXPECT_EQ(Sounds("Detach"), 0);
}

TEST_F(CarTest, DetachButtonSlidesTheSelectedWheelOff) {
    game::Order* order = Prepare({{"C1_K4_Kolo", 20}});
    bhtest::Tap(*mWorld, ScreenOf(Object("Body/K4/C1_K4_Kolo")));
    ASSERT_EQ(mCar->mSelectedUnit.Get(), U("C1_K4_Kolo"));
    Frames(30);
    EXPECT_TRUE(bh::testing::TapWidget(*mWorld, "Canvas/PanelLeft/ButtonRemove"));
    // The part counts as detached at the tap, while its object stays active until the slide is
    // over. Code that needs it gone from view has to look at the object, not at this flag.
    EXPECT_FALSE(U("C1_K4_Kolo")->mAttached);
    EXPECT_EQ(Sounds("Detach"), 1);
    EXPECT_EQ(Sounds("Tap"), 1);
    ASSERT_EQ(order->mUnitsDetached.size(), 1u);
    EXPECT_TRUE(bhtest::StepUntil(
        *mWorld, [&] { return !U("C1_K4_Kolo")->gameObject()->ActiveSelf(); }, 60));
}

TEST_F(CarTest, DetachedPartsButtonFollowsDetachedAndMissingParts) {
    // A part at 50 percent is neither detached nor missing, while 0 percent marks it missing.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, int>> parts;
        bool enabled;
    } cases[] = {{"nothing to do", {{"C1_K4_Kolo", 50}}, false}, {"one missing", {{"C1_S_Akumulator", 0}}, true}};
    for (const auto& c : cases) {
        Prepare(c.parts);
        game::Interface::mPanelRight->SetButtonDetached();
        EXPECT_EQ(game::Interface::mPanelRight->mDetached->Interactable(), c.enabled) << c.name;
        EXPECT_FLOAT_EQ(game::Interface::mPanelRight->mIconDetached->color.a, c.enabled ? 1.0f : 0.25f) << c.name;
        // Takes the first case's order off the car, so its parts do not count in the second.
        mCar->SetBaseValues();
    }
}

TEST_F(CarTest, TheGuidedTutorialSelectsOnlyWheelsAndShowsTheLeftBarOnlyForARedOne) {
    // The tutorial's state is static and outlives this test, so the flag is switched back at the
    // end.
    game::Tutorial::mActive = true;
    // The wheel group, as the step that asks for the wheel allows it.
    game::Tutorial::mGroup = "K4";
    Prepare({{"C1_K4_Kolo", 20}, {"C1_K1_Kolo", 50}});
    // In the tutorial the wheel is selected by opening its group, without a tap on it.
    mCar->SelectGroup(Object("Body/K4")->transform());
    ASSERT_EQ(mCar->mSelectedUnit.Get(), U("C1_K4_Kolo"));
    EXPECT_TRUE(game::Interface::mPanelLeft->gameObject()->ActiveSelf());
    mCar->SelectUnit(U("C1_K4_Tarcza"));
    EXPECT_EQ(mCar->mSelectedUnit.Get(), U("C1_K4_Kolo")) << "a disc is not for the tutorial";
    mCar->ShowBody();
    Frames(30);
    EXPECT_FALSE(mCar->SelectGroup(Object("Body/K1")->transform())) << "only the group the step allows";
    // Moves the permission to the other wheel, which the refusal above shows is needed.
    game::Tutorial::mGroup = "K1";
    mCar->SelectGroup(Object("Body/K1")->transform());
    EXPECT_EQ(mCar->mSelectedUnit.Get(), U("C1_K1_Kolo"));
    EXPECT_FALSE(game::Interface::mPanelLeft->gameObject()->ActiveSelf()) << "a yellow wheel gets no left bar";
    game::Tutorial::mActive = false;
}

TEST_F(CarTest, StartingAFinishedOrderGoesStraightToTheWholeCarView) {
    // At 90 percent the part needs no work, so the order is finished as soon as it starts.
    Prepare({{"C1_K4_Kolo", 90}});
    EXPECT_TRUE(mCar->mOrder->CheckFinished());
    EXPECT_FALSE(mCar->mSelectedGroup);
}

TEST_F(CarTest, DoorsOpenInOnePointSixSecondsAndReverseFromWhereTheyAre) {
    Prepare({});
    auto* right = Object("Body/D/D1")->GetComponent<game::Door>();
    engine::GameObject* leftObject = nullptr;
    mWorld->BuildScene("Extra", [&](engine::Scene&) {
        leftObject = engine::GameObject::Create("D2", Object("Body/D")->transform());
        leftObject->transform()->SetLocalPosition({-0.75f, 0.8f, 0.0f});
        leftObject->AddComponent<game::Door>();
    });
    // Lets the door that was just added start before it is used.
    Frames(2);
    auto* left = leftObject->GetComponent<game::Door>();
    right->Selected();
    left->Selected();
    // 80 degrees in 1.6 seconds is 80 / 96 of a degree a frame. After 95 frames the door is at
    // about 79.2, and the 96th takes it to 80.
    Frames(95);
    EXPECT_LT(right->mAngle, 80.0f);
    Frames(1);
    EXPECT_NEAR(right->mAngle, 80.0f, 1e-3f);
    // A door switches itself off at either end of its swing and is switched on again by the next
    // selection.
    EXPECT_FALSE(right->Enabled());
    EXPECT_NEAR(right->transform()->LocalEulerAngles().y, 80.0f, 1e-2f);
    // Euler angles are read from 0 to 360, so a swing of -80 shows as 280.
    EXPECT_NEAR(left->transform()->LocalEulerAngles().y, 280.0f, 1e-2f) << "the other side swings the other way";

    right->SetBaseValues();
    EXPECT_EQ(right->mAngle, 0.0f);
    right->Selected();
    Frames(48);  // 0.8 s
    EXPECT_NEAR(right->mAngle, 40.0f, 0.01f);
    // Selecting a moving door turns it round at its present angle: from 40, 24 frames bring it
    // back to 20.
    right->Selected();
    EXPECT_FALSE(right->mOpening);
    Frames(24);
    EXPECT_NEAR(right->mAngle, 20.0f, 0.01f);
    // The remaining 20 degrees need 24 frames. The six beyond that check that the angle stops at
    // exactly zero.
    Frames(30);
    EXPECT_EQ(right->mAngle, 0.0f);
    EXPECT_FALSE(right->Enabled());
}

// F10 on the desktop: engine, chassis and wheels on view, the cabin, doors,
// lights, windows and the body shell off.
TEST_F(CarTest, TheDeveloperKeyShowsTheEngineChassisAndWheelParts) {
    Prepare({});
    engine::Input::QueueKey(engine::KeyCode::F10, true);
    // One frame makes the queued key count as pressed. The level here is a local object outside
    // the world, so its update is called by hand right after that frame.
    Frames(1);
    game::Level level;
    level.Update();
    EXPECT_TRUE(Object("Body/S")->ActiveSelf());
    EXPECT_TRUE(Object("Body/P")->ActiveSelf());
    EXPECT_FALSE(Object("Body/W")->ActiveSelf());
    EXPECT_FALSE(Object("Body/D")->ActiveSelf());
    EXPECT_TRUE(U("C1_S_Akumulator")->gameObject()->ActiveSelf());
    EXPECT_TRUE(U("C1_K4_Kolo")->gameObject()->ActiveSelf());
    EXPECT_FALSE(U("C1_R_Swiatla1")->gameObject()->ActiveSelf());
    EXPECT_FALSE(Object("Body/N/N_Karoseria")->ActiveSelf());
    // The hub is a construction and not a part, and it stays on view with its wheel group.
    EXPECT_TRUE(Object("Body/K4/C_Piasta")->ActiveSelf());
}

TEST_F(CarTest, TheResetClosesDoorsAndPutsPartsAtTheirBasePose) {
    Prepare({{"C1_K4_Kolo", 20}});
    Object("Body/D/D1")->GetComponent<game::Door>()->Selected();
    mCar->SelectGroup(Object("Body/K4")->transform());
    U("C1_K4_Kolo")->Detach();
    // Leaves the door, the wheel and the view all away from their base state, so the reset has
    // something to undo in each.
    Frames(60);
    mCar->SetBaseValues();
    // Compared exactly and with no frames in between: the reset sets the values at once and does
    // not swing the door shut.
    EXPECT_EQ(Object("Body/D/D1")->GetComponent<game::Door>()->mAngle, 0.0f);
    EXPECT_EQ(U("C1_K4_Kolo")->transform()->LocalPosition(), U("C1_K4_Kolo")->mBasePosition);
    // The part is also cut loose from the order, so the next one starts with no leftover tie.
    EXPECT_EQ(U("C1_K4_Kolo")->mOrderUnit, nullptr);
    EXPECT_EQ(Object("Body/K4")->transform()->LocalPosition(), Vector3(0.8f, 0.35f, 1.3f));
}

}  // namespace
