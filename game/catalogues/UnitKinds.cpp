/*
 * Classifies a part by the words inside its name and gives the matching kind, brand badge or
 * printable kind name. UnitKindOf checks the window words first, then walks an ordered table where
 * the first hit wins, and falls back to a plain part. The functions keep no state between calls,
 * so the result depends on the name alone.
 */
#include "game/catalogues/UnitKinds.h"

#include "engine/core/Strings.h"

namespace {

// The size test has to come first: for a shorter name the unsigned subtraction would wrap and
// substr would throw.
bool EndsWith(std::string_view name, std::string_view end) {
    return name.size() >= end.size() && name.substr(name.size() - end.size()) == end;
}

}  // namespace

// The kind is used directly as an index, so the names must stay in the enum's order and the
// argument must be one of its members.
const char* UnitKindName(UnitKind kind) {
    static const char* const names[] = {
        "Part",       "Wheel",      "Disc",      "Pad",       "Caliper",   "Arm",      "SteeringRod", "SideWindow",
        "Windscreen", "RearWindow", "Headlight", "TailLight", "Catalytic", "FuelPump", "Pipe",        "Silencer",
        "Battery",    "Alternator", "AirFilter", "Hose",      "Cables",    "Manifold", "Belt",        "Cover",
        "Rollers",    "Starter",    "Gearbox",   "FlowMeter", "Radiator",  "Turbo",    "Computer",    "AirConditioner"};
    return names[static_cast<int>(kind)];
}

UnitKind UnitKindOf(std::string_view name) {
    // The more specific words first: "FiltrPowRura" is a hose, not a filter.
    struct Rule {
        std::string_view word;
        UnitKind kind;
    };
    // A word contained in another must come after it. "RuraTurbo" contains both "Turbo" and
    // "Rura"; placed below either, it would be read as a turbo or a pipe instead of a hose.
    // "TlumikRura" is a silencer because "Tlumik" precedes "Rura".
    static constexpr Rule rules[] = {
        {"Komputer", UnitKind::Computer},
        {"Klimatyzator", UnitKind::AirConditioner},
        {"TurboChlodzenie", UnitKind::Radiator},
        {"Chlodnica", UnitKind::Radiator},
        {"RuraTurbo", UnitKind::Hose},
        {"TurboRura", UnitKind::Hose},
        {"Turbo", UnitKind::Turbo},
        {"FiltrPowRura", UnitKind::Hose},
        {"FiltrPowietrzaRura", UnitKind::Hose},
        {"FiltrPow", UnitKind::AirFilter},
        {"Przeplywomierz", UnitKind::FlowMeter},
        {"Kolektor", UnitKind::Manifold},
        {"Katalizator", UnitKind::Catalytic},
        {"PompaPaliwa", UnitKind::FuelPump},
        {"Tlumik", UnitKind::Silencer},
        {"Rura", UnitKind::Pipe},
        {"Akumulator", UnitKind::Battery},
        {"Alternator", UnitKind::Alternator},
        {"Kable", UnitKind::Cables},
        {"Pasek", UnitKind::Belt},
        {"Pokrywa", UnitKind::Cover},
        {"Rolki", UnitKind::Rollers},
        {"Rozrusznik", UnitKind::Starter},
        {"Skrzynia", UnitKind::Gearbox},
        {"Swiatla1", UnitKind::Headlight},
        {"Swiatla2", UnitKind::Headlight},
        {"Swiatla3", UnitKind::TailLight},
        {"Swiatla4", UnitKind::TailLight},
        {"Kolo", UnitKind::Wheel},
        {"Szczeki", UnitKind::Caliper},
        {"Klocek", UnitKind::Pad},
        {"Tarcza", UnitKind::Disc},
        {"Wahacz", UnitKind::Arm},
        {"Drazek", UnitKind::SteeringRod},
    };
    // These two look at the end of the name because "SzybaPL" also contains "SzybaP", yet has to
    // fall through to the side windows.
    if (EndsWith(name, "SzybaP")) return UnitKind::Windscreen;
    if (EndsWith(name, "SzybaT")) return UnitKind::RearWindow;
    if (engine::Contains(name, "Szyba")) return UnitKind::SideWindow;
    for (const Rule& rule : rules)
        if (engine::Contains(name, rule.word)) return rule.kind;
    return UnitKind::Part;
}

// Works on unit keys too, since UnitData::Set removes only the plus sign and leaves the brand in
// the key.
UnitBadge UnitBadgeOf(std::string_view name) {
    if (engine::Contains(name, "KORVAN")) return UnitBadge::Korvan;
    if (engine::Contains(name, "Ulmarq")) return UnitBadge::Ulmarq;
    return UnitBadge::None;
}

// A name without a rule has the kind Part and therefore counts as hidden.
bool StaysInViewWhileOff(UnitKind kind) { return kind == UnitKind::Wheel || kind == UnitKind::Disc; }
