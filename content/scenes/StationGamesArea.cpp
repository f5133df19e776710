#include "content/scenes/Scenes.h"
#include "content/stations/Stations.h"
#include "content/workshop/Workshop.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace content {

void RegisterLayers() { engine::Layers::SetName(kUnlitLayer, "Unlit"); }

// /VulcanizationLight   the tyre machine's balancer light, off until the
//                       machine turns to its balancer; it lights only the
//                       "Unlit" layer (the machine and its balancer wheel),
//                       from where it stands over the first building's machine
// /FanBeltGame, /ComputerGame, /AirConditioning
//                       the stations that stand apart, each switched off
//                       by its own component until a part opens it
void BuildStationGamesArea(engine::Scene& /*scene*/) {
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

}  // namespace content
