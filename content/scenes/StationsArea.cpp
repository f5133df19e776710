#include <string>
#include <utility>

#include "content/canvas/MainCanvas.h"
#include "content/scenes/Scenes.h"
#include "content/stations/Stations.h"
#include "content/workshop/Workshop.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/workshop/PanelMiniGames.h"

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

// The direct-start popup takes the three games, and its pivots the games'
// own poses (each station's transform is where its camera stands).
void BindStationsArea(engine::Scene& /*scene*/) {
    using engine::GameObject;
    GameObject* canvas = GameObject::Find("/" + std::string(kCanvasName));
    engine::Transform* popup = canvas != nullptr ? canvas->transform()->Find("PanelMiniGames") : nullptr;
    auto* panel = popup != nullptr ? popup->gameObject()->GetComponent<game::PanelMiniGames>() : nullptr;
    const std::pair<std::string_view, const char*> games[] = {{stations::kComputer, "PivotComputer"},
                                                              {stations::kFanBelt, "PivotFanBelt"},
                                                              {stations::kAirConditioning, "PivotAirConditioning"}};
    for (const auto& [name, pivotName] : games) {
        GameObject* game = GameObject::Find("/" + std::string(name));
        GameObject* pivot = GameObject::Find("/MiniGames/" + std::string(pivotName));
        if (game == nullptr) continue;
        if (pivot != nullptr)
            pivot->transform()->SetPositionAndRotation(game->transform()->Position(), game->transform()->Rotation());
        if (panel == nullptr) continue;
        if (name == stations::kComputer) panel->mComputerGame = game;
        if (name == stations::kFanBelt) panel->mFanBeltGame = game;
        if (name == stations::kAirConditioning) panel->mAirConditioningGame = game;
    }
}

}  // namespace content
