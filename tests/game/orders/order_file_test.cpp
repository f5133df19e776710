// "Orders.dat" in a workshop world: a full save comes back identical, each
// order goes back where it was, damaged files load cleanly, and a parked
// car keeps its taken-off parts while its car object serves another order.

#include <random>

#include "engine/core/Files.h"
#include "tests/game/orders/OrderWorld.h"
#include "tests/game/orders/PartsCar.h"
#include "tests/support/SaveFolder.h"

namespace bhtest {
namespace {

using game::Data;
using game::Order;
using game::OrderState;
using game::OrderStatusState;
using game::Player;
using game::UnitStatus;

// Gives the tests the orders file as plain text and a way to start the game anew from it. Most
// tests write or save the file, call Restart and then look at the lists, the rows and the
// workshop.
class OrderFileTest : public OrderWorld {
protected:
    // The base sets up its world first; the car whose parts are named by code in the saved texts
    // is added on top.
    void SetUp() override {
        OrderWorld::SetUp();
        RegisterPartsCar();
    }

    static std::string Path() { return Data::GetPath() + "Orders.dat"; }
    // A missing file reads as an empty text, so a test that saved nothing fails on its comparison
    // and not on an empty optional.
    static std::string Plain() { return Data::Unscramble(engine::Files::ReadAll(Path()).value_or("")); }
    // Puts the text through the same scrambling the game reads back, so a test can state a file's
    // content literally. The former content is replaced.
    static void WritePlain(const std::string& plain) {
        ASSERT_TRUE(engine::Files::WriteAll(Path(), Data::Scramble(plain, 0x3C)));
    }

    // A new start of the game: the world and every order list are new, the
    // catalogues' pools full again; then the orders file is read. The new
    // canvas's hub finds its screens again.
    void Restart() {
        // The old world goes first, before the static lists and pools it worked with are emptied.
        // The file on disk is left alone, as it is what the new start reads.
        mWorld.reset();
        game::Order::Reset();
        game::PoolManager::Reset();
        game::Workshop::Reset();
        game::Panel::Reset();
        game::PanelMain::Reset();
        // No car may carry over: after the load this is set only if the file placed an order in
        // the workshop.
        Player::mCar = nullptr;
        CarColors::Reset();
        // Colours and faces must be full before the load, because each offer read from the file
        // takes its own out of them.
        CarColors::Set();
        game::Order::SetClients();
        mWorld = std::make_unique<engine::World>();
        // The screens have to stand before Load, which adds a row for each offer and parked order.
        Build();
        game::Order::Load();
        // One frame lets the new rows and objects come alive. It is too short to move the saved
        // countdowns, which the tests compare exactly.
        mWorld->Step(kFrame);
    }

