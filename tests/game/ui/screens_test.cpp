// The main canvas drawn for real (offscreen GL): the top bar under the buy
// dialog, under a question and beside the tutorial box, in English,
// Japanese and the long texts of Russian and German. The pictures are
// kept in the build folder for a person to look at; the checks read back
// the colours every player relies on and that the texts were drawn.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/canvas/MainCanvas.h"
#include "engine/core/Platform.h"
#include "engine/scene/World.h"
#include "engine/sdl/Desktop.h"
#include "engine/ui/Animator.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Player.h"
#include "game/main/Compose.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBuy.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/SideBars.h"
#include "tests/support/GameStart.h"

namespace bhtest {
namespace {

using engine::SystemLanguage;

// Renders the canvas to a picture file and samples its pixels. Take() sets fixed player values,
// builds a world with the canvas and a Stage object, runs the desktop loop for a set number of
// frames and loads the saved file into a Picture. Stage::Start opens the side bars and the one
// dialog the case asks for. The test then reads colours at points given in canvas units and
// searches bands for dark text. Each case writes a file under its own name.
enum class Shot { Buy, Question, Tutorial };

// Opens the screens once every component has started.
class Stage : public engine::Behaviour {
    BH_COMPONENT(Stage)

public:
    Shot mShot = Shot::Buy;
    void Start() override {
        using namespace game;
        // The side bars and the hint line are opened in every shot, so each picture also shows how
        // they look behind the dialog.
        Interface::mPanelLeft->Show();
        Interface::mPanelLeft->SetPercent(34);
        Interface::mPanelRight->Show();
        Interface::SetTextDown(TranslateState::CarDelete, false);
        if (mShot == Shot::Buy) {
            // Static, so the row outlives this call whatever the dialog keeps of it while the
            // frames are drawn.
            static const LicenceData licence(LicenceState::Licence3, CarState::Car_3, 25000, 4,
                                             TranslateState::CareerLicence3Name, TranslateState::CareerLicence3Info,
                                             "L3");
            // The callback selects the form with a price, whose buttons the test samples.
            Interface::mPanelBuy->Set(licence, [] {});
            Interface::mPanelBuy->Show();
        } else if (mShot == Shot::Tutorial) {
            Interface::mPanelTutorial->SetInfo(TranslateState::TutorialLevel, TranslateState::TutorialContinueOrders);
            Interface::mPanelTutorial->Show();
        } else {
            Interface::mPanelTop->ShowBonusTimer(95.0f);
            Interface::mPanelQuestion->Set(
                TranslateState::CoinsBuyItem, [] {}, [] {}, 12);
            Interface::mPanelQuestion->Show();
        }
    }
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    // x from the left, y from the top, in 1280x720 canvas units.
    engine::Color At(float x, float y) const {
        // Scales canvas units to pixels, so x 640 is column 640 in a picture 1280 wide and column
        // 1280 in one twice as wide. Needs a loaded picture, x in 0 to below 1280 and y in 0 to
        // below 720; nothing is checked here.
        const int px = static_cast<int>(x * static_cast<float>(width) / 1280.0f);
        const int py = static_cast<int>(y * static_cast<float>(height) / 720.0f);
        const std::uint8_t* p = &rgba[static_cast<std::size_t>((py * width + px) * 4)];
        return engine::Color::FromBytes(p[0], p[1], p[2], p[3]);
    }
    // Whether some pixel in the band is dark, as drawn text is on a dialog.
    bool HasInk(float y0, float y1, float x0, float x1) const {
        // Steps one canvas unit at a time, leaves out the far edges and stops at the first hit.
        // The three channels add up to 0 for black and 3 for white, so 1.2 lets dark, softened
        // letter edges count but not a pale background.
        for (float y = y0; y < y1; y += 1.0f)
            for (float x = x0; x < x1; x += 1.0f)
                if (const engine::Color c = At(x, y); c.r + c.g + c.b < 1.2f) return true;
        return false;
    }
};

struct ShotCase {
    const char* name;
    SystemLanguage language;
    Shot shot;
};

class MainCanvasScreens : public ::testing::TestWithParam<ShotCase> {
protected:
    void SetUp() override {
        bh::testing::ResetGame();
        game::Compose();
    }
    void TearDown() override { bh::testing::ResetGame(); }
    Picture Take(const ShotCase& c) {
        engine::Platform::SetSystemLanguage(c.language);
        // Each value that shows in the picture is set explicitly, so no case depends on what ran
        // before it.
        engine::Platform::SetHasDisplay(true);
        Localization::Prepare(c.language);
        game::Player::Reset();
        game::Player::mCash = 31250;
        game::Player::mCoins = 48;
        game::Player::mLevel = 5;
        game::Player::mPointsLevelUp = 120;
        game::Player::mPointsLevelUpStep = 250;

        std::filesystem::create_directories("screens");
        const std::string path = std::string("screens/") + c.name + ".png";
        // Removes the picture of an earlier run. If drawing failed, the old file would otherwise
        // be loaded and could pass.
        std::filesystem::remove(path);
        {
            // The inner scope destroys the world before the picture is read.
            engine::World world;
            world.BuildScene("Main", [&](engine::Scene& scene) {
                content::BuildMainCanvas(scene);
                // The shot is set after the component is added, which is early enough because only
                // Start() reads it, once the world runs.
                engine::GameObject::Create("Stage")->AddComponent<Stage>()->mShot = c.shot;
            });
            engine::sdl::DesktopSettings settings;
            settings.window.vsync = false;
            settings.screenshot = path;
            settings.frames = 60;  // every show animation has ended
            settings.audio = false;
            // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
            // value. The size checks in the test stop the case if no picture came of it.
            EXPECT_EQ(engine::sdl::RunDesktop(world, settings), 0) << "no GL context or no file";
        }
        Picture picture;
        int channels = 0;
        // The final 4 asks for RGBA whatever the file holds, which At() relies on when it steps
        // four bytes per pixel.
        std::uint8_t* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
        if (data == nullptr) return picture;
        picture.rgba.assign(data, data + picture.width * picture.height * 4);
        stbi_image_free(data);
        return picture;
    }
};

// Each channel may be off by up to 0.12, which absorbs small differences in blending and rounding.
bool Near(engine::Color c, float r, float g, float b) {
    return std::abs(c.r - r) < 0.12f && std::abs(c.g - g) < 0.12f && std::abs(c.b - b) < 0.12f;
}

TEST_P(MainCanvasScreens, DrawTheDialogOverTheDimmedBar) {
    const ShotCase& c = GetParam();
    const Picture p = Take(c);
    // These come before any sampling: a picture that was not loaded has no pixels to index.
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    // A spot on one of the blue navigation buttons, where the popup blocker's effect can be
    // measured.
    const engine::Color nav = p.At(1034.0f, 42.0f);
    if (c.shot == Shot::Tutorial) {
        // The tutorial box raises no blocker: the bar behind keeps its blue.
        EXPECT_GT(nav.b, 0.8f);
        EXPECT_TRUE(Near(p.At(640.0f, 360.0f + 150.0f), 1.0f, 0.97f, 0.86f)) << "box body";
        // The two bands lie at the top and the bottom of the text, so a layout that lost its first
        // or last line leaves one of them empty.
        EXPECT_TRUE(p.HasInk(230.0f, 260.0f, 320.0f, 960.0f)) << "the first line is drawn";
        EXPECT_TRUE(p.HasInk(370.0f, 420.0f, 320.0f, 960.0f)) << "the last line is drawn";
        // The checks below expect a dimmed bar, which does not apply to this shot.
        return;
    }
    // The popup blocker dims what lies behind: the blue navigation buttons
    // come out darker than their sprite.
    EXPECT_LT(nav.b, 0.6f);
    // Dimmed, but still blue: a black or missing button would pass the check above and fail here.
    EXPECT_GT(nav.b, nav.r);
    if (c.shot == Shot::Buy) {
        EXPECT_TRUE(Near(p.At(640.0f, 200.0f), 1.0f, 1.0f, 1.0f)) << "dialog body";
        const engine::Color cash = p.At(560.0f, 526.0f);
        // Colours of buttons are compared channel against channel, so a slightly different shade
        // still passes while a grey or wrong button does not.
        EXPECT_GT(cash.g, cash.r + 0.2f) << "the cash price is green";
        const engine::Color coins = p.At(860.0f, 526.0f);
        EXPECT_GT(coins.r, coins.b + 0.4f) << "the coin price is gold";
        EXPECT_TRUE(p.HasInk(205.0f, 240.0f, 440.0f, 840.0f)) << "the title's first line is drawn";
        // The licence title is expected to break in two. On a single line, this lower band would
        // stay blank.
        EXPECT_TRUE(p.HasInk(240.0f, 275.0f, 440.0f, 840.0f)) << "the title's second line is drawn";
        EXPECT_TRUE(p.HasInk(290.0f, 470.0f, 380.0f, 900.0f)) << "the description is drawn";
    } else {
        EXPECT_TRUE(Near(p.At(640.0f, 230.0f), 1.0f, 1.0f, 1.0f)) << "dialog body";
        const engine::Color yes = p.At(450.0f, 440.0f);
        EXPECT_GT(yes.g, yes.r + 0.2f) << "yes is green";
        const engine::Color no = p.At(710.0f, 440.0f);
        EXPECT_GT(no.r, no.g + 0.3f) << "no is red";
        EXPECT_TRUE(p.HasInk(270.0f, 350.0f, 360.0f, 920.0f)) << "the question is drawn";
    }
}

// Not every language is drawn with every shot. Each row names its own file, and the same name
// labels the case in the test output.
INSTANTIATE_TEST_SUITE_P(Languages, MainCanvasScreens,
                         ::testing::Values(ShotCase{"buy_english", SystemLanguage::English, Shot::Buy},
                                           ShotCase{"question_english", SystemLanguage::English, Shot::Question},
                                           ShotCase{"buy_japanese", SystemLanguage::Japanese, Shot::Buy},
                                           ShotCase{"question_japanese", SystemLanguage::Japanese, Shot::Question},
                                           ShotCase{"buy_russian", SystemLanguage::Russian, Shot::Buy},
                                           ShotCase{"question_german", SystemLanguage::German, Shot::Question},
                                           ShotCase{"tutorial_russian", SystemLanguage::Russian, Shot::Tutorial},
                                           ShotCase{"tutorial_german", SystemLanguage::German, Shot::Tutorial}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace bhtest
