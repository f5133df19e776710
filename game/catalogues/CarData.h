#pragma once
// The seven car models with their part definitions, derived prices and
// sorted part lists. Built once at start-up and read-only afterwards.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/catalogues/UnitData.h"

enum class CarState : int { Car_1 = 0, Car_2, Car_3, Car_4, Car_5, Car_6, Car_7, Count, None };

std::string_view ToString(CarState state);

class CarData {
public:
    virtual ~CarData() = default;
    CarData(const CarData&) = delete;
    CarData& operator=(const CarData&) = delete;

    // Builds the colour pool and the seven models; a second call adds nothing.
    static void Init();
    static const CarData* Get(std::string_view name);
    static const CarData* Get(CarState type);
    // Every fault in the rows (premium links, prerequisites, codes); empty
    // when the tables are sound. Init logs each one.
    static std::vector<std::string> Validate();
    static void Reset();
    // Every picture name the rows use, once each, in order of first use;
    // read from the rows themselves, so it works before Init.
    static std::vector<std::string> UnitIcons();

    const UnitData* GetUnit(std::string_view name) const;
    const UnitData* GetUnitCode(std::string_view code) const;
    bool ExistPart(const UnitData& unit) const;

    void SetPrice();
    void SetParts();
    void SetPartsPremium();

    CarState mType = CarState::None;
    std::string mTypeName;
    int mPrice = 0;
    // A deque, so the addresses handed out stay valid.
    std::deque<UnitData> mUnits;
    std::vector<const UnitData*> mParts;

    static inline std::vector<std::unique_ptr<CarData>> mList;
    static inline UnitDataSort mSort;

    // Start-up wiring to code built on top of the catalogue: the orders refill
    // their bag of client portraits here, and the content registry checks that
    // every part picture exists. Reset leaves them in place.
    static inline std::function<void()> onSetClients;
    static inline std::function<void(const std::string& icon)> onCheckIcon;

protected:
    CarData() = default;
    explicit CarData(CarState type);
};

// The body colours new orders draw from, without replacement.
class CarColors {
public:
    static void Set();
    static engine::Color Get();
    static void Reset();

    static inline std::vector<engine::Color> mColors;
};
