#pragma once
// The bar under every main screen: Back goes to the selected child page
// when there is one, else to the selected main screen; Home closes both.

#include "game/ui/Panel.h"

namespace engine {
class Button;
}

namespace game {

class PanelBottom : public PanelMain {
    BH_COMPONENT(PanelBottom)

public:
    engine::Ref<engine::Button> mBack;
    engine::Ref<engine::Button> mHome;

    void Awake() override;
    void Show() override;
    void HideSilent() override;
    void Home() override;

    void BottomBack();
    void SetHomeActive(bool state);
};

}  // namespace game
