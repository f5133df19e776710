#pragma once
// The renderer's showcase: a lit mesh for every shader role, a transparent
// pane, particles, and a canvas with pictures and a line of text in each of
// the game's scripts.

#include <string_view>

namespace content::demo {

inline constexpr std::string_view kSceneName = "Demo";

// Registers the scene under kSceneName (and its meshes and pictures).
void Register();

}  // namespace content::demo
