/*
 * Runs the computer repair as a frame loop over three meters and their sliders. Awake finds the
 * parts by name and switches the object off, and Show resets the points and opens the station.
 * Each Update steps the meters first, which records whether each bar's top is inside its slider,
 * and then moves and colours the sliders from that record. The last meter to finish calls Done
 * from inside the meter step, which closes the station and resets its state, so the rest of that
 * frame is skipped through mFinished.
 */
#include "game/workshop/ComputerGame.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Player.h"
#include "game/ui/Interface.h"
#include "game/workshop/Car.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/Station.h"
#include "game/workshop/StationGame.h"
#include "game/workshop/Unit.h"

namespace game {

using engine::Color;
using engine::Transform;
using engine::Vector3;
namespace math = engine::math;

namespace {

// The share is clamped to 0..1, so a long frame lands on the target colour and does not overshoot
// it.
Color Blend(const Color& from, const Color& to, float t) {
    t = math::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Meters count from 0 in the arrays and from 1 in the scene: p = 0 gives "Miernik1".
std::string Numbered(const char* word, int p) { return word + std::to_string(p + 1); }

// The station table must hold a row "C", as the result is dereferenced without a test.
const StationRow& Row() { return *FindStationRow("C"); }

}  // namespace

void ComputerGame::Awake() {
    Player::mComputer = this;
    mCameraPivot = transform();
    mNextHeight.fill(1.5f);
    mStabilized.fill(false);
    for (int p = 0; p < kMeters; ++p) {
        const std::string meter = Numbered("Miernik", p);
        const auto i = static_cast<std::size_t>(p);
        mParameters[i] = transform()->Find(meter + "/" + Numbered("Swiatlo", p));
        mSliders[i] = transform()->Find(meter + "/" + Numbered("Suwak", p));
        // A meter whose slider is not found keeps a null collider, and CheckParameter then gives
        // it no points.
        if (mSliders[i]) {
            mColliders[i] = mSliders[i]->gameObject()->GetComponent<engine::BoxCollider>();
            mRenderers[i] = mSliders[i]->gameObject()->GetComponent<engine::MeshRenderer>();
        }
        // Needs mRenderers[i], so it comes after the lookup above.
        SetSliderColor(p, Color::White());
        if (Transform* lamp = transform()->Find(meter + "/" + Numbered("Lampka", p)))
            if (auto* renderer = lamp->gameObject()->GetComponent<engine::MeshRenderer>())
                mDiode[i] = renderer->material();
    }
    gameObject()->SetActive(false);
}

// Does nothing without a car. The unit may be null, when the game is played without a part.
void ComputerGame::Show(Unit* unit) {
    if (!Player::mCar) return;
    mUnit = unit;
    gameObject()->SetActive(true);
    for (int p = 0; p < kMeters; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (Transform* slider = mSliders[i].Get()) {
            Vector3 at = slider->LocalPosition();
            at.y = minSlider;
            slider->SetLocalPosition(at);
        }
        if (mDiode[i]) mDiode[i]->SetMainColor(mRed);
        mPercent[i] = 0.0f;
    }
    station::OpenGame(*this, Row());
    // screens: TutorialComputer::Start() starts the computer tutorial here.
}

// The meters run whatever the tutorial and the pointer say; only the
// sliders wait for them.
void ComputerGame::Update() {
    mFinished = false;
    // A false result means the repair finished and Reset has already run, so neither the remaining
    // meters nor the sliders are touched.
    for (int p = 0; p < kMeters; ++p)
        if (!UpdateParameter(p)) return;
    UpdateSlider();
}

bool ComputerGame::UpdateParameter(int p) {
    const auto i = static_cast<std::size_t>(p);
    Transform* bar = mParameters[i].Get();
    // A finished meter or a missing bar has no step to make; true lets the other meters go on.
    if (mStabilized[i] || bar == nullptr) return true;
    const float dt = engine::Time::DeltaTime();
    const float h = bar->LocalScale().y;
    const float t = mNextHeight[i];
    // Farther than 0.5 from the target the bar glides: from 1.5 toward 4 in a 0.02 s frame it
    // closes a tenth of the gap and reaches 1.75. Within 0.5 it jumps straight to a random height
    // at most 0.03 from the target, which makes the tremble.
    const float height =
        std::fabs(h - t) > 0.5f ? math::Lerp(h, t, dt * mSpeed) : engine::Random::Range(t - 0.03f, t + 0.03f);
    bar->SetLocalScale(Vector3(1.0f, height, 1.0f));
    // Checked after the scale is set, so the top is measured at the new height.
    mOverlaps[i] = CheckParameter(p);
    if (mFinished) return false;
    // One timer for the three meters: each running meter's step advances it,
    // and the step that makes it overflow gets the new target.
    mTime += dt;
    // With three meters running the timer gains three frame times a frame and overflows after
    // about 0.67 s; with one left it takes 2 s.
    if (mTime > mFrequency) {
        mTime = 0.0f;
        mNextHeight[i] = engine::Random::Range(1.5f, mMaxHeigh);
    }
    return true;
}

// Works on the bar's drawn bounds and the slider's collider, so without either the meter cannot
// gain.
bool ComputerGame::CheckParameter(int p) {
    const auto i = static_cast<std::size_t>(p);
    const Transform* bar = mParameters[i].Get();
    const auto* renderer = bar != nullptr ? bar->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer == nullptr || !mColliders[i]) return false;
    const engine::Bounds bounds = renderer->WorldBounds();
    mTopPoint = Vector3(bounds.center.x, bounds.Max().y, bounds.center.z);
    if (!mColliders[i]->GetBounds().Contains(mTopPoint)) return false;
    const float dt = engine::Time::DeltaTime();
    // This timer is shared as well: the meter whose step takes it past 0.02 gets the point and the
    // excess is dropped. One meter alone at 0.016 s a frame gains a point every second frame.
    mPercentTime += dt;
    if (mPercentTime > 0.02f) {
        mPercent[i] += 1.0f;
        mPercentTime = 0.0f;
        if (mDiode[i]) mDiode[i]->SetMainColor(Blend(mDiode[i]->MainColor(), mYellow, dt));
    }
    // Three meters of 100 points each make the total of 300.
    if (PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get())
        panel->UpdateProgress(mPercent[0] + mPercent[1] + mPercent[2], 300.0f);
    if (mPercent[i] < 100.0f) return true;
    mStabilized[i] = true;
    if (mDiode[i]) mDiode[i]->SetMainColor(Color::Green());
    // The disabled collider is also the mark by which UpdateSlider knows a finished meter.
    mColliders[i]->SetEnabled(false);
    bool all = true;
    for (bool done : mStabilized) all = all && done;
    if (!all) {
        // Whichever slider is held is dropped here, even if it belongs to another meter.
        LetGo();
        return true;
    }
    Done();
    // screens: TutorialComputer::SetNext("ComputerComplete") while its tutorial runs.
    LetGo();
    // Done has reset mStabilized by now, so this flag is what tells UpdateParameter that the
    // repair ended.
    mFinished = true;
    return true;
}

void ComputerGame::LetGo() {
    // The id must be read before mSelectedSlider is cleared; it is -1 when nothing is held.
    const int id = GetSliderId(mSelectedSlider);
    if (id >= 0) mHolding[static_cast<std::size_t>(id)] = false;
    mSelectedSlider = nullptr;
}

int ComputerGame::GetSliderId(const Transform* slider) const {
    // Without this test a null argument would match a meter whose own slider was not found.
    if (slider == nullptr) return -1;
    for (int p = 0; p < kMeters; ++p)
        if (mSliders[static_cast<std::size_t>(p)].Get() == slider) return p;
    return -1;
}

void ComputerGame::UpdateSlider() {
    if (!mCanUse) return;
    // A release counts even over the interface: the slider is let go.
    if (GameInput::GetUp() && mSelectedSlider) LetGo();
    // Over the interface the colours wait too, since they are set further down.
    if (GameInput::GetOverUI()) return;
    if (GameInput::GetDown()) {
        engine::Camera* camera = engine::Camera::main();
        if (camera != nullptr && engine::Physics::Raycast(camera->ScreenPointToRay(GameInput::GetPosition()), mHit)) {
            const int id = GetSliderId(mHit.collider->transform());
            if (id >= 0) {
                mSelectedSlider = mSliders[static_cast<std::size_t>(id)];
                mHolding[static_cast<std::size_t>(id)] = true;
            }
        }
    }
    if (GameInput::IsDown() && mSelectedSlider && GameInput::IsDeltaPosition()) {
        Transform* slider = mSelectedSlider.Get();
        // The station stands away from the world's origin: the pointer's
        // point is read in the slider's own parent's space.
        const Vector3 world = GameInput::GetDragPosition(slider);
        const Transform* parent = slider->Parent();
        const float y = (parent != nullptr ? parent->InverseTransformPoint(world) : world).y + kSliderLift;
        Vector3 at = slider->LocalPosition();
        // Keeps the slider on its track after the lift: a pointer at 0.02 becomes 0.035 and is
        // held at 0.027.
        at.y = math::Clamp(y, minSlider, maxSlider);
        slider->SetLocalPosition(at);
    }
    const float dt = engine::Time::DeltaTime();
    for (int p = 0; p < kMeters; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (!mColliders[i] || !mRenderers[i]) continue;
        // Finished meters fade to the fixed colour, a fifth of the way in a 0.02 s frame. For the
        // others, overlapping takes precedence over being held.
        if (!mColliders[i]->Enabled()) {
            if (auto material = mRenderers[i]->material())
                material->SetMainColor(Blend(material->MainColor(), mFixedColor, dt * 10.0f));
        } else if (mOverlaps[i]) {
            SetSliderColor(p, mOverlapsColor);
        } else {
            SetSliderColor(p, mHolding[i] ? mSelectedColor : Color::White());
        }
    }
}

void ComputerGame::SetSliderColor(int p, Color color) {
    const auto& renderer = mRenderers[static_cast<std::size_t>(p)];
    if (!renderer) return;
    if (auto material = renderer->material()) material->SetMainColor(color);
}

// A game started with no part (straight from the mini-games popup) closes
// without repairing or counting anything.
void ComputerGame::Done() {
    station::Finish(Row(), mUnit.Get());
    Hide();
}

// Also the way out of an unfinished game: progress made so far is dropped and nothing is repaired.
void ComputerGame::Hide() {
    station::CloseGame(*this, Row());
    Reset();
}

void ComputerGame::Reset() {
    mSelectedSlider = nullptr;
    for (int p = 0; p < kMeters; ++p) {
        const auto i = static_cast<std::size_t>(p);
        mStabilized[i] = false;
        // Finished meters switched their colliders off; they must be on again for the next game.
        if (mColliders[i]) mColliders[i]->SetEnabled(true);
        SetSliderColor(p, Color::White());
        mHolding[i] = false;
        mOverlaps[i] = false;
    }
}

}  // namespace game
