// Crash safety of the save: the real executable, on a late-game data folder,
// is stopped just before each change its save makes on disk (one run per
// change, so every moment of the save is covered) and killed there with
// SIGKILL. After each kill every state file must read as its old or its new
// text in full, nothing but the game's own temporaries may lie beside them,
// and the next start must load, clear the temporaries and save cleanly.
//
// CI runs one sweep over one save. BH_KILL_TEST_KILLS=1000 runs that many
// kills over varied folders (some of them also killing the recovering start),
// and BH_KILL_TEST_GAME runs another build of the game (a Release one is
// quicker); it must be built with the tests, which brings the stop seam.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <random>
#include <thread>

#include "engine/core/Files.h"
#include "tests/support/Process.h"
#include "tests/support/SaveFolder.h"

namespace bhtest {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

std::string Game() {
    const char* other = std::getenv("BH_KILL_TEST_GAME");
    return other != nullptr && *other != '\0' ? other : BH_GAME;
}

class CrashSafety : public ::testing::Test {
public:
    void SetUp() override {
        mDir = fs::temp_directory_path() / ("bh-kill-" + std::to_string(::getpid()));
        fs::remove_all(mDir);
        fs::create_directories(mDir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(mDir, ec);
    }

    // A run that goes to its quit (and so its save) unless stopped at step.
    static ProcessResult Run(const fs::path& folder, long stopAt, bool* stopped) {
        std::vector<std::string> env{"BH_LOG_QUIET=1"};
        if (stopAt > 0) env.push_back("BH_TEST_STOP_AT_FILE_STEP=" + std::to_string(stopAt));
        const fs::path err = folder.string() + ".stderr";
        const pid_t pid =
            StartProcess({Game(), "--headless", "--frames", "30", "--data-dir", folder.string()}, env, err);
        bool halted = false;
        ProcessResult r = WaitProcess(pid, 120.0, &halted);
        if (halted) {
            ::kill(pid, SIGKILL);
            r = WaitProcess(pid, 120.0);
        }
        r.err = ReadText(err);
        if (stopped != nullptr) *stopped = halted;
        return r;
    }

    static void Fresh(const fs::path& folder, const Texts& plain) {
        fs::remove_all(folder);
        WriteStateFolder(folder, plain);
    }

    // What a kill may leave: each state file whole, old or new; beside them
    // only temporaries of the game's own pattern.
    static void ExpectOldOrNew(const fs::path& folder, const Texts& old, const Texts& now, const std::string& when) {
        const Texts found = ReadPlainTexts(folder);
        for (const auto& [name, text] : old) {
            ASSERT_TRUE(found.count(name)) << when << ": " << name << " is gone";
            const std::string& t = found.at(name);
            EXPECT_TRUE(t == text || t == now.at(name)) << when << ": " << name << " is torn: " << t;
        }
        for (const std::string& entry : FolderEntries(folder)) {
            if (old.count(entry)) continue;
            EXPECT_TRUE(engine::Files::IsTemporaryName(entry)) << when << ": stray " << entry;
        }
    }

    // The start after a kill loads, removes the temporaries and saves what
    // an uninterrupted run saves from the same files: the texts of one run
    // from the old files, or of two (a timer saved in a file runs on).
    static void ExpectCleanRestart(const fs::path& folder, const Texts& now, const Texts& twice,
                                   const std::string& when) {
        const ProcessResult r = Run(folder, 0, nullptr);
        ASSERT_TRUE(r.exited && r.code == 0) << when << ": the next start failed (signal " << r.signal << ")\n"
                                             << r.err;
        const Texts found = ReadPlainTexts(folder);
        ASSERT_EQ(found.size(), now.size()) << when;
        for (const auto& [name, text] : found)
            EXPECT_TRUE(text == now.at(name) || text == twice.at(name)) << when << ": " << name << " reads " << text;
        std::vector<std::string> names;
        for (const auto& [name, text] : now) names.push_back(name);
        EXPECT_EQ(FolderEntries(folder), names) << when << ": something was left beside the state files";
    }

    fs::path mDir;
};

// One kill: a fresh late-game folder, a run stopped at a step and killed,
// maybe its recovering start killed too, then a clean start.
struct Trial {
    long step = 0;
    long recoveryStep = 0;  // 0: the recovering start runs whole
};

struct Outcome {
    bool killed = false;  // false: the run got past its last step and saved whole
    int kills = 0;
    bool mixed = false;  // files of both moments side by side after the kill
};

Outcome RunTrial(const fs::path& folder, const Trial& trial, const Texts& old, const Texts& now, const Texts& twice,
                 const std::string& when) {
    Outcome out;
    CrashSafety::Fresh(folder, old);
    const ProcessResult r = CrashSafety::Run(folder, trial.step, &out.killed);
    if (!out.killed) {
        EXPECT_TRUE(r.exited && r.code == 0) << when << "\n" << r.err;
        EXPECT_EQ(ReadPlainTexts(folder), now) << when;
        return out;
    }
    EXPECT_EQ(r.signal, SIGKILL) << when;
    ++out.kills;
    CrashSafety::ExpectOldOrNew(folder, old, now, when);
    const Texts found = ReadPlainTexts(folder);
    auto holds = [&](const Texts& texts) {
        return std::any_of(texts.begin(), texts.end(), [&](const auto& f) {
            const auto it = found.find(f.first);
            return it != found.end() && it->second == f.second;
        });
    };
    out.mixed = holds(old) && holds(now);
    if (trial.recoveryStep > 0) {
        bool halted = false;
        CrashSafety::Run(folder, trial.recoveryStep, &halted);
        if (halted) {
            ++out.kills;
            CrashSafety::ExpectOldOrNew(folder, old, now,
                                        when + ", then at step " + std::to_string(trial.recoveryStep));
        }
    }
    CrashSafety::ExpectCleanRestart(folder, now, twice, when);
    return out;
}

TEST_F(CrashSafety, EveryKillDuringASaveLeavesOldOrNewFilesAndACleanNextStart) {
    const char* wanted = std::getenv("BH_KILL_TEST_KILLS");
    const long kills = wanted != nullptr ? std::strtol(wanted, nullptr, 10) : 0;  // 0: one sweep
    // Trials are independent runs of their own folders: a few at a time.
    const long workers = std::clamp<long>(std::thread::hardware_concurrency() / 2, 1, 4);
    std::mt19937 random(20240611u);
    long done = 0;
    long doubleKills = 0;
    long longestSave = 0;
    for (unsigned variant = 0; done < std::max(kills, 1L); ++variant) {
        const Texts old = LateGamePlainTexts(variant);
        const fs::path reference = mDir / "reference";
        Fresh(reference, old);
        const ProcessResult clean = Run(reference, 0, nullptr);
        ASSERT_TRUE(clean.exited && clean.code == 0) << clean.err;
        const Texts now = ReadPlainTexts(reference);
        ASSERT_EQ(now.size(), old.size());
        for (const auto& [name, text] : old) ASSERT_NE(now.at(name), text) << name << " is not rewritten";
        ASSERT_TRUE(Run(reference, 0, nullptr).exited);
        const Texts twice = ReadPlainTexts(reference);

        int mixed = 0;  // kills that left files of both moments
        bool saveReached = false;
        for (long first = 1; !saveReached && !HasFailure(); first += workers) {
            std::vector<std::future<Outcome>> running;
            for (long step = first; step < first + workers; ++step) {
                Trial trial{step, 0};
                // In long runs, one kill in four also kills the start that recovers.
                if (kills > 0 && random() % 4 == 0) trial.recoveryStep = 1 + static_cast<long>(random() % 30);
                const std::string when = "variant " + std::to_string(variant) + ", step " + std::to_string(step);
                const fs::path folder = mDir / ("killed-" + std::to_string(step - first));
                running.push_back(std::async(std::launch::async, [=, &old, &now, &twice] {
                    return RunTrial(folder, trial, old, now, twice, when);
                }));
            }
            for (long i = 0; i < workers; ++i) {
                const Outcome o = running[static_cast<std::size_t>(i)].get();
                if (!o.killed) {
                    if (!saveReached) longestSave = std::max(longestSave, first + i - 1);
                    saveReached = true;
                    continue;
                }
                done += o.kills;
                doubleKills += o.kills - 1;
                mixed += o.mixed;
            }
            if (kills > 0 && done >= kills) break;
        }
        if (HasFailure()) return;
        // Every file is written and flushed before the first rename, so only
        // a kill between two renames can leave two moments side by side.
        if (saveReached) {
            EXPECT_LE(mixed, static_cast<int>(old.size()) - 1) << "variant " << variant;
        }
        if (kills == 0) break;
    }
    std::printf("kills: %ld (%ld of them during the recovering start), file steps in one save: %ld\n", done,
                doubleKills, longestSave);
    RecordProperty("kills", static_cast<int>(done));
    EXPECT_GT(longestSave, 10) << "the sweep did not reach into the save";
}

}  // namespace
}  // namespace bhtest
