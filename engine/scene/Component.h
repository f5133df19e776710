#pragma once
// Components hang on game objects. The lifecycle hooks have empty defaults
// and one fixed order (see World.h for the frame):
//
//   Awake      once, when the object first becomes active in the hierarchy,
//              whether or not the component is enabled
//   OnEnable   on every change to active-and-enabled
//   Start      once, at the first frame boundary after it became active and
//              enabled, before its first Update
//   FixedUpdate / Update / LateUpdate   every frame while active and enabled
//   OnDisable  on every change away from active-and-enabled
//   OnDestroy  once, when destroyed, if it ever woke
//
// Every concrete component class names itself with BH_COMPONENT(Class): it
// gives the copy that Instantiate needs and the type name for logs.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/scene/Object.h"

#define BH_COMPONENT(Class)                                                                                         \
public:                                                                                                             \
    std::unique_ptr<::engine::Component> CloneComponent() const override { return std::make_unique<Class>(*this); } \
    std::string_view TypeName() const override { return #Class; }

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return mOwner; }
    Transform* transform() const;
    const std::string& Name() const;

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Active in hierarchy and enabled, with OnEnable delivered.
    bool IsActiveAndEnabled() const { return mEnabledState; }
    bool IsAwake() const { return mAwake; }
    bool IsPendingDestroy() const { return mPendingDestroy; }

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Named messages sent to an object's components (animation end events,
    // messages from the host platform).
    virtual void OnMessage(std::string_view /*message*/, std::string_view /*argument*/) {}

    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual std::string_view TypeName() const = 0;

private:
    friend class GameObject;
    friend class World;

    GameObject* mOwner = nullptr;
    std::uint64_t mSeq = 0;  // creation order, for stable ordering
    bool mEnabled = true;
    bool mAwake = false;
    bool mEnabledState = false;
    bool mPendingDestroy = false;
    bool mDestroyed = false;
};

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // Lower runs earlier in every pass; equal numbers keep creation order.
    virtual int ExecutionOrder() const { return 0; }

    bool IsStarted() const { return mStarted; }

    // Runs the routine to its first wait; refused (logged) when the object is
    // not active. Stops when the object is deactivated or this is destroyed.
    std::uint64_t StartCoroutine(Coroutine routine, std::string name = {});
    void StopCoroutine(std::string_view name);
    void StopCoroutine(std::uint64_t id);
    void StopAllCoroutines();

    // Delayed calls on scaled time; cancelled when this is destroyed.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

private:
    friend class World;
    bool mStarted = false;
    bool mStartQueued = false;
    int mSlot = -1;  // index in the world's update list, -1 when not listed
    int mOrder = 0;  // ExecutionOrder() cached when listed
};

}  // namespace engine

// Component::GetComponent needs the whole game object.
#include "engine/scene/GameObject.h"
