#pragma once
// Command-line options of the bolthaven executable.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    bool demo = false;  // open the renderer's demo scene instead of the game
    int frames = -1;    // -1: run until quit
    std::string dataDir;
    std::string lang;
    std::string screenshot;
    std::vector<std::string> settings;  // key=value
};

struct ParseResult {
    Options options;
    std::string error;  // empty when parsing succeeded
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// Makes sure the saved game has a folder: a missing one is created. The
// error (the run cannot go on) is empty when it is usable; a folder that
// cannot be written fills warning instead (the run goes on, saving nothing).
std::string PrepareDataFolder(const std::filesystem::path& folder, std::string& warning);
std::string HelpText();

}  // namespace app
