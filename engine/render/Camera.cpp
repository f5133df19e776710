/*
 * Works out the camera's matrices afresh on each call from its fields, its transform and the
 * window size, so nothing here goes stale when one of them changes. World to screen runs through
 * the view matrix, the projection, the divide by w and then pixels; the way back runs through
 * ScreenToNdc, Unproject and CameraToWorldMatrix. Enabled cameras register in a list shared by all
 * worlds, which main() searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Platform.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/World.h"

namespace engine {

Camera::~Camera() { ActiveList<Camera>::Remove(this); }

void Camera::OnEnable() { ActiveList<Camera>::Add(this); }
void Camera::OnDisable() { ActiveList<Camera>::Remove(this); }

// At least 1, since ScreenToNdc divides by it.
int Camera::PixelWidth() const { return std::max(Screen::Width(), 1); }
int Camera::PixelHeight() const { return std::max(Screen::Height(), 1); }

float Camera::Aspect() const {
    if (Screen::Width() <= 0 || Screen::Height() <= 0) return 1.0f;
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Matrix4x4 Camera::NonCustomProjectionMatrix() const {
    const float aspect = Aspect();
    if (mOrthographic) {
        // Half extents: size 5 in a 1920x1080 window gives h = 5 and w = 8.89, a view 10 units
        // high.
        const float h = mOrthographicSize, w = mOrthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, mNear, mFar);
    }
    return glm::perspectiveLH_NO(mFieldOfView * math::kDeg2Rad, aspect, mNear, mFar);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return mHasCustomProjection ? mCustomProjection : NonCustomProjectionMatrix();
}

// A set matrix also keeps its own aspect when the window is resized.
void Camera::SetProjectionMatrix(const Matrix4x4& projection) {
    mCustomProjection = projection;
    mHasCustomProjection = true;
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const Transform* t = transform();
    // Unit scale in place of the transform's, so that view z stays a distance in world units.
    return math::TRS(t->Position(), t->Rotation(), Vector3(1.0f));
}

Matrix4x4 Camera::WorldToCameraMatrix() const { return glm::inverse(CameraToWorldMatrix()); }

Vector2 Camera::ScreenToNdc(const Vector2& screen) const {
    // With a width of 1920, x = 480 gives 0.25 * 2 - 1 = -0.5.
    return {screen.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f,
            screen.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f};
}

Vector3 Camera::Unproject(const Vector2& ndc, float ndcZ) const {
    // In double: the far plane sits a thousand units out and single
    // precision would lose the near end of the line.
    const glm::dvec4 p = glm::inverse(glm::dmat4(ProjectionMatrix())) * glm::dvec4(ndc.x, ndc.y, ndcZ, 1.0);
    return Vector3(glm::dvec3(p) / (p.w != 0.0 ? p.w : 1.0));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 view = math::MultiplyPoint3x4(WorldToCameraMatrix(), world);
    const Vector4 clip = ProjectionMatrix() * Vector4(view, 1.0f);
    // A point on the camera's plane has no picture position; keep it finite.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Under perspective w is negative behind the camera, which mirrors x and y; callers must check
    // the returned z first.
    const Vector2 ndc = Vector2(clip) / w;
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(PixelWidth()),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(PixelHeight()), view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // The line of view-space points under the pixel, cut at the asked depth;
    // this holds for any projection, a set one included.
    const Vector2 ndc = ScreenToNdc(Vector2(screen));
    const Vector3 nearPoint = Unproject(ndc, -1.0f);
    const Vector3 farPoint = Unproject(ndc, 1.0f);
    const float span = farPoint.z - nearPoint.z;
    // With planes at 0.3 and 1000, a depth of 10 gives t = 9.7 / 999.7, about 0.0097. Depths
    // outside the planes extrapolate along the same line.
    const float t = std::fabs(span) > 1e-12f ? (screen.z - nearPoint.z) / span : 0.0f;
    const Vector3 view = nearPoint + (farPoint - nearPoint) * t;
    return math::MultiplyPoint3x4(CameraToWorldMatrix(), view);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector2 ndc = ScreenToNdc(screen);
    const Matrix4x4 toWorld = CameraToWorldMatrix();
    const Vector3 nearPoint = math::MultiplyPoint3x4(toWorld, Unproject(ndc, -1.0f));
    const Vector3 farPoint = math::MultiplyPoint3x4(toWorld, Unproject(ndc, 1.0f));
    return {nearPoint, farPoint - nearPoint};
}

Camera* Camera::main() {
    const World* world = World::Current();
    // The list is in enabling order, so a camera switched off and on again goes behind other
    // tagged ones.
    for (Camera* camera : ActiveList<Camera>::All()) {
        const GameObject* go = camera->gameObject();
        if (go->GetWorld() == world && go->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

}  // namespace engine
