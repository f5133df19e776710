#pragma once
// The fixture car of the Car_1 model on the real main canvas, with the
// registry holding the icons, part pictures and row templates, the
// statistics and the task table as the level builds them. Detaches never go
// to the unscrewing station (the wrench counter is preset).

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/canvas/OrderScreens.h"
#include "content/icons/Icons.h"
#include "content/units/UnitPictures.h"
#include "engine/core/Files.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/catalogues/Equipment.h"
#include "game/catalogues/ServiceData.h"
#include "game/core/Achievement.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Data.h"
#include "game/core/Player.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelReplace.h"
#include "game/orders/PanelService.h"
#include "game/orders/Task.h"
#include "game/orders/TaskData.h"
#include "game/ui/Interface.h"
#include "tests/game/workshop/CarFixture.h"
#include "tests/support/UiTap.h"

namespace bhtest {

class ServiceFixture : public CarFixture {
protected:
    void BeforeState() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mDir = std::filesystem::temp_directory_path() /
               ("bh-service-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        engine::Files::SetPersistentDataPath(mDir);
        content::RegisterOrderScreenContent();
    }
    void SetUp() override {
        CarFixture::SetUp();
        game::Achievement::Load();
        game::Player::mDetachByWrench = 1000000;
        Build(true);
    }
    void TearDown() override {
        CarFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }

    engine::GameObject* Widget(std::string_view path) const {
        engine::Transform* t = mCanvas->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }
    bool Shown(std::string_view path) const {
        engine::GameObject* go = Widget(path);
        return go != nullptr && go->ActiveInHierarchy();
    }
    std::string TextOf(std::string_view path) const {
        engine::GameObject* go = Widget(path);
        auto* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text at " + std::string(path) + ">";
    }
    // A player's tap on a widget of the canvas, then the animations settle.
    void TapUi(std::string_view path) {
        engine::GameObject* go = Widget(path);
        ASSERT_NE(go, nullptr) << path;
        const bh::testing::TapResult tap = bh::testing::TapWidget(*mWorld, go);
        EXPECT_TRUE(tap) << path << " was not hit (the press landed on \"" << tap.hitName << "\")";
        Frames(30);
    }
    void TapUi(const engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        const bh::testing::TapResult tap = bh::testing::TapWidget(*mWorld, widget->gameObject());
        EXPECT_TRUE(tap) << widget->gameObject()->Name() << " was not hit (\"" << tap.hitName << "\")";
        Frames(30);
    }

    std::filesystem::path mDir;
};

}  // namespace bhtest
