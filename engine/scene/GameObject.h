#pragma once
// A named object in the scene: a tag, a layer, an active flag, a transform
// with ordered children and a list of components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;
class ObjectStore;
class Transform;
class World;

class GameObject final : public Object {
public:
    // Creates an active object under parent (or as a root of the active scene,
    // or of the prefab being built). Returns null, logged, when there is
    // nowhere to put it.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with a transform of a derived kind (a rect transform).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return CreateInternal(std::move(name), parent, std::make_unique<TTransform>());
    }

    ~GameObject() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }
    int Layer() const { return mLayer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return mActive; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return mTransform; }
    Scene* GetScene() const;
    World* GetWorld() const { return mWorld; }
    bool IsPendingDestroy() const { return mPendingDestroy; }
    bool IsDestroying() const { return mDestroying; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        return AttachComponent(std::move(owned)) ? raw : nullptr;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->mDestroyed) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->mDestroyed) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    // Delivers OnMessage to every component of this object.
    void SendMessage(std::string_view message, std::string_view argument = {});

    // By absolute path ("/Canvas/Panel") or by name; active objects only.
    static GameObject* Find(std::string_view pathOrName);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    friend class ObjectStore;
    friend class Component;
    friend class Prefab;

    GameObject() = default;
    static GameObject* CreateInternal(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    // Where a new object goes: beside its parent, else into the prefab being
    // built, else into the current world's active scene; no store when none.
    struct Home {
        ObjectStore* store = nullptr;
        World* world = nullptr;
        Scene* scene = nullptr;  // for roots
    };
    static Home HomeFor(const Transform* parent);
    bool AttachComponent(std::unique_ptr<Component> component);
    // Visits until the visitor returns false; returns false when stopped.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const;

    std::string mName;
    std::string mTag = "Untagged";
    int mLayer = 0;
    bool mActive = true;
    bool mPendingDestroy = false;
    bool mDestroying = false;
    Transform* mTransform = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
    World* mWorld = nullptr;        // null while part of a prefab
    ObjectStore* mStore = nullptr;  // who owns the memory
    Scene* mScene = nullptr;        // set on roots
    std::size_t mStoreIndex = 0;
};

}  // namespace engine

#include "engine/scene/GameObjectInl.h"
#include "engine/scene/Transform.h"
