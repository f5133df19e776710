/*
 * Carries one car through an order, from setting up its parts to the question that parks it.
 * SetOrder prepares the parts and StartOrder opens the service; from there the view moves between
 * the whole car (ShowBody), one group (SelectGroup) and one part (SelectUnit). Each of these steps
 * also decides, through SetBack, where the Back button leads. SelectGroup moves the group object
 * itself, so leaving a group must write mSelectedGroupPosition back. SetBaseValues clears the
 * selections, doors and parts before the object is used again.
 */
#include "game/workshop/Car.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/catalogues/CarData.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/Order.h"
#include "game/orders/OrderFlow.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelService.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Door.h"
#include "game/workshop/SideBars.h"
#include "game/workshop/ToolScrew.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Workshop.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

using engine::Contains;
// Takes a byte value from 0 to 255: Grey(90) is about 0.35 in each colour channel, with full
// alpha.
constexpr Color Grey(int n) { return Color::FromBytes(n, n, n, 255); }

engine::GameObject* Child(const engine::GameObject* parent, std::string_view name) {
    // A null parent is not logged, so a car without "Body" gives one line in Awake instead of
    // five.
    if (parent == nullptr) return nullptr;
    Transform* t = parent->transform()->Find(name);
    if (t == nullptr) engine::Log::Info("Car: \"" + parent->Name() + "\" has no \"" + std::string(name) + "\"");
    return t != nullptr ? t->gameObject() : nullptr;
}

void SetActive(const engine::Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// The group a collider's part sits in: the collider is on a child of the
// part's object, the part a child of its group.
Transform* GroupOf(const engine::Collider* collider) {
    if (collider == nullptr) return nullptr;
    Transform* part = collider->transform()->Parent();
    return part != nullptr ? part->Parent() : nullptr;
}

void SetBack(void (Car::*action)(), Car* car) {
    // onBack drops the earlier listeners, so the last call decides what Back does. Bind holds a
    // reference, which makes a press after the car is gone do nothing.
    if (Interface::mPanelRight) Interface::mPanelRight->onBack(ui::Bind(car, action));
}

}  // namespace

Car::Car() = default;
Car::Car(const Car& other) = default;
Car::~Car() = default;

// Creation ----------------------------------------------------------------------

void Car::Awake() {
    mBody = Child(gameObject(), "Body");
    mEngine = Child(mBody, "S");
    mChassis = Child(mBody, "P");
    mDashboard = Child(mBody, "W");
    mDoors = Child(mBody, "D");
    // The step runs only during a service.
    SetEnabled(false);
    AwakeCamera();
}

bool Car::IsDetached(const Unit* unit) const {
    // Without an order there is no list of detached parts, so no part counts as detached.
    if (!mOrder || unit == nullptr) return false;
    const auto& off = mOrder->mUnitsDetached;
    return std::any_of(off.begin(), off.end(), [unit](const engine::Ref<Unit>& u) { return u.Get() == unit; });
}

// Preparing for an order ----------------------------------------------------------

