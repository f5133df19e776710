#pragma once
// The unscrewing station: now and then a bolted part must be unscrewed
// before it comes off (the part's wrench gate decides, Unit), and the car's
// detach action opens this station instead. It stands apart from the hall:
// the bolt on its flange seen from above, with a size plate naming the
// wrench the part asks for. A tap on the empty wrench place opens the tool
// cabinet (Toolbox); the right wrench comes back fitted on the bolt, a wrong
// one brings a message. Dragging the fitted wrench counter-clockwise round
// the bolt turns it; 720, 540 or 360 degrees by the cabinet's tier free the
// part, and the detach goes on.
//
// The station object itself turns with the wrench, and stays turned.

#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/catalogues/UnitData.h"

namespace engine {
class Texture;
class Transform;
}  // namespace engine

namespace game {

class Unit;

class ToolScrew : public engine::Behaviour {
    BH_COMPONENT(ToolScrew)

public:
    engine::RaycastHit mHit;
    float mAngle = 0.0f;
    float mAngleComplete = 720.0f;
    engine::Vector3 mCenter{0.0f};
    engine::Vector2 mBegin{0.0f};
    engine::Vector2 mEnd{0.0f};
    bool mUnscrew = false;
    engine::Vector3 mCameraPosition{0.0f};
    engine::Quaternion mCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> mWrenchSet;
    engine::Ref<engine::Transform> mWrenchSocketSet;
    engine::Ref<engine::Transform> mPivot;
    engine::Ref<engine::Transform> mWrench;
    engine::Ref<engine::Transform> mWrenchSocket;
    engine::Ref<engine::Transform> mWrenchNumber;
    engine::Ref<Unit> mUnit;
    std::shared_ptr<engine::Texture> mNumberNormal_6;
    std::shared_ptr<engine::Texture> mNumberNormal_8;
    std::shared_ptr<engine::Texture> mNumberNormal_10;
    std::shared_ptr<engine::Texture> mNumberNormal_12;
    std::shared_ptr<engine::Texture> mNumberNormal_14;
    std::shared_ptr<engine::Texture> mNumberSocket_11;
    std::shared_ptr<engine::Texture> mNumberSocket_13;
    std::shared_ptr<engine::Texture> mNumberSocket_15;
    std::shared_ptr<engine::Texture> mNumberSocket_17;
    std::shared_ptr<engine::Texture> mNumberSocket_19;

    static constexpr float kOrthographicSize = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show(Unit* unit);
    void Done();
    void Hide() { Hide(false); }
    void Hide(bool detached);
    void ShowWrench(bool correct);
    void ShowWithWrench(WrenchState wrench);
    void ShowedInfoWrenchNotCorrect();

    // The turn a cabinet tier needs; 0 for a tier outside 1..3 (the turn needed stays).
    static float TierDegrees(int tier);
    // Socket wrenches from Normal_Max on, flat ones below.
    static bool IsSocket(WrenchState wrench);
    // The size plate's picture path ("Textures/Wrench/KluczPlaski_06"); empty
    // for None and Normal_Max.
    static std::string_view PlatePath(WrenchState wrench);
    // The cabinet wrench of an object's exact name; None for any other name.
    static WrenchState WrenchOf(std::string_view objectName);
    // What a step of the pointer round the bolt adds, degrees: the angle
    // between the two offsets when it turns counter-clockwise on screen (y
    // up) or not at all, 0 when it turns clockwise or an offset has no length.
    static float CounterClockwiseDegrees(engine::Vector2 from, engine::Vector2 to);

private:
    std::shared_ptr<engine::Texture> PlateTexture(WrenchState wrench) const;
    bool HitsAny(const engine::Transform* a, const engine::Transform* b);
    void Turn();
};

}  // namespace game
