#include "content/canvas/MainCanvas.h"

#include <functional>
#include <string>
#include <utility>

#include "content/canvas/CanvasArt.h"
#include "content/canvas/CanvasKit.h"
#include "content/canvas/MenuScreens.h"
#include "content/canvas/OrderScreens.h"
#include "content/canvas/StationScreens.h"
#include "content/platform/PlatformArea.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBottom.h"
#include "game/ui/PanelBuy.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/SideBars.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using game::ui::Bind;
namespace animators = engine::animators;

using namespace kit;

// Chrome ----------------------------------------------------------------------

// The selected part's name, on a plate (over the moving scene white alone
// does not read), in the bottom left corner under the left bar that shows
// the part's condition: the middle of the view stays the part's own.
void BuildTextDown(Transform* canvas) {
    GameObject* plate = TextPlate("TextDownPlate", canvas, kChrome, {20.0f, 4.0f});
    GameObject* go = Node("TextDown", canvas, {0.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 20.0f}, {820.0f, 52.0f});
    PlateText(plate, Label(go, 30, Color::White(), TextAnchor::MiddleLeft));
}

void BuildPanelLeft(Transform* canvas) {
    GameObject* go = Node("PanelLeft", canvas, {0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, -20.0f}, {172.0f, 262.0f});
    Picture(go, art::kPanel, kChrome);
    go->AddComponent<engine::Animator>()->SetController(animators::SideBar(-220.0f));
    auto* bar = go->AddComponent<game::PanelLeft>();

    GameObject* percent = Centred("Percent", go->transform(), {0.0f, 82.0f}, {144.0f, 62.0f});
    Picture(percent, art::kPill, kChromeLight)->raycastTarget = false;
    Label(Filling("Count", percent->transform()), 34, Color::White())->SetText("100%");

    IconButton("ButtonRemove", go->transform(), {0.0f, -40.0f}, {144.0f, 136.0f}, kConfirm, art::kRemove,
               Bind(bar, &game::PanelLeft::onDetach));
}

void BuildPanelRight(Transform* canvas) {
    GameObject* go = Node("PanelRight", canvas, {1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, -20.0f}, {132.0f, 372.0f});
    Picture(go, art::kPanel, kChrome);
    go->AddComponent<engine::Animator>()->SetController(animators::SideBar(180.0f));
    auto* bar = go->AddComponent<game::PanelRight>();
    const Vector2 size{106.0f, 104.0f};
    // Back's action is installed by whoever shows the bar.
    IconButton("ButtonBack", go->transform(), {0.0f, 118.0f}, size, kNavigate, art::kBack, nullptr);
    IconButton("ButtonDetached", go->transform(), {0.0f, 0.0f}, size, kWarm, art::kDetached,
               Bind(bar, &game::PanelRight::onDetached));
    IconButton("ButtonDelete", go->transform(), {0.0f, -118.0f}, size, kRefuse, art::kDelete,
               Bind(bar, &game::PanelRight::onDelete));
}

void BuildPanelRightSingle(Transform* canvas) {
    GameObject* go = Node("PanelRightSingle", canvas, {1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, -20.0f}, {132.0f, 136.0f});
    Picture(go, art::kPanel, kChrome);
    go->AddComponent<engine::Animator>()->SetController(animators::SideBar(180.0f));
    go->AddComponent<game::PanelRightSingle>();
    IconButton("Button", go->transform(), {0.0f, 0.0f}, {106.0f, 104.0f}, kNavigate, art::kExit, nullptr);
}

GameObject* Blocker(std::string name, Transform* canvas, Color color) {
    GameObject* go = Filling(std::move(name), canvas);
    Picture(go, art::kWhite, color);
    go->AddComponent<engine::CanvasGroup>();
    return go;
}

void BuildPanelBottom(Transform* canvas) {
    GameObject* go = GameObject::CreateWith<RectTransform>("PanelBottom", canvas);
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({0.0f, 100.0f});
    Picture(go, art::kWhite, kChrome);
    PopupAnimator(go);
    auto* bar = go->AddComponent<game::PanelBottom>();

    auto side = [&](std::string name, float x, std::string_view icon, std::function<void()> action) {
        GameObject* button =
            Node(std::move(name), go->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {150.0f, 76.0f});
        Picture(button, kNavigate, Color::White());
        Icon(button->transform(), icon, {0.0f, 2.0f}, 52.0f);
        Press(button, std::move(action));
        return button;
    };
    side("ButtonBack", 18.0f, art::kBack, Bind(bar, &game::PanelBottom::BottomBack));
    side("ButtonHome", 184.0f, art::kHome, Bind(bar, &game::PanelBottom::Home))->SetActive(false);
}

