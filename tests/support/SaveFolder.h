#pragma once
// Data folders of a player far into the game, written the way the game
// writes them (scrambled state files), for the tests that start the real
// executable and for the fuzzers' seeds. Each file also carries an item the
// game does not know, so the game's own rewrite of a file always differs
// from what was there before (a kill test can tell old from new).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bhtest {

// The state files the game writes, in save order.
const std::vector<std::string>& StateFileNames();

// file name -> plain text of a late game; variant changes the amounts (cash,
// level, time played, bought equipment) so runs can differ.
std::map<std::string, std::string> LateGamePlainTexts(unsigned variant = 0);

void WriteStateFolder(const std::filesystem::path& folder, const std::map<std::string, std::string>& plain,
                      std::uint8_t key = 0x37);

// The plain text of every state file found in the folder.
std::map<std::string, std::string> ReadPlainTexts(const std::filesystem::path& folder);

// Every entry of a folder by name.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

}  // namespace bhtest
