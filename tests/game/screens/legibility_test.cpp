// Legibility over the draw list of every screen: each text against what is
// drawn behind it (4.5:1, or 3:1 from 24 px), and every button at least 64
// reference units on each side. Colours the game's rules give (the faint
// look of what cannot be used, a price the player cannot pay) are exempt:
// their items draw with alpha below one.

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

namespace bhtest {
namespace {

// Turns a screen's draw list into a list of legibility findings. Channel, Luminance and Ratio give
// the contrast of two colours from linear light; ColourAt says what one image shows at a point.
// For a text, Check walks back through the list from the text's own place until ColourAt accepts
// an image; for a button it measures the image's rectangle. The parameterised test opens one
// screen by name, lets it settle and reports what Check returns, so the draw list must be
// collected after the last tap or Show.
float Channel(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(const engine::Color& c) {
    return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}
// The order of the arguments does not matter, as the lighter colour goes on top. Equal colours
// give 1; white on black gives (1 + 0.05) / (0 + 0.05) = 21.
float Ratio(const engine::Color& a, const engine::Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The colour an opaque-enough image shows at a point: its tint times the
// sprite's texel there.
bool ColourAt(const engine::UiDrawItem& item, engine::Vector2 point, engine::Color& out) {
    if (item.image == nullptr || !item.visible || !engine::ItemContains(item, point)) return false;
    engine::Color tex = engine::Color::White();
    if (item.image->sprite && item.image->sprite->GetTexture() && item.image->type == engine::ImageType::Simple) {
        // A simple image is read as stretched over its rectangle, so the point becomes a fraction
        // of it: the centre gives u = v = 0.5. The lower bound of 1 keeps an empty rectangle from
        // dividing by zero.
        const engine::Rect& r = item.screenRect;
        const float u = (point.x - r.x) / std::max(r.width, 1.0f), v = (point.y - r.y) / std::max(r.height, 1.0f);
        tex = item.image->sprite->GetTexture()->GetPixelBilinear(u, v);
    } else if (item.image->sprite && item.image->sprite->GetTexture()) {
        // Sliced backgrounds: the middle of the sprite is its face.
        tex = item.image->sprite->GetTexture()->GetPixelBilinear(0.5f, 0.55f);
    }
    // The alphas multiply too: a tint of 0.8 on a texel of 0.7 gives 0.56, which is under the
    // limit, and the caller's search goes on further back. When the result is false, out is left
    // untouched.
    const engine::Color c = item.color * tex;
    if (c.a < 0.6f) return false;
    out = c;
    return true;
}

struct Finding {
    std::string what;
};

// scale is the number of screen pixels to one reference unit. Findings are gathered rather than
// stopping at the first, so one run shows a screen's whole list.
std::vector<Finding> Check(float scale) {
    std::vector<engine::UiDrawItem> items;
    engine::CollectDrawList(items);
    std::vector<Finding> faults;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::UiDrawItem& item = items[i];
        if (!item.visible) continue;
        if (item.text != nullptr && !item.text->GetText().empty() && item.color.a >= 0.99f) {
            const engine::Rect& r = item.screenRect;
            // The background is sampled at the centre alone, so a text lying over two images is
            // judged by the one under its middle.
            const engine::Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            engine::Color behind;
            bool found = false;
            // The index is unsigned: k is compared before it is decremented, so the walk runs from
            // i - 1 down to 0 without wrapping, and does nothing for i = 0. The nearest image
            // behind the text is met first.
            for (std::size_t k = i; k-- > 0;)
                if (ColourAt(items[k], centre, behind)) {
                    found = true;
                    break;
                }
            // An image with alpha from 0.6 up to 0.99 ends the search but mixes with what lies
            // deeper, so its colour alone gives no true ratio and the text is not judged.
            if (!found || behind.a < 0.99f) continue;
            const float need = item.text->fontSize >= 24 ? 3.0f : 4.5f;
            const float ratio = Ratio(item.color, behind);
            if (ratio < need)
                faults.push_back({item.text->gameObject()->Name() + " under " +
                                  item.text->transform()->Parent()->gameObject()->Name() + " \"" +
                                  item.text->GetText() + "\" " + std::to_string(ratio)});
        }
        if (item.image != nullptr && item.hittable && item.groupAlpha > 0.0f) {
            // The button is looked up on the image's own object; an image on a child of a button
            // is not measured.
            auto* button = item.image->gameObject()->GetComponent<engine::Button>();
            if (button == nullptr || !button->IsActiveAndEnabled()) continue;
            const float w = item.screenRect.width / scale, h = item.screenRect.height / scale;
            // Half a unit of slack for rounding in the layout: 63.6 passes, 63.4 does not.
            if (w < 63.5f || h < 63.5f)
                faults.push_back(
                    {"button " + button->gameObject()->Name() + " " + std::to_string(w) + "x" + std::to_string(h)});
        }
    }
    return faults;
}

class Legibility : public MenusTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Legibility, TextsContrastAndButtonsAreBigEnough) {
    const std::string screen = GetParam();
    game::Player::mLevel = 9;
    Start();
    // Nothing to open here. A new screen name needs a branch in this chain; a name that matches
    // none is checked on whatever Start leaves showing.
    if (screen == "top") {
    } else if (screen.rfind("workshop:", 0) == 0) {
        OpenWorkshop();
        // "workshop:" has 9 characters, so "workshop:ButtonTools" leaves "ButtonTools", and the
        // bare prefix leaves an empty entry that stays on the menu.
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
        // Calls the item's handler directly instead of tapping it. Index 6 is the seventh item, so
        // the shop's list must hold at least seven.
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
    // Shared by the branches, so that none of them has to end with its own wait before the draw
    // list is read.
    Settle();
    for (const Finding& f : Check(1.0f)) ADD_FAILURE() << screen << ": " << f.what;
}

INSTANTIATE_TEST_SUITE_P(Screens, Legibility,
                         ::testing::Values("top", "workshop:", "workshop:ButtonWorkshop", "workshop:ButtonTools",
                                           "workshop:ButtonLicense", "workshop:ButtonShop",
                                           "options:", "options:Settings", "options:Credits", "options:Coins", "buy",
                                           "coins", "elements", "buy_element", "buy_tool", "buy_licence", "page",
                                           "rank", "test", "station_panel", "gauge", "minigames"),
                         [](const auto& row) {
                             // Test names may hold only letters, digits and underscores, hence the
                             // change of the colon: "options:Coins" becomes "options_Coins".
                             std::string name = row.param;
                             for (char& ch : name)
                                 if (ch == ':') ch = '_';
                             // A bare prefix now ends in an underscore and gets a word after it:
                             // "workshop:" becomes "workshop_menu".
                             return name.back() == '_' ? name + "menu" : name;
                         });

}  // namespace
}  // namespace bhtest
