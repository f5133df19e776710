#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "content/scenes/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/Loading.h"
#include "tests/game/core/CoreFixture.h"

namespace game::test {
namespace {

// Every state file whose owner is built, in the order the level writes them.
const std::vector<std::string> kStateFiles{"Version.dat", "Main.dat", "Achievements.dat",
                                           "Career.dat",
};

class LevelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Data::SetSaveObserver([this](std::string_view file) { mWritten.emplace_back(file); });
    }

    // The game as the executable starts it, stepped until the level runs.
    void StartGame() {
        content::StartGame(mWorld);
        ASSERT_TRUE(mWorld.StepUntil([&] { return Level() != nullptr && Level()->IsStarted(); }, 20));
    }
    game::Level* Level() const { return mWorld.FindObjectOfType<game::Level>(); }

    engine::World mWorld;
    std::vector<std::string> mWritten;
};

struct PercentCase {
    float progress;
    int percent;
};

class LoadingPercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(LoadingPercent, CeilingOfTheProgressOverNineTenths) {
    EXPECT_EQ(Loading::Percent(GetParam().progress), GetParam().percent) << GetParam().progress;
}

INSTANTIATE_TEST_SUITE_P(Loading, LoadingPercent,
                         ::testing::Values(PercentCase{0.0f, 0}, PercentCase{0.1f, 12}, PercentCase{0.45f, 50},
                                           PercentCase{0.89f, 99}, PercentCase{0.9f, 100}, PercentCase{1.0f, 100},
                                           PercentCase{-0.3f, 0}, PercentCase{3.0f, 100},
                                           PercentCase{std::nanf(""), 0}),
                         [](const auto& row) { return "case" + std::to_string(row.index); });

TEST_F(LevelTest, LoadingSceneShowsProgressThenGivesWayToTheMainScene) {
    content::StartGame(mWorld);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 10 && Level() == nullptr; ++frame) {
        mWorld.Step(1.0f / 60.0f);
        if (auto* loading = mWorld.FindObjectOfType<Loading>()) {
            EXPECT_EQ(loading->LabelText(), Localization::Get(TranslateState::Loading));
            EXPECT_NE(loading->LabelText(), "???");
            ASSERT_TRUE(loading->mLoading);
            EXPECT_EQ(loading->mLoading->GetComponent<engine::Text>()->GetText(), loading->LabelText());
            EXPECT_EQ(loading->ValueText->GetComponent<engine::Text>()->GetText(), loading->PercentText());
            if (shown.empty() || shown.back() != loading->PercentText()) shown.push_back(loading->PercentText());
        }
    }
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(mWorld.ActiveScene()->Name(), "Main");
    // One preparation step per frame: the counter starts at 0% and climbs;
    // the frame that reaches 0.9 also activates the main scene.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), "0%");
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i])) << i;
    EXPECT_LE(std::stoi(shown.back()), 100);
}

TEST_F(LevelTest, ClockTicksAtMostOncePerFrame) {
    engine::Time::SetMaximumDeltaTime(5.0f);
    EXPECT_TRUE(Level::UpdateTime(2.5f));
    EXPECT_EQ(Level::mTime, 1);
    EXPECT_FLOAT_EQ(Level::mTimeProgress, 1.5f);
    EXPECT_TRUE(Level::UpdateTime(0.01f));  // the rest of the long frame
    EXPECT_EQ(Level::mTime, 2);
    EXPECT_NEAR(Level::mTimeProgress, 0.51f, 1e-5f);
    EXPECT_FALSE(Level::UpdateTime(0.2f));
    EXPECT_EQ(Player::mTime, 2);
}

TEST_F(LevelTest, AStallAddsNoMoreThanOneFrameMayCount) {
    EXPECT_FALSE(Level::UpdateTime(30.0f));
    EXPECT_FLOAT_EQ(Level::mTimeProgress, engine::Time::MaximumDeltaTime());
    EXPECT_FALSE(Level::UpdateTime(-1.0f));
    EXPECT_FALSE(Level::UpdateTime(std::nanf("")));
    EXPECT_FLOAT_EQ(Level::mTimeProgress, engine::Time::MaximumDeltaTime());
}

