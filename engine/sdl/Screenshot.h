#pragma once
// Reading the frame back: pixels for tests, PNG files for the screenshot key
// and --screenshot.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::sdl {

// RGBA rows of the current back buffer, row 0 at the bottom (GL's order).
std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height);
// The pixel at (x, y), y from the bottom.
Color ReadPixel(int x, int y);
// Writes the back buffer as a PNG (top row first); false, logged, on failure.
bool SaveScreenshot(const std::string& path, int width, int height);
// Where the screenshot key writes: a time-stamped name in the data folder.
std::string DefaultScreenshotPath();

}  // namespace engine::sdl
