// Every view drawn twice at 1280x720 (offscreen GL): with the general lit
// programs, which loop over their lights, and with the unrolled programs of
// each set of light kinds, which leave out the lights that cannot reach an
// object. The two pictures agree channel by channel to within one unit: the
// overview of each building at each grade (and at the low and high
// qualities), the car view of every model, Car_1 with each of its groups
// open, and the service and detached-parts screens over it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/sdl/WorldRenderer.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelService.h"
#include "tests/game/workshop/WorkshopFixture.h"
#include "tests/support/FrameWatch.h"

namespace bhtest {
namespace {

enum class Mode { Overview, CarView, Group, Service, Detached };

struct View {
    const char* name;
    Mode mode;
    int building = 1;
    int grade = 1;
    CarState car = CarState::Car_1;
    int quality = 1;
    const char* group = "";
};
void PrintTo(const View& view, std::ostream* os) { *os << view.name; }

class LightingPrograms : public WorkshopFixture, public ::testing::WithParamInterface<View> {
protected:
    LightingPrograms() { mRealCars = true; }
};

TEST_P(LightingPrograms, DrawTheSamePictureAsTheGeneralOnes) {
    const View& view = GetParam();
    bh::testing::FrameWatch watch(*mWorld);
    ASSERT_TRUE(watch.Ready()) << "no GL context: " << watch.Error();
    watch.SetChecking(false);
    engine::Platform::SetQualityLevel(view.quality);
    game::Player::mQuality = view.quality;
    Build(false);
    Furnish(view.building, view.grade);
    game::Car* car = BringCar(view.car);
    ASSERT_NE(car, nullptr);
    mWorld->StepFrames(10);
    if (view.mode != Mode::Overview) {
        WorkshopOf()->OrderStart();
        mWorld->StepFrames(40);
    }
    switch (view.mode) {
        case Mode::Group: {
            engine::Transform* group = car->mBody->transform()->Find(view.group);
            ASSERT_NE(group, nullptr) << view.group;
            ASSERT_TRUE(car->SelectGroup(group));
            break;
        }
        case Mode::Service:
            game::Interface::mPanelService->Show();
            break;
        case Mode::Detached:
            for (game::Unit* unit : car->mUnits)
                if (unit != nullptr && unit->HasName("Kolo")) unit->Detach();
            mWorld->StepFrames(60);
            game::Interface::mPanelDetached->Show();
            break;
        case Mode::Overview:
        case Mode::CarView:
            break;
    }
    mWorld->StepFrames(40);
    const bh::testing::LightingComparison c = watch.CompareLighting();
    EXPECT_GT(c.triangles, 0);
    EXPECT_LE(c.largest, 1) << c.differing << " channels differ; the largest by " << c.largest << " at " << c.x << ", "
                            << c.y;
    EXPECT_GT(watch.Renderer().Frame().Counts().drawCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Views, LightingPrograms,
    ::testing::Values(
        View{"overview_w1_grade1", Mode::Overview, 1, 1}, View{"overview_w1_grade2", Mode::Overview, 1, 2},
        View{"overview_w1_grade3", Mode::Overview, 1, 3}, View{"overview_w2_grade1", Mode::Overview, 2, 1},
        View{"overview_w2_grade2", Mode::Overview, 2, 2}, View{"overview_w2_grade3", Mode::Overview, 2, 3},
        View{"overview_w2_low", Mode::Overview, 2, 3, CarState::Car_7, 0},
        View{"overview_w1_high", Mode::Overview, 1, 3, CarState::Car_4, 2},
        View{"car_1", Mode::CarView, 1, 1, CarState::Car_1}, View{"car_2", Mode::CarView, 1, 1, CarState::Car_2},
        View{"car_3", Mode::CarView, 1, 1, CarState::Car_3}, View{"car_4", Mode::CarView, 1, 1, CarState::Car_4},
        View{"car_5", Mode::CarView, 1, 1, CarState::Car_5}, View{"car_6", Mode::CarView, 1, 1, CarState::Car_6},
        View{"car_7", Mode::CarView, 1, 1, CarState::Car_7}, View{"car_7_low", Mode::CarView, 1, 1, CarState::Car_7, 0},
        View{"group_N", Mode::Group, 1, 1, CarState::Car_1, 1, "N"},
        View{"group_D", Mode::Group, 1, 1, CarState::Car_1, 1, "D"},
        View{"group_S", Mode::Group, 1, 1, CarState::Car_1, 1, "S"},
        View{"group_P", Mode::Group, 1, 1, CarState::Car_1, 1, "P"},
        View{"group_W", Mode::Group, 1, 1, CarState::Car_1, 1, "W"},
        View{"group_O", Mode::Group, 1, 1, CarState::Car_1, 1, "O"},
        View{"group_R", Mode::Group, 1, 1, CarState::Car_1, 1, "R"},
        View{"group_K1", Mode::Group, 1, 1, CarState::Car_1, 1, "K1"},
        View{"group_K2", Mode::Group, 1, 1, CarState::Car_1, 1, "K2"},
        View{"group_K3", Mode::Group, 1, 1, CarState::Car_1, 1, "K3"},
        View{"group_K4", Mode::Group, 1, 1, CarState::Car_1, 1, "K4"}, View{"service", Mode::Service},
        View{"detached", Mode::Detached}),
    [](const ::testing::TestParamInfo<View>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace bhtest
