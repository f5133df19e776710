/*
 * Holds the class-level state of the guided tutorial and passes its work on to stored callbacks. A
 * reported event is kept in mNext only if it equals mContinue, and the script run by onStep from
 * Update takes it up later. Switching the top bar or the right side bar goes out through the other
 * two callbacks, so this code touches no screen itself.
 */
#include "game/core/Tutorial.h"

#include "engine/core/Callback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

engine::Ref<Tutorial> Tutorial::mTutorial;
bool Tutorial::mActive = false;
int Tutorial::mState = -1;
Tutorial::TutorialState Tutorial::mNextState = Tutorial::TutorialState::Welcome;
std::string Tutorial::mContinue;
std::string Tutorial::mNext;
float Tutorial::mTimeStart = 0.0f;
bool Tutorial::mTimer = false;
float Tutorial::mWaitTime = 0.0f;
std::string Tutorial::mGroup;
bool Tutorial::mDoorEnabled = true;
engine::Ref<engine::GameObject> Tutorial::mTutorialArrow3D;
TopBarState Tutorial::mTopState;
std::function<void()> Tutorial::onStep;
std::function<void(const TopBarState&)> Tutorial::onPanelTopState;
std::function<void(bool, bool, bool)> Tutorial::onPanelRight;

void Tutorial::SetNext(std::string_view data) {
    // Stored once however often it comes before the step takes it.
    if (data == mContinue) mNext = data;
}

// Checks mActive as well, so an event name left in mContinue counts for nothing once the tutorial
// has stopped.
bool Tutorial::Awaits(std::string_view event) { return mActive && mContinue == event; }

void Tutorial::PanelTopState(bool statistics, bool coins, bool options, bool workshop, bool task, bool order,
                             bool auction, bool parking, bool service) {
    // The braces fill TopBarState by position. All nine values are bool, so a changed field order
    // there would still compile and switch the wrong buttons.
    PanelTopState({statistics, coins, options, workshop, task, order, auction, parking, service});
}

void Tutorial::PanelTopState(const TopBarState& state) {
    // Remembered before the callback runs, so mTopState is already current for whatever the
    // callback sets off.
    mTopState = state;
    engine::Run(onPanelTopState, state);
}

void Tutorial::PanelRight(bool back, bool detached, bool del) { engine::Run(onPanelRight, back, detached, del); }

void Tutorial::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void Tutorial::Update() { engine::Run(onStep); }

// Lets go of the object without destroying it, and empties the callbacks too, so Compose has to
// run again before a step does anything.
void Tutorial::Reset() {
    mTutorial = nullptr;
    mActive = false;
    mState = -1;
    mNextState = TutorialState::Welcome;
    mContinue.clear();
    mNext.clear();
    mTimeStart = 0.0f;
    mTimer = false;
    mWaitTime = 0.0f;
    mGroup.clear();
    mDoorEnabled = true;
    mTutorialArrow3D = nullptr;
    mTopState = {};
    onStep = nullptr;
    onPanelTopState = nullptr;
    onPanelRight = nullptr;
}

}  // namespace game
