#pragma once
// The pictures of the order screens: the 21 client portraits (icons
// "Client_0".."Client_20"), the six service-group icons, the premium badge,
// the auction's timer ring and the player's badge, and the side view of each
// car model ("Prefabs/UI/UICar_1".."UICar_7": a body the order's colour
// tints through its image "Mask", with glass, wheels, lights and trim drawn
// over it). Everything is painted on first load.

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"
#include "game/catalogues/CarData.h"

namespace content {

inline constexpr std::string_view kIconFolder = "Textures/Icons";
inline constexpr int kClientPortraits = 21;

namespace order_art {
inline constexpr std::string_view kServiceWheel = "ServiceWheel";
inline constexpr std::string_view kServiceEngine = "ServiceEngine";
inline constexpr std::string_view kServiceChassis = "ServiceChassis";
inline constexpr std::string_view kServiceWindow = "ServiceWindow";
inline constexpr std::string_view kServiceLight = "ServiceLight";
inline constexpr std::string_view kServiceDashboard = "ServiceDashboard";
inline constexpr std::string_view kPremium = "PremiumBadge";
inline constexpr std::string_view kTimerRing = "TimerRing";
inline constexpr std::string_view kPlayer = "AuctionPlayer";
inline constexpr std::string_view kCondition = "IconCondition";
}  // namespace order_art

// Registers every picture above; safe to call more than once.
void RegisterOrderArt();
// The sprite "UI/<name>" of the list above, registering first when needed.
std::shared_ptr<engine::Sprite> OrderSprite(std::string_view name);

// The pictures themselves, for tests and contact sheets.
std::shared_ptr<engine::Texture> DrawClient(int index);
// The painted body (white, shaded) and the details over it.
std::shared_ptr<engine::Texture> DrawCarPaint(CarState car);
std::shared_ptr<engine::Texture> DrawCarDetails(CarState car);
inline constexpr int kCarPictureWidth = 320;
inline constexpr int kCarPictureHeight = 140;

}  // namespace content
