// Offscreen pictures of the mechanical part models, for looking at them:
// a contact sheet of every part model of a car (rows, premium variants and
// construction pieces, each on its own), each wheel, engine, chassis and
// dashboard group on its own as the group view shows it, and the premium
// variants beside their bases. Not part of the game.
//   part_shots OUT_DIR [MODEL_NUMBER...]     (SDL_VIDEODRIVER=offscreen)
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/cars/CarModels.h"
#include "content/cars/Parts.h"
#include "content/cars/parts/Mechanics.h"
#include "content/cars/tools/ShotStudio.h"
#include "engine/core/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WorldRenderer.h"
#include "game/catalogues/CarData.h"

using namespace engine;

namespace {

// Keep kColumns even: the premium sheet puts each pair in two neighbouring cells, and an odd count
// would break some pairs across two rows.
constexpr int kCell = 200, kColumns = 8;
constexpr int kShotWidth = 800, kShotHeight = 560;

// The scene that the pictures of one car are taken in. Models go under holder, so that Clear can
// empty it and Drawn can measure it while the camera and lights stay. Both pointers are set while
// the scene is built, and the objects belong to the world.
struct Stage {
    World world;
    GameObject* camera = nullptr;
    GameObject* holder = nullptr;

    Stage() {
        world.BuildScene("shots", [&](Scene&) {
            // The first number, the 35 degree field of view, is tied to the 17.5 in Frame, which
            // is half of it. Change them together.
            camera = content::cars::BuildStudio({35.0f, 0.5f, 20.0f, Color(0.4f, 0.4f, 0.44f)});
            // Small parts bring the camera close. At Frame's smallest radius it stands about 0.067
            // from the centre, and the near side of the part is then about 0.047 away, still
            // beyond this plane.
            camera->GetComponent<Camera>()->SetNearClipPlane(0.02f);
            holder = GameObject::Create("Holder");
        });
    }
    // Has to run before the next model is added, or Drawn would measure the old one too and the
    // camera would frame both.
    void Clear() {
        for (Transform* t : holder->transform()->Children()) DestroyImmediate(t->gameObject());
    }
    // Bounds of everything drawn under the holder.
    Bounds Drawn() const {
        Bounds b;
        // The first box replaces b instead of growing it, so the default Bounds doesn't stretch
        // the result. With nothing drawn, the default is what comes back.
        bool first = true;
        for (auto* r : holder->GetComponentsInChildren<MeshRenderer>(false)) {
            // Renderers switched off by HideColliders don't count, so a large collision shape
            // can't push the camera away.
            if (!r->Enabled()) continue;
            const Bounds w = r->WorldBounds();
            if (first)
                b = w, first = false;
            else
                b.Encapsulate(w);
        }
        return b;
    }
    // Only the way `direction` points matters, not its length. The position is set first because
    // LookAt turns the camera from where it stands.
    void Look(const Vector3& target, const Vector3& direction, float distance) {
        camera->transform()->SetLocalPosition(target + math::Normalized(direction) * distance);
        camera->transform()->LookAt(target);
    }
    void Frame(const Vector3& direction) {
        const Bounds b = Drawn();
        // The half diagonal of the box is the radius of a sphere around it, so the model fits from
        // whichever side it is seen. The floor keeps the distance above zero for a tiny or empty
        // model.
        const float radius = std::max(0.02f, glm::length(b.extents));
        // A radius of 0.5 gives 0.5 / 0.315 * 1.05, about 1.67. The 1.05 is needed: the edge of
        // the view touches the sphere at radius / sin(17.5), about 1.66, which is slightly further
        // than radius / tan.
        Look(b.center, direction, radius / std::tan(17.5f * math::kDeg2Rad) * 1.05f);
    }
};

// Switches off the renderer of objects with "Kolizja" in their name and leaves the objects
// themselves alone. Call it on a new copy before framing, since Drawn goes by the enabled
// renderers.
void HideColliders(GameObject* root) {
    for (auto* r : root->GetComponentsInChildren<MeshRenderer>(true))
        if (r->gameObject()->Name().find("Kolizja") != std::string::npos) r->SetEnabled(false);
}

// Called after Render and before Swap, as a swap need not keep the picture just drawn. The rows
// are turned over on the way: with a height of 200, output row 0 is source row 199, because the
// PNG writer takes the top row first.
std::vector<unsigned char> Grab(int width, int height) {
    const auto rows = sdl::ReadPixels(0, 0, width, height);
    std::vector<unsigned char> out(rows.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[static_cast<std::size_t>((height - 1 - y) * width * 4)], width * 4,
                    &out[static_cast<std::size_t>(y * width * 4)]);
    return out;
}

// Each cell must hold kCell * kCell * 4 = 160000 bytes, as Grab(kCell, kCell) returns them. Ten
// cells make (10 + 7) / 8 = 2 rows, a sheet of 1600 x 400, with cell 9 at x 200, y 200.
void SaveSheet(const std::string& file, const std::vector<std::vector<unsigned char>>& cells) {
    const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
    const int width = kColumns * kCell, height = rows * kCell;
    std::vector<unsigned char> sheet(static_cast<std::size_t>(width * height * 4), 40);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int ox = static_cast<int>(i) % kColumns * kCell, oy = static_cast<int>(i) / kColumns * kCell;
        for (int y = 0; y < kCell; ++y)
            std::copy_n(&cells[i][static_cast<std::size_t>(y * kCell * 4)], kCell * 4,
                        &sheet[static_cast<std::size_t>(((oy + y) * width + ox) * 4)]);
    }
    stbi_write_png(file.c_str(), width, height, 4, sheet.data(), width * 4);
}

}  // namespace

