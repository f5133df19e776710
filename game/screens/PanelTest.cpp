/*
 * Runs the developer tools: a test order on demand, a screenshot on a key and a frame-rate text.
 * For an order, onCar raises the player first, then StartOrder parks the standing car, makes the
 * order and gives it to the workshop, and the panel hides. The frame-rate part gathers one rate
 * per frame and writes their mean when its interval has run out.
 */
#include "game/screens/PanelTest.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Career.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/orders/OrderFlow.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"
#include "game/workshop/SideBars.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Vulcanization.h"
#include "game/workshop/Workshop.h"

namespace game {

// Test panel --------------------------------------------------------------------

void PanelTest::Awake() {
    Panel::Awake();
    // Outside the editor only these two buttons are switched off; the panel's methods keep
    // working.
    if (Helper::IsEditor()) return;
    for (const auto* button : {&mButtonTestCar, &mButtonTestComplete})
        if (*button) (*button)->SetActive(false);
}

// State 1 makes a client order; any other number, such as 0 or 2, makes an auction order.
void PanelTest::onCar(CarState car, int state) {
    SetPlayer();
    StartOrder(car, state == 1 ? OrderState::Client : OrderState::Auction);
    HideSilent();
}

void PanelTest::SetPlayer() {
    Player::mLevel = 100;
    Player::mCash = 1000000;
    // The top bar is refreshed after the level and cash are written, so that it can show the new
    // values.
    if (Interface::mPanelTop) Interface::mPanelTop->Refresh();
    for (auto& licence : Career::mLicences) licence->mBought = true;
}

void PanelTest::StartOrder(CarState car, OrderState state) {
    Workshop* workshop = Player::mWorkshop.Get();
    // The car standing there is parked first, without a question.
    if (Player::mCar && workshop != nullptr) OrderFlow::ParkCar();
    Order* order = Order::GenerateTest(car, state);
    if (order == nullptr) return;
    // Ownership is taken before the workshop is checked, so the early return below frees the order
    // with the unique_ptr.
    std::unique_ptr<Order> owned = Order::Take(order);
    if (workshop == nullptr) {
        engine::Log::Info("PanelTest: no workshop for the test order");
        return;
    }
    workshop->Show();
    // A refused order ends here, before the side bar gets its parking action.
    if (!workshop->SetOrder(std::move(owned))) return;
    if (PanelRightSingle* bar = Interface::mPanelRightSingle.Get()) {
        bar->onClick(ui::Bind(bar, &PanelRightSingle::ToParking));
        bar->Show();
    }
}

// The wheel is found by object name: a model value of 0 looks for "C1_K2_Kolo", a value of 2 for
// "C3_K2_Kolo". The unit must be active in the scene, and if several match, the last one is used.
// The panel hides whether or not a wheel was found.
void PanelTest::onTestVulcanization() {
    const Car* car = Player::mCar.Get();
    Unit* wheel = nullptr;
    if (car != nullptr && car->mOrder) {
        // Appended step by step: GCC 12 at -O3 warns falsely on "C" + number.
        std::string name(1, 'C');
        name += std::to_string(static_cast<int>(car->mOrder->mCar) + 1);
        name += "_K2_Kolo";
        for (const auto& unit : car->mUnits)
            if (unit && unit->gameObject()->Name() == name && unit->gameObject()->ActiveInHierarchy())
                wheel = unit.Get();
    }
    if (wheel == nullptr) {
        engine::Log::Info("PanelTest: no car with its wheel K2 in the workshop; the tyre test needs one");
    } else {
        if (Vulcanization* machine = Player::mVulcanization.Get()) machine->Show(wheel);
    }
    HideSilent();
}

// Screenshot key ----------------------------------------------------------------

std::string Snap::Path() {
    const std::string set = engine::Settings::Get(kPathSetting);
    return set.empty() ? engine::Files::InData("snap.png").string() : set;
}

void Snap::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Z)) engine::ScreenCapture::CaptureScreenshot(Path());
}

// Frame-rate overlay --------------------------------------------------------------

void FPS::Awake() { mFps = gameObject()->GetComponent<engine::Text>(); }

// Clock values go in as arguments, so Step itself depends on nothing but these and the object's
// fields.
void FPS::Update() { Step(engine::Time::DeltaTime(), engine::Time::TimeScale(), engine::Time::TimeSinceStart()); }

void FPS::Step(float deltaTime, float timeScale, double gameTime) {
    timeleft -= deltaTime;
    // A paused or stalled frame has no rate to count.
    if (deltaTime > 0.0f) {
        // Adds this frame's rate: 0.02 s at time scale 1 gives 50, and so does 0.01 s at scale
        // 0.5. The result is a mean of rates, not frames over time: 50 and 25 average to 37.5.
        accum += timeScale / deltaTime;
        ++frames;
    }
    if (timeleft > 0.0f) return;
    // With no countable frame in the interval the old text stays, and the division by zero is
    // avoided.
    if (frames > 0 && mFps) {
        const float rate = accum / static_cast<float>(frames);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f FPS", static_cast<double>(rate));
        mFps->SetText(std::string(buffer) + "\nTime: " + Helper::ToTime(static_cast<float>(gameTime)));
        // The colour goes by the number shown: a steady 30 measures 29.999998
        // and showed "30.00" in yellow.
        const double shown = std::strtod(buffer, nullptr);
        // Both limits belong to the higher band: 9.99 is red, 10.00 yellow and 30.00 green.
        mFps->color = shown < 10.0   ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f)
                      : shown < 30.0 ? engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f)
                                     : engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    }
    // A full interval starts again; any time by which the last one was overrun is dropped.
    timeleft = updateInterval;
    accum = 0.0f;
    frames = 0;
}

}  // namespace game
