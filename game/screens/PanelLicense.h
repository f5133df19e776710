#pragma once
// The seven car-model licences: which are owned, what a missing one costs and
// from which level it can be bought. Orders and auctions come only for
// licensed models.

#include <vector>

#include "game/screens/EquipmentRow.h"
#include "game/ui/Panel.h"

namespace engine {
class Text;
}

namespace game {

class Licence;

class LicenceItem : public engine::Behaviour, public EquipmentParts {
    BH_COMPONENT(LicenceItem)

public:
    Licence* mLicence = nullptr;
    engine::Ref<engine::Text> mName;

    void Awake() override;
    void Set(Licence* licence);
    void OnClick();
    void onBuy();
};

class PanelLicense : public PanelMain {
    BH_COMPONENT(PanelLicense)

public:
    engine::Ref<engine::Transform> mItemHandler;
    std::vector<engine::Ref<LicenceItem>> mItems;

    void Awake() override;
    void ShowSilent() override;
    void Back() override;
};

}  // namespace game
