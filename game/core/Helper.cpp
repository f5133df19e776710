/*
 * Turns numbers, money, times and shares into the game's display texts, and holds small arithmetic
 * helpers that stay inside the integer range. The text functions build on one another: cash and
 * coins go through ToNumber, and the time forms widen to 64 bits and pad with Two. No state is
 * kept here; only SetRandomSeed changes something outside, the engine's random generator.
 */
#include "game/core/Helper.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

// Digits of |number| without overflow for the smallest integer.
std::string AbsDigits(int number) {
    const long long wide = number;
    return std::to_string(wide < 0 ? -wide : wide);
}

// Pads 0..9 to two digits, so 5 gives "05"; negative values and values of 10 or more are left as
// they are.
std::string Two(long long v) {
    std::string s = std::to_string(v);
    if (v >= 0 && v < 10) s.insert(s.begin(), '0');
    return s;
}

// Joins without operator+ on temporaries (GCC 12 at -O3 warns falsely there).
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
}

}  // namespace

std::string Helper::ToNumber(int number) {
    const std::string digits = AbsDigits(number);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (number < 0) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in wherever the digits still to come are a multiple of three: 1234567 gets
        // one with 6 left and one with 3 left, giving 1.234.567. The test on i keeps 123 from
        // starting with a dot.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back('.');
        out.push_back(digits[i]);
    }
    return out;
}

std::string Helper::ToCash(int cash) {
    // Moves the minus in front of the dollar sign, so -1500 reads "-$1.500". The view points into
    // a temporary string, which lives just until this full expression ends; Join copies it before
    // then.
    if (cash < 0) return Join({"-$", std::string_view(ToNumber(cash)).substr(1)});
    return Join({"$", ToNumber(cash)});
}

// Division drops the remainder towards zero: 199 gives 1.
std::string Helper::ToCoins(int cash) { return ToNumber(cash / 100); }

int Helper::ToCoinsVal(int cash) { return cash / 100; }

// Rounds up where ToCoinsVal cuts off: 101 gives 2, not 1.
int Helper::ToCoinsValCeil(int cash) { return static_cast<int>(std::ceil(static_cast<float>(cash) / 100.0f)); }

std::string Helper::ToTime(float timeInSeconds) {
    if (!std::isfinite(timeInSeconds)) return "0:00";
    // Clamped as a double because a float cannot hold 2147483647 exactly; the cast below would be
    // undefined outside the int range. It drops the fraction, so 59.9 shows "0:59".
    const double clamped = std::clamp(static_cast<double>(timeInSeconds), -2147483648.0, 2147483647.0);
    return ToMinutesTime(static_cast<int>(clamped));
}

std::string Helper::ToMinutesTime(int timeInSeconds) {
    const long long t = timeInSeconds;
    // Minutes are not wrapped into hours: 3725 gives "62:05".
    return Join({std::to_string(t / 60), ":", Two(t % 60)});
}

std::string Helper::ToHoursTime(int timeInSeconds) {
    const long long t = timeInSeconds;
    // Below one hour the hour part is left out: 125 gives "2:05", while 3725 gives "1:02:05".
    if (t > -3600 && t < 3600) return ToMinutesTime(timeInSeconds);
    return Join({std::to_string(t / 3600), ":", Two((t % 3600) / 60), ":", Two(t % 60)});
}

std::string Helper::ToHoursTimeIncludeZeros(int timeInSeconds) {
    const long long t = timeInSeconds;
    return Join({Two(t / 3600), ":", Two((t % 3600) / 60), ":", Two(t % 60)});
}

int Helper::ToPercent(int count, int max) {
    if (count == 0 || max == 0) return 0;
    // Truncates, so 2 of 3 gives 66; the float form below rounds and gives 67.
    const long long p = static_cast<long long>(count) * 100 / max;
    if (p > 100) return 100;
    return p < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min() : static_cast<int>(p);
}

int Helper::ToPercent(float count, float max) {
    if (count == 0.0f || max == 0.0f) return 0;
    const float p = std::nearbyint(count * 100.0f / max);  // halves to the even neighbour
    // A product too large for a float becomes infinite and ends here as 0, before the cap at 100
    // is tried.
    if (!std::isfinite(p)) return 0;
    if (p >= 100.0f) return 100;
    if (p <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(p);
}

int Helper::RoundMultipleInt(int value, int multiple) {
    if (multiple == 0) return value;
    if (multiple == -1) return value;  // value / -1 overflows for the smallest integer
    // Rounds towards zero: 17 with multiple 5 gives 15, and -17 gives -15.
    return (value / multiple) * multiple;
}

int Helper::RoundMultipleIntNoZero(int value, int multiple) {
    const int rounded = RoundMultipleInt(value, multiple);
    return rounded <= 0 ? multiple : rounded;
}

engine::Vector3 Helper::GetCenter(const engine::GameObject* group) {
    engine::Vector3 sum(0.0f);
    if (group == nullptr) return sum;
    const engine::Transform* t = group->transform();
    const int n = t->ChildCount();
    if (n == 0) return sum;
    // Only direct children count, each by its position relative to the group.
    for (int i = 0; i < n; ++i) sum += t->GetChild(i)->LocalPosition();
    return sum / static_cast<float>(n);
}

engine::Vector3 Helper::GetGlobalCenter(const engine::GameObject* group) {
    engine::Vector3 sum(0.0f);
    if (group == nullptr) return sum;
    int leaves = 0;
    // A lambda cannot name itself, so it receives itself as an argument to recurse. Only leaves
    // are summed, at any depth; a group without children is its own single leaf.
    auto walk = [&](auto&& self, const engine::Transform* t) -> void {
        if (t->ChildCount() == 0) {
            sum += t->LocalPosition();
            ++leaves;
            return;
        }
        for (int i = 0; i < t->ChildCount(); ++i) self(self, t->GetChild(i));
    };
    walk(walk, group->transform());
    return leaves > 0 ? sum / static_cast<float>(leaves) : sum;
}

std::uint32_t Helper::ClockSeed() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const long long offset = local.tm_gmtoff;  // seconds east of UTC
    const long long ticksSinceUnix = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    constexpr long long kUnixEpochTicks = 621355968000000000LL;  // 1970-01-01 from 0001-01-01
    const long long ticks = kUnixEpochTicks + ticksSinceUnix + offset * 10000000LL;
    // The kept 32 bits wrap after about 429 seconds of 100 ns ticks.
    return static_cast<std::uint32_t>(static_cast<unsigned long long>(ticks) & 0xFFFFFFFFULL);
}

void Helper::SetRandomSeed() { engine::Random::InitState(ClockSeed()); }

bool Helper::IsEditor() { return engine::Platform::Kind() == engine::PlatformKind::Editor; }
bool Helper::IsDesktop() { return engine::Platform::Kind() == engine::PlatformKind::Desktop; }
bool Helper::IsWindowsPhone() { return engine::Platform::Kind() == engine::PlatformKind::WindowsPhone; }

int Helper::AddSaturated(int a, long long b) {
    // The sum itself must fit 64 bits, so b may not lie near the ends of its own range.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace game
