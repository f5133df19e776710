#pragma once
// What the six stations share: their rows of the station table (the side
// panel's code, the finish-for-coins price and question, the first icon,
// the camera and what becomes of the workshop scene object) and the steps
// of the shared opening, closing and finish.
//
// The steps are separate because each station runs them in its own order,
// with its own steps between; Open and Close run them in the shared order
// for a station that adds nothing between them. The camera pose a station
// saves at opening is its own field; the steps take it by reference.
//
// One station is open at a time: every opening hides the car view's bars
// and locks the top bar at level 2, and only the detached-parts screen (or
// the car's detach action, for the unscrewing station) opens one.

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/texts/TranslateState.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class Unit;

// The workshop scene object while a station is open. The stations in the
// building show it with its own behaviour (orbit camera and taps) off.
enum class StationScene { Shown, Hidden, Untouched };

struct StationRow {
    std::string_view code;  // the side panel's code of the open station
    int coins;              // finish-for-coins price
    TranslateState question;
    int cashWP;  // the price in cash on Windows Phone, where there are no coins
    TranslateState questionWP;
    std::string_view firstIcon;  // empty for the bench, which shows its drawn mode
    bool orthographic;
    float size;  // orthographic size
    StationScene scene;
    // The screen the station came from shows again when it closes; the
    // unscrewing station opens from the car view and goes on with the car.
    bool backToDetached;
    // What the finish counts through the player.
    void (*count)(const Unit* unit);
};

// The rows in the side panel's table order: "V", "R", "C", "AC", "F", "S".
const std::array<StationRow, 6>& StationRows();
// The row of a code; null for any other text (the empty code of a panel
// that has seen no station yet included).
const StationRow* FindStationRow(std::string_view code);

namespace station {

// A station's component through the player's handle to it, without its
// class (the side panel and the direct-start popup ask every station the
// same few things); null when there is none.
template <class T>
engine::Behaviour* Component(const engine::Ref<T>& station) {
    const auto& control = station.RawControl();
    return control && control->object != nullptr ? dynamic_cast<engine::Behaviour*>(control->object) : nullptr;
}

// Opening --------------------------------------------------------------------
// Player.mMiniGame set, the workshop scene object as the row says, the car
// object hidden.
void EnterScene(const StationRow& row);
// The main camera's pose saved and the pivot's taken.
void TakePose(const engine::Transform* pivot, engine::Vector3& savedPosition, engine::Quaternion& savedRotation);
// An orthographic station resets the car view's projection and makes the
// camera orthographic with its size; the others keep the perspective camera.
void TakeProjection(const StationRow& row);
// Both.
void TakeCamera(const StationRow& row, const engine::Transform* pivot, engine::Vector3& savedPosition,
                engine::Quaternion& savedRotation);
// The side panel: the icon (the station must be active already, so the
// panel takes its code), the progress at its start value, the panel shown.
void ShowSidePanel(std::shared_ptr<engine::Sprite> icon, float progress);
// The car view's bars hidden silently, the top bar locked at level 2, the
// hint line hidden.
void HideCarView();
// The single-button bar shown with the station's close operation.
void ShowClose(std::function<void()> close);
// All of the above in the shared order.
void Open(const StationRow& row, const engine::Transform* pivot, engine::Vector3& savedPosition,
          engine::Quaternion& savedRotation, std::shared_ptr<engine::Sprite> icon, float progress,
          std::function<void()> close);

// Closing --------------------------------------------------------------------
// Player.mMiniGame cleared, the car object shown, the workshop scene object
// hidden again (as during a service) with its behaviour on.
void LeaveScene(const StationRow& row);
// The saved pose back.
void ReturnPose(const engine::Vector3& savedPosition, const engine::Quaternion& savedRotation);
// An orthographic station makes the camera perspective again, with the car
// view's shifted projection it reset at opening.
void ReturnProjection(const StationRow& row);
// Both.
void ReturnCamera(const StationRow& row, const engine::Vector3& savedPosition, const engine::Quaternion& savedRotation);
// The screen remembered in Interface.mActivePanel shown again and forgotten
// (nothing for the unscrewing station).
void ShowScreenBefore(const StationRow& row);
// The side panel and the single-button bar hidden, the right bar shown.
void RestoreBars();
// The detached-parts screen re-selects its selected tile, so it offers the
// action of the part's new status (nothing for the unscrewing station).
void Reselect(const StationRow& row);
// The top bar unlocked from level 2, the hint line shown.
void Unlock();
// All of the above in the shared order; the station puts its own objects
// back and stops its per-frame handling in between (before the screen).
void Close(const StationRow& row, const engine::Vector3& savedPosition, const engine::Quaternion& savedRotation,
           const std::function<void()>& putBack);

// Finish -----------------------------------------------------------------------
// The part marked repaired and counted as the row says; the station closes
// itself after.
void Finish(const StationRow& row, Unit* unit);

}  // namespace station

}  // namespace game
