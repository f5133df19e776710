#pragma once
// The panels that open sibling products' store pages: the more-games child
// screen of the options (one button per product, by platform) and the two
// side bars that promote Zarnholt. Every address is a setting.

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/ui/Panel.h"

namespace engine {
class GameObject;
}

namespace game {

class PanelMoreGames : public PanelMain {
    BH_COMPONENT(PanelMoreGames)

public:
    void onKelmarin();
    void onDrovask();
    void onPellithorn();
    void onVanteroq();
    void onMiravost();
    void onQuellbrin();
    void Back() override;

    // What a row opens on this platform ("" for nothing); row 1 to 6.
    static std::string RowAddress(int row);
};

class PanelZarnholt : public PanelSide {
    BH_COMPONENT(PanelZarnholt)

public:
    // Any of these switched on hides the bar (set by the scene).
    std::vector<engine::Ref<engine::GameObject>> blockPanels;

    void Update() override;
    void Zarnholt();
};

class PanelLeftGift : public PanelSide {
    BH_COMPONENT(PanelLeftGift)

public:
    void Zarnholt();
};

}  // namespace game
