// The workshop in the real main scene, started as the executable starts the
// game: a new game's building, and a saved career with the second building,
// every piece at grade 3 and both tiers 3 standing in place from the start.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/Scenes.h"
#include "game/core/Level.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Workshop.h"
#include "tests/game/core/CoreFixture.h"

namespace game::test {
namespace {

class WorkshopGame : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        PoolManager::Reset();
        Workshop::Reset();
        Interface::Reset();
        Panel::Reset();
        PanelMain::Reset();
    }
    void TearDown() override {
        PoolManager::Reset();
        Workshop::Reset();
        Interface::Reset();
        CoreTest::TearDown();
    }

    void StartGame() {
        content::StartGame(mWorld);
        ASSERT_TRUE(mWorld.StepUntil(
            [&] {
                auto* level = mWorld.FindObjectOfType<Level>();
                return level != nullptr && level->IsStarted();
            },
            20));
        mWorld.Step(1.0f / 60.0f);
    }

    std::vector<std::string> Placed() const {
        std::vector<std::string> names;
        if (Workshop* workshop = Player::mWorkshop.Get())
            for (engine::Transform* child : workshop->transform()->Children()) names.push_back(child->Name());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::World mWorld;
};

TEST_F(WorkshopGame, ANewGameStandsInTheFirstBuildingAtTheFirstGrades) {
    StartGame();
    ASSERT_TRUE(Player::mWorkshop);
    EXPECT_EQ(Placed(), Sorted({"W1_Brama1", "W1_Podloga1", "W1_ScianaA1", "W1_ScianaB1", "W1_Sufit1", "W1_Szafy1",
                                "W1_Wentylacja1", "W1_Detale1", "W1_Marker_poz", "Narzedzia1", "Wulkanizacja1"}));
    // The overview runs: the camera circles.
    const engine::Vector3 before = engine::GameObject::Find("/Camera")->transform()->Position();
    mWorld.StepFrames(30);
    EXPECT_GT(glm::distance(engine::GameObject::Find("/Camera")->transform()->Position(), before), 0.05f);
}

TEST_F(WorkshopGame, ASavedCareerStartsWithTheSecondBuildingAtGrade3AndTiers3) {
    const std::string all = ":1:1:1";
    WritePlain("Career.dat", "|Licences^L1:1|Workshop^Main:2^Toolbox:3^Vulcanization:3"
                             "|W1^Bought:1^Set:1:1:1:1:1:1"
                             "|W2^Bought:1^Doors" + all + "^Floors" + all + "^Walls" + all + "^Ceilings" + all +
                                 "^Cabinets" + all + "^Ventilations" + all + "^Set:3:3:3:3:3:3"
                             "|Tools^T1:1^T2:1^T3:1^V1:1^V2:1^V3:1|X");
    StartGame();
    EXPECT_EQ(Placed(), Sorted({"W2_Brama3", "W2_Podloga3", "W2_ScianaA3", "W2_ScianaB3", "W2_Sufit3", "W2_Szafy3",
                                "W2_Wentylacja3", "W2_Detale1", "W2_Marker_poz", "Narzedzia3", "Wulkanizacja3"}));
    EXPECT_EQ(Player::mWorkshopBonus, 6 * 2 * 3 + 28);
    Workshop* workshop = Player::mWorkshop.Get();
    EXPECT_EQ(workshop->ToolActive(ToolType::Toolbox)->transform()->Position(), workshop->mToolsMarker->Position());
}

}  // namespace
}  // namespace game::test
