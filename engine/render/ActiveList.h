#pragma once
// The components of one kind that are active and enabled right now, in the
// order they became so. Components join in OnEnable and leave in OnDisable
// (and in their destructor, should a teardown skip OnDisable), so the lists
// a renderer or a ray cast walks never hold a sleeping or freed component.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class ActiveList {
public:
    static void Add(T* item) {
        auto& items = Items();
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    // Keeps the order of the others: draw order and "first camera" depend on it.
    static void Remove(T* item) { std::erase(Items(), item); }
    static const std::vector<T*>& All() { return Items(); }
    static void Clear() { Items().clear(); }

private:
    // Never destroyed: a world that outlives main's locals still removes its
    // components from the list as it tears down.
    static std::vector<T*>& Items() {
        static auto* items = new std::vector<T*>();
        return *items;
    }
};

}  // namespace engine
