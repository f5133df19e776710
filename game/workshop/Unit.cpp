/*
 * Keeps one car part's state: whether it is on the car, what blocks it and which look its
 * renderers wear. Two lists drive the rules: attached parts in mChilds must come off before this
 * one, and those in mParents must be on before it goes back. Detach and Attach change that state
 * at once and start a slide, which Update plays and EndSlide finishes. Update otherwise only
 * pulses a selected part. Pulse and slide colour the shared Content materials, while damage and
 * reflections are put on by SetObjectsBase.
 */
#include "game/workshop/Unit.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/catalogues/UnitKinds.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/orders/PanelDetached.h"
#include "game/ui/Interface.h"
#include "game/workshop/Car.h"
#include "game/workshop/SideBars.h"

namespace game {

using engine::Color;
using engine::Material;
using engine::Vector3;

namespace {

using engine::Contains;

constexpr Color Grey(int n) { return Color::FromBytes(n, n, n, 255); }
constexpr Color kDestroyed = Color::FromBytes(60, 40, 30, 255);

std::shared_ptr<engine::Shader> FindShader(std::string_view name) { return engine::Shader::Find(name); }

Color Lerp(const Color& a, const Color& b, float t) {
    // Slide and pulse times can step past 1 on their last frame; the clamp keeps the colour from
    // running beyond its end.
    t = engine::math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void SetMainColor(const std::shared_ptr<Material>& material, const Color& color) {
    if (material) material->SetMainColor(color);
}

}  // namespace

// UnitObject ------------------------------------------------------------------

UnitObject::UnitObject(engine::MeshRenderer* renderer) {
    // A null renderer leaves the object empty, and the look methods test for that.
    if (renderer == nullptr) return;
    mObject = renderer->gameObject();
    mRenderer = renderer;
    mMaterial = renderer->material();
    mShaderDiffuse = FindShader("Diffuse");
    Capture();
}

void UnitObject::Capture() {
    // Records what SetBase goes back to, so it has to run again whenever mMaterial is replaced.
    if (!mMaterial) return;
    mShaderBase = mMaterial->GetShader();
    // Glass is recognised by the shader's name. It selects the glass variant in Show and keeps
    // reflections off.
    mGlass = mShaderBase && Contains(mShaderBase->Name(), "Transparent");
    mBaseColor = mMaterial->MainColor();
}

void UnitObject::SetBaseMaterial(const std::shared_ptr<Material>& material) {
    if (!material) return;
    // The source is a material shared with the part's prefab. SetBase and SetReflection write to
    // mMaterial, so the unit needs a copy of its own.
    mMaterial = std::make_shared<Material>(*material);
    // The old name stays in front because SetReflection looks for "Chrom" in it.
    mMaterial->SetName(material->Name() + " (Instance)");
    Capture();
}

void UnitObject::SetBase() {
    if (!mRenderer || !mMaterial) return;
    // SetReflection rewrites the shader and colour of this same material, so both are restored
    // before the renderer gets it back.
    mMaterial->SetShader(mShaderBase);
    mMaterial->SetMainColor(mBaseColor);
    mRenderer->SetMaterial(mMaterial);
}

void UnitObject::Show(const std::shared_ptr<Material>& plain, const std::shared_ptr<Material>& glass) {
    if (!mRenderer) return;
    const auto& material = mGlass ? glass : plain;
    // Only the renderer's material is swapped; mMaterial keeps the base look for SetBase. Since
    // the highlight is shared, one colour change in Update reaches all the renderers wearing it.
    if (material) mRenderer->SetSharedMaterial(material);
}

void UnitObject::SetSelected() { Show(Content::mMaterialSelected, Content::mMaterialSelectedGlass); }
void UnitObject::SetNeedDetach() { Show(Content::mMaterialNeedDetach, Content::mMaterialNeedDetachGlass); }
void UnitObject::SetDetachAttach() { Show(Content::mMaterialDetachAttach, Content::mMaterialDetachAttachGlass); }
void UnitObject::SetMissing() { Show(Content::mMaterialMissing, Content::mMaterialMissing); }
void UnitObject::SetDetached() { Show(Content::mMaterialDetached, Content::mMaterialDetached); }

void UnitObject::SetDestroyed() {
    if (!mRenderer) return;
    // Works on whatever the renderer wears now, so SetObjectsBase calls SetBase first.
    const auto material = mRenderer->material();
    if (!material) return;
    material->SetShader(mShaderDiffuse);
    material->SetMainColor(kDestroyed);
}

void UnitObject::SetCustomColor(Color color) {
    if (mRenderer) SetMainColor(mRenderer->material(), color);
}

void UnitObject::SetReflection(bool state, const Unit* unit) {
    if (!mMaterial || !mRenderer || unit == nullptr || mGlass) return;
    // Only materials with "Chrom" in their name can shine; the rest keep the look SetBase gave
    // them.
    if (!Contains(mMaterial->Name(), "Chrom")) return;
    const engine::Transform* group = unit->transform()->Parent();
    const std::string groupName = group != nullptr ? group->Name() : std::string();
    const UnitStatus status = unit->GetStatus();
    const bool good = status == UnitStatus::None || status == UnitStatus::Green;
    // Wheel groups shine only on a sound part; lights always do.
    const bool shines = Contains(groupName, "K") ? good : Contains(groupName, "R");
    // A group name with neither letter ends here. One containing both follows the "K" rule, which
    // is tested first.
    if (!shines) return;
    if (!state)
        mMaterial->SetShader(FindShader("Diffuse"));
    else
        mMaterial->SetShader(FindShader(Player::mQuality == 2 ? "Reflective/Specular" : "Reflective/Diffuse"));
    mMaterial->SetCubeMap(engine::prop::Cube, Content::mReflection);
    const std::string& name = mRenderer->gameObject()->Name();
    if (Contains(name, "Kolo")) {
        mMaterial->SetColor(engine::prop::ReflectColor, Grey(50));
        mMaterial->SetMainColor(Grey(180));
        mMaterial->SetColor(engine::prop::SpecColor, Color::White());
        mMaterial->SetFloat(engine::prop::Shininess, 1.0f);
    } else if (Contains(name, "Swiatla")) {
        // The base colour darkens as quality rises: white at 0, grey 100 at 1, grey 50 otherwise.
        mMaterial->SetMainColor(Player::mQuality == 0 ? Color::White() : Grey(Player::mQuality == 1 ? 100 : 50));
        mMaterial->SetColor(engine::prop::SpecColor, Color::White());
        mMaterial->SetFloat(engine::prop::Shininess, 0.1f);
    } else {
        mMaterial->SetColor(engine::prop::ReflectColor, Grey(190));
    }
}

// Unit: creation, lookups -------------------------------------------------------

void Unit::Awake() {
    SetEnabled(false);
    // Its own renderer and those of direct children tagged "Untagged": the
    // collision object carries a collision tag and is never a look.
    mObjects.clear();
    // Comes before the children, so the unit's own renderer is at the front of the list if it has
    // one. ChangeTo falls back on that first entry to find a mesh.
    if (auto* own = gameObject()->GetComponent<engine::MeshRenderer>()) mObjects.emplace_back(own);
    for (engine::Transform* child : transform()->Children()) {
        if (!child->gameObject()->CompareTag("Untagged")) continue;
        if (auto* renderer = child->gameObject()->GetComponent<engine::MeshRenderer>()) mObjects.emplace_back(renderer);
    }
}

Car* Unit::GetCar() const {
    // A part that does not sit under a car in the scene is taken to belong to the player's current
    // one.
    if (Car* car = gameObject()->GetComponentInParent<Car>()) return car;
    return Player::mCar.Get();
}

Order* Unit::GetOrder() const {
    const Car* car = GetCar();
    return car != nullptr ? car->mOrder.get() : nullptr;
}

// None means the order says nothing about this part; colours and reflections treat it like Green.
UnitStatus Unit::GetStatus() const { return mOrderUnit != nullptr ? mOrderUnit->mStatusType : UnitStatus::None; }

bool Unit::HasName(std::string_view word) const { return Contains(UnitName(), word); }

std::string_view Unit::UnitName() const {
    // The catalogue name wins; until data is set, the scene object's name stands in for it.
    return mData != nullptr ? std::string_view(mData->mName) : std::string_view(gameObject()->Name());
}

bool Unit::StaysInView() const { return StaysInViewWhileOff(UnitKindOf(UnitName())); }

UnitState Unit::GetType() const { return mData != nullptr ? mData->mType : UnitState::None; }

UnitStatus Unit::GetStatusType(int value) {
    // Tested before the ranges, so the missing value is never read as a condition. The rest split
    // into red below mRed, yellow from mRed up to but not including mYellow, and green from
    // mYellow on.
    if (value == Order::mMissing) return UnitStatus::Miss;
    if (value < Order::mRed) return UnitStatus::Red;
    if (value >= Order::mYellow) return UnitStatus::Green;
    return UnitStatus::Yellow;
}

// Reset and set-up for an order ------------------------------------------------

void Unit::Set() {
    gameObject()->SetActive(true);
    mSelected = false;
    mCanBeAttached = false;
    mCanBeDetached = false;
    mAttached = true;
    mDetachingAttaching = false;
    mDetachByWrench = false;
    // mOrderUnit is not cleared here, so a part with a damaged status gets its damaged look again.
    SetObjectsBase();
}

void Unit::Set(const UnitData* data) {
    mData = data;
    // The part must be in its place on the car now: this becomes mPosition, where an attach slide
    // ends, and the detached position is measured from it.
    const Vector3 local = transform()->LocalPosition();
    const std::string_view dir = data != nullptr ? std::string_view(data->mDetachDir) : std::string_view();
    Vector3 direction(0.0f);
    bool known = true;
    if (dir == "X")
        direction = transform()->Right();
    else if (dir == "-X")
        direction = -transform()->Right();
    else if (dir == "Y")
        direction = transform()->Up();
    else if (dir == "-Y")
        direction = -transform()->Up();
    else if (dir == "Z")
        direction = transform()->Forward();
    else if (dir == "-Z")
        direction = -transform()->Forward();
    else
        known = false;
    // Any other direction keeps the detached position it had.
    if (known) mDetachedPosition = local + direction * kDetachDistance;
    mPosition = local;
}

void Unit::Set(OrderUnit* unit) {
    mOrderUnit = unit;
    // With no order unit the status reads as None and the present look stays.
    if (unit == nullptr) return;
    if (unit->mStatusType != UnitStatus::Miss) {
        SetObjectsBase();
        return;
    }
    // A missing part is not on the car.
    mAttached = false;
    SetCanBeAttached();
    // Together with SetCanBeAttached this makes the order of set-up unimportant. If a missing
    // child was handled before its missing parent, it still thought it could be attached, and the
    // parent takes that back here; if the parent came first, the child sees it is off.
    SetDetachedChilds();
    SetObjectMissing();
    if (Order* order = GetOrder()) order->AddDetached(this);
    // Wheels keep their collider while missing; other types stop taking taps.
    if (GetType() != UnitState::Wheel) SetCollider(false);
}

// Changes the state only: no slide, no new look and no entry in the order's list.
void Unit::SetDetachedInfo() {
    mAttached = false;
    SetCanBeAttached();
    SetDetachedChilds();
}

void Unit::SetBaseValues() {
    SetObjectsBase();
    SetCollider(true);
    transform()->SetLocalPosition(mBasePosition);
    transform()->SetLocalEulerAngles(mBaseRotation);
    mOrderUnit = nullptr;
}

// Selection and diagnosis -------------------------------------------------------

void Unit::Select() {
    mSelected = true;
    SetEnabled(true);
    // A new selection first clears the need-detach marks of the last one.
    if (const Car* car = GetCar())
        for (Unit* u : car->mUnits)
            if (u != nullptr && u->mAttached) u->SetObjectsBase();
    // Has to follow the clearing above, since it paints the need-detach marks on the parts in the
    // way.
    SetCanBeDetached();
    SetObjectsSelected();
    SetColorSelection(false);
    // Selecting a part that is not green counts as finding its fault.
    if (mOrderUnit != nullptr && mOrderUnit->mStatusType != UnitStatus::Green) mOrderUnit->mDetected = true;
    if (Interface::mPanelLeft) Interface::mPanelLeft->SetPercent(mOrderUnit != nullptr ? mOrderUnit->mStatus : 100);
}

void Unit::Deselect() {
    mSelected = false;
    // A slide needs Update, so a sliding part stays enabled and keeps its slide look; EndSlide
    // settles both when it is over.
    if (!mDetachingAttaching) {
        SetEnabled(false);
        SetObjectsBase();
    }
    if (const Car* car = GetCar())
        for (Unit* u : car->mUnits)
            if (u != nullptr && u->mAttached) u->SetObjectsBase();
}

void Unit::SetColorSelection(bool state) {
    // Restarts the fade. False runs from lighter to darker, true back again.
    mColorTime = 0.0f;
    mColorState = state;
    Color lighter, darker;
    switch (GetStatus()) {
        case UnitStatus::None:
        case UnitStatus::Green:
            lighter = mColorGreenLighter, darker = mColorGreenDarker;
            break;
        case UnitStatus::Red:
            lighter = mColorRedLighter, darker = mColorRedDarker;
            break;
        case UnitStatus::Yellow:
            lighter = mColorYellowLighter, darker = mColorYellowDarker;
            break;
        // A missing part has no pulse colours of its own, so the previous ones stay.
        default:
            return;
    }
    mColorFrom = state ? darker : lighter;
    mColorTo = state ? lighter : darker;
    mColorGlassFrom = Glass(mColorFrom);
    mColorGlassTo = Glass(mColorTo);
}

// Per-frame step: the slide wins over the pulse.
void Unit::Update() {
    if (mDetachingAttaching) {
        // Read before the time advances, so the end of the slide is drawn once before EndSlide: a
        // time of 0.98 may step to 1.01, the next frame shows that, and only then does the slide
        // finish.
        const float t = mDetachTime;
        // The material is shared, so parts sliding at the same time show the colour of whichever
        // updated last.
        SetMainColor(Content::mMaterialDetachAttach, Lerp(mColorFrom, mColorTo, t));
        SetMainColor(Content::mMaterialDetachAttachGlass, Lerp(mColorGlassFrom, mColorGlassTo, t));
        transform()->SetLocalPosition(engine::math::Lerp(mPositionFrom, mPositionTo, t));
        if (mDetachTime < 1.0f)
            mDetachTime += engine::Time::DeltaTime() / mDetachDuration;
        else
            EndSlide();
        return;
    }
    if (mSelected) Pulse();
}

void Unit::Pulse() {
    SetMainColor(Content::mMaterialSelected, Lerp(mColorFrom, mColorTo, mColorTime));
    SetMainColor(Content::mMaterialSelectedGlass, Lerp(mColorGlassFrom, mColorGlassTo, mColorTime));
    // Swapping the two ends and starting from 0 continues at the colour just reached, so the pulse
    // has no jump.
    if (mColorTime >= 1.0f)
        SetColorSelection(!mColorState);
    else
        mColorTime += engine::Time::DeltaTime() / mColorFade;
}

void Unit::EndSlide() {
    // The slide is over whichever way it went; a part still marked as sliding
    // would never get its base look back when it is deselected.
    mDetachingAttaching = false;
    // mAttached tells which way the slide went: Attach sets it and Detach clears it long before
    // this point.
    if (mAttached) {
        SetAttached();
        return;
    }
    SetEnabled(false);
    SetVisibility(false);
    mDetachByWrench = false;
}

// Detach and attach rules --------------------------------------------------------

void Unit::SetCanBeAttached() {
    // A part without parents can go on at any time; otherwise one parent off the car is enough to
    // forbid it.
    mCanBeAttached = true;
    for (const Unit* parent : mParents)
        if (parent != nullptr && !parent->mAttached) mCanBeAttached = false;
}

bool Unit::ChildrenNeedDetach(const Unit* u) {
    if (u == nullptr) return false;
    for (const Unit* child : u->mChilds) {
        if (child == nullptr) continue;
        if (child->mAttached) return true;
        // A missing child blocks nothing itself, but something may still sit on it. If B is
        // missing from A and C is attached to B, the answer for A is true because of C.
        if (child->GetStatus() == UnitStatus::Miss && ChildrenNeedDetach(child)) return true;
    }
    return false;
}

void Unit::SetCanBeDetached() {
    // Not a plain query: it also repaints the blocking parts and refreshes their own flags.
    mCanBeDetached = true;
    for (Unit* child : mChilds) {
        if (child == nullptr) continue;
        if (child->mAttached) {
            // Marks the whole attached chain below.
            child->SetObjectsNeedDetach();
            // In a chain where C sits on B and B on A, all attached, A and B end up blocked and
            // only C is free to come off.
            child->SetCanBeDetached();
            mCanBeDetached = false;
        } else if (child->GetStatus() == UnitStatus::Miss && ChildrenNeedDetach(child)) {
            // Blocked through a missing child; nothing is painted on this path.
            mCanBeDetached = false;
        }
    }
}

Unit* Unit::GetFirstNeedDetached() {
    for (Unit* child : mChilds) {
        if (child == nullptr) continue;
        // The flag may be stale, so it is worked out again before being read. This also marks the
        // child's own blockers.
        child->SetCanBeDetached();
        // The part returned can come off right away. In a chain A, B, C with C outermost, A's
        // child B is blocked, so the search goes one level deeper and returns C.
        if (child->mAttached && child->mCanBeDetached) return child;
    }
    // Deeper: what blocks a child, or sits on a missing one.
    for (Unit* child : mChilds)
        if (child != nullptr)
            if (Unit* found = child->GetFirstNeedDetached()) return found;
    return nullptr;
}

Unit* Unit::GetFirstNeedAttached() {
    // The mirror of the detach search, but it trusts the stored mCanBeAttached. If C needs B and B
    // needs A, with A and B both off, B is not ready and the result is A.
    for (Unit* parent : mParents)
        if (parent != nullptr && !parent->mAttached && parent->mCanBeAttached) return parent;
    for (Unit* parent : mParents)
        if (parent != nullptr)
            if (Unit* found = parent->GetFirstNeedAttached()) return found;
    return nullptr;
}

void Unit::SetDetachedChilds() {
    // One parent off is reason enough, so the flag is cleared without looking at the child's other
    // parents.
    for (Unit* child : mChilds)
        if (child != nullptr) child->mCanBeAttached = false;
}

// The counter is 0 at every start and never saved: the first detach of a
// wrench part is plain, the second goes to the unscrewing station, and
// between two visits come 12 to 17 plain ones, drawn anew at each visit.
void Unit::SetDetachedByWrench() {
    // A part already marked for the wrench stays marked and does not use up the counter.
    if (mData == nullptr || mData->mWrench == WrenchState::None || mDetachByWrench) return;
    // The test is for below 0, so a counter of n lets n + 1 plain detaches pass: from 0, one goes
    // by and leaves -1, and the next one is marked for the wrench.
    if (Player::mDetachByWrench < 0) {
        Player::mDetachByWrench = engine::Random::Range(12, 18);
        mDetachByWrench = true;
        return;
    }
    Player::mDetachByWrench -= 1;
    mDetachByWrench = false;
}

// Taking off and putting back ------------------------------------------------------

void Unit::SelectOwnGroup() {
    Car* car = GetCar();
    if (car == nullptr) return;
    const UnitState type = GetType();
    // Lights and windows are not looked up as a group by collider; if some group is in view, the
    // car goes back to its body instead.
    if (type != UnitState::Light && type != UnitState::Window) {
        const engine::Collider* collider = mCollision ? mCollision->GetComponent<engine::Collider>() : nullptr;
        if (collider != nullptr) car->SelectGroup(collider);
    } else if (car->mSelectedGroup) {
        car->ShowBody();
    }
}

void Unit::Detach() {
    if (!mCollision) {
        // Nothing to tap it back with and nowhere to slide it from.
        engine::Log::Info("Can't detach a part without a collision object: " + gameObject()->Name());
        return;
    }
    SelectOwnGroup();
    // Started before DeselectUnit below: Deselect leaves a part alone once mDetachingAttaching is
    // set.
    SetAttachDetach(false);
    SetCollider(false);
    mSelected = false;
    mDetachByWrench = false;
    // The part counts as off from the first frame of the slide, which is also how EndSlide knows
    // to hide it.
    mAttached = false;
    SetCanBeAttached();
    SetDetachedChilds();
    if (Car* car = GetCar()) car->DeselectUnit();
    if (Order* order = GetOrder()) order->AddDetached(this);
    if (Interface::mPanelDetached) Interface::mPanelDetached->Add(this);
    if (Interface::mPanelLeft) Interface::mPanelLeft->Hide();
    // Taking a part off reveals its condition, whatever its status is.
    if (mOrderUnit != nullptr) mOrderUnit->mDetected = true;
    Audio::PlayOneTime(SoundType::Detach);
}

void Unit::Attach() {
    SelectOwnGroup();
    SetEnabled(true);
    // Set before the slide so that EndSlide finishes through SetAttached.
    mAttached = true;
    SetAttachDetach(true);
    // EndSlide left a detached part inactive; it must be visible again for the slide back to be
    // seen.
    SetVisibility(true);
    if (Car* car = GetCar()) car->DeselectUnit();
    if (Order* order = GetOrder()) order->RemoveDetached(this);
    if (Interface::mPanelDetached) Interface::mPanelDetached->Remove(this);
    // Worked out afresh rather than set to true, because a child may have another parent that is
    // still off.
    for (Unit* child : mChilds)
        if (child != nullptr) child->SetCanBeAttached();
    // Comes after RemoveDetached, so the order's list no longer holds this part when the car is
    // checked.
    if (Car* car = GetCar()) car->CheckFinished();
    Audio::PlayOneTime(SoundType::Attach);
}

void Unit::AttachWithoutCheck() {
    // Puts the part in place in one step, without slide, sound or a check of the car.
    mAttached = true;
    SetAttached();
    if (Order* order = GetOrder()) order->RemoveDetached(this);
}

void Unit::SetAttachDetach(bool attach) {
    SetEnabled(true);
    mDetachTime = 0.0f;
    mDetachingAttaching = true;
    // Taking off runs from the place on the car to the detached spot, putting back the other way
    // round.
    mPositionFrom = attach ? mDetachedPosition : mPosition;
    mPositionTo = attach ? mPosition : mDetachedPosition;
    Color c = Color::White();
    switch (GetStatus()) {
        case UnitStatus::None:
        case UnitStatus::Green:
            c = mColorGreenLighter;
            break;
        case UnitStatus::Yellow:
            c = mColorYellowLighter;
            break;
        case UnitStatus::Red:
            c = mColorRedLighter;
            break;
        default:
            break;
    }
    const Color shown = c;
    // The end colour for a part leaving and the start colour for one arriving, so it fades along
    // with the slide.
    const Color gone = Glass(c, 0.0f);
    mColorFrom = attach ? gone : shown;
    mColorTo = attach ? shown : gone;
    // Glass parts fade to and from their own translucent tint instead of the full colour.
    mColorGlassFrom = attach ? gone : Glass(c);
    mColorGlassTo = attach ? Glass(c) : gone;
    SetObjectsDetachAttach();
}

void Unit::SetAttached() {
    // Only a selected part still needs Update, for its pulse.
    SetEnabled(mSelected);
    transform()->SetLocalPosition(mPosition);
    SetVisibility(true);
    // Detach switched the collider off, so the part could not be tapped again without this.
    SetCollider(true);
    if (mSelected) {
        SetObjectsSelected();
        // The slide overwrote the colour ends that the pulse uses, so they are set again.
        SetColorSelection(false);
    } else {
        SetObjectsBase();
    }
}

// The end state of a detach slide without the slide. It leaves mAttached alone, so that has to be
// set elsewhere.
void Unit::SetDetached() {
    SetEnabled(false);
    SetVisibility(false);
    mDetachByWrench = false;
}

// Condition changes ----------------------------------------------------------------

namespace {
// A part that is repaired or bought lies off the car: wheels and brake discs
// stay in view where they stand, anything else waits hidden for its attach.
void ShowWhileOff(Unit& unit) {
    if (unit.StaysInView()) {
        unit.SetObjectDetached();
        unit.SetVisibility(true);
    } else {
        unit.SetVisibility(false);
    }
}
}  // namespace

void Unit::SetRepaired() {
    if (mOrderUnit == nullptr) return;
    mOrderUnit->mStatusType = UnitStatus::Green;
    mOrderUnit->mStatus = 100;
    // Being detached or missing may have switched the collider off; a repaired part can be tapped
    // again.
    SetCollider(true);
    ShowWhileOff(*this);
}

void Unit::SetNotRepaired() {
    if (mOrderUnit == nullptr) return;
    mOrderUnit->mStatusType = UnitStatus::Yellow;
    // Drawn from the yellow band so that number and type agree.
    mOrderUnit->mStatus = engine::Random::Range(Order::mRed, Order::mYellow);
    ShowWhileOff(*this);
}

void Unit::SetStatus(int status) {
    if (mOrderUnit == nullptr) return;
    mOrderUnit->mStatus = status;
    // The type is derived from the number, which keeps the two in step; the look is not refreshed
    // here.
    mOrderUnit->mStatusType = GetStatusType(status);
}

void Unit::ChangeTo(const UnitData* data) {
    if (data == nullptr) return;
    const Order* order = GetOrder();
    const std::string model(ToString(order != nullptr ? order->mCar : CarState::None));
    const std::string path = "parts/" + model + "/" + data->mPart;
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    engine::GameObject* source = prefab ? prefab->Root() : nullptr;
    // Leaves before anything has changed, so the part keeps its old mesh, name and data together.
    if (source == nullptr) {
        engine::Log::Info("Can't find part model: " + path);
        return;
    }
    // The template is read in place: a copy of it would only be destroyed again.
    const auto* mesh = source->GetComponentInChildren<engine::MeshFilter>(true);
    const auto* renderer = source->GetComponentInChildren<engine::MeshRenderer>(true);
    auto* own = gameObject()->GetComponent<engine::MeshFilter>();
    // Some units carry no mesh themselves; the first look object then supplies it.
    if (own == nullptr && !mObjects.empty() && mObjects.front().mObject)
        own = mObjects.front().mObject->GetComponent<engine::MeshFilter>();
    if (own != nullptr && mesh != nullptr) own->SetSharedMesh(mesh->SharedMesh());
    // Only the stored base material changes here. The renderers show it at the next
    // SetObjectsBase.
    if (renderer != nullptr)
        for (UnitObject& object : mObjects) object.SetBaseMaterial(renderer->SharedMaterial());
    gameObject()->SetName(data->mName);
    mData = data;
}

// Visibility, collider and looks ---------------------------------------------------

void Unit::SetVisibility(bool active) { gameObject()->SetActive(active); }

void Unit::SetCollider(bool state) {
    // The collider sits on a separate object, and a part without one is skipped.
    if (!mCollision) return;
    if (auto* collider = mCollision->GetComponent<engine::Collider>()) collider->SetEnabled(state);
}

void Unit::SetObjectsBase() {
    const Order* order = GetOrder();
    const CarState model = order != nullptr ? order->mCar : CarState::None;
    // Yellow, red and missing all count as damaged; a part without an order unit does not.
    const bool damaged = mOrderUnit != nullptr && mOrderUnit->mStatusType != UnitStatus::Green;
    const UnitState type = GetType();
    for (UnitObject& object : mObjects) {
        // The order matters: SetBase resets the material, SetReflection then changes that same
        // material, and window glass or damage goes on top.
        object.SetBase();
        object.SetReflection(Player::mQuality != 0, this);
        if (type == UnitState::Window)
            if (auto glass = Content::GetCarWindowMaterial(model, false); glass && object.mRenderer)
                object.mRenderer->SetSharedMaterial(glass);
        if (!damaged) continue;
        switch (type) {
            // A damaged light keeps its normal look.
            case UnitState::Light:
                break;
            case UnitState::Wheel:
                // The tyre keeps its rubber; the rim and the rest look worn.
                if (object.mObject && !Contains(object.mObject->Name(), "Opona")) object.SetDestroyed();
                break;
            case UnitState::Window:
                // If there is no broken glass for this car, the whole pane set above stays.
                if (auto broken = Content::GetCarWindowMaterial(model, true); broken && object.mRenderer)
                    object.mRenderer->SetSharedMaterial(broken);
                break;
            default:
                object.SetDestroyed();
                break;
        }
    }
}

void Unit::SetObjectsSelected() {
    for (UnitObject& object : mObjects) object.SetSelected();
}
// The marks last until the next Select or Deselect, which gives the car's attached parts their
// base look back.
void Unit::SetObjectsNeedDetach() {
    for (UnitObject& object : mObjects) object.SetNeedDetach();
}
void Unit::SetObjectsDetachAttach() {
    for (UnitObject& object : mObjects) object.SetDetachAttach();
}
void Unit::SetObjectMissing() {
    for (UnitObject& object : mObjects) object.SetMissing();
}
void Unit::SetObjectDetached() {
    for (UnitObject& object : mObjects) object.SetDetached();
}

}  // namespace game
