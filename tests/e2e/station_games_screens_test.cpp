// The tyre machine and the three stations apart drawn for real (offscreen
// GL, 1280x720) as a player reaches them from the detached parts: the tyre
// coming off seen from above, the old tyre fading, the gauge's needle in
// its band, the balancer spinning in both buildings; a roller mid-drag and
// every roller but the last on its stud, on two models; a green lamp; a
// spot fading under its spray. The pictures stay in this folder's
// "screens" for a person to look at; the checks read back that what the
// picture is of shows where the camera puts it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Platform.h"
#include "engine/render/Light.h"
#include "tests/e2e/StationsPlay.h"
#include "tests/support/Shots.h"

namespace game::test {
namespace {

class GameScreens : public StationsPlay {
protected:
    void SetUp() override {
        StationsPlay::SetUp();
        engine::Platform::SetHasDisplay(true);
    }
    bh::testing::Picture Shoot(const std::string& what) {
        std::filesystem::create_directories("screens");
        const std::string path = "screens/" + what + ".png";
        std::filesystem::remove(path);
        EXPECT_EQ(bh::testing::RenderToFile(mWorld, path, 3), 0) << "no GL context or no file";
        return bh::testing::LoadPicture(path);
    }
    // The colour at a screen point (origin bottom left) of the picture.
    static engine::Color Pixel(const bh::testing::Picture& p, Vector2 screen) {
        return p.At(screen.x, 720.0f - screen.y);
    }
    static float Brightness(engine::Color c) { return (c.r + c.g + c.b) / 3.0f; }
    static bool Close(engine::Color a, engine::Color b, float by = 0.08f) {
        return std::fabs(a.r - b.r) < by && std::fabs(a.g - b.g) < by && std::fabs(a.b - b.b) < by;
    }

    Vulcanization* OpenTyres(int tier, int building) {
        Unit* wheel = Begin(CarState::Car_1, "C1_K1_Kolo", 45, tier, building);
        EXPECT_NE(wheel, nullptr);
        if (wheel == nullptr) return nullptr;
        RepairFromDetached(wheel);
        return Player::mVulcanization.Get();
    }
    void Balance(int tier, int building, const char* name) {
        Vulcanization* m = OpenTyres(tier, building);
        ASSERT_NE(m, nullptr);
        ASSERT_NO_FATAL_FAILURE(TyreOffAndOn(m));
        ASSERT_NO_FATAL_FAILURE(PumpTo(-30.0f));
        ASSERT_TRUE(bhtest::StepUntil(
            mWorld, [&] { return m->mState == Vulcanization::kBalance; }, 60));
        const Vector2 at = ScreenAt(m->WheelSide->Position());
        bhtest::Drag(mWorld, at + Vector2(0.0f, 150.0f), at - Vector2(0.0f, 150.0f), 8);
        ASSERT_GT(m->mRotation, 0.0f);
        const auto picture = Shoot(name);
        ASSERT_FALSE(picture.Empty());
        // The wheel's tyre is dark rubber in the middle of its own light.
        EXPECT_LT(Brightness(Pixel(picture, at)), 0.95f);
    }

