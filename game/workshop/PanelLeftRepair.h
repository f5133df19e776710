#pragma once
// The station side panel: the icon of the station's current action, its
// progress in percent and the finish-for-coins shortcut, which it prices
// and completes for whichever station is open. Every station shows it at
// its opening (after the station itself is active, so the panel can tell
// which one it is) and hides it at its closing; the code and the price keep
// their last values while it is hidden.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/ui/Panel.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class PanelLeftRepair : public PanelSide {
    BH_COMPONENT(PanelLeftRepair)

public:
    engine::Ref<engine::Text> mProgress;
    engine::Ref<engine::Image> mRepairIcon;
    // The shortcut's price now offered: coins, or cash on Windows Phone.
    int mCoins = 0;
    // The open station's code: "R", "C", "AC", "F", "S" or "V".
    std::string mType;

    void Awake() override;
    void Start() override;

    // Shows the icon at its native size and takes the code of the open station.
    void Set(std::shared_ptr<engine::Sprite> icon);
    // count of max as a percentage (Helper::ToPercent).
    void UpdateProgress(float count, float max);
    // The progress to the nearest whole number (a half to the even one), 0..100.
    void UpdateProgress(float progress);

    void onCoins();
    void onYes();
    void onNo();
    void CoinsEvent();

    // The six stations' components as the code tests see them.
    struct Stations {
        const engine::Behaviour* bench;
        const engine::Behaviour* computer;
        const engine::Behaviour* airConditioning;
        const engine::Behaviour* fanBelt;
        const engine::Behaviour* screw;
        const engine::Behaviour* tyres;
    };
    // The code of the first test that holds: the bench's per-frame handling
    // on, else the first of the other stations whose object is in the scene
    // (the tyre machine last: it stands in the building the bench and the
    // unscrewing station show too); empty when none holds.
    static std::string_view CodeOf(const Stations& stations);
    // The same for the player's stations.
    static std::string_view OpenStationCode();
    // Whether the station of a code is still open with its part.
    static bool IsStationOpen(std::string_view code);
};

}  // namespace game
