// The executable as a player or a script starts it: every bad input gives one
// clear line on stderr and a non-zero exit where the run cannot go on, or a
// warning where it can; never a crash, never a state file written over with
// less than it held, and a quit that could not save fails saying so.
// SIGTERM, SIGINT and SIGHUP end a run the way closing the window does,
// saving first, and so does the loss of the display.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "tests/support/Process.h"
#include "tests/support/SaveFolder.h"

namespace bhtest {
namespace {

namespace fs = std::filesystem;

// Children print their warnings (the tests run with the log quiet).
const std::vector<std::string> kLoud{"BH_LOG_QUIET", "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=offscreen"};

class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mDir = fs::temp_directory_path() / ("bh-cli-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(mDir);
        fs::create_directories(mDir);
        fs::permissions(mDir, fs::perms::all);
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(mDir, ec))
            if (e.is_directory(ec)) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(mDir, ec);
    }
    fs::path mDir;
};

struct BadInput {
    const char* name;
    std::vector<std::string> args;  // "{dir}" stands for the row's data folder
    std::function<void(const fs::path& dir)> setup;
    int exitCode;              // 0: the run goes on
    std::string message;       // what stderr must say
    bool asOtherUser = false;  // read-only folders bind root too only through another user
    std::function<void(const fs::path& dir)> check = nullptr;
    // Whether the run may save (its quit rewrites the readable files).
    bool saves = false;
    // The run goes on (its quit decides the exit code and says why), rather
    // than stopping at the start with one line.
    bool runs = false;
    const char* also = nullptr;  // a second thing stderr must say
};

std::vector<std::string> Expand(const std::vector<std::string>& args, const fs::path& dir) {
    std::vector<std::string> out{BH_GAME};
    for (std::string a : args) {
        if (const auto at = a.find("{dir}"); at != std::string::npos) a.replace(at, 5, dir.string());
        out.push_back(a);
    }
    return out;
}

void LateGame(const fs::path& dir) { WriteStateFolder(dir, LateGamePlainTexts()); }

// A state file replaced by a pipe nobody writes to (a read used to wait
// for a writer forever) or by a link to an endless device.
std::function<void(const fs::path&)> Odd(const char* file, const char* what) {
    return [file, what](const fs::path& dir) {
        LateGame(dir);
        fs::remove(dir / file);
        if (std::string(what) == "pipe")
            ASSERT_EQ(::mkfifo((dir / file).c_str(), 0644), 0);
        else
            fs::create_symlink(what, dir / file);
    };
}

// A state file that is a pipe or a link to an endless device cannot be read:
// the run goes on and its quit saves none, says so and fails.
BadInput OddStateFile(const char* name, const char* file, const char* what) {
    return BadInput{name,
                    {"--headless", "--frames", "30", "--data-dir", "{dir}"},
                    Odd(file, what),
                    1,
                    std::string("The game was not saved: ") + file + " could not be read",
                    false,
                    nullptr,
                    false,
                    true,
                    "is not a regular file"};
}

std::map<std::string, std::string> Bytes(const fs::path& dir) {
    std::map<std::string, std::string> bytes;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file(ec)) bytes[e.path().filename().string()] = ReadText(e.path());
    return bytes;
}

// The quit of a run that goes on saves what it loaded, nothing less.
void KeepsTheProgress(const fs::path& dir) {
    const auto saved = ReadPlainTexts(dir);
    ASSERT_TRUE(saved.count("Main.dat"));
    EXPECT_NE(saved.at("Main.dat").find("^Cash:1843200:412^Level:12"), std::string::npos) << saved.at("Main.dat");
    EXPECT_NE(saved.at("Version.dat").find("^Time:1832"), std::string::npos) << saved.at("Version.dat");
}

