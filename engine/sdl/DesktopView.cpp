/*
 * Fits the game's picture into the window and hands web addresses to SDL. The short FitGameRect
 * asks Orientation which shapes are allowed, then leaves the arithmetic to the long one. The
 * installed handler puts each address through OpensInBrowser before SDL sees it.
 */
#include "engine/sdl/DesktopView.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Orientation.h"
#include "engine/core/Platform.h"

namespace engine::sdl {

PixelRect FitGameRect(int windowWidth, int windowHeight, bool portraitAllowed, bool landscapeAllowed) {
    const int w = std::max(1, windowWidth);
    const int h = std::max(1, windowHeight);
    const bool landscapeShape = w >= h;
    const PixelRect whole{0, 0, w, h};
    // With neither shape allowed there is no aspect to fit, so the whole window is used, as when
    // its own shape is allowed.
    if ((landscapeShape ? landscapeAllowed : portraitAllowed) || (!portraitAllowed && !landscapeAllowed)) return whole;
    const double aspect = landscapeAllowed ? 16.0 / 9.0 : 9.0 / 16.0;
    int fw = w, fh = h;
    // A portrait-only game in 1920x1080 is too wide: 1080 * 9/16 = 607.5 rounds to 608, and x
    // becomes 656.
    if (static_cast<double>(w) / h > aspect)
        fw = std::max(1, static_cast<int>(std::lround(h * aspect)));
    else
        fh = std::max(1, static_cast<int>(std::lround(w / aspect)));
    return {(w - fw) / 2, (h - fh) / 2, fw, fh};
}

PixelRect FitGameRect(int windowWidth, int windowHeight) {
    return FitGameRect(windowWidth, windowHeight, Orientation::AllowsPortraitShape(),
                       Orientation::AllowsLandscapeShape());
}

bool OpensInBrowser(std::string_view url) {
    constexpr std::string_view kHttps = "https://";
    if (url.size() <= kHttps.size()) return false;
    for (std::size_t i = 0; i < kHttps.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kHttps[i]) return false;
    // Spaces and control bytes anywhere refuse the address; bytes from 0x80 up pass.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

void InstallUrlOpener() {
    Application::SetOpenURLHandler([](std::string_view url) {
        if (!OpensInBrowser(url)) {
            Log::Info("Open URL: not opened on the desktop: " + std::string(url));
            return;
        }
        if (SDL_OpenURL(std::string(url).c_str()) != 0) Log::Warning("Open URL: " + std::string(SDL_GetError()));
    });
}

}  // namespace engine::sdl
