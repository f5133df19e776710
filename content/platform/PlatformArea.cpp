#include "content/platform/PlatformArea.h"

#include <functional>
#include <string>

#include "content/canvas/CanvasArt.h"
#include "content/canvas/MainCanvas.h"
#include "content/platform/PlatformArt.h"
#include "engine/core/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/platform/AdvertStandIn.h"
#include "game/platform/Adverts.h"
#include "game/platform/NativeBridge.h"
#include "game/platform/PlatformSettings.h"
#include "game/platform/VexlundAds.h"
#include "game/platform/VexlundAutorotation.h"
#include "game/screens/PromotionPanels.h"
#include "game/ui/UiUtil.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using game::ui::Bind;
namespace pa = promo_art;

const Vector2 kMiddle{0.5f, 0.5f};
constexpr Color kChrome{0.11f, 0.15f, 0.25f, 0.94f};

GameObject* Place(std::string name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                  Vector2 pivot = kMiddle) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    auto* rect = static_cast<RectTransform*>(go->transform());
    // Both anchors are the same point, so the size delta is the object's full size and position is
    // the offset of its pivot from that point of the parent.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

GameObject* Stretched(std::string name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    static_cast<RectTransform*>(go->transform())->Stretch();
    return go;
}

engine::Image* Show(GameObject* go, std::shared_ptr<engine::Sprite> sprite, Color color = Color::White()) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    // A sprite with a border is drawn sliced, so panels stretch without distorting their corners.
    // A null sprite is accepted and leaves the image empty for later.
    if (image->sprite && image->sprite->Border() != engine::Vector4(0.0f)) image->type = engine::ImageType::Sliced;
    image->color = color;
    return image;
}

engine::Button* Tap(GameObject* go, std::function<void()> action) {
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(action));
    return button;
}

GameObject* OwnCanvas(std::string name, int sortOrder) {
    // No parent is passed, so the object is a root of its own and its sortOrder places it against
    // the other canvases.
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name));
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = kReferenceResolution;
    canvas->matchWidthOrHeight = 0.0f;
    canvas->sortingOrder = sortOrder;
    return go;
}

void BuildStandIn() {
    GameObject* root = OwnCanvas("AdvertStandIn", kStandInSortOrder);
    auto* standIn = root->AddComponent<game::AdvertStandIn>();
    // The layer takes every touch: nothing of the game reacts while the video runs.
    GameObject* layer = Stretched("Layer", root->transform());
    // Almost opaque, so the game barely shows through while the layer is up.
    Show(layer, CanvasSprite(art::kWhite), Color(0.03f, 0.04f, 0.07f, 0.97f));
    GameObject* poster = Place("Poster", layer->transform(), kMiddle, {0.0f, 10.0f}, {1024.0f, 576.0f});
    // Pictures that are only decoration are taken out of touch handling, here and below, so they
    // cannot catch a tap meant for something else.
    Show(poster, PlatformSprite(pa::kPoster))->raycastTarget = false;
    // The faint ring is the track of the countdown; the coloured one is its child at the same size
    // and covers it as it fills.
    GameObject* ringBack = Place("RingBack", layer->transform(), {1.0f, 1.0f}, {-70.0f, -70.0f}, {96.0f, 96.0f});
    Show(ringBack, PlatformSprite(pa::kRing), Color(1, 1, 1, 0.25f))->raycastTarget = false;
    GameObject* ring = Place("Ring", ringBack->transform(), kMiddle, {0.0f, 0.0f}, {96.0f, 96.0f});
    auto* fill = Show(ring, PlatformSprite(pa::kRing), Color::FromBytes(255, 200, 60));
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Radial360;
    fill->fillOrigin = 2;  // from the top, clockwise
    // Starts empty; the component gets this image as Ring below and can move the fill from there.
    fill->SetFillAmount(0.0f);
    fill->raycastTarget = false;
    // Same anchor and offset as the ring, so the 72-unit button sits centred within the 96-unit
    // circle.
    GameObject* close = Place("ButtonClose", layer->transform(), {1.0f, 1.0f}, {-70.0f, -70.0f}, {72.0f, 72.0f});
    Show(close, PlatformSprite(pa::kClose));
    Tap(close, Bind(standIn, &game::AdvertStandIn::Close));
    // The component lives on the root and Layer is a child, so the layer can be switched off while
    // the component's own object stays active.
    standIn->Ring = fill;
    standIn->Layer = layer;
}

