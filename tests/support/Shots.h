#pragma once
// Pictures drawn for real by the desktop backend (offscreen GL): a world run
// for a number of frames with its last frame saved as a PNG, and a PNG read
// back for checks.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FrameList.h"

namespace engine {
class World;
}

namespace bh::testing {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    bool Empty() const { return rgba.empty(); }
    // The pixel at a point of the 1280 x 720 reference (origin top left).
    engine::Color At(float x, float y) const;
};

Picture LoadPicture(const std::filesystem::path& path);

// Runs the world in a window of `width` x `height` for `frames` fixed
// frames, without sound, and saves the last one at `path` (the whole window,
// bars round a letterboxed game included); the backend's exit code.
// `scene`, when given, gets what the last frame's 3D scene handed the rasteriser.
int RenderToFile(engine::World& world, const std::filesystem::path& path, int frames, int width = 1280,
                 int height = 720, engine::DrawCounts* scene = nullptr);

// While it lives, texts lay out with the desktop's real fonts, as the last
// render drew them (the run itself puts the default measures back when it
// ends), so the draw-list checks see the lines the picture shows.
class DesktopFontMeasures {
public:
    DesktopFontMeasures();
    ~DesktopFontMeasures();
    DesktopFontMeasures(const DesktopFontMeasures&) = delete;
    DesktopFontMeasures& operator=(const DesktopFontMeasures&) = delete;
};

// The layout and legibility faults of the frame last drawn
// (tests/support/ScreenChecks.h), its texts measured with the desktop's fonts.
std::vector<std::string> DrawnFaults();

}  // namespace bh::testing
