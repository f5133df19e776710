/*
 * Checks the text, number and position helpers against fixed expected results. Two tables drive
 * the first part: a row pairs the result of one helper call with the value it must equal, and a
 * single parameterized test per table compares the two. The helper calls sit inside the rows, so
 * they run while GoogleTest builds the parameter list, before any test body. The last test needs a
 * real object tree and builds its own small world for it.
 */
#include "game/core/Helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {
namespace {

// The smallest int has no positive counterpart, so negating it or dividing it by -1 overflows. The
// rows that use it pin down helpers that handle a sign or divide.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// One row of the text table. The name becomes part of the test's name, so it must be unique within
// the table and hold only letters, digits and underscores.
struct TextCase {
    const char* name;
    std::string actual;
    std::string expected;
};

class Texts : public ::testing::TestWithParam<TextCase> {};

TEST_P(Texts, Format) { EXPECT_EQ(GetParam().actual, GetParam().expected); }

// Groups are split by dots, and a minus goes before the dollar sign. Coins are whole hundreds, so
// 99 gives 0. Times drop the fraction: 3725.4 seconds become 3725 = 62 * 60 + 5, shown as 62:05
// because ToTime never carries minutes into hours, while ToHoursTime splits the same 3725 into
// 1:02:05. NaN reads as 0:00.
INSTANTIATE_TEST_SUITE_P(Helper, Texts,
                         ::testing::Values(TextCase{"number_groups", Helper::ToNumber(1234567), "1.234.567"},
                                           TextCase{"number_short", Helper::ToNumber(999), "999"},
                                           TextCase{"number_zero", Helper::ToNumber(0), "0"},
                                           TextCase{"number_thousand", Helper::ToNumber(1000), "1.000"},
                                           TextCase{"number_hundred_thousand", Helper::ToNumber(100000), "100.000"},
                                           TextCase{"number_negative", Helper::ToNumber(-1234), "-1.234"},
                                           TextCase{"number_smallest", Helper::ToNumber(kMin), "-2.147.483.648"},
                                           TextCase{"cash", Helper::ToCash(20000), "$20.000"},
                                           TextCase{"cash_debt", Helper::ToCash(-1500), "-$1.500"},
                                           TextCase{"cash_zero", Helper::ToCash(0), "$0"},
                                           TextCase{"cash_smallest", Helper::ToCash(kMin), "-$2.147.483.648"},
                                           TextCase{"coins", Helper::ToCoins(20000), "200"},
                                           TextCase{"coins_below_one", Helper::ToCoins(99), "0"},
                                           TextCase{"time_past_an_hour", Helper::ToTime(3725.4f), "62:05"},
                                           TextCase{"time_cut_down", Helper::ToTime(65.9f), "1:05"},
                                           TextCase{"time_under_a_second", Helper::ToTime(0.4f), "0:00"},
                                           TextCase{"time_just_under_a_minute", Helper::ToTime(59.99f), "0:59"},
                                           TextCase{"time_minute", Helper::ToTime(60.0f), "1:00"},
                                           TextCase{"time_ten_minutes", Helper::ToTime(600.0f), "10:00"},
                                           TextCase{"time_not_a_number", Helper::ToTime(std::nanf("")), "0:00"},
                                           TextCase{"minutes", Helper::ToMinutesTime(125), "2:05"},
                                           TextCase{"minutes_under_one", Helper::ToMinutesTime(59), "0:59"},
                                           TextCase{"hours", Helper::ToHoursTime(3725), "1:02:05"},
                                           TextCase{"hours_under_one", Helper::ToHoursTime(3599), "59:59"},
                                           TextCase{"hours_exact", Helper::ToHoursTime(3600), "1:00:00"},
                                           TextCase{"zeros", Helper::ToHoursTimeIncludeZeros(3725), "01:02:05"},
                                           TextCase{"zeros_ten_hours", Helper::ToHoursTimeIncludeZeros(36000),
                                                    "10:00:00"},
                                           TextCase{"zeros_minutes", Helper::ToHoursTimeIncludeZeros(307), "00:05:07"},
                                           TextCase{"zeros_seconds", Helper::ToHoursTimeIncludeZeros(59), "00:00:59"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Same shape as the text row, with ints, so a mismatch prints both numbers.
struct IntCase {
    const char* name;
    int actual;
    int expected;
};

class Numbers : public ::testing::TestWithParam<IntCase> {};

TEST_P(Numbers, Compute) { EXPECT_EQ(GetParam().actual, GetParam().expected); }

// Integer percent truncates (1 of 3 is 33), while the float overload rounds to nearest with ties
// to even: 2 of 3 gives 67, but 12.5 gives 12. For 30000000 of 1000000000, multiplying by 100
// first in int would overflow. Rounding to a multiple goes toward zero, 1234 to 1230, and a step
// of 0 returns the value unchanged. The NoZero variant replaces a zero result with the step, so
// both 7 and -5 give 10.
INSTANTIATE_TEST_SUITE_P(
    Helper, Numbers,
    ::testing::Values(
        IntCase{"coins_val", Helper::ToCoinsVal(199), 1}, IntCase{"coins_ceil", Helper::ToCoinsValCeil(101), 2},
        IntCase{"coins_ceil_exact", Helper::ToCoinsValCeil(100), 1},
        IntCase{"coins_ceil_zero", Helper::ToCoinsValCeil(0), 0},
        IntCase{"coins_ceil_one", Helper::ToCoinsValCeil(1), 1}, IntCase{"percent_third", Helper::ToPercent(1, 3), 33},
        IntCase{"percent_capped", Helper::ToPercent(5, 4), 100},
        IntCase{"percent_zero_max", Helper::ToPercent(7, 0), 0},
        IntCase{"percent_no_overflow", Helper::ToPercent(30000000, 1000000000), 3},
        IntCase{"percent_float", Helper::ToPercent(2.0f, 3.0f), 67},
        IntCase{"percent_float_half_to_even", Helper::ToPercent(1.0f, 8.0f), 12},
        IntCase{"percent_float_zero_max", Helper::ToPercent(3.0f, 0.0f), 0},
        IntCase{"percent_float_not_finite", Helper::ToPercent(std::nanf(""), 2.0f), 0},
        IntCase{"percent_float_infinite_max", Helper::ToPercent(1.0f, std::numeric_limits<float>::infinity()), 0},
        IntCase{"repair_cash", Helper::GetRepairCash(1000), 200},
        IntCase{"replace_cash", Helper::GetReplaceCash(1000), 100},
        IntCase{"round", Helper::RoundMultipleInt(1234, 10), 1230},
        IntCase{"round_by_zero", Helper::RoundMultipleInt(1234, 0), 1234},
        IntCase{"round_smallest_by_minus_one", Helper::RoundMultipleInt(kMin, -1), kMin},
        IntCase{"round_no_zero_small", Helper::RoundMultipleIntNoZero(7, 10), 10},
        IntCase{"round_no_zero", Helper::RoundMultipleIntNoZero(25, 10), 20},
        IntCase{"round_no_zero_negative", Helper::RoundMultipleIntNoZero(-5, 10), 10},
        IntCase{"saturate_up", Helper::AddSaturated(kMax, 1), kMax},
        IntCase{"saturate_down", Helper::AddSaturated(kMin, -1), kMin}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HelperCentres, AverageChildrenAndLeaves) {
    engine::World world;
    world.BuildScene("Test", [](engine::Scene&) {
        auto* group = engine::GameObject::Create("Group");
        auto* a = engine::GameObject::Create("A", group->transform());
        a->transform()->SetLocalPosition({2, 0, 0});
        auto* b = engine::GameObject::Create("B", group->transform());
        b->transform()->SetLocalPosition({4, 2, 0});
        // The leaf hangs under a parent that is itself moved, so its local position (0,0,6)
        // differs from its world position (4,2,6). Averaging world positions would give (3,1,3)
        // below, not the expected (1,0,3).
        auto* leaf = engine::GameObject::Create("Leaf", b->transform());
        leaf->transform()->SetLocalPosition({0, 0, 6});
    });
    const auto* group = world.FindByName("Group");
    // Only direct children count here: A (2,0,0) and B (4,2,0) average to (3,1,0), and the leaf's
    // z of 6 leaves no trace.
    EXPECT_EQ(Helper::GetCenter(group), engine::Vector3(3, 1, 0));
    // Leaves: A at (2,0,0) and Leaf at (0,0,6), each by its local position.
    EXPECT_EQ(Helper::GetGlobalCenter(group), engine::Vector3(1, 0, 3));
}

}  // namespace
}  // namespace game
