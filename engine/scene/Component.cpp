/*
 * Components reach everything through their owner: name and transform come from the game object,
 * and enable changes go to its world. Behaviours add coroutines and delayed calls, which are kept
 * by the world under the behaviour's pointer and not in the behaviour itself. Without an owner or
 * a world nothing is scheduled or cancelled, and the pending queries answer false.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

// Takes only the enabled flag. Owner, sequence number and the awake and destroy flags stay at
// their defaults, so the copy begins a lifecycle of its own.
Component::Component(const Component& other) : Object(other), mEnabled(other.mEnabled) {}

Component::~Component() = default;

Transform* Component::transform() const { return mOwner ? mOwner->transform() : nullptr; }

const std::string& Component::Name() const {
    // Gives the returned reference something to bind to that outlives the call when there is no
    // owner.
    static const std::string empty;
    return mOwner ? mOwner->Name() : empty;
}

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    if (mOwner != nullptr && mOwner->GetWorld() != nullptr) mOwner->GetWorld()->OnComponentEnabledChanged(this);
}

// ---------------------------------------------------------------------------

Behaviour::Behaviour(const Behaviour& other) : Component(other) {}

Behaviour::~Behaviour() = default;

namespace {
World* WorldOf(const Behaviour& b) { return b.gameObject() ? b.gameObject()->GetWorld() : nullptr; }
}  // namespace

std::uint64_t Behaviour::StartCoroutine(Coroutine routine, std::string name) {
    World* world = WorldOf(*this);
    // The world test must come first: a world implies an owner, so gameObject() can be
    // dereferenced after it.
    if (world == nullptr || !gameObject()->ActiveInHierarchy() || IsPendingDestroy()) {
        Log::Info("Coroutine couldn't be started because the object '" + Name() + "' is inactive");
        return 0;
    }
    return world->Coroutines().Start(this, std::move(routine), std::move(name));
}

void Behaviour::StopCoroutine(std::string_view name) {
    if (World* world = WorldOf(*this)) world->Coroutines().Stop(this, name);
}

void Behaviour::StopCoroutine(std::uint64_t id) {
    if (World* world = WorldOf(*this)) world->Coroutines().Stop(id);
}

void Behaviour::StopAllCoroutines() {
    if (World* world = WorldOf(*this)) world->Coroutines().StopAll(this);
}

void Behaviour::Invoke(std::string name, float delay, std::function<void()> call) {
    // The 0.0f sits where InvokeRepeating passes its rate, so a repeating call with rate 0 is
    // queued exactly like a single one.
    if (World* world = WorldOf(*this)) world->Delayed().Add(this, std::move(name), delay, 0.0f, std::move(call));
}

void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call) {
    if (World* world = WorldOf(*this)) world->Delayed().Add(this, std::move(name), delay, rate, std::move(call));
}

void Behaviour::CancelInvoke() {
    if (World* world = WorldOf(*this)) world->Delayed().Cancel(this);
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (World* world = WorldOf(*this)) world->Delayed().Cancel(this, name);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    World* world = WorldOf(*this);
    return world != nullptr && world->Delayed().IsPending(this, name);
}

bool Behaviour::IsInvoking() const {
    World* world = WorldOf(*this);
    return world != nullptr && world->Delayed().IsPending(this);
}

}  // namespace engine
