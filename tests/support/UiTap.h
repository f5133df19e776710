#pragma once
// Taps an interface widget the way a player does: the pointer moves to the
// widget's screen centre, presses, holds for one frame and releases, with
// the world stepping each frame.

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace bh::testing {

struct TapResult {
    bool found = false;   // the widget exists and is active
    bool hit = false;     // the press landed on it (or on a child of it)
    std::string hitName;  // what the press landed on ("" when nothing)
    explicit operator bool() const { return found && hit; }
};

enum class TapPointer { Mouse, Touch };

// path: absolute ("/Canvas/Panel/Button") or from a root object's name
// ("Canvas/Panel/Button"). Steps three frames of dt.
TapResult TapWidget(engine::World& world, std::string_view path, TapPointer pointer = TapPointer::Mouse,
                    float dt = 1.0f / 60.0f);
TapResult TapWidget(engine::World& world, engine::GameObject* widget, TapPointer pointer = TapPointer::Mouse,
                    float dt = 1.0f / 60.0f);
// A tap at a screen point (pixels, origin bottom left).
void TapAt(engine::World& world, engine::Vector2 screen, TapPointer pointer = TapPointer::Mouse,
           float dt = 1.0f / 60.0f);
// The widget's centre on screen.
engine::Vector2 WidgetScreenCenter(const engine::GameObject* widget);
// Finds an object by absolute or root-relative path, inactive ones included.
engine::GameObject* FindWidget(engine::World& world, std::string_view path);

}  // namespace bh::testing
