/*
 * Builds a small workshop car out of cubes, with parts, colliders and detach links, and puts
 * orders on it for tests. SetUp() resets and starts the game and creates an empty world; Build()
 * then fills the scene, and Prepare() gives the car an order, so the calls must come in that
 * sequence. Parts come from the tables here, while the links between them come from the game's
 * catalogue and are matched by object name. U(), Object() and ScreenOf() look up what was built.
 */
#include "tests/game/workshop/CarFixture.h"

#include "content/canvas/MainCanvas.h"
#include "engine/audio/Audio.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogues/CarData.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/PanelEndOrder.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/Door.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PoolManager.h"
#include "tests/support/CarView.h"
#include "tests/support/GameStart.h"
#include "tests/support/ObjectTap.h"

namespace bhtest {

using engine::GameObject;
using engine::Vector3;

namespace {

// One mesh is made on first use and shared by all pieces. It has corners but no triangles, which
// is enough for its bounds.
std::shared_ptr<engine::Mesh> Cube() {
    static const auto mesh = [] {
        auto m = std::make_shared<engine::Mesh>("Cube");
        // The three low bits of i choose the sign on x, y and z: i = 5 has bits 0 and 2 set and
        // gives (0.5, -0.5, 0.5).
        for (int i = 0; i < 8; ++i)
            m->vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
        m->RecalculateBounds();
        return m;
    }();
    return mesh;
}

std::shared_ptr<engine::Material> StateMaterial(const char* name, bool glass = false) {
    return std::make_shared<engine::Material>(engine::Shader::Find(glass ? "Transparent/Diffuse" : "Diffuse"), name);
}

// Each piece gets a material object of its own, so changing one piece's material leaves the others
// alone. The cube keeps its unit size; table sizes apply only to colliders.
GameObject* Piece(std::string name, engine::Transform* parent, Vector3 at, const char* material = "Metal_mat") {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<engine::MeshFilter>(Cube());
    go->AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Material>(engine::Shader::Find("Diffuse"), material));
    return go;
}

// The collider sits on a child object of its own, centred on the parent, so its name and tag can
// differ from those of the visible piece.
GameObject* Collision(std::string name, std::string tag, engine::Transform* parent, Vector3 size) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->SetTag(std::move(tag));
    go->AddComponent<engine::BoxCollider>(Vector3(0.0f), size);
    return go;
}

// The position is relative to the named group, and the size is that of the collider alone.
struct FixturePart {
    const char* name;
    const char* group;
    Vector3 at;
    Vector3 size;
    const char* collision;  // "Kolizja" or the word after "Kolizja_"
};

// A wheel group, the engine, the dashboard, a light and a door window; the
// chains are the catalogue's: disc under pads and shoes, shoes under the wheel.
const FixturePart kParts[] = {
    {"C1_K4_Kolo", "K4", {0.0f, 0.0f, 0.0f}, {0.25f, 0.65f, 0.65f}, "Kolo"},
    {"C1_K4_Szczeki", "K4", {-0.05f, 0.0f, 0.0f}, {0.1f, 0.4f, 0.4f}, "Kolizja"},
    {"C1_K4_KlocekA", "K4", {-0.08f, 0.1f, 0.15f}, {0.05f, 0.1f, 0.1f}, "Kolizja"},
    {"C1_K4_KlocekB", "K4", {-0.08f, -0.1f, 0.15f}, {0.05f, 0.1f, 0.1f}, "Kolizja"},
    {"C1_K4_Tarcza", "K4", {-0.12f, 0.0f, 0.0f}, {0.03f, 0.5f, 0.5f}, "Kolizja"},
    {"C1_K1_Kolo", "K1", {0.0f, 0.0f, 0.0f}, {0.25f, 0.65f, 0.65f}, "Kolo"},
    {"C1_S_Akumulator", "S", {0.3f, 0.0f, 0.2f}, {0.2f, 0.2f, 0.3f}, "Kolizja"},
    {"C1_S_Pokrywa", "S", {0.0f, 0.2f, 0.0f}, {0.4f, 0.05f, 0.4f}, "Kolizja"},
    {"C1_S_FiltrPowietrza", "S", {0.0f, 0.3f, 0.0f}, {0.2f, 0.1f, 0.2f}, "Kolizja"},
    {"C1_S_Kable", "S", {-0.3f, 0.2f, 0.0f}, {0.1f, 0.1f, 0.3f}, "Kolizja"},
    {"C1_W_Komputer", "W", {0.0f, 0.0f, 0.0f}, {0.2f, 0.1f, 0.2f}, "Kolizja"},
    {"C1_R_Swiatla1", "R", {0.5f, 0.0f, 0.0f}, {0.3f, 0.15f, 0.1f}, "Swiatla"},
};

struct FixtureGroup {
    const char* name;
    Vector3 at;
};
// Positions are relative to Body. A group that kParts names must be listed here, since BuildCar()
// finds the parent by that name.
const FixtureGroup kGroups[] = {
    {"N", {0.0f, 0.0f, 0.0f}},  {"D", {0.0f, 0.0f, 0.0f}},   {"P", {0.0f, 0.2f, 0.0f}},   {"S", {0.0f, 0.8f, -1.3f}},
    {"W", {0.0f, 0.9f, -0.4f}}, {"R", {0.0f, 0.8f, -1.85f}}, {"K4", {0.8f, 0.35f, 1.3f}}, {"K1", {0.8f, 0.35f, -1.3f}},
};

