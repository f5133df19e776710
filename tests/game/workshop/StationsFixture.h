#pragma once
// The real main scene, started as the executable starts it, with the
// guided tutorial done, for the stations: a car of a model brought in and
// its service started with the wheel, belt, computer or air-conditioning
// part that the order damages, and the mouse as a player moves it (a press,
// moves a frame each, a release), with the screen points of the 3D things
// a station shows.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/Content.h"
#include "game/core/Level.h"
#include "game/orders/Order.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/Car.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Workshop.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/game/workshop/WorkshopOrder.h"
#include "tests/support/Gestures.h"

namespace game::test {

inline constexpr float kFrameTime = 1.0f / 60.0f;

class StationsGame : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        PoolManager::Reset();
        Workshop::Reset();
        Interface::Reset();
        Panel::Reset();
        PanelMain::Reset();
        Order::Reset();
    }
    void TearDown() override {
        PoolManager::Reset();
        Workshop::Reset();
        Interface::Reset();
        Order::Reset();
        CoreTest::TearDown();
    }

    // "Career.dat" of the first building with tyre-machine tier `tier`, or
    // of the second building with every piece at grade 3 (the tier the same).
    void WriteCareer(int tier, int building = 1) const {
        const std::string v = std::to_string(tier);
        const std::string all = ":1:1:1";
        std::string text = "|Licences^L1:1|Workshop^Main:" + std::to_string(building) +
                           "^Toolbox:1^Vulcanization:" + v + "|W1^Bought:1^Set:1:1:1:1:1:1";
        if (building == 2)
            text += "|W2^Bought:1^Doors" + all + "^Floors" + all + "^Walls" + all + "^Ceilings" + all + "^Cabinets" +
                    all + "^Ventilations" + all + "^Set:3:3:3:3:3:3";
        text += "|Tools^T1:1^V1:1^V2:1^V3:1|X";
        WritePlain("Career.dat", text);
    }

    void StartGame() {
        WritePlain("Main.dat", "|Tutorial^Main:1|X");
        content::StartGame(mWorld);
        ASSERT_TRUE(mWorld.StepUntil(
            [&] {
                auto* level = mWorld.FindObjectOfType<Level>();
                return level != nullptr && level->IsStarted();
            },
            20));
        mWorld.StepFrames(5);
    }

    // The car of the model in the workshop with these parts damaged, its
    // service running.
    Car* Serve(CarState model, std::initializer_list<std::pair<std::string_view, int>> damaged) {
        Workshop* workshop = Player::mWorkshop.Get();
        EXPECT_NE(workshop, nullptr);
        if (workshop == nullptr || !workshop->SetOrder(bhtest::MakeOrder(model, damaged))) return nullptr;
        mWorld.StepFrames(2);
        workshop->OrderStart();
        // The car view's camera settles before anything opens.
        mWorld.StepFrames(90);
        return Player::mCar.Get();
    }
    static Unit* Part(std::string_view name) {
        Car* car = Player::mCar.Get();
        return car != nullptr ? car->GetUnitByName(name) : nullptr;
    }

    // The mouse as a player moves it: it arrives, presses, moves a frame a
    // point and lets go where it is.
    void Press(engine::Vector2 at) {
        engine::Input::QueueMouseMove(at);
        mWorld.Step(kFrameTime);
        engine::Input::QueueMouseButton(0, true);
        mWorld.Step(kFrameTime);
    }
    void MoveTo(engine::Vector2 at) {
        engine::Input::QueueMouseMove(at);
        mWorld.Step(kFrameTime);
    }
    void Release() {
        engine::Input::QueueMouseButton(0, false);
        mWorld.Step(kFrameTime);
    }
    // Moves in `steps` even steps from where the mouse is to `to`.
    void Glide(engine::Vector2 from, engine::Vector2 to, int steps) {
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    // The station side panel: its code, its icon and its progress text.
    static std::string SideCode() {
        const PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get();
        return panel != nullptr ? panel->mType : std::string("<no panel>");
    }
    static bool SideIcon(std::string_view icon) {
        const PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get();
        return panel != nullptr && panel->mRepairIcon && panel->mRepairIcon->sprite &&
               panel->mRepairIcon->sprite == Content::GetIcon(icon);
    }
    static std::string SideProgress() {
        const PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get();
        return panel != nullptr && panel->mProgress ? panel->mProgress->GetText() : std::string("<no panel>");
    }
    static bool SideShown() {
        const PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get();
        return panel != nullptr && panel->gameObject()->ActiveSelf();
    }
    // Where the main camera shows a world point.
    static engine::Vector2 ScreenOf(const engine::Vector3& world) {
        return engine::Vector2(engine::Camera::main()->WorldToScreenPoint(world));
    }
    static engine::Vector2 ScreenOf(const engine::Transform* t) { return ScreenOf(t->Position()); }

    engine::World mWorld;
};

}  // namespace game::test
