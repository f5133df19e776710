/*
 * Small pictures are encoded in memory with stb_image_write and handed to DecodeImage and
 * DecodeSprite, so no test needs a picture on disk. The helpers build good, cut or falsely
 * labelled bytes, and the tests check size, row order and sprite geometry. A table of refusals
 * checks that bad input gives a null sprite and an error text that names the cause.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/ImageDecode.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// stb may hand the encoded file over in several pieces, so each call adds to the end of the Bytes
// behind context.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

// A picture whose top row is red and bottom row blue, as a file lists them.
Bytes TwoRowPng(int width) {
    // Filled in place: inserting brace lists here trips a false
    // -Wstringop-overflow in g++ 12 at -O3.
    const auto w = static_cast<std::size_t>(width);
    // Two rows of w pixels at 4 bytes each make w * 8. Filling with 255 sets full alpha and the
    // one colour channel each pixel keeps, so the loop only clears the other two.
    std::vector<std::uint8_t> rgba(w * 8, 255);
    for (std::size_t x = 0; x < w; ++x) {
        rgba[x * 4 + 1] = rgba[x * 4 + 2] = 0;          // red
        rgba[(w + x) * 4] = rgba[(w + x) * 4 + 1] = 0;  // blue
    }
    Bytes out;
    stbi_write_png_to_func(Append, &out, width, 2, 4, rgba.data(), width * 4);
    return out;
}

Bytes GreyJpeg() {
    const std::vector<std::uint8_t> rgb(16 * 8 * 3, 128);
    Bytes out;
    stbi_write_jpg_to_func(Append, &out, 16, 8, 3, rgb.data(), 90);
    return out;
}

// A PNG whose header claims another size (the header is read before decoding).
Bytes Claiming(int width, int height) {
    Bytes png = TwoRowPng(1);
    // PNG stores its numbers high byte first: 2049 is 0x00000801 and goes in as 0, 0, 8, 1.
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    // 8 signature bytes, 4 of chunk length and 4 of chunk type put the width at 16 and the height
    // at 20.
    put(16, static_cast<std::uint32_t>(width));  // IHDR width and height follow the signature and chunk head
    put(20, static_cast<std::uint32_t>(height));
    return png;
}

TEST(ImageDecode, PngRowsLandBottomUpAsTexturesKeepThem) {
    const Bytes png = TwoRowPng(3);
    const engine::DecodedImage image = engine::DecodeImage(png, "ad", {});
    ASSERT_TRUE(image.texture) << image.error;
    EXPECT_EQ(image.texture->Width(), 3);
    EXPECT_EQ(image.texture->Height(), 2);
    // Texture y counts upward, so with two rows y = 1 is the top one.
    EXPECT_GT(image.texture->GetPixel(0, 1).r, 0.9f) << "the file's top row is the texture's top row";
    EXPECT_GT(image.texture->GetPixel(0, 0).b, 0.9f);
}

TEST(ImageDecode, JpegDecodes) {
    const engine::DecodedImage image = engine::DecodeImage(GreyJpeg(), "ad", {});
    ASSERT_TRUE(image.texture) << image.error;
    EXPECT_EQ(image.texture->Width(), 16);
    EXPECT_EQ(image.texture->Height(), 8);
}

TEST(ImageDecode, TheSpriteIsTheWholePictureAroundItsCentre) {
    const auto sprite = engine::DecodeSprite(TwoRowPng(5), "ad", {});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->TextureRect(), (engine::Rect{0.0f, 0.0f, 5.0f, 2.0f}));
    EXPECT_EQ(sprite->Pivot(), engine::Vector2(0.5f, 0.5f));
}

struct Refusal {
    const char* name;
    Bytes bytes;
    const char* reason;
};

class ImageRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(ImageRefusals, GiveNoTextureAndSayWhy) {
    const Refusal& c = GetParam();
    std::string error;
    EXPECT_EQ(engine::DecodeSprite(c.bytes, "ad", {2048, 2048}, &error), nullptr);
    EXPECT_NE(error.find(c.reason), std::string::npos) << "\"" << error << "\"";
}

Bytes Text(std::string s) { return Bytes(s.begin(), s.end()); }
// The table keeps 40 bytes: the 8-byte signature, the 25-byte header chunk and 7 bytes of what
// follows. The size can still be read, but the pixels are missing.
Bytes Cut(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

INSTANTIATE_TEST_SUITE_P(Table, ImageRefusals,
                         ::testing::Values(Refusal{"empty", {}, "no picture"},
                                           Refusal{"html_error_page", Text("<html>404</html>"), "not a PNG or JPEG"},
                                           Refusal{"gif", Text("GIF89a\x01\x00\x01\x00"), "not a PNG or JPEG"},
                                           Refusal{"wider_than_allowed", Claiming(2049, 16), "larger than 2048x2048"},
                                           Refusal{"huge_header_never_decoded", Claiming(100000, 100000),
                                                   "larger than"},
                                           Refusal{"truncated", Cut(TwoRowPng(64), 40), "picture"}),
                         [](const auto& row) { return std::string(row.param.name); });

// 2048 is accepted here and 2049 is refused in the table above, which pins the limit as inclusive.
TEST(ImageDecode, TheLargestAllowedSizeDecodes) {
    std::vector<std::uint8_t> rgba(2048u * 2048u * 4u, 200);
    Bytes png;
    stbi_write_png_to_func(Append, &png, 2048, 2048, 4, rgba.data(), 2048 * 4);
    const engine::DecodedImage image = engine::DecodeImage(png, "ad", {2048, 2048});
    ASSERT_TRUE(image.texture) << image.error;
    EXPECT_EQ(image.texture->Width(), 2048);
}

}  // namespace
