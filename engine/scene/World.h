#pragma once
// The world owns every live object and runs the frame. One world is current
// at a time (the static lookups read it); a test makes its own.
//
// One Step(dt) runs, in this order:
//   1. time: the delta is clamped to Time::MaximumDeltaTime, then scaled
//   2. input: queued events become this frame's state
//   3. Start of every component that became active and enabled since the
//      last boundary (execution order, then creation order), then the host
//      platform's answers that have come in (NativeCalls.h)
//   4. fixed steps: FixedUpdate passes and fixed systems (physics), as many
//      as the gathered scaled time holds
//   5. early systems (the interface event system)
//   6. Update pass
//   7. delayed calls that are due, then routines that are due
//   8. late systems (animators)
//   9. LateUpdate pass
//  10. end-of-frame systems (layout), end-of-frame routines
//  11. destruction queued by Destroy, then a scene load that was asked for
//      during the frame, and the background load's next step
// Drawing happens after Step and must not change state.
//
// Structural changes made inside a pass are safe: a component enabled during
// a pass starts at the next boundary; one destroyed with Destroy lives on,
// passes included, until the end of the frame, when it is torn down.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Behaviour;
class Prefab;

// Owner of object memory: the world, or a prefab holding its template tree.
class ObjectStore {
public:
    ObjectStore() = default;
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;
    virtual ~ObjectStore();
    // Whether objects here live (get lifecycle calls, are found).
    virtual bool IsLive() const = 0;
    std::size_t ObjectCount() const { return mObjects.size(); }

protected:
    friend class GameObject;
    friend class World;
    GameObject* Adopt(std::unique_ptr<GameObject> go);
    void Free(GameObject* go);
    void FreeAll();
    std::vector<std::unique_ptr<GameObject>> mObjects;
};

class Scene {
public:
    explicit Scene(std::string name) : mName(std::move(name)) {}
    const std::string& Name() const { return mName; }
    const std::vector<GameObject*>& Roots() const { return mRoots; }
    bool IsLoaded() const { return mLoaded; }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    friend class Prefab;
    std::string mName;
    std::vector<GameObject*> mRoots;
    bool mLoaded = true;
};

// How a scene is made: optional preparation steps (one per frame of a
// background load, e.g. building meshes and textures), then the build that
// creates its objects. Lifecycle calls wait until the build has returned.
struct SceneDefinition {
    std::vector<std::function<void()>> prepare;
    std::function<void(Scene&)> build;
};

class AsyncOperation {
public:
    // 0..0.9 while preparing, 0.9 until the scene is activated, then 1.
    float Progress() const { return mProgress; }
    bool IsDone() const { return mDone; }
    bool AllowSceneActivation() const { return mAllowActivation; }
    void SetAllowSceneActivation(bool allow) { mAllowActivation = allow; }

private:
    friend class World;
    std::string mScene;
    std::size_t mStep = 0;
    float mProgress = 0.0f;
    bool mDone = false;
    bool mAllowActivation = true;
};

class World final : public ObjectStore {
public:
    enum class SystemPhase { Input, Fixed, Early, Late, EndOfFrame, AfterFrame };
    using System = std::function<void()>;

    World();
    ~World() override;

    static World* Current();
    bool IsLive() const override { return true; }

    // One frame; see the order above.
    void Step(float deltaSeconds);
    // Steps until the condition holds; false when the budget ran out first.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, float deltaSeconds = 1.0f / 60.0f);
    void StepFrames(int frames, float deltaSeconds = 1.0f / 60.0f);
    bool InFrame() const { return mInFrame; }

    // Engine modules (interface, physics, audio) hook their per-frame work in.
    // Returns an id for RemoveSystem.
    int AddSystem(SystemPhase phase, System system, int order = 0);
    void RemoveSystem(int id);

    // Scenes.
    static void RegisterScene(std::string name, SceneDefinition definition);
    static bool HasScene(std::string_view name);
    static void ClearSceneRegistry();
    // Replaces every scene but the survivors; deferred to the end of the
    // frame when asked inside one.
    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    Scene* ActiveScene() const { return mActiveScene; }
    // Objects moved here survive scene loads.
    Scene* SurvivorScene() const { return mSurvivors.get(); }
    std::vector<Scene*> Scenes() const;
    void DontDestroyOnLoad(GameObject* go);
    // Builds a scene in place from a function (tests and tools).
    Scene* BuildScene(std::string name, const std::function<void(Scene&)>& build);

    // Lifecycle helpers used by GameObject, Transform and Component.
    void OnActivated(GameObject* go);     // go became active in hierarchy
    void OnDeactivating(GameObject* go);  // go is about to stop being active
    void OnComponentEnabledChanged(Component* c);
    void OnComponentAdded(Component* c);

    void Destroy(GameObject* go, float delay = 0.0f);
    void Destroy(Component* c, float delay = 0.0f);
    void DestroyImmediate(GameObject* go);
    void DestroyImmediate(Component* c);

    CoroutineRunner& Coroutines() { return mCoroutines; }
    DelayedCalls& Delayed() { return mDelayed; }

