// The workshop view: the overview camera, the tap on the car that asks for
// the service, starting and leaving it with the car view's projection, and
// taking the car out.

#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/SideBars.h"
#include "tests/game/workshop/WorkshopFixture.h"
#include "tests/support/ObjectTap.h"
#include "tests/support/UiTap.h"

namespace bhtest {

// The same question panel also asks about deleting or parking the car, so an open panel is not
// enough: its text must be the service question in the current language. A missing panel or label
// gives false, because each check guards the one after it.
bool WorkshopFixture::QuestionShown() const {
    game::PanelQuestion* question = game::Interface::mPanelQuestion.Get();
    return question != nullptr && game::Panel::IsShowed(question) && question->mQuestion &&
           question->mQuestion->GetText() == Localization::Get(TranslateState::ServiceStart);
}

namespace {

using engine::Vector2;
using engine::Vector3;
namespace math = engine::math;

// The camera's bearing round the pivot's vertical, degrees.
float Bearing(const Vector3& camera, const Vector3& pivot) {
    // Zero lies along +z and 90 along +x, since x is the first argument of atan2. The result jumps
    // between 180 and -180, so two bearings are compared through Turned, never by plain
    // subtraction.
    return std::atan2(camera.x - pivot.x, camera.z - pivot.z) * math::kRad2Deg;
}
// Signed shortest turn: from 170 to -170 it is 20, not -340. Whole circles vanish and a turn
// beyond 180 comes back with the other sign, so the angles tested with it stay below 180.
float Turned(float from, float to) { return math::DeltaAngle(from, to); }

// Adds nothing to the fixture; it gives the tests without parameters a suite name of their own.
class WorkshopView : public WorkshopFixture {};

TEST_F(WorkshopView, WithNoTouchTheCameraCirclesOnceIn36Seconds) {
    Build();
    const Vector3 pivot = PivotOf()->Position();
    const Vector3 start = CameraOf()->Position();
    // 9 * 60 of the 36 * 60 frames in a circle are a quarter of it: 360 / 4 = 90 degrees.
    mWorld->StepFrames(9 * 60, kFrame);
    // A quarter turn about the downward axis: anticlockwise seen from above.
    EXPECT_NEAR(Turned(Bearing(start, pivot), Bearing(CameraOf()->Position(), pivot)), -90.0f, 0.5f);
    EXPECT_NEAR(CameraOf()->Position().y, start.y, 1e-3f);
    // The other 27 * 60 frames close the circle. Positions are compared here, not bearings, so a
    // drift in radius or height would fail too.
    mWorld->StepFrames(27 * 60, kFrame);
    EXPECT_NEAR(glm::distance(CameraOf()->Position(), start), 0.0f, 0.02f);
}

TEST_F(WorkshopView, ADragAcrossTheScreenWidthTurnsTheView150Degrees) {
    Build();
    engine::Input::QueueMouseMove(Vector2(100.0f, 400.0f));
    engine::Input::QueueMouseButton(0, true);
    mWorld->Step(kFrame);
    // Read only after the frame that takes the press, so the idle turn before the touch is not
    // counted as part of the drag.
    const Vector3 pivot = PivotOf()->Position();
    const float before = Bearing(CameraOf()->Position(), pivot);
    // 64 moves of 20 pixels make 1280, the whole width. The pointer ends at x = 1380, past the
    // right edge: the distance moved counts, not where it ends.
    for (int i = 1; i <= 64; ++i) {
        engine::Input::QueueMouseMove(Vector2(100.0f + 20.0f * static_cast<float>(i), 400.0f));
        mWorld->Step(kFrame);
    }
    // This also shows that a held touch stops the idle circling: at 10 degrees a second, 64 frames
    // of it would take off about 10.7 degrees, far outside the tolerance.
    EXPECT_NEAR(Turned(before, Bearing(CameraOf()->Position(), pivot)), 150.0f, 0.5f);
    engine::Input::QueueMouseButton(0, false);
    mWorld->Step(kFrame);
    // A drag of this length is no tap, so its release must not ask anything.
    EXPECT_FALSE(QuestionShown());
}

struct LiftCase {
    const char* name;
    float dragY;  // pixels, up positive
    // The pivot's expected world y after the drag, not the change in it.
    float height;
};

class PivotLift : public WorkshopFixture, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(PivotLift, FollowsTheDragUpToItsLimits) {
    Build();
    const float base = PivotOf()->Position().y;
    // The heights in the table are absolute and worked out from this start, so another base would
    // make every row meaningless.
    ASSERT_NEAR(base, 0.7f, 1e-4f);
    Drag(Vector2(640.0f, 360.0f), Vector2(0.0f, GetParam().dragY), 12);
    EXPECT_NEAR(PivotOf()->Position().y, GetParam().height, 1e-3f);
    // The camera looks at the lifted pivot.
    EXPECT_GT(glm::dot(CameraOf()->Forward(), glm::normalize(PivotOf()->Position() - CameraOf()->Position())), 0.9999f);
}

// A drag of the whole height is worth 2.5 units: 36 / 720 x 2.5 = 0.125, which gives 0.7 + 0.125 =
// 0.825 and 0.7 - 0.125 = 0.575. The full drags would reach 3.2 and -1.8 and are held at 1.5 and
// 0.5.
INSTANTIATE_TEST_SUITE_P(Workshop, PivotLift,
                         ::testing::Values(LiftCase{"TwentiethOfTheHeightUp", 36.0f, 0.825f},
                                           LiftCase{"TwentiethOfTheHeightDown", -36.0f, 0.575f},
                                           LiftCase{"WholeHeightUpStopsAtTheTop", 720.0f, 1.5f},
                                           LiftCase{"WholeHeightDownStopsAtTheBottom", -720.0f, 0.5f}),
                         [](const ::testing::TestParamInfo<LiftCase>& row) { return std::string(row.param.name); });

// A release after weighted travel below 5 on the car asks for the service.
struct TravelCase {
    const char* name;
    // Offset of the outward move. The pointer comes back by the same amount, so the travel is
    // twice this.
    Vector2 by;  // pixels
    bool asks;
};

class TapTravel : public WorkshopFixture, public ::testing::WithParamInterface<TravelCase> {};

TEST_P(TapTravel, BelowFiveIsATap) {
    Build();
    game::Car* car = BringCar();
    ASSERT_NE(car, nullptr);
    const auto point = ObjectScreenPoint(car->gameObject());
    ASSERT_TRUE(point.has_value());
    // Taken before the touch, so that the difference at the end counts only the sounds this touch
    // makes.
    const int popups = Played("Popup");
    // Off and back over the car in one touch, so a tap is cast at the car whatever the travel.
    engine::Input::QueueMouseMove(*point);
    engine::Input::QueueMouseButton(0, true);
    mWorld->Step(kFrame);
    // Each move gets a frame of its own; queued into one frame they could cancel out. The net
    // movement is zero in each row, so only summed travel can tell the rows apart: 25.6 pixels
    // across is 150 x 25.6 / 1280 = 3 per move, 6 in all, and no tap.
    for (const Vector2 at : {*point + GetParam().by, *point}) {
        engine::Input::QueueMouseMove(at);
        mWorld->Step(kFrame);
    }
    engine::Input::QueueMouseButton(0, false);
    mWorld->Step(kFrame);
    EXPECT_EQ(QuestionShown(), GetParam().asks);
    EXPECT_EQ(Played("Popup") - popups, GetParam().asks ? 1 : 0);
}

// 150 x (|dx| / 1280 + |dy| / 720) per drag, twice.
INSTANTIATE_TEST_SUITE_P(Workshop, TapTravel,
                         ::testing::Values(TravelCase{"Still", {0.0f, 0.0f}, true},
                                           TravelCase{"TwoPointFourAcross", {10.24f, 0.0f}, true},
                                           TravelCase{"FourPointEightMixed", {10.24f, 4.8f}, true},
                                           TravelCase{"SixAcross", {25.6f, 0.0f}, false},
                                           TravelCase{"SixUp", {0.0f, 14.4f}, false}),
                         [](const ::testing::TestParamInfo<TravelCase>& row) { return std::string(row.param.name); });

TEST_F(WorkshopView, ATapOnTheFloorOrTheWallsDoesNothing) {
    Build();
    // With a car in place a tap on it would open the question, so the silence below comes from
    // where the taps land.
    BringCar();
    for (const Vector2 point : {Vector2(640.0f, 40.0f), Vector2(60.0f, 600.0f)}) {
        TapScreenPoint(*mWorld, point);
        // Without a hit the tag check below would have no object to look at, and a ray that missed
        // everything would pass as a tap on the floor.
        ASSERT_NE(WorkshopOf()->mHit.collider, nullptr) << "the ray hits the floor or a wall";
        // The tag is read at the root of the hierarchy, because a collider may belong to a part
        // deep inside the car.
        EXPECT_FALSE(WorkshopOf()->mHit.collider->transform()->Root()->gameObject()->CompareTag("Car"));
        EXPECT_FALSE(QuestionShown());
    }
    EXPECT_EQ(Played("Popup"), 0);
}

TEST_F(WorkshopView, WhileTheTutorialRunsTheViewKeepsCirclingAndAReleaseIsATap) {
    Build();
    game::Car* car = BringCar();
    game::Tutorial::mActive = true;
    // The step that awaits the tap on the car.
    game::Tutorial::mContinue = "SelectCar";
    const auto point = ObjectScreenPoint(car->gameObject());
    ASSERT_TRUE(point.has_value());
    engine::Input::QueueMouseMove(*point);
    engine::Input::QueueMouseButton(0, true);
    mWorld->Step(kFrame);
    const Vector3 pivot = PivotOf()->Position();
    const float before = Bearing(CameraOf()->Position(), pivot);
    // 60 frames at 10 degrees a second give the 10 degrees below. The button is down throughout,
    // so outside the tutorial this touch would have held the view still.
    mWorld->StepFrames(60, kFrame);
    EXPECT_NEAR(Turned(before, Bearing(CameraOf()->Position(), pivot)), -10.0f, 0.3f);
    engine::Input::QueueMouseButton(0, false);
    mWorld->Step(kFrame);
    EXPECT_TRUE(QuestionShown());
}

// The press that answered the step before ends as a tap in the step that
// awaits the car: that tap is not the car's, or the question would open
// before its arrow shows and the step would never hear of it.
TEST_F(WorkshopView, DuringTheTutorialATapCountsOnlyWhenItsPressCameInTheStepThatAwaitsTheCar) {
    Build();
    game::Car* car = BringCar();
    game::Tutorial::mActive = true;
    game::Tutorial::mContinue = "InputDown";
    const auto point = ObjectScreenPoint(car->gameObject());
    ASSERT_TRUE(point.has_value());
    engine::Input::QueueMouseMove(*point);
    engine::Input::QueueMouseButton(0, true);
    mWorld->Step(kFrame);
    // The step changes between press and release, so the press belongs to the old step and only
    // the release to the new one.
    game::Tutorial::mContinue = "SelectCar";
    engine::Input::QueueMouseButton(0, false);
    mWorld->Step(kFrame);
    EXPECT_FALSE(QuestionShown());
    EXPECT_TRUE(game::Tutorial::mNext.empty());
    // A complete tap, with press and release both inside the awaiting step. It opens the question
    // and also reports the step's name through mNext.
    ASSERT_TRUE(TapObject(*mWorld, car->gameObject()));
    EXPECT_TRUE(QuestionShown());
    EXPECT_EQ(game::Tutorial::mNext, "SelectCar");
}

TEST_F(WorkshopView, YesStartsTheServiceInTheCarViewAndTheOverviewComesBack) {
    Build();
    game::Car* car = BringCar();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(TapObject(*mWorld, car->gameObject()));
    ASSERT_TRUE(QuestionShown());
    mWorld->StepFrames(30);
    ASSERT_TRUE(bh::testing::TapWidget(*mWorld, "/Canvas/PanelQuestion/ButtonOk"));

    // Both the object and its component go off, so RemoveCar has to bring both back.
    EXPECT_FALSE(WorkshopOf()->gameObject()->ActiveSelf());
    EXPECT_FALSE(WorkshopOf()->Enabled());
    EXPECT_TRUE(car->Enabled());
    EXPECT_TRUE(game::Order::mService);
    EXPECT_TRUE(game::Interface::mPanelTop->mServiceEnabled);
    EXPECT_TRUE(game::Interface::mPanelRight->gameObject()->ActiveSelf());
    // The car view's projection: the camera's own, shifted at row 1, column 2.
    ASSERT_TRUE(camera->HasCustomProjection());
    // Matrices are indexed column first, so the shifted element is view[2][1]. Both are read in
    // the same frame, which keeps the aspect ratio equal, and the other 15 elements must match.
    const engine::Matrix4x4 own = camera->NonCustomProjectionMatrix();
    const engine::Matrix4x4 view = camera->ProjectionMatrix();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_FLOAT_EQ(view[c][r], own[c][r] + (c == 2 && r == 1 ? 0.05f : 0.0f))
                << "row " << r << ", column " << c;
    // The whole-car view starts where the overview left the camera: 3..5 from the car's pivot.
    const float distance =
        glm::distance(CameraOf()->Position(), engine::GameObject::Find("/CarPivot")->transform()->Position());
    EXPECT_GE(distance, 3.0f);
    EXPECT_LE(distance, 5.0f);
    // The car view's zoom takes over the distance the camera already has.
    EXPECT_NEAR(car->mZoom, distance, 0.05f);

    // No frame is stepped from here to the end, so the call itself must restore everything. The
    // camera and pivot are compared exactly: they are put back at once, not eased.
    WorkshopOf()->RemoveCar();
    EXPECT_FALSE(camera->HasCustomProjection());
    EXPECT_TRUE(WorkshopOf()->gameObject()->ActiveSelf());
    EXPECT_TRUE(WorkshopOf()->Enabled());
    EXPECT_EQ(CameraOf()->Position(), game::Workshop::mBaseCameraPos);
    EXPECT_EQ(PivotOf()->Position(), game::Workshop::mBasePivotPos);
    EXPECT_FALSE(game::Order::mService);
    EXPECT_FALSE(game::Interface::mPanelTop->mServiceEnabled);
}

TEST_F(WorkshopView, NoKeepsTheOverviewAndSwitchesTheServiceButtonOff) {
    Build();
    game::Car* car = BringCar();
    ASSERT_TRUE(TapObject(*mWorld, car->gameObject()));
    mWorld->StepFrames(30);
    ASSERT_TRUE(bh::testing::TapWidget(*mWorld, "/Canvas/PanelQuestion/ButtonCancel"));
    EXPECT_TRUE(WorkshopOf()->Enabled());
    // The car stays in the workshop, but its own view does not run.
    EXPECT_FALSE(car->Enabled());
    EXPECT_FALSE(game::Interface::mPanelTop->mServiceEnabled);
    EXPECT_FALSE(engine::Camera::main()->HasCustomProjection());
}

TEST_F(WorkshopView, TheDeveloperKeyDropsTheShift) {
    Build();
    BringCar();
    // Starts the service directly, without the tap and the question.
    WorkshopOf()->OrderStart();
    mWorld->Step(kFrame);
    ASSERT_TRUE(engine::Camera::main()->HasCustomProjection());
    engine::Input::QueueKey(engine::KeyCode::F8, true);
    mWorld->Step(kFrame);
    engine::Input::QueueKey(engine::KeyCode::F8, false);
    mWorld->Step(kFrame);
    EXPECT_FALSE(engine::Camera::main()->HasCustomProjection());
    // A resize after it does not bring the shift back.
    engine::Screen::SetSize(1000, 1000);
    // The frame in which a resize would make the shift be applied again.
    mWorld->Step(kFrame);
    EXPECT_FALSE(engine::Camera::main()->HasCustomProjection());
}

// The shift is the camera's own projection of the moment, never a stale one.
TEST_F(WorkshopView, AResizeGivesTheCarViewAFreshProjection) {
    Build();
    engine::Camera* camera = engine::Camera::main();
    // Worked out anew from the live camera at each call, so it follows the screen size of that
    // moment.
    const auto expected = [camera] {
        engine::Matrix4x4 m = camera->NonCustomProjectionMatrix();
        m[2][1] += 0.05f;
        return m;
    };
    BringCar();
    WorkshopOf()->OrderStart();
    mWorld->Step(kFrame);
    EXPECT_EQ(camera->ProjectionMatrix(), expected());

    // During the service.
    engine::Screen::SetSize(1600, 720);
    mWorld->Step(kFrame);
    EXPECT_EQ(camera->ProjectionMatrix(), expected());
    // The horizontal scale depends on the aspect ratio, 1600 / 720 here against 900 / 900 later,
    // so a matrix kept from this service would be caught at the end.
    const float wide = camera->ProjectionMatrix()[0][0];

    // Between services.
    WorkshopOf()->RemoveCar();
    // The size changes while no shift is in force, so the next service cannot rely on a resize
    // during the car view to refresh its matrix.
    engine::Screen::SetSize(900, 900);
    mWorld->Step(kFrame);
    BringCar();
    WorkshopOf()->OrderStart();
    mWorld->Step(kFrame);
    EXPECT_EQ(camera->ProjectionMatrix(), expected());
    EXPECT_NE(camera->ProjectionMatrix()[0][0], wide);
}

TEST_F(WorkshopView, RemovingTheCarFromAGroupViewReturnsToTheWholeCarFirst) {
    Build();
    game::Car* car = BringCar();
    WorkshopOf()->OrderStart();
    mWorld->Step(kFrame);
    engine::Transform* engineGroup = car->mEngine->transform();
    ASSERT_TRUE(car->SelectGroup(engineGroup));
    // Selecting the group hides this part of the body; without that, the check after the removal
    // would prove nothing.
    ASSERT_FALSE(car->mBody->transform()->Find("N")->gameObject()->ActiveSelf());

    WorkshopOf()->RemoveCar();
    EXPECT_EQ(game::Player::mCar.Get(), nullptr);
    EXPECT_FALSE(car->gameObject()->ActiveSelf());
    // The car is kept under the pool, not destroyed, which is why its pointer can still be read
    // here.
    EXPECT_EQ(car->transform()->Parent(), engine::GameObject::Find("Pool")->transform());
    // The body is whole again for the next order of this model.
    EXPECT_TRUE(car->mBody->transform()->Find("N")->gameObject()->ActiveSelf());
    EXPECT_FALSE(car->mEngine->ActiveSelf());
    EXPECT_FALSE(car->mSelectedGroup);
    EXPECT_FALSE(car->mOrder);
}

TEST_F(WorkshopView, TheNextOrderOfTheModelReusesThePooledCar) {
    Build();
    game::Car* first = BringCar();
    WorkshopOf()->RemoveCar();
    game::Car* second = BringCar();
    // The same object, not merely an equal one: the pool hands back the instance it was given.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->gameObject()->Name(), "Car_1");
    EXPECT_TRUE(second->gameObject()->ActiveSelf());
    // Out of the pool again, the car is a root object, which the tag check on a tap's root depends
    // on.
    EXPECT_EQ(second->transform()->Parent(), nullptr);
    // Another model is a copy of its own.
    WorkshopOf()->RemoveCar();
    game::Car* other = BringCar(CarState::Car_2);
    EXPECT_NE(other, first);
}

TEST_F(WorkshopView, RemovingWithoutACarOnlyShowsTheOverview) {
    Build();
    // The overview goes off even though no order was set, so RemoveCar has something to undo while
    // there is no car to put away.
    WorkshopOf()->OrderStart();
    EXPECT_FALSE(WorkshopOf()->Enabled());
    WorkshopOf()->RemoveCar();
    EXPECT_TRUE(WorkshopOf()->Enabled());
    EXPECT_TRUE(WorkshopOf()->gameObject()->ActiveSelf());
    EXPECT_FALSE(engine::Camera::main()->HasCustomProjection());
}

TEST_F(WorkshopView, AMissingCarModelIsLoggedAndTheOrderStaysWithTheCaller) {
    Build();
    engine::LogCapture capture;
    auto order = MakeOrder(CarState::Car_5);
    EXPECT_FALSE(WorkshopOf()->SetOrder(std::move(order)));
    // std::move only offers the order. SetOrder leaves it untouched on failure, so the caller
    // still owns it and can use it elsewhere.
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(game::Player::mCar.Get(), nullptr);
    EXPECT_TRUE(capture.Contains("Can't find car model: Car_5"));
}

TEST_F(WorkshopView, TheRightBarsDeleteAndParkingPutTheCarBack) {
    Build();
    BringCar();
    WorkshopOf()->OrderStart();
    mWorld->StepFrames(30);
    ASSERT_TRUE(bh::testing::TapWidget(*mWorld, "/Canvas/PanelRight/ButtonDelete"));
    mWorld->StepFrames(30);
    ASSERT_TRUE(bh::testing::TapWidget(*mWorld, "/Canvas/PanelQuestion/ButtonOk"));
    EXPECT_EQ(game::Player::mCar.Get(), nullptr);
    EXPECT_TRUE(WorkshopOf()->Enabled());
    EXPECT_FALSE(engine::Camera::main()->HasCustomProjection());

    // The single bar's move to the parking, before a service.
    BringCar();
    mWorld->StepFrames(30);
    ASSERT_TRUE(bh::testing::TapWidget(*mWorld, "/Canvas/PanelRightSingle/Button"));
    mWorld->StepFrames(30);
    ASSERT_TRUE(bh::testing::TapWidget(*mWorld, "/Canvas/PanelQuestion/ButtonOk"));
    EXPECT_EQ(game::Player::mCar.Get(), nullptr);
    // Both orders were for the fixture's default model, so one pooled car served them and two
    // removals leave a single entry.
    EXPECT_EQ(game::PoolManager::mCar.size(), 1u);
}

}  // namespace
}  // namespace bhtest
