// Time, routines, randomness, files and platform facts: the deterministic
// services every game test leans on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/scene/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Counts its own FixedUpdate calls, so a test can read off how many fixed steps a frame produced.
// It is also the component that the tests start routines and delayed calls on.
class Host : public Behaviour {
    BH_COMPONENT(Host)
public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

// Time is shared static state, so the scale one test sets would reach the next without the Reset
// in SetUp. The world is a member and so is built afresh for each test.
struct TimeFixture : ::testing::Test {
    void SetUp() override { Time::Reset(); }
    World world;
    Host* host = nullptr;
    // Each test calls this first, since host is null until the scene callback has run. The tests
    // use host straight afterwards, so BuildScene has to run the callback before it returns.
    void Build() {
        world.BuildScene("T", [&](Scene&) { host = GameObject::Create("host")->AddComponent<Host>(); });
    }
};

}  // namespace

// --- time -------------------------------------------------------------------

TEST_F(TimeFixture, ScaledUnscaledAndClampedDelta) {
    Build();
    Time::SetTimeScale(0.5f);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);

    world.Step(5.0f);  // a stall: the frame counts as at most a third of a second
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 3.0f);
    // The limit applies before the scale: 5.0 is cut to 1/3, then halved to about 0.167. Scaling
    // first would give 2.5, which the limit would cut to 1/3 instead.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 3.0f);

    // A negative scale is stored as zero, so scaled time can stand still but not run backwards.
    Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    world.Step(0.1f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
}

TEST_F(TimeFixture, FixedStepsFollowScaledTimeWithAccumulator) {
    Build();
    world.Step(0.05f);  // 0.05 -> two fixed steps of 0.02, 0.01 carried
    EXPECT_EQ(host->fixed, 2);
    world.Step(0.01f);  // carried 0.01 + 0.01 -> one more
    EXPECT_EQ(host->fixed, 3);
    Time::SetTimeScale(0.0f);
    // 0.2 times a scale of zero adds nothing to the accumulator. At full scale the same frame
    // would be worth about ten fixed steps.
    world.Step(0.2f);
    EXPECT_EQ(host->fixed, 3) << "no fixed steps while time stands still";
}

TEST_F(TimeFixture, CoroutinesAndDelayedCallsRunOnScaledTime) {
    Build();
    std::vector<std::string> events;
    // The captures live in the lambda object, not in the coroutine's frame. The lambda is
    // therefore a named local that outlives the frames stepped below; a temporary would leave the
    // routine with dangling references after its first wait.
    auto routine = [&]() -> Coroutine {
        events.push_back("begin");
        co_await WaitForSeconds{1.0f};
        events.push_back("scaled");
        co_await WaitForSecondsRealtime{0.5f};
        events.push_back("real");
    };
    host->StartCoroutine(routine(), "r");
    // Falls due at the same scaled second as the routine's first wait, which is what lets the test
    // check the order of the two.
    host->Invoke("later", 1.0f, [&] { events.push_back("invoke"); });

    Time::SetTimeScale(0.25f);
    world.StepFrames(20, 0.1f);  // two unscaled seconds are half a scaled one
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(host->IsInvoking("later"));

    Time::SetTimeScale(1.0f);
    // Half a scaled second has passed, and up to 0.6 more takes the total to about 1.1, past the
    // one-second mark of both the delayed call and the routine.
    world.StepFrames(6, 0.1f);  // reaches a scaled second
    // An assertion that ends the test, because the lines below index events[1] and events[2].
    ASSERT_GE(events.size(), 3u);
    // Within one frame, due delayed calls run before due routines.
    EXPECT_EQ(events[1], "invoke");
    EXPECT_EQ(events[2], "scaled");
    Time::SetTimeScale(0.0f);  // real-time waits ignore the scale
    // Six frames of 0.1 give 0.6 unscaled seconds, enough for the 0.5 wait, while scaled time does
    // not move.
    world.StepFrames(6, 0.1f);
    EXPECT_EQ(events.back(), "real");
}

