/*
 * Builds the car models, works out each one's price, part list and premium links from its unit
 * rows, and answers lookups by name, type or code. Init sets the order: colours, client hook,
 * models, derived values, then Validate, which reads the links made just before. mList owns the
 * models, and the pointers handed out by the lookups point into them, so they hold only until
 * Reset. A lookup that finds nothing logs a line and returns null. CarColors keeps its own shared
 * pool, which shrinks with each draw and is refilled once empty.
 */
#include "game/catalogues/CarData.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/catalogues/EnumName.h"
#include "game/catalogues/units/CarModels.h"

std::string_view ToString(CarState state) {
    // The member's number is the index, so the names keep the enumeration's order: Count is 7 and
    // None is 8.
    static constexpr std::array<std::string_view, 9> names{"Car_1", "Car_2", "Car_3", "Car_4", "Car_5",
                                                           "Car_6", "Car_7", "Count", "None"};
    return catalogue::EnumName(names, state);
}

CarData::CarData(CarState type) : mType(type), mTypeName(ToString(type)) {}

namespace {

// The unit rows are readable straight after construction, which UnitIcons relies on; Init works
// out the prices, part lists and premium links afterwards.
std::vector<std::unique_ptr<CarData>> BuildModels() {
    std::vector<std::unique_ptr<CarData>> models;
    models.push_back(std::make_unique<Car_1>());
    models.push_back(std::make_unique<Car_2>());
    models.push_back(std::make_unique<Car_3>());
    models.push_back(std::make_unique<Car_4>());
    models.push_back(std::make_unique<Car_5>());
    models.push_back(std::make_unique<Car_6>());
    models.push_back(std::make_unique<Car_7>());
    return models;
}

}  // namespace

void CarData::Init() {
    // Without this guard a second call would also append the 14 colours again, since
    // CarColors::Set does not clear the pool first.
    if (!mList.empty()) return;

    CarColors::Set();
    // Calling an empty std::function throws, hence the test. The hook runs before the models
    // exist, so a CarData::Get inside it would find nothing.
    if (onSetClients) onSetClients();

    mList = BuildModels();

    for (const auto& car : mList) {
        if (onCheckIcon)
            for (const UnitData& unit : car->mUnits) onCheckIcon(unit.mIcon);
        car->SetPrice();
        car->SetParts();
        car->SetPartsPremium();
    }

    // This has to follow the loop, because Validate checks the links made by SetPartsPremium.
    // Faults are only logged; the models stay in mList.
    for (const std::string& fault : Validate()) engine::Log::Error("Car catalogue: " + fault);
}

const CarData* CarData::Get(std::string_view name) {
    for (const auto& car : mList)
        if (car->mTypeName == name) return car.get();
    engine::Log::Info("Can't find car definition: " + std::string(name));
    return nullptr;
}

const CarData* CarData::Get(CarState type) {
    for (const auto& car : mList)
        if (car->mType == type) return car.get();
    engine::Log::Info("Can't find car definition: " + std::string(ToString(type)));
    return nullptr;
}

const UnitData* CarData::GetUnit(std::string_view name) const {
    for (const UnitData& unit : mUnits)
        if (unit.mName == name) return &unit;
    engine::Log::Info("Can't find unit definition: " + std::string(name));
    return nullptr;
}

const UnitData* CarData::GetUnitCode(std::string_view code) const {
    for (const UnitData& unit : mUnits)
        if (unit.mCode == code) return &unit;
    engine::Log::Info("Can't find unit code definition: " + std::string(code));
    return nullptr;
}

// Compares mPart alone, and only against the parts collected so far, which is how SetParts skips
// repeats while it fills the list.
bool CarData::ExistPart(const UnitData& unit) const {
    return std::any_of(mParts.begin(), mParts.end(), [&](const UnitData* p) { return p->mPart == unit.mPart; });
}

// The price is the sum of the units plus a tenth, with the fraction of the tenth cut off: a sum of
// 1005 gives 100.5, then 100, so 1105.
void CarData::SetPrice() {
    int sum = 0;
    for (const UnitData& unit : mUnits) sum += unit.mPrice;
    // The tenth is taken in single precision, as the prices were first set.
    const float tenth = static_cast<float>(sum) * 0.1f;
    mPrice = sum + static_cast<int>(tenth);
}

// The first row with a given mPart stands for that part. The stable sort keeps row order among
// units that mSort ranks equal.
void CarData::SetParts() {
    mParts.clear();
    for (const UnitData& unit : mUnits)
        if (!ExistPart(unit)) mParts.push_back(&unit);
    std::stable_sort(mParts.begin(), mParts.end(), mSort);
}

