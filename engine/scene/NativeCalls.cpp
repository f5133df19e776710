/*
 * Hands calls to the platform host and carries its answers back to scene objects. Answers pile up
 * in a locked queue; Deliver swaps that queue out and sends each entry as a message to the object
 * it names. The host and the queue have separate locks, and no function holds both at once.
 */
#include "engine/scene/NativeCalls.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

struct Answer {
    std::string object;
    std::string method;
    std::string text;
};

struct NativeState {
    std::mutex hostLock;
    std::shared_ptr<NativeHost> host;
    std::mutex queueLock;
    std::vector<Answer> queue;
    // Swapped with the queue, so a warm frame delivers without allocating.
    std::vector<Answer> delivering;
};

NativeState& S() {
    static NativeState state;
    return state;
}

}  // namespace

void NativeCalls::SetHost(std::shared_ptr<NativeHost> host) {
    std::lock_guard lock(S().hostLock);
    S().host = std::move(host);
}

std::shared_ptr<NativeHost> NativeCalls::Host() {
    std::lock_guard lock(S().hostLock);
    return S().host;
}

std::string NativeCalls::Post(const NativeCall& call) {
    // A shared_ptr copy, taken under the lock and used outside it, keeps the host alive through
    // the call even if SetHost replaces it meanwhile.
    const std::shared_ptr<NativeHost> host = Host();
    if (!host) return "no native host to call " + call.method;
    return host->Post(call);
}

void NativeCalls::Answer(std::string object, std::string method, std::string text) {
    std::lock_guard lock(S().queueLock);
    S().queue.push_back({std::move(object), std::move(method), std::move(text)});
}

std::size_t NativeCalls::Pending() {
    std::lock_guard lock(S().queueLock);
    return S().queue.size();
}

void NativeCalls::Deliver(World& world) {
    NativeState& s = S();
    {
        // Held for the swap only. A message handler may call Answer, which takes this same
        // non-recursive mutex and would deadlock if it were still locked.
        std::lock_guard lock(s.queueLock);
        if (s.queue.empty()) return;
        s.delivering.swap(s.queue);
    }
    for (const auto& answer : s.delivering) {
        GameObject* target = world.FindByName(answer.object);
        if (target == nullptr) {
            Log::Info("Native answer " + answer.method + " dropped: no active object '" + answer.object + "'");
            continue;
        }
        target->SendMessage(answer.method, answer.text);
    }
    // Keeps the capacity but must leave the buffer empty, or the next swap would put old answers
    // back in the queue.
    s.delivering.clear();
}

void NativeCalls::Reset() {
    SetHost(nullptr);
    std::lock_guard lock(S().queueLock);
    S().queue.clear();
}

}  // namespace engine