// A counter on the top bar: a pill with an icon at its left end.
GameObject* Counter(std::string name, Transform* bar, float x, float width, std::string_view icon) {
    GameObject* go = Node(std::move(name), bar, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {width, 54.0f});
    Picture(go, art::kPill, kChromeLight)->raycastTarget = false;
    Picture(Node("Icon", go->transform(), {0.0f, 0.5f}, kCentre, {10.0f, 0.0f}, {62.0f, 62.0f}), icon, Color::White())
        ->raycastTarget = false;
    // The figures end short of the pill's round end, clear of the next counter's icon.
    Label(Node("Count", go->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {46.0f, 0.0f}, {width - 64.0f, 50.0f}), 28,
          Color::White(), TextAnchor::MiddleRight);
    return go;
}

void BuildPanelTop(Transform* canvas) {
    GameObject* go = GameObject::CreateWith<RectTransform>("PanelTop", canvas);
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, 84.0f});
    Picture(go, art::kWhite, kChrome);
    Transform* bar = go->transform();

    // The level block is the statistics button; the bar's button tints it.
    GameObject* player = Node("Player", bar, {0.0f, 0.5f}, {0.0f, 0.5f}, {14.0f, 0.0f}, {210.0f, 58.0f});
    auto* playerBack = Picture(player, art::kPill, kChromeLight);
    Picture(Node("Star", player->transform(), {0.0f, 0.5f}, kCentre, {28.0f, 2.0f}, {78.0f, 78.0f}), art::kStar,
            Color::White())
        ->raycastTarget = false;
    Label(Node("Level", player->transform(), {0.0f, 0.5f}, kCentre, {28.0f, -1.0f}, {60.0f, 40.0f}), 26,
          Color::FromBytes(110, 55, 0));
    Label(Node("Points", player->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {70.0f, 0.0f}, {140.0f, 50.0f}), 26,
          Color::White());
    auto* statistics = go->AddComponent<engine::Button>();
    statistics->targetGraphic = playerBack;
    // The statistics screen wires itself to this button.

    Counter("Cash", bar, 232.0f, 188.0f, art::kCash);
    Counter("Coins", bar, 440.0f, 128.0f, art::kCoin);
    // A full-size target, clear of the navigation buttons and of the bar's
    // middle, where a tap opens the statistics.
    auto* coinsButton = Node("ButtonCoins", bar, {0.0f, 0.5f}, kCentre, {604.0f, 0.0f}, {64.0f, 64.0f});
    Picture(coinsButton, art::kCircle, kConfirmTint);
    Icon(coinsButton->transform(), art::kPlus, {0.0f, 0.0f}, 38.0f);
    Press(coinsButton, nullptr);  // the coin screen's issue wires it

    auto* top = go->AddComponent<game::PanelTop>();
    struct Nav {
        const char* name;
        std::string_view icon;
        void (game::PanelTop::*action)();
    };
    const Nav nav[game::PanelTop::kButtonCount] = {
        {"ButtonOptions", art::kOptions, &game::PanelTop::OnOptions},
        {"ButtonWorkshop", art::kWorkshop, &game::PanelTop::OnWorkshop},
        {"ButtonTasks", art::kTasks, &game::PanelTop::OnTasks},
        {"ButtonOrders", art::kOrders, &game::PanelTop::OnOrders},
        {"ButtonAuctions", art::kAuctions, &game::PanelTop::OnAuctions},
        {"ButtonParking", art::kParking, &game::PanelTop::OnParking},
        {"ButtonService", art::kService, &game::PanelTop::OnService},
    };
    // Their faces (the sprite's lip aside) stand 68 units tall: a finger's width.
    const Vector2 size{78.0f, 74.0f};
    const float gap = 5.0f;
    for (int i = 0; i < game::PanelTop::kButtonCount; ++i) {
        const float x = -12.0f - static_cast<float>(game::PanelTop::kButtonCount - 1 - i) * (size.x + gap);
        GameObject* button = Node(nav[i].name, bar, {1.0f, 0.5f}, {1.0f, 0.5f}, {x, 0.0f}, size);
        Picture(button, kNavigate, Color::White());
        Icon(button->transform(), nav[i].icon, {0.0f, 2.0f}, 48.0f);
        Press(button, Bind(top, nav[i].action));
        button->AddComponent<engine::EventTrigger>();
    }

    // Under the navigation's right end, clear of the middle of the car view
    // (where a group's parts stand) and of the side bars.
    GameObject* timer = Node("BonusTimer", bar, {1.0f, 0.0f}, {1.0f, 1.0f}, {-16.0f, -8.0f}, {176.0f, 54.0f});
    Picture(timer, art::kPill, kTimerTint)->raycastTarget = false;
    Icon(timer->transform(), art::kTimer, {-56.0f, 0.0f}, 40.0f)->raycastTarget = false;
    Label(Centred("Time", timer->transform(), {18.0f, 0.0f}, {110.0f, 48.0f}), 30, Color::White());
    timer->AddComponent<engine::Animator>()->SetController(animators::ShowHidePair("BonusTimerShow", "BonusTimerHide"));
}

