#pragma once
// The guided tutorial's script: its fifty steps as one table, the per-frame
// step that walks them, and everything a step sets off on screen (the text
// box, the on-screen and the 3D arrow, the controls it switches off or
// greys). The state it walks is game/core's Tutorial; whoever composes the
// game wires the per-frame step and the two switches the car and the top
// bar call into it (Tutorial::onStep, onPanelTopState, onPanelRight).
//
// A row names only what its step changes: a field left at its default is
// "unchanged", and the box, the arrows and the controls stay as the steps
// before left them. A control is either switched off (its button component
// disabled: taps are ignored and it keeps its look: the car view's side
// bars, the detached-parts screen's Cancel, AttachAll and scroll, the
// picker's Cancel and scroll, the order list's scroll) or greyed (made not
// interactable: everything else).

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "game/core/Tutorial.h"
#include "game/texts/TranslateState.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

// What the on-screen arrow points at.
enum class ArrowTarget {
    TopBar,             // the top bar's own transform
    NavButton,          // navigation button `button` (PanelTop::GetButtonPosition)
    FirstOrderRow,      // the order list's first row
    OfferOk,            // the first child of the offer dialog's "ButtonOk"
    QuestionOk,         // the question dialog's "ButtonOk"
    RightBack,          // the right side bar's "ButtonBack"
    RightDetached,      // the right side bar's "ButtonDetached"
    LeftRemove,         // the left side bar's "ButtonRemove"
    BottomBack,         // the bottom bar's "ButtonBack"
    DetachedFirstTile,  // the first child of the detached-parts screen's "Items/Viewport/Content"
    DetachedReplace,    // the detached-parts screen's "Replace"
    DetachedAttach,     // the detached-parts screen's "Attach"
    ReplaceWheel,       // the picker tile GetReplaceItem returns
    EndOk,              // the end-of-order summary's "ButtonOk"
};

struct ScreenArrow {
    enum class Kind { Unchanged, Hidden, Shown };
    Kind kind = Kind::Unchanged;
    ArrowTarget target = ArrowTarget::TopBar;
    int button = 0;
    engine::Vector2 position{0.0f};
    float angle = 0.0f;
    // Then moved under the canvas root, keeping its place on screen (out of
    // the list's mask).
    bool toCanvas = false;
};

struct CarArrow {
    enum class Kind { Unchanged, Off, Shown };
    Kind kind = Kind::Unchanged;
    engine::Vector3 position{0.0f};
    engine::Vector3 rotation{0.0f};
    float scale = 1.0f;
};

enum class BoxShow { Unchanged, Shown, Hidden };

// The one-off actions of a row, run in the row's order after its switches.
enum class StepAction {
    None,
    PlayPopup,
    OrderScrollOff,  // the order list's "Items" scroll view off
    OrderScrollOn,
    OfferCancelOff,  // the offer dialog's "ButtonCancel" greyed
    OfferCancelOn,
    HideRightSingle,    // the single right side bar hidden
    QuestionCancelOff,  // the question dialog's "ButtonCancel" greyed
    QuestionCancelOn,
    CloseWindowDoor,  // the door that carries "C1_O_Szyba1" shut
    CollidersOffW,    // the colliders of the parts of a group off
    CollidersOffS,
    CollidersOffP,
    CollidersOnWPS,  // the colliders of the three groups' parts on again
    StartTimer,      // the step timer, one second
    StopTimer,
    PickerTilesOff,  // every picker tile greyed
    PickerLocked,    // the picker's "Cancel" and sideways scrolling off
    PickerFree,
    WholeCar,  // back to the whole-car view, with a car in the workshop
    Complete,
};

struct TutorialStep {
    Tutorial::TutorialState state = Tutorial::TutorialState::Welcome;
    // The awaited event; empty awaits nothing.
    std::string_view event;

    // The box: a key left at None keeps the text the box shows.
    TranslateState text = TranslateState::None;
    // In place of text on Windows Phone builds, where it differs.
    TranslateState textWP = TranslateState::None;
    TranslateState prompt = TranslateState::None;
    std::optional<engine::Vector2> at;
    BoxShow box = BoxShow::Unchanged;

