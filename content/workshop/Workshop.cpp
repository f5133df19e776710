#include "content/workshop/Workshop.h"

#include <array>
#include <cctype>
#include <cmath>
#include <functional>

#include "content/workshop/Kit.h"
#include "content/workshop/Wrenches.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace content::workshop {

namespace {

// The old garage, and the larger, higher hall with its own equipment places.
constexpr Hall kHalls[2] = {
    // The tyre machine stands by the +x wall facing the back, its balancer
    // next to the wall under the balancer light, which shines on its face.
    {1, 5.5f, 6.0f, 3.4f, 3.2f, 2.7f, {-4.6f, 0.0f, 2.2f}, 90.0f, {4.25f, 0.0f, 0.37f}, 180.0f},
    {2, 7.5f, 8.5f, 4.6f, 4.2f, 3.4f, {6.0f, 0.0f, -2.6f}, -90.0f, {-6.1f, 0.0f, 2.9f}, 90.0f},
};

struct Kind {
    std::string_view word;
    void (*add)(Piece&, const Hall&, int);
};

void WallsA(Piece& piece, const Hall& hall, int grade) { AddWalls(piece, hall, 'A', grade); }
void WallsB(Piece& piece, const Hall& hall, int grade) { AddWalls(piece, hall, 'B', grade); }

constexpr std::array<Kind, 7> kGraded{{{"Brama", AddDoor},
                                       {"Podloga", AddFloor},
                                       {"ScianaA", WallsA},
                                       {"ScianaB", WallsB},
                                       {"Sufit", AddCeiling},
                                       {"Szafy", AddCabinets},
                                       {"Wentylacja", AddVentilation}}};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::shared_ptr<engine::Asset> Prefab(std::function<engine::GameObject*()> build) {
    return std::make_shared<engine::Prefab>(std::move(build));
}

}  // namespace

const Hall& HallOf(int building) { return kHalls[building == 2 ? 1 : 0]; }

mesh::EyeRing OverviewEyes(const Matrix4x4& place) {
    const Matrix4x4 into = glm::inverse(place);
    const Vector3 camera = Vector3(into * engine::Vector4(kOverviewCamera, 1.0f));
    const Vector3 axis = Vector3(into * engine::Vector4(kOverviewPivot, 1.0f));
    const Vector2 out(kOverviewCamera.x - kOverviewPivot.x, kOverviewCamera.z - kOverviewPivot.z);
    return {axis, glm::length(out), camera.y};
}

std::vector<std::string> PieceWords() {
    std::vector<std::string> words;
    for (const Kind& kind : kGraded)
        for (int grade = 1; grade <= 3; ++grade) words.push_back(std::string(kind.word) + std::to_string(grade));
    words.push_back("Detale1");
    words.push_back("Marker_poz");
    return words;
}

engine::GameObject* BuildPiece(std::string_view placedName) {
    if (placedName.size() < 4 || placedName[0] != 'W' || (placedName[1] != '1' && placedName[1] != '2') ||
        placedName[2] != '_')
        return nullptr;
    const Hall& hall = HallOf(placedName[1] - '0');
    const std::string_view word = placedName.substr(3);
    Piece piece{std::string(placedName)};
    // Pieces stand where they were modelled.
    piece.SeenFrom({OverviewEyes()});
    if (word == "Detale1") {
        AddDetails(piece, hall);
    } else if (word == "Marker_poz") {
        piece.Marker("Narzedzia_poz", hall.tools, hall.toolsYaw);
        piece.Marker("Wulkanizacja_poz", hall.tyres, hall.tyresYaw);
    } else {
        const Kind* found = nullptr;
        int grade = 0;
        for (const Kind& kind : kGraded)
            if (word.size() == kind.word.size() + 1 && word.substr(0, kind.word.size()) == kind.word) {
                found = &kind;
                grade = word.back() - '0';
            }
        if (found == nullptr || grade < 1 || grade > 3) return nullptr;
        found->add(piece, hall, grade);
    }
    return piece.Build();
}

engine::GameObject* BuildEquipment(std::string_view name) {
    if (name.size() < 2) return nullptr;
    const int tier = name.back() - '0';
    if (tier < 1 || tier > 3) return nullptr;
    const std::string_view line = name.substr(0, name.size() - 1);
    Piece piece{std::string(name)};
    // Each stands at its marker in either building.
    const bool tools = line == "Narzedzia";
    std::vector<mesh::EyeRing> rings;
    for (const Hall& hall : kHalls)
        rings.push_back(OverviewEyes(tools ? mesh::Placement(hall.tools, Vector3(0.0f, hall.toolsYaw, 0.0f))
                                           : mesh::Placement(hall.tyres, Vector3(0.0f, hall.tyresYaw, 0.0f))));
    piece.SeenFrom(std::move(rings));
    if (tools) {
        AddToolbox(piece, tier);
        engine::GameObject* model = piece.Build();
        FitToolbox(model, tier);
        return model;
    }
    if (line != "Wulkanizacja") return nullptr;
    AddTyreMachine(piece, tier);
    engine::GameObject* machine = piece.Build();
    FitTyreMachine(machine, tier);
    return machine;
}

