// The workshop drawn for real (offscreen GL, 1280x720): each building at its
// lowest and highest grades with a real car waiting, the overview from round
// the circle, the low quality's two lights per object, and the studio the
// car stands in once the service starts. The pictures stay in this folder's
// "screens" for a person to look at; the checks read back that the grades
// look different, that the service hides the building and that the low
// quality still lights the room.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "content/mesh/TriangleBudgets.h"
#include "tests/game/workshop/WorkshopFixture.h"
#include "tests/support/Shots.h"

namespace bhtest {
namespace {

struct Shot {
    const char* name;
    int building;
    int grade;
    int tier;
    bool service = false;
    CarState car = CarState::Car_1;
    int quality = 1;
    float orbit = 0.0f;  // seconds of the overview's circle before the picture
};
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.name; }

// A box of the picture, fractions of its size from the top left.
struct Box {
    float x0, y0, x1, y1;
};
// Places the car does not cover from the overview's starting pose: the
// floor in the bottom left corner, the left-hand wall; and the car's flank.
constexpr Box kFloor{0.02f, 0.86f, 0.2f, 0.98f};
constexpr Box kWall{0.0f, 0.2f, 0.06f, 0.42f};
constexpr Box kCarMiddle{0.46f, 0.52f, 0.54f, 0.6f};
// Where the car stands from anywhere on the circle.
constexpr Box kBay{0.3f, 0.35f, 0.7f, 0.75f};
// All of the picture under the top bar.
constexpr Box kBelowBar{0.0f, 0.13f, 1.0f, 1.0f};

float Luma(engine::Vector3 rgb) { return 0.2126f * rgb.x + 0.7152f * rgb.y + 0.0722f * rgb.z; }
bool Differ(engine::Vector3 a, engine::Vector3 b) { return glm::distance(a, b) > 12.0f; }
// The orders' blue paint (38, 86, 168), lit or in shade.
bool Painted(engine::Vector3 rgb) { return rgb.z > rgb.x + 40.0f && rgb.z > rgb.y + 20.0f; }
// The main camera's clear colour (0.2, 0.22, 0.26): a hole in the building.
// The studio backdrop is not drawn in the overview, so nothing covers one.
bool Clear(engine::Vector3 rgb) { return glm::distance(rgb, engine::Vector3(51.0f, 56.0f, 66.0f)) < 1.0f; }

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Calls f with the colour of every pixel in the box.
    template <class F>
    int Each(const Box& box, F&& f) const {
        int n = 0;
        const auto at = [](float fraction, int size) { return static_cast<int>(fraction * static_cast<float>(size)); };
        for (int y = at(box.y0, height); y < at(box.y1, height); ++y)
            for (int x = at(box.x0, width); x < at(box.x1, width); ++x, ++n) {
                const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
                f(engine::Vector3(p[0], p[1], p[2]));
            }
        return n;
    }
    engine::Vector3 Mean(const Box& box) const {
        engine::Vector3 sum(0.0f);
        const int n = Each(box, [&](engine::Vector3 rgb) { sum += rgb; });
        return n > 0 ? sum / static_cast<float>(n) : sum;
    }
    // The share of the box's pixels that pass the test.
    float Share(const Box& box, bool (*test)(engine::Vector3)) const {
        int hits = 0;
        const int n = Each(box, [&](engine::Vector3 rgb) { hits += test(rgb) ? 1 : 0; });
        return n > 0 ? static_cast<float>(hits) / static_cast<float>(n) : 0.0f;
    }
    float PaintShare(const Box& box) const { return Share(box, Painted); }
};

class WorkshopScreens : public WorkshopFixture {
protected:
    WorkshopScreens() { mRealCars = true; }
    engine::DrawCounts mDrawn;  // the 3D scene of the last picture

    Image Take(const Shot& shot) {
        engine::Platform::SetHasDisplay(true);
        engine::Platform::SetQualityLevel(shot.quality);
        game::Player::mQuality = shot.quality;
        Build(false);
        Furnish(shot.building, shot.grade, shot.tier);
        EXPECT_NE(BringCar(shot.car), nullptr) << shot.name;
        mWorld->StepFrames(static_cast<int>(shot.orbit * 60.0f));
        if (shot.service) WorkshopOf()->OrderStart();
        std::filesystem::create_directories("screens");
        const std::string path = std::string("screens/") + shot.name + ".png";
        std::filesystem::remove(path);
        EXPECT_EQ(bh::testing::RenderToFile(*mWorld, path, 12, 1280, &mDrawn), 0) << "no GL context or no file";
        RecordProperty(std::string(shot.name) + "_triangles", static_cast<int>(mDrawn.triangles));
        bh::testing::Picture picture = bh::testing::LoadPicture(path);
        Image image;
        image.width = picture.width;
        image.height = picture.height;
        image.rgba = std::move(picture.rgba);
        return image;
    }
};

