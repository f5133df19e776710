/*
 * Checks the static orientation settings on the desktop: the starting values, how a fixed request
 * and automatic rotation treat the autorotate switches, and the refusal of Unknown. The state
 * outlives a test, so the fixture resets it before and after each one.
 */
#include "engine/core/Orientation.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::Orientation;
using engine::ScreenOrientation;

namespace {

class OrientationTest : public ::testing::Test {
protected:
    void SetUp() override { Orientation::Reset(); }
    void TearDown() override { Orientation::Reset(); }
};

TEST_F(OrientationTest, TheDesktopStartsUndeterminedInLandscapeOnly) {
    EXPECT_EQ(Orientation::Current(), ScreenOrientation::Unknown);
    EXPECT_EQ(Orientation::Requested(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Orientation::AllowsLandscapeShape());
    EXPECT_FALSE(Orientation::AllowsPortraitShape());
}

TEST_F(OrientationTest, AutomaticRotationFollowsTheSwitchesAFixedOneIgnoresThem) {
    // The switch is stored but has no effect until AutoRotation is requested below.
    Orientation::SetAutorotateToPortrait(true);
    EXPECT_FALSE(Orientation::Allows(ScreenOrientation::Portrait)) << "fixed in landscape left";
    EXPECT_FALSE(Orientation::Allows(ScreenOrientation::LandscapeRight));
    Orientation::Request(ScreenOrientation::AutoRotation);
    EXPECT_TRUE(Orientation::Allows(ScreenOrientation::Portrait));
    EXPECT_TRUE(Orientation::Allows(ScreenOrientation::LandscapeRight));
    // Nothing here turned this switch on, so it is off by default, while landscape right is on.
    EXPECT_FALSE(Orientation::Allows(ScreenOrientation::PortraitUpsideDown));
    Orientation::SetAutorotateToLandscapeLeft(false);
    Orientation::SetAutorotateToLandscapeRight(false);
    EXPECT_FALSE(Orientation::AllowsLandscapeShape());
    EXPECT_TRUE(Orientation::AllowsPortraitShape());
}

TEST_F(OrientationTest, TheUnknownOrientationCannotBeAskedFor) {
    engine::LogCapture log;
    Orientation::Request(ScreenOrientation::Unknown);
    // The earlier request stays in force, and the refusal leaves exactly one log line.
    EXPECT_EQ(Orientation::Requested(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
