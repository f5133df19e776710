#pragma once
// The workshop buildings: the basic building and the prestigious one, with
// their state and price and the workshop bonus line. Buying the second
// building adds its bonus once and moves the workshop into it; moving
// between owned buildings asks first; the building the workshop stands in
// leads to its elements.

#include <vector>

#include "game/screens/EquipmentRow.h"
#include "game/ui/Panel.h"

namespace engine {
class Text;
}

namespace game {

class Building;

class BuildingItem : public engine::Behaviour, public EquipmentParts {
    BH_COMPONENT(BuildingItem)

public:
    Building* mBuilding = nullptr;

    void Awake() override;
    void Set(Building* building);
    void OnClick();
    void onYes();
    void onNo() {}
};

class PanelWorkshopUpgrade : public PanelMain {
    BH_COMPONENT(PanelWorkshopUpgrade)

public:
    std::vector<engine::Ref<BuildingItem>> mItems;
    engine::Ref<engine::Text> mInfo;

    void ShowSilent() override;
    void Back() override;
    void SetSelected();
};

}  // namespace game
