#pragma once
// The tag list: every tag an object may carry. The game's car views read
// the collision tags to tell a body, a group and a part apart.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Tags {
public:
    static const std::vector<std::string>& All();
    static bool Contains(std::string_view tag);
};

}  // namespace engine
