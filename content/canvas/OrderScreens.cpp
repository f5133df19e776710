/*
 * Builds the screens for orders, parking and auctions, together with the dialogs for taking an
 * order and for bidding, and registers the row cards that fill the lists. BuildOrderScreens
 * registers the content first and then lets each builder assemble its tree and add it to the
 * canvas. The lists start out empty: their rows exist as templates under resource paths, each
 * wrapping a function that builds one card. The builders mostly pass parts on by object name, so
 * the names of the nodes and their nesting are part of the contract with the game's components.
 * Dialog components are added before their buttons, because the handlers bind to them.
 */
#include "content/canvas/OrderScreens.h"

#include <array>
#include <string>
#include <utility>

#include "content/canvas/CanvasArt.h"
#include "content/canvas/CanvasKit.h"
#include "content/canvas/MainCanvas.h"
#include "content/orders/OrderArt.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Content.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelParking.h"
#include "game/ui/UiUtil.h"

namespace content {

namespace {

using namespace kit;
using engine::RectTransform;
using game::ui::Bind;
namespace oa = order_art;

// An unchecked cast: the object must have been created with a RectTransform.
RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Ink on the white cards, money in a dark green that keeps its contrast on
// the light green of a new offer too.
constexpr Color kMoney{0.08f, 0.4f, 0.12f, 1.0f};
constexpr Color kCaption{0.78f, 0.84f, 0.95f, 1.0f};
constexpr Color kBadge{0.13f, 0.18f, 0.28f, 0.92f};
// Replaces the dialog's own colour in BuildAuction, where captions and prices are drawn in pale
// colours.
constexpr Color kDialogBack{0.12f, 0.16f, 0.26f, 1.0f};

// The three card sizes share the height 470, which is also the height of the rail beside the list
// in ListScreen.
constexpr Vector2 kCard{300.0f, 470.0f};
// An offer's card is wider: the guided tutorial's arrow ends on the first
// row's right part, 200 right of its bottom middle and 380 up.
constexpr Vector2 kOrderCard{440.0f, 470.0f};
// As wide as an offer's card, which leaves room for the six service icons in a single row.
constexpr Vector2 kParkingCard{440.0f, 470.0f};

// Puts an order sprite on an object with its proportions kept. It takes no raycasts, so on a card
// a press passes through to the card's own button.
engine::Image* OrderPicture(GameObject* go, std::string_view sprite, Color color = Color::White()) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = OrderSprite(sprite);
    image->color = color;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A small box: an icon at its left and a number beside it ("Count").
GameObject* IconValue(std::string name, Transform* parent, Vector2 position, Vector2 size,
                      engine::Image* (*icon)(Transform*, float), std::string valueName = "Count", int fontSize = 26) {
    GameObject* go = Centred(std::move(name), parent, position, size);
    // Centres the icon in a square at the left end, with the box's height as its side. A box of
    // 130 by 36 gives x = -65 + 18 = -47.
    icon(go->transform(), -size.x * 0.5f + size.y * 0.5f);
    // The text starts 4 past that square and takes the rest: for 130 by 36 it begins at 40 and is
    // 90 wide. The box must therefore be wider than its height plus 4.
    Label(Node(std::move(valueName), go->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {size.y + 4.0f, 0.0f},
               {size.x - size.y - 4.0f, size.y}),
          fontSize, kInk, TextAnchor::MiddleLeft);
    return go;
}

// This and the next two share one signature so that they can be passed to IconValue, which
// supplies the x; each picks its own size and tint.
engine::Image* StarIcon(Transform* parent, float x) { return Icon(parent, art::kStar, {x, 0.0f}, 34.0f); }
engine::Image* TimerIcon(Transform* parent, float x) { return Icon(parent, art::kTimer, {x, 0.0f}, 30.0f, kWarmInk); }
engine::Image* ConditionIcon(Transform* parent, float x) {
    auto* image = OrderPicture(Centred("Icon", parent, {x, 0.0f}, {30.0f, 30.0f}), oa::kCondition, kConfirmTint);
    return image;
}

// The six service icons under "Services", each with its count badge. A
// grid packs the icons that are shown.
GameObject* ServiceIcons(Transform* parent, Vector2 position, Vector2 size, int columns, float cell) {
    // The size must hold the grid: columns * cell plus 12 between cells. Five columns of 68 need
    // 388 of the offer's 400, and two rows need 148 of 150. The parking card's six columns of 58
    // need 408 of 420 in one row.
    GameObject* services = Centred("Services", parent, position, size);
    auto* grid = services->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {cell, cell};
    grid->spacing = {12.0f, 12.0f};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Fixes the number of columns, so hidden icons make the rows shorter or fewer but never change
    // where a row breaks.
    grid->constraintCount = columns;
    grid->childAlignment = TextAnchor::UpperCenter;
    const std::array<std::pair<const char*, std::string_view>, 6> groups{{{"Wheel", oa::kServiceWheel},
                                                                          {"Engine", oa::kServiceEngine},
                                                                          {"Chassis", oa::kServiceChassis},
                                                                          {"Window", oa::kServiceWindow},
                                                                          {"Dashboard", oa::kServiceDashboard},
                                                                          {"Light", oa::kServiceLight}}};
    for (const auto& [name, sprite] : groups) {
        // The position is left at zero because the grid places its children.
        GameObject* icon = Centred(name, services->transform(), {0.0f, 0.0f}, {cell, cell});
        OrderPicture(icon, sprite);
        // The badge scales with the cell: 68 gives about 31.3 and a font size of 19, while 58
        // gives about 26.7 and a size of 16. The font size is cut down to a whole number.
        const float badge = cell * 0.46f;
        // Centred near the icon's bottom right corner, so it partly overhangs the picture.
        GameObject* back = Node("Badge", icon->transform(), {1.0f, 0.0f}, kCentre, {-4.0f, 6.0f}, {badge, badge});
        Picture(back, art::kCircle, kBadge)->raycastTarget = false;
        // The number is a sibling of the badge and not its child, so it is found as "Count"
        // directly under the icon. Both use the same place and size and have to be moved together.
        Label(Node("Count", icon->transform(), {1.0f, 0.0f}, kCentre, {-4.0f, 6.0f}, {badge, badge}),
              static_cast<int>(badge * 0.62f), Color::White());
    }
    return services;
}

// The card every row is: a white panel the row tints while its offer is new,
// and the row's button.
GameObject* Card(const char* name, Vector2 size) {
    // Made without a parent, since the card is the root of a row template.
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    RectOf(go)->SetSizeDelta(size);
    Picture(go, art::kPanel, Color::White());
    // No handler is attached here; the button comes with the card so that the row component added
    // later finds it there.
    go->AddComponent<engine::Button>();
    // The layout group of the list takes a card's size from these preferred values, and the
    // content's width is summed from them.
    auto* element = go->AddComponent<engine::LayoutElement>();
    element->preferredWidth = size.x;
    element->preferredHeight = size.y;
    return go;
}

GameObject* TimeLeft(Transform* card, float y) {
    // The label's left edge is at 20 - 55 = -35 on the card. The icon is centred at 20 - 76 = -56
    // and ends at -41, just before the text.
    GameObject* time = Centred("Time", card, {20.0f, y}, {110.0f, 40.0f});
    Label(time, 28, kInk, TextAnchor::MiddleLeft);
    TimerIcon(time->transform(), -76.0f);
    return time;
}

// Row templates --------------------------------------------------------------------

GameObject* OrderRow() {
    // Builds the card of an offer. The row component goes on last, once the parts it works with
    // are there.
    GameObject* card = Card("OrderItem", kOrderCard);
    Transform* t = card->transform();
    TimeLeft(t, 200.0f);
    OrderPicture(Centred("PremiumKorvan", t, {170.0f, 196.0f}, {64.0f, 64.0f}), oa::kPremium);
    // An empty node that reserves the area for the car; no graphic is put on it here.
    Centred("Car", t, {0.0f, 118.0f}, {360.0f, 116.0f});
    // The circle is what the portrait shows until another sprite is set; keeping the aspect
    // prevents a sprite that is not square from being distorted.
    auto* client = Picture(Centred("Client", t, {-120.0f, 8.0f}, {96.0f, 96.0f}), art::kCircle, Color::White());
    client->preserveAspect = true;
    client->raycastTarget = false;
    Label(Centred("Cash", t, {40.0f, 38.0f}, {230.0f, 44.0f}), 32, kMoney, TextAnchor::MiddleLeft);
    IconValue("Points", t, {42.0f, -2.0f}, {230.0f, 36.0f}, StarIcon);
    IconValue("BonusTime", t, {42.0f, -40.0f}, {230.0f, 36.0f}, TimerIcon);
    ServiceIcons(t, {0.0f, -150.0f}, {400.0f, 150.0f}, 5, 68.0f);
    card->AddComponent<game::OrderItem>();
    return card;
}

GameObject* AuctionRow() {
    // The narrower card, without a client: the car's condition takes a box beside the points.
    GameObject* card = Card("AuctionItem", kCard);
    Transform* t = card->transform();
    TimeLeft(t, 200.0f);
    Centred("Car", t, {0.0f, 118.0f}, {264.0f, 116.0f});
    Label(Centred("Cash", t, {0.0f, 40.0f}, {260.0f, 48.0f}), 36, kMoney);
    // Here the number's object is called "Percent" and not "Count". The two boxes are 130 wide
    // around -64 and 70, so they span -129 to 1 and 5 to 135 without touching.
    IconValue("Condition", t, {-64.0f, -6.0f}, {130.0f, 36.0f}, ConditionIcon, "Percent");
    IconValue("Points", t, {70.0f, -6.0f}, {130.0f, 36.0f}, StarIcon);
    ServiceIcons(t, {0.0f, -150.0f}, {280.0f, 150.0f}, 3, 68.0f);
    card->AddComponent<game::AuctionItem>();
    return card;
}

GameObject* ParkingRow() {
    // A parked car's card. Unlike the other two it has no "Time" label, and it carries both the
    // bonus time and the condition.
    GameObject* card = Card("ParkingItem", kParkingCard);
    Transform* t = card->transform();
    Centred("Car", t, {0.0f, 132.0f}, {330.0f, 144.0f});
    auto* client = Picture(Centred("Client", t, {-160.0f, 30.0f}, {90.0f, 90.0f}), art::kCircle, Color::White());
    client->preserveAspect = true;
    client->raycastTarget = false;
    Label(Centred("Cash", t, {10.0f, 30.0f}, {220.0f, 44.0f}), 32, kMoney, TextAnchor::MiddleLeft);
    // Placed by the row for the order's kind.
    IconValue("Points", t, {136.0f, -77.0f}, {110.0f, 36.0f}, StarIcon);
    IconValue("BonusTime", t, {136.0f, -28.0f}, {110.0f, 36.0f}, TimerIcon);
    IconValue("Condition", t, {-80.0f, -77.0f}, {110.0f, 36.0f}, ConditionIcon, "Percent");
    // One row of six smaller icons, as the larger car picture and the boxes above leave just a
    // strip of 64.
    ServiceIcons(t, {0.0f, -172.0f}, {420.0f, 64.0f}, 6, 58.0f);
    card->AddComponent<game::ParkingItem>();
    return card;
}

// The prefab gets the building function, not a finished card.
std::shared_ptr<engine::Prefab> RowTemplate(GameObject* (*build)()) { return std::make_shared<engine::Prefab>(build); }

// Screens ------------------------------------------------------------------------

// A main screen between the top and bottom bars: a card list that scrolls
// sideways.
template <class Screen>
Screen* ListScreen(const char* name, std::string_view icon) {
    // Screen must be a component with an mScrollRect field; it is the one thing that differs in
    // type between the three lists. The caller adds the result to the canvas.
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    RectTransform* rect = RectOf(go);
    rect->Stretch();
    // Leaves 100 free at the bottom and 84 at the top for the bars.
    rect->SetOffsets({0.0f, 100.0f}, {0.0f, -84.0f});
    PopupAnimator(go);
    // Which list this is: its top-bar picture on a rail at the left.
    GameObject* rail = Node("Rail", go->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {18.0f, 0.0f}, {76.0f, 470.0f});
    Picture(rail, art::kPill, kChromeLight)->raycastTarget = false;
    Icon(rail->transform(), icon, {0.0f, 0.0f}, 54.0f);

    GameObject* items = Filling("Items", go->transform());
    RectOf(items)->SetOffsets({106.0f, 16.0f}, {-24.0f, -16.0f});
    // Clear, but it catches the drags between the cards.
    Picture(items, art::kWhite, Color(1, 1, 1, 0.0f));
    auto* scroll = items->AddComponent<engine::ScrollRect>();
    // Vertical scrolling is switched off because the content is exactly as high as the viewport.
    scroll->vertical = false;
    scroll->movementType = engine::MovementType::Clamped;
    GameObject* viewport = Filling("Viewport", items->transform());
    Picture(viewport, art::kWhite, Color::White());
    // Clips the cards to the viewport's picture without drawing the picture itself.
    viewport->AddComponent<engine::Mask>()->showMaskGraphic = false;
    GameObject* content = GameObject::CreateWith<RectTransform>("Content", viewport->transform());
    RectTransform* contentRect = RectOf(content);
    // Full height but anchored to the left edge, with the pivot there as well, so the content
    // grows to the right as cards are added and the first card keeps its place.
    contentRect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    contentRect->SetPivot({0.0f, 0.5f});
    contentRect->SetSizeDelta({0.0f, 0.0f});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 24.0f;
    row->padding = {12, 12, 0, 0};
    row->childAlignment = TextAnchor::MiddleLeft;
    // Without this the group would hand spare width to the cards; both expand flags are off so
    // that cards keep their preferred size.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    // Sets the content's width from its cards. Three offers need 12 + 3 * 440 + 2 * 24 + 12 =
    // 1392; an empty list is as wide as its padding.
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::FitMode::PreferredSize;
    scroll->content = contentRect;
    scroll->viewport = RectOf(viewport);

    auto* screen = go->AddComponent<Screen>();
    // Assigned after AddComponent returns, so the field is not set yet while the component is
    // being added.
    screen->mScrollRect = scroll;
    return screen;
}

void BuildOrderList(GameObject* canvas) {
    auto* screen = ListScreen<game::PanelOrders>("PanelOrders", art::kOrders);
    AddToCanvas(canvas, screen->gameObject(), CanvasLayer::MainScreen);
}

void BuildAuctionList(GameObject* canvas) {
    auto* screen = ListScreen<game::PanelAuctions>("PanelAuctions", art::kAuctions);
    AddToCanvas(canvas, screen->gameObject(), CanvasLayer::MainScreen);
}

void BuildParking(GameObject* canvas) {
    auto* screen = ListScreen<game::PanelParking>("PanelParking", art::kParking);
    // A centred line of text over the list, created without wording. Only the parking screen has
    // one.
    Label(Centred("Info", screen->transform(), {0.0f, 0.0f}, {900.0f, 80.0f}), 34, Color::White());
    AddToCanvas(canvas, screen->gameObject(), CanvasLayer::MainScreen);
}

// The offer: the client beside one line per service asked for; the dialog
// grows with the lines, its buttons keep to its bottom.
void BuildStartOrder(GameObject* canvas) {
    constexpr float kWidth = 900.0f;
    constexpr float kBaseHeight = 196.0f;
    GameObject* go = Dialog("PanelStartOrder", canvas->transform(), {kWidth, kBaseHeight});
    // Added before the answer buttons, whose handlers bind to it.
    auto* dialog = go->AddComponent<game::PanelStartOrder>();
    Transform* t = go->transform();

    GameObject* client = Node("Client", t, {0.0f, 1.0f}, {0.0f, 1.0f}, {36.0f, -34.0f}, {120.0f, 120.0f});
    auto* portrait = Picture(client, art::kCircle, Color::White());
    portrait->preserveAspect = true;
    portrait->raycastTarget = false;

    // Starts 180 from the left, past the portrait, and ends 40 before the right edge: 900 - 220 =
    // 680 wide. The height of 0 is replaced by the size fitter.
    GameObject* services = Node("Services", t, {0.0f, 1.0f}, {0.0f, 1.0f}, {180.0f, -30.0f}, {kWidth - 220.0f, 0.0f});
    auto* column = services->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10.0f;
    // The 58 at the left is room for the icons, which hang outside their lines: an icon centred 30
    // before its line lies between 6 and 50 of the column.
    column->padding = {58, 0, 8, 8};
    column->childForceExpandHeight = false;
    // Three visible lines make the column 3 * 44 + 2 * 10 + 16 = 168 high.
    services->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
    const std::array<std::pair<const char*, std::string_view>, 6> lines{
        {{"ServiceEngineInfo", oa::kServiceEngine},
         {"ServiceWheelInfo", oa::kServiceWheel},
         {"ServiceChassisInfo", oa::kServiceChassis},
         {"ServiceWindowInfo", oa::kServiceWindow},
         {"ServiceLightInfo", oa::kServiceLight},
         {"ServiceDashboardInfo", oa::kServiceDashboard}}};
    for (const auto& [name, icon] : lines) {
        GameObject* line = GameObject::CreateWith<RectTransform>(name, services->transform());
        // The column's 680 less the padding of 58 gives 622, written here as kWidth - 278. It has
        // to follow when either of those changes.
        RectOf(line)->SetSizeDelta({kWidth - 278.0f, 44.0f});
        Label(line, 26, kInk, TextAnchor::MiddleLeft);
        // Holds a line at the icon's height even when its text is lower or empty.
        line->AddComponent<engine::LayoutElement>()->minHeight = 44.0f;
        OrderPicture(Node("Icon", line->transform(), {0.0f, 0.5f}, kCentre, {-30.0f, 0.0f}, {44.0f, 44.0f}), icon);
    }

    AnswerButtons(go, Bind(dialog, &game::PanelStartOrder::OnYes), Bind(dialog, &game::PanelStartOrder::OnNo), 0.0f);
    for (const char* name : {"ButtonOk", "ButtonCancel"}) {
        // AnswerButtons must have run, as it makes the two buttons; the result of Find is used at
        // once, so a renamed button would break this line.
        auto* rect = static_cast<RectTransform*>(t->Find(name));
        rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        // Keeps the x that AnswerButtons chose, so the buttons stay side by side, and sets them 70
        // above the bottom edge.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 70.0f});
    }
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

// A caption ("Value", "Price", "Profit") with its amount ("Cash") beside it.
void Caption(const char* name, Transform* parent, float y) {
    // The caption spans x 50 to 250 and its amount, centred 210 further right, spans 250 to 470:
    // they meet without overlap inside the dialog's half width of 500. The amount is a child, so
    // the three are told apart by paths such as "PriceBase/Cash".
    GameObject* caption = Centred(name, parent, {150.0f, y}, {200.0f, 44.0f});
    Label(caption, 28, kCaption, TextAnchor::MiddleLeft);
    Label(Centred("Cash", caption->transform(), {210.0f, 0.0f}, {220.0f, 44.0f}), 32, game::PanelAuction::mPriceColor,
          TextAnchor::MiddleRight);
}

// A bidder: a face with its last bid under it ("Price").
void Bidder(const char* name, Transform* parent, float x, std::string_view face) {
    // The bid is a child of the face, so it moves and hides with it.
    GameObject* bidder = Centred(name, parent, {x, -40.0f}, {116.0f, 116.0f});
    // The player has a fixed picture. The two clients pass none and get a plain circle as a
    // portrait to be filled in.
    if (face.empty()) {
        auto* portrait = Picture(bidder, art::kCircle, Color::White());
        portrait->preserveAspect = true;
        portrait->raycastTarget = false;
    } else {
        OrderPicture(bidder, face);
    }
    Label(Centred("Price", bidder->transform(), {0.0f, -86.0f}, {220.0f, 44.0f}), 30, game::Content::mColorGreen);
}

// The bidding: the car and its prices at the top, the two bidders and the
// player in a row with the round's timer, the three buttons at the bottom.
void BuildAuction(GameObject* canvas) {
    // Below the top bar: the cash the bids spend stays in view.
    GameObject* go = Dialog("PanelAuction", canvas->transform(), {1000.0f, 580.0f});
    // Relies on Dialog leaving an Image on the root object.
    go->GetComponent<engine::Image>()->color = kDialogBack;
    auto* dialog = go->AddComponent<game::PanelAuction>();
    Transform* t = go->transform();

    Centred("Car", t, {-270.0f, 160.0f}, {380.0f, 166.0f});
    Caption("PriceBase", t, 206.0f);
    Caption("PriceActual", t, 152.0f);
    Caption("PriceProfit", t, 98.0f);

    Bidder("Player", t, -330.0f, oa::kPlayer);
    Bidder("Client_1", t, 30.0f, {});
    Bidder("Client_2", t, 330.0f, {});

    // The faint full ring lies under the one that fills and has the same place and size, so the
    // used part of the round stays visible as a pale track.
    GameObject* ringBack = Centred("TimerBack", t, {-150.0f, -40.0f}, {100.0f, 100.0f});
    OrderPicture(ringBack, oa::kTimerRing, Color(1, 1, 1, 0.18f));
    auto* timer = OrderPicture(Centred("Timer", t, {-150.0f, -40.0f}, {100.0f, 100.0f}), oa::kTimerRing, kTimerTint);
    // The fill type makes the ring's visible arc depend on a fill amount, which is not set here.
    timer->type = engine::ImageType::Filled;
    timer->fillMethod = engine::FillMethod::Radial360;
    timer->fillOrigin = 2;  // from the top, clockwise
    // The clock hangs on the pale ring and not on the filled one, so the fill has no effect on it.
    Icon(ringBack->transform(), art::kTimer, {0.0f, 0.0f}, 40.0f, Color(1, 1, 1, 0.8f));

    GameObject* cancel = Centred("Cancel", t, {-330.0f, -220.0f}, {200.0f, 90.0f});
    Picture(cancel, kRefuse, Color::White());
    Icon(cancel->transform(), art::kClose, {0.0f, 2.0f}, 54.0f);
    Press(cancel, Bind(dialog, &game::PanelAuction::onCancel));

    GameObject* coins = Centred("Coins", t, {0.0f, -220.0f}, {260.0f, 90.0f});
    Picture(coins, kCoins, Color::White());
    // A second "Coins" inside the button of that name, with the figure under it: the full path is
    // "Coins/Coins/Count".
    GameObject* coin = Centred("Coins", coins->transform(), {-80.0f, 2.0f}, {64.0f, 64.0f});
    Picture(coin, art::kCoin, Color::White())->raycastTarget = false;
    // Dark figures: white does not read on the gold face.
    Label(Node("Count", coin->transform(), {1.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, {150.0f, 60.0f}), 34, kInk,
          TextAnchor::MiddleLeft);
    // The coins and bid buttons get a disabled look; the cancel button is made without one.
    DisabledLook(Press(coins, Bind(dialog, &game::PanelAuction::onCoins)));

    // The bid's price comes in the pale colours the prices have on the dark
    // dialog: the button's face is a deep green they read on.
    GameObject* bid = Centred("BidUp", t, {330.0f, -220.0f}, {280.0f, 90.0f});
    Picture(bid, art::kButtonDeepGreen, Color::White());
    Icon(bid->transform(), art::kAuctions, {-100.0f, 2.0f}, 56.0f);
    Label(Centred("Price", bid->transform(), {30.0f, 2.0f}, {190.0f, 60.0f}), 32, game::PanelAuction::mPriceColor);
    DisabledLook(Press(bid, Bind(dialog, &game::PanelAuction::onBidUp)));

    // Popups stand at their anchor: this one a little low.
    static_cast<RectTransform*>(t)->SetAnchors({0.5f, 0.45f}, {0.5f, 0.45f});
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

}  // namespace

// May be called more than once: a repeat call stops at the check, before registering any template
// again. RegisterOrderArt runs ahead of that check on every call.
void RegisterOrderContent() {
    RegisterOrderArt();
    // The offer's path stands for all three, which works because they are registered together. A
    // new template belongs below this line with the others.
    if (engine::Resources::Contains("Prefabs/UI/OrderItem")) return;
    engine::Resources::Register("Prefabs/UI/OrderItem", RowTemplate(OrderRow));
    engine::Resources::Register("Prefabs/UI/ParkingItem", RowTemplate(ParkingRow));
    engine::Resources::Register("Prefabs/UI/AuctionItem", RowTemplate(AuctionRow));
}

void BuildOrderScreens(GameObject* canvas) {
    // Without a canvas nothing happens, and the templates are not registered either.
    if (canvas == nullptr) return;
    // Comes before the builders, which ask for order sprites while they assemble their dialogs.
    RegisterOrderContent();
    BuildOrderList(canvas);
    BuildParking(canvas);
    BuildAuctionList(canvas);
    BuildStartOrder(canvas);
    BuildAuction(canvas);
}

}  // namespace content