void Car::SetOrder(std::unique_ptr<Order> order) {
    mOrder = std::move(order);
    if (!mOrder) return;
    mOrder->mStatus = OrderStatusState::Workshop;
    mSelectedUnit = nullptr;
    mSelectedGroup = nullptr;

    // Definitions are found by object name, first the car's and then each part's. A part with no
    // match is logged and keeps the data it had.
    const CarData* model = CarData::Get(gameObject()->Name());
    for (Unit* unit : mUnits) {
        if (unit == nullptr) continue;
        const UnitData* data = model != nullptr ? model->GetUnit(unit->gameObject()->Name()) : nullptr;
        if (data == nullptr) {
            engine::Log::Info("Can't find unit definition: " + unit->gameObject()->Name());
            continue;
        }
        // A premium variant left from an earlier order goes back to its base part.
        if (data->mPremium == PremiumState::Part && data->mPremiumBase != nullptr) {
            unit->ChangeTo(data->mPremiumBase);
            data = data->mPremiumBase;
        }
        unit->Set(data);
    }
    for (Unit* unit : mUnits) {
        if (unit == nullptr) continue;
        unit->Set();
        // Pads, tie rods and arms show only inside their groups.
        if (unit->HasName("KlocekA") || unit->HasName("Drazek") || unit->HasName("Wahacz")) unit->SetVisibility(false);
    }
    for (GameObject* piece : mConstructions)
        if (piece != nullptr && (Contains(piece->Name(), "Piasta") || Contains(piece->Name(), "Zwrotnica")))
            piece->SetActive(false);

    for (OrderUnit& entry : mOrder->mUnits) {
        if (entry.mData == nullptr) continue;
        Unit* base = nullptr;
        if (entry.mData->mPremium == PremiumState::Part && entry.mData->mPremiumGroup) {
            // The base part is found by the variant's group and swapped, so that the lookup by
            // mName below can find it under its new name.
            if ((base = GetUnitByName(*entry.mData->mPremiumGroup))) base->ChangeTo(entry.mData);
        }
        // A variant whose model could not be swapped in keeps its damage on
        // the base part's place, so the order can still be finished.
        Unit* unit = GetUnitByName(entry.mData->mName);
        if (unit == nullptr) unit = base;
        if (unit == nullptr) {
            engine::Log::Info("Can't find unit for order part: " + entry.mData->mName);
            continue;
        }
        // The loop variable is a reference, so the part is handed the order's own entry and not a
        // copy that would end with the loop.
        unit->Set(&entry);
    }

    // The parts that were off when the order was saved; each code is used once.
    for (const std::string& code : mOrder->mUnitsDetachedCode) {
        // Codes are compared with the parts' current definitions, so this has to follow the
        // premium swaps above: a variant that was off is saved under its own code.
        if (Unit* unit = GetUnitByCode(code))
            mOrder->AddDetached(unit);
        else
            engine::Log::Info("Can't find unit by code: " + code);
    }
    mOrder->mUnitsDetachedCode.clear();

    // A copy, so the loop stays valid even if a call on the panel or the part changes the order's
    // list.
    const std::vector<engine::Ref<Unit>> off = mOrder->mUnitsDetached;
    for (Unit* unit : off) {
        if (unit == nullptr) continue;
        if (Interface::mPanelDetached) Interface::mPanelDetached->Add(unit);
        unit->SetDetachedInfo();
        // Some parts stay visible on the car while they are off. Those keep their collider and sit
        // at their base position; the others are hidden.
        if (unit->StaysInView()) {
            unit->SetVisibility(true);
            unit->SetCollider(true);
            unit->SetObjectDetached();
            unit->transform()->SetLocalPosition(unit->mBasePosition);
        } else {
            unit->SetVisibility(false);
        }
    }

    SetActive(mEngine, false);
    SetActive(mChassis, false);
    SetActive(mDashboard, false);
    if (Interface::mPanelRightSingle) {
        // The single button offers parking before the service begins; StartOrder hides this bar
        // and shows the right one instead.
        Interface::mPanelRightSingle->onClick(ui::Bind(this, &Car::BackToParking));
        Interface::mPanelRightSingle->Show();
    }
    // Low quality paints too, only without reflections.
    SetCarMaterial(Player::mQuality != 0);
}

// The service ---------------------------------------------------------------------

void Car::StartOrder() {
    // Must come before the right bar is shown: PanelRight::Show updates its detached button, and
    // that update does nothing while no car is set.
    Player::mCar = this;
    SetEnabled(true);
    Order::mService = true;
    mInputEnabled = true;
    // ShowBody below puts the camera at the stored pose, so the present one has to be stored
    // first.
    if (mCamera && mPivot) StoreCameraPose(engine::math::Distance(mCamera->Position(), mPivot->Position()));
    if (Interface::mPanelService) Interface::mPanelService->Set(mOrder.get());
    SetBack(&Car::BackEndOrder, this);
    if (Interface::mPanelRight) Interface::mPanelRight->Show();
    if (Interface::mPanelRightSingle) Interface::mPanelRightSingle->Hide();
    if (Interface::mPanelTop && mOrder) Interface::mPanelTop->ShowBonusTimer(mOrder->mTime);
    ShowBody();
    // An order whose work was already done when the service opens goes straight to its end panel.
    CheckFinished();
}

