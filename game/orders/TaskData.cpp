/*
 * Holds the table that tasks are made from and decides which row is issued next. Init builds the
 * rows once, after the career objects exist, because career rows store pointers to them. Task::Add
 * asks for a row by kind: the cyclic choice weighs active genres and issue counts, the career
 * choice walks an index, and the master choice returns the same row each time. Choosing a cyclic
 * or career row also records it as issued, so those getters are not plain lookups. Save and Load
 * carry just these counters, keyed by row code, and the rows themselves come from Init.
 */
#include "game/orders/TaskData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Career.h"
#include "game/core/Data.h"
#include "game/orders/Task.h"

namespace game {

std::vector<std::unique_ptr<TaskData>> TaskData::mCyclic;
std::vector<std::unique_ptr<TaskData>> TaskData::mMaster;
std::vector<std::unique_ptr<TaskData>> TaskData::mCareer;
// Borrowed pointers into mCyclic, refilled by each cyclic choice. They own nothing and dangle once
// mCyclic is cleared.
std::vector<TaskData*> TaskData::mList;
int TaskData::mLevelCareer = 0;
int TaskData::mLevelMaster = 0;

namespace {

constexpr std::string_view kFile = "TaskData.dat";
constexpr int kCoins = 5;

TaskData* Find(const std::vector<std::unique_ptr<TaskData>>& list, std::string_view code) {
    for (const auto& row : list)
        if (row->mCode == code) return row.get();
    return nullptr;
}

}  // namespace

TaskData::TaskData(TaskState type, TranslateState translate, char genre, int count, int coins, std::string code)
    : mType(type), mTranslate(translate), mGenre(genre), mCount(count), mCoins(coins), mCode(std::move(code)) {}

void TaskData::Init() {
    // A second call would otherwise append every row again. Reset empties mCyclic, which lets the
    // table be built anew.
    if (!mCyclic.empty()) return;
    using C = TaskCyclicState;
    using T = TranslateState;
    auto cyclic = [](const char* code, C goal, T text, char genre, int count) {
        auto row = std::make_unique<TaskData>(TaskState::Cyclic, text, genre, count, kCoins, code);
        row->mTypeCyclic = goal;
        mCyclic.push_back(std::move(row));
    };
    // The code is the row's name in both save files, so renaming one makes Load skip what was
    // stored under the old name. Rows that share a genre letter exclude each other while one of
    // them is active: a running C3 blocks the other 'B' rows.
    cyclic("C1", C::Services, T::TaskCyclic1, 'A', 4);
    cyclic("C2", C::ServicesInTime, T::TaskCyclic2, 'A', 4);
    cyclic("C3", C::ReplaceUnits, T::TaskCyclic3, 'B', 20);
    cyclic("C4", C::RepaireUnits, T::TaskCyclic4, 'C', 10);
    cyclic("C5", C::ReplaceEngineUnits, T::TaskCyclic5, 'B', 10);
    cyclic("C6", C::ReplaceChassisUnits, T::TaskCyclic6, 'B', 10);
    cyclic("C7", C::ReplaceWheelUnits, T::TaskCyclic7, 'B', 10);
    cyclic("C8", C::RepaireEngineUnits, T::TaskCyclic8, 'C', 4);
    cyclic("C9", C::RepaireChassisUnits, T::TaskCyclic9, 'C', 4);
    cyclic("C10", C::RepaireWheelUnits, T::TaskCyclic10, 'C', 4);
    cyclic("C11", C::Cash, T::TaskCyclic11, 'D', 5000);
    cyclic("C13", C::PlayerPoints, T::TaskCyclic14, 'P', 50);
    cyclic("C14", C::Vulcanization, T::TaskCyclic16, 'G', 10);
    cyclic("C15", C::ReplaceWindowUnits, T::TaskCyclic17, 'B', 10);
    cyclic("C16", C::ReplaceLightUnits, T::TaskCyclic18, 'B', 10);
    cyclic("C17", C::RepaireDashboardUnits, T::TaskCyclic19, 'C', 4);
    cyclic("C18", C::RepaireLightUnits, T::TaskCyclic20, 'C', 4);

    // The count of 1 is not the target of a level task; the Task constructor takes that from the
    // player's level.
    auto master = std::make_unique<TaskData>(TaskState::Master, T::TaskMasterLevel, 'L', 1, kCoins, "ML");
    master->mTypeMaster = TaskMasterState::Level;
    mMaster.push_back(std::move(master));

    using K = TaskCareerState;
    // Returns the new row so that each line below can attach its target. The reference survives
    // later growth of mCareer, because the row lives on the heap and only its owning pointer
    // moves. Row order matters: mLevelCareer indexes this list, so inserting a row shifts what a
    // saved index refers to.
    auto career = [](const char* code, K goal, T text) -> TaskData& {
        auto row = std::make_unique<TaskData>(TaskState::Career, text, 'J', 1, kCoins, code);
        row->mTypeCareer = goal;
        mCareer.push_back(std::move(row));
        return *mCareer.back();
    };
    career("D1", K::Licence2, T::TaskCareerLicence2).mLicence = Career::GetLicence(LicenceState::Licence2);
    career("D2", K::Licence3, T::TaskCareerLicence3).mLicence = Career::GetLicence(LicenceState::Licence3);
    career("D3", K::Licence4, T::TaskCareerLicence4).mLicence = Career::GetLicence(LicenceState::Licence4);
    career("D4", K::Licence5, T::TaskCareerLicence5).mLicence = Career::GetLicence(LicenceState::Licence5);
    career("D5", K::Licence6, T::TaskCareerLicence6).mLicence = Career::GetLicence(LicenceState::Licence6);
    career("D6", K::Licence7, T::TaskCareerLicence7).mLicence = Career::GetLicence(LicenceState::Licence7);
    career("D8", K::Building2, T::TaskCareerBuilding2).mBuilding = Career::GetBuilding(BuildingType::Building2);
    career("D9", K::Toolbox2, T::TaskCareerToolbox2).mTool = Career::GetTool(ToolType::Toolbox, 1);
    career("D10", K::Toolbox3, T::TaskCareerToolbox3).mTool = Career::GetTool(ToolType::Toolbox, 2);
    career("D11", K::Vulcanization2, T::TaskCareerVulcanization2).mTool = Career::GetTool(ToolType::Vulcanization, 1);
    career("D12", K::Vulcanization3, T::TaskCareerVulcanization3).mTool = Career::GetTool(ToolType::Vulcanization, 2);
}

TaskData* TaskData::Get(std::string_view code) {
    if (TaskData* row = Find(mCyclic, code)) return row;
    if (TaskData* row = Find(mMaster, code)) return row;
    return Find(mCareer, code);
}

bool TaskData::ExistGenre(char genre) {
    return std::any_of(Task::mList.begin(), Task::mList.end(),
                       [genre](const auto& task) { return task->mData != nullptr && task->mData->mGenre == genre; });
}

// Picks at random among the least-issued rows whose genre has no active task. If C3 is active, its
// six 'B' rows drop out and 11 of the 17 remain; if C1 has been issued once and the other ten
// never, the draw is among those ten.
TaskData* TaskData::GetCyclic() {
    if (mCyclic.empty()) return nullptr;
    mList.clear();
    for (const auto& row : mCyclic)
        if (!ExistGenre(row->mGenre)) mList.push_back(row.get());
    // When every genre is taken, the first row is repeated despite its genre. This also keeps the
    // list non-empty, which the indexing below relies on.
    if (mList.empty()) mList.push_back(mCyclic.front().get());
    int lowest = std::numeric_limits<int>::max();
    for (const TaskData* row : mList) lowest = std::min(lowest, row->mLevel);
    std::erase_if(mList, [lowest](const TaskData* row) { return row->mLevel > lowest; });
    TaskData* chosen = mList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(mList.size())))];
    // Counted when chosen, so calling this without adding the task still pushes the row back in
    // the rotation.
    ++chosen->mLevel;
    return chosen;
}

