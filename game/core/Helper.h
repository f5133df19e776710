#pragma once
// The game's fixed number, money, time and percent texts (independent of the
// machine's culture: "." between digit groups, ":" in times), the labour
// prices of an order, rounding, the random seed, group centres and the
// platform tests.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class Helper {
public:
    static std::string ToNumber(int number);
    static std::string ToCash(int cash);
    static std::string ToCoins(int cash);
    static int ToCoinsVal(int cash);
    static int ToCoinsValCeil(int cash);

    static std::string ToTime(float timeInSeconds);
    static std::string ToMinutesTime(int timeInSeconds);
    static std::string ToHoursTime(int timeInSeconds);
    static std::string ToHoursTimeIncludeZeros(int timeInSeconds);

    // Computed in 64 bits, so a large count cannot overflow count x 100.
    static int ToPercent(int count, int max);
    static int ToPercent(float count, float max);

    static int GetRepairCash(int price) { return price / 5; }
    static int GetReplaceCash(int price) { return price / 10; }

    static int RoundMultipleInt(int value, int multiple);
    static int RoundMultipleIntNoZero(int value, int multiple);

    static engine::Vector3 GetCenter(const engine::GameObject* group);
    static engine::Vector3 GetGlobalCenter(const engine::GameObject* group);

    static void SetRandomSeed();
    // The low 32 bits of local time in 100 ns ticks since the start of year 1.
    static std::uint32_t ClockSeed();

    static bool IsEditor();
    static bool IsDesktop();
    static bool IsWindowsPhone();

    // a + b, held at the ends of the integer range instead of wrapping.
    static int AddSaturated(int a, long long b);
};

}  // namespace game
