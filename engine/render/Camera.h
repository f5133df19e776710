#pragma once
// A camera is data: how it projects, what it clears to and which layers it
// sees. The desktop renderer reads it; game code converts between screen and
// world with it.
//
// Conventions (the GL renderer relies on them as they stand):
// - Camera space is the camera's own frame without scale: left-handed, +x
//   right, +y up, +z forward. WorldToCameraMatrix() maps world to it.
// - ProjectionMatrix() maps camera space to clip space with w = camera z for
//   perspective; normalised x and y run -1..1 (y up), z runs -1 (near) to +1
//   (far). GL's normalised space is itself left-handed, so clip =
//   Projection * WorldToCamera needs no conversion; seen through it, front
//   faces (clockwise in the mesh data) are clockwise on screen.
// - Matrices are glm's, column-major: the element at row r, column c is
//   m[c][r]. Row 1, column 2 (m[2][1]) is the vertical off-centre term of a
//   perspective projection: adding d moves the picture up by d / 2 of the
//   screen height.
// - Screen points are pixels of the whole window with (0, 0) at the bottom
//   left; a screen point's z is the distance along the camera's forward axis
//   in world units.

#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderLayers.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags {
    Skybox,      // drawn as the solid background colour: there is no sky here
    SolidColor,  // colour and depth
    Depth,       // depth only: draws over the cameras before it
    Nothing,
};

class Camera final : public Component {
    BH_COMPONENT(Camera)

public:
    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    bool Orthographic() const { return mOrthographic; }
    void SetOrthographic(bool orthographic) { mOrthographic = orthographic; }
    // Half the view height in world units.
    float OrthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float size) { mOrthographicSize = size; }
    // Vertical, in degrees.
    float FieldOfView() const { return mFieldOfView; }
    void SetFieldOfView(float degrees) { mFieldOfView = degrees; }
    float NearClipPlane() const { return mNear; }
    void SetNearClipPlane(float distance) { mNear = distance; }
    float FarClipPlane() const { return mFar; }
    void SetFarClipPlane(float distance) { mFar = distance; }
    // Width over height of the window (1 before the window has a size).
    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    // Lower depth draws first.
    float Depth() const { return mDepth; }
    void SetDepth(float depth) { mDepth = depth; }
    // Bit n set: objects on layer n are drawn; -1 draws every layer.
    int CullingMask() const { return mCullingMask; }
    void SetCullingMask(int mask) { mCullingMask = mask; }
    bool SeesLayer(int layer) const { return LayerInMask(layer, mCullingMask); }
    CameraClearFlags ClearFlags() const { return mClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { mClearFlags = flags; }
    Color BackgroundColor() const { return mBackground; }
    void SetBackgroundColor(Color c) { mBackground = c; }

    // The camera's own projection from the values above, unless one was set.
    Matrix4x4 ProjectionMatrix() const;
    // Holds until ResetProjectionMatrix; later changes to the field of view,
    // size or planes do not show until then.
    void SetProjectionMatrix(const Matrix4x4& projection);
    void ResetProjectionMatrix() { mHasCustomProjection = false; }
    bool HasCustomProjection() const { return mHasCustomProjection; }
    // The projection from the camera's own values, ignoring any override.
    Matrix4x4 NonCustomProjectionMatrix() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    // x, y in pixels; z the distance in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point under screen x, y at distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the screen point, direction of unit length.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ScreenPointToRay(const Vector3& screen) const { return ScreenPointToRay(Vector2(screen)); }

    // The first enabled camera on an active object tagged "MainCamera" in the
    // current world; null when there is none.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera-space point of normalised x, y at normalised depth ndcZ.
    Vector3 Unproject(const Vector2& ndc, float ndcZ) const;
    Vector2 ScreenToNdc(const Vector2& screen) const;

    bool mOrthographic = false;
    float mOrthographicSize = 5.0f;
    float mFieldOfView = 60.0f;
    float mNear = 0.3f;
    float mFar = 1000.0f;
    float mDepth = 0.0f;
    int mCullingMask = -1;
    CameraClearFlags mClearFlags = CameraClearFlags::SolidColor;
    Color mBackground{0.19f, 0.3f, 0.47f, 1.0f};
    bool mHasCustomProjection = false;
    Matrix4x4 mCustomProjection{1.0f};
};

}  // namespace engine
