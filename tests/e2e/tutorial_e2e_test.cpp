// The guided tutorial played from a fresh data folder as a new player plays
// it: the real start (loading scene, main scene), every step answered by
// real pointer input (taps on widgets, taps on the car, its door, its groups
// and its wheel, a drag turning the car view where a target is hidden, a tap
// anywhere for "Touch anywhere to continue"), and at each step's start what
// the player sees and may use checked against the script's table. Then the
// end: what completion leaves, what a pause and a quit write, and a restart
// that runs no tutorial. A quit in the middle writes nothing. Last, every
// path and name the tutorials look up, with its component.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Data.h"
#include "game/orders/PanelStatistics.h"
#include "game/orders/Task.h"
#include "game/screens/TutorialSteps.h"
#include "game/ui/PanelBottom.h"
#include "game/workshop/Door.h"
#include "game/workshop/PanelLeftRepair.h"
#include "tests/e2e/TutorialFixture.h"
#include "tests/support/Lookups.h"

namespace game::test {
namespace {

using namespace tutorial;

engine::Transform* FindDeep(engine::Transform* t, std::string_view name);

TEST_F(TutorialGame, ANewPlayerIsLedThroughTheFirstOrderAndSavesOnlyAfterwards) {
    Start();
    ASSERT_TRUE(Tutorial::mActive) << "a fresh data folder runs the tutorial";
    // Taps the step does not ask for, while it waits for its own.
    mAtStep = [this](int step) {
        if (step == static_cast<int>(State::SelectMask)) {
            // From step 13 on no door swings, "D1" neither; another group is refused.
            engine::Transform* d1 = FindDeep(Player::mCar->transform(), "D1");
            ASSERT_NE(d1, nullptr);
            const bool opening = d1->gameObject()->GetComponent<Door>()->mOpening;
            ASSERT_TRUE(TapPartOf("D1"));
            EXPECT_EQ(d1->gameObject()->GetComponent<Door>()->mOpening, opening) << "the door swung";
            ASSERT_TRUE(TapPartOf("Podwozie"));
            EXPECT_EQ(Player::mCar->mSelectedGroup.Get(), nullptr) << "the chassis opened before its step";
        }
        if (step == static_cast<int>(State::SelectWheel)) {
            ASSERT_TRUE(TapPartOf("Silnik"));
            EXPECT_EQ(Player::mCar->mSelectedGroup.Get(), nullptr) << "only the wheel group opens";
        }
        if (step == static_cast<int>(State::SelectMask) || step == static_cast<int>(State::SelectWheel)) {
            mWorld->StepFrames(5);
            EXPECT_EQ(Tutorial::mState, step);
            EXPECT_TRUE(Tutorial::mNext.empty());
        }
    };
    ASSERT_TRUE(mWorld->StepUntil([] { return Tutorial::mState == 0; }, 120));
    PlayTo(static_cast<int>(State::CompleteTutorial));
    Check(kRows.back());
    TapAnywhere();
    // Checked in the frame the tutorial ends: the clock's next tick lists
    // an ordinary order.
    ASSERT_TRUE(mWorld->StepUntil([] { return !Tutorial::mActive; }, 10));
    EXPECT_EQ(Tutorial::mState, static_cast<int>(State::TapToEnd));

    // Completion.
    EXPECT_TRUE(Player::mTutorial);
    EXPECT_FALSE(Tutorial::mActive);
    EXPECT_EQ(engine::GameObject::Find("Tutorial"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("TutorialArrow3D"), nullptr);
    EXPECT_FALSE(Interface::mTutorialArrow->gameObject()->ActiveSelf());
    EXPECT_TRUE(Order::mList.empty()) << "the leftover tutorial offer is gone";
    const PanelTop* top = Interface::mPanelTop.Get();
    EXPECT_TRUE(On(top->mButton[PanelTop::Orders].Get()));
    EXPECT_TRUE(On(top->mButton[PanelTop::Workshop].Get()));
    EXPECT_FALSE(On(top->mButton[PanelTop::Service].Get())) << "no service runs";
    EXPECT_FALSE(engine::Files::Exists(engine::Files::InData("Main.dat"))) << "completion saves nothing";
    const int cash = Player::mCash;
    EXPECT_GT(cash, 20000) << "the payout";

    // A pause writes the state; the restart runs no tutorial.
    mWorld->NotifyApplicationPause(true);
    EXPECT_TRUE(engine::Files::Exists(engine::Files::InData("Main.dat")));
    mWorld->NotifyApplicationQuit();
    for (const char* file :
         {"Main.dat", "Career.dat", "Orders.dat", "Tasks.dat", "TaskData.dat", "Achievements.dat", "Version.dat"})
        EXPECT_TRUE(engine::Files::Exists(engine::Files::InData(file))) << file;
    const std::string main = Data::Unscramble(ReadRaw("Main.dat"));
    EXPECT_NE(main.find("Tutorial^Main:1^Toolbox:0"), std::string::npos) << main;
    const std::size_t tasks = Task::mList.size();
    const std::size_t offers = Order::mList.size();
    for (const auto& offer : Order::mList) EXPECT_FALSE(offer->mTutorial) << "no tutorial order is kept";
    Start();
    mWorld->Step(1.0f / 60.0f);
    EXPECT_FALSE(Tutorial::mActive);
    EXPECT_TRUE(Player::mTutorial);
    EXPECT_EQ(Player::mCash, cash);
    EXPECT_EQ(engine::GameObject::Find("Tutorial"), nullptr);
    EXPECT_EQ(Task::mList.size(), tasks) << "the saved tasks, not the four starting ones again";
    EXPECT_EQ(Order::mList.size(), offers) << "the saved offers";
}

TEST_F(TutorialGame, AQuitHalfwayWritesNothingAndTheRestartBeginsAgain) {
    Start();
    ASSERT_TRUE(mWorld->StepUntil([] { return Tutorial::mState == 0; }, 120));
    PlayTo(static_cast<int>(State::BackChassis) + 1);
    ASSERT_EQ(Tutorial::mState, static_cast<int>(State::WheelProblem));
    mWorld->NotifyApplicationPause(true);
    mWorld->NotifyApplicationQuit();
    EXPECT_FALSE(engine::Files::Exists(engine::Files::InData("Main.dat")));
    EXPECT_FALSE(engine::Files::Exists(engine::Files::InData("Orders.dat")));
    Start();
    ASSERT_TRUE(Tutorial::mActive);
    ASSERT_TRUE(mWorld->StepUntil([] { return Tutorial::mState == 0; }, 120));
    Check(kRows[0]);
}

// Every path and name the tutorials look up on the canvas, with the
// component the code that finds it reads there.
std::vector<bhtest::Lookup> CanvasLookups() {
    using bhtest::Has;
    using engine::Button;
    using engine::ScrollRect;
    return {
        {"PanelTutorial", "PanelTutorial", Has<PanelTutorial>()},
        {"PanelTutorial/Info", "Text", Has<engine::Text>()},
        {"PanelTutorial/InfoNext", "Text", Has<engine::Text>()},
        {"TutorialArrow", "RectTransform", Has<engine::RectTransform>()},
        {"PanelTop", "PanelTop", Has<PanelTop>()},
        {"PanelOrders", "PanelOrders", Has<PanelOrders>()},
        {"PanelOrders/Items", "ScrollRect", Has<ScrollRect>()},
        {"PanelStartOrder/ButtonOk", "Button", Has<Button>()},
        {"PanelStartOrder/ButtonCancel", "Button", Has<Button>()},
        {"PanelQuestion/ButtonOk", "Button", Has<Button>()},
        {"PanelQuestion/ButtonCancel", "Button", Has<Button>()},
        {"PanelRight/ButtonBack", "Button", Has<Button>()},
        {"PanelRight/ButtonDetached", "Button", Has<Button>()},
        {"PanelRight/ButtonDelete", "Button", Has<Button>()},
        {"PanelRightSingle", "PanelRightSingle", Has<PanelRightSingle>()},
        {"PanelLeft/ButtonRemove", "Button", Has<Button>()},
        {"PanelBottom/ButtonBack", "Button", Has<Button>()},
        {"PanelBottom/ButtonHome", "Button", Has<Button>()},
        {"PanelService/Coins", "Button", Has<Button>()},
        {"PanelService/Services/Wheel", "Button", Has<Button>()},
        {"PanelDetached/Items", "ScrollRect", Has<ScrollRect>()},
        {"PanelDetached/Items/Viewport/Content", "RectTransform", Has<engine::RectTransform>()},
        {"PanelDetached/Cancel", "Button", Has<Button>()},
        {"PanelDetached/AttachAll", "Button", Has<Button>()},
        {"PanelDetached/Replace", "Button", Has<Button>()},
        {"PanelDetached/Attach", "Button", Has<Button>()},
        {"PanelReplace/Cancel", "Button", Has<Button>()},
        {"PanelReplace/Items", "ScrollRect", Has<ScrollRect>()},
        {"PanelEndOrder/ButtonOk", "Button", Has<Button>()},
        {"PanelStatistics", "PanelStatistics", Has<PanelStatistics>()},
        {"PanelLeftRepair/ButtonCoinsRepair", "Button", Has<Button>()},
    };
}

engine::Transform* FindDeep(engine::Transform* t, std::string_view name) {
    if (t->Name() == name) return t;
    for (engine::Transform* child : t->Children())
        if (engine::Transform* found = FindDeep(child, name)) return found;
    return nullptr;
}

TEST_F(TutorialGame, EveryPathAndNameTheTutorialsLookUpIsThere) {
    Start();
    ASSERT_NE(engine::GameObject::Find("Canvas"), nullptr) << "the canvas root the arrow leaves a list for";
    for (const bhtest::Lookup& row : CanvasLookups()) {
        engine::GameObject* go = bh::testing::FindWidget(*mWorld, "/Canvas/" + row.path);
        ASSERT_NE(go, nullptr) << "missing " << row.path;
        EXPECT_TRUE(row.has(*go)) << row.path << " lacks " << row.component;
    }
    EXPECT_NE(bh::testing::FindWidget(*mWorld, "/Canvas/PanelStartOrder/ButtonOk")->transform()->ChildCount(), 0)
        << "the offer's OK has the child the arrow points at";
    for (int button = 0; button < PanelTop::kButtonCount; ++button)
        EXPECT_NE(Interface::mPanelTop->GetButtonPosition(button), nullptr) << button;

    // The tutorial's own object and its 3D arrow, copied under the prefab's name.
    const engine::GameObject* tutorial = engine::GameObject::Find("Tutorial");
    ASSERT_NE(tutorial, nullptr);
    EXPECT_NE(tutorial->GetComponent<Tutorial>(), nullptr);
    EXPECT_TRUE(engine::Resources::Contains("Prefabs/TutorialArrow3D"));
    const engine::GameObject* arrow = Tutorial::mTutorialArrow3D.Get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Name(), "TutorialArrow3D");
    EXPECT_FALSE(arrow->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
    EXPECT_NE(arrow->GetComponentInChildren<engine::Camera>(true), nullptr) << "the camera that draws it on top";

    // The tutorial's car: its body, the door that swings, the groups the
    // steps open, the wheel to replace and the window whose door shuts.
    engine::GameObject* car = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefabs/Cars/Car_1"));
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Name().find("Car_1"), 0u);
    engine::Transform* body = car->transform()->Find("Body");
    ASSERT_NE(body, nullptr) << "Car_1/Body";
    for (const char* group : {"W", "S", "P", "K4"}) EXPECT_NE(body->Find(group), nullptr) << group;
    const engine::Transform* door = FindDeep(car->transform(), "D1");
    ASSERT_NE(door, nullptr);
    EXPECT_NE(door->gameObject()->GetComponent<Door>(), nullptr);
    const engine::Transform* window = FindDeep(car->transform(), "C1_O_Szyba1");
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->Parent()->gameObject()->GetComponent<Door>(), nullptr) << "the window sits in a door";
    EXPECT_NE(FindDeep(body->Find("K4"), "C1_K4_Kolo"), nullptr);
    for (const char* collider : {"Wnetrze", "Silnik", "Podwozie"})
        EXPECT_NE(FindDeep(car->transform(), collider), nullptr) << "the tap target " << collider;