class BadInputs : public Cli, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputs, AreOneClearLineOrAWarningAndNeverCostProgress) {
    const BadInput& row = GetParam();
    const fs::path dir = mDir / "data";
    if (row.setup) row.setup(dir);
    const auto before = fs::is_directory(dir) ? Bytes(dir) : std::map<std::string, std::string>{};
    std::vector<std::string> argv = Expand(row.args, dir);
    if (row.asOtherUser && ::geteuid() == 0) {
        if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv to drop root";
        argv.insert(argv.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
    }
    const ProcessResult r = RunProcess(argv, kLoud);
    ASSERT_TRUE(r.exited) << "ended by signal " << r.signal << (r.timedOut ? " (time limit)" : "") << "\n" << r.err;
    EXPECT_EQ(r.code, row.exitCode) << r.err;
    EXPECT_NE(r.err.find(row.message), std::string::npos) << r.err;
    if (row.also != nullptr) {
        EXPECT_NE(r.err.find(row.also), std::string::npos) << r.err;
    }
    if (row.runs && row.exitCode != 0) {
        // A quit that could not save fails with one line that says why.
        int summaries = 0;
        for (const std::string& line : Lines(r.err))
            summaries += line.find("The game was not saved") != std::string::npos;
        EXPECT_EQ(summaries, 1) << r.err;
    }
    if (row.exitCode != 0 && !row.runs) {
        EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind("bolthaven: ", 0), 0u) << r.err;
    }
    if (!before.empty() && !row.saves) {
        EXPECT_EQ(Bytes(dir), before) << "a state file changed";
    }
    if (row.check) row.check(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Executable, BadInputs,
    ::testing::Values(
        BadInput{"unknown_option", {"--headless", "--bogus"}, nullptr, 2, "unknown option '--bogus'"},
        BadInput{"frames_not_a_number", {"--headless", "--frames", "ten"}, nullptr, 2, "whole number"},
        BadInput{"frames_negative", {"--headless", "--frames", "-4"}, nullptr, 2, "whole number"},
        BadInput{"frames_missing", {"--headless", "--frames"}, nullptr, 2, "--frames needs a value"},
        BadInput{"language_unknown",
                 {"--headless", "--frames", "1", "--lang", "xx", "--data-dir", "{dir}"},
                 LateGame,
                 2,
                 "unknown language 'xx'"},
        BadInput{"language_empty", {"--headless", "--lang", ""}, nullptr, 2, "--lang needs a value"},
        BadInput{"set_without_equals", {"--headless", "--set", "quality"}, nullptr, 2, "KEY=VALUE"},
        BadInput{"set_without_key", {"--headless", "--set", "=2"}, nullptr, 2, "KEY=VALUE"},
        BadInput{"set_only_equals", {"--headless", "--set", "="}, nullptr, 2, "KEY=VALUE"},
        BadInput{"screenshot_empty", {"--screenshot", ""}, nullptr, 2, "--screenshot needs a value"},
        BadInput{"screenshot_headless", {"--headless", "--screenshot", "x.png"}, nullptr, 2, "window build"},
        BadInput{"data_dir_empty", {"--headless", "--data-dir", ""}, nullptr, 2, "--data-dir needs a value"},
        BadInput{"data_dir_is_a_file",
                 {"--headless", "--frames", "5", "--data-dir", "{dir}"},
                 [](const fs::path& dir) {
                     fs::create_directories(dir.parent_path());
                     std::ofstream(dir) << "not a folder";
                 },
                 1,
                 "is a file, not a folder"},
        BadInput{"data_dir_missing_is_made",
                 {"--headless", "--frames", "30", "--data-dir", "{dir}/deeper/still"},
                 nullptr,
                 0,
                 "Version: ",
                 false,
                 [](const fs::path& dir) { EXPECT_TRUE(fs::is_directory(dir / "deeper" / "still")); }},
        BadInput{"data_dir_read_only",
                 {"--headless", "--frames", "60", "--data-dir", "{dir}"},
                 [](const fs::path& dir) {
                     LateGame(dir);
                     for (const auto& e : fs::directory_iterator(dir))
                         fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write |
                                                       fs::perms::group_read | fs::perms::others_read);
                     fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
                 },
                 1,
                 "The game was not saved",
                 true,
                 nullptr,
                 false,
                 true,
                 "is read-only"},
        BadInput{"settings_file_is_a_folder",
                 {"--headless", "--frames", "30", "--data-dir", "{dir}"},
                 [](const fs::path& dir) {
                     LateGame(dir);
                     fs::create_directories(dir / "settings.ini");
                 },
                 0,
                 "Couldn't read the settings",
                 false,
                 KeepsTheProgress,
                 true},
        // A state file that cannot be read keeps every state file as it was:
        // the quit saves none, says so and fails.
        BadInput{"state_file_is_a_folder",
                 {"--headless", "--frames", "30", "--data-dir", "{dir}"},
                 [](const fs::path& dir) {
                     LateGame(dir);
                     fs::remove(dir / "Career.dat");
                     fs::create_directories(dir / "Career.dat");
                 },
                 1,
                 "The game was not saved: Career.dat could not be read",
                 false,
                 [](const fs::path& dir) { EXPECT_TRUE(fs::is_directory(dir / "Career.dat")); },
                 false,
                 true,
                 "Couldn't read Career.dat"},
        OddStateFile("main_file_is_a_pipe", "Main.dat", "pipe"),
        OddStateFile("orders_file_is_a_pipe", "Orders.dat", "pipe"),
        OddStateFile("orders_file_is_endless", "Orders.dat", "/dev/zero"),
        BadInput{"settings_file_is_a_pipe",
                 {"--headless", "--frames", "30", "--data-dir", "{dir}"},
                 Odd("settings.ini", "pipe"),
                 0,
                 "Couldn't read the settings",
                 false,
                 KeepsTheProgress,
                 true}),
    [](const auto& row) { return std::string(row.param.name); });

