/*
 * Runs the cabinet view by goals: opening a drawer only writes its target position and a camera
 * goal, and Follow moves the real transforms toward them frame by frame. Awake finds the drawers
 * by name and leaves them shut and untappable. Show turns on the fronts and contents and jumps the
 * camera; Tap then either toggles a drawer or hides the cabinet and sends a wrench to
 * ToolScrew::ShowWithWrench. Wrench colliders follow their drawer's open state, so a wrench can be
 * picked only from an open drawer.
 */
#include "game/workshop/Toolbox.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Player.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/ToolScrew.h"
#include "game/workshop/Workshop.h"

namespace game {

namespace {

// Matched against a drawer's direct children. A front under another name would be hidden with the
// contents and would never open its drawer.
constexpr std::string_view kFront = "Kolizja";
constexpr std::string_view kBody = "Box";

// The cabinet's pieces may sit below a turned holder: looked up by name
// anywhere under the cabinet.
engine::Transform* Named(engine::Transform* root, std::string_view name) {
    // Depth first, without testing the root itself; the first exact match wins, so a name should
    // occur once in the model. "Pivot" does not match "Pivot1".
    if (root == nullptr) return nullptr;
    for (engine::Transform* child : root->Children()) {
        if (child->Name() == name) return child;
        if (engine::Transform* found = Named(child, name)) return found;
    }
    return nullptr;
}

void SetColliders(engine::Transform* drawer, bool on, bool front) {
    if (drawer == nullptr) return;
    for (engine::Transform* child : drawer->Children()) {
        // With front true only the front passes; with false everything except the front does.
        if ((child->Name() == kFront) != front) continue;
        if (auto* collider = child->gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(on);
    }
}

// Nothing that lies in a shut drawer can be seen, and the cabinet shuts
// them whenever its view is not shown: the wrenches and labels are drawn
// only while it is (in the overview they were a quarter of the workshop's
// triangles). The drawer's front and body always are.
void ShowContents(engine::Transform* drawer, bool on) {
    if (drawer == nullptr) return;
    for (engine::Transform* child : drawer->Children()) {
        if (child->Name() == kFront || child->Name() == kBody) continue;
        for (auto* look : child->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
            look->SetEnabled(on);
    }
}

engine::Transform* MainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera != nullptr ? camera->transform() : nullptr;
}

}  // namespace

void Toolbox::Awake() {
    SetEnabled(false);
    Pivot = Named(transform(), "Pivot");
    if (!Pivot) engine::Log::Info("Toolbox pivot not found");
    for (int i = 0; i < kDrawers; ++i) {
        // Model names count from 1, the arrays from 0: index 0 belongs to "Pivot1" and
        // "Szuflada1".
        const std::string number = std::to_string(i + 1);
        DrawersPivot[static_cast<std::size_t>(i)] = Named(transform(), "Pivot" + number);
        if (!DrawersPivot[static_cast<std::size_t>(i)])
            engine::Log::Info("Toolbox drawer[" + std::to_string(i) + "] pivot not found");
        SetDrawer(Named(transform(), "Szuflada" + number), i);
    }
}

void Toolbox::SetDrawer(engine::Transform* obj, int index) {
    if (!Valid(index)) return;
    const auto i = static_cast<std::size_t>(index);
    Drawers[i] = obj;
    // Tap compares the hit transform with this one to recognise a drawer's front.
    DrawersCollider[i] = obj != nullptr ? obj->Find(kFront) : nullptr;
    if (obj == nullptr) {
        engine::Log::Info("Toolbox drawer[" + std::to_string(index) + "] not found");
        return;
    }
    // The two calls together cover the front and all other direct children.
    SetColliders(obj, false, true);
    SetColliders(obj, false, false);
    ShowContents(obj, false);
    mDrawersState[i] = false;
    // The drawer must be shut at this moment: its open and closed positions are both worked out
    // from this one later.
    mDrawersPosition[i] = obj->LocalPosition();
    // Without this the target would be the zero vector, and Follow would pull the drawer to its
    // parent's origin.
    mDrawersNewPosition[i] = mDrawersPosition[i];
}

// Showing and hiding --------------------------------------------------------------

void Toolbox::Show() {
    for (int i = 0; i < kDrawers; ++i) {
        // Only the fronts are switched on here; the wrenches' colliders wait for SetDrawerOn.
        SetFrontCollider(i, true);
        ShowContents(Drawers[static_cast<std::size_t>(i)].Get(), true);
    }
    SetEnabled(true);
    if (Workshop* workshop = Player::mWorkshop.Get()) workshop->gameObject()->SetActive(true);
    AimCamera(Pivot);
    // Jumps to the goal at once, where Follow would glide over from the bolt station.
    if (engine::Transform* camera = MainCamera()) camera->SetPositionAndRotation(mCameraPosition, mCameraRotation);
}

void Toolbox::Hide() {
    for (int i = 0; i < kDrawers; ++i) {
        SetFrontCollider(i, false);
        // Shut without a glide, since Update stops below and no later frame would finish the
        // movement.
        SetDrawerDisabled(i);
        ShowContents(Drawers[static_cast<std::size_t>(i)].Get(), false);
    }
    SetEnabled(false);
}

void Toolbox::SetFrontCollider(int index, bool on) {
    if (!Valid(index)) return;
    SetColliders(Drawers[static_cast<std::size_t>(index)], on, true);
}

void Toolbox::AimCamera(const engine::Transform* pivot) {
    // A pivot that was not found leaves the last camera goal in force.
    if (pivot == nullptr) return;
    mCameraPosition = pivot->Position();
    mCameraRotation = pivot->Rotation();
}

// Every frame ----------------------------------------------------------------------

void Toolbox::Update() {
    if (!mCanUse) return;
    Follow(engine::Time::DeltaTime());
    if (GameInput::GetDown() && !GameInput::GetOverUI()) Tap();
}

void Toolbox::Follow(float dt) {
    // At 60 frames a second this is 10 / 60, about 0.17 of the way left, so a 0.6 pull moves 0.1
    // in its first frame. The cap matters for frames longer than 0.1 s: 0.25 s would give 2.5 and
    // overshoot the goal.
    const float fraction = std::min(1.0f, mSmooth * dt);
    for (int i = 0; i < kDrawers; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (engine::Transform* drawer = Drawers[k].Get())
            drawer->SetLocalPosition(engine::math::Lerp(drawer->LocalPosition(), mDrawersNewPosition[k], fraction));
    }
    if (engine::Transform* camera = MainCamera())
        camera->SetPositionAndRotation(engine::math::Lerp(camera->Position(), mCameraPosition, fraction),
                                       engine::math::Slerp(camera->Rotation(), mCameraRotation, fraction));
}

void Toolbox::Tap() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    // A ray that meets nothing is no answer, and the cabinet stays open.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(GameInput::GetPosition()), mHit) || mHit.collider == nullptr)
        return;
    const engine::Transform* hit = mHit.collider->transform();
    for (int i = 0; i < kDrawers; ++i)
        if (hit == DrawersCollider[static_cast<std::size_t>(i)].Get()) {
            SetDrawer(i);
            return;
        }
    // Anything else is an answer: a wrench by its name, or none at all.
    const WrenchState wrench = ToolScrew::WrenchOf(hit->Name());
    // Hiding also stops Follow, which would otherwise keep drawing the main camera back after the
    // station has placed it at the bolt.
    Hide();
    if (ToolScrew* screw = Player::mToolScrew.Get()) screw->ShowWithWrench(wrench);
}

// Drawers ----------------------------------------------------------------------------

void Toolbox::SetDrawer(int index) {
    if (!Valid(index)) return;
    // A tap on an open drawer shuts it and sends the camera back to the view of the whole cabinet.
    if (mDrawersState[static_cast<std::size_t>(index)]) {
        SetDrawerOff(index);
        AimCamera(Pivot);
        return;
    }
    // Shutting all of them first keeps at most one drawer open.
    for (int i = 0; i < kDrawers; ++i) SetDrawerOff(i);
    SetDrawerOn(index);
    AimCamera(DrawersPivot[static_cast<std::size_t>(index)]);
}

void Toolbox::SetDrawerOn(int index) {
    if (!Valid(index)) return;
    const auto i = static_cast<std::size_t>(index);
    mDrawersState[i] = true;
    // Measured from the rest position, not the present one, so reopening a drawer that is still
    // sliding shut does not push it further out.
    mDrawersNewPosition[i] = mDrawersPosition[i] + engine::Vector3(kPull, 0.0f, 0.0f);
    SetCollision(Drawers[i], true);
}

void Toolbox::SetDrawerOff(int index) {
    if (!Valid(index)) return;
    const auto i = static_cast<std::size_t>(index);
    mDrawersState[i] = false;
    mDrawersNewPosition[i] = mDrawersPosition[i];
    SetCollision(Drawers[i], false);
}

void Toolbox::SetDrawerDisabled(int index) {
    SetDrawerOff(index);
    if (!Valid(index)) return;
    // Writes the position directly, because SetDrawerOff only sets a target for Follow.
    if (engine::Transform* drawer = Drawers[static_cast<std::size_t>(index)].Get())
        drawer->SetLocalPosition(mDrawersPosition[static_cast<std::size_t>(index)]);
}

void Toolbox::SetCollision(engine::Transform* drawer, bool set) { SetColliders(drawer, set, false); }

}  // namespace game
