// The workshop in the real main scene, started as the executable starts the
// game: a new game's building; a Car_1 order whose car comes in, is tapped,
// served, deleted from the right bar and comes back from the pool for the
// next order; the car view's starting distance; and a saved career with the
// second building, every piece at grade 3 and both tiers 3 standing in place
// from the start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/scenes/Scenes.h"
#include "content/workshop/Workshop.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/main/Level.h"
#include "game/orders/Order.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/Car.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/SideBars.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Workshop.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/game/workshop/WorkshopOrder.h"
#include "tests/support/ObjectTap.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

class WorkshopGame : public CoreTest {
protected:
    void StartGame() {
        ASSERT_TRUE(bh::testing::StartGame(mWorld));
        mWorld.Step(1.0f / 60.0f);
    }

    // What the building placement put there: every child but the repair bench.
    std::vector<std::string> Placed() const {
        std::vector<std::string> names;
        if (Workshop* workshop = Player::mWorkshop.Get())
            for (engine::Transform* child : workshop->transform()->Children())
                if (child->Name() != "RepairBench") names.push_back(child->Name());
        std::sort(names.begin(), names.end());
        return names;
    }
    // "Career.dat" with the second building, every piece bought and at grade
    // 3, and both tiers 3.
    void WriteTopCareer() const {
        const std::string all = ":1:1:1";
        WritePlain("Career.dat",
                   "|Licences^L1:1|Workshop^Main:2^Toolbox:3^Vulcanization:3"
                   "|W1^Bought:1^Set:1:1:1:1:1:1"
                   "|W2^Bought:1^Doors" +
                       all + "^Floors" + all + "^Walls" + all + "^Ceilings" + all + "^Cabinets" + all +
                       "^Ventilations" + all +
                       "^Set:3:3:3:3:3:3"
                       "|Tools^T1:1^T2:1^T3:1^V1:1^V2:1^V3:1|X");
    }

    static engine::Transform* Named(std::string_view path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go != nullptr ? go->transform() : nullptr;
    }
    // The car's body hull: what a player taps to pick the car.
    static const engine::GameObject* BodyOf(const Car* car) {
        for (const auto* collider : car->gameObject()->GetComponentsInChildren<engine::Collider>())
            if (collider->gameObject()->CompareTag("CollisionBody")) return collider->gameObject();
        return nullptr;
    }
    static bool Asking(TranslateState text) {
        const PanelQuestion* question = Interface::mPanelQuestion.Get();
        return question != nullptr && Panel::IsShowed(question) && question->mQuestion &&
               question->mQuestion->GetText() == Localization::Get(text);
    }
    // Taps the dialog's Yes once it has come in.
    void Yes() {
        mWorld.StepFrames(30);
        ASSERT_TRUE(bh::testing::TapWidget(mWorld, "/Canvas/PanelQuestion/ButtonOk"));
    }
    // The order's car, tapped in the overview, and the service confirmed.
    void StartService(Car* car) {
        const engine::GameObject* body = BodyOf(car);
        ASSERT_NE(body, nullptr) << "the car has no body hull";
        ASSERT_TRUE(bhtest::TapObject(mWorld, body)) << "the car is not on screen";
        ASSERT_TRUE(Asking(TranslateState::ServiceStart));
        Yes();
    }

    // The studio backdrop is drawn only while the workshop is hidden.
    static bool StudioDrawn() {
        const engine::Transform* studio = Named("/Studio");
        const auto* renderer = studio != nullptr ? studio->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
        return renderer != nullptr && renderer->Enabled() && studio->gameObject()->ActiveInHierarchy();
    }

    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::World mWorld;
};

TEST_F(WorkshopGame, ANewGameStandsInTheFirstBuildingAtTheFirstGrades) {
    StartGame();
    ASSERT_TRUE(Player::mWorkshop);
    EXPECT_EQ(Placed(), Sorted({"W1_Brama1", "W1_Podloga1", "W1_ScianaA1", "W1_ScianaB1", "W1_Sufit1", "W1_Szafy1",
                                "W1_Wentylacja1", "W1_Detale1", "W1_Marker_poz", "Narzedzia1", "Wulkanizacja1"}));
    // The overview runs: the camera circles.
    const engine::Vector3 before = engine::GameObject::Find("/Camera")->transform()->Position();
    mWorld.StepFrames(30);
    EXPECT_GT(glm::distance(engine::GameObject::Find("/Camera")->transform()->Position(), before), 0.05f);
}

