// Buildings, pieces and equipment as they stand in the workshop: what a new
// game places, how each kind follows its own stored grade, swaps and the
// pool, the second building, the equipment tiers at their markers.

#include "game/workshop/Building.h"

#include "tests/game/workshop/WorkshopFixture.h"

namespace bhtest {
namespace {

using game::Building;
using game::BuildingElement;
using game::BuildingPlacement;
using game::Career;
using game::Tool;
using Type = BuildingElementType;
using engine::Vector3;

// Tests that call Build run against a standing workshop. The ones that don't have only the career
// state made by SetUp, so they check stored choices and lists, not placed objects.
class Buildings : public WorkshopFixture {
protected:
    // Takes the building's number as the names and Career count it, from 1, so W(2) is
    // mBuildings[1]; at() throws on a number outside the list. The reference is to the live career
    // object, so what a test writes through it is what the placement reads.
    static Building& W(int n) { return *Career::mBuildings.at(static_cast<std::size_t>(n - 1)); }
    // Placed gives the children in the order they stand under the workshop. Sorting both sides
    // lets a test compare which pieces stand without fixing the order they were placed in.
    std::vector<std::string> Sorted() const {
        auto names = Placed();
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> SortedCopy(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(Buildings, ANewGamePlacesTheFirstGradeOfEverything) {
    Build();
    EXPECT_EQ(Sorted(), SortedCopy({"W1_Brama1", "W1_Podloga1", "W1_ScianaA1", "W1_ScianaB1", "W1_Sufit1", "W1_Szafy1",
                                    "W1_Wentylacja1", "W1_Detale1", "W1_Marker_poz", "Narzedzia1", "Wulkanizacja1"}));
    EXPECT_EQ(WorkshopOf()->mBuilding, &W(1));
    // mSelected counts from 0 while mWorkshopSet counts from 1, so the first building is 0 here.
    EXPECT_EQ(Building::mSelected, 0);
    for (const std::string& name : Placed()) {
        const engine::Transform* piece = PlacedNamed(name)->transform();
        EXPECT_EQ(piece->LocalScale(), Vector3(1.0f)) << name;
        // rfind with position 0 matches only at the start of the name, so this picks the
        // building's own pieces. The equipment is left out because it is moved to its markers and
        // need not stand at the origin.
        if (name.rfind("W1_", 0) == 0) {
            EXPECT_EQ(piece->LocalPosition(), Vector3(0.0f)) << name;
        }
    }
}

// The three kinds get different grades (3, 2 and 1), so a grade saved or loaded under the wrong
// kind would show.
TEST_F(Buildings, EachKindOfTheSecondBuildingComesBackInItsOwnGrade) {
    Build();
    W(2).mBought = true;
    for (auto& list : {&W(2).mCeiling, &W(2).mCabinets, &W(2).mFloor})
        for (auto& element : *list) element->mBought = true;
    Career::mWorkshopSet = 2;
    Career::mCeilingSetW2 = 3;
    Career::mCabinetsSetW2 = 2;
    Career::mFloorSetW2 = 1;
    ASSERT_TRUE(Career::Save());

    // A restart: the stored grades come back from the file.
    Career::mWorkshopSet = 1;
    // Overwritten in memory after the save, so the 3 and 2 expected below can only come from the
    // file.
    Career::mCeilingSetW2 = Career::mCabinetsSetW2 = 1;
    Career::Load();
    EXPECT_EQ(Career::mWorkshopSet, 2);
    EXPECT_EQ(Career::mCeilingSetW2, 3);
    EXPECT_EQ(Career::mCabinetsSetW2, 2);
    BuildingPlacement::Create();
    EXPECT_NE(PlacedNamed("W2_Sufit3"), nullptr);
    EXPECT_NE(PlacedNamed("W2_Szafy2"), nullptr);
    EXPECT_NE(PlacedNamed("W2_Podloga1"), nullptr);
    // Checked again after Create, because placing a piece also writes its grade to Career, and a
    // rebuild must not change the stored choice.
    EXPECT_EQ(Career::mCeilingSetW2, 3);
    EXPECT_EQ(Career::mCabinetsSetW2, 2);
    EXPECT_EQ(Career::mDoorSetW1, 1);
    // Still eleven: eight pieces (the wall counts as two), the marker and two machines, with
    // nothing of the first building left among them.
    EXPECT_EQ(Placed().size(), 11u);
}

// Compares pointers, not names: a new door of the same grade would have the same name but would
// not be the object that stood there.
TEST_F(Buildings, TheSameGradeReplacedIsTheSameObject) {
    Build();
    engine::GameObject* door = PlacedNamed("W1_Brama1");
    ASSERT_NE(door, nullptr);
    BuildingPlacement::SetElement(Type::Door, 1);
    EXPECT_EQ(PlacedNamed("W1_Brama1"), door);
    // Up a grade and back: the first grade comes out of the pool.
    BuildingPlacement::SetElement(Type::Door, 2);
    EXPECT_EQ(PlacedNamed("W1_Brama1"), nullptr);
    BuildingPlacement::SetElement(Type::Door, 1);
    EXPECT_EQ(PlacedNamed("W1_Brama1"), door);
    EXPECT_EQ(Placed().size(), 11u);
}

// A wall is one kind with one stored grade but two objects, A and B, so a single SetElement call
// has to swap both.
TEST_F(Buildings, BothWallsSwap) {
    Build();
    engine::GameObject* oldA = PlacedNamed("W1_ScianaA1");
    BuildingPlacement::SetElement(Type::Wall, 3);
    EXPECT_EQ(Career::mWallSetW1, 3);
    EXPECT_NE(PlacedNamed("W1_ScianaA3"), nullptr);
    EXPECT_NE(PlacedNamed("W1_ScianaB3"), nullptr);
    EXPECT_EQ(PlacedNamed("W1_ScianaA1"), nullptr);
    EXPECT_EQ(PlacedNamed("W1_ScianaB1"), nullptr);
    EXPECT_EQ(oldA->transform()->Parent(), engine::GameObject::Find("Pool")->transform());
    EXPECT_FALSE(oldA->ActiveSelf());
    EXPECT_EQ(Placed().size(), 11u);
}

TEST_F(Buildings, SwitchingBuildingsPoolsTheOtherOnesPiecesAndKeepsTheTiers) {
    Build();
    BuildingPlacement::SetTool(ToolType::Toolbox, 3);
    BuildingPlacement::SetTool(ToolType::Vulcanization, 2);
    // Kept by pointer before the switch, since PlacedNamed looks only under the workshop and can't
    // find the floor once it is in the pool.
    engine::GameObject* w1Floor = PlacedNamed("W1_Podloga1");
    W(2).mBought = true;
    Building::SetSelected(&W(2));
    BuildingPlacement::Create();
    EXPECT_EQ(Sorted(), SortedCopy({"W2_Brama1", "W2_Podloga1", "W2_ScianaA1", "W2_ScianaB1", "W2_Sufit1", "W2_Szafy1",
                                    "W2_Wentylacja1", "W2_Detale1", "W2_Marker_poz", "Narzedzia3", "Wulkanizacja2"}));
    EXPECT_EQ(Career::mWorkshopSet, 2);
    EXPECT_EQ(WorkshopOf()->mBuilding, &W(2));
    EXPECT_EQ(w1Floor->transform()->Parent(), engine::GameObject::Find("Pool")->transform());
    // The equipment stands at the second building's own places.
    EXPECT_EQ(PlacedNamed("Narzedzia3")->transform()->Position(), WorkshopOf()->mToolsMarker->Position());
    // Ties the marker to the place the content gives for the second hall. With the line above,
    // this puts the cabinet there too.
    EXPECT_EQ(WorkshopOf()->mToolsMarker->Position(), content::workshop::HallOf(2).tools);
}

TEST_F(Buildings, ATierSwapLeavesOneCabinetAtItsMarker) {
    Build();
    // Goes up, down and up again, so tier 3 is asked for a second time after its cabinet has
    // already been taken away once.
    for (int tier : {2, 3, 1, 3}) {
        BuildingPlacement::SetTool(ToolType::Toolbox, tier);
        int cabinets = 0;
        // Adds 1 for each name that matches. Placed lists direct children only, so a
        // "Narzedzia_poz" inside the marker piece is not counted.
        for (const std::string& name : Placed()) cabinets += name.find("Narzedzia") != std::string::npos;
        EXPECT_EQ(cabinets, 1) << "tier " << tier;
        engine::GameObject* cabinet = WorkshopOf()->ToolActive(ToolType::Toolbox);
        ASSERT_NE(cabinet, nullptr);
        EXPECT_EQ(cabinet->Name(), "Narzedzia" + std::to_string(tier));
        const engine::Transform* marker = WorkshopOf()->mToolsMarker.Get();
        EXPECT_EQ(cabinet->transform()->Position(), marker->Position());
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
        // the absolute value accepts both.
        EXPECT_NEAR(std::fabs(glm::dot(cabinet->transform()->Rotation(), marker->Rotation())), 1.0f, 1e-5f);
        EXPECT_EQ(Career::mToolboxSet, tier);
    }
}

TEST_F(Buildings, SetToolOfAnotherTypeChangesNothing) {
    Build();
    const auto before = Placed();
    // Tier 2 differs from the stored 1, so a call that wrongly fell through to either machine
    // would show below.
    for (ToolType type : {ToolType::None, ToolType::Count}) BuildingPlacement::SetTool(type, 2);
    EXPECT_EQ(Placed(), before);
    EXPECT_EQ(Career::mToolboxSet, 1);
    EXPECT_EQ(Career::mVulcanizationSet, 1);
}

struct AvailableCase {
    const char* name;
    int building;
    int level;
    std::vector<std::string> codes;
};

class ElementsAvailable : public Buildings, public ::testing::WithParamInterface<AvailableCase> {};

TEST_P(ElementsAvailable, AreThePiecesOfExactlyThePlayersLevel) {
    const AvailableCase& c = GetParam();
    game::Player::mLevel = c.level;
    // Something left from an earlier call is cleared first.
    Building::mAvailable.push_back(W(2).mDoor[2].get());
    // The result is a reference to the shared Building::mAvailable, which the next call refills.
    // The codes are therefore copied out before the second call below, whose size shows that the
    // list does not grow.
    const auto& list = W(c.building).GetElementsAvailable();
    std::vector<std::string> codes;
    for (const BuildingElement* e : list) codes.push_back(e->mData->mCode);
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(&list, &Building::mAvailable);
    EXPECT_EQ(W(c.building).GetElementsAvailable().size(), c.codes.size());
}

// The rows show that the level must match exactly: at level 4 the level 3 pieces W1E2 and W1E5 are
// gone, and level 10 gives pieces only for the second building.
INSTANTIATE_TEST_SUITE_P(Workshop, ElementsAvailable,
                         ::testing::Values(AvailableCase{"FirstAtLevel3", 1, 3, {"W1E2", "W1E5"}},
                                           AvailableCase{"FirstAtLevel4", 1, 4, {"W1E11", "W1E14"}},
                                           AvailableCase{"FirstAtLevel10", 1, 10, {}},
                                           AvailableCase{"SecondAtLevel10", 2, 10, {"W2E2", "W2E5"}},
                                           AvailableCase{"SecondAtLevel3", 2, 3, {}}),
                         [](const ::testing::TestParamInfo<AvailableCase>& row) {
                             // Becomes the last part of the test's name, so each row needs a
                             // unique name made of letters, digits or underscores.
                             return std::string(row.param.name);
                         });

TEST_F(Buildings, TheSelectedGradeOfEachKind) {
    Career::mWorkshopSet = 2;
    Career::mDoorSetW2 = 3;
    Career::mVentilationSetW2 = 2;
    // The first building's door differs on purpose: reading it by mistake would give 1 instead of
    // 2.
    Career::mDoorSetW1 = 2;
    const std::pair<Type, int> rows[] = {{Type::Door, 2},     {Type::Floor, 0},    {Type::Wall, 0},
                                         {Type::Ceiling, 0},  {Type::Cabinets, 0}, {Type::Ventilation, 1},
                                         {Type::Details, -1}, {Type::None, -1},    {Type::Count, -1}};
    // Stored grades count from 1 and the result from 0, so door grade 3 gives 2 and an untouched
    // kind gives 0. Kinds without a stored grade give -1.
    for (const auto& [type, grade] : rows)
        EXPECT_EQ(BuildingElement::GetSelectedGroupElement(type), grade) << static_cast<int>(type);
}

TEST_F(Buildings, SelectingAnElementStoresItsGradeForTheCurrentBuilding) {
    Career::mWorkshopSet = 2;
    // Index 2 is the third grade, stored as 3.
    BuildingElement::SetSelected(W(2).mCabinets[2].get());
    EXPECT_EQ(Career::mCabinetsSetW2, 3);
    EXPECT_EQ(Career::mCabinetsSetW1, 1);
}

TEST_F(Buildings, MissingContentIsLoggedAndPlacesNothing) {
    Build();
    engine::LogCapture capture;
    engine::Resources::Unregister("workshops/w1/w1_sufit2");
    engine::Resources::Unregister("workshops/w1/w1_marker_poz");
    BuildingPlacement::SetElement(Type::Ceiling, 2);
    EXPECT_TRUE(capture.Contains("Can't find workshop piece: W1_Sufit2"));
    // The old ceiling is taken down even though the new one can't be found, and the grade is
    // stored all the same.
    EXPECT_EQ(WorkshopOf()->ElementActive(Type::Ceiling), nullptr);
    EXPECT_EQ(Career::mCeilingSetW1, 2);
    // Has to run before SetTool: with the marker's model gone it clears mToolsMarker, which leaves
    // the cabinet no place to stand.
    BuildingPlacement::SetMarkers();
    EXPECT_EQ(WorkshopOf()->MarkerActive(), nullptr);
    EXPECT_FALSE(WorkshopOf()->mToolsMarker);
    BuildingPlacement::SetTool(ToolType::Toolbox, 2);
    EXPECT_TRUE(capture.Contains("No marker to stand Narzedzia2 at"));
    EXPECT_EQ(WorkshopOf()->ToolActive(ToolType::Toolbox), nullptr);
}

// A rebuild with the first cabinet's model gone and a marker piece that
// lacks the tyre machine's place: both are logged, neither machine stands,
// and the rest of the building does.
TEST_F(Buildings, AMissingEquipmentModelOrMarkerPlaceIsLoggedAndPlacesNothing) {
    // Both changes come before Build, whose career load does the placing. The cabinet then has a
    // place but no model, and the tyre machine a model but no place, so each failure is seen
    // separately.
    auto& tools = game::Content::mTools;
    tools.erase(std::remove_if(tools.begin(), tools.end(), [](const auto& p) { return p->Name() == "Narzedzia1"; }),
                tools.end());
    engine::Resources::Register("workshops/w1/w1_marker_poz", std::make_shared<engine::Prefab>([] {
                                    engine::GameObject* marker = engine::GameObject::Create("W1_Marker_poz");
                                    engine::GameObject::Create("Narzedzia_poz", marker->transform());
                                    return marker;
                                }));
    engine::LogCapture capture;
    Build();
    EXPECT_TRUE(capture.Contains("Not found workshop tool: Narzedzia1"));
    EXPECT_TRUE(capture.Contains("Workshop marker \"W1_Marker_poz\" has no \"Wulkanizacja_poz\""));
    EXPECT_TRUE(capture.Contains("No marker to stand Wulkanizacja1 at"));
    EXPECT_EQ(WorkshopOf()->ToolActive(ToolType::Toolbox), nullptr);
    EXPECT_EQ(WorkshopOf()->ToolActive(ToolType::Vulcanization), nullptr);
    EXPECT_EQ(Sorted(), SortedCopy({"W1_Brama1", "W1_Podloga1", "W1_ScianaA1", "W1_ScianaB1", "W1_Sufit1", "W1_Szafy1",
                                    "W1_Wentylacja1", "W1_Detale1", "W1_Marker_poz"}));
    // The tiers stay as stored.
    EXPECT_EQ(Career::mToolboxSet, 1);
    EXPECT_EQ(Career::mVulcanizationSet, 1);
}

// Build is not called, so there is no workshop to place anything in. The building choice still
// reaches mSelected (2 becomes index 1), but SetTool leaves the stored tier at 1.
TEST_F(Buildings, WithoutAWorkshopTheRebuildOnlyStoresTheChoices) {
    engine::LogCapture capture;
    Career::mWorkshopSet = 2;
    Career::mBuildings[1]->mBought = true;
    BuildingPlacement::Create();
    EXPECT_EQ(Building::mSelected, 1);
    EXPECT_TRUE(capture.Contains("Can't find the workshop"));
    BuildingPlacement::SetTool(ToolType::Toolbox, 2);
    EXPECT_EQ(Career::mToolboxSet, 1);
}

}  // namespace
}  // namespace bhtest
