// A seeded run of generated work, one order per test: 20 client orders and
// 5 auction cars as the generator makes them for a player at level 12 with
// every licence, each played by pointer input to its payout or sale. Every
// damaged part is found through the service screen and taken off (the
// another-part-first dialog moves what is in the way; the unscrewing
// station opens as the wrench countdown of a new run has it and is played
// with the wrench its plate names); red parts are replaced with the right
// part, yellow ones repaired where the Repair sends them: on the bench by
// taps or by rubbing as it draws, wheels at the tyre machine, belts and
// rollers, computers and air-conditioning units at their stations, each
// played by the mouse to its end; missing ones bought new; one coin puts
// everything back on. None may be left unfinishable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelReplace.h"
#include "tests/e2e/StationsPlay.h"
#include "tests/game/orders/ScriptedRandom.h"

namespace game::test {
namespace {

constexpr std::uint32_t kSeed = 20250611u;
constexpr int kOrders = 25;

bool Auction(int index) { return index % 5 == 4; }

class SeededRun : public StationsPlay, public ::testing::WithParamInterface<int> {
protected:
    // The run's orders, generated in one sequence from the seed; all but the
    // one this test plays are dropped unseen.
    Order* Generated(int index) {
        engine::Random::SetSource(std::make_unique<engine::DefaultRandomSource>(kSeed));
        std::vector<std::unique_ptr<Order>> made;
        for (int i = 0; i < kOrders; ++i)
            made.push_back(Order::Take(Order::Generate(Auction(i) ? OrderState::Auction : OrderState::Client)));
        return List(std::move(made[static_cast<std::size_t>(index)]));
    }

    // Any pop-up of progress (a task, a trophy, a level) is read and closed.
    void DismissPopUps() {
        for (int i = 0; i < 4 && !Panel::mShowed.empty(); ++i) {
            const Panel* popup = Panel::mShowed.back().Get();
            if (popup == nullptr) break;
            const std::string name = popup->gameObject()->Name();
            if (name != "PanelEndTask" && name != "PanelEndStatistic" && name != "PanelLevel") break;
            mWorld.StepFrames(30);
            Tap(name + "/ButtonOk");
        }
    }

    Car* WinAuction(Order* auction) {
        BidAndWin(auction);
        mWorld.StepFrames(60);
        Tap("PanelQuestion/ButtonOk");
        return Player::mCar.Get();
    }

    // Takes the part off as a player does, through the unscrewing station
    // when the wrench countdown sends it there.
    void TakeOffPlaying(Unit* unit) {
        for (int i = 0; i < 12 && unit->mAttached; ++i) {
            DismissPopUps();
            if (Player::mMiniGame) {
                PlayRig();
                continue;
            }
            SelectOnServiceScreen(unit);
            Tap("PanelLeft/ButtonRemove");
            if (Shown("PanelAttachDetach")) Tap("PanelAttachDetach/ButtonOk");
            mWorld.StepFrames(60);
            if (Player::mMiniGame) PlayRig();
        }
        EXPECT_FALSE(unit->mAttached) << unit->mData->mName;
    }

    // The unscrewing station: the wrench its plate names, then turned home.
    void PlayRig() {
        ++mRigVisits;
        ToolScrew* rig = Rig();
        ASSERT_TRUE(rig && rig->Enabled() && rig->mUnit);
        const WrenchState wanted = rig->mUnit->mData->mWrench;
        const bool socket = ToolScrew::IsSocket(wanted);
        std::string name;
        for (const char* candidate :
             {"KluczPlaski_6", "KluczPlaski_8", "KluczPlaski_10", "KluczPlaski_12", "KluczPlaski_14",
              "KluczNasadowy_11", "KluczNasadowy_13", "KluczNasadowy_15", "KluczNasadowy_17", "KluczNasadowy_19"})
            if (ToolScrew::WrenchOf(candidate) == wanted) name = candidate;
        ASSERT_FALSE(name.empty()) << ToString(wanted) << " has no cabinet wrench";
        const engine::Transform* place = socket ? rig->mWrenchSocketSet.Get() : rig->mWrenchSet.Get();
        const auto point = ClearPoint(place->gameObject()->GetComponent<engine::Collider>());
        ASSERT_TRUE(point);
        bhtest::Tap(mWorld, *point);
        mWorld.StepFrames(40);
        TakeWrench(socket ? 1 : 0, name.c_str());
        for (int i = 0; i < 12 && rig->Enabled(); ++i) Turn(170.0f);
        ASSERT_FALSE(rig->Enabled()) << "the turn did not finish";
        mWorld.StepFrames(60);
    }

