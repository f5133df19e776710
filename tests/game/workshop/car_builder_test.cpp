// The car builder on a small marker layout of fixture part models: names,
// classification, collision objects, doors, detach links, the body offset,
// and building twice.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/workshop/Car.h"
#include "game/workshop/CarBuilder.h"
#include "game/workshop/Door.h"
#include "game/workshop/Unit.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::CarBuilder;

// A marker name yields two strings: the name the built object gets and the key its model is looked
// up by. Text from a colon on is dropped from both, and so is a trailing _X2. A _Y mark parts
// them: what follows it stays in the name, joined on as it stands, but leaves the key. So
// C1_O_SzybaP_YL is named C1_O_SzybaPL and C_Piasta_Y_Lewa:1 is named C_Piasta_Lewa, while their
// models are C1_O_SzybaP and C_Piasta.
TEST(CarBuilderNames, PlacementGrammar) {
    struct Case {
        const char* marker;
        const char* name;
        const char* key;
    } cases[] = {
        {"C1_K_Kolo", "C1_K_Kolo", "C1_K_Kolo"},           {"C1_K_Kolo:front", "C1_K_Kolo", "C1_K_Kolo"},
        {"N_Listwa_X2", "N_Listwa", "N_Listwa"},           {"N_Listwa_X2:b", "N_Listwa", "N_Listwa"},
        {"C1_O_SzybaP_YL", "C1_O_SzybaPL", "C1_O_SzybaP"}, {"C_Piasta_Y_Lewa:1", "C_Piasta_Lewa", "C_Piasta"},
    };
    for (const auto& c : cases) {
        const auto p = CarBuilder::ParseName(c.marker);
        EXPECT_EQ(p.name, c.name) << c.marker;
        EXPECT_EQ(p.modelKey, c.key) << c.marker;
    }
}

// The number is written after the K segment of the part's name, and it takes two conditions: the
// group must be K followed by a digit, and the name must have that segment. KX fails the first and
// C1_S_Akumulator under K3 fails the second, so both names come back unchanged.
TEST(CarBuilderNames, WheelNumbersOnlyUnderWheelGroups) {
    EXPECT_EQ(CarBuilder::NumberInGroup("C1_K_Kolo", "K1"), "C1_K1_Kolo");
    EXPECT_EQ(CarBuilder::NumberInGroup("C1_K_Kolo", "K2"), "C1_K2_Kolo");
    EXPECT_EQ(CarBuilder::NumberInGroup("C1_K_Kolo", "D1"), "C1_K_Kolo");
    EXPECT_EQ(CarBuilder::NumberInGroup("C1_K_Kolo", "S"), "C1_K_Kolo");
    EXPECT_EQ(CarBuilder::NumberInGroup("C1_K_Kolo", "KX"), "C1_K_Kolo");
    EXPECT_EQ(CarBuilder::NumberInGroup("C1_S_Akumulator", "K3"), "C1_S_Akumulator");
}

// A name that begins with Karoseria, with or without a tail, is the body; the bare word Kolizja
// gets the plain tag; the part names tried here fall through to the group tag.
TEST(CarBuilderNames, CollisionTags) {
    EXPECT_EQ(CarBuilder::CollisionTag("Karoseria"), "CollisionBody");
    EXPECT_EQ(CarBuilder::CollisionTag("KaroseriaTyl"), "CollisionBody");
    EXPECT_EQ(CarBuilder::CollisionTag("Kolizja"), "Collision");
    EXPECT_EQ(CarBuilder::CollisionTag("Silnik"), "CollisionGroup");
    EXPECT_EQ(CarBuilder::CollisionTag("Kolo"), "CollisionGroup");
}

// A box 0.2 units wide centred on its object's origin, with eight shared corners and twelve
// triangles. Being centred matters: the object's position is also the middle of its shape.
std::shared_ptr<engine::Mesh> Cube() {
    auto m = std::make_shared<engine::Mesh>("cube");
    m->vertices = {{-0.1f, -0.1f, -0.1f}, {0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, -0.1f}, {-0.1f, 0.1f, -0.1f},
                   {-0.1f, -0.1f, 0.1f},  {0.1f, -0.1f, 0.1f},  {0.1f, 0.1f, 0.1f},  {-0.1f, 0.1f, 0.1f}};
    m->Triangles() = {0, 3, 2, 0, 2, 1, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                      3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    m->RecalculateBounds();
    return m;
}

// A fixture part model: named looks and collision children.
void Model(const std::string& key, std::vector<std::string> children) {
    // Key and children are captured by value in both lambdas, because the caller's list is a
    // temporary that is gone long before the builder asks for the model. Capturing by reference
    // would leave the factory reading freed memory.
    engine::Resources::RegisterFactory("Parts/Car_1/" + key, [key, children] {
        return std::make_shared<engine::Prefab>([key, children] {
            GameObject* root = GameObject::Create(key);
            for (const auto& c : children) {
                // Collision children get a mesh and a renderer just like the looks, so the builder
                // has to tell them apart by name and has something to switch off.
                GameObject* child = GameObject::Create(c, root->transform());
                child->AddComponent<engine::MeshFilter>(Cube());
                child->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>());
            }
            return root;
        });
    });
}

class CarBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The part after Kolizja_ is what the collider will be called once built: Kolizja_Kolo
        // becomes Kolo, while a bare Kolizja keeps its name.
        Model("C1_K_Kolo", {"Opona", "Kolizja_Kolo"});
        Model("C1_K_Szczeki", {"Zacisk", "Kolizja"});
        Model("C1_K_Tarcza", {"Tarcza", "Kolizja"});
        Model("C_Piasta", {"Piasta"});
        // After the renaming this model holds two children called Karoseria, the look and the
        // collider. The paint checks rely on that clash, so keep both entries.
        Model("N_Karoseria",
              {"Karoseria", "KaroseriaPlastik", "Chrom", "Podwozie", "RuryWydechowe", "Kolizja_Karoseria"});
        Model("N_C_Listwa", {"Lakier"});
        Model("D_Drzwi1", {"Karoseria", "Kolizja_Drzwi"});
        Model("C1_O_Szyba1", {"Szyba", "Kolizja_Szyba"});
        Model("C1_S_Akumulator", {"Obudowa", "Kolizja"});
        world.BuildScene("s", [&](engine::Scene&) {
            markers = GameObject::Create("Car_1");
            // The lambda reaches the marker root through the fixture's field, so the root has to
            // be created before the first group.
            auto group = [&](const char* name, Vector3 at) {
                GameObject* g = GameObject::Create(name, markers->transform());
                g->transform()->SetLocalPosition(at);
                return g;
            };
            auto place = [](GameObject* parent, const char* name, Vector3 at = Vector3(0.0f)) {
                GameObject* m = GameObject::Create(name, parent->transform());
                m->transform()->SetLocalPosition(at);
                return m;
            };
            // The height of this group is what the body offset is taken from, so changing 0.7 also
            // changes the expected values in the offset test.
            GameObject* n = group("_N", {0, 0.7f, 0});
            place(n, "N_Karoseria");
            place(n, "N_C_Listwa");
            GameObject* d = group("_D", {0, 0.9f, 0});
            // Positions add up down the tree. The window ends at x 0.85, y 0.9 + 0.3 = 1.2 and z
            // -0.8 + 0.4 = -0.4 in the world.
            GameObject* d1 = place(d, "D1", {0.85f, 0, -0.8f});
            place(d1, "D_Drzwi1");
            place(d1, "C1_O_Szyba1", {0, 0.3f, 0.4f});
            for (auto [name, at] :
                 {std::pair{"_K1", Vector3(0.75f, 0.3f, -1.3f)}, std::pair{"_K2", Vector3(-0.75f, 0.3f, -1.3f)}}) {
                GameObject* k = group(name, at);
                place(k, "C1_K_Kolo");
                // The colon suffix makes this marker prove that a suffixed name still gets its
                // group's number: it is built as C1_K1_Szczeki under the first wheel group.
                place(k, "C1_K_Szczeki:caliper", {0, 0, 0.1f});
                place(k, "C1_K_Tarcza");
                place(k, "C_Piasta");
                // No model is registered under this key, so each wheel group holds one marker that
                // the builder must log and pass over without giving up on the car.
                place(k, "C1_K_Nothing");
            }
            place(group("_S", {0, 0.6f, -1.4f}), "C1_S_Akumulator", {0.3f, 0.1f, 0});
            // A group with no parts at all; it must still appear in the built tree.
            group("_P", {0, 0.2f, 0});
            builder = markers->AddComponent<CarBuilder>();
        });
    }

    // Gives null when the builder returns no root or the root has no Car, so each test asserts the
    // result before using it.
    game::Car* Build() {
        GameObject* root = builder->Build();
        return root != nullptr ? root->GetComponent<game::Car>() : nullptr;
    }
    // The path is relative to the given root. A missing object gives null, which lets a test
    // assert on it by path.
    static GameObject* Find(GameObject* root, const char* path) {
        engine::Transform* t = root->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }
    // Compares by identity and not by name, since several built objects share a name.
    static bool Has(const std::vector<engine::Ref<GameObject>>& list, const GameObject* go) {
        return std::any_of(list.begin(), list.end(), [go](const auto& r) { return r.Get() == go; });
    }

    // The two pointers below point into this world's scene and do not keep their objects alive.
    engine::World world;
    GameObject* markers = nullptr;
    CarBuilder* builder = nullptr;
};

