/*
 * Shared fixture that gives a core test a reset game and an empty temporary folder, which the
 * engine's file layer uses as its persistent data path. Its helpers put files there as raw bytes
 * or as scrambled plain text, so a test can hand a loader chosen contents and read back what was
 * saved.
 */
#pragma once
// Every core test starts from a fresh process state (bh::testing::ResetGame)
// and its own data folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/Equipment.h"
#include "game/catalogues/ServiceData.h"
#include "game/core/Achievement.h"
#include "game/core/Audio.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Data.h"
#include "game/core/Player.h"
#include "game/main/Level.h"
#include "game/orders/Task.h"
#include "game/orders/TaskData.h"
#include "game/texts/Localization.h"
#include "tests/support/GameStart.h"

namespace game::test {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        bh::testing::ResetGame();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running side by side out of each other's folders.
        mDir = std::filesystem::temp_directory_path() / ("bh-core-" + std::string(info->test_suite_name()) + "-" +
                                                         info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        // Names of parameterised tests contain slashes, as in Career/LoadedChoices, so the path
        // can be several levels deep.
        std::filesystem::create_directories(mDir);
        engine::Files::SetPersistentDataPath(mDir);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload doesn't throw when deletion fails, so the reset below still
        // runs.
        std::filesystem::remove_all(mDir, ec);
        bh::testing::ResetGame();
    }

    std::filesystem::path File(const std::string& name) const { return mDir / name; }
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        // A failed ASSERT_TRUE leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(engine::Files::WriteAll(File(name), bytes));
    }
    // A file that can't be read gives the same empty string as a file without bytes.
    std::string ReadRaw(const std::string& name) const { return engine::Files::ReadAll(File(name)).value_or(""); }
    // Writes a state file from its plain text, scrambled with the given key.
    void WritePlain(const std::string& name, const std::string& plain, std::uint8_t key = 0x5A) const {
        WriteRaw(name, Data::Scramble(plain, key));
    }

    std::filesystem::path mDir;
};

}  // namespace game::test
