/*
 * Builds a canvas with three separate areas, each placed from its own corner of the screen: a list
 * of loading texts, a strip of pictures cut by a mask, and a progress bar with a dial. BuildCanvas
 * puts every child in place through one helper that takes anchor, pivot, position and size, and
 * the areas share one white panel sprite that each Image tints. After the build only LoadingLoop
 * changes anything: it sits on the canvas object and sets the fill of the bar and the dial on each
 * update. It holds plain pointers to those two images, so they have to exist for as long as it
 * runs.
 */
#include "content/demo/DemoCanvas.h"

#include <array>

#include "content/paint/Painter.h"
#include "content/units/UnitPictures.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace content::demo {

using namespace engine;

namespace {

// Fills the progress bar and the dial over and over, as a loading screen would.
class LoadingLoop final : public Behaviour {
    BH_COMPONENT(LoadingLoop)

public:
    Image* bar = nullptr;
    Image* dial = nullptr;
    void Update() override {
        // A quarter a second makes one round last 4 seconds. Repeat wraps the value back to the
        // start of 0 to 1, and scaling by the frame time keeps the speed the same at any frame
        // rate.
        mT = math::Repeat(mT + Time::DeltaTime() * 0.25f, 1.0f);
        // The bar runs from 0.15 to 1 and so is never empty, while the dial starts from 0: at mT =
        // 0.5 they show 0.575 and 0.5. Either pointer may be left null.
        if (bar != nullptr) bar->SetFillAmount(0.15f + 0.85f * mT);
        if (dial != nullptr) dial->SetFillAmount(mT);
    }

private:
    // Starts part way, so the first frames already show a partly filled bar and dial.
    float mT = 0.35f;
};

// A child placed by anchors (fractions of the parent), pivot, position and size.
RectTransform* Place(Transform* parent, const char* name, Vector2 anchor, Vector2 pivot, Vector2 position,
                     Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Both anchors are the same point, so the parent's size doesn't stretch the child and the size
    // delta is its full size. Positions count from that point with y upwards: {-16, -16} at anchor
    // {1, 1} is 16 in from the right and 16 down from the top.
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

std::shared_ptr<Sprite> RoundedPanel() {
    // 64 pixels with 20-pixel corners, sliced so it stretches to any size.
    paint::Painter p(64, 64);
    // The shape keeps one pixel free at the edge for smoothing. Its corners end at 1 + 18 = 19
    // pixels, inside the 20 pixel border given to the sprite below, so slicing stretches only
    // straight parts. It is white so that the Image's colour decides how it looks.
    p.Fill(paint::Box({32, 32}, {31, 31}, 18.0f), Color(1, 1, 1, 1));
    auto texture = p.ToTexture("Demo/Panel");
    return std::make_shared<Sprite>("Demo/Panel", texture, Rect{0, 0, 64, 64}, Vector2(0.5f), Vector4(20.0f), 100.0f);
}

// White like the panel, to be tinted by the Image that uses it.
std::shared_ptr<Sprite> Disc() {
    paint::Painter p(64, 64);
    p.Fill(paint::Circle({32, 32}, 31.0f), Color(1, 1, 1, 1));
    return Sprite::Create("Demo/Disc", p.ToTexture("Demo/Disc"));
}

// Hangs from the parent's top left corner, so a y further below zero is further down.
Text* Label(Transform* parent, const char* name, Vector2 position, Vector2 size, const char* text, int fontSize,
            Color color, TextAnchor alignment = TextAnchor::MiddleLeft) {
    auto* label = Place(parent, name, {0, 1}, {0, 1}, position, size)->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

// "Loading..." as the game says it in each of its languages.
constexpr std::array<std::pair<const char*, const char*>, 9> kLoading{{
    {"English", "Loading..."},
    {"Deutsch", "Wird geladen... Größe"},
    {"Français", "Chargement... à bientôt, garçon"},
    {"Italiano", "Caricamento... perché è così"},
    {"Polski", "Ładowanie... zażółć gęślą jaźń"},
    {"Español", "¿Cargando...? ¡Ya casi!"},
    {"Русский", "Загрузка... Подождите"},
    {"中文", "正在加载……请稍候。"},
    {"日本語", "読み込み中…お待ちください。"},
}};

}  // namespace

void BuildCanvas() {
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    // The sizes and positions below are in units of this 1280 x 720 layout. The 0.5 weighs width
    // and height equally when the screen has another shape.
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    Transform* top = root->transform();

    const auto panelSprite = RoundedPanel();
    RectTransform* panel = Place(top, "Languages", {1, 1}, {1, 1}, {-16, -16}, {450, 430});
    auto* panelImage = panel->gameObject()->AddComponent<Image>();
    panelImage->sprite = panelSprite;
    panelImage->type = ImageType::Sliced;
    panelImage->color = Color(0.05f, 0.07f, 0.1f, 0.78f);
    Label(panel, "Title", {20, -14}, {410, 40}, "Bolthaven", 30, Color(1.0f, 0.8f, 0.3f));
    // Nine rows of 40 start here, so the last is at -378 and ends at -414, inside the panel's 430.
    // A tenth would need a taller panel.
    float y = -58.0f;
    for (const auto& [language, text] : kLoading) {
        Label(panel, language, {20, y}, {120, 36}, language, 18, Color(0.6f, 0.75f, 0.9f));
        Label(panel, text, {140, y}, {300, 36}, text, 20, Color::White());
        y -= 40.0f;
    }

    // A masked strip of part pictures, cut at its edges like a scroll view.
    RectTransform* strip = Place(top, "Parts", {0, 0}, {0, 0}, {24, 24}, {420, 150});
    auto* stripImage = strip->gameObject()->AddComponent<Image>();
    stripImage->sprite = panelSprite;
    stripImage->type = ImageType::Sliced;
    stripImage->color = Color(0.05f, 0.07f, 0.1f, 0.78f);
    // 12 in from each side of the strip: 420 - 24 = 396 and 150 - 24 = 126.
    RectTransform* viewport = Place(strip, "Viewport", {0, 0}, {0, 0}, {12, 12}, {396, 126});
    // The Image added next gives the mask its shape. It cuts the pictures but isn't drawn itself,
    // so the strip's panel shows behind them.
    viewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    viewport->gameObject()->AddComponent<Image>();
    const std::array<const char*, 5> parts{"Kolo", "Akumulator", "Tarcza", "Turbo", "Chlodnica"};
    float x = -40.0f;  // the first picture starts under the left edge
    for (const char* name : parts) {
        // Each step of 110 is less than the 120 of a picture, so neighbouring boxes overlap by 10.
        // The fourth runs from 290 to 410 and is cut at the viewport's right edge, 396.
        auto* picture = Place(viewport, name, {0, 0}, {0, 0}, {x, 3}, {120, 120})->gameObject()->AddComponent<Image>();
        picture->sprite = Sprite::Create(name, DrawUnitPicture(name));
        picture->preserveAspect = true;
        x += 110.0f;
    }

    // Progress: a filled bar and a radial dial, driven by a loop.
    const auto disc = Disc();
    RectTransform* progress = Place(top, "Progress", {0, 1}, {0, 1}, {24, -24}, {440, 70});
    auto* back = progress->gameObject()->AddComponent<Image>();
    back->sprite = panelSprite;
    back->type = ImageType::Sliced;
    back->color = Color(0.05f, 0.07f, 0.1f, 0.78f);
    auto* barBack =
        Place(progress, "Track", {0, 0.5f}, {0, 0.5f}, {16, 0}, {330, 18})->gameObject()->AddComponent<Image>();
    barBack->color = Color(0.2f, 0.22f, 0.26f);
    // The same place and size as Track, so the part not yet filled shows the track's colour.
    auto* bar = Place(progress, "Bar", {0, 0.5f}, {0, 0.5f}, {16, 0}, {330, 18})->gameObject()->AddComponent<Image>();
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->color = Color(1.0f, 0.65f, 0.15f);
    auto* dial = Place(progress, "Dial", {1, 0.5f}, {1, 0.5f}, {-16, 0}, {54, 54})->gameObject()->AddComponent<Image>();
    dial->sprite = disc;
    dial->type = ImageType::Filled;
    dial->fillMethod = FillMethod::Radial360;
    dial->fillOrigin = 2;
    dial->color = Color(0.35f, 0.8f, 1.0f);
    // The pointers can only be set once the component exists, which is why Update tests them for
    // null.
    auto* loop = root->AddComponent<LoadingLoop>();
    loop->bar = bar;
    loop->dial = dial;
}

}  // namespace content::demo
