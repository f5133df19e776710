/*
 * Runs the frame loop of a world and owns the life of its objects, from Awake through Start and
 * the update passes to OnDestroy. Step drives a frame in a fixed order: systems, queued Starts,
 * fixed steps, Update, LateUpdate, then queued destruction and scene changes, so objects queued
 * for destruction live on until the end of the frame. Callbacks may enable, create or destroy
 * objects at nearly any point, so the code works on snapshots of Ref handles, blanks list slots
 * instead of erasing them, and defers list changes until a pass is over. BeginBuild and EndBuild
 * hold back Awake until a whole tree or scene stands. Scene building and Instantiate both rely on
 * this.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <map>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/NativeCalls.h"
#include "engine/scene/Transform.h"

namespace engine {

Prefab*& BuildingPrefab();

namespace {

// Worlds stack: a new one becomes current and remembers the one before it, which its destructor
// puts back.
World* gCurrent = nullptr;

// Shared by all worlds and built on first use, so the order of static initialisation does not
// matter. The transparent comparator lets a string_view be looked up without making a string.
std::map<std::string, SceneDefinition, std::less<>>& SceneRegistry() {
    static std::map<std::string, SceneDefinition, std::less<>> registry;
    return registry;
}

// Lower order wins and the sequence number breaks ties. Order -10 with sequence 9 comes before
// order 0 with sequence 5, while at equal order sequence 5 comes before 9.
bool Before(int orderA, std::uint64_t seqA, int orderB, std::uint64_t seqB) {
    return orderA != orderB ? orderA < orderB : seqA < seqB;
}

}  // namespace

// ---------------------------------------------------------------------------
// Object stores

ObjectStore::~ObjectStore() = default;

// Keeps the rule that mObjects[i]->mStoreIndex == i, which lets Free find an object without a
// search.
GameObject* ObjectStore::Adopt(std::unique_ptr<GameObject> go) {
    go->mStoreIndex = mObjects.size();
    mObjects.push_back(std::move(go));
    return mObjects.back().get();
}

// Removes in constant time by moving the last object into the gap: from [A, B, C, D], freeing B
// leaves [A, D, C] and gives D index 1. The order of the store therefore means nothing. An object
// this store does not hold at that index is ignored.
void ObjectStore::Free(GameObject* go) {
    const std::size_t i = go->mStoreIndex;
    if (i >= mObjects.size() || mObjects[i].get() != go) return;
    std::unique_ptr<GameObject> doomed = std::move(mObjects[i]);
    if (i + 1 != mObjects.size()) {
        mObjects[i] = std::move(mObjects.back());
        mObjects[i]->mStoreIndex = i;
    }
    mObjects.pop_back();
    // Deleted only now, when the list and its indices agree again, so a destructor that reaches
    // back into the store finds it consistent.
    doomed.reset();
}

// Deletes without OnDisable or OnDestroy; a world that wants those calls has to run
// DestroyImmediate first, as its destructor does.
void ObjectStore::FreeAll() {
    // Children reference parents; clear links first so no order matters.
    for (auto& go : mObjects) {
        go->mTransform->mChildren.clear();
        go->mTransform->mParent = nullptr;
    }
    mObjects.clear();
}

// ---------------------------------------------------------------------------
// World

World::World() : mSurvivors(std::make_unique<Scene>("DontDestroyOnLoad")), mPrevious(gCurrent) {
    gCurrent = this;
    mScenesOwned.push_back(std::make_unique<Scene>("Scene"));
    mActiveScene = mScenesOwned.back().get();
}

World::~World() {
    // Tear down like a quit: every live object is disabled and destroyed.
    mBuildDepth = 0;
    // OnDisable and OnDestroy run here while gCurrent still names this world, so handlers can
    // reach it. Routines and delayed calls are dropped before FreeAll deletes what is left.
    for (auto& scene : mScenesOwned) DestroySceneObjects(scene.get());
    DestroySceneObjects(mSurvivors.get());
    mCoroutines.Clear();
    mDelayed.Clear();
    FreeAll();
    if (gCurrent == this) gCurrent = mPrevious;
}

World* World::Current() { return gCurrent; }

// A nested call is refused, since it would run passes and the destroy queue in the middle of the
// outer frame.
void World::Step(float deltaSeconds) {
    if (mInFrame) {
        Log::Error("World::Step called inside a frame");
        return;
    }
    mInFrame = true;
    Time::BeginFrame(deltaSeconds);
    Input::BeginFrame();
    RunSystems(SystemPhase::Input);

    // Comes before the update passes, which skip behaviours that have not started. One enabled
    // later in the frame gets its Start, and so its first Update, in the next Step.
    RunStarts();
    // The host platform's answers come in on other threads and wait until now.
    NativeCalls::Deliver(*this);

    mFixedAccumulator += Time::DeltaTime();
    const double fixed = Time::FixedDeltaTime();
    // Runs as many fixed steps as the elapsed time holds and carries the rest over: with a step of
    // 0.02, a frame of 0.05 runs two and keeps 0.01. The small tolerance stops rounding from
    // pushing a due step into the next frame.
    while (mFixedAccumulator + 1e-7 >= fixed) {
        mFixedAccumulator -= fixed;
        Time::SetInFixedStep(true);
        UpdatePass(Pass::FixedUpdate);
        RunSystems(SystemPhase::Fixed);
        Time::SetInFixedStep(false);
    }
    // The tolerance can let a step run slightly early and leave a tiny negative remainder.
    if (mFixedAccumulator < 0.0) mFixedAccumulator = 0.0;

    RunSystems(SystemPhase::Early);
    UpdatePass(Pass::Update);
    mDelayed.Tick();
    mCoroutines.Tick(CoroutineRunner::Phase::Update);
    RunSystems(SystemPhase::Late);
    UpdatePass(Pass::LateUpdate);
    RunSystems(SystemPhase::EndOfFrame);
    mCoroutines.Tick(CoroutineRunner::Phase::EndOfFrame);

    // Destruction comes before a scene change, so objects already queued are gone before the old
    // scene is torn down.
    ProcessDestroyQueue();
    if (!mPendingLoad.empty()) {
        // The name is taken out first, so the pending slot is empty while the load runs and a
        // request made by the new scene is kept for the next frame.
        const std::string name = std::exchange(mPendingLoad, {});
        DoLoadScene(name);
    }
    AdvanceAsync();
    RunSystems(SystemPhase::AfterFrame);
    mInFrame = false;
}

// Checks before each step and once more after the last, so maxFrames of 3 gives at most three
// steps and four checks; 0 only checks.
bool World::StepUntil(const std::function<bool()>& condition, int maxFrames, float deltaSeconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(deltaSeconds);
    }
    return condition();
}

void World::StepFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

int World::AddSystem(SystemPhase phase, System system, int order) {
    const int id = mNextSystemId++;
    SystemEntry entry{id, phase, order, std::make_shared<System>(std::move(system))};
    // A system added by a running one (a click that opens a station) waits
    // until the pass is over: inserting now would move the running entry.
    if (mRunningSystems > 0)
        mAddedSystems.push_back(std::move(entry));
    else
        InsertSystem(std::move(entry));
    return id;
}

// upper_bound places a new entry behind those of equal phase and order, so such systems run in the
// order they were added.
void World::InsertSystem(SystemEntry entry) {
    const auto pos = std::upper_bound(mSystems.begin(), mSystems.end(), entry, [](const auto& a, const auto& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    mSystems.insert(pos, std::move(entry));
}

// Only marks the entry, because a system may remove itself or another while the list is being
// walked. RunSystems skips marked entries and erases them when the outermost pass ends.
void World::RemoveSystem(int id) {
    for (auto& s : mSystems)
        if (s.id == id) s.removed = true;
    for (auto& s : mAddedSystems)
        if (s.id == id) s.removed = true;
}

// Passes may nest; mRunningSystems counts them, and just the outermost one changes mSystems. That
// keeps the index valid for the passes still under way.
void World::RunSystems(SystemPhase phase) {
    ++mRunningSystems;
    for (std::size_t i = 0; i < mSystems.size(); ++i) {
        if (mSystems[i].phase != phase || mSystems[i].removed) continue;
        // This copy of the pointer keeps the callable alive for the whole call, whatever happens
        // to its entry.
        const std::shared_ptr<System> running = mSystems[i].system;
        (*running)();
    }
    if (--mRunningSystems > 0) return;
    std::erase_if(mSystems, [](const SystemEntry& s) { return s.removed; });
    std::vector<SystemEntry> added;
    added.swap(mAddedSystems);
    for (auto& entry : added)
        if (!entry.removed) InsertSystem(std::move(entry));
}

// ---------------------------------------------------------------------------
// Update list

void World::Register(Behaviour* b) {
    if (b->mSlot != -1) return;
    b->mOrder = b->ExecutionOrder();
    b->mSlot = -2;  // waiting to be merged
    mPendingAdd.push_back(b);
    mListDirty = true;
}

// A listed behaviour leaves a null in its slot, since erasing it during a pass would shift the
// entries after it and make the loop miss one.
void World::Unregister(Behaviour* b) {
    if (b->mSlot >= 0) {
        mUpdateList[static_cast<std::size_t>(b->mSlot)] = nullptr;
        mListDirty = true;
    } else if (b->mSlot == -2) {
        std::erase(mPendingAdd, b);
    }
    b->mSlot = -1;
}

void World::FlushUpdateList() {
    // While any pass runs the list must keep its size and positions; the end of the outermost pass
    // flushes it.
    if (!mListDirty || mPassDepth > 0) return;
    // The nulls must go first, because the comparison below dereferences the entries.
    std::erase(mUpdateList, nullptr);
    for (Behaviour* b : mPendingAdd) {
        const auto pos = std::upper_bound(
            mUpdateList.begin(), mUpdateList.end(), b,
            [](const Behaviour* x, const Behaviour* y) { return Before(x->mOrder, x->mSeq, y->mOrder, y->mSeq); });
        mUpdateList.insert(pos, b);
    }
    mPendingAdd.clear();
    // Inserting and erasing moved entries, so the slots are numbered afresh; Unregister relies on
    // them to blank the right one.
    for (std::size_t i = 0; i < mUpdateList.size(); ++i) mUpdateList[i]->mSlot = static_cast<int>(i);
    mListDirty = false;
}

// Behaviours enabled during the pass wait in mPendingAdd and join from the next pass on. One
// removed during it becomes a null and is skipped. The pointer b is not touched after its call, as
// the behaviour may have destroyed itself.
void World::UpdatePass(Pass pass) {
    FlushUpdateList();
    ++mPassDepth;
    const std::size_t count = mUpdateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = mUpdateList[i];
        if (b == nullptr || !b->mStarted) continue;
        switch (pass) {
            case Pass::Update:
                b->Update();
                break;
            case Pass::LateUpdate:
                b->LateUpdate();
                break;
            case Pass::FixedUpdate:
                b->FixedUpdate();
                break;
        }
    }
    --mPassDepth;
    FlushUpdateList();
}

// Repeats until the queue is empty, so a behaviour enabled inside another's Start is started in
// the same call. Order holds within a batch, not across batches.
void World::RunStarts() {
    while (!mStartQueue.empty()) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(mStartQueue);
        // Dead handles are dropped before sorting, because the comparison dereferences them.
        std::erase_if(batch, [](const Ref<Behaviour>& r) { return r.Get() == nullptr; });
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& x, const Ref<Behaviour>& y) {
            return Before(x->ExecutionOrder(), x->mSeq, y->ExecutionOrder(), y->mSeq);
        });
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            if (b == nullptr) continue;
            // Cleared even when Start is skipped, so a behaviour disabled before its first Start
            // is queued again when it is next enabled.
            b->mStartQueued = false;
            if (b->mStarted || !b->mEnabledState || b->mDestroyed) continue;
            // Set before the call, so disabling and enabling the behaviour from within Start
            // cannot queue a second one.
            b->mStarted = true;
            b->Start();
        }
    }
}

// ---------------------------------------------------------------------------
// Lifecycle

void World::EnableComponent(Component* c) {
    c->mEnabledState = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Register(b);
        if (!b->mStarted && !b->mStartQueued) {
            b->mStartQueued = true;
            mStartQueue.emplace_back(b);
        }
    }
    c->OnEnable();
}

// The behaviour leaves the update list before OnDisable, so it gets no further update calls even
// if this happens in the middle of a pass.
void World::DisableComponent(Component* c) {
    c->mEnabledState = false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) Unregister(b);
    c->OnDisable();
}

// During a build the object is queued and EndBuild wakes it. On an inactive object nothing happens
// yet; ActivateTree calls Awake when the object becomes active.
void World::OnComponentAdded(Component* c) {
    GameObject* go = c->gameObject();
    if (Building()) {
        mPendingActivation.emplace_back(go);
        return;
    }
    if (!go->ActiveInHierarchy()) return;
    Ref<Component> ref(c);
    c->mAwake = true;
    c->Awake();
    // Awake may have destroyed the component, switched it off, already enabled it or deactivated
    // the object, so each is checked again before enabling.
    if (ref && !c->mDestroyed && c->mEnabled && !c->mEnabledState && go->ActiveInHierarchy()) EnableComponent(c);
}

// Expects mEnabled to hold the new value already. Switching on an active object wakes the
// component first if needed; on an inactive object the flag alone is kept until activation.
void World::OnComponentEnabledChanged(Component* c) {
    GameObject* go = c->gameObject();
    if (c->mDestroyed || go->mDestroying) return;
    if (c->mEnabled) {
        if (!go->ActiveInHierarchy() || c->mEnabledState) return;
        if (!c->mAwake) {
            if (Building()) {
                mPendingActivation.emplace_back(go);
                return;
            }
            Ref<Component> ref(c);
            c->mAwake = true;
            c->Awake();
            if (!ref || !c->mEnabled || !go->ActiveInHierarchy()) return;
        }
        if (Building()) {
            mPendingActivation.emplace_back(go);
            return;
        }
        EnableComponent(c);
    } else if (c->mEnabledState) {
        DisableComponent(c);
    }
}

void World::OnActivated(GameObject* go) {
    if (Building()) {
        mPendingActivation.emplace_back(go);
        return;
    }
    ActivateTree(go);
}

// Goes from parent to children and, for each component, calls Awake and then OnEnable before the
// next one. Components already awake and enabled are passed over, so an object queued twice gets
// no second round of calls.
void World::ActivateTree(GameObject* go) {
    if (go->mDestroying || !go->mActive) return;
    Ref<GameObject> self(go);
    std::vector<Ref<Component>> components;
    components.reserve(go->mComponents.size());
    // A snapshot of handles, because Awake and OnEnable may add or destroy components and so move
    // the list. Components added meanwhile go through OnComponentAdded.
    for (const auto& c : go->mComponents) components.emplace_back(c.get());
    for (const auto& ref : components) {
        Component* c = ref.Get();
        if (!self || !go->ActiveInHierarchy()) return;
        if (c == nullptr || c->mDestroyed) continue;
        if (!c->mAwake) {
            c->mAwake = true;
            c->Awake();
            if (!ref || !self || !go->ActiveInHierarchy()) continue;
        }
        if (c->mEnabled && !c->mEnabledState) EnableComponent(c);
    }
    if (!self) return;
    std::vector<Ref<GameObject>> children;
    children.reserve(go->mTransform->mChildren.size());
    for (Transform* t : go->mTransform->mChildren) children.emplace_back(t->gameObject());
    for (const auto& child : children) {
        GameObject* ch = child.Get();
        // An earlier sibling's callbacks may have destroyed this child or moved it to another
        // parent.
        if (ch == nullptr || !self || ch->mTransform->mParent != go->mTransform) continue;
        if (!go->ActiveInHierarchy()) return;
        ActivateTree(ch);
    }
}

void World::OnDeactivating(GameObject* go) { DeactivateTree(go); }

// Unlike activation, this does not look at mDestroying, because DestroyImmediate calls it after
// marking the tree and still needs OnDisable to run.
void World::DeactivateTree(GameObject* go) {
    Ref<GameObject> self(go);
    std::vector<Ref<Component>> components;
    components.reserve(go->mComponents.size());
    for (const auto& c : go->mComponents) components.emplace_back(c.get());
    for (const auto& ref : components) {
        Component* c = ref.Get();
        if (c == nullptr) continue;
        // Routines belong to the active object; disabling alone keeps them.
        if (auto* b = dynamic_cast<Behaviour*>(c)) mCoroutines.StopAll(b);
        if (c->mEnabledState) DisableComponent(c);
    }
    if (!self) return;
    std::vector<Ref<GameObject>> children;
    for (Transform* t : go->mTransform->mChildren) children.emplace_back(t->gameObject());
    for (const auto& child : children) {
        GameObject* ch = child.Get();
        // A child switched off by itself was already inactive along with everything below it.
        if (ch == nullptr || !ch->mActive) continue;
        DeactivateTree(ch);
    }
}

void World::BeginBuild() { ++mBuildDepth; }

// Only the outermost call wakes anything. An EndBuild without a matching BeginBuild is ignored.
void World::EndBuild() {
    if (mBuildDepth == 0) return;
    if (--mBuildDepth > 0) return;
    while (!mPendingActivation.empty()) {
        std::vector<Ref<GameObject>> pending;
        // Swapped out, so that a callback which instantiates something can run its own nested
        // EndBuild on a fresh queue without disturbing this batch. The outer loop takes whatever
        // is queued meanwhile.
        pending.swap(mPendingActivation);
        for (const auto& ref : pending) {
            GameObject* go = ref.Get();
            if (go != nullptr && go->ActiveInHierarchy()) ActivateTree(go);
        }
    }
}

// ---------------------------------------------------------------------------
// Destruction

void World::Destroy(GameObject* go, float delay) {
    if (go == nullptr || go->mDestroying) return;
    if (delay > 0.0f) {
        mDelayedDestroy.push_back({Ref<GameObject>(go), nullptr, Time::TimeSinceStart() + delay});
        return;
    }
    go->mPendingDestroy = true;
    mDestroyObjects.emplace_back(go);
}

void World::Destroy(Component* c, float delay) {
    if (c == nullptr || c->mDestroyed) return;
    // Each object needs its transform for as long as it lives: the tree is linked through it.
    if (dynamic_cast<Transform*>(c) != nullptr) {
        Log::Info("A transform cannot be destroyed; destroy its object instead ('" + c->Name() + "')");
        return;
    }
    if (delay > 0.0f) {
        mDelayedDestroy.push_back({nullptr, Ref<Component>(c), Time::TimeSinceStart() + delay});
        return;
    }
    c->mPendingDestroy = true;
    mDestroyComponents.emplace_back(c);
}

namespace {
// Lists parents before their children. For A with children B and C, and D under B, this gives A,
// B, D, C; read backwards, children come before their parents.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* t : go->transform()->Children()) CollectSubtree(t->gameObject(), out);
}
}  // namespace

// The last calls a component gets: its routines and delayed calls end
// before OnDestroy, so OnDestroy cannot be interrupted by them.
void World::TearDown(Component* c) {
    // Set first, so a Destroy from within OnDestroy returns at once and the component is not torn
    // down twice.
    c->mDestroyed = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Unregister(b);
        mCoroutines.StopAll(b);
        mDelayed.Cancel(b);
    }
    // A component that never woke gets no OnDestroy.
    if (c->mAwake) c->OnDestroy();
}

// Works in stages: mark the subtree, disable it, call OnDestroy from the leaves up, unlink it,
// then free it. Memory goes last, so callbacks can still reach the other objects of the subtree.
void World::DestroyImmediate(GameObject* go) {
    if (go == nullptr || go->mDestroying) return;
    if (go->mStore != this) {
        Log::Info("Cannot destroy '" + go->Name() + "': it does not belong to this world");
        return;
    }
    std::vector<GameObject*> nodes;
    CollectSubtree(go, nodes);
    // The whole subtree is marked before any callback runs, so a handler that destroys part of it
    // is turned away and the raw pointers in nodes stay valid.
    for (GameObject* n : nodes) n->mDestroying = true;

    if (go->ActiveInHierarchy())
        DeactivateTree(go);
    else
        for (GameObject* n : nodes)
            for (const auto& c : n->mComponents)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) mCoroutines.StopAll(b);

    // Children first.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        GameObject* n = *it;
        // Walks by index because OnDestroy may add a component and move the list; the size is read
        // anew each time, so the addition is torn down too.
        for (std::size_t i = 0; i < n->mComponents.size(); ++i) {
            Component* c = n->mComponents[i].get();
            if (!c->mDestroyed) TearDown(c);
        }
    }

    Transform* t = go->mTransform;
    if (t->mParent) {
        std::erase(t->mParent->mChildren, t);
        // Lets the parent react once the child has left its list.
        t->mParent->OnPlacementChanged();
        t->mParent = nullptr;
    } else {
        RemoveRoot(go);
    }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        (*it)->mTransform->mChildren.clear();
        (*it)->mTransform->mParent = nullptr;
        Free(*it);
    }
}

void World::DestroyImmediate(Component* c) {
    if (c == nullptr || c->mDestroyed) return;
    if (dynamic_cast<Transform*>(c) != nullptr) {
        Log::Info("A transform cannot be destroyed; destroy its object instead ('" + c->Name() + "')");
        return;
    }
    GameObject* go = c->gameObject();
    Ref<Component> ref(c);
    if (c->mEnabledState) DisableComponent(c);
    // OnDisable may itself have destroyed the component.
    if (!ref) return;
    TearDown(c);
    auto& list = go->mComponents;
    // Searched for only now, since OnDisable and OnDestroy may have changed the list.
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            // Held until the entry has been erased, so the component's destructor runs with the
            // list already in order.
            std::unique_ptr<Component> doomed = std::move(*it);
            list.erase(it);
            break;
        }
}

void World::ProcessDestroyQueue() {
    const double now = Time::TimeSinceStart();
    for (auto& d : mDelayedDestroy) {
        if (d.due > now) continue;
        if (GameObject* go = d.object.Get()) {
            go->mPendingDestroy = true;
            mDestroyObjects.emplace_back(go);
        } else if (Component* c = d.component.Get()) {
            c->mPendingDestroy = true;
            mDestroyComponents.emplace_back(c);
        }
        // A negative due time marks the entry as handled. Erasing afterwards keeps this loop
        // simple and also drops entries whose target died before its time.
        d.due = -1.0;
    }
    std::erase_if(mDelayedDestroy, [](const DelayedDestroy& d) { return d.due < 0.0; });

    // OnDestroy may queue more; take them in this frame too, within reason.
    for (int round = 0; round < 16 && (!mDestroyComponents.empty() || !mDestroyObjects.empty()); ++round) {
        std::vector<Ref<Component>> components;
        components.swap(mDestroyComponents);
        for (auto& ref : components) DestroyImmediate(ref.Get());
        std::vector<Ref<GameObject>> objects;
        objects.swap(mDestroyObjects);
        for (auto& ref : objects) DestroyImmediate(ref.Get());
    }
}

// ---------------------------------------------------------------------------
// Scenes

void World::RegisterScene(std::string name, SceneDefinition definition) {
    // Registering a name again replaces its definition.
    SceneRegistry()[std::move(name)] = std::move(definition);
}

bool World::HasScene(std::string_view name) { return SceneRegistry().count(name) > 0; }
void World::ClearSceneRegistry() { SceneRegistry().clear(); }

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> out;
    for (const auto& s : mScenesOwned) out.push_back(s.get());
    return out;
}

void World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Info("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return;
    }
    // Inside a frame the objects of the old scene may still be on the call stack, so only the name
    // is kept and Step loads it at the end. A later request in the same frame replaces it.
    if (mInFrame) {
        mPendingLoad = std::string(name);
        return;
    }
    const auto& def = SceneRegistry().find(name)->second;
    for (const auto& step : def.prepare)
        if (step) step();
    DoLoadScene(std::string(name));
}

// Returns null for an unknown scene. One operation is tracked at a time, so a new request takes
// the place of an earlier one, which then advances no further.
std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Info("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->mScene = std::string(name);
    mAsync = op;
    return op;
}

// Does one piece of work per frame. With four prepare steps progress goes 0.225, 0.45, 0.675, 0.9,
// and the fifth call loads the scene if activation is allowed; otherwise it waits at 0.9.
void World::AdvanceAsync() {
    if (!mAsync) return;
    auto op = mAsync;
    const auto it = SceneRegistry().find(op->mScene);
    if (it == SceneRegistry().end()) {
        mAsync.reset();
        return;
    }
    const auto& prepare = it->second.prepare;
    if (op->mStep < prepare.size()) {
        if (prepare[op->mStep]) prepare[op->mStep]();
        ++op->mStep;
        op->mProgress = 0.9f * static_cast<float>(op->mStep) / static_cast<float>(prepare.size());
        return;
    }
    // Reached when there are no prepare steps: progress shows 0.9 for a frame before the load.
    if (op->mProgress < 0.9f) {
        op->mProgress = 0.9f;
        return;
    }
    if (!op->mAllowActivation) return;
    // Released before loading, so an asynchronous load requested by the new scene is not wiped out
    // afterwards.
    mAsync.reset();
    DoLoadScene(op->mScene);
    op->mProgress = 1.0f;
    op->mDone = true;
}

void World::DestroySceneObjects(Scene* scene) {
    // Copied as handles, because each DestroyImmediate takes its object out of mRoots and may
    // destroy other roots through callbacks. Later roots go first.
    const std::vector<Ref<GameObject>> refs(scene->mRoots.begin(), scene->mRoots.end());
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) DestroyImmediate(it->Get());
}

void World::DoLoadScene(const std::string& name) {
    const auto it = SceneRegistry().find(name);
    if (it == SceneRegistry().end()) return;
    const auto build = it->second.build;  // the build may register scenes
    // mSurvivors is not part of mScenesOwned, which is how objects moved there outlive the change.
    for (auto& scene : mScenesOwned) DestroySceneObjects(scene.get());
    mScenesOwned.clear();
    BuildScene(name, build);
}

Scene* World::BuildScene(std::string name, const std::function<void(Scene&)>& build) {
    mScenesOwned.push_back(std::make_unique<Scene>(std::move(name)));
    Scene* scene = mScenesOwned.back().get();
    mActiveScene = scene;
    // Holds back Awake so that, when the first one runs, the whole scene is in place and can be
    // searched.
    BeginBuild();
    if (build) build(*scene);
    // The roots wake first, in scene order, then whatever the build queued.
    std::vector<Ref<GameObject>> roots(scene->mRoots.begin(), scene->mRoots.end());
    // Roots the build had already queued now appear twice, which ActivateTree tolerates.
    mPendingActivation.insert(mPendingActivation.begin(), roots.begin(), roots.end());
    EndBuild();
    return scene;
}

// Moves a root to the survivors' scene. A child is refused, as it would still go down with its
// parent.
void World::DontDestroyOnLoad(GameObject* go) {
    if (go == nullptr || go->mWorld != this) return;
    if (go->mTransform->mParent != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects ('" + go->Name() + "')");
        return;
    }
    RemoveRoot(go);
    AddRoot(go, mSurvivors.get());
}

// A negative or too large index appends.
void World::AddRoot(GameObject* go, Scene* scene, int index) {
    auto& roots = scene->mRoots;
    if (index < 0 || index > static_cast<int>(roots.size()))
        roots.push_back(go);
    else
        roots.insert(roots.begin() + index, go);
    go->mScene = scene;
}

void World::RemoveRoot(GameObject* go) {
    if (go->mScene != nullptr) std::erase(go->mScene->mRoots, go);
    go->mScene = nullptr;
}

// ---------------------------------------------------------------------------
// Queries

void World::ForEachObject(const std::function<void(GameObject&)>& f, bool includeInactive) const {
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (!includeInactive && !go->mActive) return;
        f(*go);
        for (Transform* t : go->mTransform->mChildren) walk(t->gameObject());
    };
    for (const auto& scene : mScenesOwned)
        for (GameObject* root : std::vector<GameObject*>(scene->mRoots)) walk(root);
    for (GameObject* root : std::vector<GameObject*>(mSurvivors->mRoots)) walk(root);
}

namespace {
// Tries each child with a matching name in turn, so an inactive match or a dead end does not hide
// a later sibling that fits. The object at the end of the path must be active in the hierarchy.
GameObject* FindDown(GameObject* go, std::string_view rest) {
    if (rest.empty()) return go->ActiveInHierarchy() ? go : nullptr;
    const auto slash = rest.find('/');
    const std::string_view head = rest.substr(0, slash);
    const std::string_view tail = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    for (Transform* t : go->transform()->Children())
        if (t->gameObject()->Name() == head)
            if (GameObject* hit = FindDown(t->gameObject(), tail)) return hit;
    return nullptr;
}
}  // namespace

// For "/A/B" the leading slash is dropped, root "A" is matched here and "B" is left to FindDown.
// Owned scenes are searched before the survivors.
GameObject* World::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view tail = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    std::vector<Scene*> scenes = Scenes();
    scenes.push_back(mSurvivors.get());
    for (Scene* scene : scenes)
        for (GameObject* root : scene->mRoots)
            if (root->Name() == head)
                if (GameObject* hit = FindDown(root, tail)) return hit;
    return nullptr;
}

GameObject* World::FindByName(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& go) {
            // The walk cannot be stopped early, so this test keeps the first match.
            if (found == nullptr && go.Name() == name) found = &go;
        },
        false);
    return found;
}

// Every enabled behaviour, listed or waiting to be, hears it; a handler may
// destroy others, so each is looked up again through its handle.
void World::NotifyEnabledBehaviours(const std::function<void(Behaviour&)>& notify) {
    // Inside a pass the flush does nothing, so the list may hold nulls and mPendingAdd may not be
    // empty; both loops below are needed for that case.
    FlushUpdateList();
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : mUpdateList)
        if (b) targets.emplace_back(b);
    for (Behaviour* b : mPendingAdd) targets.emplace_back(b);
    for (auto& t : targets)
        if (Behaviour* b = t.Get(); b != nullptr && b->mEnabledState) notify(*b);
}

void World::NotifyApplicationPause(bool paused) {
    NotifyEnabledBehaviours([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::NotifyApplicationQuit() {
    NotifyEnabledBehaviours([](Behaviour& b) { b.OnApplicationQuit(); });
}

// ---------------------------------------------------------------------------
// Prefabs and copies

Prefab::Prefab(std::function<GameObject*()> build) : mBuild(std::move(build)) {}

Prefab::~Prefab() { FreeAll(); }

// Builds on first use and keeps the result. A call made while the build is running returns null
// instead of starting it again, and a failed build is tried again at the next call.
GameObject* Prefab::Root() {
    if (mRoot == nullptr && mBuild && !mBuilding) {
        mBuilding = true;
        // Saved and restored, because a build may ask for the root of another prefab.
        Prefab* outer = BuildingPrefab();
        BuildingPrefab() = this;
        mRoot = mBuild();
        BuildingPrefab() = outer;
        mBuilding = false;
        // Only a root held in this prefab's own store is accepted, since FreeAll would not delete
        // any other.
        if (mRoot != nullptr && mRoot->mStore != this) {
            Log::Error("Prefab '" + Name() + "' built its root outside the prefab");
            mRoot = nullptr;
        }
        if (mRoot != nullptr && Name().empty()) SetName(mRoot->Name());
    }
    return mRoot;
}

namespace {

// Runs over the whole source tree before the first copy is made; CloneTree then pairs each
// original with its copy through Adopt.
void ReserveTree(CloneScope& scope, const GameObject* src) {
    scope.Reserve(*src);
    for (const auto& c : src->Components()) scope.Reserve(*c);
    for (Transform* t : src->transform()->Children()) ReserveTree(scope, t->gameObject());
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return World::InstantiateInternal(original, parent);
}

// Copies into whichever store HomeFor names for the parent. The world may be null while the store
// is not; the copy is then made but not woken.
GameObject* World::InstantiateInternal(const GameObject* original, Transform* parent) {
    if (original == nullptr) {
        Log::Info("Instantiate: the object to copy is missing");
        return nullptr;
    }
    const auto [store, world, scene] = GameObject::HomeFor(parent);
    if (store == nullptr) {
        Log::Info("Instantiate: there is no world for a copy of '" + original->Name() + "'");
        return nullptr;
    }

    // Read before copying. Without a parent the copy takes the original's world position and
    // rotation; under a parent it keeps the local values instead.
    const Vector3 worldPos = original->transform()->Position();
    const Quaternion worldRot = original->transform()->Rotation();
    if (world != nullptr) world->BeginBuild();
    GameObject* root = nullptr;
    {
        // This block ends the clone scope before the copy is activated, so no callback of the copy
        // runs inside it.
        CloneScope scope;
        ReserveTree(scope, original);
        root = CloneTree(scope, original, store, world, parent);
    }
    root->SetName(original->Name() + "(Clone)");
    if (parent == nullptr) {
        if (scene != nullptr) {
            scene->mRoots.push_back(root);
            root->mScene = scene;
        }
        root->transform()->SetPositionAndRotation(worldPos, worldRot);
    }
    if (world != nullptr) {
        world->mPendingActivation.emplace_back(root);
        // Outside any other build this wakes the copy now, so Awake and OnEnable have run by the
        // time the caller gets it. Start waits for RunStarts.
        world->EndBuild();
    }
    return root;
}

// Copies an object, attaches it to its parent, then does the same for its children, so sibling
// order is kept. No callbacks of the component lifecycle run here.
GameObject* World::CloneTree(CloneScope& scope, const GameObject* src, ObjectStore* store, World* world,
                             Transform* parent) {
    static std::uint64_t seq = 1ull << 62;  // copies order after their originals
    std::unique_ptr<GameObject> owned(new GameObject());
    owned->mName = src->mName;
    owned->mTag = src->mTag;
    owned->mLayer = src->mLayer;
    owned->mActive = src->mActive;
    owned->mWorld = world;
    owned->mStore = store;
    scope.Adopt(*src, *owned);
    for (const auto& c : src->mComponents) {
        if (c->mDestroyed) continue;
        std::unique_ptr<Component> copy = c->CloneComponent();
        const Component& original = *c;
        const Component& copied = *copy;
        // Compares the dynamic types: a class that inherits CloneComponent from its base yields a
        // copy of the base type.
        if (typeid(copied) != typeid(original))
            Log::Error("Component '" + std::string(typeid(original).name()) +
                       "' lacks BH_COMPONENT; its copy is sliced");
        scope.Adopt(*c, *copy);
        copy->mOwner = owned.get();
        copy->mSeq = seq++;
        // The first component is taken to be the transform, so it must stay first in each object.
        if (owned->mComponents.empty()) owned->mTransform = static_cast<Transform*>(copy.get());
        owned->mComponents.push_back(std::move(copy));
    }
    GameObject* go = store->Adopt(std::move(owned));
    if (parent != nullptr) {
        parent->mChildren.push_back(go->mTransform);
        go->mTransform->mParent = parent;
        parent->OnPlacementChanged();
    }
    for (Transform* child : src->mTransform->mChildren)
        CloneTree(scope, child->gameObject(), store, world, go->mTransform);
    // A fresh transform starts out dirty. The flag is cleared first so that MarkDirty meets a
    // clean transform, not one already marked.
    go->mTransform->mDirty = false;
    go->mTransform->MarkDirty();
    return go;
}

// Position and rotation are in world space, also when a parent is given.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* go = Instantiate(original, parent);
    if (go != nullptr) go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
    if (!prefab) {
        Log::Info("Instantiate: the prefab to copy is missing");
        return nullptr;
    }
    return Instantiate(prefab->Root(), parent);
}

void Destroy(GameObject* go, float delay) {
    if (go == nullptr) return;
    if (World* w = go->GetWorld())
        w->Destroy(go, delay);
    else
        Log::Info("Cannot destroy '" + go->Name() + "': it is part of a prefab");
}

void Destroy(Component* c, float delay) {
    if (c == nullptr || c->gameObject() == nullptr) return;
    if (World* w = c->gameObject()->GetWorld()) w->Destroy(c, delay);
}

void DestroyImmediate(GameObject* go) {
    if (go == nullptr) return;
    if (World* w = go->GetWorld())
        w->DestroyImmediate(go);
    else
        Log::Info("Cannot destroy '" + go->Name() + "': it is part of a prefab");
}

void DestroyImmediate(Component* c) {
    if (c == nullptr || c->gameObject() == nullptr) return;
    if (World* w = c->gameObject()->GetWorld()) w->DestroyImmediate(c);
}

void DontDestroyOnLoad(GameObject* go) {
    if (go != nullptr && go->GetWorld() != nullptr) go->GetWorld()->DontDestroyOnLoad(go);
}

void SceneManager::LoadScene(std::string_view name) {
    if (World* w = World::Current()) w->LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    World* w = World::Current();
    return w ? w->LoadSceneAsync(name) : nullptr;
}

Scene* SceneManager::GetActiveScene() {
    World* w = World::Current();
    return w ? w->ActiveScene() : nullptr;
}

// ---------------------------------------------------------------------------
// Layers

namespace {
// There are 32 layers so that each has a bit in an int mask. Slots without a name here stay empty
// and can be filled through SetName.
std::array<std::string, 32> DefaultLayerNames() {
    std::array<std::string, 32> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = DefaultLayerNames();
    return names;
}
}  // namespace

// Unnamed slots are skipped, so an empty name gives -1 and not the first free layer. If two layers
// share a name, the lower index wins.
int Layers::NameToLayer(std::string_view name) {
    const auto& names = LayerNames();
    for (int i = 0; i < 32; ++i)
        if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return LayerNames()[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer > 31) return;
    LayerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

// Sets one bit per layer: "Water" and "UI" are 4 and 5, giving 16 + 32 = 48. Unknown names add
// nothing, so a mask of 0 can mean that no name matched.
int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void Layers::Reset() { LayerNames() = DefaultLayerNames(); }

}  // namespace engine
