/*
 * Turns characters into atlas glyphs and layout measures. Faces asks fontconfig for the chain of a
 * language and caches it; LoadChain opens those files on the first glyph or measure, and lookups
 * try the faces in order until one has the character. Everything lives in one shared State without
 * a lock, so calls must not overlap between threads. ClearAtlas ties the glyph table, the pixels
 * and the counters together: whoever keeps glyph positions compares the generation, whoever keeps
 * a copy of the pixels compares the version.
 */
#include "engine/sdl/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

bool IsBlank(char32_t c) {
    return c < 0x20 || c == 0x20 || c == 0x7F || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B) ||
           c == 0xFEFF;
}

// Returns an empty path when the best match belongs to another family; index is written only when
// a file is found.
std::string FindFace(const char* family, int& index) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (pattern == nullptr) return {};
    // Both substitutions fill in the pattern and have to run before FcFontMatch.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string path;
    if (match != nullptr) {
        // fontconfig always answers with something; only the family asked
        // for counts, or Latin text would silently come out of a stranger.
        const std::string wanted = std::string(family).substr(0, std::string(family).find(':'));
        bool familyMatches = false;
        FcChar8* name = nullptr;
        // A font may list several family names, so each is compared, exactly, with the part before
        // the colon: "Noto Sans CJK JP:style=Regular" looks for "Noto Sans CJK JP".
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            if (wanted == reinterpret_cast<const char*>(name)) familyMatches = true;
        FcChar8* file = nullptr;
        if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to match, so it is copied before the pattern is destroyed.
            path = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        }
        FcPatternDestroy(match);
    }
    return path;
}

struct OpenFace {
    FontFace info;
    FT_Face face = nullptr;
    // Pixel size last set on the face; 0 means none yet, which makes Sized set one on first use.
    int size = 0;
};

struct State {
    FT_Library library = nullptr;
    std::map<SystemLanguage, std::vector<FontFace>> chains;
    // Files that fail to open are left out, so Glyph::face is an index into this list, not into
    // Faces().
    std::vector<std::unique_ptr<OpenFace>> open;    // faces of the current chain
    std::map<bool, std::vector<FT_Face>> coverage;  // faces for MissingGlyphs, by JP cut
    SystemLanguage language = SystemLanguage::English;
    bool chainLoaded = false;
    bool warned = false;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<char32_t, float> advances;  // em units
    std::vector<std::uint8_t> atlas;
    // Next free texel and the tallest glyph of the current shelf. Starting at 1 leaves a blank
    // border at the atlas edge.
    int cursorX = 1, cursorY = 1, rowHeight = 0;
    std::uint64_t version = 1;
    std::uint64_t generation = 1;

    ~State() { Close(); }
    // Faces go before the library, because FT_Done_FreeType frees those still open and closing
    // them afterwards would touch freed memory. Glyphs and advances stay; Reset drops them.
    void Close() {
        for (auto& f : open)
            if (f->face != nullptr) FT_Done_Face(f->face);
        open.clear();
        for (auto& [jp, faces] : coverage)
            for (FT_Face face : faces) FT_Done_Face(face);
        coverage.clear();
        if (library != nullptr) FT_Done_FreeType(library);
        library = nullptr;
        chainLoaded = false;
    }
};

State& S() {
    static State state;
    return state;
}

bool UsesJapaneseCut(SystemLanguage language) { return language == SystemLanguage::Japanese; }

// Ends every reference GetGlyph has returned. Both counters move, since positions and pixels are
// both gone.
void ClearAtlas() {
    State& s = S();
    s.glyphs.clear();
    s.atlas.assign(static_cast<std::size_t>(Fonts::kAtlasSize) * Fonts::kAtlasSize, 0);
    s.cursorX = s.cursorY = 1;
    s.rowHeight = 0;
    ++s.version;
    ++s.generation;
}

void LoadChain() {
    State& s = S();
    if (s.chainLoaded) return;
    // Set before the work, so a failed start or an empty chain is not tried again for every
    // character; SetLanguage or Reset allows another attempt.
    s.chainLoaded = true;
    if (s.library == nullptr && FT_Init_FreeType(&s.library) != 0) {
        Log::Error("Text: FreeType failed to start");
        s.library = nullptr;
        return;
    }
    for (const FontFace& f : Fonts::Faces(s.language)) {
        auto open = std::make_unique<OpenFace>();
        open->info = f;
        if (FT_New_Face(s.library, f.path.c_str(), f.index, &open->face) != 0) {
            Log::Warning("Text: cannot open font " + f.path);
            continue;
        }
        s.open.push_back(std::move(open));
    }
    if (s.open.empty() && !s.warned) {
        s.warned = true;
        Log::Error("Text: no font found (install fonts-noto-cjk and fonts-dejavu-core)");
    }
}

