#pragma once
// What every station does around its own game when it opens and when it
// closes: the mini-game flag that holds the pop-ups back, the workshop and
// the car, the camera's pose and projection, the car view's bars, the top
// bar's lock and the hint line, the single right bar's close action, and on
// closing the screen that sent the part.

#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

struct StationSteps {
    // How a station leaves the workshop object while it is open.
    enum class WorkshopView { Shown, Hidden, Untouched };

    engine::Transform* pivot = nullptr;
    bool orthographic = false;
    float size = 0.0f;
    WorkshopView workshop = WorkshopView::Hidden;
    std::string_view icon;
    std::function<void()> close;
    // The station's own fields for the camera's pose before it opened.
    engine::Vector3* backPosition = nullptr;
    engine::Quaternion* backRotation = nullptr;

    void Open() const;
    // Up to the station's own objects; Finish does the rest.
    void CloseCamera() const;
    void Finish() const;
};

}  // namespace game
