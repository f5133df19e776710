#pragma once
// The shapes an interface image draws, in its own rect's coordinates:
// simple and filled ones follow the widget's own outline (so what is drawn
// is what pointers hit); sliced ones cut into nine by the sprite's borders;
// tiled ones repeat the sprite at its size.

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace engine::sdl {

struct LocalVertex {
    Vector2 position;
    Vector2 uv;
};

// Appends quads (four corners each, around the quad; a triangle repeats its
// last corner). `unitsPerSpritePixel` sizes borders and tiles: the canvas's
// reference pixels per unit over the sprite's.
void BuildImageQuads(const Image& image, const Rect& rect, float unitsPerSpritePixel, std::vector<LocalVertex>& out);

}  // namespace engine::sdl
