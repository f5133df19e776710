/*
 * Turns the compact name of a catalogue row into the keys, type and points of a part, and orders
 * parts for lists. Both constructors end in Set, which first cuts off the repair group, then
 * splits the rest into prefix, group and object word, then reads the premium marks, and builds the
 * keys from those pieces. The first letter of the group decides the type and the points. Set
 * leaves mPremiumBase and mPremiums alone; GetPremiumPart only searches the variants already
 * linked there.
 */
#include "game/catalogues/UnitData.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/catalogues/EnumName.h"

namespace {

// Empty pieces are kept: "a||b" gives three pieces and an empty text gives one empty piece. The
// result therefore has at least one element, and reading pieces[0] is in range.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::string Without(std::string_view text, char removed) {
    std::string out;
    for (const char c : text)
        if (c != removed) out += c;
    return out;
}

using engine::Contains;

// The cast matters because tolower is undefined for negative values, which a plain char can hold
// for letters outside ASCII.
int Lower(char c) { return std::tolower(static_cast<unsigned char>(c)); }

}  // namespace

// The names follow the enum's order, including Count before None, and have to be changed together
// with it.
std::string_view ToString(UnitState state) {
    static constexpr std::array<std::string_view, 8> names{"Chassis", "Engine",    "Wheel", "Light",
                                                           "Window",  "Dashboard", "Count", "None"};
    return catalogue::EnumName(names, state);
}

std::string_view ToString(PremiumState state) {
    static constexpr std::array<std::string_view, 3> names{"None", "Base", "Part"};
    return catalogue::EnumName(names, state);
}

std::string_view ToString(WrenchState state) {
    static constexpr std::array<std::string_view, 12> names{"None",      "Normal_6",  "Normal_8",   "Normal_10",
                                                            "Normal_12", "Normal_14", "Normal_Max", "Socket_11",
                                                            "Socket_13", "Socket_15", "Socket_17",  "Socket_19"};
    return catalogue::EnumName(names, state);
}

UnitData::UnitData(std::string_view name, std::string_view detachDir, std::string_view detached,
                   std::string_view services, int level, int price, std::string_view code, TranslateState unitName,
                   std::string_view icon)
    : UnitData(name, detachDir, detached, services, level, price, WrenchState::None, code, unitName, icon) {}

UnitData::UnitData(std::string_view name, std::string_view detachDir, std::string_view detached,
                   std::string_view services, int level, int price, WrenchState wrench, std::string_view code,
                   TranslateState unitName, std::string_view icon) {
    Set(name, detachDir, detached, services, level, price, wrench, code, unitName, icon);
}

