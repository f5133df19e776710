/*
 * Leads the player through a first order, from the offer to the finished car and the main screens.
 * The script is a table indexed by mState, and a row states only what it changes, so a control
 * keeps its setting until a later row or CompleteTutorial alters it. Step runs per frame: when
 * mNext equals mContinue it moves on and calls SetData, which applies switches, actions, box and
 * arrows, and stores the next awaited event last. Progress is kept in static members of Tutorial.
 * Init creates the objects and CompleteTutorial destroys them.
 */
#include "game/screens/TutorialSteps.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/catalogues/UnitData.h"
#include "game/core/Audio.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelReplace.h"
#include "game/orders/PanelService.h"
#include "game/orders/PanelStatistics.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBottom.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"
#include "game/workshop/Door.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/SideBars.h"
#include "game/workshop/Unit.h"

namespace game {

namespace {

using engine::Vector2;
using engine::Vector3;
using State = Tutorial::TutorialState;
using T = TranslateState;
using A = StepAction;

constexpr const char* kArrowPrefab = "Prefabs/TutorialArrow3D";
// The object the on-screen arrow leaves a list's mask for.
constexpr const char* kCanvas = "Canvas";
// Body-relative spots of the 3D arrow live under this path of the car.
constexpr const char* kCarBody = "Car_1/Body";
// Compared with a unit's whole object name, so it must match the car's objects exactly.
constexpr const char* kWindowOnDoor = "C1_O_Szyba1";
// Looked for inside a part's group name, so groups that merely contain it count as wheels too.
constexpr const char* kWheel = "Kolo";
// Seconds between the start and the first box.
constexpr float kStartWait = 0.5f;
// Seconds the WaitDetach step holds after the wheel is taken off, before the next text covers the
// view.
constexpr float kDetachWait = 1.0f;

// Event names are compared as plain text with mContinue. A misspelled one in a row would never
// match and the tutorial would stand still there.
constexpr std::string_view kInputDown = Tutorial::kInputDown;
constexpr std::string_view kTimeOff = Tutorial::kTimeOff;
constexpr std::string_view kButton = "Button";

ScreenArrow Point(ArrowTarget target, Vector2 position, float angle) {
    ScreenArrow arrow;
    arrow.kind = ScreenArrow::Kind::Shown;
    arrow.target = target;
    arrow.position = position;
    arrow.angle = angle;
    return arrow;
}
// The button number matters for NavButton alone, where FindTarget passes it to the top bar.
ScreenArrow Nav(int button, Vector2 position, float angle) {
    ScreenArrow arrow = Point(ArrowTarget::NavButton, position, angle);
    arrow.button = button;
    return arrow;
}
// For arrows on a tile inside a scrolling list, whose mask would cut them off. Once moved to the
// canvas the arrow no longer follows its tile, so the rows using this keep the list from scrolling
// while it shows.
ScreenArrow OutOfList(ArrowTarget target, Vector2 position, float angle) {
    ScreenArrow arrow = Point(target, position, angle);
    arrow.toCanvas = true;
    return arrow;
}
ScreenArrow ArrowHidden() {
    ScreenArrow arrow;
    arrow.kind = ScreenArrow::Kind::Hidden;
    return arrow;
}

// Position and rotation are relative to the car's body. The one scale value is spread over all
// three axes when the arrow is placed.
CarArrow Spot(Vector3 position, Vector3 rotation, float scale) {
    return {CarArrow::Kind::Shown, position, rotation, scale};
}
// Hides the 3D arrow. A row that says nothing about it has kind Unchanged instead, which leaves it
// where it is.
CarArrow SpotOff() {
    CarArrow arrow;
    arrow.kind = CarArrow::Kind::Off;
    return arrow;
}

// Only one of the top bar's buttons on.
TopBarState Only(bool TopBarState::*button) {
    // The member pointer lets a row name the field itself, as in Only(&TopBarState::order). This
    // relies on a default TopBarState having its flags off.
    TopBarState state;
    state.*button = true;
    return state;
}
constexpr TopBarState kAllOff = TopBarState::All(false);

// Starts a row with its state and awaited event. The builders are chained on this temporary and
// return a reference to it, and the finished row is copied into the table before the temporary
// ends.
TutorialStep Step(State state, std::string_view event = {}) {
    TutorialStep step;
    step.state = state;
    step.event = event;
    return step;
}

// The fifty steps, in play order. The English texts of the keys are in the
// text tables; where a row names no text, prompt, place or arrow the box
// and the arrows stay as the steps before left them.
std::array<TutorialStep, Tutorial::kStepCount> MakeSteps() {
    // A row runs by its place in this array, not by its state field: mState 3 is the fourth row,
    // Order. Rows must therefore stay in the order of the TutorialState values. Many come in
    // pairs: one explains with the car's touch off, so that the tap that closes the text does not
    // also hit the car, and the next hides the box and turns touch on for the real action. Moving
    // or removing one of a pair can leave the car without input.
    return {{
        Step(State::Welcome, kInputDown).Text(T::TutorialWelcome, T::Continue).Shown().At(0, -50).Do(A::PlayPopup),
        Step(State::MainInfo, kInputDown)
            .Text(T::TutorialMainInfo, T::Continue)
            .Arrow(Point(ArrowTarget::TopBar, {-160, 15}, 180)),
        Step(State::Orders, kButton)
            .Text(T::TutorialOrders, T::TutorialContinueOrders)
            .Arrow(Nav(PanelTop::Orders, {0, 10}, 180))
            .Top(Only(&TopBarState::order)),
        Step(State::Order, kButton)
            .Text(T::TutorialOrder, T::TutorialContinueOrder)
            .At(200, -70)
            .Arrow(Point(ArrowTarget::FirstOrderRow, {200, 380}, 270))
            .Do(A::OrderScrollOff)
            .Bottom(false, false),
        Step(State::Accept, "HidePanelOrder")
            .Hidden()
            .Arrow(Point(ArrowTarget::OfferOk, {0, -25}, 180))
            .Do(A::OrderScrollOn, A::OfferCancelOff),
        Step(State::ServiceStart, kInputDown)
            .Text(T::TutorialServiceStart, T::Continue)
            .At(0, -50)
            .Shown()
            .Arrow(ArrowHidden())
            .Do(A::OfferCancelOn, A::HideRightSingle)
            .Top(kAllOff),
        Step(State::SelectCar, "SelectCar")
            .Hidden()
            .Arrow(Spot({0, 0.9f, 0.3f}, {0, 0, 0}, 0.4f))
            .Do(A::OfferCancelOn, A::HideRightSingle)
            .Top(kAllOff),
        Step(State::AcceptStart, kButton)
            .Arrow(Point(ArrowTarget::QuestionOk, {0, 0}, 180))
            .Arrow(SpotOff())
            .Do(A::QuestionCancelOff),
        Step(State::ServiceDescription, kInputDown)
            .Text(T::TutorialServiceDescription, T::Continue)
            .Shown()
            .Arrow(Point(ArrowTarget::QuestionOk, {0, 0}, 180))
            .CarTouch(false)
            .Do(A::QuestionCancelOn)
            .Top(kAllOff)
            .Right(false, false, false),
        Step(State::OpenDoorInfo, kInputDown).Text(T::TutorialOpenDoor, T::Continue),
        Step(State::OpenDoor, "OpenDoor").Hidden().Arrow(Spot({1.1f, -0.1f, -0.2f}, {0, 0, 270}, 0.3f)).CarTouch(true),
        Step(State::SelectDashboardInfo, kInputDown)
            .Text(T::TutorialSelectDashboard, T::Continue)
            .Shown()
            .Arrow(SpotOff())
            .CarTouch(false),
        Step(State::SelectDashboard, "SelectGroup")
            .Hidden()
            .Arrow(Spot({0.35f, 0.25f, -0.1f}, {0, 270, 290}, 0.3f))
            .Group("W")
            .CarTouch(true),
        Step(State::BackDashboard, kButton)
            .Arrow(Point(ArrowTarget::RightBack, {50, 35}, 90))
            .Arrow(SpotOff())
            .Group("")
            .Doors(false)
            .Do(A::CloseWindowDoor, A::CollidersOffW),
        Step(State::SelectMaskInfo, kInputDown)
            .Text(T::TutorialSelectMask, T::Continue)
            .Shown()
            .Arrow(ArrowHidden())
            .CarTouch(false),
        Step(State::SelectMask, "SelectGroup")
            .Hidden()
            .Arrow(Spot({0, 0.4f, -1.5f}, {0, 0, 0}, 0.3f))
            .Group("S")
            .CarTouch(true),
        Step(State::BackMask, kButton)
            .Arrow(Point(ArrowTarget::RightBack, {50, 35}, 90))
            .Arrow(SpotOff())
            .Group("")
            .Do(A::CollidersOffS),
        Step(State::SelectChassisInfo, kInputDown)
            .Text(T::TutorialSelectChassis, T::Continue)
            .Shown()
            .Arrow(ArrowHidden())
            .CarTouch(false),
        Step(State::SelectChassis, "SelectGroup")
            .Hidden()
            .Arrow(Spot({0, -0.9f, 0}, {0, 0, 180}, 0.3f))
            .Group("P")
            .CarTouch(true),
        Step(State::BackChassis, kButton)
            .Arrow(Point(ArrowTarget::RightBack, {50, 35}, 90))
            .Arrow(SpotOff())
            .Group("")
            .Do(A::CollidersOffP),
        Step(State::WheelProblem, kInputDown)
            .Text(T::TutorialWheelProblem, T::Continue)
            .Shown()
            .Arrow(ArrowHidden())
            .CarTouch(false)
            .Do(A::CollidersOnWPS),
        Step(State::OrderInfo, kButton)
            .Text(T::TutorialOrderInfo, T::TutorialContinueService)
            .Arrow(Nav(PanelTop::Service, {-13, 10}, 180))
            .Top(Only(&TopBarState::service)),
        Step(State::CloseServicePanel, kButton)
            .Hidden()
            .Arrow(Point(ArrowTarget::BottomBack, {3, 50}, 0))
            .Bottom(true, false)
            .Service(false),
        Step(State::ServiceWheel, kInputDown)
            .Text(T::TutorialServiceWheel, T::Continue)
            .Shown()
            .Arrow(ArrowHidden())
            .Arrow(Spot({-0.903f, -0.421f, 1.121f}, {90, 270, 0}, 0.2f))
            .Top(kAllOff),
        // The 3D arrow of the step before stays.
        Step(State::SelectWheel, "SelectWheel").Hidden().Group("K4").CarTouch(true),
        Step(State::SelectCorrectWheel, kInputDown)
            .Text(T::TutorialWheelSelect, T::Continue)
            .Shown()
            .Arrow(SpotOff())
            .Left(false)
            .Right(false, false, false),
        Step(State::WheelDetach, "DetachWheel")
            .Text(T::TutorialWheelDetach, T::TutorialContinueDetach)
            .Arrow(Point(ArrowTarget::LeftRemove, {50, 67}, 270))
            .CarTouch(false)
            .Left(true),
        Step(State::WaitDetach, kTimeOff).Hidden().Arrow(ArrowHidden()).Do(A::StartTimer),
        Step(State::WheelDetached, kButton)
            .Text(T::TutorialWheelDetached, T::TutorialContinueDetached)
            .Shown()
            .Arrow(Point(ArrowTarget::RightDetached, {44, 67}, 90))
            .Do(A::StopTimer)
            .CarTouch(false)
            .Right(false, true, false),
        Step(State::WheelDetachedInfo, kInputDown)
            .Text(T::TutorialWheelDetachedInfo, T::Continue)
            .Arrow(ArrowHidden())
            .Detached(false, false, false, false),
        Step(State::ReplaceInfo, kInputDown).Text(T::TutorialWheelReplace, T::Continue),
        Step(State::SelectDestroyedWheel, "Select")
            .Hidden()
            .Arrow(OutOfList(ArrowTarget::DetachedFirstTile, {0, 0}, 180))
            .Detached(false, true, false, false),
        Step(State::ButtonReplace, kButton)
            .Arrow(Point(ArrowTarget::DetachedReplace, {0, 0}, 180))
            .Detached(false, false, false, false),
        // A tile pressed while this text shows would replace before the
        // next step awaits it: every tile waits for that step.
        Step(State::ChooseWheelInfo, kInputDown)
            .Text(T::TutorialChooseWheel, T::Continue)
            .Shown()
            .Do(A::PickerTilesOff, A::PickerLocked),
        // Out of the list too, or the next tile would draw over its shaft.
        Step(State::ChooseWheel, kButton).Hidden().Arrow(OutOfList(ArrowTarget::ReplaceWheel, {120, 95}, 270)),
        Step(State::WheelRepaired, kButton)
            .Text(T::TutorialWheelRepaired, T::TutorialContinueAttach)
            .Shown()
            .Arrow(Point(ArrowTarget::DetachedAttach, {0, 0}, 180))
            .Do(A::PickerFree),
        Step(State::ServiceComplete, kInputDown)
            .At(0, -50)
            .Text(T::TutorialServiceComplete, T::Continue)
            .Do(A::WholeCar)
            .End(false)
            .Top(kAllOff),
        Step(State::AcceptComplete, kButton).Hidden().Arrow(Point(ArrowTarget::EndOk, {75, 30}, 270)).End(true),
        Step(State::ServiceNext, kInputDown).Text(T::TutorialServiceNext, T::Continue).Shown(),
        Step(State::ServiceImportant, kInputDown).Text(T::TutorialServiceImportant, T::Continue),
        Step(State::Tasks, kButton)
            .Text(T::TutorialTasks, T::TutorialContinueTasks)
            .Arrow(Nav(PanelTop::Tasks, {0, 10}, 180))
            .Top(Only(&TopBarState::task)),
        Step(State::TasksCoins, kInputDown)
            .At(0, -50)
            .Text(T::TutorialTasksCoins, T::Continue)
            .TextWP(T::TutorialTasksCoinsWP)
            .Arrow(ArrowHidden())
            .Bottom(false, false),
        Step(State::BackTask, kButton).Hidden().Arrow(Point(ArrowTarget::BottomBack, {3, 50}, 0)).Bottom(true, false),
        Step(State::Statictics, kButton)
            .At(0, -50)
            .Text(T::TutorialStatistics, T::TutorialContinueStatistics)
            .Shown()
            .Arrow(Point(ArrowTarget::TopBar, {-160, 15}, 180))
            .Top(Only(&TopBarState::statistics)),
        Step(State::BackStatictics, kButton)
            .Hidden()
            .Arrow(Point(ArrowTarget::BottomBack, {3, 50}, 0))
            .Statistics(false),
        Step(State::Auctions, kInputDown)
            .Text(T::TutorialAuctions, T::Continue)
            .Shown()
            .Arrow(Nav(PanelTop::Auctions, {0, 10}, 180))
            .Top(kAllOff),
        Step(State::Parking, kInputDown)
            .Text(T::TutorialParking, T::Continue)
            .Shown()
            .Arrow(Nav(PanelTop::Parking, {0, 10}, 180)),
        Step(State::Level, kInputDown)
            .Text(T::TutorialLevel, T::Continue)
            .Shown()
            .Arrow(Nav(PanelTop::Workshop, {0, 10}, 180)),
        Step(State::CompleteTutorial, kInputDown).Text(T::TutorialComplete, T::Continue).Shown().Arrow(ArrowHidden()),
        Step(State::TapToEnd).Do(A::Complete),
    }};
}

// Gives null for a missing panel as well as a missing child. The switch helpers below accept null,
// so a row can address a screen that is not there. The switch is then lost, since a row is applied
// just once.
template <class T>
T* Child(const engine::Component* panel, std::string_view path) {
    return panel != nullptr ? ui::Find<T>(panel->transform(), path) : nullptr;
}

engine::Transform* ChildTransform(const engine::Component* panel, std::string_view path) {
    return Child<engine::Transform>(panel, path);
}

// Switched off: taps are ignored, the look stays.
void SwitchButton(engine::Behaviour* button, bool on) {
    if (button != nullptr) button->SetEnabled(on);
}

// Greyed or not.
void Grey(engine::Selectable* control, bool on) {
    if (control != nullptr) control->SetInteractable(on);
}

// The order list, the detached parts and the picker each keep their scroll area in a child named
// "Items".
void SwitchScroll(const engine::Component* panel, bool on) {
    SwitchButton(Child<engine::ScrollRect>(panel, "Items"), on);
}

// The parts of the car in the workshop whose object sits under the group.
void SetGroupColliders(std::string_view group, bool on) {
    Car* car = Player::mCar.Get();
    if (car == nullptr) return;
    for (Unit* unit : car->mUnits) {
        if (unit == nullptr) continue;
        // Only the direct parent's name is compared, so a unit nested deeper under the group is
        // left as it was.
        const engine::Transform* parent = unit->transform()->Parent();
        if (parent != nullptr && parent->Name() == group) unit->SetCollider(on);
    }
}

// Reaches the door through its window: the unit with the window's name is looked up in the car,
// and its parent is the object that carries the Door. A window whose parent has no Door changes
// nothing.
void CloseWindowDoor() {
    Car* car = Player::mCar.Get();
    if (car == nullptr) return;
    for (Unit* unit : car->mUnits) {
        if (unit == nullptr || unit->gameObject()->Name() != kWindowOnDoor) continue;
        if (engine::Transform* parent = unit->transform()->Parent())
            if (Door* door = parent->gameObject()->GetComponent<Door>()) door->CloseTutorial();
    }
}

// Moves the picker's tiles sideways until the tile stands in the middle of
// the list's view, or as near as the list's ends allow.
void ShowInPicker(engine::Transform* tile) {
    const PanelReplace* picker = Interface::mPanelReplace.Get();
    engine::RectTransform* content = picker != nullptr ? picker->mItemsContent.Get() : nullptr;
    const engine::RectTransform* view = picker != nullptr ? picker->mItemsScroll.Get() : nullptr;
    auto* rect = dynamic_cast<engine::RectTransform*>(tile);
    if (content == nullptr || view == nullptr || rect == nullptr) return;
    const engine::Rect shown = view->WorldRect();
    const engine::Rect all = content->WorldRect();
    // The distance that would centre the tile, then held within the list's ends. With a view from
    // 0 to 400, tiles from 0 to 1000 and a tile centred at 900, it starts as -700. The first limit
    // is 0 and changes nothing, the second is 400 - 1000 = -600, so the list moves by -600 and the
    // tile ends up at 300.
    float by = shown.center().x - rect->WorldRect().center().x;
    // Never past the first tile's left or the last one's right.
    by = std::min(by, shown.x - all.x);
    by = std::max(by, shown.xMax() - all.xMax());
    // A list narrower than its view has nothing to scroll, and the two limits above would
    // contradict each other and push it to the right edge.
    if (all.width <= shown.width) return;
    // The distance was measured in world units but the anchored position is in local ones: at
    // scale 2, a world move of -600 is -300 here. A zero scale counts as 1 to avoid dividing by
    // it.
    const float scale = content->LossyScale().x != 0.0f ? content->LossyScale().x : 1.0f;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(by / scale, 0.0f));
    // Speed left over from an earlier swipe would carry the tiles on, away from the arrow.
    if (auto* scroll = Child<engine::ScrollRect>(picker, "Items")) scroll->SetVelocity(Vector2(0.0f));
}

// Looks up the row by mState, and gives null during the start wait, when mState is still -1, and
// beyond the last row.
const TutorialStep* CurrentStep() {
    const int state = Tutorial::mState;
    if (state < 0 || state >= Tutorial::kStepCount) return nullptr;
    return &TutorialSteps::Steps()[static_cast<std::size_t>(state)];
}

}  // namespace

