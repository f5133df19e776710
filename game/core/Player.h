#pragma once
// The player's state: money, level and points, settings, tutorial flags,
// pending pop-ups, new-item badges and the scene components other parts
// reach. Cash, coins and points change only through the set operations;
// "Version.dat" and "Main.dat" hold what is kept between runs.

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "game/catalogues/CarData.h"

namespace game {

class Workshop;
class Car;
class Toolbox;
class Vulcanization;
class ToolScrew;
class UnitRepair;
class FanBeltGame;
class ComputerGame;
class AirConditioning;
class Unit;
class Order;
class Licence;
class Building;
class Tool;
class Achievement;

class Player {
public:
    using CoinsBuyEvent = std::function<void()>;

    // Money and progress.
    static int mCash;
    static int mCoins;
    static int mLevel;
    static int mPoints;
    static int mPointsLevelUp;
    static int mPointsLevelUpStep;
    static int mLevelStep;
    static int mWorkshopBonus;
    static int mTime;
    static std::string mVersion;

    // Settings.
    static float mMusic;
    static float mSound;
    static int mQuality;

    // Flags.
    static bool mTutorial;
    static bool mTutorialToolbox;
    static bool mTutorialVulcanization;
    static bool mTutorialRepair;
    static bool mTutorialComputer;
    static bool mTutorialAirConditioning;
    static bool mTutorialFanBelt;
    static bool mInfoLevel;
    static bool mInfoTask;
    static bool mInfoAchievement;
    static bool mNewTasks;
    static bool mNewOrders;
    static bool mNewAuctions;
    static bool mMiniGame;
    static bool mRank;
    static bool mFacebook;

    static int mDetachByWrench;
    static CoinsBuyEvent onCoinsResignation;

    // What the player's operations set off above the game's state. Whoever
    // composes the game sets these at start; each is empty until then, so
    // the state runs, and is tested, with no screen.
    //
    // The top bar shows cash, coins, level and points again.
    static std::function<void()> onRefresh;
    // The top bar's new-item badges follow mNewTasks, mNewOrders and mNewAuctions.
    static std::function<void()> onNewItems;
    // Too few coins for BuyByCoins: the player is asked whether to get more
    // (yes opens the coin screen, no runs OnBuyMoreCoinsResignation).
    static std::function<void()> onCoinsShortage;
    // The settings screen takes the quality and shows it; false when there is
    // no settings screen, and then only the engine's level follows.
    static std::function<bool(int quality)> onSetQuality;
    // The settings screen's sliders show the music and effects volumes.
    static std::function<void()> onSetSounds;
    // Saves every state file, as the game does after a confirmed payout (the
    // writing off the frame: Level::SaveInBackground).
    static std::function<void()> onSaveGame;

    // The pending pop-ups of ShowInfo. Whether a popup or main screen is
    // shown (then none shows); the level-up pop-up; the next finished task's
    // pop-up (false when none waits); whether any task is still new; a
    // trophy's pop-up.
    static std::function<bool()> onScreenShown;
    static std::function<void()> onShowLevel;
    static std::function<bool()> onShowTask;
    static std::function<bool()> onAnyNewTask;
    static std::function<void(Achievement* achievement)> onShowAchievement;

    // The task feeds: what the set operations tell the active tasks.
    static std::function<void(int points)> onTaskPoints;
    static std::function<void(int level)> onTaskLevel;
    static std::function<void(const Unit* unit)> onTaskRepaired;
    static std::function<void(const Unit* unit)> onTaskReplaced;
    static std::function<void()> onTaskVulcanized;
    static std::function<void(const Order* order)> onTaskOrder;
    static std::function<void(const Licence* licence)> onTaskLicence;
    static std::function<void(const Building* building)> onTaskBuilding;
    static std::function<void(const Tool* tool)> onTaskTool;

    // Scene components, set as they come into being; never stored.
    static engine::Ref<Workshop> mWorkshop;
    static engine::Ref<Car> mCar;
    static engine::Ref<Toolbox> mToolbox;
    static engine::Ref<Vulcanization> mVulcanization;
    static engine::Ref<ToolScrew> mToolScrew;
    static engine::Ref<UnitRepair> mUnitRepair;
    static engine::Ref<FanBeltGame> mFanBelt;
    static engine::Ref<ComputerGame> mComputer;
    static engine::Ref<AirConditioning> mAirConditioning;

    // Set operations: they never refuse; sums saturate at the integer range.
    static void SetCash(int value) { SetCash(value, 0); }
    static void SetCash(int value, int valueNoAchievement);
    static void SetCoins(int value);
    static void SetPoints(int points);
    static void SetWorkshopRank(int value);
    static void SetRepaired(const Unit* unit);
    static void SetReplaced(const Unit* unit);
    static void SetVulcanized();
    // The order's car model picks its per-model statistic; the payout passes
    // the order's own model.
    static void SetOrder(const Order* order, CarState car);
    static void SetTask();
    static void SetAuction();
    static void SetComputerRepair();
    static void SetAirRepair();
    static void SetRollsRepair();
    static void SetLicenceBought(const Licence* licence);
    static void SetBuildingBought(const Building* building);
    static void SetToolBought(const Tool* tool);

    static void BuyByCoins(int coins, CoinsBuyEvent buy, CoinsBuyEvent resignation = nullptr);
    static void OnBuyMoreCoinsResignation();
    static void CheckLevelUp();
    static void Init();
    static int GetHighscore();
    static void ShowInfo();
    static void SetQuality();
    static void SetSounds();

    static bool Save();
    static void Load();
    static void LoadVersion();

    static void Reset();
};

}  // namespace game
