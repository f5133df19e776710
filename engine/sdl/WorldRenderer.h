#pragma once
// Draws a world as the player sees it: every enabled camera in depth order
// with the renderers, lights and particles its culling mask takes, then
// every canvas on top.

#include <memory>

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
    // Draws into the current framebuffer of this size; drawing changes no state of the world.
    void Render(const World& world, int width, int height);
    // Draws the game into a rectangle of the window (x, y from its bottom
    // left); the rest of the window is black.
    void Render(const World& world, int x, int y, int width, int height);

    SceneRenderer& Scene();
    CanvasRenderer& Canvas();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine::sdl