// The table's builders ----------------------------------------------------------------

TutorialStep& TutorialStep::Text(TranslateState key, TranslateState promptKey) {
    text = key;
    prompt = promptKey;
    return *this;
}
// Replaces the normal text on Windows Phone. The prompt stays the one given to Text.
TutorialStep& TutorialStep::TextWP(TranslateState key) {
    textWP = key;
    return *this;
}
TutorialStep& TutorialStep::At(float x, float y) {
    at = Vector2(x, y);
    return *this;
}
TutorialStep& TutorialStep::Shown() {
    box = BoxShow::Shown;
    return *this;
}
TutorialStep& TutorialStep::Hidden() {
    box = BoxShow::Hidden;
    return *this;
}
TutorialStep& TutorialStep::Arrow(const ScreenArrow& screenArrow) {
    arrow = screenArrow;
    return *this;
}
// The argument's type chooses the arrow: this overload sets the one on the car, the other the one
// on the screen. A row may call both, as BackDashboard does to point at a button and clear the
// car.
TutorialStep& TutorialStep::Arrow(const CarArrow& carArrow) {
    arrow3D = carArrow;
    return *this;
}
TutorialStep& TutorialStep::Top(const TopBarState& buttons) {
    top = buttons;
    return *this;
}
TutorialStep& TutorialStep::Bottom(bool back, bool home) {
    bottom = std::array{back, home};
    return *this;
}
// The order of the values here is the order ApplySwitches reads them back in, so change both
// together.
TutorialStep& TutorialStep::Right(bool back, bool detachedButton, bool del) {
    right = std::array{back, detachedButton, del};
    return *this;
}
TutorialStep& TutorialStep::Left(bool remove) {
    left = remove;
    return *this;
}
TutorialStep& TutorialStep::Service(bool coins) {
    service = coins;
    return *this;
}
TutorialStep& TutorialStep::Detached(bool scroll, bool firstTile, bool cancel, bool attachAll) {
    detached = std::array{scroll, firstTile, cancel, attachAll};
    return *this;
}
TutorialStep& TutorialStep::End(bool ok) {
    end = ok;
    return *this;
}
TutorialStep& TutorialStep::Statistics(bool tiles) {
    statistics = tiles;
    return *this;
}
TutorialStep& TutorialStep::Group(std::string_view name) {
    group = name;
    return *this;
}
TutorialStep& TutorialStep::CarTouch(bool on) {
    carTouch = on;
    return *this;
}
TutorialStep& TutorialStep::Doors(bool on) {
    doors = on;
    return *this;
}
// Sets the whole list, so a second call on the same row replaces the first. The actions run in the
// order given.
TutorialStep& TutorialStep::Do(StepAction first, StepAction second, StepAction third) {
    actions = {first, second, third};
    return *this;
}

