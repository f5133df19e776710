#pragma once
// The building elements of the building the workshop stands in: six kinds
// (gate, floor, walls, ceiling, cabinets, ventilation) of three grades each.
// A bought grade above 0 adds its bonus once; buying a grade also chooses
// and places it; choosing another owned grade asks first.

#include <array>
#include <string_view>
#include <vector>

#include "game/core/CareerItems.h"
#include "game/screens/EquipmentRow.h"
#include "game/ui/Panel.h"

namespace game {

// One grade button. A popup by kind whose creation step does nothing, so it
// is never switched off; it finds its parts whenever it is bound.
class WorkshopElement : public Panel, public EquipmentParts {
    BH_COMPONENT(WorkshopElement)

public:
    BuildingElement* mBuildingElement = nullptr;

    void Awake() override {}
    void Set(BuildingElement* element);
    void OnClick();
    void onYes();
    void onNo();
};

class PanelItemsUpgrade : public PanelMain {
    BH_COMPONENT(PanelItemsUpgrade)

public:
    using Group = std::array<engine::Ref<WorkshopElement>, 3>;

    engine::Ref<engine::Transform> mItems;
    Group mDoors, mFloors, mWalls, mCeilings, mCabinets, mVentilations;
    std::vector<Group*> mGroups;

    void Awake() override;
    void Back() override;
    void Set(Building* building);
    void SetSelected();
    void GetButtonGroup(std::string_view groupName, Group& group);
    void SetButtonGroup(const Building::ElementList& elements, Group& group);
};

}  // namespace game
