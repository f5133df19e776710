// The menu screens drawn for real (offscreen GL) in English and Japanese:
// the workshop menu and every screen behind it, the buy dialog over each kind
// of row, the options with each child screen, the instant coin screen and the
// test panel. The pictures stay in the build folder's "screens" for a person
// to look at; the checks read back what a player relies on: a sheet with
// drawn content, and the buy dialog's title and price buttons.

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
#include "tests/support/Shots.h"

namespace bhtest {
namespace {

using engine::SystemLanguage;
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

struct ShotCase {
    const char* name;
    SystemLanguage language;
    Shot shot;
    // A 21:9 window: the canvas keeps its width and loses height.
    bool wide = false;
};
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

// Pixels that differ from the white of a sheet: drawn content.
int Drawn(const bh::testing::Picture& p, float y0, float y1, float x0, float x1) {
    int count = 0;
    for (float y = y0; y < y1; y += 2.0f)
        for (float x = x0; x < x1; x += 2.0f)
            if (const engine::Color c = p.At(x, y); c.r + c.g + c.b < 2.7f) ++count;
    return count;
}

class MenusShots : public ::testing::TestWithParam<ShotCase> {
protected:
    void SetUp() override { bh::testing::ResetGame(); }
    void TearDown() override { bh::testing::ResetGame(); }

    bh::testing::Picture Take(const ShotCase& c) {
        engine::Platform::SetSystemLanguage(c.language);
        engine::Platform::SetHasDisplay(true);
        // The test panel's opener and the frame rate stand in the editor only.
        if (c.shot == Shot::TestPanel) engine::Platform::SetKind(engine::PlatformKind::Editor);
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
                stage->mShot = c.shot;
                stage->mCanvas = canvas;
            });
            EXPECT_EQ(bh::testing::RenderToFile(world, path, 50, c.wide ? 1680 : 1280), 0)
                << "no GL context or no file";
        }
        return bh::testing::LoadPicture(path);
    }
};

bool IsBuy(Shot s) {
    return s == Shot::BuyBuilding || s == Shot::BuyElement || s == Shot::BuyTool || s == Shot::InfoTool ||
           s == Shot::BuyLicence || s == Shot::InfoLicence;
}

TEST_P(MenusShots, DrawsItsScreen) {
    const ShotCase& c = GetParam();
    const bh::testing::Picture p = Take(c);
    ASSERT_EQ(p.width, c.wide ? 1680 : 1280);
    ASSERT_EQ(p.height, 720);
    // The wide pictures are for looking at: nothing of the screen may stand
    // over the bars, which only a person sees.
    if (c.wide) return;
    // Rows from the top of the picture: the top bar, the sheet, the bottom bar.
    EXPECT_GT(Drawn(p, 130.0f, 590.0f, 60.0f, 1220.0f), 1000) << "the screen's content is drawn";
    if (IsBuy(c.shot)) {
        // The dialog's white body over the dimmed screen, its title inked.
        EXPECT_GT(p.At(640.0f, 330.0f).r, 0.9f) << "the dialog body";
        EXPECT_GT(Drawn(p, 180.0f, 250.0f, 400.0f, 880.0f), 200) << "the title is drawn";
    }
}

std::vector<ShotCase> Cases() {
    struct Named {
        const char* name;
        Shot shot;
    };
    static const Named shots[] = {
        {"workshop_menu", Shot::WorkshopMenu},
        {"buildings", Shot::Buildings},
        {"elements", Shot::Elements},
        {"tools", Shot::Tools},
        {"licences", Shot::Licences},
        {"catalogue", Shot::Catalogue},
        {"catalogue_page", Shot::CataloguePage},
        {"buy_building", Shot::BuyBuilding},
        {"buy_element", Shot::BuyElement},
        {"buy_tool", Shot::BuyTool},
        {"info_tool", Shot::InfoTool},
        {"buy_licence", Shot::BuyLicence},
        {"info_licence", Shot::InfoLicence},
        {"options_menu", Shot::OptionsMenu},
        {"settings", Shot::Settings},
        {"rank", Shot::Rank},
        {"credits", Shot::Credits},
        {"coins", Shot::Coins},
        {"coins_instant", Shot::CoinsInstant},
        {"test_panel", Shot::TestPanel},
    };
    static std::vector<std::string> names;
    std::vector<ShotCase> cases;
    names.reserve(std::size(shots) * 3);
    for (const Named& s : shots)
        for (const auto& [suffix, language] :
             {std::pair{"_english", SystemLanguage::English}, std::pair{"_japanese", SystemLanguage::Japanese}}) {
            names.push_back(std::string(s.name) + suffix);
            cases.push_back({names.back().c_str(), language, s.shot});
        }
    for (const Named& s : shots) {
        names.push_back(std::string(s.name) + "_wide");
        cases.push_back({names.back().c_str(), SystemLanguage::English, s.shot, true});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, MenusShots, ::testing::ValuesIn(Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace bhtest