namespace {

// The backdrop is drawn only while the workshop is hidden for a service. In
// the overview the walls cover it everywhere, yet drawn first (its middle is
// nearer the camera than theirs) it would be shaded under them on every
// pixel: on a software renderer that is a quarter of the frame.
class StudioBackdrop final : public engine::Behaviour {
    BH_COMPONENT(StudioBackdrop)

public:
    void LateUpdate() override {
        if (!mWorkshop) mWorkshop = engine::GameObject::Find("/Workshop");
        auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
        if (renderer != nullptr) renderer->SetEnabled(!mWorkshop || !mWorkshop->ActiveInHierarchy());
    }

private:
    engine::Ref<engine::GameObject> mWorkshop;
};

}  // namespace

namespace {

// One face of the studio, a grid of cells between its corners `o`, `o + u`,
// `o + u + v` and `o + v`, facing `inward`, each vertex coloured by `paint`
// at its place.
void StudioFace(MeshData& into, const Vector3& o, const Vector3& u, const Vector3& v, int cellsU, int cellsV,
                const Vector3& inward, const std::function<Color(const Vector3&)>& paint) {
    const auto first = static_cast<std::uint32_t>(into.positions.size());
    for (int i = 0; i <= cellsU; ++i)
        for (int j = 0; j <= cellsV; ++j) {
            const Vector3 p = o + u * (static_cast<float>(i) / cellsU) + v * (static_cast<float>(j) / cellsV);
            const std::uint32_t k = into.AddVertex(p);
            into.colors[k] = paint(p);
            into.normals[k] = inward;
        }
    const bool flip = glm::dot(glm::cross(u, v), inward) < 0.0f;
    const auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(i * (cellsV + 1) + j); };
    for (int i = 0; i < cellsU; ++i)
        for (int j = 0; j < cellsV; ++j) {
            if (flip)
                into.AddQuad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
            else
                into.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
        }
}

Color Mix(Color a, Color b, float t) {
    t = engine::math::Clamp01(t);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f);
}

}  // namespace

