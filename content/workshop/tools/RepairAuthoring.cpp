/*
 * Builds every car's bench parts in a throwaway world, fits each one into a common frame and turns
 * the resulting transforms into text. MakeRepairPositions drives it: InitUnits fills the child
 * "Parts", the copies are sorted and renumbered, FitOnBench sets their transforms, and one world
 * step then starts RepairSaver. The saver writes whatever the children hold at that moment, so
 * sorting and fitting have to be finished first. The result is read back from the saved file
 * rather than passed along in memory.
 */
#include "content/workshop/tools/RepairAuthoring.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <tuple>
#include <vector>

#include "content/cars/CarModels.h"
#include "content/workshop/Workshop.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/workshop/UnitRepair.h"

namespace game {

// Every car model's bench parts, Car_1 to Car_7.
void UnitRepair::SetGroups() {
    // Counting through int relies on the seven enum values being consecutive.
    for (int car = static_cast<int>(CarState::Car_1); car <= static_cast<int>(CarState::Car_7); ++car)
        InitUnits(static_cast<CarState>(car));
}

// May be called again for the same or another car: the holder is looked up once and kept in
// mParts, and without a holder nothing is loaded.
void UnitRepair::InitUnits(CarState car) {
    if (!mParts) mParts = transform()->Find("Parts");
    if (!mParts) return;
    const std::string folder = "Parts/" + std::string(ToString(car));
    // These words match anywhere in a model's name, so "C1_W_a" is left out because it contains
    // "_W_".
    static constexpr std::array<std::string_view, 8> kNotOnTheBench = {"_C_",   "_N_",   "_W_",   "_D_",
                                                                       "Szyba", "Pasek", "Rolki", "Kolo"};
    for (const auto& model : engine::Resources::LoadAll<engine::Prefab>(folder)) {
        const std::string& name = model->Name();
        // A name already under the holder is skipped, which keeps repeated calls from adding a
        // part twice.
        if (mParts->Find(name) != nullptr) continue;
        if (std::any_of(kNotOnTheBench.begin(), kNotOnTheBench.end(),
                        [&](std::string_view word) { return name.find(word) != std::string::npos; }))
            continue;
        engine::GameObject* copy = engine::Instantiate(model, mParts.Get());
        if (copy == nullptr) continue;
        copy->SetName(name);
        copy->transform()->SetLocalPosition(engine::Vector3(0.0f));
        // Only direct children are looked at. Those named as collision shapes get a mesh collider
        // unless they already carry one; ShownBounds leaves the same name out of the visible size.
        for (engine::Transform* child : copy->transform()->Children()) {
            engine::GameObject* go = child->gameObject();
            if (go->Name().find("Kolizja") == std::string::npos || go->GetComponent<engine::Collider>() != nullptr)
                continue;
            go->AddComponent<engine::MeshCollider>();
        }
        copy->SetActive(false);
        engine::Log::Info("Added " + name + " to unit repair ");
    }
}

}  // namespace game

