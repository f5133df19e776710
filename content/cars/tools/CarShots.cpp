// Offscreen pictures of the car models, for looking at them: each model
// whole as the car view shows it (front, three-quarters, side, rear, from
// above, doors open) in the studio the car stands in during a service, and
// the triangles each view draws. Not part of the game.
//   car_shots OUT_DIR [MODEL_NUMBER...] [--detail]     (SDL_VIDEODRIVER=offscreen)
// The pictures are OUT_DIR/Car_N_<view>.png; contact_sheet tiles them.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/cars/CarModels.h"
#include "content/cars/CarProportions.h"
#include "content/cars/tools/ShotStudio.h"
#include "content/workshop/Workshop.h"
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

constexpr int kWidth = 960, kHeight = 540;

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

// The whole-car view: the engine, chassis and dashboard groups and the
// construction pieces hidden, the parts shown only inside groups hidden
// but for the wheel's own.
void ShowWholeCar(game::Car& car) {
    for (const char* g : {"Body/S", "Body/P", "Body/W"})
        if (Transform* t = car.gameObject()->transform()->Find(g)) t->gameObject()->SetActive(false);
    for (const auto& c : car.mConstructions)
        if (c.Get() != nullptr) c.Get()->SetActive(false);
    for (const auto& ref : car.mUnits) {
        game::Unit* u = ref.Get();
        if (u == nullptr || u->mCollision.Get() == nullptr) continue;
        const std::string& n = u->gameObject()->Name();
        const bool wheelPart = n.find("Tarcza") != std::string::npos || n.find("Szczeki") != std::string::npos ||
                               n.find("KlocekA") != std::string::npos || n.find("Kolo") != std::string::npos;
        u->gameObject()->SetActive(u->mCollision.Get()->Tag() != "Collision" || wheelPart);
    }
}

std::size_t TrianglesOf(const MeshRenderer& r) {
    const auto* f = r.gameObject()->GetComponent<MeshFilter>();
    return f != nullptr && f->SharedMesh() ? f->SharedMesh()->Triangles().size() / 3 : 0;
}

