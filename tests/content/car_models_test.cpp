// Every car model as the game loads it: built from its prefab, its rows'
// parts where the game looks for them, collision objects the car views can
// act on, rays from outside landing on the part they aim at, clean meshes
// and the triangle budget.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "content/cars/CarModels.h"
#include "content/cars/CarProportions.h"
#include "content/cars/Layout.h"
#include "content/cars/Materials.h"
#include "content/mesh/Check.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Tags.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/workshop/Car.h"
#include "game/workshop/Door.h"
#include "game/workshop/Unit.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Loads one car model per test case into its own world and compares three descriptions of it: the
// data rows, the layout and the built scene objects. The fixture registers the cars before it
// loads the prefab, and clears the resources after each test. Tests go from a row to its object
// with Placed, UnitNamed and Collider, and from a ray to an object with FirstHit. The material
// test at the end has no fixture, so it registers and clears for itself. The budget here is
// compared with the meshes of objects that carry no collider.
constexpr std::size_t kTriangleBudget = 60000;

// Takes the sign from the first character and the axis from the last: "X" gives {1, 0, 0}, "-Y"
// gives {0, -1, 0}. Whatever does not end in a capital X or Y counts as Z. The string must not be
// empty, since back() needs a character.
Vector3 Axis(const std::string& dir) {
    const float sign = dir[0] == '-' ? -1.0f : 1.0f;
    switch (dir.back()) {
        case 'X':
            return {sign, 0, 0};
        case 'Y':
            return {0, sign, 0};
        default:
            return {0, 0, sign};
    }
}