void BuildBanner() {
    GameObject* root = OwnCanvas("VexlundAds", kBannerSortOrder);
    auto* ads = root->AddComponent<game::VexlundAds>();
    // Read once while building; without a stored setting the value is false.
    ads->USE_VEXLUND = engine::Settings::GetBool(game::settings::kUseVexlund, false);
    // The banner's own object, not the component's: switching it off must
    // not stop the downloads.
    GameObject* banner =
        Place("ObjAd", root->transform(), {0.5f, 0.0f}, {0.0f, 112.0f}, {660.0f, 170.0f}, {0.5f, 0.0f});
    Show(banner, CanvasSprite(art::kPanel), kChrome);
    // Leaves a margin of 20 units at the sides and 15 above and below within the 660 x 170 panel.
    GameObject* picture = Place("Image", banner->transform(), kMiddle, {0.0f, 0.0f}, {620.0f, 140.0f});
    // No sprite yet: the component receives this image below as the place for its picture.
    // preserveAspect keeps a picture of other proportions from being stretched to 620 x 140.
    auto* image = Show(picture, nullptr);
    image->preserveAspect = true;
    Tap(picture, Bind(ads, &game::VexlundAds::Click));
    // The pivot is the button's middle, so with an offset of -4 the 64-unit button sticks out 28
    // units past the banner's top right corner. It is a separate object from the picture, so
    // closing and clicking stay apart.
    GameObject* close = Place("ButtonClose", banner->transform(), {1.0f, 1.0f}, {-4.0f, -4.0f}, {64.0f, 64.0f});
    Show(close, PlatformSprite(pa::kClose));
    Tap(close, Bind(ads, &game::VexlundAds::CloseAd));
    ads->Image = image;
    ads->ObjAd = banner;
}

// A side bar on the left edge with one product button.
template <class Bar>
Bar* ZarnholtBar(GameObject* canvas, std::string name, float y, std::string_view badge) {
    // Bar is the component type to attach; it must have a Zarnholt method that Bind can take,
    // since the button calls it.
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), canvas->transform());
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    // The pivot is on the left edge, so x = 16 is the gap to the canvas edge and the bar covers x
    // from 16 to 148. y counts from the canvas's middle.
    rect->SetPivot({0.0f, 0.5f});
    rect->SetSizeDelta({132.0f, 132.0f});
    rect->SetAnchoredPosition({16.0f, y});
    Show(go, CanvasSprite(art::kPanel), kChrome);
    go->AddComponent<engine::Animator>()->SetController(engine::animators::SideBar(-180.0f));
    auto* bar = go->AddComponent<Bar>();
    GameObject* button = Place("Button", go->transform(), kMiddle, {0.0f, 0.0f}, {112.0f, 112.0f});
    Show(button, PlatformSprite(pa::kZarnholt));
    Tap(button, Bind(bar, &Bar::Zarnholt));
    GameObject* mark = Place("Badge", button->transform(), {1.0f, 1.0f}, {-6.0f, -6.0f}, {48.0f, 48.0f});
    // The badge lies over the button's corner; as neither it nor its icon takes touches, a tap
    // there still reaches the button.
    Show(mark, CanvasSprite(art::kCircle), Color::FromBytes(230, 60, 60))->raycastTarget = false;
    GameObject* icon = Place("Icon", mark->transform(), kMiddle, {0.0f, 1.0f}, {34.0f, 34.0f});
    Show(icon, CanvasSprite(badge))->raycastTarget = false;
    AddToCanvas(canvas, go, CanvasLayer::SideBar);
    return bar;
}

