#pragma once
// Developer tools that play no part in normal play: the test panel (a popup
// that makes the player a level-100 player with every licence and puts a
// fresh order of a chosen model into the workshop), the screenshot key, and
// the frame-rate overlay.

#include <string>

#include "game/catalogues/CarData.h"
#include "game/orders/Order.h"
#include "game/ui/Panel.h"

namespace engine {
class Text;
}

namespace game {

class PanelTest : public Panel {
    BH_COMPONENT(PanelTest)

public:
    engine::Ref<engine::GameObject> mButtonTestCar;
    engine::Ref<engine::GameObject> mButtonTestComplete;

    void Awake() override;

    void onCar1(int state) { onCar(CarState::Car_1, state); }
    void onCar2(int state) { onCar(CarState::Car_2, state); }
    void onCar3(int state) { onCar(CarState::Car_3, state); }
    void onCar4(int state) { onCar(CarState::Car_4, state); }
    void onCar5(int state) { onCar(CarState::Car_5, state); }
    void onCar6(int state) { onCar(CarState::Car_6, state); }
    void onCar7(int state) { onCar(CarState::Car_7, state); }
    void onCar8(int /*state*/) {}
    void onTestVulcanization();

    static void SetPlayer();
    static void StartOrder(CarState car, OrderState state);
    static void UpdateTestPanel() {}

private:
    void onCar(CarState car, int state);
};

// Z saves a picture of the screen, in every build.
class Snap : public engine::Behaviour {
    BH_COMPONENT(Snap)

public:
    // Setting of the file's path; by default "snap.png" in the data folder.
    static constexpr std::string_view kPathSetting = "developer.snap_path";

    void Update() override;
    static std::string Path();
};

class FPS : public engine::Behaviour {
    BH_COMPONENT(FPS)

public:
    float updateInterval = 0.5f;
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
    engine::Ref<engine::Text> mFps;

    void Awake() override;
    void Start() override { timeleft = updateInterval; }
    void Update() override;
    // One frame's step with its frame time, time scale and game time.
    void Step(float deltaTime, float timeScale, double gameTime);
};

}  // namespace game