// Order matters: groups come first because everything hangs below them, then the shell and door,
// then the parts, and the links last, when all parts exist.
GameObject* BuildCar() {
    GameObject* root = GameObject::Create("Car_1");
    root->SetTag("Car");
    GameObject* body = GameObject::Create("Body", root->transform());
    for (const FixtureGroup& g : kGroups) {
        GameObject* group = GameObject::Create(g.name, body->transform());
        group->transform()->SetLocalPosition(g.at);
        // Only P, S, K4 and K1 end up with the "Group" tag. The names are wrapped in string_view
        // because comparing plain char pointers would compare addresses.
        if (std::string_view(g.name) != "N" && std::string_view(g.name) != "D" && std::string_view(g.name) != "R" &&
            std::string_view(g.name) != "W")
            group->SetTag("Group");
    }
    engine::Transform* groups = body->transform();
    // The shell, its paint, and the covers that open the engine, chassis and interior groups.
    GameObject* shell = Piece("N_Karoseria", groups->Find("N"), {0.0f, 0.9f, 0.0f}, "Karoseria_mat");
    Collision("Karoseria", "CollisionBody", shell->transform(), {1.4f, 0.8f, 3.6f});
    GameObject* bonnet = Piece("N_Maska", groups->Find("N"), {0.0f, 1.35f, -1.3f});
    Collision("Silnik", "CollisionGroup", bonnet->transform(), {1.2f, 0.1f, 0.8f});
    GameObject* floor = Piece("N_Podloga", groups->Find("N"), {0.0f, 0.25f, 0.0f});
    Collision("Podwozie", "CollisionGroup", floor->transform(), {1.2f, 0.1f, 3.0f});
    GameObject* cabin = Piece("N_Wnetrze", groups->Find("N"), {0.0f, 1.35f, 0.2f});
    Collision("Wnetrze", "CollisionGroup", cabin->transform(), {1.1f, 0.1f, 1.0f});
    // A door on the right with its window.
    GameObject* door = GameObject::Create("D1", groups->Find("D"));
    door->transform()->SetLocalPosition({0.75f, 0.8f, 0.0f});
    GameObject* panel = Piece("D_Drzwi1", door->transform(), {0.0f, 0.0f, 0.0f});
    Collision("Drzwi", "CollisionGroup", panel->transform(), {0.1f, 0.6f, 1.0f});
    // The hub is scenery, not a Unit: it has no collider and is handed to the car through
    // mConstructions.
    GameObject* hub = Piece("C_Piasta", groups->Find("K4"), {-0.15f, 0.0f, 0.0f});

    auto* car = root->AddComponent<game::Car>();
    std::vector<game::Unit*> units;
    // Makes one detachable part: the visible piece, a child named with "_Opona", the collider and
    // the Unit. Each part gets that child, not just the wheels, so every part has a second
    // material below it.
    const auto add = [&](const char* name, engine::Transform* parent, Vector3 at, Vector3 size, const char* word) {
        GameObject* part =
            Piece(name, parent, at,
                  std::string_view(name).find("Kolo") != std::string_view::npos ? "Chrom_mat" : "Metal_mat");
        GameObject* tyre = Piece(std::string(name) + "_Opona", part->transform(), {0.0f, 0.0f, 0.0f}, "Guma_mat");
        (void)tyre;
        const std::string_view w(word);
        // The word serves as the collider's name and also decides its tag: "Kolizja" gives
        // "Collision", while others such as "Kolo" or "Szyba" give "CollisionGroup".
        GameObject* hit =
            Collision(std::string(w), w == "Kolizja" ? "Collision" : "CollisionGroup", part->transform(), size);
        auto* unit = part->AddComponent<game::Unit>();
        unit->mCollision = hit;
        unit->mBasePosition = at;
        car->mUnits.emplace_back(unit);
        units.push_back(unit);
    };
    for (const FixturePart& p : kParts) add(p.name, groups->Find(p.group), p.at, p.size, p.collision);
    // The window hangs on the door, not on a group, so it can't be a row in kParts.
    add("C1_O_Szyba1", door->transform(), {0.02f, 0.35f, 0.0f}, {0.05f, 0.3f, 0.8f}, "Szyba");

    // Detach links as the catalogue gives them, for the parts this car has.
    const CarData* model = CarData::Get(CarState::Car_1);
    // Parts unknown to the catalogue get no links, and links to parts this small car lacks are
    // dropped, so mChilds holds only units that exist here.
    for (game::Unit* unit : units) {
        const UnitData* data = model->GetUnit(unit->gameObject()->Name());
        if (data == nullptr) continue;
        for (const std::string& name : data->mDetached)
            for (game::Unit* other : units)
                if (other->gameObject()->Name() == name) unit->mChilds.emplace_back(other);
    }
    // Mirrors each link: if the wheel lists the shoes in mChilds, the shoes list the wheel in
    // mParents. Filling one list from the other keeps the two in step.
    for (game::Unit* unit : units)
        for (game::Unit* child : unit->mChilds) child->mParents.emplace_back(unit);
    car->mConstructions.emplace_back(hub);
    // These five pieces can't be detached as units; of them only the shell is also listed in
    // mMaterialsNeutral.
    car->mNeutrals = {shell, bonnet, floor, cabin, panel};
    car->mMaterialsNeutral.emplace_back(shell);
    door->AddComponent<game::Door>();
    return root;
}

}  // namespace