    FanBeltGame* OpenBelt(CarState model, const char* part) {
        Unit* unit = Begin(model, part);
        EXPECT_NE(unit, nullptr);
        if (unit == nullptr) return nullptr;
        RepairFromDetached(unit);
        return Player::mFanBelt.Get();
    }
    void BeltShots(CarState model, const char* part, const std::string& name) {
        FanBeltGame* g = OpenBelt(model, part);
        ASSERT_NE(g, nullptr);
        const int count = static_cast<int>(g->mRolls.size());
        // The first roller picked up and carried halfway to its stud, the mouse still down.
        const Vector2 from = At(Roller(g, 1));
        const Vector2 to = ScreenAt(Stud(g, 1)->Position() - FanBeltGame::kLift);
        MousePress(mWorld, from);
        MouseGlide(mWorld, from, (from + to) * 0.5f, 10);
        const Vector2 held = At(Roller(g, 1));
        const auto dragging = Shoot(name + "_drag");
        ASSERT_FALSE(dragging.Empty());
        MouseGlide(mWorld, (from + to) * 0.5f, to, 6);
        MouseRelease(mWorld);
        EXPECT_LT(glm::distance(Roller(g, 1)->Position(), Stud(g, 1)->Position()), 1e-4f);
        // The picked roller showed in its yellow.
        const engine::Color yellow = Pixel(dragging, held);
        EXPECT_GT(yellow.r, yellow.b + 0.2f) << "the roller under the pointer is not yellow";
        for (int n = 2; n < count; ++n) Carry(g, n, Stud(g, n)->Position());
        ASSERT_EQ(g->mRolls.size(), 1u);
        const auto placed = Shoot(name + "_last");
        ASSERT_FALSE(placed.Empty());
        // The last drop closes the station.
        Carry(g, count, Stud(g, count)->Position());
        EXPECT_FALSE(g->gameObject()->ActiveSelf());
    }
};

TEST_F(GameScreens, TheTyreComingOffSeenFromAbove) {
    Vulcanization* m = OpenTyres(2, 1);
    ASSERT_NE(m, nullptr);
    Turn(m, -200.0f);
    ASSERT_EQ(m->mState, Vulcanization::kTyreOff);
    const auto picture = Shoot("tyre_off");
    ASSERT_FALSE(picture.Empty());
    // The rim's middle is drawn where the wheel stands, not the floor behind.
    EXPECT_FALSE(Close(Pixel(picture, WheelCentre(m) + Vector2(0.0f, 20.0f)), Pixel(picture, Vector2(640.0f, 60.0f))));
}

TEST_F(GameScreens, TheOldTyreFading) {
    Vulcanization* m = OpenTyres(1, 1);
    ASSERT_NE(m, nullptr);
    Turn(m, -380.0f);
    ASSERT_TRUE(bhtest::StepUntil(
        mWorld, [&] { return m->mState == Vulcanization::kFadeOut && m->mTime > 0.45f; }, 30));
    const auto picture = Shoot("tyre_fade");
    ASSERT_FALSE(picture.Empty());
}

TEST_F(GameScreens, TheGaugesNeedleInItsBand) {
    Vulcanization* m = OpenTyres(2, 1);
    ASSERT_NE(m, nullptr);
    ASSERT_NO_FATAL_FAILURE(TyreOffAndOn(m));
    PanelVulcanizationAir* gauge = Interface::mPanelVulcanizationAir.Get();
    engine::GameObject* plus = bh::testing::FindWidget(mWorld, "/Canvas/PanelVulcanizationAir/ButtonPlus");
    ASSERT_NE(plus, nullptr);
    // Held until the needle is in the band; the picture is taken with the button still down.
    MousePress(mWorld, bh::testing::WidgetScreenCenter(plus));
    ASSERT_TRUE(bhtest::StepUntil(
        mWorld, [&] { return gauge->mAngle <= -32.0f; }, 60 * 8));
    const auto picture = Shoot("gauge_band");
    ASSERT_FALSE(picture.Empty());
    EXPECT_GT(gauge->mAngle, -45.0f);
    EXPECT_LT(gauge->mAngle, -25.0f);
    MouseRelease(mWorld);
    EXPECT_EQ(m->mState, Vulcanization::kToBalancer);
}

TEST_F(GameScreens, TheBalancerInTheOldGarageUnderItsLight) {
    Balance(1, 1, "balancer_garage");
    const engine::GameObject* lamp = engine::GameObject::Find("/VulcanizationLight");
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(lamp->GetComponent<engine::Light>()->Enabled());
}

TEST_F(GameScreens, TheBalancerInTheHall) { Balance(2, 2, "balancer_hall"); }

TEST_F(GameScreens, RollersOnTheFirstModel) { BeltShots(CarState::Car_1, "C1_S_Rolki", "belt_car1"); }

TEST_F(GameScreens, RollersOnABigEngine) { BeltShots(CarState::Car_6, "C6_S_Pasek", "belt_car6"); }

TEST_F(GameScreens, AGreenLamp) {
    Unit* part = Begin(CarState::Car_2, "C2_W_Komputer", 50);
    ASSERT_NE(part, nullptr);
    ASSERT_NO_FATAL_FAILURE(RepairFromDetached(part));
    ComputerGame* g = Player::mComputer.Get();
    ASSERT_NE(g, nullptr);
    for (int round = 0; round < 6 && !g->mStabilized[0]; ++round) Follow(g, 0, 240);
    ASSERT_TRUE(g->mStabilized[0]);
    // The second meter under way, its slider on its bar.
    Follow(g, 1, 60);
    mWorld.StepFrames(20);
    const auto picture = Shoot("computer_green");
    ASSERT_FALSE(picture.Empty());
    const engine::Color lamp = Pixel(picture, At(g->transform()->Find("Miernik1/Lampka1")));
    EXPECT_GT(lamp.g, 0.6f);
    EXPECT_LT(lamp.r, 0.4f);
}

TEST_F(GameScreens, ASpotFadingUnderItsSpray) {
    Unit* part = Begin(CarState::Car_3, "C3_W_Klimatyzator", 40);
    ASSERT_NE(part, nullptr);
    ASSERT_NO_FATAL_FAILURE(RepairFromDetached(part));
    AirConditioning* g = Player::mAirConditioning.Get();
    ASSERT_NE(g, nullptr);
    const engine::Transform* spot = g->mDirt[2]->transform();
    MousePress(mWorld, At(Can(g, CanFor(spot))));
    for (int frame = 0; frame < 45; ++frame) MouseTo(mWorld, At(spot));
    ASSERT_TRUE(spot->gameObject()->ActiveSelf());
    ASSERT_GT(g->mProgress[2], 0.3f);
    const auto picture = Shoot("spray_spot");
    ASSERT_FALSE(picture.Empty());
    MouseRelease(mWorld);
}

}  // namespace
}  // namespace game::test
