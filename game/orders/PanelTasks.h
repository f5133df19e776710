#pragma once
// The tasks screen with one row per active task, and the pop-up that
// announces a finished task and collects its reward. The rows follow the
// task list whether or not the screen is open.

#include <string>
#include <vector>

#include "game/ui/Panel.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Task;

class TaskItem : public engine::Behaviour {
    BH_COMPONENT(TaskItem)

public:
    Task* mTask = nullptr;
    engine::Ref<engine::Image> mBackground;
    engine::Ref<engine::Text> mInfo;
    engine::Ref<engine::Text> mCoins;
    engine::Ref<engine::Text> mProgress;
    engine::Ref<engine::Text> mPercent;

    void Awake() override;
    void Start() override;
    void Set(Task* task);
    void Set();
    void SetBackground();

private:
    // Rows are filled as tasks arrive, also while the screen is closed and
    // the row has not woken yet.
    void FindParts();
};

class PanelTasks : public PanelMain {
    BH_COMPONENT(PanelTasks)

public:
    std::vector<engine::Ref<TaskItem>> mItems;
    engine::Ref<engine::RectTransform> mItemsContent;

    void Awake() override;
    void Add(Task* task);
    void Remove(const Task* task);
    void Show() override;
    void Hide() override;
    void Back() override { Home(); }
};

class PanelEndTask : public Panel {
    BH_COMPONENT(PanelEndTask)

public:
    // Null once collected: the OK of a pop-up already on its way out has
    // nothing left to pay.
    Task* mTask = nullptr;
    engine::Ref<engine::Text> mCoins;
    engine::Ref<engine::Text> mTitle;
    engine::Ref<engine::Text> mInfo;

    void Awake() override;
    void Start() override;
    void Set(Task* task);
    void Show() override;
    void onClick();
};

// The reward as the rows and the pop-up show it: coins, or on Windows Phone
// the cash paid instead.
int TaskReward(const Task& task);
// The task's text with its target in place of "%v".
std::string TaskText(const Task& task);

}  // namespace game
