// The task files on any bytes (the first byte splits the input between
// "TaskData.dat" and "Tasks.dat"): the load keeps the career index usable,
// the timer a number and every task's percent in 0..100, and what it loaded
// survives a save and a second load.

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/catalogues/Equipment.h"
#include "game/core/Career.h"
#include "game/core/Data.h"
#include "game/orders/Task.h"
#include "game/orders/TaskData.h"
#include "tests/fuzz/FuzzSupport.h"

using game::Task;
using game::TaskData;

namespace {

auto State() {
    std::vector<std::tuple<std::string, int, int, bool, bool>> tasks;
    for (const auto& t : Task::mList) tasks.emplace_back(t->mData->mCode, t->mCount, t->mDone, t->mNew, t->mShowing);
    std::vector<int> levels;
    for (const auto& row : TaskData::mCyclic) levels.push_back(row->mLevel);
    return std::make_tuple(tasks, levels, TaskData::mLevelCareer, TaskData::mLevelMaster);
}

void CheckRanges() {
    bhfuzz::Check(TaskData::mLevelCareer >= 0, "a negative career index");
    bhfuzz::Check(std::isfinite(Task::mTimeNew), "a timer that is no number");
    for (const auto& t : Task::mList)
        bhfuzz::Check(t->mPercent >= 0 && t->mPercent <= 100, "a percent of " + std::to_string(t->mPercent));
    // The next career row can always be asked for.
    const int index = TaskData::mLevelCareer;
    (void)TaskData::GetCarier();
    TaskData::mLevelCareer = index;
}

void Load() {
    TaskData::Load();
    Task::Load();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bhfuzz::PrepareGame();
    const std::string_view bytes = bhfuzz::Bytes(data, size);
    const std::size_t split = size == 0 ? 0 : 1 + (static_cast<std::size_t>(data[0]) * (size - 1)) / 255;
    game::Data::Reset();
    Task::Reset();
    TaskData::Reset();
    TaskData::Init();
    bhfuzz::WriteFile("TaskData.dat", bytes.substr(size == 0 ? 0 : 1, split - (size == 0 ? 0 : 1)));
    bhfuzz::WriteFile("Tasks.dat", bytes.substr(split));
    Load();
    CheckRanges();
    const auto loaded = State();
    const float time = Task::mTimeNew;

    TaskData::Save();
    Task::Save();
    Task::Reset();
    TaskData::Reset();
    TaskData::Init();
    Load();
    CheckRanges();
    bhfuzz::Check(State() == loaded, "the tasks read back otherwise after a save");
    bhfuzz::Check(std::fabs(Task::mTimeNew - time) <= 1e-6f * std::max(1.0f, std::fabs(time)),
                  "the timer drifts through a save");
    return 0;
}
