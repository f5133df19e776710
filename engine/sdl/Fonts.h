#pragma once
// Fonts for the interface's texts: the Noto Sans CJK face for the language
// (its JP cut for Japanese, SC for everything else; both carry Latin and
// Cyrillic) with DejaVu Sans behind it, found through fontconfig and read by
// FreeType. Glyphs are rasterised on demand into one alpha atlas that the
// renderer uploads when it changes. No SDL or GL here: headless tests use it
// to check that every text a table holds can be drawn.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Platform.h"
#include "engine/core/Utf8.h"

namespace engine::sdl {

// A rasterised glyph: where it sits in the atlas and how it sits on the
// baseline, in pixels at the size it was rendered.
struct Glyph {
    bool found = false;  // false: no face has it (drawn as nothing)
    int face = -1;
    std::uint32_t index = 0;
    float advance = 0.0f;
    int bearingX = 0;  // left edge from the pen
    int bearingY = 0;  // top edge above the baseline
    int width = 0;
    int height = 0;
    int atlasX = 0;  // top-left texel in the atlas (row 0 at the top)
    int atlasY = 0;
};

struct FontFace {
    std::string family;
    std::string path;
    int index = 0;  // face inside a collection
};

class Fonts {
public:
    static constexpr int kAtlasSize = 2048;

    // The faces tried in order for a language; empty when fontconfig finds
    // none of them (every text then draws as nothing, and says so once).
    static const std::vector<FontFace>& Faces(SystemLanguage language);

    // Selects the face chain used by Glyph() and the metrics; the desktop
    // loop follows the platform language.
    static void SetLanguage(SystemLanguage language);
    static SystemLanguage Language();

    // The glyph for a character at a pixel size, rasterised into the atlas
    // on first use. Stable until the atlas is cleared.
    static const Glyph& GetGlyph(char32_t c, int pixelSize);
    // Line metrics at a pixel size.
    static float Ascender(int pixelSize);
    static float LineHeight(int pixelSize);
    // Unhinted measures in ems (multiply by the font size), the same at
    // every size: layout uses these so that a text measures the same
    // whatever size its glyphs are rasterised at. No glyph: 0.5 em.
    static float AdvanceEm(char32_t c);
    static float AscenderEm();
    static float LineHeightEm();

    // The characters of a text that none of the language's faces can draw
    // (control characters and spaces are not counted), each once, in order.
    static std::u32string MissingGlyphs(std::string_view utf8, SystemLanguage language);

    // The atlas: one byte of coverage a texel, row 0 at the top. The
    // generation changes when the atlas was cleared (everything laid out
    // before must be laid out again); the version on every new glyph.
    static const std::vector<std::uint8_t>& AtlasPixels();
    static std::uint64_t AtlasVersion();
    static std::uint64_t AtlasGeneration();

    // Drops faces, glyphs and the atlas.
    static void Reset();
};

}  // namespace engine::sdl
