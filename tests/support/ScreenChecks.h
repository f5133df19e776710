#pragma once
// What the draw list tells about a screen as the player sees it, for the
// screen tests of every area: the window sizes every screen is drawn at,
// and the faults of what the interface draws now (engine::CollectDrawList):
//
// Layout (LayoutFaults):
// - "clipped": something drawn reaches outside the screen, or a text lost
//   lines or runs wider than its box;
// - "covered": an image drawn after a text in the same panel lies over the
//   text's ink (a badge over a name), or two texts' ink crosses;
// - "under a bar": a screen drawn below the top or bottom bar reaches under it;
// - "broken": a text breaks a line inside brackets ("Window (front" / "L)").
// Legibility (LegibilityFaults): a text against what is drawn behind it,
// at least 4.5:1 (3:1 from 24 px), and a text with nothing behind it, which
// the player reads over the moving 3D scene; every enabled button at least
// 64 reference units on each side. Colours the game's rules give (the faint
// look of what cannot be used) draw with alpha below one and are exempt.
//
// Each fault is one line naming the objects, for a test to print.

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Platform.h"

namespace bh::testing {

struct ScreenSize {
    const char* name;
    int width;  // the window
    int height;
};

// Landscape 4:3, 16:9, 19.5:9 and 21:9 at 720 lines, and a portrait window,
// which the desktop letterboxes to 16:9.
inline constexpr std::array<ScreenSize, 5> kScreenSizes{
    {{"4x3", 960, 720}, {"16x9", 1280, 720}, {"19x9", 1560, 720}, {"21x9", 1680, 720}, {"portrait", 720, 1280}}};

// The pictures a screen test draws: each of its screens (a name and the
// test's own number for it) in English and Japanese at 16:9, named
// "<name>_english" and "<name>_japanese", and in English at every other
// size, "<name>_4x3" ...
struct ScreenShot {
    std::string name;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    ScreenSize size = kScreenSizes[1];
    int screen = 0;
    bool Reference() const { return size.width == 1280 && size.height == 720; }
};
std::vector<ScreenShot> ScreenShots(std::initializer_list<std::pair<const char*, int>> screens);
void PrintTo(const ScreenShot& shot, std::ostream* os);

std::vector<std::string> LayoutFaults();
std::vector<std::string> LegibilityFaults();

// WCAG contrast of two colours (1..21).
float ContrastRatio(float r1, float g1, float b1, float r2, float g2, float b2);

}  // namespace bh::testing
