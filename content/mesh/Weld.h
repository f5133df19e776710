#pragma once
// Vertices that stand at the same place (within a tenth of a millimetre's
// hundredth) count as one, whatever their normals or uvs: the kit's checks
// and its normals see through seams this way.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace content::mesh {

inline constexpr float kWeldTolerance = 1e-5f;

// One id per position, equal for positions that weld; ids count from 0.
std::vector<std::uint32_t> WeldIds(std::span<const engine::Vector3> positions, std::uint32_t* idCount = nullptr);

}  // namespace content::mesh
