#pragma once
// The kinds of part the catalogue's names stand for ("Kolo" a wheel,
// "Akumulator" a battery ...) and the brand a premium variant carries. The
// part pictures, the part models and the game's own rules on kinds of part
// all read a name through this one table, so a part's picture, its model and
// how it behaves always agree.

#include <string_view>

enum class UnitKind {
    Part,
    Wheel,
    Disc,
    Pad,
    Caliper,
    Arm,
    SteeringRod,
    SideWindow,
    Windscreen,
    RearWindow,
    Headlight,
    TailLight,
    Catalytic,
    FuelPump,
    Pipe,
    Silencer,
    Battery,
    Alternator,
    AirFilter,
    Hose,
    Cables,
    Manifold,
    Belt,
    Cover,
    Rollers,
    Starter,
    Gearbox,
    FlowMeter,
    Radiator,
    Turbo,
    Computer,
    AirConditioner,
};

enum class UnitBadge { None, Korvan, Ulmarq };

// Any name that holds the object word: a unit key, a part key, a picture name.
// Names no rule knows are a plain Part.
UnitKind UnitKindOf(std::string_view name);
UnitBadge UnitBadgeOf(std::string_view name);
const char* UnitKindName(UnitKind kind);

// A wheel or a brake disc that is off the car stays in view where it stands
// (repaired, bought or taken off); any other part waits hidden.
bool StaysInViewWhileOff(UnitKind kind);
