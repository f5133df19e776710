/*
 * Runs a wheel's job on the tyre machine as a chain of steps held in mState. Show picks the wheel
 * and takes the camera, Update advances the step, and Hide puts camera and wheel back. Timed steps
 * run on mTime; in the dragged ones PointerStep turns pointer movement into degrees for TurnStep
 * or into spin for StrokeStep. mAngle measures progress for both turns and for the balancing, so
 * it has to be cleared between them. The inflating step has no handler in Update and waits for a
 * call to AirDone.
 */
#include "game/workshop/Vulcanization.h"

#include <algorithm>
#include <string>

#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/core/Audio.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/ui/Interface.h"
#include "game/workshop/Car.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/PanelVulcanizationAir.h"
#include "game/workshop/Station.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Workshop.h"

namespace game {

using engine::Color;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
namespace math = engine::math;

namespace {

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// The clamp matters on a fade's last frame, when the clock overshoots: t = 1.02 gives exactly the
// end colour.
Color Blend(const Color& from, const Color& to, float t) {
    t = math::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Transform* Child(const Transform* parent, std::string_view name) {
    return parent != nullptr ? parent->Find(name) : nullptr;
}

void SetActive(const engine::Ref<Transform>& t, bool active) {
    if (t) t->gameObject()->SetActive(active);
}

engine::Camera* MainCamera() { return engine::Camera::main(); }

// The row is dereferenced without a check, so the station table must keep an entry for "V".
const StationRow& Row() { return *FindStationRow("V"); }

void SetIcon(std::string_view icon) {
    if (PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get()) panel->Set(Content::GetIcon(icon));
}

void SetProgress(float count, float max) {
    if (PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get()) panel->UpdateProgress(count, max);
}

}  // namespace

// Set-up ----------------------------------------------------------------------

void Vulcanization::Awake() {
    SetEnabled(false);
    PivotUp = Child(transform(), "PivotUp");
    PivotSide = Child(transform(), "PivotSide");
    WheelUp = Child(transform(), "WheelUp");
    WheelSide = Child(transform(), "WheelSide");
    const int unlit = engine::Layers::NameToLayer("Unlit");
    // The pivots and holders are already found at this point, so a project without the layer loses
    // only the layer change.
    if (unlit < 0) return;
    if (WheelSide) WheelSide->gameObject()->SetLayer(unlit);
    gameObject()->SetLayer(unlit);
    for (Transform* child : transform()->Children())
        if (Contains(child->Name(), "Wulkanizacja")) child->gameObject()->SetLayer(unlit);
}

// Opening and closing -------------------------------------------------------------

void Vulcanization::Show(Unit* unit) {
    // Leaves before anything is changed, so the camera, the panels and a previous mUnit stay as
    // they were.
    Car* car = Player::mCar.Get();
    if (car == nullptr) return;
    mUnit = unit;
    if (!mLight)
        if (engine::GameObject* go = engine::GameObject::Find("/VulcanizationLight"))
            mLight = go->GetComponent<engine::Light>();
    const CarState model = car->mOrder ? car->mOrder->mCar : CarState::None;
    const std::string name = "Kolo" + std::string(ToString(model));
    // Cleared first, so that a model without a matching wheel does not go on turning the tyre of
    // the last job. The resting position has to be read before Reset() below, which writes it back
    // to the tyre.
    Tire = nullptr;
    if (Transform* upright = Child(WheelUp, name)) Tire = upright->Find("Tire");
    if (Tire) mTirePosition = Tire->LocalPosition();
    // Only the upright tyre fades, so only it gets the shader that honours alpha; the balancer's
    // wheel is drawn opaque.
    ShowOnly(WheelUp, name, true);
    ShowOnly(WheelSide, name, false);

    SetEnabled(true);
    const StationRow& row = Row();
    station::EnterScene(row);
    station::TakeCamera(row, PivotUp, mCameraPosition, mCameraRotation);
    SetActive(WheelUp, true);
    SetActive(WheelSide, false);
    Reset();
    station::HideCarView();
    station::ShowSidePanel(Content::GetIcon(row.firstIcon), 0.0f);
    // screens: TutorialVulcanization::Start() starts the tyre tutorial here.
    station::ShowClose([self = engine::Ref<Vulcanization>(this)] {
        if (self) self->Hide();
    });
}

// Shows the child whose name matches exactly and hides the others; if none matches, the holder
// ends up with no visible wheel. The shader is set only on the wheel shown.
void Vulcanization::ShowOnly(Transform* holder, const std::string& name, bool transparentTyre) {
    if (holder == nullptr) return;
    for (Transform* wheel : holder->Children()) {
        const bool shown = wheel->Name() == name;
        wheel->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (Transform* tyre = wheel->Find("Tire"))
            SetTireShader(tyre->gameObject()->GetComponent<engine::MeshRenderer>(), transparentTyre);
    }
}

// Closing drops all progress, so the next opening starts again at step 0. The wheel holders are
// switched off in the callback given to station::Close, not directly here.
void Vulcanization::Hide() {
    Reset();
    SetEnabled(false);
    SetLight(false);
    station::Close(Row(), mCameraPosition, mCameraRotation, [this] {
        SetActive(WheelUp, false);
        SetActive(WheelSide, false);
    });
}

void Vulcanization::Reset() {
    mRotating = false;
    mAngle = mAngleProcess = mRotation = mRotationProcess = mTime = 0.0f;
    mState = kTyreOff;
    // The tier is read at each reset, so a newly installed one counts from the next opening. Tier
    // 3 gets 900 as well but does not use it, because AirDone ends its job before the balancer.
    mBalancingAngle = Career::mVulcanizationSet == 1 ? kBalancingTier1 : kBalancingOther;
    if (WheelSide) WheelSide->SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    if (WheelUp) WheelUp->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    // Undoes the lift exactly, even when the job stops halfway through a turn or when the two
    // turns overshot 360 degrees by different amounts.
    if (Tire) Tire->SetLocalPosition(mTirePosition);
    if (engine::MeshRenderer* tyre = TireRenderer())
        if (auto material = tyre->material()) material->SetMainColor(mColorFrom);
    if (PanelVulcanizationAir* gauge = Interface::mPanelVulcanizationAir.Get()) gauge->Hide();
}

// The condition is set before station::Finish receives the part. kDone has to come after Hide(),
// whose Reset() puts the step back to kTyreOff.
void Vulcanization::Done() {
    Unit* unit = mUnit.Get();
    if (unit != nullptr) unit->SetStatus(100);
    station::Finish(Row(), unit);
    Hide();
    mState = kDone;
    // screens: TutorialVulcanization::SetNext("VulcanizationComplete") while its tutorial runs.
}

void Vulcanization::AirDone() {
    mState = kToBalancer;
    // screens: TutorialVulcanization::SetNext("AirCorrect") while its tutorial runs.
    if (Career::mVulcanizationSet == 3) Done();
}

// The first child named with "W1" or "W2" decides and ends the search. "W1" switches and places
// the light; "W2" leaves it untouched.
void Vulcanization::SetLight(bool enabled) {
    const Workshop* workshop = Player::mWorkshop.Get();
    if (workshop == nullptr) return;
    for (const Transform* piece : workshop->transform()->Children()) {
        const bool first = Contains(piece->Name(), "W1");
        if (!first && !Contains(piece->Name(), "W2")) continue;
        if (first && mLight) {
            mLight->SetEnabled(enabled);
            mLight->transform()->SetPositionAndRotation(kLightPosition, math::Euler(kLightEuler));
        }
        return;
    }
}

void Vulcanization::SetTireShader(engine::MeshRenderer* tire, bool transparent) {
    if (tire == nullptr) return;
    if (auto material = tire->material())
        material->SetShader(engine::Shader::Find(transparent ? "Transparent/Diffuse" : "Diffuse"));
}

// Looked up on every call, so it follows Tire when another opening picks another wheel; null when
// there is no tyre.
engine::MeshRenderer* Vulcanization::TireRenderer() const {
    return Tire ? Tire->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
}

// The job, frame by frame ------------------------------------------------------------

void Vulcanization::Update() {
    // The timed steps return without reading the pointer. The remaining steps go on to
    // PointerStep, where inflating tracks a drag but turns nothing.
    if (!mCanUse) return;
    switch (mState) {
        case kFadeOut:
            FadeStep(true);
            return;
        case kFadeIn:
            FadeStep(false);
            return;
        case kToBalancer:
            MoveToBalancer();
            return;
        case kBalance:
            Spin();
            if (mState != kBalance) return;  // done: the machine has closed
            break;
        default:
            break;
    }
    PointerStep();
}

// One fade for both directions. The clock gains 2 per second, so each takes about half a second:
// at 60 frames a second mTime grows by 0.033 a frame and passes 1 after some 30 frames. The same
// tyre object fades out and back in, so the "new" tyre starts at the height where the old one was
// left.
void Vulcanization::FadeStep(bool out) {
    mTime += 2.0f * engine::Time::DeltaTime();
    if (engine::MeshRenderer* tyre = TireRenderer())
        if (auto material = tyre->material())
            material->SetMainColor(out ? Blend(mColorFrom, mColorTo, mTime) : Blend(mColorTo, mColorFrom, mTime));
    if (!out) {
        SetIcon("RotateRight");
        SetProgress(0.0f, 360.0f);
    }
    if (mTime < 1.0f) return;
    mTime = 0.0f;
    if (out) {
        mState = kFadeIn;
        // screens: TutorialVulcanization::SetNext("TireAttach") while its tutorial runs.
    } else {
        mState = kTyreOn;
        // Still holds the 360 degrees or more of the turn that took the tyre off; left in place,
        // the first counted movement would finish the new turn at once.
        mAngle = 0.0f;
    }
}

// Only the camera's position is moved; its rotation is left alone. The clock decides when the step
// ends, so a missing camera or pivot skips the movement without stalling the job. The wheels are
// swapped from the first frame on.
void Vulcanization::MoveToBalancer() {
    SetLight(true);
    mTime += 2.0f * engine::Time::DeltaTime();
    if (engine::Camera* camera = MainCamera(); camera != nullptr && PivotUp && PivotSide)
        camera->transform()->SetPosition(math::Slerp(PivotUp->Position(), PivotSide->Position(), mTime));
    SetActive(WheelUp, false);
    SetActive(WheelSide, true);
    SetIcon("RollWheel");
    SetProgress(0.0f, mBalancingAngle);
    if (mTime < 1.0f) return;
    mTime = 0.0f;
    mState = kBalance;
    // Drops the 360 degrees of the last turn, which would otherwise count as a fifth of tier 1's
    // 1800.
    mAngle = 0.0f;
}

// Spin carries on between strokes and mAngle keeps its total when the wheel stops. From 400
// degrees a second with a decay of 40, the wheel runs for 10 seconds and covers about 400 * 10 / 2
// = 2000 degrees, so a single full-speed spin is enough even for 1800.
void Vulcanization::Spin() {
    if (mRotation <= 0.0f) return;
    const float dt = engine::Time::DeltaTime();
    mAngle += mRotation * dt;
    mRotation = std::max(mRotation - kSpinDecay * dt, 0.0f);
    if (WheelSide) WheelSide->SetLocalEulerAngles(Vector3(mAngle, 90.0f, 0.0f));
    if (mAngle >= mBalancingAngle) {
        Done();
        // Done() has reset mAngle, so going on would write a progress of 0 to the panel.
        return;
    }
    SetProgress(mAngle, mBalancingAngle);
}

void Vulcanization::PointerStep() {
    // A release wherever it happens ends the drag; one over the interface
    // would otherwise leave the next press turning from the old place.
    if (!GameInput::IsDown()) mRotating = false;
    // A held drag that crosses the interface pauses rather than ends: mBegin keeps the last
    // counted offset, and the movement is picked up from there.
    if (GameInput::GetOverUI()) return;
    if (!GameInput::IsDown() || !GameInput::IsDeltaPosition()) {
        mRotating = false;
        return;
    }
    const Vector3 pointer = GameInput::GetPosition();
    if (!mRotating) {
        // The first frame of a drag only records where it starts and turns nothing. The ray has to
        // hit some collider; which one is not looked at.
        engine::Camera* camera = MainCamera();
        if (camera == nullptr || !engine::Physics::Raycast(camera->ScreenPointToRay(pointer), mHit)) return;
        mCenter = WheelUp ? camera->WorldToScreenPoint(WheelUp->Position()) : Vector3(0.0f);
        mBegin = Vector2(pointer) - Vector2(mCenter);
        mPrevPos = Vector2(pointer);
        mRotating = true;
        mRotationProcess = 0.0f;
        return;
    }
    mEnd = Vector2(pointer) - Vector2(mCenter);
    if (mState == kTyreOff || mState == kTyreOn)
        TurnStep();
    else if (mState == kBalance)
        StrokeStep();
    // Each frame is measured from the one before. Without this the angle since the start of the
    // drag would be added again every frame.
    mBegin = mEnd;
}

// Screen y points up: a clockwise turn has a cross product's z of 0 or less.
void Vulcanization::TurnStep() {
    const float cross = mBegin.x * mEnd.y - mBegin.y * mEnd.x;
    const bool off = mState == kTyreOff;
    if (off ? cross > 0.0f : cross < 0.0f) {
        // The wrong way turns nothing (the tyre-on step still shows its progress).
        if (!off) SetProgress(mAngle, 360.0f);
        return;
    }
    // The angle has no sign, so the cross product above supplies the direction. Going from (100,
    // 0) to (0, -100) gives a cross of -10000, which is clockwise: 90 degrees are counted and the
    // tyre moves 90 / 360 * 0.1 = 0.025 along its own right axis. The tyre-on turn runs the same
    // path with the opposite sign.
    mAngleProcess = math::Angle(Vector3(mBegin, 0.0f), Vector3(mEnd, 0.0f));
    const float sign = off ? 1.0f : -1.0f;
    if (WheelUp) WheelUp->Rotate(math::Right(), sign * mAngleProcess, engine::Space::Self);
    if (Tire) Tire->SetPosition(Tire->Position() + Tire->Right() * (sign * mAngleProcess / 360.0f * kTyreLift));
    mAngle += mAngleProcess;
    if (mAngle >= 360.0f) {
        // Starts the fade's clock at zero. After the tyre-on turn it stays zero while inflating,
        // so the camera move starts from zero too.
        mTime = 0.0f;
        if (off) {
            mState = kFadeOut;
        } else {
            mState = kInflate;
            if (PanelVulcanizationAir* gauge = Interface::mPanelVulcanizationAir.Get()) gauge->Show();
            SetIcon("AddAir");
            // screens: TutorialVulcanization::SetNext("TireAttached") while its tutorial runs.
        }
    }
    SetProgress(mAngle, 360.0f);
    Audio::Play(SoundType::Vulcanization_Tire);
}

// Only a downward stroke spins the wheel; the spin is capped, and a stroke
// that turns back up within the same drag slows it to a stop, never beyond.
void Vulcanization::StrokeStep() {
    const float height = static_cast<float>(std::max(1, engine::Screen::Height()));
    // The distance from the start of the drag, scaled to a screen 640 high so that a stroke is
    // worth the same at any resolution: 100 pixels down on a height of 1280 gives -50.
    const float d = GameInput::GetDeltaPos(Vector3(mPrevPos, 0.0f)).y * 640.0f / height * mRotationSpeed;
    if (d >= 0.0f) return;
    // Only the change since the last counted value is applied. From rest, d = -50 gives a spin of
    // 50, d = -80 raises it to 80, and coming back to -60 lowers it to 60, decay left aside. A new
    // drag starts with mRotationProcess at 0, so it adds to whatever spin is left.
    mRotation = math::Clamp(mRotation - (d - mRotationProcess), 0.0f, kMaxSpin);
    mRotationProcess = d;
    Audio::Play(SoundType::Vulcanization_Balansing);
}

}  // namespace game