// GetGlyph, LineMetric and AdvanceEm share these faces at different sizes, so each must come
// through here before loading a glyph or reading metrics.
FT_Face Sized(OpenFace& f, int pixelSize) {
    if (f.size != pixelSize) {
        FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize));
        f.size = pixelSize;
    }
    return f.face;
}

// Shelf packing; false when the atlas has no room left.
bool Place(int w, int h, int& x, int& y) {
    State& s = S();
    // A glyph needs a blank texel on both sides, so 2046 is the largest width or height that fits.
    if (w + 2 > Fonts::kAtlasSize || h + 2 > Fonts::kAtlasSize) return false;
    // At cursorX 2030 a glyph 20 wide would need 2051, so it opens a new shelf; after a row 30
    // high at y 1, that shelf starts at y 32.
    if (s.cursorX + w + 1 > Fonts::kAtlasSize) {
        s.cursorX = 1;
        s.cursorY += s.rowHeight + 1;
        s.rowHeight = 0;
    }
    if (s.cursorY + h + 1 > Fonts::kAtlasSize) return false;
    x = s.cursorX;
    y = s.cursorY;
    s.cursorX += w + 1;
    s.rowHeight = std::max(s.rowHeight, h);
    return true;
}

}  // namespace

// English stands as the key for every language outside the Japanese cut. Empty chains are cached
// too, and map nodes don't move, so the reference holds until Reset.
const std::vector<FontFace>& Fonts::Faces(SystemLanguage language) {
    State& s = S();
    const SystemLanguage key = UsesJapaneseCut(language) ? SystemLanguage::Japanese : SystemLanguage::English;
    auto it = s.chains.find(key);
    if (it != s.chains.end()) return it->second;
    std::vector<FontFace> chain;
    const std::array<const char*, 2> families{
        UsesJapaneseCut(language) ? "Noto Sans CJK JP:style=Regular" : "Noto Sans CJK SC:style=Regular",
        "DejaVu Sans:style=Book"};
    for (const char* family : families) {
        int index = 0;
        std::string path = FindFace(family, index);
        if (path.empty()) {
            Log::Warning(std::string("Text: fontconfig has no ") + family);
            continue;
        }
        chain.push_back({std::string(family).substr(0, std::string(family).find(':')), std::move(path), index});
    }
    return s.chains.emplace(key, std::move(chain)).first->second;
}

void Fonts::SetLanguage(SystemLanguage language) {
    State& s = S();
    // Languages with the same cut share their faces, so the glyphs and the atlas survive the
    // switch.
    if (UsesJapaneseCut(language) == UsesJapaneseCut(s.language) && s.chainLoaded) {
        s.language = language;
        return;
    }
    for (auto& f : s.open) FT_Done_Face(f->face);
    s.open.clear();
    // Advances are keyed by character alone and would otherwise keep the old chain's widths.
    s.advances.clear();
    s.language = language;
    s.chainLoaded = false;
    ClearAtlas();
}

SystemLanguage Fonts::Language() { return S().language; }

// The reference points into the glyph table. A later call for another glyph may fill the atlas and
// clear that table, so copy what you need before asking again.
const Glyph& Fonts::GetGlyph(char32_t c, int pixelSize) {
    State& s = S();
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (s.atlas.empty()) ClearAtlas();
    // The size is at most 512 and fits the low 16 bits: 'A' (0x41) at 32 pixels gives 0x410020.
    const std::uint64_t key = (static_cast<std::uint64_t>(c) << 16) | static_cast<std::uint64_t>(pixelSize);
    if (auto it = s.glyphs.find(key); it != s.glyphs.end()) return it->second;
    LoadChain();
    Glyph g;
    for (std::size_t i = 0; i < s.open.size(); ++i) {
        const FT_UInt index = FT_Get_Char_Index(s.open[i]->face, c);
        // Index 0 is FreeType's "no such character", so the next face gets its turn.
        if (index == 0) continue;
        FT_Face face = Sized(*s.open[i], pixelSize);
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        g.found = true;
        g.face = static_cast<int>(i);
        g.index = index;
        // FreeType counts in 1/64 pixel: 640 is an advance of 10 pixels.
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        g.bearingX = slot->bitmap_left;
        g.bearingY = slot->bitmap_top;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        // A space has an advance but no bitmap; it takes no atlas room and leaves the version
        // alone.
        if (g.width > 0 && g.height > 0) {
            if (!Place(g.width, g.height, g.atlasX, g.atlasY)) {
                // Full: start over. Whatever was laid out earlier is laid out
                // again when it sees the new generation.
                ClearAtlas();
                // On an empty atlas this fails only for a glyph too large for it, which then keeps
                // its advance but draws nothing.
                if (!Place(g.width, g.height, g.atlasX, g.atlasY)) g.width = g.height = 0;
            }
            for (int row = 0; row < g.height; ++row) {
                // Bitmap rows lie pitch bytes apart, which may be more than the width.
                const unsigned char* src = slot->bitmap.buffer + row * slot->bitmap.pitch;
                std::uint8_t* dst = s.atlas.data() + static_cast<std::size_t>(g.atlasY + row) * kAtlasSize + g.atlasX;
                std::copy(src, src + g.width, dst);
            }
            ++s.version;
        }
        break;
    }
    // Stored after any clearing above, so the entry belongs to the new generation. Characters no
    // face has are stored as well, with found false, and are not searched for again.
    return s.glyphs.emplace(key, g).first->second;
}

