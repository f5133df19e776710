#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <random>

#include "content/scenes/Scenes.h"
#include "engine/core/Callback.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/Loading.h"
#include "tests/game/core/CoreFixture.h"

namespace game::test {
namespace {

// Every state file whose owner is built, in the order the level writes them.
const std::vector<std::string> kStateFiles{
    "Version.dat", "Main.dat", "Achievements.dat", "Career.dat", "TaskData.dat", "Tasks.dat", "Orders.dat",
};

class LevelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Data::SetSaveObserver([this](std::string_view file) { mWritten.emplace_back(file); });
    }

    // The game as the executable starts it, stepped until the level runs.
    void StartGame() { ASSERT_TRUE(bh::testing::StartGame(mWorld)); }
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
    ASSERT_TRUE(bh::testing::StartGame(mWorld, 20, bh::testing::Start::NewPlayer));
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

// A full disk: every file fails, and the save says so once (it used to
// print a warning per file and no word of the whole), and returns it.
TEST_F(LevelTest, AFailedSaveIsOneWarningAndNothingEscapesIt) {
    Player::mTutorial = true;
    AchievementData::Init();
    Achievement::Load();
    engine::LogCapture log;
    engine::Files::SetWriteFaultAfter(0);
    engine::FileResult saved;
    EXPECT_NO_THROW(saved = Level::Save());
    engine::Files::SetWriteFaultAfter(std::nullopt);
    EXPECT_FALSE(saved);
    EXPECT_EQ(mWritten, kStateFiles);
    ASSERT_EQ(log.Lines().size(), 1u);
    const auto& line = log.Lines().front();
    EXPECT_EQ(line.level, engine::LogLevel::Warning);
    EXPECT_EQ(line.text.rfind("The game was not saved: Version.dat: ", 0), 0u) << line.text;
    EXPECT_NE(line.text.find("(and 6 more)"), std::string::npos) << line.text;
    EXPECT_TRUE(std::filesystem::is_empty(mDir));
}

// A save is of one moment: when one file cannot be written, none of the
// others replaces its old file (a new "Version.dat" beside an old "Main.dat"
// would pair the played time of one moment with the money of another).
TEST_F(LevelTest, OneFileThatCannotBeWrittenKeepsEveryOldFile) {
    WritePlain("Main.dat", "|Main^Cash:777:3|Tutorial^Main:1|X");
    WritePlain("Version.dat", "|Main^Version:1.0^Time:50|X");
    StartGame();
    Player::SetCash(1000);
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(mDir))
        before[entry.path().filename().string()] = ReadRaw(entry.path().filename().string());

    engine::LogCapture log;
    engine::Files::SetWriteFaultAfter(3, "Career.dat");
    mWorld.NotifyApplicationQuit();
    engine::Files::SetWriteFaultAfter(std::nullopt);
    EXPECT_TRUE(log.Contains("The game was not saved: Career.dat: "));
    EXPECT_TRUE(log.Contains("nothing of this save was written"));
    EXPECT_FALSE(engine::Application::QuitFailure().empty()) << "the quit failed";
    std::map<std::string, std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(mDir))
        after[entry.path().filename().string()] = ReadRaw(entry.path().filename().string());
    EXPECT_EQ(after, before) << "no file replaced and no temporary left";

    mWorld.NotifyApplicationQuit();  // the next save goes through whole
    ASSERT_TRUE(Data::Load("Main.dat"));
    EXPECT_NE(Data::mData.find("^Cash:1777:3"), std::string::npos) << Data::mData;
    EXPECT_TRUE(Data::FileExists("Career.dat"));
}

// The payout's save does not wait for the disk: every file is encoded in
// the frame and written off it while the game goes on, a later save reaches
// the disk after an earlier one, and the quit ends only once every save
// before its own is on disk.
TEST_F(LevelTest, ThePayoutsSaveIsWrittenOffTheFrameInTheOrderOfTheSaves) {
    WritePlain("Main.dat", "|Main^Cash:777:3|Tutorial^Main:1|X");
    StartGame();
    const std::string before = ReadRaw("Main.dat");
    engine::BackgroundFiles::Hold(true);
    Player::SetCash(1000);
    engine::Run(Player::onSaveGame);
    EXPECT_EQ(mWritten, kStateFiles) << "every file encoded in the frame";
    mWorld.StepFrames(3);
    EXPECT_EQ(ReadRaw("Main.dat"), before) << "nothing on disk while the writer is held";
    EXPECT_FALSE(Data::FileExists("Career.dat"));
    Player::SetCash(2000);
    engine::Run(Player::onSaveGame);
    engine::BackgroundFiles::Hold(false);
    Data::WaitForSaves();
    ASSERT_TRUE(Data::Load("Main.dat"));
    EXPECT_NE(Data::mData.find("^Cash:3777:3"), std::string::npos) << "the later save stays: " << Data::mData;
    for (const auto& file : kStateFiles) EXPECT_TRUE(Data::FileExists(file)) << file;

    engine::BackgroundFiles::Hold(true);
    Player::SetCash(100);
    engine::Run(Player::onSaveGame);
    engine::BackgroundFiles::Hold(false);
    mWorld.NotifyApplicationQuit();
    EXPECT_FALSE(engine::BackgroundFiles::Busy()) << "the quit ended before a save it came after";
    EXPECT_TRUE(engine::Application::QuitFailure().empty());
}