// Popups ----------------------------------------------------------------------

void BuildPanelBuy(Transform* canvas) {
    // Low enough to stay clear of the cash and coin counters it charges, also
    // on a 21:9 window (whose canvas is only ~549 units high).
    GameObject* go = Dialog("PanelBuy", canvas, {660.0f, 400.0f});
    static_cast<RectTransform*>(go->transform())->SetPivot({0.5f, 0.575f});
    auto* buy = go->AddComponent<game::PanelBuy>();
    // Two title lines: licence names break before the car model, and long
    // equipment names wrap.
    Label(Centred("Title", go->transform(), {0.0f, 150.0f}, {560.0f, 80.0f}), 30, kInk);
    // Up to five lines: the required-level block above a long description.
    Label(Centred("Info", go->transform(), {0.0f, 8.0f}, {610.0f, 196.0f}), 24, kInkSoft);
    PriceButton("ButtonCash", go->transform(), {-142.0f, -136.0f}, kConfirm, art::kCash,
                Bind(buy, &game::PanelBuy::OnBuyCash));
    PriceButton("ButtonCoins", go->transform(), {142.0f, -136.0f}, kCoins, art::kCoin,
                Bind(buy, &game::PanelBuy::OnCoins));
    GameObject* cancel = Centred("ButtonCancel", go->transform(), {300.0f, 170.0f}, {70.0f, 70.0f});
    Picture(cancel, art::kCircle, kRefuseTint);
    Icon(cancel->transform(), art::kClose, {0.0f, 0.0f}, 40.0f);
    Press(cancel, Bind(buy, &game::PanelBuy::OnCancel));
}

void BuildPanelQuestionGift(Transform* canvas) {
    GameObject* go = Dialog("PanelQuestionGift", canvas, {620.0f, 380.0f});
    auto* gift = go->AddComponent<game::PanelQuestionGift>();
    Label(Centred("Question", go->transform(), {0.0f, 100.0f}, {560.0f, 130.0f}), 30, kInk);
    auto row = [&](std::string name, float x, std::string_view icon) {
        GameObject* r = Centred(std::move(name), go->transform(), {x, -10.0f}, {200.0f, 64.0f});
        Icon(r->transform(), icon, {-60.0f, 0.0f}, 56.0f);
        Label(Centred("Count", r->transform(), {30.0f, 0.0f}, {120.0f, 56.0f}), 30, kInk);
    };
    row("GiftCoins", -120.0f, art::kCoin);
    row("GiftCash", 120.0f, art::kCash);
    AnswerButtons(go, Bind(gift, &game::PanelQuestionGift::OnYes), Bind(gift, &game::PanelQuestionGift::OnNo), -120.0f);
}

void BuildPanelQuestion(Transform* canvas) {
    GameObject* go = Dialog("PanelQuestion", canvas, {640.0f, 340.0f});
    auto* question = go->AddComponent<game::PanelQuestion>();
    Label(Centred("Question", go->transform(), {0.0f, 52.0f}, {570.0f, 190.0f}), 32, kInk);
    AnswerButtons(go, Bind(question, &game::PanelQuestion::OnYes), Bind(question, &game::PanelQuestion::OnNo), -104.0f);
}

