#pragma once
// The stations' screens on the main canvas (StationScreens.cpp): the station
// side panel "PanelLeftRepair", the pressure gauge "PanelVulcanizationAir"
// and the direct-start popup "PanelMiniGames".

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class Workshop;
}

namespace content {

void BuildStationScreens(engine::GameObject* canvas);
// The direct-start popup's buttons, each with its game's camera pivot; the
// scene binds them once the workshop and the pivots stand.
void BindMiniGames(engine::GameObject* canvas, game::Workshop* workshop, engine::Transform* computer,
                   engine::Transform* fanBelt, engine::Transform* airConditioning);

}  // namespace content
