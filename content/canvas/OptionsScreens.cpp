// The options screen with its menu and child screens (game settings,
// leaderboard panel, credits, coins screen and the more-games screen), the
// instant coin screen with its own close button, and the developer test
// panel with its opener and the frame-rate overlay (editor only).

#include <algorithm>
#include <string>

#include "content/canvas/MainCanvas.h"
#include "content/canvas/MenuKit.h"
#include "content/canvas/MenuScreens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/screens/PanelCoins.h"
#include "game/screens/PanelGameSettings.h"
#include "game/screens/PanelOptions.h"
#include "game/screens/PanelTest.h"
#include "game/screens/PromotionPanels.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"

namespace content {

using namespace menu;
using engine::RectTransform;
using game::ui::Bind;

namespace {

// The cast is unchecked, so the object must have been made with a RectTransform; a plain Transform
// here would be undefined behaviour.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Selects a child screen of the options by name, with the tap sound.
std::function<void()> Select(game::PanelOptionsMain* menu, game::PanelOptions* options, std::string child) {
    // The handler keeps Refs and not raw pointers, because the button may outlive the panels it
    // was built for. Once either Ref tests false, a click does nothing at all, not even the sound.
    return [menu = engine::Ref<game::PanelOptionsMain>(menu), options = engine::Ref<game::PanelOptions>(options),
            child = std::move(child)] {
        if (!menu || !options) return;
        menu->OnClick();
        // The child is looked up at the click, not when the menu is built. That is why BuildMenu
        // can run before the screens it names exist. The string must equal the child's object name
        // exactly; without a match the click ends after OnClick.
        if (engine::Transform* t = options->transform()->Find(child))
            game::PanelMain::SelectChildPanel(t->gameObject()->GetComponent<game::PanelMain>());
    };
}

// The options object must already carry its PanelOptions, since it is fetched here with
// GetComponent and handed to the Select handlers. The menu component is added before the entries
// because their handlers bind to it.
void BuildMenu(GameObject* options) {
    GameObject* go = Child("PanelOptionsMain", options->transform());
    auto* menu = go->AddComponent<game::PanelOptionsMain>();
    auto* frame = options->GetComponent<game::PanelOptions>();
    const Vector2 size{250.0f, 200.0f};
    // Lays six entries out in two rows of three. Entry 4, for example, has 4 % 3 = 1, so x = -290
    // + 290 = 0, and as 4 is not below 3 it drops to y = -112. A seventh entry would land on top
    // of entry 3.
    auto at = [](int i) { return Vector2{-290.0f + 290.0f * static_cast<float>(i % 3), i < 3 ? 112.0f : -112.0f}; };
    Entry("Settings", go->transform(), at(0), size, kNavigate, art::kOptions, TranslateState::Empty,
          Select(menu, frame, "PanelGameSettings"));
    Entry("Rank", go->transform(), at(1), size, kNavigate, art::kTrophy, TranslateState::Leaderboard,
          Bind(menu, &game::PanelOptionsMain::OnRank));
    Entry("Facebook", go->transform(), at(2), size, kNavigate, art::kShare, TranslateState::Empty,
          Bind(menu, &game::PanelOptionsMain::OnFacebook));
    Entry("MoreGames", go->transform(), at(3), size, kNavigate, art::kMoreGames, TranslateState::Empty,
          Select(menu, frame, "PanelMoreGames"));
    Entry("Credits", go->transform(), at(4), size, kNavigate, art::kCredits, TranslateState::Team,
          Select(menu, frame, "PanelCredits"));
    auto* coins = Entry("Coins", go->transform(), at(5), size, kNavigate, art::kCoin, TranslateState::CoinsBuy,
                        Select(menu, frame, "PanelCoins"));
    // The menu keeps the image of the Coins entry, so Entry has to leave an Image on the very
    // object whose component it returns.
    menu->mCoins = coins->gameObject()->GetComponent<engine::Image>();
}

// The labels' column at the left of the sheet, wide enough for "Graphics
// quality" in one line in every table (relative to the rows, which stand at x 80).
constexpr float kLabelX = -505.0f;
// With its centre at -505 the column spans -645 to -365 in a row's own coordinates. The row's
// icon, 56 wide at -330, begins at -358, so 7 units stay free between them. Widening the labels
// means moving the centre left by half as much.
constexpr float kLabelWidth = 280.0f;

// Builds one slider row: the pill is the track, with the fill and the handle inside it and the
// icon and label outside at its left. The slider is returned so that BuildSettings can attach its
// listener once the settings component exists.
engine::Slider* VolumeSlider(const char* name, Transform* screen, float y, std::string_view icon) {
    GameObject* go = Centred(name, screen, {80.0f, y}, {560.0f, 64.0f});
    Picture(go, art::kPill, kChromeLight);
    auto* slider = go->AddComponent<engine::Slider>();
    GameObject* fill = Node("Fill", go->transform(), {0.0f, 0.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Rect(fill)->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Insets the fill by 6 on every side, so a rim of the pill shows around it.
    Rect(fill)->SetOffsets({6.0f, 6.0f}, {-6.0f, -6.0f});
    // The fill and the handle take no raycasts, which leaves the pill under them as the one target
    // for presses and drags on the track.
    Picture(fill, art::kPill, kConfirmTint)->raycastTarget = false;
    GameObject* area = Filling("HandleArea", go->transform());
    GameObject* handle = Node("Handle", area->transform(), {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f});
    Rect(handle)->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    // The handle is anchored over the full height of its area, so the 8 is added to the parent's
    // height: 64 + 8 = 72, equal to the width, and the circle stays round. A change of the row's
    // height needs a new value here.
    Rect(handle)->SetSizeDelta({72.0f, 8.0f});
    Picture(handle, art::kCircle, Color::White())->raycastTarget = false;
    slider->fillRect = Rect(fill);
    slider->handleRect = Rect(handle);
    // The slider's value runs from 0 to 1. No listener is attached yet, so setting the range
    // cannot trigger a settings change.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    // The pill is 560 wide and starts at -280; the icon ends at -302, so it stands clear of the
    // track.
    Icon(go->transform(), icon, {-330.0f, 0.0f}, 56.0f, kChromeLight);
    Label(Centred("Info", go->transform(), {kLabelX, 0.0f}, {kLabelWidth, 80.0f}), 30, kSheetInk,
          engine::TextAnchor::MiddleLeft);
    return slider;
}

// Rows stand at y 170 and 80 for the volumes, -40 for the quality buttons and -160 for the media
// buttons. The Info labels get no text here.
void BuildSettings(GameObject* options) {
    GameObject* go = Child("PanelGameSettings", options->transform());
    auto* music = VolumeSlider("SliderMusic", go->transform(), 170.0f, art::kMusic);
    auto* sounds = VolumeSlider("SliderSounds", go->transform(), 80.0f, art::kSpeaker);
    GameObject* graphic = Centred("Graphic", go->transform(), {80.0f, -40.0f}, {700.0f, 100.0f});
    Label(Centred("Info", graphic->transform(), {kLabelX, 0.0f}, {kLabelWidth, 80.0f}), 28, kSheetInk,
          engine::TextAnchor::MiddleLeft);
    Icon(graphic->transform(), art::kMonitor, {-330.0f, 0.0f}, 56.0f, kChromeLight);
    GameObject* media = Centred("Media", go->transform(), {80.0f, -160.0f}, {700.0f, 100.0f});
    Label(Centred("Info", media->transform(), {kLabelX, 0.0f}, {kLabelWidth, 80.0f}), 28, kSheetInk,
          engine::TextAnchor::MiddleLeft);
    auto* settings = go->AddComponent<game::PanelGameSettings>();
    // The order of this table matters: the index gives a button both its place from left to right
    // and its number of bars, so a reordered entry would show the wrong level.
    const std::pair<const char*, void (game::PanelGameSettings::*)()> quality[] = {
        {"ButtonLow", &game::PanelGameSettings::SetLow},
        {"ButtonMedium", &game::PanelGameSettings::SetMedium},
        {"ButtonHigh", &game::PanelGameSettings::SetHigh}};
    // Buttons are 150 wide at x -170, 0 and 170, which leaves gaps of 20. Bar k is 24 + 16k high
    // and centred at -8 + 8k, so each bar's foot is at -20: the last button has heights 24, 40 and
    // 56 on one common line.
    for (int i = 0; i < 3; ++i) {
        GameObject* b = Centred(quality[i].first, graphic->transform(), {-170.0f + 170.0f * i, 0.0f}, {150.0f, 86.0f});
        // A raised face that shows on the white sheet untinted; the chosen one takes the green.
        auto* face = b->AddComponent<engine::Image>();
        // The sprite is read from Content while the screen is built, so Content must have it set
        // before this runs.
        face->sprite = game::Content::mButtonNormal;
        face->type = engine::ImageType::Sliced;
        // One to three bars: low, medium, high.
        for (int k = 0; k <= i; ++k)
            Picture(Centred("Bar" + std::to_string(k), b->transform(), {-24.0f + 24.0f * k, -8.0f + 8.0f * k},
                            {16.0f, 24.0f + 16.0f * k}),
                    art::kWhite, kSheetInk)
                ->raycastTarget = false;
        Press(b, Bind(settings, quality[i].second));
    }
    // These two entries share their names with entries of the main menu but call the settings
    // screen's own handlers, so a change to one pair does not reach the other.
    Entry("Rank", media->transform(), {-170.0f, 0.0f}, {150.0f, 86.0f}, kNavigate, art::kTrophy, TranslateState::Empty,
          Bind(settings, &game::PanelGameSettings::OnRank));
    Entry("Facebook", media->transform(), {0.0f, 0.0f}, {150.0f, 86.0f}, kNavigate, art::kShare, TranslateState::Empty,
          Bind(settings, &game::PanelGameSettings::OnFacebook));
    // The slider's new value is dropped, as onChangeMusic takes no argument. The Ref guards
    // against a value change that arrives when the settings component is gone.
    music->onValueChanged.AddListener([s = engine::Ref<game::PanelGameSettings>(settings)](float) {
        if (s) s->onChangeMusic();
    });
    sounds->onValueChanged.AddListener([s = engine::Ref<game::PanelGameSettings>(settings)](float) {
        if (s) s->onChangeSounds();
    });
    // The screen finds its parts when it wakes; they all exist by now.
    (void)settings;
}

// Entries 260 wide stand 300 apart, leaving gaps of 40. No entry of the main menu selects this
// screen by name; the Rank entry there calls OnRank instead.
void BuildRank(GameObject* options) {
    GameObject* go = Child("PanelRank", options->transform());
    auto* rank = go->AddComponent<game::PanelRank>();
    const Vector2 size{260.0f, 220.0f};
    Entry("ButtonLeaderboard", go->transform(), {-300.0f, 0.0f}, size, kNavigate, art::kTrophy,
          TranslateState::Leaderboard, Bind(rank, &game::PanelRank::OnLeaderboard));
    Entry("ButtonAchievements", go->transform(), {0.0f, 0.0f}, size, kNavigate, art::kStatistics, TranslateState::Empty,
          Bind(rank, &game::PanelRank::OnAchievements));
    Entry("ButtonDisconnect", go->transform(), {300.0f, 0.0f}, size, kRefuse, art::kExit, TranslateState::Empty,
          Bind(rank, &game::PanelRank::OnDisconnect));
}

// Stacks headings and text blocks downwards in a tall block behind a 460 high masked window. The
// block hangs by its top middle, so its height can change without moving the first heading.
void BuildCredits(GameObject* options) {
    GameObject* go = Child("PanelCredits", options->transform());
    GameObject* view = Centred("PanelRect", go->transform(), {0.0f, 0.0f}, {900.0f, 460.0f});
    Picture(view, art::kWhite, Color::White())->raycastTarget = false;
    // The mask clips to the shape of the picture added just before; hiding its graphic keeps the
    // white rectangle itself off the screen.
    view->AddComponent<engine::Mask>()->showMaskGraphic = false;
    // The height of 900 is provisional: the loop below measures the real one and it is set at the
    // end.
    GameObject* block =
        Node("ScrollRect", view->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {900.0f, 900.0f});
    // Headings and the lines under them; the names are this game's own.
    struct Part {
        // Also used as the name of the heading's object, and with "Lines" appended as the name of
        // the text's object, so headings should stay unique.
        const char* heading;
        // Lines are separated by a newline, with none at the end: a trailing one would count as
        // another line and add 44 to the height.
        const char* lines;
    };
    const Part parts[] = {{"Publisher", "Bolthaven Games"},
                          {"Team", "Ada Wren\nTomas Kell\nIrene Voss\nMarek Dahl"},
                          {"Music", "Workshop Loop\nby Lena Ostrow"},
                          {"Special", "Every tester of the first workshop\nand the garage on Tillmouth Road"}};
    // The y of the next part's top edge, relative to the block's top; it only goes down.
    float y = -20.0f;
    for (const Part& part : parts) {
        Label(Node(part.heading, block->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {860.0f, 56.0f}), 38,
              kWarmInk);
        y -= 60.0f;
        // One more than the number of newlines. The Team text has three, so it counts 4 lines and
        // gets a height of 4 * 44 = 176.
        const int lines =
            1 + static_cast<int>(std::count(part.lines, part.lines + std::char_traits<char>::length(part.lines), '\n'));
        const float h = 44.0f * static_cast<float>(lines);
        Label(Node(std::string(part.heading) + "Lines", block->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y},
                   {860.0f, h}),
              30, kSheetInk)
            ->SetText(part.lines);
        // Moves past the text and leaves 50 before the next heading.
        y -= h + 50.0f;
    }
    // As y is negative, -y is the used height, including the last gap of 50. With the present
    // parts y runs -20, -174, -460, -658, -856, so the block becomes 856 high. Text added above is
    // measured automatically.
    Rect(block)->SetSizeDelta({900.0f, -y});
    go->AddComponent<game::PanelCredits>();
}

// Places the items in a row centred on the screen. A count of 1 gives x = 0, a count of 3 gives
// -320, 0 and 320, and a count of 0 builds nothing. Items are 280 wide, so 40 stays free between
// them; their names count from 1.
void CoinItems(Transform* screen, int count) {
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - (static_cast<float>(count) - 1.0f) * 0.5f) * 320.0f;
        GameObject* item = Centred("CoinItem" + std::to_string(i + 1), screen, {x, 0.0f}, {280.0f, 240.0f});
        Picture(item, kCoins, Color::White());
        Icon(item->transform(), art::kVideo, {0.0f, 40.0f}, 96.0f, kSheetInk);
        GameObject* reward = Centred("Reward", item->transform(), {0.0f, -64.0f}, {200.0f, 60.0f});
        Icon(reward->transform(), art::kCoin, {-50.0f, 0.0f}, 52.0f)->raycastTarget = false;
        Label(Centred("Count", reward->transform(), {30.0f, 0.0f}, {110.0f, 56.0f}), 36, kSheetInk)->SetText("+50");
        // The button is made without a handler; CoinItem is added after it, when the button and
        // the Reward parts are in place.
        Press(item, nullptr);
        item->AddComponent<game::CoinItem>();
    }
}

// The coins screen as a child of the options: it has no close button and is not added to the
// canvas on its own, unlike the instant one.
void BuildCoins(GameObject* options) {
    GameObject* go = Child("PanelCoins", options->transform());
    Heading(go->transform(), art::kCoin, TranslateState::CoinsBuy);
    CoinItems(go->transform(), 1);
    go->AddComponent<game::PanelCoins>();
}

// Shows the same heading and item as PanelCoins but on a sheet of its own, directly under the
// canvas.
void BuildCoinsInstant(GameObject* canvas) {
    GameObject* go = Sheet("PanelCoinsInstant", canvas->transform());
    Heading(go->transform(), art::kCoin, TranslateState::CoinsBuy);
    CoinItems(go->transform(), 1);
    auto* panel = go->AddComponent<game::PanelCoinsInstant>();
    // Anchor and pivot are both the top right corner, so the button keeps 16 units inside it
    // whatever the sheet's size.
    GameObject* close =
        Node("ButtonClose", go->transform(), {1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -16.0f}, {80.0f, 80.0f});
    Picture(close, art::kCircle, kRefuseTint);
    Icon(close->transform(), art::kClose, {0.0f, 0.0f}, 44.0f);
    Press(close, Bind(panel, &game::PanelCoinsInstant::Back));
    AddToCanvas(canvas, go, CanvasLayer::MainScreen);
}

// The panel itself is built in every run; the editor check further down covers just the opener and
// the overlay.
void BuildTestPanel(GameObject* canvas) {
    GameObject* go = Dialog("PanelTest", canvas->transform(), {900.0f, 480.0f});
    auto* test = go->AddComponent<game::PanelTest>();
    // Lets the loop below pick the handler by index: entry i belongs to the button labelled i + 1,
    // so the order must stay.
    void (game::PanelTest::*cars[])(int) = {
        &game::PanelTest::onCar1, &game::PanelTest::onCar2, &game::PanelTest::onCar3, &game::PanelTest::onCar4,
        &game::PanelTest::onCar5, &game::PanelTest::onCar6, &game::PanelTest::onCar7, &game::PanelTest::onCar8};
    const engine::Ref<game::PanelTest> ref(test);
    for (int i = 0; i < 8; ++i)
        for (int state = 1; state <= 2; ++state) {
            // Copied into a local so that the click handler captures the member pointer by value;
            // the array is gone by the time a button is pressed.
            const auto handler = cars[i];
            // Columns are 100 apart with buttons 88 wide. For i = 2 and state 2 this gives
            // "Car3Auction" at x = -150, y = 40.
            GameObject* b =
                Centred("Car" + std::to_string(i + 1) + (state == 1 ? "Client" : "Auction"), go->transform(),
                        {-350.0f + 100.0f * i, state == 1 ? 130.0f : 40.0f}, {88.0f, 76.0f});
            Picture(b, state == 1 ? kNavigate : kCoins, Color::White());
            Label(Filling("Label", b->transform()), 30, state == 1 ? Color::White() : kSheetInk)
                ->SetText(std::to_string(i + 1));
            // The row decides the argument: 1 from the client row, 2 from the auction row.
            Press(b, [ref, handler, state] {
                if (ref) (ref.Get()->*handler)(state);
            });
        }
    // What each row brings in: a client's order (the orders icon) or an auction car.
    Icon(go->transform(), art::kOrders, {-420.0f, 130.0f}, 44.0f, kSheetInk);
    Icon(go->transform(), art::kAuctions, {-420.0f, 40.0f}, 44.0f, kSheetInk);
    IconButton("ButtonTestVulcanization", go->transform(), {-200.0f, -90.0f}, {120.0f, 90.0f}, kWarm, art::kWheel,
               Bind(test, &game::PanelTest::onTestVulcanization));
    // This button and the next get no handler here. The panel receives their objects through its
    // fields instead.
    test->mButtonTestCar =
        IconButton("ButtonTestCar", go->transform(), {0.0f, -90.0f}, {120.0f, 90.0f}, kNavigate, art::kService, nullptr)
            ->gameObject();
    test->mButtonTestComplete = IconButton("ButtonTestComplete", go->transform(), {200.0f, -90.0f}, {120.0f, 90.0f},
                                           kConfirm, art::kCheck, nullptr)
                                    ->gameObject();
    // On the 900 by 480 dialog the button's right and top edges are 435 and 225, which is 15
    // inside the border on both sides.
    GameObject* close = Centred("ButtonCancel", go->transform(), {400.0f, 190.0f}, {70.0f, 70.0f});
    Picture(close, art::kCircle, kRefuseTint);
    Icon(close->transform(), art::kClose, {0.0f, 0.0f}, 40.0f);
    // The cast to the base makes the object pointer and &game::Panel::Hide name the same class for
    // Bind.
    Press(close, Bind(static_cast<game::Panel*>(test), &game::Panel::Hide));
    AddToCanvas(canvas, go, CanvasLayer::Popup);
    // The panel is already on the canvas at this point, so returning here leaves it complete but
    // without the button that opens it.
    if (!game::Helper::IsEditor()) return;
    // Editor only: the panel's opener and the frame-rate overlay.
    GameObject* opener =
        Node("ButtonTest", canvas->transform(), {1.0f, 0.0f}, {1.0f, 0.0f}, {-16.0f, 116.0f}, {80.0f, 80.0f});
    Picture(opener, kWarm, Color::White());
    Icon(opener->transform(), art::kService, {0.0f, 2.0f}, 50.0f);
    // Shares the Ref made for the car buttons, so a press after the panel is gone has no effect.
    Press(opener, [ref] {
        if (ref) ref->Show();
    });
    AddToCanvas(canvas, opener, CanvasLayer::SideBar);
    // Mirrors the opener: 16 from the left edge and also 116 up.
    GameObject* fps = Node("FPS", canvas->transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {16.0f, 116.0f}, {220.0f, 70.0f});
    Label(fps, 24, Color(0.0f, 1.0f, 0.0f, 1.0f), engine::TextAnchor::MiddleLeft);
    fps->AddComponent<game::FPS>();
    AddToCanvas(canvas, fps, CanvasLayer::SideBar);
}

}  // namespace