TEST_F(WorkshopGame, ACar1OrderIsServedDeletedAndItsCarServesTheNextOrder) {
    StartGame();
    Workshop* workshop = Player::mWorkshop.Get();
    ASSERT_NE(workshop, nullptr);
    ASSERT_TRUE(workshop->SetOrder(bhtest::MakeOrder(CarState::Car_1, {{"C1_K4_Kolo", 18}})));
    Car* car = Player::mCar.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->gameObject()->Name(), "Car_1");
    EXPECT_EQ(car->transform()->Parent(), nullptr);
    // The car waits in the overview; the single bar offers the parking.
    mWorld.StepFrames(20);
    EXPECT_FALSE(car->Enabled());
    EXPECT_TRUE(workshop->Enabled());
    EXPECT_TRUE(Interface::mPanelRightSingle->gameObject()->ActiveSelf());
    ASSERT_FALSE(Order::mService);
    EXPECT_FALSE(StudioDrawn());

    ASSERT_NO_FATAL_FAILURE(StartService(car));
    mWorld.StepFrames(1);
    EXPECT_TRUE(StudioDrawn());
    EXPECT_FALSE(workshop->gameObject()->ActiveSelf());
    EXPECT_FALSE(workshop->Enabled());
    EXPECT_TRUE(Interface::mPanelRight->gameObject()->ActiveSelf());
    EXPECT_TRUE(Interface::mPanelTop->mServiceEnabled);
    EXPECT_TRUE(Order::mService);
    EXPECT_TRUE(car->Enabled());
    EXPECT_TRUE(engine::Camera::main()->HasCustomProjection());
    Unit* wheel = car->GetUnitByName("C1_K4_Kolo");
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(wheel->mOrderUnit, nullptr);
    EXPECT_EQ(wheel->mOrderUnit->mStatus, 18);

    // The right bar's delete, and Yes: the car goes back to the pool.
    mWorld.StepFrames(30);
    ASSERT_TRUE(bh::testing::TapWidget(mWorld, "/Canvas/PanelRight/ButtonDelete"));
    ASSERT_TRUE(Asking(TranslateState::CarDelete));
    Yes();
    EXPECT_EQ(Player::mCar.Get(), nullptr);
    EXPECT_FALSE(car->gameObject()->ActiveSelf());
    EXPECT_EQ(car->transform()->Parent(), Named("/Pool"));
    EXPECT_EQ(PoolManager::mCar.size(), 1u);
    EXPECT_FALSE(Order::mService);
    // The overview is back: the workshop, its camera pose and projection, no bars.
    EXPECT_TRUE(workshop->gameObject()->ActiveSelf());
    EXPECT_TRUE(workshop->Enabled());
    EXPECT_FALSE(engine::Camera::main()->HasCustomProjection());
    // (a frame of the orbit has run since)
    EXPECT_LT(glm::distance(Named("/Camera")->Position(), Workshop::mBaseCameraPos), 0.05f);
    EXPECT_EQ(Named("/CameraPivot")->Position(), Workshop::mBasePivotPos);
    EXPECT_FALSE(Interface::mPanelTop->mServiceEnabled);
    mWorld.StepFrames(30);
    EXPECT_FALSE(Interface::mPanelRight->gameObject()->ActiveSelf());
    EXPECT_FALSE(StudioDrawn());

    // The next Car_1 order takes the same object out of the pool, without the
    // last order's damage, and it is served the same way.
    ASSERT_TRUE(workshop->SetOrder(bhtest::MakeOrder(CarState::Car_1)));
    EXPECT_EQ(Player::mCar.Get(), car);
    EXPECT_TRUE(PoolManager::mCar.empty());
    EXPECT_TRUE(car->gameObject()->ActiveSelf());
    EXPECT_EQ(car->transform()->Parent(), nullptr);
    EXPECT_EQ(wheel->mOrderUnit, nullptr);
    EXPECT_TRUE(wheel->gameObject()->ActiveSelf());
    mWorld.StepFrames(20);
    ASSERT_NO_FATAL_FAILURE(StartService(car));
    EXPECT_TRUE(Order::mService);
    EXPECT_FALSE(workshop->gameObject()->ActiveSelf());
}

