#pragma once
// The main canvas with the game's catalogues, icons, row templates, the
// statistics and the task table in place, as the level builds them; taps
// go through the real pointer path.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/canvas/OrderScreens.h"
#include "content/icons/Icons.h"
#include "content/units/UnitPictures.h"
#include "game/orders/Order.h"
#include "game/orders/Task.h"
#include "game/orders/TaskData.h"
#include "game/workshop/PoolManager.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace bhtest {

// The catalogues, pictures, row templates, statistics and task table, as
// the level builds them, and the statistics loaded.
inline void BuildProgressContent() {
    content::RegisterOrderScreenContent();
    bh::testing::StartState();
    game::Achievement::Load();
}

class ProgressTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mDir = std::filesystem::temp_directory_path() /
               ("bh-progress-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        engine::Files::SetPersistentDataPath(mDir);
        BuildProgressContent();
    }
    void TearDown() override {
        UiFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }

    // Steps frames running the pending pop-ups once a frame, as the level does.
    void QueueFrames(int count) {
        for (int i = 0; i < count; ++i) {
            game::Player::ShowInfo();
            Frames(1);
        }
    }

    std::filesystem::path mDir;
};

}  // namespace bhtest
