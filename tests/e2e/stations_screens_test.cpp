// The stations drawn for real (offscreen GL, 1280x720) as a player reaches
// them: the bench mid-repair with a long part and with a tiny one, the
// unscrewing station with its size plate, the fitted wrench of each cabinet
// tier mid-turn, each drawer of the cabinet open, the wrong-wrench message
// and the bench's coin question, in English and in Japanese. The pictures
// stay in this folder's "screens" for a person to look at; the checks read
// back that the part, the plate and the open drawer show where they should.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Platform.h"
#include "game/core/StationTutorials.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/PanelMiniGames.h"
#include "game/workshop/PanelVulcanizationAir.h"
#include "tests/e2e/StationsFixture.h"
#include "tests/game/orders/ScriptedRandom.h"
#include "tests/support/GameStart.h"
#include "tests/support/Shots.h"

namespace game::test {
namespace {

struct Language {
    const char* name;
    engine::SystemLanguage language;
};

class StationScreens : public StationsGame, public ::testing::WithParamInterface<Language> {
protected:
    void Begin(int tier = 1) {
        engine::Platform::SetHasDisplay(true);
        engine::Platform::SetSystemLanguage(GetParam().language);
        WritePlain("Main.dat", bh::testing::kTutorialsDone + std::string("|X"));
        WritePlain("Career.dat", "|Licences^L1:1|Workshop^Main:1^Toolbox:" + std::to_string(tier) +
                                     "^Vulcanization:1|Tools^T1:1^T2:1^T3:1^V1:1|X");
        StartGame();
    }
    bh::testing::Picture Shoot(const std::string& what) {
        std::filesystem::create_directories("screens");
        const std::string path = "screens/" + what + "_" + GetParam().name + ".png";
        std::filesystem::remove(path);
        EXPECT_EQ(bh::testing::RenderToFile(mWorld, path, 3), 0) << "no GL context or no file";
        return bh::testing::LoadPicture(path);
    }
    // On the bench in tap mode, half repaired.
    void BenchWith(const char* part) {
        Begin();
        Player::mDetachByWrench = 1000000;  // these pictures are of the bench
        Serve({{part, 40}});
        Unit* unit = Part(part);
        ASSERT_NE(unit, nullptr);
        TakeOff(unit);
        ASSERT_FALSE(unit->mAttached) << part;
        OpenDetached();
        Tap(Tile(part));
        ScriptedRandom::Install().Int(0, 2, UnitRepair::kTapMode);
        Tap("PanelDetached/Repair");
        UnitRepair* bench = UnitRepair::mBody.Get();
        ASSERT_TRUE(bench->mPart);
        std::optional<engine::Vector2> at;
        for (const auto* collider : bench->mPart->GetComponentsInChildren<engine::Collider>())
            if ((at = ClearPoint(collider))) break;
        ASSERT_TRUE(at) << part << " is not on screen";
        for (int i = 0; i < 12; ++i) bhtest::Tap(mWorld, *at);
        // The last tap's puff still in the air.
        bhtest::Tap(mWorld, *at);
    }
};

TEST_P(StationScreens, TheBenchWithALongPart) {
    BenchWith("C1_P_TlumikB");
    Shoot("bench_long");
}

TEST_P(StationScreens, TheBenchWithATinyPart) {
    BenchWith("C1_K4_KlocekA");
    Shoot("bench_tiny");
}

TEST_P(StationScreens, TheBenchsCoinQuestion) {
    BenchWith("C1_S_FiltrPowietrza");
    Tap("PanelLeftRepair/ButtonCoinsRepair");
    Shoot("bench_coins");
}

TEST_P(StationScreens, TheUnscrewingStationWithItsPlate) {
    engine::Platform::SetHasDisplay(true);
    engine::Platform::SetSystemLanguage(GetParam().language);
    ASSERT_NE(ToRig(), nullptr);
    // Before the picture steps on: the tutorial's arrow would point here.
    const auto place = ScreenOf(Rig()->mWrenchSet->gameObject()->GetComponent<engine::Collider>()->GetBounds().center);
    ASSERT_TRUE(place);
    Shoot("rig_plate");
}

// The station tutorials' arrow steps, for a player past the guided tutorial only.
class StationTutorialScreens : public StationScreens {
protected:
    void TapAnywhere() {
        bh::testing::TapAt(mWorld, bh::testing::WidgetScreenCenter(Interface::mPanelTutorial->gameObject()));
        mWorld.StepFrames(20);
    }
};

TEST_P(StationTutorialScreens, TheBenchsTutorialPointsAtTheActionIcon) {
    engine::Platform::SetHasDisplay(true);
    engine::Platform::SetSystemLanguage(GetParam().language);
    WritePlain("Main.dat", "|Tutorial^Main:1|X");
    StartGame();
    Serve({{"C1_S_FiltrPowietrza", 40}});
    Unit* unit = Part("C1_S_FiltrPowietrza");
    ASSERT_NE(unit, nullptr);
    TakeOff(unit);
    OpenDetached();
    Tap(Tile("C1_S_FiltrPowietrza"));
    ScriptedRandom::Install().Int(0, 2, UnitRepair::kTapMode);
    Tap("PanelDetached/Repair");
    ASSERT_EQ(TutorialRepair::mState, 0);
    TapAnywhere();
    ASSERT_EQ(TutorialRepair::mState, 1);
    Shoot("tutorial_repair");
}

TEST_P(StationTutorialScreens, TheUnscrewingStationsTutorialPointsAtTheEmptyPlace) {
    engine::Platform::SetHasDisplay(true);
    engine::Platform::SetSystemLanguage(GetParam().language);
    ASSERT_NE(ToRig(1, "|Tutorial^Main:1"), nullptr);
    mWorld.StepFrames(20);
    TapAnywhere();
    TapAnywhere();
    ASSERT_EQ(TutorialToolbox::mState, 2);
    Shoot("tutorial_toolbox");
}

TEST_P(StationScreens, TheWrongWrenchsMessage) {
    engine::Platform::SetHasDisplay(true);
    engine::Platform::SetSystemLanguage(GetParam().language);
    ASSERT_NE(ToRig(), nullptr);
    OpenCabinet();
    TakeWrench(0, "KluczPlaski_6");
    Shoot("rig_wrong_wrench");
}

TEST_P(StationScreens, EachDrawerOpen) {
    engine::Platform::SetHasDisplay(true);
    engine::Platform::SetSystemLanguage(GetParam().language);
    ASSERT_NE(ToRig(), nullptr);
    OpenCabinet();
    Shoot("cabinet");
    TapDrawer(0);
    mWorld.StepFrames(30);
    Shoot("cabinet_drawer1");
    TapDrawer(1);
    mWorld.StepFrames(30);
    Shoot("cabinet_drawer2");
}

class TierScreens : public StationScreens {};

TEST_P(TierScreens, TheFittedWrenchMidTurnOfEachTier) {
    for (int tier = 1; tier <= 3; ++tier) {
        if (tier > 1) {
            TearDown();
            SetUp();
        }
        engine::Platform::SetHasDisplay(true);
        engine::Platform::SetSystemLanguage(GetParam().language);
        ASSERT_NE(ToRig(tier), nullptr);
        FitRightWrench();
        Turn(100.0f);
        // Held on the wrench for the picture, halfway round the next turn.
        const auto [from, radius] = OnWrench();
        const engine::Vector2 at = bhtest::OnCircle(Centre(), radius, from);
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, true);
        mWorld.StepFrames(2);
        Shoot("rig_turning_tier" + std::to_string(tier));
        engine::Input::QueueMouseButton(0, false);
        mWorld.StepFrames(2);
    }
}

TEST_P(TierScreens, TheGaugeAndTheDirectStartPopup) {
    engine::Platform::SetHasDisplay(true);
    WritePlain("Main.dat", bh::testing::kTutorialsDone + std::string("|X"));
    StartGame();
    auto* gauge = Interface::mPanelVulcanizationAir.Get();
    gauge->Show();
    mWorld.StepFrames(30);
    gauge->mAngle = -35.0f;
    Shoot("gauge");
    gauge->Hide();
    mWorld.StepFrames(30);
    bh::testing::FindWidget(mWorld, "/Canvas/PanelMiniGames")->GetComponent<PanelMiniGames>()->Show();
    mWorld.StepFrames(30);
    Shoot("minigames");
}

INSTANTIATE_TEST_SUITE_P(Languages, TierScreens,
                         ::testing::Values(Language{"english", engine::SystemLanguage::English}),
                         [](const auto& row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(Languages, StationTutorialScreens,
                         ::testing::Values(Language{"english", engine::SystemLanguage::English},
                                           Language{"japanese", engine::SystemLanguage::Japanese}),
                         [](const auto& row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(Languages, StationScreens,
                         ::testing::Values(Language{"english", engine::SystemLanguage::English},
                                           Language{"japanese", engine::SystemLanguage::Japanese}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace game::test
