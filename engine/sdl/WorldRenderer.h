#pragma once
// Draws a world as the player sees it: every enabled camera in depth order
// with the renderers, lights and particles its culling mask takes, then
// every canvas on top. A frame is gathered first (Prepare), which tells
// whether its picture differs from the one drawn last, and drawn after
// (Draw); drawing changes no state of the world.

#include <memory>

#include "engine/render/FrameList.h"

namespace engine {
class World;
}

namespace engine::sdl {

class SceneRenderer;
class CanvasRenderer;

class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // False when a shader did not build (the log says which).
    bool Ready() const;

    // Gathers what the world draws now into a rectangle of the window (x, y
    // from its bottom left; the rest of the window is black); true when that
    // picture differs from the one drawn last, or nothing was drawn since
    // Invalidate.
    bool Prepare(const World& world, int x, int y, int width, int height);
    // Draws what Prepare gathered last into the current framebuffer.
    void Draw();
    // The next Prepare reports a change whatever it finds: the picture on
    // screen is gone (exposed, resized) or must be drawn again anyway.
    void Invalidate();

    // Prepare and Draw, into the whole framebuffer of this size or into a
    // rectangle of the window.
    void Render(const World& world, int width, int height);
    void Render(const World& world, int x, int y, int width, int height);

    // The frame Prepare gathered last.
    const FrameList& Frame() const;
    // What the last Draw handed the rasteriser, the 3D scene and the interface apart.
    struct Counts {
        DrawCounts scene;
        DrawCounts interface;
    };
    const Counts& Drawn() const;

    SceneRenderer& Scene();
    CanvasRenderer& Canvas();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine::sdl
