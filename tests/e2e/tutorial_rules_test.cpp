// The guided tutorial's machine in the real main scene of a new player: the
// wait before the first step, one step a frame, a tap in a step's first
// frame not counted, the tap sound only after steps that await a tap, the
// repeated "TimeOff" taken once, a wrong event dropped while its sender still
// acts, and step 41's text on Windows Phone builds. The step under test is
// set up as the script sets it up (SetData); the taps are real.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/screens/TutorialSteps.h"
#include "tests/e2e/TutorialFixture.h"

namespace game::test {
namespace {

using namespace tutorial;

class TutorialRules : public TutorialGame {
protected:
    // Steps frames until the first step has begun.
    void ToFirstStep() {
        ASSERT_TRUE(mWorld->StepUntil([] { return Tutorial::mState == 0; }, 120));
    }
    // The script's set-up of a step, as the per-frame step runs it.
    static void Enter(State state) {
        Tutorial::mState = static_cast<int>(state);
        Tutorial::mNextState = state;
        TutorialSteps::SetData();
    }
    void Press() {
        engine::Input::QueueMouseMove({640.0f, 200.0f});
        engine::Input::QueueMouseButton(0, true);
    }
    void Release() { engine::Input::QueueMouseButton(0, false); }
    void Frame() { mWorld->Step(1.0f / 60.0f); }
    static int Played(std::string_view clip) {
        const auto* mixer = engine::AudioSystem::AsNull();
        int n = 0;
        if (mixer != nullptr)
            for (const auto& p : mixer->History()) n += p.clip == clip;
        return n;
    }
};

TEST_F(TutorialRules, TheFirstStepBeginsOnceHalfASecondOfFrameTimeHasGathered) {
    Start();
    ASSERT_EQ(Tutorial::mState, -1);
    float before = 0.0f;
    for (int frame = 0; frame < 20 && Tutorial::mState == -1; ++frame) {
        before = Tutorial::mTimeStart;
        mWorld->Step(0.125f);
    }
    ASSERT_EQ(Tutorial::mState, 0);
    EXPECT_LT(before, 0.5f) << "not a frame early";
    EXPECT_GE(Tutorial::mTimeStart, 0.5f);
    EXPECT_EQ(Tutorial::mContinue, "InputDown");
}

TEST_F(TutorialRules, OneStepAFrameAndATapInAStepsFirstFrameIsNotCounted) {
    Start();
    ToFirstStep();
    const int taps = Played("Tap");
    Press();
    Frame();  // step 0 hears the tap
    EXPECT_EQ(Tutorial::mNext, "InputDown");
    EXPECT_EQ(Tutorial::mState, 0);
    // Let go and press again before the next frame: in it step 1 begins,
    // and the new press is not looked at.
    Release();
    Press();
    Frame();
    EXPECT_EQ(Tutorial::mState, 1);
    EXPECT_EQ(Played("Tap"), taps + 1) << "a step that awaited a tap ends with the tap sound";
    Release();
    Frame();
    Frame();
    EXPECT_EQ(Tutorial::mState, 1) << "the press in step 1's first frame did not count";
    EXPECT_TRUE(Tutorial::mNext.empty());
    // A press in a later frame does.
    Press();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(Tutorial::mState, 2);
    // Step 2 awaits the orders button: a tap anywhere does not answer it.
    Press();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(Tutorial::mState, 2);
    EXPECT_TRUE(Tutorial::mNext.empty());
}

TEST_F(TutorialRules, TheDetachWaitReportsTimeOffUntilTheNextStepStopsItAndAdvancesOnce) {
    Start();
    ToFirstStep();
    Enter(State::WaitDetach);
    ASSERT_TRUE(Tutorial::mTimer);
    const int taps = Played("Tap");
    // Taps do not shorten it.
    for (int i = 0; i < 5; ++i) {
        Press();
        Frame();
        Release();
        Frame();
    }
    EXPECT_EQ(Tutorial::mState, static_cast<int>(State::WaitDetach));
    ASSERT_TRUE(mWorld->StepUntil([] { return Tutorial::mState != static_cast<int>(State::WaitDetach); }, 120));
    EXPECT_EQ(Tutorial::mState, static_cast<int>(State::WheelDetached));
    EXPECT_FALSE(Tutorial::mTimer);
    mWorld->StepFrames(60);
    EXPECT_EQ(Tutorial::mState, static_cast<int>(State::WheelDetached)) << "once";
    EXPECT_EQ(Played("Tap"), taps) << "the wait's end plays no tap";
}

TEST_F(TutorialRules, AWrongEventIsDroppedWhileItsSenderStillActs) {
    Start();
    ToFirstStep();
    Enter(State::Orders);  // awaits the order list's "Button"
    Interface::mPanelTop->SetButton(PanelTop::Tasks, true);
    ASSERT_TRUE(bh::testing::TapWidget(*mWorld, "Canvas/PanelTop/ButtonTasks"));
    mWorld->StepFrames(30);
    EXPECT_TRUE(mPlay->Shown("PanelTasks")) << "the tasks open as ever";
    // The tasks screen's own "Button" was taken; the list's close is not.
    EXPECT_EQ(Tutorial::mState, static_cast<int>(State::Order));
    Tutorial::SetNext("HidePanelOrder");
    Tutorial::SetNext("SelectCar");
    EXPECT_TRUE(Tutorial::mNext.empty());
    Tutorial::SetNext("Button");
    Tutorial::SetNext("Button");
    EXPECT_EQ(Tutorial::mNext, "Button") << "stored once";
}

TEST_F(TutorialRules, Step41ShowsTheMoneyTextOnWindowsPhone) {
    Start();
    ToFirstStep();
    for (const auto& [kind, text] :
         {std::pair{engine::PlatformKind::Desktop, TranslateState::TutorialTasksCoins},
          std::pair{engine::PlatformKind::WindowsPhone, TranslateState::TutorialTasksCoinsWP}}) {
        engine::Platform::SetKind(kind);
        Enter(State::TasksCoins);
        EXPECT_EQ(Interface::mPanelTutorial->mInfo->GetText(), Localization::Get(text));
    }
    engine::Platform::SetKind(engine::PlatformKind::Desktop);
}

}  // namespace
}  // namespace game::test
