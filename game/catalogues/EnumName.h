#pragma once
// The text of an enumeration member from its table of names; empty for a
// number the table does not hold (a stored value from a damaged file).

#include <array>
#include <cstddef>
#include <string_view>

namespace catalogue {

template <class E, std::size_t N>
std::string_view EnumName(const std::array<std::string_view, N>& names, E value) {
    // A negative number turns into a huge index and falls outside as well.
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : std::string_view{};
}

}  // namespace catalogue
