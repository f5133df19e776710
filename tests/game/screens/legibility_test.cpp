// Legibility over the draw list of every menu screen (the rules are in
// tests/support/ScreenChecks.h): each text against what is drawn behind it,
// none straight over the 3D scene, every button big enough to tap.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/platform/NativeBridge.h"
#include "game/screens/PanelCoins.h"
#include "game/screens/PanelOptions.h"
#include "game/screens/PanelShop.h"
#include "game/screens/PanelTest.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PanelBuy.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/PanelMiniGames.h"
#include "game/workshop/PanelVulcanizationAir.h"
#include "tests/game/screens/MenusFixture.h"
#include "tests/support/ScreenChecks.h"

namespace bhtest {
namespace {

class Legibility : public MenusTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Legibility, TextsContrastAndButtonsAreBigEnough) {
    const std::string screen = GetParam();
    game::Player::mLevel = 9;
    Start();
    if (screen == "top") {
    } else if (screen.rfind("workshop:", 0) == 0) {
        OpenWorkshop();
        const std::string entry = screen.substr(9);
        if (!entry.empty()) Entry(entry.c_str());
    } else if (screen.rfind("options:", 0) == 0) {
        Tap("PanelTop/ButtonOptions");
        Settle();
        const std::string entry = screen.substr(8);
        if (!entry.empty()) Tap("PanelOptions/PanelOptionsMain/" + entry);
        Settle();
    } else if (screen == "buy") {
        OpenWorkshop();
        Entry("ButtonWorkshop");
        Tap("PanelWorkshop/PanelWorkshopUpgrade/Building2");
    } else if (screen == "elements" || screen == "buy_element") {
        OpenWorkshop();
        Entry("ButtonWorkshop");
        Tap("PanelWorkshop/PanelWorkshopUpgrade/Building1");
        Settle();
        if (screen == "buy_element") Tap("PanelWorkshop/PanelItemsUpgrade/Panel/Items/Walls/Grade1");
    } else if (screen == "buy_tool") {
        OpenWorkshop();
        Entry("ButtonTools");
        Tap("PanelWorkshop/PanelTools/Tool2");
    } else if (screen == "buy_licence") {
        OpenWorkshop();
        Entry("ButtonLicense");
        Tap("PanelWorkshop/PanelLicense/Items/Panel/Licence5");
    } else if (screen == "page") {
        OpenWorkshop();
        Entry("ButtonShop");
        game::Interface::mPanelShop->mItems[6]->onEngine();
    } else if (screen == "rank") {
        game::NativeBridge::SetConnection(game::RankConnectionState::Connected);
        Tap("PanelTop/ButtonOptions");
        Settle();
        Tap("PanelOptions/PanelOptionsMain/Rank");
    } else if (screen == "test") {
        Object("PanelTest")->GetComponent<game::PanelTest>()->Show();
    } else if (screen == "coins") {
        game::Interface::mPanelCoinsInstant->Show();
    } else if (screen == "station_panel") {
        game::Interface::mPanelLeftRepair->Show();
        game::Interface::mPanelLeftRepair->Set(game::Content::GetIcon("RepairDrag"));
        game::Interface::mPanelLeftRepair->UpdateProgress(48.0f);
    } else if (screen == "gauge") {
        game::Interface::mPanelVulcanizationAir->Show();
    } else if (screen == "minigames") {
        Object("PanelMiniGames")->GetComponent<game::PanelMiniGames>()->Show();
    }
    Settle();
    for (const std::string& fault : bh::testing::LegibilityFaults()) ADD_FAILURE() << screen << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(Screens, Legibility,
                         ::testing::Values("top", "workshop:", "workshop:ButtonWorkshop", "workshop:ButtonTools",
                                           "workshop:ButtonLicense", "workshop:ButtonShop",
                                           "options:", "options:Settings", "options:Credits", "options:Coins", "buy",
                                           "coins", "elements", "buy_element", "buy_tool", "buy_licence", "page",
                                           "rank", "test", "station_panel", "gauge", "minigames"),
                         [](const auto& row) {
                             std::string name = row.param;
                             for (char& ch : name)
                                 if (ch == ':') ch = '_';
                             return name.back() == '_' ? name + "menu" : name;
                         });

}  // namespace
}  // namespace bhtest
