#pragma once
// Turns the interface's draw list (every canvas, bottom first) into the
// quads the canvas renderer draws: images by their type, plain graphics, and
// texts glyph by glyph at the pen positions of the text's own layout.

#include <vector>

#include "engine/sdl/CanvasRenderer.h"
#include "engine/sdl/ImageGeometry.h"
#include "engine/ui/DrawList.h"

namespace engine::sdl {

class InterfacePass {
public:
    // The interface of now into `out` (cleared first; its storage stays).
    void Build(UiFrame& out);

private:
    void AddImage(UiFrame& out, const UiDrawItem& item);
    void AddText(UiFrame& out, const UiDrawItem& item);
    // Reused every frame.
    std::vector<UiDrawItem> mItems;
    std::vector<LocalVertex> mLocal;
    std::vector<UiVertex> mScreen;
};

}  // namespace engine::sdl