int main(int argc, char** argv) {
    content::cars::ShotTool tool;
    // The window takes the size of the largest picture. The 200 x 200 cells and the 400 x 200
    // premium pairs are drawn in the same window.
    if (const int status = tool.Start(argc, argv, "part_shots", kShotWidth, kShotHeight); status != 0) return status;
    const std::filesystem::path& out = tool.out;
    sdl::WorldRenderer& renderer = *tool.renderer;

    for (int number : tool.models) {
        // Model numbers count from 1 on the command line and from 0 in CarState.
        const auto model = static_cast<CarState>(number - 1);
        const std::string name(ToString(model));
        // A new stage for each car, so no object of the last one is left in the pictures.
        Stage stage;

        // The contact sheet: every model key on its own, seen from the front left, a little above.
        Screen::SetSize(kCell, kCell);
        std::vector<std::vector<unsigned char>> cells;
        const auto keys = content::cars::MechanicalPartKeys(model);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            stage.Clear();
            GameObject* copy = Instantiate(Resources::Load<Prefab>(content::cars::PartPath(model, keys[i])),
                                           stage.holder->transform());
            // A model that doesn't load adds no cell, and the later ones move up by one. The
            // number printed below is the key's index, which is also the cell's place as long as
            // none was skipped: 10 is row 1, column 2.
            if (copy == nullptr) continue;
            HideColliders(copy);
            stage.world.StepFrames(1);
            // Dashboard pieces face the cabin; the rest are seen from the front.
            const bool cabin =
                keys[i].find("_W_") != std::string::npos || keys[i] == "C_Deska" || keys[i] == "C_Kierownica";
            // The direction runs from the model to the camera. The opposite sign of z puts the
            // camera on the other side for the cabin pieces.
            stage.Frame(cabin ? Vector3(0.8f, 0.6f, 1.2f) : Vector3(1.0f, 0.75f, -1.2f));
            renderer.Render(stage.world, kCell, kCell);
            cells.push_back(Grab(kCell, kCell));
            tool.window->Swap();
            std::printf("%s %2zu %s\n", name.c_str(), i, keys[i].c_str());
        }
        SaveSheet((out / (name + "_sheet.png")).string(), cells);

        // Each group on its own, as the group view shows it: at the car's origin, the rest hidden.
        stage.Clear();
        Screen::SetSize(kShotWidth, kShotHeight);
        GameObject* car = Instantiate(Resources::Load<Prefab>("Prefabs/Cars/" + name), stage.holder->transform());
        // Without the car prefab the rest of this model is left out, the premium sheet included.
        if (car == nullptr) continue;
        HideColliders(car);
        Transform* body = car->transform()->Find("Body");
        struct View {
            const char* group;
            Vector3 direction;
            const char* tag;
        };
        // One picture for each entry. The tag keeps two views of the same group apart in the file
        // names, as in _K1_out and _K1_in, and a negative y looks at the group from below.
        const std::vector<View> views{{"K1", {1.0f, 0.45f, -0.5f}, "out"}, {"K1", {-1.0f, 0.25f, 0.6f}, "in"},
                                      {"K4", {-1.0f, 0.45f, 0.5f}, "out"}, {"S", {0.6f, 1.0f, -0.9f}, "front"},
                                      {"S", {-0.7f, 0.9f, 0.6f}, "back"},  {"P", {0.5f, -0.9f, -0.4f}, "below"},
                                      {"P", {0.9f, 0.6f, 0.5f}, "above"},  {"W", {0.35f, 0.45f, 1.0f}, "cabin"}};
        for (const View& v : views) {
            for (Transform* g : body->Children()) g->gameObject()->SetActive(g->gameObject()->Name() == v.group);
            Transform* group = body->Find(v.group);
            // Leaves before anything is moved, so a car without this group just lacks the picture.
            if (group == nullptr) continue;
            const Vector3 keep = group->LocalPosition();
            group->SetLocalPosition(Vector3(0.0f));
            // Steps the world after the group is switched on and moved, and before Frame reads its
            // bounds.
            stage.world.StepFrames(1);
            stage.Frame(v.direction);
            renderer.Render(stage.world, kShotWidth, kShotHeight);
            sdl::SaveScreenshot((out / (name + "_" + v.group + "_" + v.tag + ".png")).string(), kShotWidth,
                                kShotHeight);
            tool.window->Swap();
            group->SetLocalPosition(keep);
        }
        for (Transform* g : body->Children()) g->gameObject()->SetActive(true);

        // Premium variants beside their bases, a pair to a cell.
        Screen::SetSize(kCell * 2, kCell);
        std::vector<std::vector<unsigned char>> pairs;
        for (const UnitData& row : CarData::Get(model)->mUnits) {
            // Keeps premium parts whose group name is empty or one character long, and K1. A
            // longer name such as K4 is passed over.
            if (row.mPremium != PremiumState::Part || (row.mGroup.size() > 1 && row.mGroup != "K1")) continue;
            stage.Clear();
            float x = 0.0f;
            for (const std::string& key : {row.mPartGroup, row.mPart}) {
                GameObject* copy = Instantiate(Resources::Load<Prefab>(content::cars::PartPath(model, key)),
                                               stage.holder->transform());
                if (copy == nullptr) continue;
                HideColliders(copy);
                copy->transform()->SetLocalPosition({x, 0.0f, 0.0f});
                stage.world.StepFrames(1);
                // Sets the second model aside by half the width drawn so far plus a gap: 0.6 wide
                // gives 0.3 + 0.05 = 0.35. The 0.12 is the least step for narrow parts. Drawn
                // needs the position and the frame step above to be done first.
                x -= std::max(0.12f, stage.Drawn().Size().x * 0.5f + 0.05f);
            }
            stage.world.StepFrames(1);
            stage.Frame({0.35f, 0.7f, -1.0f});
            renderer.Render(stage.world, kCell * 2, kCell);
            const auto pixels = Grab(kCell * 2, kCell);
            // Split the wide picture into two sheet cells.
            for (int half = 0; half < 2; ++half) {
                // SaveSheet takes only square cells, so the 400 pixel rows are cut in two. For
                // half 1, row 3 starts at byte (3 * 400 + 200) * 4 = 5600. Pushed left half first,
                // the two land side by side again on the sheet.
                std::vector<unsigned char> cell(static_cast<std::size_t>(kCell * kCell * 4));
                for (int y = 0; y < kCell; ++y)
                    std::copy_n(&pixels[static_cast<std::size_t>((y * kCell * 2 + half * kCell) * 4)], kCell * 4,
                                &cell[static_cast<std::size_t>(y * kCell * 4)]);
                pairs.push_back(std::move(cell));
            }
            tool.window->Swap();
        }
        // A car with no matching premium part gets no premium file.
        if (!pairs.empty()) SaveSheet((out / (name + "_premium.png")).string(), pairs);
    }
    return 0;
}
