/*
 * Holds the one process-wide set of font measurements, answering with rough proportions of the
 * font size until another set is installed, and counts the changes.
 */
#include "engine/ui/FontMetrics.h"

namespace engine {
namespace {
struct MetricsState {
    std::shared_ptr<FontMetrics> installed;
    ApproximateFontMetrics fallback;
    unsigned generation = 1;
};
// Built on the first call, so code running during static initialisation finds it ready.
MetricsState& S() {
    static MetricsState s;
    return s;
}
}  // namespace

// Half-width forms, from 0xFF61 on, are left out and so advance like Latin letters.
bool IsWideCodePoint(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||  // Hangul Jamo
           (c >= 0x2E80 && c <= 0x303E) ||  // CJK radicals, punctuation
           (c >= 0x3041 && c <= 0x33FF) ||  // kana, CJK symbols
           (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified
           (c >= 0xA000 && c <= 0xA4CF) ||  // Yi
           (c >= 0xAC00 && c <= 0xD7A3) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility
           (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// At size 20 a Latin letter advances 10 and a wide character 20. The font name is ignored.
float ApproximateFontMetrics::Advance(char32_t codePoint, float fontSize, std::string_view) const {
    if (codePoint == U'\n') return 0.0f;
    return IsWideCodePoint(codePoint) ? fontSize : fontSize * 0.5f;
}
float ApproximateFontMetrics::LineHeight(float fontSize, std::string_view) const { return fontSize * 1.15f; }
float ApproximateFontMetrics::Ascent(float fontSize, std::string_view) const { return fontSize * 0.9f; }

// The reference may dangle once Set replaces the installed object, so fetch it again instead of
// keeping it.
const FontMetrics& FontMetrics::Current() {
    auto& s = S();
    return s.installed ? *s.installed : static_cast<const FontMetrics&>(s.fallback);
}

void FontMetrics::Set(std::shared_ptr<FontMetrics> metrics) {
    auto& s = S();
    s.installed = std::move(metrics);
    // Counts even when the same metrics, or null, are set again.
    ++s.generation;
}

unsigned FontMetrics::Generation() { return S().generation; }

}  // namespace engine