const std::array<TutorialStep, Tutorial::kStepCount>& TutorialSteps::Steps() {
    // Built on the first call and kept to the end of the program, so the pointers CurrentStep
    // hands out remain valid.
    static const std::array<TutorialStep, Tutorial::kStepCount> steps = MakeSteps();
    return steps;
}

// Start and the per-frame step -----------------------------------------------------

void TutorialSteps::Init() {
    // A player who has finished the tutorial gets no tutorial object and no arrow.
    if (Player::mTutorial) return;
    // CompleteTutorial finds this object again by the same name, so the two must agree.
    engine::GameObject* go = engine::GameObject::Create("Tutorial");
    Tutorial::mTutorial = go->AddComponent<Tutorial>();
    engine::GameObject* arrow = engine::Instantiate(engine::Resources::Load<engine::Prefab>(kArrowPrefab));
    if (arrow != nullptr) {
        arrow->SetActive(false);
        std::string name = arrow->Name();
        // Cuts the name from the marker to its end: "TutorialArrow3D(Clone)" becomes
        // "TutorialArrow3D".
        if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        arrow->SetName(name);
    } else {
        engine::Log::Info(std::string("Tutorial: no ") + kArrowPrefab);
    }
    // May be null when the prefab could not be made. The functions for the 3D arrow test for that,
    // so the tutorial goes on without it.
    Tutorial::mTutorialArrow3D = arrow;
    Tutorial::mActive = true;
}