// The triangles drawn under root, and the biggest shares by the object
// right under `level` (its group or piece).
std::size_t Drawn(GameObject* root, std::map<std::string, std::size_t>* byPiece = nullptr) {
    std::size_t sum = 0;
    for (auto* r : root->GetComponentsInChildren<MeshRenderer>(false)) {
        if (!r->Enabled()) continue;
        const std::size_t n = TrianglesOf(*r);
        sum += n;
        if (byPiece == nullptr) continue;
        Transform* t = r->transform();
        while (t->Parent() != nullptr && t->Parent()->Parent() != nullptr && t->Parent()->Parent()->Name() != "Body" &&
               t->Parent()->Name() != "D")
            t = t->Parent();
        (*byPiece)[t->Name()] += n;
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    // "--detail" adds each piece's and each group's part's triangles.
    bool detail = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--detail")
            detail = true;
        else
            args.push_back(argv[i]);
    }
    content::cars::ShotTool tool;
    if (const int status = tool.Start(static_cast<int>(args.size()), args.data(), "car_shots", kWidth, kHeight);
        status != 0)
        return status;
    const std::filesystem::path& out = tool.out;
    sdl::WorldRenderer& renderer = *tool.renderer;
    Screen::SetSize(kWidth, kHeight);

    for (int number : tool.models) {
        const auto model = static_cast<CarState>(number - 1);
        const auto& proportions = content::cars::Proportions(model);
        World world;
        GameObject* cameraObject = nullptr;
        GameObject* studio = nullptr;
        game::Car* car = nullptr;
        world.BuildScene("shots", [&](Scene&) {
            cameraObject = GameObject::Create("Camera");
            auto* camera = cameraObject->AddComponent<Camera>();
            camera->SetFieldOfView(40.0f);
            camera->SetNearClipPlane(0.05f);
            // The studio's lights, as the car view has them at medium quality.
            const auto light = [](const char* name, LightType type, Color color, float intensity) {
                GameObject* go = GameObject::Create(name);
                auto* l = go->AddComponent<Light>(type);
                l->SetColor(color);
                l->SetIntensity(intensity);
                return go;
            };
            light("KeyLight", LightType::Directional, Color(1.0f, 0.95f, 0.86f), 0.8f)
                ->transform()
                ->SetLocalEulerAngles({55.0f, -35.0f, 0.0f});
            light("BounceLight", LightType::Directional, Color(0.78f, 0.84f, 0.95f), 0.42f)
                ->transform()
                ->SetLocalEulerAngles({-35.0f, 150.0f, 0.0f});
            GameObject* bay = light("BayLight", LightType::Point, Color(1.0f, 0.97f, 0.9f), 0.6f);
            bay->GetComponent<Light>()->SetRange(7.0f);
            bay->transform()->SetLocalPosition({0.0f, 3.0f, 0.0f});
            GameObject* room = light("RoomLight", LightType::Point, Color(0.95f, 0.95f, 1.0f), 0.45f);
            room->GetComponent<Light>()->SetRange(9.0f);
            room->transform()->SetLocalPosition({2.5f, 3.0f, -3.5f});
            RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.33f));
            studio = content::workshop::BuildStudio();
            GameObject* root = Instantiate(Resources::Load<Prefab>("Prefabs/Cars/" + std::string(ToString(model))));
            if (root == nullptr) return;
            car = root->GetComponent<game::Car>();
        });
        if (car == nullptr) {
            std::fprintf(stderr, "no car %d\n", number);
            continue;
        }
        ShowWholeCar(*car);
        CarColors::Reset();
        CarColors::Set();
        Paint(*car, CarColors::mColors[static_cast<std::size_t>((number * 3) % 14)]);
        world.StepFrames(2);
        struct View {
            const char* name;
            Vector3 eye;
            bool doors;
        };
        const float L = proportions.length;
        const std::vector<View> views{{"1_front", {0.0f, 1.15f, -L * 0.5f - 2.3f}, false},
                                      {"2_front34", {3.4f, 1.7f, -L * 0.95f}, false},
                                      {"3_side", {7.2f, 1.05f, 0.0f}, false},
                                      {"4_rear34", {-3.2f, 1.8f, L * 0.9f}, false},
                                      {"5_rear", {0.0f, 1.25f, L * 0.5f + 2.3f}, false},
                                      {"6_top", {0.4f, 8.2f, 0.6f}, false},
                                      {"7_doors", {3.6f, 2.0f, -L * 0.6f}, true}};
        for (const View& v : views) {
            for (auto* door : car->gameObject()->GetComponentsInChildren<game::Door>(true))
                door->transform()->SetLocalEulerAngles(
                    {0, v.doors ? 70.0f * (door->transform()->LocalPosition().x > 0 ? 1.0f : -1.0f) : 0.0f, 0});
            cameraObject->transform()->SetLocalPosition(v.eye);
            cameraObject->transform()->LookAt(Vector3(0, 0.62f, 0));
            renderer.Render(world, kWidth, kHeight);
            const std::string file = (out / (std::string(ToString(model)) + "_" + v.name + ".png")).string();
            sdl::SaveScreenshot(file, kWidth, kHeight);
            tool.window->Swap();
        }
        std::map<std::string, std::size_t> pieces;
        const std::size_t whole = Drawn(car->gameObject(), &pieces);
        std::printf("%s: whole car %zu triangles (studio %zu)\n", std::string(ToString(model)).c_str(), whole,
                    Drawn(studio));
        if (detail) {
            std::vector<std::pair<std::size_t, std::string>> sorted;
            for (const auto& [name, n] : pieces) sorted.emplace_back(n, name);
            std::sort(sorted.rbegin(), sorted.rend());
            for (const auto& [n, name] : sorted) std::printf("    %6zu %s\n", n, name.c_str());
        }
        // Each group on its own, as the car view opens it.
        Transform* body = car->gameObject()->transform()->Find("Body");
        for (Transform* g : body->Children()) {
            const std::string name = g->Name();
            if (name != "S" && name != "P" && name != "W" && name.find('K') == std::string::npos) continue;
            std::vector<bool> active;
            for (Transform* o : body->Children()) {
                active.push_back(o->gameObject()->ActiveSelf());
                o->gameObject()->SetActive(o == g);
            }
            for (Transform* c : g->Children()) c->gameObject()->SetActive(true);
            std::map<std::string, std::size_t> parts;
            std::printf("    group %s: %zu triangles\n", name.c_str(), Drawn(g->gameObject(), &parts));
            if (detail)
                for (const auto& [part, n] : parts) std::printf("        %6zu %s\n", n, part.c_str());
            for (std::size_t i = 0; i < body->Children().size(); ++i)
                body->Children()[i]->gameObject()->SetActive(active[i]);
        }
    }
    return 0;
}
