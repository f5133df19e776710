// Screen and world conversions of both projections, and a projection that is
// set and reset: game code picks, drags and shifts the view with these.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Platform.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "tests/engine/render/ExpectVector.h"

using namespace engine;

namespace {

float DistanceToLine(const Ray& ray, const Vector3& p) {
    const Vector3 d = p - ray.origin;
    return glm::length(d - ray.direction * glm::dot(d, ray.direction));
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(800, 600);
        go = GameObject::Create("Camera");
        camera = go->AddComponent<Camera>();
    }
    void TearDown() override {
        Screen::Reset();
        RenderScene::Reset();
    }
    World world;
    GameObject* go = nullptr;
    Camera* camera = nullptr;
};

struct RoundTrip {
    const char* name;
    bool orthographic;
    float fovOrSize;
    Vector3 position;
    Vector3 euler;
    Vector3 world;
};

const RoundTrip kRoundTrips[] = {
    {"perspective ahead", false, 60, {0, 0, 0}, {0, 0, 0}, {0, 0, 5}},
    {"perspective off axis", false, 60, {0, 0, 0}, {0, 0, 0}, {1.5f, -0.7f, 4}},
    {"perspective turned and raised", false, 40, {2, 3, -6}, {25, 30, 0}, {2.2f, 0.4f, 1}},
    {"perspective rolled", false, 75, {-1, 1, 1}, {0, 180, 45}, {-1.5f, 1.2f, -3}},
    {"perspective near the far plane", false, 60, {0, 0, 0}, {0, 0, 0}, {10, 20, 900}},
    {"orthographic ahead", true, 5, {0, 0, 0}, {0, 0, 0}, {0, 0, 2}},
    {"orthographic off axis", true, 0.25f, {0, 0, -1}, {0, 0, 0}, {0.1f, -0.2f, 3}},
    {"orthographic turned", true, 4.5f, {3, 2, 1}, {60, -20, 10}, {5, -1, 4}},
};

}  // namespace

TEST_F(CameraTest, WorldToScreenAndBackRoundTripsInBothProjections) {
    for (const auto& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        camera->SetOrthographic(c.orthographic);
        if (c.orthographic)
            camera->SetOrthographicSize(c.fovOrSize);
        else
            camera->SetFieldOfView(c.fovOrSize);
        go->transform()->SetPosition(c.position);
        go->transform()->SetEulerAngles(c.euler);

        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        // Depth is the distance along the camera's forward axis.
        EXPECT_NEAR(screen.z, glm::dot(c.world - c.position, go->transform()->Forward()), 1e-3f);
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 2e-4f * std::max(1.0f, screen.z));

        const Ray ray = camera->ScreenPointToRay(Vector2(screen));
        EXPECT_NEAR(DistanceToLine(ray, c.world), 0.0f, 2e-4f * std::max(1.0f, screen.z));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The ray starts on the near plane and looks away from the camera.
        EXPECT_NEAR(glm::dot(ray.origin - c.position, go->transform()->Forward()), camera->NearClipPlane(), 1e-4f);
        EXPECT_GT(glm::dot(ray.direction, go->transform()->Forward()), 0.0f);
        if (c.orthographic) ExpectNear(ray.direction, go->transform()->Forward(), 1e-4f);
    }
}

TEST_F(CameraTest, ScreenPointsAreMeasuredFromTheBottomLeft) {
    // Right, up and ahead land right and up on the screen: left-handed, y up.
    camera->SetFieldOfView(90.0f);  // the top edge at depth z is at height z
    ExpectNear(camera->WorldToScreenPoint({0, 0, 3}), {400, 300, 3}, 1e-3f);
    ExpectNear(camera->WorldToScreenPoint({0, 3, 3}), {400, 600, 3});
    ExpectNear(camera->WorldToScreenPoint({-4, -3, 3}), {0, 0, 3});

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);  // half height 2, half width 2 * 800 / 600
    ExpectNear(camera->WorldToScreenPoint({8.0f / 3.0f, 2, 7}), {800, 600, 7});
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 1}), {-8.0f / 3.0f, -2, 1});

    // A point behind the camera reports a negative depth.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -2}).z, 0.0f);
}

TEST_F(CameraTest, AspectFollowsTheWindow) {
    Screen::SetSize(1000, 500);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    ExpectNear(camera->WorldToScreenPoint({2, 1, 5}), {1000, 500, 5});
}

TEST_F(CameraTest, ASetProjectionHoldsUntilReset) {
    go->transform()->SetPosition({0, 1, -5});
    const Vector3 ahead{0, 1, 0};
    const Matrix4x4 own = camera->ProjectionMatrix();
    EXPECT_FALSE(camera->HasCustomProjection());

    // Shift the picture with the vertical off-centre term (row 1, column 2).
    Matrix4x4 shifted = own;
    shifted[2][1] += 0.1f;
    camera->SetProjectionMatrix(shifted);
    EXPECT_TRUE(camera->HasCustomProjection());
    EXPECT_NEAR(camera->WorldToScreenPoint(ahead).y, 300.0f + 0.05f * 600.0f, 1e-3f);

    // Own values do not show through the override, and the conversions follow it.
    camera->SetFieldOfView(30.0f);
    EXPECT_EQ(camera->ProjectionMatrix(), shifted);
    const Vector3 probe{0.5f, 2.0f, 3.0f};
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(probe)), probe);
    EXPECT_NEAR(DistanceToLine(camera->ScreenPointToRay(Vector2(camera->WorldToScreenPoint(probe))), probe), 0.0f,
                1e-3f);

    // Reset gives the projection of the camera's values now, not the old one.
    camera->ResetProjectionMatrix();
    EXPECT_FALSE(camera->HasCustomProjection());
    EXPECT_EQ(camera->ProjectionMatrix(), camera->NonCustomProjectionMatrix());
    EXPECT_NE(camera->ProjectionMatrix(), own);
    EXPECT_NEAR(camera->WorldToScreenPoint(ahead).y, 300.0f, 1e-3f);
}

TEST_F(CameraTest, ProjectionMapsTheClipPlanesToMinusOneAndOne) {
    // What the GL renderer uses as it stands.
    for (bool ortho : {false, true}) {
        camera->SetOrthographic(ortho);
        const Matrix4x4 p = camera->ProjectionMatrix();
        const Vector4 nearClip = p * Vector4(0, 0, camera->NearClipPlane(), 1);
        const Vector4 farClip = p * Vector4(0, 0, camera->FarClipPlane(), 1);
        EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-4f);
        EXPECT_NEAR(farClip.z / farClip.w, 1.0f, 1e-3f);
        EXPECT_GT(nearClip.w, 0.0f);
    }
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);  // untagged

    GameObject* off = GameObject::Create("Off");
    off->SetTag("MainCamera");
    off->AddComponent<Camera>()->SetEnabled(false);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetTag("MainCamera");
    hidden->AddComponent<Camera>();
    hidden->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    go->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), camera);
    hidden->SetActive(true);
    EXPECT_EQ(Camera::main(), camera);  // the earlier one stays main
    DestroyImmediate(go);
    EXPECT_EQ(Camera::main(), hidden->GetComponent<Camera>());
}
