// The on-board computer station in the real main scene, its sliders moved
// by the mouse: a slider follows the pointer in its own meter's space and
// stays in its travel, a bar's top held inside its slider gains points that
// never fall, a slider being held is let go (and no longer looks held) when
// another meter finishes, the meters run while the tutorial holds the
// sliders, the repair and its counts, and a fresh reopening.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Achievement.h"
#include "game/workshop/ComputerGame.h"
#include "tests/game/orders/ScriptedRandom.h"
#include "tests/game/workshop/StationsFixture.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Every bar's target: its top then rests at this height of its meter.
constexpr float kTarget = 3.0f;
constexpr float kTopAtTarget = -0.0746f + 0.02305f * kTarget;

class Computer : public StationWorld {
protected:
    ComputerGame* Open() {
        StartGame();
        EXPECT_NE(Serve(CarState::Car_2, {{"C2_W_Komputer", 50}}), nullptr);
        mPart = Part("C2_W_Komputer");
        ComputerGame* g = Player::mComputer.Get();
        EXPECT_NE(g, nullptr);
        EXPECT_NE(mPart, nullptr);
        if (g == nullptr || mPart == nullptr) return nullptr;
        ScriptedRandom::Install().AlwaysFloat(1.5f, g->mMaxHeigh, kTarget);
        g->Show(mPart);
        // Every bar heads for the one target and gets there; what the tops
        // gained passing the sliders at their foot on the way is dropped.
        g->mNextHeight.fill(kTarget);
        mWorld.StepFrames(60);
        g->mPercent.fill(0.0f);
        return g;
    }
    static engine::Transform* Meter(const ComputerGame* g, int p) {
        return g->mSliders[static_cast<std::size_t>(p)]->Parent();
    }
    // The screen point that puts slider p at height y of its meter (the
    // slider rides its lift above the pointer).
    static Vector2 PointerFor(const ComputerGame* g, int p, float y) {
        const engine::Transform* slider = g->mSliders[static_cast<std::size_t>(p)];
        Vector3 local = slider->LocalPosition();
        local.y = y - ComputerGame::kSliderLift;
        return ScreenOf(Meter(g, p)->TransformPoint(local));
    }
    // Takes slider p where it is and lets it go at height y.
    void Slide(const ComputerGame* g, int p, float y) {
        const Vector2 from = ScreenOf(g->mSliders[static_cast<std::size_t>(p)]);
        Press(from);
        Glide(from, PointerFor(g, p, y), 10);
        Release();
    }
    static float SliderY(const ComputerGame* g, int p) {
        return g->mSliders[static_cast<std::size_t>(p)]->LocalPosition().y;
    }
    static engine::Color SliderColor(const ComputerGame* g, int p) {
        return g->mRenderers[static_cast<std::size_t>(p)]->material()->MainColor();
    }
    static float Sum(const ComputerGame* g) { return g->mPercent[0] + g->mPercent[1] + g->mPercent[2]; }

    Unit* mPart = nullptr;
};

// A slider goes where the pointer is in its meter's own space (the station
// stands far from the world's origin), within its travel.
struct SlideCase {
    const char* name;
    float to;
    float expected;
};

class ComputerSlider : public Computer, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(ComputerSlider, FollowsThePointerInItsMetersSpaceWithinItsTravel) {
    ComputerGame* g = Open();
    ASSERT_NE(g, nullptr);
    ASSERT_GT(glm::length(g->transform()->Position()), 10.0f) << "the station stands away from the origin";
    Slide(g, 1, GetParam().to);
    EXPECT_NEAR(SliderY(g, 1), GetParam().expected, 1e-4f);
    EXPECT_EQ(g->mSelectedSlider.Get(), nullptr);
    EXPECT_FALSE(g->mHolding[1]);
}

