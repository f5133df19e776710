#pragma once
// How a player reaches and plays the tyre machine and the three stations
// apart, in the real main scene: an order of the model accepted, its
// service started and the damaged part found and taken off through the
// service screen and the left bar (StationsFixture.h); the detached-parts
// screen's tile and Repair send it to its station, and
// each station is played by the mouse as a player plays it (turning round
// the wheel, holding the gauge's button while watching the needle, stroking
// the balancer, carrying rollers, following a bar with its slider, chasing
// a spot with a can). Shared by the end-to-end tests and the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Selectable.h"
#include "game/orders/PanelDetached.h"
#include "game/workshop/AirConditioning.h"
#include "game/workshop/ComputerGame.h"
#include "game/workshop/FanBeltGame.h"
#include "game/workshop/PanelVulcanizationAir.h"
#include "game/workshop/Vulcanization.h"
#include "tests/e2e/StationsFixture.h"
#include "tests/game/workshop/StationProbe.h"
#include "tests/support/Gestures.h"
#include "tests/support/UiTap.h"

namespace game::test {

using engine::Vector2;
using engine::Vector3;

class StationsPlay : public StationsGame {
protected:
    // The unscrewing station's turn and the tiles by name stay in reach beside these.
    using StationsGame::Tile;
    using StationsGame::Turn;

    // A game with the tier and building, its clock seeded, an order of the
    // model with the part damaged to a repair's condition accepted and in
    // service, and the part taken off.
    Unit* Begin(CarState model, const char* part, int condition = 45, int tier = 1, int building = 1) {
        WritePlain("Career.dat", CareerText(tier, building));
        StartGame();
        engine::Random::InitState(20261229u);
        EXPECT_NE(Serve({{part, condition}}, model), nullptr);
        Unit* unit = Part(part);
        EXPECT_NE(unit, nullptr);
        if (unit == nullptr) return nullptr;
        TakeOff(unit);
        EXPECT_FALSE(unit->mAttached) << part << " did not come off";
        return unit;
    }

    static DetachedItem* Tile(const Unit* unit) {
        for (auto& item : Interface::mPanelDetached->mItems)
            if (item && item->mUnit.Get() == unit) return item;
        return nullptr;
    }
    bool DetachedShown() const { return Panel::IsShowed(Interface::mPanelDetached.Get()); }

    // The detached parts opened, the part's tile and Repair tapped.
    void RepairFromDetached(Unit* unit) {
        ASSERT_NE(unit, nullptr);
        if (!DetachedShown()) {
            ASSERT_NO_FATAL_FAILURE(OpenDetached());
        }
        DetachedItem* tile = Tile(unit);
        ASSERT_NE(tile, nullptr);
        ASSERT_NO_FATAL_FAILURE(Tap(tile));
        ASSERT_NO_FATAL_FAILURE(Tap("PanelDetached/Repair"));
    }
    // The single right bar's close control.
    void CloseStation() { ASSERT_NO_FATAL_FAILURE(Tap("PanelRightSingle/Button")); }
    // After a station: the detached parts again, the part's tile selected,
    // offering what its status allows.
    void ExpectBackOnTheDetachedParts(const Unit* unit, bool repaired) {
        EXPECT_TRUE(DetachedShown());
        const PanelDetached* panel = Interface::mPanelDetached.Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->mSelected.Get(), Tile(unit));
        EXPECT_EQ(panel->mAttach->IsInteractable(), repaired);
        EXPECT_EQ(panel->mRepair->IsInteractable(), !repaired);
        EXPECT_FALSE(Player::mMiniGame);
        EXPECT_FALSE(engine::Camera::main()->Orthographic());
    }
    static Vector2 At(const engine::Transform* t) { return ScreenAt(t->Position()); }

