#pragma once
// Component-wise closeness of two vectors, for the 3D tests.

#include <gtest/gtest.h>

#include "engine/core/Math.h"

inline void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
