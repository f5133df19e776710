/*
 * Moves an order's car into and out of the workshop and falls back to the parking when the car
 * cannot come in. The global Player and Interface references are read anew on each call, and a
 * missing workshop, car or bar makes the step do nothing. Ownership travels with the unique_ptr,
 * from the caller to the workshop car or on to a parking row.
 */
#include "game/orders/OrderFlow.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/orders/PanelParking.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"
#include "game/workshop/SideBars.h"
#include "game/workshop/Workshop.h"

namespace game {

bool OrderFlow::HasCar() { return Player::mCar.Get() != nullptr; }

Order* OrderFlow::WorkshopOrder() {
    Car* car = Player::mCar.Get();
    return car != nullptr ? car->mOrder.get() : nullptr;
}

void OrderFlow::SetOrder(std::unique_ptr<Order> order) {
    if (!order) return;
    Workshop* workshop = Player::mWorkshop.Get();
    if (workshop != nullptr && workshop->SetOrder(std::move(order))) return;
    // A car that cannot come in must not take its order with it: the order
    // waits in the parking instead.
    if (!order) return;
    engine::Log::Info("Can't bring car into the workshop: " + std::string(ToString(order->mCar)));
    if (Interface::mPanelParking) Interface::mPanelParking->Add(std::move(order));
}

void OrderFlow::RemoveCar() {
    if (Workshop* workshop = Player::mWorkshop.Get()) workshop->RemoveCar();
}

void OrderFlow::Show() {
    if (Workshop* workshop = Player::mWorkshop.Get()) workshop->Show();
}

void OrderFlow::ParkCar() {
    Car* car = Player::mCar.Get();
    if (car == nullptr) return;
    // The order is released from the car before RemoveCar runs, since an order still on the car
    // would be dropped with it.
    if (Interface::mPanelParking) Interface::mPanelParking->Add(car->mOrder.release());
    RemoveCar();
}

void OrderFlow::OfferParking() {
    PanelRightSingle* bar = Interface::mPanelRightSingle.Get();
    if (bar == nullptr) return;
    bar->onClick(ui::Bind(bar, &PanelRightSingle::ToParking));
    bar->Show();
}

}  // namespace game
