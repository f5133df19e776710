#pragma once
// A window that shows every frame a world steps, as the game's window loop
// does: after each step the picture is gathered, and drawn and swapped only
// when it changed. Hooked in at the end of the world's frame, so tests that
// step the world themselves (taps, drags, StepUntil) are shown frame by
// frame. It can watch the decisions: every frame passed over is drawn
// anyway, off screen, and read back to see that it looks exactly like the
// picture on screen. It also compares a frame drawn with the general
// lighting programs against the unrolled ones.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}
namespace engine::sdl {
class WorldRenderer;
}

namespace bh::testing {

struct FrameTally {
    int drawn = 0;
    int skipped = 0;
    // Frames passed over whose picture would not have been the one on screen.
    int stale = 0;
    int firstStale = -1;  // its frame number (counted from the watch's start)
    // Frames drawn that looked exactly like the one before.
    int unchangedDrawn = 0;
};

struct LightingComparison {
    int largest = -1;            // the largest difference of a channel, in 1/255 (-1: nothing drawn)
    int differing = 0;           // channels that differ at all
    int x = 0, y = 0;            // where the largest is, from the top left
    std::int64_t triangles = 0;  // of the 3D scene
};

class FrameWatch {
public:
    // Sets the screen size the game sees; make it before the world's scene
    // is built, so texts lay out with the faces that draw them.
    FrameWatch(engine::World& world, int width = 1280, int height = 720);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // False (with the reason) without a GL context.
    bool Ready() const;
    const std::string& Error() const;

    // Whether each frame's decision is checked (a read-back of the whole picture every frame).
    void SetChecking(bool checking);
    const FrameTally& Tally() const { return mTally; }
    void ResetTally() { mTally = {}; }

    // The frame stepped last drawn with the general programs and with the
    // unrolled ones (which stays on screen after).
    LightingComparison CompareLighting();
    engine::sdl::WorldRenderer& Renderer();

private:
    void Present();

    struct Impl;
    std::unique_ptr<Impl> mImpl;
    bool mChecking = true;
    FrameTally mTally;
    std::vector<std::uint8_t> mShown;  // the picture on screen, while checking
    int mFrame = 0;
};

}  // namespace bh::testing
