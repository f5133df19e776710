#include "engine/core/Math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::math {
namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f && d <= 360.0f) d = 0.0f;
    return d;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm stores columns, so r(row, col) = m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto r = [&](int row, int col) { return m[col][row]; };
    const float sx = Clamp(-r(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(r(0, 2), r(2, 2));
        z = std::atan2(r(1, 0), r(1, 1));
    } else {
        // Gimbal lock: fold the whole turn into y.
        y = std::atan2(-r(2, 0), r(0, 0));
        z = 0.0f;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (glm::dot(f, f) < 1e-10f) return Identity();
    Vector3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-10f) {
        // Looking along the up hint: keep world right as right where it can.
        r = Right() - f * glm::dot(f, Right());
        if (glm::dot(r, r) < 1e-10f) r = Forward() - f * glm::dot(f, Forward());
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(1.0f);
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    Matrix4x4 m = glm::mat4_cast(r);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(t, 1.0f);
    return m;
}

}  // namespace engine::math

namespace engine::math {

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    const Vector3 from = a / la, to = b / lb;
    const float cosine = Clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angle < 1e-5f) return Lerp(a, b, t);
    // The unit direction at right angles to `from` in the plane of the turn.
    Vector3 side = to - from * cosine;
    if (glm::length(side) < 1e-6f) {
        // Opposite: any plane holding `from` will do; take one that is not degenerate.
        side = glm::cross(from, std::fabs(from.y) < 0.9f ? Up() : Right());
    }
    side = glm::normalize(side);
    const float turned = angle * t;
    return (from * std::cos(turned) + side * std::sin(turned)) * (la + (lb - la) * t);
}

}  // namespace engine::math
