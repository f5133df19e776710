/*
 * Turns the repair bench's text into entries and answers position, rotation and scale queries from
 * them. Start loads the resource and hands its text to SetText, which fills a static list; the
 * three getters search that list by key, cut one colon piece out of the entry and parse it as a
 * vector. The list is shared by all callers, so a query made before it is filled, or after Reset,
 * logs a miss and gives zero.
 */
#include "game/workshop/RepairLoader.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace game {

std::vector<std::string> RepairLoader::mUnits;
std::shared_ptr<engine::TextAsset> RepairLoader::asset;

namespace {

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Piece `index` of an entry cut at ':'; empty when the entry is shorter.
std::string_view Piece(std::string_view entry, int index) {
    // For "bolt:1,2,3:0,90,0:1,1,1" and index 2 the two passes drop "bolt:" and "1,2,3:", which
    // leaves the rotation piece "0,90,0".
    for (int i = 0; i < index; ++i) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) return {};
        entry.remove_prefix(colon + 1);
    }
    return entry.substr(0, entry.find(':'));
}

// The first entry that contains the key.
const std::string* Entry(const std::string& unit) {
    // The match is a case-sensitive substring of the whole entry, so an empty key takes the first
    // one. The pointer leads into mUnits and holds only until the list changes.
    for (const std::string& entry : RepairLoader::mUnits)
        if (entry.find(unit) != std::string::npos) return &entry;
    return nullptr;
}

engine::Vector3 Lookup(const std::string& unit, int piece, std::string_view missLine) {
    const std::string* entry = Entry(unit);
    if (entry == nullptr) {
        engine::Log::Info(std::string(missLine) + unit);
        return engine::Vector3(0.0f);
    }
    // An entry too short for the piece gives an empty view, which parses to zero without a log
    // line.
    return RepairLoader::ParseVector(Piece(*entry, piece));
}

}  // namespace

void RepairLoader::Start() {
    asset = engine::Resources::Load<engine::TextAsset>(kResource);
    if (!asset) {
        engine::Log::Info("RepairLoader: no text resource \"" + std::string(kResource) + "\"");
        mUnits.clear();
        return;
    }
    SetText(asset->Text());
}

void RepairLoader::SetText(std::string_view text) {
    mUnits.clear();
    while (true) {
        const std::size_t bar = text.find('|');
        const std::string_view entry = Trim(text.substr(0, bar));
        // The entry is copied into its own string, so the list does not depend on the caller's
        // text.
        if (!entry.empty()) mUnits.emplace_back(entry);
        if (bar == std::string_view::npos) break;
        text.remove_prefix(bar + 1);
    }
}

engine::Vector3 RepairLoader::ParseVector(std::string_view piece) {
    engine::Vector3 v(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const std::size_t comma = piece.find(',');
        const std::string_view number = Trim(piece.substr(0, comma));
        float value = 0.0f;
        // from_chars reads "." whatever the locale says.
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The whole trimmed number has to be consumed: "1,2x,3" gives (1, 0, 3), and "5" gives (5,
        // 0, 0).
        v[axis] = error == std::errc() && end == number.data() + number.size() ? value : 0.0f;
        if (comma == std::string_view::npos) break;
        piece.remove_prefix(comma + 1);
    }
    return v;
}

engine::Vector3 RepairLoader::GetPosition(const std::string& unit) {
    return Lookup(unit, 1, "Not founded saved position from text file: ");
}

engine::Vector3 RepairLoader::GetRotationEuler(const std::string& unit) {
    return Lookup(unit, 2, "Not founded saved rotatnion from text file: ");
}

engine::Vector3 RepairLoader::GetScale(const std::string& unit) {
    return Lookup(unit, 3, "Not founded saved scale from text file: ");
}

void RepairLoader::Reset() {
    mUnits.clear();
    asset.reset();
}

}  // namespace game