    // On the bench, by taps or by rubbing as it drew.
    void PlayBench() {
        ++mBenchRepairs;
        UnitRepair* bench = UnitRepair::mBody.Get();
        ASSERT_TRUE(bench && bench->Enabled() && bench->mPart);
        std::optional<engine::Vector2> at;
        for (const auto* collider : bench->mPart->GetComponentsInChildren<engine::Collider>())
            if ((at = ClearPoint(collider))) break;
        ASSERT_TRUE(at) << bench->mPart->Name() << " is not on screen";
        for (int i = 0; i < 60 && bench->Enabled(); ++i) {
            if (bench->mRepairType == UnitRepair::kTapMode)
                bhtest::Tap(mWorld, *at);
            else
                bhtest::DragPath(
                    mWorld, [&](int frame) { return *at + engine::Vector2(frame % 2 == 0 ? -5.0f : 5.0f, 0.0f); }, 60);
        }
        ASSERT_FALSE(bench->Enabled()) << "the repair did not finish";
        mWorld.StepFrames(30);
    }

    // Replaced, repaired or bought, as its condition asks.
    void Mend(Unit* unit) {
        DismissPopUps();
        if (!Shown("PanelDetached")) OpenDetached();
        DetachedItem* tile = Reveal(Tile(unit->mData->mName));
        ASSERT_NE(tile, nullptr) << unit->mData->mName;
        switch (unit->mOrderUnit->mStatusType) {
            case UnitStatus::Red: {
                Tap(tile);
                Tap("PanelDetached/Replace");
                const UnitData* variant = unit->mOrderUnit->mChangeToPremium
                                              ? unit->mData->GetPremiumPart(PanelReplace::kPremiumBrand)
                                              : unit->mData;
                ASSERT_NE(variant, nullptr);
                Tap(Row(variant->mPart));
                break;
            }
            case UnitStatus::Yellow: {
                Tap(tile);
                Tap("PanelDetached/Repair");
                const std::string_view code = UnitRepair::Route(unit->mData);
                if (code == "R") {
                    PlayBench();
                } else {
                    mStations += std::string(mStations.empty() ? "" : " ") + std::string(code);
                    ASSERT_TRUE(Player::mMiniGame) << unit->mData->mName << "'s station \"" << code << "\" is not open";
                    StationToTheEnd(code);
                }
                break;
            }
            case UnitStatus::Miss:
                Tap(tile);
                ASSERT_TRUE(Shown("PanelMissingChoose"));
                Tap("PanelMissingChoose/ButtonCash");
                break;
            default:
                break;
        }
        EXPECT_EQ(unit->mOrderUnit->mStatusType, UnitStatus::Green) << unit->mData->mName;
    }

    int mBenchRepairs = 0;
    std::string mStations;  // the codes of the stations played, in order
    int mRigVisits = 0;
};

TEST_P(SeededRun, TheOrderIsPlayedToItsPayoutOrSale) {
    const int index = GetParam();
    WritePlain("Main.dat", "|Main^Cash:500000:200^Level:12|Tutorial^Main:1|X");
    WritePlain("Career.dat",
               "|Licences^L1:1^L2:1^L3:1^L4:1^L5:1^L6:1^L7:1|Workshop^Main:1^Toolbox:1^Vulcanization:1"
               "|Tools^T1:1^V1:1|X");
    StartGame();
    Order* order = Generated(index);
    DismissPopUps();
    Car* car = Auction(index) ? WinAuction(order) : Accept(order);
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->mOrder.get(), order);
    StartService(car);

    // Everything damaged off the car (the missing parts are off already).
    std::vector<std::string> parts;
    for (const OrderUnit& entry : order->mUnits) parts.push_back(entry.mData->mName);
    for (const std::string& name : parts) {
        Unit* unit = Part(name);
        ASSERT_NE(unit, nullptr) << name;
        if (unit->mOrderUnit == nullptr || unit->GetStatus() == UnitStatus::Green || !unit->mAttached) continue;
        TakeOffPlaying(unit);
    }
    // Each mended at its station or the parts counter.
    for (const std::string& name : parts) {
        Unit* unit = Part(name);
        if (unit->mOrderUnit != nullptr && unit->GetStatus() != UnitStatus::Green) Mend(unit);
    }
    // One coin puts everything back on; the order is done.
    DismissPopUps();
    if (!Shown("PanelDetached")) OpenDetached();
    Tap("PanelDetached/AttachAll");
    Tap("PanelQuestion/ButtonOk");
    mWorld.StepFrames(60);
    ASSERT_TRUE(Shown("PanelEndOrder")) << "the order is not finished";
    CountSummaryToItsEnd();
    const int cash = Player::mCash;
    const int pay = Auction(index) ? Interface::mPanelEndOrder->mSaleTotal + Interface::mPanelEndOrder->mWorkshopTotal
                                   : Interface::mPanelEndOrder->mTotal;
    Tap("PanelEndOrder/ButtonOk");
    mWorld.StepFrames(30);
    EXPECT_EQ(Player::mCash, cash + pay);
    EXPECT_EQ(Player::mCar.Get(), nullptr) << "the car has left";
    RecordProperty("bench_repairs", mBenchRepairs);
    RecordProperty("stations", mStations);
    RecordProperty("unscrewing_visits", mRigVisits);
}

INSTANTIATE_TEST_SUITE_P(Orders, SeededRun, ::testing::Range(0, kOrders), [](const auto& row) {
    return (Auction(row.param) ? "auction_" : "client_") + std::to_string(row.param);
});

}  // namespace
}  // namespace game::test
