#pragma once
// The kinds of client complaint an order can carry, one list per part kind.
// Each knows, per car model, the lowest player level at which one of the
// model's parts carries its tag (0: never on that model), so the car
// catalogue must be built first.

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "game/catalogues/CarData.h"

class ServiceData {
public:
    ServiceData(UnitState type, TranslateState translate, std::string_view code, char tag);
    ServiceData(UnitState type, TranslateState translate, std::string_view code, char tag, bool premium);
    ServiceData(const ServiceData&) = delete;
    ServiceData& operator=(const ServiceData&) = delete;

    void Set(UnitState type, TranslateState translate, std::string_view code, char tag, bool premium);
    int GetUnitMinLevel(CarState car) const;

    // Builds the 37 services; a second call adds nothing.
    static void Init();
    // Searches the lists in group order; null, without a log line, when no
    // service has the code.
    static const ServiceData* Get(std::string_view code);
    static void Reset();

    UnitState mType = UnitState::None;
    TranslateState mTranslate = TranslateState::None;
    char mTag = '0';
    std::string mCode;
    std::array<int, static_cast<std::size_t>(CarState::Count)> mLevel{};
    bool mChangeToPremium = false;

    static inline std::deque<ServiceData> mEngine;
    static inline std::deque<ServiceData> mWheel;
    static inline std::deque<ServiceData> mChassis;
    static inline std::deque<ServiceData> mWindow;
    static inline std::deque<ServiceData> mLight;
    static inline std::deque<ServiceData> mDashboard;
};
