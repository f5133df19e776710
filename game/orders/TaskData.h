#pragma once
// The task table: 29 fixed rows of short goals with a coin reward, in three
// kinds. Cyclic rows take turns by genre (the least issued first), career
// rows are issued once each in table order, the master row comes back with
// the next level as its target. "TaskData.dat" keeps the rotation.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/texts/TranslateState.h"

namespace game {

class Licence;
class Tool;
class Building;

enum class TaskState : int { Cyclic = 0, Career = 1, Master = 2 };

enum class TaskCyclicState : int {
    Services = 0,
    ServicesInTime = 1,
    ReplaceUnits = 2,
    RepaireUnits = 3,
    ReplaceEngineUnits = 4,
    ReplaceChassisUnits = 5,
    ReplaceWheelUnits = 6,
    ReplaceWindowUnits = 7,
    ReplaceLightUnits = 8,
    RepaireEngineUnits = 9,
    RepaireChassisUnits = 10,
    RepaireWheelUnits = 11,
    RepaireDashboardUnits = 12,
    RepaireLightUnits = 13,
    Cash = 14,
    PlayerPoints = 15,
    Vulcanization = 16,
    Count = 17,
    None = 18,
};

enum class TaskCareerState : int {
    Licence2 = 0,
    Licence3 = 1,
    Licence4 = 2,
    Licence5 = 3,
    Licence6 = 4,
    Licence7 = 5,
    Building2 = 6,
    Toolbox2 = 7,
    Toolbox3 = 8,
    Vulcanization2 = 9,
    Vulcanization3 = 10,
    Count = 11,
    None = 12,
};

enum class TaskMasterState : int { Level = 0, Count = 1, None = 2 };

class TaskData {
public:
    TaskData(TaskState type, TranslateState translate, char genre, int count, int coins, std::string code);

    TaskState mType = TaskState::Cyclic;
    TaskCyclicState mTypeCyclic = TaskCyclicState::None;
    TaskCareerState mTypeCareer = TaskCareerState::None;
    TaskMasterState mTypeMaster = TaskMasterState::None;
    TranslateState mTranslate = TranslateState::None;
    // The career row's target; null on other rows and when the career has
    // no such object.
    Licence* mLicence = nullptr;
    Tool* mTool = nullptr;
    Building* mBuilding = nullptr;
    char mGenre = '0';
    // How many times this cyclic row has been issued.
    int mLevel = 0;
    int mCount = 0;
    int mCoins = 0;
    std::string mCode;

    static std::vector<std::unique_ptr<TaskData>> mCyclic;
    static std::vector<std::unique_ptr<TaskData>> mMaster;
    static std::vector<std::unique_ptr<TaskData>> mCareer;
    // Scratch list of the cyclic choice.
    static std::vector<TaskData*> mList;
    static int mLevelCareer;
    static int mLevelMaster;

    // Builds the table; the career lists must exist.
    static void Init();
    static TaskData* Get(std::string_view code);
    static TaskData* GetCyclic();
    static TaskData* GetMaster();
    static TaskData* GetCarier();
    static bool ExistGenre(char genre);

    static bool Save();
    static void Load();
    static void Reset();
};

}  // namespace game
