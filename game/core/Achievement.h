#pragma once
// The 21 lifetime statistics: the fixed table, the live counts that
// "Achievements.dat" stores, the trophies they earn and the high score.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/texts/TranslateState.h"

namespace engine {
class Sprite;
}

namespace game {

enum class AchievementState {
    Highscore = 0,
    WorkshopRank = 1,
    Tasks = 2,
    Cash = 3,
    Coins = 4,
    PlayerPoints = 5,
    Services = 6,
    ServicesCar1 = 7,
    ServicesCar2 = 8,
    ServicesCar3 = 9,
    ServicesCar4 = 10,
    ServicesCar5 = 11,
    ServicesCar6 = 12,
    ServicesCar7 = 13,
    ServicesCar8 = 14,
    Auction = 15,
    Replaced = 16,
    Repaired = 17,
    Vulcanized = 18,
    ComputerRepaired = 19,
    AirRepaired = 20,
    RollsRepaired = 21,
    Count = 22,
    None = 23,
};

std::string_view AchievementStateName(AchievementState state);

class AchievementData {
public:
    AchievementData(AchievementState type, TranslateState name, TranslateState info, std::string code, int total);

    AchievementState mType = AchievementState::None;
    TranslateState mName = TranslateState::None;
    TranslateState mInfo = TranslateState::None;
    std::string mCode;
    int mTotal = 0;
    std::string mId;

    static std::vector<std::unique_ptr<AchievementData>> mList;

    static void Init();
    static void SetId(AchievementState type, std::string id);
    static void Reset();
};

class Achievement {
public:
    explicit Achievement(const AchievementData* data);

    const AchievementData* mData = nullptr;
    std::shared_ptr<engine::Sprite> mIconDisabled;
    std::shared_ptr<engine::Sprite> mIcon;
    int mCount = 0;
    bool mDone = false;
    bool mShowing = false;

    static std::vector<std::unique_ptr<Achievement>> mList;
    static Achievement* mHighscore;
    static Achievement* mWorkshopRank;
    static Achievement* mTasks;
    static Achievement* mCash;
    static Achievement* mCoins;
    static Achievement* mPlayerPoints;
    static Achievement* mServices;
    static Achievement* mServicesCar1;
    static Achievement* mServicesCar2;
    static Achievement* mServicesCar3;
    static Achievement* mServicesCar4;
    static Achievement* mServicesCar5;
    static Achievement* mServicesCar6;
    static Achievement* mServicesCar7;
    static Achievement* mAuction;
    static Achievement* mReplaced;
    static Achievement* mRepaired;
    static Achievement* mVulcanized;
    static Achievement* mComputerRepaired;
    static Achievement* mAirRepaired;
    static Achievement* mRollsRepaired;

    // Every change of a count goes to the games service through the activity
    // bridge: the trophy's percentage, and the high score when it grows. Set
    // by whoever composes the game; empty until then.
    static std::function<void(const std::string& id, int percent)> onSubmitAchievement;
    static std::function<void(int score)> onSubmitScore;

    // Adds to this statistic (the only way counts change in play).
    void Set(int count);
    int GetPercent() const;
    void CheckDone();

    static void Set(std::string_view code, int count, bool showing, bool done);
    static Achievement* Get(AchievementState type);
    static void Load();
    static bool Save();
    static void Reset();
};

}  // namespace game
