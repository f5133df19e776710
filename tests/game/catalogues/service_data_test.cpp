/*
 * Compares the six service lists with one table of codes, tags, texts and minimum levels for seven
 * car models. ServiceData takes its levels from the car catalogue, so CarData has to be filled
 * before ServiceData; the last test leaves that step out and expects zero levels and a log line.
 * Both catalogues are static, so each test clears what it filled. Table order counts within a
 * list, as the nth row naming a list is compared with that list's nth service.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "game/catalogues/ServiceData.h"

namespace {

using T = TranslateState;

class ServiceCatalogue : public testing::Test {
protected:
    void SetUp() override {
        CarData::Reset();
        ServiceData::Reset();
        // Cars go first, because ServiceData::Init looks them up for the levels. Swapping the two
        // calls would leave every level at 0.
        CarData::Init();
        ServiceData::Init();
    }
    void TearDown() override {
        ServiceData::Reset();
        CarData::Reset();
    }
};

struct ServiceRow {
    // Picks the list to search through List and the expected unit kind through Group. A new list
    // name needs a branch in both, since an unmatched name falls through to the dashboard.
    const char* list;
    const char* code;
    char tag;
    TranslateState translate;
    // True for S9, K9 and P9 only, which also share one text.
    bool premium;
    // Position 0 is Car_1 and position 6 is Car_7. Levels need not rise with the model: S7 asks
    // for 8 on Car_3 but 7 on Car_4.
    std::array<int, 7> levels;
};

// The minimum levels per model, Car_1 .. Car_7, as the service table prints them.
const ServiceRow kServices[] = {
    {"mEngine", "S1", 'A', T::OrderInfoEngine1, false, {1, 2, 4, 6, 8, 10, 12}},
    {"mEngine", "S2", 'B', T::OrderInfoEngine2, false, {2, 4, 6, 8, 10, 12, 14}},
    {"mEngine", "S3", 'C', T::OrderInfoEngine3, false, {2, 4, 6, 8, 10, 12, 14}},
    {"mEngine", "S4", 'D', T::OrderInfoEngine4, false, {2, 4, 6, 8, 10, 12, 14}},
    {"mEngine", "S5", 'E', T::OrderInfoEngine5, false, {1, 3, 5, 7, 9, 11, 13}},
    {"mEngine", "S6", 'F', T::OrderInfoEngine6, false, {10, 11, 13, 15, 17, 19, 21}},
    {"mEngine", "S7", 'G', T::OrderInfoEngine7, false, {5, 6, 8, 7, 12, 11, 16}},
    {"mEngine", "S8", 'H', T::OrderInfoEngine8, false, {1, 3, 5, 7, 9, 11, 13}},
    {"mEngine", "S9", 'n', T::OrderInfoPremium1, true, {2, 0, 6, 0, 10, 0, 0}},
    {"mWheel", "K1", 'I', T::OrderInfoWheel1, false, {1, 2, 5, 7, 9, 11, 13}},
    {"mWheel", "K2", 'J', T::OrderInfoWheel2, false, {1, 2, 4, 6, 8, 10, 12}},
    {"mWheel", "K3", 'K', T::OrderInfoWheel3, false, {1, 2, 5, 7, 9, 11, 13}},
    {"mWheel", "K4", 'L', T::OrderInfoWheel4, false, {1, 2, 4, 6, 8, 10, 12}},
    {"mWheel", "K5", 'M', T::OrderInfoWheel5, false, {1, 2, 5, 7, 9, 11, 13}},
    {"mWheel", "K6", 'N', T::OrderInfoWheel6, false, {1, 2, 5, 7, 9, 11, 13}},
    {"mWheel", "K7", 'O', T::OrderInfoWheel7, false, {2, 8, 10, 12, 14, 16, 18}},
    {"mWheel", "K8", 'P', T::OrderInfoWheel8, false, {5, 6, 8, 10, 12, 14, 16}},
    {"mWheel", "K9", 'm', T::OrderInfoPremium1, true, {1, 8, 5, 0, 10, 11, 0}},
    {"mChassis", "P1", 'R', T::OrderInfoChassis1, false, {2, 3, 5, 6, 6, 6, 6}},
    {"mChassis", "P2", 'S', T::OrderInfoChassis2, false, {2, 3, 5, 6, 6, 6, 6}},
    {"mChassis", "P3", 'T', T::OrderInfoChassis3, false, {1, 2, 4, 6, 6, 6, 6}},
    {"mChassis", "P4", 'U', T::OrderInfoChassis4, false, {1, 2, 4, 6, 6, 6, 6}},
    {"mChassis", "P5", 'W', T::OrderInfoChassis5, false, {1, 2, 4, 6, 8, 10, 12}},
    {"mChassis", "P6", 'X', T::OrderInfoChassis6, false, {1, 2, 4, 6, 8, 10, 12}},
    {"mChassis", "P7", 'Y', T::OrderInfoChassis7, false, {1, 2, 4, 6, 6, 6, 6}},
    {"mChassis", "P8", 'Z', T::OrderInfoChassis8, false, {1, 2, 4, 6, 6, 6, 6}},
    {"mChassis", "P9", 'o', T::OrderInfoPremium1, true, {6, 6, 6, 6, 6, 6, 6}},
    {"mWindow", "O1", 'a', T::OrderInfoWindow1, false, {4, 5, 7, 9, 13, 13, 15}},
    {"mWindow", "O2", 'b', T::OrderInfoWindow2, false, {5, 6, 8, 10, 0, 14, 16}},
    {"mWindow", "O3", 'c', T::OrderInfoWindow3, false, {1, 2, 6, 8, 0, 12, 14}},
    {"mWindow", "O4", 'd', T::OrderInfoWindow4, false, {1, 2, 6, 8, 0, 12, 14}},
    {"mLight", "R1", 'e', T::OrderInfoLight1, false, {1, 2, 4, 6, 8, 10, 12}},
    {"mLight", "R2", 'f', T::OrderInfoLight2, false, {2, 3, 5, 7, 9, 11, 13}},
    {"mDashboard", "W1", 'i', T::OrderInfoDashboard1, false, {1, 3, 5, 7, 9, 11, 13}},
    {"mDashboard", "W2", 'j', T::OrderInfoDashboard2, false, {1, 3, 5, 7, 9, 11, 13}},
    {"mDashboard", "W3", 'k', T::OrderInfoDashboard3, false, {2, 4, 6, 8, 10, 12, 14}},
    {"mDashboard", "W4", 'l', T::OrderInfoDashboard4, false, {2, 4, 6, 8, 10, 12, 14}},
};

// Returns the list itself and not a copy, which the address comparison in the table test depends
// on.
const std::deque<ServiceData>& List(const std::string& name) {
    if (name == "mEngine") return ServiceData::mEngine;
    if (name == "mWheel") return ServiceData::mWheel;
    if (name == "mChassis") return ServiceData::mChassis;
    if (name == "mWindow") return ServiceData::mWindow;
    if (name == "mLight") return ServiceData::mLight;
    return ServiceData::mDashboard;
}

UnitState Group(const std::string& name) {
    if (name == "mEngine") return UnitState::Engine;
    if (name == "mWheel") return UnitState::Wheel;
    if (name == "mChassis") return UnitState::Chassis;
    if (name == "mWindow") return UnitState::Window;
    if (name == "mLight") return UnitState::Light;
    return UnitState::Dashboard;
}

TEST_F(ServiceCatalogue, ListsHoldTheServicesWithTheirLevelsPerModel) {
    // Rows seen so far for each list. A name met for the first time starts at 0, and the final
    // counts serve as the expected list sizes.
    std::map<std::string, std::size_t> next;
    for (const ServiceRow& row : kServices) {
        SCOPED_TRACE(row.code);
        const auto& list = List(row.list);
        // Takes the current count and then raises it, so K1 gets 0 and K2 gets 1 however many
        // engine rows came before.
        const std::size_t index = next[row.list]++;
        // Stops the test before list[index] could read past the end when the catalogue has fewer
        // services than the table.
        ASSERT_LT(index, list.size());
        const ServiceData& service = list[index];
        EXPECT_EQ(service.mCode, row.code);
        EXPECT_EQ(service.mTag, row.tag);
        EXPECT_EQ(service.mTranslate, row.translate);
        EXPECT_EQ(service.mChangeToPremium, row.premium);
        EXPECT_EQ(service.mType, Group(row.list));
        for (std::size_t car = 0; car < 7; ++car) EXPECT_EQ(service.mLevel[car], row.levels[car]) << "Car_" << car + 1;
        // Get must return the stored service, not merely an equal one, so addresses are compared.
        EXPECT_EQ(ServiceData::Get(row.code), &service);
    }
    std::size_t total = 0;
    // The loop above finds missing services; the size comparison finds extra ones that no table
    // row mentions.
    for (const auto& [list, count] : next) {
        EXPECT_EQ(List(list).size(), count) << list;
        total += count;
    }
    // 9 engine, 9 wheel, 9 chassis, 4 window, 2 light and 4 dashboard services.
    EXPECT_EQ(total, 37u);
}

TEST_F(ServiceCatalogue, UnknownCodesFindNothingSilently) {
    engine::LogCapture log;
    // One past R2, the last light service.
    EXPECT_EQ(ServiceData::Get("R3"), nullptr);
    EXPECT_EQ(ServiceData::Get(""), nullptr);
    // A failed lookup is an ordinary answer here: the caller gets a null pointer and nothing is
    // logged.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ServiceCatalogue, SecondInitAddsNothing) {
    // Held across the second Init and read again afterwards, so rebuilding the list elsewhere
    // would show up here.
    const ServiceData* premium = ServiceData::Get("K9");
    ServiceData::Init();
    EXPECT_EQ(ServiceData::mWheel.size(), 9u);
    EXPECT_EQ(ServiceData::Get("K9"), premium);
    EXPECT_TRUE(premium->mChangeToPremium);
}

// Stays off the fixture, whose set-up would fill the cars that have to be absent.
TEST(ServiceCatalogueOrder, WithoutTheCarsEveryLevelIsZero) {
    CarData::Reset();
    ServiceData::Reset();
    engine::LogCapture log;
    ServiceData::Init();
    for (int level : ServiceData::Get("S1")->mLevel) EXPECT_EQ(level, 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Can't find car definition: Car_1"));
    // Removes the services built with zero levels, so that a later Init does not find the lists
    // already filled.
    ServiceData::Reset();
}

}  // namespace
