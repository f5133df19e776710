#pragma once
// The stations played in the real main scene as a player meets them: an
// order of the real Car_1 accepted from the order list and its service
// started; a part found through the service screen (one coin reveals every
// damaged part), taken off through the left bar and the another-part-first
// dialog; the detached-parts screen opened; the bench's part and the
// unscrewing station's pieces where the main camera shows them; the way to
// the unscrewing station (a new run's second bolted part) and through it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "game/catalogues/ServiceData.h"
#include "game/orders/PanelService.h"
#include "game/ui/Dialogs.h"
#include "game/workshop/ToolScrew.h"
#include "game/workshop/Toolbox.h"
#include "game/workshop/UnitRepair.h"
#include "tests/e2e/GameFixture.h"
#include "tests/support/Gestures.h"
#include "tests/support/ObjectTap.h"
#include "tests/support/UiTap.h"

namespace game::test {

inline constexpr const char* kBattery = "C1_S_Akumulator";  // Normal_8
inline constexpr const char* kStarter = "C1_S_Rozrusznik";  // Normal_10

class StationsGame : public GameTest {
protected:
    // A client order of the model (Car_1 unless said) with these damaged
    // parts (unit key, condition), one service of each part's group, put on
    // the order list.
    Order* ListOrder(std::initializer_list<std::pair<const char*, int>> parts, OrderState type = OrderState::Client,
                     CarState model = CarState::Car_1) {
        auto order = std::make_unique<Order>();
        order->mType = type;
        order->mCar = model;
        order->mCarData = CarData::Get(model);
        order->mClient = 3;
        order->mCash = 800;
        order->mPlayerPoints = 15;
        order->mTime = 300.0f;
        order->mAvailableTime = 600;
        order->mPrice = 6000;
        for (const auto& [name, condition] : parts) {
            const UnitData* data = order->mCarData->GetUnit(name);
            EXPECT_NE(data, nullptr) << name;
            if (data == nullptr) continue;
            OrderUnit& entry = order->mUnits.emplace_back(data);
            entry.mType = data->mType;
            entry.mStatus = condition;
            entry.mStatusType = entry.mStatusBaseType = Unit::GetStatusType(condition);
            const ServiceData* service = FirstService(data->mType);
            if (service != nullptr &&
                std::find(order->mServices.begin(), order->mServices.end(), service) == order->mServices.end())
                order->mServices.push_back(service);
        }
        return List(std::move(order));
    }
    static const ServiceData* FirstService(UnitState type) {
        switch (type) {
            case UnitState::Engine:
                return &ServiceData::mEngine.front();
            case UnitState::Wheel:
                return &ServiceData::mWheel.front();
            case UnitState::Chassis:
                return &ServiceData::mChassis.front();
            case UnitState::Window:
                return &ServiceData::mWindow.front();
            case UnitState::Light:
                return &ServiceData::mLight.front();
            case UnitState::Dashboard:
                return &ServiceData::mDashboard.front();
            default:
                return nullptr;
        }
    }

    // The order's row tapped on the order list and accepted: its car comes in.
    Car* Accept(const Order* order) {
        Tap("PanelTop/ButtonOrders");
        OrderItem* row = nullptr;
        for (auto& item : Interface::mPanelOrders->mItems)
            if (item && item->mOrder == order) row = item;
        EXPECT_NE(row, nullptr);
        if (row == nullptr) return nullptr;
        Tap(row);
        Tap("PanelStartOrder/ButtonOk");
        mWorld.StepFrames(10);
        return Player::mCar.Get();
    }
    // A tap on the car in the overview and Yes: the service runs.
    void StartService(Car* car) {
        ASSERT_NE(car, nullptr);
        ASSERT_TRUE(bhtest::TapObject(mWorld, car->gameObject()));
        mWorld.StepFrames(30);
        Tap("PanelQuestion/ButtonOk");
        ASSERT_TRUE(Order::mService);
    }
    Car* Serve(std::initializer_list<std::pair<const char*, int>> parts, CarState model = CarState::Car_1) {
        Car* car = Accept(ListOrder(parts, OrderState::Client, model));
        StartService(car);
        return car;
    }

