#pragma once
// The screen orientation as a phone has it: what the screen shows now, the
// orientation asked for (a fixed one, or automatic rotation) and, for
// automatic rotation, which orientations the screen may turn into.
// The desktop backend reports the shape the game is shown in and fits the
// game into the window by what is allowed here.

namespace engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

class Orientation {
public:
    // Unknown until a backend shows the game in a window.
    static ScreenOrientation Current();
    static void SetCurrent(ScreenOrientation orientation);

    // A fixed orientation or AutoRotation; Unknown is refused (logged).
    static ScreenOrientation Requested();
    static void Request(ScreenOrientation orientation);

    static bool AutorotateToPortrait();
    static bool AutorotateToPortraitUpsideDown();
    static bool AutorotateToLandscapeLeft();
    static bool AutorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool allow);
    static void SetAutorotateToPortraitUpsideDown(bool allow);
    static void SetAutorotateToLandscapeLeft(bool allow);
    static void SetAutorotateToLandscapeRight(bool allow);

    // Whether the game may be shown in that orientation now: the one asked
    // for, or under automatic rotation every one whose switch is on.
    static bool Allows(ScreenOrientation orientation);
    static bool AllowsPortraitShape();
    static bool AllowsLandscapeShape();

    // The desktop's defaults: landscape left asked for, automatic rotation
    // only into the two landscape orientations, nothing shown yet.
    static void Reset();
};

}  // namespace engine
