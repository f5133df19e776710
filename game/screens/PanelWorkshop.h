#pragma once
// The workshop screen: a frame of child screens that always opens on its
// small menu, from which the buildings, tools, licences and the parts
// catalogue are reached (the building elements through the buildings). It
// locks the top bar's navigation at level 1 while it is open.

#include "game/ui/Panel.h"

namespace game {

class PanelWorkshop : public PanelMain {
    BH_COMPONENT(PanelWorkshop)

public:
    engine::Ref<PanelMain> mPanelMain;
    engine::Ref<PanelMain> mPanelWorkshop;
    engine::Ref<PanelMain> mPanelTools;
    engine::Ref<PanelMain> mPanelLicense;
    engine::Ref<PanelMain> mPanelShop;
    engine::Ref<PanelMain> mPanelParts;

    void Awake() override;
    void Start() override;
    void Show() override;
    void Hide() override;
    void HideSilent() override;
    // The menu entries' tap sound.
    void OnClick();
};

// The menu; its Back closes the whole workshop screen.
class PanelWorkshopMain : public PanelMain {
    BH_COMPONENT(PanelWorkshopMain)

public:
    void Back() override;
};

}  // namespace game
