#include "content/scenes/Scenes.h"
#include "content/tutorial/TutorialArrow.h"
#include "content/workshop/Workshop.h"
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
    camera->SetFieldOfView(60.0f);
    camera->SetNearClipPlane(0.05f);
    camera->SetFarClipPlane(200.0f);
    camera->SetBackgroundColor(engine::Color(0.2f, 0.22f, 0.26f));
    // The tutorial's arrow has a camera of its own, drawing over this one.
    camera->SetCullingMask(tutorial::SceneLayers());
    go->AddComponent<game::WorkshopCamera>();
    // A three-quarter view of the car's front from a little above, inside the
    // smaller hall's walls: the circle (4.3 m round, 2.6 m up) keeps the
    // longest car whole on screen, clears the lamps of every ceiling grade and
    // starts the car view 4.7 m from "/CarPivot", inside its 3..5.
    go->transform()->SetLocalPosition(workshop::kOverviewCamera);

    // Just below the car's middle, so the car sits in the picture's middle
    // under the top bar.
    GameObject::Create("CameraPivot")->transform()->SetLocalPosition(workshop::kOverviewPivot);
    GameObject::Create("CarPivot")->transform()->SetLocalPosition(Vector3(0.0f, 0.8f, 0.0f));
}

}  // namespace content
