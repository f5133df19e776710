#pragma once
// What the order, parking and auction rows and the auction dialog share:
// the car picture in the order's colour, and the six service icons with the
// number of damaged parts of each group.

#include <array>
#include <vector>

#include "engine/scene/Object.h"
#include "game/catalogues/UnitData.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Order;
class PanelMain;

namespace row {

// The picture left under the area goes back to the car pool.
void ReturnCarPicture(engine::RectTransform* area);
// A picture of the order's model ("UI" + the model) from the car pool,
// centred in the area, its "Mask" in the order's colour.
void SetCarPicture(engine::RectTransform* area, const Order& order);

// Lays the list out now; a list narrower than its view starts at its left end.
void FitContent(engine::RectTransform* content);

// A list screen opening: it becomes the selected main screen and locks the
// top bar's navigation while it is shown.
void Opened(PanelMain* screen);
// A list screen closing: the navigation is free again.
void Closed();

// On screen a new row stands before the first row with more time left, at
// that row's place in the list of rows (the list keeps the order of adding).
template <class Item>
void Place(const std::vector<engine::Ref<Item>>& items, Item* added) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item* other = items[i].Get();
        if (other != nullptr && other->mOrder != nullptr &&
            other->mOrder->mAvailableTime > added->mOrder->mAvailableTime) {
            added->transform()->SetSiblingIndex(static_cast<int>(i));
            return;
        }
    }
}

// Every row's offer has been seen once the list closes; the badge of the
// list goes off.
template <class Item>
void Seen(const std::vector<engine::Ref<Item>>& items, bool& badge) {
    for (const auto& item : items) {
        if (!item || item->mOrder == nullptr) continue;
        item->mOrder->mNew = false;
        item->SetBackground();
    }
    badge = false;
}

// An icon with its count: hidden for 0, else shown with the number.
void SetService(const Order& order, UnitState type, engine::Image* service, engine::Text* serviceCount);

// The icons under "Services/<Group>" with their "Count" texts.
struct ServiceIcons {
    struct Icon {
        UnitState type;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> count;
    };
    // In the order the rows fill them.
    std::array<Icon, 6> icons{{{UnitState::Wheel, {}, {}},
                               {UnitState::Engine, {}, {}},
                               {UnitState::Chassis, {}, {}},
                               {UnitState::Window, {}, {}},
                               {UnitState::Dashboard, {}, {}},
                               {UnitState::Light, {}, {}}}};

    void Find(const engine::Transform* row);
    void Set(const Order& order) const;
};

}  // namespace row
}  // namespace game