void Car::ShowBody() {
    // What follows rebuilds the whole-car view from the parts' state instead of undoing the last
    // step, so StartOrder, Back and CheckFinished can call it from whichever view is open.
    if (Tutorial::mActive) Tutorial::PanelRight(false, false, false);
    mTouch = false;
    // Both selections are dropped first, so that an open group is back in its place before
    // visibility is set.
    DeselectUnit();
    DeselectGroup();
    // The groups are switched on while their parts are set up; engine, chassis and dashboard are
    // switched off again near the end.
    if (mBody)
        for (Transform* group : mBody->transform()->Children()) group->gameObject()->SetActive(true);
    for (GameObject* piece : mNeutrals)
        if (piece != nullptr) piece->SetActive(true);
    for (GameObject* piece : mConstructions)
        if (piece != nullptr) piece->SetActive(false);

    for (Unit* unit : mUnits) {
        if (unit == nullptr) continue;
        if (unit->mAttached)
            unit->SetAttached();
        else
            unit->SetDetached();
        // A part whose collider is tagged "Collision" is hidden in this view unless its name is
        // one of the four listed: a tagged "Kolo" stays visible, a tagged "Wahacz" does not. A
        // part without a collider counts as untagged and is shown.
        const bool inGroupOnly = unit->mCollision && unit->mCollision->CompareTag("Collision");
        const bool shown = !inGroupOnly || unit->HasName("Tarcza") || unit->HasName("Szczeki") ||
                           unit->HasName("KlocekA") || unit->HasName("Kolo");
        unit->SetVisibility(shown);
        if (unit->HasName("Kolo")) unit->SetCollider(true);
        if (unit->GetStatus() == UnitStatus::Miss) {
            // A missing part is noticed at once.
            unit->SetObjectMissing();
            // mOrderUnit is used untested: the Miss status is taken to come from an order entry,
            // so a part that reports it must have one.
            unit->mOrderUnit->mDetected = true;
        } else {
            unit->SetObjectsBase();
        }
    }
    // Has to follow the pass over mUnits, which may just have shown a part that is off; the rule
    // for detached parts must win.
    if (mOrder)
        for (Unit* unit : mOrder->mUnitsDetached) {
            if (unit == nullptr) continue;
            if (unit->StaysInView()) {
                unit->SetVisibility(true);
                unit->SetObjectDetached();
                unit->transform()->SetLocalPosition(unit->mBasePosition);
            } else {
                unit->SetVisibility(false);
            }
        }

    if (mCamera) mCamera->SetPositionAndRotation(mCameraPosition, mCameraRotation);
    SetBodyCameraZoom();
    SetActive(mEngine, false);
    SetActive(mChassis, false);
    SetActive(mDashboard, false);
    if (Interface::mPanelLeft) Interface::mPanelLeft->Hide();
    if (mPivot) mPivot->SetPosition(mBodyPivotPos);
    // Set along with the position, so that no earlier target is left for the pivot to move
    // towards.
    mPivotTargetPos = mBodyPivotPos;
}

void Car::BackShowBody() {
    Audio::PlayOneTime(SoundType::Tap);
    ShowBody();
}

// Groups and parts ----------------------------------------------------------------

