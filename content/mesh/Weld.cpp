/*
 * Gives positions that weld one shared id by hashing them into cells kWeldTolerance wide, in two
 * grids set half a cell apart. WeldIds walks the points in order: a point takes the id of an
 * earlier one that claimed its cell in either grid; otherwise it opens a new id and claims both
 * its cells.
 */
#include "content/mesh/Weld.h"

#include <cmath>
#include <unordered_map>

namespace content::mesh {

namespace {

struct Key {
    std::int64_t x, y, z;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<std::uint64_t>(k.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= static_cast<std::uint64_t>(k.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h);
    }
};

Key KeyOf(const engine::Vector3& p, float offset) {
    auto q = [offset](float v) { return static_cast<std::int64_t>(std::floor(v / kWeldTolerance + offset)); };
    return {q(p.x), q(p.y), q(p.z)};
}

}  // namespace

std::vector<std::uint32_t> WeldIds(std::span<const engine::Vector3> positions, std::uint32_t* idCount) {
    // Rounding to a grid alone would split two points that straddle a cell
    // wall; a point also looks in the cell half a step over.
    std::unordered_map<Key, std::uint32_t, KeyHash> cells;
    cells.reserve(positions.size() * 2);
    std::vector<std::uint32_t> ids(positions.size());
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Key a = KeyOf(positions[i], 0.0f), b = KeyOf(positions[i], 0.5f);
        auto found = cells.find(a);
        // Both grids share one map; 2^40 added to x keeps their keys apart while cell numbers stay
        // far smaller. Points 0.9 and 1.1 cells along x fall in cells 0 and 1 of the first grid,
        // but both in 1 of the second.
        if (found == cells.end()) found = cells.find(Key{b.x + (1LL << 40), b.y, b.z});
        if (found != cells.end()) {
            ids[i] = found->second;
            continue;
        }
        ids[i] = next;
        cells.emplace(a, next);
        cells.emplace(Key{b.x + (1LL << 40), b.y, b.z}, next);
        ++next;
    }
    if (idCount != nullptr) *idCount = next;
    return ids;
}

}  // namespace content::mesh