TEST_F(LevelTest, FramesOfSeveralSecondsTickOnceEach) {
    StartGame();
    engine::Time::SetMaximumDeltaTime(10.0f);
    const int before = Level::mTime;
    for (int frame = 0; frame < 3; ++frame) {
        mWorld.Step(4.0f);
        EXPECT_EQ(Level::mTime, before + frame + 1);
    }
}

TEST_F(LevelTest, NothingIsWrittenBeforeTheTutorialIsComplete) {
    StartGame();
    ASSERT_FALSE(Player::mTutorial);
    mWorld.NotifyApplicationPause(true);
    mWorld.NotifyApplicationQuit();
    Level::Save();
    EXPECT_TRUE(mWritten.empty());
    EXPECT_TRUE(std::filesystem::is_empty(mDir));
}

TEST_F(LevelTest, PauseAndQuitWriteEveryFileInOrder) {
    WritePlain("Main.dat", "|Tutorial^Main:1|X");
    StartGame();
    ASSERT_TRUE(Player::mTutorial);
    const std::vector<std::string>& order = kStateFiles;

    mWorld.NotifyApplicationPause(false);  // resuming writes nothing
    EXPECT_TRUE(mWritten.empty());
    mWorld.NotifyApplicationPause(true);
    EXPECT_EQ(mWritten, order);
    mWritten.clear();
    mWorld.NotifyApplicationQuit();
    EXPECT_EQ(mWritten, order);
    for (const auto& file : order) EXPECT_TRUE(Data::FileExists(file)) << file;
}

TEST_F(LevelTest, AFailedFileIsLoggedAndTheRestAreStillWritten) {
    Player::mTutorial = true;
    AchievementData::Init();
    Achievement::Load();
    engine::LogCapture log;
    engine::Files::SetWriteFaultAfter(0);
    EXPECT_NO_THROW(Level::Save());
    engine::Files::SetWriteFaultAfter(std::nullopt);
    EXPECT_EQ(mWritten, kStateFiles);
    EXPECT_EQ(log.Count("Couldn't save"), static_cast<int>(kStateFiles.size()));
    for (const auto& line : log.Lines()) {
        if (line.text.find("Couldn't save") != std::string::npos) {
            EXPECT_EQ(line.level, engine::LogLevel::Warning);
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(mDir));
}

TEST_F(LevelTest, SavedStateComesBackAfterARestart) {
    WritePlain("Main.dat", "|Tutorial^Main:1|X");
    StartGame();
    Player::SetCash(500);
    Player::SetPoints(60);
    mWorld.NotifyApplicationQuit();

    const int cash = Player::mCash;
    ResetCoreState();
    engine::Files::SetPersistentDataPath(mDir);
    engine::World second;
    content::StartGame(second);
    ASSERT_TRUE(second.StepUntil([&] {
        auto* level = second.FindObjectOfType<game::Level>();
        return level != nullptr && level->IsStarted();
    }, 20));
    EXPECT_EQ(Player::mCash, cash);
    EXPECT_EQ(Player::mLevel, 2);
    EXPECT_EQ(Achievement::mCash->mCount, 500);
    EXPECT_EQ(Achievement::mPlayerPoints->mCount, 60);
    EXPECT_GE(Achievement::mHighscore->mCount, 60);
}

// Records what the statistics looked like when its own start ran.
class StartProbe final : public engine::Behaviour {
    BH_COMPONENT(StartProbe)
public:
    void Start() override { sawLoadedState = Achievement::mCash != nullptr; }
    static inline bool sawLoadedState = false;
};

TEST_F(LevelTest, TheLevelStartsBeforeEveryOtherComponent) {
    content::RegisterScenes();
    StartProbe::sawLoadedState = false;
    mWorld.BuildScene("Probe", [](engine::Scene&) {
        engine::GameObject::Create("Probe")->AddComponent<StartProbe>();
        engine::GameObject::Create("Level")->AddComponent<game::Level>();
    });
    mWorld.Step(1.0f / 60.0f);
    EXPECT_TRUE(StartProbe::sawLoadedState);
}

TEST_F(LevelTest, SetCameraSwitchesTheMainCamera) {
    Level::SetCamera(true, 3.0f);  // no camera yet: nothing to do
    mWorld.BuildScene("Cameras", [](engine::Scene&) {
        auto* go = engine::GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->AddComponent<engine::Camera>();
    });
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    Level::SetCamera(true, 2.5f);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2.5f);
    Level::SetCamera(false, 5.0f);
    EXPECT_FALSE(camera->Orthographic());
}