std::string Lower(std::string s) {
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Depth first, with the object itself before its children. The callback cannot end the walk early,
// so callers that want one object have to remember what they found.
void Walk(GameObject* go, const std::function<void(GameObject&)>& f) {
    f(*go);
    for (engine::Transform* t : go->transform()->Children()) Walk(t->gameObject(), f);
}

// The parameter is the number of a CarState. root and car are plain pointers to objects in world,
// so they are good only as long as the fixture is.
class CarModel : public ::testing::TestWithParam<int> {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests use root and car without
    // checking them again.
    void SetUp() override {
        model = static_cast<CarState>(GetParam());
        CarData::Init();
        content::cars::RegisterCars();
        data = CarData::Get(model);
        // root is set inside the callback and read straight after, so the checks below count on
        // BuildScene having run it before returning.
        world.BuildScene("s", [&](engine::Scene&) {
            root = engine::Instantiate(
                engine::Resources::Load<engine::Prefab>("Prefabs/Cars/" + std::string(ToString(model))));
        });
        ASSERT_NE(root, nullptr);
        root->SetName(std::string(ToString(model)));
        car = root->GetComponent<game::Car>();
        ASSERT_NE(car, nullptr);
        layout = content::cars::MakeLayout(model);
    }
    void TearDown() override { engine::Resources::Clear(); }

    // Rows whose group this model's layout places (the body's, and the
    // mechanics' once their layouts are in).
    bool Placed(const UnitData& row) const {
        // Groups starting with K keep two characters and the others one, so "K1" stays "K1" while
        // "D1" is looked up as "D".
        const std::string group = row.mGroup.substr(0, row.mGroup[0] == 'K' ? 2 : 1);
        // A group the layout knows but gives no children counts as not placed, so its rows are
        // skipped rather than failed.
        return layout.FindGroup(group) != nullptr && !layout.FindGroup(group)->children.empty();
    }
    // Matches the name of the unit's object, skips null references and returns the first match, or
    // null if there is none.
    game::Unit* UnitNamed(const std::string& name) const {
        for (const auto& u : car->mUnits)
            if (u.Get() != nullptr && u.Get()->gameObject()->Name() == name) return u.Get();
        return nullptr;
    }
    GameObject* Collider(const std::string& name) const {
        GameObject* found = nullptr;
        Walk(root, [&](GameObject& go) {
            // The name alone is not enough, as an object without a MeshCollider may share it. The
            // null test keeps the first match, because the walk goes on after it.
            if (found == nullptr && go.Name() == name && go.GetComponent<engine::MeshCollider>() != nullptr)
                found = &go;
        });
        return found;
    }
    // The first collider a ray from outside meets.
    GameObject* FirstHit(const Vector3& from, const Vector3& to) const {
        engine::RaycastHit hit;
        // The second point only gives the direction. No distance limit is passed, so the ray is
        // not told to stop there.
        if (!engine::Physics::Raycast(engine::Ray(from, to - from), hit)) return nullptr;
        return hit.transform != nullptr ? hit.transform->gameObject() : nullptr;
    }

    CarState model = CarState::None;
    const CarData* data = nullptr;
    engine::World world;
    GameObject* root = nullptr;
    game::Car* car = nullptr;
    content::cars::CarLayout layout;
};

TEST_P(CarModel, EveryPlacedRowIsAPartUnderItsGroupWithACollider) {
    std::size_t placed = 0;
    for (const UnitData& row : data->mUnits) {
        // Rows marked Part are variants without a unit of their own on the car. They are left to
        // the loop at the end, which only checks that they load.
        if (row.mPremium == PremiumState::Part || !Placed(row)) continue;
        SCOPED_TRACE(row.mName);
        ++placed;
        game::Unit* unit = UnitNamed(row.mName);
        ASSERT_NE(unit, nullptr);
        const std::string parent = unit->transform()->Parent()->gameObject()->Name();
        // A window may hang in a single door, such as D1, instead of in the group its row names,
        // so that it moves with the door. Every other part must sit directly in its row's group.
        const bool inDoor = parent.size() == 2 && parent[0] == 'D';
        EXPECT_TRUE(parent == row.mGroup || (row.mType == UnitState::Window && inDoor)) << parent;
        GameObject* collision = unit->mCollision.Get();
        ASSERT_NE(collision, nullptr);
        EXPECT_EQ(collision->transform()->Parent(), unit->transform());
        ASSERT_NE(collision->GetComponent<engine::MeshCollider>(), nullptr);
        // The collision object has a renderer too, which must start switched off or the hull would
        // be drawn over the part.
        EXPECT_FALSE(collision->GetComponent<engine::MeshRenderer>()->Enabled());
        EXPECT_TRUE(collision->Tag() == "Collision" || collision->Tag() == "CollisionGroup");
        // Wheels, windows and lamps are tapped in the whole-car view; the rest only in their groups.
        const bool outside = row.mType == UnitState::Window || row.mType == UnitState::Light ||
                             row.mName.find("Kolo") != std::string::npos;
        EXPECT_EQ(collision->Tag(), outside ? "CollisionGroup" : "Collision");
        // The model by the repair bench's path too.
        EXPECT_NE(
            engine::Resources::Load<engine::Prefab>(Lower("parts/" + std::string(ToString(model)) + "/" + row.mPart)),
            nullptr);
    }
    // Without this, a model whose layout placed nothing would skip every row above and still pass.
    EXPECT_GT(placed, 0u);
    if (model == CarState::Car_1) {
        // The full path pins the nesting for one known window: under door D1, inside group D of
        // the body.
        const engine::Transform* d1 = root->transform()->Find("Body/D/D1/C1_O_Szyba1");
        EXPECT_NE(d1, nullptr);
    }
    // Every variant of a placed row loads, to be swapped in.
    for (const UnitData& row : data->mUnits)
        if (row.mPremium == PremiumState::Part && Placed(row)) {
            // This path keeps its capitals while the one above is lower-cased, so the registry has
            // to answer to both spellings.
            EXPECT_NE(
                engine::Resources::Load<engine::Prefab>("Parts/" + std::string(ToString(model)) + "/" + row.mPart),
                nullptr)
                << row.mPart;
        }
}

TEST_P(CarModel, LinksResolveBothWaysWithoutCycles) {
    // mChilds and mParents are separate lists that describe the same links. Each entry in one
    // needs its counterpart in the other, so both directions are searched. Every unit reference on
    // the car must be set here.
    for (const auto& ref : car->mUnits) {
        const game::Unit* u = ref.Get();
        for (const auto& c : u->mChilds) {
            ASSERT_NE(c.Get(), nullptr) << u->gameObject()->Name();
            const auto& back = c.Get()->mParents;
            EXPECT_TRUE(std::any_of(back.begin(), back.end(), [&](const auto& p) { return p.Get() == u; }));
        }
        for (const auto& p : u->mParents) {
            const auto& fwd = p.Get()->mChilds;
            EXPECT_TRUE(std::any_of(fwd.begin(), fwd.end(), [&](const auto& c) { return c.Get() == u; }));
        }
    }
    // No part sits, through others, on itself.
    std::function<bool(const game::Unit*, std::set<const game::Unit*>&)> cyclic =
        [&](const game::Unit* u, std::set<const game::Unit*>& path) {
            // path holds only the units between the starting one and this one. If the insert
            // fails, the unit is already above itself, which is a cycle.
            if (!path.insert(u).second) return true;
            for (const auto& c : u->mChilds)
                if (cyclic(c.Get(), path)) return true;
            // Taking the unit off again on the way back lets two branches share a part: with A
            // over B and C, and both over D, D is met twice but is no cycle.
            path.erase(u);
            return false;
        };
    for (const auto& ref : car->mUnits) {
        // A fresh set for each start, because a search that finds a cycle returns without removing
        // what it added.
        std::set<const game::Unit*> path;
        EXPECT_FALSE(cyclic(ref.Get(), path)) << ref.Get()->gameObject()->Name();
    }
}

TEST_P(CarModel, BodyCollidersAreThereAndShownInTheWholeCarView) {
    const content::cars::CarProportions& proportions = content::cars::Proportions(model);
    struct Named {
        const char* name;
        const char* tag;
    };
    for (const Named n :
         {Named{"Karoseria", "CollisionBody"}, Named{"Silnik", "CollisionGroup"}, Named{"Podwozie", "CollisionGroup"},
          Named{"Wnetrze", "CollisionGroup"}, Named{"Drzwi", "CollisionGroup"}}) {
        // Each door has its own "Drzwi", and this finds only the first of them. The loop over the
        // doors below covers the rest.
        GameObject* c = Collider(n.name);
        ASSERT_NE(c, nullptr) << n.name;
        EXPECT_EQ(c->Tag(), n.tag);
        // The visible piece is the collider's parent, and it is the piece, not the collider, that
        // has to be listed in mNeutrals.
        const GameObject* piece = c->transform()->Parent()->gameObject();
        EXPECT_TRUE(std::any_of(car->mNeutrals.begin(), car->mNeutrals.end(), [&](const auto& r) {
            return r.Get() == piece;
        })) << n.name;
    }
    int doors = 0;
    for (auto* d : root->GetComponentsInChildren<game::Door>(true)) {
        ++doors;
        int taps = 0;
        Walk(d->gameObject(), [&](GameObject& go) { taps += go.Name() == "Drzwi" ? 1 : 0; });
        EXPECT_EQ(taps, 1) << d->gameObject()->Name();
        // The tap collider's grandparent is the door.
        GameObject* tap = nullptr;
        // Keeps the last match, which the count above has shown to be the only one.
        Walk(d->gameObject(), [&](GameObject& go) { tap = go.Name() == "Drzwi" ? &go : tap; });
        EXPECT_EQ(tap->transform()->Parent()->Parent(), d->transform());
    }
    // One door per side makes two in all, two per side make four.
    EXPECT_EQ(doors, proportions.doorsPerSide * 2);
    // Collision objects are never painted.
    for (const auto& r : car->mMaterialsNeutral) EXPECT_EQ(r.Get()->Tag(), "Untagged") << r.Get()->Name();
}

// Rays aimed from outside land on what they aim at: each window and lamp,
// the bonnet, the doors, the underside, and the cabin through an open door.
TEST_P(CarModel, RaysFromOutsideHitThePartTheyAimAt) {
    world.StepFrames(1);
    const content::cars::CarProportions& proportions = content::cars::Proportions(model);
    for (const auto& ref : car->mUnits) {
        const game::Unit* u = ref.Get();
        const UnitData* row = data->GetUnit(u->gameObject()->Name());
        // Units without a data row are passed over along with parts that are neither windows nor
        // lamps.
        if (row == nullptr || (row->mType != UnitState::Window && row->mType != UnitState::Light)) continue;
        // The aim is the centre of the collider's bounds, since the part's own origin may lie
        // elsewhere.
        const Vector3 centre = u->mCollision.Get()->GetComponent<engine::MeshCollider>()->GetBounds().center;
        // mDetachDir is in the part's own axes, so the part's rotation turns it to world space.
        // The ray then starts four units out on that side and comes straight back.
        const Vector3 out = u->transform()->Rotation() * Axis(row->mDetachDir);
        const GameObject* first = FirstHit(centre + out * 4.0f, centre);
        // Compares the object itself, not its name, so a neighbour's collider in the way fails and
        // is named in the message.
        EXPECT_EQ(first, u->mCollision.Get())
            << row->mName << " hits "
            << (first != nullptr ? first->transform()->Parent()->gameObject()->Name() + "/" + first->Name()
                                 : "nothing");
    }
    auto hitName = [&](Vector3 from, Vector3 to) {
        GameObject* g = FirstHit(from, to);
        return g != nullptr ? g->Name() : std::string("nothing");
    };
    // Halfway between the nose and the foot of the windscreen, so the ray from above comes down on
    // the bonnet.
    const float bonnetZ = (proportions.NoseZ() + proportions.windscreenBase) * 0.5f;
    EXPECT_EQ(hitName({0, 4, bonnetZ}, {0, 0, bonnetZ}), "Silnik");
    EXPECT_EQ(hitName({0, -3, 0.2f}, {0, 1, 0.2f}), "Podwozie");
    // The middle of the front door along the car. With two doors per side that door ends at
    // doorSplit, with one it runs to doorRear.
    const float doorZ =
        (proportions.doorFront + (proportions.doorsPerSide == 2 ? proportions.doorSplit : proportions.doorRear)) * 0.5f;
    // Halfway up the door panel and a little more: a ride height of 0.2 and a belt height of 0.9
    // would give 0.6.
    const float doorY = (proportions.rideHeight + proportions.beltHeight) * 0.5f + 0.05f;
    EXPECT_EQ(hitName({4, doorY, doorZ}, {0, doorY, doorZ}), "Drzwi");
    EXPECT_EQ(hitName({-4, doorY, doorZ}, {0, doorY, doorZ}), "Drzwi");
    // Open the front left door: the cabin is next.
    GameObject* d1 = root->transform()->Find("Body/D/D1")->gameObject();
    // No frame is stepped after the turn, so the next ray relies on the physics seeing the new
    // transform at once.
    d1->transform()->SetLocalEulerAngles({0, 80, 0});
    const float seatY = proportions.floorHeight + 0.45f;
    EXPECT_EQ(hitName({4, seatY, doorZ + 0.15f}, {0, seatY, doorZ + 0.15f}), "Wnetrze");
}

TEST_P(CarModel, MeshesAreCleanHullsClosedTagsKnownAndWithinBudget) {
    std::size_t drawn = 0;
    Walk(root, [&](GameObject& go) {
        EXPECT_TRUE(engine::Tags::Contains(go.Tag())) << go.Name() << " " << go.Tag();
        auto* filter = go.GetComponent<engine::MeshFilter>();
        // Leaves only this object; the walk goes on to its children.
        if (filter == nullptr || !filter->SharedMesh()) return;
        const auto report = content::mesh::Inspect(*filter->SharedMesh());
        EXPECT_EQ(report.degenerate, 0u) << go.Name();
        // Collider meshes have to be small closed hulls and stay out of the drawn total. Other
        // meshes only have to be free of degenerate triangles.
        if (go.GetComponent<engine::MeshCollider>() != nullptr) {
            EXPECT_TRUE(report.Closed()) << go.Name() << " open " << report.openEdges << " flipped "
                                         << report.misorientedEdges;
            EXPECT_TRUE(report.Outward()) << go.Name();
            EXPECT_LE(report.triangles, 200u) << go.Name();
            return;
        }
        // Adds up the whole car, whether or not an object's renderer is enabled.
        drawn += report.triangles;
    });
    EXPECT_LE(drawn, kTriangleBudget);
    std::printf("%s: %zu triangles drawn\n", std::string(ToString(model)).c_str(), drawn);
}

// googletest accepts only letters, digits and underscores in these names, and each must be unique
// within the suite.
std::string ModelName(const ::testing::TestParamInfo<int>& param) {
    return std::string(ToString(static_cast<CarState>(param.param)));
}

// Range leaves out its end, so this runs the values 0 to 6.
INSTANTIATE_TEST_SUITE_P(AllModels, CarModel, ::testing::Range(0, 7), ModelName);

}  // namespace

