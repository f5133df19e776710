/*
 * Turns names into workshop models and registers them to be built on demand. RegisterWorkshop runs
 * through PieceWords for both buildings and through the equipment names, leaving a factory for
 * each; the captured name later reaches BuildPiece or BuildEquipment. These read the kind and its
 * grade or tier back out of the name, tell the Piece where it is seen from and hand it to the
 * matching builder. The name is the only link between registering and building, so the words and
 * the parsing must change together. BuildStudio stands apart and makes its backdrop directly.
 */
#include "content/workshop/Workshop.h"

#include <array>
#include <cctype>
#include <cmath>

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

// One graded kind: its word without the grade digit, and the builder that receives the digit as a
// number.
struct Kind {
    std::string_view word;
    void (*add)(Piece&, const Hall&, int);
};

// AddWalls also takes a side, so these two wrappers give it the signature the table needs.
void WallsA(Piece& piece, const Hall& hall, int grade) { AddWalls(piece, hall, 'A', grade); }
void WallsB(Piece& piece, const Hall& hall, int grade) { AddWalls(piece, hall, 'B', grade); }

// Both PieceWords and BuildPiece read this table, so a kind added here is listed and buildable at
// once. Seven kinds in three grades and the two ungraded words make 23 pieces per building.
constexpr std::array<Kind, 7> kGraded{{{"Brama", AddDoor},
                                       {"Podloga", AddFloor},
                                       {"ScianaA", WallsA},
                                       {"ScianaB", WallsB},
                                       {"Sufit", AddCeiling},
                                       {"Szafy", AddCabinets},
                                       {"Wentylacja", AddVentilation}}};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::shared_ptr<engine::Asset> Prefab(std::function<engine::GameObject*()> build) {
    return std::make_shared<engine::Prefab>(std::move(build));
}

}  // namespace

// Every number other than 2 gives the first hall, so callers that must reject a building check it
// beforehand.
const Hall& HallOf(int building) { return kHalls[building == 2 ? 1 : 0]; }

// The camera and pivot are brought into the model's frame by the inverse of its placement. The
// radius is taken from the untransformed x and z offsets, about 4.32 m for (-3.2, -2.9), so it
// holds only for placements that turn about the vertical axis and do not scale.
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

// "W2_Sufit3" picks the second hall, leaves the word "Sufit3", and ends in AddCeiling with grade
// 3. The size test comes first, so the prefix characters can be read without running past a short
// name.
engine::GameObject* BuildPiece(std::string_view placedName) {
    if (placedName.size() < 4 || placedName[0] != 'W' || (placedName[1] != '1' && placedName[1] != '2') ||
        placedName[2] != '_')
        return nullptr;
    const Hall& hall = HallOf(placedName[1] - '0');
    const std::string_view word = placedName.substr(3);
    Piece piece{std::string(placedName)};
    // Pieces stand where they were modelled.
    piece.SeenFrom({OverviewEyes()});
    // The two ungraded words are matched whole before the table is searched; "Detale1" ends in a
    // digit but has no grade.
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
        // The last character was not checked in the loop: "BramaX" finds its kind but its grade
        // falls outside 1 to 3, and it is refused here.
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
    // The name does not say which building the model will stand in, so it gets one eye ring per
    // hall, each worked out from that hall's marker position and yaw.
    std::vector<mesh::EyeRing> rings;
    for (const Hall& hall : kHalls)
        rings.push_back(OverviewEyes(tools ? mesh::Placement(hall.tools, Vector3(0.0f, hall.toolsYaw, 0.0f))
                                           : mesh::Placement(hall.tyres, Vector3(0.0f, hall.tyresYaw, 0.0f))));
    piece.SeenFrom(std::move(rings));
    if (tools) {
        AddToolbox(piece, tier);
        engine::GameObject* model = piece.Build();
        // Fitting works on the finished object tree, so it has to follow Build.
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
        // The lookup repeats each frame until the workshop is found, and the reference is then
        // kept. While there is none, the backdrop is drawn.
        if (!mWorkshop) mWorkshop = engine::GameObject::Find("/Workshop");
        auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
        if (renderer != nullptr) renderer->SetEnabled(!mWorkshop || !mWorkshop->ActiveInHierarchy());
    }

private:
    engine::Ref<engine::GameObject> mWorkshop;
};

}  // namespace

engine::GameObject* BuildStudio() {
    // A cyclorama: a floor that curves up into a wall and a dome, seen from inside.
    const std::vector<Vector2> profile = {{0.0f, -0.03f}, {10.0f, -0.03f}, {14.0f, 0.2f},  {16.5f, 1.5f},
                                          {18.0f, 4.0f},  {18.5f, 8.0f},   {17.0f, 13.0f}, {12.0f, 17.0f},
                                          {6.0f, 19.0f},  {0.0f, 19.5f}};
    MeshData dome = mesh::Lathe(profile, {.segments = 40, .creaseDegrees = 80.0f});
    // The viewer stands inside the dome, so the faces are turned to show their fronts inwards.
    mesh::FlipFaces(dome);
    for (std::size_t i = 0; i < dome.positions.size(); ++i) {
        const float y = dome.positions[i].y;
        const float t = engine::math::Clamp01(y / 19.5f);
        const Color floor = Rgb(112, 114, 118), horizon = Rgb(176, 182, 190), top = Rgb(58, 66, 80);
        Color c = y < 1.5f ? floor : y < 6.0f ? horizon : top;
        if (y >= 1.5f && y < 6.0f) {
            // Runs from 0 at 1.5 m to 1 at 6 m, so the colours meet at both band edges. At 4 m it
            // is 0.56, which takes red from 112 to about 148.
            const float k = (y - 1.5f) / 4.5f;
            c = Color(floor.r + (horizon.r - floor.r) * k, floor.g + (horizon.g - floor.g) * k,
                      floor.b + (horizon.b - floor.b) * k, 1.0f);
        } else if (y >= 6.0f) {
            // The same blend for the upper band, in fractions of the 19.5 m height: at 13 m it is
            // about 0.52, roughly halfway from horizon to top.
            const float k = (t - 6.0f / 19.5f) / (1.0f - 6.0f / 19.5f);
            c = Color(horizon.r + (top.r - horizon.r) * k, horizon.g + (top.g - horizon.g) * k,
                      horizon.b + (top.b - horizon.b) * k, 1.0f);
        } else {
            // The floor lightens under the car.
            const float r =
                std::sqrt(dome.positions[i].x * dome.positions[i].x + dome.positions[i].z * dome.positions[i].z);
            // Adds 0.25 to each channel at the centre and nothing from 14 m outwards, so the floor
            // joins the wall's blend without a step.
            const float k = engine::math::Clamp01(1.0f - r / 14.0f) * 0.25f;
            c = Color(floor.r + k, floor.g + k, floor.b + k, 1.0f);
        }
        dome.colors[i] = c;
    }
    engine::GameObject* studio = engine::GameObject::Create("Studio");
    studio->AddComponent<engine::MeshFilter>(mesh::ToMesh(dome, "Studio"));
    studio->AddComponent<engine::MeshRenderer>(MaterialOf(Finish::Glow));
    studio->AddComponent<StudioBackdrop>();
    return studio;
}

void RegisterWorkshop() {
    // This key is registered by the last loop below, so finding it means an earlier call has
    // already run and there is nothing to repeat.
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
            // Only the key is lowered, as in "workshops/w2/w2_sufit3". The captured name keeps its
            // capitals, because BuildPiece compares them exactly. Both lambdas copy the name,
            // since they run after this loop's string is gone.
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