TEST_F(LevelTest, EveryEffectHasItsClipAndPlays) {
    StartGame();
    ASSERT_EQ(Audio::mSounds.size(), static_cast<std::size_t>(SoundType::Count));
    for (std::size_t i = 0; i < Audio::mSounds.size(); ++i) {
        ASSERT_TRUE(Audio::mSounds[i]) << SoundTypeName(static_cast<SoundType>(i));
        EXPECT_GT(Audio::mSounds[i]->Length(), 0.02f);
        EXPECT_LT(Audio::mSounds[i]->Length(), 1.5f);
    }
    ASSERT_TRUE(Audio::mSound);
    ASSERT_TRUE(Audio::mMusic);
    auto* mixer = engine::AudioSystem::AsNull();
    ASSERT_NE(mixer, nullptr);
    const std::size_t before = mixer->History().size();
    Audio::PlayOneTime(SoundType::Tap);
    Audio::PlayOneTime(SoundType::Tap);  // both sound
    Audio::Play(SoundType::Repair_1);    // not over a playing effect
    ASSERT_EQ(mixer->History().size(), before + 2);
    EXPECT_EQ(mixer->History().back().clip, "Tap");
}

TEST_F(LevelTest, MuteRestoresTheMusicVolume) {
    StartGame();
    Audio::SetMusicVolume(0.4f);
    Audio::Mute();
    EXPECT_FLOAT_EQ(Player::mMusic, 0.0f);
    EXPECT_FLOAT_EQ(Audio::mMusic->Volume(), 0.0f);
    Audio::UnMute();
    EXPECT_FLOAT_EQ(Player::mMusic, 0.4f);
    EXPECT_FLOAT_EQ(Audio::mMusic->Volume(), 0.4f);
}

// A second mute used to keep the silence as the volume to restore.
TEST_F(LevelTest, SecondMuteKeepsTheVolumeOfTheFirst) {
    StartGame();
    Audio::SetMusicVolume(0.4f);
    Audio::Mute();
    Audio::Mute();
    Audio::UnMute();
    EXPECT_FLOAT_EQ(Player::mMusic, 0.4f);
    EXPECT_FLOAT_EQ(Audio::mMusic->Volume(), 0.4f);
    // Unmuted, the next mute takes the volume of that moment again.
    Audio::SetMusicVolume(0.7f);
    Audio::Mute();
    Audio::UnMute();
    EXPECT_FLOAT_EQ(Audio::mMusic->Volume(), 0.7f);
}

TEST_F(LevelTest, RandomBytesInMainDoNotStopTheStart) {
    std::mt19937 gen(3);
    std::string bytes(512, '\0');
    for (char& c : bytes) c = static_cast<char>(gen());
    WriteRaw("Main.dat", bytes);
    StartGame();
    mWorld.StepFrames(300);
    mWorld.NotifyApplicationQuit();
    EXPECT_EQ(mWritten, kStateFiles);
}

}  // namespace
}  // namespace game::test
