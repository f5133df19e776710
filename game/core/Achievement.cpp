/*
 * Keeps the player's running counts, compares them with fixed goals and stores them between
 * sessions. AchievementData holds the fixed rows, and Achievement holds the progress for one row
 * through a raw pointer to it. The order is therefore AchievementData::Init, then
 * Achievement::Load, then counting with Set and writing with Save. On the way down,
 * Achievement::Reset belongs before AchievementData::Reset, or the progress entries point at freed
 * rows.
 */
#include "game/core/Achievement.h"

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "game/core/Content.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"

namespace game {

std::vector<std::unique_ptr<AchievementData>> AchievementData::mList;
std::vector<std::unique_ptr<Achievement>> Achievement::mList;
// These are shortcuts into mList and own nothing. They are null until Load fills them and again
// after Reset, so code that may run earlier has to test them.
Achievement* Achievement::mHighscore = nullptr;
Achievement* Achievement::mWorkshopRank = nullptr;
Achievement* Achievement::mTasks = nullptr;
Achievement* Achievement::mCash = nullptr;
Achievement* Achievement::mCoins = nullptr;
Achievement* Achievement::mPlayerPoints = nullptr;
Achievement* Achievement::mServices = nullptr;
Achievement* Achievement::mServicesCar1 = nullptr;
Achievement* Achievement::mServicesCar2 = nullptr;
Achievement* Achievement::mServicesCar3 = nullptr;
Achievement* Achievement::mServicesCar4 = nullptr;
Achievement* Achievement::mServicesCar5 = nullptr;
Achievement* Achievement::mServicesCar6 = nullptr;
Achievement* Achievement::mServicesCar7 = nullptr;
Achievement* Achievement::mAuction = nullptr;
Achievement* Achievement::mReplaced = nullptr;
Achievement* Achievement::mRepaired = nullptr;
Achievement* Achievement::mVulcanized = nullptr;
Achievement* Achievement::mComputerRepaired = nullptr;
Achievement* Achievement::mAirRepaired = nullptr;
Achievement* Achievement::mRollsRepaired = nullptr;
// Gets the row's mId and the percentage reached, each time a count is added through Set.
std::function<void(const std::string&, int)> Achievement::onSubmitAchievement;
std::function<void(int)> Achievement::onSubmitScore;

namespace {
constexpr std::string_view kFile = "Achievements.dat";
constexpr std::string_view kGroup = "Achievements";
constexpr std::string_view kItem = "Achievement";
}  // namespace

// The table is indexed by the enum value, so it has to follow the enum's order. A negative value
// becomes a huge unsigned index and ends as "None", like any other value out of range.
std::string_view AchievementStateName(AchievementState state) {
    static constexpr std::string_view kNames[] = {
        "Highscore",    "WorkshopRank",     "Tasks",        "Cash",          "Coins",        "PlayerPoints",
        "Services",     "ServicesCar1",     "ServicesCar2", "ServicesCar3",  "ServicesCar4", "ServicesCar5",
        "ServicesCar6", "ServicesCar7",     "ServicesCar8", "Auction",       "Replaced",     "Repaired",
        "Vulcanized",   "ComputerRepaired", "AirRepaired",  "RollsRepaired", "Count",        "None"};
    const auto i = static_cast<std::size_t>(state);
    return i < std::size(kNames) ? kNames[i] : "None";
}

AchievementData::AchievementData(AchievementState type, TranslateState name, TranslateState info, std::string code,
                                 int total)
    : mType(type), mName(name), mInfo(info), mCode(std::move(code)), mTotal(total) {}

// Rows are appended without a check for earlier ones, so a repeated Init needs Reset first. The
// code in each row is what the save file uses to find it again: changing one makes saved progress
// for that row unreadable, while reordering rows does no harm.
void AchievementData::Init() {
    using A = AchievementState;
    using T = TranslateState;
    auto row = [](A type, T name, T info, const char* code, int total) {
        mList.push_back(std::make_unique<AchievementData>(type, name, info, code, total));
    };
    // The total of -1 marks a row without a goal; CheckDone leaves at once for it.
    row(A::Highscore, T::StatsHighscore, T::StatsHighscore, "S1", -1);
    row(A::WorkshopRank, T::AchWorkshopRank, T::StatsWorkshopRank, "S2", 100);
    row(A::Tasks, T::AchTasks, T::StatsTasks, "S3", 100);
    row(A::Cash, T::AchCash, T::StatsCash, "S4", 1000000);
    row(A::Coins, T::AchCoins, T::StatsCoins, "S5", 5000);
    row(A::PlayerPoints, T::AchPlayerPoints, T::StatsPlayerPoints, "S6", 10000);
    row(A::Services, T::AchServices, T::StatsServices, "S7", 500);
    row(A::ServicesCar1, T::AchServicesCar1, T::StatsServicesCar1, "S8", 100);
    row(A::ServicesCar2, T::AchServicesCar2, T::StatsServicesCar2, "S9", 100);
    row(A::ServicesCar3, T::AchServicesCar3, T::StatsServicesCar3, "S10", 100);
    row(A::ServicesCar4, T::AchServicesCar4, T::StatsServicesCar4, "S11", 100);
    row(A::ServicesCar5, T::AchServicesCar5, T::StatsServicesCar5, "S12", 100);
    row(A::ServicesCar6, T::AchServicesCar6, T::StatsServicesCar6, "S13", 100);
    row(A::ServicesCar7, T::AchServicesCar7, T::StatsServicesCar7, "S14", 100);
    row(A::Auction, T::AchAuction, T::StatsAuction, "S16", 100);
    row(A::Replaced, T::AchReplaced, T::StatsReplaced, "S17", 2000);
    row(A::Repaired, T::AchRepaired, T::StatsRepaired, "S18", 500);
    row(A::Vulcanized, T::AchVulcanized, T::StatsVulcanized, "S19", 50);
    row(A::ComputerRepaired, T::AchComputerRepaired, T::StatsComputerRepaired, "S20", 50);
    row(A::AirRepaired, T::AchAirRepaired, T::StatsAirRepaired, "S21", 50);
    row(A::RollsRepaired, T::AchRollsRepaired, T::StatsRollsRepaired, "S22", 50);
}

// Fills in the mId that Set later hands to onSubmitAchievement, so it has to run after Init and
// before the first count is reported. An unknown type is only logged.
void AchievementData::SetId(AchievementState type, std::string id) {
    for (auto& row : mList)
        if (row->mType == type) {
            row->mId = std::move(id);
            return;
        }
    engine::Log::Info("AchievementData not found:" + std::string(AchievementStateName(type)));
}

void AchievementData::Reset() { mList.clear(); }

// The row must not be null and has to outlive this object. Two icons are looked up by name: for
// Tasks they are "Statistics_TasksDisabled" and "Statistics_Tasks".
Achievement::Achievement(const AchievementData* data) : mData(data) {
    const std::string name = "Statistics_" + std::string(AchievementStateName(data->mType));
    mIconDisabled = Content::GetIcon(name + "Disabled");
    mIcon = Content::GetIcon(name);
}

// The argument is an amount to add, unlike the overload with a code, which overwrites. After
// reporting the percentage it also checks whether the player's score has passed the stored best,
// so any counted action can raise the high score.
void Achievement::Set(int count) {
    mCount = Helper::AddSaturated(mCount, count);
    engine::Run(onSubmitAchievement, mData->mId, GetPercent());
    const int score = Player::GetHighscore();
    if (mHighscore != nullptr && score > mHighscore->mCount) {
        // Assigned directly, because going through Set would add the score to the old best instead
        // of replacing it. A score equal to the best is not submitted again.
        mHighscore->mCount = score;
        engine::Run(onSubmitScore, score);
    }
    CheckDone();
}

int Achievement::GetPercent() const { return Helper::ToPercent(mCount, mData->mTotal); }

// Fires once per achievement. With a goal of 50, a count of 49 does nothing, 50 sets both flags
// and tells the player, and 51 does nothing because mDone is already set.
void Achievement::CheckDone() {
    if (mData->mTotal < 0) return;  // the high score is no trophy
    if (!mDone && mCount >= mData->mTotal && !mShowing) {
        mDone = true;
        mShowing = true;
        Player::mInfoAchievement = true;
    }
}

// Used while loading: it restores the saved values as they are, without reporting progress or
// checking the goal, so a restart does not announce old achievements again. A code that no row has
// is ignored.
void Achievement::Set(std::string_view code, int count, bool showing, bool done) {
    for (auto& a : mList)
        if (a->mData->mCode == code) {
            a->mCount = count;
            a->mShowing = showing;
            a->mDone = done;
            return;
        }
}

// Searches the list in order and returns a pointer that mList still owns. Null, with a log line,
// means that Load has not built an entry of this type.
Achievement* Achievement::Get(AchievementState type) {
    for (auto& a : mList)
        if (a->mData->mType == type) return a.get();
    engine::Log::Info("Not found Achievement: " + std::string(AchievementStateName(type)));
    return nullptr;
}

void Achievement::Load() {
    // From here until the assignments at the end, the shortcut pointers from an earlier Load lead
    // to destroyed entries and must not be used.
    mList.clear();
    // One entry per row is made before the file is read, so an achievement the file does not
    // mention still exists with its starting values.
    for (const auto& row : AchievementData::mList) mList.push_back(std::make_unique<Achievement>(row.get()));

    Data::Load(kFile);
    for (const DataGroup& group : Data::mGroups) {
        if (group.mName != kGroup) continue;
        // The positions match the order in which Save writes: code, count, showing, done. A change
        // on one side needs the same change on the other.
        for (const DataItem& item : group.mItems)
            if (item.GetName() == kItem) Set(item.GetString(0), item.GetInt(1), item.GetBool(2), item.GetBool(3));
    }

    using A = AchievementState;
    // Done last because the entries exist only now. Reading the file changes values inside the
    // entries but does not move them.
    mHighscore = Get(A::Highscore);
    mWorkshopRank = Get(A::WorkshopRank);
    mTasks = Get(A::Tasks);
    mCash = Get(A::Cash);
    mCoins = Get(A::Coins);
    mPlayerPoints = Get(A::PlayerPoints);
    mServices = Get(A::Services);
    mServicesCar1 = Get(A::ServicesCar1);
    mServicesCar2 = Get(A::ServicesCar2);
    mServicesCar3 = Get(A::ServicesCar3);
    mServicesCar4 = Get(A::ServicesCar4);
    mServicesCar5 = Get(A::ServicesCar5);
    mServicesCar6 = Get(A::ServicesCar6);
    mServicesCar7 = Get(A::ServicesCar7);
    mAuction = Get(A::Auction);
    mReplaced = Get(A::Replaced);
    mRepaired = Get(A::Repaired);
    mVulcanized = Get(A::Vulcanized);
    mComputerRepaired = Get(A::ComputerRepaired);
    mAirRepaired = Get(A::AirRepaired);
    mRollsRepaired = Get(A::RollsRepaired);
}

// Data is shared by whoever saves, so the group is prepared, filled and written in one go. The two
// AddValue calls extend the item begun by AddData just before them.
bool Achievement::Save() {
    Data::Prepare();
    Data::AddGroup(kGroup);
    for (const auto& a : mList) {
        Data::AddData(kItem, std::string_view(a->mData->mCode), a->mCount);
        Data::AddValue(a->mShowing);
        Data::AddValue(a->mDone);
    }
    return static_cast<bool>(Data::Save(kFile));
}

// Clearing the list destroys the entries, so every shortcut is set to null in the same call. A new
// member pointer has to be added to this list and to Load. The callbacks are dropped too and must
// be set again before further reports.
void Achievement::Reset() {
    mList.clear();
    for (Achievement** p :
         {&mHighscore,        &mWorkshopRank, &mTasks,        &mCash,         &mCoins,        &mPlayerPoints,
          &mServices,         &mServicesCar1, &mServicesCar2, &mServicesCar3, &mServicesCar4, &mServicesCar5,
          &mServicesCar6,     &mServicesCar7, &mAuction,      &mReplaced,     &mRepaired,     &mVulcanized,
          &mComputerRepaired, &mAirRepaired,  &mRollsRepaired})
        *p = nullptr;
    onSubmitAchievement = nullptr;
    onSubmitScore = nullptr;
}

}  // namespace game
