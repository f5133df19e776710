/*
 * Builds game objects, attaches components and passes activity changes on to the world. Creation
 * first picks a home (the store that owns the memory, the world and, for roots, the scene), then
 * wires up the transform, hands the object to the store and links it to its parent or scene.
 * Objects inside a prefab have no world, so activation and component notices are skipped for them.
 * Lookups by name or tag go through the current world and find nothing without one.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
// One counter serves transforms and other components alike, so sequence numbers can be compared
// across objects, not just within one.
std::uint64_t gNextSeq = 1;
}  // namespace

// The prefab whose tree is being built, if any; roots created without a
// parent go there instead of the world.
Prefab*& BuildingPrefab() {
    // Returned by reference, so a caller can set it as well as read it; null means no prefab is
    // being built.
    static Prefab* prefab = nullptr;
    return prefab;
}

GameObject::Home GameObject::HomeFor(const Transform* parent) {
    if (parent != nullptr) {
        const GameObject* p = parent->gameObject();
        // The scene stays null for a child: only roots are listed in a scene, and GetScene climbs
        // to the root to read it.
        return {p->mStore, p->mWorld, nullptr};
    }
    if (Prefab* prefab = BuildingPrefab()) return {prefab, nullptr, &prefab->mScene};
    if (World* current = World::Current()) return {current, current, current->ActiveScene()};
    return {};
}

GameObject* GameObject::CreateInternal(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    if (parent != nullptr && parent->gameObject()->mDestroying) {
        Log::Info("Cannot create '" + name + "' under the destroyed object '" + parent->gameObject()->Name() + "'");
        return nullptr;
    }
    const auto [store, world, scene] = HomeFor(parent);
    if (store == nullptr) {
        Log::Info("Cannot create '" + name + "': there is no world");
        return nullptr;
    }

    // Plain new, since make_unique cannot reach the private constructor.
    std::unique_ptr<GameObject> owned(new GameObject());
    owned->mName = std::move(name);
    owned->mWorld = world;
    owned->mStore = store;
    owned->mTransform = transform.get();
    transform->mOwner = owned.get();
    transform->mSeq = gNextSeq++;
    // The transform becomes component 0, which is what lets the destructor, popping from the back,
    // destroy it last.
    owned->mComponents.push_back(std::move(transform));
    GameObject* go = store->Adopt(std::move(owned));

    if (parent != nullptr) {
        parent->mChildren.push_back(go->mTransform);
        go->mTransform->mParent = parent;
        parent->OnPlacementChanged();
    } else if (scene != nullptr) {
        scene->mRoots.push_back(go);
        go->mScene = scene;
    }
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateInternal(std::move(name), parent, std::make_unique<Transform>());
}

GameObject::~GameObject() {
    // Components go in reverse order, the transform last.
    while (!mComponents.empty()) mComponents.pop_back();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Info("Layer " + std::to_string(layer) + " must be between 0 and 31");
        return;
    }
    mLayer = layer;
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = mTransform; t != nullptr; t = t->Parent())
        if (!t->gameObject()->mActive) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == mActive || mDestroying) return;
    // Read before the flag flips, because the world is told only when the effective state changes.
    // An active child under an inactive parent gives wasActive false, so switching it off changes
    // its flag and nothing else.
    const bool wasActive = ActiveInHierarchy();
    mActive = active;
    if (mWorld == nullptr) return;
    if (active && ActiveInHierarchy())
        mWorld->OnActivated(this);
    else if (!active && wasActive)
        mWorld->DeactivateTree(this);
}

Scene* GameObject::GetScene() const {
    const Transform* root = mTransform->Root();
    return root->gameObject()->mScene;
}

bool GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (mDestroying) {
        Log::Info("Cannot add " + std::string(component->TypeName()) + " to the destroyed object '" + mName + "'");
        return false;
    }
    Component* raw = component.get();
    raw->mOwner = this;
    raw->mSeq = gNextSeq++;
    mComponents.push_back(std::move(component));
    // Comes last, so the world sees the component with its owner, number and list entry in place.
    if (mWorld != nullptr) mWorld->OnComponentAdded(raw);
    return true;
}

void GameObject::SendMessage(std::string_view message, std::string_view argument) {
    // Handlers may add or destroy components, which could invalidate a walk over mComponents. The
    // targets are therefore fixed first, and a Ref whose component dies on the way reads null and
    // is skipped. Components added by a handler miss this message.
    std::vector<Ref<Component>> targets;
    targets.reserve(mComponents.size());
    for (const auto& c : mComponents)
        if (!c->mDestroyed) targets.emplace_back(c.get());
    for (const auto& target : targets)
        if (Component* c = target.Get()) c->OnMessage(message, argument);
}

GameObject* GameObject::Find(std::string_view pathOrName) {
    World* world = World::Current();
    if (world == nullptr) return nullptr;
    // One slash anywhere selects the path search, so a name containing a slash is not looked up as
    // a name.
    if (pathOrName.find('/') != std::string_view::npos) return world->FindByPath(pathOrName);
    return world->FindByName(pathOrName);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    if (World* world = World::Current())
        world->ForEachObject(
            [&](GameObject& go) {
                // The walk goes on after a hit; the null test keeps the first match.
                if (found == nullptr && go.CompareTag(tag)) found = &go;
            },
            false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    if (World* world = World::Current())
        world->ForEachObject(
            [&](GameObject& go) {
                if (go.CompareTag(tag)) out.push_back(&go);
            },
            false);
    return out;
}

}  // namespace engine
