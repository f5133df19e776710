#pragma once
// The order list: one row per offered client order, counted down once a
// game second; a new order every 20..29 s while fewer than seven wait (at
// once into an empty list). A row's tap opens the offer; accepting brings
// the car in, and with a car already there the player may park that one.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/orders/OrderRow.h"
#include "game/ui/Panel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Order;

// One row, taken from the row pool; it finds its widgets and wires its
// button when its object is created.
class OrderItem : public engine::Behaviour {
    BH_COMPONENT(OrderItem)

public:
    // The offer; it stays in Order::mList, which owns it.
    engine::Ref<Order> mOrder;
    engine::Ref<engine::RectTransform> mCarRect;
    engine::Ref<engine::Image> mBackground;
    engine::Ref<engine::Image> mClient;
    engine::Ref<engine::Text> mCash;
    engine::Ref<engine::Text> mPoints;
    engine::Ref<engine::Text> mBonusTime;
    engine::Ref<engine::Text> mTime;
    engine::Ref<engine::GameObject> mPremiumKorvan;
    row::ServiceIcons mServices;
    // The row counts its offer down.
    bool mTiminig = true;
    // Its offer dialog or the replace question is open.
    bool mAsking = false;

    bool mFound = false;

    void Awake() override;
    void FindWidgets();
    void Set(Order* order);
    void SetTutorial(Order* order);
    // False once the offer has run out.
    bool UpdateTime();
    void OnClick();
    void OrderAccept();
    void OrderCancel();
    void onReplace();
    void SetBackground();

private:
    void Fill(Order* order);
    // Takes the order's car into the workshop and closes the list.
    void TakeIn();
};

class PanelOrders : public PanelMain {
    BH_COMPONENT(PanelOrders)

public:
    std::vector<engine::Ref<OrderItem>> mItems;
    engine::Ref<engine::RectTransform> mItemsContent;

    void Awake() override;
    // The game clock's tick, once a game second.
    void UpdateTime();
    void Add(Order* order);
    // Drops the order from Order::mList and its row from the list.
    void Remove(const Order* order);
    void Show() override;
    void Hide() override;
    void Back() override;

private:
    // The row at index leaves the list for its pool; its order leaves Order::mList.
    void Drop(std::size_t index);
};

// The offer dialog: the client and one request line per service group.
class PanelStartOrder : public Panel {
    BH_COMPONENT(PanelStartOrder)

public:
    using EventQuestion = std::function<void()>;

    engine::Ref<engine::Image> mClient;
    engine::Ref<engine::RectTransform> mServices;
    engine::Ref<engine::Text> mEngine;
    engine::Ref<engine::Text> mWheel;
    engine::Ref<engine::Text> mChassis;
    engine::Ref<engine::Text> mWindow;
    engine::Ref<engine::Text> mLight;
    engine::Ref<engine::Text> mDashboard;
    EventQuestion onYes;
    EventQuestion onNo;
    // The dialog's height without request lines.
    float mHeight = 0.0f;

    void Awake() override;
    void Set(const Order& order, EventQuestion yes, EventQuestion no);
    void Show() override;
    void OnYes();
    void OnNo();

private:
    engine::Text* Line(UnitState group) const;
};

}  // namespace game
