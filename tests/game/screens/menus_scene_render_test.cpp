// The developer screenshot key and the graphics quality in the real main
// scene, drawn for real (offscreen GL): Z pressed through the window's own
// key events writes the picture at the setting's path (and, in the editor,
// the level's keys add cash too), and a frame of a real car in the 3D
// workshop differs between the low and the high quality while two high
// frames agree. The pictures stay in this folder's "screens".

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/World.h"
#include "game/core/Player.h"
#include "game/main/Level.h"
#include "game/screens/PanelGameSettings.h"
#include "game/screens/PanelTest.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/Car.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Workshop.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/support/GameStart.h"
#include "tests/support/Shots.h"

namespace bhtest {
namespace {

using game::Player;

// Runs `step` once a frame from the first frame after the level started,
// with the number of frames since then; it survives the scene load.
class Driver : public engine::Behaviour {
    BH_COMPONENT(Driver)

public:
    std::function<void(int)> mStep;
    int mFrame = -1;
    void Update() override {
        if (mFrame < 0) {
            auto* level = engine::World::Current()->FindObjectOfType<game::Level>();
            if (level == nullptr || !level->IsStarted()) return;
        }
        if (mStep) mStep(++mFrame);
    }
};

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// Share of pixels whose colour moved by more than a step of 8 on some channel.
double Differing(const bh::testing::Picture& a, const bh::testing::Picture& b) {
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 1.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(static_cast<int>(a.rgba[i + c]) - static_cast<int>(b.rgba[i + c])) > 8) {
                ++count;
                break;
            }
    return static_cast<double>(count) / static_cast<double>(a.rgba.size() / 4);
}

class MenusScene : public game::test::CoreTest {
protected:
    void SetUp() override {
        game::test::CoreTest::SetUp();
        engine::ScreenCapture::Reset();
        std::filesystem::create_directories("screens");
    }
    void TearDown() override {
        engine::ScreenCapture::Reset();
        game::test::CoreTest::TearDown();
    }

    // Starts the game as the executable does and runs `frames` drawn frames.
    void Run(int frames, std::function<void(int)> step) {
        engine::World world;
        auto* driver = engine::GameObject::Create("Driver")->AddComponent<Driver>();
        driver->mStep = std::move(step);
        world.DontDestroyOnLoad(driver->gameObject());
        // A player past the guided tutorial, as every test here plays.
        bh::testing::WritePastTutorial();
        content::StartGame(world);
        EXPECT_EQ(bh::testing::RenderToFile(world, "screens/menus_scene_last.png", frames), 0)
            << "no GL context or no file";
    }
};

struct SnapCase {
    const char* name;
    engine::PlatformKind kind;
    int cash;  // what Z adds
};
void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.name; }

class SnapKey : public MenusScene, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(SnapKey, ZWritesThePictureAtTheSettingsPathEachTime) {
    const SnapCase& c = GetParam();
    engine::Platform::SetKind(c.kind);
    const std::filesystem::path path = std::filesystem::absolute("screens") / (std::string("snap_") + c.name + ".png");
    std::filesystem::remove(path);
    engine::Settings::Set(game::Snap::kPathSetting, path.string());
    int before = 0, after = 0;
    bool firstWritten = false;
    Run(40, [&](int frame) {
        switch (frame) {
            case 2:
                before = Player::mCash;
                PushKey(SDLK_z, true);
                break;
            case 3:
                PushKey(SDLK_z, false);
                break;
            case 6:
                // A second press writes the same file again.
                firstWritten = std::filesystem::exists(path);
                std::filesystem::remove(path);
                PushKey(SDLK_z, true);
                break;
            case 7:
                PushKey(SDLK_z, false);
                after = Player::mCash;
                break;
            default:
                break;
        }
    });
    EXPECT_TRUE(firstWritten);
    const bh::testing::Picture picture = bh::testing::LoadPicture(path);
    EXPECT_EQ(picture.width, 1280) << path;
    EXPECT_EQ(picture.height, 720);
    EXPECT_EQ(after - before, 2 * c.cash) << "two presses";
}

INSTANTIATE_TEST_SUITE_P(Builds, SnapKey,
                         ::testing::Values(SnapCase{"desktop", engine::PlatformKind::Desktop, 0},
                                           SnapCase{"editor", engine::PlatformKind::Editor, 25000}),
                         [](const auto& row) { return std::string(row.param.name); });

