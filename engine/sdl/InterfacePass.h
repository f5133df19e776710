#pragma once
// Draws the interface's draw list (every canvas, bottom first) with the
// canvas renderer: images by their type, plain graphics, and texts glyph by
// glyph at the pen positions of the text's own layout.

#include <vector>

#include "engine/sdl/CanvasRenderer.h"
#include "engine/sdl/ImageGeometry.h"
#include "engine/ui/DrawList.h"

namespace engine::sdl {

class InterfacePass {
public:
    void Draw(CanvasRenderer& canvas, int width, int height);

private:
    void DrawImage(CanvasRenderer& canvas, const UiDrawItem& item);
    void DrawText(CanvasRenderer& canvas, const UiDrawItem& item);
    // Reused every frame.
    std::vector<UiDrawItem> mItems;
    std::vector<LocalVertex> mLocal;
    std::vector<UiVertex> mScreen;
};

}  // namespace engine::sdl
