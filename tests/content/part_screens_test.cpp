// Each model's wheel, engine, chassis and dashboard groups drawn for real
// (offscreen GL), alone as the group view shows them. The pictures stay in
// this folder's "screens" for a person to look at; the checks read back
// that the group fills its share of the view and that every part of it is
// drawn where the camera puts it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/cars/CarModels.h"
#include "engine/core/Platform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WorldRenderer.h"
#include "game/catalogues/CarData.h"
#include "game/workshop/Car.h"
#include "game/workshop/Unit.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Draws four groups of a car model one at a time and judges the result from the pixels read back.
// The fixture opens a window with its GL context, then builds a scene holding a camera, a sun and
// the car. For each group the test hides the others, steps the world, frames the group from its
// renderers' bounds, renders and reads the frame. Both checks rest on telling a drawn pixel from
// the background colour, first over the whole picture and then around one projected point per
// part.
constexpr int kWidth = 480, kHeight = 320;
// Serves both as the camera's clear colour and as the reference for empty pixels, so the two can't
// drift apart.
constexpr Color kBackground = Color::FromBytes(70, 74, 80, 255);

// All three channels must lie within 0.02, about 5 steps of 255. A pixel of 70, 74, 90 is 10 steps
// off in blue, about 0.039, and so counts as drawn.
bool IsBackground(Color c) {
    return std::fabs(c.r - kBackground.r) < 0.02f && std::fabs(c.g - kBackground.g) < 0.02f &&
           std::fabs(c.b - kBackground.b) < 0.02f;
}

class PartScreens : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::sdl::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        std::string error;
        window = engine::sdl::Window::Open(settings, error);
        ASSERT_NE(window, nullptr) << "no GL context: " << error;
        // Keep this equal to the window and render size: the test uses projected screen points
        // directly as pixel indices.
        engine::Screen::SetSize(kWidth, kHeight);
        // Needs the GL context, so it comes after the window.
        renderer = std::make_unique<engine::sdl::WorldRenderer>();
        ASSERT_TRUE(renderer->Ready());
        CarData::Init();
        content::cars::RegisterCars();
        model = static_cast<CarState>(GetParam());
        world.BuildScene("screens", [&](engine::Scene&) {
            camera = GameObject::Create("Camera");
            auto* c = camera->AddComponent<engine::Camera>();
            c->SetBackgroundColor(kBackground);
            // The framing distance in the test uses half this angle, 20 degrees; change both
            // together.
            c->SetFieldOfView(40.0f);
            c->SetNearClipPlane(0.05f);
            camera->SetTag("MainCamera");
            GameObject* sun = GameObject::Create("Sun");
            sun->AddComponent<engine::Light>(engine::LightType::Directional)->SetIntensity(1.0f);
            sun->transform()->SetLocalEulerAngles({50, 30, 0});
            engine::RenderSettings::SetAmbientLight(Color(0.4f, 0.4f, 0.44f));
            root = engine::Instantiate(
                engine::Resources::Load<engine::Prefab>("Prefabs/Cars/" + std::string(ToString(model))));
        });
        ASSERT_NE(root, nullptr);
        car = root->GetComponent<game::Car>();
    }
    // The renderer goes before the window, so its GL objects are released while their context
    // still exists.
    void TearDown() override {
        renderer.reset();
        window.reset();
        engine::Resources::Clear();
    }

    std::unique_ptr<engine::sdl::Window> window;
    std::unique_ptr<engine::sdl::WorldRenderer> renderer;
    engine::World world;
    CarState model = CarState::None;
    GameObject* camera = nullptr;
    GameObject* root = nullptr;
    game::Car* car = nullptr;
};

