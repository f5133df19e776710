// The shared dialogs answered through their buttons: hide first, then the
// caller's callback, then the tap sound; a callback may show the dialog
// again; the coin payment asks for more coins through the question.

#include "game/ui/Dialogs.h"

#include <functional>
#include <string>
#include <vector>

#include "tests/game/ui/UiFixture.h"

namespace bhtest {
namespace {

using game::Interface;
using game::Panel;
using game::Player;

// Shows the question, information and gift dialogs on a built canvas, presses their buttons and
// watches what the caller gets back. The usual order is Set for the text and answers, Show, then
// Settle to let the show animation end before the tap. Checks placed right after a tap see the
// hide just begun; those after another Settle see it finished. The list of shown popups, the
// player's values and the hub are static, so the dialogs and the tests share them.
class DialogsTest : public UiFixture {
protected:
    game::PanelQuestion* Question() const { return Interface::mPanelQuestion; }
    game::PanelInfo* Info() const { return Interface::mPanelInfo; }
};

TEST_F(DialogsTest, AnswerHidesFirstThenRunsTheCallbackThenTaps) {
    Build();
    // The starting values are ones the expectations reject. If the callback never runs, state
    // stays true and taps stays -1, and both checks fail.
    struct Seen {
        bool state = true;
        int taps = -1;
    };
    for (const char* button : {"PanelQuestion/ButtonOk", "PanelQuestion/ButtonCancel"}) {
        Seen seen;
        // Runs inside the tap, so it records the flag and the sound count in the middle of the
        // answer. Serving as both answers is fine, as each round presses one button.
        auto record = [&] {
            seen.state = State(Question());
            seen.taps = Taps();
        };
        // Read anew in each round, because the previous round has already added a tap. With n taps
        // before, the callback must still see n, and n + 1 is reached only once it has returned.
        const int before = Taps();
        Question()->Set(TranslateState::CarDelete, record, record);
        Question()->Show();
        Settle();
        Tap(button);
        EXPECT_FALSE(seen.state) << button << ": the hide starts before the callback";
        EXPECT_EQ(seen.taps, before) << button << ": the tap sound follows the callback";
        EXPECT_EQ(Taps(), before + 1) << button;
        Settle();
        EXPECT_TRUE(Panel::mShowed.empty()) << button;
    }
}

TEST_F(DialogsTest, CallbackThatShowsTheQuestionAgainLeavesItUpWithTheNewContents) {
    Build();
    std::vector<std::string> answers;
    auto second = [&] { answers.push_back("second"); };
    // Calls Set and Show on the dialog that is just then answering, so the stored answers change
    // while one of them is still running.
    auto first = [&] {
        answers.push_back("first");
        Question()->Set(TranslateState::CarToParking, second, nullptr);
        Question()->Show();
    };
    Question()->Set(TranslateState::CarDelete, first, nullptr);
    Question()->Show();
    Settle();

    Tap("PanelQuestion/ButtonOk");
    // Gives the first hide all the time it would need to end. Had the new show not cancelled it,
    // the dialog would be inactive and off the list by now.
    Settle();
    EXPECT_TRUE(Question()->gameObject()->ActiveSelf());
    EXPECT_TRUE(State(Question()));
    EXPECT_TRUE(Panel::IsShowed(Question()));
    EXPECT_TRUE(BlockActive());
    EXPECT_FLOAT_EQ(BlockAlpha(), 0.6f);
    EXPECT_EQ(TextOf("PanelQuestion/Question"), Localization::Get(TranslateState::CarToParking));

    Tap("PanelQuestion/ButtonOk");
    Settle();
    // The order and the length matter: each answer ran once, and the second tap reached the new
    // callback, not the old one.
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(Panel::mShowed.empty());
}

// Null is a valid answer for either button. The dialog must skip the call but still close and
// sound the tap.
TEST_F(DialogsTest, AnswersWithoutCallbacksOnlyCloseAndTap) {
    Build();
    for (const char* button : {"PanelQuestion/ButtonOk", "PanelQuestion/ButtonCancel"}) {
        Question()->Set(TranslateState::CarDelete, nullptr, nullptr);
        Question()->Show();
        Settle();
        const int before = Taps();
        Tap(button);
        Settle();
        EXPECT_FALSE(Question()->gameObject()->ActiveSelf()) << button;
        EXPECT_EQ(Taps(), before + 1) << button;
    }
}

// A popup answers once per show: a second tap during the hide animation
// must not run the answer again, and the next show answers once more.
TEST_F(DialogsTest, SecondTapDuringTheHideIsNoSecondAnswer) {
    Build();
    struct Case {
        const char* button;
        // Takes the answer to install, so each case can attach it to the button it presses and
        // leave the other answer null.
        std::function<void(std::function<void()>)> show;
    };
    const Case cases[] = {
        {"PanelQuestion/ButtonOk",
         [&](std::function<void()> answer) {
             Question()->Set(TranslateState::CarDelete, std::move(answer), nullptr);
             Question()->Show();
         }},
        {"PanelQuestion/ButtonCancel",
         [&](std::function<void()> answer) {
             Question()->Set(TranslateState::CarDelete, nullptr, std::move(answer));
             Question()->Show();
         }},
        {"PanelInfo/ButtonOk",
         [&](std::function<void()> answer) {
             Info()->Set(TranslateState::InfoWrenchNotCorrect, std::move(answer));
             Info()->Show();
         }},
    };
    for (const Case& c : cases) {
        int answers = 0;
        const int taps = Taps();
        c.show([&] { ++answers; });
        Settle();
        // No Settle between the two taps: the second has to arrive while the object is still
        // active and hiding.
        Tap(c.button);
        Tap(c.button);  // still inside the 0.15 s hide
        EXPECT_EQ(answers, 1) << c.button;
        EXPECT_EQ(Taps(), taps + 1) << c.button << ": the late press is not heard either";
        Settle();
        EXPECT_TRUE(Panel::mShowed.empty()) << c.button;

        // The count goes from 1 to 2, so whatever swallowed the late press must be lifted by the
        // next show.
        c.show([&] { ++answers; });
        Settle();
        Tap(c.button);
        EXPECT_EQ(answers, 2) << c.button << ": shown again, it answers again";
        Settle();
    }
}

TEST_F(DialogsTest, QuestionWithANumberFillsItIn) {
    Build();
    // The text is complete as soon as Set returns, without a Show. The trailing 12 takes the
    // number's place in the sentence.
    Question()->Set(TranslateState::CoinsBuyItem, nullptr, nullptr, 12);
    EXPECT_EQ(TextOf("PanelQuestion/Question"), "Are you sure you want to buy it for 12 Coins?");
}

TEST_F(DialogsTest, InformationOkRunsItsCallbackAndTheWrenchFlagClearsOnTheFirstHide) {
    Build();
    int oks = 0;
    Info()->Set(TranslateState::InfoWrenchNotCorrect, [&] { ++oks; });
    Info()->SetToolScrew();
    Info()->Show();
    Settle();
    EXPECT_EQ(TextOf("PanelInfo/Info"), Localization::Get(TranslateState::InfoWrenchNotCorrect));
    Tap("PanelInfo/ButtonOk");
    EXPECT_EQ(oks, 1);
    // Read before Settle, so the flag has to fall when the hide starts and not when its animation
    // ends.
    EXPECT_FALSE(Info()->mToolScrew);
    Settle();
    EXPECT_TRUE(Panel::mShowed.empty());
}

TEST_F(DialogsTest, NotEnoughCoinsAsksForMoreAndNoRunsTheRefusal) {
    Build();
    // One coin short of the price of 10 used below, the closest case that must still be refused.
    Player::mCoins = 9;
    int bought = 0;
    int refused = 0;
    Player::BuyByCoins(
        10, [&] { ++bought; }, [&] { ++refused; });
    // The question opens within the BuyByCoins call itself. Neither callback has run yet; the
    // refusal waits for the No button.
    EXPECT_TRUE(Question()->gameObject()->ActiveSelf());
    EXPECT_EQ(TextOf("PanelQuestion/Question"), Localization::Get(TranslateState::CoinsNotEnought));
    Settle();
    Tap("PanelQuestion/ButtonCancel");
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Player::mCoins, 9);
}

TEST_F(DialogsTest, PendingPopUpsWaitWhileAPopupIsShown) {
    Build();
    // Being listed is enough to hold the others back, so no Settle is needed before ShowInfo.
    Question()->Show();
    game::Player::mInfoTask = true;
    game::Player::ShowInfo();
    EXPECT_TRUE(game::Player::mInfoTask);  // untouched while the question is up
}

TEST_F(DialogsTest, GiftQuestionAsksItsQuestionWithoutGiftRows) {
    Build();
    auto* gift = Get<game::PanelQuestionGift>("PanelQuestionGift");
    ASSERT_NE(gift, nullptr);
    gift->Show();
    Frames(1);
    EXPECT_EQ(TextOf("PanelQuestionGift/Question"), Localization::Get(TranslateState::AdvertisingMore));
    // Nothing was set before this show, so both reward rows must be switched off instead of
    // showing counts nobody filled in.
    EXPECT_FALSE(Active("PanelQuestionGift/GiftCoins"));
    EXPECT_FALSE(Active("PanelQuestionGift/GiftCash"));
    Settle();
    Tap("PanelQuestionGift/ButtonOk");
    Settle();
    EXPECT_TRUE(Panel::mShowed.empty());
}

}  // namespace
}  // namespace bhtest
