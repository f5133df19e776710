/*
 * Exercises font selection, UTF-8 conversion, the glyph atlas, font metrics and text layout
 * against real font faces rather than mocks. Fonts and FontMetrics are reached through static
 * calls, so their state is shared by the whole process and the fixture resets it around each test.
 * The tests climb from coverage and decoding, through rasterising and atlas reuse, to metrics and
 * finally wrapping, which relies on the metrics installed beforehand.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/sdl/Fonts.h"
#include "engine/sdl/FreeTypeMetrics.h"

using namespace engine;
using namespace engine::sdl;

namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override { Fonts::Reset(); }
    void TearDown() override {
        // Removes whatever metrics a test installed before the fonts are reset, so no font-backed
        // metrics stay current for the next test.
        FontMetrics::Reset();
        Fonts::Reset();
    }
};

// The name serves only to label a failure; the language picks the faces that the text is checked
// against.
struct ScriptCase {
    const char* name;
    SystemLanguage language;
    const char* text;
};

// A line of every script the game's tables hold.
const ScriptCase kScripts[] = {
    {"English", SystemLanguage::English, "Loading..."},
    {"German", SystemLanguage::German, "Wird geladen… Größe Übersicht ÄÖÜäöüß"},
    {"French", SystemLanguage::French, "Chargement… à bientôt, garçon, œuvre, Ç É È Ê Ë Î Ï Ô Ù Û Ÿ"},
    {"Italian", SystemLanguage::Italian, "Caricamento… perché più città"},
    {"Polish", SystemLanguage::Polish, "Ładowanie… zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ"},
    {"Spanish", SystemLanguage::Spanish, "¿Cargando? ¡Sí! año señor"},
    {"Russian", SystemLanguage::Russian, "Загрузка… Съешь же ещё этих мягких булок Ёё"},
    {"Chinese", SystemLanguage::ChineseSimplified, "正在加载…，修理汽车。（车库）！？"},
    {"Japanese", SystemLanguage::Japanese, "読み込み中…「車の修理」、ガレージ。ー々"},
};

TEST_F(TextTest, EveryScriptHasGlyphsInItsFaces) {
    for (const auto& c : kScripts) {
        EXPECT_EQ(Fonts::MissingGlyphs(c.text, c.language), U"") << c.name;
        // Guards the front() and back() calls below, which are undefined on an empty list; a
        // failure here leaves the test at once.
        ASSERT_FALSE(Fonts::Faces(c.language).empty()) << c.name;
    }
    // Order matters because the front face is tried first: Japanese and Chinese share code points
    // but prefer different CJK faces.
    EXPECT_EQ(Fonts::Faces(SystemLanguage::Japanese).front().family, "Noto Sans CJK JP");
    EXPECT_EQ(Fonts::Faces(SystemLanguage::ChineseSimplified).front().family, "Noto Sans CJK SC");
    EXPECT_EQ(Fonts::Faces(SystemLanguage::English).back().family, "DejaVu Sans");
}

TEST_F(TextTest, CoverageReportsEachMissingCharacterOnceInOrder) {
    // Private-use code points are in no font.
    EXPECT_EQ(Fonts::MissingGlyphs("a\xEE\x80\x80 b \xEE\x80\x81\xEE\x80\x80", SystemLanguage::English),
              U"\uE000\uE001");
    // Spaces, line breaks and controls are not characters to draw.
    EXPECT_EQ(Fonts::MissingGlyphs(" \n\t\u3000", SystemLanguage::English), U"");
}

TEST_F(TextTest, Utf8DecodingReplacesMalformedBytes) {
    // Covers sequences of one, two and three bytes; C3 A9, for example, gives (0x03 << 6) | 0x29 =
    // 0xE9.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE4\xB8\xAD"), U"a\u00E9\u4E2D");
    EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD");      // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD");  // overlong
    // The literal is split because a hex escape would otherwise swallow the following "a" as
    // another digit.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "a"),
              U"\uFFFDa");
    // The two bytes of the broken sequence yield one replacement together, and the "a" that
    // interrupts it is kept.
    EXPECT_EQ(DecodeUtf8("\xE4\xB8"
                         "a"),
              U"\uFFFDa");  // continuation missing
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("¿Ё中す")), "¿Ё中す");
}

TEST_F(TextTest, GlyphsAreRasterisedIntoTheAtlasOnDemand) {
    const auto before = Fonts::AtlasVersion();
    const Glyph& g = Fonts::GetGlyph(U'中', 32);
    ASSERT_TRUE(g.found);
    EXPECT_GT(g.width, 10);
    EXPECT_GT(g.height, 10);
    EXPECT_GT(Fonts::AtlasVersion(), before);
    // Counts pixels brighter than half coverage inside the glyph's rectangle, so a blank or
    // misplaced bitmap fails even when the reported size looks right. The atlas is one row-major
    // array, kAtlasSize entries to a row.
    int inked = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            inked +=
                Fonts::AtlasPixels()[static_cast<std::size_t>(g.atlasY + y) * Fonts::kAtlasSize + g.atlasX + x] > 128;
    EXPECT_GT(inked, 30);
    const auto after = Fonts::AtlasVersion();
    Fonts::GetGlyph(U'中', 32);  // cached
    // An unchanged version shows that the second request rasterised nothing.
    EXPECT_EQ(Fonts::AtlasVersion(), after);
    EXPECT_FALSE(Fonts::GetGlyph(U'\uE000', 32).found);
    // The CJK face draws first; what it lacks comes from DejaVu behind it.
    EXPECT_EQ(Fonts::GetGlyph(U'中', 32).face, 0);
    const Glyph& rouble = Fonts::GetGlyph(U'₽', 32);
    EXPECT_TRUE(rouble.found);
    EXPECT_EQ(rouble.face, 1);
    EXPECT_EQ(Fonts::MissingGlyphs("₽", SystemLanguage::Russian), U"");
}

TEST_F(TextTest, AFullAtlasStartsOverAndKeepsDrawing) {
    const auto generation = Fonts::AtlasGeneration();
    Fonts::GetGlyph(U'a', 64);
    // Read after the first glyph, since that request may itself start a generation; hence the
    // later check against the earlier value allows equality.
    const auto first = Fonts::AtlasGeneration();
    // Far more large ideographs than one atlas holds.
    for (char32_t c = 0x4E00; c < 0x4E00 + 1500; ++c) {
        const Glyph& g = Fonts::GetGlyph(c, 96);
        // Code points without a glyph are skipped, as only found ones have a place in the atlas to
        // check.
        if (!g.found) continue;
        ASSERT_LE(g.atlasX + g.width, Fonts::kAtlasSize);
        ASSERT_LE(g.atlasY + g.height, Fonts::kAtlasSize);
    }
    // Without this the bounds checks above could pass without the atlas ever having started over.
    EXPECT_GT(Fonts::AtlasGeneration(), first) << "the atlas never filled";
    EXPECT_GE(first, generation);
    // What was there before is rasterised again on demand.
    const Glyph& again = Fonts::GetGlyph(U'a', 64);
    EXPECT_TRUE(again.found);
    EXPECT_GT(again.width, 0);
}

TEST_F(TextTest, MetricsComeFromTheFontsAndScaleWithTheSize) {
    const FreeTypeMetrics metrics;
    // Ideographs are a full em; Latin letters vary.
    EXPECT_NEAR(metrics.Advance(U'中', 20.0f, "Default"), 20.0f, 0.5f);
    EXPECT_LT(metrics.Advance(U'i', 20.0f, "Default"), metrics.Advance(U'W', 20.0f, "Default") * 0.6f);
    // The same at any size, so a layout measures alike however sharp it is drawn.
    for (char32_t c : {U'a', U'Ж', U'ß', U'か'})
        EXPECT_FLOAT_EQ(metrics.Advance(c, 40.0f, "Default"), 2.0f * metrics.Advance(c, 20.0f, "Default"));
    // A line must be taller than its ascent to leave room for descenders.
    EXPECT_GT(metrics.LineHeight(20.0f, "Default"), metrics.Ascent(20.0f, "Default"));
    EXPECT_GT(metrics.Ascent(20.0f, "Default"), 14.0f);
}

// The interface's own layout, measured by the real fonts.
struct WrapCase {
    const char* name;
    const char* text;
    float width;
};

TEST_F(TextTest, InterfaceTextsWrapInsideTheirRectangleInEveryScript) {
    // Must come before LayoutText, which is handed no metrics of its own. The reference taken next
    // stays usable until TearDown resets them.
    FontMetrics::Set(std::make_shared<FreeTypeMetrics>());
    const FontMetrics& metrics = FontMetrics::Current();
    const WrapCase cases[] = {
        {"Latin at spaces", "Loading the workshop, please wait", 150.0f},
        {"Chinese between characters", "正在加载修理汽车的车库请稍候", 130.0f},
        {"Japanese kana and kanji", "ガレージで車を修理しています", 130.0f},
        {"Cyrillic at spaces", "Загрузка мастерской, подождите", 150.0f},
    };
    for (const auto& c : cases) {
        TextSettings settings;
        settings.fontSize = 20.0f;
        settings.truncate = false;
        TextLayout layout;
        LayoutText(c.text, settings, Rect{0, 0, c.width, 400}, layout);
        // Rules out a layout that passes the width check by being empty or unwrapped. The Chinese
        // text has 14 ideographs of about 20 units, some 280 in all, so a width of 130 holds six
        // to a line and needs three lines.
        EXPECT_GE(layout.lines.size(), 2u) << c.name;
        // The small margin absorbs float rounding in the summed advances.
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, c.width + 0.01f) << c.name;
        EXPECT_NEAR(layout.lineHeight, metrics.LineHeight(20.0f, "Default"), 0.01f) << c.name;
    }
}

}  // namespace
