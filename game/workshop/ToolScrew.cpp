/*
 * Runs the bolt station from opening to closing. Show stores the part, takes over the camera and
 * presents the empty wrench place; a press there makes Update switch the station object off and
 * open the Toolbox. The cabinet answers through ShowWithWrench, which finds this station by
 * Player::mToolScrew, set in Awake, and brings it back with either the fitted wrench or the empty
 * place. A drag on the fitted wrench then feeds Turn, which adds degrees to mAngle until
 * mAngleComplete is reached. Done releases the part's wrench flag and Hide undoes the set-up,
 * passing the detach on to Car.
 */
#include "game/workshop/ToolScrew.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/core/Audio.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/core/StationTutorials.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/Station.h"
#include "game/workshop/Toolbox.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Workshop.h"

namespace game {

namespace {

// Row "S" has to exist in the station table, because the result is dereferenced at once.
const StationRow& ScrewRow() { return *FindStationRow("S"); }

struct Size {
    WrenchState wrench;
    std::string_view plate;
    std::string_view cabinetWrench;
};

// Searched by wrench for the plate and by object name for the wrench. The two names differ for
// small flat sizes: the plate file ends in "_06" but the cabinet object in "_6".
constexpr std::array<Size, 10> kSizes{{
    {WrenchState::Normal_6, "Textures/Wrench/KluczPlaski_06", "KluczPlaski_6"},
    {WrenchState::Normal_8, "Textures/Wrench/KluczPlaski_08", "KluczPlaski_8"},
    {WrenchState::Normal_10, "Textures/Wrench/KluczPlaski_10", "KluczPlaski_10"},
    {WrenchState::Normal_12, "Textures/Wrench/KluczPlaski_12", "KluczPlaski_12"},
    {WrenchState::Normal_14, "Textures/Wrench/KluczPlaski_14", "KluczPlaski_14"},
    {WrenchState::Socket_11, "Textures/Wrench/KluczNasadowy_11", "KluczNasadowy_11"},
    {WrenchState::Socket_13, "Textures/Wrench/KluczNasadowy_13", "KluczNasadowy_13"},
    {WrenchState::Socket_15, "Textures/Wrench/KluczNasadowy_15", "KluczNasadowy_15"},
    {WrenchState::Socket_17, "Textures/Wrench/KluczNasadowy_17", "KluczNasadowy_17"},
    {WrenchState::Socket_19, "Textures/Wrench/KluczNasadowy_19", "KluczNasadowy_19"},
}};

// A missing child is logged and stays null; SetShown and ShowWrench test for that, so the station
// still opens without the piece.
engine::Transform* Child(const engine::Transform* root, std::string_view name) {
    engine::Transform* child = root->Find(name);
    if (child == nullptr) engine::Log::Info("ToolScrew: \"" + root->Name() + "\" has no \"" + std::string(name) + "\"");
    return child;
}

void SetShown(const engine::Ref<engine::Transform>& t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

// True for the root itself and for anything below it. A null root gives false, so callers may pass
// a piece that was not found.
bool Under(const engine::Transform* t, const engine::Transform* root) {
    for (; t != nullptr && root != nullptr; t = t->Parent())
        if (t == root) return true;
    return false;
}

std::shared_ptr<engine::Texture> LoadPlate(std::string_view path) {
    auto texture = engine::Resources::Load<engine::Texture>(path);
    if (!texture) engine::Log::Info("ToolScrew: no size plate \"" + std::string(path) + "\"");
    return texture;
}

}  // namespace

// Tables ----------------------------------------------------------------------

float ToolScrew::TierDegrees(int tier) {
    // Tier 1 asks for two full turns, tier 2 for one and a half, tier 3 for one.
    switch (tier) {
        case 1:
            return 720.0f;
        case 2:
            return 540.0f;
        case 3:
            return 360.0f;
        default:
            return 0.0f;
    }
}

// Rests on the enum's order: a flat size placed after Normal_Max would be handled as a socket.
bool ToolScrew::IsSocket(WrenchState wrench) { return wrench >= WrenchState::Normal_Max; }

std::string_view ToolScrew::PlatePath(WrenchState wrench) {
    for (const Size& size : kSizes)
        if (size.wrench == wrench) return size.plate;
    return {};
}

// The match is exact: "KluczPlaski_6" gives Normal_6, while "KluczPlaski_06" gives None.
WrenchState ToolScrew::WrenchOf(std::string_view objectName) {
    for (const Size& size : kSizes)
        if (size.cabinetWrench == objectName) return size.wrench;
    return WrenchState::None;
}

float ToolScrew::CounterClockwiseDegrees(engine::Vector2 from, engine::Vector2 to) {
    // An offset this short has no usable direction. Written as a negated "greater than", the test
    // also catches NaN.
    if (!(glm::length(from) > 1e-3f) || !(glm::length(to) > 1e-3f)) return 0.0f;
    // The sign tells the direction. From (100, 0) to (0, 100) cross is 10000, so the step counts
    // as 90 degrees; the way back gives -10000 and counts as 0.
    const float cross = from.x * to.y - from.y * to.x;
    if (cross < 0.0f) return 0.0f;
    return engine::math::Angle(engine::Vector3(from, 0.0f), engine::Vector3(to, 0.0f));
}

// Null for a wrench without a plate and also when its picture failed to load; Show then leaves the
// plate's material alone.
std::shared_ptr<engine::Texture> ToolScrew::PlateTexture(WrenchState wrench) const {
    switch (wrench) {
        case WrenchState::Normal_6:
            return mNumberNormal_6;
        case WrenchState::Normal_8:
            return mNumberNormal_8;
        case WrenchState::Normal_10:
            return mNumberNormal_10;
        case WrenchState::Normal_12:
            return mNumberNormal_12;
        case WrenchState::Normal_14:
            return mNumberNormal_14;
        case WrenchState::Socket_11:
            return mNumberSocket_11;
        case WrenchState::Socket_13:
            return mNumberSocket_13;
        case WrenchState::Socket_15:
            return mNumberSocket_15;
        case WrenchState::Socket_17:
            return mNumberSocket_17;
        case WrenchState::Socket_19:
            return mNumberSocket_19;
        default:
            return nullptr;
    }
}

// Set-up ------------------------------------------------------------------------

void ToolScrew::Awake() { Player::mToolScrew = this; }

void ToolScrew::Start() {
    // Update stays off until Show enables it.
    SetEnabled(false);
    const engine::Transform* root = transform();
    mPivot = Child(root, "Pivot");
    mWrench = Child(root, "KluczPlaski");
    mWrenchSet = Child(root, "KluczPlaskiRozmiar");
    mWrenchSocket = Child(root, "KluczNasadowy");
    mWrenchSocketSet = Child(root, "KluczNasadowyRozmiar");
    mWrenchNumber = Child(root, "KluczNumer");
    gameObject()->SetActive(false);
    // Only a starting state: ShowWrench sets these four again on each visit.
    SetShown(mWrench, false);
    SetShown(mWrenchSocket, false);
    SetShown(mWrenchSocketSet, false);
    SetShown(mWrenchNumber, false);
    mNumberNormal_6 = LoadPlate(PlatePath(WrenchState::Normal_6));
    mNumberNormal_8 = LoadPlate(PlatePath(WrenchState::Normal_8));
    mNumberNormal_10 = LoadPlate(PlatePath(WrenchState::Normal_10));
    mNumberNormal_12 = LoadPlate(PlatePath(WrenchState::Normal_12));
    mNumberNormal_14 = LoadPlate(PlatePath(WrenchState::Normal_14));
    mNumberSocket_11 = LoadPlate(PlatePath(WrenchState::Socket_11));
    mNumberSocket_13 = LoadPlate(PlatePath(WrenchState::Socket_13));
    mNumberSocket_15 = LoadPlate(PlatePath(WrenchState::Socket_15));
    mNumberSocket_17 = LoadPlate(PlatePath(WrenchState::Socket_17));
    mNumberSocket_19 = LoadPlate(PlatePath(WrenchState::Socket_19));
}

// Opening -----------------------------------------------------------------------

void ToolScrew::Show(Unit* unit) {
    if (unit == nullptr) return;
    const StationRow& row = ScrewRow();
    SetEnabled(true);
    mUnit = unit;
    // Comes before ShowWrench, which moves the main camera itself. The same two members go to
    // ReturnPose in Hide.
    station::TakePose(mPivot, mCameraPosition, mCameraRotation);
    station::EnterScene(row);
    station::TakeProjection(row);
    const WrenchState wrench = unit->mData != nullptr ? unit->mData->mWrench : WrenchState::None;
    // Normal_Max has no picture: the plate keeps its last one.
    if (auto texture = PlateTexture(wrench); texture && mWrenchNumber)
        if (auto* renderer = mWrenchNumber->gameObject()->GetComponent<engine::MeshRenderer>())
            if (auto material = renderer->material()) material->SetMainTexture(texture);
    ShowWrench(false);
    // Progress starts afresh on each visit: 300 degrees turned before an early close count for
    // nothing.
    mAngle = 0.0f;
    mUnscrew = false;
    // A target of 0 would free the bolt on the first counter-clockwise step, so an unknown tier
    // keeps the last target, 720 at first.
    if (const float degrees = TierDegrees(Career::mToolboxSet); degrees > 0.0f) mAngleComplete = degrees;
    station::HideCarView();
    station::ShowSidePanel(Content::GetIcon(row.firstIcon), 0.0f);
    TutorialToolbox::Start();
    station::ShowClose(ui::Bind(this, &ToolScrew::Hide));
}

void ToolScrew::ShowWrench(bool correct) {
    // Repeated on each call, since the cabinet moves this same camera while it is open.
    if (engine::Camera* camera = engine::Camera::main(); camera != nullptr && mPivot)
        camera->transform()->SetPositionAndRotation(mPivot->Position(), mPivot->Rotation());
    // Update switched the object off when it opened the cabinet.
    gameObject()->SetActive(true);
    SetShown(mWrench, false);
    SetShown(mWrenchSet, false);
    SetShown(mWrenchSocket, false);
    SetShown(mWrenchSocketSet, false);
    const WrenchState wrench = mUnit && mUnit->mData != nullptr ? mUnit->mData->mWrench : WrenchState::None;
    // Flat or socket follows the wrench the part wants, not the one the player picked, so even the
    // empty place hints at the kind.
    const engine::Ref<engine::Transform>& fitted = IsSocket(wrench) ? mWrenchSocket : mWrench;
    const engine::Ref<engine::Transform>& place = IsSocket(wrench) ? mWrenchSocketSet : mWrenchSet;
    // The fitted wrench of the installed cabinet tier.
    if (fitted) {
        // Children are in tier order, counted from 0: tier 2 shows child 1 and hides the others. A
        // tier without a matching child shows none.
        const auto tiers = fitted->Children();
        for (std::size_t i = 0; i < tiers.size(); ++i)
            tiers[i]->gameObject()->SetActive(static_cast<int>(i) == Career::mToolboxSet - 1);
    }
    SetShown(correct ? fitted : place, true);
    // The size plate is needed only while the wrench is still to be chosen.
    SetShown(mWrenchNumber, !correct);
}

// The bolt ------------------------------------------------------------------------

bool ToolScrew::HitsAny(const engine::Transform* a, const engine::Transform* b) {
    // Callers pass the flat and the socket object together; ShowWrench keeps at most one of the
    // pair visible, so there is no need to ask which is in use.
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(GameInput::GetPosition()), mHit)) return false;
    const engine::Transform* hit = mHit.collider != nullptr ? mHit.collider->transform() : nullptr;
    return Under(hit, a) || Under(hit, b);
}

