#pragma once
// One part definition of a car model. A row gives its name in a small
// grammar (prefix "_" group "_" object word, an "@" for a premium base or
// "+" and a brand for a branded variant, ":" and a repair group); everything
// else the workshop, the orders and the screens need is derived from it once.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/texts/TranslateState.h"

// Kind of a part; also the service groups of orders.
enum class UnitState : int { Chassis = 0, Engine, Wheel, Light, Window, Dashboard, Count, None };

enum class PremiumState : int { None = 0, Base, Part };

// The wrench a bolted part asks for before it can come off.
enum class WrenchState : int {
    None = 0,
    Normal_6,
    Normal_8,
    Normal_10,
    Normal_12,
    Normal_14,
    Normal_Max,
    Socket_11,
    Socket_13,
    Socket_15,
    Socket_17,
    Socket_19,
};

std::string_view ToString(UnitState state);
std::string_view ToString(PremiumState state);
std::string_view ToString(WrenchState state);

class UnitData {
public:
    UnitData(std::string_view name, std::string_view detachDir, std::string_view detached, std::string_view services,
             int level, int price, std::string_view code, TranslateState unitName, std::string_view icon);
    UnitData(std::string_view name, std::string_view detachDir, std::string_view detached, std::string_view services,
             int level, int price, WrenchState wrench, std::string_view code, TranslateState unitName,
             std::string_view icon);
    // Rows are referred to by address (part lists, premium links, orders),
    // so a copy would be a different part.
    UnitData(const UnitData&) = delete;
    UnitData& operator=(const UnitData&) = delete;

    void Set(std::string_view name, std::string_view detachDir, std::string_view detached, std::string_view services,
             int level, int price, WrenchState wrench, std::string_view code, TranslateState unitName,
             std::string_view icon);

    // The first variant whose part key contains premium; null when none does.
    const UnitData* GetPremiumPart(std::string_view premium) const;

    TranslateState mUnitName = TranslateState::None;
    UnitState mType = UnitState::None;
    std::string mName;
    std::string mGroup;
    std::string mPart;
    std::string mPartGroup;
    std::optional<std::string> mRepairGroup;
    PremiumState mPremium = PremiumState::None;
    std::optional<std::string> mPremiumGroup;
    std::optional<std::string> mPremiumName;
    const UnitData* mPremiumBase = nullptr;
    std::vector<const UnitData*> mPremiums;
    std::string mIcon;
    std::string mServices;
    int mLevel = 0;
    int mPrice = 0;
    int mPoints = 0;
    WrenchState mWrench = WrenchState::None;
    bool mNotVeryOften = false;
    std::string mDetachDir;
    std::vector<std::string> mDetached;
    std::string mCode;
};

// Part-list order: by level, then by unit key alphabetically without regard
// to case, case deciding only between otherwise equal keys.
class UnitDataSort {
public:
    int Compare(const UnitData& x, const UnitData& y) const;
    bool operator()(const UnitData* x, const UnitData* y) const { return Compare(*x, *y) < 0; }
};
