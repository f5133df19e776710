// The soak's helper (scripts/soak runs it):
//   bh_soak folder DIR [VARIANT]     a late-game data folder, written as the game writes it
//   bh_soak check DIR                every state file of DIR loads in a started game; prints
//                                    its progress: "level=L points=P time=T worth=W"
//   bh_soak orders DIR SECONDS SEED  plays generated orders to their payout, headless, through
//                                    the end-to-end tests' pointer input, restarting the game
//                                    between rounds and checking that the progress never goes
//                                    backwards; prints the rounds played
// Worth is the cash plus what the saved purchases cost (licences, tools,
// buildings and their pieces) plus what the saved cars cost (an auction car,
// the parts bought for a car): money moved into them is not lost.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Career.h"
#include "game/core/Data.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/orders/OrderFlow.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelParking.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Unit.h"
#include "game/workshop/Workshop.h"
#include "tests/support/GameStart.h"
#include "tests/support/SaveFolder.h"
#include "tests/support/ServicePlay.h"

namespace {

namespace fs = std::filesystem;
using game::Player;

struct Progress {
    long long level = 0, points = 0, time = 0, worth = 0;
    std::string Text() const {
        return "level=" + std::to_string(level) + " points=" + std::to_string(points) +
               " time=" + std::to_string(time) + " worth=" + std::to_string(worth);
    }
};

void ResetAll() { bh::testing::ResetGame(); }

bool Start(engine::World& world, const fs::path& dir) {
    ResetAll();
    engine::Files::SetPersistentDataPath(dir);
    // The window's size, which the taps aim at.
    engine::Screen::SetSize(1280, 720);
    return bh::testing::StartGame(world, 30);
}

long long Worth() {
    long long worth = Player::mCash;
    for (const auto& l : game::Career::mLicences)
        if (l->mBought) worth += l->mData->mCash;
    for (const auto& t : game::Career::mTools)
        if (t->mBought) worth += t->mData->mCash;
    for (const auto& b : game::Career::mBuildings) {
        if (b->mBought) worth += b->mData->mCash;
        for (const BuildingElementType type : kBuildingElementTypes)
            if (const game::Building::ElementList* list = b->Elements(type))
                for (const auto& e : *list)
                    if (e->mBought) worth += e->mData->mCash;
    }
    for (const auto& offer : game::Order::mList) worth += offer->mCosts;
    if (const game::Order* order = game::OrderFlow::WorkshopOrder()) worth += order->mCosts;
    if (const game::PanelParking* parking = game::Interface::mPanelParking.Get())
        for (const auto& row : parking->mItems)
            if (row && row->mOrder) worth += row->mOrder->mCosts;
    return worth;
}

// Every state file there is whole (a regular file, closed by the store's end
// group), the game starts on a copy of the folder and reads each of them.
bool Check(const fs::path& dir, Progress& out, std::string& error) {
    int present = 0;
    for (const std::string& name : bhtest::StateFileNames()) {
        const engine::ReadResult read = engine::Files::Read(dir / name);
        if (read.status == engine::ReadStatus::Missing) continue;
        ++present;
        if (!read) {
            error = name + " cannot be read: " + read.error;
            return false;
        }
        const std::string plain = game::Data::Unscramble(read.bytes);
        if (plain.size() < 2 || plain.substr(plain.size() - 2) != "|X") {
            error = name + " is cut short (no closing group)";
            return false;
        }
    }
    if (present != 0 && present != static_cast<int>(bhtest::StateFileNames().size())) {
        error = "only " + std::to_string(present) + " of the state files are there";
        return false;
    }
    const fs::path copy = fs::temp_directory_path() / ("bh-soak-check-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), copy / entry.path().filename());
    bool ok = true;
    {
        engine::World world;
        if (!Start(world, copy)) {
            error = "the game did not start on the folder";
            ok = false;
        }
        for (const std::string& name : bhtest::StateFileNames())
            if (ok && game::Data::IsUnreadable(name)) {
                error = name + " did not load";
                ok = false;
            }
        out = {Player::mLevel, Player::mPoints, Player::mTime, Worth()};
    }
    ResetAll();
    fs::remove_all(copy);
    return ok;
}

bool Backwards(const Progress& before, const Progress& now, std::string& error) {
    const struct {
        const char* name;
        long long a, b;
    } fields[] = {{"level", before.level, now.level},
                  {"points", before.points, now.points},
                  {"time", before.time, now.time},
                  {"worth", before.worth, now.worth}};
    for (const auto& f : fields)
        if (f.b < f.a) {
            error = std::string(f.name) + " went from " + std::to_string(f.a) + " to " + std::to_string(f.b);
            return true;
        }
    return false;
}

// An offer the game can finish today: the parts to repair need the repair
// bench and its stations, which are not built yet, so those orders are drawn
// again.
game::Order* FinishableOffer() {
    for (int attempt = 0; attempt < 200; ++attempt) {
        game::Order* offer = game::Order::Generate(game::OrderState::Client);
        if (offer == nullptr) return nullptr;
        bool finishable = !offer->mUnits.empty();
        for (const game::OrderUnit& unit : offer->mUnits)
            finishable = finishable && unit.mStatusType != game::UnitStatus::Yellow;
        if (finishable) {
            game::Interface::mPanelOrders->Add(offer);
            return offer;
        }
        game::Order::Take(offer);
    }
    return nullptr;
}

// One order from the list to its payout, as a player plays it.
::testing::AssertionResult PlayOrder(bhtest::ServicePlay& play, game::Order* offer) {
    if (auto r = play.Accept(offer); !r) return r;
    if (auto r = play.StartService(); !r) return r;
    if (auto r = play.RevealAll(); !r) return r;
    if (auto r = play.Tap("PanelBottom/ButtonBack"); !r) return r;
    std::vector<std::string> parts;
    for (const game::OrderUnit& unit : offer->mUnits) parts.push_back(unit.mData->mName);
    for (const std::string& part : parts) {
        const game::Unit* unit = play.Part(part);
        if (unit == nullptr || unit->mOrderUnit == nullptr) return ::testing::AssertionFailure() << "no part " << part;
        if (unit->mOrderUnit->mStatusType == game::UnitStatus::Miss) {
            if (auto r = play.BuyNewForCash(part); !r) return r;
        } else if (unit->mOrderUnit->mStatusType == game::UnitStatus::Red) {
            if (auto r = play.TakeOff(part); !r) return r;
            if (auto r = play.Replace(part); !r) return r;
        }
    }
    if (!play.Shown("PanelEndOrder"))
        if (auto r = play.AttachAll(); !r) return r;
    return play.Collect();
}

int Orders(const fs::path& dir, int seconds, unsigned seed) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    Progress before;
    std::string error;
    if (!Check(dir, before, error)) {
        std::fprintf(stderr, "bh_soak orders: %s\n", error.c_str());
        return 1;
    }
    int rounds = 0;
    unsigned variant = seed;
    while (std::chrono::steady_clock::now() < deadline) {
        const unsigned roundSeed = seed * 7919u + static_cast<unsigned>(rounds);
        {
            engine::World world;
            if (!Start(world, dir)) {
                std::fprintf(stderr, "bh_soak orders: round %d: the game did not start\n", rounds + 1);
                return 1;
            }
            // Coins pay the reveal and the attach-all; a player out of them
            // starts a new late game.
            if (Player::mCoins < 2) {
                world.NotifyApplicationQuit();
                ResetAll();
                fs::remove_all(dir);
                bhtest::WriteStateFolder(dir, bhtest::LateGamePlainTexts(++variant));
                if (!Check(dir, before, error)) {
                    std::fprintf(stderr, "bh_soak orders: a new folder: %s\n", error.c_str());
                    return 1;
                }
                continue;
            }
            // The unscrewing station is not built yet: no part is sent there.
            Player::mDetachByWrench = std::numeric_limits<int>::max() / 2;
            engine::Random::InitState(roundSeed);
            game::Order* offer = FinishableOffer();
            if (offer == nullptr) {
                std::fprintf(stderr, "bh_soak orders: round %d (seed %u): no order could be drawn\n", rounds + 1,
                             roundSeed);
                return 1;
            }
            bhtest::ServicePlay play(world);
            const ::testing::AssertionResult played = PlayOrder(play, offer);
            if (!played) {
                std::fprintf(stderr, "bh_soak orders: round %d (seed %u): %s\n", rounds + 1, roundSeed,
                             played.message());
                return 1;
            }
            world.NotifyApplicationQuit();
        }
        ResetAll();
        ++rounds;
        Progress now;
        if (!Check(dir, now, error)) {
            std::fprintf(stderr, "bh_soak orders: after round %d: %s\n", rounds, error.c_str());
            return 1;
        }
        if (Backwards(before, now, error)) {
            std::fprintf(stderr, "bh_soak orders: after round %d: %s\n", rounds, error.c_str());
            return 1;
        }
        before = now;
    }
    std::printf("%d orders paid\n", rounds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Its answers on stdout; of the game's log only the warnings, on stderr.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    if (args.size() >= 2 && args[0] == "folder") {
        bhtest::WriteStateFolder(args[1], bhtest::LateGamePlainTexts(args.size() > 2 ? std::stoul(args[2]) : 0u));
        return 0;
    }
    if (args.size() == 2 && args[0] == "check") {
        Progress progress;
        std::string error;
        if (!Check(args[1], progress, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", progress.Text().c_str());
        return 0;
    }
    if (args.size() == 4 && args[0] == "orders") return Orders(args[1], std::stoi(args[2]), std::stoul(args[3]));
    std::fputs("usage: bh_soak folder DIR [VARIANT] | check DIR | orders DIR SECONDS SEED\n", stderr);
    return 2;
}
