#pragma once
// What a pointer can press on the screen right now: every active,
// interactable selectable that is the topmost raycast target at its own
// centre (not covered by a popup, a blocker or another screen), with its
// rectangle in screen pixels (origin bottom left). The soak's monkey aims its
// taps with it.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class World;

struct ScreenControl {
    Rect rect;
    std::string name;
};

std::vector<ScreenControl> VisibleControls(const World& world);

}  // namespace engine