    // Lifecycle calls wait while a build scope is open (scene build, copy).
    void BeginBuild();
    void EndBuild();
    bool Building() const { return mBuildDepth > 0; }

    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();

    // Every live object (roots first, depth first) for which f returns true.
    void ForEachObject(const std::function<void(GameObject&)>& f, bool includeInactive) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(
            [&](GameObject& go) {
                for (T* t : go.GetComponents<T>()) out.push_back(t);
            },
            includeInactive);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    GameObject* FindByPath(std::string_view path) const;
    GameObject* FindByName(std::string_view name) const;

    std::size_t UpdateListSize() const { return mUpdateList.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;

    struct SystemEntry {
        int id;
        SystemPhase phase;
        int order;
        // Shared so a system that removes itself while running stays alive
        // until it returns.
        std::shared_ptr<System> system;
        bool removed = false;
    };
    void InsertSystem(SystemEntry entry);
    struct DelayedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };

    void NotifyEnabledBehaviours(const std::function<void(Behaviour&)>& notify);
    void RunSystems(SystemPhase phase);
    void RunStarts();
    // Which of the behaviours' per-frame calls a pass makes.
    enum class Pass { Update, LateUpdate, FixedUpdate };
    void UpdatePass(Pass pass);
    void FlushUpdateList();
    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    void ActivateTree(GameObject* go);
    void DeactivateTree(GameObject* go);
    void DisableComponent(Component* c);
    void TearDown(Component* c);
    void EnableComponent(Component* c);
    void ProcessDestroyQueue();
    void DoLoadScene(const std::string& name);
    void AdvanceAsync();
    void DestroySceneObjects(Scene* scene);
    void AddRoot(GameObject* go, Scene* scene, int index = -1);
    static GameObject* InstantiateInternal(const GameObject* original, Transform* parent);
    static GameObject* CloneTree(CloneScope& scope, const GameObject* src, ObjectStore* store, World* world,
                                 Transform* parent);
    friend GameObject* Instantiate(const GameObject* original, Transform* parent);
    void RemoveRoot(GameObject* go);

    std::vector<std::unique_ptr<Scene>> mScenesOwned;
    Scene* mActiveScene = nullptr;
    std::unique_ptr<Scene> mSurvivors;

    std::vector<Behaviour*> mUpdateList;  // sorted by (order, creation)
    std::vector<Behaviour*> mPendingAdd;
    bool mListDirty = false;
    int mPassDepth = 0;
    std::vector<Ref<Behaviour>> mStartQueue;

    std::vector<SystemEntry> mSystems;
    std::vector<SystemEntry> mAddedSystems;
    int mRunningSystems = 0;
    int mNextSystemId = 1;

    std::vector<Ref<GameObject>> mDestroyObjects;
    std::vector<Ref<Component>> mDestroyComponents;
    std::vector<DelayedDestroy> mDelayedDestroy;

    std::vector<Ref<GameObject>> mPendingActivation;
    int mBuildDepth = 0;

    std::string mPendingLoad;
    std::shared_ptr<AsyncOperation> mAsync;

    CoroutineRunner mCoroutines;
    DelayedCalls mDelayed;
    double mFixedAccumulator = 0.0;
    bool mInFrame = false;
    World* mPrevious = nullptr;
};

// A template object tree kept outside the world. Its objects get no
// lifecycle calls; Instantiate copies them into the world.
class Prefab final : public Asset, public ObjectStore {
public:
    // build creates the tree with GameObject::Create (no parent for the root)
    // and returns the root; it runs on the first Root().
    explicit Prefab(std::function<GameObject*()> build);
    ~Prefab() override;
    bool IsLive() const override { return false; }
    GameObject* Root();

private:
    friend class GameObject;
    friend class World;
    std::function<GameObject*()> mBuild;
    GameObject* mRoot = nullptr;
    Scene mScene{"Prefab"};
    bool mBuilding = false;
};

// Copies an object tree (a prefab's or a live one). The root's name gets
// "(Clone)". With a parent the copy keeps the original's local placement,
// without one its world placement. Null in, logged, null out.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr);

void Destroy(GameObject* go, float delay = 0.0f);
void Destroy(Component* c, float delay = 0.0f);
void DestroyImmediate(GameObject* go);
void DestroyImmediate(Component* c);
void DontDestroyOnLoad(GameObject* go);

class SceneManager {
public:
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene* GetActiveScene();
};

// Named layers (0..31) and layer masks.
class Layers {
public:
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);
    static void SetName(int layer, std::string name);
    static int GetMask(std::initializer_list<std::string_view> names);
    static void Reset();
};

template <class T>
T* Instantiate(const T* component, Transform* parent) {
    if (component == nullptr) {
        Log::Info("Instantiate: the object to copy is missing");
        return nullptr;
    }
    const GameObject* source = component->gameObject();
    std::size_t index = 0;
    for (; index < source->Components().size(); ++index)
        if (source->Components()[index].get() == component) break;
    GameObject* copy = Instantiate(source, parent);
    if (copy == nullptr || index >= copy->Components().size()) return nullptr;
    return dynamic_cast<T*>(copy->Components()[index].get());
}

}  // namespace engine
