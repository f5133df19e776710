#pragma once
// A list of listeners invoked together (button clicks, slider changes).
// Invoke runs a snapshot: a listener may add, remove or replace listeners, or
// destroy the object that raised the event, without disturbing this call.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    std::uint64_t AddListener(Listener listener) {
        const std::uint64_t id = ++mNextId;
        mListeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(std::uint64_t id) {
        for (auto it = mListeners.begin(); it != mListeners.end(); ++it)
            if (it->id == id) {
                mListeners.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { mListeners.clear(); }
    std::size_t ListenerCount() const { return mListeners.size(); }
    bool Empty() const { return mListeners.empty(); }

    void Invoke(Args... args) const {
        if (mListeners.empty()) return;
        // The copy keeps every listener alive even if the list is rewritten
        // or this event's owner is destroyed by one of them.
        const std::vector<Entry> snapshot = mListeners;
        for (const Entry& e : snapshot)
            if (e.call) e.call(args...);
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener call;
    };
    std::vector<Entry> mListeners;
    std::uint64_t mNextId = 0;
};

}  // namespace engine
