/*
 * Runs a world in the desktop backend to leave a PNG, and loads a PNG so that checks can read its
 * pixels by reference coordinates whatever its real size.
 */
#include "tests/support/Shots.h"

#include <stb_image.h>

#include "engine/sdl/Desktop.h"

namespace bh::testing {

// Scales each axis on its own: in a picture 1560 wide, x = 640 reads column 780. Nothing is
// clamped, so the picture must not be empty and the point must lie inside the reference.
engine::Color Picture::At(float x, float y) const {
    const int px = static_cast<int>(x * static_cast<float>(width) / 1280.0f);
    const int py = static_cast<int>(y * static_cast<float>(height) / 720.0f);
    const std::uint8_t* p = &rgba[static_cast<std::size_t>((py * width + px) * 4)];
    return engine::Color::FromBytes(p[0], p[1], p[2], p[3]);
}

Picture LoadPicture(const std::filesystem::path& path) {
    Picture picture;
    int channels = 0;
    // The final 4 forces RGBA whatever the file holds, which At's four-byte step relies on.
    std::uint8_t* data = stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 4);
    if (data == nullptr) return picture;
    picture.rgba.assign(data, data + picture.width * picture.height * 4);
    stbi_image_free(data);
    return picture;
}

int RenderToFile(engine::World& world, const std::filesystem::path& path, int frames, int width,
                 engine::DrawCounts* scene) {
    engine::sdl::DesktopSettings settings;
    settings.window.vsync = false;
    settings.window.width = width;
    settings.screenshot = path.string();
    settings.frames = frames;
    settings.audio = false;
    if (scene != nullptr)
        settings.onFrame = [scene](engine::sdl::WorldRenderer& renderer, bool drawn) {
            // Overwritten at every drawn frame, so the last one's counts remain.
            if (drawn) *scene = renderer.Drawn().scene;
        };
    return engine::sdl::RunDesktop(world, settings);
}

}  // namespace bh::testing
