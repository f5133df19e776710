/*
 * Plays the guided tutorial as a loop over a table of expected steps. PlayTo takes the row at
 * index Tutorial::mState, has Check compare the live game with it, calls the optional hook, has
 * Answer give the player's input, and then steps the world until the state moves on. Start must
 * come first, since it builds the world that the taps, lookups and frame steps dereference. What
 * the game shows is read through static members of Interface, Player and Tutorial, so the old
 * world is dropped and the game reset before a new world is made.
 */
#pragma once
// The guided tutorial as a new player plays it, shared by its end-to-end
// test and its pictures: a fresh start in a world of its own, the table
// of what each step shows and allows (written from the script), and the
// pointer input that answers each step.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/catalogues/UnitData.h"
#include "game/core/Data.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/Order.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelReplace.h"
#include "game/orders/PanelService.h"
#include "game/orders/PanelStatistics.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBottom.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/Car.h"
#include "game/workshop/Door.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/SideBars.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/support/GameStart.h"
#include "tests/support/Gestures.h"
#include "tests/support/Lookups.h"
#include "tests/support/ObjectTap.h"
#include "tests/support/ServicePlay.h"
#include "tests/support/UiTap.h"

namespace game::test::tutorial {

using State = Tutorial::TutorialState;
using T = TranslateState;

// Where the on-screen arrow hangs: a path under the canvas, or one of the
// parents that only the game's state names.
enum class At { None, Path, FirstOrderRow, OfferOkChild, LastWheelTile };
// The path counts in two cases: At::Path compares it with the end of the parent's path, and the
// value "Canvas" switches off the test of the arrow's tip, because the canvas is not the control
// being pointed at. FirstOrderRow and OfferOkChild leave it empty and find their parent from the
// game's own objects.
struct ArrowAt {
    At at = At::None;
    // A view owns no characters, so the text must outlive the row; the table passes string
    // literals.
    std::string_view path;
};
constexpr ArrowAt kNone{};
constexpr ArrowAt P(std::string_view path) { return {At::Path, path}; }

// Nine top-bar buttons: statistics, coins, options, workshop, tasks,
// orders, auctions, parking, service.
using Top = std::array<bool, 9>;
// Empty braces value-initialise the array, so all nine flags are false.
constexpr Top kAllOff{};
// Only(5) starts from nine false flags and sets index 5, the orders button. The index must lie in
// 0 to 8, because operator[] does no bounds check.
constexpr Top Only(int i) {
    Top top{};
    top[static_cast<std::size_t>(i)] = true;
    return top;
}
// These indexes follow the order in which Check gathers the buttons: 0 is mTopButton, 1 is
// mCoinsButton, and from 2 on it is mButton[index - 2]. So kOrders, 5, reads mButton[3], and
// kService, 8, reads mButton[6]. A change to one order has to be made in the other.
inline constexpr int kStatistics = 0, kTasks = 4, kOrders = 5, kService = 8;

// What the player should do to answer a step.
enum class Do { Anywhere, Widget, OrderRow, Car, Door, Group, Wait, WheelTile };

// One row per step, written from the script: the awaited event, the box
// (text, prompt, where, shown), the on-screen arrow's parent, whether the 3D
// arrow is shown (under "Car_1/Body"), the nine top-bar buttons (an open
// screen greys the bar on its own: the order list in steps 3 and 4, the
// service screen in step 22, the tasks in 41 and 42, the statistics in
// 44), car
// touch, the allowed group, doors, the right side bar's Back/Detached/Delete.
struct Row {
    // Used just to label failures. PlayTo picks rows by position, so the rows must stand in the
    // numeric order of the states; a row out of place would be checked against another step while
    // its label still named its own.
    State state;
    // Must equal Tutorial::mContinue exactly while the step waits.
    std::string_view event;
    // Compared even when the box is hidden. That is why rows with a hidden box repeat the text and
    // prompt of the row before them: the box keeps its last words.
    T text;
    T prompt;
    // Check tests this against -60 and then expects one of two whole positions: -70 means (200,
    // -70) and -50 means (0, -50). Another number here would not be compared as such.
    float y;  // the box's anchored y: -50, or -70 at (200, -70)
    bool box;
    ArrowAt arrow;
    bool arrow3D;
    Top top;
    // Empty means the car is not looked at. A set value also requires that Player::mCar exists, so
    // rows before the car is in service leave it empty.
    std::optional<bool> touch;
    // Compared with Tutorial::mGroup, which holds the short form ("W", "S", "P") where the target
    // to tap is an object name such as "Wnetrze". From SelectWheel to the last row it stays "K4".
    std::string_view group;
    bool doors;
    // Empty skips the side bar; a set value compares all three buttons at once.
    std::optional<std::array<bool, 3>> right;
    Do action;
    // Its meaning depends on the action: a path under the canvas, or "#tile", for Do::Widget, and
    // the name of a collider or one of its ancestors for Do::Door and Do::Group. The other actions
    // ignore it, hence the empty default that lets rows leave it out.
    std::string_view target = {};
};

// The order of the three flags is Back, Detached, Delete, the same as in Check's seenRight.
constexpr std::array<bool, 3> kRightOff{false, false, false};
constexpr std::array<bool, 3> kBackOnly{true, false, false};
constexpr std::array<bool, 3> kDetachedOnly{false, true, false};
// A default-constructed optional holds no value, which Check takes as "do not compare". This
// differs from false, which demands that the car takes no touch.
inline const std::optional<bool> kAny;
inline const std::optional<std::array<bool, 3>> kAnyRight;

inline const ArrowAt kRightBack = P("PanelRight/ButtonBack");
inline const ArrowAt kBottomBack = P("PanelBottom/ButtonBack");
// Also expected in the five rows after the question is answered, ServiceDescription to
// SelectDashboard: the arrow is not moved in those steps, so it must still be active under this
// button.
inline const ArrowAt kQuestionOk = P("PanelQuestion/ButtonOk");
inline const ArrowAt kAttach = P("PanelDetached/Attach");
// Kept as the expected parent in ServiceNext and ServiceImportant too, after the button itself has
// been pressed in AcceptComplete.
inline const ArrowAt kEndOk = P("PanelEndOrder/ButtonOk");

// clang-format off
inline const std::array<Row, Tutorial::kStepCount - 1> kRows{{
    {State::Welcome, "InputDown", T::TutorialWelcome, T::Continue, -50, true, kNone, false, kAllOff, kAny, "", true, kAnyRight, Do::Anywhere},
    {State::MainInfo, "InputDown", T::TutorialMainInfo, T::Continue, -50, true, P("PanelTop"), false, kAllOff, kAny, "", true, kAnyRight, Do::Anywhere},
    {State::Orders, "Button", T::TutorialOrders, T::TutorialContinueOrders, -50, true, P("PanelTop/ButtonOrders"), false, Only(kOrders), kAny, "", true, kAnyRight, Do::Widget, "PanelTop/ButtonOrders"},
    {State::Order, "Button", T::TutorialOrder, T::TutorialContinueOrder, -70, true, {At::FirstOrderRow, {}}, false, kAllOff, kAny, "", true, kAnyRight, Do::OrderRow},
    {State::Accept, "HidePanelOrder", T::TutorialOrder, T::TutorialContinueOrder, -70, false, {At::OfferOkChild, {}}, false, kAllOff, kAny, "", true, kAnyRight, Do::Widget, "PanelStartOrder/ButtonOk"},
    {State::ServiceStart, "InputDown", T::TutorialServiceStart, T::Continue, -50, true, kNone, false, kAllOff, kAny, "", true, kAnyRight, Do::Anywhere},
    {State::SelectCar, "SelectCar", T::TutorialServiceStart, T::Continue, -50, false, kNone, true, kAllOff, kAny, "", true, kAnyRight, Do::Car},
    {State::AcceptStart, "Button", T::TutorialServiceStart, T::Continue, -50, false, kQuestionOk, false, kAllOff, kAny, "", true, kAnyRight, Do::Widget, "PanelQuestion/ButtonOk"},
    {State::ServiceDescription, "InputDown", T::TutorialServiceDescription, T::Continue, -50, true, kQuestionOk, false, kAllOff, false, "", true, kRightOff, Do::Anywhere},
    {State::OpenDoorInfo, "InputDown", T::TutorialOpenDoor, T::Continue, -50, true, kQuestionOk, false, kAllOff, false, "", true, kRightOff, Do::Anywhere},
    {State::OpenDoor, "OpenDoor", T::TutorialOpenDoor, T::Continue, -50, false, kQuestionOk, true, kAllOff, true, "", true, kRightOff, Do::Door, "D1"},
    {State::SelectDashboardInfo, "InputDown", T::TutorialSelectDashboard, T::Continue, -50, true, kQuestionOk, false, kAllOff, false, "", true, kRightOff, Do::Anywhere},
    {State::SelectDashboard, "SelectGroup", T::TutorialSelectDashboard, T::Continue, -50, false, kQuestionOk, true, kAllOff, true, "W", true, kRightOff, Do::Group, "Wnetrze"},
    {State::BackDashboard, "Button", T::TutorialSelectDashboard, T::Continue, -50, false, kRightBack, false, kAllOff, true, "", false, kBackOnly, Do::Widget, "PanelRight/ButtonBack"},
    {State::SelectMaskInfo, "InputDown", T::TutorialSelectMask, T::Continue, -50, true, kNone, false, kAllOff, false, "", false, kRightOff, Do::Anywhere},
    {State::SelectMask, "SelectGroup", T::TutorialSelectMask, T::Continue, -50, false, kNone, true, kAllOff, true, "S", false, kRightOff, Do::Group, "Silnik"},
    {State::BackMask, "Button", T::TutorialSelectMask, T::Continue, -50, false, kRightBack, false, kAllOff, true, "", false, kBackOnly, Do::Widget, "PanelRight/ButtonBack"},
    {State::SelectChassisInfo, "InputDown", T::TutorialSelectChassis, T::Continue, -50, true, kNone, false, kAllOff, false, "", false, kRightOff, Do::Anywhere},
    {State::SelectChassis, "SelectGroup", T::TutorialSelectChassis, T::Continue, -50, false, kNone, true, kAllOff, true, "P", false, kRightOff, Do::Group, "Podwozie"},
    {State::BackChassis, "Button", T::TutorialSelectChassis, T::Continue, -50, false, kRightBack, false, kAllOff, true, "", false, kBackOnly, Do::Widget, "PanelRight/ButtonBack"},
    {State::WheelProblem, "InputDown", T::TutorialWheelProblem, T::Continue, -50, true, kNone, false, kAllOff, false, "", false, kRightOff, Do::Anywhere},
    {State::OrderInfo, "Button", T::TutorialOrderInfo, T::TutorialContinueService, -50, true, P("PanelTop/ButtonService"), false, Only(kService), false, "", false, kRightOff, Do::Widget, "PanelTop/ButtonService"},
    {State::CloseServicePanel, "Button", T::TutorialOrderInfo, T::TutorialContinueService, -50, false, kBottomBack, false, kAllOff, false, "", false, kRightOff, Do::Widget, "PanelBottom/ButtonBack"},
    {State::ServiceWheel, "InputDown", T::TutorialServiceWheel, T::Continue, -50, true, kNone, true, kAllOff, false, "", false, kRightOff, Do::Anywhere},
    {State::SelectWheel, "SelectWheel", T::TutorialServiceWheel, T::Continue, -50, false, kNone, true, kAllOff, true, "K4", false, kRightOff, Do::Group, "K4"},
    {State::SelectCorrectWheel, "InputDown", T::TutorialWheelSelect, T::Continue, -50, true, kNone, false, kAllOff, true, "K4", false, kRightOff, Do::Anywhere},
    {State::WheelDetach, "DetachWheel", T::TutorialWheelDetach, T::TutorialContinueDetach, -50, true, P("PanelLeft/ButtonRemove"), false, kAllOff, false, "K4", false, kRightOff, Do::Widget, "PanelLeft/ButtonRemove"},
    {State::WaitDetach, "TimeOff", T::TutorialWheelDetach, T::TutorialContinueDetach, -50, false, kNone, false, kAllOff, false, "K4", false, kAnyRight, Do::Wait},
    {State::WheelDetached, "Button", T::TutorialWheelDetached, T::TutorialContinueDetached, -50, true, P("PanelRight/ButtonDetached"), false, kAllOff, false, "K4", false, kDetachedOnly, Do::Widget, "PanelRight/ButtonDetached"},
    {State::WheelDetachedInfo, "InputDown", T::TutorialWheelDetachedInfo, T::Continue, -50, true, kNone, false, kAllOff, false, "K4", false, kDetachedOnly, Do::Anywhere},
    {State::ReplaceInfo, "InputDown", T::TutorialWheelReplace, T::Continue, -50, true, kNone, false, kAllOff, false, "K4", false, kDetachedOnly, Do::Anywhere},
    {State::SelectDestroyedWheel, "Select", T::TutorialWheelReplace, T::Continue, -50, false, P("Canvas"), false, kAllOff, false, "K4", false, kDetachedOnly, Do::Widget, "#tile"},
    {State::ButtonReplace, "Button", T::TutorialWheelReplace, T::Continue, -50, false, P("PanelDetached/Replace"), false, kAllOff, false, "K4", false, kDetachedOnly, Do::Widget, "PanelDetached/Replace"},
    {State::ChooseWheelInfo, "InputDown", T::TutorialChooseWheel, T::Continue, -50, true, P("PanelDetached/Replace"), false, kAllOff, false, "K4", false, kDetachedOnly, Do::Anywhere},
    {State::ChooseWheel, "Button", T::TutorialChooseWheel, T::Continue, -50, false, {At::LastWheelTile, "Canvas"}, false, kAllOff, false, "K4", false, kDetachedOnly, Do::WheelTile},
    {State::WheelRepaired, "Button", T::TutorialWheelRepaired, T::TutorialContinueAttach, -50, true, kAttach, false, kAllOff, false, "K4", false, kDetachedOnly, Do::Widget, "PanelDetached/Attach"},
    {State::ServiceComplete, "InputDown", T::TutorialServiceComplete, T::Continue, -50, true, kAttach, false, kAllOff, kAny, "K4", false, kRightOff, Do::Anywhere},
    {State::AcceptComplete, "Button", T::TutorialServiceComplete, T::Continue, -50, false, kEndOk, false, kAllOff, kAny, "K4", false, kRightOff, Do::Widget, "PanelEndOrder/ButtonOk"},
    {State::ServiceNext, "InputDown", T::TutorialServiceNext, T::Continue, -50, true, kEndOk, false, kAllOff, kAny, "K4", false, kAnyRight, Do::Anywhere},
    {State::ServiceImportant, "InputDown", T::TutorialServiceImportant, T::Continue, -50, true, kEndOk, false, kAllOff, kAny, "K4", false, kAnyRight, Do::Anywhere},
    {State::Tasks, "Button", T::TutorialTasks, T::TutorialContinueTasks, -50, true, P("PanelTop/ButtonTasks"), false, Only(kTasks), kAny, "K4", false, kAnyRight, Do::Widget, "PanelTop/ButtonTasks"},
    {State::TasksCoins, "InputDown", T::TutorialTasksCoins, T::Continue, -50, true, kNone, false, kAllOff, kAny, "K4", false, kAnyRight, Do::Anywhere},
    {State::BackTask, "Button", T::TutorialTasksCoins, T::Continue, -50, false, kBottomBack, false, kAllOff, kAny, "K4", false, kAnyRight, Do::Widget, "PanelBottom/ButtonBack"},
    {State::Statictics, "Button", T::TutorialStatistics, T::TutorialContinueStatistics, -50, true, P("PanelTop"), false, Only(kStatistics), kAny, "K4", false, kAnyRight, Do::Widget, "PanelTop"},
    {State::BackStatictics, "Button", T::TutorialStatistics, T::TutorialContinueStatistics, -50, false, kBottomBack, false, kAllOff, kAny, "K4", false, kAnyRight, Do::Widget, "PanelBottom/ButtonBack"},
    {State::Auctions, "InputDown", T::TutorialAuctions, T::Continue, -50, true, P("PanelTop/ButtonAuctions"), false, kAllOff, kAny, "K4", false, kAnyRight, Do::Anywhere},
    {State::Parking, "InputDown", T::TutorialParking, T::Continue, -50, true, P("PanelTop/ButtonParking"), false, kAllOff, kAny, "K4", false, kAnyRight, Do::Anywhere},
    {State::Level, "InputDown", T::TutorialLevel, T::Continue, -50, true, P("PanelTop/ButtonWorkshop"), false, kAllOff, kAny, "K4", false, kAnyRight, Do::Anywhere},
    {State::CompleteTutorial, "InputDown", T::TutorialComplete, T::Continue, -50, true, kNone, false, kAllOff, kAny, "K4", false, kAnyRight, Do::Anywhere},
}};
// clang-format on

inline std::string PathOf(const engine::Transform* t) {
    // Climbs from the object to the root and puts each parent's name in front: "ButtonOk", then
    // "PanelQuestion/ButtonOk", then "Canvas/PanelQuestion/ButtonOk". A null transform gives an
    // empty string, so an arrow with no parent fails a path comparison without a crash.
    std::string path;
    for (; t != nullptr; t = t->Parent()) path = path.empty() ? t->Name() : t->Name() + "/" + path;
    return path;
}

// Compares characters, not whole path segments, so "OldPanelTop" also ends with "PanelTop". The
// size test must come first: the sizes are unsigned, and a tail longer than the text would wrap
// the subtraction to a huge offset, at which substr throws.
inline bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The object itself counts as well as its ancestors, and a name must match in full. Null gives
// false.
inline bool Under(const engine::Transform* t, std::string_view name) {
    for (; t != nullptr; t = t->Parent())
        if (t->Name() == name) return true;
    return false;
}

// A missing control reads as off, so a top-bar button that does not exist matches a false flag in
// the row.
inline bool On(const engine::Selectable* control) {
    return control != nullptr && control->IsInteractable() && control->Enabled();
}

// Nothing here calls Start by itself, so a test can set mLanguage and mAtStep before the game
// begins. Starting again within one test gives a second fresh game.
class TutorialGame : public CoreTest {
protected:
    void TearDown() override {
        // The world goes before the base class cleans up, so its objects are destroyed while the
        // base fixture's state still stands.
        mWorld.reset();
        CoreTest::TearDown();
    }

