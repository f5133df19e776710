#pragma once
// The tool cabinet, inside each tool-cabinet model the workshop installs
// (Player::mToolbox follows the installed tier). The unscrewing station
// opens it: the camera jumps in front of it ("Pivot"); a tap on a drawer's
// front ("Kolizja") pulls the drawer out (the others close) and the camera
// glides to look into it ("Pivot1", "Pivot2"); a tap on a wrench closes the
// cabinet and hands that wrench to the station; a tap on anything else
// hands it no wrench at all. Drawers slide along their parent's +x.
//
// The drawers' fronts and wrenches take no taps while the cabinet view is
// not shown, and its handling (drawers, camera, taps) is on only then; what
// lies in the drawers (every child but the front and "Box", the drawer's
// body) is drawn only then too.

#include <array>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

namespace game {

class Toolbox : public engine::Behaviour {
    BH_COMPONENT(Toolbox)

public:
    static constexpr int kDrawers = 2;
    // How far an open drawer stands out, metres.
    static constexpr float kPull = 0.6f;

    // Input gate; the toolbox tutorial clears it while it explains (drawers
    // and camera stop too).
    bool mCanUse = true;
    // The fraction of the way left that drawers and camera go each second.
    float mSmooth = 10.0f;
    engine::Ref<engine::Transform> Pivot;
    std::array<engine::Ref<engine::Transform>, kDrawers> Drawers;
    std::array<engine::Ref<engine::Transform>, kDrawers> DrawersPivot;
    std::array<engine::Ref<engine::Transform>, kDrawers> DrawersCollider;
    std::array<bool, kDrawers> mDrawersState{};
    std::array<engine::Vector3, kDrawers> mDrawersPosition{};
    std::array<engine::Vector3, kDrawers> mDrawersNewPosition{};
    engine::Vector3 mCameraPosition{0.0f};
    engine::Quaternion mCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::RaycastHit mHit;

    void Awake() override;
    void Update() override;

    void Show();
    void Hide();
    // Opens a closed drawer (closing the others) or closes an open one.
    void SetDrawer(int index);
    void SetDrawerOn(int index);
    void SetDrawerOff(int index);
    // Closed at once.
    void SetDrawerDisabled(int index);
    // The colliders of the drawer's wrenches (every direct child but its front).
    void SetCollision(engine::Transform* drawer, bool set);
    // Set-up of one drawer.
    void SetDrawer(engine::Transform* obj, int index);

private:
    void Follow(float dt);
    void Tap();
    void SetFrontCollider(int index, bool on);
    void AimCamera(const engine::Transform* pivot);
    bool Valid(int index) const { return index >= 0 && index < kDrawers; }
};

}  // namespace game
