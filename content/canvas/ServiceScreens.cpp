// The service-flow screens: the service screen with its part tiles, the
// detached-parts panel with its tiles and the another-part-first dialog,
// the replacement picker with its rows, the missing-part dialog with its two
// offers, and the end-of-order summary.

#include <memory>
#include <string>

#include "content/canvas/CanvasKit.h"
#include "content/canvas/MainCanvas.h"
#include "content/canvas/OrderScreens.h"
#include "content/icons/Icons.h"
#include "content/units/UnitPictures.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelReplace.h"
#include "game/orders/PanelService.h"
#include "game/ui/UiUtil.h"

namespace content {

using namespace kit;
using engine::RectTransform;
using game::ui::Bind;

namespace {

// Darker than the white sheets of other screens, so text placed straight on it takes the light
// colour below.
constexpr Color kSheet{0.14f, 0.19f, 0.3f, 0.98f};
constexpr Color kLight{0.92f, 0.95f, 1.0f, 1.0f};

// An unchecked cast; pass it objects that were created with a RectTransform.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// A path already in the registry is left alone, so repeated registration keeps the first builder.
// The lambda copies the builder into each Prefab instead of moving it out, so the factory stays
// usable after its first run.
void RegisterPrefab(std::string_view path, std::function<GameObject*()> build) {
    if (engine::Resources::Contains(path)) return;
    engine::Resources::RegisterFactory(path, [build = std::move(build)]() -> std::shared_ptr<engine::Asset> {
        return std::make_shared<engine::Prefab>(build);
    });
}

// A part tile: a coloured card with the part's name above its picture.
GameObject* PartCard(const char* name, Vector2 size, const char* label) {
    // Shared body of three templates, which differ in size, component and the name of the text
    // child. The caller passes that name because its component looks the text up by it, as Name or
    // as Text.
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    Rect(go)->SetSizeDelta(size);
    Picture(go, art::kPanel, Color::White());
    // The button is made without an action, as the card does not yet stand for a part.
    Press(go, nullptr);
    // The name sits on a white band, readable whatever colour the card takes.
    GameObject* band =
        Node("Band", go->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -6.0f}, {size.x - 12.0f, 58.0f});
    Picture(band, art::kPill, Color::White())->raycastTarget = false;
    // A sibling of the band, not its child, with the same top position and height. It is 8
    // narrower, which leaves 4 between the text box and the band's edge at each side.
    Label(Node(label, go->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -6.0f}, {size.x - 20.0f, 58.0f}), 21, kInk);
    // The picture stays below the band, so its corner marks (a premium star)
    // never stand over a name of two lines.
    const float bandBottom = size.y * 0.5f - 64.0f;
    // Heights count from the card's centre. A card of 188 has its band limit at 94 - 64 = 30,
    // leaving min(112, 30 + 94 - 14) = 110 for the picture. A card of 196 has the limit at 34 and
    // reaches the full 112.
    const float picture = std::min(112.0f, bandBottom + size.y * 0.5f - 14.0f);
    // The centre lies 8 plus half the picture below the band limit. For the card of 188 this is 30
    // - 8 - 55 = -33, so the picture spans 22 to -88 and ends 6 above the card's lower edge.
    Picture(Centred("Icon", go->transform(), {0.0f, bandBottom - 8.0f - picture * 0.5f}, {picture, picture}),
            art::kWhite, Color::White())
        ->raycastTarget = false;
    return go;
}

// At 188 high it is the lowest of the three cards, because the service screen's list is 196 high.
GameObject* ServiceTile() {
    GameObject* go = PartCard("ServiceItem", {176.0f, 188.0f}, "Name");
    go->AddComponent<game::ServiceItem>();
    return go;
}

// 196 high, to fit the 220 of the detached-parts list.
GameObject* DetachedTile() {
    GameObject* go = PartCard("DetachedItem", {176.0f, 196.0f}, "Name");
    go->AddComponent<game::DetachedItem>();
    return go;
}

// Wider than the other tiles: the guided tutorial's arrow ends on a
// candidate's right part, 120 right of its bottom middle.
GameObject* CandidateRow() {
    // Half of 270 is 135, so a point 120 right of the middle still lies on the card. At the 176 of
    // the other tiles it would fall outside, 32 past the edge.
    GameObject* go = PartCard("UnitItem", {270.0f, 196.0f}, "Text");
    go->AddComponent<game::UnitItem>();
    return go;
}

