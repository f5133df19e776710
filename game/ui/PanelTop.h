#pragma once
// The bar across the top of the canvas: cash, coins, level and points, the
// running order's bonus timer, and the navigation buttons that open the main
// screens. Screens and stations lock the navigation with a level; a request
// below the level in force is ignored, so a main screen closing during a
// station cannot unlock what the station locked. The coins button, which
// opens the options on their coins page, is locked with them: opened over
// another main screen it would leave that screen stranded.

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class Button;
class EventTrigger;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PanelTop : public engine::Behaviour {
    BH_COMPONENT(PanelTop)

public:
    static constexpr int kButtonCount = 7;
    // Navigation button indexes.
    enum : int { Options = 0, Workshop = 1, Tasks = 2, Orders = 3, Auctions = 4, Parking = 5, Service = 6 };

    engine::Ref<engine::Text> mCash;
    engine::Ref<engine::Text> mCoins;
    engine::Ref<engine::Text> mLevel;
    engine::Ref<engine::Text> mPoints;
    engine::Ref<engine::Text> mTimeBonus;
    engine::Ref<engine::Animator> mTimerAnimator;
    engine::Ref<engine::Button> mTopButton;
    engine::Ref<engine::Button> mCoinsButton;
    std::array<engine::Ref<engine::Button>, kButtonCount> mButton;
    std::array<engine::Ref<engine::Image>, kButtonCount> mButtonIcon;
    std::array<engine::Ref<engine::EventTrigger>, kButtonCount> mButtonTrigger;

    int mBlockForce = 0;
    bool mServiceEnabled = false;
    // Shown by ShowBonusTimer; a timer never shown has nothing to hide.
    bool mTimerActive = false;

    void Awake() override;
    void Start() override;

    void Refresh();
    void SetNew();
    void SetButtons(bool enable, int force);
    void SetButtons(bool enable) { SetButtons(enable, 1); }
    void SetServiceButton(bool enable);
    void SetButton(int index, bool enable);
    void SetTopButton(bool enable);
    void SetCoinButton(bool enable);
    engine::RectTransform* GetButtonPosition(int id) const;

    // The bonus time left on the order in service.
    void ShowBonusTimer(float bonusTime);
    void HideBonusTimer();
    void UpdateTime(float bonusTime);

    void OnOptions();
    void OnWorkshop();
    void OnTasks();
    void OnOrders();
    void OnAuctions();
    void OnParking();
    void OnService();

private:
    void SwitchButton(int index, bool enable);
    void WriteTime(float bonusTime);
};

}  // namespace game
