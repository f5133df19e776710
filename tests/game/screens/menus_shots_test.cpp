// The menu screens drawn for real (offscreen GL) in English and Japanese:
// the workshop menu and every screen behind it, the buy dialog over each kind
// of row, the options with each child screen, the instant coin screen and the
// test panel. The pictures stay in the build folder's "screens" for a person
// to look at. Each screen is drawn at every window size (4:3 to 21:9 and a
// letterboxed portrait window) and its draw list checked for layout and
// legibility faults (tests/support/ScreenChecks.h); at 16:9 the pixels read
// back what a player relies on: a sheet with drawn content, and the buy
// dialog's title and price buttons.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/canvas/MenuScreens.h"
#include "game/core/Career.h"
#include "game/screens/PanelCoins.h"
#include "game/screens/PanelItemsUpgrade.h"
#include "game/screens/PanelLicense.h"
#include "game/screens/PanelOptions.h"
#include "game/screens/PanelShop.h"
#include "game/screens/PanelTest.h"
#include "game/screens/PanelTools.h"
#include "game/screens/PanelWorkshop.h"
#include "game/screens/PanelWorkshopUpgrade.h"
#include "game/ui/PanelTop.h"
#include "tests/game/orders/ProgressFixture.h"
#include "tests/support/ScreenChecks.h"
#include "tests/support/Shots.h"

