#pragma once
// The parking: cars moved out of the workshop unfinished and won auction
// cars not taken straight in. Each row owns its order; a tap asks whether
// to bring the car in, swapping it with the car in the workshop. No limit,
// no timer.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/orders/Order.h"
#include "game/orders/OrderRow.h"
#include "game/ui/Panel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Order;

class ParkingItem : public engine::Behaviour {
    BH_COMPONENT(ParkingItem)

public:
    // The row owns its parked order.
    OwnedOrder mOrder;
    engine::Ref<engine::RectTransform> mCarRect;
    engine::Ref<engine::RectTransform> mPointsRect;
    engine::Ref<engine::RectTransform> mBonusTimeRect;
    engine::Ref<engine::RectTransform> mConditionRect;
    engine::Ref<engine::Image> mClient;
    engine::Ref<engine::Text> mCash;
    engine::Ref<engine::Text> mPoints;
    engine::Ref<engine::Text> mBonusTime;
    engine::Ref<engine::Text> mCondition;
    row::ServiceIcons mServices;

    bool mFound = false;

    void Awake() override;
    void FindWidgets();
    void Set(std::unique_ptr<Order> order);
    void OnClick();
    void OrderAccept();
    void OrderCancel() {}
};

class PanelParking : public PanelMain {
    BH_COMPONENT(PanelParking)

public:
    std::vector<engine::Ref<ParkingItem>> mItems;
    engine::Ref<engine::RectTransform> mItemsContent;
    engine::Ref<engine::Text> mInfo;

    void Awake() override;
    void Start() override;
    // A new row at the end; it owns the order from now on.
    void Add(std::unique_ptr<Order> order);
    // Drops the order's row (and the order from Order::mList, if there) and
    // hands the order back to the caller.
    std::unique_ptr<Order> Remove(const Order* order);
    void Show() override;
    void Hide() override;
    void Back() override;
};

}  // namespace game
