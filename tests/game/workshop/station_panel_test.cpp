// The station side panel, the pressure gauge and the station table on the
// real canvas: which station the panel names, how it writes progress, what
// the finish-for-coins shortcut asks and charges (Windows Phone too), and
// the gauge's needle, buttons, band and its show and hide that stand apart
// from the popups'.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "content/icons/Icons.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/PanelVulcanizationAir.h"
#include "game/workshop/Station.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/support/Gestures.h"
#include "tests/support/UiTap.h"

namespace bhtest {
namespace {

using game::PanelLeftRepair;
using game::PanelVulcanizationAir;
using T = TranslateState;

// Stands in for a station's component: only its flags and its object count.
class Probe : public engine::Behaviour {
    BH_COMPONENT(Probe)
};

// Builds the real canvas for each test and keeps the side panel and the gauge at hand. Tests call
// the panels' handlers directly or press on the screen, then read the texts and states that
// result. Platform, content and resources are shared by the whole process, so TearDown puts them
// back.
class StationPanel : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        content::RegisterIcons();
        game::Content::Init();
        // The platform has to be chosen before Build, so that whatever the canvas decides while it
        // is built already sees Windows Phone.
        if (mWindowsPhone) engine::Platform::SetKind(engine::PlatformKind::WindowsPhone);
        Build();
        mPanel = game::Interface::mPanelLeftRepair.Get();
        mGauge = game::Interface::mPanelVulcanizationAir.Get();
        ASSERT_NE(mPanel, nullptr);
        ASSERT_NE(mGauge, nullptr);
        // A hundred silent samples are enough: the gauge's sound then has a clip with a name, and
        // AirPlays can find that name in the mixer's history.
        game::Audio::mSounds[static_cast<std::size_t>(game::SoundType::Vulcanization_Air)] =
            std::make_shared<engine::AudioClip>("Vulcanization_Air", std::vector<std::int16_t>(100, 0));
    }
    void TearDown() override {
        engine::Platform::Reset();
        game::Content::Reset();
        engine::Resources::Clear();
        UiFixture::TearDown();
    }

    // A station component whose object is in the scene or not, its handling on or not.
    Probe* Station(bool active, bool enabled = false) {
        engine::GameObject* go = engine::GameObject::Create("Station");
        auto* probe = go->AddComponent<Probe>();
        // Enabled and active are set apart, since the station test needs a component that is on
        // while its object is off.
        probe->SetEnabled(enabled);
        go->SetActive(active);
        return probe;
    }

    std::string Progress() const { return TextOf("PanelLeftRepair/Repair/Progress"); }
    std::string Question() const { return TextOf("PanelQuestion/Question"); }
    // Counts every air sound in the null mixer's history, or 0 when there is no such mixer. The
    // count is a running total, so a test takes it before and after and compares.
    int AirPlays() const {
        const auto* mixer = engine::AudioSystem::AsNull();
        int n = 0;
        if (mixer != nullptr)
            for (const auto& p : mixer->History()) n += p.clip == "Vulcanization_Air";
        return n;
    }

    bool mWindowsPhone = false;
    PanelLeftRepair* mPanel = nullptr;
    PanelVulcanizationAir* mGauge = nullptr;
};

// A Windows Phone build from its start.
class StationPanelWP : public StationPanel {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which reads the flag.
        mWindowsPhone = true;
        StationPanel::SetUp();
    }
};

// Station code ------------------------------------------------------------------

struct CodeCase {
    const char* name;
    // The flags are in the order of PanelLeftRepair::Stations. The first one enables the
    // component; the other five put the station's object in the scene.
    bool bench, computer, air, belt, screw, tyres;
    const char* code;
};

