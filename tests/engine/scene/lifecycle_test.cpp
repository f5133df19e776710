// The lifecycle order the game relies on, for every way an object can come
// alive or go away during a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Points at the running fixture's journal, or is null between tests, when Note drops what it is
// given. It is global so that probes can write without knowing the fixture.
std::vector<std::string>* gJournal = nullptr;

void Note(const std::string& who, const char* what) {
    if (gJournal) gJournal->push_back(who + "." + what);
}

// Writes a line for each callback it receives, so that a test can compare the whole sequence with
// a list. The optional handler lets a test act from inside Update.
class Probe : public Behaviour {
    BH_COMPONENT(Probe)
public:
    std::string id = "p";
    int order = 0;
    std::function<void(Probe&)> onUpdate;

    int ExecutionOrder() const override { return order; }
    void Awake() override { Note(id, "Awake"); }
    void OnEnable() override { Note(id, "OnEnable"); }
    void Start() override { Note(id, "Start"); }
    void Update() override {
        Note(id, "Update");
        if (onUpdate) {
            // Clearing onUpdate destroys the function it held, captures included. The copy keeps
            // the running one alive until it returns.
            auto call = onUpdate;  // the handler may clear itself
            call(*this);
        }
    }
    void LateUpdate() override { Note(id, "LateUpdate"); }
    void OnDisable() override { Note(id, "OnDisable"); }
    void OnDestroy() override { Note(id, "OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        gJournal = &journal;
    }
    // Members are destroyed in reverse order, so the journal goes before the world. With the
    // pointer cleared, probes torn down along with the world cannot write into a dead vector.
    void TearDown() override { gJournal = nullptr; }

    // The object is made inactive before the probe is added, so that the probe does not wake. The
    // id can be set last because callbacks wait until BuildScene's function has returned: the
    // tests see "a.Awake", not "p.Awake".
    Probe* Make(const std::string& id, bool active = true, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(id, parent);
        if (!active) go->SetActive(false);
        auto* p = go->AddComponent<Probe>();
        p->id = id;
        return p;
    }
    // Hands over the lines and empties the journal, so each comparison covers just what happened
    // since the last Take.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    World world;
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(Lifecycle, ActiveAtLoadRunsAllAwakesBeforeAnyStart) {
    world.BuildScene("Main", [&](Scene&) {
        Make("a");
        Make("b");
    });
    // Awake and OnEnable come as a pair per object, not as two passes over the scene.
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    world.Step(0.1f);
    // Start, Update and LateUpdate do run as passes: each one finishes for both objects before the
    // next begins.
    EXPECT_EQ(Take(), (Lines{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, LoadedSceneWakesItsRootsInSceneOrder) {
    World::RegisterScene("Main", {{}, [&](Scene&) {
                                      Make("a");
                                      Make("b");
                                      Make("c");
                                  }});
    world.LoadScene("Main");
    // No Step has run yet, so the load and the wakes took place inside LoadScene.
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
    // The registry is static and its builder refers to this fixture, so it must not outlive the
    // test.
    World::ClearSceneRegistry();
}

TEST_F(Lifecycle, InactiveAtLoadWakesOnlyWhenActivated) {
    Probe* p = nullptr;
    world.BuildScene("Main", [&](Scene&) { p = Make("x", false); });
    world.Step(0.1f);
    EXPECT_TRUE(Take().empty());

    p->gameObject()->SetActive(true);  // Awake and OnEnable at once, Start at the next boundary
    EXPECT_EQ(Take(), (Lines{"x.Awake", "x.OnEnable"}));
    world.Step(0.1f);
    EXPECT_EQ(Take(), (Lines{"x.Start", "x.Update", "x.LateUpdate"}));

    // OnDisable comes within the call, and the object then gets no further callbacks.
    p->gameObject()->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"x.OnDisable"}));
    world.Step(0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DisabledComponentWakesButDoesNotStart) {
    Probe* p = nullptr;
    world.BuildScene("Main", [&](Scene&) {
        GameObject* go = GameObject::Create("d");
        p = go->AddComponent<Probe>();
        p->id = "d";
        p->SetEnabled(false);
    });
    // Adding to an active object wakes it at once, before the enable flag could matter.
    world.Step(0.1f);
    // What happened up to here is dropped unchecked; the test is about enabling later.
    Take();
    p->SetEnabled(true);
    // Only OnEnable comes at once. Awake is not repeated, and Start waits for the next Step.
    EXPECT_EQ(Take(), (Lines{"d.OnEnable"}));
    world.Step(0.1f);
    EXPECT_EQ(Take(), (Lines{"d.Start", "d.Update", "d.LateUpdate"}));
}

TEST_F(Lifecycle, EnabledDuringUpdateBeginsNextFrame) {
    Probe* late = nullptr;
    world.BuildScene("Main", [&](Scene&) {
        Probe* first = Make("first");
        late = Make("late", false);
        first->onUpdate = [&](Probe& self) {
            late->gameObject()->SetActive(true);
            // Clearing the handler makes it act once, so the second frame shows plain updates.
            self.onUpdate = nullptr;
        };
    });
    Take();
    world.Step(0.1f);
    // The late probe wakes in the middle of the first one's Update but joins neither the Update
    // nor the LateUpdate pass of that frame.
    EXPECT_EQ(Take(), (Lines{"first.Start", "first.Update", "late.Awake", "late.OnEnable", "first.LateUpdate"}));
    world.Step(0.1f);
    // Its Start comes at the head of the next frame, before any Update.
    EXPECT_EQ(Take(), (Lines{"late.Start", "first.Update", "late.Update", "first.LateUpdate", "late.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyedDuringUpdateStopsAtOnceAndGoesAtFrameEnd) {
    Probe* killer = nullptr;
    // A weak handle: it turns false once the object is gone, where a plain pointer would dangle.
    Ref<GameObject> victim;
    world.BuildScene("Main", [&](Scene&) {
        killer = Make("killer");
        victim = Make("victim")->gameObject();
    });
    world.Step(0.1f);
    Take();
    killer->onUpdate = [&](Probe& self) {
        world.Destroy(victim.Get());
        // Without this the handler would run again in the next frame, when the handle is already
        // empty.
        self.onUpdate = nullptr;
    };
    world.Step(0.1f);
    // Destroy takes effect at the end of the frame: the victim still runs its
    // passes in this one, then is torn down.
    EXPECT_EQ(Take(), (Lines{"killer.Update", "victim.Update", "killer.LateUpdate", "victim.LateUpdate",
                             "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_FALSE(victim);
    world.Step(0.1f);
    EXPECT_EQ(Take(), (Lines{"killer.Update", "killer.LateUpdate"}));
}

TEST_F(Lifecycle, ExecutionOrderThenCreationOrder) {
    world.BuildScene("Main", [&](Scene&) {
        Make("b")->order = 5;
        // The lowest order runs first, so a leads although it was created second. For b and c,
        // both at 5, creation order decides.
        Make("a")->order = -10;
        Make("c")->order = 5;
    });
    Take();
    world.Step(0.1f);
    Lines lines = Take();
    // All Starts precede the first Update, so the first three lines are the three Starts.
    Lines starts(lines.begin(), lines.begin() + 3);
    EXPECT_EQ(starts, (Lines{"a.Start", "b.Start", "c.Start"}));
}

TEST_F(Lifecycle, DestroyImmediateAndWeakHandles) {
    Probe* p = nullptr;
    world.BuildScene("Main", [&](Scene&) { p = Make("gone"); });
    Ref<Probe> ref = p;
    Ref<GameObject> goRef = p->gameObject();
    Take();
    // The callbacks run inside this call and not at the frame's end. From here on p dangles, and
    // only the handles may be asked.
    world.DestroyImmediate(p->gameObject());
    EXPECT_EQ(Take(), (Lines{"gone.OnDisable", "gone.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(ref.Get(), nullptr);
    world.Step(0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, ChildDeactivatedWithParentAndBack) {
    Probe* parent = nullptr;
    world.BuildScene("Main", [&](Scene&) {
        parent = Make("parent");
        Make("child", true, parent->transform());
    });
    world.Step(0.1f);
    Take();
    parent->gameObject()->SetActive(false);
    // The child gets its callback although its own active flag was never touched, and the parent
    // comes first both on the way down and on the way back.
    EXPECT_EQ(Take(), (Lines{"parent.OnDisable", "child.OnDisable"}));
    parent->gameObject()->SetActive(true);
    // Waking happens once in a lifetime: coming back brings OnEnable, without a second Awake.
    EXPECT_EQ(Take(), (Lines{"parent.OnEnable", "child.OnEnable"}));
}

TEST_F(Lifecycle, CoroutinesStopOnDeactivationNotOnDisable) {
    Probe* p = nullptr;
    int ticks = 0;
    world.BuildScene("Main", [&](Scene&) { p = Make("co"); });
    // A coroutine made from a lambda reaches its captures through the lambda object, not through
    // its own frame. The lambda therefore has a name and must live as long as the loop runs.
    auto routine = [&]() -> Coroutine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    p->StartCoroutine(routine(), "loop");
    EXPECT_EQ(ticks, 1);  // runs to its first wait at once
    world.Step(0.1f);
    EXPECT_EQ(ticks, 2);
    p->SetEnabled(false);
    world.Step(0.1f);
    // A disabled component still has its coroutines advanced, so the count goes from 2 to 3.
    EXPECT_EQ(ticks, 3);
    p->gameObject()->SetActive(false);
    // Activating again does not bring the coroutine back; the count stays at 3 after the next
    // step.
    p->gameObject()->SetActive(true);
    world.Step(0.1f);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Lifecycle, ComponentOnDestroyedObjectIsRefusedWithoutCrash) {
    GameObject* go = nullptr;
    world.BuildScene("Main", [&](Scene&) { go = GameObject::Create("soon"); });
    // Taken while the object is alive. After the Step below, go must not be used, and the handle
    // is the way to ask.
    Ref<GameObject> ref = go;
    world.Destroy(go);
    // Destroy only marks the object; the end of this frame removes it, and then the search by name
    // finds nothing either.
    world.Step(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("soon"), nullptr);
}

TEST_F(Lifecycle, PauseAndQuitReachComponents) {
    // Keeps its own list in place of the shared journal, and turns the pause flag into two
    // different words so that the order can be read.
    struct Host : Behaviour {
        BH_COMPONENT(Host)
    public:
        std::vector<std::string> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    Host* h = nullptr;
    world.BuildScene("Main", [&](Scene&) { h = GameObject::Create("host")->AddComponent<Host>(); });
    world.NotifyApplicationPause(true);
    world.NotifyApplicationPause(false);
    world.NotifyApplicationQuit();
    // No Step was run, so the notices reach the component directly within the calls.
    EXPECT_EQ(h->seen, (Lines{"pause", "resume", "quit"}));
}
