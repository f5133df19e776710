// The progression screens: the tasks screen with its task cards, the
// finished-task pop-up, the statistics screen with its tiles and details
// page, the trophy pop-up and the level-up pop-up with its rows.

#include <memory>
#include <string>

#include "content/canvas/CanvasKit.h"
#include "content/canvas/MainCanvas.h"
#include "content/canvas/OrderScreens.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/orders/PanelLevel.h"
#include "game/orders/PanelStatistics.h"
#include "game/orders/PanelTasks.h"
#include "game/ui/UiUtil.h"

namespace content {

using namespace kit;
using engine::RectTransform;
using game::ui::Bind;

namespace {

constexpr Color kCard{0.96f, 0.97f, 0.99f, 1.0f};
constexpr Color kGold{0.55f, 0.36f, 0.0f, 1.0f};

// The cast is unchecked, so the object must have been created with a RectTransform, as the
// builders here do.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// A main screen between the top bar and the bottom bar, on a white sheet.
GameObject* MainScreen(const char* name, Transform* canvas) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, canvas);
    RectTransform* rect = Rect(go);
    // Stretching ties the sheet to all four canvas edges, so the offsets below act as margins: 24
    // at the sides, 112 at the bottom and 96 at the top. The sheet then follows the canvas size.
    rect->Stretch();
    rect->SetOffsets({24.0f, 112.0f}, {-24.0f, -96.0f});
    Picture(go, art::kPanel, Color::White());
    PopupAnimator(go);
    return go;
}

// A heading picture at the sheet's top left, telling the screen at a glance.
void Heading(GameObject* screen, std::string_view icon) {
    // Anchor and pivot are both the top left corner, so the badge stays 20 in and 14 down whatever
    // size the sheet takes. Neither the circle nor the icon is a raycast target, so the badge
    // takes no touches from what lies under it.
    GameObject* badge =
        Node("Heading", screen->transform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, -14.0f}, {64.0f, 64.0f});
    Picture(badge, art::kCircle, kChromeLight)->raycastTarget = false;
    Icon(badge->transform(), icon, {0.0f, 0.0f}, 42.0f)->raycastTarget = false;
}

// Passes an empty second action to AnswerButtons, since these pop-ups can just be accepted.
void OkButton(GameObject* dialog, std::function<void()> ok, float y) {
    AnswerButtons(dialog, std::move(ok), nullptr, y);
}

// The first registration of a path wins; a later call for the same path returns at once, which is
// what makes registering the rows again harmless. The builder is kept inside the factory and
// copied into each Prefab, not moved, so the factory can run more than once.
void RegisterPrefab(std::string_view path, std::function<GameObject*()> build) {
    if (engine::Resources::Contains(path)) return;
    engine::Resources::RegisterFactory(path, [build = std::move(build)]() -> std::shared_ptr<engine::Asset> {
        return std::make_shared<engine::Prefab>(build);
    });
}

// Row templates -------------------------------------------------------------

// A task card: its text, the reward, and for cyclic tasks the progress.
GameObject* TaskRow() {
    // Created without a parent, because a template is placed by whoever instantiates it. The names
    // of the children are part of the contract with the game code, so renaming one here breaks its
    // lookup there.
    GameObject* go = GameObject::CreateWith<RectTransform>("TaskItem");
    Rect(go)->SetSizeDelta({280.0f, 360.0f});
    Picture(go, art::kPanel, Color::White());
    go->AddComponent<game::TaskItem>();
    Transform* row = go->transform();
    Label(Centred("Info", row, {0.0f, 64.0f}, {236.0f, 190.0f}), 26, kInk)->raycastTarget = false;
    GameObject* coins = Centred("Coins", row, {-50.0f, -128.0f}, {56.0f, 56.0f});
    Picture(coins, art::kCoin, Color::White())->raycastTarget = false;
    // Anchored to the coin's right edge with its own left edge as pivot, so the number starts 8
    // right of the coin and moves with it.
    Label(Node("Count", coins->transform(), {1.0f, 0.5f}, {0.0f, 0.5f}, {8.0f, 0.0f}, {110.0f, 50.0f}), 32, kGold,
          TextAnchor::MiddleLeft);
    Label(Centred("Progress", row, {-54.0f, -62.0f}, {140.0f, 44.0f}), 28, kInkSoft, TextAnchor::MiddleLeft);
    // The multiplication darkens the confirm colour to 70 percent and leaves its alpha as it was,
    // so the figure reads on the white card.
    Label(Centred("Percent", row, {70.0f, -62.0f}, {96.0f, 44.0f}), 30, kConfirmTint * Color(0.7f, 0.7f, 0.7f, 1.0f),
          TextAnchor::MiddleRight);
    return go;
}

