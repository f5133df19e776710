// The platform screens drawn for real (offscreen GL), as a player sees them:
// the more-games panel, the banner with a picture the test serves, the gift
// bars, the stand-in video half way through and the game in a portrait
// window. The pictures stay in this build folder's "screens" to look at;
// the checks read back what every player relies on.

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/paint/Painter.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/sdl/Desktop.h"
#include "game/platform/LocalAdvertProvider.h"
#include "game/screens/PanelOptions.h"
#include "game/screens/PromotionPanels.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "tests/engine/net/NetPump.h"
#include "tests/game/platform/PlatformFixture.h"
#include "tests/support/GameStart.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    // x from the left, y from the top, in window pixels.
    engine::Color At(int x, int y) const {
        const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
        return engine::Color::FromBytes(p[0], p[1], p[2], p[3]);
    }
    bool Black(int x, int y) const {
        const engine::Color c = At(x, y);
        return c.r + c.g + c.b < 0.02f;
    }
};

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// A banner picture as the maker's server would send it.
std::string BannerPng() {
    using namespace content::paint;
    Painter p(600, 130, YAxis::Down);
    p.FillGradient(Box({300, 65}, {300, 65}), Color::FromBytes(20, 120, 200), Color::FromBytes(90, 200, 240));
    p.Fill(Circle({70, 65}, 44), Color::FromBytes(255, 210, 60));
    p.Fill(Box({360, 65}, {200, 26}, 13), Color::White());
    p.Fill(Box({360, 65}, {120, 8}, 4), Color::FromBytes(20, 120, 200));
    std::vector<std::uint8_t> rgba = p.Rgba();
    // Rows bottom first; a file lists them from the top.
    std::vector<std::uint8_t> flipped(rgba.size());
    const std::size_t row = 600 * 4;
    for (int y = 0; y < 130; ++y)
        std::copy_n(rgba.begin() + static_cast<long>(static_cast<std::size_t>(y) * row), row,
                    flipped.begin() + static_cast<long>(static_cast<std::size_t>(129 - y) * row));
    std::string out;
    stbi_write_png_to_func(Append, &out, 600, 130, 4, flipped.data(), 600 * 4);
    return out;
}

class PlatformScreens : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        engine::Platform::SetHasDisplay(true);
        Adverts::SetSdk(std::make_shared<LocalAdvertProvider>());
    }
    // Loads the main scene, runs setup once it has started, then draws
    // frames and keeps the last.
    Picture Take(const std::string& name, const std::function<void(engine::World&)>& setup, int width = 1280,
                 int height = 720, int frames = 40) {
        std::filesystem::create_directories("screens");
        const std::string path = "screens/" + name + ".png";
        std::filesystem::remove(path);
        {
            engine::World world;
            content::RegisterScenes();
            // A player past the guided tutorial, as every test here plays.
            bh::testing::WritePastTutorial();
            world.LoadScene(content::kMainScene);
            world.StepFrames(3);
            setup(world);
            engine::sdl::DesktopSettings settings;
            settings.window.width = width;
            settings.window.height = height;
            settings.window.vsync = false;
            settings.screenshot = path;
            settings.frames = frames;
            settings.audio = false;
            EXPECT_EQ(engine::sdl::RunDesktop(world, settings), 0);
        }
        Picture picture;
        int channels = 0;
        std::uint8_t* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
        if (data == nullptr) return picture;
        picture.rgba.assign(data, data + picture.width * picture.height * 4);
        stbi_image_free(data);
        return picture;
    }
};

TEST_F(PlatformScreens, MoreGamesShowsSixDistinctTiles) {
    const Picture p = Take("more_games", [](engine::World& world) {
        // A child screen of the options.
        bh::testing::FindWidget(world, "Canvas/PanelOptions")->GetComponent<game::PanelOptions>()->Show();
        game::PanelMain::SelectChildPanel(
            bh::testing::FindWidget(world, "Canvas/PanelOptions/PanelMoreGames")->GetComponent<PanelMoreGames>());
    });
    ASSERT_EQ(p.width, 1280);
    // The tile centres (3 x 2, 248 apart, around the middle) are six different colours.
    std::vector<engine::Color> seen;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const engine::Color c = p.At(640 + (col - 1) * 248 - 60, 360 - 132 + row * 248);
            for (const engine::Color& other : seen)
                EXPECT_GT(std::abs(c.r - other.r) + std::abs(c.g - other.g) + std::abs(c.b - other.b), 0.2f);
            seen.push_back(c);
        }
}

