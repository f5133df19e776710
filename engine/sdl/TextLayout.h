#pragma once
// Lays a text out in a rectangle: paragraphs at "\n", wrapping at spaces and
// between CJK characters (never before closing or after opening punctuation),
// a word longer than the line broken where it must. Glyphs come from Fonts
// at the pixel size the canvas scale gives; positions are in the text's own
// units, measured from the rectangle's top-left corner, y down.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/Fonts.h"

namespace engine::sdl {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextSettings {
    float fontSize = 14.0f;    // in units
    float pixelsPerUnit = 1.0f;  // the canvas scale: glyphs are rasterised at fontSize * this
    float width = 0.0f;        // the rectangle, in units
    float height = 0.0f;
    bool wrap = true;
    float lineSpacing = 1.0f;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

struct PlacedGlyph {
    Glyph glyph;
    // Top-left of the glyph's bitmap, in units from the rectangle's top-left.
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;  // units per bitmap pixel
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // only glyphs with pixels
    float width = 0.0f;               // the widest line
    float height = 0.0f;              // every line
    int lines = 0;
    std::u32string missing;           // characters no face could draw
    std::uint64_t atlasGeneration = 0;
};

TextLayout LayoutText(std::string_view utf8, const TextSettings& settings);

// Whether a line may break between two neighbouring characters (not at a
// space; spaces are break points of their own).
bool CanBreakBetween(char32_t before, char32_t after);
bool IsCjk(char32_t c);

}  // namespace engine::sdl