    // A Car_1 order whose car stands in the workshop with these parts off.
    game::Order* InWorkshop(std::vector<std::string> off) {
        game::Order* order = game::Order::GenerateTest(CarState::Car_1, OrderState::Client);
        // The codes must be in place before the order is set, as that is when the parts are taken
        // off the car.
        order->mUnitsDetachedCode = std::move(off);
        // Ownership moves from the list to the car. The object itself stays where it is, so the
        // raw pointer returned remains good until the order is destroyed.
        game::OrderFlow::SetOrder(game::Order::Take(order));
        EXPECT_EQ(Player::mCar->mOrder.get(), order);
        return order;
    }
    // Gives the codes in the order the parts were taken off and passes over empty slots, so the
    // result can be compared with a plain list.
    static std::vector<std::string> DetachedCodes(const game::Order& order) {
        std::vector<std::string> codes;
        for (game::Unit* unit : order.mUnitsDetached)
            if (unit != nullptr) codes.push_back(unit->mData->mCode);
        return codes;
    }
};

TEST_F(OrderFileTest, SaveLoadSaveGivesTheSamePlainText) {
    Build();
    // A high level and all licences let the generated orders vary in model, level and service,
    // which puts more of the format to the test.
    Player::mLevel = 20;
    for (auto& licence : game::Career::mLicences) licence->mBought = true;
    for (int i = 0; i < 7; ++i) Orders()->Add(Order::Generate(OrderState::Client));
    for (int i = 0; i < 7; ++i) Auctions()->Add(Order::Generate(OrderState::Auction));
    Order* workshop = InWorkshop({"C1K16", "C1O1"});
    // A fraction, so a save that cut the time to whole seconds would be noticed.
    workshop->mTime = 42.5f;
    // Parks both kinds of order, since the kind has to survive apart from the place.
    for (auto [car, type] :
         {std::pair{CarState::Car_3, OrderState::Client}, std::pair{CarState::Car_5, OrderState::Auction},
          std::pair{CarState::Car_7, OrderState::Client}})
        Parking()->Add(Order::Take(Order::GenerateTest(car, type)));
    // Two different values, so that a mix-up of the two countdowns cannot pass.
    Order::mGenerateTimeClient = 13;
    Order::mGenerateTimeAuction = 17;
    Order::Save();
    // Kept in memory, because the second save below overwrites the file.
    const std::string first = Plain();

    Restart();
    EXPECT_EQ(Orders()->mItems.size(), 7u);
    EXPECT_EQ(Auctions()->mItems.size(), 7u);
    EXPECT_EQ(Parking()->mItems.size(), 3u);
    // 7 client offers and 7 auctions. The three parked orders and the one in the workshop belong
    // to their holders and are not counted.
    EXPECT_EQ(Order::mList.size(), 14u) << "the list holds offers only";
    ASSERT_NE(Player::mCar.Get(), nullptr);
    Order* back = Player::mCar->mOrder.get();
    EXPECT_EQ(back->mStatus, OrderStatusState::Workshop);
    EXPECT_EQ(DetachedCodes(*back), (std::vector<std::string>{"C1K16", "C1O1"})) << "its parts are off again";
    // The codes turn into the detached parts of the car on loading; codes left over would list the
    // same parts twice.
    EXPECT_TRUE(back->mUnitsDetachedCode.empty()) << "each saved code is used once";
    EXPECT_FLOAT_EQ(back->mTime, 42.5f);
    EXPECT_FALSE(Order::mService) << "the service waits to be started again";
    EXPECT_EQ(Order::mGenerateTimeClient, 13);
    EXPECT_EQ(Order::mGenerateTimeAuction, 17);

    Order::Save();
    // Comparing whole texts also catches fields that none of the checks above look at.
    EXPECT_EQ(Plain(), first);
}

// The late-game folder the executable and kill tests start from must be a
// file the game takes as it stands, or those tests save something else.
TEST_F(OrderFileTest, TheLateGameFolderOfTheProcessTestsLoadsInFull) {
    Build();
    // Fails with an exception if the set has no such file, which ends the test before anything is
    // written.
    const std::string plain = LateGamePlainTexts(3).at("Orders.dat");
    WritePlain(plain);
    Restart();
    EXPECT_EQ(Orders()->mItems.size(), 3u);
    EXPECT_EQ(Auctions()->mItems.size(), 2u);
    EXPECT_EQ(Parking()->mItems.size(), 2u);
    ASSERT_NE(Player::mCar.Get(), nullptr);
    EXPECT_EQ(DetachedCodes(*Player::mCar->mOrder), (std::vector<std::string>{"C1K16", "C1O1"}));
    // Unknown codes are dropped without an error, so the sums over all five offers are what
    // reveals a part or service that did not load.
    std::size_t units = 0;
    std::size_t services = 0;
    for (const auto& offer : Order::mList) {
        units += offer->mUnits.size();
        services += offer->mServices.size();
    }
    EXPECT_EQ(units, 9u) << "every saved part is a part of its model";
    EXPECT_EQ(services, 8u) << "every saved service is known";
    EXPECT_EQ(Order::mGenerateTimeClient, 28);
    EXPECT_EQ(Order::mGenerateTimeAuction, 27);
}

TEST_F(OrderFileTest, EachOrderGoesBackWhereItWas) {
    Build();
    // Records begin with a bar, fields with a caret, and values are split by colons. Each case
    // puts its own Type in front: the first number is the kind, 1 for a client and 2 for an
    // auction; the second is the place, 0 for an offer, 1 for the workshop and 2 for parking.
    const std::string order =
        "^Car:0^Color:140:100:10^Client:3^Level:1^Player:10^Cash:100^Price:0^Costs:0^New:1"
        "^Time:20^Available:300^Services:K1^Unit:C1K16:17:1:1:0:2^UnitsDetached";
    struct Case {
        const char* name;
        std::string plain;
        // Run after the restart, on the state the load has left behind.
        std::function<void()> check;
    };
    const Case cases[] = {
        {"only_the_countdowns", "|Data^TimeClient:5^TimeAuction:7|X",
         [] {
             EXPECT_TRUE(Order::mList.empty());
             EXPECT_EQ(Order::mGenerateTimeClient, 5);
             EXPECT_EQ(Order::mGenerateTimeAuction, 7);
         }},
        {"an_offer_takes_its_colour_and_face_out_of_the_pools", "|Order^Type:1:0" + order + "|X",
         [] {
             // Stops here if the offer did not load, since the next line reads the front of the
             // list.
             ASSERT_EQ(Orders()->mItems.size(), 1u);
             EXPECT_EQ(Order::mList.front()->mUnits.front().mStatus, 17);
             // The saved face 3 must be gone from the bag, or a later client could get the same
             // one. The colour 140, 100, 10 is held back for the same reason.
             EXPECT_EQ(std::count(Order::mRandClients.begin(), Order::mRandClients.end(), 3), 0);
             const auto colour = engine::Color::FromBytes(140, 100, 10);
             EXPECT_EQ(std::count(CarColors::mColors.begin(), CarColors::mColors.end(), colour), 0);
         }},
        {"an_auction_offer_gets_an_auction_row", "|Order^Type:2:0" + order + "|X",
         [] { EXPECT_EQ(Auctions()->mItems.size(), 1u); }},
        {"a_parked_order_gets_a_parking_row", "|Order^Type:1:2" + order + "|X",
         [] {
             ASSERT_EQ(Parking()->mItems.size(), 1u);
             EXPECT_TRUE(Order::mList.empty());
         }},
        {"a_second_workshop_order_is_parked", "|Order^Type:1:1" + order + "|Order^Type:2:1" + order + "|X",
         [] {
             // The workshop has room for one car. The first order in the file gets it, and the
             // second is moved to parking with its status changed to match.
             ASSERT_NE(Player::mCar.Get(), nullptr);
             EXPECT_EQ(Player::mCar->mOrder->mType, OrderState::Client);
             ASSERT_EQ(Parking()->mItems.size(), 1u);
             EXPECT_EQ(Parking()->mItems[0]->mOrder->mType, OrderState::Auction);
             EXPECT_EQ(Parking()->mItems[0]->mOrder->mStatus, OrderStatusState::Parking);
         }},
        {"a_premium_service_marks_the_parts_of_its_group",
         "|Order^Type:1:0^Car:0^Services:P9:K1^Unit:C1K16:17:1:1:0:0^Unit:C1O1:10:1:1:0:4|X",
         [] {
             // P9 is the premium service here and belongs to the chassis group, so C1K16 is marked
             // for a swap and the window part C1O1 is not.
             ASSERT_EQ(Order::mList.size(), 1u);
             const Order& o = *Order::mList.front();
             EXPECT_TRUE(o.mUnits[0].mChangeToPremium) << "chassis group";
             EXPECT_FALSE(o.mUnits[1].mChangeToPremium) << "window group";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WritePlain(c.plain);
        // Empties all lists before reading, so no case sees the orders of the one before.
        Restart();
        c.check();
    }
}

TEST_F(OrderFileTest, DamagedFilesLoadCleanly) {
    Build();
    struct Case {
        const char* name;
        std::string plain;
        // The number of orders expected to survive. At 0 the two columns after it are not looked
        // at.
        std::size_t offers;
        std::size_t units;  // of the first offer
        std::size_t services;
    };
    // Damage inside an order costs only that entry: K1:Z9:W2 keeps two services. A part named
    // before the model cannot be looked up and is dropped, while the order stays. A kind, place or
    // model out of range drops the whole order.
    const Case cases[] = {
        {"unknown_service_code", "|Order^Type:1:0^Car:0^Services:K1:Z9:W2^Unit:C1K16:17:1:1:0:2|X", 1, 1, 2},
        {"unknown_part_code", "|Order^Type:1:0^Car:0^Unit:NOPE:17:1:1:0:2^Unit:C1K16:17:1:1:0:2|X", 1, 1, 0},
        {"part_before_the_model", "|Order^Type:1:0^Unit:C1K16:17:1:1:0:2^Car:0|X", 1, 0, 0},
        {"kind_none", "|Order^Type:0:0^Car:0|X", 0, 0, 0},
        {"kind_out_of_range", "|Order^Type:7:0^Car:0|X", 0, 0, 0},
        {"place_out_of_range", "|Order^Type:1:5^Car:0|X", 0, 0, 0},
        {"negative_place", "|Order^Type:1:-1^Car:0|X", 0, 0, 0},
        {"model_out_of_range", "|Order^Type:1:0^Car:9|X", 0, 0, 0},
        {"negative_model", "|Order^Type:2:0^Car:-1|X", 0, 0, 0},
        {"no_values", "|Order^Type^Car^Color^Client^Services^Unit^UnitsDetached|X", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WritePlain(c.plain);
        Restart();
        // Must hold before the first offer is read below.
        ASSERT_EQ(Order::mList.size(), c.offers);
        // An order without a row could not be opened, and a row without an order would point at
        // nothing, so the two counts have to agree.
        EXPECT_EQ(Orders()->mItems.size() + Auctions()->mItems.size(), c.offers) << "every offer has its row";
        EXPECT_TRUE(Parking()->mItems.empty());
        EXPECT_EQ(Player::mCar.Get(), nullptr);
        // The list is empty here, so there is no first offer to look at.
        if (c.offers == 0) continue;
        EXPECT_EQ(Order::mList.front()->mUnits.size(), c.units);
        EXPECT_EQ(Order::mList.front()->mServices.size(), c.services);
    }
    // Random bytes: whatever they hold, the start goes on.
    std::mt19937 gen(5);
    // Written without scrambling, so the unscrambling gets arbitrary input as well as the parser.
    // The fixed seed gives the same twenty files in each run.
    for (int i = 0; i < 20; ++i) {
        std::string bytes(300, '\0');
        for (char& b : bytes) b = static_cast<char>(gen());
        ASSERT_TRUE(engine::Files::WriteAll(Path(), bytes));
        Restart();
        // Should an order come out of such bytes after all, it must still have its model, which
        // the rest of the game reads through this pointer.
        for (const auto& offer : Order::mList) EXPECT_NE(offer->mCarData, nullptr);
    }
}

// Damaged files that once read to an order the save wrote otherwise.
TEST_F(OrderFileTest, ADamagedOrderReadsToWhatItsSaveWrites) {
    Build();
    struct Case {
        const char* name;
        std::string plain;
        std::function<void(const Order&)> check;
    };
    // The colour values -5, 300 and 2147483647 are held to 0, 255 and 255. The second model is
    // ignored, so C5O1 finds no match among the parts of Car_1. The code C1K16, given twice, is
    // kept once.
    const Case cases[] = {
        {"channels_beyond_a_byte", "|Order^Type:1:0^Car:0^Color:-5:300:2147483647|X",
         [](const Order& o) { EXPECT_EQ(o.mColor, engine::Color::FromBytes(0, 255, 255)); }},
        {"a_second_model_keeps_the_parts_of_the_first",
         "|Order^Type:1:0^Car:0^Unit:C1K16:17:1:1:0:2^Car:4^Unit:C5O1:0:4:4:0:4|X",
         [](const Order& o) {
             EXPECT_EQ(o.mCar, CarState::Car_1);
             ASSERT_EQ(o.mUnits.size(), 1u) << "the other model's part is not this car's";
             EXPECT_EQ(o.mUnits[0].mData, o.mCarData->GetUnitCode("C1K16"));
         }},
        {"a_part_taken_off_twice", "|Order^Type:1:0^Car:0^UnitsDetached:C1K16:C1O1^UnitsDetached:C1K16|X",
         [](const Order& o) {
             EXPECT_EQ(o.mUnitsDetachedCode, (std::vector<std::string>{"C1K16", "C1O1"}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WritePlain(c.plain);
        Restart();
        ASSERT_EQ(Order::mList.size(), 1u);
        c.check(*Order::mList.front());
        // The damaged text itself is not compared. The first save writes what was understood, and
        // loading and saving that again must change nothing.
        Order::Save();
        const std::string saved = Plain();
        Restart();
        Order::Save();
        EXPECT_EQ(Plain(), saved) << "a second save writes the same";
    }
}

// Countdowns read from a damaged file are held to 0 .. the longest the game
// itself sets: the extremes used to wrap as they counted down (no client
// order for decades, an offer that never ran out, a bonus never spent).
TEST_F(OrderFileTest, LoadedCountdownsAreHeldToWhatTheGameSets) {
    Build();
    struct Case {
        const char* name;
        const char* value;
        int client, auction, available;
        float time;  // kFull: the bonus time its parts give
    };
    // Marks the expected bonus time as the full one of the parts. It is negative, so it cannot be
    // mistaken for a real expected time, which is at least 0.
    constexpr float kFull = -1.0f;
    // The same text goes into all countdowns: -5 becomes 0, 15 stays, and the highest value is cut
    // to the limit of each field, so the expected results differ only in the last row.
    const Case cases[] = {
        {"lowest", "-2147483648", 0, 0, 0, 0.0f},
        {"negative", "-5", 0, 0, 0, 0.0f},
        {"in_range", "15", 15, 15, 15, 15.0f},
        {"highest", "2147483647", Order::kGenerateTimeMax, Order::kGenerateTimeMax, Order::kAvailableTimeMax, kFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string v = c.value;
        // One client and one auction, because the bonus time is treated differently for the two.
        // The part is needed, as the limit of the bonus time comes from the parts.
        WritePlain("|Order^Type:1:0^Car:0^Unit:C1K16:17:1:1:0:2^Time:" + v + "^Available:" + v +
                   "|Order^Type:2:0^Car:0^Unit:C1K16:17:1:1:0:2^Time:" + v + "^Available:" + v +
                   "|Data^TimeClient:" + v + "^TimeAuction:" + v + "|X");
        Restart();
        EXPECT_EQ(Order::mGenerateTimeClient, c.client);
        EXPECT_EQ(Order::mGenerateTimeAuction, c.auction);
        ASSERT_EQ(Order::mList.size(), 2u);
        const Order& client = *Order::mList[0];
        const Order& auction = *Order::mList[1];
        EXPECT_EQ(client.mAvailableTime, c.available);
        EXPECT_EQ(auction.mAvailableTime, c.available);
        const float bonus = client.GetBonusTimeOfParts();
        // Makes sure that the in_range row means something: with a full bonus of 15 or less, the
        // value 15 would sit at or beyond the limit.
        ASSERT_GT(bonus, 15.0f);
        EXPECT_EQ(client.mTime, c.time == kFull ? bonus : c.time);
        EXPECT_EQ(auction.mTime, 0.0f) << "an auction car has no bonus time";
        // The clock's ticks count them down from there.
        for (int tick = 0; tick < 3; ++tick) {
            // A countdown loaded as 0 must not fall below it when the clock goes on. The ticks may
            // also remove an offer that has run out, so the references above are not used again
            // after this.
            Orders()->UpdateTime();
            Auctions()->UpdateTime();
        }
        EXPECT_GE(Order::mGenerateTimeClient, 0);
        EXPECT_LE(Order::mGenerateTimeClient, Order::kGenerateTimeMax);
        for (const auto& offer : Order::mList) EXPECT_LE(offer->mAvailableTime, Order::kAvailableTimeMax);
    }
    // A bonus time that is no number is none.
    WritePlain("|Order^Type:1:0^Car:0^Unit:C1K16:17:1:1:0:2^Time:NaN^Available:700|X");
    Restart();
    ASSERT_EQ(Order::mList.size(), 1u);
    // Comparisons with NaN are false, so a limit made of comparisons alone would let it through;
    // it has to be turned into 0.
    EXPECT_EQ(Order::mList[0]->mTime, 0.0f);
}

TEST_F(OrderFileTest, AnAuctionBeingBidOnComesBackAsAnOffer) {
    Build();
    // An odd number of seconds, easy to tell from a newly generated time, which starts at 600.
    Order* auction = Offer(321, CarState::Car_1, OrderState::Auction);
    auction->mPrice = 10000;
    Player::mCash = 100000;
    OpenAuctions();
    Tap(AuctionRow(0));
    // Confirms that bidding is under way, as otherwise the save below would cover an ordinary
    // offer.
    ASSERT_GT(Auction()->mPrice, 0);
    Order::Save();
    Restart();
    ASSERT_EQ(Auctions()->mItems.size(), 1u);
    EXPECT_EQ(Order::mList.front()->mAvailableTime, 321);
    // Nothing has been paid during the bidding, so the restored offer carries no cost.
    EXPECT_EQ(Order::mList.front()->mCosts, 0);
    EXPECT_FALSE(Shown(Auction()));
}

TEST_F(OrderFileTest, AWonCarSavedBeforeItsQuestionIsAnsweredComesBackParkedWithItsCost) {
    Build();
    Player::mCash = 20000;
    Order* auction = Offer(600, CarState::Car_1, OrderState::Auction);
    auction->mPrice = 10000;
    OpenAuctions();
    // Fixed draws make the bidding run the same way each time, so four bids are enough to win. The
    // script goes in after the auction exists, because generating one also draws a factor between
    // 0.8 and 1.1.
    game::test::ScriptedRandom::Install()
        .Float(0.8f, 1.1f, 0.8f)
        .Float(0.8f, 1.1f, 0.8f)
        .AlwaysFloat(0.25f, 0.75f, 0.5f)
        .AlwaysInt(0, 10, 3);
    Tap(AuctionRow(0));
    // The wait after each bid gives the rivals their turn before the next tap; the longer one
    // below lets the auction run out.
    for (int i = 0; i < 4; ++i) {
        Tap("PanelAuction/BidUp");
        Frames(156);
    }
    Frames(320);
    // Shows that the car is won and paid for, which is the state the save has to catch.
    ASSERT_TRUE(Auction()->mPaid);
    // Copied now, since the order is destroyed by the restart.
    const int cost = auction->mCosts;
    ASSERT_GT(cost, 0);
    // The game is paused while the player has not said where the car goes.
    Order::Save();
    Restart();
    EXPECT_TRUE(Auctions()->mItems.empty()) << "it is no longer for sale";
    ASSERT_EQ(Parking()->mItems.size(), 1u);
    EXPECT_EQ(Parking()->mItems[0]->mOrder->mCosts, cost);
    // A car bought at auction stays an auction order while parked; only its place has changed.
    EXPECT_EQ(Parking()->mItems[0]->mOrder->mType, OrderState::Auction);
}

TEST_F(OrderFileTest, AParkedCarKeepsItsPartsOffWhileItsCarServesAnotherOrder) {
    Build();
    // The disc of the first order is off when it is parked.
    Order* first = InWorkshop({"C1K18"});
    ASSERT_EQ(DetachedCodes(*first), std::vector<std::string>{"C1K18"});
    game::OrderFlow::ParkCar();
    ASSERT_EQ(Parking()->mItems.size(), 1u);
    EXPECT_TRUE(first->mUnitsDetached.empty()) << "no hold on the pooled car's parts";
    // Parking turns the held parts into their codes. The car object goes back to the pool and may
    // be rebuilt for another order, so pointers to its parts would no longer fit this one.
    EXPECT_EQ(first->mUnitsDetachedCode, std::vector<std::string>{"C1K18"});

    // The next Car_1 order reuses the car object and swaps the disc to its premium variant.
    auto second = std::make_unique<Order>();
    // Built by hand and not generated, so that it contains just the one part this test needs.
    second->mType = OrderState::Client;
    second->mCar = CarState::Car_1;
    second->mCarData = CarData::Get(CarState::Car_1);
    game::OrderUnit& premium = second->mUnits.emplace_back(second->mCarData->GetUnitCode("C1K19"));
    // Both states are set alike, as on a new order, and the condition of 10 lies in the Red band
    // from 1 to 33.
    premium.mStatusType = premium.mStatusBaseType = UnitStatus::Red;
    premium.mStatus = 10;
    // Taken before the move, after which the unique pointer is empty.
    Order* secondOrder = second.get();
    game::OrderFlow::SetOrder(std::move(second));
    ASSERT_EQ(Player::mCar->mOrder.get(), secondOrder);
    ASSERT_NE(Player::mCar->GetUnitByCode("C1K19"), nullptr) << "the variant is on the car";

    // A save now keeps the parked car's part by its own code.
    Order::Save();
    EXPECT_NE(Plain().find("^UnitsDetached:C1K18"), std::string::npos);
    EXPECT_EQ(Plain().find("^UnitsDetached:C1K19"), std::string::npos);

    // Taken back, in place of the other order, the disc is off again.
    OpenParking();
    Tap(Parking()->mItems[0]->gameObject());
    Settle();
    // Confirms the exchange of the two cars; the parked order is put in the workshop only after
    // this answer.
    Answer("PanelQuestion", true);
    ASSERT_EQ(Player::mCar->mOrder.get(), first);
    EXPECT_EQ(DetachedCodes(*first), std::vector<std::string>{"C1K18"});
    // The code list alone could be right while the part is still on the car, so the part itself is
    // checked too.
    EXPECT_FALSE(Player::mCar->GetUnitByCode("C1K18")->mAttached);
    ASSERT_EQ(Parking()->mItems.size(), 1u);
    // The two orders have traded places: the parking list still has one row, which now belongs to
    // the second order.
    EXPECT_EQ(Parking()->mItems[0]->mOrder.get(), secondOrder);
}

}  // namespace
}  // namespace bhtest
