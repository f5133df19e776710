// The tyre machine in the real main scene, turned and stroked with the
// mouse: its steps in order on every tier, the wheel of the car's own
// model, the wrong-way turns and the upward strokes that count nothing, the
// spin's cap and floor, the balancer light of the first building only, the
// tutorial's freeze, and a closed job that starts again from its first step.

#include "game/workshop/Vulcanization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Achievement.h"
#include "game/core/Career.h"
#include "game/workshop/PanelVulcanizationAir.h"
#include "tests/game/workshop/StationsFixture.h"

namespace game::test {
namespace {

using engine::Vector2;
using engine::Vector3;

class TyreMachine : public StationWorld {
protected:
    // A game on the tier, a car of the model in service with its front-left wheel damaged,
    // and the machine open on it.
    Vulcanization* Open(int tier, CarState model = CarState::Car_1, int building = 1) {
        WriteCareer(tier, building);
        StartGame();
        const std::string wheel = "C" + std::to_string(static_cast<int>(model) + 1) + "_K1_Kolo";
        EXPECT_NE(Serve(model, {{wheel, 40}}), nullptr);
        mWheel = Part(wheel);
        Vulcanization* machine = Player::mVulcanization.Get();
        EXPECT_NE(machine, nullptr);
        EXPECT_NE(mWheel, nullptr);
        if (machine == nullptr || mWheel == nullptr) return nullptr;
        mCameraBefore = engine::Camera::main()->transform()->Position();
        machine->Show(mWheel);
        mWorld.StepFrames(2);
        return machine;
    }
    Vector2 Centre(const Vulcanization* m) const { return ScreenOf(m->WheelUp.Get()); }
    // A drag round the upright wheel; negative degrees turn clockwise.
    void Turn(const Vulcanization* m, float degrees, float from = 90.0f) {
        bhtest::Circle(mWorld, Centre(m), 150.0f, from, degrees, static_cast<int>(std::fabs(degrees) / 10.0f));
    }
    // A vertical stroke across the balancer wheel, `pixels` down (negative: up).
    void Stroke(const Vulcanization* m, float pixels, int frames = 12) {
        const Vector2 at = ScreenOf(m->WheelSide.Get());
        const Vector2 from = at + Vector2(0.0f, pixels * 0.5f);
        Press(from);
        Glide(from, from - Vector2(0.0f, pixels), frames);
        Release();
    }
    static int Played(std::string_view clip) {
        const auto& history = engine::AudioSystem::AsNull()->History();
        return static_cast<int>(
            std::count_if(history.begin(), history.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    static float TyreAlpha(const Vulcanization* m) {
        return m->Tire->gameObject()->GetComponent<engine::MeshRenderer>()->material()->MainColor().a;
    }
    void ToBalancer(Vulcanization* m) {
        Turn(m, -400.0f);
        ASSERT_TRUE(mWorld.StepUntil([&] { return m->mState == Vulcanization::kTyreOn; }, 90));
        Turn(m, 400.0f);
        ASSERT_EQ(m->mState, Vulcanization::kInflate);
        m->AirDone();
        ASSERT_TRUE(mWorld.StepUntil([&] { return m->mState == Vulcanization::kBalance; }, 60));
    }

    Unit* mWheel = nullptr;
    Vector3 mCameraBefore{0.0f};
};

// Every model's wheel, on each tier's machine: the model's own wheel is the
// only one shown, on the table, its tyre see-through for the fade.
struct OpenCase {
    const char* name;
    int tier;
    CarState model;
};

class TyreMachineOpens : public TyreMachine, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(TyreMachineOpens, OnTheWheelOfTheCarsModelWithTheCameraOverTheTable) {
    Vulcanization* m = Open(GetParam().tier, GetParam().model);
    ASSERT_NE(m, nullptr);
    const std::string name = "Kolo" + std::string(ToString(GetParam().model));
    EXPECT_EQ(m->gameObject()->Name(), "Wulkanizacja" + std::to_string(GetParam().tier));
    EXPECT_TRUE(m->Enabled());
    EXPECT_TRUE(Player::mMiniGame);
    EXPECT_FALSE(Player::mCar->gameObject()->ActiveSelf());
    EXPECT_TRUE(Player::mWorkshop->gameObject()->ActiveSelf());
    EXPECT_FALSE(Player::mWorkshop->Enabled());
    ASSERT_TRUE(m->WheelUp->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(m->WheelSide->gameObject()->ActiveSelf());
    for (const auto* wheel : m->WheelUp->Children())
        EXPECT_EQ(wheel->gameObject()->ActiveSelf(), wheel->Name() == name);
    EXPECT_EQ(m->Tire->Parent()->Name(), name);
    EXPECT_EQ(m->Tire->gameObject()->GetComponent<engine::MeshRenderer>()->material()->GetShader()->Name(),
              "Transparent/Diffuse");
    const engine::Transform* eye = engine::Camera::main()->transform();
    EXPECT_LT(glm::distance(eye->Position(), m->PivotUp->Position()), 1e-4f);
    EXPECT_GT(std::fabs(glm::dot(eye->Rotation(), m->PivotUp->Rotation())), 0.9999f);
    EXPECT_FALSE(engine::Camera::main()->Orthographic());
    EXPECT_EQ(m->mBalancingAngle, GetParam().tier == 1 ? 1800.0f : 900.0f);
    EXPECT_TRUE(SideShown());
    EXPECT_EQ(SideCode(), "V");
    EXPECT_TRUE(SideIcon("RotateLeft"));
    EXPECT_EQ(SideProgress(), "0%");
    // The camera frames the wheel: it is on screen, below the top bar.
    const Vector2 c = Centre(m);
    EXPECT_GT(c.x, 200.0f);
    EXPECT_LT(c.x, 1080.0f);
    EXPECT_GT(c.y, 150.0f);
    EXPECT_LT(c.y, 600.0f);
}

INSTANTIATE_TEST_SUITE_P(Stations, TyreMachineOpens,
                         ::testing::Values(OpenCase{"Tier1Car1", 1, CarState::Car_1},
                                           OpenCase{"Tier2Car4", 2, CarState::Car_4},
                                           OpenCase{"Tier3Car7", 3, CarState::Car_7},
                                           OpenCase{"Tier1Car6", 1, CarState::Car_6}),
                         [](const auto& row) { return std::string(row.param.name); });

// The job on each tier, by the mouse: the wrong way first, then off, the
// fades, on, the pressure, and on tiers 1 and 2 the balancer.
struct JobCase {
    const char* name;
    int tier;
};

class TyreMachineJob : public TyreMachine, public ::testing::WithParamInterface<JobCase> {};

TEST_P(TyreMachineJob, RunsItsStepsInOrderAndRepairsTheWheel) {
    const int tier = GetParam().tier;
    Vulcanization* m = Open(tier);
    ASSERT_NE(m, nullptr);
    const Vector3 tyreAt = m->Tire->LocalPosition();
    const int vulcanized = Achievement::mVulcanized->mCount;

    // Counter-clockwise in the tyre-off step: nothing turns, nothing sounds.
    Turn(m, 120.0f);
    EXPECT_EQ(m->mState, Vulcanization::kTyreOff);
    EXPECT_EQ(m->mAngle, 0.0f);
    EXPECT_EQ(Played("Vulcanization_Tire"), 0);
    // Clockwise: the holder turns, the tyre rides up the rim, a whole turn ends the step.
    Turn(m, -200.0f);
    EXPECT_NEAR(m->mAngle, 200.0f, 12.0f);
    EXPECT_EQ(SideProgress(), std::to_string(static_cast<int>(std::lround(m->mAngle * 100.0f / 360.0f))) + "%");
    EXPECT_GT(m->Tire->LocalPosition().x, tyreAt.x + 0.04f);
    EXPECT_GT(Played("Vulcanization_Tire"), 0);
    Turn(m, -200.0f);
    EXPECT_EQ(m->mState, Vulcanization::kFadeOut);

    // The old tyre fades out in half a second, the new one in.
    mWorld.StepFrames(10);
    EXPECT_EQ(m->mState, Vulcanization::kFadeOut);
    EXPECT_GT(TyreAlpha(m), 0.2f);
    EXPECT_LT(TyreAlpha(m), 0.8f);
    EXPECT_TRUE(SideIcon("RotateLeft"));
    ASSERT_TRUE(mWorld.StepUntil([&] { return m->mState == Vulcanization::kFadeIn; }, 30));
    mWorld.Step(kFrameTime);
    EXPECT_TRUE(SideIcon("RotateRight"));
    EXPECT_EQ(SideProgress(), "0%");
    ASSERT_TRUE(mWorld.StepUntil([&] { return m->mState == Vulcanization::kTyreOn; }, 40));
    EXPECT_NEAR(TyreAlpha(m), 1.0f, 0.05f);
    EXPECT_EQ(m->mAngle, 0.0f);

    // Clockwise now adds nothing; counter-clockwise puts the tyre back on.
    Turn(m, -100.0f);
    EXPECT_EQ(m->mAngle, 0.0f);
    Turn(m, 400.0f);
    EXPECT_EQ(m->mState, Vulcanization::kInflate);
    EXPECT_NEAR(m->Tire->LocalPosition().x, tyreAt.x, 0.01f);
    EXPECT_TRUE(SideIcon("AddAir"));
    EXPECT_EQ(SideProgress(), "100%");
    ASSERT_TRUE(Interface::mPanelVulcanizationAir);
    EXPECT_TRUE(Interface::mPanelVulcanizationAir->gameObject()->ActiveSelf());
    // The gauge holds the step until it reports the pressure right.
    mWorld.StepFrames(30);
    EXPECT_EQ(m->mState, Vulcanization::kInflate);
    m->AirDone();

    if (tier == 3) {
        // Finished at once: the camera never went to the balancer.
        EXPECT_EQ(m->mState, Vulcanization::kDone);
    } else {
        EXPECT_EQ(m->mState, Vulcanization::kToBalancer);
        mWorld.StepFrames(2);
        EXPECT_FALSE(m->WheelUp->gameObject()->ActiveSelf());
        EXPECT_TRUE(m->WheelSide->gameObject()->ActiveSelf());
        ASSERT_TRUE(mWorld.StepUntil([&] { return m->mState == Vulcanization::kBalance; }, 40));
        EXPECT_LT(glm::distance(engine::Camera::main()->transform()->Position(), m->PivotSide->Position()), 1e-3f);
        EXPECT_TRUE(SideIcon("RollWheel"));
        // Upward strokes spin nothing; downward ones do, up to the cap.
        Stroke(m, -300.0f);
        EXPECT_EQ(m->mRotation, 0.0f);
        // Strokes until the wheel will coast the rest of the way (v^2 / 2a), then hands off.
        const auto coasts = [m] {
            return m->mRotation * m->mRotation / (2.0f * Vulcanization::kSpinDecay) >= m->mBalancingAngle - m->mAngle;
        };
        for (int i = 0; i < 40 && !coasts(); ++i) {
            Stroke(m, 300.0f, 8);
            EXPECT_LE(m->mRotation, Vulcanization::kMaxSpin);
        }
        ASSERT_EQ(m->mState, Vulcanization::kBalance);
        EXPECT_GT(Played("Vulcanization_Balansing"), 0);
        ASSERT_TRUE(mWorld.StepUntil([&] { return m->mState == Vulcanization::kDone; }, 60 * 30));
    }
    // Done: the wheel is repaired and counted, the machine closed, the camera back.
    EXPECT_FALSE(m->Enabled());
    ASSERT_NE(mWheel->mOrderUnit, nullptr);
    EXPECT_EQ(mWheel->mOrderUnit->mStatus, 100);
    EXPECT_EQ(mWheel->mOrderUnit->mStatusType, UnitStatus::Green);
    EXPECT_EQ(Achievement::mVulcanized->mCount, vulcanized + 1);
    EXPECT_FALSE(Player::mMiniGame);
    EXPECT_TRUE(Player::mCar->gameObject()->ActiveSelf());
    EXPECT_FALSE(Player::mWorkshop->gameObject()->ActiveSelf());
    EXPECT_LT(glm::distance(engine::Camera::main()->transform()->Position(), mCameraBefore), 1e-3f);
    EXPECT_FALSE(m->WheelUp->gameObject()->ActiveSelf());
    EXPECT_FALSE(m->WheelSide->gameObject()->ActiveSelf());
    EXPECT_FALSE(SideShown());
}

INSTANTIATE_TEST_SUITE_P(Stations, TyreMachineJob,
                         ::testing::Values(JobCase{"Tier1", 1}, JobCase{"Tier2", 2}, JobCase{"Tier3", 3}),
                         [](const auto& row) { return std::string(row.param.name); });

// A slow stroke down, then a quick one back up within the same drag: the
// spin has decayed meanwhile, so taking back the whole stroke would spin
// the wheel backwards; it stops instead, and stays stopped.
TEST_F(TyreMachine, AStrokeBackUpStopsTheSpinButNeverReversesIt) {
    Vulcanization* m = Open(1);
    ASSERT_NE(m, nullptr);
    ASSERT_NO_FATAL_FAILURE(ToBalancer(m));
    const Vector2 top = ScreenOf(m->WheelSide.Get()) + Vector2(0.0f, 90.0f);
    const Vector2 bottom = top - Vector2(0.0f, 180.0f);
    Press(top);
    Glide(top, bottom, 60);
    EXPECT_GT(m->mRotation, 60.0f);
    float angle = m->mAngle;
    for (int i = 1; i <= 5; ++i) {
        MoveTo(bottom + Vector2(0.0f, 34.0f * static_cast<float>(i)));
        EXPECT_GE(m->mRotation, 0.0f) << "frame " << i;
        EXPECT_GE(m->mAngle, angle) << "frame " << i;
        angle = m->mAngle;
    }
    EXPECT_EQ(m->mRotation, 0.0f);
    Release();
    mWorld.StepFrames(10);
    EXPECT_EQ(m->mAngle, angle);
}

// Only the first building has the balancer light; the light stands where
// its pose falls on the balancer.
struct LightCase {
    const char* name;
    int building;
    bool lit;
};

class TyreMachineLight : public TyreMachine, public ::testing::WithParamInterface<LightCase> {};

TEST_P(TyreMachineLight, ShinesOnTheBalancerInTheFirstBuildingOnly) {
    Vulcanization* m = Open(2, CarState::Car_1, GetParam().building);
    ASSERT_NE(m, nullptr);
    engine::GameObject* lamp = engine::GameObject::Find("/VulcanizationLight");
    ASSERT_NE(lamp, nullptr);
    auto* light = lamp->GetComponent<engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->Enabled());
    ASSERT_NO_FATAL_FAILURE(ToBalancer(m));
    EXPECT_EQ(light->Enabled(), GetParam().lit);
    if (GetParam().lit) {
        EXPECT_LT(glm::distance(lamp->transform()->Position(), Vulcanization::kLightPosition), 1e-4f);
        // The balancer wheel lies inside its cone and reach, on the layer it lights.
        const Vector3 wheel = m->WheelSide->Position();
        const Vector3 to = wheel - light->Position();
        EXPECT_LT(glm::length(to), light->Range() * 0.8f);
        EXPECT_GT(glm::dot(glm::normalize(to), light->Direction()),
                  std::cos(light->SpotAngle() * 0.5f * engine::math::kDeg2Rad));
        for (const auto* wheelPart : m->WheelSide->gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
            EXPECT_TRUE(light->LightsLayer(wheelPart->gameObject()->Layer()));
    }
    m->Hide();
    EXPECT_FALSE(light->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Stations, TyreMachineLight,
                         ::testing::Values(LightCase{"TheOldGarage", 1, true}, LightCase{"TheHall", 2, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// While the tyre tutorial holds the machine, every step stands still, the
// fades included; the pointer turns nothing.
TEST_F(TyreMachine, HeldByTheTutorialEveryStepStandsStill) {
    Vulcanization* m = Open(2);
    ASSERT_NE(m, nullptr);
    m->mCanUse = false;
    Turn(m, -400.0f);
    EXPECT_EQ(m->mState, Vulcanization::kTyreOff);
    EXPECT_EQ(m->mAngle, 0.0f);
    m->mCanUse = true;
    Turn(m, -400.0f);
    ASSERT_EQ(m->mState, Vulcanization::kFadeOut);
    mWorld.StepFrames(5);
    m->mCanUse = false;
    const float time = m->mTime;
    mWorld.StepFrames(60);
    EXPECT_EQ(m->mState, Vulcanization::kFadeOut);
    EXPECT_EQ(m->mTime, time);
}

// Closed halfway, the job is dropped: the next opening starts at the first
// step with the tyre back on the rim, opaque, the holders at rest.
TEST_F(TyreMachine, ClosedHalfwayItStartsAgainFromTheFirstStep) {
    Vulcanization* m = Open(1);
    ASSERT_NE(m, nullptr);
    const Vector3 tyreAt = m->Tire->LocalPosition();
    Turn(m, -400.0f);
    mWorld.StepFrames(20);
    ASSERT_EQ(m->mState, Vulcanization::kFadeOut);
    m->Hide();
    EXPECT_EQ(m->mState, Vulcanization::kTyreOff);
    EXPECT_FALSE(Player::mMiniGame);
    m->Show(mWheel);
    mWorld.StepFrames(2);
    EXPECT_EQ(m->mState, Vulcanization::kTyreOff);
    EXPECT_EQ(m->mAngle, 0.0f);
    EXPECT_LT(glm::distance(m->Tire->LocalPosition(), tyreAt), 1e-5f);
    EXPECT_EQ(TyreAlpha(m), 1.0f);
    EXPECT_LT(glm::distance(m->WheelUp->LocalEulerAngles(), Vector3(0.0f, 0.0f, 90.0f)), 1e-3f);
    Turn(m, -400.0f);
    EXPECT_EQ(m->mState, Vulcanization::kFadeOut);
}

}  // namespace
}  // namespace game::test
