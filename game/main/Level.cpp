#include "game/main/Level.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/Equipment.h"
#include "game/catalogues/ServiceData.h"
#include "game/core/Achievement.h"
#include "game/core/Audio.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/main/Compose.h"
#include "game/orders/Order.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/Task.h"
#include "game/orders/TaskData.h"
#include "game/screens/PanelTest.h"
#include "game/screens/TutorialSteps.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/workshop/Car.h"
#include "game/workshop/Workshop.h"

namespace game {

int Level::mTime = 0;
float Level::mTimeProgress = 0.0f;

namespace {

// One owner's part of a save: whatever goes wrong there fails the save (no
// file of it is written) and the next owner still runs. Nothing escapes a
// pause or quit.
template <class F>
void SaveStep(const char* owner, F&& save) {
    try {
        save();
    } catch (const std::exception& e) {
        Data::FailBatch(std::string("the ") + owner + ": " + e.what());
    } catch (...) {
        Data::FailBatch(std::string("the ") + owner + " could not be written");
    }
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

void Level::Awake() { Build(); }

void Level::Build() {
    engine::Time::SetTimeScale(1.0f);
    engine::Application::SetTargetFrameRate(60);
    Helper::SetRandomSeed();
    BuildState();
}

void Level::BuildState() {
    Compose();
    Player::Init();
    LicenceData::Init();
    ToolData::Init();
    BuildingData::Init();
    BuildingElementData::Init();
    AchievementData::Init();
    Career::Init();
    // Its career rows refer to the career lists.
    TaskData::Init();
    Localization::Prepare(engine::Platform::GetSystemLanguage());
    // Before the cars: every part definition checks that its picture exists.
    Content::Init();
    CarData::Init();
    ServiceData::Init();
    Audio::Init();
    engine::Log::Info("Persistent data path: " + Data::GetPath());
}

void Level::Start() {
    Load();
    TutorialSteps::Init();
    Player::SetQuality();
    Interface::SetCoins();
}

void Level::Load() {
    Data::RemoveStaleTemporaries();
    Player::Load();
    Achievement::Load();
    Career::Load();
    TaskData::Load();
    Task::Load();
    Order::Load();
}

engine::FileResult Level::Save() {
    const engine::FileResult handed = SaveInBackground();
    Data::WaitForSaves();
    const engine::FileResult written = ReportEndedSaves();
    return handed ? written : handed;
}

engine::FileResult Level::ReportEndedSaves() {
    engine::FileResult last;
    for (engine::FileResult& ended : Data::TakeEndedSaves()) {
        if (!ended) engine::Log::Warning("The game was not saved: " + ended.error);
        last = std::move(ended);
    }
    return last;
}

engine::FileResult Level::SaveInBackground() {
    // A file that could not be read holds what this run never loaded; the
    // others saved beside it would be of another moment (licences owned in
    // it shown locked and bought again, a task counter moved on without its
    // tasks). So none is saved until a start reads them all.
    if (const std::vector<std::string> unreadable = Data::UnreadableFiles(); !unreadable.empty()) {
        engine::FileResult refused{false, Joined(unreadable) +
                                              " could not be read at the start, so no state file "
                                              "is written in this run (they stay as they are)"};
        engine::Log::Warning("The game was not saved: " + refused.error);
        return refused;
    }
    if (!Player::mTutorial) return {};
    // Every file is written before any replaces its old one (see Data); the
    // writing is the writer's.
    Data::BeginBatch();
    SaveStep("player", [] { Player::Save(); });
    SaveStep("statistics", [] { Achievement::Save(); });
    SaveStep("career", [] { Career::Save(); });
    SaveStep("task table", [] { TaskData::Save(); });
    SaveStep("tasks", [] { Task::Save(); });
    SaveStep("orders", [] { Order::Save(); });
    engine::FileResult result = Data::CommitBatch();
    if (!result) engine::Log::Warning("The game was not saved: " + result.error);
    return result;
}

void Level::Update() {
    ReportEndedSaves();
    UpdateTime();
    Task::UpdateTime();
    Player::ShowInfo();
    if (Car* car = Player::mCar.Get(); car != nullptr && car->mOrder) car->mOrder->UpdateBonusTime();
    DeveloperKeys();
}

void Level::DeveloperKeys() {
    using engine::Input;
    using engine::KeyCode;
    if ((Helper::IsDesktop() || Helper::IsEditor()) && Input::GetKeyDown(KeyCode::F10))
        if (Car* car = Player::mCar.Get()) car->ShowUnitsEngineWheelChassis();
    if (!Helper::IsEditor()) return;
    if (Input::GetKeyDown(KeyCode::Z)) Player::SetCash(25000);
    if (Input::GetKeyDown(KeyCode::C)) Player::SetCoins(100);
    if (Input::GetKeyDown(KeyCode::L)) Player::SetPoints(Player::mPointsLevelUpStep - Player::mPointsLevelUp + 1);
    if (Input::GetKey(KeyCode::F1))
        engine::Time::SetTimeScale(20.0f);
    else if (Input::GetKey(KeyCode::F2))
        engine::Time::SetTimeScale(40.0f);
    else
        engine::Time::SetTimeScale(1.0f);
    PanelTest::UpdateTestPanel();
}

void Level::OnApplicationPause(bool paused) {
    // Waits for the disk: a paused game may be ended without its quit, and
    // nothing is on screen to stall.
    if (paused) Save();
}

void Level::OnApplicationQuit() {
    // The program ends with a failure when its last save did not happen;
    // it ends only once that save and every one before it are on disk.
    if (const engine::FileResult saved = Save(); !saved) engine::Application::ReportQuitFailure(saved.error);
}

void Level::SetCamera(bool ortographic, float size) { Workshop::SetCamera(ortographic, size); }

float Level::MaxClockStep() { return engine::Time::MaximumDeltaTime() * engine::Time::TimeScale(); }

void Level::UpdateTime() { UpdateTime(engine::Time::DeltaTime()); }

bool Level::UpdateTime(float deltaTime) {
    // A stall must not gather a backlog that then ticks offers away one
    // frame after another.
    if (!(deltaTime > 0.0f)) deltaTime = 0.0f;
    deltaTime = std::min(deltaTime, MaxClockStep());
    mTimeProgress += deltaTime;
    if (mTimeProgress < 1.0f) return false;
    mTime = Helper::AddSaturated(mTime, 1);
    mTimeProgress -= 1.0f;
    Player::mTime = Helper::AddSaturated(Player::mTime, 1);
    if (Interface::mPanelOrders) Interface::mPanelOrders->UpdateTime();
    if (Interface::mPanelAuctions) Interface::mPanelAuctions->UpdateTime();
    return true;
}

void Level::Reset() {
    mTime = 0;
    mTimeProgress = 0.0f;
}

}  // namespace game
