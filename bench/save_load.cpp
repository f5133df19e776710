// Saves and loads the seven state files of a late-game player: every
// licence, tier and piece bought, statistics far along, seventeen orders
// (offers and auctions with a dozen damaged parts each) and every task
// running. The save is the one the game makes (the level's, all seven files
// in one batch): waited for, as the quit and the pause wait for it; and as
// the payout's save costs the frame now, which only encodes the files and
// hands them to the writer's thread (the stall; the write is then waited
// for outside the timing).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/catalogues/CarData.h"
#include "game/core/Achievement.h"
#include "game/core/Career.h"
#include "game/core/Data.h"
#include "game/core/Player.h"
#include "game/main/Level.h"
#include "game/orders/Order.h"
#include "game/orders/Task.h"
#include "game/orders/TaskData.h"
#include "tests/support/GameStart.h"

namespace {

using game::Data;

// Seventeen orders, each with its client, colour, prices and a dozen
// damaged parts of its car; and every task running.
void Orders() {
    for (int n = 0; n < 17; ++n) {
        auto order = std::make_unique<game::Order>();
        order->mType = n % 4 == 3 ? game::OrderState::Auction : game::OrderState::Client;
        order->mCar = static_cast<CarState>(n % 7);
        order->mCarData = CarData::Get(order->mCar);
        order->mClient = n % 21;
        order->mColor = engine::Color::FromBytes(static_cast<std::uint8_t>(40 + n * 9), 86, 168, 255);
        order->mCash = 12500 + n * 370;
        order->mPlayerPoints = 20 + n;
        order->mTime = 341.25f;
        order->mAvailableTime = 900;
        for (std::size_t part = 0; part < order->mCarData->mParts.size() && order->mUnits.size() < 12; part += 3) {
            game::OrderUnit& unit = order->mUnits.emplace_back(order->mCarData->mParts[part]);
            unit.mStatus = static_cast<int>(part % 60);
        }
        game::Order::mList.push_back(std::move(order));
    }
    for (game::TaskData* task : game::TaskData::mList) game::Task::Add(task);
}

void LateGame() {
    static bool made = false;
    if (made) return;
    made = true;
    engine::Log::SetEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / "bh-bench-save-load";
    std::filesystem::create_directories(dir);
    engine::Files::SetPersistentDataPath(dir);
    bh::testing::StartState();

    game::Player::mCash = 1843250;
    game::Player::mCoins = 412;
    game::Player::mLevel = 24;
    game::Player::mPoints = 31870;
    game::Player::mPointsLevelUp = 640;
    game::Player::mPointsLevelUpStep = 1200;
    game::Player::mTime = 512340;
    game::Player::mTutorial = true;
    game::Achievement::Load();
    int count = 7;
    for (auto& a : game::Achievement::mList) {
        a->mCount = count;
        a->mDone = count > 100;
        count = count * 3 + 11;
    }
    for (auto& l : game::Career::mLicences) l->mBought = true;
    for (auto& t : game::Career::mTools) t->mBought = true;
    for (auto& b : game::Career::mBuildings) {
        b->mBought = true;
        for (auto* list : {&b->mDoor, &b->mFloor, &b->mWalls, &b->mCeiling, &b->mCabinets, &b->mVentilation})
            for (auto& e : *list) e->mBought = true;
    }
    Orders();
}

// Reading the files the load below reads raw: its walk touches every value.
std::size_t Walk() {
    std::size_t values = 0;
    for (const auto& g : Data::mGroups)
        for (const auto& item : g.mItems)
            for (int i = 0; i < item.GetCount(); ++i) values += static_cast<std::size_t>(item.GetInt(i) != 0);
    return values;
}

void LoadAll(std::size_t& sink) {
    game::Player::Load();
    game::Achievement::Load();
    game::Career::Load();
    for (const char* file : {"TaskData.dat", "Tasks.dat", "Orders.dat"}) {
        Data::Load(file);
        sink += Walk();
    }
}

// The save waited for: every file encoded, written and flushed, renamed and
// the folder flushed (what the payout's save cost the frame before).
void BM_SaveTheGame(benchmark::State& state) {
    LateGame();
    for (auto _ : state)
        if (!game::Level::Save()) state.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveTheGame)->Unit(benchmark::kMicrosecond);

// The payout's save as the frame pays for it now: encoded and handed over.
void BM_SaveStallOfTheFrame(benchmark::State& state) {
    LateGame();
    for (auto _ : state) {
        if (!game::Level::SaveInBackground()) state.SkipWithError("the save was refused");
        state.PauseTiming();
        Data::WaitForSaves();
        if (!game::Level::ReportEndedSaves()) state.SkipWithError("the save failed");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveStallOfTheFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadSevenFiles(benchmark::State& state) {
    LateGame();
    game::Level::Save();
    std::size_t sink = 0;
    for (auto _ : state) {
        LoadAll(sink);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_LoadSevenFiles)->Unit(benchmark::kMicrosecond);

// The store alone, without the disk: scramble and parse the orders file.
void BM_ScrambleAndParseOrders(benchmark::State& state) {
    LateGame();
    game::Order::Save();
    const std::string plain = Data::mData;
    for (auto _ : state) {
        const std::string stored = Data::Scramble(plain, 0xA7);
        auto groups = Data::Parse(Data::Unscramble(stored));
        benchmark::DoNotOptimize(groups);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(plain.size()));
}
BENCHMARK(BM_ScrambleAndParseOrders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
