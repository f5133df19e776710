/*
 * Reads the frame back from GL and stores it as a PNG. SaveScreenshot gets its bytes from
 * ReadPixels, turns the rows over, encodes them in memory and passes the result to
 * Files::WriteAll. The reads need a current GL context and must come before the buffer swap, after
 * which the back buffer's contents are undefined.
 */
#include "engine/sdl/Screenshot.h"

#include <stb/stb_image_write.h>

#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/sdl/Gl.h"

namespace engine::sdl {

std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height) {
    // Four bytes a pixel, so 2 by 3 gives 24. A zero or negative size gives an empty vector and no
    // GL call.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4);
    if (pixels.empty()) return pixels;
    // Rows must follow each other without padding to fit the buffer. This setting and the read
    // buffer stay changed afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

Color ReadPixel(int x, int y) {
    const auto p = ReadPixels(x, y, 1, 1);
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool SaveScreenshot(const std::string& path, int width, int height) {
    std::vector<std::uint8_t> pixels = ReadPixels(0, 0, width, height);
    if (pixels.empty()) {
        Log::Warning("Screenshot: nothing to save");
        return false;
    }
    // PNG rows run top to bottom; the picture is opaque whatever alpha the
    // blending left behind.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 comes from GL row 2 and row 2 from row 0.
        const std::uint8_t* src = pixels.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::uint8_t* dst = flipped.data() + static_cast<std::size_t>(y) * row;
        std::copy(src, src + row, dst);
        for (std::size_t i = 3; i < row; i += 4) dst[i] = 255;
    }
    // Encoded whole in memory, then written as the saves are: a full disk
    // leaves no torn picture behind and is reported as the failure it is.
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, flipped.data(), static_cast<int>(row)) == 0 ||
        png.empty()) {
        Log::Warning("Screenshot: couldn't encode the picture for " + path);
        return false;
    }
    if (const FileResult written = Files::WriteAll(path, png); !written) {
        Log::Warning("Screenshot: couldn't save " + path + ": " + written.error);
        return false;
    }
    Log::Info("Screenshot: saved " + path);
    return true;
}

std::string DefaultScreenshotPath() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char name[64];
    // Names resolve to the second, so two calls within one second give the same path.
    std::strftime(name, sizeof name, "Screenshot-%Y%m%d-%H%M%S.png", &tm);
    return Files::InData(name).string();
}

}  // namespace engine::sdl
