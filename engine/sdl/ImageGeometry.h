#pragma once
// The shapes an interface image draws, in its own rect's coordinates:
// simple (optionally keeping the sprite's aspect), sliced into nine by the
// sprite's borders, tiled, and filled horizontally, vertically or radially.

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

// The radial fill fan on its own (tests and the image above): the part of
// `rect` swept from `startDegrees` through `sweepDegrees` (negative turns
// clockwise) around `center`, as triangles.
void AppendFan(const Rect& rect, Vector2 center, float startDegrees, float sweepDegrees, const Vector4& uv,
               std::vector<LocalVertex>& out);

}  // namespace engine::sdl
