/*
 * Fills the parts that order rows and dialogs have in common and keeps the top bar in step with
 * list screens. Car pictures are borrowed from PoolManager, so a caller hands the old one back
 * with ReturnCarPicture before it asks for the next. ServiceIcons looks its widgets up once with
 * Find, and Set then refreshes them from an order as often as needed.
 */
#include "game/orders/OrderRow.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Content.h"
#include "game/orders/Order.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/PoolManager.h"

namespace game::row {

namespace {

std::string_view GroupPath(UnitState type) {
    switch (type) {
        case UnitState::Wheel:
            return "Services/Wheel";
        case UnitState::Engine:
            return "Services/Engine";
        case UnitState::Chassis:
            return "Services/Chassis";
        case UnitState::Window:
            return "Services/Window";
        case UnitState::Light:
            return "Services/Light";
        case UnitState::Dashboard:
            return "Services/Dashboard";
        default:
            return {};
    }
}

}  // namespace

// Only the first child is handed back, which fits an area that holds one picture at a time; an
// empty area is left alone.
void ReturnCarPicture(engine::RectTransform* area) {
    if (area != nullptr && area->ChildCount() > 0) PoolManager::DestroyCarUI(area->GetChild(0)->gameObject());
}

void SetCarPicture(engine::RectTransform* area, const Order& order) {
    if (area == nullptr) return;
    const std::string name = "UI" + std::string(ToString(order.mCar));
    engine::GameObject* picture = PoolManager::CreateCarUI(Content::GetItemUI(name), area, name);
    if (picture == nullptr) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(picture->transform()))
        rect->SetAnchoredPosition({0.0f, 0.0f});
    // Position and scale are set on every use because a pooled picture may still carry values from
    // its last place.
    picture->transform()->SetLocalScale(engine::Vector3(1.0f));
    if (auto* mask = ui::Find<engine::Image>(picture->transform(), "Mask")) mask->color = order.mColor;
}

void FitContent(engine::RectTransform* content) {
    if (content == nullptr) return;
    // The rebuild must come before the width is compared, or the test would use the size from
    // before the rows changed.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    const auto* viewport = dynamic_cast<const engine::RectTransform*>(content->Parent());
    if (viewport != nullptr && content->GetRect().width < viewport->GetRect().width)
        content->SetAnchoredPosition({0.0f, 0.0f});
}

void Opened(PanelMain* screen) {
    PanelMain::mPanelSelected = screen;
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(false);
}

void Closed() {
    if (!Interface::mPanelTop) return;
    Interface::mPanelTop->SetNew();
    Interface::mPanelTop->SetButtons(true);
}

// An order without parts of this group hides the icon and leaves the old number in the hidden
// text.
void SetService(const Order& order, UnitState type, engine::Image* service, engine::Text* serviceCount) {
    if (service == nullptr) return;
    const int count = order.GetUnits(type);
    service->gameObject()->SetActive(count != 0);
    if (count != 0) ui::Write(serviceCount, std::to_string(count));
}

void ServiceIcons::Find(const engine::Transform* row) {
    for (Icon& icon : icons) {
        const std::string path(GroupPath(icon.type));
        icon.image = ui::Find<engine::Image>(row, path);
        icon.count = ui::Find<engine::Text>(row, path + "/Count");
    }
}

void ServiceIcons::Set(const Order& order) const {
    for (const Icon& icon : icons) SetService(order, icon.type, icon.image, icon.count);
}

}  // namespace game::row