// Links both ways within one mPremiumGroup: the variant gets its base, the base lists its
// variants. Clearing the list first keeps a repeated call from adding them twice.
void CarData::SetPartsPremium() {
    for (UnitData& base : mUnits) {
        if (base.mPremium != PremiumState::Base) continue;
        base.mPremiums.clear();
        for (UnitData& variant : mUnits) {
            if (variant.mPremium != PremiumState::Part || variant.mPremiumGroup != base.mPremiumGroup) continue;
            variant.mPremiumBase = &base;
            base.mPremiums.push_back(&variant);
        }
        if (base.mPremiums.empty()) engine::Log::Info("Not found premium parts for unit: " + base.mName);
    }
}

namespace {

// Depth-first search over the prerequisite links; true when a cycle runs
// through unit.
bool HasCycle(const CarData& car, const UnitData& unit, std::map<const UnitData*, int>& state) {
    // 0 is unvisited, 1 is on the current path, 2 is finished without a cycle. If A needs B and B
    // needs A, the search from A meets A again at 1. The early return leaves both marks at 1, so a
    // later call for B with the same map returns true at once.
    int& mark = state[&unit];
    if (mark == 1) return true;
    if (mark == 2) return false;
    mark = 1;
    for (const std::string& name : unit.mDetached) {
        for (const UnitData& other : car.mUnits) {
            if (other.mName != name) continue;
            if (HasCycle(car, other, state)) return true;
        }
    }
    state[&unit] = 2;
    return false;
}

}  // namespace

// Expects SetPartsPremium to have run on each model. Codes must be unique across all cars, unit
// names only within one car, hence the two sets at different levels.
std::vector<std::string> CarData::Validate() {
    std::vector<std::string> faults;
    std::set<std::string> codes;
    for (const auto& car : mList) {
        std::set<std::string> names;
        std::map<const UnitData*, int> visit;
        for (const UnitData& unit : car->mUnits) {
            if (!names.insert(unit.mName).second) faults.push_back("unit key used twice: " + unit.mName);
            if (!codes.insert(unit.mCode).second) faults.push_back("code used twice: " + unit.mCode);
            if (unit.mPremium == PremiumState::Base && unit.mPremiums.size() != 1)
                faults.push_back("premium base without exactly one variant: " + unit.mName);
            if (unit.mPremium == PremiumState::Part && unit.mPremiumBase == nullptr)
                faults.push_back("premium variant without a base: " + unit.mName);
            // A prerequisite has to name a unit of the same car and the same mGroup.
            for (const std::string& name : unit.mDetached) {
                const auto other = std::find_if(car->mUnits.begin(), car->mUnits.end(),
                                                [&](const UnitData& u) { return u.mName == name; });
                if (other == car->mUnits.end())
                    faults.push_back(unit.mName + " needs an unknown unit off first: " + name);
                else if (other->mGroup != unit.mGroup)
                    faults.push_back(unit.mName + " needs a unit of another group off first: " + name);
            }
            if (HasCycle(*car, unit, visit)) faults.push_back("prerequisites run in a circle through " + unit.mName);
        }
    }
    return faults;
}

std::vector<std::string> CarData::UnitIcons() {
    std::vector<std::unique_ptr<CarData>> built;
    // Both branches are lvalues, so this binds without copying, and built keeps the temporary
    // models alive. mList stays empty, so a later Init still does its full work.
    const auto& models = mList.empty() ? (built = BuildModels()) : mList;
    std::vector<std::string> icons;
    std::set<std::string> seen;
    for (const auto& car : models)
        for (const UnitData& unit : car->mUnits)
            if (seen.insert(unit.mIcon).second) icons.push_back(unit.mIcon);
    return icons;
}

void CarData::Reset() {
    mList.clear();
    CarColors::Reset();
}

void CarColors::Set() {
    static constexpr std::array<std::array<int, 3>, 14> bytes{{{33, 33, 33},
                                                               {210, 210, 210},
                                                               {185, 0, 0},
                                                               {73, 116, 176},
                                                               {10, 50, 100},
                                                               {90, 90, 90},
                                                               {170, 170, 170},
                                                               {30, 100, 10},
                                                               {210, 159, 0},
                                                               {0, 70, 0},
                                                               {140, 100, 10},
                                                               {88, 24, 35},
                                                               {80, 50, 10},
                                                               {160, 60, 10}}};
    for (const auto& c : bytes) mColors.push_back(engine::Color::FromBytes(c[0], c[1], c[2]));
}

engine::Color CarColors::Get() {
    if (mColors.empty()) Set();
    const int last = static_cast<int>(mColors.size()) - 1;
    // The clamp keeps the index valid even if the draw returns its upper bound: with 14 colours
    // left, last is 13 and a 14 becomes 13.
    const int index = std::clamp(engine::Random::Range(0, last + 1), 0, last);
    const engine::Color color = mColors[static_cast<std::size_t>(index)];
    // The colour was copied first because erase destroys the element. Once the pool has been
    // emptied, the next call refills it and colours can come up again.
    mColors.erase(std::find(mColors.begin(), mColors.end(), color));
    return color;
}

void CarColors::Reset() { mColors.clear(); }
