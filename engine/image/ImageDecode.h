#pragma once
// Pictures from bytes that came from outside (a download): PNG or JPEG only,
// the size read from the header and checked before anything is decoded.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct ImageLimits {
    int maxWidth = 2048;
    int maxHeight = 2048;
};

struct DecodedImage {
    std::shared_ptr<Texture> texture;  // null when decoding failed
    std::string error;
};

// RGBA, row 0 at the bottom as textures keep them.
DecodedImage DecodeImage(std::span<const std::uint8_t> bytes, std::string name, const ImageLimits& limits);

// The whole picture as a sprite with its pivot in the centre; null (with
// error set) when it could not be decoded.
std::shared_ptr<Sprite> DecodeSprite(std::span<const std::uint8_t> bytes, std::string name, const ImageLimits& limits,
                                     std::string* error = nullptr);

}  // namespace engine
