#pragma once
// Named settings with defaults: addresses, ids and switches that an operator
// may change without a rebuild. Read from "settings.ini" in the data folder
// (key = value lines, '#' comments) and from --set key=value.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static std::string Get(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static void Set(std::string_view key, std::string_view value);
    static bool Has(std::string_view key);

    // Adds every "key = value" line; returns false when the file is absent.
    static bool LoadFile(const std::filesystem::path& path);
    // Parses "key=value"; false when there is no '='.
    static bool ParseAssignment(std::string_view assignment);

    static void Reset();
};

}  // namespace engine