    // --- the tyre machine ---------------------------------------------------
    static Vector2 WheelCentre(const Vulcanization* m) { return At(m->WheelUp.Get()); }
    // A drag round the wheel on the table; negative turns clockwise.
    void Turn(const Vulcanization* m, float degrees) {
        bhtest::Circle(mWorld, WheelCentre(m), 160.0f, 90.0f, degrees, static_cast<int>(std::fabs(degrees) / 10.0f));
    }
    // The old tyre turned off (clockwise) and faded to the new one.
    void TyreOff(const Vulcanization* m) {
        Turn(m, -380.0f);
        ASSERT_TRUE(bhtest::StepUntil(
            mWorld, [&] { return m->mState == Vulcanization::kTyreOn; }, 90));
    }
    // ... and the new one turned on: the gauge is up.
    void TyreOffAndOn(const Vulcanization* m) {
        ASSERT_NO_FATAL_FAILURE(TyreOff(m));
        Turn(m, 380.0f);
        ASSERT_EQ(m->mState, Vulcanization::kInflate);
    }
    // Holds the gauge's plus button until the needle has passed `angle`, then lets go.
    void PumpTo(float angle) {
        PanelVulcanizationAir* gauge = Interface::mPanelVulcanizationAir.Get();
        ASSERT_NE(gauge, nullptr);
        engine::GameObject* plus = bh::testing::FindWidget(mWorld, "/Canvas/PanelVulcanizationAir/ButtonPlus");
        ASSERT_NE(plus, nullptr);
        MousePress(mWorld, bh::testing::WidgetScreenCenter(plus));
        ASSERT_TRUE(bhtest::StepUntil(
            mWorld, [&] { return gauge->mAngle <= angle; }, 60 * 8));
        MouseRelease(mWorld);
    }
    // Downward strokes over the balancer wheel until it will coast home.
    void SpinBalancer(const Vulcanization* m) {
        const auto coasts = [m] {
            return m->mRotation * m->mRotation / (2.0f * Vulcanization::kSpinDecay) >= m->mBalancingAngle - m->mAngle;
        };
        const Vector2 at = At(m->WheelSide.Get());
        for (int i = 0; i < 40 && !coasts() && m->mState == Vulcanization::kBalance; ++i)
            bhtest::Drag(mWorld, at + Vector2(0.0f, 150.0f), at - Vector2(0.0f, 150.0f), 8);
    }

    // --- the fan belt ---------------------------------------------------------
    static engine::Transform* Roller(const FanBeltGame* g, int n) {
        return g->mRollsHandler->Find("Rolka" + std::to_string(n));
    }
    static engine::Transform* Stud(const FanBeltGame* g, int n) {
        return g->mAxesHandler->Find("Os" + std::to_string(n));
    }
    // Carries roller n by the mouse so its centre lands on a point.
    void Carry(const FanBeltGame* g, int n, const Vector3& to) {
        bhtest::Drag(mWorld, At(Roller(g, n)), ScreenAt(to - FanBeltGame::kLift), 14);
    }
    void CarryTo(const FanBeltGame* g, int n, Vector2 screen) { bhtest::Drag(mWorld, At(Roller(g, n)), screen, 14); }

    // --- the computer ------------------------------------------------------------
    // Where the pointer holds slider p so that it sits on its bar's top.
    static Vector2 OnTheBar(const ComputerGame* g, int p) {
        const auto i = static_cast<std::size_t>(p);
        const engine::Bounds bar = g->mParameters[i]->gameObject()->GetComponent<engine::MeshRenderer>()->WorldBounds();
        const engine::Transform* meter = g->mSliders[i]->Parent();
        Vector3 local = meter->InverseTransformPoint(Vector3(bar.center.x, bar.Max().y, bar.center.z));
        local.x = g->mSliders[i]->LocalPosition().x;
        local.y -= ComputerGame::kSliderLift;
        return ScreenAt(meter->TransformPoint(local));
    }
    // Takes slider p and follows its bar for at most `frames` frames.
    void Follow(const ComputerGame* g, int p, int frames) {
        const auto i = static_cast<std::size_t>(p);
        const Vector2 start = At(g->mSliders[i]);
        bhtest::DragPath(
            mWorld, [&](int frame) { return frame == 0 ? start : OnTheBar(g, p); }, frames);
    }