INSTANTIATE_TEST_SUITE_P(Stations, ComputerSlider,
                         ::testing::Values(SlideCase{"WithinItsTravel", 0.0f, 0.0f},
                                           SlideCase{"AtTheBarsRestingTop", kTopAtTarget, kTopAtTarget},
                                           SlideCase{"FarAboveStopsAtTheTop", 0.3f, 0.027f},
                                           SlideCase{"FarBelowStopsAtTheFoot", -0.3f, -0.043f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Computer, ATopHeldInsideGainsPointsThatNeverFall) {
    ComputerGame* g = Open();
    ASSERT_NE(g, nullptr);
    Slide(g, 0, kTopAtTarget);
    mWorld.StepFrames(30);
    EXPECT_TRUE(g->mOverlaps[0]);
    EXPECT_GT(g->mPercent[0], 10.0f);
    EXPECT_EQ(SliderColor(g, 0), g->mOverlapsColor);
    const engine::Color lamp = g->mDiode[0]->MainColor();
    EXPECT_GT(lamp.r, g->mRed.r) << "the lamp warms toward orange";
    // Moved off the top, the meter keeps what it has.
    Slide(g, 0, -0.043f);
    const float kept = g->mPercent[0];
    mWorld.StepFrames(60);
    EXPECT_FALSE(g->mOverlaps[0]);
    EXPECT_EQ(g->mPercent[0], kept);
    EXPECT_EQ(g->mPercent[1], 0.0f);
}

// Meter 1 finishes while the player holds slider 2: the drag ends, and the
// slider no longer shows as held. Meter 1's share alone is a third.
TEST_F(Computer, AFinishingMeterLetsGoOfTheSliderBeingHeld) {
    ComputerGame* g = Open();
    ASSERT_NE(g, nullptr);
    Slide(g, 0, kTopAtTarget);
    g->mPercent[0] = 90.0f;
    Press(ScreenOf(g->mSliders[1]));
    ASSERT_EQ(g->mSelectedSlider.Get(), g->mSliders[1].Get());
    ASSERT_TRUE(g->mHolding[1]);
    ASSERT_TRUE(mWorld.StepUntil([&] { return g->mStabilized[0]; }, 120));
    mWorld.Step(kFrameTime);
    EXPECT_EQ(g->mSelectedSlider.Get(), nullptr);
    EXPECT_FALSE(g->mHolding[1]);
    EXPECT_EQ(SliderColor(g, 1), engine::Color::White());
    EXPECT_EQ(g->mDiode[0]->MainColor(), engine::Color::Green());
    EXPECT_FALSE(g->mColliders[0]->Enabled());
    EXPECT_FLOAT_EQ(Sum(g), 100.0f);
    EXPECT_EQ(SideProgress(), "33%");
    EXPECT_EQ(SideCode(), "C");
    Release();
    // The finished slider is locked: a press there picks nothing.
    Press(ScreenOf(g->mSliders[0]));
    EXPECT_EQ(g->mSelectedSlider.Get(), nullptr);
    Release();
}

// Let go over the single right bar, the slider is let go and no longer
// looks held (a mouse released over the interface would have left it so).
TEST_F(Computer, ASliderLetGoOverTheSideBarIsLetGo) {
    ComputerGame* g = Open();
    ASSERT_NE(g, nullptr);
    engine::GameObject* bar = bh::testing::FindWidget(mWorld, "/Canvas/PanelRightSingle/Button");
    ASSERT_NE(bar, nullptr);
    const Vector2 from = ScreenOf(g->mSliders[2]);
    Press(from);
    ASSERT_TRUE(g->mHolding[2]);
    Glide(from, bh::testing::WidgetScreenCenter(bar), 10);
    Release();
    EXPECT_EQ(g->mSelectedSlider.Get(), nullptr);
    EXPECT_FALSE(g->mHolding[2]);
    EXPECT_NE(SliderColor(g, 2), g->mSelectedColor);
    EXPECT_TRUE(g->gameObject()->ActiveSelf());
}

// While the tutorial holds the sliders, the bars still move and a top
// resting inside its slider still gains.
TEST_F(Computer, TheMetersRunWhileTheTutorialHoldsTheSliders) {
    ComputerGame* g = Open();
    ASSERT_NE(g, nullptr);
    Slide(g, 2, kTopAtTarget);
    g->mCanUse = false;
    const float before = g->mPercent[2];
    const float scale = g->mParameters[1]->LocalScale().y;
    mWorld.StepFrames(30);
    EXPECT_GT(g->mPercent[2], before);
    EXPECT_NE(g->mParameters[1]->LocalScale().y, scale) << "the bar trembles at its target";
    // The sliders themselves wait.
    Slide(g, 2, 0.0f);
    EXPECT_NEAR(SliderY(g, 2), kTopAtTarget, 1e-4f);
}

// All three finished: the computer is repaired and counted twice (its own
// statistic and the repairs), the station closes; the next opening shows
// three red lamps, three free white sliders at the foot and no points,
// while the bars carry on from where they were.
TEST_F(Computer, AllThreeFinishedRepairThePartAndTheNextOpeningStartsAfresh) {
    ComputerGame* g = Open();
    ASSERT_NE(g, nullptr);
    const int computers = Achievement::mComputerRepaired->mCount;
    const int repaired = Achievement::mRepaired->mCount;
    for (int p = 0; p < 3; ++p) Slide(g, p, kTopAtTarget);
    ASSERT_TRUE(mWorld.StepUntil([&] { return !g->gameObject()->ActiveSelf(); }, 60 * 15));
    EXPECT_EQ(mPart->mOrderUnit->mStatusType, UnitStatus::Green);
    EXPECT_EQ(Achievement::mComputerRepaired->mCount, computers + 1);
    EXPECT_EQ(Achievement::mRepaired->mCount, repaired + 1);
    EXPECT_EQ(g->mUnit.Get(), nullptr);
    EXPECT_FALSE(Player::mMiniGame);
    EXPECT_FALSE(engine::Camera::main()->Orthographic());

    const float bar = g->mParameters[0]->LocalScale().y;
    g->Show(mPart);
    for (int p = 0; p < 3; ++p) {
        const auto i = static_cast<std::size_t>(p);
        EXPECT_EQ(g->mDiode[i]->MainColor(), g->mRed) << p;
        EXPECT_FLOAT_EQ(SliderY(g, p), g->minSlider) << p;
        EXPECT_EQ(SliderColor(g, p), engine::Color::White()) << p;
        EXPECT_TRUE(g->mColliders[i]->Enabled()) << p;
        EXPECT_FALSE(g->mStabilized[i]) << p;
        EXPECT_EQ(g->mPercent[i], 0.0f) << p;
    }
    EXPECT_EQ(g->mParameters[0]->LocalScale().y, bar);
}

// Started with no part, the game closes quietly when it finishes.
TEST_F(Computer, AGameWithNoPartFinishesAndClosesQuietly) {
    StartGame();
    ComputerGame* g = Player::mComputer.Get();
    ASSERT_NE(g, nullptr);
    const int computers = Achievement::mComputerRepaired->mCount;
    g->gameObject()->SetActive(true);
    mWorld.StepFrames(3);
    g->Done();
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
    EXPECT_EQ(Achievement::mComputerRepaired->mCount, computers);
}

}  // namespace
}  // namespace game::test