void ToolScrew::Update() {
    // A release ends the turn wherever it happens, over the interface too:
    // else the next press would go on from the old point.
    if (!GameInput::IsDown() && !GameInput::GetDown()) mUnscrew = false;
    // Only pauses a drag: mUnscrew and mBegin stay, so if the button is still held afterwards, the
    // turn goes on from the last point measured.
    if (!Panel::mShowed.empty() || GameInput::GetOverUI()) return;
    if (GameInput::GetDown()) {
        // The press's first frame only looks for the empty wrench place.
        if (!HitsAny(mWrenchSet, mWrenchSocketSet)) return;
        // The station steps aside without closing; mUnit stays set for ShowWithWrench to compare
        // against.
        gameObject()->SetActive(false);
        if (Toolbox* toolbox = Player::mToolbox.Get()) toolbox->Show();
        Workshop::SetCamera(false, 0.0f);
        if (TutorialToolbox::mActive) TutorialToolbox::SetNext("SelectWrench");
        return;
    }
    if (!GameInput::IsDown()) return;
    if (!mUnscrew) {
        // The drag has to start on the wrench. Once mUnscrew is set this test is skipped, so the
        // pointer may leave the wrench while turning.
        if (!HitsAny(mWrench, mWrenchSocket)) return;
        mUnscrew = true;
        // The bolt's screen position is taken once per drag, and the pointer offsets are measured
        // from it.
        if (const engine::Camera* camera = engine::Camera::main())
            mCenter = camera->WorldToScreenPoint(transform()->Position());
        // Begin equals the present offset, so Turn finds no angle on this frame and the bolt does
        // not jump to the pointer.
        mBegin = engine::Vector2(GameInput::GetPosition()) - engine::Vector2(mCenter);
    }
    Turn();
}

