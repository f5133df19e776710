/*
 * Fills the statistics screen from Achievement::mList: Start makes the tiles, each of which keeps
 * a pointer to its entry, and Show rewrites their numbers through those pointers. A tapped tile
 * finds the screen through Interface::mPanelStatistics and hands its entry to the details page.
 * The earned-trophy pop-up works on its own, from the entry passed to its Set. Entries are pointed
 * to, not copied, so they have to outlive the tiles that show them.
 */
#include "game/orders/PanelStatistics.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Achievement.h"
#include "game/core/Audio.h"
#include "game/core/Helper.h"
#include "game/core/Tutorial.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"

namespace game {

namespace {

constexpr std::string_view kItemPath = "Prefabs/UI/StatisticsItem";

// The lit icon once the trophy's count is reached, else its greyed twin.
void SetIcon(engine::Image* image, const Achievement& statistic) {
    if (image == nullptr || statistic.mData == nullptr) return;
    // A count equal to the total is already lit: 10 of 10 takes mIcon, 9 of 10 takes
    // mIconDisabled. With a negative total, any count from 0 up takes the lit icon.
    image->sprite = statistic.mCount < statistic.mData->mTotal ? statistic.mIconDisabled : statistic.mIcon;
    // Comes after the sprite is assigned, since the native size is that of the current sprite.
    image->SetNativeSize();
}

std::string PercentText(const Achievement& statistic) {
    const int total = statistic.mData != nullptr ? statistic.mData->mTotal : 0;
    return std::to_string(Helper::ToPercent(statistic.mCount, total)) + "%";
}

// Matches by the name in the data, not by address; false while either side has no data.
bool IsHighscore(const Achievement& statistic) {
    return Achievement::mHighscore != nullptr && statistic.mData != nullptr &&
           Achievement::mHighscore->mData != nullptr && statistic.mData->mName == Achievement::mHighscore->mData->mName;
}

void SetActive(const engine::Component* part, bool active) {
    if (part != nullptr) part->gameObject()->SetActive(active);
}

}  // namespace

// Tile ------------------------------------------------------------------------

void StatisticsItem::Awake() {
    mIcon = ui::Find<engine::Image>(transform(), "Icon");
    mMiniIcon = ui::Find<engine::Image>(transform(), "MiniIcon");
    mCount = ui::Find<engine::Text>(transform(), "Count");
    mPercent = ui::Find<engine::Text>(transform(), "Percent");
    mButton = gameObject()->GetComponent<engine::Button>();
    // The copied listeners would still call the template's tile.
    if (mButton) {
        mButton->onClick.RemoveAllListeners();
        mButton->onClick.AddListener(ui::Bind(this, &StatisticsItem::onClick));
    }
}

// Binds the tile to its entry, writes the values, then hides the percentage and small icon for the
// high score. The plain refresh leaves that visibility alone, because it depends on which entry is
// shown and not on its count.
void StatisticsItem::Set(const Achievement* statistic) {
    mStatistics = statistic;
    Set();
    if (statistic == nullptr) return;
    const bool score = IsHighscore(*statistic);
    SetActive(mPercent, !score);
    SetActive(mMiniIcon, !score);
}

void StatisticsItem::Set() {
    if (mStatistics == nullptr) return;
    SetIcon(mIcon, *mStatistics);
    ui::Write(mCount, Helper::ToNumber(mStatistics->mCount));
    ui::Write(mPercent, PercentText(*mStatistics));
    if (Tutorial::mActive && mButton) mButton->SetInteractable(false);
}

void StatisticsItem::onClick() {
    PanelStatistics* screen = Interface::mPanelStatistics;
    // The page is shown and selected before it is filled; the tap sounds even when there is no
    // page to open.
    if (screen != nullptr && screen->mPanelStaticticsInfo) {
        screen->mPanelStaticticsInfo->ShowSilent();
        PanelMain::SelectChildPanel(screen->mPanelStaticticsInfo);
        screen->mPanelStaticticsInfo->Set(mStatistics);
    }
    Audio::PlayOneTime(SoundType::Tap);
}

// Screen ----------------------------------------------------------------------

void PanelStatistics::Awake() {
    PanelMain::Awake();
    mPanelMain = ui::Find<PanelStatisticsMain>(transform(), "PanelStatisticsMain");
    mPanelStaticticsInfo = ui::Find<PanelStatisticsInfo>(transform(), "PanelStatisticsInfo");
    mItemsContent = ui::Find<engine::RectTransform>(transform(), "PanelStatisticsMain/Viewport/Content");
}

void PanelStatistics::Start() {
    for (const auto& statistic : Achievement::mList) {
        // Compared by address, so exactly the entry mCoins points to gets no tile on Windows
        // Phone.
        if (Helper::IsWindowsPhone() && statistic.get() == Achievement::mCoins) continue;
        AddItem(statistic.get());
    }
}

void PanelStatistics::AddItem(const Achievement* statistic) {
    const auto prefab = engine::Resources::Load<engine::Prefab>(kItemPath);
    // Without a prefab Instantiate gets null, and a null result ends the call with no tile added.
    engine::GameObject* tile =
        engine::Instantiate(prefab ? prefab->Root() : nullptr, engine::Vector3(0.0f), engine::math::Identity());
    if (tile == nullptr) return;
    tile->transform()->SetParent(mItemsContent, false);
    tile->transform()->SetLocalScale(engine::Vector3(1.0f));
    tile->transform()->SetLocalPosition(engine::Vector3(0.0f));
    auto* item = tile->GetComponent<StatisticsItem>();
    if (item == nullptr) return;
    item->Set(statistic);
    mItems.emplace_back(item);
}

void PanelStatistics::Show() {
    PanelMain::Show();
    mPanelSelected = this;
    if (mPanelMain) {
        mPanelMain->ShowSilent();
        SelectChildPanelNoHome(mPanelMain);
    }
    // Held off until Hide switches the buttons back on; the two calls must stay paired.
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(false);
    // Counts may have changed since the tiles were filled. If the screen is shown before Start has
    // run, the list is still empty and AddItem fills each new tile itself.
    for (auto& item : mItems)
        if (item) item->Set();
    if (Tutorial::mActive) Tutorial::SetNext("Button");
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelStatistics::Hide() {
    PanelMain::Hide();
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(true);
}

void PanelStatistics::onClick() {
    if (!mPanelStaticticsInfo) return;
    mPanelStaticticsInfo->ShowSilent();
    SelectChildPanel(mPanelStaticticsInfo);
}

// Details ---------------------------------------------------------------------

void PanelStatisticsInfo::Awake() {
    PanelMain::Awake();
    mName = ui::Find<engine::Text>(transform(), "Name");
    mInfo = ui::Find<engine::Text>(transform(), "Info");
    mIcon = ui::Find<engine::Image>(transform(), "Icon");
    mIconTotal = ui::Find<engine::Image>(transform(), "IconTotal");
    mCount = ui::Find<engine::Text>(transform(), "Icon/Count");
    mTotalCount = ui::Find<engine::Text>(transform(), "IconTotal/Count");
    mPercent = ui::Find<engine::Text>(transform(), "IconTotal/Percent");
}

// Shows one entry in full; with no entry or no data the page keeps its former content. Count and
// total share a format picked by type: 40 reads as 40% for WorkshopRank, goes through ToCash for
// Cash and through ToNumber for the rest.
void PanelStatisticsInfo::Set(const Achievement* statistic) {
    if (statistic == nullptr || statistic->mData == nullptr) return;
    const AchievementData& row = *statistic->mData;
    SetIcon(mIcon, *statistic);
    std::string count;
    std::string total;
    if (row.mType == AchievementState::WorkshopRank) {
        count = std::to_string(statistic->mCount) + "%";
        total = std::to_string(row.mTotal) + "%";
    } else if (row.mType == AchievementState::Cash) {
        count = Helper::ToCash(statistic->mCount);
        total = Helper::ToCash(row.mTotal);
    } else {
        count = Helper::ToNumber(statistic->mCount);
        total = Helper::ToNumber(row.mTotal);
    }
    ui::Write(mCount, count);
    ui::Write(mTotalCount, total);
    // A negative total marks an entry with no goal, so name, total icon and total are hidden; a
    // total of 0 still counts as a trophy. All three are switched both ways, since the page is
    // reused for the next entry.
    const bool trophy = row.mTotal >= 0;
    SetActive(mName, trophy);
    SetActive(mIconTotal, trophy);
    SetActive(mTotalCount, trophy);
    ui::Write(mName, Localization::Get(row.mName));
    ui::Write(mInfo, Localization::Get(row.mInfo));
    ui::Write(mPercent, PercentText(*statistic));
}

// Returns to the list of tiles, where the other panels of the screen go home.
void PanelStatisticsInfo::Back() {
    if (Interface::mPanelStatistics) SelectChildPanelNoHome(Interface::mPanelStatistics->mPanelMain);
}

// Trophy pop-up -----------------------------------------------------------------

void PanelEndStatistic::Awake() {
    Panel::Awake();
    mTitle = ui::Find<engine::Text>(transform(), "Title");
    mInfo = ui::Find<engine::Text>(transform(), "Info");
    mIcon = ui::Find<engine::Image>(transform(), "Icon");
}

// The title is written even without an entry; text and icon need its data.
void PanelEndStatistic::Set(const Achievement* statistic) {
    mStatistic = statistic;
    ui::Write(mTitle, Localization::Get(TranslateState::CongratulationsStatistic));
    if (statistic == nullptr || statistic->mData == nullptr) return;
    ui::Write(mInfo, Localization::Get(statistic->mData->mName, statistic->mCount));
    if (mIcon) {
        // Takes the lit icon without comparing count and total, unlike SetIcon.
        mIcon->sprite = statistic->mIcon;
        mIcon->SetNativeSize();
    }
}

void PanelEndStatistic::Show() {
    ShowSilent();
    Audio::PlayOneTime(SoundType::Popup);
}

void PanelEndStatistic::onClick() {
    Hide();
    Audio::PlayOneTime(SoundType::Tap);
}

}  // namespace game
