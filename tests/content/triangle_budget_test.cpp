// The views' triangle budgets, counted headless as the renderer draws them:
// each building at each grade with its equipment, and every car model in
// the car view, whole and with each of its groups open. The workshop draws
// none of the faces its overview circle cannot see.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/mesh/TriangleBudgets.h"
#include "content/mesh/Visibility.h"
#include "engine/render/FrameList.h"
#include "engine/render/RenderScene.h"
#include "tests/game/workshop/WorkshopFixture.h"

namespace bhtest {
namespace {

// One row of the parameter table. The name becomes the end of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct Hall {
    const char* name;
    int building;
    int grade;
};
// GoogleTest finds this by argument lookup and prints the row's name in failures instead of the
// struct's raw bytes.
void PrintTo(const Hall& hall, std::ostream* os) { *os << hall.name; }

class Budgets : public WorkshopFixture {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already set when the
    // set-up and the test body run.
    Budgets() { mRealCars = true; }

    void Stand(int building, int grade) {
        Build(false);
        Furnish(building, grade);
        mWorld->StepFrames(3);
    }
    engine::DrawCounts Drawn() {
        // A new list for each call, so the counts belong to the scene as it stands now and do not
        // add up over several calls. The platform's current quality level is part of what is
        // counted.
        engine::FrameList frame;
        frame.Collect(*mWorld, engine::Platform::QualityLevel());
        return frame.Counts();
    }
};

class WorkshopBudget : public Budgets, public ::testing::WithParamInterface<Hall> {};

TEST_P(WorkshopBudget, TheBuildingAndItsEquipmentKeepTheirShareOfTheOverview) {
    Stand(GetParam().building, GetParam().grade);
    const engine::DrawCounts drawn = Drawn();
    // An empty scene would meet any budget, so something has to be drawn for the next check to
    // mean anything.
    EXPECT_GT(drawn.triangles, 0);
    EXPECT_LE(drawn.triangles, content::kWorkshopTriangles) << drawn.drawCalls << " draw calls";
    RecordProperty("triangles", static_cast<int>(drawn.triangles));

    // Every face the building's pieces draw can be seen from the overview's
    // circle: they stand where they were modelled. (The equipment keeps what
    // either building's circle sees from its marker.)
    const content::mesh::EyeRing eyes = content::workshop::OverviewEyes();
    int unseen = 0;
    for (const engine::MeshRenderer* renderer : engine::RenderScene::Renderers()) {
        // Keeps active renderers whose parent is a piece directly under "Workshop". A piece is
        // known by an underscore as its third character: "RepairBench" has a "p" there and is
        // skipped. The length is tested first, so the index stays inside the name.
        const engine::Transform* piece = renderer->transform()->Parent();
        if (!renderer->gameObject()->ActiveInHierarchy() || piece == nullptr || piece->Parent() == nullptr ||
            piece->Parent()->Name() != "Workshop" || piece->Name().size() < 3 || piece->Name()[2] != '_')
            continue;
        const engine::Mesh* mesh = renderer->GetMesh();
        const engine::Matrix4x4& place = renderer->transform()->LocalToWorldMatrix();
        // The fourth component of 1 lets the matrix's translation take effect, which puts the
        // corner in world space where the piece really stands.
        const auto at = [&](std::uint32_t i) { return engine::Vector3(place * engine::Vector4(mesh->vertices[i], 1)); };
        // Each submesh is a list of vertex indices, three to a triangle. SeenFrom is given only
        // the eyes and the three corners, so a face hidden behind another piece is not counted as
        // unseen by this test.
        for (const auto& sub : mesh->submeshes)
            for (std::size_t i = 0; i + 2 < sub.size(); i += 3)
                unseen += content::mesh::SeenFrom(eyes, at(sub[i]), at(sub[i + 1]), at(sub[i + 2])) ? 0 : 1;
    }
    EXPECT_EQ(unseen, 0);
}

INSTANTIATE_TEST_SUITE_P(Halls, WorkshopBudget,
                         ::testing::Values(Hall{"w1_grade1", 1, 1}, Hall{"w1_grade2", 1, 2}, Hall{"w1_grade3", 1, 3},
                                           Hall{"w2_grade1", 2, 1}, Hall{"w2_grade2", 2, 2}, Hall{"w2_grade3", 2, 3}),
                         [](const ::testing::TestParamInfo<Hall>& row) { return std::string(row.param.name); });

class CarViewBudget : public Budgets, public ::testing::WithParamInterface<CarState> {};

TEST_P(CarViewBudget, TheWholeCarAndEachOfItsGroupsKeepTheBudget) {
    Stand(2, 3);
    game::Car* car = BringCar(GetParam());
    ASSERT_NE(car, nullptr);
    mWorld->StepFrames(3);
    // Only recorded, not checked: this is the car standing in the hall before the service starts.
    RecordProperty("overview", static_cast<int>(Drawn().triangles));
    WorkshopOf()->OrderStart();
    mWorld->StepFrames(3);
    // Taken after OrderStart and three frames. It is also the mark that each opened group is
    // compared with below.
    const engine::DrawCounts whole = Drawn();
    EXPECT_LE(whole.triangles, content::kCarViewTriangles) << "the whole car";
    RecordProperty("whole", static_cast<int>(whole.triangles));
    // The children are copied into a vector of their own, so the loop does not depend on the
    // body's list staying unchanged while groups open and close.
    std::vector<engine::Transform*> groups = car->mBody->transform()->Children();
    ASSERT_FALSE(groups.empty());
    for (engine::Transform* group : groups) {
        // Each turn goes back to the whole body first, so every group is opened from the same
        // state and not from the one before it.
        car->ShowBody();
        mWorld->StepFrames(2);
        // A group that cannot be selected is passed over without a measurement.
        if (!car->SelectGroup(group)) continue;
        mWorld->StepFrames(2);
        const engine::DrawCounts open = Drawn();
        EXPECT_LE(open.triangles, content::kCarViewTriangles) << "with " << group->Name() << " open";
        // Stricter than the budget: opening a group must draw less than the whole car. A selection
        // that reports success but leaves the whole car drawn would keep the budget and still fail
        // here.
        EXPECT_LT(open.triangles, whole.triangles) << "with " << group->Name() << " open";
    }
}

INSTANTIATE_TEST_SUITE_P(Cars, CarViewBudget,
                         ::testing::Values(CarState::Car_1, CarState::Car_2, CarState::Car_3, CarState::Car_4,
                                           CarState::Car_5, CarState::Car_6, CarState::Car_7),
                         [](const ::testing::TestParamInfo<CarState>& row) {
                             return std::string(ToString(row.param));
                         });

}  // namespace
}  // namespace bhtest
