#pragma once
// The game's named icons, registered under "Textures/Icons/<name>" for the
// content registry: the statistics medals and their greyed twins, the car
// models in colour, the equipment tiers, the two buildings and their pieces,
// the big button backgrounds, the small service and cash icons and the
// stations' action icons. Each is painted on its first load.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
}

namespace content {

inline constexpr std::string_view kIconFolder = "Textures/Icons";

// Registers every icon below; safe to call more than once.
void RegisterIcons();
// Every icon name, in registration order.
std::vector<std::string> IconNames();
// The stations' action icons (StationIcons.cpp), by name.
std::vector<std::pair<std::string, std::function<std::shared_ptr<engine::Sprite>()>>> StationIcons();

}  // namespace content