// Without the setting the picture goes into the data folder.
TEST(SnapPath, DefaultsToTheDataFolder) {
    engine::Settings::Reset();
    EXPECT_EQ(std::filesystem::path(game::Snap::Path()), engine::Files::InData("snap.png"));
    engine::Settings::Set(game::Snap::kPathSetting, "/tmp/elsewhere.png");
    EXPECT_EQ(game::Snap::Path(), "/tmp/elsewhere.png");
    engine::Settings::Reset();
}

// The car's screen rectangle (pixels, top row first) from its renderers' bounds.
struct ScreenBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

ScreenBox CarOnScreen(const game::Car& car) {
    engine::Bounds all;
    bool first = true;
    for (auto* renderer : car.gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds b = renderer->WorldBounds();
        if (first)
            all = b;
        else
            all.Encapsulate(b);
        first = false;
    }
    const engine::Camera* camera = engine::Camera::main();
    ScreenBox box{1280, 720, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 p{corner & 1 ? all.Max().x : all.Min().x, corner & 2 ? all.Max().y : all.Min().y,
                                corner & 4 ? all.Max().z : all.Min().z};
        const engine::Vector3 s = camera->WorldToScreenPoint(p);
        box.x0 = std::min(box.x0, static_cast<int>(s.x));
        box.x1 = std::max(box.x1, static_cast<int>(s.x));
        box.y0 = std::min(box.y0, 720 - static_cast<int>(s.y));
        box.y1 = std::max(box.y1, 720 - static_cast<int>(s.y));
    }
    box.x0 = std::clamp(box.x0, 0, 1279), box.x1 = std::clamp(box.x1, 0, 1279);
    box.y0 = std::clamp(box.y0, 0, 719), box.y1 = std::clamp(box.y1, 0, 719);
    return box;
}

// Share of the box's pixels whose colour moved by more than a step of 8.
double DifferingIn(const bh::testing::Picture& a, const bh::testing::Picture& b, const ScreenBox& box) {
    std::size_t count = 0, all = 0;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x) {
            const std::size_t i = static_cast<std::size_t>((y * a.width + x) * 4);
            ++all;
            for (int c = 0; c < 3; ++c)
                if (std::abs(static_cast<int>(a.rgba[i + c]) - static_cast<int>(b.rgba[i + c])) > 8) {
                    ++count;
                    break;
                }
        }
    return all > 0 ? static_cast<double>(count) / static_cast<double>(all) : 0.0;
}

// A real car brought into the workshop by the test panel, drawn at high,
// low and high quality again with the overview camera standing still.
TEST_F(MenusScene, AWorkshopCarsFrameDiffersBetweenLowAndHighQuality) {
    const std::filesystem::path high = "screens/quality_high.png", low = "screens/quality_low.png",
                                again = "screens/quality_high_again.png";
    for (const auto& p : {high, low, again}) std::filesystem::remove(p);
    ScreenBox box;
    std::string bodyLow, bodyHigh;
    Run(70, [&](int frame) {
        auto* settings = game::Interface::mPanelGameSettings.Get();
        if (settings == nullptr) return;
        game::Car* car = Player::mCar.Get();
        switch (frame) {
            case 2:
                game::PanelTest::StartOrder(CarState::Car_1, game::OrderState::Client);
                break;
            case 50:
                // Once the car stands: the camera stops, so only the quality changes the picture.
                engine::Time::SetTimeScale(0.0f);
                settings->SetHigh();
                break;
            case 52:
                engine::ScreenCapture::CaptureScreenshot(high.string());
                if (car != nullptr) box = CarOnScreen(*car);
                break;
            case 53:
                settings->SetLow();
                break;
            case 55:
                engine::ScreenCapture::CaptureScreenshot(low.string());
                break;
            case 56:
                settings->SetHigh();
                break;
            case 58:
                engine::ScreenCapture::CaptureScreenshot(again.string());
                break;
            default:
                break;
        }
    });
    engine::Time::SetTimeScale(1.0f);
    const auto a = bh::testing::LoadPicture(high), b = bh::testing::LoadPicture(low),
               c = bh::testing::LoadPicture(again);
    ASSERT_FALSE(a.Empty());
    ASSERT_FALSE(b.Empty());
    ASSERT_FALSE(c.Empty());
    ASSERT_GT(box.x1 - box.x0, 100) << "the car stands in view";
    ASSERT_GT(box.y1 - box.y0, 50);
    EXPECT_LT(Differing(a, c), 0.001) << "the same quality gives the same frame";
    EXPECT_GT(DifferingIn(a, b, box), 0.05) << "the car reflects and is lit less at low quality";
}

}  // namespace
}  // namespace bhtest
