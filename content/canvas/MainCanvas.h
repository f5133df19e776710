#pragma once
// The interface canvas of the main scene: every screen and bar under the
// names the game code looks up, drawn back to front as
//   hint line, side bars, main-screen blocker, main screens, bottom bar,
//   top bar, popup blocker, popups (question and information dialogs
//   last), tutorial box, tutorial arrow.
// The canvas carries the interface hub, which finds the screens when the
// scene wakes.

#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

inline constexpr engine::Vector2 kReferenceResolution{1280.0f, 720.0f};
inline constexpr std::string_view kCanvasName = "Canvas";

// Builds the canvas as a root of the scene being built; returns it.
engine::GameObject* BuildMainCanvas(engine::Scene& scene);

// Where a screen built elsewhere goes in the draw order.
enum class CanvasLayer {
    SideBar,     // after the bars already there, under every blocker
    MainScreen,  // over the main-screen blocker, under the bottom bar
    Popup,       // over the popup blocker, under the question and information dialogs
};

// Re-parents the screen under the canvas at the end of its layer.
void AddToCanvas(engine::GameObject* canvas, engine::GameObject* screen, CanvasLayer layer);

}  // namespace content
