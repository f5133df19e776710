// The service flow on the fixture car through the real canvas: the payout's
// numbers, counters and effects, the service screen's groups, colours and
// reveal, the detached parts' rules and dialog, the replacement picker's
// filter and the missing-part prices; and one service played by taps from
// the first detach to the payout.

#include <algorithm>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/texts/Localization.h"
#include "game/ui/PanelTop.h"
#include "tests/game/orders/ServiceFixture.h"
#include "tests/support/Gestures.h"

namespace bhtest {
namespace {

using game::Achievement;
using game::Interface;
using game::Order;
using game::OrderUnit;
using game::Player;
using game::UnitStatus;

// Counts over the mixer's whole history, so a test that may have heard the clip before takes a
// count first and compares the difference. Without a null mixer the result is 0.
int Played(std::string_view clip) {
    const auto* mixer = engine::AudioSystem::AsNull();
    return mixer == nullptr ? 0
                            : static_cast<int>(std::count_if(mixer->History().begin(), mixer->History().end(),
                                                             [&](const auto& p) { return p.clip == clip; }));
}

// Payout --------------------------------------------------------------------------

class Payout : public ServiceFixture {
protected:
    // Prepares a finished order of the given kind and opens its summary.
    Order* Open(game::OrderState type, int cash, float time, int percent, int points = 0, int price = 0,
                int costs = 0) {
        // The only listed part is at condition 100, so nothing is left to repair and CheckFinished
        // below can open the summary.
        Order* order = Prepare({{"C1_R_Swiatla1", 100}});
        order->mType = type;
        order->mCash = cash;
        order->mTime = time;
        order->mPlayerPoints = points;
        order->mPrice = price;
        order->mCosts = costs;
        // The rank's count is used directly as the workshop bonus in percent: 12 gives 120 on an
        // order of 1000. Like the order's fields above, it must be set before CheckFinished, since
        // the totals are worked out when the summary opens.
        Achievement::mWorkshopRank->mCount = percent;
        mCar->CheckFinished();
        Frames(1);
        return order;
    }
    game::PanelEndOrder* Summary() const { return Interface::mPanelEndOrder; }
    // Steps one frame at a time until the OK button shows, 200 frames at most. Running out is not
    // reported here, so callers check the button or the final texts themselves.
    void CountToEnd() {
        for (int i = 0; i < 200 && !Shown("PanelEndOrder/ButtonOk"); ++i) Frames(1);
    }
};

// The expected numbers follow from the inputs: 12 percent of 1000 is 120, 37.6 seconds left give
// 37, one for each whole second, and together with the pay that is 1157, written "$1.157" with a
// dot between the thousands.
struct ClientCase {
    const char* name;
    int cash;
    float time;
    int percent;
    int workshop;
    int timeBonus;
    const char* total;
    const char* label;  // what follows the time bonus's text
};

// The parameter comes in through WithParamInterface, so Payout itself stays a plain fixture that
// the TEST_F cases can use too.
class ClientPayout : public Payout, public ::testing::WithParamInterface<ClientCase> {};

TEST_P(ClientPayout, BonusesAndTotalCountUpToTheirTargets) {
    const ClientCase& c = GetParam();
    Open(game::OrderState::Client, c.cash, c.time, c.percent);
    ASSERT_TRUE(Shown("PanelEndOrder"));
    // Both targets are fixed as soon as the summary opens; only the displayed values count towards
    // them. The OK button stays hidden until the counting is done.
    EXPECT_EQ(Summary()->mWorkshopTotal, c.workshop);
    EXPECT_EQ(Summary()->mTimeTotal, c.timeBonus);
    EXPECT_FALSE(Shown("PanelEndOrder/ButtonOk"));
    CountToEnd();
    ASSERT_TRUE(Shown("PanelEndOrder/ButtonOk"));
    EXPECT_EQ(TextOf("PanelEndOrder/Total/Count"), c.total);
    EXPECT_EQ(TextOf("PanelEndOrder/BonusTime"), Localization::Get(TranslateState::ServiceBonusTime) + c.label);
    EXPECT_EQ(TextOf("PanelEndOrder/BonusWorkshop"),
              Localization::Get(TranslateState::ServiceBonusWorkshop) + " (+" + std::to_string(c.percent) + "%): ");
    EXPECT_EQ(TextOf("PanelEndOrder/BonusTime/Count"), game::Helper::ToCash(c.timeBonus));
    EXPECT_EQ(TextOf("PanelEndOrder/BonusWorkshop/Count"), game::Helper::ToCash(c.workshop));
    // An order worth no points leaves its number blank.
    EXPECT_EQ(TextOf("PanelEndOrder/Points/Count"), "");
    EXPECT_FALSE(Shown("PanelEndOrder/Costs"));
}

// The two cases without a time bonus differ in their label: 0.4 seconds left are worth nothing but
// still print "(0:00)", while exactly 0 leaves the clock out.
INSTANTIATE_TEST_SUITE_P(
    Examples, ClientPayout,
    ::testing::Values(ClientCase{"TwelvePercentAndThirtySevenSeconds", 1000, 37.6f, 12, 120, 37, "$1.157", " (0:37): "},
                      ClientCase{"UnderASecondLeft", 1000, 0.4f, 12, 120, 0, "$1.120", " (0:00): "},
                      ClientCase{"NoTimeLeft", 1000, 0.0f, 12, 120, 0, "$1.120", ": "},
                      ClientCase{"NoWorkshopBonus", 800, 5.0f, 0, 0, 5, "$805", " (0:05): "}),
    [](const ::testing::TestParamInfo<ClientCase>& row) { return std::string(row.param.name); });

// The sale is the repair's worth plus the car's value, 1000 + 8000 = 9000, and the profit is the
// sale less the costs, 9000 - 10000 = -1000. At a loss the 12 percent workshop bonus is 0.
TEST_F(Payout, AnAuctionSoldAtALossCountsDownInEightStepsAndPaysTheSaleWithoutCounting) {
    Open(game::OrderState::Auction, 1000, 0.0f, 12, 0, 8000, 10000);
    EXPECT_EQ(Summary()->mSaleTotal, 9000);
    EXPECT_EQ(Summary()->mProfitTotal, -1000);
    EXPECT_EQ(Summary()->mWorkshopTotal, 0);
    EXPECT_FALSE(Shown("PanelEndOrder/Service"));
    EXPECT_FALSE(Shown("PanelEndOrder/BonusTime"));
    auto* profit = Widget("PanelEndOrder/Profit/Count")->GetComponent<engine::Text>();
    EXPECT_GT(profit->color.r, profit->color.g + 0.4f) << "a loss reads red";
    // Costs and sale first, then the profit from 0 down in steps of -125.
    std::vector<int> profitSteps;
    // Runs frame by frame and notes the profit only when it has changed, so frames spent on other
    // lines or waiting for the next step leave no entry. An eighth of -1000 gives the step of
    // -125.
    for (int i = 0; i < 200 && !Shown("PanelEndOrder/ButtonOk"); ++i) {
        const int before = Summary()->mProfitValue;
        Frames(1);
        if (Summary()->mProfitValue != before) profitSteps.push_back(Summary()->mProfitValue);
    }
    EXPECT_EQ(profitSteps, (std::vector<int>{-125, -250, -375, -500, -625, -750, -875, -1000}));
    EXPECT_EQ(TextOf("PanelEndOrder/Profit/Count"), "-$1.000");
    const int cash = Player::mCash;
    TapUi("PanelEndOrder/ButtonOk");
    // The whole sale is paid out, because the costs were already spent before the summary. The
    // cash statistic counts earnings, so after a loss it stays at 0.
    EXPECT_EQ(Player::mCash, cash + 9000);
    EXPECT_EQ(Achievement::mCash->mCount, 0);
}

TEST_F(Payout, AZeroProfitTakesOneStepToShowNothingEarned) {
    Open(game::OrderState::Auction, 500, 0.0f, 12, 0, 9500, 10000);
    // 500 + 9500 - 10000 is exactly 0. Starting one below the target leaves the line a step to
    // make, and that step is what writes its "$0"; started at 0 it would have nowhere to count to.
    EXPECT_EQ(Summary()->mProfitValue, -1);
    CountToEnd();
    EXPECT_EQ(TextOf("PanelEndOrder/Profit/Count"), "$0");
    EXPECT_EQ(Summary()->mWorkshopTotal, 0);
}

TEST_F(Payout, LongFramesStillMoveOneLineOneStep) {
    Open(game::OrderState::Client, 1000, 0.0f, 0);
    auto* summary = Summary();
    // The first step waits its full step time: the first frame gathered too little.
    ASSERT_EQ(summary->mServiceValue, -1);
    // A step is an eighth of the target, 125 for 1000, and counting starts at -1, so the values
    // run 124, 249, 374. This short call is enough only together with the time the first frame
    // gathered.
    summary->Count(0.01f);
    ASSERT_EQ(summary->mServiceValue, 124);
    // Five seconds still move the line by one step, and the surplus is dropped: the 0.01 that
    // follows is not enough for another step.
    summary->Count(5.0f);
    EXPECT_EQ(summary->mServiceValue, 249);
    // The workshop line still holds its starting value, since a line waits until the one before it
    // has finished.
    EXPECT_EQ(summary->mWorkshopValue, -1);
    summary->Count(0.01f);  // not enough gathered for a step
    EXPECT_EQ(summary->mServiceValue, 249);
    // With the 0.01 from before, 0.025 has now gathered, which is enough for the next step.
    summary->Count(0.015f);
    EXPECT_EQ(summary->mServiceValue, 374);
}

// The amounts beside the car count one after another down the summary as it
// is drawn, for a client order and an auction car: the time bonus used to
// count after the workshop bonus drawn below it.
class PayoutOrder : public Payout, public ::testing::WithParamInterface<game::OrderState> {};

TEST_P(PayoutOrder, TheAmountsCountTopToBottom) {
    // For the auction the costs of 2000 leave a profit of 1000 + 8000 - 2000 = 7000, so this case
    // has a gain to count and a workshop bonus with it.
    Open(GetParam(), 1000, 37.6f, 12, 30, 8000, 2000);
    std::vector<std::string> lines;
    // This list only names the candidates. Lines the order's kind does not show are dropped, such
    // as the costs of a client order, and the expected order comes from the positions on screen.
    for (const char* line : {"Service", "Costs", "Sale", "Profit", "BonusTime", "BonusWorkshop", "Total"})
        if (Shown(std::string("PanelEndOrder/") + line)) lines.emplace_back(line);
    const auto top = [&](const std::string& line) {
        return static_cast<engine::RectTransform*>(Widget("PanelEndOrder/" + line)->transform())
            ->WorldRect()
            .center()
            .y;
    };
    std::vector<std::string> drawn = lines;
    // A larger y is higher up, so sorting from large to small gives the order from top to bottom.
    std::sort(drawn.begin(), drawn.end(), [&](const auto& a, const auto& b) { return top(a) > top(b); });
    std::vector<std::string> counted;
    // A line counts as started in the first frame in which its number is no longer blank. The loop
    // ends once all shown lines have started, or after 400 frames, when the comparison fails on
    // the shorter list.
    for (int i = 0; i < 400 && counted.size() < lines.size(); ++i) {
        Frames(1);
        for (const std::string& line : lines)
            if (!TextOf("PanelEndOrder/" + line + "/Count").empty() &&
                std::find(counted.begin(), counted.end(), line) == counted.end())
                counted.push_back(line);
    }
    EXPECT_EQ(counted, drawn);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PayoutOrder, ::testing::Values(game::OrderState::Client, game::OrderState::Auction),
                         [](const auto& row) {
                             return std::string(row.param == game::OrderState::Client ? "client" : "auction");
                         });

TEST_F(Payout, OkPaysCashPointsStatisticsAndTasksOnceAndSaves) {
    Player::mTutorial = true;  // saving is allowed
    // The four tasks are added before the payout so that it can feed them. Each follows a
    // different side of it: the number of services, the cash, finishing in time, and the points.
    game::Task* services = game::Task::Add(game::TaskData::Get("C1"));
    game::Task* cashTask = game::Task::Add(game::TaskData::Get("C11"));
    game::Task* inTime = game::Task::Add(game::TaskData::Get("C2"));
    game::Task* points = game::Task::Add(game::TaskData::Get("C13"));
    Order* order = Open(game::OrderState::Client, 1000, 37.6f, 12, 30);
    CountToEnd();
    EXPECT_EQ(TextOf("PanelEndOrder/Points/Count"), "30");
    const int cash = Player::mCash;
    const int pointsBefore = Player::mPoints;
    // The car still holds the order while the summary is open.
    ASSERT_EQ(mCar->mOrder.get(), order);
    const int completes = Played("ServiceComplete");
    TapUi("PanelEndOrder/ButtonOk");
    // A second press while the summary is on its way out.
    bh::testing::TapWidget(*mWorld, Widget("PanelEndOrder/ButtonOk"));
    Frames(30);
    // Exactly one payment, in spite of the second press: 1000 + 120 + 37. The checks on points,
    // services and the sound below likewise allow a single payout.
    EXPECT_EQ(Player::mCash, cash + 1157);
    EXPECT_EQ(Player::mPoints, pointsBefore + 30);
    EXPECT_EQ(Achievement::mServices->mCount, 1);
    EXPECT_EQ(Achievement::mServicesCar1->mCount, 1);
    EXPECT_EQ(Achievement::mCash->mCount, 1157);
    EXPECT_EQ(services->mDone, 1);
    EXPECT_EQ(inTime->mDone, 1);
    EXPECT_EQ(cashTask->mDone, 1000);  // the pay without bonuses
    EXPECT_EQ(points->mDone, 30);      // the points once, through the points feed
    EXPECT_EQ(Played("ServiceComplete"), completes + 1);
    EXPECT_TRUE(mCar->Enabled());
    EXPECT_FALSE(Shown("PanelEndOrder"));
    EXPECT_FALSE(Order::mService);
    game::Data::WaitForSaves();  // the payout's save is written off the frame
    for (const char* file : {"Main.dat", "Achievements.dat", "Tasks.dat", "TaskData.dat"})
        EXPECT_TRUE(game::Data::FileExists(file)) << file;
}

// Service screen ----------------------------------------------------------------

class ServiceScreen : public ServiceFixture {
protected:
    // Each part is given as its name, its service group, its condition, and whether it has been
    // diagnosed. The services are listed separately, since a group may have more parts than
    // services.
    Order* Start(std::initializer_list<std::tuple<const char*, UnitState, int, bool>> parts,
                 std::initializer_list<const char*> services) {
        // Prepared without parts, as the entries here need a group and a diagnosis that the plain
        // list of names and conditions cannot carry.
        Order* order = Prepare({}, false);
        for (const auto& [name, group, condition, detected] : parts) {
            OrderUnit& entry = order->mUnits.emplace_back(order->mCarData->GetUnit(name));
            entry.mType = group;
            entry.mStatus = condition;
            // The status is derived from the condition and stored both as the current and as the
            // base status, so the two agree at the start.
            entry.mStatusType = entry.mStatusBaseType = game::Unit::GetStatusType(condition);
            entry.mDetected = detected;
        }
        for (const char* code : services) order->mServices.push_back(ServiceData::Get(code));
        order->mType = game::OrderState::Client;
        order->mClient = 3;
        // The car's parts know their entries from the order it was given.
        auto owned = mCar->mOrder.release();
        // The car already holds this very order from Prepare, but its entries were added later. It
        // is released from the car first, so that setting it again does not replace, and so
        // destroy, the order being set.
        mCar->SetOrder(std::move(owned));
        mCar->StartOrder();
        // The workshop enables the service button when a service starts.
        Interface::mPanelTop->SetServiceButton(true);
        Frames(2);
        return mCar->mOrder.get();
    }
    game::PanelService* Screen() const { return Interface::mPanelService; }
    engine::Color Back(const char* group) const {
        return Widget(std::string("PanelService/Services/") + group)->GetComponent<engine::Image>()->color;
    }
    // A copy of the tiles as they are now. The tests call it again after every tap that may change
    // the list instead of keeping an earlier result.
    std::vector<game::ServiceItem*> Tiles() const {
        std::vector<game::ServiceItem*> tiles;
        for (auto& item : Screen()->mItems) tiles.push_back(item);
        return tiles;
    }
};

// The first service code of a group.
const char* Code(const std::deque<ServiceData>& group) { return group.front().mCode.c_str(); }

TEST_F(ServiceScreen, ShowsOneButtonPerServicedGroupAndOpensOnTheFirstUnfinished) {
    // Condition 20 gives a red tile and 90 a green one. The single red part is enough to keep the
    // wheel group unfinished, while the engine group, with its only part at 100, is finished.
    Start({{"C1_K4_Szczeki", UnitState::Wheel, 20, true},
           {"C1_K4_Kolo", UnitState::Wheel, 90, true},
           {"C1_S_Akumulator", UnitState::Engine, 100, true}},
          {Code(ServiceData::mWheel), Code(ServiceData::mEngine)});
    TapUi("PanelTop/ButtonService");
    ASSERT_TRUE(Shown("PanelService"));
    EXPECT_TRUE(Shown("PanelService/Services/Wheel"));
    EXPECT_TRUE(Shown("PanelService/Services/Engine"));
    EXPECT_FALSE(Shown("PanelService/Services/Chassis"));
    // Counts are parts of the group, not services.
    EXPECT_EQ(TextOf("PanelService/Services/Wheel/Count"), "2");
    EXPECT_EQ(TextOf("PanelService/Services/Engine/Count"), "1");
    // Engine is finished (its part is good): the wheel group opens, and the
    // finished button stays in the green family.
    EXPECT_EQ(Screen()->mSelectedGroup, UnitState::Wheel);
    // The colour tells two things at once: whether the group is selected and whether it is
    // finished. All four combinations are seen in this test, two on opening and the other two
    // after the tap on Engine.
    EXPECT_EQ(Back("Wheel"), game::PanelService::mColorSelected);
    EXPECT_EQ(Back("Engine"), game::PanelService::mColorNormalGreen);
    ASSERT_EQ(Tiles().size(), 2u);
    EXPECT_EQ(Tiles()[0]->mRectBackground->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Tiles()[1]->mRectBackground->color, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(TextOf("PanelService/Info"), Localization::Get(ServiceData::mWheel.front().mTranslate));
    // A finished group is passed over when the screen opens, but a tap can still select it.
    TapUi("PanelService/Services/Engine");
    EXPECT_EQ(Back("Engine"), game::PanelService::mColorSelectedGreen);
    EXPECT_EQ(Back("Wheel"), game::PanelService::mColorNormal);
    EXPECT_EQ(TextOf("PanelService/Others/Cash"), game::Helper::ToCash(mCar->mOrder->mCash));
}

// The service screen is a main screen like the others: the top bar cannot
// open another one (or the options, from the coins) over it, and it leaves
// the bar unlocked however it closes: by Back, or by a tile that takes the
// player to the part.
TEST_F(ServiceScreen, LocksTheTopBarWhileItIsOpenAndFreesItHoweverItCloses) {
    Start({{"C1_K4_Kolo", UnitState::Wheel, 20, true}}, {Code(ServiceData::mWheel)});
    // Both ways of closing run in the same world, one after the other, so a lock left behind by
    // the first would also show up in the second.
    for (const bool byTile : {false, true}) {
        SCOPED_TRACE(byTile ? "closed by a tile" : "closed by Back");
        TapUi("PanelTop/ButtonService");
        ASSERT_TRUE(Shown("PanelService"));
        // The lock is a number rather than a flag, so it is checked for exactly 1 while the screen
        // is open and exactly 0 afterwards. Locking twice or freeing too little would both be
        // caught.
        EXPECT_EQ(Interface::mPanelTop->mBlockForce, 1);
        for (const char* button : {"PanelTop/ButtonCoins", "PanelTop/ButtonOrders", "PanelTop/ButtonWorkshop"}) {
            // The bar's buttons are tapped although they are expected to do nothing, and 60 frames
            // give a wrongly opened screen time to appear.
            bh::testing::TapWidget(*mWorld, Widget(button));
            Frames(60);
            EXPECT_EQ(game::PanelMain::mPanelSelected, Screen()) << button << " opened a screen over it";
        }
        if (byTile)
            TapUi(Tiles()[0]);
        else
            TapUi("PanelBottom/ButtonBack");
        Frames(60);
        EXPECT_FALSE(Shown("PanelService"));
        EXPECT_TRUE(game::PanelMain::mShowed.empty());
        EXPECT_EQ(Interface::mPanelTop->mBlockForce, 0);
        EXPECT_TRUE(Widget("PanelTop/ButtonOrders")->GetComponent<engine::Button>()->Interactable());
        // The tile has taken the view to the part, so the car is put back to its body view.
        mCar->ShowBody();
        Frames(30);
    }
}

TEST_F(ServiceScreen, AllFinishedHighlightsNothingAndListsNothing) {
    // With every part good there is no unfinished group to open on, so the selection stays None,
    // and with it go the tiles and the info text.
    Start({{"C1_K4_Kolo", UnitState::Wheel, 100, true}}, {Code(ServiceData::mWheel)});
    Screen()->Show();
    Frames(30);
    EXPECT_EQ(Screen()->mSelectedGroup, UnitState::None);
    EXPECT_TRUE(Tiles().empty());
    EXPECT_EQ(TextOf("PanelService/Info"), "");
    EXPECT_EQ(Back("Wheel"), game::PanelService::mColorNormalGreen);
}

TEST_F(ServiceScreen, UndiagnosedPartsShowHiddenUntilTheCoinRevealsThemAll) {
    // Neither group is finished, and the engine group opens although the wheel part is listed
    // first: the choice follows the screen's own order of groups.
    Start({{"C1_K4_Szczeki", UnitState::Wheel, 20, false}, {"C1_S_Akumulator", UnitState::Engine, 50, false}},
          {Code(ServiceData::mWheel), Code(ServiceData::mEngine)});
    Screen()->Show();
    Frames(30);
    ASSERT_EQ(Tiles().size(), 1u);
    // A hidden tile gives nothing away: it has a substitute icon, no name, and a white background
    // in place of the colour that would betray the part's condition.
    EXPECT_EQ(Tiles()[0]->mIcon->sprite, game::Content::GetIcon("IconInvisibilityService"));
    EXPECT_FALSE(Tiles()[0]->mName->gameObject()->ActiveSelf());
    EXPECT_EQ(Tiles()[0]->mRectBackground->color, engine::Color::White());
    // Tapping a hidden part does nothing.
    TapUi(Tiles()[0]);
    EXPECT_TRUE(Shown("PanelService"));
    const int coins = Player::mCoins;
    TapUi("PanelService/Coins");
    ASSERT_TRUE(Shown("PanelQuestion"));
    TapUi("PanelQuestion/ButtonOk");
    EXPECT_EQ(Player::mCoins, coins - 1);
    // One coin reveals the parts of all groups, not just of the open one. The caliper in the wheel
    // group is revealed too, although its tile was not on screen.
    for (const OrderUnit& u : mCar->mOrder->mUnits) EXPECT_TRUE(u.mDetected);
    // The engine group came first; its battery wants repair.
    EXPECT_NE(Tiles()[0]->mIcon->sprite, game::Content::GetIcon("IconInvisibilityService"));
    EXPECT_EQ(Tiles()[0]->mRectBackground->color, engine::Color(1.0f, 0.922f, 0.016f, 1.0f));
    // With nothing left to reveal, the button can no longer take a coin, and its icon is faded to
    // match.
    EXPECT_FALSE(Widget("PanelService/Coins")->GetComponent<engine::Button>()->Interactable());
    EXPECT_EQ(Widget("PanelService/Coins/Icon")->GetComponent<engine::Image>()->color.a, 0.25f);
}

TEST_F(ServiceScreen, ATileOfAPartOffTheCarOnlyTellsSo) {
    Start({{"C1_R_Swiatla1", UnitState::Light, 20, true}}, {Code(ServiceData::mLight)});
    // The part is taken off before the screen opens, so its tile has no place on the car to lead
    // to. The player gets a message, and the service screen stays open behind it.
    U("C1_R_Swiatla1")->Detach();
    Frames(60);
    Screen()->Show();
    Frames(30);
    TapUi(Tiles()[0]);
    EXPECT_TRUE(Shown("PanelInfo"));
    EXPECT_EQ(TextOf("PanelInfo/Info"), Localization::Get(TranslateState::InfoServiceUnitDetached));
    EXPECT_TRUE(Shown("PanelService"));
}

TEST_F(ServiceScreen, ALightTileReturnsToTheWholeCarAndSelectsThePart) {
    Start({{"C1_R_Swiatla1", UnitState::Light, 20, true}}, {Code(ServiceData::mLight)});
    Screen()->Show();
    Frames(30);
    TapUi(Tiles()[0]);
    // For a part still on the car the tile does two things: it closes the service screen and makes
    // the part the car's selected one.
    EXPECT_FALSE(Shown("PanelService"));
    EXPECT_EQ(mCar->mSelectedUnit.Get(), U("C1_R_Swiatla1"));
}

// Detached parts ------------------------------------------------------------------

class Detached : public ServiceFixture {
protected:
    // The picker's row of the part key, dragged into view as a player would.
    game::UnitItem* FindRow(std::string_view part) const {
        // Stays null when no row has this part key; the loop below then does nothing, and the
        // caller gets the null.
        game::UnitItem* row = nullptr;
        for (auto& item : Interface::mPanelReplace->mItems)
            if (item->mUnitData->mPart == part) {
                row = item;
                break;
            }
        // Drags until the row's centre lies well inside the 1280 wide screen, 40 times at most.
        // The row is returned even if it has not come into view by then.
        for (int i = 0; row != nullptr && i < 40; ++i) {
            const float x = static_cast<engine::RectTransform*>(row->transform())->WorldRect().center().x;
            if (x > 220.0f && x < 1060.0f) break;
            const float y = static_cast<engine::RectTransform*>(row->transform())->WorldRect().center().y;
            // Slow, short drags: the list glides on after a fast one.
            const float by = std::clamp((640.0f - x) * 0.4f, -300.0f, 300.0f);
            // Each drag covers 40 percent of the way to the middle, at most 300. A row at x 1160
            // asks for (640 - 1160) * 0.4 = -208, while one at 1500 would ask for -344 and is held
            // to -300.
            Drag(*mWorld, {640.0f, y}, {640.0f + by, y}, 40);
            // The list is given time to come to rest, since the next round reads the row's
            // position again.
            mWorld->StepFrames(30);
        }
        return row;
    }
    Order* Start(std::initializer_list<std::pair<const char*, int>> parts) {
        Order* order = Prepare(std::vector<std::pair<std::string, int>>(parts.begin(), parts.end()));
        Frames(2);
        return order;
    }
    game::PanelDetached* Panel() const { return Interface::mPanelDetached; }
    // Finds a tile by the name of its car part's object. Items and units that are gone are
    // skipped, and null is returned if nothing matches, for instance once the part is back on the
    // car.
    game::DetachedItem* Tile(const char* name) const {
        for (auto& item : Panel()->mItems)
            if (item && item->mUnit && item->mUnit->gameObject()->Name() == name) return item;
        return nullptr;
    }
    bool On(const char* button) const {
        return Widget(std::string("PanelDetached/") + button)->GetComponent<engine::Button>()->Interactable();
    }
    // Takes the part off directly, without the dialog or the buttons, then gives the move 60
    // frames to finish. Parts in front of it have to be taken off first.
    void Off(const char* part) {
        U(part)->Detach();
        Frames(60);
    }
};

TEST_F(Detached, EachStatusOffersItsOneActionInItsColours) {
    // One part for each status: 20 is red, 50 yellow, 0 missing and 100 green. The computer taken
    // off below has no entry in the order and is treated like a good part.
    Start({{"C1_K4_Kolo", 20}, {"C1_S_Akumulator", 50}, {"C1_R_Swiatla1", 0}, {"C1_S_Pokrywa", 100}});
    // The missing lamp is off the car from the start.
    for (const char* part : {"C1_K4_Kolo", "C1_S_Akumulator", "C1_S_Pokrywa", "C1_W_Komputer"}) Off(part);
    TapUi("PanelRight/ButtonDetached");
    ASSERT_TRUE(Shown("PanelDetached"));
    ASSERT_EQ(Panel()->mItems.size(), 5u);
    using D = game::DetachedItem;
    struct Row {
        const char* part;
        engine::Color dark, selected;
        bool attach, replace, repair;
    };
    // A missing part has the same colour selected or not, and none of the three actions, because
    // it has to be bought first.
    const Row rows[] = {{"C1_K4_Kolo", D::mRedDark, D::mRedSelected, false, true, false},
                        {"C1_S_Akumulator", D::mYellowDark, D::mYellowSelected, false, false, true},
                        {"C1_R_Swiatla1", D::mMissing, D::mMissing, false, false, false},
                        {"C1_S_Pokrywa", D::mGreenDark, D::mGreenSelected, true, false, false},
                        {"C1_W_Komputer", D::mGreenDark, D::mGreenSelected, true, false, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(Tile(r.part)->mImage->color, r.dark) << r.part;
        // Selected through the panel rather than by a tap, since a tap on the missing part's tile
        // would open the dialog for buying it.
        Panel()->Select(Tile(r.part));
        EXPECT_EQ(Tile(r.part)->mImage->color, r.selected) << r.part;
        EXPECT_EQ(On("Attach"), r.attach) << r.part;
        EXPECT_EQ(On("Replace"), r.replace) << r.part;
        EXPECT_EQ(On("Repair"), r.repair) << r.part;
    }
    EXPECT_TRUE(On("AttachAll"));
}

TEST_F(Detached, AttachAllPutsBackAllButMissingPartsAndReopensWhileAnyRemain) {
    Start({{"C1_K4_Kolo", 20}, {"C1_R_Swiatla1", 0}, {"C1_S_Akumulator", 50}});
    for (const char* part : {"C1_K4_Kolo", "C1_S_Akumulator"}) Off(part);
    TapUi("PanelRight/ButtonDetached");
    const int coins = Player::mCoins;
    TapUi("PanelDetached/AttachAll");
    TapUi("PanelQuestion/ButtonOk");
    // One coin covers the whole batch, however many parts go back on.
    EXPECT_EQ(Player::mCoins, coins - 1);
    // The red wheel and the yellow battery go on as well, though neither would be offered the
    // single Attach button in its condition. Only the missing lamp is left out.
    EXPECT_TRUE(U("C1_K4_Kolo")->mAttached);
    EXPECT_TRUE(U("C1_S_Akumulator")->mAttached);
    EXPECT_FALSE(U("C1_R_Swiatla1")->mAttached);
    ASSERT_EQ(Panel()->mItems.size(), 1u);
    EXPECT_TRUE(Shown("PanelDetached"));
    // Only a missing part left: nothing to put back.
    EXPECT_FALSE(On("AttachAll"));
}

TEST_F(Detached, AttachAllOfEverythingClosesAndChecksTheOrder) {
    // The only listed part is good and merely off the car, so putting it back completes the order.
    // This is why the summary appears although no repair was made.
    Start({{"C1_S_Pokrywa", 100}});
    Off("C1_S_Pokrywa");
    TapUi("PanelRight/ButtonDetached");
    TapUi("PanelDetached/AttachAll");
    TapUi("PanelQuestion/ButtonOk");
    EXPECT_TRUE(Panel()->mItems.empty());
    EXPECT_FALSE(Shown("PanelDetached"));
    EXPECT_TRUE(Shown("PanelEndOrder")) << "every part on and good: the summary shows";
}

TEST_F(Detached, RemovingByUnitKeyDropsOneTileAndTheLastHidesThePanel) {
    Start({{"C1_S_Pokrywa", 100}});
    Off("C1_S_Pokrywa");
    Off("C1_S_FiltrPowietrza");
    Panel()->Show();
    Frames(30);
    // Attached on the part itself and not through the panel, so the open panel has to notice it
    // and drop the right tile by itself.
    U("C1_S_Pokrywa")->Attach();
    Frames(60);
    EXPECT_EQ(Panel()->mItems.size(), 1u);
    EXPECT_TRUE(Shown("PanelDetached"));
    U("C1_S_FiltrPowietrza")->Attach();
    Frames(60);
    EXPECT_TRUE(Panel()->mItems.empty());
    EXPECT_FALSE(Shown("PanelDetached"));
}

TEST_F(Detached, APartWithAChildStillOnAsksToTakeTheChildOffFirst) {
    Start({{"C1_K4_Szczeki", 100}});
    // The wheel sits in front of the caliper, so it has to come off first.
    Off("C1_K4_Kolo");
    Off("C1_K4_Szczeki");
    U("C1_K4_Kolo")->AttachWithoutCheck();  // the wheel went back on over the missing caliper
    Panel()->Show();
    Frames(30);
    TapUi(Tile("C1_K4_Szczeki"));
    TapUi("PanelDetached/Attach");
    EXPECT_FALSE(Shown("PanelDetached"));
    ASSERT_TRUE(Shown("PanelAttachDetach"));
    EXPECT_EQ(TextOf("PanelAttachDetach/Info"), Localization::Get(TranslateState::CarUnitDetachedFirst) + "\n" +
                                                    Localization::Get(U("C1_K4_Kolo")->mData->mUnitName));
    // Cancel leaves the wheel on, so the second try meets the same dialog and its OK button can be
    // tested from the same state.
    TapUi("PanelAttachDetach/ButtonCancel");
    EXPECT_TRUE(Shown("PanelDetached")) << "cancel reopens the panel";
    TapUi(Tile("C1_K4_Szczeki"));
    TapUi("PanelDetached/Attach");
    TapUi("PanelAttachDetach/ButtonOk");
    Frames(60);
    EXPECT_FALSE(U("C1_K4_Kolo")->mAttached) << "OK takes the child off";
    EXPECT_FALSE(Shown("PanelDetached")) << "and does not reopen the panel";
}

TEST_F(Detached, AfterAttachAllAPartWhoseWayIsClearGoesOn) {
    // Caliper and wheel are missing. Taking the pads off leaves the caliper
    // unable to go on; attach-all puts the pads back without telling it.
    Start({{"C1_K4_Szczeki", 0}, {"C1_K4_Kolo", 0}});
    Off("C1_K4_KlocekA");
    game::Unit* caliper = U("C1_K4_Szczeki");
    // The precondition of the test: the caliper is marked as unable to go on. Without this mark
    // the attach at the end would prove nothing.
    ASSERT_FALSE(caliper->mCanBeAttached);
    TapUi("PanelRight/ButtonDetached");
    TapUi("PanelDetached/AttachAll");
    TapUi("PanelQuestion/ButtonOk");
    ASSERT_TRUE(U("C1_K4_KlocekA")->mAttached);
    // Stands in for the purchase, so the caliper is no longer missing and its tile offers Attach.
    caliper->SetRepaired();  // bought new
    TapUi(Tile("C1_K4_Szczeki"));
    TapUi("PanelDetached/Attach");
    Frames(60);
    EXPECT_FALSE(Shown("PanelAttachDetach")) << "no dialog naming nothing";
    // The pads are back on, so nothing is in the way any more. Attaching must go by what is on the
    // car now, not by the mark left from when the pads were off.
    EXPECT_TRUE(caliper->mAttached);
}

// Replacement picker --------------------------------------------------------------

class Picker : public Detached {
protected:
    std::vector<const UnitData*> Rows() const {
        std::vector<const UnitData*> rows;
        for (auto& item : Interface::mPanelReplace->mItems) rows.push_back(item->mUnitData);
        return rows;
    }
    game::UnitItem* Row(std::string_view part) const { return FindRow(part); }
};

TEST_F(Picker, AnOrdinaryPartListsItsGroupWithoutItsOwnBrandedVariants) {
    Start({{"C1_K4_Tarcza", 10}});
    // The disc is innermost, so the parts in front of it come off from the outside in, the wheel
    // first.
    for (const char* part : {"C1_K4_Kolo", "C1_K4_Szczeki", "C1_K4_KlocekA", "C1_K4_KlocekB", "C1_K4_Tarcza"})
        Off(part);
    Panel()->Show();
    Frames(30);
    TapUi(Tile("C1_K4_Tarcza"));
    TapUi("PanelDetached/Replace");
    ASSERT_TRUE(Shown("PanelReplace"));
    const auto rows = Rows();
    ASSERT_FALSE(rows.empty());
    const UnitData* disc = U("C1_K4_Tarcza")->mData;
    for (const UnitData* r : rows) {
        EXPECT_EQ(r->mType, disc->mType);
        // Rows of the disc's own premium group are allowed only under the disc's own premium name,
        // so the ordinary disc is listed but its branded variants are not.
        EXPECT_FALSE(r->mPremiumGroup == disc->mPremiumGroup && r->mPremiumName != disc->mPremiumName) << r->mName;
    }
    // A wrong choice only says so, counting nothing.
    const UnitData* wrong =
        *std::find_if(rows.begin(), rows.end(), [&](const UnitData* r) { return r->mPart != disc->mPart; });
    TapUi(Row(wrong->mPart));
    ASSERT_TRUE(Shown("PanelInfo"));
    EXPECT_EQ(TextOf("PanelInfo/Info"), Localization::Get(TranslateState::InfoUnitNotCorrect));
    // The message sound is heard once, and the statistic below does not move, so a player can try
    // wrong parts without any effect on the counts.
    EXPECT_EQ(Played("Incorrect"), 1);
    EXPECT_EQ(Achievement::mReplaced->mCount, 0);
    TapUi("PanelInfo/ButtonOk");
    EXPECT_TRUE(Shown("PanelDetached"));
    EXPECT_TRUE(On("Replace")) << "the selection comes back";
    // The tile need not be tapped again, because the selection survived the wrong choice.
    TapUi("PanelDetached/Replace");
    const int cash = Player::mCash;
    TapUi(Row(disc->mPart));
    EXPECT_EQ(U("C1_K4_Tarcza")->mOrderUnit->mStatusType, UnitStatus::Green);
    EXPECT_EQ(Achievement::mReplaced->mCount, 1);
    EXPECT_EQ(Player::mCash, cash) << "a replacement costs nothing";
    EXPECT_TRUE(Shown("PanelDetached"));
    EXPECT_TRUE(On("Attach")) << "a replaced part goes back on";
}

TEST_F(Picker, APremiumChangeListsOnlyTheBrandsVariantsAndChangesEveryPlaceToIt) {
    Order* order = Start({{"C1_K4_Tarcza", 10}});
    // Set before the picker opens, because this mark turns its filter round: the ordinary parts go
    // and the branded ones come.
    order->mUnits.front().mChangeToPremium = true;
    for (const char* part : {"C1_K4_Kolo", "C1_K4_Szczeki", "C1_K4_KlocekA", "C1_K4_KlocekB", "C1_K4_Tarcza"})
        Off(part);
    Panel()->Show();
    Frames(30);
    TapUi(Tile("C1_K4_Tarcza"));
    TapUi("PanelDetached/Replace");
    const UnitData* variant = U("C1_K4_Tarcza")->mData->GetPremiumPart("KORVAN");
    ASSERT_NE(variant, nullptr);
    // The variant's model, which the car part takes.
    engine::Resources::Register("parts/Car_1/" + variant->mPart,
                                std::make_shared<engine::Prefab>([] { return engine::GameObject::Create("Model"); }));
    // Fetched now because tiles are looked up by the part's name, and after the change the part
    // goes by the variant's name.
    game::DetachedItem* tile = Tile("C1_K4_Tarcza");
    // No ordinary part may be listed, and a row that is a premium part must carry the brand's
    // premium name. Rows of another premium kind are not held to that name.
    for (const UnitData* r : Rows()) {
        EXPECT_NE(r->mPremium, PremiumState::Base) << r->mName;
        if (r->mPremium == PremiumState::Part) {
            EXPECT_EQ(r->mPremiumName, variant->mPremiumName) << r->mName;
        }
    }
    TapUi(Row(variant->mPart));
    // The change has to reach the order's entry, the part on the car and the tile's text. If one
    // were missed, the player would see or repair a different part from the one chosen.
    EXPECT_EQ(order->mUnits.front().mData, variant);
    EXPECT_EQ(order->mUnits.front().mStatusType, UnitStatus::Green);
    EXPECT_EQ(U(variant->mName), tile->mUnit.Get()) << "the car part is the variant now";
    EXPECT_EQ(tile->mName->GetText(), Localization::Get(variant->mUnitName));
}

// Missing parts -------------------------------------------------------------------

class Missing : public Detached {
protected:
    game::PanelMissingChoose* Dialog() const { return Interface::mPanelMissingChoose; }
    // A missing part is off the car from the start.
    void OpenFor(const char* part) {
        // A tap on a missing part's tile opens the buying dialog at once instead of just selecting
        // the tile. The ASSERT below ends only this helper, so the calling test goes on after a
        // failure.
        Panel()->Show();
        Frames(30);
        TapUi(Tile(part));
        ASSERT_TRUE(Shown("PanelMissingChoose"));
    }
};

TEST_F(Missing, TheUsedPriceIsDrawnOnceBetweenFortyAndSixtyPercentOff) {
    // A $1,000 part of the model; the fixture car has no object for it, so
    // the dialog is opened for its entry directly.
    Start({{"C1_P_Katalizator", 0}});
    const UnitData* part = CarData::Get(CarState::Car_1)->GetUnit("C1_P_Katalizator");
    Dialog()->Set(part);
    Dialog()->Show();
    Frames(30);
    EXPECT_EQ(Dialog()->mItemGreen->mCashValue, 1000);
    // The used price is not fixed, so only its range is checked: 40 to 60 percent of the new
    // price, here 400 to 600. The coin price follows from the cash price, 1000 / 100 = 10.
    const int used = Dialog()->mItemYellow->mCashValue;
    EXPECT_GE(used, 400);
    EXPECT_LE(used, 600);
    EXPECT_EQ(TextOf("PanelMissingChoose/Items/ChooseItemYellow/Price"), game::Helper::ToCash(used));
    EXPECT_EQ(Dialog()->mItemGreen->mCoinsValue, 10);
    TapUi("PanelMissingChoose/ButtonCancel");
    // Opening the dialog again for the same part must not draw a new price, or a player could
    // cancel and retry until the part is cheap.
    Dialog()->Set(part);
    EXPECT_EQ(Dialog()->mItemYellow->mCashValue, used) << "the same used price again";
}

TEST_F(Missing, CoinPricesRoundUp) {
    Start({{"C1_R_Swiatla1", 0}});
    OpenFor("C1_R_Swiatla1");
    // A coin stands for 100 in cash, and a part of one costs a whole coin: 150 makes 1.5, so 2
    // coins, and 99 makes 1.
    EXPECT_EQ(Dialog()->mItemGreen->mCashValue, 150);
    EXPECT_EQ(Dialog()->mItemGreen->mCoinsValue, 2);
    EXPECT_EQ(game::Helper::ToCoinsValCeil(99), 1);
}

TEST_F(Missing, CashBuysLowerCashAndRaiseCostsOnceANewPartOffersAttach) {
    Order* order = Start({{"C1_R_Swiatla1", 0}});
    OpenFor("C1_R_Swiatla1");
    const int cash = Player::mCash;
    TapUi("PanelMissingChoose/ButtonCash");
    // A second tap while the dialog is on its way out.
    bh::testing::TapWidget(*mWorld, Widget("PanelMissingChoose/ButtonCash"));
    Frames(30);
    // The price is taken once, despite the second tap, and the same amount is entered in the
    // order's costs.
    EXPECT_EQ(Player::mCash, cash - 150);
    EXPECT_EQ(order->mCosts, 150);
    EXPECT_EQ(U("C1_R_Swiatla1")->mOrderUnit->mStatusType, UnitStatus::Green);
    // Buying makes the part good but does not mount it. The player still has to attach it, which
    // is why the panel is back with Attach enabled.
    EXPECT_FALSE(U("C1_R_Swiatla1")->mAttached);
    EXPECT_TRUE(Shown("PanelDetached"));
    EXPECT_TRUE(On("Attach"));
}

TEST_F(Missing, CoinsBuyAUsedPartThatThenWantsRepairAndCostsNoCash) {
    Order* order = Start({{"C1_R_Swiatla1", 0}});
    OpenFor("C1_R_Swiatla1");
    TapUi("PanelMissingChoose/Items/ChooseItemYellow");
    const int cash = Player::mCash;
    const int coins = Player::mCoins;
    // Read before the purchase, as the used part's price varies and the check below needs the one
    // that was on offer.
    const int price = Dialog()->mItemYellow->mCoinsValue;
    TapUi("PanelMissingChoose/ButtonCoins");
    // Paying with coins asks for confirmation first, unlike paying with cash. It leaves both the
    // player's cash and the order's costs alone.
    TapUi("PanelQuestion/ButtonOk");
    EXPECT_EQ(Player::mCoins, coins - price);
    EXPECT_EQ(Player::mCash, cash);
    EXPECT_EQ(order->mCosts, 0);
    EXPECT_EQ(U("C1_R_Swiatla1")->mOrderUnit->mStatusType, UnitStatus::Yellow);
    EXPECT_TRUE(On("Repair"));
}

TEST_F(Missing, TooLittleCashDisablesTheCashButtonUntilTheCheaperOfferFits) {
    Start({{"C1_K4_Kolo", 0}});
    // A used wheel costs at most 60 percent of 500, which is 300, so 400 is enough for it whatever
    // price was drawn.
    Player::mCash = 400;  // the $500 wheel new is too dear, used it fits
    OpenFor("C1_K4_Kolo");
    auto* cash = Widget("PanelMissingChoose/ButtonCash")->GetComponent<engine::Button>();
    EXPECT_FALSE(cash->Interactable());
    TapUi("PanelMissingChoose/Items/ChooseItemYellow");
    EXPECT_TRUE(cash->Interactable());
}

// One service by taps --------------------------------------------------------------

TEST_F(Detached, AServicePlayedByTapsFromTheFirstDetachToThePayout) {
    Player::mTutorial = true;
    Order* order = Start({{"C1_K4_Szczeki", 20}});
    order->mServices.push_back(&ServiceData::mWheel.front());
    order->mUnits.front().mType = UnitState::Wheel;
    // The service and the part's group were added after Start, so the service screen is given the
    // order again to take them in.
    Interface::mPanelService->Set(order);
    order->mCash = 600;
    order->mPlayerPoints = 12;
    // The clock runs on through the taps below, so less than this is left at the payout.
    order->mTime = 90.0f;
    Order::mService = true;
    Achievement::mWorkshopRank->mCount = 10;
    game::Unit* caliper = U("C1_K4_Szczeki");
    game::Unit* wheel = U("C1_K4_Kolo");

    // The caliper hides behind the wheel: reveal every part for a coin on the
    // service screen, then its tile takes the player to it.
    Interface::mPanelTop->SetServiceButton(true);  // as the workshop does when the service starts
    TapUi("PanelTop/ButtonService");
    TapUi("PanelService/Coins");
    TapUi("PanelQuestion/ButtonOk");
    ASSERT_TRUE(caliper->mOrderUnit->mDetected);
    ASSERT_EQ(Interface::mPanelService->mItems.size(), 1u);
    TapUi(Interface::mPanelService->mItems.front().Get());
    ASSERT_EQ(mCar->mSelectedUnit.Get(), caliper);
    // The wheel is in the way: the dialog takes it off.
    TapUi("PanelLeft/ButtonRemove");
    ASSERT_TRUE(Shown("PanelAttachDetach"));
    TapUi("PanelAttachDetach/ButtonOk");
    Frames(60);
    EXPECT_FALSE(wheel->mAttached);
    // Now the caliper shows: a tap on it, and off it comes.
    Tap(*mWorld, ScreenOf(Object("Body/K4/C1_K4_Szczeki")));
    Frames(30);
    ASSERT_EQ(mCar->mSelectedUnit.Get(), caliper);
    TapUi("PanelLeft/ButtonRemove");
    Frames(60);
    EXPECT_FALSE(caliper->mAttached);

    // Replace it from the detached parts: a wrong row first, then the right one.
    TapUi("PanelRight/ButtonDetached");
    TapUi(Tile("C1_K4_Szczeki"));
    TapUi("PanelDetached/Replace");
    ASSERT_FALSE(Interface::mPanelReplace->mItems.empty());
    const std::string wrongPart = Interface::mPanelReplace->mItems.front()->mUnitData->mPart;
    // The first row is assumed to be a wrong part. If the caliper itself came first, the test
    // would stop here instead of failing later in a confusing way.
    ASSERT_NE(wrongPart, caliper->mData->mPart);
    TapUi(FindRow(wrongPart));
    TapUi("PanelInfo/ButtonOk");
    TapUi("PanelDetached/Replace");
    TapUi(FindRow(caliper->mData->mPart));
    EXPECT_EQ(caliper->mOrderUnit->mStatusType, UnitStatus::Green);

    // Both back on: the caliper first, then the wheel over it.
    TapUi(Tile("C1_K4_Szczeki"));
    TapUi("PanelDetached/Attach");
    Frames(60);
    EXPECT_TRUE(caliper->mAttached);
    TapUi(Tile("C1_K4_Kolo"));
    TapUi("PanelDetached/Attach");
    Frames(60);
    EXPECT_TRUE(wheel->mAttached);
    ASSERT_TRUE(Shown("PanelEndOrder"));

    // Read only now, since the time left depends on how many frames the taps took. The clock has
    // to stand still while the summary is open for this to match the bonus it shows.
    const float left = order->mTime;
    for (int i = 0; i < 200 && !Shown("PanelEndOrder/ButtonOk"); ++i) Frames(1);
    // The pay of 600, the 10 percent workshop bonus of 60, and the bonus for the time left, taken
    // from the panel's own function.
    const int expected = 600 + 60 + game::PanelEndOrder::TimeBonus(left);
    EXPECT_EQ(TextOf("PanelEndOrder/Total/Count"), game::Helper::ToCash(expected));
    const int cash = Player::mCash;
    TapUi("PanelEndOrder/ButtonOk");
    EXPECT_EQ(Player::mCash, cash + expected);
    EXPECT_EQ(Achievement::mServices->mCount, 1);
    // The wrong row tried first is not counted as a replacement.
    EXPECT_EQ(Achievement::mReplaced->mCount, 1);
    game::Data::WaitForSaves();  // the payout's save is written off the frame
    EXPECT_TRUE(game::Data::FileExists("Tasks.dat"));
}

}  // namespace
}  // namespace bhtest

namespace bhtest {
namespace {

TEST_F(Detached, AnAuctionCarsMissingPartBoughtNewForCashCountsAsCostsOfTheSale) {
    Order* order = Start({{"C1_R_Swiatla1", 0}});
    order->mType = game::OrderState::Auction;
    order->mCash = 400;    // the repair's worth
    order->mPrice = 9000;  // the car's value
    order->mCosts = 6000;  // what the car cost at the auction
    Achievement::mWorkshopRank->mCount = 10;
    TapUi("PanelRight/ButtonDetached");
    TapUi(Tile("C1_R_Swiatla1"));
    ASSERT_TRUE(Shown("PanelMissingChoose"));
    const int cash = Player::mCash;
    TapUi("PanelMissingChoose/ButtonCash");
    EXPECT_EQ(Player::mCash, cash - 150);
    // The auction price and the part bought later add up in the same field, 6000 + 150.
    EXPECT_EQ(order->mCosts, 6150);
    TapUi(Tile("C1_R_Swiatla1"));
    TapUi("PanelDetached/Attach");
    Frames(60);
    ASSERT_TRUE(Shown("PanelEndOrder"));
    game::PanelEndOrder* summary = Interface::mPanelEndOrder;
    // The sale is 400 + 9000 = 9400, and less the costs of 6150 it leaves a profit of 3250. For an
    // auction car the 10 percent bonus is taken from the profit, not from the sale, so it is 325.
    EXPECT_EQ(summary->mSaleTotal, 9400);
    EXPECT_EQ(summary->mProfitTotal, 3250);
    EXPECT_EQ(summary->mWorkshopTotal, 325);
    for (int i = 0; i < 300 && !Shown("PanelEndOrder/ButtonOk"); ++i) Frames(1);
    EXPECT_EQ(TextOf("PanelEndOrder/Costs/Count"), "$6.150");
    EXPECT_EQ(TextOf("PanelEndOrder/Sale/Count"), "$9.400");
    EXPECT_EQ(TextOf("PanelEndOrder/Profit/Count"), "$3.250");
    EXPECT_EQ(TextOf("PanelEndOrder/Total/Count"), "$9.725");
    const int before = Player::mCash;
    const int counted = Achievement::mCash->mCount;
    TapUi("PanelEndOrder/ButtonOk");
    // The player gets the sale and the bonus, 9400 + 325 = 9725. The costs are not taken off
    // again, because the part was paid for in cash when it was bought.
    EXPECT_EQ(Player::mCash, before + 9725);
    EXPECT_EQ(Achievement::mCash->mCount, counted + 3250 + 325) << "only profit and bonus count";
}

}  // namespace
}  // namespace bhtest