// Needs PanelMoreGames and PanelTop/ButtonCoins on the canvas beforehand. Both are looked up by
// name, and if one is missing its step is skipped without a message: the more-games screen stays
// out of the options, or the top bar's button gets no listener.
void BuildOptionsScreens(GameObject* canvas) {
    GameObject* go = Sheet("PanelOptions", canvas->transform());
    // Must come before BuildMenu, which fetches this component from the object.
    auto* options = go->AddComponent<game::PanelOptions>();
    (void)options;
    BuildMenu(go);
    BuildSettings(go);
    BuildRank(go);
    BuildCredits(go);
    BuildCoins(go);
    // The more-games screen is one of the options' child screens.
    if (engine::Transform* more = canvas->transform()->Find("PanelMoreGames")) {
        // Passing false keeps the local placement and not the one in the world; Stretch then fits
        // the screen to its new parent.
        more->SetParent(go->transform(), false);
        static_cast<RectTransform*>(more)->Stretch();
        // A child screen shows silently, so it must not wait for a show animation.
        if (auto* animator = more->gameObject()->GetComponent<engine::Animator>()) engine::DestroyImmediate(animator);
    }
    // The sheet goes to the canvas once its child screens are in place, the adopted one included.
    AddToCanvas(canvas, go, CanvasLayer::MainScreen);
    BuildCoinsInstant(canvas);
    BuildTestPanel(canvas);

    // The top bar's coins button opens the options on the coins screen.
    if (engine::Transform* button = canvas->transform()->Find("PanelTop/ButtonCoins"))
        if (auto* press = button->gameObject()->GetComponent<engine::Button>())
            press->onClick.AddListener([options = engine::Ref<game::PanelOptions>(options)] {
                if (!options) return;
                // This route bypasses the menu's OnClick, so the sound is played here.
                game::Audio::PlayOneTime(game::SoundType::Tap);
                options->Show();
                // The options are shown first and the child is chosen after that, through the same
                // SelectChildPanel call the menu entries use.
                if (engine::Transform* coins = options->transform()->Find("PanelCoins"))
                    game::PanelMain::SelectChildPanel(coins->gameObject()->GetComponent<game::PanelMain>());
            });
}

}  // namespace content
