// Writes every unit pictogram (one per kind and badge) into one PNG, on a
// checkerboard so transparency shows: unit_pictures_sheet [out.png]
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "content/units/UnitPictures.h"
#include "game/catalogues/CarData.h"

int main(int argc, char** argv) {
    const char* out = argc > 1 ? argv[1] : "unit_pictures.png";
    std::vector<std::string> names;
    // Filled with the result of UnitPictureKind, so only the first catalogue name of each kind
    // goes on the sheet and later names that would draw the same picture are skipped.
    std::set<std::string> kinds;
    for (const std::string& name : CarData::UnitIcons())
        if (kinds.insert(content::UnitPictureKind(name)).second) names.push_back(name);

    // The 8 extra pixels become a 4-pixel margin on each side of a picture, added to ox and oy
    // below.
    const int cell = content::kUnitPictureSize + 8;
    const int columns = 8;
    // Rounds up so a part-filled last row still gets its space: 9 names give (9 + 7) / 8 = 2 rows.
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    const int width = columns * cell;
    const int height = rows * cell;
    std::vector<unsigned char> sheet(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char shade = ((x / 8 + y / 8) % 2) != 0 ? 200 : 235;
            unsigned char* px = &sheet[static_cast<std::size_t>((y * width + x) * 4)];
            px[0] = px[1] = px[2] = shade;
            px[3] = 255;
        }

    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto texture = content::DrawUnitPicture(names[i]);
        // Cells fill left to right, then down: picture 9 lands in column 1, row 1, at 140, 140
        // with 136-pixel cells.
        const int ox = static_cast<int>(i) % columns * cell + 4;
        const int oy = static_cast<int>(i) / columns * cell + 4;
        const auto& pixels = texture->Pixels();
        for (int y = 0; y < texture->Height(); ++y)
            for (int x = 0; x < texture->Width(); ++x) {
                // Textures keep row 0 at the bottom; images at the top.
                const unsigned char* src =
                    &pixels[static_cast<std::size_t>(((texture->Height() - 1 - y) * texture->Width() + x) * 4)];
                unsigned char* dst = &sheet[static_cast<std::size_t>(((oy + y) * width + ox + x) * 4)];
                // Blends over the checkerboard and leaves the sheet's own alpha at 255. Black at
                // alpha 128 over shade 200 gives 100, the 0.5f rounding to nearest.
                const float a = src[3] / 255.0f;
                for (int c = 0; c < 3; ++c)
                    dst[c] = static_cast<unsigned char>(src[c] * a + dst[c] * (1.0f - a) + 0.5f);
            }
        // The printed index counts cells in sheet order, from zero, so a picture can be matched to
        // its name.
        std::printf("%2zu %-22s %s\n", i, content::UnitPictureKind(names[i]).c_str(), names[i].c_str());
    }
    if (stbi_write_png(out, width, height, 4, sheet.data(), width * 4) == 0) {
        std::fprintf(stderr, "could not write %s\n", out);
        return 1;
    }
    std::printf("wrote %s\n", out);
    return 0;
}
