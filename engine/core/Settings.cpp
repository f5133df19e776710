/*
 * Keeps one process-wide table of text settings and converts the text at each read, so a value
 * that does not parse gives the caller's fallback. LoadFile splits its text into lines for
 * ParseAssignment, which stores through Set, so the last write to a key wins whichever way it came
 * in. The table has no lock.
 */
#include "engine/core/Settings.h"

#include <charconv>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The transparent std::less<> lets find take a string_view without building a std::string for each
// lookup.
std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string Settings::Get(std::string_view key, std::string_view fallback) {
    const auto it = Values().find(key);
    return it == Values().end() ? std::string(fallback) : it->second;
}

int Settings::GetInt(std::string_view key, int fallback) {
    const auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    int value = 0;
    // from_chars accepts a minus but no plus sign or leading space, and reports overflow, so "+5",
    // "" and "99999999999" all give the fallback.
    const auto& text = it->second;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" is a typo, not 12.
    return res.ec == std::errc() && res.ptr == text.data() + text.size() ? value : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    const auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    const auto& v = it->second;
    // The match is case-sensitive: "True" gives the fallback.
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return false;
    return fallback;
}

void Settings::Set(std::string_view key, std::string_view value) { Values()[std::string(key)] = std::string(value); }
bool Settings::Has(std::string_view key) { return Values().find(key) != Values().end(); }

bool Settings::ParseAssignment(std::string_view assignment) {
    // Splits at the first '=', so "a=b=c" stores "b=c" under "a". An empty value is stored too,
    // and then hides the fallback in Get.
    const auto eq = assignment.find('=');
    if (eq == std::string_view::npos) return false;
    const auto key = Trim(assignment.substr(0, eq));
    if (key.empty()) return false;
    Set(key, Trim(assignment.substr(eq + 1)));
    return true;
}

bool Settings::LoadFile(const std::filesystem::path& path) {
    const ReadResult read = Files::Read(path);
    if (read.status == ReadStatus::Failed)
        Log::Warning("Couldn't read the settings (" + read.error + "); the defaults stand");
    if (!read) return false;
    std::string_view rest(read.bytes);
    while (!rest.empty()) {
        const auto nl = rest.find('\n');
        std::string_view line = Trim(rest.substr(0, nl));
        // Without the npos case nl + 1 would wrap to 0 and a last line with no newline would be
        // read forever.
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
        if (line.empty() || line.front() == '#') continue;
        ParseAssignment(line);
    }
    return true;
}

void Settings::Reset() { Values().clear(); }

}  // namespace engine