TaskData* TaskData::GetMaster() { return Find(mMaster, "ML"); }

TaskData* TaskData::GetCarier() {
    // Index 0 gives D1 and index 10 gives D12, after which the index rests at 11 and each further
    // call returns null. A saved index beyond the table ends here as well.
    if (mLevelCareer > 10 || mLevelCareer < 0 || mLevelCareer >= static_cast<int>(mCareer.size())) return nullptr;
    return mCareer[static_cast<std::size_t>(mLevelCareer++)].get();
}

bool TaskData::Save() {
    Data::Prepare();
    Data::AddGroup("Cyclic");
    for (const auto& row : mCyclic) Data::AddData(row->mCode, row->mLevel);
    Data::AddGroup("Levels");
    Data::AddData("Career", mLevelCareer);
    Data::AddData("Master", mLevelMaster);
    return static_cast<bool>(Data::Save(kFile));
}

void TaskData::Load() {
    Data::Load(kFile);
    for (const DataGroup& group : Data::mGroups) {
        for (const DataItem& item : group.mItems) {
            const std::string& name = item.GetName();
            if (group.mName == "Cyclic") {
                // Needs the rows from Init: a code that finds no row is skipped and its count is
                // lost.
                if (TaskData* row = Get(name)) row->mLevel = item.GetInt(0);
            } else if (group.mName == "Levels") {
                // A negative index would read before the career rows.
                if (name == "Career")
                    mLevelCareer = std::max(0, item.GetInt(0));
                else if (name == "Master")
                    mLevelMaster = item.GetInt(0);
            }
        }
    }
}

// Tasks hold bare pointers to these rows, so the active tasks have to be cleared before the rows
// are freed.
void TaskData::Reset() {
    mCyclic.clear();
    mMaster.clear();
    mCareer.clear();
    mList.clear();
    mLevelCareer = 0;
    mLevelMaster = 0;
}

}  // namespace game