bool Car::SelectGroup(Transform* group) {
    // The result is true only when a group is newly opened. Null, a group the tutorial does not
    // ask for and the group already open all give false and leave the view as it is.
    if (group == nullptr) return false;
    if (Tutorial::mActive) {
        // The tutorial opens one group at a time, and leaves only Back to leave it.
        if (group->Name() != Tutorial::mGroup) return false;
        Tutorial::PanelRight(true, false, false);
        Tutorial::SetNext("SelectGroup");
    }
    if (mSelectedGroup.Get() == group) return false;
    // The whole-car pose is what the whole-car view returns to; a step from
    // one group to another must not overwrite it with a group's pose.
    const bool fromBody = !mSelectedGroup;
    // DeselectGroup clears mSelectedGroup, so fromBody had to be read before these calls.
    DeselectUnit();
    DeselectGroup();

    mSelectedGroup = group;
    // Saved before the group moves to its parent's origin, as DeselectGroup and SetBaseValues need
    // it to put the group back. The pivot is set after the move, so it is aimed at the new place.
    mSelectedGroupPosition = group->LocalPosition();
    group->SetLocalPosition(engine::Vector3(0.0f));
    SetPivotPos(group, true);

    if (mBody)
        for (Transform* child : mBody->transform()->Children()) child->gameObject()->SetActive(false);
    // The chosen group may be among the children just switched off, so it has to be switched on
    // again separately.
    group->gameObject()->SetActive(true);

    // A copy: selecting a wheel below may not change the children, but the
    // list must not move under us either way.
    const std::vector<Transform*> children = group->Children();
    for (Transform* child : children) {
        child->gameObject()->SetActive(true);
        Unit* unit = child->gameObject()->GetComponent<Unit>();
        if (unit == nullptr) continue;
        const bool wheel = Contains(child->Name(), "Kolo");
        if (OrderUnit* entry = unit->mOrderUnit) {
            if (entry->mStatusType == UnitStatus::Miss) {
                unit->SetObjectMissing();
                // With its collider off, a missing part's outline cannot be picked by a ray cast.
                unit->SetCollider(false);
                // A missing wheel is hidden altogether, and the continue also skips the selection
                // at the end of the loop, so opening its group selects nothing.
                if (wheel) {
                    unit->SetVisibility(false);
                    continue;
                }
            } else if (entry->mStatusBaseType == UnitStatus::Miss && !unit->mAttached) {
                // Bought since, but not on yet.
                unit->SetVisibility(false);
            }
        }
        // Opening a wheel group selects its wheel.
        if (wheel && !IsDetached(unit)) SelectUnit(unit);
    }
    // Comes after the loop that switched the children on, so detached parts end up hidden. Unlike
    // in ShowBody, StaysInView makes no difference here.
    if (mOrder)
        for (Unit* unit : mOrder->mUnitsDetached)
            if (unit != nullptr) unit->SetVisibility(false);

    // Must happen before SetGroupCameraZoom applies the group's own zoom, or the whole-car view
    // would come back with that one.
    if (fromBody) StoreCameraPose(mZoom);
    SetGroupCameraZoom(group->Name());
    // DeselectGroup above pointed Back at the parking question; with a group open it has to lead
    // to the whole car.
    SetBack(&Car::BackShowBody, this);
    return true;
}

// A collider too high in the tree has no group; GroupOf then gives null, and SelectGroup answers
// with false.
bool Car::SelectGroup(const engine::Collider* collider) { return SelectGroup(GroupOf(collider)); }

void Car::DeselectGroup() {
    if (mSelectedGroup) {
        mSelectedGroup->SetLocalPosition(mSelectedGroupPosition);
        mSelectedGroup = nullptr;
    }
    // Done even when no group was open, so that after ShowBody the Back button leads to the
    // parking question.
    SetBack(&Car::BackEndOrder, this);
}

void Car::SelectUnit(Unit* unit) {
    if (unit == nullptr) return;
    // The guided tutorial lets only wheels be selected.
    if (Tutorial::mActive && !unit->HasName("Kolo")) return;
    // Choosing the selected part again does not deselect it first, but the steps below run once
    // more.
    if (Unit* previous = mSelectedUnit.Get(); previous != nullptr && previous != unit) previous->Deselect();
    mSelectedUnit = unit;
    unit->Select();
    SetBack(&Car::BackShowBody, this);
    Interface::SetTextDown(unit->mData != nullptr ? unit->mData->mUnitName : TranslateState::Empty, false);
    Interface::ShowTextDown();
    // During the guided tutorial the left bar is only for the part that must be replaced.
    if (Interface::mPanelLeft && (!Tutorial::mActive || unit->GetStatus() == UnitStatus::Red))
        Interface::mPanelLeft->Show();
    if (Tutorial::mActive) Tutorial::SetNext("SelectWheel");
}