// What the quit of a late-game run leaves: every file written again (none
// still holds the stray item the folder was made with), the progress, and
// nothing else in the folder.
void ExpectSavedByItsQuit(const fs::path& dir) {
    const auto saved = ReadPlainTexts(dir);
    ASSERT_EQ(saved.size(), StateFileNames().size());
    for (const auto& [name, text] : saved) {
        EXPECT_EQ(text.find("Stray"), std::string::npos) << name << " was not saved again: " << text;
        EXPECT_EQ(text.substr(text.size() - 2), "|X") << name;
    }
    EXPECT_NE(saved.at("Main.dat").find("^Cash:1843200:412"), std::string::npos) << saved.at("Main.dat");
    EXPECT_NE(saved.at("Main.dat").find("|Tutorial^Main:1"), std::string::npos);
    EXPECT_NE(saved.at("Career.dat").find("^L4:1"), std::string::npos) << saved.at("Career.dat");
    for (const std::string& entry : FolderEntries(dir))
        EXPECT_NE(std::find(StateFileNames().begin(), StateFileNames().end(), entry), StateFileNames().end())
            << "left behind: " << entry;
}

// Waits until the run has loaded its files (the load logs the version line).
void WaitForTheLoad(const fs::path& errPath) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (ReadText(errPath).find("Version: ") == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// A run ended by a signal saves as a quit does: in the window build and
// headless, for SIGTERM, SIGINT and SIGHUP (the terminal it ran in closed).
struct SignalCase {
    const char* name;
    int signal;
    bool window;
    const char* words;  // how the log names it
};

class Signals : public Cli, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(Signals, EndTheRunThroughItsQuitWhichSaves) {
    const SignalCase& c = GetParam();
    if (c.window && !BH_GAME_HAS_WINDOW) GTEST_SKIP() << "built without the window";
    const fs::path dir = mDir / "data";
    LateGame(dir);
    std::vector<std::string> argv{BH_GAME, "--frames", "2000000000", "--data-dir", dir.string()};
    if (!c.window) argv.insert(argv.begin() + 1, "--headless");
    std::vector<std::string> env = kLoud;
    if (c.window) env.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");  // the GL driver's own
    const fs::path errPath = mDir / "stderr.txt";
    const pid_t pid = StartProcess(argv, env, errPath);
    WaitForTheLoad(errPath);
    ASSERT_EQ(::kill(pid, c.signal), 0);
    const ProcessResult r = WaitProcess(pid, 90.0);
    const std::string err = ReadText(errPath);
    ASSERT_TRUE(r.exited) << "ended by signal " << r.signal << "\n" << err;
    EXPECT_EQ(r.code, 0) << err;
    EXPECT_NE(err.find(std::string("Ending on ") + c.words), std::string::npos) << err;
    ExpectSavedByItsQuit(dir);
}

INSTANTIATE_TEST_SUITE_P(Executable, Signals,
                         ::testing::Values(SignalCase{"term_headless", SIGTERM, false, "SIGTERM"},
                                           SignalCase{"int_headless", SIGINT, false, "SIGINT"},
                                           SignalCase{"hup_headless", SIGHUP, false, "SIGHUP"},
                                           SignalCase{"term_window", SIGTERM, true, "SIGTERM"},
                                           SignalCase{"int_window", SIGINT, true, "SIGINT"},
                                           SignalCase{"hup_window", SIGHUP, true, "SIGHUP"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The X server going away under the window (the session ended, the server
// died) is a quit too: the game saves before it ends. Xlib used to end it at
// once with exit 1.
TEST_F(Cli, LosingTheDisplaySavesBeforeTheRunEnds) {
    if (!BH_GAME_HAS_WINDOW) GTEST_SKIP() << "built without the window";
    if (!fs::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "no Xvfb (scripts/deps.sh soak installs it)";
    int number = 0;
    for (int n = 150 + ::getpid() % 200; n < 400 && number == 0; ++n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) number = n;
    ASSERT_NE(number, 0);
    const std::string display = ":" + std::to_string(number);
    const pid_t server =
        StartProcess({"/usr/bin/Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, {}, mDir / "x.txt");
    for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const fs::path dir = mDir / "data";
    LateGame(dir);
    std::vector<std::string> env = kLoud;
    env.push_back("DISPLAY=" + display);
    env.push_back("SDL_VIDEODRIVER=x11");
    env.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");  // the GL driver's own
    const fs::path errPath = mDir / "stderr.txt";
    const pid_t pid = StartProcess({BH_GAME, "--data-dir", dir.string()}, env, errPath);
    WaitForTheLoad(errPath);
    ASSERT_EQ(::kill(server, SIGTERM), 0);  // it takes its socket with it
    WaitProcess(server, 30.0);
    const ProcessResult r = WaitProcess(pid, 90.0);
    const std::string err = ReadText(errPath);
    ASSERT_TRUE(r.exited) << "ended by signal " << r.signal << "\n" << err;
    EXPECT_EQ(r.code, 0) << err;
    EXPECT_NE(err.find("Ending on the loss of the display"), std::string::npos) << err;
    ExpectSavedByItsQuit(dir);
}

}  // namespace
}  // namespace bhtest
