#pragma once
// The active tasks: issued from the table by a timer, advanced only by the
// player's set operations, announced by a pop-up when complete and
// collected from it. "Tasks.dat" keeps them with the timer.

#include <memory>
#include <vector>

#include "game/catalogues/UnitData.h"
#include "game/orders/TaskData.h"

namespace game {

class Order;
class Unit;

class Task {
public:
    // A new task of the row, with its target.
    explicit Task(TaskData* data);

    TaskData* mData = nullptr;
    int mCount = 0;
    int mDone = 0;
    int mPercent = 0;
    bool mNew = true;
    bool mShowing = false;

    static std::vector<std::unique_ptr<Task>> mList;
    static float mTimeNew;

    void Calculate();
    // Collects the reward and leaves the list; the task is gone afterwards.
    void Done();

    static void UpdateTime();
    static void UpdateTime(float deltaTime);
    static void Add();
    static Task* Add(TaskData* data);
    static Task* Add(std::unique_ptr<Task> task);
    static int GetCount(TaskState type);
    static void CheckTaskCareer(Task* task);

    // Progress feeds, each called by one player operation.
    static void SetOrder(const Order* order);
    // The order feed on its own: whether bonus time was left, and the pay.
    static void SetOrder(bool inTime, int cash);
    static void SetPlayerPoints(int count);
    static void SetReplaced(const Unit* unit);
    static void SetReplaced(UnitState kind);
    static void SetRepaired(const Unit* unit);
    static void SetRepaired(UnitState kind);
    static void SetVulcanized();
    static void SetLicence(const Licence* licence);
    static void SetTool(const Tool* tool);
    static void SetBuilding(const Building* building);
    static void SetLevel(int level);

    static bool Save();
    static void Load();
    static void Reset();
};

}  // namespace game
