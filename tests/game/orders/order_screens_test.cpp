// The order screens drawn for real (offscreen GL) in English and Japanese:
// the order list with seven rows (new ones highlighted, a premium badge),
// the offer dialog with six request lines, the parking with a client car and
// an auction car, and the bidding dialog in the middle of a round. The
// pictures stay in the build folder for a person to look at; the checks
// read back what every player relies on.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/canvas/MainCanvas.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelParking.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/workshop/PoolManager.h"
#include "tests/game/orders/OrdersFixture.h"
#include "tests/support/Shots.h"

namespace game::test {
namespace {

// Selects both the scene that Stage sets up and the check made on its picture. Neither switch has
// a default branch, so a new value needs a case in each of them and a row in the table of cases.
enum class Shot { List, Offer, Parking, Auction };

// An order of the wanted shape, drawn from a seeded generator.
Order* Draw(OrderState type, const std::function<bool(const Order&)>& wanted) {
    for (int i = 0; i < 5000; ++i) {
        Order* order = Order::Generate(type);
        if (wanted(*order)) return order;
        // Takes the rejected order out of the shared order list and drops the result. Otherwise
        // the misses would pile up in the list behind the picture.
        Order::Take(order);
    }
    return Order::Generate(type);
}

// Fills the panels from inside the running world. Start reads mShot, which is assigned right after
// AddComponent returns, so the choice must be in place before the component starts.
class Stage : public engine::Behaviour {
    BH_COMPONENT(Stage)

public:
    Shot mShot = Shot::List;
    void Start() override {
        Content::Init();
        Player::mLevel = 20;
        for (auto& licence : Career::mLicences) licence->mBought = true;
        // Every case below generates orders, so the seeded source goes in before the switch. With
        // the same seed the same orders come up on each run.
        engine::Random::SetSource(std::make_unique<engine::DefaultRandomSource>(42));
        switch (mShot) {
            case Shot::List: {
                Order* premium = Draw(OrderState::Client, [](const Order& o) { return o.IsPremium(); });
                // Shortest time left: it stands first.
                premium->mAvailableTime = 600;
                Interface::mPanelOrders->Add(premium);
                // Six more offers beside the premium one make seven rows.
                for (int i = 0; i < 6; ++i) Interface::mPanelOrders->Add(Order::Generate(OrderState::Client));
                // The first two were seen already.
                Interface::mPanelOrders->mItems[0]->mOrder->mNew = false;
                // The row was coloured when it was added, so clearing mNew alone would leave it
                // green. SetBackground applies the changed flag, which leaves two seen rows and
                // five new ones, enough of both colours for the check.
                Interface::mPanelOrders->mItems[0]->SetBackground();
                Interface::mPanelOrders->mItems[1]->mOrder->mNew = false;
                Interface::mPanelOrders->mItems[1]->SetBackground();
                Interface::mPanelOrders->Show();
                break;
            }
            case Shot::Offer: {
                Order* six = Draw(OrderState::Client, [](const Order& o) { return o.mServices.size() == 6; });
                Interface::mPanelOrders->Add(six);
                Interface::mPanelOrders->Show();
                // Calls the row's handler directly, without a pointer tap. The panel has to be
                // filled and shown first, because the handler belongs to its first row.
                Interface::mPanelOrders->mItems[0]->OnClick();
                break;
            }
            case Shot::Parking: {
                Order* client = Draw(OrderState::Client, [](const Order& o) { return o.mServices.size() >= 3; });
                // Take removes the order from the order list and its result goes to the parking,
                // so the car is not held in both places.
                Interface::mPanelParking->Add(Order::Take(client));
                Interface::mPanelParking->Add(Order::Take(Order::Generate(OrderState::Auction)));
                Interface::mPanelParking->Show();
                break;
            }
            case Shot::Auction: {
                // Replaces the 31250 that the fixture set before the world was built, since Start
                // runs later.
                Player::mCash = 200000;
                Order* auction = Order::Generate(OrderState::Auction);
                Interface::mPanelAuctions->Add(auction);
                Interface::mPanelAuctions->Show();
                Interface::mPanelAuctions->mItems[0]->OnClick();
                break;
            }
        }
    }
};

struct Picture : bh::testing::Picture {
    // How many pixels of the band are close to the colour.
    int Count(engine::Color c, float x0, float y0, float x1, float y1) const {
        int n = 0;
        for (float y = y0; y < y1; y += 2.0f)
            for (float x = x0; x < x1; x += 2.0f) {
                const engine::Color p = At(x, y);
                if (std::abs(p.r - c.r) < 0.08f && std::abs(p.g - c.g) < 0.08f && std::abs(p.b - c.b) < 0.08f) ++n;
            }
        return n;
    }
};

struct ShotCase {
    const char* name;
    engine::SystemLanguage language;
    Shot shot;
};

class OrderScreens : public OrdersTest, public ::testing::WithParamInterface<ShotCase> {
protected:
    // Language, display and player values are set before the world is built, so the canvas is
    // built with them in place. The picture is read back only after the world is gone.
    Picture Take(const ShotCase& c) {
        engine::Platform::SetSystemLanguage(c.language);
        engine::Platform::SetHasDisplay(true);
        Localization::Prepare(c.language);
        Player::mCash = 31250;
        Player::mCoins = 48;
        std::filesystem::create_directories("screens");
        const std::string path = std::string("screens/") + c.name + ".png";
        // Removes the picture of an earlier run, so a render that writes nothing cannot pass on an
        // old file.
        std::filesystem::remove(path);
        {
            engine::World world;
            world.BuildScene("Main", [&](engine::Scene& scene) {
                engine::GameObject::Create("Pool");
                content::BuildMainCanvas(scene);
                engine::GameObject::Create("Stage")->AddComponent<Stage>()->mShot = c.shot;
            });
            // EXPECT is used because a fatal ASSERT needs a function that returns void, and this
            // one returns a picture.
            EXPECT_EQ(bh::testing::RenderToFile(world, path, 60), 0) << "no GL context or no file";
            // Orders and pools are static and outlive a world. They are emptied while this world
            // still exists, so the next case in the same process starts without them.
            Order::Reset();
            PoolManager::Reset();
        }
        Picture picture;
        // LoadPicture returns the base type. The derived struct adds no data, so assigning the
        // base part fills the whole picture.
        static_cast<bh::testing::Picture&>(picture) = bh::testing::LoadPicture(path);
        return picture;
    }
};

TEST_P(OrderScreens, DrawWhatThePlayerReads) {
    const ShotCase& c = GetParam();
    const Picture p = Take(c);
    // The bands below are fixed pixel positions on a 1280 x 720 picture, so a wrong size ends the
    // test before anything is sampled.
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    const engine::Color white = engine::Color::White();
    switch (c.shot) {
        case Shot::List:
            // Cards fill the list: white ones and the green of new offers.
            EXPECT_GT(p.Count(white, 60, 160, 1240, 600), 4000);
            EXPECT_GT(p.Count(Content::mColorNew, 60, 160, 1240, 600), 4000);
            break;
        case Shot::Offer:
            // The band gives 340 x 150 = 51000 samples, so about 40 percent of it must be white.
            EXPECT_GT(p.Count(white, 300, 200, 980, 500), 20000) << "the dialog body";
            break;
        case Shot::Parking:
            EXPECT_GT(p.Count(white, 60, 160, 1240, 600), 8000);
            break;
        case Shot::Auction:
            // Price text is thin strokes, so a handful of hits among 115500 samples is enough to
            // show that it was drawn.
            EXPECT_GT(p.Count(PanelAuction::mPriceColor, 300, 90, 1140, 640), 10) << "the prices are drawn";
            break;
    }
}

// Each name serves as the picture's file name and as the test's suffix. It must be unique and use
// only letters, digits and underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(
    Languages, OrderScreens,
    ::testing::Values(ShotCase{"orders_english", engine::SystemLanguage::English, Shot::List},
                      ShotCase{"offer_english", engine::SystemLanguage::English, Shot::Offer},
                      ShotCase{"parking_english", engine::SystemLanguage::English, Shot::Parking},
                      ShotCase{"auction_english", engine::SystemLanguage::English, Shot::Auction},
                      ShotCase{"orders_japanese", engine::SystemLanguage::Japanese, Shot::List},
                      ShotCase{"offer_japanese", engine::SystemLanguage::Japanese, Shot::Offer},
                      ShotCase{"parking_japanese", engine::SystemLanguage::Japanese, Shot::Parking},
                      ShotCase{"auction_japanese", engine::SystemLanguage::Japanese, Shot::Auction}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace game::test
