// The car view drawn for real (offscreen GL) on Car_1: the whole car at the
// start of a service, the same view with a window selected and a door open,
// and a front wheel's group with its worn wheel selected. The pictures stay in this folder's "screens" for a person to
// look at; the checks read back that the car fills the middle of the view and that the selection shows in its pulse
// colour.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/canvas/MainCanvas.h"
#include "content/cars/CarModels.h"
#include "content/mesh/TriangleBudgets.h"
#include "engine/core/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/WorldRenderer.h"
#include "game/catalogues/CarData.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/Car.h"
#include "game/workshop/Door.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Unit.h"
#include "tests/support/CarView.h"
#include "tests/support/GameStart.h"

namespace {

using engine::GameObject;

constexpr engine::Color kBackground = engine::Color::FromBytes(70, 74, 80, 255);

enum class View { Whole, Window, Wheel };

// Brings the car in once every component has started, as the workshop does.
class Stage : public engine::Behaviour {
    BH_COMPONENT(Stage)

public:
    View mView = View::Whole;
    void Start() override {
        GameObject* object = game::PoolManager::CreateCar(game::Content::GetCar(CarState::Car_1), nullptr, "Car_1");
        if (object == nullptr) return;
        auto* car = object->GetComponent<game::Car>();
        auto order = std::make_unique<game::Order>();
        order->mType = game::OrderState::Client;
        order->mCar = CarState::Car_1;
        order->mCarData = CarData::Get(CarState::Car_1);
        order->mColor = engine::Color::FromBytes(40, 90, 170, 255);
        game::OrderUnit& wheel = order->mUnits.emplace_back(order->mCarData->GetUnit("C1_K1_Kolo"));
        wheel.mStatus = 18;
        wheel.mStatusType = wheel.mStatusBaseType = game::UnitStatus::Red;
        game::Player::mCar = car;
        car->SetOrder(std::move(order));
        car->StartOrder();
        if (mView == View::Wheel) {
            if (car->mBody) car->SelectGroup(car->mBody->transform()->Find("K1"));
            return;
        }
        if (mView != View::Window) return;
        if (game::Unit* window = car->GetUnitByName("C1_O_Szyba1")) car->SelectUnit(window);
        for (engine::Transform* t : car->mDoors->transform()->Children())
            if (auto* door = t->gameObject()->GetComponent<game::Door>(); door != nullptr && t->Name() == "D2")
                door->Selected();
    }
};

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    engine::DrawCounts scene;  // what the 3D scene of the picture's frame handed the rasteriser
    engine::Color At(int x, int y) const {
        const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
        return engine::Color::FromBytes(p[0], p[1], p[2], p[3]);
    }
};

Picture Take(const std::string& name, View view) {
    bh::testing::ResetGame();
    engine::Platform::SetHasDisplay(true);
    content::cars::RegisterCars();
    bh::testing::StartState();
    std::filesystem::create_directories("screens");
    const std::string path = "screens/" + name + ".png";
    std::filesystem::remove(path);
    engine::DrawCounts drawn3d;
    {
        engine::World world;
        world.BuildScene("Main", [&](engine::Scene& scene) {
            content::BuildMainCanvas(scene);
            bhtest::BuildCarViewArea({4.2f, 2.2f, -2.6f})->SetBackgroundColor(kBackground);
            GameObject* sun = GameObject::Create("Light");
            sun->AddComponent<engine::Light>();
            sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
            GameObject::Create("Stage")->AddComponent<Stage>()->mView = view;
        });
        engine::sdl::DesktopSettings settings;
        settings.window.vsync = false;
        settings.screenshot = path;
        settings.frames = 110;  // the door is open, the bars have slid in
        settings.audio = false;
        settings.onFrame = [&](engine::sdl::WorldRenderer& renderer, bool drawn) {
            if (drawn) drawn3d = renderer.Drawn().scene;
        };
        EXPECT_EQ(engine::sdl::RunDesktop(world, settings), 0) << "no GL context or no file";
    }
    Picture picture;
    picture.scene = drawn3d;
    int channels = 0;
    std::uint8_t* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    if (data != nullptr) {
        picture.rgba.assign(data, data + picture.width * picture.height * 4);
        stbi_image_free(data);
    }
    bh::testing::ResetGame();
    return picture;
}

// Share of the middle third of the view that is not the background.
float CarCover(const Picture& p) {
    const engine::Color back = kBackground;
    int covered = 0, all = 0;
    for (int y = p.height / 3; y < 2 * p.height / 3; y += 4)
        for (int x = p.width / 3; x < 2 * p.width / 3; x += 4) {
            const engine::Color c = p.At(x, y);
            covered += std::abs(c.r - back.r) + std::abs(c.g - back.g) + std::abs(c.b - back.b) > 0.06f ? 1 : 0;
            ++all;
        }
    return static_cast<float>(covered) / static_cast<float>(all);
}

TEST(CarViewScreens, TheWholeCarFillsTheMiddleOfTheView) {
    const Picture p = Take("car_view_whole", View::Whole);
    ASSERT_EQ(p.width, 1280);
    EXPECT_GT(CarCover(p), 0.5f);
    EXPECT_GT(p.scene.triangles, 0);
    EXPECT_LE(p.scene.triangles, content::kCarViewTriangles);
}

TEST(CarViewScreens, ASelectedWindowShowsItsPulse) {
    const Picture p = Take("car_view_selected", View::Window);
    ASSERT_EQ(p.width, 1280);
    EXPECT_GT(CarCover(p), 0.5f);
    // Somewhere the selected glass shows green over the car.
    int green = 0;
    for (int y = 0; y < p.height; y += 3)
        for (int x = 0; x < p.width; x += 3)
            if (const engine::Color c = p.At(x, y); c.g > c.r + 0.12f && c.g > c.b + 0.08f) ++green;
    EXPECT_GT(green, 50);
}

// The front wheel's group on its own, its worn wheel selected: red pulses over the view.
TEST(CarViewScreens, AWheelGroupShowsTheSelectedWornWheel) {
    const Picture p = Take("car_view_wheel", View::Wheel);
    ASSERT_EQ(p.width, 1280);
    EXPECT_LE(p.scene.triangles, content::kCarViewTriangles);
    int red = 0;
    for (int y = p.height / 4; y < 3 * p.height / 4; y += 3)
        for (int x = p.width / 4; x < 3 * p.width / 4; x += 3)
            if (const engine::Color c = p.At(x, y); c.r > c.g + 0.15f && c.r > c.b + 0.15f) ++red;
    EXPECT_GT(red, 200);
}

}  // namespace
