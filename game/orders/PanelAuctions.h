#pragma once
// Auction cars: a list of timed offers like the client orders, and the
// bidding dialog where the player bids against two computer bidders with
// hidden limits in rounds of 5 s. Whoever leads when a round runs out wins;
// the car can also be bought outright for coins.

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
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

class AuctionItem : public engine::Behaviour {
    BH_COMPONENT(AuctionItem)

public:
    // The auction; it stays in Order::mList, which owns it.
    engine::Ref<Order> mOrder;
    bool mTiminig = true;
    engine::Ref<engine::RectTransform> mCarRect;
    engine::Ref<engine::Image> mBackground;
    engine::Ref<engine::Text> mCash;
    engine::Ref<engine::Text> mPoints;
    engine::Ref<engine::Text> mTime;
    engine::Ref<engine::Text> mCondition;
    row::ServiceIcons mServices;

    bool mFound = false;

    void Awake() override;
    void FindWidgets();
    void Set(Order* order);
    bool UpdateTime();
    void OnClick();
    void SetBackground();
};

class PanelAuctions : public PanelMain {
    BH_COMPONENT(PanelAuctions)

public:
    std::vector<engine::Ref<AuctionItem>> mItems;
    engine::Ref<engine::RectTransform> mItemsContent;

    void Awake() override;
    void UpdateTime();
    void Add(Order* auction);
    // Drops the auction from Order::mList, its row from the list, and the
    // dialog's hold on it.
    void Remove(const Order* order);
    void Show() override;
    void Hide() override;
    void Back() override;

private:
    void Drop(std::size_t index);
};

class PanelAuction : public Panel {
    BH_COMPONENT(PanelAuction)

public:
    static constexpr engine::Color mPriceColor = engine::Color::FromBytes(212, 240, 255, 255);
    // Name of the bidders' routine; one runs at a time.
    static constexpr const char* kClientBidUp = "ClientBidUp";

    engine::Ref<Order> mOrder;
    engine::Ref<AuctionItem> mAuctionItem;
    engine::Ref<engine::Image> mClient1;
    engine::Ref<engine::Image> mClient2;
    engine::Ref<engine::RectTransform> mCarRect;
    engine::Ref<engine::Text> mPriceBaseInfo;
    engine::Ref<engine::Text> mPriceActualInfo;
    engine::Ref<engine::Text> mPriceProfitInfo;
    engine::Ref<engine::Text> mPriceBase;
    engine::Ref<engine::Text> mPriceActual;
    engine::Ref<engine::Text> mPriceProfit;
    engine::Ref<engine::Text> mPlayerPriceInfo;
    engine::Ref<engine::Text> mClient1PriceInfo;
    engine::Ref<engine::Text> mClient2PriceInfo;
    engine::Ref<engine::Text> mBidUpPriceInfo;
    engine::Ref<engine::Text> mCoins;
    engine::Ref<engine::Image> mTimer;
    engine::Ref<engine::Button> mBidUp;
    engine::Ref<engine::Button> mBuyCoins;
    engine::Ref<engine::Button> mCancel;

    int mPrice = 0;
    int mPlayerPrice = 0;
    int mClient1MaxPrice = 0;
    int mClient2MaxPrice = 0;
    int mBitUpClientPrice = 0;
    int mBitUpPlayerPrice = 0;
    // The leader: 0 the player, 1 and 2 the bidders.
    int mWhoBitUp = 0;
    float mTime = 0.0f;
    float mTimeToBit = 5.0f;
    engine::Color mColorNormal{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color mColorDisabled{1.0f, 1.0f, 1.0f, 0.3f};
    // The round timer does not run.
    bool mStopped = false;
    // From the buy-out question until it is declined.
    bool mBuyByCoins = false;
    // The car is the player's (won or bought) and waits for the player to
    // say where it goes; a save meanwhile keeps it as parked.
    bool mPaid = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Set(Order* order, AuctionItem* item);
    void Show() override;

    void onBidUp();
    void onCoins();
    void onCancel();
    void onCoinsYes();
    void onCoinsNo();
    void SetCar();
    void onReplace();
    void onNo();

    void SetBitUp(int who);
    void EnableBitUpPlayer();
    engine::Coroutine ClientBidUp(float waitTime);

    // Whether the order is a paid car whose question is open.
    static bool IsPaid(const Order* order);

private:
    engine::Text* Label(int who) const;
    void SetButtons(bool usable);
    void EndRound();
    // Takes the car into the workshop and closes the list.
    void TakeIn();
};

}  // namespace game
