#pragma once
// The summary that closes every order: the payment (or, for an auction
// car, costs, sale and profit), the workshop and time bonuses and the
// total, counting up line by line; its OK pays cash and points, counts the
// statistics and tasks, takes the car out and saves. The only place an
// order turns into cash and points.

#include "game/ui/Panel.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Order;

class PanelEndOrder : public Panel {
    BH_COMPONENT(PanelEndOrder)

public:
    static constexpr float kStep = 0.02f;

    engine::Ref<engine::Button> mButton;
    engine::Ref<engine::RectTransform> mCarRect;
    engine::Ref<engine::Text> mTitle;
    engine::Ref<engine::Text> mPointsCount;
    engine::Ref<engine::Text> mService, mServiceCount;
    engine::Ref<engine::Text> mCosts, mCostsCount;
    engine::Ref<engine::Text> mSale, mSaleCount;
    engine::Ref<engine::Text> mProfit, mProfitCount;
    engine::Ref<engine::Text> mBonus;
    engine::Ref<engine::Text> mBonusTime, mBonusTimeCount;
    engine::Ref<engine::Text> mBonusWorkshop, mBonusWorkshopCount;
    engine::Ref<engine::Text> mTotalTitle, mTotalCount;
    engine::Ref<engine::Animator> mTotalAnimator;

    // The order being settled; null once paid, so a late second OK pays nothing.
    engine::Ref<Order> mOrder;
    int mPointsValue = 0;
    int mServiceValue = -1;
    int mCostsValue = -1;
    int mSaleValue = -1;
    int mSaleTotal = 0;
    int mProfitValue = -1;
    int mProfitTotal = 0;
    int mWorkshopValue = -1;
    int mWorkshopTotal = 0;
    int mTimeValue = -1;
    int mTimeTotal = 0;
    int mTotalValue = -1;
    int mTotal = 0;
    float mTimer = kStep;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Show() override;
    void HideSilent() override;

    void Set();
    // One counting step of one line; returns the new shown value.
    int SetCounter(int counter, int value, engine::Text* ui);
    // Runs the counters for a frame of the given length.
    void Count(float deltaTime);
    void onAccept();

    // The bonuses as the summary computes them, in single precision.
    static int WorkshopBonus(int amount, int percent);
    static int TimeBonus(float seconds);

private:
    bool mLabels = false;
};

}  // namespace game