    ScreenArrow arrow;
    CarArrow arrow3D;

    // The controls; nullopt leaves them as they are.
    std::optional<TopBarState> top;
    std::optional<std::array<bool, 2>> bottom;    // Back, Home: greyed or not
    std::optional<std::array<bool, 3>> right;     // Back, Detached, Delete: on or off
    std::optional<bool> left;                     // "ButtonRemove": on or off
    std::optional<bool> service;                  // "Coins" and "Services/Wheel": greyed or not
    std::optional<std::array<bool, 4>> detached;  // scroll, first tile, Cancel, AttachAll
    std::optional<bool> end;                      // the summary's "ButtonOk": greyed or not
    std::optional<bool> statistics;               // the statistics tiles: greyed or not
    std::optional<std::string_view> group;
    std::optional<bool> carTouch;
    std::optional<bool> doors;

    std::array<StepAction, 3> actions{};

    // The table is written with these, one call per thing a row names.
    TutorialStep& Text(TranslateState key, TranslateState promptKey);
    TutorialStep& TextWP(TranslateState key);
    TutorialStep& At(float x, float y);
    TutorialStep& Shown();
    TutorialStep& Hidden();
    TutorialStep& Arrow(const ScreenArrow& screenArrow);
    TutorialStep& Arrow(const CarArrow& carArrow);
    TutorialStep& Top(const TopBarState& buttons);
    TutorialStep& Bottom(bool back, bool home);
    TutorialStep& Right(bool back, bool detachedButton, bool del);
    TutorialStep& Left(bool remove);
    TutorialStep& Service(bool coins);
    TutorialStep& Detached(bool scroll, bool firstTile, bool cancel, bool attachAll);
    TutorialStep& End(bool ok);
    TutorialStep& Statistics(bool tiles);
    TutorialStep& Group(std::string_view name);
    TutorialStep& CarTouch(bool on);
    TutorialStep& Doors(bool on);
    TutorialStep& Do(StepAction first, StepAction second = StepAction::None, StepAction third = StepAction::None);
};

class TutorialSteps {
public:
    static const std::array<TutorialStep, Tutorial::kStepCount>& Steps();

    // The level's start: nothing when the guided tutorial is complete; else
    // the object "Tutorial" with its component, the 3D arrow copied from
    // "Prefabs/TutorialArrow3D" (hidden, under the prefab's own name), and
    // mActive set.
    static void Init();
    // The per-frame step (Tutorial::onStep).
    static void Step();
    // Clears the awaited event, applies row mNextState, names its event.
    static void SetData();

    static void PanelTopState(const TopBarState& state);
    static void PanelBottomState(bool back, bool home);
    static void PanelRight(bool back, bool detached, bool del);
    static void PanelLeft(bool detach);
    static void PanelService(bool btnCoins);
    static void PanelDetached(bool scroll, bool itemActive, bool cancel, bool coins);
    static void PanelEnd(bool buttonOk);
    static void PanelStaticticsState(bool buttons);
    static void EnableArrow3D(engine::Transform* parent, engine::Vector3 localPos, engine::Vector3 localRot,
                              engine::Vector3 scale);
    static void DisableeArrow3D();
    // Only the picker's wheel tiles choosable; the last of them (none
    // without a wheel tile).
    static engine::Transform* GetReplaceItem();
    static void CompleteTutorial();

    // The top bar's buttons as its lock allows: on where nothing holds the
    // navigation, the service button only with a service running. What the
    // tutorials' completions hand back.
    static void ReleaseTopBar();

    // Where an arrow target sits now; null while it does not exist.
    static engine::Transform* FindTarget(const ScreenArrow& arrow);

private:
    static void ApplyBox(const TutorialStep& step);
    static void ApplyArrows(const TutorialStep& step);
    static void ApplySwitches(const TutorialStep& step);
    static void Run(StepAction action);
    static void PlaceArrow();
};

}  // namespace game
