/*
 * Turns a string into positioned lines of single-colour runs, and caches the result per Text.
 * LayoutText strips the colour tags, measures each remaining character, breaks the glyphs into
 * lines, and then places those lines in the rect while cutting them wherever the colour changes.
 * Glyphs, colour changes and runs all refer to byte offsets in the visible text, not in the tagged
 * source, which is what lets the steps fit together. Working buffers are static and shared, so
 * layouts have to run one at a time.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

#include "engine/core/Utf8.h"
#include "engine/ui/FontMetrics.h"

namespace engine {
namespace {

struct Glyph {
    std::uint32_t byte;  // offset in the visible text
    char32_t cp;
    float advance;
};

// A colour that holds from `pos` (a visible byte) on; `tagged` false means
// back to the text's own colour.
struct ColorChange {
    std::uint32_t pos;
    Color color;
    bool tagged;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds ASCII letters only; other bytes have to match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Strips colour tags; anything that is not a well-formed colour tag stays as
// written.
void ParseRich(std::string_view text, bool rich, std::string& visible, std::vector<ColorChange>& changes) {
    visible.clear();
    changes.clear();
    if (!rich) {
        visible.assign(text);
        return;
    }
    // Holds the colours of the open tags, outermost first, so that a closing tag can bring back
    // the one around it.
    Color stack[16];
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                const auto pos = static_cast<std::uint32_t>(visible.size());
                // The length test leaves a tag with nothing after the equals sign as plain text.
                if (tag.size() > 6 && EqualsIgnoreCase(tag.substr(0, 6), "color=")) {
                    std::string_view value = tag.substr(6);
                    // A matching pair of single or double quotes around the value is removed; a
                    // lone or mismatched quote stays and makes the colour fail to parse.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    Color c;
                    if (ParseColor(value, c)) {
                        // Tags nested deeper than 16 are still counted, so closing tags keep
                        // matching their openers, but their colours are not stored. Returning to
                        // such a level uses the sixteenth colour.
                        if (depth < 16) stack[depth] = c;
                        ++depth;
                        changes.push_back({pos, c, true});
                        i = close + 1;
                        continue;
                    }
                } else if (EqualsIgnoreCase(tag, "/color") && depth > 0) {
                    // A closing tag with no open one does not get here and remains visible text.
                    --depth;
                    if (depth == 0)
                        changes.push_back({pos, Color::White(), false});
                    else
                        changes.push_back({pos, stack[std::min(depth, 16) - 1], true});
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only this one byte is copied, and the scan resumes right after it, so a stray opening
        // bracket in front of a valid tag does not hide that tag. Copying bytewise is sound
        // because UTF-8 never uses an ASCII byte inside a longer character.
        visible.push_back(text[i]);
        ++i;
    }
}

bool IsIn(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// Marks that close a phrase: a line of Chinese or Japanese never starts with
// one. Small kana, the long-vowel mark and the repeat marks belong to the
// character before them and stay with it too.
bool IsClosingMark(char32_t c) {
    return IsIn(c,
                U"、。，．！？：；）」』】〉》"
                U"〕］｝〗〙〟｠｣…‥・･’”»"
                U"゛゜ゝゞヽヾ々ー〜～"
                U"ぁぃぅぇぉっゃゅょゎゕゖ"
                U"ァィゥェォッャュョヮヵヶ"
                U".,!?:;)]}%");
}

// Opening brackets and quotes: a line never ends with one.
bool IsOpeningMark(char32_t c) {
    return IsIn(c,
                U"（「『【〈《〔［｛〖〘〝｟｢"
                U"‘“«([{");
}

// Spaces always allow a break; a wide character allows one on either side of
// it, except where that would put a closing mark first on a line or leave an
// opening one last. When a character that may not start a line overflows,
// the wrap then falls back to the break before the character ahead of it, so
// that one comes down with it.
bool BreakBefore(const std::vector<Glyph>& g, std::size_t k) {
    if (k == 0 || k >= g.size()) return false;
    const char32_t before = g[k - 1].cp;
    const char32_t after = g[k].cp;
    if (before == U' ') return true;
    // Two narrow characters in a row never allow a break, which keeps Latin words whole.
    if (!IsWideCodePoint(after) && !IsWideCodePoint(before)) return false;
    return !IsClosingMark(after) && !IsOpeningMark(before);
}

struct LineSpan {
    std::size_t begin, end;  // glyph indices, trailing spaces trimmed
    float width;
};

// Trailing spaces are left out of the width so that centred and right-aligned lines follow their
// visible glyphs. An empty span still adds a line, so blank lines take up height.
void EmitLine(const std::vector<Glyph>& g, std::size_t begin, std::size_t end, std::vector<LineSpan>& lines) {
    while (end > begin && g[end - 1].cp == U' ') --end;
    float w = 0.0f;
    for (std::size_t k = begin; k < end; ++k) w += g[k].advance;
    lines.push_back({begin, end, w});
}

// Greedy wrapping: glyphs are added until one overflows, then the line is cut at the last allowed
// break. Explicit newlines split lines whether or not wrapping is on.
void WrapLines(const std::vector<Glyph>& g, bool wrap, float maxWidth, std::vector<LineSpan>& lines) {
    lines.clear();
    std::size_t start = 0;
    float width = 0.0f;
    std::size_t lastBreak = 0;  // a break is allowed before this glyph (0: none)
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (g[i].cp == U'\n') {
            EmitLine(g, start, i, lines);
            // The newline glyph belongs to neither line.
            start = i + 1;
            width = 0.0f;
            lastBreak = 0;
            continue;
        }
        if (i > start && BreakBefore(g, i)) lastBreak = i;
        // Spaces may hang past the edge; the line drops them.
        if (wrap && g[i].cp != U' ' && i > start && width + g[i].advance > maxWidth + 1e-3f) {
            // A word too long for the line has no break to use and is cut before the overflowing
            // glyph. The i > start test above ensures that every wrapped line keeps at least one
            // glyph, so even a zero width moves forward.
            const std::size_t end = lastBreak > start ? lastBreak : i;
            EmitLine(g, start, end, lines);
            start = end;
            width = 0.0f;
            lastBreak = 0;
            // Glyphs between the break and i move down and have to be measured again. With glyphs
            // 10 wide and a limit of 50, "abc defg" overflows at e; "abc" is emitted and the new
            // line starts with d at width 10. Breaks inside the moved part are found again as
            // well.
            for (std::size_t k = start; k < i; ++k) {
                width += g[k].advance;
                if (k > start && BreakBefore(g, k)) lastBreak = k;
            }
            // The reset above also lost the break right before the current glyph, so it is checked
            // once more.
            if (i > start && BreakBefore(g, i)) lastBreak = i;
        }
        width += g[i].advance;
    }
    // Runs even with no glyphs left, so empty text gives one empty line and a final newline gives
    // a last blank one.
    EmitLine(g, start, g.size(), lines);
}

struct Scratch {
    std::vector<Glyph> glyphs;
    std::vector<ColorChange> changes;
    std::vector<LineSpan> lines;
};
Scratch& Tmp() {
    // Reused so that the vectors keep their capacity between layouts. The contents hold only until
    // the next LayoutText call.
    static Scratch s;
    return s;
}

}  // namespace

// Accepts # with 3, 4, 6 or 8 hex digits, or a colour name in any letter case. On failure it
// returns false and leaves out unchanged.
bool ParseColor(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') {
        const std::string_view hex = text.substr(1);
        int v[8];
        // Checks at most the eight digits v can hold; longer strings are turned down by the length
        // tests below.
        for (std::size_t k = 0; k < hex.size() && k < 8; ++k)
            if ((v[k] = HexDigit(hex[k])) < 0) return false;
        if (hex.size() == 3 || hex.size() == 4) {
            // Times 17 doubles a single digit: a is 10, and 170 is hex aa; f gives 255. Without an
            // alpha digit the colour is opaque.
            const int a = hex.size() == 4 ? v[3] * 17 : 255;
            out = Color::FromBytes(v[0] * 17, v[1] * 17, v[2] * 17, a);
            return true;
        }
        if (hex.size() == 6 || hex.size() == 8) {
            const int a = hex.size() == 8 ? v[6] * 16 + v[7] : 255;
            out = Color::FromBytes(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], a);
            return true;
        }
        return false;
    }
    // Plain green is the darker 128 shade here; full-strength green goes by lime.
    static const struct {
        const char* name;
        Color color;
    } kNames[] = {
        {"black", Color::Black()},
        {"white", Color::White()},
        {"red", Color::Red()},
        {"green", Color::FromBytes(0, 128, 0)},
        {"lime", Color::Green()},
        {"blue", Color::Blue()},
        {"yellow", Color::FromBytes(255, 255, 0)},
        {"orange", Color::FromBytes(255, 165, 0)},
        {"grey", Color::FromBytes(128, 128, 128)},
        {"gray", Color::FromBytes(128, 128, 128)},
        {"cyan", Color::FromBytes(0, 255, 255)},
        {"aqua", Color::FromBytes(0, 255, 255)},
        {"magenta", Color::FromBytes(255, 0, 255)},
        {"purple", Color::FromBytes(128, 0, 128)},
        {"brown", Color::FromBytes(165, 42, 42)},
        {"silver", Color::FromBytes(192, 192, 192)},
    };
    for (const auto& n : kNames)
        if (EqualsIgnoreCase(text, n.name)) {
            out = n.color;
            return true;
        }
    return false;
}

void LayoutText(std::string_view text, const TextSettings& settings, const Rect& rect, TextLayout& out) {
    Scratch& tmp = Tmp();
    const FontMetrics& metrics = FontMetrics::Current();
    const float size = settings.fontSize;
    ParseRich(text, settings.rich, out.visible, tmp.changes);

    tmp.glyphs.clear();
    for (std::size_t i = 0; i < out.visible.size();) {
        const auto byte = static_cast<std::uint32_t>(i);
        // The decoder moves i on to the next character; the loop has no step of its own.
        const char32_t cp = DecodeUtf8At(out.visible, i);
        // A newline takes no width, as it only separates lines.
        const float advance = cp == U'\n' ? 0.0f : metrics.Advance(cp, size, settings.font);
        tmp.glyphs.push_back({byte, cp, advance});
    }
    WrapLines(tmp.glyphs, settings.wrap, rect.width, tmp.lines);

    out.fontSize = size;
    out.ascent = metrics.Ascent(size, settings.font);
    out.lineHeight = metrics.LineHeight(size, settings.font) * settings.lineSpacing;
    out.lines.clear();
    out.runs.clear();
    out.truncated = false;

    std::size_t count = tmp.lines.size();
    // The last line needs room for the font size only, not for the full line height. With height
    // 50, size 20 and line height 24, two lines need 44 and fit, while a third would need 68. Half
    // a unit of slack absorbs rounding.
    if (settings.truncate) {
        // A line fits when its glyphs (one font size tall) fit.
        std::size_t fit = 0;
        while (fit < count && static_cast<float>(fit) * out.lineHeight + size <= rect.height + 0.5f) ++fit;
        out.truncated = fit < count;
        count = fit;
    }
    // The alignment values run row by row through a 3x3 grid: 5 gives column 2 and row 1, so
    // right-aligned and vertically centred.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    const float blockHeight = static_cast<float>(count) * out.lineHeight;
    // y grows upward, so the block hangs down from the top edge. With rect height 100 and block
    // height 40, row 1 starts it 30 below the top. A block taller than the rect makes the
    // difference negative and, when centred, spills equally at both ends.
    const float blockTop = rect.yMax() - (rect.height - blockHeight) * 0.5f * static_cast<float>(row);
    const std::uint32_t textEnd = static_cast<std::uint32_t>(out.visible.size());

    std::size_t change = 0;  // next colour change not yet reached
    Color current = Color::White();
    bool tagged = false;
    for (std::size_t li = 0; li < count; ++li) {
        const LineSpan& span = tmp.lines[li];
        TextLine line;
        line.width = span.width;
        line.x = rect.x + (rect.width - span.width) * 0.5f * static_cast<float>(column);
        line.baseline = blockTop - out.ascent - static_cast<float>(li) * out.lineHeight;
        line.firstRun = static_cast<std::uint32_t>(out.runs.size());
        float x = line.x;
        std::size_t k = span.begin;
        // Colour changes before this line still decide its first colour.
        const std::uint32_t lineByte = k < tmp.glyphs.size() ? tmp.glyphs[k].byte : textEnd;
        // Glyphs and changes are both in byte order, so one index moving forward serves all the
        // lines, and a colour carries over from one line to the next.
        while (change < tmp.changes.size() && tmp.changes[change].pos <= lineByte) {
            current = tmp.changes[change].color;
            tagged = tmp.changes[change].tagged;
            ++change;
        }
        // Each pass makes one run, up to the next colour change or the end of the line. If red
        // covers "ab" in "abc", the changes lie at bytes 0 and 2, giving a red run "ab" and an
        // untagged run "c".
        while (k < span.end) {
            TextRun run;
            run.begin = tmp.glyphs[k].byte;
            run.x = x;
            run.color = current;
            run.tagged = tagged;
            const std::uint32_t stop = change < tmp.changes.size() ? tmp.changes[change].pos : textEnd;
            while (k < span.end && tmp.glyphs[k].byte < stop) {
                x += tmp.glyphs[k].advance;
                ++k;
            }
            // The next glyph's offset is used because a character can take several bytes. On a
            // trimmed line that glyph is the first dropped space, so the run ends before it.
            run.end = k < tmp.glyphs.size() ? tmp.glyphs[k].byte : textEnd;
            run.width = x - run.x;
            if (run.end > run.begin) out.runs.push_back(run);
            // Takes in all the changes up to the next glyph. When several share one position the
            // last wins, and the next run is sure to hold at least one glyph.
            while (change < tmp.changes.size() && k < tmp.glyphs.size() &&
                   tmp.changes[change].pos <= tmp.glyphs[k].byte) {
                current = tmp.changes[change].color;
                tagged = tmp.changes[change].tagged;
                ++change;
            }
        }
        // A blank line has a count of zero but is still added, which keeps the line indices in
        // step.
        line.runCount = static_cast<std::uint32_t>(out.runs.size()) - line.firstRun;
        out.lines.push_back(line);
    }
}

void Text::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    // Layout compares this number instead of the whole string to notice new text.
    ++mTextVersion;
}

Text::Key Text::CurrentKey() const {
    Key k;
    k.textVersion = mTextVersion;
    k.fontSize = fontSize;
    k.lineSpacing = lineSpacing;
    k.rich = supportRichText;
    k.alignment = alignment;
    k.horizontal = horizontalOverflow;
    k.vertical = verticalOverflow;
    // Without a RectTransform the key keeps its default rect.
    if (const RectTransform* rt = rectTransform()) k.rect = rt->GetRect();
    // A new metrics generation makes the cached layout stale, since the advances may differ.
    k.metrics = FontMetrics::Generation();
    return k;
}

const TextLayout& Text::Layout() const {
    const Key key = CurrentKey();
    // mHasLayout covers the first call, when mLayoutKey does not describe a real layout yet. The
    // returned reference shows new contents after a later relayout.
    if (mHasLayout && key == mLayoutKey) return mLayout;
    LayoutText(mText, Settings(), key.rect, mLayout);
    mLayoutKey = key;
    mHasLayout = true;
    return mLayout;
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = static_cast<float>(fontSize);
    s.font = font;
    s.lineSpacing = lineSpacing;
    s.rich = supportRichText;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    return s;
}

namespace {
// Measuring lays out into this scratch, so the cached layout stays as it is.
TextLayout& Measure() {
    // Shared by every Text, so a result has to be read before the next measurement.
    static TextLayout measure;
    return measure;
}
}  // namespace

float Text::PreferredWidth() const {
    TextSettings s = Settings();
    s.wrap = false;
    s.truncate = false;
    TextLayout& measure = Measure();
    // The empty rect does no harm: with wrapping and truncation off, line widths come from the
    // glyphs alone. Explicit newlines still split, so the result is the widest written line.
    LayoutText(mText, s, Rect{0, 0, 0, 0}, measure);
    float w = 0.0f;
    for (const TextLine& l : measure.lines) w = std::max(w, l.width);
    return w;
}

float Text::PreferredHeight() const {
    TextSettings s = Settings();
    s.truncate = false;
    Rect r;
    // Wrapping follows the rect's present width, so the height changes with it and has to be asked
    // for after the width is set.
    if (const RectTransform* rt = rectTransform()) r = rt->GetRect();
    TextLayout& measure = Measure();
    LayoutText(mText, s, r, measure);
    // Counts a full line height per line, the last included; empty text therefore still measures
    // one line.
    return static_cast<float>(measure.lines.size()) * measure.lineHeight;
}

// The height belongs to the rect's present width, not to the preferred width returned beside it.
Vector2 Text::PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }
float Text::PreferredSizeOnAxis(int axis) const { return axis == 0 ? PreferredWidth() : PreferredHeight(); }

}  // namespace engine
