#pragma once
// The art of the platform services: an emblem for each sibling product
// (rounded tile, one colour and one symbol each, so they tell apart at a
// glance), the stand-in video's poster, its countdown ring and close
// button. Registered under "UI/Promo/<name>", painted on first load.

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace content {

void RegisterPlatformArt();
std::shared_ptr<engine::Sprite> PlatformSprite(std::string_view name);

namespace promo_art {
inline constexpr std::string_view kZarnholt = "EmblemZarnholt";
inline constexpr std::string_view kKelmarin = "EmblemKelmarin";
inline constexpr std::string_view kDrovask = "EmblemDrovask";
inline constexpr std::string_view kPellithorn = "EmblemPellithorn";
inline constexpr std::string_view kVanteroq = "EmblemVanteroq";
inline constexpr std::string_view kMiravost = "EmblemMiravost";
inline constexpr std::string_view kQuellbrin = "EmblemQuellbrin";
inline constexpr std::string_view kPoster = "Poster";
inline constexpr std::string_view kRing = "Ring";
inline constexpr std::string_view kClose = "CloseButton";
}  // namespace promo_art

}  // namespace content