// One offer of the missing-part dialog: name, picture, cash price and coins.
void OfferParts(GameObject* go) {
    // Fills an object the caller has already created and sized, so the dialog's fixed offers and
    // the loadable template stay identical. The positions below assume kOfferSize and do not scale
    // with another size.
    Picture(go, art::kPanel, Color::White());
    Press(go, nullptr);
    go->AddComponent<game::ChooseItem>();
    Transform* t = go->transform();
    // Two lines of name fit above the picture (a long name in Japanese wraps).
    Label(Centred("Name", t, {0.0f, 92.0f}, {284.0f, 60.0f}), 22, kInk);
    // The picture spans 48 to -60. The name above ends at 62 and the price line below starts at
    // -72, so a taller picture would run into one of them.
    Picture(Centred("Icon", t, {0.0f, -6.0f}, {108.0f, 108.0f}), art::kWhite, Color::White())->raycastTarget = false;
    Label(Centred("Price", t, {-50.0f, -94.0f}, {170.0f, 44.0f}), 30, kInk);
    // The coin price is the text of this object and the coin picture is its child, so switching
    // Coins off removes both together.
    GameObject* coins = Centred("Coins", t, {96.0f, -94.0f}, {80.0f, 44.0f});
    Label(coins, 30, Color(0.5f, 0.3f, 0.0f, 1.0f), TextAnchor::MiddleLeft);
    // Anchored to the text's left edge with its own right edge as pivot, so the coin stands 2 left
    // of the number.
    Picture(Node("Coin", coins->transform(), {0.0f, 0.5f}, {1.0f, 0.5f}, {-2.0f, 0.0f}, {36.0f, 36.0f}), art::kCoin,
            Color::White())
        ->raycastTarget = false;
}

// Used by the fixed offers and the template alike; a change also needs the positions in OfferParts
// checked.
constexpr Vector2 kOfferSize{300.0f, 250.0f};

GameObject* Offer(const char* name, Transform* parent, Vector2 position) {
    GameObject* go = Centred(name, parent, position, kOfferSize);
    OfferParts(go);
    return go;
}

// Has no parent and sets its size directly, where Offer is placed inside the dialog. No click is
// bound here, so whoever instantiates it has to do that.
GameObject* ChooseTemplate() {
    GameObject* go = GameObject::CreateWith<RectTransform>("ChooseItem");
    Rect(go)->SetSizeDelta(kOfferSize);
    OfferParts(go);
    return go;
}

// A round close button at the top right corner of a dialog.
engine::Button* CloseButton(const char* name, GameObject* dialog, Vector2 position, std::function<void()> action) {
    GameObject* go = Centred(name, dialog->transform(), position, {70.0f, 70.0f});
    Picture(go, art::kCircle, kRefuseTint);
    Icon(go->transform(), art::kClose, {0.0f, 0.0f}, 40.0f);
    return Press(go, std::move(action));
}

// Service screen ------------------------------------------------------------------

