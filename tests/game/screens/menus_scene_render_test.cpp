// The developer screenshot key and the graphics quality in the real main
// scene, drawn for real (offscreen GL): Z pressed through the window's own
// key events writes the picture at the setting's path (and, in the editor,
// the level's keys add cash too), and a frame of the 3D workshop differs
// between the low and the high quality while two high frames agree. The
// car models are not built in yet, so the workshop pieces' materials and
// lights stand for the car's. The pictures stay in this folder's "screens".

#include <gtest/gtest.h>
#include <SDL2/SDL.h>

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
#include "engine/render/ScreenCapture.h"
#include "engine/scene/World.h"
#include "game/core/Level.h"
#include "game/core/Player.h"
#include "game/screens/PanelGameSettings.h"
#include "game/screens/PanelTest.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Workshop.h"
#include "tests/game/core/CoreFixture.h"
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
        engine::Screen::SetSize(1280, 720);
        game::PoolManager::Reset();
        game::Workshop::Reset();
        game::Interface::Reset();
        game::Panel::Reset();
        game::PanelMain::Reset();
        engine::ScreenCapture::Reset();
        std::filesystem::create_directories("screens");
    }
    void TearDown() override {
        engine::Settings::Reset();
        engine::ScreenCapture::Reset();
        engine::Platform::SetKind(engine::PlatformKind::Desktop);
        game::PoolManager::Reset();
        game::Workshop::Reset();
        game::Interface::Reset();
        game::test::CoreTest::TearDown();
    }

    // Starts the game as the executable does and runs `frames` drawn frames.
    void Run(int frames, std::function<void(int)> step) {
        engine::World world;
        auto* driver = engine::GameObject::Create("Driver")->AddComponent<Driver>();
        driver->mStep = std::move(step);
        world.DontDestroyOnLoad(driver->gameObject());
        content::StartGame(world);
        EXPECT_EQ(bh::testing::RenderToFile(world, "screens/menus_scene_last.png", frames), 0) << "no GL context or no file";
        game::Interface::Reset();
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
            case 3: PushKey(SDLK_z, false); break;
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
            default: break;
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

TEST_F(MenusScene, AWorkshopFrameDiffersBetweenLowAndHighQuality) {
    const std::filesystem::path high = "screens/quality_high.png", low = "screens/quality_low.png",
                                again = "screens/quality_high_again.png";
    for (const auto& p : {high, low, again}) std::filesystem::remove(p);
    Run(30, [&](int frame) {
        auto* settings = game::Interface::mPanelGameSettings.Get();
        if (settings == nullptr) return;
        switch (frame) {
            case 2:
                // The overview camera stands still from here, so only the quality changes the picture.
                engine::Time::SetTimeScale(0.0f);
                settings->SetHigh();
                break;
            case 4: engine::ScreenCapture::CaptureScreenshot(high.string()); break;
            case 5: settings->SetLow(); break;
            case 7: engine::ScreenCapture::CaptureScreenshot(low.string()); break;
            case 8: settings->SetHigh(); break;
            case 10: engine::ScreenCapture::CaptureScreenshot(again.string()); break;
            default: break;
        }
    });
    engine::Time::SetTimeScale(1.0f);
    const auto a = bh::testing::LoadPicture(high), b = bh::testing::LoadPicture(low), c = bh::testing::LoadPicture(again);
    ASSERT_FALSE(a.rgba.empty());
    ASSERT_FALSE(b.rgba.empty());
    ASSERT_FALSE(c.rgba.empty());
    EXPECT_LT(Differing(a, c), 0.001) << "the same quality gives the same frame";
    EXPECT_GT(Differing(a, b), 0.05) << "low quality lights and reflects less";
}

}  // namespace
}  // namespace bhtest
