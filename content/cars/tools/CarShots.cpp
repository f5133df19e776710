// Offscreen pictures of the car models, for looking at them: each model
// whole from several sides, with its doors open, and its groups on their
// own. Not part of the game.
//   car_shots OUT_DIR [MODEL_NUMBER...]     (SDL_VIDEODRIVER=offscreen)

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/cars/CarModels.h"
#include "content/cars/CarProportions.h"
#include "content/cars/tools/ShotStudio.h"
#include "content/mesh/MeshKit.h"
#include "engine/core/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WorldRenderer.h"
#include "game/catalogues/CarData.h"
#include "game/workshop/Car.h"
#include "game/workshop/Door.h"
#include "game/workshop/Unit.h"

using namespace engine;

namespace {

constexpr int kWidth = 960, kHeight = 600;

// Recolours only those renderers in mMaterialsNeutral whose object name contains "Karoseria" or
// "Lakier", matched anywhere in the name and case-sensitively. Empty references and objects
// without a renderer are skipped.
void Paint(game::Car& car, Color color) {
    for (const auto& ref : car.mMaterialsNeutral) {
        GameObject* go = ref.Get();
        if (go == nullptr) continue;
        auto* r = go->GetComponent<MeshRenderer>();
        if (r == nullptr) continue;
        const std::string& n = go->Name();
        if (n.find("Karoseria") != std::string::npos || n.find("Lakier") != std::string::npos)
            r->material()->SetMainColor(color);
    }
}

// Wheels stand-ins where a model has no wheel parts yet, so the stance reads.
void StandInWheels(GameObject* root, const content::cars::CarProportions& s) {
    if (root->transform()->Find("Body/K1") != nullptr && root->transform()->Find("Body/K1")->ChildCount() > 0) return;
    using namespace content::mesh;
    auto tyre = std::make_shared<Material>(Shader::ForRole(ShaderRole::Diffuse));
    tyre->SetMainColor(Color(0.1f, 0.1f, 0.11f));
    auto rim = std::make_shared<Material>(Shader::ForRole(ShaderRole::Diffuse));
    rim->SetMainColor(Color(0.7f, 0.7f, 0.72f));
    for (float z : {s.FrontAxleZ(), s.RearAxleZ()})
        for (float side : {1.0f, -1.0f}) {
            // The car's front points towards negative z, so the sign of the axle position selects
            // the track. Half of it is the wheel's distance from the centre line: a track of 1.5
            // puts the wheels at x = 0.75 and -0.75.
            const float track = (z < 0 ? s.trackFront : s.trackRear) * 0.5f;
            // The profile pairs a radius with a position along the axle. It starts and ends at the
            // rim radius, leaving the middle open for the rim, and the tread is 0.02 higher at its
            // centre than at its edges.
            MeshData t = Lathe(std::vector<Vector2>{{s.rimRadius, -s.tyreWidth * 0.5f},
                                                    {s.wheelRadius - 0.02f, -s.tyreWidth * 0.5f},
                                                    {s.wheelRadius, 0.0f},
                                                    {s.wheelRadius - 0.02f, s.tyreWidth * 0.5f},
                                                    {s.rimRadius, s.tyreWidth * 0.5f}},
                               {.segments = 32, .closeLoop = false});
            // The 90 degree roll lays the lathe's axis along x, and the height of one wheel radius
            // makes the tyre touch y = 0.
            content::mesh::Transform(t, Placement({side * track, s.wheelRadius, z}, {0, 0, 90}));
            MeshData r = Cylinder(s.rimRadius, s.tyreWidth * 0.9f, 24);
            // The two minus signs cancel, so the offset points away from the car: half a track of
            // 0.75 and a tyre width of 0.2 give x = 0.84, or -0.84 on the other side. The opposite
            // rolls mirror the two rims.
            content::mesh::Transform(r, Placement({side * track - side * s.tyreWidth * 0.45f * -1.0f, s.wheelRadius, z},
                                                  {0, 0, side > 0 ? -90.0f : 90.0f}));
            // The position is already in the vertices, so these objects keep their default
            // transforms. They are not attached to root, so hiding the car's groups does not hide
            // them.
            GameObject* a = GameObject::Create("StandInTyre");
            a->AddComponent<MeshFilter>(ToMesh(t, "tyre"));
            a->AddComponent<MeshRenderer>(tyre);
            GameObject* b = GameObject::Create("StandInRim");
            b->AddComponent<MeshFilter>(ToMesh(r, "rim"));
            b->AddComponent<MeshRenderer>(rim);
        }
}

}  // namespace

