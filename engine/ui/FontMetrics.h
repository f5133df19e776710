#pragma once
// Glyph measurements for text layout. Headless runs use an approximation
// (Latin half the font size wide, wide scripts a full size); the desktop
// backend installs metrics read from its real fonts so that layout and
// drawing agree.

#include <memory>
#include <string_view>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Horizontal advance of one code point, in the units of fontSize.
    virtual float Advance(char32_t codePoint, float fontSize, std::string_view font) const = 0;
    // Distance from one baseline to the next at line spacing 1.
    virtual float LineHeight(float fontSize, std::string_view font) const = 0;
    // Distance from the top of a line to its baseline.
    virtual float Ascent(float fontSize, std::string_view font) const = 0;

    static const FontMetrics& Current();
    // Null restores the headless approximation.
    static void Set(std::shared_ptr<FontMetrics> metrics);
    static void Reset() { Set(nullptr); }
    // Bumped on every Set, so cached layouts know to measure again.
    static unsigned Generation();
};

class ApproximateFontMetrics final : public FontMetrics {
public:
    float Advance(char32_t codePoint, float fontSize, std::string_view font) const override;
    float LineHeight(float fontSize, std::string_view font) const override;
    float Ascent(float fontSize, std::string_view font) const override;
};

// Scripts written without spaces, whose characters are each a break point
// and take a full em (Chinese, Japanese, Korean, full-width forms).
bool IsWideCodePoint(char32_t c);

}  // namespace engine
