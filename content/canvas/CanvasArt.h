#pragma once
// The interface art of the main canvas: panel and button backgrounds (white,
// nine-sliced, tinted by the widget colour), white icons that code may tint,
// and a few coloured ones (coin, cash, level star, tutorial arrow).
// Registered as factories under "UI/<name>", painted on first load.

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace content {

// Registers every sprite below; safe to call more than once.
void RegisterCanvasArt();

// The sprite "UI/<name>", registering the art first when needed.
std::shared_ptr<engine::Sprite> CanvasSprite(std::string_view name);

namespace art {
inline constexpr std::string_view kPanel = "Panel";
// Buttons carry their colour in the sprite, so code may set their image to
// white (usable) or faint (disabled) without losing it.
inline constexpr std::string_view kButtonBlue = "ButtonBlue";
inline constexpr std::string_view kButtonGreen = "ButtonGreen";
inline constexpr std::string_view kButtonGold = "ButtonGold";
inline constexpr std::string_view kButtonRed = "ButtonRed";
inline constexpr std::string_view kButtonOrange = "ButtonOrange";
// A deep green for a confirm button that carries pale figures.
inline constexpr std::string_view kButtonDeepGreen = "ButtonDeepGreen";
inline constexpr std::string_view kPill = "Pill";
inline constexpr std::string_view kWhite = "White";
inline constexpr std::string_view kCircle = "Circle";
inline constexpr std::string_view kArrow = "Arrow";
inline constexpr std::string_view kChevronLeft = "ChevronLeft";
inline constexpr std::string_view kChevronRight = "ChevronRight";
inline constexpr std::string_view kCoin = "IconCoin";
inline constexpr std::string_view kCash = "IconCash";
inline constexpr std::string_view kStar = "IconStar";
inline constexpr std::string_view kTimer = "IconTimer";
inline constexpr std::string_view kOptions = "IconOptions";
inline constexpr std::string_view kWorkshop = "IconWorkshop";
inline constexpr std::string_view kTasks = "IconTasks";
inline constexpr std::string_view kOrders = "IconOrders";
inline constexpr std::string_view kAuctions = "IconAuctions";
inline constexpr std::string_view kParking = "IconParking";
inline constexpr std::string_view kService = "IconService";
inline constexpr std::string_view kStatistics = "IconStatistics";
inline constexpr std::string_view kBack = "IconBack";
inline constexpr std::string_view kHome = "IconHome";
inline constexpr std::string_view kDelete = "IconDelete";
inline constexpr std::string_view kDetached = "IconDetached";
inline constexpr std::string_view kReplace = "IconReplace";
inline constexpr std::string_view kRemove = "IconRemove";
inline constexpr std::string_view kExit = "IconExit";
inline constexpr std::string_view kClose = "IconClose";
inline constexpr std::string_view kCheck = "IconCheck";
inline constexpr std::string_view kGift = "IconGift";
inline constexpr std::string_view kPlus = "IconPlus";
// The menu screens' entries and group buttons.
inline constexpr std::string_view kLock = "IconLock";
inline constexpr std::string_view kTools = "IconTools";
inline constexpr std::string_view kLicence = "IconLicence";
inline constexpr std::string_view kCatalogue = "IconCatalogue";
inline constexpr std::string_view kTrophy = "IconTrophy";
inline constexpr std::string_view kCredits = "IconCredits";
inline constexpr std::string_view kMoreGames = "IconMoreGames";
inline constexpr std::string_view kShare = "IconShare";
inline constexpr std::string_view kMusic = "IconMusic";
inline constexpr std::string_view kSpeaker = "IconSpeaker";
inline constexpr std::string_view kMonitor = "IconMonitor";
inline constexpr std::string_view kVideo = "IconVideo";
inline constexpr std::string_view kWheel = "IconWheel";
inline constexpr std::string_view kEngine = "IconEngine";
inline constexpr std::string_view kChassis = "IconChassis";
inline constexpr std::string_view kWindow = "IconWindow";
inline constexpr std::string_view kDashboard = "IconDashboard";
inline constexpr std::string_view kLight = "IconLight";
inline constexpr std::string_view kBuildings = "IconBuildings";
}  // namespace art

}  // namespace content
