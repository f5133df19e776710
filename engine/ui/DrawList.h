#pragma once
// What the renderer draws for the interface, gathered after the frame: every
// active, enabled graphic of every enabled root canvas, bottom first (canvas
// sort order, then hierarchy order; a later sibling draws over an earlier
// one and over its children). Coordinates are screen pixels, origin bottom
// left. The same walk feeds the event system's hit test.

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class Image;
class Text;
class RectTransform;

struct TextRun;

struct UiDrawItem {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;  // set for images
    const Text* text = nullptr;    // set for texts (Text::Layout() has the lines)
    const Canvas* canvas = nullptr;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> corners{};
    Rect screenRect;  // bounds of the corners
    // Local rect space to screen pixels (text layout and fills are in local
    // rect coordinates).
    Matrix4x4 localToScreen{1.0f};
    // Screen pixels per local unit (for rasterising text at its drawn size).
    float scale = 1.0f;
    // The graphic's colour with its tint and the canvas groups' alpha.
    Color color = Color::White();
    float groupAlpha = 1.0f;
    // Intersection of every mask above, in screen pixels.
    bool clipped = false;
    Rect clip;
    // A mask's own graphic with showMaskGraphic off is listed (it takes
    // pointers) but not drawn.
    bool visible = true;
    // Pointer hits (raycast target, not under a non-blocking group).
    bool hittable = false;
    bool interactable = true;
};

// Fills `out` (cleared first; its capacity is kept, so a steady frame does
// not allocate).
void CollectDrawList(std::vector<UiDrawItem>& out);

// Whether a screen point falls on an item (inside its clip and its quad).
bool ItemContains(const UiDrawItem& item, Vector2 point);

// The colour to draw a text run in: untagged runs take the item's colour;
// a tagged run takes its tag's colour with the tint and the groups' alpha.
Color RunDrawColor(const UiDrawItem& item, const TextRun& run);

}  // namespace engine
