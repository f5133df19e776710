// Writes every named icon into one PNG, each in a cell of 232 x 136 on a
// checkerboard so transparency shows: icons_sheet [out.png]
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/icons/Icons.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

int main(int argc, char** argv) {
    const char* out = argc > 1 ? argv[1] : "icons.png";
    content::RegisterIcons();
    const std::vector<std::string> names = content::IconNames();
    constexpr int kCellW = 232, kCellH = 136, kColumns = 8;
    // Rounds up so a partly filled last row still gets its height: 9 names give (9 + 7) / 8 = 2
    // rows.
    const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
    const int width = kColumns * kCellW, height = rows * kCellH;
    // The fill sets alpha to 255, and later steps write only the three colour bytes, so the sheet
    // stays opaque.
    std::vector<unsigned char> sheet(static_cast<std::size_t>(width) * height * 4, 255);
    for (int i = 0; i < width * height; ++i)
        sheet[static_cast<std::size_t>(i) * 4] = sheet[static_cast<std::size_t>(i) * 4 + 1] =
            sheet[static_cast<std::size_t>(i) * 4 + 2] = ((i % width / 12 + i / width / 12) % 2) != 0 ? 190 : 228;
    for (std::size_t n = 0; n < names.size(); ++n) {
        auto sprite = engine::Resources::Load<engine::Sprite>(std::string(content::kIconFolder) + "/" + names[n]);
        // A name that fails to load leaves its checkerboard cell empty; later icons keep their
        // places because the cell comes from n.
        if (!sprite) continue;
        const auto& texture = *sprite->GetTexture();
        // Icon 10 falls in column 2 of row 1, so its corner is at 2 * 232 + 4 = 468 across and 136
        // + 4 = 140 down.
        const int left = static_cast<int>(n) % kColumns * kCellW + 4, top = static_cast<int>(n) / kColumns * kCellH + 4;
        for (int y = 0; y < texture.Height() && y < kCellH - 8; ++y)
            for (int x = 0; x < texture.Width() && x < kCellW - 8; ++x) {
                // Rows are read from the texture's last one back, turning the picture over for the
                // PNG, whose first row is the top.
                const unsigned char* from =
                    &texture.Pixels()[static_cast<std::size_t>(((texture.Height() - 1 - y) * texture.Width() + x) * 4)];
                unsigned char* to = &sheet[static_cast<std::size_t>(((top + y) * width + left + x) * 4)];
                for (int c = 0; c < 3; ++c)
                    to[c] = static_cast<unsigned char>((from[c] * from[3] + to[c] * (255 - from[3])) / 255);
            }
        std::printf("%3zu %s\n", n, names[n].c_str());
    }
    if (stbi_write_png(out, width, height, 4, sheet.data(), width * 4) == 0) return 1;
    std::printf("wrote %s\n", out);
    return 0;
}