// Where the car view starts: on the ray from "/CarPivot" through the camera,
// at the camera's distance when that lies in 3..5, else at 5.
struct StartCase {
    const char* name;
    float distance;  // 0: where the overview has the camera
    float zoom;      // 0: the same distance
};

class CarViewStart : public WorkshopGame, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CarViewStart, OnTheRayAtItsDistanceWhenWithinThreeToFive) {
    StartGame();
    Workshop* workshop = Player::mWorkshop.Get();
    ASSERT_TRUE(workshop->SetOrder(bhtest::MakeOrder(CarState::Car_1)));
    Car* car = Player::mCar.Get();
    mWorld.StepFrames(10);
    engine::Transform* camera = Named("/Camera");
    const engine::Vector3 pivot = Named("/CarPivot")->Position();
    if (GetParam().distance > 0.0f)
        camera->SetPosition(pivot + glm::normalize(camera->Position() - pivot) * GetParam().distance);
    const engine::Vector3 ray = glm::normalize(camera->Position() - pivot);
    const float distance = glm::distance(camera->Position(), pivot);
    workshop->OrderStart();
    mWorld.StepFrames(30);
    const float expected = GetParam().zoom > 0.0f ? GetParam().zoom : distance;
    EXPECT_NEAR(car->mZoom, expected, 1e-3f);
    EXPECT_NEAR(glm::distance(camera->Position(), pivot), expected, 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(camera->Position() - pivot), ray), 0.9999f);
    EXPECT_GT(glm::dot(camera->Forward(), -ray), 0.9999f) << "the camera looks at the car";
}

INSTANTIATE_TEST_SUITE_P(Workshop, CarViewStart,
                         ::testing::Values(StartCase{"FromTheOverview", 0.0f, 0.0f},
                                           StartCase{"JustInsideThree", 3.05f, 0.0f},
                                           StartCase{"JustInsideFive", 4.95f, 0.0f},
                                           StartCase{"FartherThanFive", 6.5f, 5.0f},
                                           StartCase{"NearerThanThree", 2.2f, 5.0f}),
                         [](const ::testing::TestParamInfo<StartCase>& row) { return std::string(row.param.name); });

// The overview's whole circle, in 5 degree steps, with the longest and
// tallest car: the camera stays inside the hall, clear of its walls and
// under its lamps; every drawn point of the car is on screen, below the top
// bar and left of the side bar; each piece of equipment is in view for at
// least a quarter of the circle.
struct CircleCase {
    const char* name;
    bool topCareer;
    CarState car;
};

class OverviewCircle : public WorkshopGame, public ::testing::WithParamInterface<CircleCase> {
protected:
    // The screen rectangle of the object's drawn vertices (every third).
    static engine::Vector4 ScreenRect(const engine::Camera& camera, const engine::GameObject* object) {
        engine::Vector4 r(1e9f, 1e9f, -1e9f, -1e9f);
        for (const auto* renderer : object->GetComponentsInChildren<engine::MeshRenderer>()) {
            const auto* filter = renderer->gameObject()->GetComponent<engine::MeshFilter>();
            if (!renderer->gameObject()->ActiveInHierarchy() || filter == nullptr || !filter->SharedMesh()) continue;
            const engine::Matrix4x4& world = renderer->transform()->LocalToWorldMatrix();
            const auto& vertices = filter->SharedMesh()->vertices;
            for (std::size_t i = 0; i < vertices.size(); i += 3) {
                const engine::Vector3 s =
                    camera.WorldToScreenPoint(engine::Vector3(world * engine::Vector4(vertices[i], 1.0f)));
                if (s.z <= 0.0f) return engine::Vector4(-1e9f, -1e9f, 1e9f, 1e9f);
                r = engine::Vector4(std::min(r.x, s.x), std::min(r.y, s.y), std::max(r.z, s.x), std::max(r.w, s.y));
            }
        }
        return r;
    }
    static engine::Vector3 BoundsCentre(const engine::GameObject* object) {
        engine::Bounds all;
        bool first = true;
        for (const auto* renderer : object->GetComponentsInChildren<engine::MeshRenderer>()) {
            if (first)
                all = renderer->WorldBounds();
            else
                all.Encapsulate(renderer->WorldBounds());
            first = false;
        }
        return all.center;
    }
};

