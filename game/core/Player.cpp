/*
 * Holds the player's progress, options, tutorial flags and callbacks as static state shared by the
 * whole game. The setters for money, points and rank add an amount instead of storing a new value,
 * and most reports of a game event feed an Achievement statistic, a task callback or both. Points
 * lead to CheckLevelUp, which raises a flag that ShowInfo later turns into a screen. Save and Load
 * exchange part of the fields with two files through Data, whose buffer is shared, so each file is
 * finished before the next is begun.
 */
#include "game/core/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "game/core/Achievement.h"
#include "game/core/Audio.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"

namespace game {

// Every field with what a new player starts with: the definitions and
// Reset both read this one table.
#define BH_PLAYER_FIELDS(X)                                          \
    X(int, mCash, 20000)                                             \
    X(int, mCoins, 5)                                                \
    X(int, mLevel, 1)                                                \
    X(int, mPoints, 0)                                               \
    X(int, mPointsLevelUp, 0)                                        \
    X(int, mPointsLevelUpStep, 50)                                   \
    X(int, mLevelStep, 50)                                           \
    X(int, mWorkshopBonus, 0)                                        \
    X(int, mTime, 0)                                                 \
    X(std::string, mVersion, "1.0")                                  \
    X(float, mMusic, 0.2f)                                           \
    X(float, mSound, 0.75f)                                          \
    X(int, mQuality, 1)                                              \
    X(bool, mTutorial, false)                                        \
    X(bool, mTutorialToolbox, false)                                 \
    X(bool, mTutorialVulcanization, false)                           \
    X(bool, mTutorialRepair, false)                                  \
    X(bool, mTutorialComputer, false)                                \
    X(bool, mTutorialAirConditioning, false)                         \
    X(bool, mTutorialFanBelt, false)                                 \
    X(bool, mInfoLevel, false)                                       \
    X(bool, mInfoTask, false)                                        \
    X(bool, mInfoAchievement, false)                                 \
    X(bool, mNewTasks, false)                                        \
    X(bool, mNewOrders, false)                                       \
    X(bool, mNewAuctions, false)                                     \
    X(bool, mMiniGame, false)                                        \
    X(bool, mRank, false)                                            \
    X(bool, mFacebook, false)                                        \
    X(int, mDetachByWrench, 0)                                       \
    X(Player::CoinsBuyEvent, onCoinsResignation, nullptr)            \
    X(std::function<void()>, onRefresh, nullptr)                     \
    X(std::function<void()>, onNewItems, nullptr)                    \
    X(std::function<void()>, onCoinsShortage, nullptr)               \
    X(std::function<bool(int)>, onSetQuality, nullptr)               \
    X(std::function<void()>, onSetSounds, nullptr)                   \
    X(std::function<void()>, onSaveGame, nullptr)                    \
    X(std::function<bool()>, onScreenShown, nullptr)                 \
    X(std::function<void()>, onShowLevel, nullptr)                   \
    X(std::function<bool()>, onShowTask, nullptr)                    \
    X(std::function<bool()>, onAnyNewTask, nullptr)                  \
    X(std::function<void(Achievement*)>, onShowAchievement, nullptr) \
    X(std::function<void(int)>, onTaskPoints, nullptr)               \
    X(std::function<void(int)>, onTaskLevel, nullptr)                \
    X(std::function<void(const Unit*)>, onTaskRepaired, nullptr)     \
    X(std::function<void(const Unit*)>, onTaskReplaced, nullptr)     \
    X(std::function<void()>, onTaskVulcanized, nullptr)              \
    X(std::function<void(const Order*)>, onTaskOrder, nullptr)       \
    X(std::function<void(const Licence*)>, onTaskLicence, nullptr)   \
    X(std::function<void(const Building*)>, onTaskBuilding, nullptr) \
    X(std::function<void(const Tool*)>, onTaskTool, nullptr)         \
    X(engine::Ref<Workshop>, mWorkshop, nullptr)                     \
    X(engine::Ref<Car>, mCar, nullptr)                               \
    X(engine::Ref<Toolbox>, mToolbox, nullptr)                       \
    X(engine::Ref<Vulcanization>, mVulcanization, nullptr)           \
    X(engine::Ref<ToolScrew>, mToolScrew, nullptr)                   \
    X(engine::Ref<UnitRepair>, mUnitRepair, nullptr)                 \
    X(engine::Ref<FanBeltGame>, mFanBelt, nullptr)                   \
    X(engine::Ref<ComputerGame>, mComputer, nullptr)                 \
    X(engine::Ref<AirConditioning>, mAirConditioning, nullptr)

// The type is pasted in front of the qualified name, outside the class scope, which is why the
// table spells out Player::CoinsBuyEvent. A type with a comma outside parentheses would split into
// two macro arguments and needs an alias first.
#define BH_PLAYER_DEFINE(type, name, value) type Player::name = value;
BH_PLAYER_FIELDS(BH_PLAYER_DEFINE)
#undef BH_PLAYER_DEFINE

namespace {

constexpr std::string_view kVersionFile = "Version.dat";
constexpr std::string_view kMainFile = "Main.dat";

// The live statistics exist from their load on; before it nothing counts.
void Count(Achievement* statistic, int amount) {
    if (statistic != nullptr) statistic->Set(amount);
}

// std::clamp would hand NaN back unchanged, since its comparisons are false for it; here the
// failed test v >= 0 turns it into 0.
float Volume(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }  // NaN reads as silence

}  // namespace

// Adds both amounts to the balance, but only a positive first one reaches the statistic.
// SetCash(500, -200) counts 500 as earned and raises the cash by 300; a negative value is spending
// and is not counted.
void Player::SetCash(int value, int valueNoAchievement) {
    if (value > 0) Count(Achievement::mCash, value);
    // The two amounts are added in 64 bits, so their sum cannot overflow before AddSaturated holds
    // the balance in range.
    mCash = Helper::AddSaturated(mCash, static_cast<long long>(value) + valueNoAchievement);
    engine::Run(onRefresh);
}

void Player::SetCoins(int value) {
    // As with cash, spent coins change the balance without touching the statistic.
    if (value > 0) Count(Achievement::mCoins, value);
    mCoins = Helper::AddSaturated(mCoins, value);
    engine::Run(onRefresh);
}

void Player::SetPoints(int points) {
    mPoints = Helper::AddSaturated(mPoints, points);
    mPointsLevelUp = Helper::AddSaturated(mPointsLevelUp, points);
    // Runs before the points callback, so a level gained by these points is reported through
    // onTaskLevel first, and onTaskPoints and onRefresh already see the new level.
    CheckLevelUp();
    engine::Run(onTaskPoints, points);
    Count(Achievement::mPlayerPoints, points);
    engine::Run(onRefresh);
}

// Takes a change in rank; unlike cash, a negative one is passed to the statistic too, and no
// refresh follows.
void Player::SetWorkshopRank(int value) {
    mWorkshopBonus = Helper::AddSaturated(mWorkshopBonus, value);
    Count(Achievement::mWorkshopRank, value);
}

void Player::SetRepaired(const Unit* unit) {
    // The statistic is updated before the task callback, so a listener that reads it finds this
    // repair included.
    Count(Achievement::mRepaired, 1);
    engine::Run(onTaskRepaired, unit);
}

void Player::SetReplaced(const Unit* unit) {
    Count(Achievement::mReplaced, 1);
    engine::Run(onTaskReplaced, unit);
}

void Player::SetVulcanized() {
    Count(Achievement::mVulcanized, 1);
    engine::Run(onTaskVulcanized);
}

void Player::SetOrder(const Order* order, CarState car) {
    const int carModel = static_cast<int>(car);
    Count(Achievement::mServices, 1);
    // Built on every call because the statistics are pointers that may still be null early on; a
    // static array would keep the values of the first call.
    Achievement* const perModel[] = {Achievement::mServicesCar1, Achievement::mServicesCar2, Achievement::mServicesCar3,
                                     Achievement::mServicesCar4, Achievement::mServicesCar5, Achievement::mServicesCar6,
                                     Achievement::mServicesCar7};
    // The array index is the enum's number, so the order above must follow CarState. A value
    // outside the seven entries still counts as a service, just for no model.
    if (carModel >= 0 && carModel < static_cast<int>(std::size(perModel))) Count(perModel[carModel], 1);
    engine::Run(onTaskOrder, order);
}

void Player::SetTask() { Count(Achievement::mTasks, 1); }
void Player::SetAuction() { Count(Achievement::mAuction, 1); }
void Player::SetComputerRepair() { Count(Achievement::mComputerRepaired, 1); }
void Player::SetAirRepair() { Count(Achievement::mAirRepaired, 1); }
void Player::SetRollsRepair() { Count(Achievement::mRollsRepaired, 1); }

// These three only pass the purchase on to the tasks; paying for it is left to the caller.
void Player::SetLicenceBought(const Licence* licence) { engine::Run(onTaskLicence, licence); }
void Player::SetBuildingBought(const Building* building) { engine::Run(onTaskBuilding, building); }
void Player::SetToolBought(const Tool* tool) { engine::Run(onTaskTool, tool); }

// Pays with coins and runs buy, or reports a shortage. With 5 coins a price of 5 succeeds and
// leaves 0, while a price of 6 runs onCoinsShortage. In that case buy is dropped, not kept for
// later, so a purchase has to be started again once there are enough coins.
void Player::BuyByCoins(int coins, CoinsBuyEvent buy, CoinsBuyEvent resignation) {
    // Stored before the balance is tested, because the shortage callback may lead straight to
    // OnBuyMoreCoinsResignation, which runs it.
    onCoinsResignation = std::move(resignation);
    if (mCoins < coins) {
        engine::Run(onCoinsShortage);
        return;
    }
    // Negating the smallest integer would overflow, so it is replaced by the largest one. The
    // coins are gone, and the refresh has run, before buy is called.
    SetCoins(coins == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -coins);
    engine::Run(buy);
}

void Player::OnBuyMoreCoinsResignation() { engine::Run(onCoinsResignation); }

// Raises at most one level per call and carries the surplus over. From a fresh start, 60 points
// give level 2 with 10 left and a next step of 2 x 50 = 100. With 200 points at once, level 2
// keeps 150, and the next call makes it level 3 with 50 left.
void Player::CheckLevelUp() {
    if (mPointsLevelUp < mPointsLevelUpStep) return;
    mLevel = Helper::AddSaturated(mLevel, 1);
    mPointsLevelUp -= mPointsLevelUpStep;
    // The product is formed in 64 bits and held to the int range; the lower bound of 1 keeps the
    // step positive, since a step of 0 would be met by any count from 0 up.
    mPointsLevelUpStep = std::max(1, Helper::AddSaturated(0, static_cast<long long>(mLevel) * mLevelStep));
    // Only marks the level as news; ShowInfo opens the screen when nothing else is in the way.
    mInfoLevel = true;
    engine::Run(onTaskLevel, mLevel);
}

// Catches up one level if the points already held reach the step, as can happen with a surplus
// that was saved.
void Player::Init() { CheckLevelUp(); }

int Player::GetHighscore() {
    // A statistic that does not exist yet scores 0. The 64-bit result keeps the weighted sum below
    // from overflowing an int.
    auto count = [](const Achievement* a) -> long long { return a != nullptr ? a->mCount : 0; };
    // For example 500 points, rank 2, 3 tasks, 1 auction and 4 services give 500 + 2000 + 60 + 10
    // + 20 = 2590.
    const long long score = count(Achievement::mPlayerPoints) + 1000 * count(Achievement::mWorkshopRank) +
                            20 * count(Achievement::mTasks) + 10 * count(Achievement::mAuction) +
                            5 * count(Achievement::mServices);
    return Helper::AddSaturated(0, score);
}

// Shows at most one pending piece of news per call, in the order level, task, trophy. It is meant
// to be called repeatedly: whatever is not shown keeps its flag and waits for a later call.
void Player::ShowInfo() {
    if (engine::Run(onScreenShown)) return;
    if (mMiniGame) return;
    if (mInfoLevel) {
        // The flag is not cleared here, so until other code clears it, a level screen holds back
        // tasks and trophies.
        engine::Run(onShowLevel);
        return;
    }
    if (mInfoTask) {
        // True means a task was shown, and the flag stays set so that the next call asks for
        // another. On false the tasks are used up: mNewTasks is worked out afresh before
        // onNewItems runs, so listeners see its new value.
        if (engine::Run(onShowTask)) return;
        mNewTasks = engine::Run(onAnyNewTask);
        engine::Run(onNewItems);
        mInfoTask = false;
        // No frame is lost: a pending trophy shows at once.
    }
    if (mInfoAchievement) {
        for (auto& a : Achievement::mList)
            if (a->mShowing) {
                // Cleared before the callback, so a nested or later call moves on to the next
                // trophy. The overall flag falls only after a pass that finds none left.
                a->mShowing = false;
                engine::Run(onShowAchievement, a.get());
                return;
            }
        mInfoAchievement = false;
    }
}

void Player::SetQuality() {
    // A true result means the callback has dealt with the quality, and the engine level is left
    // alone.
    if (engine::Run(onSetQuality, mQuality)) return;
    // Without the settings screen the engine level still follows.
    if (mQuality >= 0 && mQuality <= 2) engine::Platform::SetQualityLevel(mQuality);
}

void Player::SetSounds() {
    // The audio gets its volumes before the callback, so listeners find them already in force.
    Audio::SetMusicVolume(mMusic);
    Audio::SetSoundVolume(mSound);
    engine::Run(onSetSounds);
}

// Writes the version file and the main file, trying the second even when the first fails; the
// result is true only if both succeed. Inside a Data batch the files are only staged, so the
// result cannot tell whether the later commit works.
bool Player::Save() {
    Data::Prepare();
    Data::AddGroup("Main");
    Data::AddData("Version", std::string_view(mVersion));
    Data::AddData("Time", mTime);
    const bool version = static_cast<bool>(Data::Save(kVersionFile));

    // Starts a new text; the buffer is shared and still belongs to the version file up to here.
    Data::Prepare();
    Data::AddGroup("Main");
    // Load reads values by position: cash is 0 and coins 1. Reordering the arguments of any
    // multi-value item would swap fields in existing saves, so the two methods must change
    // together.
    Data::AddData("Cash", mCash, mCoins);
    Data::AddData("Level", mLevel);
    Data::AddData("Points", mPoints, mPointsLevelUp, mPointsLevelUpStep);
    Data::AddData("Info", mInfoLevel, mInfoTask);
    Data::AddData("Native", mRank, mFacebook);
    Data::AddData("New", mNewTasks, mNewOrders, mNewAuctions);
    Data::AddGroup("Tutorial");
    Data::AddData("Main", mTutorial);
    Data::AddData("Toolbox", mTutorialToolbox);
    Data::AddData("Vulcanization", mTutorialVulcanization);
    Data::AddData("Repair", mTutorialRepair);
    Data::AddData("Computer", mTutorialComputer);
    Data::AddData("AirConditioning", mTutorialAirConditioning);
    Data::AddData("FanBelt", mTutorialFanBelt);
    Data::AddGroup("Options");
    Data::AddData("Music", mMusic);
    Data::AddData("Sound", mSound);
    Data::AddData("Quality", mQuality);
    const bool main = static_cast<bool>(Data::Save(kMainFile));
    return version && main;
}

void Player::LoadVersion() {
    // The result can be ignored: a failed load leaves no groups, so the loop does nothing and the
    // fields keep their values.
    Data::Load(kVersionFile);
    for (const DataGroup& group : Data::mGroups) {
        if (group.mName != "Main") continue;
        for (const DataItem& item : group.mItems) {
            if (item.GetName() == "Version")
                mVersion = item.GetString(0);
            else if (item.GetName() == "Time")
                mTime = item.GetInt(0);
        }
    }
    engine::Log::Info("Version: " + mVersion + ", played time: " + std::to_string(mTime));
}

// Fills the fields from both files, matching groups and items by name, so their order does not
// matter, unknown names are skipped and a missing item leaves its field alone. Callbacks run at
// the end, when every field is in place.
void Player::Load() {
    LoadVersion();
    // A file that loads presumes a finished tutorial, and its own "Main" item in the Tutorial
    // group then overrides that. Without a readable file the flag stays as it was, false for a new
    // player.
    if (Data::Load(kMainFile)) mTutorial = true;  // players from before the tutorial flag existed
    for (const DataGroup& group : Data::mGroups) {
        for (const DataItem& item : group.mItems) {
            const std::string& name = item.GetName();
            if (group.mName == "Main") {
                if (name == "Cash") {
                    mCash = item.GetInt(0);
                    mCoins = item.GetInt(1);
                } else if (name == "Level") {
                    mLevel = item.GetInt(0);
                } else if (name == "Points") {
                    mPoints = item.GetInt(0);
                    mPointsLevelUp = item.GetInt(1);
                    // A step of 0 or less would level up on every call.
                    mPointsLevelUpStep = std::max(1, item.GetInt(2));
                } else if (name == "Info") {
                    mInfoLevel = item.GetBool(0);
                    mInfoTask = item.GetBool(1);
                } else if (name == "Native") {
                    mRank = item.GetBool(0);
                    mFacebook = item.GetBool(1);
                } else if (name == "New") {
                    mNewTasks = item.GetBool(0);
                    mNewOrders = item.GetBool(1);
                    mNewAuctions = item.GetBool(2);
                }
            } else if (group.mName == "Tutorial") {
                // Every item of this group carries a single flag, so it is read once before the
                // name is known.
                const bool v = item.GetBool(0);
                if (name == "Main")
                    mTutorial = v;
                else if (name == "Toolbox")
                    mTutorialToolbox = v;
                else if (name == "Vulcanization")
                    mTutorialVulcanization = v;
                else if (name == "Repair")
                    mTutorialRepair = v;
                else if (name == "Computer")
                    mTutorialComputer = v;
                else if (name == "AirConditioning")
                    mTutorialAirConditioning = v;
                else if (name == "FanBelt")
                    mTutorialFanBelt = v;
            } else if (group.mName == "Options") {
                // Options are brought into range on reading: volumes to 0..1, quality to the 0..2
                // that SetQuality accepts. The quality is only stored here, and SetQuality must be
                // called to apply it.
                if (name == "Music")
                    mMusic = Volume(item.GetFloat(0));
                else if (name == "Sound")
                    mSound = Volume(item.GetFloat(0));
                else if (name == "Quality")
                    mQuality = std::clamp(item.GetInt(0), 0, 2);
            }
        }
    }
    // Runs even when no file was read, so the audio also receives the default volumes.
    SetSounds();
    engine::Run(onRefresh);
    engine::Run(onNewItems);
}

// Restores the starting values, and with them empties all callbacks and object references in the
// table. Whoever listens must register again afterwards, and a field added to the table is covered
// without a change here.
void Player::Reset() {
#define BH_PLAYER_RESET(type, name, value) name = value;
    BH_PLAYER_FIELDS(BH_PLAYER_RESET)
#undef BH_PLAYER_RESET
}

}  // namespace game
