/*
 * Gives each component type T its own cached reference, filled on the first call to Instance.
 * ASingleton takes an object already in the world or else a prefab named after the type, marks it
 * to survive scene loads and destroys the other copies. ComponentSingleton takes the first object
 * found or builds a bare one, and does neither of these. Without a current world both return null
 * when nothing is cached.
 */
#pragma once
// Bases that give a component type exactly one live instance. ASingleton
// keeps its instance across scene loads and removes duplicates as they are
// created; ComponentSingleton finds or makes its instance on request.

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

namespace singleton_detail {
// Builds a throwaway T only to ask its name, so T needs a default constructor that is harmless to
// run outside the world.
template <class T>
std::string TypeNameOf() {
    const T probe;
    return std::string(probe.TypeName());
}
}  // namespace singleton_detail

template <class T>
class ASingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (_instance) return _instance.Get();
        engine::World* world = engine::World::Current();
        if (world == nullptr) return nullptr;
        const std::vector<T*> found = world->FindObjectsOfType<T>();
        if (!found.empty()) {
            // Stored before the duplicates go, so a call to Instance made while they are being
            // destroyed returns at once.
            _instance = found.front();
            engine::DontDestroyOnLoad(found.front()->gameObject());
            // Objects are compared, not components: a second T on the kept object must not cause
            // that object to be destroyed.
            std::vector<engine::Ref<engine::GameObject>> others;
            for (std::size_t i = 1; i < found.size(); ++i)
                if (found[i]->gameObject() != found.front()->gameObject()) others.emplace_back(found[i]->gameObject());
            for (auto& other : others) engine::DestroyImmediate(other.Get());
            return _instance.Get();
        }
        // When the prefab or its component is missing, nothing is cached and the next call tries
        // again.
        const auto prefab = engine::Resources::Load<engine::Prefab>(singleton_detail::TypeNameOf<T>());
        if (prefab && prefab->Root() != nullptr) {
            engine::GameObject* copy = engine::Instantiate(prefab);
            T* component = copy != nullptr ? copy->GetComponent<T>() : nullptr;
            if (component != nullptr) {
                _instance = component;
                engine::DontDestroyOnLoad(copy);
            }
        }
        return _instance.Get();
    }

    // A second copy destroys its own object as soon as it is created.
    void Awake() override {
        if (Instance() != static_cast<T*>(this)) engine::DestroyImmediate(gameObject());
    }

    // Forgets the reference but leaves the object alive, so the next Instance can find it again.
    static void ResetInstance() { _instance = nullptr; }

private:
    static inline engine::Ref<T> _instance;
};

template <class T>
class ComponentSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!_Instance) {
            engine::World* world = engine::World::Current();
            if (world == nullptr) return nullptr;
            T* found = world->FindObjectOfType<T>();
            if (found == nullptr) {
                engine::GameObject* go = engine::GameObject::Create(singleton_detail::TypeNameOf<T>());
                found = go != nullptr ? go->AddComponent<T>() : nullptr;
            }
            _Instance = found;
        }
        return _Instance.Get();
    }

    // With false it neither searches nor creates: the result is null until Instance has cached
    // something, even if a T already exists in the world.
    static T* GetInstance(bool allowCreation) { return allowCreation ? Instance() : _Instance.Get(); }

    static void ResetInstance() { _Instance = nullptr; }

private:
    static inline engine::Ref<T> _Instance;
};

}  // namespace game
