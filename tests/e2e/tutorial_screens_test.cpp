// The guided tutorial drawn for real (offscreen GL, 1280x720) as a new
// player meets it, in English and in Japanese: the steps whose box or
// arrows matter most, each shot at its start after the step's check. The
// pictures stay in this folder's "screens" for a person to look at: the
// arrows' tips on their targets, the box readable and off its control.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Platform.h"
#include "tests/e2e/TutorialFixture.h"
#include "tests/support/Shots.h"

namespace game::test {
namespace {

using namespace tutorial;

struct Language {
    const char* name;
    engine::SystemLanguage language;
};

constexpr std::array kShotSteps{1, 3, 6, 10, 12, 13, 15, 18, 23, 26, 28, 31, 34, 37};

class TutorialScreens : public TutorialGame, public ::testing::WithParamInterface<Language> {};

TEST_P(TutorialScreens, TheStepsThatPointAtSomething) {
    engine::Platform::SetHasDisplay(true);
    mLanguage = GetParam().language;
    Start();
    std::filesystem::create_directories("screens");
    mAtStep = [this](int step) {
        if (std::find(kShotSteps.begin(), kShotSteps.end(), step) == kShotSteps.end()) return;
        const std::string path =
            "screens/tutorial_step" + std::to_string(step) + "_" + std::string(GetParam().name) + ".png";
        std::filesystem::remove(path);
        EXPECT_EQ(bh::testing::RenderToFile(*mWorld, path, 3), 0) << "no GL context or no file";
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    };
    ASSERT_TRUE(mWorld->StepUntil([] { return Tutorial::mState == 0; }, 120));
    PlayTo(kShotSteps.back() + 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialScreens,
                         ::testing::Values(Language{"en", engine::SystemLanguage::English},
                                           Language{"ja", engine::SystemLanguage::Japanese}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace game::test