void Car::SelectUnit(const engine::Collider* collider) {
    if (collider == nullptr) return;
    Transform* part = collider->transform()->Parent();
    Unit* unit = part != nullptr ? part->gameObject()->GetComponent<Unit>() : nullptr;
    if (unit == nullptr) return;
    // A pressed part also draws the pivot to the collider that was hit. SelectGroup calls the Unit
    // overload for its wheel directly, so there the pivot stays on the group.
    SetPivotPos(collider->transform(), false);
    SelectUnit(unit);
}

void Car::DeselectUnit() {
    Unit* unit = mSelectedUnit.Get();
    // With nothing selected, the text and the left bar are left alone.
    if (unit == nullptr) return;
    Interface::SetTextDown(TranslateState::Empty, true);
    Interface::HideTextDown();
    if (Interface::mPanelLeft) Interface::mPanelLeft->Hide();
    // Cleared before Deselect is called, so code reached from there already finds no selected
    // part.
    mSelectedUnit = nullptr;
    unit->Deselect();
}

// The detach request ----------------------------------------------------------------

void Car::Detach() {
    Unit* unit = mSelectedUnit.Get();
    if (unit == nullptr) return;
    // Comes before mDetachByWrench is read below, which chooses between opening the screw station
    // and taking the part off at once.
    unit->SetDetachedByWrench();
    const UnitState type = unit->GetType();
    // Lights and windows come off in the whole-car view.
    if (type == UnitState::Light || type == UnitState::Window) SetBack(&Car::EndOrder, this);
    if (unit->mDetachByWrench) {
        if (ToolScrew* station = Player::mToolScrew.Get()) station->Show(unit);
    } else {
        unit->Detach();
    }
    Interface::HideTextDown();
    if (Tutorial::mActive) Tutorial::SetNext("DetachWheel");
}

// The finish check and the parking ----------------------------------------------------

void Car::CheckFinished() {
    // Does nothing while work remains, so it can be called whenever the state of the order may
    // have changed.
    if (!mOrder || !mOrder->CheckFinished()) return;
    if (Interface::mPanelEndOrder) {
        Interface::mPanelEndOrder->Set();
        Interface::mPanelEndOrder->Show();
    }
    // The last part may have been finished inside a group, so the view returns to the whole car
    // behind the end panel.
    ShowBody();
    UpdateCamera();
}

void Car::EndOrder() {
    if (!Interface::mPanelQuestion) return;
    // Neither callback captures the car, so the answer does not depend on this object still being
    // there. The empty one leaves the service as it was when the player declines.
    Interface::mPanelQuestion->Set(
        TranslateState::CarToParking,
        [] {
            // The order is in the parking before the car leaves; the overview shows after.
            OrderFlow::ParkCar();
        },
        [] {});
    Interface::mPanelQuestion->Show();
}

void Car::BackEndOrder() {
    EndOrder();
    Audio::PlayOneTime(SoundType::Tap);
}

void Car::BackToParking() {
    Audio::PlayOneTime(SoundType::Tap);
    // Here the bar asks the question itself; its yes removes the car from the workshop and hides
    // the bar.
    if (Interface::mPanelRightSingle) Interface::mPanelRightSingle->ToParking();
}

// Paint and reflections -----------------------------------------------------------------

