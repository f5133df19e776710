#pragma once
// The six station tutorials' scripts: each one a short table of steps run
// by one per-frame step shared by all six (the 0.1 s wait, one step per
// awaited event, a tap in a step's first frame not counted). A row names
// what entering it does; its station switch is the class's own (the tool
// cabinet and the wrench sets' colliders, or the station's mCanUse).

#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "game/core/StationTutorials.h"
#include "game/texts/TranslateState.h"

namespace game {

struct StationStep {
    enum class Arrow { Unchanged, Hidden, NavButton0, RepairPanel, TopBar };
    enum class Box { Unchanged, Shown, Hidden };

    std::string_view event;  // the awaited one; empty for the completing step
    TranslateState text = TranslateState::None;
    Box box = Box::Unchanged;
    // Step 0: the box placed, the top bar locked, the close control hidden,
    // the finish-for-coins button off, the Popup sound.
    bool first = false;
    int station = -1;   // the station switch: -1 unchanged, 0 off, 1 on
    int wrenches = -1;  // the wrench sets' colliders (the unscrewing station)
    Arrow arrow = Arrow::Unchanged;
    engine::Vector2 at{0.0f};
    float angle = 0.0f;
    bool complete = false;
};

class StationTutorialSteps {
public:
    // The table of tutorial T.
    template <class T>
    static std::span<const StationStep> Steps();

    // Each class's per-frame step (T::onStep).
    template <class T>
    static void Step();
    // Enters step T::mState.
    template <class T>
    static void SetData();
    // The repair side panel's finish-for-coins button greyed or not.
    static void PanelLeftRepair(bool state);
    template <class T>
    static void CompleteTutorial();

    // Sets every class's onStep.
    static void Compose();
};

}  // namespace game
