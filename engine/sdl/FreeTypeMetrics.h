#pragma once
// The interface's text measures from the real fonts, so that what the
// layout wraps is what the renderer draws. Install with
// FontMetrics::Set(std::make_shared<FreeTypeMetrics>()).

#include "engine/ui/FontMetrics.h"

namespace engine::sdl {

class FreeTypeMetrics final : public FontMetrics {
public:
    float Advance(char32_t codePoint, float fontSize, std::string_view font) const override;
    float LineHeight(float fontSize, std::string_view font) const override;
    float Ascent(float fontSize, std::string_view font) const override;
};

}  // namespace engine::sdl
