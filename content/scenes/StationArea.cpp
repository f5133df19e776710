#include <string>
#include <string_view>

#include "content/canvas/MainCanvas.h"
#include "content/canvas/StationScreens.h"
#include "content/scenes/Scenes.h"
#include "content/stations/Stations.h"
#include "content/workshop/Workshop.h"
#include "engine/scene/GameObject.h"
#include "game/workshop/PanelMiniGames.h"
#include "game/workshop/Workshop.h"

namespace content {

// /ToolScrew           the unscrewing station, apart from the hall, hidden
//                      until a bolt needs it
// /ToolScrewBackdrop   the underbody around its bolt
// /MiniGames           the camera pivots the direct-start popup's buttons take
//                      ("PivotComputer", "PivotFanBelt", "PivotAirConditioning"),
//                      each at its game's own pose
// Built after the canvas and the games apart: it binds the popup's buttons
// and hands the popup the three games.
void BuildStationArea(engine::Scene& /*scene*/) {
    using engine::GameObject;
    workshop::BuildUnscrewingRig();
    GameObject* holder = GameObject::Create("MiniGames");
    struct Entry {
        std::string_view game;
        const char* pivot;
        engine::Ref<GameObject> game::PanelMiniGames::*field;
    };
    const Entry entries[3] = {
        {stations::kComputer, "PivotComputer", &game::PanelMiniGames::mComputerGame},
        {stations::kFanBelt, "PivotFanBelt", &game::PanelMiniGames::mFanBeltGame},
        {stations::kAirConditioning, "PivotAirConditioning", &game::PanelMiniGames::mAirConditioningGame}};
    engine::Transform* pivots[3] = {};
    GameObject* games[3] = {};
    for (int i = 0; i < 3; ++i) {
        pivots[i] = GameObject::Create(entries[i].pivot, holder->transform())->transform();
        games[i] = GameObject::Find("/" + std::string(entries[i].game));
        if (games[i] != nullptr)
            pivots[i]->SetPositionAndRotation(games[i]->transform()->Position(), games[i]->transform()->Rotation());
    }
    GameObject* canvas = GameObject::Find(std::string("/") + std::string(kCanvasName));
    GameObject* workshop = GameObject::Find("/Workshop");
    BindMiniGames(canvas, workshop != nullptr ? workshop->GetComponent<game::Workshop>() : nullptr, pivots[0],
                  pivots[1], pivots[2]);
    engine::Transform* popup = canvas != nullptr ? canvas->transform()->Find("PanelMiniGames") : nullptr;
    if (auto* panel = popup != nullptr ? popup->gameObject()->GetComponent<game::PanelMiniGames>() : nullptr)
        for (int i = 0; i < 3; ++i) panel->*entries[i].field = games[i];
}

}  // namespace content