    // The part's tile on the service screen takes the player to it (the
    // coin that reveals every damaged part paid once).
    void SelectOnServiceScreen(const Unit* unit) {
        ASSERT_NE(unit, nullptr);
        Tap("PanelTop/ButtonService");
        ASSERT_TRUE(Shown("PanelService"));
        if (Interface::mPanelService->mCoins->IsInteractable()) {
            Tap("PanelService/Coins");
            Tap("PanelQuestion/ButtonOk");
        }
        Tap("PanelService/Services/" + std::string(ToString(unit->mData->mType)));
        ServiceItem* tile = nullptr;
        for (auto& item : Interface::mPanelService->mItems)
            if (item && item->mUnit != nullptr && item->mUnit->mData == unit->mData) tile = item;
        ASSERT_NE(tile, nullptr) << unit->mData->mName << " has no tile on the service screen";
        Tap(tile);
        ASSERT_EQ(Player::mCar->mSelectedUnit.Get(), unit);
    }
    // The left bar's remove, through the another-part-first dialog while
    // something is in the way; stops when the part is off or a station opens.
    void TakeOff(Unit* unit) {
        for (int i = 0; i < 8 && unit->mAttached && !Player::mMiniGame; ++i) {
            SelectOnServiceScreen(unit);
            Tap("PanelLeft/ButtonRemove");
            if (Shown("PanelAttachDetach")) Tap("PanelAttachDetach/ButtonOk");
            mWorld.StepFrames(60);
        }
    }
    void OpenDetached() {
        Tap("PanelRight/ButtonDetached");
        ASSERT_TRUE(Shown("PanelDetached"));
    }

    // Where the main camera shows a point.
    static std::optional<engine::Vector2> ScreenOf(const engine::Vector3& world) {
        const engine::Camera* camera = engine::Camera::main();
        if (camera == nullptr) return std::nullopt;
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        if (s.z <= 0.0f || s.x < 0.0f || s.y < 0.0f || s.x > 1280.0f || s.y > 720.0f) return std::nullopt;
        return engine::Vector2(s);
    }
    // A screen point where a ray from the main camera meets this collider first.
    static std::optional<engine::Vector2> ClearPoint(const engine::Collider* collider) {
        const engine::Camera* camera = engine::Camera::main();
        if (camera == nullptr || collider == nullptr) return std::nullopt;
        const engine::Bounds b = collider->GetBounds();
        for (float f : {0.0f, 0.25f, -0.25f, 0.45f, -0.45f})
            for (float g : {0.0f, 0.3f, -0.3f}) {
                const auto point = ScreenOf(b.center + b.extents * engine::Vector3(f, g, f));
                if (!point) continue;
                engine::RaycastHit hit;
                if (engine::Physics::Raycast(camera->ScreenPointToRay(*point), hit) && hit.collider == collider)
                    return point;
            }
        return std::nullopt;
    }
    // The unscrewing station ------------------------------------------------------

    ToolScrew* Rig() const { return Player::mToolScrew.Get(); }
    Toolbox* Cabinet() const { return Player::mToolbox.Get(); }