namespace {
// A line measure of the first face at a pixel size; without fonts, a usual
// share of the size.
float LineMetric(int pixelSize, FT_Pos FT_Size_Metrics::*field, float fallbackEms) {
    // The chain has to be loaded first, or an unopened one would look like missing fonts and give
    // the fallback.
    LoadChain();
    State& s = S();
    if (s.open.empty()) return static_cast<float>(pixelSize) * fallbackEms;
    FT_Face face = Sized(*s.open[0], std::clamp(pixelSize, 1, 512));
    return static_cast<float>(face->size->metrics.*field) / 64.0f;
}
}  // namespace

float Fonts::Ascender(int pixelSize) { return LineMetric(pixelSize, &FT_Size_Metrics::ascender, 0.88f); }
float Fonts::LineHeight(int pixelSize) { return LineMetric(pixelSize, &FT_Size_Metrics::height, 1.2f); }

namespace {
constexpr int kMeasureSize = 256;  // large enough that rounding does not show
}

float Fonts::AdvanceEm(char32_t c) {
    State& s = S();
    if (auto it = s.advances.find(c); it != s.advances.end()) return it->second;
    LoadChain();
    // Stays when no face can load the character, and is cached like a real measure.
    float advance = 0.5f;
    for (auto& f : s.open) {
        const FT_UInt index = FT_Get_Char_Index(f->face, c);
        if (index == 0) continue;
        FT_Face face = Sized(*f, kMeasureSize);
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
        // From 1/64 pixel to pixels to ems: 8192 / 64 / 256 = 0.5.
        advance = static_cast<float>(face->glyph->advance.x) / 64.0f / kMeasureSize;
        break;
    }
    s.advances.emplace(c, advance);
    return advance;
}

float Fonts::AscenderEm() { return Ascender(kMeasureSize) / kMeasureSize; }
float Fonts::LineHeightEm() { return LineHeight(kMeasureSize) / kMeasureSize; }

// Opens its own faces for each cut, so checking another language leaves the drawing chain and the
// atlas untouched. They never get a size, as only the character map is read. With no faces, every
// character that isn't blank is reported.
std::u32string Fonts::MissingGlyphs(std::string_view utf8, SystemLanguage language) {
    State& s = S();
    if (s.library == nullptr && FT_Init_FreeType(&s.library) != 0) s.library = nullptr;
    auto [it, inserted] = s.coverage.try_emplace(UsesJapaneseCut(language));
    std::vector<FT_Face>& faces = it->second;
    // Only the first call for a cut opens files; an empty result is kept until Close.
    if (inserted) {
        for (const FontFace& f : Faces(language)) {
            FT_Face face = nullptr;
            if (s.library != nullptr && FT_New_Face(s.library, f.path.c_str(), f.index, &face) == 0)
                faces.push_back(face);
        }
    }
    std::u32string missing;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (IsBlank(c) || missing.find(c) != std::u32string::npos) continue;
        bool found = false;
        for (FT_Face face : faces) found = found || FT_Get_Char_Index(face, c) != 0;
        if (!found) missing.push_back(c);
    }
    return missing;
}

const std::vector<std::uint8_t>& Fonts::AtlasPixels() {
    // Gives callers a full-size zeroed atlas even before the first glyph.
    if (S().atlas.empty()) ClearAtlas();
    return S().atlas;
}
std::uint64_t Fonts::AtlasVersion() { return S().version; }
std::uint64_t Fonts::AtlasGeneration() { return S().generation; }

void Fonts::Reset() {
    State& s = S();
    s.Close();
    // fontconfig keeps its configuration until told to let go.
    FcFini();
    s.chains.clear();
    s.language = SystemLanguage::English;
    s.warned = false;
    s.glyphs.clear();
    s.advances.clear();
    s.atlas.clear();
    s.cursorX = s.cursorY = 1;
    s.rowHeight = 0;
    // The counters move on instead of restarting, so a number remembered from before the reset
    // can't match the new atlas.
    ++s.version;
    ++s.generation;
}

}  // namespace engine::sdl
