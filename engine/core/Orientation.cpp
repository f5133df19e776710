/*
 * Keeps one process-wide record of the orientation shown, the one requested and the four
 * autorotation switches. Callers set these separately: a request does not change what Current
 * returns, which moves only through SetCurrent or Reset. Allows combines the request with the
 * switches, and the two shape checks are built on it.
 */
#include "engine/core/Orientation.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
struct OrientationState {
    ScreenOrientation current = ScreenOrientation::Unknown;
    ScreenOrientation requested = ScreenOrientation::LandscapeLeft;
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};
OrientationState& S() {
    static OrientationState state;
    return state;
}
}  // namespace

ScreenOrientation Orientation::Current() { return S().current; }
void Orientation::SetCurrent(ScreenOrientation orientation) { S().current = orientation; }

ScreenOrientation Orientation::Requested() { return S().requested; }
void Orientation::Request(ScreenOrientation orientation) {
    // A refused request leaves the earlier one in force.
    if (orientation == ScreenOrientation::Unknown) {
        Log::Warning("Orientation: the unknown orientation cannot be asked for");
        return;
    }
    S().requested = orientation;
}

bool Orientation::AutorotateToPortrait() { return S().portrait; }
bool Orientation::AutorotateToPortraitUpsideDown() { return S().portraitUpsideDown; }
bool Orientation::AutorotateToLandscapeLeft() { return S().landscapeLeft; }
bool Orientation::AutorotateToLandscapeRight() { return S().landscapeRight; }
void Orientation::SetAutorotateToPortrait(bool allow) { S().portrait = allow; }
void Orientation::SetAutorotateToPortraitUpsideDown(bool allow) { S().portraitUpsideDown = allow; }
void Orientation::SetAutorotateToLandscapeLeft(bool allow) { S().landscapeLeft = allow; }
void Orientation::SetAutorotateToLandscapeRight(bool allow) { S().landscapeRight = allow; }

// A fixed request ignores the switches: with LandscapeLeft requested, Portrait is refused even if
// its switch is on. Under AutoRotation the matching switch decides.
bool Orientation::Allows(ScreenOrientation orientation) {
    const OrientationState& s = S();
    if (s.requested != ScreenOrientation::AutoRotation) return orientation == s.requested;
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return s.portrait;
        case ScreenOrientation::PortraitUpsideDown:
            return s.portraitUpsideDown;
        case ScreenOrientation::LandscapeLeft:
            return s.landscapeLeft;
        case ScreenOrientation::LandscapeRight:
            return s.landscapeRight;
        // Unknown and AutoRotation are not positions a screen can be held in, so under automatic
        // rotation both are refused.
        default:
            return false;
    }
}

// True if either way up is allowed; with the default state this is false and the landscape check
// is true.
bool Orientation::AllowsPortraitShape() {
    return Allows(ScreenOrientation::Portrait) || Allows(ScreenOrientation::PortraitUpsideDown);
}

bool Orientation::AllowsLandscapeShape() {
    return Allows(ScreenOrientation::LandscapeLeft) || Allows(ScreenOrientation::LandscapeRight);
}

// Assigning a fresh state brings back the member initialisers above, which are therefore the
// defaults.
void Orientation::Reset() { S() = OrientationState{}; }

}  // namespace engine
