/*
 * Turns UTF-8 text into positioned glyphs in two passes. The first walks the characters, keeping a
 * pen position and the last allowed break, and cuts the items into lines at newlines or when the
 * width runs out. The second aligns each line in the rectangle and emits the glyphs that have
 * pixels. Glyph metrics arrive in bitmap pixels and are multiplied by one factor to reach the
 * text's units.
 */
#include "engine/sdl/TextLayout.h"

#include <cmath>

namespace engine::sdl {

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, punctuation, kana, ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);
}

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Characters that must not start a line.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．：；！？）」』】〕〉》〗〙〛ー・ゝゞ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U"!),.:;?]}»…";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Characters that must not end a line.
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《〖〘〚([{«¿¡";
    return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace

// One CJK neighbour is enough, so a Latin word may be parted from an ideograph beside it, while
// two Latin letters are never parted here. The punctuation rules can still forbid the break.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (!IsCjk(before) && !IsCjk(after)) return false;
    return !NoBreakBefore(after) && !NoBreakAfter(before);
}

TextLayout LayoutText(std::string_view utf8, const TextSettings& settings) {
    TextLayout out;
    const float scale = settings.pixelsPerUnit > 0.0f ? settings.pixelsPerUnit : 1.0f;
    // Glyphs exist only at whole pixel sizes, at least 1. A font size of 14 at scale 1.3 gives
    // 18.2, rounded to 18 pixels, which is about 13.85 units when scaled back.
    const int px = std::max(1, static_cast<int>(std::lround(settings.fontSize * scale)));
    const float unit = 1.0f / scale;
    const float ascender = Fonts::Ascender(px) * unit;
    const float lineHeight = Fonts::LineHeight(px) * unit * settings.lineSpacing;
    // Without wrapping or without a width the limit is infinite, so the overflow test never
    // succeeds and only newlines end lines.
    const float maxWidth = settings.wrap && settings.width > 0.0f ? settings.width : INFINITY;
    const std::u32string text = DecodeUtf8(utf8);

    struct Item {
        char32_t c;
        Glyph glyph;
        float x;  // pen position in the line
    };
    struct Line {
        std::size_t begin, end;  // items
        float width;
    };
    std::vector<Item> items;
    std::vector<Line> lines;
    items.reserve(text.size());

    std::size_t lineBegin = 0;
    float pen = 0.0f;
    // The last place this line may break: items before it stay.
    std::size_t breakAt = 0;
    bool haveBreak = false;
    auto widthOf = [&](std::size_t begin, std::size_t end) {
        // Trailing spaces do not count towards a line's width.
        while (end > begin && IsSpace(items[end - 1].c)) --end;
        if (end == begin) return 0.0f;
        return items[end - 1].x - items[begin].x + items[end - 1].glyph.advance * unit;
    };
    // Closes the line at end and starts the following one at next; both are item indices. With
    // advances of 10 and a limit of 55, the last letter of "aa bbb" would reach 60: the line
    // closes at item 3 with width 20, the two placed b's move from 30 and 40 to 0 and 10, and the
    // pen drops from 50 to 20.
    auto endLine = [&](std::size_t end, std::size_t next) {
        lines.push_back({lineBegin, end, widthOf(lineBegin, end)});
        lineBegin = next;
        haveBreak = false;
        // Re-base what moved to the next line.
        if (next < items.size()) {
            const float shift = items[next].x;
            for (std::size_t k = next; k < items.size(); ++k) items[k].x -= shift;
            pen -= shift;
        } else {
            pen = 0.0f;
        }
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\r') continue;
        if (c == U'\n') {
            // The newline is not stored as an item, so two in a row give an empty line of width 0
            // that still takes up height.
            endLine(items.size(), items.size());
            continue;
        }
        const Glyph& g = Fonts::GetGlyph(c == U'\t' ? U' ' : c, px);
        // Tabs are drawn as spaces and control characters are not reported; any other missing
        // character is listed once.
        if (!g.found && c != U'\t' && out.missing.find(c) == std::u32string::npos && c >= 0x20)
            out.missing.push_back(c);
        const float advance = g.advance * unit;
        const bool space = IsSpace(c);
        // Spaces may run past the edge, since trailing ones do not count. A line must hold an item
        // before it can be cut, so a glyph wider than the limit still gets placed.
        if (!space && pen + advance > maxWidth && items.size() > lineBegin) {
            if (haveBreak && breakAt > lineBegin) {
                std::size_t next = breakAt;
                while (next < items.size() && IsSpace(items[next].c)) ++next;
                endLine(breakAt, next);
            } else {
                endLine(items.size(), items.size());
            }
        }
        if (items.size() > lineBegin) {
            const char32_t prev = items.back().c;
            if (IsSpace(prev) && !space) {
                // The index the current character is about to take, so a break here puts this
                // character first on the next line.
                breakAt = items.size();
                haveBreak = true;
            } else if (!space && CanBreakBetween(prev, c)) {
                breakAt = items.size();
                haveBreak = true;
            }
        }
        items.push_back({c, g, pen});
        pen += advance;
    }
    // Added unconditionally: an empty text counts as one line and "a\n" as two.
    lines.push_back({lineBegin, items.size(), widthOf(lineBegin, items.size())});

    out.lines = static_cast<int>(lines.size());
    out.height = lineHeight * static_cast<float>(lines.size());
    for (const Line& l : lines) out.width = std::max(out.width, l.width);
    const float vFactor = settings.vAlign == VAlign::Top ? 0.0f : settings.vAlign == VAlign::Middle ? 0.5f : 1.0f;
    const float hFactor = settings.hAlign == HAlign::Left ? 0.0f : settings.hAlign == HAlign::Center ? 0.5f : 1.0f;
    // Goes negative when the text is taller than the rectangle: 140 units in 100, centred, start
    // at -20 and overflow equally above and below.
    const float top = (settings.height - out.height) * vFactor;
    out.glyphs.reserve(items.size());
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        const float left = (settings.width - l.width) * hFactor;
        // Extra line spacing is split evenly above and below the glyphs: a natural height of 20
        // with spacing 1.5 gives lines of 30 and moves the baseline down by 5.
        const float baseline = top + lineHeight * static_cast<float>(li) + ascender +
                               (lineHeight - Fonts::LineHeight(px) * unit) * 0.5f;
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const Item& it = items[k];
            // Spaces and other empty glyphs have already moved the pen, so nothing is lost by
            // leaving them out.
            if (it.glyph.width == 0 || it.glyph.height == 0) continue;
            PlacedGlyph pg;
            pg.glyph = it.glyph;
            pg.x = left + it.x + static_cast<float>(it.glyph.bearingX) * unit;
            pg.y = baseline - static_cast<float>(it.glyph.bearingY) * unit;
            pg.scale = unit;
            out.glyphs.push_back(pg);
        }
    }
    out.atlasGeneration = Fonts::AtlasGeneration();
    return out;
}

}  // namespace engine::sdl
