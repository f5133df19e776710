/*
 * Plays the short scripts that teach the workshop stations. The scripts are constant tables, and
 * one set of templates runs them for each tutorial class. Step waits until mNext equals mContinue,
 * moves mState on and calls SetData, which applies the new row and stores the event it awaits.
 * Progress lives in static members of the class C, so the templates keep no state of their own. A
 * completing row ends in CompleteTutorial, which hands back the top bar and the repair button.
 * Compose connects the classes to Step through their onStep.
 */
#include "game/screens/StationTutorialSteps.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/core/Audio.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/screens/TutorialSteps.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/AirConditioning.h"
#include "game/workshop/ComputerGame.h"
#include "game/workshop/FanBeltGame.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/SideBars.h"
#include "game/workshop/ToolScrew.h"
#include "game/workshop/Toolbox.h"
#include "game/workshop/UnitRepair.h"
#include "game/workshop/Vulcanization.h"

namespace game {

namespace {

using T = TranslateState;
using Arrow = StationStep::Arrow;
using Box = StationStep::Box;

constexpr float kStartWait = 0.1f;
constexpr std::string_view kInputDown = Tutorial::kInputDown;

// The rows are written with these.
StationStep First(T text) {
    // An opening row switches the station off, so the taps that turn the explaining pages cannot
    // also work it. A later row has to switch it on again.
    StationStep step;
    step.event = kInputDown;
    step.text = text;
    step.box = Box::Shown;
    step.first = true;
    step.station = 0;
    return step;
}
StationStep Read(T text, Box box = Box::Unchanged) {
    StationStep step;
    step.event = kInputDown;
    step.text = text;
    step.box = box;
    return step;
}
// The player acts here, so the box goes away. Pass station 1 when an earlier row switched the
// station off, or the awaited event cannot come from it.
StationStep Await(std::string_view event, int station = -1) {
    StationStep step;
    step.event = event;
    step.box = Box::Hidden;
    step.station = station;
    return step;
}
// Takes the row by value and returns the changed copy, so it can wrap First, Read or Await inside
// a table.
StationStep Pointing(StationStep step, Arrow arrow, engine::Vector2 at, float angle) {
    step.arrow = arrow;
    step.at = at;
    step.angle = angle;
    return step;
}
// Has no event to wait for: SetData sees the flag and finishes the tutorial as soon as this row is
// entered.
StationStep Complete() {
    StationStep step;
    step.complete = true;
    return step;
}

// The cabinet is left alone at first and only the wrench sets are blocked, then freed for the
// "SelectWrench" row. The choosing text switches the cabinet off, and it comes back on with
// "WrenchCorrected". The last row sets both on, whatever came before.
const std::array kToolbox = [] {
    StationStep first = First(T::TutorialToolBoxInfo);
    first.station = -1;
    first.wrenches = 0;
    StationStep wrench = Pointing(Await("SelectWrench"), Arrow::NavButton0, {30, -220}, 90);
    wrench.wrenches = 1;
    StationStep choose = Read(T::TutorialToolBoxChoose, Box::Shown);
    choose.station = 0;
    choose.arrow = Arrow::Hidden;
    StationStep last = Complete();
    last.station = 1;
    last.wrenches = 1;
    return std::array{first,
                      Read(T::TutorialToolBoxKey),
                      wrench,
                      choose,
                      Await(kInputDown),
                      Await("WrenchCorrected", 1),
                      Read(T::TutorialToolScrew, Box::Shown),
                      Await("ScrewDone"),
                      last};
}();

// The station goes off for the first text, on for "TireAttach", off for the next text and on for
// "TireAttached". The air and balancing texts leave it on.
const std::array kVulcanization = [] {
    StationStep last = Complete();
    last.station = 1;
    StationStep tireIn = Read(T::TutorialVulcanizationTireIn, Box::Shown);
    tireIn.station = 0;
    return std::array{First(T::TutorialVulcanizationTireOut),
                      Await("TireAttach", 1),
                      tireIn,
                      Await("TireAttached", 1),
                      Read(T::TutorialVulcanizationAir, Box::Shown),
                      Await("AirCorrect"),
                      Read(T::TutorialVulcanizationBalancing, Box::Shown),
                      Await("VulcanizationComplete"),
                      last};
}();

// The arrow appears with the second text and goes when the repair itself is awaited, so the
// completing row has no arrow to hide.
const std::array kRepair = [] {
    StationStep follow = Pointing(Read(T::TutorialRepair), Arrow::RepairPanel, {70, 150}, 270);
    StationStep repair = Await("UnitRepaired", 1);
    repair.arrow = Arrow::Hidden;
    return std::array{First(T::TutorialRepairInfo), follow, repair, Complete()};
}();

const std::array kComputer = {First(T::TutorialComputerInfo), Read(T::TutorialComputer), Await("ComputerComplete", 1),
                              Complete()};

const std::array kFanBelt = {First(T::TutorialFanBeltInfo), Read(T::TutorialFanBelt), Await("FanBeltComplete", 1),
                             Complete()};

// The arrow stays up while the first drag is awaited, so here the completing row must hide it.
const std::array kAirConditioning = [] {
    StationStep last = Complete();
    last.arrow = Arrow::Hidden;
    return std::array{First(T::TutorialAirConditioningInfo), Read(T::TutorialAirConditioning),
                      Pointing(Await("DragSpray", 1), Arrow::TopBar, {380, -180}, 0), last};
}();

// The station switch of each class.
template <class C>
void SetStation(bool on);

// A station that is not in the workshop is skipped. The switch is not kept for later, so one that
// appears afterwards starts with its own mCanUse.
template <>
void SetStation<TutorialToolbox>(bool on) {
    if (Toolbox* cabinet = Player::mToolbox.Get()) cabinet->mCanUse = on;
}
template <>
void SetStation<TutorialRepair>(bool on) {
    if (UnitRepair* bench = Player::mUnitRepair.Get()) bench->mCanUse = on;
}
template <>
void SetStation<TutorialVulcanization>(bool on) {
    if (Vulcanization* machine = Player::mVulcanization.Get()) machine->mCanUse = on;
}
template <>
void SetStation<TutorialComputer>(bool on) {
    if (ComputerGame* game = Player::mComputer.Get()) game->mCanUse = on;
}
template <>
void SetStation<TutorialFanBelt>(bool on) {
    if (FanBeltGame* game = Player::mFanBelt.Get()) game->mCanUse = on;
}
template <>
void SetStation<TutorialAirConditioning>(bool on) {
    if (AirConditioning* game = Player::mAirConditioning.Get()) game->mCanUse = on;
}

// A tap on either wrench set opens the cabinet: with their colliders off
// it cannot while the text explains.
void SetWrenches(bool on) {
    const ToolScrew* station = Player::mToolScrew.Get();
    if (station == nullptr) return;
    for (const auto* set : {station->mWrenchSet.Get(), station->mWrenchSocketSet.Get()}) {
        if (set == nullptr) continue;
        for (engine::Collider* collider : set->gameObject()->GetComponentsInChildren<engine::Collider>(true))
            collider->SetEnabled(on);
    }
}

// Null for Unchanged and Hidden as well as for a missing panel, so Apply leaves the arrow where it
// is in those cases.
engine::Transform* ArrowParent(Arrow arrow) {
    switch (arrow) {
        case Arrow::NavButton0:
            return Interface::mPanelTop ? Interface::mPanelTop->GetButtonPosition(0) : nullptr;
        case Arrow::RepairPanel:
            return Interface::mPanelLeftRepair ? Interface::mPanelLeftRepair->transform() : nullptr;
        case Arrow::TopBar:
            return Interface::mPanelTop ? Interface::mPanelTop->transform() : nullptr;
        case Arrow::Unchanged:
        case Arrow::Hidden:
            break;
    }
    return nullptr;
}

// Carries out one row. The text and place are set before the box is shown, so it does not appear
// with the previous page. Unset fields (-1, None, Unchanged) keep what earlier rows did, and a
// missing box does not stop the station or arrow from being switched.
template <class C>
void Apply(const StationStep& step) {
    PanelTutorial* box = Interface::mPanelTutorial.Get();
    if (step.station >= 0) SetStation<C>(step.station == 1);
    if (step.wrenches >= 0) SetWrenches(step.wrenches == 1);
    if (step.first) {
        Tutorial::PanelTopState(TopBarState::All(false));
        if (Interface::mPanelRightSingle) Interface::mPanelRightSingle->HideSilent();
        StationTutorialSteps::PanelLeftRepair(false);
    }
    if (step.text != T::None && box != nullptr) box->SetInfo(step.text, T::Continue);
    if (step.first && box != nullptr) box->SetPosition({0.0f, -50.0f});
    if (box != nullptr) {
        if (step.box == Box::Shown) box->Show();
        if (step.box == Box::Hidden) box->Hide();
    }
    if (step.first) Audio::PlayOneTime(SoundType::Popup);
    if (step.arrow == Arrow::Hidden) Interface::DisableArrow();
    if (engine::Transform* parent = ArrowParent(step.arrow)) Interface::EnableArrow(parent, step.at, step.angle);
}

}  // namespace

// These specializations must stand before Step and SetData are instantiated below, as the language
// requires. The spans point at tables that live as long as the program.
template <>
std::span<const StationStep> StationTutorialSteps::Steps<TutorialToolbox>() {
    return kToolbox;
}
template <>
std::span<const StationStep> StationTutorialSteps::Steps<TutorialVulcanization>() {
    return kVulcanization;
}
template <>
std::span<const StationStep> StationTutorialSteps::Steps<TutorialRepair>() {
    return kRepair;
}
template <>
std::span<const StationStep> StationTutorialSteps::Steps<TutorialComputer>() {
    return kComputer;
}
template <>
std::span<const StationStep> StationTutorialSteps::Steps<TutorialFanBelt>() {
    return kFanBelt;
}
template <>
std::span<const StationStep> StationTutorialSteps::Steps<TutorialAirConditioning>() {
    return kAirConditioning;
}

// Called once per frame for class C. A tap takes two calls: one records it in mNext, the next sees
// the match and moves on.
template <class C>
void StationTutorialSteps::Step() {
    if (!C::mActive) return;
    if (C::mState == -1) {
        C::mTimeStart += engine::Time::DeltaTime();
        if (C::mTimeStart < kStartWait) return;
        // Its station closed while it waited to begin: nothing to explain,
        // and nothing locked that its close would not hand back.
        if (!Player::mMiniGame) {
            C::Drop();
            return;
        }
        C::mState = 0;
        SetData<C>();
        return;
    }
    if (C::mNext == C::mContinue) {
        if (C::mContinue == kInputDown) Audio::PlayOneTime(SoundType::Tap);
        // Cleared before the next row is entered. The first two toolbox rows both await a tap, and
        // a leftover name would skip the second one.
        C::mNext.clear();
        ++C::mState;
        SetData<C>();
    } else if (GameInput::GetDown()) {
        C::SetNext(kInputDown);
    }
}

// Enters row mState. The awaited event is stored last, and a state outside the table applies
// nothing.
template <class C>
void StationTutorialSteps::SetData() {
    C::mContinue.clear();
    const auto steps = Steps<C>();
    if (C::mState < 0 || C::mState >= static_cast<int>(steps.size())) return;
    const StationStep& step = steps[static_cast<std::size_t>(C::mState)];
    if (step.complete) {
        // Applied before completing, so the station and wrench switches of the last row still take
        // effect.
        Apply<C>(step);
        CompleteTutorial<C>();
        return;
    }
    Apply<C>(step);
    C::mContinue = std::string(step.event);
}

void StationTutorialSteps::PanelLeftRepair(bool state) {
    // A missing panel or button is passed over without a word.
    if (const game::PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get())
        if (auto* button = ui::Find<engine::Button>(panel->transform(), "ButtonCoinsRepair"))
            button->SetInteractable(state);
}

// Undoes what the opening row locked, then marks the tutorial as done before Drop ends it.
template <class C>
void StationTutorialSteps::CompleteTutorial() {
    // A station still open (the cleaning game goes on after the first
    // drag) holds the navigation: its close hands the bar back.
    TutorialSteps::ReleaseTopBar();
    PanelLeftRepair(true);
    // Hidden already, but for a top-tier tyre job that ends early.
    if (Interface::mPanelTutorial) Interface::mPanelTutorial->Hide();
    C::Completed() = true;
    C::Drop();
}

// Each class gets its own instance of Step, working on that class's static state.
void StationTutorialSteps::Compose() {
    TutorialToolbox::onStep = Step<TutorialToolbox>;
    TutorialRepair::onStep = Step<TutorialRepair>;
    TutorialVulcanization::onStep = Step<TutorialVulcanization>;
    TutorialComputer::onStep = Step<TutorialComputer>;
    TutorialFanBelt::onStep = Step<TutorialFanBelt>;
    TutorialAirConditioning::onStep = Step<TutorialAirConditioning>;
}

// The body of Step is in this file, so other files can link only to the instances named here. A
// new station needs a line here, one in Compose, a Steps table and a SetStation.
template void StationTutorialSteps::Step<TutorialToolbox>();
template void StationTutorialSteps::Step<TutorialRepair>();
template void StationTutorialSteps::Step<TutorialVulcanization>();
template void StationTutorialSteps::Step<TutorialComputer>();
template void StationTutorialSteps::Step<TutorialFanBelt>();
template void StationTutorialSteps::Step<TutorialAirConditioning>();

}  // namespace game
