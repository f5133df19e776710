/*
 * Pins the car catalogue: the unit tables of the seven models, their codes, prerequisites, premium
 * pairs and sorted part lists, and the colour pool. Most tests run on a fixture that fills the
 * static catalogue afresh and empties it afterwards, then compare it with literal figures or with
 * rules recomputed from the rows. The others reset the catalogue or the pool themselves, because
 * they need hooks set before the start, a deliberately broken model or a scripted random source.
 * That state is shared by the whole process, so each test has to leave it reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/catalogues/CarData.h"

namespace {

using T = TranslateState;
using W = WrenchState;

class CarCatalogue : public testing::Test {
protected:
    // Reset has to come first: Init on a filled catalogue adds nothing, so rows left by an earlier
    // test would be kept.
    void SetUp() override {
        CarData::Reset();
        engine::Random::Reset();
        CarData::Init();
    }
    void TearDown() override {
        CarData::Reset();
        engine::Random::Reset();
    }
    // Get answers null for a state without a model, so this may be called just for Car_1 to Car_7,
    // and after Init.
    static const CarData& Car(CarState state) { return *CarData::Get(state); }
};

// An empty list gives "", which is how the expected rows write a unit with nothing to take off
// first.
std::string Join(const std::vector<std::string>& pieces) {
    std::string out;
    for (const auto& piece : pieces) out += (out.empty() ? "" : "|") + piece;
    return out;
}

// Expected totals of one model. The price is the sum of the unit prices plus a tenth, with the
// fraction dropped: 19735 * 1.1 = 21708.5 gives 21708 for C1.
struct ModelCase {
    CarState car;
    const char* prefix;
    int rows;
    int wrenchRows;
    int bases;
    int variants;
    int rareRows;
    // Number of distinct part keys, which is below the row count because several rows can share
    // one key: 77 rows but 51 keys for C1.
    int partEntries;
    int priceSum;
    int price;
};

// GoogleTest finds this overload by the argument's type and prints the prefix in place of the
// struct's raw bytes.
void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.prefix; }

class ModelTotals : public CarCatalogue, public testing::WithParamInterface<ModelCase> {};

TEST_P(ModelTotals, MatchThePublishedFigures) {
    const ModelCase& c = GetParam();
    const CarData& car = Car(c.car);
    EXPECT_EQ(car.mTypeName, ToString(c.car));
    EXPECT_EQ(static_cast<int>(car.mUnits.size()), c.rows);
    int wrench = 0, bases = 0, variants = 0, rare = 0, sum = 0;
    std::set<std::string> partKeys;
    for (const UnitData& unit : car.mUnits) {
        // Searching backwards from position 0 can match just at the start, so this is a
        // starts-with test.
        EXPECT_EQ(unit.mName.rfind(std::string(c.prefix) + "_", 0), 0u) << unit.mName;
        wrench += unit.mWrench != W::None;
        bases += unit.mPremium == PremiumState::Base;
        variants += unit.mPremium == PremiumState::Part;
        rare += unit.mNotVeryOften;
        sum += unit.mPrice;
        partKeys.insert(unit.mPart);
    }
    EXPECT_EQ(wrench, c.wrenchRows);
    EXPECT_EQ(bases, c.bases);
    EXPECT_EQ(variants, c.variants);
    EXPECT_EQ(rare, c.rareRows);
    EXPECT_EQ(sum, c.priceSum);
    // The keys are counted from the rows first and the stored list second, so a wrong list can be
    // told from a wrong table.
    EXPECT_EQ(static_cast<int>(partKeys.size()), c.partEntries);
    EXPECT_EQ(static_cast<int>(car.mParts.size()), c.partEntries);
    EXPECT_EQ(car.mPrice, c.price);
}

// The lambda names each instance after its prefix, giving .../C1 to .../C7. GoogleTest needs these
// names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Models, ModelTotals,
                         testing::Values(ModelCase{CarState::Car_1, "C1", 77, 33, 19, 19, 24, 51, 19735, 21708},
                                         ModelCase{CarState::Car_2, "C2", 67, 31, 11, 11, 20, 45, 21730, 23903},
                                         ModelCase{CarState::Car_3, "C3", 74, 33, 18, 18, 24, 48, 24850, 27335},
                                         ModelCase{CarState::Car_4, "C4", 62, 27, 1, 1, 12, 46, 24193, 26612},
                                         ModelCase{CarState::Car_5, "C5", 66, 29, 14, 14, 24, 41, 27905, 30695},
                                         ModelCase{CarState::Car_6, "C6", 77, 30, 11, 11, 20, 55, 33365, 36701},
                                         ModelCase{CarState::Car_7, "C7", 65, 28, 9, 9, 20, 43, 32415, 35656}),
                         [](const testing::TestParamInfo<ModelCase>& row) { return std::string(row.param.prefix); });

// One expected unit row. The prerequisites are written in joined form, with "|" between the unit
// keys.
struct RowCase {
    CarState car;
    const char* key;
    const char* dir;
    const char* detached;
    const char* services;
    int level;
    int price;
    WrenchState wrench;
    const char* code;
    TranslateState unitName;
    const char* icon;
};

TEST_F(CarCatalogue, RowsHoldTheirValues) {
    // A sample of rows, not the full tables. It includes codes that break the numbering, such as
    // C1K20m and C610, and units whose icon drops the model prefix or the wheel number.
    const RowCase rows[] = {
        {CarState::Car_1, "C1_O_Szyba1", "X", "", "c", 1, 150, W::None, "C1O1", T::PartO1, "C1_O_Szyba1"},
        {CarState::Car_1, "C1_K1_DrazekKierowniczy", "Y", "", "Pm", 5, 150, W::Normal_8, "C1K10", T::PartK1,
         "K_DrazekKierowniczy"},
        {CarState::Car_1, "C1_K1_DrazekKierowniczyKORVAN", "Y", "", "P", 5, 150, W::Normal_8, "C1K11", T::PartK1D,
         "K_DrazekKierowniczyKORVAN"},
        {CarState::Car_1, "C1_K1_KlocekA", "X", "C1_K1_Szczeki", "IKMNm", 1, 50, W::None, "C1K12", T::PartK3,
         "K_KlocekA"},
        {CarState::Car_1, "C1_K1_Kolo", "X", "", "L", 1, 500, W::Socket_17, "C1K16", T::PartK5, "C1_K_Kolo"},
        {CarState::Car_1, "C1_K1_Szczeki", "-Z", "C1_K1_Kolo", "IKMN", 1, 400, W::Normal_8, "C1K17", T::PartK6,
         "C1_K_Szczeki"},
        {CarState::Car_1, "C1_K1_Tarcza", "X", "C1_K1_Szczeki|C1_K1_KlocekA|C1_K1_KlocekB", "IKMNm", 1, 200, W::None,
         "C1K18", T::PartK7, "K_Tarcza"},
        {CarState::Car_1, "C1_K1_Wahacz1", "-Y", "", "Om", 2, 500, W::Normal_14, "C1K20m", T::PartK8, "K_Wahacz1"},
        {CarState::Car_1, "C1_K3_Kolo", "X", "", "L", 2, 500, W::Socket_17, "C1K38", T::PartK5, "C1_K_Kolo"},
        {CarState::Car_1, "C1_R_Swiatla1", "-Z", "", "e", 1, 150, W::None, "C1R1", T::PartR1, "C1_R_Swiatla1"},
        {CarState::Car_1, "C1_P_Katalizator", "Z", "C1_P_RuraA", "RSTUYZ", 6, 1000, W::Normal_10, "C1P1", T::PartP1,
         "C1_P_Katalizator"},
        {CarState::Car_1, "C1_S_Akumulator", "Y", "", "A", 1, 350, W::Normal_8, "C1S1", T::PartS1, "C1_S_Akumulator"},
        {CarState::Car_1, "C1_S_SkrzyniaP", "Z", "", "F", 10, 2000, W::None, "C1S12", T::PartS11, "C1_S_SkrzyniaP"},
        {CarState::Car_1, "C1_W_Komputer", "Y", "", "kl", 2, 200, W::None, "C1W1", T::PartW1, "W_Komputer"},
        {CarState::Car_2, "C2_K2_Kolo", "X", "", "J", 2, 750, W::Socket_19, "C2K26", T::PartK5, "C2_K_Kolo"},
        {CarState::Car_2, "C2_K3_KlocekA", "X", "C2_K3_Szczeki", "IKMN", 2, 60, W::None, "C2K33", T::PartK3,
         "K_KlocekA"},
        {CarState::Car_4, "C4_S_KolektorRura", "-Y", "", "EH", 11, 8, W::None, "C4S6", T::PartS6, "C4_S_KolektorRura"},
        {CarState::Car_4, "C4_K2_DrazekKierowniczy", "Y", "", "P", 10, 200, W::Normal_8, "C4K21", T::PartK1,
         "K_DrazekKierowniczy"},
        {CarState::Car_5, "C5_K1_KlocekAUlmarq", "X", "C5_K1_Szczeki", "IKMN", 9, 80, W::None, "C5K12", T::PartK3T,
         "K_KlocekAUlmarq"},
        {CarState::Car_6, "C6_O_SzybaT", "Z", "", "b", 14, 560, W::None, "C610", T::PartO7, "C6_O_SzybaT"},
        {CarState::Car_6, "C6_S_Turbo", "X", "C6_S_TurboRuraA|C6_S_FiltrPowietrzaRura|C6_S_TurboRuraB", "GH", 11, 250,
         W::None, "C6S13", T::PartS17, "C6_S_Turbo"},
        {CarState::Car_7, "C7_S_SkrzyniaT", "Z", "C7_S_Kolektor", "F", 21, 3900, W::Normal_14, "C7S11", T::PartS11,
         "C7_S_SkrzyniaT"},
    };
    for (const RowCase& r : rows) {
        SCOPED_TRACE(r.key);
        const UnitData* unit = Car(r.car).GetUnit(r.key);
        // A missing unit ends the whole test here, as the lines below dereference the pointer; the
        // trace names the row.
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->mDetachDir, r.dir);
        EXPECT_EQ(Join(unit->mDetached), r.detached);
        EXPECT_EQ(unit->mServices, r.services);
        EXPECT_EQ(unit->mLevel, r.level);
        EXPECT_EQ(unit->mPrice, r.price);
        EXPECT_EQ(unit->mWrench, r.wrench);
        EXPECT_EQ(unit->mCode, r.code);
        EXPECT_EQ(unit->mUnitName, r.unitName);
        EXPECT_EQ(unit->mIcon, r.icon);
    }
}

TEST_F(CarCatalogue, GroupsComeInTheirFixedOrder) {
    // The rank of a group is the place of its letter in this string, which is not alphabetical: P
    // comes after R. Within one letter the whole group name must not go down. With last at "K2",
    // "K3" and "R1" pass and "K1" fails.
    const std::string order = "OKRPSW";
    for (const auto& car : CarData::mList) {
        std::string last = "O";
        for (const UnitData& unit : car->mUnits) {
            const bool forward =
                order.find(unit.mGroup[0]) > order.find(last[0]) || (unit.mGroup[0] == last[0] && unit.mGroup >= last);
            EXPECT_TRUE(forward) << unit.mName << " after group " << last;
            last = unit.mGroup;
        }
    }
}

TEST_F(CarCatalogue, CodesAreUniqueAcrossTheCatalogue) {
    std::set<std::string> codes;
    for (const auto& car : CarData::mList)
        for (const UnitData& unit : car->mUnits) EXPECT_TRUE(codes.insert(unit.mCode).second) << unit.mCode;
    // The sum of the seven row counts: 77 + 67 + 74 + 62 + 66 + 77 + 65.
    EXPECT_EQ(codes.size(), 488u);
}

// Saved orders refer to units by code, so every code is pinned: numbered per
// group letter in row order, with the breaks the shipped saves already hold.
TEST_F(CarCatalogue, CodesFollowTheirNumberingWithItsKeptBreaks) {
    // First number of the K group for each model, by its index in the list; the other letters
    // start at 1.
    const int wheelStart[] = {10, 11, 11, 11, 9, 12, 12};
    // Both maps are keyed by the code that plain counting would give. A skip moves the counter
    // itself, so later units go on from the new number, while a rename changes that one code and
    // leaves the count alone.
    const std::map<std::string, int> skipTo = {{"C2K31", 33}, {"C4K18", 21}};
    const std::map<std::string, std::string> renamed = {{"C1K20", "C1K20m"}, {"C1K32", "C1K32m"}, {"C6O10", "C610"}};
    for (std::size_t model = 0; model < CarData::mList.size(); ++model) {
        const CarData& car = *CarData::mList[model];
        // Appended rather than "C" + std::to_string(...): g++ 12 at -O3 reports a
        // false -Wrestrict overlap inside that operator+ (a compiler bug).
        std::string prefix = "C";
        prefix += std::to_string(model + 1);
        std::map<char, int> next;
        for (const UnitData& unit : car.mUnits) {
            const char letter = unit.mGroup[0];
            // try_emplace sets the start number when a letter is first seen and leaves a running
            // counter untouched. The reference lets the steps below advance the counter inside the
            // map.
            int& number = next.try_emplace(letter, letter == 'K' ? wheelStart[model] : 1).first->second;
            std::string code = prefix + letter + std::to_string(number);
            // In model 2 the count reaches C2K31, jumps to 33 and gives C2K33; the next K unit is
            // then C2K34.
            if (const auto skip = skipTo.find(code); skip != skipTo.end()) {
                number = skip->second;
                code = prefix + letter + std::to_string(number);
            }
            ++number;
            // Looked up after the increment and by the counted code: C1K20 is stored as C1K20m,
            // and the next unit is still C1K21.
            if (const auto odd = renamed.find(code); odd != renamed.end()) code = odd->second;
            EXPECT_EQ(unit.mCode, code) << unit.mName;
        }
    }
}

// A code that was skipped or renamed must answer null, so a lookup cannot fall back to the counted
// form.
TEST_F(CarCatalogue, CodeLookupsFindOnlyTheStoredCodes) {
    struct Case {
        CarState car;
        const char* code;
        const char* found;  // unit key, or null for none
    };
    const Case cases[] = {
        {CarState::Car_6, "C610", "C6_O_SzybaT"},     {CarState::Car_6, "C6O10", nullptr},
        {CarState::Car_1, "C1K20m", "C1_K1_Wahacz1"}, {CarState::Car_1, "C1K20", nullptr},
        {CarState::Car_1, "C1K32m", "C1_K2_Wahacz2"}, {CarState::Car_2, "C2K31", nullptr},
        {CarState::Car_4, "C4K18", nullptr},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the check for an empty log speaks of this lookup alone.
        engine::LogCapture log;
        const UnitData* unit = Car(c.car).GetUnitCode(c.code);
        if (c.found == nullptr) {
            EXPECT_EQ(unit, nullptr) << c.code;
            EXPECT_TRUE(log.Has(engine::LogLevel::Info, std::string("Can't find unit code definition: ") + c.code));
        } else {
            ASSERT_NE(unit, nullptr) << c.code;
            EXPECT_EQ(unit->mName, c.found);
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST_F(CarCatalogue, PrerequisitesNameUnitsOfTheSameGroupWithoutCycles) {
    for (const auto& car : CarData::mList) {
        std::map<std::string, const UnitData*> byName;
        for (const UnitData& unit : car->mUnits) byName[unit.mName] = &unit;
        // Peel off units whose prerequisites are all peeled; whatever is left
        // would wait on itself.
        std::set<std::string> done;
        bool progress = true;
        // Each pass must take off at least one unit or the loop ends, so it stops even on a
        // circle. In C1, Kolo waits for nothing; Szczeki follows it, then KlocekA, and Tarcza once
        // both pads are off.
        while (progress) {
            progress = false;
            for (const UnitData& unit : car->mUnits) {
                if (done.count(unit.mName)) continue;
                if (std::all_of(unit.mDetached.begin(), unit.mDetached.end(),
                                [&](const std::string& n) { return done.count(n) > 0; })) {
                    done.insert(unit.mName);
                    progress = true;
                }
            }
        }
        // A prerequisite that names no unit also keeps its unit from being peeled, so this can
        // fail without a circle; the loop below then shows the unknown name.
        EXPECT_EQ(done.size(), car->mUnits.size()) << car->mTypeName;
        for (const UnitData& unit : car->mUnits) {
            for (const std::string& name : unit.mDetached) {
                const auto it = byName.find(name);
                ASSERT_NE(it, byName.end()) << unit.mName << " needs " << name;
                EXPECT_EQ(it->second->mGroup, unit.mGroup) << unit.mName << " needs " << name;
            }
        }
    }
    EXPECT_TRUE(CarData::Validate().empty());
}

TEST_F(CarCatalogue, PremiumBasesAndVariantsArePairedOnce) {
    for (const auto& car : CarData::mList) {
        for (const UnitData& unit : car->mUnits) {
            SCOPED_TRACE(unit.mName);
            if (unit.mPremium == PremiumState::Base) {
                // Stops the test before index 0 is read from an empty list.
                ASSERT_EQ(unit.mPremiums.size(), 1u);
                // The link is checked by address: the variant must point back to this very row,
                // not to an equal copy.
                EXPECT_EQ(unit.mPremiums[0]->mPremiumBase, &unit);
                EXPECT_EQ(unit.mPremiums[0]->mPremiumGroup, unit.mPremiumGroup);
                EXPECT_EQ(unit.mPremiums[0]->mLevel, unit.mLevel);
                EXPECT_EQ(unit.mPremiums[0]->mPrice, unit.mPrice);
            } else {
                EXPECT_TRUE(unit.mPremiums.empty());
            }
            // Holds in both directions: a variant must have a base, and a plain unit or a base
            // must have none.
            EXPECT_EQ(unit.mPremiumBase != nullptr, unit.mPremium == PremiumState::Part);
        }
    }
    const UnitData* korvanBase = Car(CarState::Car_1).GetUnit("C1_K1_KlocekA");
    EXPECT_EQ(korvanBase->GetPremiumPart("KORVAN"), Car(CarState::Car_1).GetUnit("C1_K1_KlocekAKORVAN"));
    // A variant name the unit does not have answers null.
    EXPECT_EQ(Car(CarState::Car_2).GetUnit("C2_K1_KlocekA")->GetPremiumPart("KORVAN"), nullptr);
}

TEST_F(CarCatalogue, ModelOnePartListRunsInItsPrintedOrder) {
    // The list is not sorted by name alone: C1_K1_Wahacz1, a level 2 unit, comes after
    // C1_W_Klimatyzator.
    const std::vector<std::string> start = {
        "C1_K1_KlocekA",       "C1_K1_KlocekAKORVAN", "C1_K1_KlocekB",      "C1_K1_KlocekBKORVAN", "C1_K1_Kolo",
        "C1_K1_Szczeki",       "C1_K1_Tarcza",        "C1_K1_TarczaKORVAN", "C1_O_Szyba1",         "C1_O_Szyba2",
        "C1_P_TlumikA1",       "C1_P_TlumikA2",       "C1_R_Swiatla1",      "C1_R_Swiatla2",       "C1_S_Akumulator",
        "C1_S_FiltrPowietrza", "C1_S_FiltrPowRura",   "C1_S_Pokrywa",       "C1_W_Klimatyzator",   "C1_K1_Wahacz1"};
    const auto& parts = Car(CarState::Car_1).mParts;
    // Must stop the test on a wrong size, since fixed positions up to 50 are read below.
    ASSERT_EQ(parts.size(), 51u);
    for (std::size_t i = 0; i < start.size(); ++i) EXPECT_EQ(parts[i]->mName, start[i]) << i;
    EXPECT_EQ(parts[49]->mName, "C1_S_Alternator");
    EXPECT_EQ(parts[50]->mName, "C1_S_SkrzyniaP");
}

TEST_F(CarCatalogue, PartListsHoldTheFirstRowOfEachPartKeySorted) {
    for (const auto& car : CarData::mList) {
        SCOPED_TRACE(car->mTypeName);
        std::map<std::string, const UnitData*> first;
        // emplace ignores a key it already holds, so the first row of each part key stays.
        for (const UnitData& unit : car->mUnits) first.emplace(unit.mPart, &unit);
        ASSERT_EQ(car->mParts.size(), first.size());
        for (std::size_t i = 0; i < car->mParts.size(); ++i) {
            EXPECT_EQ(car->mParts[i], first[car->mParts[i]->mPart]);
            if (i > 0) {
                // Strictly below zero, so two neighbours that compare as equal fail as well as two
                // in the wrong order.
                EXPECT_LT(CarData::mSort.Compare(*car->mParts[i - 1], *car->mParts[i]), 0);
            }
        }
    }
    // Plain byte order would put FiltrPowRura first, because capital R sorts before small i. The
    // list must follow mSort, which places FiltrPowietrza ahead of it.
    for (const char* prefix : {"C1", "C2", "C5", "C7"}) {
        const auto& parts = CarData::Get(std::string("Car_") + prefix[1])->mParts;
        // Gives end() for a missing unit. FiltrPowRura is checked for that; a missing
        // FiltrPowietrza would fail the comparison, as end() is not below any position.
        const auto position = [&](const char* word) {
            return std::find_if(parts.begin(), parts.end(),
                                [&](const UnitData* u) { return u->mName == std::string(prefix) + "_S_" + word; });
        };
        ASSERT_NE(position("FiltrPowRura"), parts.end()) << prefix;
        EXPECT_LT(position("FiltrPowietrza"), position("FiltrPowRura")) << prefix;
    }
    const auto& one = Car(CarState::Car_1).mParts;
    const auto filter =
        std::find_if(one.begin(), one.end(), [](const UnitData* u) { return u->mName == "C1_S_FiltrPowietrza"; });
    ASSERT_NE(filter + 1, one.end());
    EXPECT_EQ((*(filter + 1))->mName, "C1_S_FiltrPowRura");
}

TEST_F(CarCatalogue, TablesHoldTheirModelSpecificFacts) {
    for (const UnitData& unit : Car(CarState::Car_5).mUnits)
        EXPECT_EQ(unit.mServices.find_first_of("bcd"), std::string::npos) << unit.mName;
    for (const auto& car : CarData::mList) {
        const bool cableVariant = std::any_of(car->mUnits.begin(), car->mUnits.end(), [](const UnitData& u) {
            return u.mPremium == PremiumState::Part && u.mName.find("Kable") != std::string::npos;
        });
        // An equality of two conditions: model 1 must have a cable variant and the other models
        // must not.
        EXPECT_EQ(cableVariant, car->mType == CarState::Car_1) << car->mTypeName;
    }
    for (const UnitData& unit : Car(CarState::Car_4).mUnits) {
        if (unit.mType != UnitState::Wheel) continue;
        // Among the wheel units of model 4, a repair group must be set on the steering rods and
        // absent from the rest.
        EXPECT_EQ(unit.mRepairGroup.has_value(), unit.mName.find("DrazekKierowniczy") != std::string::npos)
            << unit.mName;
        EXPECT_EQ(unit.mPremium, PremiumState::None) << unit.mName;
    }
}

TEST_F(CarCatalogue, ModelLookupsByNameAndState) {
    // The list is in model order, so Car_3 stands at index 2.
    EXPECT_EQ(CarData::Get("Car_3"), CarData::mList[2].get());
    EXPECT_EQ(CarData::Get(CarState::Car_7), CarData::mList[6].get());
    for (const auto& car : CarData::mList) EXPECT_EQ(CarData::Get(car->mType), car.get());

    engine::LogCapture log;
    EXPECT_EQ(CarData::Get(CarState::None), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Can't find car definition: None"));
    // Names are matched with their case: "car_1" is not "Car_1".
    EXPECT_EQ(CarData::Get("car_1"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Can't find car definition: car_1"));
    EXPECT_EQ(Car(CarState::Car_1).GetUnit("C1_O_Szyba9"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Can't find unit definition: C1_O_Szyba9"));
}

// Units point at each other and the part lists point at units, so a second Init that rebuilt or
// moved the rows would leave those pointers dangling.
TEST_F(CarCatalogue, SecondInitAddsNothingAndKeepsAddresses) {
    const UnitData* wheel = Car(CarState::Car_1).GetUnit("C1_K1_Kolo");
    const std::size_t colours = CarColors::mColors.size();
    CarData::Init();
    EXPECT_EQ(CarData::mList.size(), 7u);
    EXPECT_EQ(Car(CarState::Car_1).mUnits.size(), 77u);
    EXPECT_EQ(Car(CarState::Car_1).GetUnit("C1_K1_Kolo"), wheel);
    EXPECT_EQ(Car(CarState::Car_1).mPrice, 21708);
    EXPECT_EQ(CarColors::mColors.size(), colours);
}

TEST(CarCatalogueStartUp, CallsTheWiringHooksOnce) {
    // The catalogue must be empty and the hooks set before Init, since a second Init does not call
    // them again.
    CarData::Reset();
    int clients = 0;
    std::set<std::string> icons;
    CarData::onSetClients = [&] { ++clients; };
    // Icons go into a set, so this shows which ones were reported, not how often.
    CarData::onCheckIcon = [&](const std::string& icon) { icons.insert(icon); };
    CarData::Init();
    CarData::Init();
    EXPECT_EQ(clients, 1);
    EXPECT_TRUE(icons.count("W_Komputer"));
    EXPECT_TRUE(icons.count("C7_S_SkrzyniaT"));
    // Both hooks capture locals of this test by reference and must be cleared before those go out
    // of scope.
    CarData::onSetClients = nullptr;
    CarData::onCheckIcon = nullptr;
    CarData::Reset();
}

// A model with the faults the real tables must never have.
class BrokenCar final : public CarData {
public:
    // Four rows carry all the faults: a base marked with @ that has no variant, Tarcza and Szczeki
    // waiting on each other, the unknown C1_K1_Nic, a wheel waiting on a window of another group,
    // and B2 used twice.
    BrokenCar() : CarData(CarState::Car_1) {
        mUnits.emplace_back("C1_K1_Tarcza@", "X", "C1_K1_Szczeki", "IKMNm", 1, 200, "B1", T::PartK7, "K_Tarcza");
        mUnits.emplace_back("C1_K1_Szczeki", "-Z", "C1_K1_Tarcza|C1_K1_Nic", "IKMN", 1, 400, "B2", T::PartK6, "x");
        mUnits.emplace_back("C1_K1_Kolo", "X", "C1_O_Szyba1", "L", 1, 500, "B2", T::PartK5, "x");
        mUnits.emplace_back("C1_O_Szyba1", "X", "", "c", 1, 150, "B3", T::PartO1, "x");
    }
};

TEST(CarCatalogueChecks, FindBrokenTablesAtStartUp) {
    CarData::Reset();
    engine::LogCapture log;
    // Put straight into the list, so Init does not run and the real tables stay out of the
    // findings.
    CarData::mList.push_back(std::make_unique<BrokenCar>());
    // Pairing is called by hand as Init is not used; it logs the base without a variant, under its
    // name without the @.
    CarData::mList.back()->SetPartsPremium();
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Not found premium parts for unit: C1_K1_Tarcza"));

    const auto faults = CarData::Validate();
    // Looks for a fragment in any finding, so neither their order nor the text around it matters.
    const auto has = [&](const std::string& fragment) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(has("premium base without exactly one variant: C1_K1_Tarcza"));
    EXPECT_TRUE(has("unknown unit off first: C1_K1_Nic"));
    EXPECT_TRUE(has("another group off first: C1_O_Szyba1"));
    EXPECT_TRUE(has("code used twice: B2"));
    EXPECT_TRUE(has("in a circle"));
    // Takes the broken model out of the shared list, where a later Init would find it.
    CarData::Reset();
}

// Draws scripted by a function of the span asked for.
class ScriptedSource final : public engine::RandomSource {
public:
    explicit ScriptedSource(bool last) : mLast(last) {}
    // Answers the last or the first index of the range asked for: for 0 to 14 that is 13 or 0.
    int RangeInt(int minInclusive, int maxExclusive) override { return mLast ? maxExclusive - 1 : minInclusive; }
    float RangeFloat(float minInclusive, float) override { return minInclusive; }
    void Seed(std::uint32_t) override {}

private:
    bool mLast;
};

TEST(CarColours, PoolHoldsTheFourteenColoursInTableOrder) {
    CarColors::Reset();
    CarColors::Set();
    const std::vector<engine::Color> table = {
        engine::Color::FromBytes(33, 33, 33),    engine::Color::FromBytes(210, 210, 210),
        engine::Color::FromBytes(185, 0, 0),     engine::Color::FromBytes(73, 116, 176),
        engine::Color::FromBytes(10, 50, 100),   engine::Color::FromBytes(90, 90, 90),
        engine::Color::FromBytes(170, 170, 170), engine::Color::FromBytes(30, 100, 10),
        engine::Color::FromBytes(210, 159, 0),   engine::Color::FromBytes(0, 70, 0),
        engine::Color::FromBytes(140, 100, 10),  engine::Color::FromBytes(88, 24, 35),
        engine::Color::FromBytes(80, 50, 10),    engine::Color::FromBytes(160, 60, 10)};
    EXPECT_EQ(CarColors::mColors, table);
    // FromBytes is given three channels here, so the alpha must come out opaque by itself.
    EXPECT_EQ(CarColors::mColors[10].a, 1.0f);
    CarColors::Reset();
}

TEST(CarColours, DrawsWithoutReplacementAndRefillsWhenEmpty) {
    for (const std::uint32_t seed : {1u, 7u, 12345u}) {
        CarColors::Reset();
        CarColors::Set();
        // A copy, since each draw takes its colour out of the pool.
        const std::vector<engine::Color> table = CarColors::mColors;
        engine::Random::SetSource(std::make_unique<engine::DefaultRandomSource>(seed));
        std::vector<engine::Color> drawn;
        for (int i = 0; i < 14; ++i) drawn.push_back(CarColors::Get());
        EXPECT_TRUE(CarColors::mColors.empty());
        // Together with the empty pool this shows that each colour came out once, in whatever
        // order the seed gave.
        EXPECT_TRUE(std::is_permutation(drawn.begin(), drawn.end(), table.begin(), table.end())) << seed;
        // The fifteenth draw finds the pool empty, refills it to 14 and takes one, leaving 13.
        CarColors::Get();
        EXPECT_EQ(CarColors::mColors.size(), 13u);
    }
    engine::Random::Reset();
    CarColors::Reset();
}

TEST(CarColours, TakesTheDrawnIndex) {
    CarColors::Reset();
    CarColors::Set();
    const std::vector<engine::Color> table = CarColors::mColors;
    engine::Random::SetSource(std::make_unique<ScriptedSource>(true));
    // Always taking the last index walks the table backwards, 13 down to 0, and empties the pool
    // for the refill below.
    for (int i = 13; i >= 0; --i) EXPECT_EQ(CarColors::Get(), table[static_cast<std::size_t>(i)]);
    engine::Random::SetSource(std::make_unique<ScriptedSource>(false));
    EXPECT_EQ(CarColors::Get(), table[0]);  // refilled in table order
    // Index 0 again, now holding the second colour: a removal must close the gap and keep the
    // order. Moving the last colour into the gap would give table[13] here.
    EXPECT_EQ(CarColors::Get(), table[1]);
    engine::Random::Reset();
    CarColors::Reset();
}

}  // namespace
