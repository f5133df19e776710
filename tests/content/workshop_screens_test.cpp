// The workshop drawn for real (offscreen GL, 1280x720, the default medium
// quality): each building at its lowest and highest grades, and the studio
// the car stands in once the service starts. The pictures stay in this
// folder's "screens" for a person to look at; the checks read back that the
// grades look different and that the service hides the building.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/Desktop.h"
#include "tests/game/workshop/WorkshopFixture.h"

namespace bhtest {
namespace {

struct Shot {
    const char* name;
    int building;
    int grade;
    int tier;
    bool service;
};

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Mean colour of a box, fractions of the picture from the top left.
    engine::Vector3 Mean(float x0, float y0, float x1, float y1) const {
        engine::Vector3 sum(0.0f);
        int n = 0;
        for (int y = static_cast<int>(y0 * static_cast<float>(height)); y < static_cast<int>(y1 * static_cast<float>(height)); ++y)
            for (int x = static_cast<int>(x0 * static_cast<float>(width)); x < static_cast<int>(x1 * static_cast<float>(width)); ++x) {
                const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
                sum += engine::Vector3(p[0], p[1], p[2]);
                ++n;
            }
        return n > 0 ? sum / static_cast<float>(n) : sum;
    }
};

class WorkshopScreens : public WorkshopFixture {
protected:
    Image Take(const Shot& shot) {
        engine::Platform::SetHasDisplay(true);
        Build(false);
        game::Career::mBuildings[1]->mBought = true;
        game::Career::mWorkshopSet = shot.building;
        for (BuildingElementType type : kBuildingElementTypes)
            if (int* grade = game::Building::Selection(type)) *grade = shot.grade;
        game::Career::mToolboxSet = game::Career::mVulcanizationSet = shot.tier;
        game::Building::Create();
        // A car waits when the car models are there.
        if (engine::Resources::Contains("Prefabs/Cars/Car_1") && !mFixtureCar) BringCar();
        if (shot.service) {
            if (!game::Player::mCar) BringCar();
            WorkshopOf()->OrderStart();
        }
        std::filesystem::create_directories("screens");
        const std::string path = std::string("screens/") + shot.name + ".png";
        std::filesystem::remove(path);
        engine::sdl::DesktopSettings settings;
        settings.window.vsync = false;
        settings.screenshot = path;
        settings.frames = 12;
        settings.audio = false;
        EXPECT_EQ(engine::sdl::RunDesktop(*mWorld, settings), 0) << "no GL context or no file";
        Image image;
        int channels = 0;
        std::uint8_t* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
        if (data != nullptr) {
            image.rgba.assign(data, data + static_cast<std::size_t>(image.width * image.height * 4));
            stbi_image_free(data);
        }
        return image;
    }
    // The fixture's stand-in car has no look of its own.
    bool mFixtureCar = true;
};

TEST_F(WorkshopScreens, TheGradesReadAsUpgradesAndTheServiceHidesTheBuilding) {
    const Shot shots[] = {{"workshop_w1_new_game", 1, 1, 1, false},
                          {"workshop_w1_grade3_tier3", 1, 3, 3, false},
                          {"workshop_w2_grade1", 2, 1, 1, false},
                          {"workshop_w2_grade3", 2, 3, 3, false},
                          {"workshop_car_view", 1, 1, 1, true}};
    std::vector<engine::Vector3> floors, walls;
    for (const Shot& shot : shots) {
        TearDown();
        SetUp();
        const Image image = Take(shot);
        ASSERT_EQ(image.width, 1280) << shot.name;
        ASSERT_EQ(image.height, 720) << shot.name;
        floors.push_back(image.Mean(0.3f, 0.8f, 0.7f, 0.95f));
        walls.push_back(image.Mean(0.0f, 0.2f, 0.15f, 0.45f));
    }
    const auto differ = [](engine::Vector3 a, engine::Vector3 b) { return glm::distance(a, b) > 12.0f; };
    // Concrete against epoxy; brick against tiles; and the studio is neither.
    EXPECT_TRUE(differ(floors[0], floors[1]));
    EXPECT_TRUE(differ(walls[0], walls[1]));
    EXPECT_TRUE(differ(floors[2], floors[3]));
    EXPECT_TRUE(differ(walls[4], walls[0]));
    // Brick is red; the studio's gradient is grey.
    EXPECT_GT(walls[0].x, walls[0].z + 20.0f);
    EXPECT_LT(std::fabs(walls[4].x - walls[4].z), 20.0f);
}

}  // namespace
}  // namespace bhtest
