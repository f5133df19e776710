// The workshop car played by pointer input on the real Car_1 model: a
// client order with a red wheel and a missing lamp; the service starts; a
// tap on the rear-right wheel opens its group with the wheel selected and
// its condition on the left bar; the detach button slides it off; a drag
// turns the car, a pinch zooms, a door opens, the bonnet opens the engine
// group; and a walk over every part of the car finds a view in which a tap
// selects it.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/canvas/MainCanvas.h"
#include "content/cars/CarModels.h"
#include "engine/audio/Audio.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/catalogues/CarData.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/Car.h"
#include "game/workshop/Door.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/SideBars.h"
#include "game/workshop/Unit.h"
#include "tests/support/CarView.h"
#include "tests/support/GameStart.h"
#include "tests/support/Gestures.h"
#include "tests/support/ObjectTap.h"
#include "tests/support/UiTap.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::Unit;

constexpr const char* kWheel = "C1_K4_Kolo";
constexpr const char* kMissing = "C1_R_Swiatla4";

class CarViewE2E : public ::testing::Test {
protected:
    void SetUp() override {
        bh::testing::ResetGame();
        content::cars::RegisterCars();
        bh::testing::StartState();
        world = std::make_unique<engine::World>();
        // The test world: the main canvas, "/CarPivot", "/Camera", "Pool" and
        // "GameInput"; the workshop scene puts them in the main scene.
        world->BuildScene("Main", [&](engine::Scene& scene) {
            content::BuildMainCanvas(scene);
            bhtest::BuildCarViewArea({4.2f, 2.2f, -2.6f});
        });
        world->Step(bhtest::kFrame);
        // As the workshop takes it: from the car pool, by the model's name.
        GameObject* object = game::PoolManager::CreateCar(game::Content::GetCar(CarState::Car_1), nullptr, "Car_1");
        ASSERT_NE(object, nullptr);
        car = object->GetComponent<game::Car>();
        ASSERT_NE(car, nullptr);
        auto order = std::make_unique<game::Order>();
        order->mType = game::OrderState::Client;
        order->mCar = CarState::Car_1;
        order->mCarData = CarData::Get(CarState::Car_1);
        order->mColor = engine::Color::FromBytes(40, 90, 170, 255);
        for (const auto& [name, condition] : {std::pair{kWheel, 18}, std::pair{kMissing, 0}}) {
            game::OrderUnit& entry = order->mUnits.emplace_back(order->mCarData->GetUnit(name));
            entry.mStatus = condition;
            entry.mStatusType = entry.mStatusBaseType = Unit::GetStatusType(condition);
        }
        game::Player::mCar = car;
        car->SetOrder(std::move(order));
        car->StartOrder();
        world->StepFrames(30);
    }
    void TearDown() override {
        world.reset();
        bh::testing::ResetGame();
    }

    Unit* Part(std::string_view name) const {
        for (Unit* u : car->mUnits)
            if (u != nullptr && u->gameObject()->Name() == name) return u;
        return nullptr;
    }
    engine::GameObject* Named(std::string_view path) const {
        engine::Transform* t = car->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }
    // The first collider of the car whose object is named so.
    const engine::Collider* ColliderNamed(std::string_view name) const {
        for (auto* c : car->gameObject()->GetComponentsInChildren<engine::Collider>())
            if (c->gameObject()->Name() == name) return c;
        return nullptr;
    }
    // Puts the camera around the pivot at a yaw and an elevation, and lets it settle.
    void Look(float yaw, float elevation) {
        const float y = yaw * engine::math::kDeg2Rad, e = elevation * engine::math::kDeg2Rad;
        const Vector3 pivot = car->mPivot->Position();
        const Vector3 at =
            pivot + Vector3(std::sin(y) * std::cos(e), std::sin(e), std::cos(y) * std::cos(e)) * car->mZoom;
        car->mCamera->SetPosition(at);
        car->mCameraTargetPos = at;
        world->StepFrames(2);
    }
    // A screen point where a ray from the main camera meets this collider first.
    std::optional<Vector2> ClearPoint(const engine::Collider* collider) const {
        const engine::Camera* camera = engine::Camera::main();
        const engine::Bounds b = collider->GetBounds();
        for (float fx : {0.0f, -0.3f, 0.3f})
            for (float fy : {0.0f, -0.3f, 0.3f})
                for (float fz : {0.0f, -0.3f, 0.3f}) {
                    const Vector3 p = b.center + b.extents * Vector3(fx, fy, fz);
                    const Vector3 s = camera->WorldToScreenPoint(p);
                    if (s.z <= 0.0f || s.x < 0 || s.y < 0 || s.x > 1280 || s.y > 720) continue;
                    engine::RaycastHit hit;
                    if (engine::Physics::Raycast(camera->ScreenPointToRay(Vector2(s)), hit) && hit.collider == collider)
                        return Vector2(s);
                }
        return std::nullopt;
    }