TEST_F(TimeFixture, CoroutineStoppedByNameAndDelayedCallCancelledOnDestroy) {
    Build();
    int ticks = 0;
    int calls = 0;
    // The loop has no end of its own. Each pass has to give control back through NextFrame, or the
    // first resume would never return to the world.
    auto loop = [&]() -> Coroutine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    host->StartCoroutine(loop(), "loop");
    host->InvokeRepeating("tick", 0.1f, 0.1f, [&] { ++calls; });
    world.StepFrames(3, 0.1f);
    host->StopCoroutine("loop");
    // The count is taken after the stop, so three more frames must leave it unchanged. The exact
    // number of ticks before the stop is left open.
    const int stoppedAt = ticks;
    world.StepFrames(3, 0.1f);
    EXPECT_EQ(ticks, stoppedAt);
    const int callsBefore = calls;
    // Without at least one call before the destroy, the final comparison would hold even if the
    // repeating call had never worked.
    EXPECT_GT(callsBefore, 0);
    // The repeating call has to go with its component. The counters are locals of the test, so
    // they can still be read afterwards, while host must not be used again.
    world.DestroyImmediate(host);
    world.StepFrames(3, 0.1f);
    EXPECT_EQ(calls, callsBefore);
}

TEST_F(TimeFixture, NestedRoutineResumesTheParent) {
    Build();
    std::vector<int> order;
    auto child = [&]() -> Coroutine {
        order.push_back(2);
        co_await NextFrame{};
        order.push_back(3);
    };
    auto parent = [&]() -> Coroutine {
        order.push_back(1);
        // The parent stays suspended until the child has finished, including the child's own wait
        // for a frame. If it went on as soon as the child first waited, 4 would come before 3.
        co_await child();
        order.push_back(4);
    };
    host->StartCoroutine(parent());
    world.StepFrames(3, 0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

// --- random -----------------------------------------------------------------

TEST(RandomTest, IntegerRangesExcludeTheTopFloatRangesIncludeBoth) {
    // Random is shared by the whole process, and the test below ends with its own source still
    // set. Each random test therefore starts with Reset and then seeds.
    Random::Reset();
    Random::InitState(7);
    struct Case {
        int lo, hi;
    };
    // The cases cover a single value, a range across zero and one away from zero. For -5 to 5 the
    // set must hold ten values, -5 up to 4. With 2000 draws over at most ten values a gap points
    // to a faulty range, and the fixed seed keeps the result repeatable.
    for (const Case c : {Case{0, 1}, Case{0, 3}, Case{-5, 5}, Case{10, 12}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo) << "every value of [" << c.lo << "," << c.hi << ")";
    }
    // An empty integer range gives back its bound, although the top is otherwise excluded.
    EXPECT_EQ(Random::Range(4, 4), 4);
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        // Less or equal, unlike the integer check above, because a float draw may land on the top
        // itself.
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, SeedRepeatsAndTestsInjectTheirOwnSource) {
    Random::Reset();
    Random::InitState(42);
    std::vector<int> a, b;
    for (int i = 0; i < 16; ++i) a.push_back(Random::Range(0, 1000));
    // Seeding again has to restart the sequence. Sixteen draws out of a thousand values make an
    // accidental match out of the question.
    Random::InitState(42);
    for (int i = 0; i < 16; ++i) b.push_back(Random::Range(0, 1000));
    EXPECT_EQ(a, b);

    // Returns the low bound for integers and the high bound for floats, so the results 3 and 2.0
    // show that each overload of Range reached the matching method of the source.
    struct Fixed : RandomSource {
        int RangeInt(int lo, int) override { return lo; }
        float RangeFloat(float, float hi) override { return hi; }
        void Seed(std::uint32_t) override {}
    };
    // Ownership moves to Random, so the source outlives this scope even though its type is local
    // to the test.
    Random::SetSource(std::make_unique<Fixed>());
    EXPECT_EQ(Random::Range(3, 9), 3);
    EXPECT_EQ(Random::Range(0.0f, 2.0f), 2.0f);
}

// --- files ------------------------------------------------------------------

struct FilesFixture : ::testing::Test {
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    fs::path dir;
    void SetUp() override {
        Files::Reset();
        dir = fs::temp_directory_path() / ("bh-files-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left. Tests here count the
        // folder's entries, so it has to start empty.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Files::SetPersistentDataPath(dir);
    }
    void TearDown() override {
        Files::Reset();
        // UnwritableFolderReportsTheError takes write permission from the folder. It has to be
        // given back first, or remove_all could not delete the entries inside.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
};

TEST_F(FilesFixture, RoundTripIsBinarySafe) {
    // The explicit length of 8 is needed because the second byte is zero; without it the string
    // would end after "a". The "\r\n" would show up a text-mode translation, and the last three
    // bytes a mix-up over signs or encodings.
    std::string bytes("a\0b\r\n\xff\x7f\x80", 8);
    ASSERT_TRUE(Files::WriteAll(Files::InData("Main.dat"), bytes));
    auto back = Files::ReadAll(Files::InData("Main.dat"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
    EXPECT_FALSE(Files::ReadAll(Files::InData("Missing.dat")));
}

// A read never throws: only a path with nothing at it is missing, anything
// else that cannot be read is a failure the caller can tell apart.
TEST_F(FilesFixture, ReadTellsMissingFromUnreadable) {
    fs::create_directories(dir / "Folder.dat");
    ASSERT_TRUE(Files::WriteAll(dir / "File.dat", "x"));
    struct Case {
        fs::path path;
        ReadStatus status;
    };
    const Case cases[] = {
        {dir / "Missing.dat", ReadStatus::Missing},
        {dir / "Folder.dat", ReadStatus::Failed},
        {dir / "File.dat" / "inside.dat", ReadStatus::Failed},  // a file where a folder should be
        {dir / "File.dat", ReadStatus::Ok},
    };
    for (const Case& c : cases) {
        ReadResult r;
        // Assigning inside the macro checks for exceptions and still keeps the result for the
        // checks below.
        EXPECT_NO_THROW(r = Files::Read(c.path)) << c.path;
        EXPECT_EQ(r.status, c.status) << c.path;
        // An error text comes with Failed and with nothing else: a missing file leaves it empty,
        // just as a successful read does.
        EXPECT_EQ(r.error.empty(), c.status != ReadStatus::Failed) << c.path << ": " << r.error;
    }
    // The fault is matched by file name. The last row above read this same file successfully, so
    // the failure now comes from the fault alone. ReadAll gives an empty result for it, the same
    // as for a missing file.
    Files::SetReadFault("File.dat");
    EXPECT_EQ(Files::Read(dir / "File.dat").status, ReadStatus::Failed);
    EXPECT_FALSE(Files::ReadAll(dir / "File.dat"));
}

// Only regular files are read, and never by waiting: a pipe in place of a
// save held the start in open() forever, and a link to /dev/zero was read
// until memory ran out. Each of these is a file that cannot be read.
TEST_F(FilesFixture, OnlyRegularFilesUpToTheLimitAreRead) {
    // Nobody opens the pipe for writing, so a plain blocking open would wait here without end: a
    // regression shows as a hanging test rather than a failed check.
    ASSERT_EQ(::mkfifo((dir / "Pipe.dat").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "Zero.dat");
    fs::create_symlink("/dev/null", dir / "Null.dat");
    ASSERT_TRUE(Files::WriteAll(dir / "Real.dat", "x"));
    // A link as such is not refused. What counts is the file it leads to, so this one reads as one
    // byte while the two device links fail.
    fs::create_symlink(dir / "Real.dat", dir / "Link.dat");
    // Sparse files: the size is there without the bytes on disk.
    for (const auto& [name, size] :
         {std::pair{"AtLimit.dat", Files::kReadLimit}, {"Over.dat", Files::kReadLimit + 1}}) {
        // resize_file needs an existing file, so an empty one is created and closed first.
        std::ofstream(dir / name).close();
        fs::resize_file(dir / name, size);
    }
    struct Case {
        const char* name;
        ReadStatus status;
        std::size_t size;
    };
    // The limit is inclusive: a file of exactly kReadLimit bytes is read whole, and one byte more
    // fails. A failed read hands back no bytes, not a shortened piece.
    const Case cases[] = {
        {"Pipe.dat", ReadStatus::Failed, 0},
        {"Zero.dat", ReadStatus::Failed, 0},
        {"Null.dat", ReadStatus::Failed, 0},
        {"Over.dat", ReadStatus::Failed, 0},
        {"AtLimit.dat", ReadStatus::Ok, Files::kReadLimit},
        {"Link.dat", ReadStatus::Ok, 1},
    };
    for (const Case& c : cases) {
        const ReadResult r = Files::Read(dir / c.name);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.error;
        EXPECT_EQ(r.bytes.size(), c.size) << c.name;
        EXPECT_EQ(r.error.empty(), c.status == ReadStatus::Ok) << c.name;
    }
}

// "settings.ini" that is a folder used to end the game at start (the read's
// exception escaped); now it is a warning and the defaults.
TEST_F(FilesFixture, SettingsFileThatIsAFolderKeepsTheDefaults) {
    fs::create_directories(dir / "settings.ini");
    Settings::Reset();
    LogCapture log;
    // Starts as true so that the check below proves LoadFile returned false. Had it thrown, the
    // variable would still be true.
    bool loaded = true;
    EXPECT_NO_THROW(loaded = Settings::LoadFile(dir / "settings.ini"));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log.Contains("Couldn't read the settings"));
    EXPECT_EQ(Settings::GetInt("anything", 4), 4);
    // A file that is not there gives false as well, so the return value alone does not tell the
    // two cases apart.
    EXPECT_FALSE(Settings::LoadFile(dir / "none.ini"));
}

// The accepted form is a non-empty name, ".tmp", a number, a dash and a number, with nothing after
// it. ".tmp12-0" fails for want of a name, "Main.dat.tmp0-1" because its first number is zero, and
// "Main.tmp12-0.dat" because the pattern is not at the end.
TEST(FilesNames, TemporariesAreKnownByTheirOwnPatternOnly) {
    for (const char* name : {"Main.dat.tmp12-0", "Career.dat.tmp1-99", "x.tmp7-3"})
        EXPECT_TRUE(Files::IsTemporaryName(name)) << name;
    for (const char* name : {"Main.dat", ".tmp12-0", "Main.dat.tmp", "Main.dat.tmp12", "Main.dat.tmp-1-2",
                             "Main.dat.tmp12-", "Main.dat.tmp12-x", "Main.dat.tmp0-1", "Main.tmp12-0.dat"})
        EXPECT_FALSE(Files::IsTemporaryName(name)) << name;
}

TEST_F(FilesFixture, WriteFailingHalfWayLeavesTheOldFileAndNoLeftovers) {
    const fs::path file = Files::InData("Career.dat");
    ASSERT_TRUE(Files::WriteAll(file, "old contents"));
    // Five bytes are far fewer than the new contents, so the write breaks off partway. The old
    // text can survive only if the target is left alone until the new bytes are complete.
    Files::SetWriteFaultAfter(5);
    LogCapture log;
    FileResult r = Files::WriteAll(file, "new contents that are longer");
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error.empty());
    Files::SetWriteFaultAfter(std::nullopt);
    EXPECT_EQ(*Files::ReadAll(file), "old contents");
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "no temporary file left behind";
}

// Saves are written off the game's thread, one batch after the other in
// the order they were handed over: while the writer is held nothing of
// either is on disk; then the later batch's file is the one that stays.
TEST_F(FilesFixture, BackgroundBatchesReachTheDiskInTheOrderHandedOver) {
    // The hold has to come before the first Write. Otherwise the writer's thread could finish a
    // batch before the checks below, and their result would depend on timing.
    BackgroundFiles::Hold(true);
    BackgroundFiles::Write({{dir / "Main.dat", "first"}, {dir / "Career.dat", "career"}});
    BackgroundFiles::Write({{dir / "Main.dat", "second"}});
    EXPECT_TRUE(BackgroundFiles::Busy());
    EXPECT_TRUE(BackgroundFiles::TakeEnded().empty());
    EXPECT_TRUE(fs::is_empty(dir)) << "nothing written, not even a temporary";
    // Released before WaitAll, since a held writer gets nothing done that could be waited for.
    BackgroundFiles::Hold(false);
    BackgroundFiles::WaitAll();
    EXPECT_FALSE(BackgroundFiles::Busy());
    // Both batches name Main.dat, so its contents tell which one was written last.
    EXPECT_EQ(Files::ReadAll(dir / "Main.dat").value_or(""), "second");
    EXPECT_EQ(Files::ReadAll(dir / "Career.dat").value_or(""), "career");
    const std::vector<BackgroundFiles::Outcome> ended = BackgroundFiles::TakeEnded();
    // Outcomes are counted per batch, not per file: three files were handed over in two batches.
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_TRUE(ended[0].Ok());
    EXPECT_TRUE(ended[1].Ok());
    EXPECT_TRUE(BackgroundFiles::TakeEnded().empty()) << "each outcome is taken once";
}

// A batch with a file that cannot be written replaces none of its files and
// leaves no temporary, as a batch written at once does; the next batch goes
// through whole.
TEST_F(FilesFixture, ABackgroundBatchWithAnUnwritableFileReplacesNone) {
    ASSERT_TRUE(Files::WriteAll(dir / "Main.dat", "old main"));
    ASSERT_TRUE(Files::WriteAll(dir / "Career.dat", "old career"));
    const std::vector<BackgroundFiles::File> save{
        {dir / "Main.dat", "new main"}, {dir / "Career.dat", "new career"}, {dir / "Orders.dat", "new orders"}};
    // The fault hits only the middle file of three. Main.dat before it can be written without
    // trouble and must still keep its old contents, and Orders.dat after it must not appear.
    Files::SetWriteFaultAfter(3, "Career.dat");
    BackgroundFiles::Write(save);
    BackgroundFiles::WaitAll();
    // Cleared only after WaitAll, because the batch is written on another thread and could
    // otherwise miss the fault.
    Files::SetWriteFaultAfter(std::nullopt);
    std::vector<BackgroundFiles::Outcome> ended = BackgroundFiles::TakeEnded();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].Ok());
    // Names just the file that failed, not the two that were held back because of it.
    ASSERT_EQ(ended[0].unwritten.size(), 1u);
    EXPECT_EQ(ended[0].unwritten[0].path, dir / "Career.dat");
    EXPECT_FALSE(ended[0].unwritten[0].error.empty());
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"Career.dat", "Main.dat"})) << "no temporary and no new file";
    EXPECT_EQ(Files::ReadAll(dir / "Main.dat").value_or(""), "old main");
    EXPECT_EQ(Files::ReadAll(dir / "Career.dat").value_or(""), "old career");

    // The same batch again, now without the fault: the earlier failure must not stick to the
    // writer or to the paths.
    BackgroundFiles::Write(save);
    BackgroundFiles::WaitAll();
    ended = BackgroundFiles::TakeEnded();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].Ok());
    for (const BackgroundFiles::File& f : save) EXPECT_EQ(Files::ReadAll(f.path).value_or(""), f.bytes) << f.path;
}

