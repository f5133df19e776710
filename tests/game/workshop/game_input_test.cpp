// The pointer queries and the component's events on a phone and on the
// desktop, through the real input queue.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/workshop/GameInput.h"

namespace {

using engine::Input;
using engine::PlatformKind;
using engine::Vector2;
using engine::Vector3;
using game::GameInput;

// Length of almost every frame stepped here, so a rate becomes an exact amount per frame: 100 a
// second is about 1.67 in one step.
constexpr float kDt = 1.0f / 60.0f;

// Platform, input, time and GameInput are reached through static calls, so what one test sets
// would reach the next; both ends of the fixture therefore reset them. Tests queue raw input, step
// the world once, then read the queries or what their listeners collected. Those listeners capture
// the test body's locals by reference, so no event may be raised once the body has returned.
class GameInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::Reset();
        Input::Reset();
        engine::Time::Reset();
        GameInput::Reset();
        world = std::make_unique<engine::World>();
        world->BuildScene("Main", [&](engine::Scene&) {
            input = engine::GameObject::Create("GameInput")->AddComponent<GameInput>();
        });
        // One frame passes with nothing queued before the test body runs. Listeners are added
        // after it, so the event counts in the tests start from their own first step.
        world->Step(kDt);
    }
    // The world goes first, taking the component with it, and only then is the static state
    // cleared. No frame is stepped here, so listeners holding dead locals are not called.
    void TearDown() override {
        world.reset();
        GameInput::Reset();
        engine::Platform::Reset();
    }
    // Called after SetUp has already stepped a frame on the default platform, so the phone path
    // starts with the test's next step.
    void Phone() { engine::Platform::SetKind(PlatformKind::Android); }

    // Owns the scene and the component in it; the raw pointer below is only borrowed and is valid
    // while this world lives.
    std::unique_ptr<engine::World> world;
    GameInput* input = nullptr;
};

// No frame is stepped between setting the kind and asking, so the answer has to follow the
// platform at once and not wait for an update.
TEST_F(GameInputTest, PhonePlatformsReadTouchesAndTheOthersTheMouse) {
    const struct {
        PlatformKind kind;
        bool phone;
    } cases[] = {{PlatformKind::Android, true},
                 {PlatformKind::IPhone, true},
                 {PlatformKind::WindowsPhone, true},
                 {PlatformKind::Desktop, false},
                 {PlatformKind::Editor, false}};
    for (const auto& c : cases) {
        engine::Platform::SetKind(c.kind);
        EXPECT_EQ(GameInput::IsPhone(), c.phone) << static_cast<int>(c.kind);
    }
}

// On a phone, up means that no finger is down, not that one was just lifted, so it is true even
// before the first touch. With no touch the delta is zero and not the difference from the
// argument, which would be -5 on both axes.
TEST_F(GameInputTest, PhoneWithoutATouchIsUp) {
    Phone();
    world->Step(kDt);
    EXPECT_TRUE(GameInput::GetUp());
    EXPECT_FALSE(GameInput::GetDown());
    EXPECT_FALSE(GameInput::IsDown());
    EXPECT_FALSE(GameInput::GetOverUI());
    EXPECT_EQ(GameInput::GetPosition(), Vector3(0.0f));
    EXPECT_EQ(GameInput::GetDeltaPos(Vector3(5.0f)), Vector2(0.0f));
}

