#pragma once
// The composition root's wiring. The state layer (texts, catalogues, core)
// and the lower folders of the play layer never include what sits above
// them; where they must set something off up there (refresh the top bar,
// ask a question, rebuild the workshop, save after a payout, find the hub's
// screens) they call a stored `on…` callback, empty by default. Compose sets
// every one of them; the level runs it first when it builds the game, and
// tests and benchmarks reach it through the level's BuildState.

namespace game {

void Compose();

}  // namespace game
