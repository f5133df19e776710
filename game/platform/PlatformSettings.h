#pragma once
// The setting names of the platform services (settings.ini or --set). Every
// one is empty or off unless an operator sets it; an empty address is never
// requested or opened.

#include <string_view>

namespace game::settings {

// The cross-promotion banner on the maker's server, and its switch.
inline constexpr std::string_view kPromoPictureUrl = "promo.picture_url";
inline constexpr std::string_view kPromoConfigUrl = "promo.config_url";
inline constexpr std::string_view kUseVexlund = "promo.use_vexlund";
// Store pages of the sibling products.
inline constexpr std::string_view kZarnholtPage = "promo.zarnholt_page";
inline constexpr std::string_view kKelmarinPage = "promo.kelmarin_page";
// Rows 2 to 6 of the more-games panel: "<prefix>_iphone_page" and "<prefix>_package".
inline constexpr std::string_view kDrovask = "promo.drovask";
inline constexpr std::string_view kPellithorn = "promo.pellithorn";
inline constexpr std::string_view kVanteroq = "promo.vanteroq";
inline constexpr std::string_view kMiravost = "promo.miravost";
inline constexpr std::string_view kQuellbrin = "promo.quellbrin";

// The advertising SDK.
inline constexpr std::string_view kAdvertAppKey = "adverts.app_key";
// How long the desktop's stand-in video runs before it pays, in seconds.
inline constexpr std::string_view kVideoSeconds = "adverts.video_seconds";

// Ids the host activity is given.
inline constexpr std::string_view kLeaderboardId = "bridge.leaderboard_id";
inline constexpr std::string_view kInterstitialId = "bridge.interstitial_id";
// "trophy.<statistic name>", e.g. "trophy.Cash".
inline constexpr std::string_view kTrophyPrefix = "trophy.";

}  // namespace game::settings
