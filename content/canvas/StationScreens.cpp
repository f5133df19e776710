// The stations' screens: the station side panel on the left (the current
// action's icon under the repair tutorial's arrow, the progress, the
// finish-for-coins button), the tyre machine's pressure gauge (a dial with
// its green band, a needle, plus and minus held down) and the direct-start
// popup of three mini-games, which nothing opens.

#include "content/canvas/StationScreens.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/canvas/CanvasKit.h"
#include "content/canvas/MainCanvas.h"
#include "content/paint/Painter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/PanelMiniGames.h"
#include "game/workshop/PanelVulcanizationAir.h"
#include "game/workshop/Workshop.h"

namespace content {

using namespace kit;
using engine::RectTransform;
using game::ui::Bind;

namespace {

namespace animators = engine::animators;

// The dial's scale runs clockwise from 135 degrees (rest) over the top to
// -135; the green band is where a release counts.
std::shared_ptr<engine::Sprite> DialArt() {
    auto texture = paint::Painter::Deferred("GaugeDial", 256, 256, paint::YAxis::Up, [](paint::Painter& p) {
        using namespace paint;
        const Vector2 c{128, 128};
        p.Fill(Circle(c, 124), Color::FromBytes(40, 44, 52, 255));
        p.Fill(Circle(c, 114), Color::FromBytes(236, 238, 240, 255));
        p.Fill(Sector(c, 78, 104, game::PanelVulcanizationAir::kGoodFrom, game::PanelVulcanizationAir::kGoodTo),
               Color::FromBytes(40, 170, 70, 255));
        // Over-pressure past the band.
        p.Fill(Sector(c, 96, 104, -135, game::PanelVulcanizationAir::kGoodFrom), Color::FromBytes(210, 60, 50, 255));
        for (int i = 0; i <= 18; ++i) {
            const float a = 135.0f - 15.0f * static_cast<float>(i);
            const float inner = i % 3 == 0 ? 82.0f : 92.0f;
            p.Fill(Capsule(Polar(c, inner, a), Polar(c, 106, a), i % 3 == 0 ? 3.5f : 2.0f), paint::kInk);
        }
        p.Fill(Circle(c, 18), Color::FromBytes(60, 64, 72, 255));
    });
    return engine::Sprite::Create("GaugeDial", std::move(texture));
}

// The needle points along +x from its pivot at the left end.
std::shared_ptr<engine::Sprite> NeedleArt() {
    auto texture = paint::Painter::Deferred("GaugeNeedle", 128, 24, paint::YAxis::Up, [](paint::Painter& p) {
        using namespace paint;
        p.Fill(Polygon({{6, 6}, {122, 12}, {6, 18}}), Color::FromBytes(200, 40, 30, 255));
        p.Fill(Circle({12, 12}, 10), Color::FromBytes(60, 64, 72, 255));
    });
    return engine::Sprite::Create("GaugeNeedle", std::move(texture));
}

GameObject* Sprite(GameObject* go, std::shared_ptr<engine::Sprite> sprite) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return go;
}

void BuildPanelLeftRepair(GameObject* canvas) {
    GameObject* go =
        Node("PanelLeftRepair", canvas->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, -20.0f}, {180.0f, 384.0f});
    Picture(go, art::kPanel, kChrome);
    go->AddComponent<engine::Animator>()->SetController(animators::SideBar(-230.0f));
    auto* panel = go->AddComponent<game::PanelLeftRepair>();

    // The progress above; the action's icon, shown at its native size, a
    // little to the right of the bar's middle and below it: the repair
    // tutorial's arrow (70, 150) up from the bar's bottom middle, pointing
    // left, ends on its right part there.
    GameObject* action = Centred("ButtonRotate", go->transform(), {18.0f, -28.0f}, {140.0f, 140.0f});
    Picture(action, art::kCircle, kChromeLight)->raycastTarget = false;
    Picture(Centred("Icon", action->transform(), {0.0f, 0.0f}, {128.0f, 128.0f}), art::kWhite, Color::White())
        ->raycastTarget = false;

    GameObject* progress = Centred("Repair", go->transform(), {0.0f, 112.0f}, {152.0f, 64.0f});
    Picture(progress, art::kPill, kChromeLight)->raycastTarget = false;
    Label(Filling("Progress", progress->transform()), 36, Color::White())->SetText("0%");

    IconButton("ButtonCoinsRepair", go->transform(), {0.0f, -146.0f}, {152.0f, 88.0f}, kCoins, art::kCoin,
               Bind(panel, &game::PanelLeftRepair::onCoins));
    AddToCanvas(canvas, go, CanvasLayer::SideBar);
}