// A save written off the frame that fails is said once, by the next frame,
// in the words of a save that was waited for; no file is replaced; the quit
// after it saves whole.
TEST_F(LevelTest, AFailedPayoutSaveIsOneWarningOnTheNextFrame) {
    WritePlain("Main.dat", "|Main^Cash:777:3|Tutorial^Main:1|X");
    WritePlain("Career.dat", "|Licences^L1:1|X");
    StartGame();
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(mDir))
        before[entry.path().filename().string()] = ReadRaw(entry.path().filename().string());

    engine::LogCapture log;
    engine::Files::SetWriteFaultAfter(3, "Career.dat");
    Player::SetCash(1000);
    engine::Run(Player::onSaveGame);
    Data::WaitForSaves();
    engine::Files::SetWriteFaultAfter(std::nullopt);
    const auto warnings = [&] {
        int count = 0;
        for (const auto& line : log.Lines())
            count += line.text.rfind("The game was not saved: Career.dat: ", 0) == 0 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(warnings(), 0) << "said on the game's thread, not the writer's";
    mWorld.StepFrames(2);
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(log.Contains("nothing of this save was written"));
    std::map<std::string, std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(mDir))
        after[entry.path().filename().string()] = ReadRaw(entry.path().filename().string());
    EXPECT_EQ(after, before) << "no file replaced and no temporary left";

    mWorld.NotifyApplicationQuit();
    EXPECT_TRUE(engine::Application::QuitFailure().empty()) << "the quit's own save went through";
    EXPECT_EQ(warnings(), 1);
    ASSERT_TRUE(Data::Load("Main.dat"));
    EXPECT_NE(Data::mData.find("^Cash:1777:3"), std::string::npos) << Data::mData;
}

