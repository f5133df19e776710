#include "game/orders/OrderFlow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/orders/PanelParking.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/SideBars.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"
#include "game/workshop/PoolManager.h"

namespace game {

bool OrderFlow::HasCar() { return Player::mCar.Get() != nullptr; }

Order* OrderFlow::WorkshopOrder() {
    Car* car = Player::mCar.Get();
    return car != nullptr ? car->mOrder.get() : nullptr;
}

void OrderFlow::SetOrder(std::unique_ptr<Order> order) {
    if (!order) return;
    // workshop: Player.mWorkshop->SetOrder(order) takes over these steps when the workshop scene lands.
    const std::string name(ToString(order->mCar));
    engine::GameObject* object = PoolManager::CreateCar(Content::GetCar(order->mCar), nullptr, name);
    Car* car = object != nullptr ? object->GetComponent<Car>() : nullptr;
    if (car == nullptr) {
        // The order must not be lost with a car that cannot be built: it waits in the parking.
        engine::Log::Info("Can't bring car into the workshop: " + name);
        if (object != nullptr) PoolManager::DestroyCar(object);
        if (Interface::mPanelParking) Interface::mPanelParking->Add(std::move(order));
        return;
    }
    Player::mCar = car;
    object->SetActive(true);
    car->SetOrder(std::move(order));
}

void OrderFlow::RemoveCar() {
    // workshop: Player.mWorkshop->RemoveCar() takes over these steps when the workshop scene lands.
    if (Car* car = Player::mCar.Get()) {
        if (Order::mService) car->ShowBody();
        car->SetBaseValues();
        car->mOrder = std::unique_ptr<Order>();
        car->SetEnabled(false);
        car->gameObject()->SetActive(false);
        PoolManager::DestroyCar(car->gameObject());
    }
    Player::mCar = nullptr;
    Order::mService = false;
    // orders: the detached-parts panel is emptied here (PanelDetached::RemoveAll).
    if (Interface::mPanelTop) {
        Interface::mPanelTop->SetServiceButton(false);
        Interface::mPanelTop->HideBonusTimer();
    }
    Show();
}

void OrderFlow::Show() {
    // workshop: Player.mWorkshop->Show() returns the camera to the overview here.
    if (Interface::mPanelRight) Interface::mPanelRight->Hide();
}

void OrderFlow::ParkCar() {
    Car* car = Player::mCar.Get();
    if (car == nullptr) return;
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