// A gauge button: pressed and released, not clicked.
void HoldButton(std::string name, Transform* parent, Vector2 position, std::string_view face, bool plus,
                std::function<void()> down, std::function<void()> up) {
    GameObject* go = Centred(std::move(name), parent, position, {112.0f, 96.0f});
    Picture(go, face, Color::White());
    GameObject* sign = Centred("Icon", go->transform(), {0.0f, 2.0f}, {44.0f, 12.0f});
    Picture(sign, art::kWhite, Color::White())->raycastTarget = false;
    if (plus)
        Picture(Centred("Bar", go->transform(), {0.0f, 2.0f}, {12.0f, 44.0f}), art::kWhite, Color::White())
            ->raycastTarget = false;
    auto* trigger = go->AddComponent<engine::EventTrigger>();
    trigger->On(engine::EventTriggerType::PointerDown).AddListener([down](engine::PointerEventData&) { down(); });
    trigger->On(engine::EventTriggerType::PointerUp).AddListener([up](engine::PointerEventData&) { up(); });
}

void BuildPanelVulcanizationAir(GameObject* canvas) {
    // Right of the machine, clear of the close bar at the right edge.
    GameObject* go =
        Node("PanelVulcanizationAir", canvas->transform(), {0.72f, 0.47f}, kCentre, {0.0f, 0.0f}, {330.0f, 440.0f});
    Picture(go, art::kPanel, kChrome);
    PopupAnimator(go);
    auto* gauge = go->AddComponent<game::PanelVulcanizationAir>();

    GameObject* bar = Sprite(Centred("Bar", go->transform(), {0.0f, 70.0f}, {280.0f, 280.0f}), DialArt());
    GameObject* needle =
        Node("Arrow", bar->transform(), kCentre, {12.0f / 128.0f, 0.5f}, {0.0f, 0.0f}, {128.0f, 24.0f});
    Sprite(needle, NeedleArt());

    HoldButton("ButtonMinus", go->transform(), {-72.0f, -146.0f}, kRefuse, false,
               Bind(gauge, &game::PanelVulcanizationAir::onDownMinus),
               Bind(gauge, &game::PanelVulcanizationAir::onUpMinus));
    HoldButton("ButtonPlus", go->transform(), {72.0f, -146.0f}, kConfirm, true,
               Bind(gauge, &game::PanelVulcanizationAir::onDownPlus),
               Bind(gauge, &game::PanelVulcanizationAir::onUpPlus));
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

void BuildPanelMiniGames(GameObject* canvas) {
    GameObject* go = Dialog("PanelMiniGames", canvas->transform(), {640.0f, 300.0f});
    go->AddComponent<game::PanelMiniGames>();
    // The scene binds the buttons with the games' pivots (BindMiniGames).
    const std::pair<const char*, const char*> buttons[] = {
        {"ButtonComputer", "SetComputer"}, {"ButtonFanBelt", "SetRolls"}, {"ButtonAirConditioning", "UseSpray"}};
    float x = -200.0f;
    for (const auto& [name, icon] : buttons) {
        GameObject* button = Centred(name, go->transform(), {x, 0.0f}, {170.0f, 170.0f});
        Picture(button, kNavigate, Color::White());
        auto* image =
            Picture(Centred("Icon", button->transform(), {0.0f, 0.0f}, {128.0f, 128.0f}), art::kWhite, Color::White());
        image->sprite = engine::Resources::Load<engine::Sprite>(std::string("Textures/Icons/") + icon);
        image->raycastTarget = false;
        Press(button, nullptr);
        x += 200.0f;
    }
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

}  // namespace

void BuildStationScreens(GameObject* canvas) {
    BuildPanelLeftRepair(canvas);
    BuildPanelVulcanizationAir(canvas);
    BuildPanelMiniGames(canvas);
}

void BindMiniGames(GameObject* canvas, game::Workshop* workshop, Transform* computer, Transform* fanBelt,
                   Transform* airConditioning) {
    if (canvas == nullptr) return;
    Transform* popup = canvas->transform()->Find("PanelMiniGames");
    auto* panel = popup != nullptr ? popup->gameObject()->GetComponent<game::PanelMiniGames>() : nullptr;
    if (panel == nullptr) return;
    panel->mWorkshop = workshop;
    const engine::Ref<game::PanelMiniGames> ref(panel);
    const auto bind = [&](const char* button, void (game::PanelMiniGames::*start)(Transform*), Transform* pivot) {
        Transform* t = popup->Find(button);
        auto* press = t != nullptr ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (press == nullptr) return;
        const engine::Ref<Transform> at(pivot);
        press->onClick.AddListener([ref, start, at] {
            if (game::PanelMiniGames* p = ref.Get()) (p->*start)(at.Get());
        });
    };
    bind("ButtonComputer", &game::PanelMiniGames::StartComputerGame, computer);
    bind("ButtonFanBelt", &game::PanelMiniGames::StartFanBeltGame, fanBelt);
    bind("ButtonAirConditioning", &game::PanelMiniGames::StartAirConditioning, airConditioning);
}

}  // namespace content