    // A view and a camera angle in which a tap selects the part.
    bool Reachable(Unit* unit);

    std::unique_ptr<engine::World> world;
    game::Car* car = nullptr;
};

TEST_F(CarViewE2E, AWheelIsTappedDiagnosedAndDetached) {
    Unit* wheel = Part(kWheel);
    if (wheel == nullptr) GTEST_SKIP() << "Car_1 has no wheel models yet";
    std::optional<Vector2> point;
    for (float yaw : {60.0f, 120.0f, 150.0f}) {
        Look(yaw, 25.0f);
        if ((point = ClearPoint(wheel->mCollision->GetComponent<engine::Collider>()))) break;
    }
    ASSERT_TRUE(point) << "no view of the wheel";
    bhtest::Tap(*world, *point);
    ASSERT_TRUE(car->mSelectedGroup);
    EXPECT_EQ(car->mSelectedGroup->Name(), "K4");
    EXPECT_EQ(car->mSelectedUnit.Get(), wheel);
    EXPECT_EQ(game::Interface::mPanelLeft->mPercent->GetText(), "18%");
    EXPECT_TRUE(wheel->mOrderUnit->mDetected);
    world->StepFrames(40);
    ASSERT_TRUE(bh::testing::TapWidget(*world, "Canvas/PanelLeft/ButtonRemove"));
    EXPECT_FALSE(wheel->mAttached);
    EXPECT_TRUE(bhtest::StepUntil(
        *world, [&] { return !wheel->gameObject()->ActiveSelf(); }, 60));
    ASSERT_EQ(car->mOrder->mUnitsDetached.size(), 2u) << "the missing lamp and the wheel";
}

// A tap whose press comes in the same frame as the pointer's move (a touch
// screen on the desktop build) is a tap where it lands: it used to drag the
// camera from wherever the pointer had been, so a tap on one wheel turned
// the car and opened another.
TEST_F(CarViewE2E, ATapArrivingWithThePointersMoveOpensTheWheelItLandsOn) {
    for (const char* group : {"K1", "K2", "K3", "K4"}) {
        car->ShowBody();
        world->StepFrames(2);
        Unit* wheel = Part(std::string("C1_") + group + "_Kolo");
        ASSERT_NE(wheel, nullptr) << group;
        const auto* collider = wheel->mCollision->GetComponent<engine::Collider>();
        std::optional<Vector2> point;
        for (float yaw = 0.0f; yaw < 360.0f && !point; yaw += 30.0f) {
            Look(yaw, 25.0f);
            point = ClearPoint(collider);
        }
        ASSERT_TRUE(point) << "no view of " << group;
        // The pointer rests far from the wheel, then the tap jumps there.
        engine::Input::QueueMouseMove({point->x < 640.0f ? 1270.0f : 10.0f, point->y < 360.0f ? 700.0f : 20.0f});
        world->StepFrames(1);
        int drags = 0;
        const auto listener = game::GameInput::PointerDrag.AddListener([&](Vector2, Vector2, int) { ++drags; });
        bhtest::TapScreenPoint(*world, *point);
        game::GameInput::PointerDrag.RemoveListener(listener);
        EXPECT_EQ(drags, 0) << group << ": the tap turned the car";
        ASSERT_TRUE(car->mSelectedGroup) << group;
        EXPECT_EQ(car->mSelectedGroup->Name(), group);
    }
}

TEST_F(CarViewE2E, ADragTurnsThePinchZoomsAndTheMissingLampIsNoticed) {
    EXPECT_TRUE(car->mOrder->mUnits[1].mDetected) << "a missing part is noticed in the whole-car view";
    const Vector3 before = car->mCamera->Position();
    bhtest::Drag(*world, {400, 380}, {800, 380}, 20);
    EXPECT_GT(engine::math::Distance(before, car->mCamera->Position()), 1.0f);
    EXPECT_FALSE(car->mSelectedGroup);
    engine::Platform::SetKind(engine::PlatformKind::Android);
    const float zoom = car->mZoom;
    bhtest::Pinch(*world, {640, 400}, 100.0f, 500.0f, 20);
    EXPECT_LT(car->mZoom, zoom);
    EXPECT_GE(car->mZoom, 3.0f);
}