TEST_F(PlatformScreens, TheBannerShowsTheServedPicture) {
    bh::testing::LoopbackHttpServer server;
    ASSERT_TRUE(server.Running());
    server.Route("/ad.png", {200, BannerPng()});
    server.Route("/config.txt", {200, "1,EUC,https://ios.example/a,market://details?id=com.maker.a"});
    engine::Settings::Set("promo.picture_url", server.Url("/ad.png"));
    engine::Settings::Set("promo.config_url", server.Url("/config.txt"));
    engine::Settings::Set("promo.use_vexlund", "1");
    const Picture p = Take("banner", [](engine::World& world) {
        VexlundAds* ads = VexlundAds::Instance();
        ASSERT_TRUE(bhtest::StepUntilReal(world, [&] { return ads->downloadAd && ads->IsReady; }));
        EXPECT_TRUE(ads->CanShow());
        ads->ShowAd();
    });
    ASSERT_EQ(p.height, 720);
    // The picture's sun at its left end, in the banner above the bottom bar.
    const engine::Color sun = p.At(640 - 300 + 70 + 10, 720 - 112 - 85);
    EXPECT_GT(sun.r, 0.8f);
    EXPECT_GT(sun.g, 0.6f);
    EXPECT_LT(sun.b, 0.5f);
}

TEST_F(PlatformScreens, TheGiftBarsSitOnTheLeftEdge) {
    const Picture p = Take("gift_bars", [](engine::World&) {
        Interface::mPanelLeftGift->Show();
        VexlundAds::Instance();  // nothing to download
        if (auto* bar = bh::testing::FindWidget(*engine::World::Current(), "Canvas/PanelZarnholt"))
            bar->SetActive(true);
    });
    // The amber emblem in both bars, beside its white bolt.
    for (int y : {360 - 200, 360 + 200}) {
        const engine::Color c = p.At(16 + 26, y + 35);
        EXPECT_GT(c.r, 0.7f) << y;
        EXPECT_LT(c.b, 0.4f) << y;
    }
}

TEST_F(PlatformScreens, TheStandInCoversEverythingMidCountdown) {
    const Picture p = Take(
        "stand_in",
        [](engine::World& world) {
            world.StepFrames(61);  // a second: the video is ready
            Adverts::instance->ShowRewardBasedVideo();
        },
        1280, 720, 150);
    // The ring has filled about half way: its right side is lit, its left not yet.
    const engine::Color lit = p.At(1280 - 70 + 40, 70);
    const engine::Color unlit = p.At(1280 - 70 - 40, 70 + 10);
    EXPECT_GT(lit.r, 0.8f);
    EXPECT_GT(lit.r - unlit.r, 0.3f);
    // Nothing of the top bar shows through.
    const engine::Color bar = p.At(1034, 42);
    EXPECT_LT(bar.b, 0.3f);
}

TEST_F(PlatformScreens, APortraitWindowShowsTheGameBetweenBlackBars) {
    const Picture p = Take(
        "portrait_window", [](engine::World&) {}, 540, 960, 20);
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    // 16:9 in the middle: rows 328 to 631 from the top.
    EXPECT_TRUE(p.Black(270, 100));
    EXPECT_TRUE(p.Black(10, 320));
    EXPECT_TRUE(p.Black(530, 640));
    EXPECT_TRUE(p.Black(270, 900));
    const engine::Color top = p.At(270, 328 + 10);  // the top bar's dark blue
    EXPECT_GT(top.b, 0.15f);
    EXPECT_FALSE(p.Black(500, 340)) << "the navigation buttons at the top right";
}

}  // namespace
}  // namespace game::test
