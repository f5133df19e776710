// "TaskData.dat" on any bytes: the table's counters read back the same after
// a save, and the next career and cyclic rows can still be drawn from them.

#include <cstdint>
#include <vector>

#include "game/catalogues/Equipment.h"
#include "game/core/Career.h"
#include "game/core/Data.h"
#include "game/orders/Task.h"
#include "game/orders/TaskData.h"
#include "tests/fuzz/FuzzSupport.h"

using game::TaskData;

namespace {

std::vector<int> State() {
    std::vector<int> s{TaskData::mLevelCareer, TaskData::mLevelMaster};
    for (const auto& row : TaskData::mCyclic) s.push_back(row->mLevel);
    return s;
}

void Fresh() {
    TaskData::mLevelCareer = 0;
    TaskData::mLevelMaster = 0;
    for (const auto& row : TaskData::mCyclic) row->mLevel = 0;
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
        TaskData::Init();
        return true;
    }();
    (void)catalogues;
    game::Data::Reset();
    game::Task::Reset();
    Fresh();
    bhfuzz::WriteFile("TaskData.dat", bhfuzz::Bytes(data, size));
    TaskData::Load();
    bhfuzz::Check(TaskData::mLevelCareer >= 0, "the career counter reads before its rows");
    const auto loaded = State();

    bhfuzz::Check(TaskData::Save(), "the table could not be saved");
    Fresh();
    TaskData::Load();
    bhfuzz::Check(State() == loaded, "the table reads back otherwise after a save");

    // What the timer does next with these counters.
    TaskData::GetCarier();
    TaskData::GetMaster();
    bhfuzz::Check(TaskData::GetCyclic() != nullptr, "no cyclic row can be drawn");
    return 0;
}
