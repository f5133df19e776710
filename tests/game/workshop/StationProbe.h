#pragma once
// What the station tests read and do besides the game's own fixtures: the
// career file of a tyre-machine tier and building, the mouse moved a frame
// at a time (a press, moves, a release, each its own frame, so a test can
// look in between), where the main camera shows a point, and the station
// side panel's code, icon and progress.

#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/Content.h"
#include "game/ui/Interface.h"
#include "game/workshop/PanelLeftRepair.h"

namespace game::test {

inline constexpr float kFrameTime = 1.0f / 60.0f;

// "Career.dat" of the first building with tyre-machine tier `tier`, or of
// the second building with every piece at grade 3 (the tier the same).
inline std::string CareerText(int tier, int building = 1) {
    const std::string all = ":1:1:1";
    std::string text = "|Licences^L1:1|Workshop^Main:" + std::to_string(building) +
                       "^Toolbox:1^Vulcanization:" + std::to_string(tier) + "|W1^Bought:1^Set:1:1:1:1:1:1";
    if (building == 2)
        text += "|W2^Bought:1^Doors" + all + "^Floors" + all + "^Walls" + all + "^Ceilings" + all + "^Cabinets" + all +
                "^Ventilations" + all + "^Set:3:3:3:3:3:3";
    return text + "|Tools^T1:1^V1:1^V2:1^V3:1|X";
}

// The mouse arrives and presses (a frame each), moves a frame a point, lets go.
inline void MousePress(engine::World& world, engine::Vector2 at) {
    engine::Input::QueueMouseMove(at);
    world.Step(kFrameTime);
    engine::Input::QueueMouseButton(0, true);
    world.Step(kFrameTime);
}
inline void MouseTo(engine::World& world, engine::Vector2 at) {
    engine::Input::QueueMouseMove(at);
    world.Step(kFrameTime);
}
inline void MouseRelease(engine::World& world) {
    engine::Input::QueueMouseButton(0, false);
    world.Step(kFrameTime);
}
// Moves in `steps` even steps from one point to another, the button as it is.
inline void MouseGlide(engine::World& world, engine::Vector2 from, engine::Vector2 to, int steps) {
    for (int i = 1; i <= steps; ++i)
        MouseTo(world, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
}

// Where the main camera shows a world point.
inline engine::Vector2 ScreenAt(const engine::Vector3& world) {
    return engine::Vector2(engine::Camera::main()->WorldToScreenPoint(world));
}

// The station side panel.
inline std::string SideCode() {
    const PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get();
    return panel != nullptr ? panel->mType : std::string("<no panel>");
}
inline bool SideIcon(std::string_view icon) {
    const PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get();
    return panel != nullptr && panel->mRepairIcon && panel->mRepairIcon->sprite &&
           panel->mRepairIcon->sprite == Content::GetIcon(icon);
}
inline std::string SideProgress() {
    const PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get();
    return panel != nullptr && panel->mProgress ? panel->mProgress->GetText() : std::string("<no panel>");
}
inline bool SideShown() {
    const PanelLeftRepair* panel = Interface::mPanelLeftRepair.Get();
    return panel != nullptr && panel->gameObject()->ActiveSelf();
}

}  // namespace game::test
