// The fan-belt station: the fit test on rollers and studs of its own; then
// in the real main scene by the mouse, each model's own set, a pick that
// turns the roller yellow, a drop on the wrong stud that sends it back, a
// release over the side bar that ends the drag, each roller home, the
// repair and its count, a fresh reopening and a game with no part.

#include <gtest/gtest.h>

#include <string>

#include "content/stations/Stations.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Achievement.h"
#include "game/workshop/FanBeltGame.h"
#include "tests/game/workshop/StationsFixture.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The fit test alone: studs and a roller with box colliders, the roller's
// centre dropped at a point.
struct FitCase {
    const char* name;
    const char* roller;
    Vector3 dropAt;
    bool fits;
    const char* snapsTo;  // the stud it lands on when it fits
};

class FanBeltFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(FanBeltFit, TheFirstStudHoldingItsCentreWithItsLastCharacterWins) {
    engine::World world;
    FanBeltGame* game = nullptr;
    world.BuildScene("Fit", [&](engine::Scene&) {
        GameObject* station = GameObject::Create("Station");
        // Os1 and OsA2 overlap round x = 0.03; OsB2 overlaps OsA2 round x = 0.08.
        const std::pair<const char*, float> studs[] = {{"Os1", 0.0f}, {"OsA2", 0.06f}, {"OsB2", 0.1f}};
        for (const auto& [name, x] : studs) {
            GameObject* stud = GameObject::Create(name, station->transform());
            stud->transform()->SetLocalPosition(Vector3(x, 0.0f, 0.0f));
            stud->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(0.08f, 0.08f, 0.2f));
        }
        GameObject* roller = GameObject::Create(GetParam().roller, station->transform());
        roller->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(0.05f, 0.05f, 0.02f));
        game = station->AddComponent<FanBeltGame>();
    });
    ASSERT_NE(game, nullptr);
    game->gameObject()->SetActive(true);
    engine::Transform* station = game->transform();
    for (const char* name : {"Os1", "OsA2", "OsB2"})
        game->mAxes.emplace_back(station->Find(name)->gameObject()->GetComponent<engine::Collider>());
    engine::Transform* roller = station->Find(GetParam().roller);
    roller->SetPosition(GetParam().dropAt);
    game->mSelectedRoll = roller;
    EXPECT_EQ(game->CheckCorrect(), GetParam().fits);
    const Vector3 expected = GetParam().fits ? station->Find(GetParam().snapsTo)->Position() : GetParam().dropAt;
    EXPECT_LT(glm::distance(roller->Position(), expected), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Stations, FanBeltFit,
    ::testing::Values(
        FitCase{"OnItsOwnStud", "Rolka1", {0.01f, 0.01f, 0.0f}, true, "Os1"},
        FitCase{"InsideAStudOfAnotherEnding", "Rolka2", {-0.02f, 0.0f, 0.0f}, false, nullptr},
        FitCase{"WhereTwoOverlapTheMatchingOneAfterTheWrongOne", "Rolka2", {0.03f, 0.0f, 0.0f}, true, "OsA2"},
        FitCase{"WhereTwoMatchingOverlapTheFirstInChildOrder", "Rolka2", {0.08f, 0.0f, 0.0f}, true, "OsA2"},
        FitCase{"OffEveryStud", "Rolka1", {0.3f, 0.3f, 0.0f}, false, nullptr},
        FitCase{"InFrontOfItsStudBeyondItsDepth", "Rolka1", {0.0f, 0.0f, 0.2f}, false, nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

class FanBelt : public StationWorld {
protected:
    FanBeltGame* Open(CarState model = CarState::Car_1) {
        StartGame();
        const std::string rollers = "C" + std::to_string(static_cast<int>(model) + 1) + "_S_Rolki";
        EXPECT_NE(Serve(model, {{rollers, 45}}), nullptr);
        mPart = Part(rollers);
        FanBeltGame* game = Player::mFanBelt.Get();
        EXPECT_NE(game, nullptr);
        EXPECT_NE(mPart, nullptr);
        if (game == nullptr || mPart == nullptr) return nullptr;
        mCameraBefore = engine::Camera::main()->transform()->Position();
        game->Show(mPart);
        mWorld.StepFrames(2);
        return game;
    }
    static engine::Transform* Roller(const FanBeltGame* g, int n) {
        return g->mRollsHandler->Find("Rolka" + std::to_string(n));
    }
    static engine::Transform* Stud(const FanBeltGame* g, int n) {
        return g->mAxesHandler->Find("Os" + std::to_string(n));
    }
    // Where the pointer goes to carry a roller's centre onto a point: the
    // roller rides its lift above the pointer.
    static Vector2 PointerFor(const Vector3& rollerAt) { return ScreenOf(rollerAt - FanBeltGame::kLift); }
    // Picks roller n where it lies and lets it go with its centre at `to`.
    void Carry(const FanBeltGame* g, int n, const Vector3& to) {
        const Vector2 from = ScreenOf(Roller(g, n));
        Press(from);
        Glide(from, PointerFor(to), 12);
        Release();
    }
    static engine::Color ColorOf(const engine::Transform* roller) {
        return roller->gameObject()->GetComponent<engine::MeshRenderer>()->material()->MainColor();
    }

    Unit* mPart = nullptr;
    Vector3 mCameraBefore{0.0f};
};

// Every model opens its own set only, its rollers off their studs, the
// camera at the station looking at it in its orthographic view.
struct ModelCase {
    const char* name;
    CarState model;
};

class FanBeltOpens : public FanBelt, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(FanBeltOpens, OnTheCarModelsOwnBeltDriveWithEveryRollerOffItsStud) {
    const CarState model = GetParam().model;
    FanBeltGame* g = Open(model);
    ASSERT_NE(g, nullptr);
    const std::string set = "Rolki" + std::string(ToString(model));
    for (const auto* child : g->transform()->Children()) {
        if (child->Name().rfind("Rolki", 0) == 0) {
            EXPECT_EQ(child->gameObject()->ActiveSelf(), child->Name() == set) << child->Name();
        }
    }
    const std::size_t count = content::stations::BeltLayoutOf(model).rollers.size();
    ASSERT_EQ(g->mRolls.size(), count);
    EXPECT_EQ(g->mAxes.size(), count);
    EXPECT_EQ(g->mBasePositions.size(), count);
    for (int n = 1; n <= static_cast<int>(count); ++n) {
        EXPECT_GT(glm::distance(Roller(g, n)->Position(), Stud(g, n)->Position()), 0.05f) << "roller " << n;
        // On screen, clear of the top bar and the side bars.
        for (const engine::Transform* t : {Roller(g, n), Stud(g, n)}) {
            const Vector2 s = ScreenOf(t);
            EXPECT_GT(s.x, 200.0f) << t->Name();
            EXPECT_LT(s.x, 1120.0f) << t->Name();
            EXPECT_GT(s.y, 20.0f) << t->Name();
            EXPECT_LT(s.y, 630.0f) << t->Name();
        }
    }
    const engine::Camera* camera = engine::Camera::main();
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), FanBeltGame::kCameraSize);
    EXPECT_LT(glm::distance(camera->transform()->Position(), g->transform()->Position()), 1e-5f);
    EXPECT_FALSE(Player::mWorkshop->gameObject()->ActiveSelf());
    EXPECT_TRUE(Player::mMiniGame);
    EXPECT_EQ(SideCode(), "F");
    EXPECT_TRUE(SideIcon("SetRolls"));
    EXPECT_EQ(SideProgress(), "0%");
}

INSTANTIATE_TEST_SUITE_P(Stations, FanBeltOpens,
                         ::testing::Values(ModelCase{"Car1", CarState::Car_1}, ModelCase{"Car3", CarState::Car_3},
                                           ModelCase{"Car6", CarState::Car_6}, ModelCase{"Car7", CarState::Car_7}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FanBelt, EachRollerOnItsOwnStudRepairsThePartAndCountsOnlyTheRollers) {
    FanBeltGame* g = Open(CarState::Car_1);
    ASSERT_NE(g, nullptr);
    const int rolls = Achievement::mRollsRepaired->mCount;
    const int repaired = Achievement::mRepaired->mCount;
    engine::Transform* first = Roller(g, 1);
    const Vector3 home = first->Position();

    // Picked, it turns yellow and follows the pointer with its lift.
    const Vector2 from = ScreenOf(first);
    Press(from);
    EXPECT_EQ(g->mSelectedRoll.Get(), first);
    EXPECT_EQ(ColorOf(first), FanBeltGame::kPicked);
    Glide(from, from + Vector2(-120.0f, 40.0f), 6);
    EXPECT_NEAR(first->Position().y,
                engine::Camera::main()->ScreenToWorldPoint(Vector3(from + Vector2(-120.0f, 40.0f), 0.6f)).y +
                    FanBeltGame::kLift.y,
                1e-3f);
    // Dropped on the other roller's stud it jumps back, white again.
    Glide(from + Vector2(-120.0f, 40.0f), PointerFor(Stud(g, 2)->Position()), 6);
    Release();
    EXPECT_EQ(g->mSelectedRoll.Get(), nullptr);
    EXPECT_LT(glm::distance(first->Position(), home), 1e-5f);
    EXPECT_EQ(ColorOf(first), engine::Color::White());
    EXPECT_EQ(g->mRolls.size(), 2u);

    // On its own stud it stays, and can no longer be picked.
    Carry(g, 1, Stud(g, 1)->Position());
    EXPECT_LT(glm::distance(first->Position(), Stud(g, 1)->Position()), 1e-5f);
    EXPECT_FALSE(first->gameObject()->GetComponent<engine::Collider>()->Enabled());
    EXPECT_EQ(g->mRolls.size(), 1u);
    EXPECT_EQ(SideProgress(), "50%");
    Press(ScreenOf(first));
    EXPECT_EQ(g->mSelectedRoll.Get(), nullptr);
    Release();

    // The last one repairs the part and closes the station.
    Carry(g, 2, Stud(g, 2)->Position());
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
    ASSERT_NE(mPart->mOrderUnit, nullptr);
    EXPECT_EQ(mPart->mOrderUnit->mStatusType, UnitStatus::Green);
    EXPECT_EQ(mPart->mOrderUnit->mStatus, 100);
    EXPECT_EQ(Achievement::mRollsRepaired->mCount, rolls + 1);
    EXPECT_EQ(Achievement::mRepaired->mCount, repaired);
    EXPECT_EQ(g->mUnit.Get(), nullptr);
    EXPECT_FALSE(Player::mMiniGame);
    EXPECT_FALSE(engine::Camera::main()->Orthographic());
    EXPECT_LT(glm::distance(engine::Camera::main()->transform()->Position(), mCameraBefore), 1e-3f);
}

// Let go over the single right bar, the roller still drops: on no stud it
// goes back where it was picked up, white; the next press picks afresh.
TEST_F(FanBelt, ARollerLetGoOverTheSideBarStillDrops) {
    FanBeltGame* g = Open(CarState::Car_1);
    ASSERT_NE(g, nullptr);
    engine::GameObject* bar = bh::testing::FindWidget(mWorld, "/Canvas/PanelRightSingle/Button");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->ActiveInHierarchy());
    engine::Transform* roller = Roller(g, 2);
    const Vector3 home = roller->Position();
    const Vector2 from = ScreenOf(roller);
    Press(from);
    Glide(from, bh::testing::WidgetScreenCenter(bar), 10);
    Release();
    EXPECT_EQ(g->mSelectedRoll.Get(), nullptr);
    EXPECT_LT(glm::distance(roller->Position(), home), 1e-5f);
    EXPECT_EQ(ColorOf(roller), engine::Color::White());
    // Over the bar nothing is picked; the bar's click closes the station.
    Press(bh::testing::WidgetScreenCenter(bar));
    EXPECT_EQ(g->mSelectedRoll.Get(), nullptr);
    Release();
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
    EXPECT_EQ(mPart->mOrderUnit->mStatusType, UnitStatus::Yellow);
}

// Closed halfway, the next opening starts again: every roller off its stud
// and pickable, none counted.
TEST_F(FanBelt, ClosedHalfwayEveryRollerIsOffItsStudAgain) {
    FanBeltGame* g = Open(CarState::Car_3);
    ASSERT_NE(g, nullptr);
    Carry(g, 1, Stud(g, 1)->Position());
    ASSERT_EQ(g->mRolls.size(), 2u);
    const Vector3 home = g->mRollsHandler->TransformPoint(g->mBasePositions[0]);
    g->Hide();
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
    EXPECT_LT(glm::distance(Roller(g, 1)->Position(), home), 1e-5f);
    g->Show(mPart);
    EXPECT_EQ(g->mRolls.size(), 3u);
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(Roller(g, n)->gameObject()->GetComponent<engine::Collider>()->Enabled()) << n;
    EXPECT_EQ(mPart->mOrderUnit->mStatusType, UnitStatus::Yellow);
}

// While the tutorial explains, nothing can be picked.
TEST_F(FanBelt, HeldByTheTutorialNothingIsPicked) {
    FanBeltGame* g = Open(CarState::Car_1);
    ASSERT_NE(g, nullptr);
    g->mCanUse = false;
    Press(ScreenOf(Roller(g, 1)));
    EXPECT_EQ(g->mSelectedRoll.Get(), nullptr);
    Release();
}

// Started with no part (the mini-games popup starts a game that way), the
// game finishes and closes without touching any part or count.
TEST_F(FanBelt, AGameWithNoPartFinishesAndClosesQuietly) {
    StartGame();
    FanBeltGame* g = Player::mFanBelt.Get();
    ASSERT_NE(g, nullptr);
    const int rolls = Achievement::mRollsRepaired->mCount;
    g->gameObject()->SetActive(true);
    mWorld.StepFrames(3);
    g->Done();
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
    EXPECT_EQ(Achievement::mRollsRepaired->mCount, rolls);
    g->gameObject()->SetActive(true);
    g->Hide();
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game::test