// Called once per frame. It handles the start wait, then the awaited event or a new tap, then the
// timer, and last an arrow still waiting for its target.
void TutorialSteps::Step() {
    const float delta = engine::Time::DeltaTime();
    if (Tutorial::mState == -1) {
        Tutorial::mTimeStart += delta;
        if (Tutorial::mTimeStart >= kStartWait) {
            // SetData reads mNextState, not mState, so the first entry counts on mNextState
            // already naming the first step. Later moves set both.
            Tutorial::mState = 0;
            SetData();
        }
        return;
    }
    // An event counts when its name is the awaited one. A tap while "SelectCar" is awaited does
    // not match and moves nothing.
    if (Tutorial::mNext == Tutorial::mContinue) {
        if (Tutorial::mContinue == kInputDown) Audio::PlayOneTime(SoundType::Tap);
        // Cleared before the next row is entered. Orders and Order both await "Button", so a name
        // left standing would let one press pass through both.
        Tutorial::mNext.clear();
        ++Tutorial::mState;
        Tutorial::mNextState = static_cast<State>(Tutorial::mState);
        SetData();
    } else if (GameInput::GetDown()) {
        // Recorded now and acted on in the next call. This branch is not reached in the call that
        // enters a step, so the press that ended one step cannot end the next as well.
        Tutorial::SetNext(kInputDown);
    }
    if (Tutorial::mTimer) {
        // The countdown begins in the very call that starts the timer. With frames of 0.25 s, one
        // second reads 0.75, 0.5, 0.25 and 0, which is not yet below zero. The fifth call reports
        // the timeout and the sixth moves on.
        Tutorial::mWaitTime -= delta;
        // Reported every frame once run out, until a step stops the timer.
        if (Tutorial::mWaitTime < 0.0f) Tutorial::SetNext(kTimeOff);
    }
    // An arrow whose target did not exist when its step began (the order
    // list before its first row) goes there once it does.
    if (Tutorial::mActive) PlaceArrow();
}

