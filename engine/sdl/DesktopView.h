#pragma once
// How the desktop window shows the game, as a phone screen would: the game
// fills the window when the window's shape is an orientation the game
// allows, else it shows 16:9 (or 9:16 for a portrait-only game), centred,
// with black bars around it. Screen size, drawing and the pointer all
// follow that rectangle; a press in a bar reaches nothing.
//
// Also the address opener of the desktop: https addresses go to the
// system's browser, anything else is only logged.

#include <string_view>

namespace engine::sdl {

// Window pixels, y from the bottom.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Contains(float px, float py) const {
        return px >= static_cast<float>(x) && py >= static_cast<float>(y) && px < static_cast<float>(x + width) &&
               py < static_cast<float>(y + height);
    }
    bool operator==(const PixelRect&) const = default;
};

PixelRect FitGameRect(int windowWidth, int windowHeight, bool portraitAllowed, bool landscapeAllowed);
// With what engine::Orientation allows now.
PixelRect FitGameRect(int windowWidth, int windowHeight);

// Whether the desktop opener hands the address to the browser.
bool OpensInBrowser(std::string_view url);
// Installs the opener as Application's address handler.
void InstallUrlOpener();

}  // namespace engine::sdl
