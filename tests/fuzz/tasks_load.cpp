// "Tasks.dat" on any bytes: every active task names a row of the table and
// shows a progress in 0..100, the timer is a number, and what was loaded
// survives a save and a second load.

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/catalogues/Equipment.h"
#include "game/core/Career.h"
#include "game/core/Data.h"
#include "game/core/Player.h"
#include "game/orders/Task.h"
#include "game/orders/TaskData.h"
#include "tests/fuzz/FuzzSupport.h"

using game::Task;

namespace {

using Row = std::tuple<std::string, int, int, int, bool, bool>;

std::vector<Row> State() {
    std::vector<Row> s;
    for (const auto& t : Task::mList) s.emplace_back(t->mData->mCode, t->mCount, t->mDone, t->mPercent, t->mNew, t->mShowing);
    return s;
}

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::fabs(a)); }

void CheckInvariants() {
    bhfuzz::Check(std::isfinite(Task::mTimeNew), "the timer is no number");
    for (const auto& t : Task::mList) {
        bhfuzz::Check(t->mData != nullptr, "a task without its row");
        bhfuzz::Check(t->mPercent >= 0 && t->mPercent <= 100, "a progress out of range");
    }
}

void Fresh() {
    Task::Reset();
    game::Player::mInfoTask = false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bhfuzz::Prepare();
    static const bool catalogues = [] {
        LicenceData::Init();
        ToolData::Init();
        BuildingData::Init();
        BuildingElementData::Init();
        game::Career::Init();
        game::TaskData::Init();
        // A start past the tutorial: a file without tasks stays without them
        // (the first start's random draw is not what is read here).
        game::Player::mTutorial = false;
        return true;
    }();
    (void)catalogues;
    game::Data::Reset();
    Fresh();
    bhfuzz::WriteFile("Tasks.dat", bhfuzz::Bytes(data, size));
    Task::Load();
    CheckInvariants();
    const auto loaded = State();
    const float time = Task::mTimeNew;

    bhfuzz::Check(Task::Save(), "the tasks could not be saved");
    Fresh();
    Task::Load();
    CheckInvariants();
    bhfuzz::Check(State() == loaded, "the tasks read back otherwise after a save");
    bhfuzz::Check(Near(Task::mTimeNew, time), "the timer drifts through a save");
    return 0;
}