TEST_F(CarBuilderTest, BuildsTheTreeTheGameReads) {
    // The capture has to exist before the build, as the line about the missing model is written
    // while building.
    engine::LogCapture log;
    game::Car* car = Build();
    ASSERT_NE(car, nullptr);
    GameObject* root = car->gameObject();
    EXPECT_EQ(root->Name(), "Car_1");
    EXPECT_EQ(root->Tag(), "Car");
    // The marker groups' leading underscore is gone, and the groups now hang under a Body node
    // that the markers do not have.
    for (const char* g : {"Body/N", "Body/D", "Body/K1", "Body/K2", "Body/S", "Body/P"})
        ASSERT_NE(Find(root, g), nullptr) << g;
    EXPECT_FALSE(Find(root, "Body/P")->ActiveSelf());
    EXPECT_FALSE(Find(root, "Body/S")->ActiveSelf());
    for (const char* g : {"Body/K1", "Body/K2", "Body/S", "Body/P"}) EXPECT_EQ(Find(root, g)->Tag(), "Group") << g;
    EXPECT_EQ(Find(root, "Body/N")->Tag(), "Untagged");

    // Wheel parts take their group's number; the collider keeps its word.
    for (const char* path : {"Body/K1/C1_K1_Kolo", "Body/K2/C1_K2_Kolo"}) {
        GameObject* wheel = Find(root, path);
        ASSERT_NE(wheel, nullptr) << path;
        auto* unit = wheel->GetComponent<game::Unit>();
        ASSERT_NE(unit, nullptr);
        GameObject* collider = Find(wheel, "Kolo");
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(unit->mCollision.Get(), collider);
        EXPECT_EQ(collider->Tag(), "CollisionGroup");
        EXPECT_NE(collider->GetComponent<engine::MeshCollider>(), nullptr);
        // The collider came from a model child with a renderer; it stays in the tree for hits but
        // must not be drawn over the look.
        EXPECT_FALSE(collider->GetComponent<engine::MeshRenderer>()->Enabled());
        // Creation calls came after the tree was done: the collider is no look.
        EXPECT_EQ(unit->mObjects.size(), 1u);
    }
    EXPECT_EQ(Find(root, "Body/K1/C1_K1_Szczeki/Kolizja")->Tag(), "Collision");
    const game::Unit* window = Find(root, "Body/D/D1/C1_O_Szyba1")->GetComponent<game::Unit>();
    ASSERT_NE(window->mCollision.Get(), nullptr);
    EXPECT_EQ(window->mCollision.Get()->Name(), "Szyba");
    EXPECT_EQ(window->mCollision.Get()->Tag(), "CollisionGroup");
    // The door component sits on the D1 node, not on the door model below it, so the window beside
    // the model swings along.
    EXPECT_NE(Find(root, "Body/D/D1")->GetComponent<game::Door>(), nullptr);

    // Classification: parts, neutral pieces and their paint, constructions.
    EXPECT_EQ(car->mUnits.size(), 8u);  // two wheels' three parts, the window, the battery
    GameObject* shell = Find(root, "Body/N/N_Karoseria");
    EXPECT_TRUE(Has(car->mNeutrals, shell));
    EXPECT_TRUE(Has(car->mNeutrals, Find(root, "Body/D/D1/D_Drzwi1")));
    // The name carries both an N and a C segment. The leading N decides, so the strip is neutral
    // and must not be listed as a construction as well.
    GameObject* strip = Find(root, "Body/N/N_C_Listwa");
    EXPECT_TRUE(Has(car->mNeutrals, strip));
    EXPECT_FALSE(Has(car->mConstructions, strip));
    EXPECT_TRUE(Has(car->mConstructions, Find(root, "Body/K1/C_Piasta")));
    EXPECT_TRUE(Has(car->mMaterialsNeutral, Find(shell, "Chrom")));
    EXPECT_TRUE(Has(car->mMaterialsNeutral, Find(shell, "RuryWydechowe"))) << "the exhaust pipes take the finish";
    EXPECT_FALSE(Has(car->mMaterialsNeutral, Find(shell, "KaroseriaPlastik")));
    EXPECT_FALSE(Has(car->mMaterialsNeutral, Find(shell, "Podwozie")));
    EXPECT_TRUE(Has(car->mMaterialsNeutral, Find(strip, "Lakier")));
    // The renamed collider "Karoseria" is never painted; the look of that name is.
    int painted = 0;
    // Counts over the whole list, so a collider that slipped in would raise the total above two as
    // well as fail the tag check.
    for (const auto& r : car->mMaterialsNeutral)
        if (r.Get() != nullptr && r.Get()->Name() == "Karoseria") {
            ++painted;
            EXPECT_EQ(r.Get()->Tag(), "Untagged");
        }
    EXPECT_EQ(painted, 2);  // the shell's and the door's
    EXPECT_TRUE(log.Contains("no part model C1_K_Nothing"));
}

