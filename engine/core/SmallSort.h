#pragma once
// A stable sort for the handful of items sorted every frame (canvases,
// cameras): insertion sort needs no buffer, where std::stable_sort allocates
// one on every call.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T, class Before>
void StableSortSmall(std::vector<T>& items, Before before) {
    for (std::size_t i = 1; i < items.size(); ++i)
        for (std::size_t j = i; j > 0 && before(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

}  // namespace engine