// For example, "M1_P2_Klocek+Brand:G" gives the name "M1_P2_KlocekBrand", the part key
// "M1_P_KlocekBrand", the part group "M1_P_Klocek", the premium group "M1_P2_Klocek", the premium
// name "Brand" and the repair group "G".
void UnitData::Set(std::string_view name, std::string_view detachDir, std::string_view detached,
                   std::string_view services, int level, int price, WrenchState wrench, std::string_view code,
                   TranslateState unitName, std::string_view icon) {
    // Cleared first because the branches below set these only for names that carry the marks; a
    // second Set would otherwise keep the old values.
    mRepairGroup.reset();
    mPremium = PremiumState::None;
    mPremiumGroup.reset();
    mPremiumName.reset();
    std::string key(name);
    if (Contains(name, ":")) {
        const auto pieces = Split(name, ':');
        key = pieces[0];
        mRepairGroup = pieces[1];
    }

    // Rows are fixed in code and always have three pieces; a short one still
    // reads as empty pieces rather than out of range.
    auto pieces = Split(key, '_');
    // The max keeps longer names from being cut, but only the first three pieces are read, so an
    // object word must not contain an underscore.
    pieces.resize(std::max<std::size_t>(pieces.size(), 3));
    // prefix and object are references into pieces, which must not be resized from here on.
    const std::string& prefix = pieces[0];
    mGroup = pieces[1];
    const std::string& object = pieces[2];

    std::string plain;
    std::string joined;
    if (Contains(object, "@")) {
        mPremium = PremiumState::Base;
        plain = Without(object, '@');
        joined = plain;
        // A base and its variants get the same premium group, because the variant's brand is left
        // out of plain. "Klocek@" and "Klocek+Brand" both end in "_Klocek".
        mPremiumGroup = prefix + "_" + mGroup + "_" + plain;
    } else if (!Contains(object, "+")) {
        plain = object;
        joined = object;
    } else {
        const std::size_t plus = object.find('+');
        mPremium = PremiumState::Part;
        plain = object.substr(0, plus);
        joined = Without(object, '+');
        mPremiumName = object.substr(plus + 1);
        mPremiumGroup = prefix + "_" + mGroup + "_" + plain;
    }

    // Keeping only the first letter lets the same part in groups "P1" and "P2" share one part key,
    // while mName still tells them apart. An empty group gives an empty letter.
    const std::string letter = mGroup.substr(0, 1);
    mName = prefix + "_" + mGroup + "_" + joined;
    mPart = prefix + "_" + letter + "_" + joined;
    mPartGroup = prefix + "_" + letter + "_" + plain;
    mNotVeryOften = Contains(joined, "Klocek") || Contains(joined, "Tarcza");

    mDetachDir = detachDir;
    mDetached.clear();
    // Dropping empty pieces makes an empty text give an empty list instead of one nameless entry.
    for (auto& piece : Split(detached, '|'))
        if (!piece.empty()) mDetached.push_back(std::move(piece));
    mUnitName = unitName;
    mIcon = icon;
    mServices = services;
    mLevel = level;
    mPrice = price;
    mCode = code;
    mWrench = wrench;

    // An empty group is passed as '\0' and so ends in the default branch, which logs it. Group C
    // also has no type and no points, but is a known group and stays silent.
    switch (letter.empty() ? '\0' : letter[0]) {
        case 'P':
            mType = UnitState::Chassis;
            mPoints = 4;
            break;
        case 'S':
            mType = UnitState::Engine;
            mPoints = 6;
            break;
        case 'K':
            mType = UnitState::Wheel;
            mPoints = Contains(mName, "Kolo") ? 6 : 2;
            break;
        case 'R':
            mType = UnitState::Light;
            mPoints = 8;
            break;
        case 'O':
            mType = UnitState::Window;
            mPoints = 8;
            break;
        case 'W':
            mType = UnitState::Dashboard;
            mPoints = 10;
            break;
        case 'C':
            mType = UnitState::None;
            mPoints = 0;
            break;
        default:
            mType = UnitState::None;
            mPoints = 0;
            engine::Log::Info("Unknown group: " + joined);
            break;
    }
}

// The whole part key is searched, so the text may also match the prefix or the object word, not
// just the brand. The order of mPremiums decides between several matches.
const UnitData* UnitData::GetPremiumPart(std::string_view premium) const {
    for (const UnitData* variant : mPremiums)
        if (Contains(variant->mPart, premium)) return variant;
    return nullptr;
}

// Returns 0 only when level and name are both identical, which gives operator() the strict order
// that standard sorting needs.
int UnitDataSort::Compare(const UnitData& x, const UnitData& y) const {
    if (x.mLevel != y.mLevel) return x.mLevel < y.mLevel ? -1 : 1;
    const std::string& a = x.mName;
    const std::string& b = y.mName;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (Lower(a[i]) != Lower(b[i])) return Lower(a[i]) < Lower(b[i]) ? -1 : 1;
    // Up to here the shorter name equals the start of the longer one, so "Kolo" comes before
    // "KoloX".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Otherwise equal: lower case first, as culture-aware orders put it.
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
    return 0;
}
