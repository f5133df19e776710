#pragma once
// The demo's interface: "Loading..." in each of the game's languages on a
// sliced panel, a masked strip of part pictures and a progress bar and dial.

namespace content::demo {

// Creates the canvas and everything on it in the scene being built.
void BuildCanvas();

}  // namespace content::demo
