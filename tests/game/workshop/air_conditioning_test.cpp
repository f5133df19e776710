// The air-conditioning station in the real main scene, its cans moved by
// the mouse: a can over a spot of the other colour sprays nothing, one of
// its own colour cleans it in about 1.33 s, each clean spot is a sixth of
// the progress, six clean spots repair the unit; the spots never leave
// their box; a can let go forgets its spot, a cleaned spot is no target,
// a can let go over the side bar goes back; reopenings start afresh and
// never add spots.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Achievement.h"
#include "game/workshop/AirConditioning.h"
#include "tests/game/orders/ScriptedRandom.h"
#include "tests/game/workshop/StationsFixture.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

using engine::Vector2;
using engine::Vector3;

class Cleaning : public StationWorld {
protected:
    // Opened with still spots, their kinds red, blue, red, blue, red, blue.
    AirConditioning* Open(bool still = true) {
        StartGame();
        EXPECT_NE(Serve(CarState::Car_3, {{"C3_W_Klimatyzator", 40}}), nullptr);
        mPart = Part("C3_W_Klimatyzator");
        AirConditioning* g = Player::mAirConditioning.Get();
        EXPECT_NE(g, nullptr);
        EXPECT_NE(mPart, nullptr);
        if (g == nullptr || mPart == nullptr) return nullptr;
        if (still) {
            ScriptedRandom& random = ScriptedRandom::Install().AlwaysFloat(-2.0f, 2.0f, 0.0f);
            for (int i = 0; i < 6; ++i) random.Int(0, 2, i % 2);
        }
        g->Show(mPart);
        mWorld.StepFrames(2);
        return g;
    }
    static engine::Transform* Spot(const AirConditioning* g, int n) {
        return g->mDirt[static_cast<std::size_t>(n)]->transform();
    }
    static engine::Transform* Can(const AirConditioning* g, const char* name) { return g->transform()->Find(name); }
    static float Alpha(const engine::Transform* spot) {
        return spot->gameObject()->GetComponent<engine::MeshRenderer>()->material()->MainColor().a;
    }
    static bool Spraying(const engine::Transform* can) {
        return can->Find("Smoke")->gameObject()->GetComponent<engine::ParticleSystem>()->IsPlaying();
    }
    // Takes the can and brings its nozzle onto the spot; the mouse stays down.
    void HoldOver(const AirConditioning* g, const char* can, const engine::Transform* spot) {
        const Vector2 from = ScreenOf(Can(g, can));
        Press(from);
        Glide(from, ScreenOf(spot), 10);
    }
    static float Sum(const AirConditioning* g) {
        float sum = 0.0f;
        for (float p : g->mProgress) sum += p;
        return sum;
    }
    static bool InsideTheBox(const engine::Transform* spot) {
        const Vector3 at = spot->LocalPosition();
        return at.x >= AirConditioning::kMinX - 1e-5f && at.x <= AirConditioning::kMaxX + 1e-5f &&
               at.y >= AirConditioning::kMinY - 1e-5f && at.y <= AirConditioning::kMaxY + 1e-5f && at.z == 0.0f;
    }

    Unit* mPart = nullptr;
};

TEST_F(Cleaning, TheOtherColourSpraysNothingItsOwnCleansTheSpotInAboutASecondAndAThird) {
    AirConditioning* g = Open();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(Spot(g, 0)->Name(), "DirtRed");
    ASSERT_EQ(Spot(g, 1)->Name(), "DirtBlue");
    engine::Transform* red = Can(g, "SprayRed");
    // The red can over the blue spot: no fade, no spray.
    HoldOver(g, "SprayRed", Spot(g, 1));
    EXPECT_EQ(g->mSpraySelected.Get(), red);
    mWorld.StepFrames(60);
    EXPECT_EQ(Alpha(Spot(g, 1)), 1.0f);
    EXPECT_FALSE(Spraying(red));
    EXPECT_EQ(g->mProgress[1], 0.0f);
    // Over the red one it sprays and the spot fades; clean after ~1.33 s.
    Glide(ScreenOf(Spot(g, 1)), ScreenOf(Spot(g, 0)), 4);
    EXPECT_TRUE(Spraying(red));
    mWorld.StepFrames(60);
    EXPECT_TRUE(Spot(g, 0)->gameObject()->ActiveSelf());
    EXPECT_LT(Alpha(Spot(g, 0)), 0.5f);
    ASSERT_TRUE(mWorld.StepUntil([&] { return !Spot(g, 0)->gameObject()->ActiveSelf(); }, 30));
    EXPECT_FALSE(Spraying(red));
    EXPECT_NEAR(g->mProgress[0], AirConditioning::kClean, 1e-5f);
    EXPECT_EQ(g->mCleanedDirt.Get(), nullptr);
    // Let go, the can goes back where it was taken from.
    const Vector3 home = g->mBackPosition;
    Release();
    EXPECT_EQ(g->mSpraySelected.Get(), nullptr);
    EXPECT_LT(glm::distance(red->Position(), home), 1e-5f);
}