void BuildPanelInfo(Transform* canvas) {
    GameObject* go = Dialog("PanelInfo", canvas, {640.0f, 330.0f});
    auto* info = go->AddComponent<game::PanelInfo>();
    Label(Centred("Info", go->transform(), {0.0f, 50.0f}, {570.0f, 190.0f}), 30, kInk);
    AnswerButtons(go, Bind(info, &game::PanelInfo::onClick), nullptr, -100.0f);
}

void BuildPanelTutorial(Transform* canvas) {
    GameObject* go = Centred("PanelTutorial", canvas, {0.0f, 0.0f}, {700.0f, 340.0f});
    // The box never takes touches: the player acts on what it explains.
    Picture(go, art::kPanel, kNote)->raycastTarget = false;
    PopupAnimator(go);
    go->AddComponent<game::PanelTutorial>();
    // Six lines of explanation and two of the prompt: the longest steps need them.
    Label(Centred("Info", go->transform(), {0.0f, 45.0f}, {650.0f, 230.0f}), 26, kInk);
    Label(Centred("InfoNext", go->transform(), {0.0f, -120.0f}, {650.0f, 70.0f}), 24, kWarmInk);
}

// The tutorials' pointer. At angle 0 it points down; its pivot is its tip,
// so a turn turns it about the point it shows. Its anchor is the middle of
// its parent's bottom edge: the steps' positions are from there, so (0, 10)
// at 180 puts the tip just inside a button's bottom edge with the arrow
// under the button.
void BuildTutorialArrow(Transform* canvas) {
    GameObject* go = Node("TutorialArrow", canvas, {0.5f, 0.0f}, {0.5f, 6.0f / 120.0f}, {0.0f, 0.0f}, {64.0f, 96.0f});
    Picture(go, art::kArrow, Color::White())->raycastTarget = false;
}

// Names that mark the layer boundaries in the draw order.
constexpr std::string_view kMainBlocker = "RaycastBlockPanel";
constexpr std::string_view kBottomBar = "PanelBottom";
constexpr std::string_view kFirstLastPopup = "PanelQuestion";

}  // namespace

GameObject* BuildMainCanvas(engine::Scene& /*scene*/) {
    RegisterCanvasArt();
    GameObject* go = GameObject::CreateWith<RectTransform>(std::string(kCanvasName));
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = kReferenceResolution;
    // The canvas is at least the reference in both directions: a 4:3 window
    // gains height, a 21:9 one width, and a screen laid out for 1280 x 720
    // fits whole at every landscape shape (the top bar stretches across).
    canvas->matchMode = engine::ScreenMatchMode::Expand;
    Transform* root = go->transform();

    // Back to front.
    BuildTextDown(root);
    BuildPanelLeft(root);
    BuildPanelRight(root);
    BuildPanelRightSingle(root);
    Blocker(std::string(kMainBlocker), root, Color(0.09f, 0.12f, 0.19f, 0.92f));
    // Main screens go here (CanvasLayer::MainScreen).
    BuildPanelBottom(root);
    BuildPanelTop(root);
    Blocker("RaycastBlock", root, Color::Black());
    BuildPanelBuy(root);
    BuildPanelQuestionGift(root);
    // Further popups go here (CanvasLayer::Popup).
    BuildPanelQuestion(root);
    BuildPanelInfo(root);
    BuildPanelTutorial(root);
    BuildTutorialArrow(root);
    BuildOrderScreens(go);
    BuildServiceScreens(go);
    BuildProgressScreens(go);
    BuildWorkshopScreens(go);
    BuildStationScreens(go);
    // The promotion bars and the more-games screen, which the hub holds too.
    BuildPromotionPanels(go);
    // The options take the more-games screen as their child.
    BuildOptionsScreens(go);

    go->AddComponent<game::Interface>();
    return go;
}

void AddToCanvas(GameObject* canvas, GameObject* screen, CanvasLayer layer) {
    if (canvas == nullptr || screen == nullptr) return;
    const std::string_view before = layer == CanvasLayer::SideBar      ? kMainBlocker
                                    : layer == CanvasLayer::MainScreen ? kBottomBar
                                                                       : kFirstLastPopup;
    Transform* root = canvas->transform();
    screen->transform()->SetParent(root, false);
    if (Transform* anchor = root->Find(before)) screen->transform()->SetSiblingIndex(anchor->GetSiblingIndex());
}

}  // namespace content