// Enters the row of mNextState. The order matters: controls are switched before the box invites a
// press, and the arrows come after the actions, since finding the picker's target changes tiles
// that an action may have greyed.
void TutorialSteps::SetData() {
    Tutorial::mContinue.clear();
    const int index = static_cast<int>(Tutorial::mNextState);
    // Outside the table nothing is applied and no event is awaited.
    if (index < 0 || index >= Tutorial::kStepCount) return;
    const TutorialStep& step = Steps()[static_cast<std::size_t>(index)];
    ApplySwitches(step);
    // The last row's action ends the whole tutorial in the middle of this function. That row names
    // no box or arrow change, so the calls after it leave the released screen alone.
    for (StepAction action : step.actions) Run(action);
    ApplyBox(step);
    ApplyArrows(step);
    // Stored last, so a row awaits its event only once everything in it has been applied.
    Tutorial::mContinue = std::string(step.event);
}

// The text and place are set before the box is shown. A row without text keeps the old one, so a
// box that was hidden can return at a new place with the same words.
void TutorialSteps::ApplyBox(const TutorialStep& step) {
    PanelTutorial* box = Interface::mPanelTutorial.Get();
    if (box == nullptr) return;
    if (step.text != T::None) {
        const T text = Helper::IsWindowsPhone() && step.textWP != T::None ? step.textWP : step.text;
        box->SetInfo(text, step.prompt);
    }
    if (step.at) box->SetPosition(*step.at);
    if (step.box == BoxShow::Shown) box->Show();
    if (step.box == BoxShow::Hidden) box->Hide();
}

