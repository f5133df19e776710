// "Achievements.dat" on any bytes: every statistic exists after the load,
// and what was loaded survives a save and a second load.

#include <cstdint>
#include <tuple>
#include <vector>

#include "game/core/Achievement.h"
#include "game/core/Data.h"
#include "tests/fuzz/FuzzSupport.h"

using game::Achievement;

namespace {

// Copies the values in list order, so two snapshots can be compared with ==.
std::vector<std::tuple<int, bool, bool>> State() {
    std::vector<std::tuple<int, bool, bool>> s;
    for (auto& a : Achievement::mList) s.emplace_back(a->mCount, a->mShowing, a->mDone);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bhfuzz::Prepare();
    // The static initializer runs for the first input only; later inputs in the process reuse the
    // catalogue.
    static const bool catalogue = [] {
        game::AchievementData::Init();
        return true;
    }();
    (void)catalogue;
    game::Data::Reset();
    bhfuzz::WriteFile("Achievements.dat", bhfuzz::Bytes(data, size));
    Achievement::Load();
    // Holds for any input, even an empty or cut-off file.
    bhfuzz::Check(Achievement::mList.size() == game::AchievementData::mList.size(), "a statistic is missing");
    bhfuzz::Check(Achievement::mHighscore != nullptr && Achievement::mRollsRepaired != nullptr,
                  "a statistic is not reachable");
    // Taken after the load, since arbitrary bytes need not survive: only what the loader accepted
    // has to come back the same.
    const auto loaded = State();
    Achievement::Save();
    Achievement::Load();
    bhfuzz::Check(State() == loaded, "the statistics read back otherwise after a save");
    return 0;
}
