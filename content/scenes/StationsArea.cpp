#include "content/canvas/MainCanvas.h"
#include "content/canvas/StationScreens.h"
#include "content/scenes/Scenes.h"
#include "content/stations/Stations.h"
#include "content/workshop/Workshop.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/workshop/PanelMiniGames.h"
#include "game/workshop/Workshop.h"

namespace content {

void RegisterLayers() { engine::Layers::SetName(kUnlitLayer, "Unlit"); }

// /VulcanizationLight   the tyre machine's balancer light, off until the
//                       machine turns to its balancer; it lights only the
//                       "Unlit" layer (the machine and its balancer wheel),
//                       from where it stands over the first building's machine
// /FanBeltGame, /ComputerGame, /AirConditioning
//                       the stations that stand apart, each switched off
//                       by its own component until a part opens it
void BuildStationsArea(engine::Scene& /*scene*/) {
    engine::GameObject* lamp = engine::GameObject::Create("VulcanizationLight");
    lamp->transform()->SetPositionAndRotation(workshop::kTyreLightPosition,
                                              engine::math::Euler(workshop::kTyreLightEuler));
    auto* light = lamp->AddComponent<engine::Light>(engine::LightType::Spot);
    light->SetColor(engine::Color(1.0f, 0.96f, 0.88f));
    light->SetIntensity(1.1f);
    light->SetRange(4.0f);
    light->SetSpotAngle(100.0f);
    light->SetCullingMask(engine::LayerMaskOf("Unlit"));
    light->SetEnabled(false);
    stations::BuildFanBelt();
    stations::BuildComputer();
    stations::BuildAirConditioning();
}

// The direct-start popup takes the three games and their pivots (each
// station's own transform is its camera's pose).
void BindStationsArea(engine::Scene& /*scene*/) {
    using engine::GameObject;
    GameObject* canvas = GameObject::Find("/" + std::string(kCanvasName));
    GameObject* workshop = GameObject::Find("/Workshop");
    GameObject* computer = GameObject::Find("/" + std::string(stations::kComputer));
    GameObject* fanBelt = GameObject::Find("/" + std::string(stations::kFanBelt));
    GameObject* air = GameObject::Find("/" + std::string(stations::kAirConditioning));
    if (canvas == nullptr || workshop == nullptr || computer == nullptr || fanBelt == nullptr || air == nullptr) return;
    BindMiniGames(canvas, workshop->GetComponent<game::Workshop>(), computer->transform(), fanBelt->transform(),
                  air->transform());
    engine::Transform* popup = canvas->transform()->Find("PanelMiniGames");
    auto* panel = popup != nullptr ? popup->gameObject()->GetComponent<game::PanelMiniGames>() : nullptr;
    if (panel == nullptr) return;
    panel->mComputerGame = computer;
    panel->mFanBeltGame = fanBelt;
    panel->mAirConditioningGame = air;
}

}  // namespace content
