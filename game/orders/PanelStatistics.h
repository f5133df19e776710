/*
 * Declares the panels and the tile, which lean on one another: PanelStatistics holds the tiles and
 * both child pages, a tile passes its entry to the details page, and Back there leads to the list
 * again. PanelEndStatistic stands apart from them.
 */
#pragma once
// The statistics screen: a list of one tile per statistic and a details
// page for the tapped tile; and the pop-up that announces an earned trophy.

#include <vector>

#include "game/ui/Panel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Achievement;
class PanelStatisticsMain;
class PanelStatisticsInfo;

class StatisticsItem : public engine::Behaviour {
    BH_COMPONENT(StatisticsItem)

public:
    // Not owned; null until Set gives the tile its entry, and the refresh does nothing while it is
    // null.
    const Achievement* mStatistics = nullptr;
    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Image> mMiniIcon;
    engine::Ref<engine::Text> mCount;
    engine::Ref<engine::Text> mPercent;
    engine::Ref<engine::Button> mButton;

    void Awake() override;
    void Set(const Achievement* statistic);
    // Refreshes the values from mStatistics; the screen calls it for its tiles at each Show.
    void Set();
    void onClick();
};

class PanelStatistics : public PanelMain {
    BH_COMPONENT(PanelStatistics)

public:
    // In the order of Achievement::mList; filled by AddItem and read at each Show.
    std::vector<engine::Ref<StatisticsItem>> mItems;
    engine::Ref<PanelStatisticsMain> mPanelMain;
    engine::Ref<PanelStatisticsInfo> mPanelStaticticsInfo;
    engine::Ref<engine::RectTransform> mItemsContent;

    void Awake() override;
    // The tiles are made here, the first time the screen shows.
    void Start() override;
    void AddItem(const Achievement* statistic);
    void Show() override;
    void Hide() override;
    void Back() override { Home(); }
    void onClick();
};

class PanelStatisticsMain : public PanelMain {
    BH_COMPONENT(PanelStatisticsMain)

public:
    void Back() override { Home(); }
};

class PanelStatisticsInfo : public PanelMain {
    BH_COMPONENT(PanelStatisticsInfo)

public:
    engine::Ref<engine::Text> mName;
    engine::Ref<engine::Text> mInfo;
    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Image> mIconTotal;
    engine::Ref<engine::Text> mCount;
    engine::Ref<engine::Text> mTotalCount;
    engine::Ref<engine::Text> mPercent;

    void Awake() override;
    void Set(const Achievement* statistic);
    void Back() override;
};

class PanelEndStatistic : public Panel {
    BH_COMPONENT(PanelEndStatistic)

public:
    // Not owned; the entry last passed to Set, which may be null.
    const Achievement* mStatistic = nullptr;
    engine::Ref<engine::Text> mTitle;
    engine::Ref<engine::Text> mInfo;
    engine::Ref<engine::Image> mIcon;

    void Awake() override;
    void Set(const Achievement* statistic);
    void Show() override;
    void onClick();
};

}  // namespace game
