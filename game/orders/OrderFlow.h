#pragma once
// How an order's car enters and leaves the workshop (Player::mWorkshop),
// for the order list, the parking, the auctions and the orders file: one
// place for the sequences they share (park the car that stands there, bring
// another one in, offer the parking for it).

#include <memory>

namespace game {

class Order;

class OrderFlow {
public:
    static bool HasCar();
    // The order of the car in the workshop; null without a car.
    static Order* WorkshopOrder();
    // Brings the order's car into the workshop; the car owns the order. An
    // order whose car cannot come in goes to the parking.
    static void SetOrder(std::unique_ptr<Order> order);
    // Takes the workshop car out; an order still on it is dropped with it.
    static void RemoveCar();
    // Back to the workshop overview.
    static void Show();
    // The workshop car's order goes to the parking, then the car leaves.
    static void ParkCar();
    // The single right bar offers the parking for the car just brought in.
    static void OfferParking();
};

}  // namespace game