// A state file that is there but cannot be read is not a first start: its
// owner keeps the defaults for this run, and no file is saved until a start
// reads them all: the others saved beside it would be of another moment
// (with "Career.dat" unread, licences owned shown locked and bought again,
// "Main.dat" saved without them; with "Tasks.dat" unread, the task table
// saved with its counter moved on). The start says so, and the quit, which
// then fails.
TEST_F(LevelTest, AFileThatCannotBeReadKeepsEveryFileAsItWas) {
    struct Case {
        const char* file;
        const char* plain;
    };
    const Case cases[] = {
        {"Career.dat", "|Licences^L1:1^L2:1^L3:1|Tools^T1:1^T2:1^V1:1|X"},
        {"Achievements.dat", "|Achievements^Achievement:S4:90000:0:0|X"},
        {"Version.dat", "|Main^Version:1.0^Time:86400|X"},
        {"Tasks.dat", "|Tasks^C1:2:0:0|Data^Time:100|X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        bh::testing::ResetGame();
        engine::Files::SetPersistentDataPath(mDir);
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        WritePlain("Main.dat", "|Main^Cash:5000:3|Tutorial^Main:1|X");
        WritePlain("TaskData.dat", "|Cyclic^C1:2|Levels^Career:1^Master:1|X");
        WritePlain(c.file, c.plain);
        std::map<std::string, std::string> held;
        for (const auto& entry : std::filesystem::directory_iterator(mDir))
            held[entry.path().filename().string()] = ReadRaw(entry.path().filename().string());

        engine::World world;
        engine::LogCapture log;
        engine::Files::SetReadFault(c.file);
        ASSERT_TRUE(bh::testing::StartGame(world));
        EXPECT_TRUE(Data::IsUnreadable(c.file));
        EXPECT_TRUE(log.Contains(std::string("Couldn't read ") + c.file));
        EXPECT_TRUE(log.Contains("no state file is saved in this run")) << "said at the start";
        EXPECT_EQ(Player::mCash, 5000) << "the readable files still load";
        Player::SetCash(1000);
        EXPECT_FALSE(Level::Save()) << "a payout's save";
        world.NotifyApplicationQuit();
        engine::Files::SetReadFault({});
        EXPECT_TRUE(log.Contains(std::string("The game was not saved: ") + c.file + " could not be read"))
            << "said at the quit";
        EXPECT_FALSE(engine::Application::QuitFailure().empty()) << "the quit failed";
        std::map<std::string, std::string> after;
        for (const auto& entry : std::filesystem::directory_iterator(mDir))
            after[entry.path().filename().string()] = ReadRaw(entry.path().filename().string());
        EXPECT_EQ(after, held) << "every file as it was, and nothing new";
    }
}

TEST_F(LevelTest, AStateFileThatIsAFolderDoesNotStopTheGame) {
    std::filesystem::create_directories(mDir / "Main.dat");
    engine::LogCapture log;
    StartGame();
    mWorld.StepFrames(5);
    EXPECT_TRUE(log.Contains("Couldn't read Main.dat"));
    EXPECT_FALSE(Player::mTutorial) << "defaults, not a loaded file";
    EXPECT_NO_THROW(mWorld.NotifyApplicationQuit());
    EXPECT_TRUE(std::filesystem::is_directory(mDir / "Main.dat"));
}

// A killed save leaves "<file>.tmp<pid>-<n>" behind; the next start removes
// those whose process is gone, and nothing else.
TEST_F(LevelTest, AStartRemovesTheTemporariesOfKilledSaves) {
    pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    const std::string gone = std::to_string(dead);
    const std::string alive = std::to_string(getppid());
    const std::vector<std::string> stale{"Main.dat.tmp" + gone + "-0", "Career.dat.tmp" + gone + "-12"};
    const std::vector<std::string> kept{"Main.dat.tmp" + alive + "-3",  // a save running elsewhere
                                        "notes.tmp",
                                        "Main.dat.tmp",
                                        "Main.dat.tmp" + gone,
                                        "Main.dat.tmpx-1",
                                        "settings.ini",
                                        "Main.dat.tmp" + gone + "-1b"};
    for (const auto& name : stale) WriteRaw(name, "torn");
    for (const auto& name : kept) WriteRaw(name, "mine");
    StartGame();
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(mDir / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(ReadRaw(name), "mine") << name;
}

TEST_F(LevelTest, SavedStateComesBackAfterARestart) {
    WritePlain("Main.dat", "|Tutorial^Main:1|X");
    StartGame();
    Player::SetCash(500);
    Player::SetPoints(60);
    mWorld.NotifyApplicationQuit();

    const int cash = Player::mCash;
    bh::testing::ResetGame();
    engine::Files::SetPersistentDataPath(mDir);
    engine::World second;
    ASSERT_TRUE(bh::testing::StartGame(second));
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

// A start where nothing is drawn paints no picture and synthesises no sound
// it does not play: the art is made on first use. Reading a picture makes it.
TEST_F(LevelTest, AHeadlessStartPaintsAndSynthesisesNothing) {
    StartGame();
    mWorld.StepFrames(5);
    int images = 0;
    std::shared_ptr<engine::Texture> someTexture;
    for (auto* image : mWorld.FindObjectsOfType<engine::Image>(true)) {
        if (!image->sprite || !image->sprite->GetTexture()) continue;
        ++images;
        someTexture = image->sprite->GetTexture();
        EXPECT_FALSE(someTexture->HasPixels()) << image->gameObject()->Name() << " shows " << someTexture->Name();
    }
    EXPECT_GT(images, 20);
    for (const auto& icon : Content::mUnits) EXPECT_FALSE(icon->GetTexture()->HasPixels()) << icon->Name();
    ASSERT_TRUE(Audio::mMusic && Audio::mMusic->Clip());
    EXPECT_GT(Audio::mMusic->Clip()->Length(), 10.0f) << "timed without being made";

    ASSERT_TRUE(someTexture);
    const std::size_t bytes = static_cast<std::size_t>(someTexture->Width()) * someTexture->Height() * 4;
    EXPECT_EQ(someTexture->Pixels().size(), bytes);
    EXPECT_TRUE(someTexture->HasPixels());
    bool inked = false;
    for (std::size_t i = 3; i < bytes; i += 4) inked = inked || someTexture->Pixels()[i] != 0;
    EXPECT_TRUE(inked) << "painted on first read";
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
