#include <gtest/gtest.h>

#include "engine/sdl/Fonts.h"
#include "engine/sdl/TextLayout.h"

using namespace engine;
using namespace engine::sdl;

namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override { Fonts::Reset(); }
    void TearDown() override { Fonts::Reset(); }
};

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
        ASSERT_FALSE(Fonts::Faces(c.language).empty()) << c.name;
    }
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
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE4\xB8\xAD"), U"a\u00E9\u4E2D");
    EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD");                 // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD");             // overlong
    EXPECT_EQ(DecodeUtf8("\xFF" "a"), U"\uFFFDa");
    EXPECT_EQ(DecodeUtf8("\xE4\xB8" "a"), U"\uFFFDa");        // continuation missing
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("¿Ё中す")), "¿Ё中す");
}

TEST_F(TextTest, GlyphsAreRasterisedIntoTheAtlasOnDemand) {
    const auto before = Fonts::AtlasVersion();
    const Glyph& g = Fonts::GetGlyph(U'中', 32);
    ASSERT_TRUE(g.found);
    EXPECT_GT(g.width, 10);
    EXPECT_GT(g.height, 10);
    EXPECT_GT(Fonts::AtlasVersion(), before);
    int inked = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            inked += Fonts::AtlasPixels()[static_cast<std::size_t>(g.atlasY + y) * Fonts::kAtlasSize + g.atlasX + x] > 128;
    EXPECT_GT(inked, 30);
    const auto after = Fonts::AtlasVersion();
    Fonts::GetGlyph(U'中', 32);  // cached
    EXPECT_EQ(Fonts::AtlasVersion(), after);
    EXPECT_FALSE(Fonts::GetGlyph(U'\uE000', 32).found);
}

TEST_F(TextTest, BreakRulesBetweenCharacters) {
    struct Case {
        char32_t before, after;
        bool canBreak;
    };
    const Case cases[] = {
        {U'中', U'文', true},   {U'a', U'中', true},    {U'中', U'a', true},
        {U'a', U'b', false},    {U'中', U'。', false},  {U'中', U'、', false},
        {U'「', U'中', false},  {U'（', U'中', false},  {U'中', U'ー', false},
        {U'カ', U'ッ', false},  {U'。', U'中', true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanBreakBetween(c.before, c.after), c.canBreak)
            << EncodeUtf8(std::u32string{c.before, c.after});
}

TEST_F(TextTest, WrapsLatinAtSpacesAndCjkBetweenCharacters) {
    TextSettings s;
    s.fontSize = 20.0f;
    s.width = 130.0f;
    s.height = 300.0f;
    const auto latin = LayoutText("Loading the workshop now", s);
    EXPECT_GE(latin.lines, 2);
    EXPECT_LE(latin.width, s.width);

    const auto chinese = LayoutText("正在加载修理汽车的车库请稍候", s);  // no spaces at all
    EXPECT_GE(chinese.lines, 2);
    EXPECT_LE(chinese.width, s.width);
    for (const auto& g : chinese.glyphs) EXPECT_LE(g.x + g.glyph.width * g.scale, s.width + 1.0f);

    s.wrap = false;
    EXPECT_EQ(LayoutText("正在加载修理汽车的车库请稍候", s).lines, 1);
    EXPECT_EQ(LayoutText("one\ntwo\n\nfour", s).lines, 4);

    // A word longer than the line is cut where it must be.
    s.wrap = true;
    s.width = 60.0f;
    const auto word = LayoutText("Werkstattausrüstung", s);
    EXPECT_GE(word.lines, 2);
    EXPECT_LE(word.width, s.width);
}

TEST_F(TextTest, ClosingPunctuationNeverStartsALine) {
    TextSettings s;
    s.fontSize = 20.0f;
    s.height = 300.0f;
    const std::u32string text = U"汽车修理。车库";
    // Narrow the line until it must break right before the full stop.
    const float em = LayoutText("汽", s).width;
    s.width = em * 4.5f;
    const TextLayout layout = LayoutText(EncodeUtf8(text), s);
    ASSERT_EQ(layout.lines, 2);
    // The full stop stays with the characters before it: the first line
    // holds fewer than four characters and the second starts with one that
    // may begin a line.
    int firstLine = 0;
    for (const auto& g : layout.glyphs) firstLine += g.y < layout.glyphs.front().y + em * 0.5f;
    EXPECT_EQ(firstLine, 3);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
    TextSettings s;
    s.fontSize = 20.0f;
    s.width = 400.0f;
    s.height = 100.0f;
    const auto left = LayoutText("Ok", s);
    s.hAlign = HAlign::Right;
    s.vAlign = VAlign::Bottom;
    const auto right = LayoutText("Ok", s);
    ASSERT_FALSE(left.glyphs.empty());
    EXPECT_LT(left.glyphs.front().x, 5.0f);
    EXPECT_GT(right.glyphs.back().x, 370.0f);
    EXPECT_GT(right.glyphs.front().y, left.glyphs.front().y + 50.0f);
    // A larger canvas scale renders sharper glyphs but keeps the same units.
    s.pixelsPerUnit = 2.0f;
    const auto sharp = LayoutText("Ok", s);
    EXPECT_NEAR(sharp.width, right.width, 2.0f);
    EXPECT_NEAR(sharp.glyphs.front().glyph.height * sharp.glyphs.front().scale,
                right.glyphs.front().glyph.height * right.glyphs.front().scale, 1.5f);
}

}  // namespace
