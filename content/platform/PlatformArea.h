#pragma once
// The platform services in the main scene, readable like a scene file:
//
//   /NativeBridge          the activity bridge (survives scene loads)
//   /Adverts               the advert component
//   /VexlundAutorotation   the orientation steps
//   /AdvertStandIn         its own canvas over everything: the desktop's
//                          stand-in video (Layer: Poster, Ring, ButtonClose)
//   /VexlundAds            its own canvas: the cross-promotion banner, with
//                          ObjAd (Image, ButtonClose) switched on by ShowAd
//
// and on the interface canvas the two Zarnholt side bars on the left edge
// ("PanelLeftGift", "PanelZarnholt") and the more-games screen
// ("PanelMoreGames", six product tiles).

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

inline constexpr int kStandInSortOrder = 1000;
inline constexpr int kBannerSortOrder = 500;

void BuildPlatformArea(engine::Scene& scene);
void BuildPromotionPanels(engine::GameObject* canvas);

}  // namespace content
