// The generator: the shares its draws give over many orders, and the edge
// cases of each step with scripted draws.

#include <algorithm>
#include <map>
#include <set>

#include "game/core/Helper.h"
#include "game/orders/Order.h"
#include "tests/game/orders/OrdersFixture.h"
#include "tests/game/orders/ScriptedRandom.h"

namespace game::test {
namespace {

using S = UnitStatus;

// Adds nothing of its own; it gives the plain tests a suite name and is the base that the
// parameterised and the scripted fixtures below extend.
class GeneratorTest : public OrdersTest {};

// Shares over many orders -------------------------------------------------------

struct Mix {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* name;
    OrderState type;
    // Written to Player::mLevel. Parts above it may still break, but only as members of a repair
    // group.
    int level;
    // False leaves the licences as the fixture set them up, which the test expects to mean Car_1
    // alone.
    bool allLicences;
};

class GeneratorMixTest : public GeneratorTest, public ::testing::WithParamInterface<Mix> {};

// Large enough for the tolerance below: a share of 1/3 over 20000 draws has a standard error of
// about 0.0033, so 0.02 is some six times that. Cutting this number down calls for a wider
// tolerance.
constexpr int kOrders = 20000;
constexpr double kTolerance = 0.02;

// The cast comes before the division, since two integers would divide to 0 for a share below one.
// An empty whole gives 0.0 instead of a division by zero.
double Share(long long part, long long whole) { return whole == 0 ? 0.0 : static_cast<double>(part) / whole; }

TEST_P(GeneratorMixTest, DrawsKeepTheirShares) {
    const Mix& mix = GetParam();
    // A fixed seed makes the run repeatable, so a share outside the tolerance points to a change
    // in the draws and not to chance.
    engine::Random::SetSource(std::make_unique<engine::DefaultRandomSource>(20240601u));
    Player::mLevel = mix.level;
    if (mix.allLicences) OwnAllLicences();
    const bool auction = mix.type == OrderState::Auction;

    // Counts only parts whose state is drawn freely. Premium, dashboard and window parts have a
    // fixed state and would shift the shares.
    long long red = 0, yellow = 0, miss = 0;
    std::map<int, int> serviceCounts;
    std::set<CarState> models;
    for (int i = 0; i < kOrders; ++i) {
        // Every draw sees an empty list, so no model is held back by offers.
        Order::mList.clear();
        // The list owns the order, so this reference holds only until the clear at the start of
        // the next pass.
        const Order& order = *Order::Generate(mix.type);
        models.insert(order.mCar);
        ++serviceCounts[static_cast<int>(order.mServices.size())];
        // The offer time is drawn from a half-open range: 600 passes and 900 fails.
        ASSERT_TRUE(order.mAvailableTime >= 600 && order.mAvailableTime < 900);

        if (auction) {
            ASSERT_EQ(order.mClient, 0);
            ASSERT_EQ(order.mTime, 0.0f);
            // An auction's price is a multiple of ten and at least 10, so 0 fails although it
            // divides by ten.
            ASSERT_TRUE(order.mPrice >= 10 && order.mPrice % 10 == 0) << order.mPrice;
            for (const ServiceData* s : order.mServices)
                ASSERT_FALSE(s->mChangeToPremium) << "auction car asks for " << s->mCode;
        } else {
            ASSERT_TRUE(order.mClient >= 0 && order.mClient < Content::mClients);
        }

        // Maps a part group to the distinct picks made in it. A repair group goes in under one
        // shared name, so three broken parts of one group count as one pick.
        std::map<UnitState, std::set<std::string>> picks;
        int highest = 0;
        for (const OrderUnit& unit : order.mUnits) {
            const UnitData& data = *unit.mData;
            highest = std::max(highest, data.mLevel);
            // A new order has no repairs done yet, so the current state must still equal the one
            // it started with.
            ASSERT_EQ(unit.mStatusType, unit.mStatusBaseType);
            if (!auction) {
                ASSERT_NE(unit.mStatusType, S::Miss) << data.mName;
            }

            // The premium test has to come first: a dashboard part due for a premium swap is Red,
            // while the next branch would demand Yellow of it.
            if (unit.mChangeToPremium) {
                ASSERT_EQ(unit.mStatusType, S::Red) << data.mName;
            } else if (data.mType == UnitState::Dashboard) {
                ASSERT_EQ(unit.mStatusType, S::Yellow) << data.mName;
            } else if (data.mType == UnitState::Window) {
                ASSERT_EQ(unit.mStatusType, S::Red) << data.mName;
            } else {
                // The comparison adds 1 or 0, so exactly one of the three tallies grows if the
                // state is one of them.
                red += unit.mStatusType == S::Red;
                yellow += unit.mStatusType == S::Yellow;
                miss += unit.mStatusType == S::Miss;
            }
            // The condition must lie in the band of its state: 1 to 33 for Red, 34 to 66 for
            // Yellow and exactly 0 otherwise. A Red part at 33 passes, one at 34 does not.
            const int condition = unit.mStatus;
            const bool inClass = unit.mStatusType == S::Red      ? condition >= 1 && condition <= 33
                                 : unit.mStatusType == S::Yellow ? condition >= 34 && condition <= 66
                                                                 : condition == 0;
            ASSERT_TRUE(inClass) << data.mName << " " << condition;

            // Above the player's level a part breaks only with its whole
            // repair group, and a group is one pick.
            ASSERT_TRUE(data.mLevel <= mix.level || data.mRepairGroup.has_value()) << data.mName;
            if (data.mRepairGroup) {
                // Walks the whole model, not the order, since a member left out of the order can
                // only be noticed from the catalogue side.
                for (const UnitData& member : order.mCarData->mUnits) {
                    // Compares two optionals: a part without a group differs from the engaged
                    // value here and is skipped.
                    if (member.mRepairGroup != data.mRepairGroup) continue;
                    // Order units point at the model's own entries, so a member is found by
                    // address and not by name.
                    ASSERT_TRUE(std::any_of(order.mUnits.begin(), order.mUnits.end(),
                                            [&](const OrderUnit& u) { return u.mData == &member; }))
                        << member.mName << " of group " << *data.mRepairGroup << " left out";
                }
                // The prefix keeps a group's name from falling together with the name of a single
                // part in the same set.
                picks[unit.mType].insert("group " + *data.mRepairGroup);
            } else {
                picks[unit.mType].insert(data.mName);
            }
        }
        // The level an order asks for is that of its most demanding part, group members above the
        // player's level included.
        ASSERT_EQ(order.mPlayerLevel, highest);
        for (const auto& [group, picked] : picks) ASSERT_TRUE(picked.size() >= 1 && picked.size() <= 4);
        // The map has one entry per part type that broke, so equal sizes mean that no service came
        // out empty and no two services share a type.
        ASSERT_EQ(picks.size(), order.mServices.size()) << "one service per group, each breaking something";
    }

    const long long other = red + yellow + miss;
    // Stops before the shares are read if there are too few free draws; with none at all Share
    // would give 0 for each of them.
    ASSERT_GT(other, kOrders);
    if (auction) {
        // The drawn states stand 2 : 1 : 2 for Red, Yellow and Miss in an auction. A client's car
        // has no missing parts, which leaves 2 : 1.
        EXPECT_NEAR(Share(red, other), 2.0 / 5, kTolerance);
        EXPECT_NEAR(Share(yellow, other), 1.0 / 5, kTolerance);
        EXPECT_NEAR(Share(miss, other), 2.0 / 5, kTolerance);
    } else {
        EXPECT_NEAR(Share(red, other), 2.0 / 3, kTolerance);
        EXPECT_NEAR(Share(yellow, other), 1.0 / 3, kTolerance);
    }

    if (mix.allLicences) {
        EXPECT_EQ(models.size(), 7u);
    } else {
        EXPECT_EQ(models, std::set<CarState>{CarState::Car_1}) << "only the owned licence's model";
    }
    // Only the Car1ClientLevel10 row gets here. The expected counts rest on its six candidate
    // services, so they do not hold for other levels or licences.
    if (!mix.allLicences && mix.level == 10 && !auction) {
        // Six candidate services; n runs 2..7, and 6 or 7 both give six.
        for (int n = 2; n <= 5; ++n) EXPECT_NEAR(Share(serviceCounts[n], kOrders), 1.0 / 6, kTolerance) << n;
        // Two of the six equally likely values of n end at six services, hence 2/6 where the
        // counts from 2 to 5 have 1/6.
        EXPECT_NEAR(Share(serviceCounts[6], kOrders), 1.0 / 3, kTolerance);
        // Indexing the map adds a zero for a count that never came up, so absent keys are harmless
        // in this sum.
        EXPECT_EQ(serviceCounts[0] + serviceCounts[1] + serviceCounts[7], 0);
    }
}

// The rows pair both kinds of order with a low and a high level and with one or all licences; the
// lambda turns the name field into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Orders, GeneratorMixTest,
                         ::testing::Values(Mix{"Car1ClientLevel1", OrderState::Client, 1, false},
                                           Mix{"Car1AuctionLevel1", OrderState::Auction, 1, false},
                                           Mix{"Car1ClientLevel10", OrderState::Client, 10, false},
                                           Mix{"AllClientLevel20", OrderState::Client, 20, true},
                                           Mix{"AllAuctionLevel20", OrderState::Auction, 20, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Models, colours and portraits ---------------------------------------------------

TEST_F(GeneratorTest, OnlyOwnedModelsAreDrawn) {
    // Comes on top of the licence the fixture already grants, which is why Car_1 is in the
    // expected set too.
    Career::GetLicence(LicenceState::Licence3)->mBought = true;
    std::set<CarState> models;
    // Switches between the two kinds, so one loop shows that both respect the licences. The list
    // is emptied each time, or the preference for models without offers would steer the draw.
    for (int i = 0; i < 400; ++i) {
        Order::mList.clear();
        models.insert(Order::Generate(i % 2 == 0 ? OrderState::Client : OrderState::Auction)->mCar);
    }
    EXPECT_EQ(models, (std::set<CarState>{CarState::Car_1, CarState::Car_3}));
}

TEST_F(GeneratorTest, ModelsWithoutAnOfferOfTheKindComeFirstThenTheFewest) {
    Career::GetLicence(LicenceState::Licence2)->mBought = true;
    Career::GetLicence(LicenceState::Licence3)->mBought = true;
    // Puts a bare order with only a model and a kind in the list, which is all that the choice of
    // model is expected to look at here.
    auto offer = [](CarState car, OrderState type) {
        Order::mList.push_back(std::make_unique<Order>());
        Order::mList.back()->mCar = car;
        Order::mList.back()->mType = type;
    };
    // Only Car_3 lacks a client offer; auction offers do not count.
    offer(CarState::Car_1, OrderState::Client);
    offer(CarState::Car_2, OrderState::Client);
    offer(CarState::Car_3, OrderState::Auction);
    // Car_1 and Car_2 each have a client offer and Car_3 has none, so the result does not depend
    // on the random source.
    EXPECT_EQ(Order::Generate(OrderState::Client)->mCar, CarState::Car_3);

    // Counts 2, 1, 1 for the licensed models 0, 1, 2: the lowest of the fewest.
    Order::mList.clear();
    for (CarState car : {CarState::Car_1, CarState::Car_1, CarState::Car_2, CarState::Car_3})
        offer(car, OrderState::Client);
    offer(CarState::Car_4, OrderState::Client);  // not licensed, so not counted
    EXPECT_EQ(Order::Generate(OrderState::Client)->mCar, CarState::Car_2);
}

TEST_F(GeneratorTest, FourteenOrdersWearFourteenColoursThenThePoolRefills) {
    // Tuples are used because a set needs an ordering, which tuples of floats have built in.
    std::set<std::tuple<float, float, float>> colours;
    // The list is not cleared here. The fourteen draws must empty the colour pool without
    // repeating an entry.
    for (int i = 0; i < 14; ++i) {
        const engine::Color c = Order::Generate(OrderState::Auction)->mColor;
        colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(colours.size(), 14u);
    EXPECT_TRUE(CarColors::mColors.empty());
    Order::Generate(OrderState::Client);
    // The fifteenth order finds the pool empty, refills it to 14 and takes one, leaving 13. It is
    // a client order, so both kinds share one pool.
    EXPECT_EQ(CarColors::mColors.size(), 13u);
}

TEST_F(GeneratorTest, TwentyOneClientsShowTwentyOneFaces) {
    std::set<int> faces;
    for (int i = 0; i < Content::mClients; ++i) {
        // With the list empty no offer holds a face, so the faces can differ only because the bag
        // deals each one out before it starts over.
        Order::mList.clear();
        faces.insert(Order::Generate(OrderState::Client)->mClient);
    }
    EXPECT_EQ(faces.size(), 21u);
}

TEST_F(GeneratorTest, AnOfferedAuctionKeepsPortraitZeroInTheBag) {
    Order::Generate(OrderState::Auction);
    std::set<int> faces;
    // One draw fewer than there are portraits, with the offers left in the list: 21 - 1 = 20
    // clients, none of whom may get the auction's 0.
    for (int i = 0; i < Content::mClients - 1; ++i) faces.insert(Order::Generate(OrderState::Client)->mClient);
    EXPECT_EQ(faces.size(), 20u);
    EXPECT_FALSE(faces.count(0)) << "the auction's 0 keeps portrait 0 out";
    // Every face is now taken by an offer: the bag starts over instead of failing.
    const int face = Order::Generate(OrderState::Client)->mClient;
    // Once the bag has started over the face may repeat, so only its range can be checked.
    EXPECT_TRUE(face >= 0 && face < Content::mClients);
}

// Edge cases with scripted draws --------------------------------------------------

// A small stand-in model of the first slot, for values the real tables
// cannot show.
class TestCar final : public CarData {
public:
    // The two parts added below are the model's whole stock. Their prices, 300 and 250, and their
    // level of 1 are what the cash and level checks further down work with.
    explicit TestCar(int price) : CarData(CarState::Car_1) {
        mPrice = price;
        using T = TranslateState;
        // An always-red window with two parts to take off first, and an
        // always-yellow dashboard part with none.
        mUnits.emplace_back("C1_O_SzybaP", "Y", "C1_W_Panel|C1_W_Radio", "a", 1, 300, "T1", T::PartO8, "C1_O_SzybaP");
        mUnits.emplace_back("C1_W_Radio", "Y", "", "i", 1, 250, "T2", T::PartO8, "C1_W_Radio");
    }
};

class GeneratorEdgeTest : public GeneratorTest {
protected:
    // Replaces the model in Car_1's slot and destroys the one before it. Orders made earlier point
    // at the old model's parts, so clear the list before calling this a second time.
    void UseTestCar(int price) {
        CarData::mList[0] = std::make_unique<TestCar>(price);
        // The services' per-model levels come from the models.
        ServiceData::Reset();
        ServiceData::Init();
    }
};

// Neither part of the test car can go missing, so the value is just price times factor, cut to
// tens.
TEST_F(GeneratorEdgeTest, AuctionValueIsCutToTensAndNeverBelowTen) {
    struct Case {
        const char* name;
        int price;
        float factor;
        int value;
    };
    // In single precision 10000 * 0.9f rounds to 9000. In double precision the same product is
    // about 8999.9998, which would be cut to 8990. A price of 9 is cut to 0 and then lifted to the
    // floor of 10.
    const Case cases[] = {
        {"cut_down_to_tens", 12345, 1.0f, 12340},
        {"single_precision_product", 10000, 0.9f, 9000},
        {"rounds_to_zero", 9, 1.0f, 10},
        {"highest_factor", 1000, 1.1f, 1100},
    };
    for (const Case& c : cases) {
        Order::mList.clear();
        UseTestCar(c.price);
        // Scripts the price factor, the draw between 0.8 and 1.1. Each case installs a new script,
        // so nothing carries over from the one before.
        ScriptedRandom::Install().Float(0.8f, 1.1f, c.factor);
        const Order& order = *Order::Generate(OrderState::Auction);
        EXPECT_EQ(order.mPrice, c.value) << c.name;
    }
}

TEST_F(GeneratorEdgeTest, MissingPartsLowerTheValue) {
    // A real model whose wheel goes missing: the value drops by its price.
    ScriptedRandom& random = ScriptedRandom::Install();
    // A factor of 1 makes the value the plain difference of prices. The fixed 3 answers the
    // five-way draw of a part's state with Miss, which the check on missing confirms.
    random.Float(0.8f, 1.1f, 1.0f).AlwaysInt(0, 5, 3);
    const Order& order = *Order::Generate(OrderState::Auction);
    int missing = 0;
    for (const OrderUnit& u : order.mUnits)
        if (u.mStatusType == S::Miss) missing += u.mData->mPrice;
    ASSERT_GT(missing, 0);
    // Worked out through the same rounding helper, so this checks what is subtracted; the rounding
    // itself is covered by the test above.
    EXPECT_EQ(order.mPrice, Helper::RoundMultipleIntNoZero(order.mCarData->mPrice - missing, 10));

    // More missing than the car is worth, or a tiny price: the floor.
    Order::mList.clear();
    UseTestCar(5);
    ScriptedRandom::Install().Float(0.8f, 1.1f, 0.8f);
    // 5 * 0.8 is 4, which is cut to 0 and raised to 10.
    EXPECT_EQ(Order::Generate(OrderState::Auction)->mPrice, 10);
}

TEST_F(GeneratorEdgeTest, BonusTimeCountsPartsInTheWayAndRepairs) {
    UseTestCar(1000);
    // Both services, each with a pool of one part.
    ScriptedRandom::Install().Int(2, 4, 3);
    const Order& client = *Order::Generate(OrderState::Client);
    ASSERT_EQ(client.mUnits.size(), 2u);
    // The window gives 20 plus 10 for the two parts in its way, 30 in all. The dashboard part
    // gives 20, nothing for parts in the way and 20 for its repair, 40 in all. The order gets 70.
    EXPECT_FLOAT_EQ(client.mTime, (20.0f + 10.0f) + (20.0f + 0.0f + 20.0f));
    EXPECT_EQ(client.mPlayerLevel, 1);
    // Red window: twice its points, a tenth of its price; yellow part:
    // three times its points, a fifth of its price.
    EXPECT_EQ(client.mCash, 300 / 10 + 250 / 5);
    const UnitData* window = Unit(CarState::Car_1, "C1_O_SzybaP");
    const UnitData* radio = Unit(CarState::Car_1, "C1_W_Radio");
    EXPECT_EQ(client.mPlayerPoints, 2 * window->mPoints + 3 * radio->mPoints);

    // Ends the life of the client order above. The two part pointers belong to the model and stay
    // valid.
    Order::mList.clear();
    ScriptedRandom::Install().Int(2, 4, 3);
    const Order& auction = *Order::Generate(OrderState::Auction);
    // The same two parts that gave a client 70 give an auction car no bonus time.
    EXPECT_EQ(auction.mTime, 0.0f);
    EXPECT_EQ(auction.mUnits.size(), 2u);
}

TEST_F(GeneratorEdgeTest, OneCandidateIsProcessedOnce) {
    UseTestCar(1000);
    // Level 1 of a model with one dashboard part only reachable through W1.
    CarData::mList[0]->mUnits.pop_front();
    ServiceData::Reset();
    ServiceData::Init();
    // The number of services wanted starts at 2 and so exceeds the single candidate; over fifty
    // unscripted draws it must be neither repeated nor dropped.
    for (int i = 0; i < 50; ++i) {
        Order::mList.clear();
        const Order& order = *Order::Generate(OrderState::Client);
        ASSERT_EQ(order.mServices.size(), 1u);
        ASSERT_EQ(order.mUnits.size(), 1u);
    }
}

TEST_F(GeneratorEdgeTest, PremiumServicesAreDrawnOneTimeInThreeAndDamageRed) {
    Player::mLevel = 20;
    // The engine group's premium row wins its own one-in-three draw first.
    ScriptedRandom::Install().Int(0, 3, 0);
    const Order& order = *Order::Generate(OrderState::Client);
    ASSERT_TRUE(order.IsPremium());
    for (const OrderUnit& u : order.mUnits) {
        // Ordinary services may be drawn next to the premium one, and their parts are free to be
        // in another state.
        if (!u.mChangeToPremium) continue;
        EXPECT_EQ(u.mStatusType, S::Red);
        // The order holds the part to be replaced; the premium variant is not what breaks.
        EXPECT_NE(u.mData->mPremium, PremiumState::Part) << "a premium service breaks the base part";
    }
}

TEST_F(GeneratorEdgeTest, TheTutorialOrderIsFixed) {
    struct Case {
        const char* name;
        std::size_t poolSize;
    };
    // The fixed colour must come out the same whether the pool is full or has only five entries.
    for (const Case c : {Case{"full_pool", 14}, Case{"pool_shorter_than_eleven", 5}}) {
        Order::mList.clear();
        // Lowered for each case, as the flag raised by the first order would otherwise satisfy the
        // check in the second.
        Player::mNewOrders = false;
        CarColors::mColors.resize(c.poolSize);
        const std::size_t before = CarColors::mColors.size();
        const Order& order = *Order::GenerateTutorial();
        EXPECT_EQ(order.mColor, engine::Color::FromBytes(140, 100, 10)) << c.name;
        EXPECT_EQ(CarColors::mColors.size(), before) << "read, not drawn";
        EXPECT_EQ(order.mType, OrderState::Client);
        EXPECT_EQ(order.mCar, CarState::Car_1);
        EXPECT_EQ(order.mClient, 11);
        ASSERT_EQ(order.mServices.size(), 1u);
        EXPECT_EQ(order.mServices[0], &ServiceData::mWheel.front());
        ASSERT_EQ(order.mUnits.size(), 1u);
        const OrderUnit& wheel = order.mUnits.front();
        EXPECT_EQ(wheel.mData->mName, "C1_K4_Kolo");
        EXPECT_EQ(wheel.mStatusType, S::Red);
        EXPECT_TRUE(wheel.mStatus >= 1 && wheel.mStatus <= 33);
        EXPECT_EQ(wheel.mType, UnitState::Wheel);
        // Paid like any Red part: a tenth of its price and twice its points.
        EXPECT_EQ(order.mCash, wheel.mData->mPrice / 10);
        EXPECT_EQ(order.mPlayerPoints, 2 * wheel.mData->mPoints);
        EXPECT_EQ(order.mTime, 0.0f);
        EXPECT_EQ(order.mAvailableTime, 0);
        EXPECT_EQ(order.mPlayerLevel, 1);
        EXPECT_EQ(order.GetConditionPercent(), "100%") << "its part is not counted as generated damage";
        EXPECT_TRUE(Player::mNewOrders);
        EXPECT_EQ(Order::mList.back().get(), &order);
    }
}

TEST_F(GeneratorEdgeTest, TestOrdersSkipTheLicenceAndTheBadges) {
    const Order& order = *Order::GenerateTest(CarState::Car_7, OrderState::Auction);
    EXPECT_EQ(order.mCar, CarState::Car_7);
    // The flag is expected to stay as the fixture left it, unlike after the tutorial order, which
    // raises its own.
    EXPECT_FALSE(Player::mNewAuctions);
    EXPECT_GE(order.mPrice, 10);
    const Order& client = *Order::GenerateTest(CarState::Car_5, OrderState::Client);
    EXPECT_EQ(client.mCar, CarState::Car_5);
    EXPECT_FALSE(Player::mNewOrders);
    EXPECT_EQ(Order::mList.size(), 2u);
}

TEST_F(GeneratorTest, GenerationCountdownsRunTwentyToTwentyNineSeconds) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        // Sets the countdown of one kind per call, so each kind is drawn 200 times.
        Order::GenerateTime(i % 2 ? OrderState::Client : OrderState::Auction);
        seen.insert(Order::mGenerateTimeClient);
        seen.insert(Order::mGenerateTimeAuction);
    }
    // The first call sets only the auction countdown, so the client's starting 0 gets into the set
    // and has to come out before the minimum is read.
    seen.erase(0);
    EXPECT_EQ(*seen.begin(), 20);
    EXPECT_EQ(*seen.rbegin(), 29);
    // Ten distinct values from 20 to 29 mean that no second in the range is left out.
    EXPECT_EQ(seen.size(), 10u);
}

}  // namespace
}  // namespace game::test