TEST_P(PartScreens, EachGroupIsDrawnAloneWithAllItsParts) {
    const std::filesystem::path dir = std::filesystem::path("screens");
    std::filesystem::create_directories(dir);
    struct View {
        const char* group;
        // Only a direction from the group's centre; it is normalised, so its length has no effect.
        Vector3 from;
    };
    for (const View& v : {View{"K1", {1.0f, 0.45f, -0.5f}}, View{"S", {0.6f, 1.0f, -0.9f}},
                          View{"P", {0.5f, -0.9f, -0.4f}}, View{"W", {0.35f, 0.45f, -1.0f}}}) {
        SCOPED_TRACE(v.group);
        engine::Transform* body = root->transform()->Find("Body");
        // Also switches back on a group that an earlier pass hid.
        for (engine::Transform* g : body->Children()) g->gameObject()->SetActive(g->gameObject()->Name() == v.group);
        engine::Transform* group = body->Find(v.group);
        ASSERT_NE(group, nullptr);
        // The group view stands the group at the car's origin.
        group->SetLocalPosition(Vector3(0.0f));
        // The fixture steps no frames, so on the first pass this is also the car's first one. It
        // must follow the switch and the move, and precede the measuring of bounds.
        world.StepFrames(1);
        engine::Bounds drawn;
        bool first = true;
        for (auto* r : group->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false)) {
            if (!r->Enabled()) continue;
            // The first box replaces the default one instead of growing it, so the default never
            // affects the framing.
            if (first)
                drawn = r->WorldBounds(), first = false;
            else
                drawn.Encapsulate(r->WorldBounds());
        }
        ASSERT_FALSE(first);
        // Backs off until the box's half diagonal spans the half angle, plus 5 percent: a half
        // diagonal of 0.5 gives 0.5 / 0.364 * 1.05, about 1.44.
        const float distance = glm::length(drawn.extents) / std::tan(20.0f * engine::math::kDeg2Rad) * 1.05f;
        camera->transform()->SetLocalPosition(drawn.center + engine::math::Normalized(v.from) * distance);
        camera->transform()->LookAt(drawn.center);
        renderer->Render(world, kWidth, kHeight);
        // Must run before the swap, after which the back buffer's contents are undefined.
        const auto pixels = engine::sdl::ReadPixels(0, 0, kWidth, kHeight);
        engine::sdl::SaveScreenshot((dir / (std::string(ToString(model)) + "_" + v.group + ".png")).string(), kWidth,
                                    kHeight);
        window->Swap();
        auto at = [&](int x, int y) {
            // Four bytes per pixel, row by row: x 10, y 2 starts at byte (2 * 480 + 10) * 4 =
            // 3880.
            const std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kWidth + x) * 4)];
            return Color::FromBytes(p[0], p[1], p[2], 255);
        };
        // Samples every second pixel both ways, 240 * 160 = 38400 in all. The 0.06 share then
        // needs more than 2304 drawn samples, and 0.02 more than 768.
        int covered = 0;
        for (int y = 0; y < kHeight; y += 2)
            for (int x = 0; x < kWidth; x += 2) covered += IsBackground(at(x, y)) ? 0 : 1;
        EXPECT_GT(static_cast<float>(covered) / static_cast<float>(kWidth * kHeight / 4),
                  v.group[0] == 'P' ? 0.02f : 0.06f);
        // Every part of the group shows something at a point of its surface
        // (the vertex nearest its middle: a bent pipe's middle is empty air).
        const auto* cam = camera->GetComponent<engine::Camera>();
        for (game::Unit* u : group->gameObject()->GetComponentsInChildren<game::Unit>(false)) {
            // A part with a single look carries the renderer itself; one with several has them on
            // children, and the first active one stands for the part.
            const auto* look = u->gameObject()->GetComponent<engine::MeshRenderer>() != nullptr
                                   ? u->gameObject()->GetComponent<engine::MeshRenderer>()
                                   : u->gameObject()->GetComponentInChildren<engine::MeshRenderer>(false);
            ASSERT_TRUE(look != nullptr && look->GetMesh() != nullptr) << u->gameObject()->Name();
            const engine::Mesh& mesh = *look->GetMesh();
            // The search runs in the mesh's own space; only the chosen vertex is taken to world
            // space.
            const Vector3 middle = mesh.GetBounds().center;
            Vector3 surface = mesh.vertices.front();
            for (const Vector3& q : mesh.vertices)
                if (glm::length(q - middle) < glm::length(surface - middle)) surface = q;
            const Vector3 screen = cam->WorldToScreenPoint(
                engine::math::MultiplyPoint3x4(look->transform()->LocalToWorldMatrix(), surface));
            // A point outside the picture is moved to its edge, which keeps the pixel index in
            // range.
            const int x = std::clamp(static_cast<int>(screen.x), 0, kWidth - 1),
                      y = std::clamp(static_cast<int>(screen.y), 0, kHeight - 1);
            // One drawn pixel in the 5 by 5 square is enough, which allows for rounding and thin
            // parts. It may belong to whichever part is in front there.
            bool shown = false;
            for (int dy = -2; dy <= 2 && !shown; ++dy)
                for (int dx = -2; dx <= 2 && !shown; ++dx)
                    shown = !IsBackground(at(std::clamp(x + dx, 0, kWidth - 1), std::clamp(y + dy, 0, kHeight - 1)));
            EXPECT_TRUE(shown) << u->gameObject()->Name();
        }
    }
}

std::string ModelName(const ::testing::TestParamInfo<int>& param) {
    return std::string(ToString(static_cast<CarState>(param.param)));
}

// The range leaves out its end, so the values cast to CarState are 0 to 6.
INSTANTIATE_TEST_SUITE_P(AllModels, PartScreens, ::testing::Range(0, 7), ModelName);

}  // namespace
