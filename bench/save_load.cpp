// Saves and loads the seven state files of a late-game player: every
// licence, tier and piece bought, statistics far along, a full order list
// with parked cars and auctions, tasks running. The owners not built here
// (orders, tasks) are stood in for by files of the same shape and size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/core/Achievement.h"
#include "game/core/Career.h"
#include "game/core/Data.h"
#include "game/core/Player.h"
#include "tests/support/GameStart.h"

namespace {

using game::Data;

std::string Numbered(const char* prefix, int n) {
    std::string name(prefix);
    name += std::to_string(n);
    return name;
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
}

// Orders: seven offers, four auctions, five parked cars and the car in the
// workshop, each with its client, colour, prices and a dozen damaged parts.
void SaveOrders() {
    Data::Prepare();
    for (int order = 0; order < 17; ++order) {
        Data::AddGroup("Order");
        Data::AddData("State", order % 3, order % 2);
        Data::AddData("Car", Numbered("Car_", 1 + order % 7), order % 21);
        Data::AddData("Color", std::string_view(Data::FloatText(0.8235294f)));
        Data::AddValue(Data::FloatText(0.1176471f));
        Data::AddValue(Data::FloatText(0.3921569f));
        Data::AddData("Cash", 12500 + order * 370, 2400, 180);
        Data::AddData("Time", 341.25f);
        Data::AddData("Services", std::vector<std::string>{"E3", "W1", "C5", "L2"});
        for (int unit = 0; unit < 12; ++unit) Data::AddData("Unit", Numbered("U", 100 + unit), unit * 7, 1);
    }
    Data::Save("Orders.dat");
}

void SaveTasks() {
    Data::Prepare();
    Data::AddGroup("Tasks");
    for (int task = 0; task < 4; ++task) Data::AddData("Task", Numbered("T", task), task * 13, 50);
    Data::Save("Tasks.dat");
    Data::Prepare();
    Data::AddGroup("TaskData");
    for (int row = 0; row < 40; ++row) Data::AddData("Row", Numbered("D", row), row % 2 == 0);
    Data::Save("TaskData.dat");
}

void SaveAll() {
    game::Player::Save();
    game::Achievement::Save();
    game::Career::Save();
    SaveTasks();
    SaveOrders();
}

// The owners' walks are cheap beside parsing; the stand-ins touch every value.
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

void BM_SaveSevenFiles(benchmark::State& state) {
    LateGame();
    for (auto _ : state) SaveAll();
}
BENCHMARK(BM_SaveSevenFiles)->Unit(benchmark::kMicrosecond);

void BM_LoadSevenFiles(benchmark::State& state) {
    LateGame();
    SaveAll();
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
    SaveOrders();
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
