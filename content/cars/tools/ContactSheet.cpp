// A contact sheet of pictures, for looking at many of them at once: each
// picture scaled down to one cell width, in rows, captioned with its file
// name. Not part of the game.
//   contact_sheet OUT.png COLUMNS CELL_WIDTH PICTURE.png...
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_easy_font.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Added to the height of each row on top of the tallest picture. The caption starts 3 pixels below
// the picture area, so raising kFontScale may call for more room here.
constexpr int kCaption = 22;  // pixels under each cell for its name
constexpr int kFontScale = 2;
constexpr unsigned char kBackground = 28;

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

// Returns an image with an empty rgba when the file can't be read, and main tests for that. The
// last argument asks stb for four channels whatever the file holds, so the code after it can count
// on 4 bytes a pixel.
Image Load(const std::string& path) {
    Image image;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (data == nullptr) return image;
    image.rgba.assign(data, data + static_cast<std::size_t>(image.width) * image.height * 4);
    stbi_image_free(data);
    return image;
}

// A box filter down to `width`, keeping the aspect.
Image Shrink(const Image& in, int width) {
    Image out;
    out.width = width;
    // 800 x 600 shrunk to 200 wide gives 600 * 200 / 800 = 150. A very flat picture, 4000 x 10,
    // would come to 0 rows, and the outer max keeps one.
    out.height = std::max(1, in.height * width / std::max(1, in.width));
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // The block of source pixels that one output pixel averages: from 1000 wide to 200,
            // column 3 takes source columns 15 to 19. When a picture narrower than the cell is
            // enlarged the block can be empty: from 100 to 200, column 0 gives 0 to 0. The x0 + 1
            // then keeps one source pixel, and n below is never 0.
            const int x0 = x * in.width / out.width, x1 = std::max(x0 + 1, (x + 1) * in.width / out.width);
            const int y0 = y * in.height / out.height, y1 = std::max(y0 + 1, (y + 1) * in.height / out.height);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += in.rgba[(static_cast<std::size_t>(sy) * in.width + sx) * 4 + c];
            const unsigned n = static_cast<unsigned>((x1 - x0) * (y1 - y0));
            for (int c = 0; c < 4; ++c)
                out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] =
                    static_cast<unsigned char>(sum[c] / n);
        }
    return out;
}

// The caption in stb's small vector font, drawn as filled quads.
void Caption(Image& sheet, int x, int y, const std::string& text) {
    static char buffer[60000];
    const int quads = stb_easy_font_print(0.0f, 0.0f, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof buffer);
    // A quad is four vertices of 16 bytes: x, y, z as floats and a packed colour. That makes 16
    // floats a quad, with v[0], v[1] one corner and v[8], v[9] the opposite one.
    const float* v = reinterpret_cast<const float*>(buffer);
    for (int q = 0; q < quads; ++q, v += 16) {
        const int qx0 = x + static_cast<int>(v[0]) * kFontScale, qy0 = y + static_cast<int>(v[1]) * kFontScale;
        const int qx1 = x + static_cast<int>(v[8]) * kFontScale, qy1 = y + static_cast<int>(v[9]) * kFontScale;
        // Clipped to the sheet, so a long name in the last column can't write past the end of a
        // row.
        for (int py = std::max(0, qy0); py < std::min(sheet.height, qy1); ++py)
            for (int px = std::max(0, qx0); px < std::min(sheet.width, qx1); ++px)
                for (int c = 0; c < 3; ++c) sheet.rgba[(static_cast<std::size_t>(py) * sheet.width + px) * 4 + c] = 235;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png COLUMNS CELL_WIDTH PICTURE.png...\n");
        return 2;
    }
    // atoi gives 0 for text that isn't a number, so such an argument ends up as 1 column, or as a
    // 16 pixel cell.
    const int columns = std::max(1, std::atoi(argv[2]));
    const int cell = std::max(16, std::atoi(argv[3]));
    std::vector<Image> cells;
    std::vector<std::string> names;
    int cellHeight = 0;
    for (int i = 4; i < argc; ++i) {
        const Image image = Load(argv[i]);
        if (image.rgba.empty()) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            continue;
        }
        // Picture and name are added together and only for files that loaded, so cells[i] and
        // names[i] stay matched when a file is skipped.
        cells.push_back(Shrink(image, cell));
        names.push_back(std::filesystem::path(argv[i]).stem().string());
        cellHeight = std::max(cellHeight, cells.back().height);
    }
    if (cells.empty()) return 1;
    // Rounds up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows, the last one partly filled.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    Image sheet;
    sheet.width = columns * cell;
    sheet.height = rows * (cellHeight + kCaption);
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, kBackground);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells fill row by row: with 3 columns of 200 pixels, picture 4 goes to column 1, row 1,
        // so ox is 200.
        const int ox = static_cast<int>(i) % columns * cell;
        const int oy = static_cast<int>(i) / columns * (cellHeight + kCaption);
        const Image& c = cells[i];
        for (int y = 0; y < c.height; ++y)
            std::copy_n(&c.rgba[static_cast<std::size_t>(y) * c.width * 4], c.width * 4,
                        &sheet.rgba[(static_cast<std::size_t>(oy + y) * sheet.width + ox) * 4]);
        Caption(sheet, ox + 4, oy + cellHeight + 3, names[i]);
    }
    // The background fill and the copied pictures leave other alpha values behind, so this comes
    // last and makes the whole sheet opaque.
    for (std::size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;
    return stbi_write_png(argv[1], sheet.width, sheet.height, 4, sheet.rgba.data(), sheet.width * 4) != 0 ? 0 : 1;
}