class StationCode : public StationPanel, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(StationCode, FirstTestThatHoldsNamesTheStation) {
    const CodeCase& c = GetParam();
    // The bench counts by its handling, whatever its object; the others by their objects.
    PanelLeftRepair::Stations stations{Station(false, c.bench), Station(c.computer), Station(c.air),
                                       Station(c.belt),         Station(c.screw),    Station(c.tyres)};
    EXPECT_EQ(PanelLeftRepair::CodeOf(stations), c.code);
}

// Read together, the rows fix the order as bench, computer, air conditioning, fan belt,
// unscrewing, tyres. The tyre machine comes last: in the first two rows it is active too, yet R
// and S win, and V appears when it is alone. With nothing active the code is empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, StationCode,
    ::testing::Values(CodeCase{"bench_in_the_shown_building", true, false, false, false, false, true, "R"},
                      CodeCase{"screw_in_the_shown_building", false, false, false, false, true, true, "S"},
                      CodeCase{"tyres_alone", false, false, false, false, false, true, "V"},
                      CodeCase{"computer_before_air", false, true, true, false, false, false, "C"},
                      CodeCase{"air_before_belt", false, false, true, true, false, false, "AC"},
                      CodeCase{"belt_before_screw", false, false, false, true, true, false, "F"},
                      CodeCase{"bench_before_everything", true, true, true, true, true, true, "R"},
                      CodeCase{"none", false, false, false, false, false, false, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(StationPanel, ANullStationIsNoStationAndAnUnnamedSetKeepsTheCode) {
    EXPECT_EQ(PanelLeftRepair::CodeOf({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}), "");
    mPanel->mType = "S";
    // No station is active here, so CodeOf has no code to give. Set must then leave mType alone
    // instead of clearing it.
    mPanel->Set(game::Content::GetIcon("RotateRight"));
    EXPECT_EQ(mPanel->mType, "S") << "no station active: the code stays";
}

// Progress ------------------------------------------------------------------------

struct ProgressCase {
    const char* name;
    float progress;
    const char* text;
};

class ProgressText : public StationPanel, public ::testing::WithParamInterface<ProgressCase> {};

// The halves are exact as floats, so the rows test the rounding rule itself: 50.5 goes down to 50
// and 51.5 up to 52, each to the even neighbour. Results are held between 0 and 100, and a value
// that is not a number reads as 0%.
TEST_P(ProgressText, RoundsToEvenAndClamps) {
    mPanel->UpdateProgress(GetParam().progress);
    EXPECT_EQ(Progress(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ProgressText,
    ::testing::Values(ProgressCase{"start", 34.0f, "34%"}, ProgressCase{"half_down_to_even", 50.5f, "50%"},
                      ProgressCase{"half_up_to_even", 51.5f, "52%"}, ProgressCase{"just_under_full", 99.5f, "100%"},
                      ProgressCase{"past_full", 100.5f, "100%"}, ProgressCase{"far_past_full", 180.0f, "100%"},
                      ProgressCase{"negative", -3.0f, "0%"},
                      ProgressCase{"not_a_number", std::numeric_limits<float>::quiet_NaN(), "0%"}),
    [](const auto& row) { return std::string(row.param.name); });

struct PartCase {
    const char* name;
    float count, max;
    const char* text;
};

class PartProgressText : public StationPanel, public ::testing::WithParamInterface<PartCase> {};

// The text is count / max * 100, rounded and clamped: 1 of 3 is 33.3 and shows 33%, 400 of 360 is
// 111 and shows 100%. A whole of 0 needs its own case, because 5 / 0 as floats is infinite and
// would clamp to 100%, while 0% is expected.
TEST_P(PartProgressText, IsAPercentageOfTheWhole) {
    mPanel->UpdateProgress(GetParam().count, GetParam().max);
    EXPECT_EQ(Progress(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PartProgressText,
    ::testing::Values(PartCase{"nothing", 0.0f, 720.0f, "0%"}, PartCase{"half_a_tier_1_turn", 360.0f, 720.0f, "50%"},
                      PartCase{"a_third", 1.0f, 3.0f, "33%"}, PartCase{"whole", 540.0f, 540.0f, "100%"},
                      PartCase{"past_whole", 400.0f, 360.0f, "100%"}, PartCase{"no_whole", 5.0f, 0.0f, "0%"}),
    [](const auto& row) { return std::string(row.param.name); });

// The shortcut ----------------------------------------------------------------------

struct PriceCase {
    const char* code;
    int coins;
    T question;
    // In each row the cash price is ten times the coin price.
    int cash;
    T questionWP;
};

class Shortcut : public StationPanel, public ::testing::WithParamInterface<PriceCase> {};

// The code is written straight into mType, so no station has to be open for the question to
// appear. onCoins just asks: it notes the price in mCoins, puts it into the question's text and
// plays one tap.
TEST_P(Shortcut, AsksTheStationsPriceWithItsQuestionAndTheTap) {
    const PriceCase& c = GetParam();
    mPanel->mType = c.code;
    const int taps = Taps();
    mPanel->onCoins();
    EXPECT_EQ(mPanel->mCoins, c.coins);
    EXPECT_EQ(Question(), Localization::Get(c.question, c.coins));
    EXPECT_TRUE(game::Panel::IsShowed(game::Interface::mPanelQuestion.Get()));
    EXPECT_EQ(Taps(), taps + 1);
}

TEST_P(Shortcut, OnWindowsPhoneAsksInCashWithTheWPQuestion) {
    const PriceCase& c = GetParam();
    // Switched after the canvas was built, so onCoins has to look at the platform each time it is
    // called. The same field mCoins then holds the cash price.
    engine::Platform::SetKind(engine::PlatformKind::WindowsPhone);
    game::Player::mCash = 1000;
    mPanel->mType = c.code;
    mPanel->onCoins();
    EXPECT_EQ(mPanel->mCoins, c.cash);
    EXPECT_EQ(Question(), Localization::Get(c.questionWP, c.cash));
}

TEST_P(Shortcut, OnWindowsPhoneTooLittleCashInformsAndChargesNothing) {
    const PriceCase& c = GetParam();
    engine::Platform::SetKind(engine::PlatformKind::WindowsPhone);
    // One short of the price, for example 19 against 20, so the edge of the comparison is what is
    // tested. The check comes before the question: the player sees the notice and is never asked.
    game::Player::mCash = c.cash - 1;
    mPanel->mType = c.code;
    mPanel->onCoins();
    EXPECT_FALSE(game::Panel::IsShowed(game::Interface::mPanelQuestion.Get()));
    EXPECT_TRUE(game::Panel::IsShowed(game::Interface::mPanelInfo.Get()));
    EXPECT_EQ(TextOf("PanelInfo/Info"), Localization::Get(T::CoinsNotEnoughtWP));
    EXPECT_EQ(game::Player::mCash, c.cash - 1);
}

// The computer and the fan belt cost 2 but ask with the bench's question.
INSTANTIATE_TEST_SUITE_P(Rows, Shortcut,
                         ::testing::Values(PriceCase{"V", 2, T::CoinsVulcanization, 20, T::CoinsVulcanizationWP},
                                           PriceCase{"R", 1, T::CoinsRepair, 10, T::CoinsRepairWP},
                                           PriceCase{"C", 2, T::CoinsRepair, 20, T::CoinsRepairWP},
                                           PriceCase{"AC", 2, T::CoinsAirConditioning, 20, T::CoinsAirConditioningWP},
                                           PriceCase{"F", 2, T::CoinsRepair, 20, T::CoinsRepairWP},
                                           PriceCase{"S", 1, T::CoinsToolScrew, 10, T::CoinsToolScrewWP}),
                         [](const auto& row) { return std::string(row.param.code); });

TEST_F(StationPanel, TheRowsFollowTheSidePanelsTableAndAnUnknownCodeHasNone) {
    const auto& rows = game::StationRows();
    // An ASSERT, because the loop below indexes the order array by row and would run past its end
    // if there were more than six rows.
    ASSERT_EQ(rows.size(), 6u);
    const char* order[] = {"V", "R", "C", "AC", "F", "S"};
    // This order isn't the one CodeOf tests in: the tyre machine is first in the table but last
    // when the active station is looked for.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].code, order[i]);
    EXPECT_EQ(game::FindStationRow(""), nullptr);
    EXPECT_EQ(game::FindStationRow("X"), nullptr);
    // The orthographic stations and their sizes; the bench and the tyre machine stay perspective.
    EXPECT_FALSE(game::FindStationRow("R")->orthographic);
    EXPECT_FALSE(game::FindStationRow("V")->orthographic);
    EXPECT_FLOAT_EQ(game::FindStationRow("S")->size, 0.5f);
    EXPECT_FLOAT_EQ(game::FindStationRow("F")->size, 0.25f);
    EXPECT_FLOAT_EQ(game::FindStationRow("C")->size, 0.08f);
    EXPECT_FLOAT_EQ(game::FindStationRow("AC")->size, 4.5f);
    EXPECT_FALSE(game::FindStationRow("S")->backToDetached) << "the unscrewing station goes on with the car";
}

// A new panel has an empty code, which matches no station row, so there is no price and no
// question.
TEST_F(StationPanel, AnEmptyCodeAsksNothing) {
    mPanel->onCoins();
    EXPECT_FALSE(game::Panel::IsShowed(game::Interface::mPanelQuestion.Get()));
}

TEST_F(StationPanel, YesForAStationNoLongerOpenChargesNothing) {
    // The question outlived its station (no bench and no unscrewing station is open).
    for (const char* code : {"R", "S"}) {
        game::Player::mCoins = 5;
        mPanel->mType = code;
        mPanel->onCoins();
        // The station is looked at again when the answer comes. The player has 5 coins and could
        // pay, so it is the closed station that stops the charge.
        mPanel->onYes();
        EXPECT_EQ(game::Player::mCoins, 5) << code;
    }
}

TEST_F(StationPanelWP, TheCoinButtonShowsTheCashIconFromTheFirstFrame) {
    mPanel->Show();
    Frames(2);
    auto* icon = Get<engine::Image>("PanelLeftRepair/ButtonCoinsRepair/Icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->sprite);
    EXPECT_EQ(icon->sprite->Name(), "Icon_CashSmall");
}

// The gauge --------------------------------------------------------------------------

TEST_F(StationPanel, TheGaugeShowsWithoutThePopupListOrTheBlockerAndItsHideOnlyClearsItsState) {
    // These values are set wrong on purpose: Show must put the needle back to its rest at 135 and
    // clear both buttons, or a gauge opened again would go on from the last time.
    mGauge->mAngle = -30.0f;
    mGauge->mPlus = mGauge->mMinus = true;
    mGauge->Show();
    EXPECT_TRUE(Active("PanelVulcanizationAir"));
    EXPECT_TRUE(State(mGauge));
    EXPECT_FLOAT_EQ(mGauge->mAngle, 135.0f);
    EXPECT_FALSE(mGauge->mPlus || mGauge->mMinus);
    EXPECT_TRUE(game::Panel::mShowed.empty());
    EXPECT_FALSE(BlockActive());
    Settle();
    mGauge->Hide();
    // Hide clears the state at once, while the object stays active until the animation has played
    // out. Code that asks whether the gauge is open must therefore read the state, not the object.
    EXPECT_FALSE(State(mGauge));
    EXPECT_TRUE(Active("PanelVulcanizationAir")) << "the hide animation ends it";
    Settle();
    EXPECT_FALSE(Active("PanelVulcanizationAir"));
}

TEST_F(StationPanel, HeldPlusLowersTheNeedleMinusRaisesItAndBothMoveAsPlus) {
    mGauge->Show();
    Settle();
    const engine::Vector2 plus = bh::testing::WidgetScreenCenter(Object("PanelVulcanizationAir/ButtonPlus"));
    // Sixty frames take the needle from 135 to about 85, then to 60 with both buttons and up to
    // 110 with minus alone. The whole path stays clear of the bounds at 135 and -135 and of the
    // success band, so neither a clamp nor a hide disturbs the measured speeds.
    Hold(*mWorld, plus, 60);
    // About a second at -50 degrees a second.
    EXPECT_NEAR(mGauge->mAngle, 135.0f - 50.0f, 3.0f);
    EXPECT_FALSE(mGauge->mPlus) << "the release clears the flag";
    const float before = mGauge->mAngle;
    mGauge->onDownPlus();
    mGauge->onDownMinus();
    Frames(30);
    EXPECT_NEAR(mGauge->mAngle, before - 25.0f, 2.0f) << "both held: as plus alone";
    mGauge->onUpPlus();
    Frames(30);
    EXPECT_NEAR(mGauge->mAngle, before - 25.0f + 50.0f, 2.0f) << "minus alone raises it at 100 a second";
    mGauge->onUpMinus();
    // The needle shows the angle.
    auto* arrow = Object("PanelVulcanizationAir/Bar/Arrow");
    // Compared as angles, because an Euler angle may come back a whole turn away from mAngle, such
    // as 330 for -30.
    EXPECT_NEAR(engine::math::DeltaAngle(arrow->transform()->LocalEulerAngles().z, mGauge->mAngle), 0.0f, 0.01f);
}

TEST_F(StationPanel, TheNeedleStopsAtBothBoundsAndTheAirKeepsSounding) {
    mGauge->Show();
    Frames(1);
    // The argument is added to the angle as it is, and the sum is held to the bounds: 135 - 1000
    // stops at -135.
    mGauge->ChangeAngle(-1000.0f);
    EXPECT_FLOAT_EQ(mGauge->mAngle, -135.0f);
    Frames(1);
    mGauge->ChangeAngle(1000.0f);
    EXPECT_FLOAT_EQ(mGauge->mAngle, 135.0f);
    Frames(1);
    // At the bound a held button still changes (to the same angle) and sounds.
    const int plays = AirPlays();
    mGauge->onDownMinus();
    Frames(1);
    EXPECT_FLOAT_EQ(mGauge->mAngle, 135.0f);
    // One frame of holding gives one more play, though the angle can't change any further.
    EXPECT_EQ(AirPlays(), plays + 1);
    mGauge->onUpMinus();
}

struct BandCase {
    const char* name;
    float angle;
    bool success;
};

class GaugeBand : public StationPanel, public ::testing::WithParamInterface<BandCase> {};

TEST_P(GaugeBand, AReleaseInsideTheBandHidesTheGaugeAndOnlyThere) {
    mGauge->Show();
    Settle();
    mGauge->mAngle = GetParam().angle;
    mGauge->onDownPlus();
    // Written again after the press, so the release judges exactly the row's angle even if the
    // press moved the needle. No frame runs in between, so the held button adds no movement.
    mGauge->mAngle = GetParam().angle;
    mGauge->onUpPlus();
    EXPECT_EQ(!State(mGauge), GetParam().success);
}

// The band is open at both ends: -45 and -25 themselves fail, while a tenth of a degree inside
// succeeds. A release outside it leaves the gauge showing, so the player can go on.
INSTANTIATE_TEST_SUITE_P(Rows, GaugeBand,
                         ::testing::Values(BandCase{"at_minus_45", -45.0f, false},
                                           BandCase{"just_inside_minus_45", -44.9f, true},
                                           BandCase{"middle", -35.0f, true},
                                           BandCase{"just_inside_minus_25", -25.1f, true},
                                           BandCase{"at_minus_25", -25.0f, false}, BandCase{"rest", 135.0f, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace bhtest
