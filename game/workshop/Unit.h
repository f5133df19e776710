#pragma once
// A removable part of the car in the workshop: its catalogue entry, its
// damaged-part entry of the order (when the order names it), the parts that
// must come off before it and the parts it sits on, whether it is on the
// car, and how it looks (base, damage, selection pulse, need-detach mark,
// missing, detached, sliding, chrome reflection).
//
// The looks are a handful of shared state materials whose colour the part
// that is selected or sliding animates; only each renderer's base material
// is its own instance. The per-frame step runs only while the part is
// selected or sliding, so an idle car costs nothing per frame.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/catalogues/UnitData.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Shader;
}  // namespace engine

namespace game {

class Car;
class Order;
class OrderUnit;
class Unit;
enum class UnitStatus : int;

// One renderer of a part, switched between the part's own material and the
// shared state materials. The repair bench wraps the parts it shows too.
class UnitObject {
public:
    UnitObject() = default;
    // Takes the renderer's own material instance as the part's base.
    explicit UnitObject(engine::MeshRenderer* renderer);

    engine::Ref<engine::GameObject> mObject;
    engine::Ref<engine::MeshRenderer> mRenderer;
    std::shared_ptr<engine::Material> mMaterial;
    bool mGlass = false;
    engine::Color mBaseColor;
    std::shared_ptr<engine::Shader> mShaderBase;
    std::shared_ptr<engine::Shader> mShaderDiffuse;

    void SetBase();
    void SetSelected();
    void SetNeedDetach();
    void SetDetachAttach();
    void SetMissing();
    void SetDetached();
    void SetDestroyed();
    void SetReflection(bool state, const Unit* unit);
    void SetCustomColor(engine::Color color);
    // A swapped-in model: its material becomes this renderer's own instance
    // (the model's shared material stays as it is) and the base colour,
    // shader and glass flag are read from it again.
    void SetBaseMaterial(const std::shared_ptr<engine::Material>& material);

private:
    void Capture();
    void Show(const std::shared_ptr<engine::Material>& plain, const std::shared_ptr<engine::Material>& glass);
};

class Unit : public engine::Behaviour {
    BH_COMPONENT(Unit)

public:
    static constexpr engine::Color mColorGreenLighter = engine::Color::FromBytes(100, 200, 50, 255);
    static constexpr engine::Color mColorGreenDarker = engine::Color::FromBytes(50, 150, 0, 255);
    static constexpr engine::Color mColorYellowLighter = engine::Color::FromBytes(200, 220, 100, 255);
    static constexpr engine::Color mColorYellowDarker = engine::Color::FromBytes(150, 150, 0, 255);
    static constexpr engine::Color mColorRedLighter = engine::Color::FromBytes(200, 100, 100, 255);
    static constexpr engine::Color mColorRedDarker = engine::Color::FromBytes(150, 0, 0, 255);
    static constexpr float mDetachDuration = 0.75f;
    // How far a part slides off along its detach direction.
    static constexpr float kDetachDistance = 0.05f;

    // Set at run time; never saved.
    engine::Ref<OrderUnit> mOrderUnit;
    const UnitData* mData = nullptr;
    // Stored in the car model.
    engine::Ref<engine::GameObject> mCollision;
    std::vector<engine::Ref<Unit>> mChilds;
    std::vector<engine::Ref<Unit>> mParents;
    engine::Vector3 mBasePosition{0.0f};
    engine::Vector3 mBaseRotation{0.0f};

    bool mSelected = false;
    bool mCanBeAttached = false;
    bool mCanBeDetached = false;
    bool mAttached = true;
    bool mDetachingAttaching = false;
    bool mDetachByWrench = false;
    float mDetachTime = 0.0f;
    engine::Vector3 mPosition{0.0f};
    engine::Vector3 mDetachedPosition{0.0f};
    std::vector<UnitObject> mObjects;
    engine::Vector3 mPositionFrom{0.0f};
    engine::Vector3 mPositionTo{0.0f};
    float mColorTime = 0.0f;
    bool mColorState = false;
    float mColorFade = 1.0f;
    // A pulse of a part whose class has no pair of its own keeps these ends,
    // so they start as the green pair rather than as nothing.
    engine::Color mColorFrom = mColorGreenLighter;
    engine::Color mColorTo = mColorGreenDarker;
    engine::Color mColorGlassFrom = Glass(mColorGreenLighter);
    engine::Color mColorGlassTo = Glass(mColorGreenDarker);

    void Awake() override;
    void Update() override;

    void Set();
    void Set(const UnitData* data);
    void Set(OrderUnit* unit);
    void SetDetachedInfo();
    void Select();
    void Deselect();

    void SetCanBeAttached();
    void SetCanBeDetached();
    Unit* GetFirstNeedAttached();
    Unit* GetFirstNeedDetached();
    void SetDetachedChilds();
    void SetDetachedByWrench();

    void Detach();
    void Attach();
    void AttachWithoutCheck();
    void SetAttachDetach(bool attach);
    void SetAttached();
    void SetDetached();

    void SetRepaired();
    void SetNotRepaired();
    void SetStatus(int status);
    void ChangeTo(const UnitData* data);
    void SetBaseValues();

    void SetVisibility(bool active);
    void SetCollider(bool state);
    void SetObjectsBase();
    void SetObjectsSelected();
    void SetObjectsNeedDetach();
    void SetObjectsDetachAttach();
    void SetObjectMissing();
    void SetObjectDetached();
    void SetColorSelection(bool state);

    static UnitStatus GetStatusType(int value);
    // Whether any part in u's mChilds is on the car, or sits on a missing one
    // that has a part on it.
    static bool ChildrenNeedDetach(const Unit* u);

    // The car this part belongs to (up the parent chain), else the current one.
    Car* GetCar() const;
    Order* GetOrder() const;
    // The order entry's class; None without an entry.
    UnitStatus GetStatus() const;
    // The catalogue's unit name, or the object's without a definition.
    std::string_view UnitName() const;
    bool HasName(std::string_view word) const;
    // A wheel or a brake disc stays in view while it is off the car.
    bool StaysInView() const;
    UnitState GetType() const;

    static constexpr engine::Color Glass(engine::Color c, float alpha = 0.5f) { return {c.r, c.g, c.b, alpha}; }

private:
    void SelectOwnGroup();
    void EndSlide();
    void Pulse();
};

}  // namespace game