TEST_F(Cleaning, SixCleanSpotsRepairTheUnitEachASixthOfTheWay) {
    AirConditioning* g = Open();
    ASSERT_NE(g, nullptr);
    const int repaired = Achievement::mRepaired->mCount;
    const int air = Achievement::mAirRepaired->mCount;
    for (int n = 0; n < 6; ++n) {
        const char* can = Spot(g, n)->Name() == "DirtRed" ? "SprayRed" : "SprayBlue";
        HoldOver(g, can, Spot(g, n));
        // The last one closes the station, which puts every spot back.
        ASSERT_TRUE(mWorld.StepUntil(
            [&] { return !Spot(g, n)->gameObject()->ActiveSelf() || !g->gameObject()->ActiveSelf(); }, 120))
            << n;
        Release();
        if (n < 5) {
            EXPECT_NEAR(Sum(g), AirConditioning::kClean * static_cast<float>(n + 1), 1e-4f);
            EXPECT_EQ(SideProgress(), std::to_string(static_cast<int>(std::lround(100.0f * (n + 1) / 6.0f))) + "%");
            EXPECT_EQ(SideCode(), "AC");
        }
    }
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
    EXPECT_EQ(mPart->mOrderUnit->mStatusType, UnitStatus::Green);
    EXPECT_EQ(Achievement::mRepaired->mCount, repaired + 1);
    EXPECT_EQ(Achievement::mAirRepaired->mCount, air + 1);
    EXPECT_FALSE(Player::mMiniGame);
    EXPECT_FALSE(engine::Camera::main()->Orthographic());
    // Closed, every spot is back, whole and white.
    for (int n = 0; n < 6; ++n) {
        EXPECT_TRUE(Spot(g, n)->gameObject()->ActiveSelf()) << n;
        EXPECT_EQ(Alpha(Spot(g, n)), 1.0f) << n;
    }
}

// Drifting for a while at the station's own random speeds, no spot is ever
// seen outside its box, and none leaves the plane.
TEST_F(Cleaning, TheSpotsNeverLeaveTheirBox) {
    AirConditioning* g = Open(false);
    ASSERT_NE(g, nullptr);
    std::vector<Vector3> start;
    for (int n = 0; n < 6; ++n) start.push_back(Spot(g, n)->LocalPosition());
    bool moved = false;
    for (int frame = 0; frame < 600; ++frame) {
        mWorld.Step(kFrameTime);
        for (int n = 0; n < 6; ++n) {
            ASSERT_TRUE(InsideTheBox(Spot(g, n))) << "spot " << n << " at frame " << frame;
            moved = moved || glm::distance(Spot(g, n)->LocalPosition(), start[static_cast<std::size_t>(n)]) > 0.5f;
        }
    }
    EXPECT_TRUE(moved);
    // The tutorial holding the cans does not hold the drift.
    g->mCanUse = false;
    const Vector3 before = Spot(g, 2)->LocalPosition();
    mWorld.StepFrames(60);
    EXPECT_NE(Spot(g, 2)->LocalPosition(), before);
    Press(ScreenOf(Can(g, "SprayBlue")));
    EXPECT_EQ(g->mSpraySelected.Get(), nullptr);
    Release();
}

