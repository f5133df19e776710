#pragma once
// The fixed places in every frame's passes that the game relies on, where
// every folder can read them. The level starts before anything else; the
// guided tutorial, which the level creates from its start, updates before
// the level in every later frame, so a step that began this frame is set up
// before anything it locks is used.

namespace game {

inline constexpr int kLevelExecutionOrder = -1000000;
inline constexpr int kTutorialExecutionOrder = kLevelExecutionOrder - 1;

}  // namespace game
