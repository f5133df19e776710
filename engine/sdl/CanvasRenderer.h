#pragma once
// Draws the interface: textured quads in window pixels (origin bottom-left)
// and text from the glyph atlas, clipped to a screen rectangle (the masks
// above, already intersected). Quads batch until the texture or the clip
// changes.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/sdl/Fonts.h"

namespace engine::sdl {

struct UiVertex {
    Vector2 position;  // window pixels, y up
    Vector2 uv;
    Color color;
};

class CanvasRenderer {
public:
    CanvasRenderer();
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;
    bool Ready() const;

    // Draws into the picture of this size, starting at the origin (window
    // pixels); the coordinates given below are the picture's.
    void Begin(int framebufferWidth, int framebufferHeight);
    void SetOrigin(int x, int y);
    // Quads of four corners each (in order around the quad); null texture is white.
    void DrawQuads(std::span<const UiVertex> corners, const Texture* texture);
    // One glyph of the atlas onto a quad: bottom-left, top-left, top-right,
    // bottom-right in window pixels.
    void DrawGlyph(const Glyph& glyph, const std::array<Vector2, 4>& corners, Color color);
    // What follows is clipped to this rectangle in window pixels; null
    // clips nothing.
    void SetClip(const Rect* clip);
    void End();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine::sdl