// BeforeState() runs between the reset and the start, so a test can prepare state that the reset
// would otherwise wipe.
void CarFixture::SetUp() {
    bh::testing::ResetGame();
    BeforeState();
    bh::testing::StartState();
    using game::Content;
    // Each state has a material with its own name, so tests can tell them apart. Missing and
    // Detached have no glass variant.
    Content::mMaterialSelected = StateMaterial("Selected");
    Content::mMaterialSelectedGlass = StateMaterial("SelectedGlass", true);
    Content::mMaterialDetachAttach = StateMaterial("DetachAttach");
    Content::mMaterialDetachAttachGlass = StateMaterial("DetachAttachGlass", true);
    Content::mMaterialNeedDetach = StateMaterial("NeedDetach");
    Content::mMaterialNeedDetachGlass = StateMaterial("NeedDetachGlass", true);
    Content::mMaterialMissing = StateMaterial("Missing");
    Content::mMaterialDetached = StateMaterial("Detached");
    mWorld = std::make_unique<engine::World>();
}

// The world goes first, so its objects are destroyed before the game state is reset.
void CarFixture::TearDown() {
    mWorld.reset();
    bh::testing::ResetGame();
}

// Without a canvas mCanvas is left as it was. One frame is stepped before returning, so the scene
// has already run once when the test goes on.
void CarFixture::Build(bool canvas) {
    mWorld->BuildScene("Main", [&](engine::Scene& scene) {
        if (canvas) mCanvas = content::BuildMainCanvas(scene);
        BuildCarViewArea({4.0f, 2.5f, -3.0f});
        mCar = BuildCar()->GetComponent<game::Car>();
    });
    mWorld->Step(1.0f / 60.0f);
}

// The names must be in the Car_1 catalogue, as the lookup result goes straight into the entry. An
// empty list gives an order with no units, which Prepare() allows for.
std::unique_ptr<game::Order> CarFixture::MakeOrder(const std::vector<std::pair<std::string, int>>& parts) const {
    auto order = std::make_unique<game::Order>();
    order->mType = game::OrderState::Client;
    order->mCar = CarState::Car_1;
    order->mCarData = CarData::Get(CarState::Car_1);
    order->mColor = engine::Color::FromBytes(200, 30, 30, 255);
    for (const auto& [name, condition] : parts) {
        // The reference is used only within this round, because the next emplace_back may move the
        // entries.
        game::OrderUnit& entry = order->mUnits.emplace_back(order->mCarData->GetUnit(name));
        entry.mStatus = condition;
        entry.mStatusType = game::Unit::GetStatusType(condition);
        entry.mStatusBaseType = entry.mStatusType;
    }
    return order;
}

// Needs Build() first, as it uses mCar. With start false the order is set but not started. The car
// owns the order, so the returned pointer is good only while the car keeps it.
game::Order* CarFixture::Prepare(const std::vector<std::pair<std::string, int>>& parts, bool start) {
    game::Player::mCar = mCar;
    mCar->SetOrder(MakeOrder(parts));
    if (start) mCar->StartOrder();
    // An order with no damaged part is finished at once and its summary
    // holds the car; these tests drive the car itself, so it goes away.
    if (game::PanelEndOrder* summary = game::Interface::mPanelEndOrder; summary && summary->IsActiveAndEnabled()) {
        summary->HideSilent();
        mCar->SetEnabled(true);
    }
    mWorld->Step(1.0f / 60.0f);
    return mCar->mOrder.get();
}

// Skips empty entries in mUnits and returns null if no part has exactly this name.
game::Unit* CarFixture::U(std::string_view name) const {
    for (game::Unit* unit : mCar->mUnits)
        if (unit != nullptr && unit->gameObject()->Name() == name) return unit;
    return nullptr;
}

// The path starts below the car's root, for example "Body/K4/C1_K4_Kolo"; an unknown path gives
// null.
GameObject* CarFixture::Object(std::string_view path) const {
    engine::Transform* t = mCar->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
}

// An object off screen marks the test as failed but still returns (0, 0), so the test runs on
// instead of reading an empty optional. EXPECT is needed because ASSERT can't be used in a
// function that returns a value.
engine::Vector2 CarFixture::ScreenOf(const GameObject* object) const {
    const auto point = ObjectScreenPoint(object);
    EXPECT_TRUE(point.has_value()) << object->Name() << " is not on screen";
    return point.value_or(engine::Vector2(0.0f));
}

}  // namespace bhtest