// One press-move-lift on each platform, frame by frame.
TEST_F(GameInputTest, DownHeldAndUpFrameByFrameOnBothPlatforms) {
    struct Frame {
        bool down, held, up;
    };
    for (const bool phone : {true, false}) {
        engine::Platform::SetKind(phone ? PlatformKind::Android : PlatformKind::Desktop);
        const auto press = [&] {
            if (phone)
                Input::QueueTouchDown(0, {100, 100});
            else
                Input::QueueMouseMove({100, 100}), Input::QueueMouseButton(0, true);
        };
        const auto move = [&] {
            if (phone)
                Input::QueueTouchMove(0, {110, 100});
            else
                Input::QueueMouseMove({110, 100});
        };
        const auto lift = [&] {
            if (phone)
                Input::QueueTouchUp(0, {110, 100});
            else
                Input::QueueMouseButton(0, false);
        };
        // Each lambda has a type of its own, so std::function is needed to hold the four in one
        // array. The empty third step keeps the pointer down without moving it: it must still
        // count as held, and down must not repeat.
        const std::function<void()> steps[] = {press, move, [] {}, lift};
        // A touch is not "held" in the frame it begins or ends; the mouse is held until released.
        const Frame expected[] = {
            {true, !phone, false}, {false, true, false}, {false, true, false}, {false, false, true}};
        for (int i = 0; i < 4; ++i) {
            // Queue first, step second, read last: the queries describe the frame that has just
            // consumed the input.
            steps[i]();
            world->Step(kDt);
            EXPECT_EQ(GameInput::GetDown(), expected[i].down) << (phone ? "phone" : "desktop") << " frame " << i;
            EXPECT_EQ(GameInput::IsDown(), expected[i].held) << (phone ? "phone" : "desktop") << " frame " << i;
            EXPECT_EQ(GameInput::GetUp(), expected[i].up) << (phone ? "phone" : "desktop") << " frame " << i;
        }
        // An empty frame lets the lift pass before the loop switches platform in the same world.
        world->Step(kDt);
    }
}

// Asking uses up the move. The first call finds the pointer away from the remembered position and
// answers true; by the second, (40, 50) is the remembered position, so it answers false within the
// same frame. Two callers in one frame would not both see the move.
TEST_F(GameInputTest, DesktopDeltaPositionAnswersOncePerMove) {
    Input::QueueMouseMove({40, 50});
    world->Step(kDt);
    EXPECT_TRUE(GameInput::IsDeltaPosition());
    EXPECT_FALSE(GameInput::IsDeltaPosition());
    EXPECT_EQ(GameInput::mLastPosition, Vector3(40, 50, 0));
}

TEST_F(GameInputTest, ACancelledTouchIsUpNeverOverTheInterfaceAndRaisesNoUp) {
    Phone();
    int ups = 0;
    GameInput::PointerUp.AddListener([&](Vector2, int) { ++ups; });
    Input::QueueTouchDown(0, {10, 10});
    world->Step(kDt);
    // The last argument marks the touch as cancelled. The query and the event part here: GetUp is
    // true, yet PointerUp stays silent.
    Input::QueueTouchUp(0, {10, 10}, true);
    world->Step(kDt);
    EXPECT_TRUE(GameInput::GetUp());
    EXPECT_FALSE(GameInput::GetOverUI());
    EXPECT_EQ(ups, 0);
    // The same gesture with an ordinary lift raises the event once, which proves that the silence
    // above came from the cancel and not from a listener that never fires.
    Input::QueueTouchDown(1, {10, 10});
    world->Step(kDt);
    Input::QueueTouchUp(1, {10, 10});
    world->Step(kDt);
    EXPECT_EQ(ups, 1);
}

// The event is raised every desktop frame, with 0 when no arrow is held, so listeners must accept
// zero. With both arrows down the turns don't cancel out: left wins, giving -100 / 60, about
// -1.67.
TEST_F(GameInputTest, DesktopRotateHoldsBothArrowsAsLeftAndRaisesZeroWithoutKeys) {
    std::vector<float> deltas;
    GameInput::RotateGesture.AddListener([&](float d) { deltas.push_back(d); });
    world->Step(kDt);
    Input::QueueKey(engine::KeyCode::LeftArrow, true);
    Input::QueueKey(engine::KeyCode::RightArrow, true);
    world->Step(kDt);
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[0], 0.0f);
    EXPECT_FLOAT_EQ(deltas[1], -100.0f * kDt);
}

// Two wheel notches give 2 * 60 = 120. The scroll belongs to one frame only, so the next raises 0
// and not 120 again.
TEST_F(GameInputTest, DesktopZoomIsTheWheelTimesSixty) {
    std::vector<float> deltas;
    GameInput::ZoomGesture.AddListener([&](float d) { deltas.push_back(d); });
    Input::QueueScroll({0, 2});
    world->Step(kDt);
    world->Step(kDt);
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[0], 120.0f);
    EXPECT_FLOAT_EQ(deltas[1], 0.0f);
}