TEST_F(CarBuilderTest, LinksResolveBothWaysAndSkipMissingParts) {
    engine::LogCapture log;
    game::Car* car = Build();
    ASSERT_NE(car, nullptr);
    // Looks parts up by their built names, which include the wheel group's number.
    auto unit = [&](const char* name) { return CarBuilder::GetUnit(car->mUnits, name); };
    ASSERT_NE(unit("C1_K1_Szczeki"), nullptr);
    ASSERT_EQ(unit("C1_K1_Szczeki")->mChilds.size(), 1u);
    EXPECT_EQ(unit("C1_K1_Szczeki")->mChilds[0].Get(), unit("C1_K1_Kolo"));
    // The disc's pads are not in this car: logged, and no empty entry.
    ASSERT_EQ(unit("C1_K1_Tarcza")->mChilds.size(), 1u);
    EXPECT_EQ(unit("C1_K1_Tarcza")->mChilds[0].Get(), unit("C1_K1_Szczeki"));
    // Two linked names were not found for this one disc, yet its list above has a single entry: a
    // missing part is skipped, not stored as null.
    EXPECT_EQ(log.Count("Child is null in unit: C1_K1_Tarcza"), 2);
    // Checks all 64 ordered pairs of the eight parts: a is in b's parents exactly when b is in a's
    // childs. Two empty lists would agree too, which is why the links above are checked by name
    // first.
    for (const auto& a : car->mUnits)
        for (const auto& b : car->mUnits) {
            const auto& childs = a.Get()->mChilds;
            const auto& parents = b.Get()->mParents;
            const bool forward =
                std::any_of(childs.begin(), childs.end(), [&](const auto& c) { return c.Get() == b.Get(); });
            const bool back =
                std::any_of(parents.begin(), parents.end(), [&](const auto& p) { return p.Get() == a.Get(); });
            EXPECT_EQ(forward, back) << a.Get()->gameObject()->Name() << " / " << b.Get()->gameObject()->Name();
        }
}

TEST_F(CarBuilderTest, BodyOffsetMovesNothingInTheWorld) {
    game::Car* car = Build();
    ASSERT_NE(car, nullptr);
    GameObject* root = car->gameObject();
    // Body takes over the N group's offset and N drops to zero. The other groups must give up the
    // same amount: K1 sits at 0.3 in the world, so its height under Body is 0.3 - 0.7 = -0.4.
    EXPECT_EQ(Find(root, "Body")->transform()->LocalPosition(), Vector3(0, 0.7f, 0));
    EXPECT_EQ(Find(root, "Body/N")->transform()->LocalPosition(), Vector3(0.0f));
    const Vector3 wheel = Find(root, "Body/K1")->transform()->Position();
    // Compared with a tolerance, because the offset is subtracted and added again in floats.
    EXPECT_NEAR(glm::length(wheel - Vector3(0.75f, 0.3f, -1.3f)), 0.0f, 1e-5f);
    const Vector3 window = Find(root, "Body/D/D1/C1_O_Szyba1")->transform()->Position();
    EXPECT_NEAR(glm::length(window - Vector3(0.85f, 1.2f, -0.4f)), 0.0f, 1e-5f);
}

TEST_F(CarBuilderTest, BuildingTwiceReplacesTheEarlierCarAndKeepsTheMarkers) {
    game::Car* first = Build();
    ASSERT_NE(first, nullptr);
    // The reference turns null when its object is destroyed, which is how the replacement is seen.
    // The plain pointer to the first car must not be used after the second build.
    engine::Ref<GameObject> earlier(first->gameObject());
    game::Car* second = Build();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(earlier.Get(), nullptr);
    int named = 0;
    world.ForEachObject([&](GameObject& go) { named += go.Name() == "Car_1" ? 1 : 0; }, true);
    EXPECT_EQ(named, 2);  // the markers and the one car
    EXPECT_EQ(builder->gameObject(), markers);
    // The builder keeps no hold on the finished car; the returned root is the way to it.
    EXPECT_EQ(builder->mCar.Get(), nullptr);
}

}  // namespace
