#pragma once
// Render layers: an object's layer (0..31) against a camera's or a light's
// mask, and the ray-cast mask. Names live in engine/scene (Layers).

#include <string_view>

#include "engine/scene/World.h"

namespace engine {

// The same lookups under the name masks are usually asked for by.
using LayerMask = Layers;

inline constexpr int kEverythingMask = -1;

inline bool LayerInMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

inline int LayerBit(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }

// The mask of one named layer; 0 when no layer has the name.
inline int LayerMaskOf(std::string_view name) { return LayerBit(Layers::NameToLayer(name)); }

}  // namespace engine