engine::GameObject* BuildStudio() {
    // The workshop's own corner, where the car stands while its service
    // runs: the bay's concrete lit from above with its yellow lines, walls
    // with the dark dado and the safety stripe, pilasters, strip lights
    // and the ceiling's panels. Unlit, its light painted into the vertices.
    constexpr float kHalf = 9.0f, kHeight = 5.4f;
    MeshData room;
    const Color concreteLit = Rgb(172, 172, 168), concrete = Rgb(128, 128, 125), concreteFar = Rgb(98, 98, 97);
    StudioFace(
        room, {-kHalf, -0.01f, -kHalf}, {0, 0, 2 * kHalf}, {2 * kHalf, 0, 0}, 18, 18, {0, 1, 0}, [&](const Vector3& p) {
            const float r = std::hypot(p.x, p.z * 0.75f);
            return r < 4.0f ? Mix(concreteLit, concrete, r / 4.0f) : Mix(concrete, concreteFar, (r - 4.0f) / 5.0f);
        });
    // Lines on the floor, a hair above it: the bay's yellow frame and the slab joints.
    const auto strip = [&](Vector3 from, Vector3 to, float width, Color color) {
        const Vector3 along = to - from;
        const Vector3 across = glm::normalize(glm::cross(Vector3(0, 1, 0), along)) * width;
        StudioFace(room, from - across * 0.5f + Vector3(0, 0.004f, 0), along, across, 1, 1, {0, 1, 0},
                   [color](const Vector3&) { return color; });
    };
    const Color yellow = Rgb(214, 172, 40), joint = Rgb(92, 92, 92);
    const float bx = 1.7f, bz = 3.3f;
    strip({-bx, 0, -bz}, {bx, 0, -bz}, 0.09f, yellow);
    strip({bx, 0, -bz}, {bx, 0, bz}, 0.09f, yellow);
    strip({bx, 0, bz}, {-bx, 0, bz}, 0.09f, yellow);
    strip({-bx, 0, bz}, {-bx, 0, -bz}, 0.09f, yellow);
    for (float c = -6.0f; c <= 6.0f; c += 3.0f) {
        strip({c, -0.002f, -kHalf}, {c, -0.002f, kHalf}, 0.025f, joint);
        strip({-kHalf, -0.002f, c}, {kHalf, -0.002f, c}, 0.025f, joint);
    }
    // The four walls.
    const Color dado = Rgb(84, 92, 104), wallLow = Rgb(178, 182, 188), wallHigh = Rgb(128, 132, 140);
    const Color stripe = Rgb(206, 164, 38), pilaster = Rgb(150, 154, 162), lamp = Rgb(255, 250, 232);
    for (int w = 0; w < 4; ++w) {
        const float yaw = static_cast<float>(w) * 90.0f * engine::math::kDeg2Rad;
        const Vector3 out(std::sin(yaw), 0.0f, std::cos(yaw));  // towards the wall
        const Vector3 side(out.z, 0.0f, -out.x);
        const Vector3 base = out * kHalf - side * kHalf;
        StudioFace(room, base, side * (2 * kHalf), {0, 1.1f, 0}, 6, 1, -out, [&](const Vector3&) { return dado; });
        StudioFace(room, base + Vector3(0, 1.1f, 0), side * (2 * kHalf), {0, 0.12f, 0}, 6, 1, -out,
                   [&](const Vector3&) { return stripe; });
        StudioFace(room, base + Vector3(0, 1.22f, 0), side * (2 * kHalf), {0, kHeight - 1.22f, 0}, 6, 4, -out,
                   [&](const Vector3& p) { return Mix(wallLow, wallHigh, (p.y - 1.22f) / (kHeight - 1.22f)); });
        // Pilasters and strip lights, a hand in front of the wall.
        for (float t = -6.0f; t <= 6.0f; t += 3.0f) {
            const Vector3 at = out * (kHalf - 0.05f) + side * t;
            StudioFace(room, at - side * 0.18f, side * 0.36f, {0, kHeight, 0}, 1, 2, -out,
                       [&](const Vector3& p) { return Mix(pilaster, Rgb(110, 114, 122), p.y / kHeight); });
            if (t < 6.0f) {
                const Vector3 light = out * (kHalf - 0.06f) + side * (t + 1.5f) + Vector3(0, 4.1f, 0);
                StudioFace(room, light - side * 0.8f, side * 1.6f, {0, 0.12f, 0}, 1, 1, -out,
                           [&](const Vector3&) { return lamp; });
            }
        }
    }
    // The ceiling with its light panels.
    StudioFace(room, {-kHalf, kHeight, -kHalf}, {2 * kHalf, 0, 0}, {0, 0, 2 * kHalf}, 6, 6, {0, -1, 0},
               [](const Vector3&) { return Rgb(62, 66, 74); });
    for (float x : {-3.0f, 3.0f})
        for (float z : {-4.0f, 0.0f, 4.0f})
            StudioFace(room, {x - 0.6f, kHeight - 0.02f, z - 1.0f}, {1.2f, 0, 0}, {0, 0, 2.0f}, 1, 1, {0, -1, 0},
                       [lamp](const Vector3&) { return lamp; });
    engine::GameObject* studio = engine::GameObject::Create("Studio");
    studio->AddComponent<engine::MeshFilter>(mesh::ToMesh(room, "Studio"));
    studio->AddComponent<engine::MeshRenderer>(MaterialOf(Finish::Glow));
    studio->AddComponent<StudioBackdrop>();
    return studio;
}

void RegisterWorkshop() {
    if (engine::Resources::Contains("Prefabs/Tools/Narzedzia1")) return;
    RegisterWrenchPlates();
    engine::Resources::Register(
        "RepairPositions", std::make_shared<engine::TextAsset>("RepairPositions", std::string(RepairPositionsText())));
    for (int building : {1, 2})
        for (const std::string& word : PieceWords()) {
            std::string name(1, 'W');
            name += std::to_string(building);
            name += '_';
            name += word;
            engine::Resources::RegisterFactory("workshops/w" + std::to_string(building) + "/" + Lower(name),
                                               [name] { return Prefab([name] { return BuildPiece(name); }); });
        }
    for (std::string_view line : {"Narzedzia", "Wulkanizacja"})
        for (int tier = 1; tier <= 3; ++tier) {
            const std::string name = std::string(line) + std::to_string(tier);
            engine::Resources::RegisterFactory("Prefabs/Tools/" + name,
                                               [name] { return Prefab([name] { return BuildEquipment(name); }); });
        }
}

}  // namespace content::workshop
