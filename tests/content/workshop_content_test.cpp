// Every workshop piece and equipment model as the game loads it: by its
// path, with its placed name on the root, the marker children, names that
// the workshop's word search cannot confuse, outward solids, a size the
// software renderer keeps up with; and after a rebuild the
// workshop holds exactly the eleven pieces, each found by its lookup, and
// the repair bench.

#include <gtest/gtest.h>

#include "content/mesh/Check.h"
#include "content/workshop/Workshop.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/core/Content.h"
#include "game/workshop/Building.h"
#include "tests/game/workshop/WorkshopFixture.h"

namespace bhtest {
namespace {

using game::Building;
using game::BuildingPlacement;

// Every placed name the building placement can form, with its kind.
struct PieceName {
    // 1 or 2 for pieces of a building; the word test below uses 0 for equipment, which belongs to
    // neither.
    int building;
    std::string name;
    // None stands for the marker, and the word test uses Count for equipment, as a kind that no
    // piece has.
    BuildingElementType type;
};
// Walks both buildings, each kind and its grades, then adds the building's marker. Details have a
// single grade and the other kinds three. PlacedNames returns a list because one kind can stand as
// several pieces, as the wall does.
std::vector<PieceName> AllPlacedNames() {
    std::vector<PieceName> all;
    for (int building : {1, 2}) {
        for (BuildingElementType type : kBuildingElementTypes)
            for (int grade = 1; grade <= (type == BuildingElementType::Details ? 1 : 3); ++grade)
                for (const std::string& name : Building::PlacedNames(building, type, grade))
                    all.push_back({building, name, type});
        all.push_back({building, Building::MarkerName(building), BuildingElementType::None});
    }
    return all;
}

// Counts the whole model, with inactive children included by the true argument. Filters without a
// mesh are skipped, and every three indices make one triangle.
std::size_t Triangles(const engine::GameObject* root) {
    std::size_t n = 0;
    for (const auto* filter : root->GetComponentsInChildren<engine::MeshFilter>(true))
        if (filter->SharedMesh())
            for (const auto& sub : filter->SharedMesh()->submeshes) n += sub.size() / 3;
    return n;
}

class WorkshopContent : public WorkshopFixture {};

TEST_F(WorkshopContent, EveryPlacedNameLoadsWithThatRootName) {
    const auto all = AllPlacedNames();
    // For each building: six kinds of three grades make 18, the second wall piece adds 3, and the
    // details and the marker one each, 23 in all. A new kind or grade changes this number.
    ASSERT_EQ(all.size(), 2u * 23u);
    for (const PieceName& p : all) {
        const auto prefab = game::Content::GetBuildingElement(p.building, p.name);
        ASSERT_TRUE(prefab) << p.name;
        const engine::GameObject* root = prefab->Root();
        ASSERT_NE(root, nullptr) << p.name;
        EXPECT_EQ(root->Name(), p.name);
        EXPECT_EQ(root->transform()->LocalPosition(), engine::Vector3(0.0f)) << p.name;
        // The largest piece of the busiest view stays light for a software rasteriser.
        EXPECT_LT(Triangles(root), 12000u) << p.name;
    }
}

TEST_F(WorkshopContent, NoNameHoldsAnotherKindsWord) {
    // Each word with the one kind whose names may hold it.
    const std::vector<std::pair<std::string_view, BuildingElementType>> words = {
        {"Brama", BuildingElementType::Door},     {"Podloga", BuildingElementType::Floor},
        {"Sciana", BuildingElementType::Wall},    {"Sufit", BuildingElementType::Ceiling},
        {"Szafy", BuildingElementType::Cabinets}, {"Wentylacja", BuildingElementType::Ventilation},
        {"Detale", BuildingElementType::Details}, {"Marker", BuildingElementType::None}};
    auto names = AllPlacedNames();
    // The equipment names join the list as kind Count. No word in the table has that kind, so all
    // eight must be absent from them.
    for (const char* tool :
         {"Narzedzia1", "Narzedzia2", "Narzedzia3", "Wulkanizacja1", "Wulkanizacja2", "Wulkanizacja3"})
        names.push_back({0, tool, BuildingElementType::Count});
    for (const PieceName& p : names) {
        // The comparison works both ways: a name must hold its own kind's word and none of the
        // others. A floor name has to contain "Podloga" and fails if "Sciana" turns up in it as
        // well.
        for (const auto& [word, type] : words)
            EXPECT_EQ(p.name.find(word) != std::string::npos, type == p.type) << p.name << " / " << word;
        // The same rule for the two equipment words, which have no row in the table: equipment
        // must hold one of them, and a building piece or marker neither.
        const bool tool = p.type == BuildingElementType::Count;
        EXPECT_EQ(p.name.find("Narzedzia") != std::string::npos || p.name.find("Wulkanizacja") != std::string::npos,
                  tool)
            << p.name;
    }
}

TEST_F(WorkshopContent, MarkersHoldBothPlacesAndTheSixEquipmentModelsLoad) {
    for (int building : {1, 2}) {
        const auto marker = game::Content::GetBuildingElement(building, Building::MarkerName(building));
        ASSERT_TRUE(marker);
        for (const char* child : {"Narzedzia_poz", "Wulkanizacja_poz"})
            EXPECT_NE(marker->Root()->transform()->Find(child), nullptr) << building << " " << child;
    }
    for (ToolType type : kToolTypes)
        for (int tier = 1; tier <= 3; ++tier) {
            const std::string name = Building::ToolName(type, tier);
            const auto model = game::Content::GetTool(name);
            ASSERT_TRUE(model) << name;
            EXPECT_EQ(model->Root()->Name(), name);
            // A lower bound, so that a model which loads with the right name but next to no
            // geometry is noticed.
            EXPECT_GT(Triangles(model->Root()), 100u) << name;
        }
}

TEST_F(WorkshopContent, EquipmentSolidsFaceOut) {
    for (ToolType type : kToolTypes)
        for (int tier = 1; tier <= 3; ++tier) {
            const auto model = game::Content::GetTool(Building::ToolName(type, tier));
            for (const auto* filter : model->Root()->GetComponentsInChildren<engine::MeshFilter>(true)) {
                // Solids face out; a flat board (the tool wall's pegboard) is a surface.
                const content::mesh::MeshReport report = content::mesh::Inspect(*filter->SharedMesh());
                EXPECT_EQ(report.degenerate, 0u) << model->Root()->Name();
                // Without open edges the mesh is closed, and only then does the sign of its volume
                // tell which way the faces point: positive means outward. The degenerate check
                // above applies to open surfaces too.
                if (report.openEdges == 0) {
                    EXPECT_GT(report.volume, 0.0f) << model->Root()->Name();
                }
            }
        }
}

TEST_F(WorkshopContent, AfterARebuildEachOfTheElevenPiecesIsFoundByItsLookup) {
    Build();
    for (int building : {1, 2}) {
        game::Career::mBuildings[1]->mBought = true;
        game::Career::mWorkshopSet = building;
        // The second turn rebuilds over the first hall's pieces. No frame is stepped before the
        // children are counted, so the old pieces must be gone by the time Create returns.
        BuildingPlacement::Create();
        // Ten lookups: seven kinds, the marker and two types of equipment. The eleventh piece, the
        // second wall, has no lookup of its own.
        std::vector<const engine::GameObject*> found;
        for (BuildingElementType type : kBuildingElementTypes) found.push_back(WorkshopOf()->ElementActive(type));
        found.push_back(WorkshopOf()->MarkerActive());
        for (ToolType type : kToolTypes) found.push_back(WorkshopOf()->ToolActive(type));
        // The second wall piece stands right after the first.
        const engine::GameObject* wall = WorkshopOf()->ElementActive(BuildingElementType::Wall);
        ASSERT_NE(wall, nullptr);
        // The eleven and the repair bench, which no lookup may take for a piece.
        const auto& children = WorkshopOf()->transform()->Children();
        // The count comes first because the loop below only shows that the children present are
        // known ones.
        ASSERT_EQ(children.size(), 12u);
        for (const engine::Transform* child : children) {
            if (child->Name() == "RepairBench") {
                EXPECT_EQ(std::find(found.begin(), found.end(), child->gameObject()), found.end());
                continue;
            }
            const bool known = std::find(found.begin(), found.end(), child->gameObject()) != found.end();
            // Lets through the one piece without a lookup. Of the twelve children, the bench and
            // this one leave ten for the ten lookups, so two lookups giving the same object would
            // leave another child unknown.
            const bool secondWall = child->Name().find("ScianaB") != std::string::npos;
            EXPECT_TRUE(known || secondWall) << child->Name();
        }
        // A lookup that found nothing matches no child and would go unnoticed in the loop, so
        // nulls are counted separately.
        EXPECT_EQ(std::count(found.begin(), found.end(), nullptr), 0);
    }
}

TEST_F(WorkshopContent, TheRepairBenchHoldsNoPieceWordAndStandsInEachHallsCorner) {
    Build();
    // Fetched once and used again after each rebuild below, which relies on the rebuilds leaving
    // the bench standing.
    const engine::Transform* bench = WorkshopOf()->transform()->Find("RepairBench");
    ASSERT_NE(bench, nullptr);
    // A stack of transforms still to visit. It starts with the bench itself and takes in the
    // children of each one visited, so names at any depth are checked.
    std::vector<const engine::Transform*> open{bench};
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        // The bench shares its parent with the pieces, so a piece's word in one of its names could
        // confuse a search by word. "W1" and "W2" are barred along with the kinds.
        for (std::string_view word : {"Brama", "Podloga", "Sciana", "Sufit", "Szafy", "Wentylacja", "Detale", "Marker",
                                      "Narzedzia", "Wulkanizacja", "W1", "W2"})
            EXPECT_EQ(t->Name().find(word), std::string::npos) << t->Name() << " / " << word;
        for (const engine::Transform* child : t->Children()) open.push_back(child);
    }
    for (const char* child : {"CameraPivot", "Parts", "Smoke"}) EXPECT_NE(bench->Find(child), nullptr) << child;
    // In the -x, -z corner of whichever hall stands, clear of its walls.
    for (int building : {1, 2}) {
        game::Career::mBuildings[1]->mBought = true;
        game::Career::mWorkshopSet = building;
        BuildingPlacement::Create();
        mWorld->Step(kFrame);
        const content::workshop::Hall& hall = content::workshop::HallOf(building);
        const engine::Vector3 at = bench->Position();
        // The bench must lie beyond 60 % of the half width and depth, yet keep 0.8 in x and 0.35
        // in z from the hall's edge. With a halfX of 5, x has to be between -4.2 and -3.
        EXPECT_LT(at.x, -hall.halfX * 0.6f) << building;
        EXPECT_LT(at.z, -hall.halfZ * 0.6f) << building;
        EXPECT_GT(at.x - 0.8f, -hall.halfX) << building;
        EXPECT_GT(at.z - 0.35f, -hall.halfZ) << building;
    }
}

}  // namespace
}  // namespace bhtest