TEST_F(FilesFixture, UnwritableFolderReportsTheError) {
    if (::geteuid() == 0) {
        // root writes anywhere: make the target a folder instead, which no one can replace with a file
        fs::create_directories(dir / "Blocked.dat" / "inner");
        EXPECT_FALSE(Files::WriteAll(dir / "Blocked.dat", "x"));
    } else {
        // The folder can still be listed and entered, but no entry can be created in it, be it the
        // target or a temporary. TearDown restores the permission.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(Files::WriteAll(dir / "x.dat", "x"));
    }
}

TEST(FilesPath, DefaultDataFolderFromEnvironment) {
    std::map<std::string, std::string> env;
    // Stands in for getenv, with a null pointer for an unset variable, so the process's real
    // environment is neither read nor changed. The pointer it returns points into the map and is
    // good only until env is assigned again.
    auto get = [&](const char* k) -> const char* {
        auto it = env.find(k);
        return it == env.end() ? nullptr : it->second.c_str();
    };
    env = {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}};
    EXPECT_EQ(Files::DefaultDataPath(get), fs::path("/x/data/bolthaven"));
    env = {{"HOME", "/home/p"}};
    EXPECT_EQ(Files::DefaultDataPath(get), fs::path("/home/p/.local/share/bolthaven"));
    // A variable that is set but empty counts as unset. Taken literally it would give a data
    // folder without its leading part.
    env = {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}};
    EXPECT_EQ(Files::DefaultDataPath(get), fs::path("/home/p/.local/share/bolthaven"));
}