    // A start of the game in a new world, as a new process starts it.
    void Start() {
        // The old world must be gone before the game is reset, or its objects would live on across
        // the reset and be destroyed only when the new world replaces them.
        mWorld.reset();
        bh::testing::ResetGame();
        // Set after the reset and before StartGame, so the new game reads and writes its saves in
        // the test's own folder.
        engine::Files::SetPersistentDataPath(mDir);
        // Has to precede StartGame to affect the language the game starts in. When empty, the
        // language is left as the reset put it.
        if (mLanguage) engine::Platform::SetSystemLanguage(*mLanguage);
        mWorld = std::make_unique<engine::World>();
        mPlay = std::make_unique<bhtest::ServicePlay>(*mWorld);
        ASSERT_TRUE(bh::testing::StartGame(*mWorld, 20, bh::testing::Start::NewPlayer));
    }

    // Paths are given without the canvas: "PanelTop/ButtonOrders" is looked up as
    // "Canvas/PanelTop/ButtonOrders".
    engine::GameObject* Widget(std::string_view path) {
        // Tiles in the detached-parts list are made while the game runs, so the first one is found
        // by its place in the list. An empty list gives null, which Answer reports as a failure.
        if (path == "#tile") {
            engine::Transform* content = Interface::mPanelDetached->mItemsContent.Get();
            return content != nullptr && content->ChildCount() > 0 ? content->GetChild(0)->gameObject() : nullptr;
        }
        return bh::testing::FindWidget(*mWorld, std::string("Canvas/") + std::string(path));
    }

