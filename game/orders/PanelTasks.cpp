/*
 * Lists tasks as pooled rows and runs the pop-up for a finished one. Add and Remove keep the rows
 * in step with the tasks, and Show rewrites their values. Hide ends the marking of new tasks, so
 * rows stay highlighted while the list is open. Row and pop-up share the reward and text helpers,
 * so both give the same figures. The pop-up calls the task's Done when it is tapped.
 */
#include "game/orders/PanelTasks.h"

#include <algorithm>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/ListLayout.h"
#include "game/orders/Task.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/PoolManager.h"

namespace game {

namespace {

// On Windows Phone the reward is cash: its icon and colour say so.
void ShowCashReward(const engine::Transform* root, engine::Text* count) {
    if (!Helper::IsWindowsPhone()) return;
    if (auto* icon = ui::Find<engine::Image>(root, "Coins")) icon->sprite = Content::GetIcon("Icon_Cash");
    if (count != nullptr) count->color = Content::mColorCash;
}

}  // namespace

int TaskReward(const Task& task) {
    const int coins = task.mData != nullptr ? task.mData->mCoins : 0;
    // Windows Phone pays 100 in cash per coin, so 5 coins become 500. The cast widens before the
    // multiplication: 30,000,000 coins make 3,000,000,000, which a 32-bit int cannot hold.
    return Helper::IsWindowsPhone() ? Helper::AddSaturated(0, static_cast<long long>(coins) * 100) : coins;
}

std::string TaskText(const Task& task) {
    return task.mData != nullptr ? Localization::Get(task.mData->mTranslate, task.mCount) : std::string();
}

// Row -------------------------------------------------------------------------

void TaskItem::Awake() { FindParts(); }

void TaskItem::FindParts() {
    // mBackground doubles as the mark that the parts were found. Awake and Set both call this, so
    // whichever runs first does the search and the other returns here.
    if (mBackground) return;
    mBackground = gameObject()->GetComponent<engine::Image>();
    mInfo = ui::Find<engine::Text>(transform(), "Info");
    mCoins = ui::Find<engine::Text>(transform(), "Coins/Count");
    mProgress = ui::Find<engine::Text>(transform(), "Progress");
    mPercent = ui::Find<engine::Text>(transform(), "Percent");
}

void TaskItem::Start() { ShowCashReward(transform(), mCoins); }

void TaskItem::Set(Task* task) {
    FindParts();
    mTask = task;
    Set();
    SetBackground();
}

void TaskItem::Set() {
    if (mTask == nullptr) return;
    ui::Write(mInfo, TaskText(*mTask));
    ui::Write(mCoins, Helper::ToNumber(TaskReward(*mTask)));
    ui::Write(mProgress, std::to_string(mTask->mDone) + "/" + std::to_string(mTask->mCount));
    ui::Write(mPercent, std::to_string(mTask->mPercent) + "%");
    // Progress such as 3/10 and the percentage are visible for cyclic tasks only; both are
    // switched each time because a pooled row can carry another task's state.
    const bool cyclic = mTask->mData != nullptr && mTask->mData->mType == TaskState::Cyclic;
    if (mProgress) mProgress->gameObject()->SetActive(cyclic);
    if (mPercent) mPercent->gameObject()->SetActive(cyclic);
}

void TaskItem::SetBackground() {
    if (mBackground && mTask != nullptr) mBackground->color = mTask->mNew ? Content::mColorNew : engine::Color::White();
}

// Screen ----------------------------------------------------------------------

void PanelTasks::Awake() {
    mItemsContent = ui::Find<engine::RectTransform>(transform(), "ScrollView/Viewport/Content");
    PanelMain::Awake();
}

void PanelTasks::Add(Task* task) {
    auto* item = ui::ListRow<TaskItem>(PoolManager::CreateTaskItem(mItemsContent));
    if (item == nullptr) return;
    item->Set(task);
    mItems.emplace_back(item);
}

void PanelTasks::Remove(const Task* task) {
    auto it = std::find_if(mItems.begin(), mItems.end(),
                           [task](const engine::Ref<TaskItem>& item) { return item && item->mTask == task; });
    if (it == mItems.end()) return;
    // Copied out first, because erasing the entry destroys the reference it was read from.
    TaskItem* item = *it;
    // A row back in the pool must not point at a task that may be gone.
    item->mTask = nullptr;
    mItems.erase(it);
    PoolManager::DestroyTaskItem(item->gameObject());
}

void PanelTasks::Show() {
    PanelMain::Show();
    for (auto& item : mItems)
        if (item) item->Set();
    mPanelSelected = this;
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(false);
    ui::ResetNarrowList(mItemsContent, ui::Width(mRect));
    if (Tutorial::mActive) Tutorial::SetNext("Button");
}

void PanelTasks::Hide() {
    PanelMain::Hide();
    for (auto& item : mItems) {
        if (!item || item->mTask == nullptr) continue;
        item->mTask->mNew = false;
        item->SetBackground();
    }
    // Cleared before SetNew, so that the top bar is updated with the flag already down.
    Player::mNewTasks = false;
    if (Interface::mPanelTop) {
        Interface::mPanelTop->SetNew();
        Interface::mPanelTop->SetButtons(true);
    }
}

// Pop-up ----------------------------------------------------------------------

void PanelEndTask::Awake() {
    Panel::Awake();
    mCoins = ui::Find<engine::Text>(transform(), "Coins/Count");
    mTitle = ui::Find<engine::Text>(transform(), "Title");
    mInfo = ui::Find<engine::Text>(transform(), "Info");
}

void PanelEndTask::Start() { ShowCashReward(transform(), mCoins); }

void PanelEndTask::Set(Task* task) {
    mTask = task;
    ui::Write(mTitle, Localization::Get(TranslateState::CongratulationsTask));
    if (task == nullptr) return;
    ui::Write(mInfo, TaskText(*task));
    ui::Write(mCoins, Helper::ToNumber(TaskReward(*task)));
}

void PanelEndTask::Show() {
    ShowSilent();
    Audio::PlayOneTime(SoundType::Popup);
}

void PanelEndTask::onClick() {
    // Taken and cleared first, so a second tap returns at once and Done runs once per Set.
    // Clearing it after Done would also wipe a task that Done might put in the pop-up; for the
    // same reason Hide comes before Done.
    Task* task = mTask;
    if (task == nullptr) return;
    mTask = nullptr;
    Hide();
    task->Done();
    Audio::PlayOneTime(SoundType::Tap);
}

}  // namespace game