// --- platform facts, settings, log -----------------------------------------

TEST(PlatformTest, SystemLanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The language code before the region, encoding or modifier decides, so zh_CN, zh_TW and a
    // bare zh give the same result. The neutral locales "C" and "POSIX", an empty string and a
    // code that is not known give Unknown.
    const Case cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"fr_CA", SystemLanguage::French},
        {"zh_CN.UTF-8", SystemLanguage::Chinese},
        {"zh_TW", SystemLanguage::Chinese},
        {"zh", SystemLanguage::Chinese},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"pl_PL", SystemLanguage::Polish},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"es_MX", SystemLanguage::Spanish},
        {"it_IT@euro", SystemLanguage::Italian},
        {"en_GB", SystemLanguage::English},
        {"pt_BR", SystemLanguage::Portuguese},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(PlatformTest, LocaleVariablesInPrecedenceOrder) {
    std::map<std::string, std::string> env;
    auto get = [&](const char* k) -> const char* {
        auto it = env.find(k);
        return it == env.end() ? nullptr : it->second.c_str();
    };
    // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and each block below leaves out the winner
    // of the one before. LANGUAGE may hold a list separated by colons; here its first entry, "ru",
    // decides.
    env = {{"LANGUAGE", "ru:en"}, {"LC_ALL", "de_DE"}, {"LANG", "fr_FR"}};
    EXPECT_EQ(Platform::DetectSystemLanguage(get), SystemLanguage::Russian);
    env = {{"LC_ALL", "de_DE"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "fr_FR"}};
    EXPECT_EQ(Platform::DetectSystemLanguage(get), SystemLanguage::German);
    env = {{"LC_MESSAGES", "ja_JP"}, {"LANG", "fr_FR"}};
    EXPECT_EQ(Platform::DetectSystemLanguage(get), SystemLanguage::Japanese);
    env = {{"LANG", "zh_HK.UTF-8"}};
    EXPECT_EQ(Platform::DetectSystemLanguage(get), SystemLanguage::Chinese);
    // An empty LANGUAGE is passed over and does not end the search, so LANG decides.
    env = {{"LANGUAGE", ""}, {"LANG", "es_ES"}};
    EXPECT_EQ(Platform::DetectSystemLanguage(get), SystemLanguage::Spanish);
    env = {};
    EXPECT_EQ(Platform::DetectSystemLanguage(get), SystemLanguage::Unknown);
}

