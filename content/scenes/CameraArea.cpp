#include "content/scenes/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/workshop/Workshop.h"

namespace content {

// /Camera        the main camera: the workshop overview's pose, which the car
//                view starts from; near enough to look into the dashboard
// /CameraPivot   what the overview circles and looks at
// /CarPivot      what the car view circles and looks at
void BuildCameraArea(engine::Scene& /*scene*/) {
    using engine::GameObject;
    using engine::Vector3;
    GameObject* go = GameObject::Create("Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetFieldOfView(55.0f);
    camera->SetNearClipPlane(0.05f);
    camera->SetFarClipPlane(200.0f);
    camera->SetBackgroundColor(engine::Color(0.2f, 0.22f, 0.26f));
    go->AddComponent<game::WorkshopCamera>();
    // A three-quarter view of the car's front, inside the smaller hall's walls.
    go->transform()->SetLocalPosition(Vector3(-3.2f, 2.3f, -2.9f));

    GameObject::Create("CameraPivot")->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    GameObject::Create("CarPivot")->transform()->SetLocalPosition(Vector3(0.0f, 0.8f, 0.0f));
}

}  // namespace content
