// The direct-start popup starts each of the three games apart with no part
// handed to it (by its button, as the scene binds it): the game runs, takes
// a press and a drag, and finishes and closes without touching any part or
// count; the camera stands at the game's own pose.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/Achievement.h"
#include "game/workshop/AirConditioning.h"
#include "game/workshop/ComputerGame.h"
#include "game/workshop/FanBeltGame.h"
#include "game/workshop/PanelMiniGames.h"
#include "tests/game/workshop/StationsFixture.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

struct GameCase {
    const char* name;
    const char* button;
    std::function<engine::Behaviour*()> game;
    std::function<void()> done;
    std::function<void()> hide;
};

class MiniGamesPopup : public StationWorld, public ::testing::WithParamInterface<GameCase> {};

TEST_P(MiniGamesPopup, StartsTheGameWithNoPartWhichFinishesAndClosesQuietly) {
    StartGame();
    engine::GameObject* popup = bh::testing::FindWidget(mWorld, "/Canvas/PanelMiniGames");
    ASSERT_NE(popup, nullptr);
    popup->GetComponent<PanelMiniGames>()->Show();
    mWorld.StepFrames(30);
    ASSERT_TRUE(bh::testing::TapWidget(mWorld, "/Canvas/PanelMiniGames/" + std::string(GetParam().button)));
    mWorld.StepFrames(10);
    engine::Behaviour* game = GetParam().game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsActiveAndEnabled());
    EXPECT_LT(glm::distance(engine::Camera::main()->transform()->Position(), game->transform()->Position()), 1e-4f);
    int counted = 0;
    for (const auto& a : Achievement::mList) counted += a->mCount;
    // The player presses and drags about.
    bhtest::Drag(mWorld, engine::Vector2(700.0f, 300.0f), engine::Vector2(500.0f, 400.0f), 12);
    EXPECT_TRUE(game->IsActiveAndEnabled());
    GetParam().done();
    EXPECT_FALSE(game->gameObject()->ActiveSelf());
    game->gameObject()->SetActive(true);
    mWorld.StepFrames(2);
    GetParam().hide();
    EXPECT_FALSE(game->gameObject()->ActiveSelf());
    int after = 0;
    for (const auto& a : Achievement::mList) after += a->mCount;
    EXPECT_EQ(after, counted);
}

INSTANTIATE_TEST_SUITE_P(
    Stations, MiniGamesPopup,
    ::testing::Values(GameCase{"FanBelt", "ButtonFanBelt", [] { return Player::mFanBelt.Get(); },
                               [] { Player::mFanBelt->Done(); }, [] { Player::mFanBelt->Hide(); }},
                      GameCase{"Computer", "ButtonComputer", [] { return Player::mComputer.Get(); },
                               [] { Player::mComputer->Done(); }, [] { Player::mComputer->Hide(); }},
                      GameCase{"AirConditioning", "ButtonAirConditioning",
                               [] { return Player::mAirConditioning.Get(); }, [] { Player::mAirConditioning->Done(); },
                               [] { Player::mAirConditioning->Hide(); }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace game::test