    // A tap where the box is: it takes no touches, so the tap lands on
    // whatever lies under it, as a player's tap "anywhere" does.
    void TapAnywhere() {
        // The box must exist. In the table, the rows answered this way are also rows in which the
        // box is shown.
        const engine::Vector2 at = bh::testing::WidgetScreenCenter(Interface::mPanelTutorial->gameObject());
        bh::testing::TapAt(*mWorld, at);
    }

    // A tap on the screen point where the car view's camera sees a collider
    // of that name or under an object of that name (the door "D1", the
    // interior's "Wnetrze", the engine's "Silnik", the chassis' "Podwozie",
    // the wheel group "K4"); the view turned by a drag while none shows.
    ::testing::AssertionResult TapPartOf(std::string_view name) {
        // Scans up to eight views and drags the car view after each one that shows no match. The
        // camera is read again every round because the scan depends on its present position and
        // size.
        for (int turn = 0; turn < 8; ++turn) {
            const engine::Camera* camera = engine::Camera::main();
            if (camera == nullptr) return ::testing::AssertionFailure() << "no camera";
            const float w = static_cast<float>(camera->PixelWidth());
            const float h = static_cast<float>(camera->PixelHeight());
            // A grid with 12 pixels between points over the middle of the screen. At 1280 by 720,
            // x runs from 256 to below 1024 and y from 144 to below 612: 64 columns by 39 rows, at
            // most 2496 rays a view. A part that shows less than 12 pixels across can fall between
            // the points.
            for (float y = h * 0.2f; y < h * 0.85f; y += 12.0f)
                for (float x = w * 0.2f; x < w * 0.8f; x += 12.0f) {
                    engine::RaycastHit hit;
                    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector2(x, y)), hit)) continue;
                    // Just the collider reported by the ray is considered, so a part covered by
                    // another from this view does not match and the scan goes on. The climb
                    // through the parents lets a child's collider stand for the named part.
                    if (hit.collider == nullptr || !Under(hit.collider->transform(), name)) continue;
                    bhtest::TapScreenPoint(*mWorld, {x, y});
                    mWorld->StepFrames(5);
                    // Success means that the tap was made, not that the game took it; whether the
                    // step was answered shows in PlayTo's wait.
                    return ::testing::AssertionSuccess();
                }
            // Turned round and, every other time, from below.
            const engine::Vector2 from{w * 0.5f, h * 0.5f};
            // Even turns drag a quarter of the width sideways, odd turns add 0.3 of the height. At
            // 1280 by 720, turn 0 goes from (640, 360) to (960, 360) and turn 1 from (640, 360) to
            // (960, 576).
            bhtest::Drag(*mWorld, from, from + engine::Vector2(w * 0.25f, (turn % 2 == 1) ? h * 0.3f : 0.0f), 20);
            mWorld->StepFrames(40);
        }
        return ::testing::AssertionFailure() << "nothing of " << name << " on the screen";
    }

    // Walks the whole list and keeps the latest match, so the result is the last wheel in list
    // order, or null if there is none. A wheel is known by "Kolo" anywhere in its part group. The
    // panel owns the tile, so the pointer is looked up afresh for each use.
    static const UnitItem* LastWheelTile() {
        const UnitItem* last = nullptr;
        for (const auto& item : Interface::mPanelReplace->mItems)
            if (item && item->mUnitData->mPartGroup.find("Kolo") != std::string::npos) last = item.Get();
        return last;
    }

    // A failed assertion here leaves just this function. The caller then sees the step unanswered
    // when its wait runs out.
    void Answer(const Row& row) {
        switch (row.action) {
            case Do::Anywhere:
                TapAnywhere();
                break;
            case Do::Widget: {
                engine::GameObject* widget = Widget(row.target);
                ASSERT_NE(widget, nullptr) << row.target;
                const auto tap = bh::testing::TapWidget(*mWorld, widget);
                // Checks what the press really hit, so a widget covered by another fails at once
                // with the name of the cover, not later as a step that never ended.
                ASSERT_TRUE(tap) << row.target << ": the press landed on \"" << tap.hitName << "\"";
                break;
            }
            case Do::OrderRow:
                // Must precede the use of element 0, which is undefined on an empty list.
                ASSERT_FALSE(Interface::mPanelOrders->mItems.empty());
                ASSERT_TRUE(bh::testing::TapWidget(*mWorld, Interface::mPanelOrders->mItems[0]->gameObject()));
                break;
            case Do::Car:
                ASSERT_NE(Player::mCar.Get(), nullptr);
                ASSERT_TRUE(bhtest::TapObject(*mWorld, Player::mCar->gameObject()));
                break;
            case Do::Door:
            // A door and a part group are answered alike: both are found by name in the 3D view.
            case Do::Group:
                ASSERT_TRUE(TapPartOf(row.target));
                break;
            // No input on purpose: this step waits for "TimeOff", and the frames stepped by PlayTo
            // let the time pass.
            case Do::Wait:
                break;
            case Do::WheelTile: {
                // The picker does not scroll now: the tile is in view already.
                const UnitItem* tile = LastWheelTile();
                ASSERT_NE(tile, nullptr);
                ASSERT_TRUE(bh::testing::TapWidget(*mWorld, tile->gameObject()));
                break;
            }
        }
    }

    // Mismatches use EXPECT, so one run reports everything wrong with a step. ASSERT is kept for
    // what later lines dereference or rely on.
    void Check(const Row& row) {
        SCOPED_TRACE("step " + std::to_string(static_cast<int>(row.state)));
        EXPECT_EQ(Tutorial::mContinue, row.event);
        const PanelTutorial* box = Interface::mPanelTutorial.Get();
        ASSERT_NE(box, nullptr);
        // The expected text goes through the same localization as the game, so the check holds in
        // whatever language Start has set.
        EXPECT_EQ(box->mInfo->GetText(), Localization::Get(row.text));
        EXPECT_EQ(box->mInfoNext->GetText(), Localization::Get(row.prompt));
        const auto* rect = static_cast<const engine::RectTransform*>(box->transform());
        EXPECT_EQ(rect->AnchoredPosition(), row.y < -60 ? engine::Vector2(200, -70) : engine::Vector2(0, -50));
        EXPECT_EQ(box->gameObject()->ActiveSelf(), row.box) << "the box shows";

        // The on-screen arrow; one whose target has gone with its screen may stay.
        const engine::RectTransform* arrow = Interface::mTutorialArrow.Get();
        ASSERT_NE(arrow, nullptr);
        const bool shown = arrow->gameObject()->ActiveSelf();
        // Taken once, for the suffix tests and for the failure messages.
        const std::string parent = PathOf(arrow->Parent());
        switch (row.arrow.at) {
            case At::None:
                EXPECT_FALSE(shown) << "the arrow hangs under " << parent;
                break;
            case At::Path:
                EXPECT_TRUE(shown);
                EXPECT_TRUE(EndsWith(parent, row.arrow.path)) << parent;
                break;
            case At::FirstOrderRow:
                EXPECT_TRUE(shown);
                ASSERT_FALSE(Interface::mPanelOrders->mItems.empty());
                // Compares the object itself, since a row's path would not tell the first row from
                // others of the same name.
                EXPECT_EQ(arrow->Parent(), Interface::mPanelOrders->mItems[0]->transform());
                break;
            case At::OfferOkChild:
                EXPECT_TRUE(shown);
                // The arrow hangs under a child of the button, so the button is two levels up.
                EXPECT_TRUE(EndsWith(PathOf(arrow->Parent()->Parent()), "PanelStartOrder/ButtonOk")) << parent;
                break;
            case At::LastWheelTile: {
                // Moved out of the picker's list, over the last wheel tile.
                EXPECT_TRUE(shown);
                // An exact match, unlike the suffix tests: here the arrow must be directly under
                // the root canvas. Its parent then says nothing about the tile, so the position is
                // tested below.
                EXPECT_EQ(parent, "Canvas");
                const UnitItem* tile = LastWheelTile();
                ASSERT_NE(tile, nullptr);
                const engine::Rect on = static_cast<const engine::RectTransform*>(tile->transform())->WorldRect();
                EXPECT_TRUE(on.Contains(engine::Vector2(arrow->Position())));
                // Runs over every tile in both directions: a wheel that cannot be chosen fails,
                // and so does any other part that can.
                for (const auto& item : Interface::mPanelReplace->mItems)
                    EXPECT_EQ(item->mButton->IsInteractable(),
                              item->mUnitData->mPartGroup.find("Kolo") != std::string::npos)
                        << "only wheels can be chosen";
                break;
            }
        }
        // Its tip (its pivot) on the control it points at.
        if (shown && row.arrow.at != At::None && row.arrow.path != "Canvas") {
            // The cast gives null if the parent is no RectTransform; the assertion below catches
            // that before the rectangle is read.
            const auto* target = dynamic_cast<const engine::RectTransform*>(arrow->Parent());
            const engine::Vector2 tip(arrow->Position());
            // The offer's OK: 25 under its icon is just under the button, the
            // arrow pointing up at it.
            const bool offer = row.arrow.at == At::OfferOkChild;
            if (offer) target = dynamic_cast<const engine::RectTransform*>(arrow->Parent()->Parent());
            ASSERT_NE(target, nullptr);
            engine::Rect on = target->WorldRect();
            // Lowers the bottom edge by 10 and leaves the top where it was: a button from y 100 to
            // 140 accepts a tip from 90 to 140.
            if (offer) on = {on.x, on.y - 10.0f, on.width, on.height + 10.0f};
            EXPECT_TRUE(on.Contains(tip)) << "the tip at " << tip.x << "," << tip.y << " beside " << parent << " from "
                                          << on.x << "," << on.y << " to " << on.xMax() << "," << on.yMax();
        }
        const engine::GameObject* arrow3D = Tutorial::mTutorialArrow3D.Get();
        ASSERT_NE(arrow3D, nullptr);
        EXPECT_EQ(arrow3D->ActiveSelf(), row.arrow3D);
        if (row.arrow3D) {
            EXPECT_TRUE(EndsWith(PathOf(arrow3D->transform()->Parent()), "Car_1/Body"));
        }

        const PanelTop* top = Interface::mPanelTop.Get();
        const Top seen{On(top->mTopButton.Get()), On(top->mCoinsButton.Get()), On(top->mButton[0].Get()),
                       On(top->mButton[1].Get()), On(top->mButton[2].Get()),   On(top->mButton[3].Get()),
                       On(top->mButton[4].Get()), On(top->mButton[5].Get()),   On(top->mButton[6].Get())};
        // Compares all nine flags together, so a step that leaves an extra button usable fails
        // just like one that blocks the right one.
        EXPECT_EQ(seen, row.top);
        if (row.touch) {
            ASSERT_NE(Player::mCar.Get(), nullptr);
            EXPECT_EQ(Player::mCar->mInputEnabled, *row.touch) << "car touch";
        }
        EXPECT_EQ(Tutorial::mGroup, row.group);
        EXPECT_EQ(Tutorial::mDoorEnabled, row.doors);
        if (row.right) {
            // Looks at Enabled alone, not at IsInteractable as On does. A button that is not found
            // counts as off.
            const auto button = [this](std::string_view name) {
                const engine::GameObject* b = Widget(std::string("PanelRight/") + std::string(name));
                return b != nullptr && b->GetComponent<engine::Button>()->Enabled();
            };
            const std::array<bool, 3> seenRight{button("ButtonBack"), button("ButtonDetached"), button("ButtonDelete")};
            EXPECT_EQ(seenRight, *row.right) << "the right side bar";
        }
    }

    // Plays the steps from where the tutorial stands up to (not into) `last`.
    void PlayTo(int last) {
        // Begins at the present state, so calls can be chained: from state 0, PlayTo(5) plays
        // steps 0 to 4 and a following PlayTo(10) plays 5 to 9. A `last` at or below the present
        // state plays nothing, and it may be at most the number of rows.
        for (int i = Tutorial::mState; i < last; ++i) {
            const Row& row = kRows[static_cast<std::size_t>(i)];
            // Catches a tutorial that moved on by itself during the settling frames of the step
            // before.
            ASSERT_EQ(Tutorial::mState, i);
            Check(row);
            // Runs before the answer, so the hook sees the step exactly as it was checked.
            if (mAtStep) mAtStep(i);
            Answer(row);
            // Also ends when the tutorial turns inactive, so that its close does not have to wait
            // out the limit of 600.
            ASSERT_TRUE(mWorld->StepUntil([&] { return Tutorial::mState > i || !Tutorial::mActive; }, 600))
                << "step " << i << " still waits for " << Tutorial::mContinue;
            // The wait accepts any higher state; this line rejects a skip, such as 7 to 9 on one
            // tap.
            ASSERT_EQ(Tutorial::mState, i + 1) << "one step at a time";
            // Gives screens opened or closed by the answer 30 frames before the next check reads
            // them.
            mWorld->StepFrames(30);
        }
    }

    // Null until Start has run, and replaced by every further Start.
    std::unique_ptr<engine::World> mWorld;
    // Made for one world, so Start builds a new one together with each new world.
    std::unique_ptr<bhtest::ServicePlay> mPlay;
    // The system language the start sets, when not English.
    std::optional<engine::SystemLanguage> mLanguage;
    // Called at each step's start, after its check.
    std::function<void(int)> mAtStep;
};

}  // namespace game::test::tutorial
