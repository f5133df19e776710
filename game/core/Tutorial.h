#pragma once
// The guided tutorial's state, and the component on its own object
// "Tutorial" that steps it once a frame. Screens, the workshop view, the car
// and its doors report named events here (SetNext) only while mActive is
// set; SetNext keeps an event only when the current step awaits it, and the
// step moves on in the tutorial's next frame. The other folders also ask it
// which of their rules apply (mActive, mGroup, mDoorEnabled, Awaits).
//
// What a step sets off on screen (the box, both arrows, the controls it
// switches) is the script's, in game/screens: the per-frame step and the two
// switches the car and the top bar call are stored callbacks that whoever
// composes the game sets. Nothing of a running tutorial is stored.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/ExecutionOrder.h"

namespace engine {
class GameObject;
}

namespace game {

// The top bar's own button (statistics), its coins button and the seven
// navigation buttons, in the order the tutorial sets them.
struct TopBarState {
    bool statistics = false;
    bool coins = false;
    bool options = false;
    bool workshop = false;
    bool task = false;
    bool order = false;
    bool auction = false;
    bool parking = false;
    bool service = false;

    static constexpr TopBarState All(bool on) { return {on, on, on, on, on, on, on, on, on}; }
    bool operator==(const TopBarState&) const = default;
};

class Tutorial : public engine::Behaviour {
    BH_COMPONENT(Tutorial)

public:
    enum class TutorialState : int {
        Welcome,
        MainInfo,
        Orders,
        Order,
        Accept,
        ServiceStart,
        SelectCar,
        AcceptStart,
        ServiceDescription,
        OpenDoorInfo,
        OpenDoor,
        SelectDashboardInfo,
        SelectDashboard,
        BackDashboard,
        SelectMaskInfo,
        SelectMask,
        BackMask,
        SelectChassisInfo,
        SelectChassis,
        BackChassis,
        WheelProblem,
        OrderInfo,
        CloseServicePanel,
        ServiceWheel,
        SelectWheel,
        SelectCorrectWheel,
        WheelDetach,
        WaitDetach,
        WheelDetached,
        WheelDetachedInfo,
        ReplaceInfo,
        SelectDestroyedWheel,
        ButtonReplace,
        ChooseWheelInfo,
        ChooseWheel,
        WheelRepaired,
        ServiceComplete,
        AcceptComplete,
        ServiceNext,
        ServiceImportant,
        Tasks,
        TasksCoins,
        BackTask,
        Statictics,
        BackStatictics,
        Auctions,
        Parking,
        Level,
        CompleteTutorial,
        TapToEnd,
    };
    static constexpr int kStepCount = static_cast<int>(TutorialState::TapToEnd) + 1;

    // The tutorial's own events.
    static constexpr std::string_view kInputDown = "InputDown";
    static constexpr std::string_view kTimeOff = "TimeOff";

    // The running component (none before Init and after completion).
    static engine::Ref<Tutorial> mTutorial;
    static bool mActive;
    // The current step; -1 before the first.
    static int mState;
    // The step whose set-up runs next; the same as mState once started.
    static TutorialState mNextState;
    // The event the current step awaits, and the one received (empty, or
    // the awaited one until the next frame takes it).
    static std::string mContinue;
    static std::string mNext;
    // Frame time gathered before the first step.
    static float mTimeStart;
    // The step timer.
    static bool mTimer;
    static float mWaitTime;
    // The one car group that may be selected now; empty allows none.
    static std::string mGroup;
    // Doors may swing (while the tutorial runs, only "D1").
    static bool mDoorEnabled;
    static engine::Ref<engine::GameObject> mTutorialArrow3D;
    // What the steps last allowed of the top bar: a screen closing while the
    // tutorial runs hands the bar back to this, not to all on, or its
    // buttons would lead the player out of the script.
    static TopBarState mTopState;

    // Keeps the event when the current step awaits it; drops any other.
    static void SetNext(std::string_view data);
    // The tutorial runs and its current step awaits this event: a control
    // whose report the next step awaits stays shut until that step begins.
    static bool Awaits(std::string_view event);

    // Sets the top bar's nine buttons, whatever its lock level.
    static void PanelTopState(bool statistics, bool coins, bool options, bool workshop, bool task, bool order,
                              bool auction, bool parking, bool service);
    static void PanelTopState(const TopBarState& state);
    // Switches the buttons of the car view's right side bar on or off; a
    // button switched off ignores taps and keeps its look.
    static void PanelRight(bool back, bool detached, bool del);

    // Set by whoever composes the game (the script in game/screens); empty
    // until then.
    static std::function<void()> onStep;
    static std::function<void(const TopBarState&)> onPanelTopState;
    static std::function<void(bool back, bool detached, bool del)> onPanelRight;

    int ExecutionOrder() const override { return kTutorialExecutionOrder; }
    // Its object survives scene loads.
    void Awake() override;
    void Update() override;

    static void Reset();
};

}  // namespace game