// The two arrows are handled apart: a row can move one and leave the other, as SelectWheel does
// when it keeps the arrow on the car from the step before.
void TutorialSteps::ApplyArrows(const TutorialStep& step) {
    switch (step.arrow.kind) {
        case ScreenArrow::Kind::Unchanged:
            break;
        case ScreenArrow::Kind::Hidden:
            Interface::DisableArrow();
            break;
        case ScreenArrow::Kind::Shown:
            // Until its target exists the arrow waits hidden (PlaceArrow).
            Interface::DisableArrow();
            // PlaceArrow ignores an arrow that is already showing, so without the hiding just
            // above it would stay on the previous step's target.
            PlaceArrow();
            break;
    }
    switch (step.arrow3D.kind) {
        case CarArrow::Kind::Unchanged:
            break;
        case CarArrow::Kind::Off:
            DisableeArrow3D();
            break;
        case CarArrow::Kind::Shown:
            if (engine::GameObject* body = engine::GameObject::Find(kCarBody))
                EnableArrow3D(body->transform(), step.arrow3D.position, step.arrow3D.rotation,
                              Vector3(step.arrow3D.scale));
            else
                engine::Log::Info(std::string("Tutorial: no ") + kCarBody);
            break;
    }
}

// Puts the screen arrow on the current step's target if it is not showing yet. It is called on
// entering a step and again every frame, and returns early once the arrow is up. A step whose
// arrow is Unchanged does not take over a wait the step before left unfinished.
void TutorialSteps::PlaceArrow() {
    const TutorialStep* step = CurrentStep();
    engine::RectTransform* arrow = Interface::mTutorialArrow.Get();
    if (step == nullptr || arrow == nullptr || step->arrow.kind != ScreenArrow::Kind::Shown ||
        arrow->gameObject()->ActiveSelf())
        return;
    engine::Transform* target = FindTarget(step->arrow);
    // The target is not there yet, so the arrow stays hidden and the next frame tries again.
    if (target == nullptr) return;
    // The picker cannot be scrolled sideways while the tutorial chooses
    // for the player: the tile it points at is brought into view.
    if (step->arrow.target == ArrowTarget::ReplaceWheel) ShowInPicker(target);
    // Comes after the list has been moved: an arrow that is then taken to the canvas would
    // otherwise be left at the tile's old place.
    Interface::EnableArrow(target, step->arrow.position, step->arrow.angle);
    // Done last, because EnableArrow hangs the arrow on its target and so would put it back under
    // the mask. With no canvas found it stays on the tile.
    if (step->arrow.toCanvas)
        if (engine::GameObject* canvas = engine::GameObject::Find(kCanvas)) arrow->SetParent(canvas->transform(), true);
}

// Switches what the row names. An unset value means leave it alone, which is not the same as
// false, so each one is tested for being set before it is read.
void TutorialSteps::ApplySwitches(const TutorialStep& step) {
    if (step.top) PanelTopState(*step.top);
    if (step.bottom) PanelBottomState((*step.bottom)[0], (*step.bottom)[1]);
    if (step.right) PanelRight((*step.right)[0], (*step.right)[1], (*step.right)[2]);
    if (step.left) PanelLeft(*step.left);
    if (step.service) PanelService(*step.service);
    if (step.detached) {
        const auto& d = *step.detached;
        PanelDetached(d[0], d[1], d[2], d[3]);
    }
    if (step.end) PanelEnd(*step.end);
    if (step.statistics) PanelStaticticsState(*step.statistics);
    if (step.group) Tutorial::mGroup = std::string(*step.group);
    // This one needs a car at this moment. The group and door switches are static and hold without
    // one, but with no car the touch setting is dropped.
    if (step.carTouch)
        if (Car* car = Player::mCar.Get()) car->mInputEnabled = *step.carTouch;
    if (step.doors) Tutorial::mDoorEnabled = *step.doors;
}

// Carries out one action of a row. On and off pairs share a case, and the comparison with the "on"
// member gives the flag.
void TutorialSteps::Run(StepAction action) {
    switch (action) {
        case A::None:
            break;
        case A::PlayPopup:
            Audio::PlayOneTime(SoundType::Popup);
            break;
        case A::OrderScrollOff:
        case A::OrderScrollOn:
            SwitchScroll(Interface::mPanelOrders.Get(), action == A::OrderScrollOn);
            break;
        case A::OfferCancelOff:
        case A::OfferCancelOn:
            Grey(Child<engine::Button>(Interface::mPanelStartOrder.Get(), "ButtonCancel"), action == A::OfferCancelOn);
            break;
        case A::HideRightSingle:
            if (Interface::mPanelRightSingle) Interface::mPanelRightSingle->HideTutorial();
            break;
        case A::QuestionCancelOff:
        case A::QuestionCancelOn:
            Grey(Child<engine::Button>(Interface::mPanelQuestion.Get(), "ButtonCancel"), action == A::QuestionCancelOn);
            break;
        case A::CloseWindowDoor:
            CloseWindowDoor();
            break;
        case A::CollidersOffW:
            SetGroupColliders("W", false);
            break;
        case A::CollidersOffS:
            SetGroupColliders("S", false);
            break;
        case A::CollidersOffP:
            SetGroupColliders("P", false);
            break;
        case A::CollidersOnWPS:
            // Undoes BackDashboard, BackMask and BackChassis, which each put one finished group
            // out of reach so that the player could not open it again.
            for (std::string_view group : {"W", "P", "S"}) SetGroupColliders(group, true);
            break;
        case A::StartTimer:
            // Runs until a StopTimer action. The timeout is reported again each frame, so the step
            // that follows has to stop it.
            Tutorial::mTimer = true;
            Tutorial::mWaitTime = kDetachWait;
            break;
        case A::StopTimer:
            Tutorial::mTimer = false;
            break;
        case A::PickerTilesOff:
            // Greys the tiles that exist now. GetReplaceItem enables the wheels again when the
            // next step looks for its arrow's target.
            if (PanelReplace* picker = Interface::mPanelReplace.Get())
                for (auto& item : picker->mItems)
                    if (item) Grey(item->mButton.Get(), false);
            break;
        case A::PickerLocked:
        case A::PickerFree: {
            const bool free = action == A::PickerFree;
            PanelReplace* picker = Interface::mPanelReplace.Get();
            // Locked, the picker can neither be cancelled nor scrolled sideways, which leaves
            // choosing a tile as the way on. PickerFree lifts both.
            SwitchButton(Child<engine::Button>(picker, "Cancel"), free);
            if (auto* scroll = Child<engine::ScrollRect>(picker, "Items")) scroll->horizontal = free;
            break;
        }
        case A::WholeCar:
            // With no car in the workshop there is no car view to go back to.
            if (Car* car = Player::mCar.Get()) car->ShowBody();
            break;
        case A::Complete:
            CompleteTutorial();
            break;
    }
}