TEST(PlatformTest, FactsAreSettableAndClamped) {
    Platform::Reset();
    EXPECT_EQ(Platform::Kind(), PlatformKind::Desktop);
    Platform::SetKind(PlatformKind::Android);
    EXPECT_EQ(Platform::Kind(), PlatformKind::Android);
    // Quality levels run from 0 to 2, and a value outside is moved to the nearest end: 7 becomes 2
    // and -1 becomes 0.
    Platform::SetQualityLevel(7);
    EXPECT_EQ(Platform::QualityLevel(), 2);
    Platform::SetQualityLevel(-1);
    EXPECT_EQ(Platform::QualityLevel(), 0);
    Platform::SetSystemLanguage(SystemLanguage::Polish);
    EXPECT_EQ(Platform::GetSystemLanguage(), SystemLanguage::Polish);
    // Platform facts are shared as well, so the Android kind set above must not reach later tests.
    Platform::Reset();
    EXPECT_EQ(Platform::Kind(), PlatformKind::Desktop);
}

TEST(SettingsTest, AssignmentsFilesAndFallbacks) {
    Settings::Reset();
    // The split is at the first equals sign, so later ones stay part of the value.
    EXPECT_TRUE(Settings::ParseAssignment("promo.url=http://example.invalid/a=b"));
    EXPECT_EQ(Settings::Get("promo.url"), "http://example.invalid/a=b");
    EXPECT_FALSE(Settings::ParseAssignment("no equals sign"));
    EXPECT_EQ(Settings::GetInt("missing", 5), 5);
    // The whole text has to be a number. The leading 12 is not used, and the caller's fallback of
    // 3 comes back.
    Settings::Set("n", "12x");
    EXPECT_EQ(Settings::GetInt("n", 3), 3) << "a malformed number falls back";
    Settings::Set("flag", "true");
    EXPECT_TRUE(Settings::GetBool("flag", false));

    const fs::path file = fs::temp_directory_path() / ("bh-settings-" + std::to_string(::getpid()) + ".ini");
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        // Covers a comment line, blanks around key and value, an empty line and a plain pair. The
        // outer blanks are cut off, while those inside "value with spaces" stay.
        std::fputs("# comment\n key = value with spaces \n\nother=1\n", f);
        std::fclose(f);
    }
    EXPECT_TRUE(Settings::LoadFile(file));
    EXPECT_EQ(Settings::Get("key"), "value with spaces");
    EXPECT_EQ(Settings::GetInt("other", 0), 1);
    fs::remove(file);
    EXPECT_FALSE(Settings::LoadFile(file));
}

