/*
 * Turns PNG or JPEG bytes into a texture, and on request into a sprite that covers it. DecodeImage
 * works through checks from cheap to costly: signature, data length, stated size, then the full
 * decode. Each failing check leaves the texture null and puts the reason in error, so callers test
 * the texture. DecodeSprite builds on that result and passes the reason on.
 */
#include "engine/image/ImageDecode.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>

namespace engine {

namespace {

bool IsPng(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return b.size() >= 8 && std::memcmp(b.data(), kSignature, 8) == 0;
}

// PNG stores its numbers high byte first. Each byte is widened to 32 bits before the shift, so a
// top byte of 0x80 or more does not overflow a signed int.
std::uint32_t BigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

bool IsJpeg(std::span<const std::uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

}  // namespace

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes, std::string name, const ImageLimits& limits) {
    DecodedImage out;
    if (bytes.empty()) {
        out.error = "no picture data";
        return out;
    }
    if (!IsPng(bytes) && !IsJpeg(bytes)) {
        out.error = "not a PNG or JPEG picture";
        return out;
    }
    // stb takes the length as an int, so the cast below needs this bound.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        out.error = "picture data too large";
        return out;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    auto tooLarge = [&](long long width, long long height) {
        out.error = "picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is larger than " +
                    std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
        return out;
    };
    // A PNG states its size in its first chunk; read it before the decoder
    // does, which refuses very large sizes with a less useful reason.
    if (IsPng(bytes) && bytes.size() >= 24) {
        // The width follows 8 signature bytes, 4 of chunk length and 4 of chunk type, so it starts
        // at 16 and the height at 20; together they end at 24. They stay unsigned for the
        // comparison, so a huge value cannot turn negative and pass.
        const std::uint32_t pw = BigEndian(bytes.data() + 16), ph = BigEndian(bytes.data() + 20);
        if (pw > static_cast<std::uint32_t>(limits.maxWidth) || ph > static_cast<std::uint32_t>(limits.maxHeight))
            return tooLarge(pw, ph);
    }
    int width = 0, height = 0, channels = 0;
    if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
        out.error = std::string("unreadable picture header: ") + stbi_failure_reason();
        return out;
    }
    if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight)
        return tooLarge(width, height);
    int w = 0, h = 0;
    // The final 4 asks for RGBA whatever the file holds; channels still receives the file's own
    // count.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (pixels == nullptr) {
        out.error = std::string("the picture did not decode: ") + stbi_failure_reason();
        return out;
    }
    // The limits were checked against the header's size, while the copy below uses the decoded
    // one, so the two must agree.
    if (w != width || h != height) {
        stbi_image_free(pixels);
        out.error = "the picture's size changed while decoding";
        return out;
    }
    // Files list rows from the top; textures keep row 0 at the bottom.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // With h = 3, source row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
    std::vector<std::uint8_t> rgba(row * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(rgba.data() + static_cast<std::size_t>(h - 1 - y) * row, pixels + static_cast<std::size_t>(y) * row,
                    row);
    stbi_image_free(pixels);
    out.texture = std::make_shared<Texture>(std::move(name), w, h, std::move(rgba));
    return out;
}

std::shared_ptr<Sprite> DecodeSprite(std::span<const std::uint8_t> bytes, std::string name, const ImageLimits& limits,
                                     std::string* error) {
    // The name is copied here because the sprite takes it again below.
    DecodedImage image = DecodeImage(bytes, name, limits);
    if (!image.texture) {
        // Written on failure only; after a success the caller's string is as it was.
        if (error != nullptr) *error = image.error;
        return nullptr;
    }
    // Read the size before the return statement, which moves the texture pointer out of image.
    const Rect whole{0.0f, 0.0f, static_cast<float>(image.texture->Width()),
                     static_cast<float>(image.texture->Height())};
    return std::make_shared<Sprite>(std::move(name), std::move(image.texture), whole, Vector2(0.5f, 0.5f));
}

}  // namespace engine
