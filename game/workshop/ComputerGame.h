#pragma once
// The on-board computer station: three meters side by side in an
// orthographic close-up. Each bar's height wanders toward a random target
// and trembles there; the player keeps the meter's slider on the bar's top,
// and while the top stays inside the slider the meter gains points and its
// lamp warms from dark red toward orange. A meter at 100 is finished: its
// lamp turns green and its slider locks. With all three finished the
// computer is repaired.
//
// Under the station object: "Miernik1".."Miernik3", each with its bar
// "SwiatloN" (whose drawn top is the bar's top), its slider "SuwakN" (a box
// collider and its own material) and its lamp "LampkaN" (its own
// material). The station object's own transform is the camera's pose while
// it is open. The bars, their targets and both timers carry on from one
// opening to the next; only the points start again. Player::mComputer
// reaches it.

#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class Unit;

class ComputerGame : public engine::Behaviour {
    BH_COMPONENT(ComputerGame)

public:
    static constexpr int kMeters = 3;
    static constexpr float kCameraSize = 0.08f;
    // The slider sits this far above the pointer, clear of the finger.
    static constexpr float kSliderLift = 0.015f;
    template <class T>
    using Meters = std::array<T, kMeters>;

    // The computer tutorial clears it while it explains; the meters run on.
    bool mCanUse = true;
    engine::Ref<Unit> mUnit;
    Meters<engine::Ref<engine::Transform>> mParameters;
    Meters<engine::Ref<engine::Transform>> mSliders;
    Meters<engine::Ref<engine::BoxCollider>> mColliders;
    Meters<bool> mOverlaps{};
    Meters<bool> mHolding{};
    Meters<engine::Ref<engine::MeshRenderer>> mRenderers;
    Meters<std::shared_ptr<engine::Material>> mDiode;
    Meters<float> mPercent{};
    engine::Ref<engine::Transform> mSelectedSlider;
    float maxSlider = 0.027f;
    float minSlider = -0.043f;
    float mMaxHeigh = 4.32f;
    Meters<float> mNextHeight{1.5f, 1.5f, 1.5f};
    float mFrequency = 2.0f;
    float mSpeed = 5.0f;
    float mTime = 0.0f;
    float mPercentTime = 0.0f;
    engine::Vector3 mTopPoint{0.0f};
    Meters<bool> mStabilized{};
    engine::Ref<engine::Transform> mCameraPivot;
    engine::Vector3 mCameraBackPos{0.0f};
    engine::Quaternion mCameraBackRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Color mRed = engine::Color::FromBytes(80, 0, 0, 255);
    engine::Color mYellow = engine::Color::FromBytes(255, 132, 0, 255);
    engine::Color mSelectedColor = engine::Color::FromBytes(150, 174, 201, 255);
    engine::Color mOverlapsColor = engine::Color::FromBytes(255, 251, 126, 255);
    engine::Color mFixedColor{0.0f, 0.9f, 0.0f, 1.0f};
    engine::RaycastHit mHit;

    void Awake() override;
    void Update() override;

    void Show(Unit* unit);
    void Done();
    void Hide();

    // One meter's step: the bar moves and trembles, the meter is checked,
    // the shared target timer runs. False once the repair is done: the
    // frame's update ends there.
    bool UpdateParameter(int p);
    void UpdateSlider();
    // Whether bar p's top lies inside its slider; gains its points, and
    // finishes the meter (or the whole repair) at 100.
    bool CheckParameter(int p);
    int GetSliderId(const engine::Transform* slider) const;
    void Reset();

private:
    // Lets the dragged slider go.
    void LetGo();
    void SetSliderColor(int p, engine::Color color);
    // Set when the repair finished inside this frame's meter steps.
    bool mFinished = false;
};

}  // namespace game
