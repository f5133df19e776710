// Text layout with the headless metrics (Latin half an em, CJK a full em,
// lines 1.15 em apart).
#include "engine/ui/Text.h"

#include <string>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        std::string s;
        for (std::uint32_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            const TextRun& run = layout.runs[r];
            s += layout.visible.substr(run.begin, run.end - run.begin);
        }
        out.push_back(s);
    }
    return out;
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

// Font size 10, no truncation: each case's text in a box of its width.
template <std::size_t N>
void ExpectWraps(const WrapCase (&cases)[N]) {
    for (const auto& c : cases) {
        TextLayout layout;
        TextSettings s;
        s.fontSize = 10;
        s.truncate = false;
        LayoutText(c.text, s, Rect{0, 0, c.width, 100}, layout);
        EXPECT_EQ(Lines(layout), c.lines) << c.text << " at " << c.width;
    }
}

TEST(TextLayoutTest, WrapsAtSpacesAndBetweenWideCharacters) {
    // Font size 10: a Latin glyph is 5 wide, a CJK glyph 10.
    const WrapCase cases[] = {
        {"hello world", 100, {"hello world"}},
        {"hello world", 40, {"hello", "world"}},
        {"hello   world", 40, {"hello", "world"}},   // spaces at a break vanish
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},  // no space: breaks inside
        {"one\ntwo", 100, {"one", "two"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99",
         30,
         {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE3\x81\xA7\xE3\x81\x99"}},
        {"ok \xE6\x97\xA5\xE6\x9C\xAC", 25, {"ok \xE6\x97\xA5", "\xE6\x9C\xAC"}},
    };
    ExpectWraps(cases);
}

// A part's name never splits its bracket ("Window (front" over "L)"); only a
// bracket group wider than the line breaks inside.
TEST(TextLayoutTest, BracketGroupsStayTogether) {
    const WrapCase cases[] = {
        {"Window (front L)", 70, {"Window", "(front L)"}},
        {"Window (front L)", 100, {"Window (front L)"}},
        {"Arm (rear L) left", 50, {"Arm", "(rear L)", "left"}},
        {"a (bbbb cccc)", 30, {"a", "(bbbb", "cccc)"}},
        {"(a b) (c d)", 30, {"(a b)", "(c d)"}},
    };
    ExpectWraps(cases);
}

TEST(TextLayoutTest, ChineseAndJapaneseLinesNeverStartWithAClosingMarkOrEndWithAnOpeningOne) {
    // Font size 10: ideographs, kana and full-width marks are 10 wide, the
    // rest 5. A mark that may not start a line brings the character before
    // it down; an opening bracket that would end one goes down itself.
    const WrapCase cases[] = {
        {"日本語。です", 30, {"日本", "語。で", "す"}},
        {"日本語。", 40, {"日本語。"}},  // fits: nothing moves
        {"正在加载，请稍候", 40, {"正在加", "载，请稍", "候"}},
        {"修理车库（汽车）", 50, {"修理车库", "（汽车）"}},
        {"修理（汽车）好", 50, {"修理", "（汽车）好"}},  // a bracket group stays whole when it fits
        {"他说「好」。走", 40, {"他说", "「好」。", "走"}},
        {"正在加载……", 40, {"正在加", "载……"}},
        {"ガレージで", 20, {"ガ", "レー", "ジで"}},
        {"修理汽车!", 40, {"修理汽", "车!"}},
        {"车库(修理)", 30, {"车库", "(修理)"}},
        {"ok. 日本", 20, {"ok.", "日本"}},
    };
    ExpectWraps(cases);
}

TEST(TextLayoutTest, ColourTagsBecomeRuns) {
    TextLayout layout;
    TextSettings s;
    s.fontSize = 10;
    LayoutText("Pay <color=#ff0000>$100</color> now <color=bogus>x", s, Rect{0, 0, 500, 50}, layout);
    EXPECT_EQ(layout.visible, "Pay $100 now <color=bogus>x");
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_FALSE(layout.runs[0].tagged);
    EXPECT_TRUE(layout.runs[1].tagged);
    EXPECT_EQ(layout.runs[1].color, Color::Red());
    EXPECT_EQ(layout.visible.substr(layout.runs[1].begin, layout.runs[1].end - layout.runs[1].begin), "$100");
    EXPECT_FLOAT_EQ(layout.runs[1].x, 20.0f);
    EXPECT_FALSE(layout.runs[2].tagged);

    // Without rich text the tags are text.
    s.rich = false;
    LayoutText("<color=red>x</color>", s, Rect{0, 0, 500, 50}, layout);
    EXPECT_EQ(layout.visible, "<color=red>x</color>");
}

TEST(TextLayoutTest, AlignmentTruncationAndMalformedInput) {
    TextLayout layout;
    TextSettings s;
    s.fontSize = 10;
    s.alignment = TextAnchor::MiddleCenter;
    LayoutText("ab", s, Rect{-50, -20, 100, 40}, layout);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].x, -5.0f);
    EXPECT_FLOAT_EQ(layout.lines[0].baseline, 20.0f - (40.0f - 11.5f) * 0.5f - 9.0f);

    // Two lines do not fit in 15 units: the second is dropped.
    s.alignment = TextAnchor::UpperLeft;
    LayoutText("a\nb", s, Rect{0, 0, 100, 15}, layout);
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.truncated);

    // Broken UTF-8 never reads past the end.
    s.truncate = false;
    LayoutText(std::string("a\xE6\x97", 3), s, Rect{0, 0, 100, 50}, layout);
    EXPECT_EQ(layout.lines.size(), 1u);
}

class CustomMetrics final : public FontMetrics {
public:
    float Advance(char32_t, float size, std::string_view) const override { return size; }
    float LineHeight(float size, std::string_view) const override { return size * 2; }
    float Ascent(float size, std::string_view) const override { return size; }
};

class TextComponentTest : public UiFixture {
protected:
    void TearDown() override {
        FontMetrics::Reset();
        UiFixture::TearDown();
    }
};

TEST_F(TextComponentTest, LayoutFollowsTheRectAndInstalledMetrics) {
    RectTransform* rt = Box("Label", nullptr, {0, 0}, {50, 100}, false);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = 10;
    text->SetText("aaaa bbbb cccc");
    EXPECT_EQ(text->Layout().lines.size(), 2u);  // 50 fits two words
    FontMetrics::Set(std::make_shared<CustomMetrics>());
    EXPECT_EQ(text->Layout().lines.size(), 3u);  // now every glyph is 10 wide
    rt->SetSizeDelta({200, 100});
    EXPECT_EQ(text->Layout().lines.size(), 1u);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 140.0f);
}

}  // namespace
}  // namespace uitest
