#pragma once
// The order screens of the interface canvas: the order list with its offer
// dialog, the parking, the auction list with its bidding dialog, and the
// row templates the lists take from their pools ("Prefabs/UI/OrderItem",
// "Prefabs/UI/ParkingItem", "Prefabs/UI/AuctionItem"). The lists scroll
// sideways through cards.

namespace engine {
class GameObject;
}

namespace content {

// Registers the row templates and the order pictures; safe to call more than once.
void RegisterOrderContent();
// Builds the five screens into the canvas, each at its place in the draw order.
void BuildOrderScreens(engine::GameObject* canvas);

}  // namespace content
