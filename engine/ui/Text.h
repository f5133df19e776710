#pragma once
// A text block: UTF-8 with explicit line breaks and optional colour runs
// (<color=#rrggbb>, <color=#rrggbbaa> or a colour name, closed by </color>),
// laid out in its rect with word wrapping. The layout is cached and redone
// when the text, its settings, the rect size or the font metrics change.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// Order matters: column = value % 3, row (from the top) = value / 3.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A stretch of one line in one colour. Bytes index TextLayout::visible.
struct TextRun {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    float x = 0.0f;  // left edge, local rect coordinates
    float width = 0.0f;
    Color color = Color::White();  // the tag's colour when tagged
    bool tagged = false;           // a colour tag sets this run's colour (see RunDrawColor)
};

struct TextLine {
    float x = 0.0f;         // left edge of the first glyph
    float baseline = 0.0f;  // local rect coordinates (y up)
    float width = 0.0f;
    std::uint32_t firstRun = 0;
    std::uint32_t runCount = 0;
};

struct TextLayout {
    std::string visible;  // the text with tags removed
    std::vector<TextLine> lines;
    std::vector<TextRun> runs;
    float fontSize = 0.0f;
    float lineHeight = 0.0f;  // baseline to baseline, spacing applied
    float ascent = 0.0f;
    bool truncated = false;  // lines were dropped to fit the height
};

struct TextSettings;

class Text final : public Graphic {
    BH_COMPONENT(Text)

public:
    std::string font = "Default";
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    const std::string& GetText() const { return mText; }
    void SetText(std::string text);

    GraphicKind Kind() const override { return GraphicKind::Text; }
    // Width without wrapping; height when wrapped at the current width.
    Vector2 PreferredSize() const override;
    float PreferredSizeOnAxis(int axis) const override;
    float PreferredWidth() const;
    float PreferredHeight() const;

    // The layout for the current rect (recomputed when something changed).
    const TextLayout& Layout() const;

private:
    struct Key {
        std::uint32_t textVersion = 0;
        int fontSize = 0;
        float lineSpacing = 0.0f;
        bool rich = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        Rect rect;
        unsigned metrics = 0;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    TextSettings Settings() const;

    std::string mText;
    std::uint32_t mTextVersion = 1;
    mutable TextLayout mLayout;
    mutable Key mLayoutKey;
    mutable bool mHasLayout = false;
};

// Lays out text in a rect (exposed for measuring without a component).
struct TextSettings {
    float fontSize = 14.0f;
    std::string_view font = "Default";
    float lineSpacing = 1.0f;
    bool rich = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
};
void LayoutText(std::string_view text, const TextSettings& settings, const Rect& rect, TextLayout& out);

// Parses one colour: "#rgb", "#rrggbb", "#rrggbbaa" or a name (red, green,
// blue, white, black, yellow, orange, grey/gray, cyan, magenta, ...).
bool ParseColor(std::string_view text, Color& out);

}  // namespace engine