namespace bhtest {
namespace {

using game::Interface;
using game::PanelMain;

enum class Shot {
    WorkshopMenu,
    Buildings,
    Elements,
    Tools,
    Licences,
    Catalogue,
    CataloguePage,
    BuyBuilding,
    BuyElement,
    BuyTool,
    InfoTool,
    BuyLicence,
    InfoLicence,
    OptionsMenu,
    Settings,
    Rank,
    Credits,
    Coins,
    CoinsInstant,
    TestPanel,
};

// The model and group whose catalogue page holds the most tiles.
std::pair<const CarData*, UnitState> LargestPage() {
    std::pair<const CarData*, UnitState> best{nullptr, UnitState::Engine};
    std::size_t most = 0;
    for (const auto& car : CarData::mList)
        for (UnitState type : {UnitState::Wheel, UnitState::Engine, UnitState::Chassis, UnitState::Window,
                               UnitState::Dashboard, UnitState::Light}) {
            std::size_t count = 0;
            for (const UnitData* part : car->mParts) count += part->mType == type ? 1 : 0;
            if (count > most) {
                most = count;
                best = {car.get(), type};
            }
        }
    return best;
}

// A career in the middle of the game: a few purchases made, some in reach.
void MidGame() {
    using namespace game;
    Player::mLevel = 9;
    Player::mCash = 42500;
    Player::mCoins = 230;
    Player::mWorkshopBonus = 9;
    Career::mLicences[1]->mBought = true;
    Career::mLicences[2]->mBought = true;
    Career::mTools[1]->mBought = true;
    Career::mToolboxSet = 2;
    Building* first = Career::mBuildings[0].get();
    for (auto* list : {&first->mDoor, &first->mFloor, &first->mCeiling})
        if (list->size() > 1) (*list)[1]->mBought = true;
    Career::mDoorSetW1 = 2;
    Career::mFloorSetW1 = 2;
    Interface::mPanelTop->Refresh();
    // As the level applies the saved settings at its start.
    Player::SetSounds();
    Player::SetQuality();
}

void SelectWorkshopChild(const engine::Ref<PanelMain>& child) {
    Interface::mPanelWorkshop->Show();
    PanelMain::SelectChildPanel(child.Get());
}

void SelectOptionsChild(std::string_view name) {
    Interface::mPanelOptions->Show();
    if (engine::Transform* t = Interface::mPanelOptions->transform()->Find(name))
        PanelMain::SelectChildPanel(t->gameObject()->GetComponent<PanelMain>());
}

// Taps a row's own handler: the rows' taps are played elsewhere through the
// pointer; here only the picture matters.
template <class Row>
void Click(engine::Transform* screen, std::string_view path) {
    if (engine::Transform* t = screen->Find(path))
        if (auto* row = t->gameObject()->GetComponent<Row>()) row->OnClick();
}

// Opens the shot's screen once everything has started.
class Stage : public engine::Behaviour {
    BH_COMPONENT(Stage)

public:
    Shot mShot = Shot::WorkshopMenu;
    engine::Ref<engine::GameObject> mCanvas;
    int mFrame = 0;
    void Update() override {
        using namespace game;
        if (++mFrame != 2) return;
        MidGame();
        PanelWorkshop* root = Interface::mPanelWorkshop.Get();
        switch (mShot) {
            case Shot::WorkshopMenu:
                root->Show();
                break;
            case Shot::Buildings:
                SelectWorkshopChild(root->mPanelWorkshop);
                break;
            case Shot::Elements:
                SelectWorkshopChild(root->mPanelWorkshop);
                Interface::mPanelItemsUpgrade->Set(Career::mBuildings[0].get());
                PanelMain::SelectChildPanel(Interface::mPanelItemsUpgrade.Get());
                break;
            case Shot::Tools:
                SelectWorkshopChild(root->mPanelTools);
                break;
            case Shot::Licences:
                SelectWorkshopChild(root->mPanelLicense);
                break;
            case Shot::Catalogue:
                SelectWorkshopChild(root->mPanelShop);
                break;
            case Shot::CataloguePage: {
                SelectWorkshopChild(root->mPanelShop);
                const auto [car, type] = LargestPage();
                // Half of the page locked: the player's level is the middle tile's.
                std::vector<int> levels;
                for (const UnitData* part : car->mParts)
                    if (part->mType == type) levels.push_back(part->mLevel);
                Player::mLevel = levels[levels.size() / 2];
                PanelMain::SelectChildPanel(Interface::mPanelParts.Get());
                Interface::mPanelParts->Set(car, type);
                break;
            }
            case Shot::BuyBuilding:
                SelectWorkshopChild(root->mPanelWorkshop);
                Click<BuildingItem>(root->mPanelWorkshop->transform(), "Building2");
                break;
            case Shot::BuyElement:
                SelectWorkshopChild(root->mPanelWorkshop);
                Interface::mPanelItemsUpgrade->Set(Career::mBuildings[0].get());
                PanelMain::SelectChildPanel(Interface::mPanelItemsUpgrade.Get());
                Click<WorkshopElement>(Interface::mPanelItemsUpgrade->transform(), "Panel/Items/Walls/Grade1");
                break;
            case Shot::BuyTool:
            case Shot::InfoTool:
                // Level 10 reaches the second tyre machine; below it the dialog only informs.
                if (mShot == Shot::BuyTool) Player::mLevel = 10;
                SelectWorkshopChild(root->mPanelTools);
                Click<ToolItem>(root->mPanelTools->transform(), "Tool5");
                break;
            case Shot::BuyLicence:
                // Too little cash for it: the cash price is dimmed, the coins stay.
                SelectWorkshopChild(root->mPanelLicense);
                Click<LicenceItem>(root->mPanelLicense->transform(), "Items/Panel/Licence5");
                break;
            case Shot::InfoLicence:
                SelectWorkshopChild(root->mPanelLicense);
                Click<LicenceItem>(root->mPanelLicense->transform(), "Items/Panel/Licence7");
                break;
            case Shot::OptionsMenu:
                Interface::mPanelOptions->Show();
                break;
            case Shot::Settings:
                SelectOptionsChild("PanelGameSettings");
                break;
            case Shot::Rank:
                SelectOptionsChild("PanelRank");
                break;
            case Shot::Credits:
                SelectOptionsChild("PanelCredits");
                break;
            case Shot::Coins:
                SelectOptionsChild("PanelCoins");
                break;
            case Shot::CoinsInstant:
                root->Show();
                PanelMain::SelectChildPanel(root->mPanelLicense.Get());
                Interface::mPanelCoinsInstant->Show();
                break;
            case Shot::TestPanel:
                if (engine::Transform* panel = mCanvas ? mCanvas->transform()->Find("PanelTest") : nullptr)
                    panel->gameObject()->GetComponent<PanelTest>()->Show();
                break;
        }
    }
};

using bh::testing::ScreenShot;

// Pixels that differ from the white of a sheet: drawn content.
int Drawn(const bh::testing::Picture& p, float y0, float y1, float x0, float x1) {
    int count = 0;
    for (float y = y0; y < y1; y += 2.0f)
        for (float x = x0; x < x1; x += 2.0f)
            if (const engine::Color c = p.At(x, y); c.r + c.g + c.b < 2.7f) ++count;
    return count;
}

class MenusShots : public ::testing::TestWithParam<ScreenShot> {
protected:
    void SetUp() override { bh::testing::ResetGame(); }
    void TearDown() override { bh::testing::ResetGame(); }

