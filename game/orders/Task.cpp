/*
 * Issues tasks, counts their progress and pays them out, with mList owning the active ones.
 * UpdateTime runs a countdown that ends in Add, which picks a row from TaskData and appends a task
 * for it. The feeds then raise mDone on matching tasks, and Calculate turns that into a percentage
 * and sets Player::mInfoTask when a task first reaches its target. Done pays the reward, drops the
 * panel row and frees the task. Panel rows keep bare pointers to tasks, so a row has to go before
 * its task does. The row table must be built before Load, which finds rows by their code.
 */
#include "game/orders/Task.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/CareerItems.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/orders/Order.h"
#include "game/orders/PanelTasks.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/Unit.h"

namespace game {

std::vector<std::unique_ptr<Task>> Task::mList;
// Seconds left until the next issue. At 0 the next UpdateTime issues a task at once.
float Task::mTimeNew = 0.0f;

namespace {

constexpr std::string_view kFile = "Tasks.dat";
// A new task every 180 to 359 seconds.
constexpr int kTimeMin = 180;
constexpr int kTimeMax = 360;

// Every active task whose row passes the test advances by the amount.
template <class Match>
void Advance(Match&& match, long long by) {
    // Calculate touches the task and a player flag but not mList, so the iteration stays valid.
    // Collecting a finished task from here would erase from the list in the middle of the loop.
    for (const auto& task : Task::mList) {
        if (task->mData == nullptr || !match(*task->mData)) continue;
        task->mDone = Helper::AddSaturated(task->mDone, by);
        task->Calculate();
    }
}

void AdvanceCyclic(TaskCyclicState goal, long long by) {
    Advance([goal](const TaskData& row) { return row.mType == TaskState::Cyclic && row.mTypeCyclic == goal; }, by);
}

void RefreshNewMarks() {
    if (Interface::mPanelTop) Interface::mPanelTop->SetNew();
}

}  // namespace

// The target is set here, not read from the row on every use: a level task made at level 7 aims
// for 8 and keeps that target while the level rises. A null row leaves the target at 0, which
// Calculate treats as 0 percent.
Task::Task(TaskData* data) : mData(data) {
    if (data == nullptr) return;
    switch (data->mType) {
        case TaskState::Cyclic:
            mCount = data->mCount;
            break;
        case TaskState::Career:
            mCount = 1;
            break;
        case TaskState::Master:
            mCount = data->mTypeMaster == TaskMasterState::Level ? Helper::AddSaturated(Player::mLevel, 1) : 0;
            break;
    }
}

void Task::Calculate() {
    // In 64 bits: a cash task's progress times 100 would overflow.
    const long long percent = mCount == 0 ? 0 : static_cast<long long>(mDone) * 100 / mCount;
    // With a target of 4, progress of 3 gives 75, and 6 gives 150, shown as 100. The test below
    // uses the unclamped value, which passes for both exact and overshot targets.
    mPercent = static_cast<int>(std::clamp<long long>(percent, 0, 100));
    // mShowing works as a latch: further progress on a full task does not raise the player's flag
    // again. It is saved with the task, so loading does not raise it again either.
    if (percent >= 100 && !mShowing) {
        mShowing = true;
        Player::mInfoTask = true;
    }
}

void Task::Done() {
    if (mData != nullptr) {
        // A reward of 5 coins becomes 500 cash here. The product is formed in 64 bits, and the
        // saturated add to 0 brings it back to an int.
        if (Helper::IsWindowsPhone())
            Player::SetCash(Helper::AddSaturated(0, static_cast<long long>(mData->mCoins) * 100));
        else
            Player::SetCoins(mData->mCoins);
    }
    Player::SetTask();
    if (Interface::mPanelTasks) Interface::mPanelTasks->Remove(this);
    // Leaving the list frees the task: held here until the function ends.
    auto it = std::find_if(mList.begin(), mList.end(), [this](const auto& t) { return t.get() == this; });
    if (it == mList.end()) return;
    std::unique_ptr<Task> self = std::move(*it);
    mList.erase(it);
}

void Task::UpdateTime() { UpdateTime(engine::Time::DeltaTime()); }

void Task::UpdateTime(float deltaTime) {
    mTimeNew -= deltaTime;
    if (mTimeNew <= 0.0f) Add();
}

// Issues at most one task, in a fixed priority: two cyclic, then one master, then one career.
// Starting from an empty list, four calls give cyclic, cyclic, master, career. The timer restarts
// even if nothing was added; otherwise a full list would bring UpdateTime back here every frame.
void Task::Add() {
    if (GetCount(TaskState::Cyclic) < 2)
        Add(TaskData::GetCyclic());
    else if (GetCount(TaskState::Master) == 0)
        Add(TaskData::GetMaster());
    else if (GetCount(TaskState::Career) == 0)
        Add(TaskData::GetCarier());
    mTimeNew = static_cast<float>(engine::Random::Range(kTimeMin, kTimeMax));
}

Task* Task::Add(TaskData* data) {
    // Null means there is nothing to issue, for example once the career rows have run out. The
    // new-task marks are raised in this overload and not in the owning one, so tasks restored by
    // Load do not count as new arrivals.
    if (data == nullptr) return nullptr;
    Player::mNewTasks = true;
    RefreshNewMarks();
    return Add(std::make_unique<Task>(data));
}

Task* Task::Add(std::unique_ptr<Task> task) {
    Task* added = task.get();
    // When the vector grows it moves the owning pointers, not the tasks, so the bare pointer
    // handed to the panel and returned to the caller stays valid until the task leaves the list.
    mList.push_back(std::move(task));
    if (Interface::mPanelTasks) Interface::mPanelTasks->Add(added);
    added->Calculate();
    CheckTaskCareer(added);
    return added;
}

int Task::GetCount(TaskState type) {
    return static_cast<int>(std::count_if(mList.begin(), mList.end(), [type](const auto& task) {
        return task->mData != nullptr && task->mData->mType == type;
    }));
}

// Completes a career task whose target is already bought when the task is added. Its progress
// otherwise comes from the purchase feed, and that purchase has already happened. A row with no
// target object counts as not owned.
void Task::CheckTaskCareer(Task* task) {
    if (task == nullptr || task->mData == nullptr || task->mData->mType != TaskState::Career) return;
    const TaskData& row = *task->mData;
    const bool owned = (row.mLicence != nullptr && row.mLicence->mBought) ||
                       (row.mTool != nullptr && row.mTool->mBought) ||
                       (row.mBuilding != nullptr && row.mBuilding->mBought);
    if (!owned) return;
    task->mDone = task->mCount;
    task->Calculate();
}

// Feeds ---------------------------------------------------------------------------

void Task::SetOrder(const Order* order) {
    if (order != nullptr) SetOrder(order->mTime > 0.0f, order->mCash);
}

// One order can move three kinds of goal: 1200 cash earned with time left adds 1 to Services, 1 to
// ServicesInTime and 1200 to Cash.
void Task::SetOrder(bool inTime, int cash) {
    AdvanceCyclic(TaskCyclicState::Services, 1);
    if (inTime) AdvanceCyclic(TaskCyclicState::ServicesInTime, 1);
    AdvanceCyclic(TaskCyclicState::Cash, cash);
}

void Task::SetPlayerPoints(int count) { AdvanceCyclic(TaskCyclicState::PlayerPoints, count); }

void Task::SetReplaced(const Unit* unit) {
    if (unit != nullptr && unit->mData != nullptr) SetReplaced(unit->mData->mType);
}

void Task::SetRepaired(const Unit* unit) {
    if (unit != nullptr && unit->mData != nullptr) SetRepaired(unit->mData->mType);
}

// A replaced engine part counts toward both the general goal and the engine goal. Kinds without a
// case, such as Dashboard, advance the general goal alone.
void Task::SetReplaced(UnitState kind) {
    AdvanceCyclic(TaskCyclicState::ReplaceUnits, 1);
    switch (kind) {
        case UnitState::Engine:
            AdvanceCyclic(TaskCyclicState::ReplaceEngineUnits, 1);
            break;
        case UnitState::Chassis:
            AdvanceCyclic(TaskCyclicState::ReplaceChassisUnits, 1);
            break;
        case UnitState::Wheel:
            AdvanceCyclic(TaskCyclicState::ReplaceWheelUnits, 1);
            break;
        case UnitState::Window:
            AdvanceCyclic(TaskCyclicState::ReplaceWindowUnits, 1);
            break;
        case UnitState::Light:
            AdvanceCyclic(TaskCyclicState::ReplaceLightUnits, 1);
            break;
        default:
            break;
    }
}

// The kinds with a goal of their own differ from those for replacing: Dashboard has one here,
// while Window counts toward the general goal alone.
void Task::SetRepaired(UnitState kind) {
    AdvanceCyclic(TaskCyclicState::RepaireUnits, 1);
    switch (kind) {
        case UnitState::Engine:
            AdvanceCyclic(TaskCyclicState::RepaireEngineUnits, 1);
            break;
        case UnitState::Chassis:
            AdvanceCyclic(TaskCyclicState::RepaireChassisUnits, 1);
            break;
        case UnitState::Wheel:
            AdvanceCyclic(TaskCyclicState::RepaireWheelUnits, 1);
            break;
        case UnitState::Dashboard:
            AdvanceCyclic(TaskCyclicState::RepaireDashboardUnits, 1);
            break;
        case UnitState::Light:
            AdvanceCyclic(TaskCyclicState::RepaireLightUnits, 1);
            break;
        default:
            break;
    }
}

void Task::SetVulcanized() { AdvanceCyclic(TaskCyclicState::Vulcanization, 1); }

void Task::SetLicence(const Licence* licence) {
    // Without this check a null licence would match every career row that has no licence, so tool
    // and building tasks would advance too. The tool and building feeds need their checks for the
    // same reason.
    if (licence == nullptr) return;
    Advance([licence](const TaskData& row) { return row.mType == TaskState::Career && row.mLicence == licence; }, 1);
}

void Task::SetTool(const Tool* tool) {
    if (tool == nullptr) return;
    Advance([tool](const TaskData& row) { return row.mType == TaskState::Career && row.mTool == tool; }, 1);
}

void Task::SetBuilding(const Building* building) {
    if (building == nullptr) return;
    Advance([building](const TaskData& row) { return row.mType == TaskState::Career && row.mBuilding == building; }, 1);
}

void Task::SetLevel(int level) {
    for (const auto& task : mList) {
        const TaskData* row = task->mData;
        if (row == nullptr || row->mType != TaskState::Master || row->mTypeMaster != TaskMasterState::Level) continue;
        if (task->mCount > level) continue;
        // Progress is set to the level, not added to. A target of 8 ignores level 7; at level 8
        // mDone becomes 8 and the task is full.
        task->mDone = level;
        task->Calculate();
    }
}

// Files ---------------------------------------------------------------------------

bool Task::Save() {
    Data::Prepare();
    Data::AddGroup("Tasks");
    for (const auto& task : mList) {
        if (task->mData == nullptr) continue;
        // Load reads these values by position: progress at 0, mNew at 1, mShowing at 2. The target
        // is not written, since the constructor derives it again from the row.
        Data::AddData(task->mData->mCode, task->mDone);
        Data::AddValue(task->mNew);
        Data::AddValue(task->mShowing);
    }
    Data::AddGroup("Data");
    Data::AddData("Time", mTimeNew);
    return static_cast<bool>(Data::Save(kFile));
}

void Task::Load() {
    Data::Load(kFile);
    bool loaded = false;
    for (const DataGroup& group : Data::mGroups) {
        for (const DataItem& item : group.mItems) {
            const std::string& name = item.GetName();
            if (group.mName == "Tasks") {
                TaskData* row = TaskData::Get(name);
                if (row == nullptr) continue;
                auto task = std::make_unique<Task>(row);
                task->mDone = item.GetInt(0);
                task->mNew = item.GetBool(1);
                task->mShowing = item.GetBool(2);
                // A level task saved with progress has reached its target
                // already (progress only ever becomes the level reached); a
                // target taken from the loaded level would undo it.
                if (row->mType == TaskState::Master && task->mDone > 0) task->mCount = task->mDone;
                Add(std::move(task));
                loaded = true;
            } else if (group.mName == "Data" && name == "Time") {
                const float time = item.GetFloat(0);
                // A timer that is no number, or beyond what the game draws,
                // would never run out.
                mTimeNew = std::isfinite(time) ? std::clamp(time, 0.0f, static_cast<float>(kTimeMax - 1)) : 0.0f;
            }
        }
    }
    // The added tasks follow the priority in Add, so an empty list receives two cyclic, one master
    // and, if a row is left, one career task. Each call also restarts the timer, replacing a
    // loaded one.
    if (Player::mTutorial && !loaded)
        for (int i = 0; i < 4; ++i) Add();
}

void Task::Reset() {
    mList.clear();
    mTimeNew = 0.0f;
}

}  // namespace game
