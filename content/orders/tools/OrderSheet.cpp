// Writes the order pictures into one PNG for looking at them: the seven car
// side views in colours of the pool, then the 21 client portraits, on a
// checkerboard so transparency shows: order_art_sheet [out.png]
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <array>
#include <cstdio>
#include <vector>

#include "content/orders/OrderArt.h"

namespace {

// Rows here run from the top down, as the PNG writer takes them, while a texture keeps row 0 at
// the bottom; Put converts between the two.
struct Sheet {
    int width;
    int height;
    std::vector<unsigned char> rgba;

    Sheet(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4)) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Squares of 8 pixels: in the first row x = 0..7 gets 235 and x = 8..15 gets 200.
                // Every pixel starts opaque, so Put blends the three colours alone and leaves
                // alpha at 255.
                const unsigned char shade = ((x / 8 + y / 8) % 2) != 0 ? 200 : 235;
                unsigned char* px = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
                px[0] = px[1] = px[2] = shade;
                px[3] = 255;
            }
    }
    // Blends the texture over the sheet at (ox, oy), tinted.
    void Put(const engine::Texture& texture, int ox, int oy, const std::array<float, 3>& tint = {1, 1, 1}) {
        const auto& pixels = texture.Pixels();
        for (int y = 0; y < texture.Height(); ++y)
            for (int x = 0; x < texture.Width(); ++x) {
                // Reading the texture's rows from last to first turns the picture upright: y = 0
                // takes row Height() - 1.
                const unsigned char* src =
                    &pixels[static_cast<std::size_t>(((texture.Height() - 1 - y) * texture.Width() + x) * 4)];
                // Nothing is clipped here, so ox and oy must place the whole texture inside the
                // sheet.
                unsigned char* dst = &rgba[static_cast<std::size_t>(((oy + y) * width + ox + x) * 4)];
                const float a = src[3] / 255.0f;
                for (int c = 0; c < 3; ++c)
                    dst[c] = static_cast<unsigned char>(src[c] * tint[static_cast<std::size_t>(c)] * a +
                                                        dst[c] * (1.0f - a) + 0.5f);
            }
    }
};

}  // namespace

int main(int argc, char** argv) {
    const char* out = argc > 1 ? argv[1] : "order_art.png";
    const int carW = content::kCarPictureWidth + 8, carH = content::kCarPictureHeight + 8;
    const int faces = 128 + 8;
    // Four cars of 320 + 8 pixels make the width 1312, which also holds eight portrait cells of
    // 136 (1088). The height is 2 * 148 for the cars and 3 * 136 for 21 portraits, 704 in all.
    Sheet sheet(4 * carW, 2 * carH + 3 * faces);
    const std::array<std::array<float, 3>, 7> tints{{{0.73f, 0.0f, 0.0f},
                                                     {0.29f, 0.45f, 0.69f},
                                                     {0.82f, 0.62f, 0.0f},
                                                     {0.12f, 0.39f, 0.04f},
                                                     {0.82f, 0.82f, 0.82f},
                                                     {0.55f, 0.39f, 0.04f},
                                                     {0.13f, 0.13f, 0.13f}}};
    for (int c = 0; c < 7; ++c) {
        const auto car = static_cast<CarState>(c);
        const int ox = c % 4 * carW + 4, oy = c / 4 * carH + 4;
        // The tinted paint goes down first; the details follow at the same place untinted, so
        // glass and trim keep their own colours.
        sheet.Put(*content::DrawCarPaint(car), ox, oy, tints[static_cast<std::size_t>(c)]);
        sheet.Put(*content::DrawCarDetails(car), ox, oy);
    }
    for (int i = 0; i < content::kClientPortraits; ++i)
        sheet.Put(*content::DrawClient(i), i % 8 * faces + 4, 2 * carH + i / 8 * faces + 4);
    if (stbi_write_png(out, sheet.width, sheet.height, 4, sheet.rgba.data(), sheet.width * 4) == 0) {
        std::fprintf(stderr, "could not write %s\n", out);
        return 1;
    }
    std::printf("wrote %s\n", out);
    return 0;
}
