// The window passes over a frame only when it would look exactly like the
// picture on screen. The real game is played by pointer input in a window
// (offscreen GL, 640x360) that shows every frame as the game's own loop
// does, while each frame passed over is drawn anyway and read back: every
// screen of the top bar and the child pages of the options and workshop
// menus open and close through their slides, and an order is played in the
// car view through the camera's glides, the dialogs, a part's pulse, parts
// sliding off and on again, the detached-parts screen, the picker, the
// summary's count and the payout. Every frame that differs from the one
// before is drawn; while nothing moves, frames are passed over.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelService.h"
#include "game/workshop/Car.h"
#include "tests/e2e/GameFixture.h"
#include "tests/support/FrameWatch.h"
#include "tests/support/ServicePlay.h"

namespace game::test {
namespace {

class FrameSkip : public GameTest {
protected:
    void TearDown() override {
        mWatch.reset();
        GameTest::TearDown();
    }

    // The window first, so texts lay out with the faces that draw them.
    void StartWatchedGame() {
        WritePlain("Main.dat", "|Tutorial^Main:1|X");
        mWatch = std::make_unique<bh::testing::FrameWatch>(mWorld, 640, 360);
        ASSERT_TRUE(mWatch->Ready()) << "no GL context: " << mWatch->Error();
        StartGame();
    }

    // No frame passed over so far would have shown something else.
    void ExpectNoStaleFrame(const std::string& where) const {
        const bh::testing::FrameTally& t = mWatch->Tally();
        EXPECT_EQ(t.stale, 0) << where << ": first at frame " << t.firstStale << " (" << t.drawn << " drawn, "
                              << t.skipped << " passed over)";
    }
    // Once what moves has come to rest (a frame is passed over), a still
    // stretch: drawn only now and then, when a count on screen moves on (the
    // bonus timer, once a second).
    void ExpectStill(const std::string& where, int frames = 120) {
        const int passed = mWatch->Tally().skipped;
        ASSERT_TRUE(mWorld.StepUntil([&] { return mWatch->Tally().skipped > passed; }, 600)) << where << " never rests";
        const int before = mWatch->Tally().drawn;
        mWorld.StepFrames(frames);
        EXPECT_LE(mWatch->Tally().drawn - before, frames / 10) << where;
        ExpectNoStaleFrame(where);
    }

    std::unique_ptr<bh::testing::FrameWatch> mWatch;
};

TEST_F(FrameSkip, EveryScreenAndTheCarViewDrawEveryChangeAndPassOverTheRest) {
    StartWatchedGame();
    ASSERT_TRUE(Player::mWorkshop);
    Player::mDetachByWrench = 1000000;  // no detach goes to the unscrewing station

    // The overview circles the car's bay: every frame moves.
    mWorld.StepFrames(30);
    ExpectNoStaleFrame("the overview");

    // Every screen of the top bar, through its slide in and out; the menus' child pages too.
    for (const char* screen : {"ButtonOrders", "ButtonAuctions", "ButtonParking", "ButtonTasks"}) {
        Tap(std::string("PanelTop/") + screen);
        Tap("PanelBottom/ButtonBack");
        ExpectNoStaleFrame(screen);
    }
    Tap("PanelTop/ButtonOptions");
    for (const char* page : {"Settings", "MoreGames", "Credits", "Coins"}) {
        Tap(std::string("PanelOptions/PanelOptionsMain/") + page);
        Tap("PanelBottom/ButtonBack");
        ExpectNoStaleFrame(page);
    }
    Tap("PanelBottom/ButtonBack");
    Tap("PanelTop/ButtonWorkshop");
    for (const char* page : {"ButtonWorkshop", "ButtonTools", "ButtonLicense", "ButtonShop"}) {
        Tap(std::string("PanelWorkshop/PanelWorkshopMain/") + page);
        Tap("PanelBottom/ButtonBack");
        ExpectNoStaleFrame(page);
    }
    Tap("PanelBottom/ButtonBack");

    // An order comes in: the offer, its acceptance, the car rolled in. Its
    // rear-right caliper is red, behind the wheel.
    const ServiceData* wheelService = &ServiceData::mWheel.front();
    ASSERT_TRUE(mPlay.Accept(ListClientOrder({{kCaliper, wheelService, 20}}, 1000)));
    Car* car = Player::mCar.Get();
    ASSERT_NE(car, nullptr);
    ExpectNoStaleFrame("the order accepted");

    // The service starts: the camera glides to the car view, which then keeps still.
    ASSERT_TRUE(mPlay.StartService());
    mWorld.StepFrames(90);
    ExpectStill("the car view");

    // The service screen slides in and stays; a coin reveals the caliper,
    // whose tile takes the camera to it, and it pulses.
    Tap("PanelTop/ButtonService");
    ExpectStill("the service screen");
    ASSERT_TRUE(mPlay.RevealAll());
    ASSERT_FALSE(Interface::mPanelService->mItems.empty());
    ASSERT_TRUE(mPlay.Tap(Interface::mPanelService->mItems.front().Get(), 90));
    ASSERT_EQ(car->mSelectedUnit.Get(), Part(kCaliper));
    mWorld.StepFrames(60);
    ExpectNoStaleFrame("the pulse");

    // The wheel in the way comes off, then the caliper; the caliper is
    // replaced from the picker, and both go back on through the
    // detached-parts screen.
    ASSERT_TRUE(mPlay.TakeOff(kCaliper));
    ASSERT_FALSE(Part(kWheel)->mAttached);
    ASSERT_TRUE(mPlay.OpenDetached());
    ExpectStill("the detached parts");
    ASSERT_TRUE(mPlay.Replace(kCaliper));
    ExpectNoStaleFrame("the picker");
    ASSERT_TRUE(mPlay.PutOn({kCaliper, kWheel}));
    ExpectNoStaleFrame("the parts back on");

    // The summary counts, then its OK takes the car away and the overview circles again.
    for (int i = 0; i < 600 && !Interface::mPanelEndOrder->gameObject()->ActiveInHierarchy(); ++i)
        mWorld.Step(1.0f / 60.0f);
    ASSERT_TRUE(mPlay.Collect());
    mWorld.StepFrames(240);
    ExpectNoStaleFrame("the summary and the overview after it");

    const bh::testing::FrameTally& t = mWatch->Tally();
    EXPECT_GT(t.skipped, 0);
    EXPECT_GT(t.drawn, 0);
    // Drawn without a change only where a stamp moved on with nothing seen changing.
    EXPECT_LT(t.unchangedDrawn, t.drawn / 4) << t.unchangedDrawn << " of " << t.drawn;
}

}  // namespace
}  // namespace game::test
