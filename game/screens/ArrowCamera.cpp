/*
 * Copies the main camera's pose, lens and clip planes to the camera on this object in every late
 * update, so both draw from the same view. A custom projection is copied too, and reset once the
 * main camera has none.
 */
#include "game/screens/ArrowCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void ArrowCamera::LateUpdate() { Follow(); }

void ArrowCamera::Follow() {
    const engine::Camera* main = engine::Camera::main();
    auto* own = gameObject()->GetComponent<engine::Camera>();
    // Without both cameras, or when they are the same one, there is nothing to copy.
    if (main == nullptr || own == nullptr || own == main) return;
    transform()->SetPositionAndRotation(main->transform()->Position(), main->transform()->Rotation());
    own->SetOrthographic(main->Orthographic());
    own->SetOrthographicSize(main->OrthographicSize());
    own->SetFieldOfView(main->FieldOfView());
    own->SetNearClipPlane(main->NearClipPlane());
    own->SetFarClipPlane(main->FarClipPlane());
    // The car view shifts its projection; the arrow must shift with it.
    if (main->HasCustomProjection())
        own->SetProjectionMatrix(main->ProjectionMatrix());
    else
        own->ResetProjectionMatrix();
}

}  // namespace game
