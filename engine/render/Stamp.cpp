#include "engine/render/Stamp.h"

#include <atomic>

namespace engine {

std::uint64_t NewRenderStamp() {
    // Starts at 1: a backend's "nothing uploaded yet" is 0.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
