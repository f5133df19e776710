// The stations' first-use tutorials played in the real main scene by a
// player past the guided tutorial, from an order whose part needs the
// station: each step's box, arrow and locks as its table says, the station
// deaf while the text explains, the player's taps and the station's own
// reports moving it on, the completion handing everything back and setting
// the flag that the next save writes; a later opening runs none.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/StationTutorials.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/PanelLeftRepair.h"
#include "tests/e2e/StationsFixture.h"
#include "tests/game/orders/ScriptedRandom.h"
#include "tests/support/GameStart.h"

namespace game::test {
namespace {

// Past the guided tutorial only.
const std::string kGuidedDone = "|Tutorial^Main:1";
// The air filter: yellow, bolted by nothing, nothing in its way.
constexpr const char* kFilter = "C1_S_FiltrPowietrza";

class StationTutorialGame : public StationsGame {
protected:
    // A tap where the box is; the box takes no touches.
    void TapAnywhere() {
        bh::testing::TapAt(mWorld, bh::testing::WidgetScreenCenter(Interface::mPanelTutorial->gameObject()));
        mWorld.StepFrames(10);
    }
    template <class C>
    void ExpectStep(int step, TranslateState text, bool box) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(C::mState, step);
        if (text != TranslateState::None) {
            EXPECT_EQ(Interface::mPanelTutorial->mInfo->GetText(), Localization::Get(text));
            EXPECT_EQ(Interface::mPanelTutorial->mInfoNext->GetText(), Localization::Get(TranslateState::Continue));
        }
        EXPECT_EQ(Interface::mPanelTutorial->gameObject()->ActiveSelf(), box);
    }
    bool ArrowUnder(const engine::Transform* parent) const {
        return Interface::mTutorialArrow->gameObject()->ActiveSelf() && Interface::mTutorialArrow->Parent() == parent;
    }
    bool TopBarLocked() const {
        const PanelTop* top = Interface::mPanelTop.Get();
        for (const auto& button : top->mButton)
            if (button->IsInteractable()) return false;
        return !top->mTopButton->IsInteractable() && !top->mCoinsButton->IsInteractable();
    }
    bool CoinsButtonOn() const {
        return ui::Find<engine::Button>(Interface::mPanelLeftRepair->transform(), "ButtonCoinsRepair")
            ->IsInteractable();
    }
    // The air filter off the car and its tile chosen, the bench in tap mode
    // next: Repair opens it.
    Unit* ToTheBench() {
        WritePlain("Main.dat", kGuidedDone + "|X");
        StartGame();
        Serve({{kFilter, 40}});
        Unit* part = Part(kFilter);
        if (part == nullptr) return nullptr;
        TakeOff(part);
        OpenDetached();
        Tap(Tile(kFilter));
        ScriptedRandom::Install().Int(0, 2, UnitRepair::kTapMode);
        return part;
    }
    // The player state file as the next save wrote it.
    std::string SavedMain() const { return Data::Unscramble(ReadRaw("Main.dat")); }
};

TEST_F(StationTutorialGame, TheBenchExplainsItselfThenTheRepairCompletesIt) {
    Unit* part = ToTheBench();
    ASSERT_NE(part, nullptr);
    Tap("PanelDetached/Repair");
    UnitRepair* bench = UnitRepair::mBody.Get();
    ASSERT_TRUE(bench->Enabled());
    ASSERT_TRUE(TutorialRepair::mActive);
    ASSERT_NE(engine::GameObject::Find("TutorialRepair"), nullptr);

    ExpectStep<TutorialRepair>(0, TranslateState::TutorialRepairInfo, true);
    EXPECT_FALSE(bench->mCanUse);
    EXPECT_TRUE(TopBarLocked());
    EXPECT_FALSE(Shown("PanelRightSingle")) << "no close while it explains";
    EXPECT_FALSE(CoinsButtonOn());
    // A tap on the part while the text shows repairs nothing.
    const int before = part->mOrderUnit->mStatus;
    TapAnywhere();
    ExpectStep<TutorialRepair>(1, TranslateState::TutorialRepair, true);
    EXPECT_EQ(part->mOrderUnit->mStatus, before);
    EXPECT_TRUE(ArrowUnder(Interface::mPanelLeftRepair->transform()));
    TapAnywhere();
    ExpectStep<TutorialRepair>(2, TranslateState::None, false);
    EXPECT_TRUE(bench->mCanUse);
    EXPECT_FALSE(Interface::mTutorialArrow->gameObject()->ActiveSelf());

    std::optional<engine::Vector2> at;
    for (const auto* collider : bench->mPart->GetComponentsInChildren<engine::Collider>())
        if ((at = ClearPoint(collider))) break;
    ASSERT_TRUE(at) << "the part model is not on screen";
    for (int i = 0; i < 40 && bench->Enabled(); ++i) bhtest::Tap(mWorld, *at);
    mWorld.StepFrames(10);

    EXPECT_EQ(part->mOrderUnit->mStatus, 100);
    EXPECT_TRUE(Player::mTutorialRepair);
    EXPECT_FALSE(TutorialRepair::mActive);
    EXPECT_EQ(engine::GameObject::Find("TutorialRepair"), nullptr);
    EXPECT_TRUE(CoinsButtonOn());
    EXPECT_TRUE(Interface::mPanelTop->mButton[PanelTop::Orders]->IsInteractable()) << "the bar is handed back";
    mWorld.NotifyApplicationPause(true);
    EXPECT_NE(SavedMain().find("Repair:1"), std::string::npos) << SavedMain();
    // Opened again, the bench runs no tutorial.
    TutorialRepair::Start();
    EXPECT_EQ(engine::GameObject::Find("TutorialRepair"), nullptr);
}

// Closed in the tenth of a second before the first step, the bench leaves
// no tutorial behind and nothing locked; the next opening begins afresh.
TEST_F(StationTutorialGame, ABenchClosedBeforeItsTutorialBeginsLocksNothing) {
    Unit* part = ToTheBench();
    ASSERT_NE(part, nullptr);
    constexpr float kQuick = 1.0f / 240.0f;
    ASSERT_TRUE(bh::testing::TapWidget(mWorld, "/Canvas/PanelDetached/Repair", bh::testing::TapPointer::Mouse, kQuick));
    ASSERT_TRUE(TutorialRepair::mActive);
    ASSERT_TRUE(
        bh::testing::TapWidget(mWorld, "/Canvas/PanelRightSingle/Button", bh::testing::TapPointer::Mouse, kQuick));
    ASSERT_EQ(TutorialRepair::mState, -1) << "closed before the first step";
    mWorld.StepFrames(30);
    EXPECT_FALSE(Player::mMiniGame);
    EXPECT_FALSE(TutorialRepair::mActive);
    EXPECT_EQ(engine::GameObject::Find("TutorialRepair"), nullptr);
    EXPECT_FALSE(Player::mTutorialRepair);
    EXPECT_TRUE(UnitRepair::mBody->mCanUse);
    EXPECT_FALSE(Interface::mPanelTutorial->gameObject()->ActiveSelf());
    EXPECT_TRUE(Interface::mPanelTop->mButton[PanelTop::Orders]->IsInteractable());

    ASSERT_TRUE(Shown("PanelDetached"));
    Tap("PanelDetached/Repair");
    ASSERT_TRUE(TutorialRepair::mActive);
    ExpectStep<TutorialRepair>(0, TranslateState::TutorialRepairInfo, true);
    // A second start while one runs begins afresh, on one object.
    TutorialRepair::Start();
    mWorld.StepFrames(1);
    EXPECT_EQ(TutorialRepair::mState, -1);
    mWorld.StepFrames(20);
    EXPECT_EQ(TutorialRepair::mState, 0);
    EXPECT_EQ(mWorld.FindObjectsOfType<StationTutorialRunner<TutorialRepair>>().size(), 1u);
}

TEST_F(StationTutorialGame, TheUnscrewingStationLeadsToTheCabinetAndAWrongWrenchKeepsItsStep) {
    ASSERT_NE(ToRig(1, kGuidedDone), nullptr);
    ASSERT_TRUE(TutorialToolbox::mActive);
    mWorld.StepFrames(20);
    ExpectStep<TutorialToolbox>(0, TranslateState::TutorialToolBoxInfo, true);
    EXPECT_TRUE(TopBarLocked());
    EXPECT_FALSE(Shown("PanelRightSingle"));
    EXPECT_FALSE(CoinsButtonOn());
    // The empty wrench place does not open the cabinet while the text shows.
    const auto place = ClearPoint(Rig()->mWrenchSet->gameObject()->GetComponent<engine::Collider>());
    EXPECT_FALSE(place) << "its collider is off";
    TapAnywhere();
    ExpectStep<TutorialToolbox>(1, TranslateState::TutorialToolBoxKey, true);
    TapAnywhere();
    ExpectStep<TutorialToolbox>(2, TranslateState::TutorialToolBoxKey, false);
    EXPECT_TRUE(ArrowUnder(Interface::mPanelTop->GetButtonPosition(0)));

    OpenCabinet();
    ExpectStep<TutorialToolbox>(3, TranslateState::TutorialToolBoxChoose, true);
    EXPECT_FALSE(Cabinet()->mCanUse);
    EXPECT_FALSE(Interface::mTutorialArrow->gameObject()->ActiveSelf());
    TapAnywhere();
    ExpectStep<TutorialToolbox>(4, TranslateState::TutorialToolBoxChoose, false);
    EXPECT_FALSE(Cabinet()->mCanUse);
    TapAnywhere();
    ExpectStep<TutorialToolbox>(5, TranslateState::None, false);
    EXPECT_TRUE(Cabinet()->mCanUse);

    TakeWrench(0, "KluczPlaski_6");
    ASSERT_TRUE(Shown("PanelInfo"));
    EXPECT_EQ(TextOf("PanelInfo/Info"), Localization::Get(TranslateState::InfoWrenchNotCorrect));
    Tap("PanelInfo/ButtonOk");
    EXPECT_EQ(TutorialToolbox::mState, 5) << "a wrong wrench keeps the step";
    FitRightWrench();
    ExpectStep<TutorialToolbox>(6, TranslateState::TutorialToolScrew, true);
    TapAnywhere();
    ExpectStep<TutorialToolbox>(7, TranslateState::TutorialToolScrew, false);
    for (int i = 0; i < 8 && Rig()->Enabled(); ++i) Turn(150.0f);
    mWorld.StepFrames(10);

    EXPECT_TRUE(Player::mTutorialToolbox);
    EXPECT_FALSE(TutorialToolbox::mActive);
    EXPECT_EQ(engine::GameObject::Find("TutorialToolbox"), nullptr);
    EXPECT_TRUE(Cabinet()->mCanUse);
    EXPECT_TRUE(CoinsButtonOn());
    mWorld.NotifyApplicationPause(true);
    EXPECT_NE(SavedMain().find("Toolbox:1"), std::string::npos) << SavedMain();
    TutorialToolbox::Start();
    EXPECT_EQ(engine::GameObject::Find("TutorialToolbox"), nullptr);
}

}  // namespace
}  // namespace game::test