void Car::SetCarMaterial(bool reflection) {
    // Parts switch their own objects; the loop below handles the neutral pieces, which belong to
    // no Unit.
    for (Unit* unit : mUnits)
        if (unit != nullptr)
            for (UnitObject& object : unit->mObjects) object.SetReflection(reflection, unit);
    const auto shader = engine::Shader::Find(reflection ? "Reflective/Specular" : "Diffuse");
    for (GameObject* piece : mMaterialsNeutral) {
        if (piece == nullptr) continue;
        auto* renderer = piece->GetComponent<engine::MeshRenderer>();
        const auto material = renderer != nullptr ? renderer->material() : nullptr;
        // Pieces without a renderer or material are passed over, so one incomplete model does not
        // stop the rest from being painted.
        if (!material) continue;
        material->SetShader(shader);
        material->SetCubeMap(engine::prop::Cube, Content::mReflection);
        material->SetColor(engine::prop::ReflectColor, Grey(90));
        material->SetMainColor(Grey(100));
        material->SetColor(engine::prop::SpecColor, Color::White());
        material->SetFloat(engine::prop::Shininess, 0.2f);
        // Painted pieces overwrite two of the values just set, so this must come last: their
        // reflection drops from grey 90 to 40, and the order's colour replaces grey 100. Without
        // an order they keep that grey.
        if (Contains(piece->Name(), "Karoseria") || Contains(piece->Name(), "Lakier")) {
            material->SetColor(engine::prop::ReflectColor, Grey(40));
            if (mOrder) material->SetMainColor(mOrder->mColor);
        }
    }
}

// Reset before the pool -------------------------------------------------------------------

void Car::SetBaseValues() {
    ResetTouch();
    // A group still open goes back to its place: the object is reused.
    if (mSelectedGroup) mSelectedGroup->SetLocalPosition(mSelectedGroupPosition);
    // Cleared directly and not through DeselectGroup and DeselectUnit, which would also change the
    // Back button, the lower text and the left bar.
    mSelectedGroup = nullptr;
    mSelectedGroupPosition = engine::Vector3(0.0f);
    mSelectedUnit = nullptr;
    if (mDoors)
        for (Transform* child : mDoors->transform()->Children())
            if (auto* door = child->gameObject()->GetComponent<Door>()) door->SetBaseValues();
    for (Unit* unit : mUnits)
        if (unit != nullptr) unit->SetBaseValues();
}

// Lookups and the developer view -----------------------------------------------------------

Unit* Car::GetUnitByName(std::string_view name) const {
    // Compares the name in the part's current definition, not the object's name, and the first
    // match wins. Parts without data are passed over, and no match gives null, which SetOrder
    // tests.
    for (Unit* unit : mUnits)
        if (unit != nullptr && unit->mData != nullptr && unit->mData->mName == name) return unit;
    return nullptr;
}

Unit* Car::GetUnitByCode(std::string_view code) const {
    // Follows the same rules as the lookup by name, but with the definition's code.
    for (Unit* unit : mUnits)
        if (unit != nullptr && unit->mData != nullptr && unit->mData->mCode == code) return unit;
    return nullptr;
}

void Car::ShowUnitsEngineWheelChassis() {
    // Only visibility changes here: selection, camera and Back stay as they were, and a later
    // ShowBody rebuilds the usual view.
    SetActive(mBody, true);
    SetActive(mEngine, true);
    SetActive(mChassis, true);
    SetActive(mDashboard, false);
    SetActive(mDoors, false);
    for (Unit* unit : mUnits) {
        if (unit == nullptr) continue;
        const UnitState type = unit->GetType();
        // Part types named in neither test keep the visibility they had.
        if (type == UnitState::Engine || type == UnitState::Chassis || type == UnitState::Wheel)
            unit->SetVisibility(true);
        else if (type == UnitState::Light || type == UnitState::Window)
            unit->SetVisibility(false);
    }
    // The opposite of ShowBody, which shows the neutral pieces and hides the constructions.
    for (GameObject* piece : mNeutrals)
        if (piece != nullptr) piece->SetActive(false);
    for (GameObject* piece : mConstructions)
        if (piece != nullptr) piece->SetActive(true);
}

}  // namespace game
