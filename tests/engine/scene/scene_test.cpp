// Transforms, finding, copying and scene loading: the object-model rules that
// game code looks objects up by.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Compares each axis on its own with an absolute tolerance, so a failure names the axis that is
// off. The default suits lengths near one; checks on angles in degrees pass a looser 1e-2.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Counter : public Behaviour {
    BH_COMPONENT(Counter)
public:
    // An ordinary field, so a clone starts from the original's count before its own Awake adds
    // one.
    int awakes = 0;
    Ref<GameObject> buddy;  // a handle into the same tree follows the copy
    void Awake() override { ++awakes; }
};

}  // namespace

// --- transforms -------------------------------------------------------------

TEST(Transforms, EulerAppliesZThenXThenY) {
    // Roll 90 then yaw 90: the x axis rolls up to +y and the yaw leaves it
    // there; yaw first would have sent it to -z.
    const Quaternion q = math::Euler({0.0f, 90.0f, 90.0f});
    ExpectNear(q * Vector3(1, 0, 0), Vector3(0, 1, 0));
    // Forward is +z and yaw 90 turns it to +x (left-handed, y up).
    ExpectNear(math::Euler({0, 90, 0}) * math::Forward(), Vector3(1, 0, 0));
    // Pitch 90 about x turns forward to -y.
    ExpectNear(math::Euler({90, 0, 0}) * math::Forward(), Vector3(0, -1, 0));
}

