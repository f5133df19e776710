#pragma once
// The service screen of the order in the workshop: who ordered it (portrait
// or the auction car's picture), what it pays, its points, the bonus time
// left and the car's condition, one button per part group the services
// touch, and for the selected group the complaint and one tile per damaged
// part. Parts not yet diagnosed show as hidden tiles; a coin reveals them.

#include <vector>

#include "engine/core/Math.h"
#include "game/catalogues/UnitData.h"
#include "game/ui/Panel.h"

class ServiceData;

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Order;
class OrderUnit;

class ServiceItem : public engine::Behaviour {
    BH_COMPONENT(ServiceItem)

public:
    engine::Ref<OrderUnit> mUnit;
    engine::Ref<engine::Button> mButton;
    engine::Ref<engine::RectTransform> mRect;
    engine::Ref<engine::Image> mRectBackground;
    engine::Ref<engine::Text> mName;
    engine::Ref<engine::Image> mIcon;

    void Awake() override;
    void Set(OrderUnit* unit);
    void Set(const UnitData* data);
    void onClick();

private:
    void FindParts();
};

class PanelService : public PanelMain {
    BH_COMPONENT(PanelService)

public:
    static constexpr engine::Color mColorNormal{1.0f, 1.0f, 1.0f, 0.3f};
    static constexpr engine::Color mColorSelected{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color mColorNormalGreen = engine::Color::FromBytes(0, 255, 0, 77);
    static constexpr engine::Color mColorSelectedGreen{0.0f, 1.0f, 0.0f, 1.0f};

    engine::Ref<Order> mOrder;
    engine::Ref<engine::RectTransform> mCar;
    engine::Ref<engine::RectTransform> mClient;
    engine::Ref<engine::RectTransform> mServices;
    engine::Ref<engine::RectTransform> mOthers;
    engine::Ref<engine::Text> mCash;
    engine::Ref<engine::Text> mCondition;
    engine::Ref<engine::Text> mPoints;
    engine::Ref<engine::Image> mBonusTime;
    engine::Ref<engine::Text> mBonusTimeCount;
    engine::Ref<engine::Button> mSelectedButton;
    engine::Ref<engine::Button> mWheel, mEngine, mChassis, mWindow, mLight, mDashboard;
    engine::Ref<engine::Text> mWheelCount, mEngineCount, mChassisCount, mWindowCount, mLightCount, mDashboardCount;
    engine::Ref<engine::Button> mCoins;
    engine::Ref<engine::Image> mCoinsIcon;
    engine::Ref<engine::Text> mInfo;
    engine::Ref<engine::Image> mPremiumKorvan;
    UnitState mSelectedGroup = UnitState::None;
    std::vector<engine::Ref<ServiceItem>> mItems;
    engine::Ref<engine::RectTransform> mItemsContent;

    void Awake() override;
    void Start() override;
    void Show() override;
    void Hide() override;
    // A main screen like the others, it locks the top bar's navigation while
    // it is shown, and frees it however it closes (its hide, or a tile that
    // takes the player to the part).
    void HideSilent() override;
    void Back() override { Home(); }

    void Set(Order* order);
    // The first tile of the order part shows the part's premium variant.
    void Set(const OrderUnit* unit, const UnitData* data);
    void UpdateTime();
    void Select(UnitState type);

    void OnEngine();
    void OnWheel();
    void OnChassis();
    void OnWindow();
    void OnLight();
    void OnDashboard();
    void onCoins();
    void onYes();
    void CoinsEvent();

    void SetService(const ServiceData& data);
    void SetCoinsCost();
    void SetFinished();
    void SetColor(engine::Button* button, bool selected);
    int GetDetected() const;
    UnitState GetFirstGroup() const;
    void AddUnits(UnitState type);
    bool CheckFinished(UnitState type) const;

private:
    engine::Button* GroupButton(UnitState type) const;
    engine::Text* GroupCount(UnitState type) const;
    void ClearItems();
};

}  // namespace game