    // --- the air conditioning ------------------------------------------------------
    static engine::Transform* Can(const AirConditioning* g, const char* name) { return g->transform()->Find(name); }
    static const char* CanFor(const engine::Transform* spot) {
        return spot->Name() == "DirtBlue" ? "SprayBlue" : "SprayRed";
    }
    // Takes the can and keeps its nozzle on the spot as the spot drifts.
    void Chase(const AirConditioning* g, const char* can, const engine::Transform* spot, int frames) {
        const Vector2 start = At(Can(g, can));
        bhtest::DragPath(
            mWorld, [&](int frame) { return frame == 0 ? start : At(spot); }, frames);
    }
    // Chases the spot with its own can until it is clean (or the station closes).
    void CleanSpot(const AirConditioning* g, const engine::Transform* spot) {
        MousePress(mWorld, At(Can(g, CanFor(spot))));
        for (int frame = 0; frame < 240 && spot->gameObject()->ActiveInHierarchy(); ++frame) MouseTo(mWorld, At(spot));
        MouseRelease(mWorld);
    }

    // --- each station played from its opening to its end ------------------------
    // The tyre off and on, the gauge held into its band and, below tier 3,
    // the balancer stroked until it coasts home.
    void TyreToTheEnd(Vulcanization* m) {
        ASSERT_NE(m, nullptr);
        ASSERT_NO_FATAL_FAILURE(TyreOffAndOn(m));
        ASSERT_NO_FATAL_FAILURE(PumpTo(-30.0f));
        if (m->mState != Vulcanization::kDone) {
            ASSERT_TRUE(bhtest::StepUntil(
                mWorld, [&] { return m->mState == Vulcanization::kBalance; }, 60));
            SpinBalancer(m);
            ASSERT_TRUE(bhtest::StepUntil(
                mWorld, [&] { return m->mState == Vulcanization::kDone; }, 60 * 30));
        }
    }
    // Every roller carried onto its own stud; the last one closes the station.
    void BeltToTheEnd(const FanBeltGame* g) {
        ASSERT_NE(g, nullptr);
        const int count = static_cast<int>(g->mRolls.size());
        for (int n = 1; n <= count && g->gameObject()->ActiveSelf(); ++n)
            if (std::any_of(g->mRolls.begin(), g->mRolls.end(), [&](const auto& r) { return r.Get() == Roller(g, n); }))
                Carry(g, n, Stud(g, n)->Position());
        EXPECT_FALSE(g->gameObject()->ActiveSelf()) << "a roller is still off its stud";
    }
    // Each meter's slider kept on its bar until the meter is steady.
    void ComputerToTheEnd(const ComputerGame* g) {
        ASSERT_NE(g, nullptr);
        for (std::size_t p = 0; p < 3 && g->gameObject()->ActiveSelf(); ++p)
            for (int round = 0; round < 6 && !g->mStabilized[p] && g->gameObject()->ActiveSelf(); ++round)
                Follow(g, static_cast<int>(p), 240);
        EXPECT_FALSE(g->gameObject()->ActiveSelf()) << "a meter is not steady";
    }
    // Every spot chased with its own can until it is clean; one that drifts
    // off under the nozzle is chased again in a later round.
    void AirToTheEnd(const AirConditioning* g) {
        ASSERT_NE(g, nullptr);
        for (int round = 0; round < 3; ++round)
            for (std::size_t n = 0; n < g->mDirt.size() && g->gameObject()->ActiveSelf(); ++n)
                if (g->mDirt[n]->gameObject()->ActiveSelf()) CleanSpot(g, g->mDirt[n]->transform());
        EXPECT_FALSE(g->gameObject()->ActiveSelf()) << "a spot is left";
    }
    // The station the Repair opened (by the bench's route) played to its end.
    void StationToTheEnd(std::string_view code) {
        if (code == "V") {
            ASSERT_NO_FATAL_FAILURE(TyreToTheEnd(Player::mVulcanization.Get()));
        } else if (code == "F") {
            ASSERT_NO_FATAL_FAILURE(BeltToTheEnd(Player::mFanBelt.Get()));
        } else if (code == "C") {
            ASSERT_NO_FATAL_FAILURE(ComputerToTheEnd(Player::mComputer.Get()));
        } else if (code == "AC") {
            ASSERT_NO_FATAL_FAILURE(AirToTheEnd(Player::mAirConditioning.Get()));
        } else {
            FAIL() << "no station plays \"" << code << "\"";
        }
        mWorld.StepFrames(30);
    }
};

}  // namespace game::test