void BuildMoreGames(GameObject* canvas) {
    GameObject* go = Stretched("PanelMoreGames", canvas->transform());
    Show(go, CanvasSprite(art::kWhite), Color(0.09f, 0.12f, 0.19f, 1.0f));
    go->AddComponent<engine::Animator>()->SetController(engine::animators::Popup());
    auto* panel = go->AddComponent<game::PanelMoreGames>();
    // Each row ties a tile's object name and emblem to the panel method it calls. Row order is
    // screen order, left to right and top row first.
    struct Tile {
        const char* name;
        std::string_view emblem;
        void (game::PanelMoreGames::*action)();
    };
    const Tile tiles[] = {
        {"ButtonKelmarin", pa::kKelmarin, &game::PanelMoreGames::onKelmarin},
        {"ButtonDrovask", pa::kDrovask, &game::PanelMoreGames::onDrovask},
        {"ButtonPellithorn", pa::kPellithorn, &game::PanelMoreGames::onPellithorn},
        {"ButtonVanteroq", pa::kVanteroq, &game::PanelMoreGames::onVanteroq},
        {"ButtonMiravost", pa::kMiravost, &game::PanelMoreGames::onMiravost},
        {"ButtonQuellbrin", pa::kQuellbrin, &game::PanelMoreGames::onQuellbrin},
    };
    const float size = 200.0f, gap = 48.0f;
    // The count must match the table above, and the layout below assumes two rows of three.
    for (int i = 0; i < 6; ++i) {
        // Columns and rows are 248 units apart around the middle, with the whole grid raised by 8:
        // tile 0 lands at (-248, 132) and tile 5 at (248, -116).
        const float x = (static_cast<float>(i % 3) - 1.0f) * (size + gap);
        const float y = (i < 3 ? 1.0f : -1.0f) * (size + gap) * 0.5f + 8.0f;
        GameObject* tile = Place(tiles[i].name, go->transform(), kMiddle, {x, y}, {size, size});
        Show(tile, PlatformSprite(tiles[i].emblem));
        Tap(tile, Bind(panel, tiles[i].action));
    }
    AddToCanvas(canvas, go, CanvasLayer::MainScreen);
}

}  // namespace

void BuildPlatformArea(engine::Scene& /*scene*/) {
    // The object takes its name from the component's own constant, so the name is kept in one
    // place.
    GameObject::Create(std::string(game::NativeBridge::kObjectName))->AddComponent<game::NativeBridge>();
    GameObject::Create("Adverts")->AddComponent<game::Adverts>();
    GameObject::Create("VexlundAutorotation")->AddComponent<game::VexlundAutorotation>();
    BuildStandIn();
    BuildBanner();
}

void BuildPromotionPanels(GameObject* canvas) {
    // Without a canvas no panel is built at all.
    if (canvas == nullptr) return;
    ZarnholtBar<game::PanelLeftGift>(canvas, "PanelLeftGift", 200.0f, art::kGift);
    // The two bars sit at 200 and -200 and are 132 high, so they do not overlap. Only this one is
    // given blockers, and they are looked up by name now: an object missing from the canvas at
    // this moment is skipped silently, so the blockers have to be built before this call.
    auto* zarnholt = ZarnholtBar<game::PanelZarnholt>(canvas, "PanelZarnholt", -200.0f, art::kStar);
    // Any popup or main screen in front hides the bar.
    for (const char* blocker : {"RaycastBlock", "RaycastBlockPanel"})
        if (Transform* t = canvas->transform()->Find(blocker)) zarnholt->blockPanels.emplace_back(t->gameObject());
    BuildMoreGames(canvas);
}

}  // namespace content
