#pragma once
// The tool-cabinet and tyre-machine tiers: three of each line, one of each
// installed at a time. Buying a tier installs it at once; installing another
// owned tier asks first. Tools give no workshop bonus.

#include <vector>

#include "game/screens/EquipmentRow.h"
#include "game/ui/Panel.h"

namespace game {

class Tool;

class ToolItem : public engine::Behaviour, public EquipmentParts {
    BH_COMPONENT(ToolItem)

public:
    Tool* mTool = nullptr;

    void Awake() override { FindParts(transform()); }
    void Set(Tool* tool);
    void OnClick();
    void onYes();
    void onNo();
};

class PanelTools : public PanelMain {
    BH_COMPONENT(PanelTools)

public:
    std::vector<engine::Ref<ToolItem>> mItems;

    void ShowSilent() override;
    void Back() override;
    void SetSelected();
};

}  // namespace game