// A level-up row: the name above, the picture below the middle.
GameObject* LevelRow() {
    GameObject* go = GameObject::CreateWith<RectTransform>("LevelItem");
    Rect(go)->SetSizeDelta({190.0f, 214.0f});
    auto* back = Picture(go, art::kPanel, Color::White());
    // Slicing keeps the panel's corners at their own size while the middle stretches to the row's
    // 190 by 214.
    back->type = engine::ImageType::Sliced;
    // The row is for display and has no button, so its background lets touches through as well.
    back->raycastTarget = false;
    go->AddComponent<game::LevelItem>();
    Label(Centred("Name", go->transform(), {0.0f, 66.0f}, {170.0f, 72.0f}), 22, kInk);
    auto* icon =
        Picture(Centred("Icon", go->transform(), {0.0f, -38.0f}, {112.0f, 112.0f}), art::kWhite, Color::White());
    icon->raycastTarget = false;
    return go;
}

// A statistics tile: the medal, the count under it, the percent and the
// trophy mark above.
GameObject* StatisticsTile() {
    GameObject* go = GameObject::CreateWith<RectTransform>("StatisticsItem");
    Rect(go)->SetSizeDelta({160.0f, 200.0f});
    Picture(go, art::kPanel, kCard);
    // Makes the tile a button with no action bound at this point; the template cannot know which
    // entry it will stand for.
    Press(go, nullptr);
    go->AddComponent<game::StatisticsItem>();
    Transform* tile = go->transform();
    Picture(Centred("Icon", tile, {0.0f, 8.0f}, {112.0f, 112.0f}), art::kWhite, Color::White())->raycastTarget = false;
    // The mark and the percent share the strip at height 72. The mark spans -67 to -33 and the
    // percent box -24 to 72, so they stay apart inside the tile's half width of 80.
    auto* mini = Picture(Centred("MiniIcon", tile, {-50.0f, 72.0f}, {34.0f, 34.0f}), art::kStar, Color::White());
    mini->raycastTarget = false;
    Label(Centred("Percent", tile, {24.0f, 72.0f}, {96.0f, 36.0f}), 24, kInkSoft, TextAnchor::MiddleRight);
    Label(Centred("Count", tile, {0.0f, -72.0f}, {150.0f, 40.0f}), 26, kInk);
    return go;
}

// Screens ---------------------------------------------------------------------

void BuildPanelTasks(GameObject* canvas) {
    // The component goes on the screen's root, above the scroll view, so its children can be
    // reached by name from there. No button is bound on this screen.
    GameObject* go = MainScreen("PanelTasks", canvas->transform());
    auto* panel = go->AddComponent<game::PanelTasks>();
    (void)panel;
    Heading(go, art::kTasks);
    // The view is 400 high for cards of 360, so a card fits without being cut while the list moves
    // sideways.
    const ScrollList list =
        Scroller("ScrollView", go->transform(), {0.0f, -24.0f}, {1180.0f, 400.0f}, {0.0f, 0.5f}, true);
    RowLayout(list.content, true, 24.0f, 8);
    AddToCanvas(canvas, go, CanvasLayer::MainScreen);
}