// The camera's move between two points of view swings round the origin:
// the direction turns evenly while the length blends, so a point halfway
// keeps its distance between the ends' distances.
TEST(Transforms, Vector3SlerpTurnsTheDirectionAndBlendsTheLength) {
    struct Row {
        const char* name;
        Vector3 from, to;
        float t;
        Vector3 expected;
    };
    // Each leg of a unit vector at 45 degrees, about 0.7071. The halfway row scales it by 3, the
    // mean of the lengths 2 and 4, and so expects about (2.12, 0, 2.12).
    const float h = std::sqrt(0.5f);
    const Row rows[] = {
        {"start", {2, 0, 0}, {0, 0, 4}, 0.0f, {2, 0, 0}},
        {"end", {2, 0, 0}, {0, 0, 4}, 1.0f, {0, 0, 4}},
        {"halfway turns 45 degrees at the mean length", {2, 0, 0}, {0, 0, 4}, 0.5f, Vector3(h, 0, h) * 3.0f},
        {"t is clamped below", {2, 0, 0}, {0, 0, 4}, -1.0f, {2, 0, 0}},
        {"t is clamped above", {2, 0, 0}, {0, 0, 4}, 3.0f, {0, 0, 4}},
        {"one direction blends only the length", {0, 1, 0}, {0, 3, 0}, 0.5f, {0, 2, 0}},
        {"a zero end falls back to a straight blend", {0, 0, 0}, {0, 0, 2}, 0.25f, {0, 0, 0.5f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectNear(math::Slerp(row.from, row.to, row.t), row.expected);
    }
    // Opposite ends still turn: the halfway point is at right angles to both.
    const Vector3 mid = math::Slerp(Vector3(3, 0, 0), Vector3(-3, 0, 0), 0.5f);
    // Opposite directions do not settle which way round to turn, so the test pins the length and x
    // and leaves y and z free. A straight blend would pass through the origin and fail on the
    // length.
    EXPECT_NEAR(glm::length(mid), 3.0f, 1e-4f);
    EXPECT_NEAR(mid.x, 0.0f, 1e-4f);
}

TEST(Transforms, LocalEulerReadsBackInZeroTo360) {
    // GameObject::Create is not told which world to use, so a World has to exist before the first
    // object is made.
    World world;
    GameObject* go = GameObject::Create("e");
    const Vector3 cases[] = {{-30, 0, 0}, {0, -90, 0}, {0, 0, -45}, {10, 370, 0}};
    // Negative angles gain a full turn and angles past 360 lose one: -30 reads back as 330, and
    // 370 as 10.
    const Vector3 expected[] = {{330, 0, 0}, {0, 270, 0}, {0, 0, 315}, {10, 10, 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        go->transform()->SetLocalEulerAngles(cases[i]);
        ExpectNear(go->transform()->LocalEulerAngles(), expected[i], 1e-2f);
    }
}

TEST(Transforms, ParentingKeepsOrMovesWorldPlacement) {
    World world;
    Transform* parent = GameObject::Create("parent")->transform();
    // The parent is moved, turned and scaled at once, so that a child's placement comes out wrong
    // if one of the three is skipped or applied in the wrong order.
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});

    Transform* keep = GameObject::Create("keep")->transform();
    keep->SetPosition({10, 0, 5});
    // With true the world placement is kept and the local one is worked out. The offset from the
    // parent is (0, 0, 5); undoing the 90 degree yaw gives (-5, 0, 0), and undoing the scale of 2
    // gives (-2.5, 0, 0).
    keep->SetParent(parent, true);
    ExpectNear(keep->Position(), {10, 0, 5});
    ExpectNear(keep->LocalPosition(), {-2.5f, 0, 0});

    Transform* local = GameObject::Create("local")->transform();
    local->SetPosition({1, 0, 0});
    // With false the local numbers are kept and the object moves in the world. (1, 0, 0) is scaled
    // to (2, 0, 0), turned to (0, 0, -2), and added to the parent's position to give (10, 0, -2).
    local->SetParent(parent, false);
    ExpectNear(local->LocalPosition(), {1, 0, 0});
    ExpectNear(local->Position(), {10, 0, -2});

    // Moving the parent moves the cached world placement of the child.
    parent->SetPosition({0, 0, 0});
    ExpectNear(local->Position(), {0, 0, -2});
    // The inverse undoes position, rotation and scale together, so the child's world position
    // leads back to its local one.
    ExpectNear(parent->InverseTransformPoint(local->Position()), {1, 0, 0});
}

TEST(Transforms, LookAtAndRotateAround) {
    World world;
    Transform* t = GameObject::Create("eye")->transform();
    t->SetPosition({0, 0, 0});
    t->LookAt(Vector3(5, 0, 5));
    ExpectNear(t->Forward(), glm::normalize(Vector3(1, 0, 1)));
    // The target is level with the eye, so the turn is a pure yaw and up must not tilt.
    ExpectNear(t->Up(), {0, 1, 0});

    Transform* orbit = GameObject::Create("orbit")->transform();
    orbit->SetPosition({2, 0, 0});
    // The object is carried round the point and also turned by the same angle. Both are checked
    // below, since moving it without turning it would satisfy the position check alone.
    orbit->RotateAround({0, 0, 0}, {0, 1, 0}, 90.0f);
    ExpectNear(orbit->Position(), {0, 0, -2});
    ExpectNear(orbit->EulerAngles(), {0, 90, 0}, 1e-2f);
}

// --- finding ----------------------------------------------------------------

TEST(Find, AbsolutePathAndNameSeeActiveOnlyChildPathSeesInactive) {
    World world;
    world.BuildScene("Main", [](Scene&) {
        GameObject* canvas = GameObject::Create("Canvas");
        GameObject* items = GameObject::Create("Items", canvas->transform());
        GameObject* viewport = GameObject::Create("Viewport", items->transform());
        GameObject::Create("Content", viewport->transform());
        // Switching off Items hides what is under it as well. Viewport and Content are never
        // switched off themselves, yet the global searches below must miss them.
        items->SetActive(false);
        GameObject::Create("Camera");
    });
    struct Case {
        const char* query;
        bool found;
    };
    const Case cases[] = {
        {"/Camera", true},  {"Camera", true},    {"/Canvas", true},   {"/Canvas/Items", false},
        {"Content", false}, {"Viewport", false}, {"/Nothing", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(GameObject::Find(c.query) != nullptr, c.found) << c.query;

    Transform* canvas = GameObject::Find("/Canvas")->transform();
    // A path searched from a transform starts at its children and passes through inactive objects.
    // The assertion stops the test here on a null result, because the next line dereferences it.
    ASSERT_NE(canvas->Find("Items/Viewport/Content"), nullptr);
    EXPECT_EQ(canvas->Find("Items/Viewport/Content")->gameObject()->Name(), "Content");
    EXPECT_EQ(canvas->Find("Items/Missing"), nullptr);
    EXPECT_EQ(canvas->Find("items"), nullptr) << "names inside objects are exact";
}

TEST(Find, TagsAndFailedFindDoNotCrash) {
    World world;
    world.BuildScene("Main", [](Scene&) {
        GameObject::Create("car")->SetTag("Car");
        GameObject* hidden = GameObject::Create("hidden");
        hidden->SetTag("Car");
        hidden->SetActive(false);
    });
    // Both objects carry the tag, but the inactive one is left out of the result.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Car").size(), 1u);
    // A tag that no object carries gives null and not an error, so callers must check the result.
    EXPECT_EQ(GameObject::FindWithTag("Group"), nullptr);
}

// --- copies -----------------------------------------------------------------

TEST(Instantiate, DeepCopyNamedCloneWithHandlesRemapped) {
    World world;
    GameObject* original = GameObject::Create("Wheel");
    GameObject* child = GameObject::Create("Rim", original->transform());
    auto* counter = original->AddComponent<Counter>();
    // The handle points inside the tree that is about to be copied. That makes it subject to
    // remapping; the checks at the end tell the copied child from the original one.
    counter->buddy = child;

    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Wheel(Clone)");
    auto* copied = copy->GetComponent<Counter>();
    ASSERT_NE(copied, nullptr);
    // The expected value is relative because the copy inherits the original's count. An original
    // that stands at 1 gives a copy at 2.
    EXPECT_EQ(copied->awakes, counter->awakes + 1) << "fields are copied, then Awake runs inside Instantiate";
    ASSERT_TRUE(copied->buddy);
    // The copied root gets the suffix, but its child is still found under the plain name Rim. The
    // handle must lead to that new child.
    EXPECT_EQ(copied->buddy.Get(), copy->transform()->Find("Rim")->gameObject());
    EXPECT_NE(copied->buddy.Get(), child);
}

TEST(Instantiate, NullIsLoggedAndGivesNull) {
    World world;
    // Created before the call under test so that the message falls within its lifetime.
    LogCapture log;
    // The cast gives the null a type. Instantiate also accepts a shared prefab, so a bare nullptr
    // would not say which form is meant.
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_FALSE(log.Lines().empty());
}

TEST(Instantiate, PrefabTemplatesStayDormant) {
    World world;
    // The function builds the template. Its object has to stay out of the running world: no Awake,
    // and no match when objects are searched by name.
    auto prefab = std::make_shared<Prefab>([] {
        GameObject* go = GameObject::Create("Bolt");
        go->AddComponent<Counter>();
        return go;
    });
    ASSERT_NE(prefab->Root(), nullptr);
    EXPECT_EQ(prefab->Root()->GetComponent<Counter>()->awakes, 0);
    EXPECT_EQ(GameObject::Find("Bolt"), nullptr);
    GameObject* a = Instantiate(prefab);
    GameObject* b = Instantiate(prefab);
    ASSERT_TRUE(a && b);
    // The template's count of 0 is copied and the instance's own Awake makes it 1. A higher number
    // would mean that the template had been awake, or that Awake ran twice.
    EXPECT_EQ(a->GetComponent<Counter>()->awakes, 1);
    EXPECT_NE(a, b);
}

// --- scenes -----------------------------------------------------------------

TEST(Scenes, LoadReplacesAllButSurvivors) {
    World world;
    // The registry belongs to the class and not to a World, so entries from another test could
    // still be there.
    World::ClearSceneRegistry();
    World::RegisterScene("Second", {{}, [](Scene&) { GameObject::Create("SecondRoot"); }});
    world.BuildScene("First", [&](Scene&) {
        GameObject::Create("Stays");
        GameObject::Create("Goes");
    });
    // A handle and not a raw pointer, so that after the load it can be tested for whether its
    // object is still alive.
    Ref<GameObject> stays = GameObject::Find("Stays");
    world.DontDestroyOnLoad(stays.Get());
    // No step follows before the checks, so the swap must be complete when this call returns.
    world.LoadScene("Second");
    EXPECT_TRUE(stays);
    EXPECT_EQ(GameObject::Find("Goes"), nullptr);
    EXPECT_NE(GameObject::Find("SecondRoot"), nullptr);
    EXPECT_EQ(world.ActiveScene()->Name(), "Second");
}

TEST(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilActivated) {
    World world;
    World::ClearSceneRegistry();
    int prepared = 0;
    SceneDefinition def;
    // Each job bumps a counter captured by reference, which shows later that the four ran exactly
    // once each.
    for (int i = 0; i < 4; ++i) def.prepare.push_back([&] { ++prepared; });
    def.build = [](Scene&) { GameObject::Create("Loaded"); };
    World::RegisterScene("Main", std::move(def));
    world.BuildScene("Loading", [](Scene&) { GameObject::Create("Spinner"); });

    auto op = world.LoadSceneAsync("Main");
    ASSERT_TRUE(op);
    // Has to be set before the first step, or the load would be free to activate the new scene
    // while the loop below is still sampling.
    op->SetAllowSceneActivation(false);
    std::vector<float> seen;
    // Twice as many steps as there are jobs, so the load has time to reach its holding point and
    // stay there.
    for (int i = 0; i < 8; ++i) {
        world.Step(1.0f / 60.0f);
        seen.push_back(op->Progress());
    }
    EXPECT_EQ(prepared, 4);
    // Progress may stand still but must not go backwards, as a loading bar would show it.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    // While activation is held back the old scene stays in place, even though the preparation is
    // finished.
    EXPECT_NE(GameObject::Find("Spinner"), nullptr);

    op->SetAllowSceneActivation(true);
    world.StepUntil([&] { return op->IsDone(); }, 5);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(GameObject::Find("Loaded"), nullptr);
    EXPECT_EQ(GameObject::Find("Spinner"), nullptr);
}

TEST(Scenes, UnknownSceneIsLoggedAndKeepsTheCurrentOne) {
    World world;
    World::ClearSceneRegistry();
    world.BuildScene("Here", [](Scene&) { GameObject::Create("Kept"); });
    LogCapture log;
    world.LoadScene("Nowhere");
    // The step gives a switch put off to the next frame its chance to happen, so the check below
    // would catch one.
    world.Step(0.1f);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_FALSE(log.Lines().empty());
}

// --- systems ----------------------------------------------------------------

TEST(Systems, AddedOrRemovedFromInsideASystemIsSafe) {
    World world;
    std::vector<std::string> ran;
    // Minus one stands for no id yet. The system reads both variables by reference, because its
    // own id is known only after AddSystem returns.
    int self = -1;
    int added = -1;
    self = world.AddSystem(World::SystemPhase::Early, [&] {
        ran.push_back("opener");
        if (added < 0) {
            // Enough new systems to force the list to grow while this one runs.
            for (int i = 0; i < 32; ++i) world.AddSystem(World::SystemPhase::Early, [] {});
            // Added with -5 as its last argument while the phase is running, it must still wait
            // for the next pass.
            added = world.AddSystem(
                World::SystemPhase::Early, [&] { ran.push_back("added"); }, -5);
        }
        world.RemoveSystem(self);  // removing itself mid-call must not free it
        // Uses a captured reference after the removal, which works only if the running function
        // object is still alive.
        ran.push_back("opener-after-remove");
    });
    world.Step(0.016f);
    // The exact list shows two things: the opener ran once, and the system it added did not run in
    // the same pass.
    EXPECT_EQ(ran, (std::vector<std::string>{"opener", "opener-after-remove"}));
    world.Step(0.016f);
    EXPECT_EQ(ran.back(), "added") << "the new system runs from the next pass on";
}
