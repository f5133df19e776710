/*
 * Holds one fixed tag list, built on first use, and tests membership with an exact, case-sensitive
 * search through it.
 */
#include "engine/scene/Tags.h"

#include <algorithm>

namespace engine {

const std::vector<std::string>& Tags::All() {
    static const std::vector<std::string> tags{"Untagged",  "MainCamera",     "Car",          "Group",
                                               "Collision", "CollisionGroup", "CollisionBody"};
    return tags;
}

bool Tags::Contains(std::string_view tag) {
    const auto& all = All();
    return std::find(all.begin(), all.end(), tag) != all.end();
}

}  // namespace engine