TEST_F(CarViewE2E, ADoorOpens) {
    const engine::Collider* doorHit = ColliderNamed("Drzwi");
    ASSERT_NE(doorHit, nullptr);
    auto* door = doorHit->transform()->Parent()->Parent()->gameObject()->GetComponent<game::Door>();
    ASSERT_NE(door, nullptr);
    std::optional<Vector2> point;
    for (float yaw : {90.0f, 270.0f, 60.0f, 120.0f}) {
        Look(yaw, 20.0f);
        if ((point = ClearPoint(doorHit))) break;
    }
    ASSERT_TRUE(point) << "no view of a door";
    bhtest::Tap(*world, *point);
    EXPECT_TRUE(door->mOpening);
    EXPECT_TRUE(bhtest::StepUntil(
        *world, [&] { return door->mAngle >= 80.0f; }, 120));
}

TEST_F(CarViewE2E, TheBonnetOpensTheEngineGroup) {
    if (!car->mEngine) GTEST_SKIP() << "Car_1 has no engine group yet";
    const engine::Collider* bonnet = ColliderNamed("Silnik");
    ASSERT_NE(bonnet, nullptr);
    std::optional<Vector2> point;
    for (float yaw : {180.0f, 150.0f, 210.0f}) {
        Look(yaw, 50.0f);
        if ((point = ClearPoint(bonnet))) break;
    }
    ASSERT_TRUE(point) << "no view of the bonnet";
    bhtest::Tap(*world, *point);
    ASSERT_TRUE(car->mSelectedGroup);
    EXPECT_EQ(car->mSelectedGroup->Name(), "S");
}

// Every part has a view (the whole car with its doors open, or its group) in
// which a tap at some point of it selects it, or for a wheel opens its group;
// a part that others cover is looked for again once the parts that must come
// off before it are off, as a player takes them off.
bool CarViewE2E::Reachable(Unit* unit) {
    const auto* collider = unit->mCollision ? unit->mCollision->GetComponent<engine::Collider>() : nullptr;
    if (collider == nullptr) return false;
    for (int view = 0; view < 2; ++view) {
        car->ShowBody();
        engine::Transform* group = unit->transform()->Parent();
        if (view == 1) {
            if (group == nullptr || group->Parent() != car->mBody->transform()) return false;
            car->SelectGroup(group);
            world->StepFrames(90);
            car->DeselectUnit();
        }
        world->StepFrames(2);
        if (!collider->IsActiveAndEnabled()) continue;
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 30.0f)
            for (float elevation : {20.0f, 55.0f, -15.0f}) {
                Look(yaw, elevation);
                const auto point = ClearPoint(collider);
                if (!point) continue;
                bhtest::Tap(*world, *point);
                const bool reached = car->mSelectedUnit.Get() == unit;
                car->DeselectUnit();
                if (reached) return true;
                car->ShowBody();
                if (view == 1) car->SelectGroup(group);
                world->StepFrames(2);
            }
    }
    return false;
}

TEST_F(CarViewE2E, EveryPartCanBeReachedByATap) {
    for (engine::Transform* t : car->mDoors->transform()->Children())
        if (auto* d = t->gameObject()->GetComponent<game::Door>()) d->Selected();
    world->StepFrames(120);
    std::vector<std::string> unreachable;
    for (Unit* unit : car->mUnits) {
        if (unit == nullptr || unit->GetStatus() == game::UnitStatus::Miss) continue;
        if (Reachable(unit)) continue;
        std::vector<Unit*> off;
        for (Unit* blocker = unit->GetFirstNeedDetached(); blocker != nullptr && off.size() < 8;
             blocker = unit->GetFirstNeedDetached()) {
            blocker->Detach();
            world->StepFrames(50);
            off.push_back(blocker);
        }
        if (off.empty() || !Reachable(unit)) unreachable.push_back(unit->gameObject()->Name());
        for (auto it = off.rbegin(); it != off.rend(); ++it) (*it)->AttachWithoutCheck();
        car->ShowBody();
    }
    std::string names;
    for (const std::string& n : unreachable) names += " " + n;
    EXPECT_TRUE(unreachable.empty()) << unreachable.size() << " parts no tap reaches:" << names;
}

}  // namespace
