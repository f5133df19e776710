// The buy dialog: its forms, the cash path (the callback sees the cash
// before the deduction) and the coin path through the question dialog.

#include <string>

#include "game/catalogues/Equipment.h"
#include "game/core/Helper.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PanelBuy.h"
#include "tests/game/ui/UiFixture.h"

namespace bhtest {
namespace {

using game::Interface;
using game::Panel;
using game::Player;

// Tests vary the price and required level; name, info and car stay the same, so expected texts can
// be fixed.
LicenceData Licence(int cash, int level = 1) {
    return LicenceData(LicenceState::Licence2, CarState::Car_2, cash, level, TranslateState::CareerLicence2Name,
                       TranslateState::CareerLicence2Info, "L2");
}

class BuyTest : public UiFixture {
protected:
    game::PanelBuy* Buy() const { return Interface::mPanelBuy; }
    // Settling after Show lets the show animation end, so the next tap meets a dialog at rest.
    void Offer(int cash, std::function<void()> onBuy) {
        Buy()->Set(Licence(cash), std::move(onBuy));
        Buy()->Show();
        Settle();
    }
};

TEST_F(BuyTest, CashPathRunsTheCallbackBeforeTakingTheCash) {
    Build();
    // No real balance is -1, so this value surviving would mean that the callback never ran.
    int seenCash = -1;
    Offer(10000, [&] { seenCash = Player::mCash; });
    Tap("PanelBuy/ButtonCash");
    // A fresh player holds 20000. The callback still sees all of it, and the price of 10000 is
    // gone once the tap returns.
    EXPECT_EQ(seenCash, 20000);
    EXPECT_EQ(Player::mCash, 10000);
    EXPECT_EQ(TextOf("PanelTop/Cash/Count"), "10.000");
    EXPECT_EQ(Taps(), 1);
    // The dialog object stays active while its hide animation runs, so its end state is checked
    // after settling.
    Settle();
    EXPECT_FALSE(Buy()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Panel::mShowed.empty());
}

struct CashCase {
    const char* name;
    int price;
    bool usable;
};

// UiFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class CashButton : public BuyTest, public ::testing::WithParamInterface<CashCase> {};

TEST_P(CashButton, IsDimmedAndOffOnlyWhenCashIsShort) {
    const CashCase& c = GetParam();
    Build();
    Offer(c.price, [] {});
    auto* button = Get<engine::Button>("PanelBuy/ButtonCash");
    EXPECT_EQ(button->Interactable(), c.usable);
    const float alpha = c.usable ? 1.0f : 0.25f;
    EXPECT_FLOAT_EQ(Get<engine::Image>("PanelBuy/ButtonCash")->color.a, alpha);
    EXPECT_FLOAT_EQ(Get<engine::Image>("PanelBuy/ButtonCash/Icon")->color.a, alpha);
    EXPECT_TRUE(Active("PanelBuy/ButtonCoins"));  // coins are never dimmed
}

// The prices sit on both sides of the starting cash of 20000: a price equal to the balance can
// still be paid, one more cannot.
INSTANTIATE_TEST_SUITE_P(Prices, CashButton,
                         ::testing::Values(CashCase{"cheaper", 19999, true}, CashCase{"exactly_the_cash", 20000, true},
                                           CashCase{"one_dollar_short", 20001, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The coin price is a hundredth of the cash price, rounded down but at least 1: 1299 gives 12, and
// 50 gives 1 rather than 0.
struct CoinCase {
    const char* name;
    int price;
    int coins;
};

class CoinPrice : public BuyTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinPrice, ShowsAndChargesTheSameCoins) {
    const CoinCase& c = GetParam();
    Build();
    // Enough for the dearest row, which takes 1500 and leaves 500, so no row ends in the question
    // about missing coins.
    Player::mCoins = 2000;
    int bought = 0;
    Offer(c.price, [&] { ++bought; });
    EXPECT_EQ(TextOf("PanelBuy/ButtonCoins/Count"), game::Helper::ToNumber(c.coins));
    Tap("PanelBuy/ButtonCoins");
    // The question must name the same amount as the button, and its text is already set when the
    // tap returns, before the dialog settles.
    EXPECT_EQ(TextOf("PanelQuestion/Question"), Localization::Get(TranslateState::CoinsBuyItem, c.coins));
    Settle();
    Tap("PanelQuestion/ButtonOk");
    EXPECT_EQ(Player::mCoins, 2000 - c.coins);
    EXPECT_EQ(bought, 1);
    // Paying with coins leaves the cash alone.
    EXPECT_EQ(Player::mCash, 20000);
    Settle();
    EXPECT_TRUE(Panel::mShowed.empty());
}

INSTANTIATE_TEST_SUITE_P(Prices, CoinPrice,
                         ::testing::Values(CoinCase{"highest_licence", 150000, 1500},
                                           CoinCase{"rounded_down", 1299, 12},
                                           CoinCase{"cheap_item_still_costs_a_coin", 50, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BuyTest, CoinAmountTextUsesDigitGroups) {
    Build();
    Offer(150000, [] {});
    EXPECT_EQ(TextOf("PanelBuy/ButtonCoins/Count"), "1.500");
    EXPECT_EQ(TextOf("PanelBuy/ButtonCash/Count"), "150.000");
}

TEST_F(BuyTest, TooFewCoinsAsksForMoreAndBuysNothing) {
    Build();
    // One coin short, as 1299 costs 12.
    Player::mCoins = 11;
    int bought = 0;
    Offer(1299, [&] { ++bought; });
    Tap("PanelBuy/ButtonCoins");
    Settle();
    // Agreeing to pay is what reveals the shortage: the same question dialog then changes its text
    // to the offer of more coins, and Cancel there ends the purchase.
    Tap("PanelQuestion/ButtonOk");
    EXPECT_EQ(TextOf("PanelQuestion/Question"), Localization::Get(TranslateState::CoinsNotEnought));
    Settle();
    Tap("PanelQuestion/ButtonCancel");
    Settle();
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Player::mCoins, 11);
    EXPECT_FALSE(Buy()->gameObject()->ActiveSelf());
}

class CoinQuestionNo : public BuyTest, public ::testing::WithParamInterface<int> {};

TEST_P(CoinQuestionNo, BringsTheDialogBackAsItWas) {
    Build();
    // Less than the price of 1299, so the cash button is off from the start and the test can tell
    // that this state outlives the trip through the question.
    Player::mCash = 100;
    Offer(1299, [] {});
    Tap("PanelBuy/ButtonCoins");
    Frames(GetParam());  // the buy dialog's own hide may still run, or be over
    Tap("PanelQuestion/ButtonCancel");
    Settle();
    EXPECT_TRUE(Buy()->gameObject()->ActiveSelf());
    EXPECT_TRUE(State(Buy()));
    EXPECT_TRUE(Panel::IsShowed(Buy()));
    EXPECT_FALSE(Panel::IsShowed(Interface::mPanelQuestion));
    // The raycast block has to stay up, since the buy dialog is showing again.
    EXPECT_TRUE(BlockActive());
    EXPECT_FALSE(Get<engine::Button>("PanelBuy/ButtonCash")->Interactable());
    EXPECT_EQ(TextOf("PanelBuy/ButtonCoins/Count"), "12");
}

// With 0 frames the cancel comes while the buy dialog is still hiding; with 60 its hide is over
// and it must be shown anew.
INSTANTIATE_TEST_SUITE_P(Waits, CoinQuestionNo, ::testing::Values(0, 60),
                         [](const auto& row) { return std::string(row.param == 0 ? "while_hiding" : "after_hide"); });

// An item is paid for once, however fast the second tap lands in the hide.
TEST_F(BuyTest, SecondTapDuringTheHidePaysNothingMore) {
    Build();
    int bought = 0;
    Offer(10000, [&] { ++bought; });
    Tap("PanelBuy/ButtonCash");
    // Tap also expects the press to land on the button, so the second one really reaches it during
    // the hide and must be ignored there.
    Tap("PanelBuy/ButtonCash");
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Player::mCash, 10000);
    Settle();

    Player::mCoins = 2000;
    Offer(1200, [&] { ++bought; });
    Tap("PanelBuy/ButtonCoins");
    Settle();
    Tap("PanelQuestion/ButtonOk");
    Tap("PanelQuestion/ButtonOk");
    // The count carries on from the cash half, so 2 means one more purchase, for 1200 / 100 = 12
    // coins.
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(Player::mCoins, 2000 - 12);
    Settle();
    EXPECT_TRUE(Panel::mShowed.empty());
}

TEST_F(BuyTest, CancelCloses) {
    Build();
    int bought = 0;
    Offer(1000, [&] { ++bought; });
    Tap("PanelBuy/ButtonCancel");
    Settle();
    EXPECT_FALSE(Buy()->gameObject()->ActiveSelf());
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Player::mCash, 20000);
}

TEST_F(BuyTest, MissingCallbackChargesNothing) {
    // A buy form with nothing to hand over must not take the player's money.
    Build();
    // A null callback passed through Offer still leaves price buttons that can be tapped, unlike
    // Set called without a callback further down.
    Offer(1000, nullptr);
    Tap("PanelBuy/ButtonCash");
    Settle();
    EXPECT_EQ(Player::mCash, 20000);
    EXPECT_FALSE(Buy()->gameObject()->ActiveSelf());
    EXPECT_EQ(Taps(), 1);  // the press still sounds

    Player::mCoins = 1000;  // enough to buy, so only the missing callback stops it
    const int coins = Player::mCoins;
    Offer(1000, nullptr);
    Tap("PanelBuy/ButtonCoins");
    Settle();
    Tap("PanelQuestion/ButtonOk");
    Settle();
    EXPECT_EQ(Player::mCoins, coins);
}

TEST_F(BuyTest, InformationFormsHideThePricesAndExplainTheLevel) {
    Build();
    const std::string required = Localization::Get(TranslateState::RequiredPlayerLevel);
    const std::string info = Localization::Get(TranslateState::CareerLicence2Info);
    // Set without a callback gives the information form. The level of 12 is above the player's, so
    // the info text gains a line that names it.
    Buy()->Set(Licence(10000, 12));
    EXPECT_FALSE(Active("PanelBuy/ButtonCash"));
    // ActiveSelf reads the button's own flag; the dialog is never shown in this test, so the state
    // of its parents must not decide the result.
    EXPECT_FALSE(Get<engine::Button>("PanelBuy/ButtonCoins")->gameObject()->ActiveSelf());
    EXPECT_EQ(TextOf("PanelBuy/Info"), "\n" + required + "  12\n" + info);
    EXPECT_EQ(TextOf("PanelBuy/Title"), Localization::Get(TranslateState::CareerLicence2Name));

    // Reaching the required level exactly is enough to drop the level line.
    Player::mLevel = 12;
    Buy()->Set(Licence(10000, 12));
    EXPECT_EQ(TextOf("PanelBuy/Info"), info);
}

TEST_F(BuyTest, BuildingFormsShowTheirBonus) {
    Build();
    const std::string bonus = Localization::Get(TranslateState::BonusWorkshopElement);
    const std::string required = Localization::Get(TranslateState::RequiredPlayerLevel);
    BuildingElementData basic(0, BuildingType::Building1, BuildingElementType::Door, 0, 1,
                              TranslateState::CareerBuildingElement1Name, TranslateState::CareerBuildingElement1Info,
                              "W1E1");
    BuildingElementData better(1, BuildingType::Building1, BuildingElementType::Door, 6000, 3,
                               TranslateState::CareerBuildingElement1Name, TranslateState::CareerBuildingElement1Info,
                               "W1E2");
    // A required level of 1 is already met, so the text holds the bonus alone, and a bonus of zero
    // is still written out.
    Buy()->Set(basic);
    EXPECT_EQ(TextOf("PanelBuy/Info"), bonus + "  +0%");
    EXPECT_EQ(TextOf("PanelBuy/Title"), Localization::Get(TranslateState::CareerBuildingElement1Info, 1));
    // With a callback the cash button appears even though level 3 is not reached yet; the level
    // line is added all the same.
    Buy()->Set(better, [] {});
    EXPECT_EQ(TextOf("PanelBuy/Info"), required + "  3\n" + bonus + "  +3%");
    EXPECT_TRUE(Get<engine::Button>("PanelBuy/ButtonCash")->gameObject()->ActiveSelf());

    BuildingData second(BuildingType::Building2, 50000, 9, TranslateState::CareerBuilding2Name,
                        TranslateState::CareerBuilding2Info, "B2");
    Buy()->Set(second);
    // A building takes its title from its name text, while the elements above take theirs from the
    // info text filled in with a number.
    EXPECT_EQ(TextOf("PanelBuy/Title"), Localization::Get(TranslateState::CareerBuilding2Name));
    EXPECT_EQ(TextOf("PanelBuy/Info"), required + "  9\n" + bonus + "  +28%");
}

TEST_F(BuyTest, WindowsPhoneBuildNeverShowsTheCoinPrice) {
    // Set before Build, so the canvas is built and takes its first frame as this platform.
    engine::Platform::SetKind(engine::PlatformKind::WindowsPhone);
    Build();
    Offer(1000, [] {});
    EXPECT_FALSE(Get<engine::Button>("PanelBuy/ButtonCoins")->gameObject()->ActiveSelf());
    EXPECT_TRUE(Active("PanelBuy/ButtonCash"));
    // The coin display and its button in the top panel go too, while the cash price stays.
    EXPECT_FALSE(Active("PanelTop/Coins"));
    EXPECT_FALSE(Active("PanelTop/ButtonCoins"));
}

}  // namespace
}  // namespace bhtest
