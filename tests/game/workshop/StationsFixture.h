#pragma once
// The real main scene, started as the executable starts it, for the tests
// of each station's own rules: a car of any model brought in and its
// service started with the part the order damages, the station then opened
// on it directly, and the mouse moved a frame at a time.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>

#include "game/workshop/Car.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Workshop.h"
#include "tests/e2e/GameFixture.h"
#include "tests/game/workshop/StationProbe.h"
#include "tests/game/workshop/WorkshopOrder.h"
#include "tests/support/Gestures.h"

namespace game::test {

class StationWorld : public GameTest {
protected:
    void WriteCareer(int tier, int building = 1) const { WritePlain("Career.dat", CareerText(tier, building)); }

    // The car of the model in the workshop with these parts damaged, its
    // service running and its camera settled.
    Car* Serve(CarState model, std::initializer_list<std::pair<std::string_view, int>> damaged) {
        Workshop* workshop = Player::mWorkshop.Get();
        EXPECT_NE(workshop, nullptr);
        if (workshop == nullptr || !workshop->SetOrder(bhtest::MakeOrder(model, damaged))) return nullptr;
        mWorld.StepFrames(2);
        workshop->OrderStart();
        mWorld.StepFrames(90);
        return Player::mCar.Get();
    }

    void Press(engine::Vector2 at) { MousePress(mWorld, at); }
    void MoveTo(engine::Vector2 at) { MouseTo(mWorld, at); }
    void Release() { MouseRelease(mWorld); }
    void Glide(engine::Vector2 from, engine::Vector2 to, int steps) { MouseGlide(mWorld, from, to, steps); }
    static engine::Vector2 ScreenOf(const engine::Vector3& world) { return ScreenAt(world); }
    static engine::Vector2 ScreenOf(const engine::Transform* t) { return ScreenAt(t->Position()); }
};

}  // namespace game::test
