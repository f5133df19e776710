#include "content/scenes/Scenes.h"
#include "content/workshop/Workshop.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"

namespace content {

// /KeyLight, /BounceLight   the two lights every object gets at low quality:
//                           a warm key from above and a cool bounce from the
//                           floor that reaches the ceiling and undersides
// /BayLight, /RoomLight     two more at medium and high quality
// /Studio                   the backdrop the car stands in during a service
//                           (the workshop hides then); unlit, no collider
// All stand outside /Workshop so they stay when it hides.
void BuildStudioArea(engine::Scene& /*scene*/) {
    using engine::GameObject;
    using engine::Light;
    using engine::LightType;
    using engine::Vector3;
    const auto light = [](const char* name, LightType type, engine::Color color, float intensity) {
        GameObject* go = GameObject::Create(name);
        auto* l = go->AddComponent<Light>(type);
        l->SetColor(color);
        l->SetIntensity(intensity);
        return go;
    };
    light("KeyLight", LightType::Directional, engine::Color(1.0f, 0.95f, 0.86f), 0.8f)
        ->transform()
        ->SetLocalEulerAngles(Vector3(55.0f, -35.0f, 0.0f));
    light("BounceLight", LightType::Directional, engine::Color(0.78f, 0.84f, 0.95f), 0.42f)
        ->transform()
        ->SetLocalEulerAngles(Vector3(-35.0f, 150.0f, 0.0f));
    GameObject* bay = light("BayLight", LightType::Point, engine::Color(1.0f, 0.97f, 0.9f), 0.6f);
    bay->GetComponent<Light>()->SetRange(7.0f);
    bay->transform()->SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
    GameObject* room = light("RoomLight", LightType::Point, engine::Color(0.95f, 0.95f, 1.0f), 0.45f);
    room->GetComponent<Light>()->SetRange(9.0f);
    room->transform()->SetLocalPosition(Vector3(2.5f, 3.0f, -3.5f));
    engine::RenderSettings::SetAmbientLight(engine::Color(0.3f, 0.3f, 0.33f));
    workshop::BuildStudio();
}

}  // namespace content
