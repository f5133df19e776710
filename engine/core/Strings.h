#pragma once
// Small text helpers the runtime and the game share.

#include <string_view>

namespace engine {

// Whether text holds word anywhere: scene objects, parts and materials are
// told apart by the words their names hold ("Kolo", "Karoseria").
inline bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

}  // namespace engine
