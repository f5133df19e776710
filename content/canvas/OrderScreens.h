#pragma once
// The order-flow and progression screens of the main canvas and their row
// templates ("Prefabs/UI/..."), each built under the names the game code
// looks up and put in its layer of the draw order. The order list, the
// parking and the auction list scroll sideways through cards.

namespace engine {
class GameObject;
}

namespace content {

// Registers the row templates and the order pictures; safe to call more than once.
void RegisterOrderContent();
// Builds the five screens into the canvas, each at its place in the draw order.
void BuildOrderScreens(engine::GameObject* canvas);
// Tasks, statistics, trophy, finished-task and level-up screens, with the
// task row, level row and statistics tile templates.
void BuildProgressScreens(engine::GameObject* canvas);
// Registers the row templates of the progression screens; safe to call again.
void RegisterProgressRows();
// Service, detached-parts, another-part-first, replacement, missing-part and
// end-of-order screens, with the service tile, detached tile, candidate row
// and offer templates.
void BuildServiceScreens(engine::GameObject* canvas);
void RegisterServiceRows();
// Everything these screens load from the registry: the order list's
// pictures and rows, the part pictures, the icons and both sets of row
// templates (the main scene's preparation registers the same); safe to call
// again.
void RegisterOrderScreenContent();

}  // namespace content
