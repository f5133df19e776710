#pragma once
// A half line in world space; the direction is kept at unit length so that
// distances along it are world distances.

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(math::Normalized(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