namespace {

// The state materials, the reflection and each model's glass are where the
// registry loads them, with the shaders the part looks rely on.
TEST(CarMaterials, StateMaterialsReflectionAndGlassAreRegistered) {
    content::cars::RegisterCars();
    for (const char* name : {"Selected", "DetachAttach", "NeedDetach"}) {
        auto plain = engine::Resources::Load<engine::Material>(std::string("Materials/") + name);
        auto glass = engine::Resources::Load<engine::Material>(std::string("Materials/") + name + "Glass");
        ASSERT_NE(plain, nullptr) << name;
        ASSERT_NE(glass, nullptr) << name;
        EXPECT_FALSE(plain->GetShader()->IsTransparent()) << name;
        // The glass twin is recognised by its shader's name, the plain material above by the
        // shader's own flag.
        EXPECT_NE(glass->GetShader()->Name().find("Transparent"), std::string::npos) << name;
    }
    for (const char* name : {"Missing", "Detached", "Diagnosed"})
        EXPECT_NE(engine::Resources::Load<engine::Material>(std::string("Materials/") + name), nullptr) << name;
    EXPECT_NE(engine::Resources::Load<engine::CubeMap>("Materials/Reflection"), nullptr);
    // Covers the same seven models as the parameter range of the fixture tests, and has to grow
    // with it.
    for (int i = 0; i < 7; ++i) {
        const std::string folder = "Parts/" + std::string(ToString(static_cast<CarState>(i))) + "/Materials/";
        auto whole = engine::Resources::Load<engine::Material>(folder + "SzkloSzyba_Metal_mat");
        auto broken = engine::Resources::Load<engine::Material>(folder + "SzybaRozbita1_Plastik_mat");
        ASSERT_NE(whole, nullptr) << folder;
        ASSERT_NE(broken, nullptr) << folder;
        EXPECT_NE(whole->GetShader()->Name().find("Transparent"), std::string::npos);
        EXPECT_NE(broken->MainTexture(), nullptr);  // the cracks
    }
    // Chrome is found by its name, paint by its object's.
    EXPECT_NE(content::cars::Mat(content::cars::Finish::Chrome)->Name().find("Chrom"), std::string::npos);
    engine::Resources::Clear();
}

}  // namespace
