/*
 * Checks how UnitData takes a unit's row text apart, and how units are linked to premium variants
 * and sorted. The parameterised test varies only the row text and compares every derived field,
 * from the group and part keys to the points. Plain tests cover the values passed in directly, the
 * list of prerequisites, unknown group letters, variant lookup and sort order. Units are built on
 * the stack without filling any catalogue, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/catalogues/UnitData.h"

namespace {

using T = TranslateState;
using std::nullopt;

// One row text with the fields expected from it. The text is a name, then optionally '@' for a
// premium base or '+' and a brand for a variant, then optionally ':' and a repair group.
// C1_K1_KlocekA+KORVAN:KPD gives the name C1_K1_KlocekAKORVAN, the brand KORVAN and the repair
// group KPD.
struct NameCase {
    const char* row;
    const char* name;
    const char* group;
    // The name without the digit of its group, so K1 becomes K. The brand stays here but is
    // dropped from partGroup: C5_K2_Tarcza+KORVAN:TPD gives C5_K_TarczaKORVAN and C5_K_Tarcza.
    const char* part;
    const char* partGroup;
    PremiumState premium;
    // Equal for a base and its variants, which is what ties them together; premiumName is set for
    // variants only. A missing value is nullopt, which differs from an empty string.
    std::optional<std::string> premiumGroup;
    std::optional<std::string> premiumName;
    std::optional<std::string> repairGroup;
    UnitState type;
    // Not fixed by the kind alone: among the wheel rows, K1 and K2 expect 2 points and the rare
    // mark, while K3 expects 6 points and no mark.
    int points;
    bool rare;
};

// GoogleTest finds this by argument type and prints the row text in place of the raw bytes of the
// struct.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.row; }

class UnitNameGrammar : public testing::TestWithParam<NameCase> {};

TEST_P(UnitNameGrammar, DerivesEveryFieldFromTheName) {
    const NameCase& c = GetParam();
    // All arguments but the row text are the same for every case, so differences between the
    // results come from the text.
    const UnitData unit(c.row, "X", "", "IKMN", 1, 50, "X1", T::PartK3, "icon");
    EXPECT_EQ(unit.mName, c.name);
    EXPECT_EQ(unit.mGroup, c.group);
    EXPECT_EQ(unit.mPart, c.part);
    EXPECT_EQ(unit.mPartGroup, c.partGroup);
    EXPECT_EQ(unit.mPremium, c.premium);
    EXPECT_EQ(unit.mPremiumGroup, c.premiumGroup);
    EXPECT_EQ(unit.mPremiumName, c.premiumName);
    EXPECT_EQ(unit.mRepairGroup, c.repairGroup);
    EXPECT_EQ(unit.mType, c.type);
    EXPECT_EQ(unit.mPoints, c.points);
    EXPECT_EQ(unit.mNotVeryOften, c.rare);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnitNameGrammar,
    testing::Values(NameCase{"C1_O_Szyba1", "C1_O_Szyba1", "O", "C1_O_Szyba1", "C1_O_Szyba1", PremiumState::None,
                             nullopt, nullopt, nullopt, UnitState::Window, 8, false},
                    NameCase{"C1_K3_Kolo", "C1_K3_Kolo", "K3", "C1_K_Kolo", "C1_K_Kolo", PremiumState::None, nullopt,
                             nullopt, nullopt, UnitState::Wheel, 6, false},
                    NameCase{"C1_K1_KlocekA@:KP", "C1_K1_KlocekA", "K1", "C1_K_KlocekA", "C1_K_KlocekA",
                             PremiumState::Base, "C1_K1_KlocekA", nullopt, "KP", UnitState::Wheel, 2, true},
                    NameCase{"C1_K1_KlocekA+KORVAN:KPD", "C1_K1_KlocekAKORVAN", "K1", "C1_K_KlocekAKORVAN",
                             "C1_K_KlocekA", PremiumState::Part, "C1_K1_KlocekA", "KORVAN", "KPD", UnitState::Wheel, 2,
                             true},
                    NameCase{"C5_K2_Tarcza+KORVAN:TPD", "C5_K2_TarczaKORVAN", "K2", "C5_K_TarczaKORVAN", "C5_K_Tarcza",
                             PremiumState::Part, "C5_K2_Tarcza", "KORVAN", "TPD", UnitState::Wheel, 2, true},
                    NameCase{"C1_S_Akumulator", "C1_S_Akumulator", "S", "C1_S_Akumulator", "C1_S_Akumulator",
                             PremiumState::None, nullopt, nullopt, nullopt, UnitState::Engine, 6, false},
                    NameCase{"C2_P_PompaPaliwa@", "C2_P_PompaPaliwa", "P", "C2_P_PompaPaliwa", "C2_P_PompaPaliwa",
                             PremiumState::Base, "C2_P_PompaPaliwa", nullopt, nullopt, UnitState::Chassis, 4, false},
                    NameCase{"C3_R_Swiatla2", "C3_R_Swiatla2", "R", "C3_R_Swiatla2", "C3_R_Swiatla2",
                             PremiumState::None, nullopt, nullopt, nullopt, UnitState::Light, 8, false},
                    NameCase{"C7_W_Komputer", "C7_W_Komputer", "W", "C7_W_Komputer", "C7_W_Komputer",
                             PremiumState::None, nullopt, nullopt, nullopt, UnitState::Dashboard, 10, false}),
    [](const testing::TestParamInfo<NameCase>& row) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so the marks are dropped.
        // Names must also be unique, and two rows differing only in marks, such as one with '@'
        // and one without, would collide. The cast is needed because isalnum is undefined for
        // negative char values.
        for (const char* c = row.param.row; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

TEST(UnitData, SplitsPrerequisitesAndDropsEmptyPieces) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    // Pieces are split at '|' and keep their order. The last case has a doubled and a trailing
    // separator, yet yields two names and no empty ones.
    const Case cases[] = {
        {"", {}},
        {"C1_K1_Szczeki|C1_K1_KlocekA|C1_K1_KlocekB", {"C1_K1_Szczeki", "C1_K1_KlocekA", "C1_K1_KlocekB"}},
        {"C1_K1_Szczeki||C1_K1_KlocekA|", {"C1_K1_Szczeki", "C1_K1_KlocekA"}},
    };
    for (const Case& c : cases) {
        const UnitData unit("C1_K1_Tarcza", "X", c.text, "IKMN", 1, 200, "X1", T::PartK7, "K_Tarcza");
        EXPECT_EQ(unit.mDetached, c.expected) << c.text;
    }
}

TEST(UnitData, KeepsTheRowValuesAndDefaultsTheWrench) {
    const UnitData plain("C1_O_Szyba1", "X", "", "c", 1, 150, "C1O1", T::PartO1, "C1_O_Szyba1");
    EXPECT_EQ(plain.mWrench, WrenchState::None);
    EXPECT_EQ(plain.mDetachDir, "X");
    EXPECT_EQ(plain.mServices, "c");
    EXPECT_EQ(plain.mLevel, 1);
    EXPECT_EQ(plain.mPrice, 150);
    EXPECT_EQ(plain.mCode, "C1O1");
    EXPECT_EQ(plain.mUnitName, T::PartO1);
    EXPECT_EQ(plain.mIcon, "C1_O_Szyba1");
    // A new unit has no premium links; they are added after construction.
    EXPECT_TRUE(plain.mPremiums.empty());
    EXPECT_EQ(plain.mPremiumBase, nullptr);

    // This constructor takes the wrench between the price and the code; the shorter form above
    // leaves it at None.
    const UnitData bolted("C1_K1_Kolo", "X", "", "L", 1, 500, WrenchState::Socket_17, "C1K16", T::PartK5, "C1_K_Kolo");
    EXPECT_EQ(bolted.mWrench, WrenchState::Socket_17);
}

TEST(UnitData, UnknownGroupLettersGiveNoKindAndOnlyForeignOnesLog) {
    engine::LogCapture log;
    const UnitData reserved("C1_C_Dach", "Y", "", "", 1, 10, "X1", T::PartO1, "x");
    EXPECT_EQ(reserved.mType, UnitState::None);
    EXPECT_EQ(reserved.mPoints, 0);
    // Has to come before the next unit is built, as that one does log.
    EXPECT_TRUE(log.Lines().empty());

    const UnitData foreign("C1_X_Dach+KORVAN", "Y", "", "", 1, 10, "X2", T::PartO1, "x");
    EXPECT_EQ(foreign.mType, UnitState::None);
    EXPECT_EQ(foreign.mPoints, 0);
    // The message carries the last part of the name with the '+' already removed.
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Unknown group: DachKORVAN"));
}

TEST(UnitData, VariantsFoundByBrandWithinThePartKey) {
    // Not const, unlike the variant, because its list of variants is filled below.
    UnitData base("C5_K1_KlocekA@:KP", "X", "C5_K1_Szczeki", "IKMN", 9, 80, "C5K10", T::PartK3, "K_KlocekA");
    const UnitData variant("C5_K1_KlocekA+Ulmarq:KPT", "X", "C5_K1_Szczeki", "IKMN", 9, 80, "C5K12", T::PartK3T,
                           "K_KlocekAUlmarq");
    // Stores the address only, so the variant has to outlive its use through the base.
    base.mPremiums.push_back(&variant);
    EXPECT_EQ(base.GetPremiumPart("Ulmarq"), &variant);
    EXPECT_EQ(base.GetPremiumPart("KORVAN"), nullptr);
    // The search covers a unit's own list of variants, so a variant does not find itself by its
    // brand.
    EXPECT_EQ(variant.GetPremiumPart("Ulmarq"), nullptr);
}

TEST(UnitDataSort, OrdersByLevelThenNameIgnoringCaseFirst) {
    const UnitDataSort sort;
    const UnitData filter("C1_S_FiltrPowietrza", "X", "", "EH", 1, 35, "a", T::PartS3, "x");
    const UnitData pipe("C1_S_FiltrPowRura", "X", "", "E", 1, 100, "b", T::PartS4, "x");
    const UnitData pad("C1_K1_KlocekA", "X", "", "", 1, 50, "c", T::PartK3, "x");
    const UnitData padBrand("C1_K1_KlocekA+KORVAN", "X", "", "", 1, 50, "d", T::PartK3D, "x");
    const UnitData lower("C1_s_filtrpowietrza", "X", "", "", 1, 35, "e", T::PartS3, "x");
    const UnitData later("C1_K1_KlocekA", "X", "", "", 2, 50, "f", T::PartK3, "x");

    EXPECT_LT(sort.Compare(filter, pipe), 0);  // a plain character order would put "R" before "i"
    // The shorter name is the beginning of the longer one and goes first.
    EXPECT_LT(sort.Compare(pad, padBrand), 0);
    // The names are equal when case is ignored, so case decides, and lower case goes first, the
    // reverse of plain character order.
    EXPECT_LT(sort.Compare(lower, filter), 0);
    // Level outranks the name: level 2 goes after level 1 although K comes before S.
    EXPECT_GT(sort.Compare(later, pipe), 0);
    EXPECT_EQ(sort.Compare(pad, pad), 0);
}

}  // namespace