TEST_P(OverviewCircle, StaysInsideTheWallsAndKeepsTheCarAndTheEquipmentInView) {
    if (GetParam().topCareer) WriteTopCareer();
    StartGame();
    Workshop* workshop = Player::mWorkshop.Get();
    ASSERT_TRUE(workshop->SetOrder(bhtest::MakeOrder(GetParam().car)));
    const engine::GameObject* car = Player::mCar->gameObject();
    const auto& hall = content::workshop::HallOf(Career::mWorkshopSet);
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Transform* eye = camera.transform();
    // The top bar's 80 reference units, the side bar's 148 from the right edge.
    constexpr float kTop = 720.0f - 80.0f, kRight = 1280.0f - 148.0f;
    int tools = 0, tyres = 0;
    for (int step = 0; step < 72; ++step) {
        mWorld.StepFrames(5, 0.1f);
        const engine::Vector3 at = eye->Position();
        EXPECT_LT(std::fabs(at.x), hall.halfX - 1.0f) << "step " << step;
        EXPECT_LT(std::fabs(at.z), hall.halfZ - 1.0f) << "step " << step;
        EXPECT_LT(at.y, hall.height - 0.7f) << "step " << step;
        const engine::Vector4 r = ScreenRect(camera, car);
        EXPECT_GE(r.x, 0.0f) << "step " << step;
        EXPECT_GE(r.y, 0.0f) << "step " << step;
        EXPECT_LE(r.z, kRight) << "step " << step;
        EXPECT_LE(r.w, kTop) << "step " << step;
        for (auto [type, seen] : {std::pair{ToolType::Toolbox, &tools}, std::pair{ToolType::Vulcanization, &tyres}}) {
            const engine::Vector3 s = camera.WorldToScreenPoint(BoundsCentre(workshop->ToolActive(type)));
            if (s.z > 0.0f && s.x > 0.0f && s.x < kRight && s.y > 0.0f && s.y < kTop) ++*seen;
        }
    }
    EXPECT_GE(tools, 18);
    EXPECT_GE(tyres, 18);
}

INSTANTIATE_TEST_SUITE_P(Workshop, OverviewCircle,
                         ::testing::Values(CircleCase{"TheOldGarage", false, CarState::Car_6},
                                           CircleCase{"TheHall", true, CarState::Car_6}),
                         [](const ::testing::TestParamInfo<CircleCase>& row) { return std::string(row.param.name); });

TEST_F(WorkshopGame, ASavedCareerStartsWithTheSecondBuildingAtGrade3AndTiers3) {
    WriteTopCareer();
    StartGame();
    EXPECT_EQ(Placed(), Sorted({"W2_Brama3", "W2_Podloga3", "W2_ScianaA3", "W2_ScianaB3", "W2_Sufit3", "W2_Szafy3",
                                "W2_Wentylacja3", "W2_Detale1", "W2_Marker_poz", "Narzedzia3", "Wulkanizacja3"}));
    EXPECT_EQ(Player::mWorkshopBonus, 6 * 2 * 3 + 28);
    Workshop* workshop = Player::mWorkshop.Get();
    EXPECT_EQ(workshop->ToolActive(ToolType::Toolbox)->transform()->Position(), workshop->mToolsMarker->Position());
}

}  // namespace
}  // namespace game::test