// A cleaned spot is gone: a live spot of the can's kind under the nozzle is
// cleaned even where a cleaned one, later in the list, lay.
TEST_F(Cleaning, ACleanedSpotIsNoLongerATarget) {
    AirConditioning* g = Open();
    ASSERT_NE(g, nullptr);
    HoldOver(g, "SprayRed", Spot(g, 2));
    ASSERT_TRUE(mWorld.StepUntil([&] { return !Spot(g, 2)->gameObject()->ActiveSelf(); }, 120));
    Release();
    Spot(g, 0)->SetLocalPosition(Spot(g, 2)->LocalPosition());
    HoldOver(g, "SprayRed", Spot(g, 0));
    mWorld.StepFrames(30);
    EXPECT_EQ(g->mCleanedDirt.Get(), g->mDirt[0].Get());
    EXPECT_LT(Alpha(Spot(g, 0)), 0.9f);
    Release();
}

// Let go mid-spray, the can forgets the spot: taken again away from every
// spot, it sprays nothing, and the spot it had keeps its colour.
TEST_F(Cleaning, ACanLetGoForgetsItsSpot) {
    AirConditioning* g = Open();
    ASSERT_NE(g, nullptr);
    HoldOver(g, "SprayBlue", Spot(g, 1));
    mWorld.StepFrames(20);
    ASSERT_LT(Alpha(Spot(g, 1)), 1.0f);
    Release();
    EXPECT_EQ(g->mCleanedDirt.Get(), nullptr);
    const float alpha = Alpha(Spot(g, 1));
    engine::Transform* blue = Can(g, "SprayBlue");
    Press(ScreenOf(blue));
    mWorld.StepFrames(20);
    EXPECT_EQ(Alpha(Spot(g, 1)), alpha);
    EXPECT_FALSE(Spraying(blue));
    Release();
}

// Let go over the side bar, the can still goes back and stops spraying.
TEST_F(Cleaning, ACanLetGoOverTheSideBarGoesBack) {
    AirConditioning* g = Open();
    ASSERT_NE(g, nullptr);
    engine::GameObject* bar = bh::testing::FindWidget(mWorld, "/Canvas/PanelRightSingle/Button");
    ASSERT_NE(bar, nullptr);
    engine::Transform* red = Can(g, "SprayRed");
    const Vector3 home = red->Position();
    HoldOver(g, "SprayRed", Spot(g, 0));
    ASSERT_TRUE(Spraying(red));
    Glide(ScreenOf(Spot(g, 0)), bh::testing::WidgetScreenCenter(bar), 10);
    Release();
    EXPECT_EQ(g->mSpraySelected.Get(), nullptr);
    EXPECT_LT(glm::distance(red->Position(), home), 1e-5f);
    EXPECT_FALSE(Spraying(red));
    EXPECT_TRUE(g->gameObject()->ActiveSelf());
}

// Closed halfway and opened again, many times: six whole spots, fresh
// kinds, no progress, and never a spot more.
TEST_F(Cleaning, ReopeningsStartAfreshAndNeverAddSpots) {
    AirConditioning* g = Open();
    ASSERT_NE(g, nullptr);
    HoldOver(g, "SprayRed", Spot(g, 0));
    ASSERT_TRUE(mWorld.StepUntil([&] { return !Spot(g, 0)->gameObject()->ActiveSelf(); }, 120));
    Glide(ScreenOf(Spot(g, 0)), ScreenOf(Spot(g, 2)), 3);
    mWorld.StepFrames(20);
    Release();
    ScriptedRandom& random = ScriptedRandom::Install().AlwaysFloat(-2.0f, 2.0f, 0.0f);
    for (int open = 0; open < 5; ++open) {
        g->Hide();
        for (int i = 0; i < 6; ++i) random.Int(0, 2, (i + open + 1) % 2);
        g->Show(mPart);
        mWorld.StepFrames(2);
        ASSERT_EQ(g->mDirt.size(), 6u);
        ASSERT_EQ(g->mProgress.size(), 6u);
        EXPECT_EQ(g->transform()->Find("dirts")->ChildCount(), 6);
        EXPECT_EQ(Sum(g), 0.0f);
        for (int n = 0; n < 6; ++n) {
            EXPECT_TRUE(Spot(g, n)->gameObject()->ActiveSelf()) << n;
            EXPECT_EQ(Alpha(Spot(g, n)), 1.0f) << n;
            EXPECT_EQ(Spot(g, n)->Name(), (n + open + 1) % 2 == 1 ? "DirtBlue" : "DirtRed") << n;
        }
    }
}

}  // namespace
}  // namespace game::test
