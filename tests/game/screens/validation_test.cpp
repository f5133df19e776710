// Every name the menu code builds exists: each object path it looks up under
// the canvas carries the component it expects, each template it loads makes
// the parts it reads, each picture name it puts together is a distinct
// registered picture, and showing every screen in every state logs no
// missing picture, row or part.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/catalogues/UnitData.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/screens/PanelCoins.h"
#include "game/screens/PanelGameSettings.h"
#include "game/screens/PanelItemsUpgrade.h"
#include "game/screens/PanelLicense.h"
#include "game/screens/PanelOptions.h"
#include "game/screens/PanelShop.h"
#include "game/screens/PanelTest.h"
#include "game/screens/PanelTools.h"
#include "game/screens/PanelWorkshop.h"
#include "game/screens/PanelWorkshopUpgrade.h"
#include "game/screens/PromotionPanels.h"
#include "tests/game/screens/MenusFixture.h"
#include "tests/support/Lookups.h"

namespace bhtest {
namespace {

using engine::GameObject;

// The parts every equipment row reads under its own object.
void RowParts(std::vector<Lookup>& rows, const std::string& row) {
    using namespace engine;
    // An entry holds the path under the canvas, a label for the failure message and the test for
    // the component. Button and Image are asked of the same object, the row itself.
    rows.push_back({row, "Button", Has<Button>()});
    rows.push_back({row, "Image", Has<Image>()});
    rows.push_back({row + "/Icon", "Image", Has<Image>()});
    rows.push_back({row + "/Level", "Image", Has<Image>()});
    // The level, cash and coins numbers are texts one step further down, each in a child called
    // Count.
    for (const char* text : {"/Level/Count", "/Cash/Count", "/Coins/Count"})
        rows.push_back({row + text, "Text", Has<Text>()});
}

// Builds the table that the path test walks, with paths written from the canvas down. An object
// that is renamed, or a lookup added to the menu code, has to be matched here. Rows of the same
// shape are generated in loops with RowParts supplying their common parts.
std::vector<Lookup> Lookups() {
    using namespace engine;
    using namespace game;
    std::vector<Lookup> rows;
    const std::string root = "PanelWorkshop/";
    rows.push_back({"PanelWorkshop", "PanelWorkshop", Has<PanelWorkshop>()});
    rows.push_back({root + "PanelWorkshopMain", "PanelWorkshopMain", Has<PanelWorkshopMain>()});
    rows.push_back({root + "PanelWorkshopUpgrade", "PanelWorkshopUpgrade", Has<PanelWorkshopUpgrade>()});
    rows.push_back({root + "PanelItemsUpgrade", "PanelItemsUpgrade", Has<PanelItemsUpgrade>()});
    rows.push_back({root + "PanelTools", "PanelTools", Has<PanelTools>()});
    rows.push_back({root + "PanelLicense", "PanelLicense", Has<PanelLicense>()});
    rows.push_back({root + "PanelShop", "PanelShop", Has<PanelShop>()});
    rows.push_back({root + "PanelParts", "PanelParts", Has<PanelParts>()});
    for (const char* entry : {"ButtonWorkshop", "ButtonTools", "ButtonLicense", "ButtonShop"})
        rows.push_back({root + "PanelWorkshopMain/" + entry, "Button", Has<Button>()});
    // Buildings, tools and licences are numbered from 1 in their object names, unlike the grades
    // further down, which start at 0.
    for (int i = 1; i <= 2; ++i) {
        const std::string row = root + "PanelWorkshopUpgrade/Building" + std::to_string(i);
        rows.push_back({row, "BuildingItem", Has<BuildingItem>()});
        RowParts(rows, row);
    }
    rows.push_back({root + "PanelWorkshopUpgrade/Info", "Text", Has<Text>()});
    for (const char* group : {"Doors", "Floors", "Walls", "Ceilings", "Cabinets", "Ventilations"})
        for (int grade = 0; grade < 3; ++grade) {
            // Six groups of three grades give 18 rows, from Doors/Grade0 to Ventilations/Grade2.
            // With its own component and the seven entries from RowParts, a row adds 8 entries,
            // 144 in total.
            const std::string row = root + "PanelItemsUpgrade/Panel/Items/" + group + "/Grade" + std::to_string(grade);
            rows.push_back({row, "WorkshopElement", Has<WorkshopElement>()});
            RowParts(rows, row);
        }
    for (int i = 1; i <= 6; ++i) {
        const std::string row = root + "PanelTools/Tool" + std::to_string(i);
        rows.push_back({row, "ToolItem", Has<ToolItem>()});
        RowParts(rows, row);
    }
    for (int i = 1; i <= 7; ++i) {
        const std::string row = root + "PanelLicense/Items/Panel/Licence" + std::to_string(i);
        rows.push_back({row, "LicenceItem", Has<LicenceItem>()});
        // A licence row has a name text of its own besides the common parts, so it is added here
        // and not in RowParts.
        rows.push_back({row + "/Name", "Text", Has<Text>()});
        RowParts(rows, row);
    }
    // Here one object must carry two components, so the test is a lambda and the label a phrase
    // that reads well after "lacks" in the failure message.
    rows.push_back({root + "PanelShop/ScrollView/Viewport/Content", "vertical layout with a size fitter",
                    [](const GameObject& go) {
                        // The layout group places the rows and the size fitter makes the content
                        // as tall as they need. With one of them missing the list would not scroll
                        // over its full length.
                        return go.GetComponent<VerticalLayoutGroup>() != nullptr &&
                               go.GetComponent<ContentSizeFitter>() != nullptr;
                    }});
    rows.push_back({root + "PanelParts/ScrollView", "ScrollRect", Has<ScrollRect>()});
    rows.push_back({root + "PanelParts/ScrollView/Viewport/Content", "horizontal layout with a size fitter",
                    [](const GameObject& go) {
                        // The same pair, lying sideways: the fitted width of this content is what
                        // decides whether a parts page scrolls or stands centred.
                        return go.GetComponent<HorizontalLayoutGroup>() != nullptr &&
                               go.GetComponent<ContentSizeFitter>() != nullptr;
                    }});
    rows.push_back({root + "PanelShopChassis", "PanelShopChassis", Has<PanelShopChassis>()});
    rows.push_back({root + "PanelShopEngine", "PanelShopEngine", Has<PanelShopEngine>()});
    rows.push_back({root + "PanelShopWheels", "PanelShopWheels", Has<PanelShopWheels>()});
    // The tile holder must have a RectTransform, since the width of a grid is set through it.
    for (const char* grid : {"PanelShopChassis", "PanelShopEngine", "PanelShopWheels"})
        rows.push_back({root + grid + "/ScrollView/Items", "RectTransform", Has<RectTransform>()});

    const std::string options = "PanelOptions/";
    rows.push_back({"PanelOptions", "PanelOptions", Has<PanelOptions>()});
    rows.push_back({options + "PanelOptionsMain", "PanelOptionsMain", Has<PanelOptionsMain>()});
    // Images and buttons are listed apart because the sets differ. The two icons are pictures
    // without a button, while Settings and Credits are asked for a button alone.
    for (const char* entry : {"Rank", "Rank/Icon", "Facebook", "Facebook/Icon", "MoreGames", "Coins"})
        rows.push_back({options + "PanelOptionsMain/" + entry, "Image", Has<Image>()});
    for (const char* entry : {"Settings", "Rank", "Facebook", "MoreGames", "Credits", "Coins"})
        rows.push_back({options + "PanelOptionsMain/" + entry, "Button", Has<Button>()});
    rows.push_back({options + "PanelGameSettings", "PanelGameSettings", Has<PanelGameSettings>()});
    for (const char* slider : {"SliderMusic", "SliderSounds"})
        rows.push_back({options + "PanelGameSettings/" + slider, "Slider", Has<Slider>()});
    for (const char* button :
         {"Graphic/ButtonLow", "Graphic/ButtonMedium", "Graphic/ButtonHigh", "Media/Rank", "Media/Facebook"})
        rows.push_back({options + "PanelGameSettings/" + button, "Button", Has<Button>()});
    // Overlaps with the button list above for the quality buttons, whose image is recoloured to
    // mark the choice.
    for (const char* image :
         {"Graphic/ButtonLow", "Graphic/ButtonMedium", "Graphic/ButtonHigh", "Media/Rank", "Media/Rank/Icon"})
        rows.push_back({options + "PanelGameSettings/" + image, "Image", Has<Image>()});
    for (const char* text : {"SliderMusic/Info", "SliderSounds/Info", "Graphic/Info", "Media/Info"})
        rows.push_back({options + "PanelGameSettings/" + text, "Text", Has<Text>()});
    rows.push_back({options + "PanelRank", "PanelRank", Has<PanelRank>()});
    for (const char* button : {"ButtonLeaderboard", "ButtonAchievements", "ButtonDisconnect"})
        rows.push_back({options + "PanelRank/" + button, "Button", Has<Button>()});
    rows.push_back({options + "PanelCredits", "PanelCredits", Has<PanelCredits>()});
    rows.push_back({options + "PanelCredits/PanelRect", "RectTransform", Has<RectTransform>()});
    rows.push_back({options + "PanelCredits/PanelRect/ScrollRect", "RectTransform", Has<RectTransform>()});
    for (const char* heading : {"Publisher", "Team", "Music", "Special"})
        rows.push_back({options + "PanelCredits/PanelRect/ScrollRect/" + heading, "Text", Has<Text>()});
    rows.push_back({options + "PanelCoins", "PanelCoins", Has<PanelCoins>()});
    rows.push_back({options + "PanelCoins/CoinItem1", "CoinItem", Has<CoinItem>()});
    // This page is looked up as a plain PanelMain, so the label does not repeat the object's name
    // as it does for its neighbours.
    rows.push_back({options + "PanelMoreGames", "PanelMain", Has<PanelMain>()});
    rows.push_back({"PanelCoinsInstant", "PanelCoinsInstant", Has<PanelCoinsInstant>()});
    rows.push_back({"PanelCoinsInstant/CoinItem1", "CoinItem", Has<CoinItem>()});
    rows.push_back({"PanelCoinsInstant/ButtonClose", "Button", Has<Button>()});

    rows.push_back({"PanelTest", "PanelTest", Has<PanelTest>()});
    // Eight cars in two kinds make 16 buttons, from Car1Client to Car8Auction.
    for (int car = 1; car <= 8; ++car)
        for (const char* kind : {"Client", "Auction"})
            rows.push_back({"PanelTest/Car" + std::to_string(car) + kind, "Button", Has<Button>()});
    // The std::string around the first part is needed, since two character pointers cannot be
    // added.
    for (const char* button : {"ButtonTestVulcanization", "ButtonTestCar", "ButtonTestComplete", "ButtonCancel"})
        rows.push_back({std::string("PanelTest/") + button, "Button", Has<Button>()});
    return rows;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own, so they can be
// filtered and reported apart from the played-through ones.
class MenusValidation : public MenusTest {};

TEST_F(MenusValidation, EveryLookedUpPathHasItsComponent) {
    Start();
    for (const Lookup& row : Lookups()) {
        engine::GameObject* go = Object(row.path);
        // Fatal, because the next line dereferences the object. A missing component is not fatal,
        // so one run lists every object that lacks one.
        ASSERT_NE(go, nullptr) << "missing object " << row.path;
        EXPECT_TRUE(row.has(*go)) << row.path << " lacks " << row.component;
    }
}

TEST_F(MenusValidation, TheHubAndTheScreensHoldWhatTheyFound) {
    Start();
    using game::Interface;
    // Where the path test looks at the canvas, this one looks at the references the code holds
    // after Start. One null reference makes the whole expression false.
    EXPECT_TRUE(Interface::mPanelWorkshop && Interface::mPanelWorkshopUpgrade && Interface::mPanelItemsUpgrade &&
                Interface::mPanelTools && Interface::mPanelShop && Interface::mPanelParts && Interface::mPanelOptions &&
                Interface::mPanelOptionsMain && Interface::mPanelGameSettings && Interface::mPanelRank &&
                Interface::mPanelCoinsInstant);
    const auto* root = Interface::mPanelWorkshop.Get();
    EXPECT_TRUE(root->mPanelMain && root->mPanelWorkshop && root->mPanelTools && root->mPanelLicense &&
                root->mPanelShop && root->mPanelParts);
    EXPECT_TRUE(Interface::mPanelOptions->mPanelMain);
    const auto* menu = Interface::mPanelOptionsMain.Get();
    EXPECT_TRUE(menu->mCoins && menu->mRank && menu->mRankIcon && menu->mFacebook && menu->mFacebookIcon &&
                menu->mMoreGames);
    const auto* settings = Interface::mPanelGameSettings.Get();
    EXPECT_TRUE(settings->mMusic && settings->mSounds && settings->mButtonLow && settings->mButtonMedium &&
                settings->mButtonHigh && settings->mRank && settings->mRankIcon && settings->mMusicInfo &&
                settings->mSoundsInfo && settings->mGraphicInfo && settings->mMediaInfo);
    // The number of groups is settled first, because the loop below would pass over an empty list
    // without a word.
    ASSERT_EQ(Interface::mPanelItemsUpgrade->mGroups.size(), 6u);
    for (const auto* group : Interface::mPanelItemsUpgrade->mGroups)
        for (const auto& button : *group) EXPECT_TRUE(button);
    EXPECT_TRUE(Interface::mPanelShop->mItemsContent && Interface::mPanelParts->mItemsContent &&
                Interface::mPanelParts->mScroll);
    // The instant coin screen is drawn over every other main screen (the
    // bottom bar, a bar, stays over all of them).
    const engine::Transform* canvas = mCanvas->transform();
    // Siblings are drawn in order, a later one over an earlier one. The instant coin screen must
    // therefore have a higher index than the other main screens directly under the canvas.
    const int instant = Object("PanelCoinsInstant")->transform()->GetSiblingIndex();
    for (int i = 0; i < canvas->ChildCount(); ++i) {
        const engine::GameObject* child = canvas->GetChild(i)->gameObject();
        // Children without a PanelMain are passed over, as are the screen itself and the bottom
        // bar, so just the screens it has to cover are compared.
        if (child->GetComponent<game::PanelMain>() != nullptr && child->Name() != "PanelCoinsInstant" &&
            child->Name() != "PanelBottom") {
            EXPECT_LT(i, instant) << child->Name() << " (" << i << ") is drawn over the instant coin screen";
        }
    }
}

// The test panel's opener and the frame-rate text stand in the editor only.
TEST_F(MenusValidation, TheDeveloperControlsStandInTheEditorOnly) {
    for (auto kind : {engine::PlatformKind::Desktop, engine::PlatformKind::Editor}) {
        // The kind is set before Start, because the canvas is built there and the developer
        // controls are made, or left out, at that moment.
        engine::Platform::SetKind(kind);
        // The second round needs a new world, as the first one already holds a canvas built for
        // the other kind.
        mWorld = std::make_unique<engine::World>();
        // The panels keep static state, such as the shown screens and the selected one. Without
        // these resets it would carry over from the first round's world into the second.
        game::Panel::Reset();
        game::PanelMain::Reset();
        Start();
        const bool editor = kind == engine::PlatformKind::Editor;
        EXPECT_EQ(Object("ButtonTest") != nullptr, editor);
        // The null check must come first: on the desktop there is no such object to ask for a
        // component.
        EXPECT_EQ(Object("FPS") != nullptr && Object("FPS")->GetComponent<game::FPS>() != nullptr, editor);
        if (editor) {
            EXPECT_TRUE(Object("FPS")->GetComponent<game::FPS>()->mFps);
        }
    }
}

TEST_F(MenusValidation, EveryTemplateMakesThePartsItsCodeReads) {
    Start();
    // The children are paths below the copy, so a grandchild such as Level/Count is found in the
    // same way as a direct child. An empty list means that the component on the root is all that
    // is asked.
    struct Template {
        const char* path;
        std::vector<const char*> children;
        std::function<bool(const GameObject&)> has;
    };
    const Template templates[] = {
        {"Prefabs/UI/ShopGroupItem",
         {"Icon", "ButtonShopWheels", "ButtonShopEngine", "ButtonShopChassis", "ButtonShopWindow",
          "ButtonShopDashboard", "ButtonShopLight"},
         Has<game::ShopGroupItem>()},
        {"Prefabs/UI/ShopItem",
         {"Icon", "Name", "Level", "Level/Count"},
         [](const GameObject& go) {
             // The tile's root must also carry an Image besides its own component, hence a lambda
             // in place of a single Has.
             return go.GetComponent<game::ShopItem>() != nullptr && go.GetComponent<engine::Image>() != nullptr;
         }},
        {"Prefabs/UI/ShopItemChassis", {}, Has<engine::RectTransform>()},
        {"Prefabs/UI/ShopItemEngine", {}, Has<engine::RectTransform>()},
        {"Prefabs/UI/ShopItemWheels", {}, Has<engine::RectTransform>()},
    };
    for (const Template& t : templates) {
        auto prefab = engine::Resources::Load<engine::Prefab>(t.path);
        ASSERT_TRUE(prefab) << t.path;
        // The checks run on an instantiated copy, as the screens use it, and not on the loaded
        // template.
        engine::GameObject* copy = engine::Instantiate(prefab);
        ASSERT_NE(copy, nullptr) << t.path;
        EXPECT_TRUE(t.has(*copy)) << t.path;
        for (const char* child : t.children)
            EXPECT_NE(copy->transform()->Find(child), nullptr) << t.path << "/" << child;
        // Destroyed at once and not at the end of a frame, since no frame runs in this loop and
        // the copies would otherwise pile up in the world.
        engine::DestroyImmediate(copy);
    }
}

// The names the rows build: W{b}[Disabled], W{b}_{kind}{grade}[Disabled],
// {line}_{tier}[Disabled], Color/Disabled + model, the two backgrounds.
std::vector<std::pair<std::string, std::string>> OwnedAndLocked() {
    // A pair holds the owned picture first and the locked one second. The test below relies on
    // that order for its messages.
    std::vector<std::pair<std::string, std::string>> names;
    for (int b = 1; b <= 2; ++b) {
        const std::string w = "W" + std::to_string(b);
        names.emplace_back(w, w + "Disabled");
        // These names are largely singular, while the object paths on the elements page use the
        // plural groups. For building 2, Door and grade 0 the pair is W2_Door0 and
        // W2_Door0Disabled.
        for (const char* kind : {"Door", "Floor", "Wall", "Ceiling", "Cabinets", "Ventilation"})
            for (int grade = 0; grade < 3; ++grade) {
                const std::string piece = w + "_" + kind + std::to_string(grade);
                names.emplace_back(piece, piece + "Disabled");
            }
    }
    for (const char* line : {"Toolbox", "Vulcanization"})
        for (int tier = 1; tier <= 3; ++tier) {
            // Tiers count from 1, so the pairs run from Toolbox_1 to Vulcanization_3, six in
            // total.
            const std::string tool = std::string(line) + "_" + std::to_string(tier);
            names.emplace_back(tool, tool + "Disabled");
        }
    for (int car = 1; car <= 7; ++car) {
        // The cars differ from the other names: both states have a prefix instead of a suffix on
        // the locked one, as in ColorCar_3 and DisabledCar_3.
        const std::string model = "Car_" + std::to_string(car);
        names.emplace_back("Color" + model, "Disabled" + model);
    }
    names.emplace_back("BigButton", "BigButtonDisabled");
    return names;
}

TEST_F(MenusValidation, EveryPictureNameIsADistinctRegisteredPicture) {
    Start();
    // Holds the sprites' addresses, so two names that resolve to the same sprite object are caught
    // even though both are registered.
    std::set<const engine::Sprite*> seen;
    for (const auto& [owned, locked] : OwnedAndLocked()) {
        const auto a = game::Content::GetIcon(owned), b = game::Content::GetIcon(locked);
        // Both pictures are required before they are dereferenced for the pixel comparison below.
        ASSERT_TRUE(a) << owned;
        ASSERT_TRUE(b) << locked;
        EXPECT_TRUE(seen.insert(a.get()).second) << owned << " is another name's picture";
        EXPECT_TRUE(seen.insert(b.get()).second) << locked << " is another name's picture";
        // Pictures of what is not owned are another drawing, not the same one.
        EXPECT_NE(a->GetTexture()->Pixels(), b->GetTexture()->Pixels()) << locked << " looks like " << owned;
    }
    // Two buildings with 1 + 18 pictures each give 38 pairs; 6 tools, 7 cars and the backgrounds
    // bring them to 52. The set must therefore hold 104 sprites.
    EXPECT_EQ(seen.size(), 2u * OwnedAndLocked().size());
    // Part icons need to be registered but not distinct, so several parts may share a picture.
    for (const auto& car : CarData::mList)
        for (const UnitData* part : car->mParts) EXPECT_TRUE(game::Content::GetUnitUI(part->mIcon)) << part->mIcon;
}

// Showing every screen, a player's first day and a full career, and every
// page of the catalogue: nothing the code looks for is missing.
TEST_F(MenusValidation, EveryScreenInEveryStateFindsAllItLooksFor) {
    using game::Interface;
    // Capturing begins before Start, so that messages logged while the canvas is being built are
    // judged as well.
    engine::LogCapture log;
    Start();
    // The first-day pass has to come first: the second one marks everything as bought and nothing
    // turns that back.
    for (bool everything : {false, true}) {
        game::Player::mLevel = everything ? 100 : 1;
        if (everything) {
            // Ownership is written straight into the career data, since going through the dialogs
            // would need money and confirmations for every single item.
            for (auto& l : game::Career::mLicences) l->mBought = true;
            for (auto& t : game::Career::mTools) t->mBought = true;
            for (auto& b : game::Career::mBuildings) {
                b->mBought = true;
                for (auto* list : {&b->mDoor, &b->mFloor, &b->mWalls, &b->mCeiling, &b->mCabinets, &b->mVentilation})
                    for (auto& e : *list) e->mBought = true;
            }
        }
        auto* root = Interface::mPanelWorkshop.Get();
        root->Show();
        // The pages are selected by call and not by tap. The elements page and the parts page are
        // left out here because they must first be told what to show; they follow below.
        for (auto* child :
             {root->mPanelWorkshop.Get(), root->mPanelTools.Get(), root->mPanelLicense.Get(), root->mPanelShop.Get()}) {
            game::PanelMain::SelectChildPanel(child);
            // Frames are run while the page is selected, so that what it does on being shown
            // happens and can be logged.
            Frames(2);
        }
        for (auto& building : game::Career::mBuildings) {
            // The building is set before the page is selected, so that the page opens with that
            // building's elements. Both buildings are gone through because their pictures differ.
            Interface::mPanelItemsUpgrade->Set(building.get());
            game::PanelMain::SelectChildPanel(Interface::mPanelItemsUpgrade.Get());
            Frames(2);
        }
        // Seven rows with six groups each make 42 fillings of the one parts page in a pass. The
        // handlers are called directly, which spares scrolling to the lower rows.
        for (const auto& row : Interface::mPanelShop->mItems)
            for (auto handler :
                 {&game::ShopGroupItem::onWheels, &game::ShopGroupItem::onEngine, &game::ShopGroupItem::onChassis,
                  &game::ShopGroupItem::onWindow, &game::ShopGroupItem::onDashboard, &game::ShopGroupItem::onLight}) {
                (row.Get()->*handler)();
                // Back empties the page before the next group fills it, just as it happens in
                // play.
                Interface::mPanelParts->Back();
            }
        // The workshop is put away before the options are shown, so that two main screens are not
        // open together.
        root->HideSilent();
        Interface::mPanelOptions->Show();
        for (const char* child : {"PanelGameSettings", "PanelRank", "PanelCredits", "PanelCoins", "PanelMoreGames"}) {
            // Asked for as PanelMain, the base that these five pages share, so one loop can select
            // them whatever their own class.
            game::PanelMain::SelectChildPanel(
                Object(std::string("PanelOptions/") + child)->GetComponent<game::PanelMain>());
            Frames(2);
        }
        // Closes the options again, so that the second pass starts with no main screen open, as
        // the first did.
        Interface::mPanelOptions->HideSilent();
    }
    // The log is judged once, after both passes. The phrases are those the lookups use when
    // something is missing, and they are searched at any log level, so a mere warning fails too. A
    // change to that wording must be followed here.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("Not found"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("carries no"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("lacks"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(" rows for "), std::string::npos) << line.text;
        // Catches errors of any wording, including those that none of the phrases above would
        // match.
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

}  // namespace
}  // namespace bhtest