// Targets ------------------------------------------------------------------------------

engine::Transform* TutorialSteps::FindTarget(const ScreenArrow& arrow) {
    // Null means that the target is not there now, and PlaceArrow then asks again each frame. The
    // lookups must therefore bear being repeated.
    switch (arrow.target) {
        case ArrowTarget::TopBar:
            return Interface::mPanelTop ? Interface::mPanelTop->transform() : nullptr;
        case ArrowTarget::NavButton:
            return Interface::mPanelTop ? Interface::mPanelTop->GetButtonPosition(arrow.button) : nullptr;
        case ArrowTarget::FirstOrderRow: {
            PanelOrders* list = Interface::mPanelOrders.Get();
            // The list may be open before its first row has been made, so both an empty list and
            // an empty first entry count as not there yet.
            if (list == nullptr || list->mItems.empty() || !list->mItems.front()) return nullptr;
            return list->mItems.front()->transform();
        }
        case ArrowTarget::OfferOk: {
            engine::Transform* ok = ChildTransform(Interface::mPanelStartOrder.Get(), "ButtonOk");
            // The arrow hangs on the button's first child, not on the button, so a button without
            // children gives no target.
            return ok != nullptr && ok->ChildCount() > 0 ? ok->GetChild(0) : nullptr;
        }
        case ArrowTarget::QuestionOk:
            return ChildTransform(Interface::mPanelQuestion.Get(), "ButtonOk");
        case ArrowTarget::RightBack:
            return ChildTransform(Interface::mPanelRight.Get(), "ButtonBack");
        case ArrowTarget::RightDetached:
            return ChildTransform(Interface::mPanelRight.Get(), "ButtonDetached");
        case ArrowTarget::LeftRemove:
            return ChildTransform(Interface::mPanelLeft.Get(), "ButtonRemove");
        case ArrowTarget::BottomBack:
            return ChildTransform(Interface::mPanelBottom.Get(), "ButtonBack");
        case ArrowTarget::DetachedFirstTile: {
            const game::PanelDetached* screen = Interface::mPanelDetached.Get();
            engine::Transform* content = screen != nullptr ? screen->mItemsContent.Get() : nullptr;
            return content != nullptr && content->ChildCount() > 0 ? content->GetChild(0) : nullptr;
        }
        case ArrowTarget::DetachedReplace:
            return ChildTransform(Interface::mPanelDetached.Get(), "Replace");
        case ArrowTarget::DetachedAttach:
            return ChildTransform(Interface::mPanelDetached.Get(), "Attach");
        case ArrowTarget::ReplaceWheel:
            // More than a lookup: it also decides which of the picker's tiles can be pressed.
            return GetReplaceItem();
        case ArrowTarget::EndOk:
            return ChildTransform(Interface::mPanelEndOrder.Get(), "ButtonOk");
    }
    return nullptr;
}

// The controls a step switches -------------------------------------------------------------

void TutorialSteps::PanelTopState(const TopBarState& state) {
    // Sets the complete bar, not just what differs: a flag left false in the state switches its
    // button off.
    PanelTop* top = Interface::mPanelTop.Get();
    if (top == nullptr) return;
    top->SetTopButton(state.statistics);
    top->SetCoinButton(state.coins);
    // The place in this array is the button number given to SetButton, so it has to follow the
    // numbering of PanelTop. If kButtonCount grew, the added entries would be false and their
    // buttons would stay off.
    const std::array<bool, PanelTop::kButtonCount> buttons{state.options, state.workshop, state.task,   state.order,
                                                           state.auction, state.parking,  state.service};
    for (int i = 0; i < PanelTop::kButtonCount; ++i) top->SetButton(i, buttons[static_cast<std::size_t>(i)]);
}

void TutorialSteps::ReleaseTopBar() {
    const PanelTop* top = Interface::mPanelTop.Get();
    if (top == nullptr) return;
    // A station still open holds the navigation: its close hands it back.
    TopBarState state = TopBarState::All(top->mBlockForce == 0);
    // The service button also needs the bar's own permission. With mBlockForce 0 and
    // mServiceEnabled false, the rest of the bar comes on and service stays off. With mBlockForce
    // 1 the whole bar stays off.
    state.service = state.service && top->mServiceEnabled;
    PanelTopState(state);
}

void TutorialSteps::PanelBottomState(bool back, bool home) {
    PanelBottom* bottom = Interface::mPanelBottom.Get();
    if (bottom == nullptr) return;
    // These two are greyed, so the player sees that they are locked. The side panels' buttons go
    // through SwitchButton and keep their look.
    Grey(bottom->mBack.Get(), back);
    Grey(bottom->mHome.Get(), home);
}

// Sets the three buttons together, so a row that wants one of them on must also say what happens
// to the others: WheelDetached passes false, true, false.
void TutorialSteps::PanelRight(bool back, bool detached, bool del) {
    const game::PanelRight* bar = Interface::mPanelRight.Get();
    SwitchButton(Child<engine::Button>(bar, "ButtonBack"), back);
    SwitchButton(Child<engine::Button>(bar, "ButtonDetached"), detached);
    SwitchButton(Child<engine::Button>(bar, "ButtonDelete"), del);
}