    // The car fits the script's 3D spots (in "Body" units): each arrow's tip
    // lies near what its step asks for and points at it (the chassis' from
    // under the floor line up at the underside, whose tap opens the group;
    // the dashboard's at the cabin, whose tap opens its group: the group
    // itself is laid out for the car view, the cabin's trim shows it in the car).
    const struct {
        State step;
        const char* target;
    } spots[] = {{State::SelectCar, "Body"},          {State::OpenDoor, "D1"},
                 {State::SelectDashboard, "Wnetrze"}, {State::SelectMask, "S"},
                 {State::SelectChassis, "Podwozie"},  {State::ServiceWheel, "K4"}};
    for (const auto& spot : spots) {
        const CarArrow& arrow3D = TutorialSteps::Steps()[static_cast<std::size_t>(spot.step)].arrow3D;
        ASSERT_EQ(arrow3D.kind, CarArrow::Kind::Shown);
        const engine::Vector3 tip = body->TransformPoint(arrow3D.position);
        const engine::Transform* target = FindDeep(car->transform(), spot.target);
        ASSERT_NE(target, nullptr) << spot.target;
        const engine::Quaternion turn = engine::math::Euler(arrow3D.rotation);
        const engine::Vector3 along =
            glm::normalize(body->TransformDirection(turn * engine::Vector3(0.0f, -1.0f, 0.0f)));
        float nearest = 1e9f;
        bool pointsAtIt = false;
        // What it shows and what takes its tap.
        std::vector<engine::Bounds> boxes;
        for (const auto* renderer : target->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
            boxes.push_back(renderer->WorldBounds());
        for (const auto* collider : target->gameObject()->GetComponentsInChildren<engine::Collider>(true))
            boxes.push_back(collider->GetBounds());
        for (const engine::Bounds& b : boxes) {
            const engine::Vector3 d = glm::max(glm::abs(tip - b.center) - b.extents, engine::Vector3(0.0f));
            nearest = std::min(nearest, glm::length(d));
            // The ray from the tip along the arrow meets the box within a metre.
            float in = 0.0f, out = 1.0f;
            for (int axis = 0; axis < 3; ++axis) {
                const float lo = b.Min()[axis] - tip[axis], hi = b.Max()[axis] - tip[axis];
                if (std::fabs(along[axis]) < 1e-6f) {
                    if (lo > 0.0f || hi < 0.0f) out = -1.0f;
                    continue;
                }
                const float t0 = lo / along[axis], t1 = hi / along[axis];
                in = std::max(in, std::min(t0, t1));
                out = std::min(out, std::max(t0, t1));
            }
            pointsAtIt = pointsAtIt || in <= out;
        }
        const int step = static_cast<int>(spot.step);
        EXPECT_LT(nearest, 0.4f) << "step " << step << "'s arrow is " << nearest << " m from " << spot.target;
        EXPECT_TRUE(pointsAtIt) << "step " << step << "'s arrow from " << tip.x << "," << tip.y << "," << tip.z
                                << " along " << along.x << "," << along.y << "," << along.z << " points past "
                                << spot.target << " (" << boxes.size() << " boxes, the first at " << boxes[0].center.x
                                << "," << boxes[0].center.y << "," << boxes[0].center.z << ")";
    }
}

}  // namespace
}  // namespace game::test
