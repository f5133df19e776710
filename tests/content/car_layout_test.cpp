// The body's marker layouts against the catalogue: every window and lamp
// row is placed once, in its door where it rides on one, and turned so its
// detach direction points out of the car.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "content/cars/BodyPlan.h"
#include "content/cars/Layout.h"

namespace {

using namespace content::cars;
using engine::Vector3;

// Only the first and last characters count: "-X" gives (-1, 0, 0), "X" gives (1, 0, 0), and any
// ending other than X or Y is taken as Z. The string must not be empty, since back() has no result
// then.
Vector3 Axis(const std::string& dir) {
    const float sign = dir[0] == '-' ? -1.0f : 1.0f;
    switch (dir.back()) {
        case 'X':
            return {sign, 0, 0};
        case 'Y':
            return {0, sign, 0};
        default:
            return {0, 0, sign};
    }
}

// Every placement marker with its car-frame position and rotation.
struct Placed {
    std::string group;
    // Empty for a marker outside the door group.
    std::string door;
    Vector3 position;
    // Built from the marker's own angles alone; the rotations of its group and door are not
    // multiplied in.
    engine::Quaternion rotation;
};

// A multimap keeps markers that share a name, so a double placement shows up as a count of 2
// rather than vanishing on insert.
std::multimap<std::string, Placed> Placements(const CarLayout& layout) {
    std::multimap<std::string, Placed> out;
    for (const Marker& g : layout.groups) {
        const std::string group = g.name.substr(1);
        for (const Marker& m : g.children) {
            // Doors add a level: the group holds doors and each door holds the markers, so three
            // offsets are summed instead of two. The door itself gets no entry.
            if (group == "D") {
                for (const Marker& p : m.children)
                    out.insert(
                        {p.name,
                         {group, m.name, g.position + m.position + p.position, engine::math::Euler(p.rotation)}});
                continue;
            }
            out.insert({m.name, {group, "", g.position + m.position, engine::math::Euler(m.rotation)}});
        }
    }
    return out;
}

TEST(CarLayout, EveryWindowAndLampRowIsPlacedOnceAndFacesOut) {
    CarData::Init();
    for (int i = 0; i < 7; ++i) {
        const auto model = static_cast<CarState>(i);
        SCOPED_TRACE(std::string(ToString(model)));
        const CarLayout layout = MakeLayout(model);
        const CarProportions& proportions = Proportions(model);
        const auto placed = Placements(layout);
        for (const UnitData& row : CarData::Get(model)->mUnits) {
            if (row.mType != UnitState::Window && row.mType != UnitState::Light) continue;
            SCOPED_TRACE(row.mName);
            // Stops the test on a missing marker, as the find below would otherwise dereference
            // end().
            ASSERT_EQ(placed.count(row.mPart), 1u);
            const Placed& p = placed.find(row.mPart)->second;
            const Vector3 out = p.rotation * Axis(row.mDetachDir);
            // Outward: away from the centre line for side glass, along the
            // roof's normal or out of the nearer end for the rest.
            Vector3 away(0.0f);
            // The nose lies towards negative z, so a lamp at z = -1.9 must face (0, 0, -1).
            if (row.mType == UnitState::Light)
                away = {0, 0, p.position.z < 0 ? -1.0f : 1.0f};
            else if (row.mDetachDir.back() == 'X')
                away = {p.position.x > 0 ? 1.0f : -1.0f, 0, 0};
            else if (row.mDetachDir.back() == 'Y')
                away = {0, 1, 0};
            else
                away = {0, 0, 1};
            // For unit vectors, a dot product above 0.99 allows a tilt of about 8 degrees.
            EXPECT_GT(glm::dot(out, away), 0.99f) << row.mDetachDir;
            // Odd side windows on the left (+x), even ones on the right.
            if (row.mDetachDir.back() == 'X') {
                // With a width of 1.8, |x| must lie between 0.6 and 1.2.
                EXPECT_LT(std::fabs(std::fabs(p.position.x) - proportions.width * 0.5f), 0.3f);
            }
        }
        const auto d1 = placed.equal_range(Prefix(model) + "_O_Szyba1");
        for (auto it = d1.first; it != d1.second; ++it) EXPECT_EQ(it->second.door, "D1");
    }
}

TEST(CarLayout, GroupsAreUniqueAndDoorsStandOnTheirSide) {
    for (int i = 0; i < 7; ++i) {
        const auto model = static_cast<CarState>(i);
        const CarLayout layout = MakeLayout(model);
        EXPECT_EQ(layout.name, ToString(model));
        std::map<std::string, int> seen;
        for (const Marker& g : layout.groups) ++seen[g.name];
        for (const auto& [name, n] : seen) EXPECT_EQ(n, 1) << name;
        ASSERT_NE(layout.FindGroup("N"), nullptr);
        // Compared exactly, without a tolerance.
        EXPECT_EQ(layout.FindGroup("N")->position, BodyOffset(Proportions(model)));
        const Marker* doors = layout.FindGroup("D");
        ASSERT_NE(doors, nullptr);
        EXPECT_EQ(doors->children.size(), static_cast<std::size_t>(Proportions(model).doorsPerSide * 2));
        for (const Marker& d : doors->children) {
            // Takes a single digit after the letter: "D3" gives 3, which is odd, so that door must
            // stand at positive x and hold a child "D_Drzwi3".
            const int number = d.name[1] - '0';
            EXPECT_EQ(d.position.x > 0.0f, number % 2 == 1) << d.name;
            EXPECT_NE(d.Find("D_Drzwi" + std::to_string(number)), nullptr) << d.name;
        }
    }
}

TEST(CarLayout, TableDescribesSevenDistinctStances) {
    for (int i = 0; i < 7; ++i) {
        const CarProportions& s = Proportions(static_cast<CarState>(i));
        SCOPED_TRACE(std::string(s.body));
        EXPECT_NEAR(s.TailZ() - s.NoseZ(), s.length, 1e-4f);
        EXPECT_LT(s.NoseZ(), s.FrontAxleZ() - s.archRadius);  // the nose is ahead of the front arch
        EXPECT_GT(s.TailZ(), s.RearAxleZ() + s.archRadius);
        EXPECT_GT(s.archRadius, s.wheelRadius);
        EXPECT_LT(s.rideHeight, s.wheelRadius);
        EXPECT_LT(s.beltHeight, s.roofHeight);
        // The small margin lets the two be equal.
        EXPECT_LT(s.windscreenBase, s.roofFront + 1e-4f);
        // The door may reach up to 0.2 into the arch: with the axle at -1.3 and a radius of 0.35,
        // it must start behind -1.15.
        EXPECT_GT(s.doorFront, s.FrontAxleZ() + s.archRadius - 0.2f);
        // Looking only at earlier models compares each pair once; a difference in one of the three
        // measures is enough.
        for (int j = 0; j < i; ++j) {
            const CarProportions& o = Proportions(static_cast<CarState>(j));
            EXPECT_TRUE(s.length != o.length || s.height != o.height || s.wheelbase != o.wheelbase);
        }
    }
}

}  // namespace