int main(int argc, char** argv) {
    content::cars::ShotTool tool;
    // The output folder, model list, renderer and window are used only after Start has returned 0;
    // any other status becomes the exit code.
    if (const int status = tool.Start(argc, argv, "car_shots", kWidth, kHeight); status != 0) return status;
    const std::filesystem::path& out = tool.out;
    sdl::WorldRenderer& renderer = *tool.renderer;
    Screen::SetSize(kWidth, kHeight);

    for (int number : tool.models) {
        // Model numbers on the command line count from 1, while CarState counts from 0.
        const auto model = static_cast<CarState>(number - 1);
        const auto& proportions = content::cars::Proportions(model);
        World world;
        GameObject* cameraObject = nullptr;
        game::Car* car = nullptr;
        world.BuildScene("shots", [&](Scene&) {
            cameraObject = content::cars::BuildStudio({40.0f, 0.45f, 30.0f, Color(0.38f, 0.38f, 0.42f)});
            GameObject* floor = GameObject::Create("Floor");
            floor->AddComponent<MeshFilter>(
                content::mesh::ToMesh(content::mesh::Transformed(content::mesh::Box({12, 0.02f, 12}),
                                                                 content::mesh::Placement({0, -0.01f, 0})),
                                      "floor"));
            auto floorMat = std::make_shared<Material>(Shader::ForRole(ShaderRole::Diffuse));
            floorMat->SetMainColor(Color(0.42f, 0.43f, 0.45f));
            floor->AddComponent<MeshRenderer>(floorMat);
            GameObject* root = Instantiate(Resources::Load<Prefab>("Prefabs/Cars/" + std::string(ToString(model))));
            // Leaving early keeps car null, which the check after BuildScene reports before going
            // on to the next model.
            if (root == nullptr) return;
            car = root->GetComponent<game::Car>();
            StandInWheels(root, proportions);
        });
        if (car == nullptr) {
            std::fprintf(stderr, "no car %d\n", number);
            continue;
        }
        // As the whole-car view shows it: the engine, chassis and dashboard
        // groups and the construction pieces hidden, parts inside groups hidden
        // but for the wheel's own.
        for (const char* g : {"Body/S", "Body/P", "Body/W"})
            if (Transform* t = car->gameObject()->transform()->Find(g)) t->gameObject()->SetActive(false);
        for (const auto& c : car->mConstructions)
            if (c.Get() != nullptr) c.Get()->SetActive(false);
        // Parts whose collision object is tagged "Collision" are hidden unless their name marks
        // them as a wheel part; those with another tag are switched on. Units without a collision
        // object keep their state.
        for (const auto& ref : car->mUnits) {
            game::Unit* u = ref.Get();
            if (u == nullptr || u->mCollision.Get() == nullptr) continue;
            const std::string& n = u->gameObject()->Name();
            const bool wheelPart = n.find("Tarcza") != std::string::npos || n.find("Szczeki") != std::string::npos ||
                                   n.find("KlocekA") != std::string::npos || n.find("Kolo") != std::string::npos;
            u->gameObject()->SetActive(u->mCollision.Get()->Tag() != "Collision" || wheelPart);
        }
        CarColors::Reset();
        CarColors::Set();
        // Stepping by 3 through 14 entries gives models 1 to 14 different colours, since 3 and 14
        // share no factor. Model 5, for example, takes entry 15 % 14 = 1.
        Paint(*car, CarColors::mColors[static_cast<std::size_t>((number * 3) % 14)]);
        // The world is not stepped again for this model, so no update runs between posing the
        // doors below and taking the picture.
        world.StepFrames(2);
        struct View {
            const char* name;
            Vector3 eye;
            bool doors;
        };
        const float L = proportions.length;
        const std::vector<View> views{{"front34", {3.2f, 1.6f, -L * 0.95f}, false},
                                      {"rear34", {-3.0f, 1.7f, L * 0.9f}, false},
                                      {"side", {6.5f, 1.0f, 0.0f}, false},
                                      {"top", {0.5f, 7.5f, 0.8f}, false},
                                      {"doors", {3.4f, 1.9f, -L * 0.55f}, true},
                                      {"arch", {2.6f, 0.6f, proportions.FrontAxleZ() - 0.8f}, false}};
        for (const View& v : views) {
            // The angle is set for every view, zero included, so "arch" closes the doors that
            // "doors" opened, and the group pictures start with them closed. The sign follows the
            // side of the car: 70 degrees for positive x, otherwise -70.
            for (auto* door : car->gameObject()->GetComponentsInChildren<game::Door>(true))
                door->transform()->SetLocalEulerAngles(
                    {0, v.doors ? 70.0f * (door->transform()->LocalPosition().x > 0 ? 1.0f : -1.0f) : 0.0f, 0});
            cameraObject->transform()->SetLocalPosition(v.eye);
            // The camera is aimed after it has been moved, because the direction depends on where
            // it stands. "arch" is matched by name, so renaming that view would aim it at the
            // car's middle.
            cameraObject->transform()->LookAt(
                std::string(v.name) == "arch"
                    ? Vector3(proportions.width * 0.5f, proportions.wheelRadius, proportions.FrontAxleZ())
                    : Vector3(0, 0.6f, 0));
            renderer.Render(world, kWidth, kHeight);
            const std::string file = (out / (std::string(ToString(model)) + "_" + v.name + ".png")).string();
            sdl::SaveScreenshot(file, kWidth, kHeight);
            // The swap comes after the screenshot because a swap may leave the drawn buffer's
            // contents undefined.
            tool.window->Swap();
        }
        // Each group on its own at the car's origin, as the car view shows it.
        Transform* body = car->gameObject()->transform()->Find("Body");
        std::vector<GameObject*> groups;
        for (Transform* g : body->Children()) groups.push_back(g->gameObject());
        for (GameObject* g : groups) {
            if (g->transform()->ChildCount() == 0) continue;
            std::vector<bool> active;
            // The flags are stored in the order of groups, so the same index restores each one
            // after the picture.
            for (GameObject* o : groups) {
                active.push_back(o->ActiveSelf());
                o->SetActive(o == g);
            }
            // These children stay switched on afterwards, so the whole-car views have to be
            // finished before this loop.
            for (Transform* c : g->transform()->Children()) c->gameObject()->SetActive(true);
            const Vector3 at = g->transform()->LocalPosition();
            g->transform()->SetLocalPosition(Vector3(0.0f));
            Bounds b;
            // The first renderer replaces the default bounds instead of growing them, so the
            // default box does not influence the framing.
            bool first = true;
            for (auto* r : g->GetComponentsInChildren<MeshRenderer>())
                if (r->Enabled()) {
                    if (first)
                        b = r->WorldBounds();
                    else
                        b.Encapsulate(r->WorldBounds());
                    first = false;
                }
            // Extents are half sizes, so the distance grows with the group: a length of 0.5 gives
            // 1.3. The 0.4 floor keeps the camera at least 1.04 away from tiny groups.
            const float reach = std::max(0.4f, glm::length(b.extents)) * 2.6f;
            cameraObject->transform()->SetLocalPosition(b.center + glm::normalize(Vector3(0.8f, 0.55f, -0.9f)) * reach);
            cameraObject->transform()->LookAt(b.center);
            renderer.Render(world, kWidth, kHeight);
            sdl::SaveScreenshot((out / (std::string(ToString(model)) + "_group_" + g->Name() + ".png")).string(),
                                kWidth, kHeight);
            tool.window->Swap();
            g->transform()->SetLocalPosition(at);
            for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->SetActive(active[i]);
        }
        std::size_t triangles = 0;
        // The count depends on the renderer being enabled, not on its object being active. Three
        // indices make one triangle, so a mesh with 36 indices adds 12.
        for (auto* f : car->gameObject()->GetComponentsInChildren<MeshFilter>(true))
            if (f->SharedMesh() && f->gameObject()->GetComponent<MeshRenderer>() &&
                f->gameObject()->GetComponent<MeshRenderer>()->Enabled())
                triangles += f->SharedMesh()->Triangles().size() / 3;
        std::printf("%s: %zu triangles drawn\n", std::string(ToString(model)).c_str(), triangles);
    }
    return 0;
}
