#pragma once
// A row of the canvas validation tables: an object the game finds by its
// path, and the component the code that finds it reads there.

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace bhtest {

struct Lookup {
    std::string path;
    const char* component;
    std::function<bool(const engine::GameObject&)> has;
};

template <class T>
std::function<bool(const engine::GameObject&)> Has() {
    return [](const engine::GameObject& go) { return go.GetComponent<T>() != nullptr; };
}

}  // namespace bhtest
