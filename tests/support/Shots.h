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

// Runs the world in a window of `width` x 720 for `frames` fixed frames,
// without sound, and saves the last one at `path`; the backend's exit code.
// `scene`, when given, gets what the last frame's 3D scene handed the rasteriser.
int RenderToFile(engine::World& world, const std::filesystem::path& path, int frames, int width = 1280,
                 engine::DrawCounts* scene = nullptr);

}  // namespace bh::testing