void ToolScrew::Turn() {
    mEnd = engine::Vector2(GameInput::GetPosition()) - engine::Vector2(mCenter);
    const float degrees = CounterClockwiseDegrees(mBegin, mEnd);
    // Moves on even after a clockwise step, so the wrench works like a ratchet: 30 degrees
    // forward, 30 back and 30 forward add up to 60.
    mBegin = mEnd;
    if (degrees <= 0.0f) return;
    transform()->Rotate(engine::Vector3(0.0f, -1.0f, 0.0f), degrees, engine::Space::Self);
    mAngle += degrees;
    const bool done = mAngle >= mAngleComplete;
    if (done) {
        // Hide does not clear mAngle, so the progress call below can still report the finished
        // turn.
        Done();
        if (TutorialToolbox::mActive) TutorialToolbox::SetNext("ScrewDone");
    }
    if (Interface::mPanelLeftRepair) Interface::mPanelLeftRepair->UpdateProgress(mAngle, mAngleComplete);
}

// The cabinet's answer -----------------------------------------------------------

void ToolScrew::ShowWithWrench(WrenchState wrench) {
    // The cabinet sends None for a tap on anything but a wrench, which counts as a wrong answer
    // for a part that wants one.
    const WrenchState wanted = mUnit && mUnit->mData != nullptr ? mUnit->mData->mWrench : WrenchState::None;
    if (wrench == wanted) {
        ShowWrench(true);
        if (TutorialToolbox::mActive) TutorialToolbox::SetNext("WrenchCorrected");
    } else {
        ShowWrench(false);
        if (PanelInfo* info = Interface::mPanelInfo.Get()) {
            info->Set(TranslateState::InfoWrenchNotCorrect);
            info->SetToolScrew();
            info->Show();
        }
        Audio::PlayOneTime(SoundType::Incorrect);
    }
    // Needed after either answer, to undo the SetCamera(false, ...) made when the cabinet opened.
    Workshop::SetCamera(true, kOrthographicSize);
}

void ToolScrew::ShowedInfoWrenchNotCorrect() {
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(false, 2);
}

// Finish and closing ---------------------------------------------------------------

void ToolScrew::Done() {
    // Has to come before Hide, which goes straight on to Car::Detach: the part must no longer be
    // marked for the wrench by then.
    if (Unit* unit = mUnit.Get()) unit->mDetachByWrench = false;
    Hide(true);
}

void ToolScrew::Hide(bool detached) {
    const StationRow& row = ScrewRow();
    Unit* unit = mUnit.Get();
    SetEnabled(false);
    gameObject()->SetActive(false);
    mUnscrew = false;
    // The station can be closed while the cabinet is still open, so the cabinet is shut as well.
    if (Toolbox* toolbox = Player::mToolbox.Get()) toolbox->Hide();
    station::LeaveScene(row);
    station::ReturnPose(mCameraPosition, mCameraRotation);
    Car* car = Player::mCar.Get();
    // The part is free now and comes off.
    if (detached && car != nullptr) car->Detach();
    station::RestoreBars();
    station::ReturnProjection(row);
    station::Unlock();
    // It still needs the wrench: the next detach opens the station again.
    if (!detached && car != nullptr && unit != nullptr) car->SelectUnit(unit);
}

}  // namespace game
