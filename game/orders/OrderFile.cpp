// "Orders.dat": every order that exists when the game saves (the offers, the
// workshop car's order and the parked ones) and the two generation
// countdowns; loading hands each order back to where it was.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/orders/Order.h"
#include "game/orders/OrderFlow.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelParking.h"
#include "game/ui/Interface.h"

namespace game {

namespace {

constexpr std::string_view kFile = "Orders.dat";

// Kinds, places and models the game can give an order a home for.
bool Placeable(const Order& order) {
    const bool kind = order.mType == OrderState::Client || order.mType == OrderState::Auction;
    const int status = static_cast<int>(order.mStatus);
    const bool place =
        status >= static_cast<int>(OrderStatusState::None) && status <= static_cast<int>(OrderStatusState::Parking);
    return kind && place && order.mCarData != nullptr;
}

void Park(std::unique_ptr<Order> order) {
    if (Interface::mPanelParking)
        Interface::mPanelParking->Add(std::move(order));
    else
        engine::Log::Info("Orders: no parking for a saved parked car");
}

}  // namespace

void Order::Save() {
    Data::Prepare();
    for (const auto& order : mList)
        if (!PanelAuction::IsPaid(order.get())) order->SaveData();
    if (const Order* workshop = OrderFlow::WorkshopOrder()) workshop->SaveData();
    if (const PanelParking* parking = Interface::mPanelParking.Get())
        for (const auto& item : parking->mItems)
            if (item && item->mOrder) item->mOrder->SaveData();
    // A won or bought auction car is the player's even while its question is
    // open: it comes back parked, with what it cost.
    for (const auto& order : mList)
        if (PanelAuction::IsPaid(order.get())) order->SaveData(OrderStatusState::Parking);
    Data::AddGroup("Data");
    Data::AddData("TimeClient", mGenerateTimeClient);
    Data::AddData("TimeAuction", mGenerateTimeAuction);
    Data::Save(kFile);
}

void Order::Load() {
    Data::Load(kFile);
    std::vector<std::unique_ptr<Order>> loaded;
    for (const DataGroup& group : Data::mGroups) {
        if (group.mName == "Order") {
            loaded.push_back(std::make_unique<Order>(group));
        } else if (group.mName == "Data") {
            for (const DataItem& item : group.mItems) {
                // Held to the range the game draws them from: a damaged
                // file's extreme would wrap as it counts down.
                if (item.GetName() == "TimeClient")
                    mGenerateTimeClient = std::clamp(item.GetInt(0), 0, kGenerateTimeMax);
                else if (item.GetName() == "TimeAuction")
                    mGenerateTimeAuction = std::clamp(item.GetInt(0), 0, kGenerateTimeMax);
            }
        }
    }

    for (auto& order : loaded) {
        // An order no list can hold would sit in the offers without a row.
        if (!Placeable(*order)) {
            engine::Log::Info("Orders: dropped a saved order of kind " +
                              std::to_string(static_cast<int>(order->mType)) + ", place " +
                              std::to_string(static_cast<int>(order->mStatus)) + ", model " +
                              std::to_string(static_cast<int>(order->mCar)));
            continue;
        }
        switch (order->mStatus) {
            case OrderStatusState::Workshop:
                // One car fits in the workshop; any further one waits in the parking.
                if (!OrderFlow::HasCar())
                    OrderFlow::SetOrder(std::move(order));
                else
                    Park(std::move(order));
                break;
            case OrderStatusState::Parking:
                Park(std::move(order));
                break;
            case OrderStatusState::None: {
                Order* offer = order.get();
                mList.push_back(std::move(order));
                if (offer->mType == OrderState::Auction) {
                    if (Interface::mPanelAuctions) Interface::mPanelAuctions->Add(offer);
                } else if (Interface::mPanelOrders) {
                    Interface::mPanelOrders->Add(offer);
                }
                break;
            }
        }
    }
}

}  // namespace game