// The landing frame only sets the baselines; each later frame with a moving
// finger raises the change since the last event.
TEST_F(GameInputTest, TwoFingerGesturesStartOnTheFrameAfterTheSecondFingerLands) {
    Phone();
    std::vector<float> turns, zooms;
    GameInput::RotateGesture.AddListener([&](float d) { turns.push_back(d); });
    GameInput::ZoomGesture.AddListener([&](float d) { zooms.push_back(d); });
    Input::QueueTouchDown(0, {100, 100});
    world->Step(kDt);
    Input::QueueTouchDown(1, {200, 100});
    world->Step(kDt);
    EXPECT_TRUE(turns.empty());
    EXPECT_TRUE(zooms.empty());
    // The fingers go from 100 to 150 apart, so the zoom is the difference in pixels, 50, and not
    // the ratio 1.5. Both stay on one horizontal line, so the turn is raised as well, but as 0.
    Input::QueueTouchMove(1, {250, 100});
    world->Step(kDt);
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_FLOAT_EQ(zooms[0], 50.0f);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_FLOAT_EQ(turns[0], 0.0f);
    world->Step(kDt);  // nobody moved
    EXPECT_EQ(zooms.size(), 1u);
}

TEST_F(GameInputTest, RotatingAcrossThePositiveXAxisGivesASmallSignedChange) {
    Phone();
    std::vector<float> turns;
    GameInput::RotateGesture.AddListener([&](float d) { turns.push_back(d); });
    const Vector2 c{300, 300};
    // Points on a circle of radius 100 round the first finger: the distance stays the same and
    // only the angle changes.
    const auto at = [&](float degrees) {
        const float r = degrees * engine::math::kDeg2Rad;
        return c + Vector2(std::cos(r), std::sin(r)) * 100.0f;
    };
    Input::QueueTouchDown(0, c);
    Input::QueueTouchDown(1, at(5.0f));
    world->Step(kDt);
    // The angle goes from 5 to 355 degrees. A plain subtraction would give 350, nearly a full turn
    // the wrong way; the change has to be wrapped to -10.
    Input::QueueTouchMove(1, at(-5.0f));
    world->Step(kDt);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_NEAR(turns[0], -10.0f, 1e-3f);
}

// Angles run from 0 up towards 360 and are never negative here: straight down is 270, not -90.
// This is why a change across the +x axis needs wrapping.
TEST_F(GameInputTest, AngleIsCounterClockwiseFromPlusX) {
    const struct {
        Vector2 to;
        float angle;
    } cases[] = {{{1, 0}, 0.0f}, {{0, 1}, 90.0f}, {{-1, 0}, 180.0f}, {{0, -1}, 270.0f}, {{1, -1}, 315.0f}};
    for (const auto& c : cases) EXPECT_NEAR(GameInput::Angle({0, 0}, c.to), c.angle, 1e-3f) << c.to.x << "," << c.to.y;
}

TEST_F(GameInputTest, FixedTouchDeltaScalesToTheFrameAndTakesZeroTimeUnscaled) {
    engine::Touch t;
    t.deltaPosition = {10, 4};
    t.deltaTime = 0.0f;
    // Sets the frame length that the delta is scaled to. A touch time of 0 can't be divided by, so
    // the delta comes back as it is; with 0.04 it becomes 10 * 0.02 / 0.04 = 5.
    world->Step(0.02f);
    EXPECT_EQ(GameInput::FixedTouchDelta(t), Vector2(10, 4));
    t.deltaTime = 0.04f;
    EXPECT_NEAR(GameInput::FixedTouchDelta(t).x, 5.0f, 1e-4f);
}

