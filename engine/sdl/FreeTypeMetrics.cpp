#include "engine/sdl/FreeTypeMetrics.h"

#include "engine/sdl/Fonts.h"

namespace engine::sdl {

// One face chain serves every font name the interface uses.
float FreeTypeMetrics::Advance(char32_t codePoint, float fontSize, std::string_view) const {
    return Fonts::AdvanceEm(codePoint) * fontSize;
}
float FreeTypeMetrics::LineHeight(float fontSize, std::string_view) const { return Fonts::LineHeightEm() * fontSize; }
float FreeTypeMetrics::Ascent(float fontSize, std::string_view) const { return Fonts::AscenderEm() * fontSize; }

}  // namespace engine::sdl
