/*
 * Fills six lists with the services an order can ask for and finds one by its code. Each service
 * carries a one-character tag, and a part supports the service when that character occurs in the
 * part's mServices text. On construction a service scans the parts of every car model and stores
 * the lowest level per model, so later reads of mLevel need no search. Those levels are a
 * snapshot: if the car catalogue changes, Reset and Init have to run again.
 */
#include "game/catalogues/ServiceData.h"

ServiceData::ServiceData(UnitState type, TranslateState translate, std::string_view code, char tag)
    : ServiceData(type, translate, code, tag, false) {}

ServiceData::ServiceData(UnitState type, TranslateState translate, std::string_view code, char tag, bool premium) {
    Set(type, translate, code, tag, premium);
}

// The tag must be stored before the loop, because GetUnitMinLevel reads mTag. With the old tag
// still in place the levels would belong to another service.
void ServiceData::Set(UnitState type, TranslateState translate, std::string_view code, char tag, bool premium) {
    mType = type;
    mTranslate = translate;
    mCode = code;
    mTag = tag;
    mChangeToPremium = premium;
    for (std::size_t i = 0; i < mLevel.size(); ++i) mLevel[i] = GetUnitMinLevel(static_cast<CarState>(i));
}

// Any part with the tag counts, whatever its type. With matching parts at levels 5, 3 and 7 the
// result is 3. An unknown car and a car without a matching part both give 0.
int ServiceData::GetUnitMinLevel(CarState car) const {
    const CarData* data = CarData::Get(car);
    if (data == nullptr) return 0;
    int level = 0;
    bool found = false;
    for (const UnitData& unit : data->mUnits) {
        if (unit.mServices.find(mTag) == std::string::npos) continue;
        // The found flag is needed because level starts at 0: a plain minimum against that would
        // never rise to the first matching part's level.
        if (!found || unit.mLevel < level) level = unit.mLevel;
        found = true;
    }
    return level;
}

void ServiceData::Init() {
    // The engine list is filled first and stands for all six in this test.
    if (!mEngine.empty()) return;
    using T = TranslateState;
    using U = UnitState;
    // Tags are compared exactly, so 'N' and 'n' are two different services. Rows are built in
    // place because ServiceData cannot be copied. The first letter of a code is the letter
    // UnitData::Set expects at the start of a part's group, such as S for engine and K for wheel.
    mEngine.emplace_back(U::Engine, T::OrderInfoEngine1, "S1", 'A');
    mEngine.emplace_back(U::Engine, T::OrderInfoEngine2, "S2", 'B');
    mEngine.emplace_back(U::Engine, T::OrderInfoEngine3, "S3", 'C');
    mEngine.emplace_back(U::Engine, T::OrderInfoEngine4, "S4", 'D');
    mEngine.emplace_back(U::Engine, T::OrderInfoEngine5, "S5", 'E');
    mEngine.emplace_back(U::Engine, T::OrderInfoEngine6, "S6", 'F');
    mEngine.emplace_back(U::Engine, T::OrderInfoEngine7, "S7", 'G');
    mEngine.emplace_back(U::Engine, T::OrderInfoEngine8, "S8", 'H');
    // The last row of the engine, wheel and chassis lists sets the premium flag, and all three
    // share one text.
    mEngine.emplace_back(U::Engine, T::OrderInfoPremium1, "S9", 'n', true);
    mWheel.emplace_back(U::Wheel, T::OrderInfoWheel1, "K1", 'I');
    mWheel.emplace_back(U::Wheel, T::OrderInfoWheel2, "K2", 'J');
    mWheel.emplace_back(U::Wheel, T::OrderInfoWheel3, "K3", 'K');
    mWheel.emplace_back(U::Wheel, T::OrderInfoWheel4, "K4", 'L');
    mWheel.emplace_back(U::Wheel, T::OrderInfoWheel5, "K5", 'M');
    mWheel.emplace_back(U::Wheel, T::OrderInfoWheel6, "K6", 'N');
    mWheel.emplace_back(U::Wheel, T::OrderInfoWheel7, "K7", 'O');
    mWheel.emplace_back(U::Wheel, T::OrderInfoWheel8, "K8", 'P');
    mWheel.emplace_back(U::Wheel, T::OrderInfoPremium1, "K9", 'm', true);
    mChassis.emplace_back(U::Chassis, T::OrderInfoChassis1, "P1", 'R');
    mChassis.emplace_back(U::Chassis, T::OrderInfoChassis2, "P2", 'S');
    mChassis.emplace_back(U::Chassis, T::OrderInfoChassis3, "P3", 'T');
    mChassis.emplace_back(U::Chassis, T::OrderInfoChassis4, "P4", 'U');
    mChassis.emplace_back(U::Chassis, T::OrderInfoChassis5, "P5", 'W');
    mChassis.emplace_back(U::Chassis, T::OrderInfoChassis6, "P6", 'X');
    mChassis.emplace_back(U::Chassis, T::OrderInfoChassis7, "P7", 'Y');
    mChassis.emplace_back(U::Chassis, T::OrderInfoChassis8, "P8", 'Z');
    mChassis.emplace_back(U::Chassis, T::OrderInfoPremium1, "P9", 'o', true);
    mWindow.emplace_back(U::Window, T::OrderInfoWindow1, "O1", 'a');
    mWindow.emplace_back(U::Window, T::OrderInfoWindow2, "O2", 'b');
    mWindow.emplace_back(U::Window, T::OrderInfoWindow3, "O3", 'c');
    mWindow.emplace_back(U::Window, T::OrderInfoWindow4, "O4", 'd');
    mLight.emplace_back(U::Light, T::OrderInfoLight1, "R1", 'e');
    mLight.emplace_back(U::Light, T::OrderInfoLight2, "R2", 'f');
    mDashboard.emplace_back(U::Dashboard, T::OrderInfoDashboard1, "W1", 'i');
    mDashboard.emplace_back(U::Dashboard, T::OrderInfoDashboard2, "W2", 'j');
    mDashboard.emplace_back(U::Dashboard, T::OrderInfoDashboard3, "W3", 'k');
    mDashboard.emplace_back(U::Dashboard, T::OrderInfoDashboard4, "W4", 'l');
}

// The pointer leads into one of the lists, so it is good only until Reset.
const ServiceData* ServiceData::Get(std::string_view code) {
    for (const auto* list : {&mEngine, &mWheel, &mChassis, &mWindow, &mLight, &mDashboard})
        for (const ServiceData& service : *list)
            if (service.mCode == code) return &service;
    return nullptr;
}

void ServiceData::Reset() {
    for (auto* list : {&mEngine, &mWheel, &mChassis, &mWindow, &mLight, &mDashboard}) list->clear();
}