void BuildPanelService(GameObject* canvas) {
    GameObject* go = GameObject::CreateWith<RectTransform>("PanelService", canvas->transform());
    // With all edges stretched, the offsets below are margins that leave 112 free at the bottom
    // and 96 at the top for the two bars.
    Rect(go)->Stretch();
    Rect(go)->SetOffsets({24.0f, 112.0f}, {-24.0f, -96.0f});
    Picture(go, art::kPanel, kSheet);
    PopupAnimator(go);
    // Added before the buttons, since each of them binds to this component.
    auto* screen = go->AddComponent<game::PanelService>();
    Transform* s = go->transform();

    // Who ordered: the client's portrait, or the auction car's picture.
    Picture(Centred("Client", s, {-500.0f, 170.0f}, {150.0f, 150.0f}), art::kCircle, Color::White())->raycastTarget =
        false;
    // Shares its place with the portrait, so one of the two should show at a time. The node is
    // left empty here and carries no picture of its own.
    Centred("Car", s, {-470.0f, 170.0f}, {240.0f, 130.0f});
    // Sits over the lower right corner of the portrait, which ends at -425 across and 95 down, so
    // it has to be created after it to belong on top.
    Picture(Centred("PremiumKorvan", s, {-410.0f, 112.0f}, {64.0f, 64.0f}), art::kStar, Color::White())->raycastTarget =
        false;

    GameObject* condition = Centred("Condition", s, {-165.0f, 170.0f}, {170.0f, 90.0f});
    Picture(condition, art::kPill, kChromeLight)->raycastTarget = false;
    Label(Centred("Percent", condition->transform(), {0.0f, 0.0f}, {160.0f, 70.0f}), 40, Color::White());

    // The pay box reaches right from its place, clear of the condition at its left.
    GameObject* others = Centred("Others", s, {90.0f, 170.0f}, {560.0f, 90.0f});
    Transform* o = others->transform();
    GameObject* cashBox = Centred("CashBox", o, {20.0f, 0.0f}, {220.0f, 72.0f});
    Picture(cashBox, art::kPill, kChromeLight)->raycastTarget = false;
    Icon(cashBox->transform(), art::kCash, {-82.0f, 0.0f}, 56.0f)->raycastTarget = false;
    // The amount is a child of Others beside the pill, not inside it, so its path is Others/Cash.
    // The counts of the other two pills are children of their pills.
    Label(Centred("Cash", o, {40.0f, 0.0f}, {150.0f, 60.0f}), 32, Color::White(), TextAnchor::MiddleRight);
    GameObject* points = Centred("Points", o, {254.0f, 0.0f}, {160.0f, 72.0f});
    Picture(points, art::kPill, kChromeLight)->raycastTarget = false;
    Icon(points->transform(), art::kStar, {-58.0f, 0.0f}, 56.0f)->raycastTarget = false;
    // Moved 20 right of the pill's centre to leave room for the star at its left end.
    Label(Centred("Count", points->transform(), {20.0f, 0.0f}, {110.0f, 60.0f}), 32, Color::White());
    GameObject* bonus = Centred("BonusTime", o, {430.0f, 0.0f}, {150.0f, 72.0f});
    Picture(bonus, art::kPill, kTimerTint)->raycastTarget = false;
    Icon(bonus->transform(), art::kTimer, {-46.0f, 0.0f}, 44.0f)->raycastTarget = false;
    Label(Centred("Count", bonus->transform(), {18.0f, 0.0f}, {100.0f, 60.0f}), 30, Color::White());

    // One button per part group, named like the group.
    GameObject* services = Centred("Services", s, {-70.0f, 40.0f}, {1000.0f, 110.0f});
    // The name serves twice, as the button's object name and as the end of its icon path, so it
    // must match both the game code's lookup and the registered picture.
    struct Group {
        const char* name;
        void (game::PanelService::*action)();
    };
    const Group groups[] = {
        {"Chassis", &game::PanelService::OnChassis}, {"Engine", &game::PanelService::OnEngine},
        {"Wheel", &game::PanelService::OnWheel},     {"Light", &game::PanelService::OnLight},
        {"Window", &game::PanelService::OnWindow},   {"Dashboard", &game::PanelService::OnDashboard}};
    // Six buttons at a step of 168 run from -420 to 420 and so lie centred on the row. Each is 150
    // wide, which leaves gaps of 18. Another group would need a new start value and a smaller
    // step, as the outer edges at 495 nearly fill the row's half width of 500.
    float x = -420.0f;
    for (const Group& g : groups) {
        GameObject* button = Centred(g.name, services->transform(), {x, 0.0f}, {150.0f, 100.0f});
        auto* frame = Picture(button, art::kWhite, Color::White());
        // The frame is loaded while the screen is being built, so its path must be in the registry
        // by then. The same goes for the group icon below.
        frame->sprite = engine::Resources::Load<engine::Sprite>("Textures/Icons/ServiceGroupFrame");
        frame->type = engine::ImageType::Sliced;
        auto* icon = Picture(Centred("Icon", button->transform(), {-26.0f, 0.0f}, {72.0f, 72.0f}), "", Color::White());
        icon->sprite = engine::Resources::Load<engine::Sprite>(std::string("Textures/Icons/Service_") + g.name);
        // The icon box is square; keeping the aspect stops a picture of another shape from being
        // stretched.
        icon->preserveAspect = true;
        // Touches on the icon reach the button beneath it.
        icon->raycastTarget = false;
        Label(Centred("Count", button->transform(), {42.0f, 0.0f}, {56.0f, 60.0f}), 40, Color::White());
        Press(button, Bind(screen, g.action));
        x += 168.0f;
    }
    GameObject* coins = Centred("Coins", s, {520.0f, 40.0f}, {150.0f, 100.0f});
    Picture(coins, kCoins, Color::White());
    Icon(coins->transform(), art::kCoin, {0.0f, 0.0f}, 70.0f);
    // Press returns the button and DisabledLook works on it, so the two are nested in this order.
    DisabledLook(Press(coins, Bind(screen, &game::PanelService::onCoins)));

    // The complaint between the group buttons and the tiles, clear of both.
    Label(Centred("Info", s, {0.0f, -33.0f}, {1100.0f, 42.0f}), 28, kLight);
    // At 196 high the view holds a tile of 188 with 8 to spare; a taller tile needs a taller view
    // here.
    const ScrollList list = Scroller("Items", s, {0.0f, -150.0f}, {1180.0f, 196.0f}, {0.5f, 0.5f}, true);
    RowLayout(list.content, true, 16.0f, 2);
    AddToCanvas(canvas, go, CanvasLayer::MainScreen);
}

