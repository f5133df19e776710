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
#include "engine/render/FrameList.h"
#include "engine/render/Texture.h"
#include "engine/sdl/Fonts.h"

namespace engine::sdl {

struct UiVertex {
    Vector2 position;  // window pixels, y up
    Vector2 uv;
    Color color;
};

// The interface's picture as it is drawn: quads in window pixels in draw
// order, in runs of one texture and one clip.
struct UiRun {
    const Texture* texture = nullptr;  // null: white (or the glyph atlas)
    std::uint64_t stamp = 0;           // the texture's, or the atlas's version
    bool atlas = false;
    bool clipped = false;
    Rect clip;
    std::uint32_t first = 0, count = 0;  // vertices, four a quad
};

struct UiFrame {
    std::vector<UiVertex> vertices;
    std::vector<UiRun> runs;
    void Clear() {
        vertices.clear();
        runs.clear();
    }
    // Appends whole quads to the last run when it has this texture and
    // clip, else to a new one.
    void Add(std::span<const UiVertex> corners, const Texture* texture, bool atlas, const Rect* clip);
    // Bit for bit: the same vertices in the same runs of the same textures.
    bool SamePicture(const UiFrame& other) const;
};

// A glyph of the atlas onto a quad: bottom-left, top-left, top-right,
// bottom-right in window pixels.
std::array<UiVertex, 4> GlyphQuad(const Glyph& glyph, const std::array<Vector2, 4>& corners, Color color);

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
    // A whole interface picture: Begin, its runs, End (nothing when it is empty).
    void Draw(const UiFrame& frame, int framebufferWidth, int framebufferHeight);

    // What the draws since the last reset handed the rasteriser.
    const DrawCounts& Counts() const;
    void ResetCounts();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine::sdl