void TutorialSteps::PanelLeft(bool detach) {
    SwitchButton(Child<engine::Button>(Interface::mPanelLeft.Get(), "ButtonRemove"), detach);
}

void TutorialSteps::PanelService(bool btnCoins) {
    const game::PanelService* screen = Interface::mPanelService.Get();
    // One flag covers both the coins button and the wheel service. CloseServicePanel greys them so
    // that going back is what remains to be done there.
    Grey(Child<engine::Button>(screen, "Coins"), btnCoins);
    Grey(Child<engine::Button>(screen, "Services/Wheel"), btnCoins);
}

void TutorialSteps::PanelDetached(bool scroll, bool itemActive, bool cancel, bool coins) {
    const game::PanelDetached* screen = Interface::mPanelDetached.Get();
    if (screen == nullptr) return;
    SwitchScroll(screen, scroll);
    // Switches the first tile alone and leaves the others as they are. It is the same child the
    // DetachedFirstTile arrow points at, so the two must go on choosing alike. An empty list is
    // skipped.
    if (engine::Transform* content = screen->mItemsContent.Get(); content != nullptr && content->ChildCount() > 0)
        Grey(content->GetChild(0)->gameObject()->GetComponent<engine::Button>(), itemActive);
    SwitchButton(Child<engine::Button>(screen, "Cancel"), cancel);
    // The last flag is called coins here, but what it switches is the AttachAll button.
    SwitchButton(Child<engine::Button>(screen, "AttachAll"), coins);
}

void TutorialSteps::PanelEnd(bool buttonOk) {
    // Greyed while the ServiceComplete text is up and freed by AcceptComplete, so the order cannot
    // be closed before the text has been read.
    Grey(Child<engine::Button>(Interface::mPanelEndOrder.Get(), "ButtonOk"), buttonOk);
}

void TutorialSteps::PanelStaticticsState(bool buttons) {
    const PanelStatistics* screen = Interface::mPanelStatistics.Get();
    if (screen == nullptr) return;
    // Reaches the tiles that exist at the time of the call. Tiles made later keep their own state.
    for (const auto& item : screen->mItems)
        if (item) Grey(item->mButton.Get(), buttons);
}

// The 3D arrow -------------------------------------------------------------------------------

void TutorialSteps::EnableArrow3D(engine::Transform* parent, Vector3 localPos, Vector3 localRot, Vector3 scale) {
    engine::GameObject* arrow = Tutorial::mTutorialArrow3D.Get();
    if (arrow == nullptr) return;
    engine::Transform* t = arrow->transform();
    // The parent is set first, since the local values below are measured from it. The arrow is
    // switched on last, so it never shows at its former place.
    t->SetParent(parent, true);
    t->SetLocalPosition(localPos);
    t->SetLocalEulerAngles(localRot);
    t->SetLocalScale(scale);
    arrow->SetActive(true);
}

void TutorialSteps::DisableeArrow3D() {
    engine::GameObject* arrow = Tutorial::mTutorialArrow3D.Get();
    if (arrow == nullptr) return;
    arrow->SetActive(false);
    // Taken off the car as well as hidden, so that the arrow is no part of the car's body between
    // uses.
    arrow->transform()->SetParent(nullptr, true);
}

// Enables the wheel tiles, greys the rest and returns the last wheel as the arrow's target. With
// tiles of another part, wheel and wheel, both wheels can be pressed and the arrow goes to the
// third tile. Without a wheel every tile is greyed and the result is null, so PlaceArrow calls
// this again in the next frame.
engine::Transform* TutorialSteps::GetReplaceItem() {
    PanelReplace* picker = Interface::mPanelReplace.Get();
    if (picker == nullptr) return nullptr;
    engine::Transform* last = nullptr;
    for (auto& item : picker->mItems) {
        if (!item) continue;
        // A tile with no unit data counts as no wheel and is greyed.
        const bool wheel = item->mUnitData != nullptr && engine::Contains(item->mUnitData->mPartGroup, kWheel);
        Grey(item->mButton.Get(), wheel);
        if (wheel) last = item->transform();
    }
    return last;
}

// Completion ---------------------------------------------------------------------------------

void TutorialSteps::CompleteTutorial() {
    // Releases what the steps may have locked, whichever rows ran last. Each call copes with a
    // panel that is not there.
    if (Interface::mPanelTutorial) Interface::mPanelTutorial->Hide();
    // From now on Init returns at once, so the tutorial is not started again for this player.
    Player::mTutorial = true;
    ReleaseTopBar();
    PanelBottomState(true, true);
    PanelRight(true, true, true);
    PanelLeft(true);
    PanelDetached(true, true, true, true);
    PanelEnd(true);
    PanelStaticticsState(true);
    PanelService(true);
    Interface::DisableArrow();
    // The leftover tutorial offer; a list that holds something else keeps it.
    if (!Order::mList.empty() && Interface::mPanelOrders) {
        Order* first = Order::mList.front().get();
        if (first != nullptr && first->mTutorial) Interface::mPanelOrders->Remove(first);
    }
    Tutorial::mDoorEnabled = true;
    // Step is still running at this point, because the last row gets here through SetData and Run.
    // It tests this flag before it goes near the arrow again.
    Tutorial::mActive = false;
    if (engine::GameObject* go = engine::GameObject::Find("Tutorial")) engine::Destroy(go);
    // The arrow is an object of its own, not a child of the Tutorial object, so it has to be
    // destroyed separately.
    if (engine::GameObject* arrow = Tutorial::mTutorialArrow3D.Get()) engine::Destroy(arrow);
}

}  // namespace game