namespace content::workshop {

namespace {

using engine::Vector3;

// With no precision given, to_chars writes the shortest text that reads back as the same float, so
// 0.5 stays "0.5" and 0.00004 becomes "0". A number too long for the buffer also comes out as "0".
std::string Number(float v) {
    float rounded = std::round(v * 10000.0f) / 10000.0f;
    if (rounded == 0.0f) rounded = 0.0f;  // no "-0"
    char buffer[32];
    // to_chars writes "." whatever the locale says.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The bounds of what a part model shows, in its root's space.
engine::Bounds ShownBounds(const engine::GameObject* part) {
    // The box starts inside out, so the first corner replaces both ends. If no mesh contributes,
    // lo stays above hi and the default bounds are returned.
    Vector3 lo(1e9f), hi(-1e9f);
    for (const auto* filter : part->GetComponentsInChildren<engine::MeshFilter>(true)) {
        if (filter->gameObject()->Name().find("Kolizja") != std::string::npos || !filter->SharedMesh()) continue;
        const engine::Bounds b = filter->SharedMesh()->GetBounds();
        // Into the root's space, whatever lies between.
        const engine::Matrix4x4 m = part->transform()->WorldToLocalMatrix() * filter->transform()->LocalToWorldMatrix();
        // All eight corners are transformed because a rotation can make any of them the outermost.
        // The bits of i pick the signs: i = 5 gives +x, -y, +z.
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner =
                b.center + b.extents * Vector3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
            const Vector3 p = Vector3(m * engine::Vector4(corner, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    if (lo.x > hi.x) return {};
    engine::Bounds out;
    out.center = (lo + hi) * 0.5f;
    out.extents = (hi - lo) * 0.5f;
    return out;
}

// Negative zero compares equal to zero, so -0.00003 gives a plain 0 here.
float Round4(float v) {
    const float r = std::round(v * 10000.0f) / 10000.0f;
    return r == 0.0f ? 0.0f : r;
}

// The frame the bench's camera shows whole in the middle of the screen, clear
// of the side bars: across the bench, front to back, upright. Metres.
constexpr Vector3 kFrame(0.66f, 0.28f, 0.38f);

}  // namespace

// Entries follow the order of the children, which is why they are renumbered beforehand. Without a
// "Parts" child the file is still written, but empty.
void RepairSaver::Start() {
    engine::Transform* parts = transform()->Find("Parts");
    std::string data;
    if (parts != nullptr)
        for (engine::Transform* child : parts->Children())
            Save(data, child->Name(), child->LocalPosition(), child->LocalEulerAngles(), child->LocalScale());
    const auto path = engine::Files::PersistentDataPath() / std::string(kFile);
    if (!engine::Files::WriteAll(path, data)) engine::Log::Warning("RepairSaver: couldn't write " + path.string());
}

void RepairSaver::Save(std::string& data, std::string_view name, Vector3 pos, Vector3 rot, Vector3 scale) {
    data.append(name);
    for (const Vector3* v : {&pos, &rot, &scale}) {
        data += ':';
        data += Number(v->x) + "," + Number(v->y) + "," + Number(v->z);
    }
    data += "|\n";
}

// Works in three steps: pick a quarter-turn rotation from the order of the box's sides, scale the
// turned box to the frame, then shift it so that its middle lies over the holder and its underside
// just above the top.
void FitOnBench(engine::GameObject* part) {
    const engine::Bounds b = ShownBounds(part);
    const Vector3 size = b.Size();
    // Which model axis goes across (x), which upright (y), which front to back.
    std::array<int, 3> axes{0, 1, 2};
    // Longest side first: a size of (0.2, 0.9, 0.4) gives axes 1, 2, 0, so y goes across and x
    // upright, which selects the 90 degree turn about z.
    std::sort(axes.begin(), axes.end(), [&](int a, int c) { return size[a] > size[c]; });
    const int across = axes[0], deep = axes[1], upright = axes[2];
    Vector3 euler(0.0f);
    if (across == 1 && upright == 0)
        euler = Vector3(0.0f, 0.0f, 90.0f);  // tall: laid down sideways
    else if (across == 1)
        euler = Vector3(90.0f, 0.0f, 90.0f);
    else if (across == 2 && upright == 1)
        euler = Vector3(0.0f, 90.0f, 0.0f);
    else if (across == 2)
        euler = Vector3(0.0f, 90.0f, 90.0f);
    else if (upright == 2)
        euler = Vector3(90.0f, 0.0f, 0.0f);
    (void)deep;
    const engine::Quaternion turn = engine::math::Euler(euler);
    // The turned box's size along the bench's axes.
    Vector3 turned(0.0f);
    // Each side is turned as a vector of its own and the absolute results are added, since a turn
    // may flip signs. The size (0.2, 0.9, 0.4) turned about z becomes (0.9, 0.2, 0.4).
    for (int i = 0; i < 3; ++i) {
        Vector3 axis(0.0f);
        axis[i] = size[i];
        turned += glm::abs(turn * axis);
    }
    // The tightest axis decides: 0.66 / 0.9 = 0.733, 0.28 / 0.2 = 1.4 and 0.38 / 0.4 = 0.95 give
    // 0.7333. Sides of almost no length are skipped to avoid dividing by zero.
    float scale = 1e9f;
    for (int i = 0; i < 3; ++i)
        if (turned[i] > 1e-5f) scale = std::min(scale, kFrame[i] / turned[i]);
    // Rounded before the position is worked out, so the position matches the scale that is stored.
    // A part without any size keeps 1e9 and ends at the upper limit, 20.
    scale = Round4(std::clamp(scale, 0.05f, 20.0f));
    // Centred on the holder, resting on the top.
    const Vector3 centre = turn * (b.center * scale);
    // Half the scaled height minus the centre's height puts the underside at 0, and 0.002 lifts it
    // clear. With height 0.2, scale 0.7333 and a centre at 0, y is 0.0753.
    const Vector3 position(Round4(-centre.x), Round4(turned.y * scale * 0.5f - centre.y + 0.002f), Round4(-centre.z));
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalRotation(turn);
    part->transform()->SetLocalScale(Vector3(scale));
}

std::string MakeRepairPositions() {
    content::cars::RegisterCars();
    RegisterWorkshop();
    engine::World world;
    engine::GameObject* bench = nullptr;
    world.BuildScene("RepairPositions", [&](engine::Scene&) { bench = BuildRepairBench(); });
    auto* repair = bench != nullptr ? bench->GetComponent<game::UnitRepair>() : nullptr;
    // An empty string stands for failure; the tool reports it and exits with 1.
    if (repair == nullptr) return {};
    repair->SetGroups();
    engine::Transform* parts = bench->transform()->Find("Parts");
    // One car after another; inside a car a key's own entry before any name that contains it.
    std::vector<engine::Transform*> order(parts->Children().begin(), parts->Children().end());
    // (Names begin with the car: "C1_".)
    std::stable_sort(order.begin(), order.end(), [](const engine::Transform* a, const engine::Transform* b) {
        // Compares the car's character, then the length, then the text: "C1_ab" comes before
        // "C1_abc", and both before "C2_a". A name contained in another is shorter, so it comes
        // first within its car.
        const std::string &x = a->Name(), &y = b->Name();
        const auto key = [](const std::string& n) { return std::make_tuple(n.size() > 1 ? n[1] : '\0', n.size(), n); };
        return key(x) < key(y);
    });
    // The loop runs over a copied list because setting sibling indices reorders the children
    // themselves.
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->SetSiblingIndex(static_cast<int>(i));
        FitOnBench(order[i]->gameObject());
    }
    bench->AddComponent<RepairSaver>();
    world.Step(1.0f / 60.0f);
    return engine::Files::ReadAll(engine::Files::PersistentDataPath() / std::string(RepairSaver::kFile))
        .value_or(std::string());
}

}  // namespace content::workshop
