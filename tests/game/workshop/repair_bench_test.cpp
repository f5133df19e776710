// The repair bench's rules and the unscrewing station's and cabinet's tables
// on the workshop scene with a small stand-in car and part: where each part
// goes, how the placement table reads (whatever the locale), the tint from
// rust to grey, the drag timer's strict edge (across a close too), the turn
// by cabinet tier, the wrench names, and the cabinet's drawers, colliders and
// missing pieces.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "content/mesh/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/PanelMiniGames.h"
#include "game/workshop/RepairLoader.h"
#include "game/workshop/ToolScrew.h"
#include "game/workshop/Toolbox.h"
#include "game/workshop/UnitRepair.h"
#include "game/workshop/Vulcanization.h"
#include "tests/game/workshop/WorkshopFixture.h"

namespace bhtest {
namespace {

using engine::GameObject;
using engine::Vector3;
using game::RepairLoader;
using game::Toolbox;
using game::ToolScrew;
using game::UnitRepair;

// Routing -----------------------------------------------------------------------

struct RouteCase {
    const char* name;
    const char* part;
    const char* code;
};

class Routing : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Routing, TheCatalogueNameSendsThePartToItsStation) {
    // Just the name differs between rows; the other arguments are constant, so the expected code
    // can come from the name alone.
    const UnitData data(GetParam().part, "X", "", "", 1, 100, "TST", TranslateState::None, "");
    EXPECT_EQ(UnitRepair::Route(&data), GetParam().code);
}

// The code follows from a word inside the name: Kolo gives V, Rolki and Pasek give F, Komputer
// gives C, Klimatyzator gives AC, and a name with none of them falls to the bench, R. The last two
// rows hold two words each and pin the order of the tests: C1_S_KoloPasek is V because Kolo is
// tried before Pasek, and C1_W_PasekKomputer is F because Pasek is tried before Komputer.
INSTANTIATE_TEST_SUITE_P(
    Rows, Routing,
    ::testing::Values(RouteCase{"wheel", "C1_K1_Kolo", "V"}, RouteCase{"rollers", "C1_S_Rolki", "F"},
                      RouteCase{"belt", "C1_S_Pasek", "F"}, RouteCase{"computer", "C1_W_Komputer", "C"},
                      RouteCase{"air_conditioning", "C1_W_Klimatyzator", "AC"},
                      RouteCase{"battery", "C1_S_Akumulator", "R"}, RouteCase{"lamp", "C1_R_Swiatla1", "R"},
                      RouteCase{"wheel_before_belt", "C1_S_KoloPasek", "V"},
                      RouteCase{"belt_before_computer", "C1_W_PasekKomputer", "F"}),
    [](const auto& row) { return std::string(row.param.name); });

// The placement table ---------------------------------------------------------------

class Placement : public ::testing::Test {
protected:
    void TearDown() override {
        RepairLoader::Reset();
        // The global locale belongs to the whole process. Put back here, it is restored even when
        // a check in the test failed, so the comma locale can't reach later tests.
        std::locale::global(std::locale::classic());
    }
};

// One table text and what a key should read from it. An entry is name:position:rotation:scale,
// closed by a bar, with commas between the three numbers of each piece.
struct TableCase {
    const char* name;
    const char* text;
    const char* key;
    Vector3 position, rotation, scale;
};

class PlacementRows : public Placement, public ::testing::WithParamInterface<TableCase> {};

// Each getter looks the key up for itself, so all three are asked and must agree on the same
// entry.
TEST_P(PlacementRows, AKeyTakesTheFirstEntryThatContainsIt) {
    const TableCase& c = GetParam();
    RepairLoader::SetText(c.text);
    EXPECT_EQ(RepairLoader::GetPosition(c.key), c.position);
    EXPECT_EQ(RepairLoader::GetRotationEuler(c.key), c.rotation);
    EXPECT_EQ(RepairLoader::GetScale(c.key), c.scale);
}

// The entry's name has to contain the key, not the other way round. In containing_first the key
// C1_K_Tarcza stops at C1_K_TarczaKORVAN and reads position 1,0,0, though its exact entry comes
// next. In own_first the longer key isn't contained in C1_K_Tarcza, so the search goes on to the
// second entry. Numbers keep their places: "x,2" reads 0,2,0, "0,,9" reads 0,0,9, and the fourth
// number of "1,1,1,5" is dropped. A piece that is absent reads as zero, scale included.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlacementRows,
    ::testing::Values(
        TableCase{"plain", "A:1,2,3:0,90,0:1.5,1.5,1.5|", "A", {1, 2, 3}, {0, 90, 0}, {1.5f, 1.5f, 1.5f}},
        TableCase{"empty_pieces", "||A:1,2,3:4,5,6:7,8,9|||", "A", {1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
        TableCase{"line_breaks",
                  "A:0,0,0:0,0,0:1,1,1|\nB:0.5,-0.25,0.125:0,180,0:2,2,2|\r\n",
                  "B",
                  {0.5f, -0.25f, 0.125f},
                  {0, 180, 0},
                  {2, 2, 2}},
        TableCase{"no_last_bar", "A:1,1,1:0,0,0:1,1,1|B:2,2,2:0,0,0:3,3,3", "B", {2, 2, 2}, {0, 0, 0}, {3, 3, 3}},
        TableCase{"containing_first",
                  "C1_K_TarczaKORVAN:1,0,0:0,0,0:1,1,1|C1_K_Tarcza:2,0,0:0,0,0:2,2,2|",
                  "C1_K_Tarcza",
                  {1, 0, 0},
                  {0, 0, 0},
                  {1, 1, 1}},
        TableCase{"own_first",
                  "C1_K_Tarcza:2,0,0:0,0,0:2,2,2|C1_K_TarczaKORVAN:1,0,0:0,0,0:1,1,1|",
                  "C1_K_TarczaKORVAN",
                  {1, 0, 0},
                  {0, 0, 0},
                  {1, 1, 1}},
        TableCase{"unreadable_numbers_are_zero", "A:x,2:0,,9:1,1,1,5|", "A", {0, 2, 0}, {0, 0, 9}, {1, 1, 1}},
        TableCase{"short_entry", "A:1,2,3|", "A", {1, 2, 3}, {0, 0, 0}, {0, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

// The comma of a German or Polish device never reaches the table's numbers.
struct CommaDecimals : std::numpunct<char> {
    // A stream using this facet would stop at the point, so 0.5 would read as 0 and 1.25 as 1.
    // That is what the test below would show if the table were read through the global locale.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

TEST_F(Placement, NumbersReadWithAPointInACommaDecimalLocale) {
    // The locale takes ownership of the facet, so the bare new needs no delete. Streams created
    // after this line start with the comma locale.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    RepairLoader::SetText("A:0.5,1.25,-2:12.5,0,0:0.75,0.75,0.75|");
    EXPECT_EQ(RepairLoader::GetPosition("A"), Vector3(0.5f, 1.25f, -2.0f));
    EXPECT_EQ(RepairLoader::GetRotationEuler("A"), Vector3(12.5f, 0.0f, 0.0f));
    EXPECT_EQ(RepairLoader::GetScale("A"), Vector3(0.75f));
}

// There is no default of one for the scale: a part without an entry gets scale zero and so has no
// size. Each getter writes its own line, and the texts are matched letter for letter, so a change
// to the log's wording has to be made here too.
TEST_F(Placement, AMissingKeyIsZeroWithALogLineForEachPiece) {
    engine::LogCapture log;
    RepairLoader::SetText("A:1,2,3:4,5,6:7,8,9|");
    EXPECT_EQ(RepairLoader::GetPosition("B"), Vector3(0.0f));
    EXPECT_EQ(RepairLoader::GetRotationEuler("B"), Vector3(0.0f));
    EXPECT_EQ(RepairLoader::GetScale("B"), Vector3(0.0f));
    EXPECT_TRUE(log.Contains("Not founded saved position from text file: B"));
    EXPECT_TRUE(log.Contains("Not founded saved rotatnion from text file: B"));
    EXPECT_TRUE(log.Contains("Not founded saved scale from text file: B"));
}

// The tint ------------------------------------------------------------------------------

TEST(Tint, RunsFromRustAtTheStartToGreyAt100ExactlyThroughTheMiddle) {
    const engine::Color broken = UnitRepair::mBrokenColor, good = UnitRepair::mGoodColor;
    for (int start : {34, 40, 66}) {
        // Both ends are compared exactly, so the blend may leave no rounding error there; inside
        // the range a small tolerance is allowed.
        EXPECT_EQ(UnitRepair::TintChannel(broken.r, good.r, start, start), broken.r) << start;
        EXPECT_EQ(UnitRepair::TintChannel(broken.g, good.g, start, 100), good.g) << start;
        // The three starts are even, so the integer division loses nothing and the middle is
        // exactly half way. From 34 it is 67, and 33/66 is one half; from 66 it is 83, and 17/34
        // is one half.
        const int middle = start + (100 - start) / 2;
        const float expected =
            broken.b + (good.b - broken.b) * static_cast<float>(middle - start) / static_cast<float>(100 - start);
        EXPECT_NEAR(UnitRepair::TintChannel(broken.b, good.b, start, middle), expected, 1e-6f) << start;
    }
    // These are byte colours as fractions: 60/255 for the rust's red and 152/255 for the grey's
    // green.
    EXPECT_NEAR(broken.r, 0.23529412f, 1e-7f);
    EXPECT_NEAR(good.g, 0.59607846f, 1e-7f);
}

// The bench in the workshop scene ---------------------------------------------------------

class Bench : public WorkshopFixture {
protected:
    // Registers the part's model, builds the workshop, gives the placement table its one entry,
    // brings a car, and hangs the first unit of the car's order on a new Unit component. The bench
    // stays closed until a test calls Open or Set. A failed ASSERT here ends the set-up, and the
    // test body is then not run.
    void SetUp() override {
        WorkshopFixture::SetUp();
        // The stand-in part's model: a box to hit, its collision box hidden.
        engine::Resources::Register("parts/car_1/c1_s_fixture", std::make_shared<engine::Prefab>([] {
                                        GameObject* root = GameObject::Create("C1_S_Fixture");
                                        auto mesh = content::mesh::ToMesh(content::mesh::Box(Vector3(0.2f)), "Fixture");
                                        GameObject* look = GameObject::Create("Look", root->transform());
                                        look->AddComponent<engine::MeshFilter>(mesh);
                                        look->AddComponent<engine::MeshRenderer>(
                                            std::make_shared<engine::Material>(engine::Shader::Find("Diffuse")));
                                        // The hull has a renderer and no collider of its own, so
                                        // the collider and the hidden box that the tests find must
                                        // be the bench's work.
                                        GameObject* hull = GameObject::Create("Kolizja", root->transform());
                                        hull->AddComponent<engine::MeshFilter>(mesh);
                                        hull->AddComponent<engine::MeshRenderer>(
                                            std::make_shared<engine::Material>(engine::Shader::Find("Diffuse")));
                                        return root;
                                    }));
        Build();
        // The key matches the model's name. Without this entry the scale would read as zero and
        // the part would have no size to press on.
        RepairLoader::SetText("C1_S_Fixture:0,0.1,0:0,0,0:1,1,1|");
        game::Car* car = BringCar();
        ASSERT_NE(car, nullptr);
        mUnitObject = GameObject::Create("C1_S_Fixture");
        mUnit = mUnitObject->AddComponent<game::Unit>();
        mUnit->mData = car->mOrder->mUnits.front().mData;
        // This points at the order's own entry rather than a copy, so the order must stay alive
        // and in place for as long as the unit is used.
        mUnit->mOrderUnit = &car->mOrder->mUnits.front();
        mBench = UnitRepair::mBody.Get();
        ASSERT_NE(mBench, nullptr);
    }
    void TearDown() override {
        // The placement table and the bench's static state outlive a world, so they are cleared
        // here before the base class takes the scene down.
        RepairLoader::Reset();
        UnitRepair::Reset();
        WorkshopFixture::TearDown();
    }
    // Opens the bench in drag mode.
    void Open() {
        mBench->Set(mUnit);
        // Set after the opening, so the tests run in drag mode whatever type Set leaves behind.
        mBench->mRepairType = UnitRepair::kDragMode;
        mWorld->Step(kFrame);
    }
    // Projects the centre of the collider's world bounds through the main camera and drops the
    // depth. The bench must be open, since mPart is read without a check.
    engine::Vector2 OnPart() const {
        const auto* collider = mBench->mPart->GetComponentInChildren<engine::Collider>();
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(collider->GetBounds().center);
        return engine::Vector2(s);
    }
    // One frame of the pointer held at a point, moved since the last frame.
    void Held(engine::Vector2 at, float dt) {
        // Input is queued first and acted on in the step that follows. The button is queued as
        // down each time, so calls in a row are one long press, and dt is what the drag timer
        // gathers.
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, true);
        mWorld->Step(dt);
    }
    void Release() {
        engine::Input::QueueMouseButton(0, false);
        mWorld->Step(kFrame);
    }

    GameObject* mUnitObject = nullptr;
    game::Unit* mUnit = nullptr;
    UnitRepair* mBench = nullptr;
};

// Set turns the part away itself: Kolo routes to V, so the bench keeps neither the unit nor its
// enabled state, and the tyre machine opens in its place.
TEST_F(Bench, ARoutedPartNeverOpensTheBench) {
    const UnitData wheel("C1_K1_Kolo", "X", "", "", 1, 100, "TSTK", TranslateState::None, "");
    mUnit->mData = &wheel;
    mBench->Set(mUnit);
    mWorld->Step(kFrame);
    EXPECT_FALSE(mBench->Enabled());
    EXPECT_FALSE(mBench->mUnit);
    // The wheel went to the tyre machine instead: the side panel is the machine's.
    ASSERT_TRUE(game::Player::mVulcanization);
    EXPECT_TRUE(game::Player::mVulcanization->Enabled());
    EXPECT_EQ(game::Interface::mPanelLeftRepair->mType, "V");
}

TEST_F(Bench, TheModelSitsWhereTheTableSaysAndTakesTaps) {
    Open();
    ASSERT_TRUE(mBench->mPart);
    EXPECT_EQ(mBench->mPart->transform()->Parent(), mBench->mParts.Get());
    EXPECT_EQ(mBench->mPart->transform()->LocalPosition(), Vector3(0.0f, 0.1f, 0.0f));
    const GameObject* hull = mBench->mPart->transform()->Find("Kolizja")->gameObject();
    EXPECT_NE(hull->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_FALSE(hull->GetComponent<engine::MeshRenderer>()->Enabled()) << "the collision box is not drawn";
    ASSERT_FALSE(mBench->mObjects.empty());
    // The front entry of the tint list is the drawn mesh, not the hidden hull. A part just opened
    // is at the start of its tint, so its colour is exactly the rust.
    EXPECT_EQ(mBench->mObjects.front().mRenderer->gameObject()->Name(), "Look");
    EXPECT_EQ(mBench->mObjects.front().mRenderer->material()->MainColor(), UnitRepair::mBrokenColor);
}

TEST_F(Bench, TheDragTimerNeedsMoreThanAFiftiethOfASecondAndCarriesAcrossAClose) {
    Open();
    const engine::Vector2 at = OnPart();
    // Brings the pointer over the part with the button up and 2 pixels off, so the first held
    // frame already counts as a move.
    engine::Input::QueueMouseMove(at + engine::Vector2(0.0f, 2.0f));
    mWorld->Step(kFrame);
    Held(at, 0.025f);
    // As floats, 0.025 doubled is exactly 0.05, so the timer lands on the edge itself with no
    // rounding to blur the strict comparison.
    Held(at + engine::Vector2(3.0f, 0.0f), 0.025f);
    EXPECT_EQ(mBench->mUnitStatus, 50) << "exactly 0.05 s is not more than 0.05 s";
    EXPECT_FLOAT_EQ(mBench->mTime, 0.05f);
    Release();
    mBench->Hide();
    mWorld->Step(kFrame);
    Open();
    EXPECT_FLOAT_EQ(mBench->mTime, 0.05f) << "no opening resets it";
    // The kept 0.05 plus 0.025 makes 0.075, which is past the edge: the status goes from 50 to 51
    // and the timer starts again from zero, not from the 0.025 left over. The pointer was last 3
    // pixels to the side, so this frame is a move.
    Held(at, 0.025f);
    EXPECT_EQ(mBench->mUnitStatus, 51);
    EXPECT_FLOAT_EQ(mBench->mTime, 0.0f) << "the time past the edge is dropped";
    // One step a frame at most, however long the frame.
    Held(at + engine::Vector2(3.0f, 0.0f), 0.3f);
    EXPECT_EQ(mBench->mUnitStatus, 52);
    // Held still, nothing gathers.
    Held(at + engine::Vector2(3.0f, 0.0f), 0.1f);
    EXPECT_EQ(mBench->mUnitStatus, 52);
    EXPECT_FLOAT_EQ(mBench->mTime, 0.0f);
}

TEST_F(Bench, WhileTheTutorialHoldsTheGateNothingCounts) {
    Open();
    mBench->mCanUse = false;
    const engine::Vector2 at = OnPart();
    // The pointer swings 4 pixels to and fro, and each frame lasts 0.1 s, twice the timer's edge.
    // With the gate open such frames would each raise the status; here it must still be 50, and
    // the release must not close the bench.
    for (int i = 0; i < 10; ++i) Held(at + engine::Vector2(static_cast<float>(i % 2) * 4.0f, 0.0f), 0.1f);
    Release();
    EXPECT_EQ(mBench->mUnitStatus, 50);
    EXPECT_TRUE(mBench->Enabled());
}

TEST_F(Bench, ALampIsNeverTinted) {
    Open();
    // The part is renamed after opening, so SetColor has to look at the name when it is called.
    // White is neither the rust nor the grey, so any write to the material would show.
    mBench->mPart->SetName("C1_R_Swiatla1");
    auto* renderer = mBench->mPart->GetComponentInChildren<engine::MeshRenderer>();
    renderer->material()->SetMainColor(engine::Color::White());
    mBench->SetColor(100);
    EXPECT_EQ(renderer->material()->MainColor(), engine::Color::White());
}

TEST_F(Bench, OneFrameOfSmokeIsAVisiblePuff) {
    engine::ParticleSystem* smoke = mBench->mSmoke.Get();
    ASSERT_NE(smoke, nullptr);
    EXPECT_FALSE(smoke->gameObject()->ActiveSelf()) << "hidden until a repair";
    EXPECT_FALSE(smoke->PlayOnAwake());
    smoke->gameObject()->SetActive(true);
    smoke->Play();
    // A single step has to emit the puff. Stop then ends the emission but leaves the living
    // particles, which is why the count can be read after it.
    mWorld->Step(kFrame);
    smoke->Stop();
    EXPECT_GE(smoke->ParticleCount(), 5);
}

TEST_F(Bench, TheDirectStartShowsOneGameHidesTheOthersAndTheWorkshopAndTakesThePivotsPose) {
    GameObject* canvas = engine::GameObject::Find("/Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* popup = canvas->transform()->Find("PanelMiniGames")->gameObject()->GetComponent<game::PanelMiniGames>();
    ASSERT_NE(popup, nullptr);
    // Bare objects take the place of the three games, so this test sees just the switching of
    // objects and no game runs.
    GameObject* games[3] = {GameObject::Create("Computer"), GameObject::Create("FanBelt"), GameObject::Create("Air")};
    popup->mComputerGame = games[0];
    popup->mFanBeltGame = games[1];
    popup->mAirConditioningGame = games[2];
    popup->mWorkshop = WorkshopOf();
    popup->Show();
    GameObject* pivot = GameObject::Create("Pivot");
    // The pose is far from a default one, so the camera can't be at the pivot unless the start
    // moved it there.
    pivot->transform()->SetPositionAndRotation({1, 2, 3}, engine::math::Euler(20, 30, 0));
    popup->StartFanBeltGame(pivot->transform());
    EXPECT_FALSE(games[0]->ActiveSelf());
    EXPECT_TRUE(games[1]->ActiveSelf());
    EXPECT_FALSE(games[2]->ActiveSelf());
    EXPECT_FALSE(WorkshopOf()->Enabled());
    EXPECT_FALSE(WorkshopOf()->gameObject()->ActiveSelf());
    EXPECT_LT(engine::math::Distance(CameraOf()->Position(), Vector3(1, 2, 3)), 1e-4f);
    // The popup closes itself as part of the start and also leaves the list of shown panels; the
    // caller doesn't hide it.
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_FALSE(game::Panel::IsShowed(popup));
}

// The unscrewing station's and the cabinet's tables ------------------------------------

struct TierCase {
    int tier;
    float degrees;
};

class Tiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(Tiers, TheCabinetTierSetsTheTurn) { EXPECT_EQ(ToolScrew::TierDegrees(GetParam().tier), GetParam().degrees); }

// Better cabinets need less turning: two full turns, then one and a half, then one. A tier outside
// 1 to 3 gives 0 degrees rather than the nearest tier's value.
INSTANTIATE_TEST_SUITE_P(Rows, Tiers,
                         ::testing::Values(TierCase{1, 720.0f}, TierCase{2, 540.0f}, TierCase{3, 360.0f},
                                           TierCase{0, 0.0f}, TierCase{4, 0.0f}),
                         [](const auto& row) { return "tier_" + std::to_string(row.param.tier); });

TEST(Wrenches, EachCabinetWrenchIsKnownByItsExactNameAndEachSizeHasItsPlate) {
    // The match is on the whole name. KluczPlaski_06 is refused although the plate's picture is
    // spelled that way, and so is a name with a clone suffix, so a copied wrench must be given its
    // plain name back.
    const std::pair<const char*, WrenchState> names[] = {{"KluczPlaski_6", WrenchState::Normal_6},
                                                         {"KluczPlaski_8", WrenchState::Normal_8},
                                                         {"KluczPlaski_10", WrenchState::Normal_10},
                                                         {"KluczPlaski_12", WrenchState::Normal_12},
                                                         {"KluczPlaski_14", WrenchState::Normal_14},
                                                         {"KluczNasadowy_11", WrenchState::Socket_11},
                                                         {"KluczNasadowy_13", WrenchState::Socket_13},
                                                         {"KluczNasadowy_15", WrenchState::Socket_15},
                                                         {"KluczNasadowy_17", WrenchState::Socket_17},
                                                         {"KluczNasadowy_19", WrenchState::Socket_19},
                                                         {"KluczPlaski_06", WrenchState::None},
                                                         {"KluczPlaski_6 (Clone)", WrenchState::None},
                                                         {"Kolizja", WrenchState::None},
                                                         {"", WrenchState::None}};
    for (const auto& [name, wrench] : names) EXPECT_EQ(ToolScrew::WrenchOf(name), wrench) << name;
    // The picture's name pads the size to two digits: wrench KluczPlaski_6 has plate
    // KluczPlaski_06.
    EXPECT_EQ(ToolScrew::PlatePath(WrenchState::Normal_6), "Textures/Wrench/KluczPlaski_06");
    EXPECT_EQ(ToolScrew::PlatePath(WrenchState::Socket_19), "Textures/Wrench/KluczNasadowy_19");
    EXPECT_EQ(ToolScrew::PlatePath(WrenchState::Normal_Max), "");
    EXPECT_EQ(ToolScrew::PlatePath(WrenchState::None), "");
    EXPECT_FALSE(ToolScrew::IsSocket(WrenchState::Normal_14));
    // The dividing value itself falls on the socket side, yet has no plate, so a caller can't take
    // IsSocket as proof of a real wrench.
    EXPECT_TRUE(ToolScrew::IsSocket(WrenchState::Normal_Max));
    EXPECT_TRUE(ToolScrew::IsSocket(WrenchState::Socket_11));
}

struct StepCase {
    const char* name;
    // Both are offsets from the bolt's centre, not screen positions, with x to the right and y up.
    engine::Vector2 from, to;
    float degrees;
};

class TurnSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(TurnSteps, OnlyCounterClockwiseStepsCount) {
    EXPECT_NEAR(ToolScrew::CounterClockwiseDegrees(GetParam().from, GetParam().to), GetParam().degrees, 1e-3f);
}

// A clockwise step gives 0, not a negative angle, so turning back can't undo progress. A jump
// straight across the bolt counts as a full 180. From the centre there is no direction to measure,
// so that step gives 0. The last row shows that the angle counts, not the distance: 5.24 pixels at
// a radius of 300 is about 1 degree.
INSTANTIATE_TEST_SUITE_P(Rows, TurnSteps,
                         ::testing::Values(StepCase{"quarter_counter_clockwise", {100, 0}, {0, 100}, 90.0f},
                                           StepCase{"quarter_clockwise", {0, 100}, {100, 0}, 0.0f},
                                           StepCase{"no_move", {50, 50}, {50, 50}, 0.0f},
                                           StepCase{"across_the_bolt", {100, 0}, {-100, 0}, 180.0f},
                                           StepCase{"at_the_centre", {0, 0}, {0, 100}, 0.0f},
                                           StepCase{"small_step_far_out", {300, 0}, {300, 5.24f}, 1.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

// A cabinet as the set-up reads it: pivots and drawers by name under a turned
// holder, each drawer with its front and two wrenches.
class Cabinet : public ::testing::Test {
protected:
    // Builds the cabinet with or without its pivots, so that one test can see what the set-up
    // reports when they are missing. The camera is tagged as the main one because the cabinet
    // moves the view while it is open.
    void Make(bool pivots) {
        mWorld.BuildScene("Cabinet", [&](engine::Scene&) {
            engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->gameObject()->SetTag("MainCamera");
            GameObject* root = GameObject::Create("Narzedzia1");
            if (pivots) {
                GameObject::Create("Pivot", root->transform())->transform()->SetLocalPosition({0, 1, 1});
                GameObject::Create("Pivot1", root->transform())->transform()->SetLocalPosition({0, 1.5f, 1});
            }
            GameObject* holder = GameObject::Create("Szuflady", root->transform());
            for (const char* name : {"Szuflada1", "Szuflada2"}) {
                GameObject* drawer = GameObject::Create(name, holder->transform());
                // The closed x is 0.1 rather than 0, which tells a pull added to the closed
                // position from one that replaces it.
                drawer->transform()->SetLocalPosition({0.1f, 0.5f, 0.0f});
                GameObject::Create("Kolizja", drawer->transform())->AddComponent<engine::BoxCollider>();
                for (const char* wrench : {"KluczPlaski_6", "KluczPlaski_8"})
                    GameObject::Create(wrench, drawer->transform())->AddComponent<engine::BoxCollider>();
            }
            // Added last, when the pivots and drawers exist, because the set-up looks for them by
            // name.
            mToolbox = root->AddComponent<Toolbox>();
        });
    }
    static bool On(const engine::Transform* t) { return t->gameObject()->GetComponent<engine::Collider>()->Enabled(); }

    engine::World mWorld;
    Toolbox* mToolbox = nullptr;
};

TEST_F(Cabinet, TheSetUpLogsMissingPivotsAndSwitchesEveryColliderOff) {
    // The capture starts before Make, as the lines are written during the set-up.
    engine::LogCapture log;
    Make(false);
    EXPECT_TRUE(log.Contains("Toolbox pivot not found"));
    EXPECT_TRUE(log.Contains("Toolbox drawer[0] pivot not found"));
    EXPECT_TRUE(log.Contains("Toolbox drawer[1] pivot not found"));
    EXPECT_FALSE(mToolbox->Enabled());
    for (const auto& drawer : mToolbox->Drawers)
        for (const engine::Transform* child : drawer->Children()) EXPECT_FALSE(On(child)) << child->Name();
}

TEST_F(Cabinet, DrawersOpenAlongTheirParentsXOnlyOneAtATimeAndTheirWrenchesWithThem) {
    Make(true);
    mToolbox->Show();
    EXPECT_TRUE(On(mToolbox->DrawersCollider[0]) && On(mToolbox->DrawersCollider[1]));
    EXPECT_FALSE(On(mToolbox->Drawers[0]->Find("KluczPlaski_6")));
    mToolbox->SetDrawer(0);
    // SetDrawer sets the target at once; the drawer itself moves in the steps that follow. The
    // target is the closed x of 0.1 plus the pull, with y and z unchanged.
    EXPECT_EQ(mToolbox->mDrawersNewPosition[0], Vector3(0.1f + Toolbox::kPull, 0.5f, 0.0f));
    EXPECT_TRUE(On(mToolbox->Drawers[0]->Find("KluczPlaski_6")));
    EXPECT_TRUE(On(mToolbox->DrawersCollider[0])) << "its front still takes taps";
    // Opening the second drawer closes the first: its state clears and its wrenches stop taking
    // taps in the same call, before any frame has run.
    mToolbox->SetDrawer(1);
    EXPECT_FALSE(mToolbox->mDrawersState[0]);
    EXPECT_FALSE(On(mToolbox->Drawers[0]->Find("KluczPlaski_6")));
    EXPECT_TRUE(mToolbox->mDrawersState[1]);
    // Gliding: a tenth of the remaining way a 1/100 s frame at 10 a second.
    mWorld.Step(0.01f);
    EXPECT_NEAR(mToolbox->Drawers[1]->LocalPosition().x, 0.1f + Toolbox::kPull * 0.1f, 1e-4f);
    // The tutorial's hold stops drawers and camera.
    mToolbox->mCanUse = false;
    // Another 0.01 s passes with the gate closed, and x must be the same as after the first step.
    mWorld.Step(0.01f);
    EXPECT_NEAR(mToolbox->Drawers[1]->LocalPosition().x, 0.1f + Toolbox::kPull * 0.1f, 1e-4f);
    mToolbox->mCanUse = true;
    // A long frame lands at once: the fraction stops at 1.
    mWorld.Step(0.3f);
    EXPECT_NEAR(mToolbox->Drawers[1]->LocalPosition().x, 0.1f + Toolbox::kPull, 1e-4f);
    mToolbox->Hide();
    // Hide doesn't glide: no step runs between the call and this check, so the drawer must already
    // be back at its closed position.
    EXPECT_EQ(mToolbox->Drawers[1]->LocalPosition(), Vector3(0.1f, 0.5f, 0.0f)) << "closed at once";
    EXPECT_FALSE(On(mToolbox->DrawersCollider[1]));
    EXPECT_FALSE(mToolbox->Enabled());
}

}  // namespace
}  // namespace bhtest
