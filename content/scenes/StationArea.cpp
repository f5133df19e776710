#include "content/canvas/MainCanvas.h"
#include "content/canvas/StationScreens.h"
#include "content/scenes/Scenes.h"
#include "content/workshop/Workshop.h"
#include "engine/scene/GameObject.h"
#include "game/workshop/Workshop.h"

namespace content {

// /ToolScrew           the unscrewing station, apart from the hall, hidden
//                      until a bolt needs it
// /ToolScrewBackdrop   the underbody around its bolt
// /MiniGames           the camera pivots the direct-start popup's buttons take
//                      ("PivotComputer", "PivotFanBelt", "PivotAirConditioning")
// Built after the canvas: it binds the popup's buttons.
void BuildStationArea(engine::Scene& /*scene*/) {
    using engine::GameObject;
    workshop::BuildUnscrewingRig();
    GameObject* games = GameObject::Create("MiniGames");
    engine::Transform* pivots[3] = {};
    const char* names[3] = {"PivotComputer", "PivotFanBelt", "PivotAirConditioning"};
    for (int i = 0; i < 3; ++i) pivots[i] = GameObject::Create(names[i], games->transform())->transform();
    GameObject* workshop = GameObject::Find("/Workshop");
    BindMiniGames(GameObject::Find(std::string("/") + std::string(kCanvasName)),
                  workshop != nullptr ? workshop->GetComponent<game::Workshop>() : nullptr, pivots[0], pivots[1],
                  pivots[2]);
}

}  // namespace content