// The top bar has to be in the canvas before this runs. If PanelTop or its button is not found,
// the binding at the end is skipped without any message, and the screen is built but the level
// block does not open it.
void BuildPanelStatistics(GameObject* canvas) {
    GameObject* go = MainScreen("PanelStatistics", canvas->transform());
    auto* screen = go->AddComponent<game::PanelStatistics>();

    // The tile list is the child page itself, a scroll view of seven columns.
    const ScrollList list =
        Scroller("PanelStatisticsMain", go->transform(), {0.0f, -28.0f}, {1190.0f, 436.0f}, {0.5f, 1.0f}, false);
    // The pages switch silently, without an animation of their own.
    list.view->AddComponent<game::PanelStatisticsMain>();
    // Seven columns take 7 * 160 + 6 * 8 + 4 + 4 = 1176, which fits the view's 1190. A wider cell
    // or gap has to be checked against this sum, since the column count is fixed and does not wrap
    // to the space available.
    auto* grid = list.content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {160.0f, 200.0f};
    grid->spacing = {8.0f, 12.0f};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 7;
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->padding = {4, 4, 6, 6};
    // The fitter sizes the content to the grid, so the scroll range follows the number of tiles.
    // Two rows need 2 * 200 + 12 + 6 + 6 = 424 and fit the 436 of the view; a third brings it to
    // 636 and the list scrolls.
    auto* fitter = list.content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = engine::FitMode::PreferredSize;

    // The details page is a sibling of the tile list and fills the same screen, so the two pages
    // lie over each other and one should show at a time.
    GameObject* info = GameObject::CreateWith<RectTransform>("PanelStatisticsInfo", go->transform());
    Rect(info)->Stretch();
    info->AddComponent<game::PanelStatisticsInfo>();
    Transform* page = info->transform();
    GameObject* icon = Centred("Icon", page, {-360.0f, 20.0f}, {112.0f, 112.0f});
    Picture(icon, art::kWhite, Color::White())->raycastTarget = false;
    // Hung from the picture: the label's top edge sits 12 below the picture's bottom edge. Both
    // pictures own a child called Count, so a lookup has to go through the parent.
    Label(Node("Count", icon->transform(), {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, {300.0f, 52.0f}), 36, kInk);
    GameObject* total = Centred("IconTotal", page, {-140.0f, 20.0f}, {112.0f, 112.0f});
    // The target: a ring holding the percent reached.
    Picture(total, art::kCircle, kChromeLight)->raycastTarget = false;
    Label(Node("Count", total->transform(), {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, {300.0f, 52.0f}), 36, kInkSoft);
    // The box is 104 wide inside a circle of 112, so the figure stays on the coloured face.
    Label(Centred("Percent", total->transform(), {0.0f, 0.0f}, {104.0f, 44.0f}), 32, Color::White());
    Label(Centred("Name", page, {260.0f, 96.0f}, {560.0f, 110.0f}), 34, kInk);
    Label(Centred("Info", page, {260.0f, -40.0f}, {560.0f, 150.0f}), 28, kInkSoft);

    // The top bar's level block opens the screen.
    if (auto* bar = game::ui::Find<engine::Button>(canvas->transform(), "PanelTop"))
        bar->onClick.AddListener(Bind(screen, &game::PanelStatistics::Show));
    AddToCanvas(canvas, go, CanvasLayer::MainScreen);
}

// The panel component is added before the button, because Bind needs the object that will receive
// the click.
void BuildPanelEndTask(GameObject* canvas) {
    GameObject* go = Dialog("PanelEndTask", canvas->transform(), {620.0f, 420.0f});
    auto* panel = go->AddComponent<game::PanelEndTask>();
    // Titles run to two lines ("Congratulations!" and what was done).
    Label(Centred("Title", go->transform(), {0.0f, 140.0f}, {560.0f, 104.0f}), 32, kInk);
    Label(Centred("Info", go->transform(), {0.0f, 34.0f}, {560.0f, 100.0f}), 28, kInkSoft);
    GameObject* coins = Centred("Coins", go->transform(), {-50.0f, -60.0f}, {64.0f, 64.0f});
    Picture(coins, art::kCoin, Color::White())->raycastTarget = false;
    // The number is a child of the coin, so hiding or moving Coins takes the reward text along.
    Label(Node("Count", coins->transform(), {1.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, {150.0f, 56.0f}), 40, kGold,
          TextAnchor::MiddleLeft);
    OkButton(go, Bind(panel, &game::PanelEndTask::onClick), -150.0f);
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

// Laid out like the finished-task pop-up, with a picture in place of the reward. The picture spans
// -2 to 106, between the title's lower edge at 110 and the text's upper edge at -5.
void BuildPanelEndStatistic(GameObject* canvas) {
    GameObject* go = Dialog("PanelEndStatistic", canvas->transform(), {620.0f, 440.0f});
    auto* panel = go->AddComponent<game::PanelEndStatistic>();
    Label(Centred("Title", go->transform(), {0.0f, 160.0f}, {560.0f, 100.0f}), 32, kInk);
    Picture(Centred("Icon", go->transform(), {0.0f, 52.0f}, {108.0f, 108.0f}), art::kWhite, Color::White())
        ->raycastTarget = false;
    Label(Centred("Info", go->transform(), {0.0f, -50.0f}, {560.0f, 90.0f}), 28, kInkSoft);
    OkButton(go, Bind(panel, &game::PanelEndStatistic::onClick), -160.0f);
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

// A line across the top of a dialog that follows the dialog's width.
engine::Text* TopLine(const char* name, GameObject* dialog, float top, float height, int size, Color color) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, dialog->transform());
    RectTransform* rect = Rect(go);
    // Anchors along the whole top edge make the width follow the dialog, less 24 at each side.
    // They are set before the offsets, because offsets are measured from them.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    // Both offsets are negative because they count down from the top edge. The title, with top 12
    // and height 82, runs from -12 to -94; the info line at 98 starts 4 below it.
    rect->SetOffsets({24.0f, -top - height}, {-24.0f, -top});
    return Label(go, size, color);
}

void BuildPanelLevel(GameObject* canvas) {
    // A tinted body, so the white rows stand out on it.
    GameObject* go = Dialog("PanelLevel", canvas->transform(), game::PanelLevel::kSizeFull);
    // Relies on Dialog having put an Image on its root; the pointer is used unchecked.
    go->GetComponent<engine::Image>()->color = Color(0.8f, 0.86f, 0.95f, 1.0f);
    auto* panel = go->AddComponent<game::PanelLevel>();
    // Pinned to the top and bottom edges, so the small empty pop-up keeps them in.
    TopLine("Title", go, 12.0f, 82.0f, 30, kInk);
    TopLine("Info", go, 98.0f, 38.0f, 26, kInkSoft);
    // The view is placed from the dialog's centre, unlike the title, the info line and the button.
    // At 228 high it holds a row of 214.
    const ScrollList list = Scroller("Items", go->transform(), {0.0f, -22.0f}, {830.0f, 228.0f}, {0.5f, 0.5f}, true);
    RowLayout(list.content, true, 14.0f, 6);
    // Anchored and pivoted at the bottom edge, so the button keeps its 18 of clearance when the
    // dialog's height changes.
    GameObject* ok = Node("ButtonOk", go->transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 18.0f}, {210.0f, 86.0f});
    Picture(ok, kConfirm, Color::White());
    Icon(ok->transform(), art::kCheck, {0.0f, 2.0f}, 53.0f);
    Press(ok, Bind(panel, &game::PanelLevel::onAccept));
    AddToCanvas(canvas, go, CanvasLayer::Popup);
}

}  // namespace

// Stores the builders under the paths by which the rows are loaded. The paths are keys shared with
// the game code, so they must change on both sides together.
void RegisterProgressRows() {
    RegisterPrefab("Prefabs/UI/TaskItem", TaskRow);
    RegisterPrefab("Prefabs/UI/LevelItem", LevelRow);
    RegisterPrefab("Prefabs/UI/StatisticsItem", StatisticsTile);
}

// The row templates are registered before any screen exists, so a panel can already load its rows
// when it first fills a list. The canvas must already hold the top bar, which the statistics
// screen looks up.
void BuildProgressScreens(GameObject* canvas) {
    RegisterProgressRows();
    BuildPanelTasks(canvas);
    BuildPanelStatistics(canvas);
    BuildPanelEndTask(canvas);
    BuildPanelEndStatistic(canvas);
    BuildPanelLevel(canvas);
}

}  // namespace content
