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
#include <random>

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
protected:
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
    ProcessResult Run(const fs::path& folder, long stopAt, bool* stopped) {
        std::vector<std::string> env{"BH_LOG_QUIET=1"};
        if (stopAt > 0) env.push_back("BH_TEST_STOP_AT_FILE_STEP=" + std::to_string(stopAt));
        const pid_t pid = StartProcess({Game(), "--headless", "--frames", "30", "--data-dir", folder.string()}, env,
                                       mDir / "stderr.txt");
        bool halted = false;
        ProcessResult r = WaitProcess(pid, 120.0, &halted);
        if (halted) {
            ::kill(pid, SIGKILL);
            r = WaitProcess(pid, 120.0);
        }
        r.err = ReadText(mDir / "stderr.txt");
        if (stopped != nullptr) *stopped = halted;
        return r;
    }

    void Fresh(const fs::path& folder, const Texts& plain) {
        fs::remove_all(folder);
        WriteStateFolder(folder, plain);
    }

    // What a kill may leave: each state file whole, old or new; beside them
    // only temporaries of the game's own pattern.
    void ExpectOldOrNew(const fs::path& folder, const Texts& old, const Texts& now, const std::string& when) {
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

    // The task timer runs down with every frame played, so a restart that
    // began from the new files saves it a little lower: it is left out.
    static Texts WithoutTaskTimer(Texts texts) {
        if (auto it = texts.find("Tasks.dat"); it != texts.end()) {
            std::string& t = it->second;
            const std::size_t at = t.find("^Time:");
            if (at != std::string::npos) t.erase(at, t.find('|', at) - at);
        }
        return texts;
    }

    // The start after a kill loads, removes the temporaries and saves the
    // same state the uninterrupted run saved.
    void ExpectCleanRestart(const fs::path& folder, const Texts& now, const std::string& when) {
        const ProcessResult r = Run(folder, 0, nullptr);
        ASSERT_TRUE(r.exited && r.code == 0) << when << ": the next start failed (signal " << r.signal << ")\n"
                                             << r.err;
        EXPECT_EQ(WithoutTaskTimer(ReadPlainTexts(folder)), WithoutTaskTimer(now)) << when;
        std::vector<std::string> names;
        for (const auto& [name, text] : now) names.push_back(name);
        EXPECT_EQ(FolderEntries(folder), names) << when << ": something was left beside the state files";
    }

    fs::path mDir;
};

TEST_F(CrashSafety, EveryKillDuringASaveLeavesOldOrNewFilesAndACleanNextStart) {
    const char* wanted = std::getenv("BH_KILL_TEST_KILLS");
    const long kills = wanted != nullptr ? std::strtol(wanted, nullptr, 10) : 0;  // 0: one sweep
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

        const fs::path folder = mDir / "killed";
        int mixed = 0;  // kills that left files of both moments
        for (long step = 1;; ++step) {
            Fresh(folder, old);
            bool stopped = false;
            const ProcessResult r = Run(folder, step, &stopped);
            const std::string when = "variant " + std::to_string(variant) + ", step " + std::to_string(step);
            if (!stopped) {
                // Past the last step: the run saved whole.
                ASSERT_TRUE(r.exited && r.code == 0) << when << "\n" << r.err;
                EXPECT_EQ(ReadPlainTexts(folder), now) << when;
                longestSave = std::max(longestSave, step - 1);
                break;
            }
            ASSERT_EQ(r.signal, SIGKILL) << when;
            ++done;
            ExpectOldOrNew(folder, old, now, when);
            const Texts found = ReadPlainTexts(folder);
            const bool anyOld =
                std::any_of(old.begin(), old.end(), [&](const auto& f) { return found.at(f.first) == f.second; });
            const bool anyNew =
                std::any_of(now.begin(), now.end(), [&](const auto& f) { return found.at(f.first) == f.second; });
            mixed += anyOld && anyNew;
            if (kills > 0 && random() % 4 == 0) {
                // The start that recovers is killed too, somewhere in its own save.
                const long again = 1 + static_cast<long>(random() % static_cast<unsigned>(step + 8));
                bool halted = false;
                Run(folder, again, &halted);
                if (halted) {
                    ++done;
                    ++doubleKills;
                    ExpectOldOrNew(folder, old, now, when + ", then at step " + std::to_string(again));
                }
            }
            ExpectCleanRestart(folder, now, when);
            if (HasFatalFailure() || (kills > 0 && done >= kills)) break;
        }
        if (HasFatalFailure()) return;
        // Every file is written and flushed before the first rename, so only
        // a kill between two renames can leave two moments side by side.
        EXPECT_LE(mixed, static_cast<int>(old.size()) - 1) << "variant " << variant;
        if (kills == 0) break;
    }
    std::printf("kills: %ld (%ld of them during the recovering start), file steps in one save: %ld\n", done,
                doubleKills, longestSave);
    RecordProperty("kills", static_cast<int>(done));
    EXPECT_GT(longestSave, 10) << "the sweep did not reach into the save";
}

}  // namespace
}  // namespace bhtest
