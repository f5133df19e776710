#pragma once
// The part pictures of the parts lists and the detached-parts screen: one
// pictogram per kind of part, registered under "Textures/Units/<name>" for
// every picture name the car catalogue's rows use. Pictures are drawn on
// first load; all names of one kind share one texture.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace content {

inline constexpr std::string_view kUnitPictureFolder = "Textures/Units";
inline constexpr int kUnitPictureSize = 128;

void RegisterUnitPictures();
// The kind of part a picture name shows ("Wheel", "Battery" ...), and the
// brand badge it carries, if any; names no rule knows draw as "Part".
std::string UnitPictureKind(std::string_view name);
std::shared_ptr<engine::Texture> DrawUnitPicture(std::string_view name);

}  // namespace content