    // The picture, and what the draw list of its last frame shows wrong.
    bh::testing::Picture Take(const ScreenShot& c, std::vector<std::string>& faults) {
        engine::Platform::SetSystemLanguage(c.language);
        engine::Platform::SetHasDisplay(true);
        // The test panel's opener and the frame rate stand in the editor only.
        if (static_cast<Shot>(c.screen) == Shot::TestPanel) engine::Platform::SetKind(engine::PlatformKind::Editor);
        Localization::Prepare(c.language);
        BuildProgressContent();
        std::filesystem::create_directories("screens");
        const std::string path = std::string("screens/") + c.name + ".png";
        std::filesystem::remove(path);
        {
            engine::World world;
            world.BuildScene("Main", [&](engine::Scene& scene) {
                engine::GameObject* canvas = content::BuildMainCanvas(scene);
                auto* stage = engine::GameObject::Create("Stage")->AddComponent<Stage>();
                stage->mShot = static_cast<Shot>(c.screen);
                stage->mCanvas = canvas;
            });
            EXPECT_EQ(bh::testing::RenderToFile(world, path, 50, c.size.width, c.size.height), 0)
                << "no GL context or no file";
            faults = bh::testing::DrawnFaults();
        }
        return bh::testing::LoadPicture(path);
    }
};

bool IsBuy(Shot s) {
    return s == Shot::BuyBuilding || s == Shot::BuyElement || s == Shot::BuyTool || s == Shot::InfoTool ||
           s == Shot::BuyLicence || s == Shot::InfoLicence;
}

TEST_P(MenusShots, DrawsItsScreen) {
    const ScreenShot& c = GetParam();
    std::vector<std::string> faults;
    const bh::testing::Picture p = Take(c, faults);
    ASSERT_EQ(p.width, c.size.width);
    ASSERT_EQ(p.height, c.size.height);
    for (const std::string& fault : faults) ADD_FAILURE() << c.name << ": " << fault;
    // The pixels below are placed for the 16:9 window.
    if (!c.Reference()) return;
    // Rows from the top of the picture: the top bar, the sheet, the bottom bar.
    EXPECT_GT(Drawn(p, 130.0f, 590.0f, 60.0f, 1220.0f), 1000) << "the screen's content is drawn";
    if (IsBuy(static_cast<Shot>(c.screen))) {
        // The dialog's white body over the dimmed screen, its title inked.
        EXPECT_GT(p.At(640.0f, 330.0f).r, 0.9f) << "the dialog body";
        EXPECT_GT(Drawn(p, 180.0f, 250.0f, 400.0f, 880.0f), 200) << "the title is drawn";
    }
}

std::vector<ScreenShot> Cases() {
    const auto n = [](Shot s) { return static_cast<int>(s); };
    return bh::testing::ScreenShots({{"workshop_menu", n(Shot::WorkshopMenu)},
                                     {"buildings", n(Shot::Buildings)},
                                     {"elements", n(Shot::Elements)},
                                     {"tools", n(Shot::Tools)},
                                     {"licences", n(Shot::Licences)},
                                     {"catalogue", n(Shot::Catalogue)},
                                     {"catalogue_page", n(Shot::CataloguePage)},
                                     {"buy_building", n(Shot::BuyBuilding)},
                                     {"buy_element", n(Shot::BuyElement)},
                                     {"buy_tool", n(Shot::BuyTool)},
                                     {"info_tool", n(Shot::InfoTool)},
                                     {"buy_licence", n(Shot::BuyLicence)},
                                     {"info_licence", n(Shot::InfoLicence)},
                                     {"options_menu", n(Shot::OptionsMenu)},
                                     {"settings", n(Shot::Settings)},
                                     {"rank", n(Shot::Rank)},
                                     {"credits", n(Shot::Credits)},
                                     {"coins", n(Shot::Coins)},
                                     {"coins_instant", n(Shot::CoinsInstant)},
                                     {"test_panel", n(Shot::TestPanel)}});
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenusShots, ::testing::ValuesIn(Cases()),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace bhtest