    // A new run with the cabinet of a tier; the battery comes off plainly and
    // the starter's detach opens the station.
    Unit* ToRig(int tier = 1) {
        WritePlain("Main.dat", "|Tutorial^Main:1|X");
        WritePlain("Career.dat", "|Licences^L1:1|Workshop^Main:1^Toolbox:" + std::to_string(tier) +
                                     "^Vulcanization:1|Tools^T1:1^T2:1^T3:1^V1:1|X");
        StartGame();
        EXPECT_EQ(Player::mDetachByWrench, 0);
        Serve({{kBattery, 50}, {kStarter, 20}});
        Unit* battery = Part(kBattery);
        Unit* starter = Part(kStarter);
        EXPECT_TRUE(battery && starter);
        if (battery == nullptr || starter == nullptr) return nullptr;
        TakeOff(battery);
        EXPECT_FALSE(battery->mAttached) << "the first bolted part comes off plainly";
        EXPECT_FALSE(Player::mMiniGame);
        EXPECT_EQ(Player::mDetachByWrench, -1);
        SelectOnServiceScreen(starter);
        Tap("PanelLeft/ButtonRemove");
        EXPECT_TRUE(Player::mMiniGame) << "the second goes to the unscrewing station";
        EXPECT_TRUE(starter->mAttached);
        return starter;
    }

    // The fitted wrench's tier now shown, flat or socket.
    engine::Transform* Fitted() const {
        for (const engine::Transform* fitted : {Rig()->mWrench.Get(), Rig()->mWrenchSocket.Get()})
            if (fitted->gameObject()->ActiveSelf())
                for (engine::Transform* tier : fitted->Children())
                    if (tier->gameObject()->ActiveSelf()) return tier;
        return nullptr;
    }
    // Taps the empty wrench place: the cabinet opens.
    void OpenCabinet() {
        const auto point = ClearPoint(Rig()->mWrenchSet->gameObject()->GetComponent<engine::Collider>());
        ASSERT_TRUE(point) << "the empty wrench place is not on screen";
        bhtest::Tap(mWorld, *point);
        mWorld.StepFrames(40);
        ASSERT_TRUE(Cabinet()->Enabled());
    }
    void TapCollider(const engine::Transform* t) {
        ASSERT_NE(t, nullptr);
        const auto point = ClearPoint(t->gameObject()->GetComponent<engine::Collider>());
        ASSERT_TRUE(point) << t->Name() << " is not on screen";
        bhtest::Tap(mWorld, *point);
        mWorld.StepFrames(60);
    }
    void TapDrawer(int index) { TapCollider(Cabinet()->DrawersCollider[static_cast<std::size_t>(index)].Get()); }
    void TakeWrench(int index, const char* name) {
        if (!Cabinet()->mDrawersState[static_cast<std::size_t>(index)]) TapDrawer(index);
        TapCollider(Cabinet()->Drawers[static_cast<std::size_t>(index)]->Find(name));
    }
    void FitRightWrench() {
        OpenCabinet();
        TakeWrench(0, "KluczPlaski_10");
        ASSERT_TRUE(Rig()->mWrench->gameObject()->ActiveSelf());
    }
    engine::Vector2 Centre() const {
        return ScreenOf(Rig()->transform()->Position()).value_or(engine::Vector2(640.0f, 360.0f));
    }
    // Where the fitted wrench is on screen now, as an angle and a radius round the bolt.
    std::pair<float, float> OnWrench() const {
        const auto point = ClearPoint(Fitted()->gameObject()->GetComponent<engine::Collider>());
        EXPECT_TRUE(point) << "the fitted wrench is not on screen";
        const engine::Vector2 d = point.value_or(Centre() + engine::Vector2(100.0f, 0.0f)) - Centre();
        return {std::atan2(d.y, d.x) * engine::math::kRad2Deg, std::max(60.0f, glm::length(d))};
    }
    // A drag from the fitted wrench round the bolt.
    void Turn(float degrees, int frames = 40) {
        const auto [from, radius] = OnWrench();
        bhtest::Circle(mWorld, Centre(), radius, from, degrees, frames);
    }

    // Clips of an effect played so far.
    static int Played(std::string_view clip) {
        const auto* mixer = engine::AudioSystem::AsNull();
        int n = 0;
        if (mixer != nullptr)
            for (const auto& p : mixer->History()) n += p.clip == clip;
        return n;
    }
};

}  // namespace game::test