// Concrete against epoxy; brick against tiles: the same places of each
// building's lowest and highest grades differ, a car waiting in each, and
// no hole shows the clear colour (the glazed door has its yard behind it).
TEST_F(WorkshopScreens, TheGradesReadAsUpgrades) {
    const Shot shots[] = {{"workshop_w1_new_game", 1, 1, 1},
                          {"workshop_w1_grade3_tier3", 1, 3, 3},
                          {"workshop_w2_grade1", 2, 1, 1},
                          {"workshop_w2_grade3", 2, 3, 3}};
    std::vector<engine::Vector3> floors, walls;
    for (const Shot& shot : shots) {
        TearDown();
        SetUp();
        const Image image = Take(shot);
        ASSERT_EQ(image.width, 1280) << shot.name;
        ASSERT_EQ(image.height, 720) << shot.name;
        floors.push_back(image.Mean(kFloor));
        walls.push_back(image.Mean(kWall));
        EXPECT_LT(image.Share(kBelowBar, Clear), 0.0002f) << shot.name;
    }
    EXPECT_TRUE(Differ(floors[0], floors[1]));
    EXPECT_TRUE(Differ(walls[0], walls[1]));
    EXPECT_TRUE(Differ(floors[2], floors[3]));
    EXPECT_TRUE(Differ(walls[2], walls[3]));
    // Brick is red.
    EXPECT_GT(walls[0].x, walls[0].z + 20.0f);
}

// The service hides the building: the studio's gradient is grey where the
// old garage's bricks were, and the car stands in its paint.
TEST_F(WorkshopScreens, TheServiceHidesTheBuilding) {
    const Image image = Take({"workshop_car_view", 1, 1, 1, true});
    ASSERT_EQ(image.width, 1280);
    EXPECT_LE(mDrawn.triangles, content::kCarViewTriangles);
    const engine::Vector3 wall = image.Mean(kWall);
    EXPECT_LT(std::fabs(wall.x - wall.z), 20.0f);
    EXPECT_TRUE(Painted(image.Mean(kCarMiddle)));
}

// At low quality every object has two lights: the room and the car still
// read, not much darker than at medium quality.
TEST_F(WorkshopScreens, TheLowQualityStillLightsTheRoom) {
    const Image medium = Take({"workshop_w1_medium_quality", 1, 1, 1});
    TearDown();
    SetUp();
    const Image low = Take({"workshop_w1_low_quality", 1, 1, 1, false, CarState::Car_1, 0});
    ASSERT_EQ(low.width, 1280);
    for (const Box& box : {kFloor, kWall}) {
        EXPECT_GT(Luma(low.Mean(box)), 0.75f * Luma(medium.Mean(box)));
        EXPECT_GT(Luma(low.Mean(box)), 60.0f);
    }
    // The paint loses its reflections only.
    EXPECT_TRUE(Painted(low.Mean(kCarMiddle)));
    EXPECT_GT(Luma(low.Mean(kCarMiddle)), 40.0f);
}

// Round the circle, other cars: nothing of the building comes between the
// camera and the car.
class WorkshopCircle : public WorkshopScreens, public ::testing::WithParamInterface<Shot> {};

TEST_P(WorkshopCircle, TheCarStaysInSight) {
    const Image image = Take(GetParam());
    ASSERT_EQ(image.width, 1280);
    EXPECT_GT(image.PaintShare(kBay), 0.3f);
    EXPECT_LT(image.Share(kBelowBar, Clear), 0.0002f);
}

INSTANTIATE_TEST_SUITE_P(
    Workshop, WorkshopCircle,
    ::testing::Values(Shot{"workshop_w1_orbit_quarter", 1, 1, 1, false, CarState::Car_4, 1, 9.0f},
                      Shot{"workshop_w1_orbit_half", 1, 2, 2, false, CarState::Car_6, 1, 18.0f},
                      Shot{"workshop_w1_orbit_three_quarters", 1, 3, 3, false, CarState::Car_2, 1, 27.0f},
                      Shot{"workshop_w2_orbit_quarter", 2, 1, 1, false, CarState::Car_5, 1, 9.0f},
                      Shot{"workshop_w2_orbit_half", 2, 3, 3, false, CarState::Car_7, 1, 18.0f},
                      Shot{"workshop_w2_orbit_three_quarters", 2, 2, 2, false, CarState::Car_3, 1, 27.0f}),
    [](const ::testing::TestParamInfo<Shot>& row) { return std::string(row.param.name).substr(9); });

}  // namespace
}  // namespace bhtest