// Detached parts -------------------------------------------------------------------

// An action button of the detached-parts panel: a coloured face with its icon.
void Action(const char* name, GameObject* panel, Vector2 position, std::string_view face, std::string_view icon,
            std::function<void()> action) {
    // Each action gets the disabled look, because an action may not apply to the part that is
    // selected.
    DisabledLook(IconButton(name, panel->transform(), position, {180.0f, 96.0f}, face, icon, std::move(action)));
}

void BuildPanelDetached(GameObject* canvas) {
    GameObject* go = Dialog("PanelDetached", canvas->transform(), {1100.0f, 430.0f});
    go->GetComponent<engine::Image>()->color = Color(0.8f, 0.86f, 0.95f, 1.0f);
    // Must exist before the five buttons below, which all bind to it.
    auto* panel = go->AddComponent<game::PanelDetached>();
    const ScrollList list = Scroller("Items", go->transform(), {0.0f, 70.0f}, {1040.0f, 220.0f}, {0.0f, 0.5f}, true);
    RowLayout(list.content, true, 14.0f, 4);
    // The three plain actions stand 210 apart at 180 wide, leaving gaps of 30. The paid one is set
    // off further to the right, with a gap of 60.
    Action("Attach", go, {-330.0f, -140.0f}, kConfirm, art::kCheck, Bind(panel, &game::PanelDetached::OnAttach));
    Action("Replace", go, {-120.0f, -140.0f}, kNavigate, art::kReplace, Bind(panel, &game::PanelDetached::OnReplace));
    Action("Repair", go, {90.0f, -140.0f}, kWarm, art::kService, Bind(panel, &game::PanelDetached::OnRepair));
    // Put together by hand instead of through Action, because its face carries two icons side by
    // side.
    GameObject* all = Centred("AttachAll", go->transform(), {330.0f, -140.0f}, {180.0f, 96.0f});
    Picture(all, kCoins, Color::White());
    Icon(all->transform(), art::kCoin, {-40.0f, 0.0f}, 60.0f);
    // Given a name of its own, so the check mark can be told from the coin icon beside it.
    Icon(all->transform(), art::kCheck, {36.0f, 0.0f}, 52.0f)->gameObject()->SetName("Check");
    DisabledLook(Press(all, Bind(panel, &game::PanelDetached::onCoins)));
    CloseButton("Cancel", go, {520.0f, 185.0f}, Bind(panel, &game::PanelDetached::OnCancel));
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

void BuildPanelAttachDetach(GameObject* canvas) {
    GameObject* go = Dialog("PanelAttachDetach", canvas->transform(), {640.0f, 420.0f});
    auto* dialog = go->AddComponent<game::PanelAttachDetach>();
    Label(Centred("Info", go->transform(), {0.0f, 120.0f}, {580.0f, 120.0f}), 28, kInk);
    Picture(Centred("Icon", go->transform(), {0.0f, -10.0f}, {128.0f, 128.0f}), art::kWhite, Color::White())
        ->raycastTarget = false;
    // Passes both answers, so the dialog can be accepted or refused.
    AnswerButtons(go, Bind(dialog, &game::PanelAttachDetach::OnAccept),
                  Bind(dialog, &game::PanelAttachDetach::OnCancel), -150.0f);
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

// Replacement and missing parts ---------------------------------------------------

void BuildPanelReplace(GameObject* canvas) {
    // 100 lower than the detached-parts dialog, as it has no row of action buttons under the list.
    // The list has the same height, for cards that are also 196 high.
    GameObject* go = Dialog("PanelReplace", canvas->transform(), {1100.0f, 330.0f});
    go->GetComponent<engine::Image>()->color = Color(0.8f, 0.86f, 0.95f, 1.0f);
    auto* picker = go->AddComponent<game::PanelReplace>();
    const ScrollList list = Scroller("Items", go->transform(), {0.0f, -10.0f}, {1000.0f, 220.0f}, {0.5f, 0.5f}, true);
    RowLayout(list.content, true, 14.0f, 4);
    CloseButton("Cancel", go, {520.0f, 135.0f}, Bind(picker, &game::PanelReplace::OnCancel));
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

// The two offers are fixed children, not rows loaded into a list. A click on an offer goes to that
// offer's ChooseItem, while the three buttons go to the dialog.
void BuildPanelMissingChoose(GameObject* canvas) {
    GameObject* go = Dialog("PanelMissingChoose", canvas->transform(), {760.0f, 480.0f});
    go->GetComponent<engine::Image>()->color = Color(0.8f, 0.86f, 0.95f, 1.0f);
    auto* dialog = go->AddComponent<game::PanelMissingChoose>();
    GameObject* items = Centred("Items", go->transform(), {0.0f, 60.0f}, {700.0f, 260.0f});
    // Placed 170 either side of the middle. At 300 wide each, the offers leave 40 between them and
    // end at 320, inside the 350 of the holder.
    for (auto [name, x] : {std::pair{"ChooseItemGreen", -170.0f}, std::pair{"ChooseItemYellow", 170.0f}}) {
        GameObject* offer = Offer(name, items->transform(), {x, 0.0f});
        auto* chooser = offer->GetComponent<game::ChooseItem>();
        // OfferParts made the button without an action, so the click is attached here. Both
        // lookups depend on the components it added.
        offer->GetComponent<engine::Button>()->onClick.AddListener(Bind(chooser, &game::ChooseItem::OnClick));
    }
    // PriceButton supplies a Count child, which is switched off because each offer already shows
    // its own prices. The child has to exist, as the result of Find is used unchecked.
    PriceButton("ButtonCash", go->transform(), {-142.0f, -160.0f}, kConfirm, art::kCash,
                Bind(dialog, &game::PanelMissingChoose::onCash))
        ->transform()
        ->Find("Count")
        ->gameObject()
        ->SetActive(false);
    PriceButton("ButtonCoins", go->transform(), {142.0f, -160.0f}, kCoins, art::kCoin,
                Bind(dialog, &game::PanelMissingChoose::onCoins))
        ->transform()
        ->Find("Count")
        ->gameObject()
        ->SetActive(false);
    // The name differs from the Cancel of the other two dialogs, so the lookups for this one
    // differ too.
    CloseButton("ButtonCancel", go, {350.0f, 210.0f}, Bind(dialog, &game::PanelMissingChoose::onCancel));
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

// End-of-order summary ------------------------------------------------------------

// A summary line: the label at the left, its number (child "Count") at the right.
void SummaryLine(const char* name, GameObject* dialog, float y, int size, Color color) {
    // The lines run from -120 to 380 and keep clear of the car and points column, which ends at
    // -150. The label and the number are separate texts, so the number can change without the
    // label being written again.
    GameObject* go = Centred(name, dialog->transform(), {130.0f, y}, {500.0f, 44.0f});
    Label(go, size, color, TextAnchor::MiddleLeft);
    // Anchored and pivoted at the right end, so the numbers of all lines finish in one column
    // whatever their length.
    Label(Node("Count", go->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {220.0f, 44.0f}), size, color,
          TextAnchor::MiddleRight);
}

void BuildPanelEndOrder(GameObject* canvas) {
    GameObject* go = Dialog("PanelEndOrder", canvas->transform(), {820.0f, 600.0f});
    auto* summary = go->AddComponent<game::PanelEndOrder>();
    Transform* t = go->transform();
    Label(Centred("Title", t, {0.0f, 250.0f}, {760.0f, 60.0f}), 38, kInk);
    // An empty holder with no picture of its own at this stage.
    Centred("Car", t, {-260.0f, 120.0f}, {220.0f, 120.0f});
    GameObject* points = Centred("Points", t, {-260.0f, 10.0f}, {170.0f, 64.0f});
    Picture(points, art::kPill, kChromeLight)->raycastTarget = false;
    Icon(points->transform(), art::kStar, {-62.0f, 0.0f}, 60.0f)->raycastTarget = false;
    Label(Centred("Count", points->transform(), {20.0f, 0.0f}, {120.0f, 56.0f}), 32, Color::White());
    SummaryLine("Service", go, 160.0f, 28, kInk);
    // Shares its row with Service, so show one of the two at a time; both together would print
    // over each other.
    SummaryLine("Costs", go, 160.0f, 28, kInk);
    SummaryLine("Sale", go, 112.0f, 28, kInk);
    SummaryLine("Profit", go, 64.0f, 28, kInk);
    // A plain text without a number child, unlike the lines around it. It stands as a heading over
    // the two bonus lines.
    Label(Centred("Bonus", t, {130.0f, 4.0f}, {500.0f, 44.0f}), 28, kInkSoft, TextAnchor::MiddleLeft);
    // Top to bottom in the order the lines count; an auction car has no time bonus.
    SummaryLine("BonusWorkshop", go, -44.0f, 26, kInk);
    SummaryLine("BonusTime", go, -92.0f, 26, kInk);
    // Larger type, and 68 below the line before it where the bonus lines stand 48 apart, which
    // sets the sum off from its parts.
    SummaryLine("Total", go, -160.0f, 34, kInk);
    // Must follow the line that creates Total, because the result of Find is used unchecked. The
    // pulse sits on the whole line, so label and number move together.
    go->transform()->Find("Total")->gameObject()->AddComponent<engine::Animator>()->SetController(
        engine::animators::Pulse("CashSize"));
    // Spans -202 to -288, below the total's lower edge at -182 and inside the dialog's half height
    // of 300.
    GameObject* ok = Centred("ButtonOk", t, {0.0f, -245.0f}, {210.0f, 86.0f});
    Picture(ok, kConfirm, Color::White());
    Icon(ok->transform(), art::kCheck, {0.0f, 2.0f}, 53.0f);
    Press(ok, Bind(summary, &game::PanelEndOrder::onAccept));
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

}  // namespace

// The paths are the keys by which the rows are loaded, and each template is built by its function
// when a Prefab is instantiated, not here.
void RegisterServiceRows() {
    RegisterPrefab("Prefabs/UI/ServiceItem", ServiceTile);
    RegisterPrefab("Prefabs/UI/DetachedItem", DetachedTile);
    RegisterPrefab("Prefabs/UI/UnitItem", CandidateRow);
    RegisterPrefab("Prefabs/UI/ChooseItem", ChooseTemplate);
}

// Registers content and builds no screen, so it can run before a canvas exists. The calls overlap
// with the builders, which register their rows again; the path check in RegisterPrefab makes that
// harmless.
void RegisterOrderScreenContent() {
    // The client portraits and car pictures the service screen and the
    // summary show come with the order list's content.
    RegisterOrderContent();
    RegisterUnitPictures();
    RegisterIcons();
    RegisterServiceRows();
    RegisterProgressRows();
}

// Registers just the rows. The service screen loads its frame and group icons while it is being
// built, so the icons must have been registered before this is called.
void BuildServiceScreens(GameObject* canvas) {
    RegisterServiceRows();
    BuildPanelService(canvas);
    BuildPanelDetached(canvas);
    BuildPanelAttachDetach(canvas);
    BuildPanelReplace(canvas);
    BuildPanelMissingChoose(canvas);
    BuildPanelEndOrder(canvas);
}

}  // namespace content
