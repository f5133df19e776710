/*
 * Checks three links between a desktop window and the game: the rectangle the game is shown in,
 * the translation of mouse and finger events into that rectangle, and the choice of addresses
 * handed to the browser. The input tests push SDL events through an EventPump, then step the World
 * before they read Input. Orientation, Input, Screen and Application are used through static
 * calls, so tests that change them reset them for the next test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Orientation.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/sdl/DesktopView.h"
#include "engine/sdl/SdlInput.h"

using namespace engine;
using namespace engine::sdl;

namespace {

struct FitCase {
    // Becomes the last part of the test's name, so each row needs a different one made of letters,
    // digits and underscores.
    const char* name;
    int width, height;
    bool portrait, landscape;
    PixelRect expected;
};

class FitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTable, ShowsTheGameInAnAllowedShape) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitGameRect(c.width, c.height, c.portrait, c.landscape), c.expected);
}

// Bars keep a 16:9 shape, or 9:16 for a portrait-only game. A 540x960 window gives 540 * 9 / 16 =
// 303.75, rounded to 304, and (960 - 304) / 2 = 328 above it. For 1280x720 in portrait the width
// is 405 and the left bar 437.5, cut to 437. An empty window still yields a 1x1 rectangle.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FitTable,
    ::testing::Values(FitCase{"landscape_window_landscape_game", 1280, 720, false, true, {0, 0, 1280, 720}},
                      FitCase{"wide_window_is_still_landscape", 2560, 720, false, true, {0, 0, 2560, 720}},
                      FitCase{"square_counts_as_landscape", 800, 800, false, true, {0, 0, 800, 800}},
                      FitCase{"portrait_window_gets_bars", 540, 960, false, true, {0, 328, 540, 304}},
                      FitCase{"tall_narrow_window", 100, 1000, false, true, {0, 472, 100, 56}},
                      FitCase{"portrait_allowed_fills", 540, 960, true, true, {0, 0, 540, 960}},
                      FitCase{"portrait_only_game_in_landscape_window", 1280, 720, true, false, {437, 0, 405, 720}},
                      FitCase{"nothing_allowed_fills", 540, 960, false, false, {0, 0, 540, 960}},
                      FitCase{"degenerate_window", 0, 0, false, true, {0, 0, 1, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

// The table registers as Shapes/FitTable, so this plain test can share the name. The two-argument
// call takes the allowed shapes from Orientation, and after a reset portrait is not among them.
TEST(FitTable, FollowsTheOrientationSettings) {
    Orientation::Reset();
    EXPECT_EQ(FitGameRect(540, 960), (PixelRect{0, 328, 540, 304}));
    Orientation::SetAutorotateToPortrait(true);
    Orientation::Request(ScreenOrientation::AutoRotation);
    EXPECT_EQ(FitGameRect(540, 960), (PixelRect{0, 0, 540, 960}));
    Orientation::Reset();
}

class ViewInput : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // The same rectangle the table expects for a 540x960 window: bars at y 0 to 328 and 632 to
        // 960.
        pump.SetView({0, 328, 540, 304});
    }
    void TearDown() override { Input::Reset(); }
    void Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        pump.Handle(e, world, kHeight);
    }
    static constexpr int kHeight = 960;
    World world;
    EventPump pump;
};

// The view's offset is taken off: 480 - 328 = 152. That is the middle of the 304 high view, while
// x stays 270 because the view starts at 0.
TEST_F(ViewInput, APressInsideLandsInTheGamesCoordinates) {
    Button(SDL_MOUSEBUTTONDOWN, 270, 480);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(270, 152));
}

TEST_F(ViewInput, APressInABarReachesNothingNorDoesItsRelease) {
    Button(SDL_MOUSEBUTTONDOWN, 270, 100);  // the top bar
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The release is inside the view, yet it must not be reported, since the game never saw the
    // press that began it.
    Button(SDL_MOUSEBUTTONUP, 270, 480);
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // The next press inside is an ordinary one.
    Button(SDL_MOUSEBUTTONDOWN, 270, 480);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(ViewInput, AFingerDownInABarIsIgnoredUntilItLifts) {
    // SDL gives finger positions as fractions of the window, so 0.5 and 0.95 stand for 270 across
    // and 912 down.
    Screen::SetSize(540, kHeight);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 3;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.95f;  // the bottom bar
    pump.Handle(e, world, kHeight);
    e.type = SDL_FINGERMOTION;
    // Sliding into the view must not start a touch halfway. This y also stays in the event for the
    // lift and the second press below.
    e.tfinger.y = 0.5f;
    pump.Handle(e, world, kHeight);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Input::TouchCount(), 0);
    // The lift ends the ignored state of finger 3, so the same id counts as a new touch when it
    // comes down again.
    e.type = SDL_FINGERUP;
    pump.Handle(e, world, kHeight);
    e.type = SDL_FINGERDOWN;
    pump.Handle(e, world, kHeight);
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(270, 152));
    Screen::Reset();
}

struct OpenCase {
    const char* name;
    const char* url;
    bool opens;
};

class Opener : public ::testing::TestWithParam<OpenCase> {};

TEST_P(Opener, OnlyHttpsReachesTheBrowser) { EXPECT_EQ(OpensInBrowser(GetParam().url), GetParam().opens); }

// The scheme is matched without regard to case, but a matching scheme is not enough: an address
// with no host or with a space in it is refused too.
INSTANTIATE_TEST_SUITE_P(Addresses, Opener,
                         ::testing::Values(OpenCase{"https", "https://store.example.com/app", true},
                                           OpenCase{"https_upper", "HTTPS://store.example.com/app", true},
                                           OpenCase{"http", "http://store.example.com/app", false},
                                           OpenCase{"market", "market://details?id=com.example.app", false},
                                           OpenCase{"file", "file:///etc/passwd", false},
                                           OpenCase{"bare_scheme", "https://", false},
                                           OpenCase{"space", "https://example.com/a b", false},
                                           OpenCase{"empty", "", false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Opener, WhatItDoesNotOpenItLogs) {
    Application::Reset();
    InstallUrlOpener();
    // Has to exist before OpenURL runs, or the message would be written with nothing capturing it.
    LogCapture log;
    Application::OpenURL("market://details?id=com.example.app");
    EXPECT_TRUE(log.Contains("market://details?id=com.example.app"));
    Application::Reset();
}

}  // namespace