// Drags carry the finger's previous position; fingers 10 and up are not tracked.
TEST_F(GameInputTest, DragEventsCarryThePreviousPositionAndSkipUntrackedFingers) {
    Phone();
    std::vector<std::tuple<Vector2, Vector2, int>> drags;
    std::vector<int> downs;
    GameInput::PointerDrag.AddListener([&](Vector2 a, Vector2 b, int id) { drags.emplace_back(a, b, id); });
    GameInput::PointerDown.AddListener([&](Vector2, int id) { downs.push_back(id); });
    Input::QueueTouchDown(3, {10, 10});
    Input::QueueTouchDown(12, {50, 50});
    world->Step(kDt);
    Input::QueueTouchMove(3, {20, 10});
    Input::QueueTouchMove(12, {60, 50});
    world->Step(kDt);
    // The tracking limit holds for drags alone: finger 12 still raises its down event, and only
    // its move is dropped.
    EXPECT_EQ(downs, (std::vector<int>{3, 12}));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(std::get<0>(drags[0]), Vector2(10, 10));
    EXPECT_EQ(std::get<1>(drags[0]), Vector2(20, 10));
    EXPECT_EQ(std::get<2>(drags[0]), 3);
    // The stored position moves on once the drag is raised, so the finger's next drag would start
    // at (20, 10).
    EXPECT_EQ(input->prevTouchPositions[3], Vector2(20, 10));
}

// A dragged object stays at its distance from the camera, under the pointer.
TEST_F(GameInputTest, DragPositionIsUnderThePointerAtTheObjectsDepth) {
    engine::Screen::SetSize(1280, 720);
    engine::GameObject* target = nullptr;
    world->BuildScene("Extra", [&](engine::Scene&) {
        auto* camera = engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        target = engine::GameObject::Create("Target");
        target->transform()->SetPosition({0.5f, 0.2f, 6.0f});
    });
    // The middle of the 1280 x 720 screen lies on the camera's axis, so x and y come out as 0
    // whatever the field of view, and z shows the target's depth of 6 being kept.
    Input::QueueMouseMove({640, 360});
    world->Step(kDt);
    const Vector3 centre = GameInput::GetDragPosition(target->transform());
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 6.0f, 1e-3f);
    const engine::Camera* camera = engine::Camera::main();
    const Vector3 screen = camera->WorldToScreenPoint(target->transform()->Position());
    // Vector2 drops the depth of the projected point, so the way back to the world has to take it
    // from the target itself.
    Input::QueueMouseMove(Vector2(screen));
    world->Step(kDt);
    const Vector3 back = GameInput::GetDragPosition(target->transform());
    EXPECT_NEAR(engine::math::Distance(back, target->transform()->Position()), 0.0f, 1e-3f);
}

// Moving and holding are each tried alone before both together. The button goes down where the
// pointer already rests, at (20, 10), so that frame has no movement to report.
TEST_F(GameInputTest, DesktopDragOnlyWhileHeldAndMoved) {
    int drags = 0;
    GameInput::PointerDrag.AddListener([&](Vector2, Vector2, int) { ++drags; });
    Input::QueueMouseMove({10, 10});
    world->Step(kDt);
    Input::QueueMouseMove({20, 10});
    world->Step(kDt);
    EXPECT_EQ(drags, 0) << "not held";
    Input::QueueMouseButton(0, true);
    world->Step(kDt);
    EXPECT_EQ(drags, 0) << "held, not moved";
    Input::QueueMouseMove({30, 10});
    world->Step(kDt);
    EXPECT_EQ(drags, 1);
}

// A press that comes with the pointer's move in one frame (a touch screen's
// tap on the desktop build, the tests' own tap) is a press, not a drag from
// wherever the pointer was before: that drag turned the car under the tap.
// The first move after it drags from the pressed point.
TEST_F(GameInputTest, DesktopPressFrameRaisesNoDragEvenWhenThePointerJumpedThere) {
    std::vector<std::pair<Vector2, Vector2>> drags;
    GameInput::PointerDrag.AddListener([&](Vector2 a, Vector2 b, int) { drags.emplace_back(a, b); });
    Input::QueueMouseMove({600, 100});
    world->Step(kDt);
    // Move and press arrive in one frame. Measured from the old position this would be a drag of
    // 580 pixels left and 400 up.
    Input::QueueMouseMove({20, 500});
    Input::QueueMouseButton(0, true);
    world->Step(kDt);
    EXPECT_TRUE(drags.empty());
    // The silent press frame must still have stored its position; otherwise this drag would start
    // at (600, 100) and not at (20, 500).
    Input::QueueMouseMove({26, 500});
    world->Step(kDt);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].first, Vector2(20, 500));
    EXPECT_EQ(drags[0].second, Vector2(26, 500));
}

}  // namespace