// One rule for bad UTF-8 bytes, which the texts, the fonts, the state files
// and the table generator all follow.
struct Utf8Case {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and keep to letters, digits and underscores.
    const char* name;
    std::string bytes;
    std::u32string chars;
    // False unless a row says otherwise, so the rows with bad bytes leave it out.
    bool wellFormed = false;
};

class Utf8Rule : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Rule, EachBadSequenceReadsAsOneReplacement) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(DecodeUtf8(c.bytes), c.chars);
    bool lengthsValid = true;
    for (std::size_t i = 0; i < c.bytes.size();) {
        const std::size_t length = Utf8Length(c.bytes, i);
        // A length of zero marks a bad sequence at this position. The loop has to stop there,
        // because adding zero would never move it forward.
        if (length == 0) {
            lengthsValid = false;
            break;
        }
        i += length;
    }
    EXPECT_EQ(lengthsValid, c.wellFormed);
    // Only well-formed input survives the round trip. A bad sequence decodes to U+FFFD, which is
    // written back as its own three bytes, not as the original ones.
    if (c.wellFormed) {
        EXPECT_EQ(EncodeUtf8(c.chars), c.bytes);
    }
}

// One bad sequence gives one replacement however many bytes it has, four in the case of F4 90 80
// 80, and a letter after it is kept. Some literals are split before "a" because a hex escape would
// otherwise take that letter as another digit. The last row is valid input, so U+FFFD in the
// result does not by itself mean bad bytes.
INSTANTIATE_TEST_SUITE_P(Utf8, Utf8Rule,
                         ::testing::Values(Utf8Case{"ascii_and_wide", "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x94\xA7",
                                                    U"a\u00E9\u4E2D\U0001F527", true},
                                           Utf8Case{"cut_short_at_the_end", "\xC3", U"\uFFFD"},
                                           Utf8Case{"cut_short_before_a_letter",
                                                    "\xE4\xB8"
                                                    "a",
                                                    U"\uFFFDa"},
                                           Utf8Case{"overlong", "\xC0\xAF", U"\uFFFD"},
                                           Utf8Case{"stray_continuation",
                                                    "\x80"
                                                    "a",
                                                    U"\uFFFDa"},
                                           Utf8Case{"no_lead_byte",
                                                    "\xFF"
                                                    "a",
                                                    U"\uFFFDa"},
                                           Utf8Case{"surrogate", "\xED\xA0\x80", U"\uFFFD"},
                                           Utf8Case{"past_the_last_character", "\xF4\x90\x80\x80", U"\uFFFD"},
                                           Utf8Case{"replacement_itself", "\xEF\xBF\xBD", U"\uFFFD", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Utf8Write, WhatHasNoFormIsWrittenAsTheReplacement) {
    // 0xD800 is the first surrogate and 0x110000 is one past the last code point, so neither has a
    // UTF-8 form.
    EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
    EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0x110000})), "\xEF\xBF\xBD");
}

TEST(LogTest, CaptureSeesInfoAndWarnings) {
    LogCapture log;
    Log::Info("Unit not found: Wheel_9");
    Log::Warning("Could not save Career.dat");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Unit not found: Wheel_9"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Could not save Career.dat"));
    // Count looks for part of a line, where the Has checks above give the full text: "Wheel"
    // occurs in one of the two lines.
    EXPECT_EQ(log.Count("Wheel"), 1);
}
