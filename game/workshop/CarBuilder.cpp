/*
 * Turns a tree of named marker objects into a complete car tree, with the marker names deciding
 * what is loaded, how it is named and which of the car's lists it joins. Build walks the group
 * markers and hands them to BuildParts, or to BuildDoor, which adds one level and then calls
 * BuildParts itself. There ParseName splits a marker name, a part model is copied and posed, and
 * Classify sorts the copy into the Car's lists. LinkUnits has to run last, because it searches the
 * finished part list by final object names.
 */
#include "game/workshop/CarBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/workshop/Car.h"
#include "game/workshop/Door.h"
#include "game/workshop/Unit.h"

namespace game {

namespace {

using engine::Contains;

// These are the three tags CollisionTag can return. A tag added there is needed here too, or
// Classify could list such a collision object for painting.
bool IsCollision(const engine::GameObject& go) {
    const std::string& tag = go.Tag();
    return tag == "Collision" || tag == "CollisionGroup" || tag == "CollisionBody";
}

// Keeps a build in a live world from waking half a tree.
class BuildScope {
public:
    // The world may be null, in which case both calls are skipped. The destructor ends the build
    // on every way out of the scope, including an early return.
    explicit BuildScope(engine::World* world) : mWorld(world) {
        if (mWorld != nullptr) mWorld->BeginBuild();
    }
    ~BuildScope() {
        if (mWorld != nullptr) mWorld->EndBuild();
    }
    // A copy would call EndBuild a second time for one BeginBuild.
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    engine::World* mWorld;
};

}  // namespace

// "_X" is looked for before "_Y", so "A_Y1_X2" gives "A_Y1" for both fields. With "_Y" the two
// letters are dropped and the rest becomes a suffix: "S_Fotel_Y2:7" gives the name "S_Fotel2" and
// the key "S_Fotel", so several placements can share one part model.
CarBuilder::Placement CarBuilder::ParseName(std::string_view markerName) {
    std::string_view name = markerName.substr(0, markerName.find(':'));
    if (const auto x = name.find("_X"); x != std::string_view::npos)
        return {std::string(name.substr(0, x)), std::string(name.substr(0, x))};
    if (const auto y = name.find("_Y"); y != std::string_view::npos) {
        const std::string key(name.substr(0, y));
        return {key + std::string(name.substr(y + 2)), key};
    }
    return {std::string(name), std::string(name)};
}

std::string CarBuilder::NumberInGroup(const std::string& name, std::string_view parentName) {
    // Only a wheel group ("K" and its number) numbers its parts; a "K_" in a
    // name under any other parent would otherwise take a letter that is no number.
    const bool wheelGroup =
        parentName.size() >= 2 && parentName[0] == 'K' && parentName[1] >= '0' && parentName[1] <= '9';
    if (!wheelGroup || !Contains(name, "K_")) return name;
    // The number goes in before the last underscore, not right after the "K": under "K1",
    // "C1_K_Kolo_A" becomes "C1_K_Kolo1_A". One digit is taken, so "K12" also gives 1.
    const auto last = name.rfind('_');
    return name.substr(0, last) + parentName[1] + name.substr(last);
}

// "Karoseria" may stand anywhere in the name and wins, while "Kolizja" must be the whole name.
// Everything else counts as a group's collision.
std::string CarBuilder::CollisionTag(std::string_view name) {
    if (Contains(name, "Karoseria")) return "CollisionBody";
    if (name == "Kolizja") return "Collision";
    return "CollisionGroup";
}

// Names are compared exactly and the first match wins, so a second part with the same name can't
// be reached here. Null handles are skipped.
Unit* CarBuilder::GetUnit(const std::vector<engine::Ref<Unit>>& units, std::string_view name) {
    for (const auto& ref : units)
        if (Unit* u = ref.Get(); u != nullptr && u->gameObject()->Name() == name) return u;
    return nullptr;
}

engine::GameObject* CarBuilder::Build() {
    using engine::GameObject;
    if (CarData::mList.empty()) CarData::Init();
    GameObject* self = gameObject();
    const std::string& model = self->Name();
    engine::World* world = self->GetWorld();
    const BuildScope scope(world);

    // An earlier build is replaced; the markers themselves stay, and so does
    // anything they hang under.
    if (world != nullptr) {
        // The matches are collected first and destroyed after the walk, so the world's objects
        // don't change while they are visited. This must come before the new root is created,
        // since the root bears the same name and would be caught too.
        std::vector<engine::Ref<GameObject>> earlier;
        world->ForEachObject(
            [&](GameObject& go) {
                if (go.Name() == model && &go != self && !self->transform()->IsChildOf(go.transform()) &&
                    !go.transform()->IsChildOf(self->transform()))
                    earlier.emplace_back(&go);
            },
            true);
        // A nested one may have gone with its parent already; its handle reads null then.
        for (const auto& go : earlier) engine::DestroyImmediate(go.Get());
    }

    GameObject* root = GameObject::Create(model);
    if (root == nullptr) return nullptr;
    root->SetTag("Car");
    GameObject* body = GameObject::Create("Body", root->transform());
    Car* car = root->AddComponent<Car>();
    mCar = root;
    mBody = body;

    engine::Vector3 offset(0.0f);
    std::vector<GameObject*> groups;
    for (engine::Transform* t : self->transform()->Children()) {
        const GameObject& marker = *t->gameObject();
        const std::string& name = marker.Name();
        // The first character is cut off below, so a name needs at least two: "_K1" makes the
        // group "K1", the form NumberInGroup recognises as a wheel group.
        if (name.size() < 2) {
            engine::Log::Info("Car builder: a group marker without a name in " + model);
            continue;
        }
        if (name == "_N") offset = t->LocalPosition();
        GameObject* group = GameObject::Create(name.substr(1), body->transform());
        // The group takes over the marker's position alone. A rotation or scale on a group marker
        // doesn't reach the parts.
        group->transform()->SetLocalPosition(t->LocalPosition());
        groups.push_back(group);
        if (name == "_D")
            BuildDoor(*car, marker, *group);
        else
            BuildParts(*car, marker, *group);
        if (name == "_P" || name == "_S") group->SetActive(false);
        if (name == "_P" || name == "_S" || Contains(name, "_K")) group->SetTag("Group");
    }
    // Body's origin at the shell, the groups where they were in the world.
    body->transform()->SetLocalPosition(body->transform()->LocalPosition() + offset);
    // The two shifts cancel out: with "_N" at height 0.5 and "K1" at 0.2, Body rises by 0.5 and
    // "K1" drops to -0.3, which is 0.2 again. It waits until after the loop because "_N" may come
    // after other groups.
    for (GameObject* g : groups) g->transform()->SetLocalPosition(g->transform()->LocalPosition() - offset);

    // A link may lead to a part in a later group, so all groups must be built by now.
    LinkUnits(*car);
    // The fields only serve the build.
    mCar = nullptr;
    mBody = nullptr;
    return root;
}

void CarBuilder::BuildDoor(Car& car, const engine::GameObject& marker, engine::GameObject& doors) {
    for (engine::Transform* t : marker.transform()->Children()) {
        const engine::GameObject& doorMarker = *t->gameObject();
        if (doorMarker.Name().empty()) {
            engine::Log::Info("Car builder: a door marker without a name");
            continue;
        }
        engine::GameObject* door = engine::GameObject::Create(doorMarker.Name(), doors.transform());
        door->transform()->SetLocalPosition(t->LocalPosition());
        BuildParts(car, doorMarker, *door);
        door->AddComponent<Door>();
    }
}

void CarBuilder::BuildParts(Car& car, const engine::GameObject& marker, engine::GameObject& parent) {
    const std::string& model = gameObject()->Name();
    for (engine::Transform* t : marker.transform()->Children()) {
        const Placement placement = ParseName(t->gameObject()->Name());
        if (placement.modelKey.empty()) {
            engine::Log::Info("Car builder: a placement marker without a name under " + marker.Name());
            continue;
        }
        // A model that can't be loaded costs this one placement, and the loop goes on with the
        // next marker.
        auto prefab = engine::Resources::Load<engine::Prefab>("Parts/" + model + "/" + placement.modelKey);
        if (!prefab || prefab->Root() == nullptr) {
            engine::Log::Info("Car builder: no part model " + placement.modelKey);
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(prefab, parent.transform());
        if (copy == nullptr) continue;
        // The pose must be set before Classify, which stores it as the part's base pose.
        copy->transform()->SetLocalPosition(t->LocalPosition());
        copy->transform()->SetLocalRotation(t->LocalRotation());
        copy->transform()->SetLocalScale(t->LocalScale());
        copy->SetName(NumberInGroup(placement.name, parent.Name()));
        // Classify gets the name without the wheel number. In "C1_K1_Kolo" there is no "K_" left
        // to find, so the wheel part would get no Unit.
        Classify(car, *copy, placement.name);
    }
}

// Looks at direct children only. With several collision children all are prepared, but just the
// last is returned and ends up in the Unit's mCollision.
engine::GameObject* CarBuilder::PrepareCollisions(engine::GameObject& copy) {
    engine::GameObject* last = nullptr;
    for (engine::Transform* t : copy.transform()->Children()) {
        engine::GameObject& child = *t->gameObject();
        if (!Contains(child.Name(), "Kolizja")) continue;
        std::string name = child.Name();
        // "Kolizja_Karoseria" becomes "Karoseria" and is tagged "CollisionBody". A bare "Kolizja"
        // has no underscore and keeps its name.
        if (const auto at = name.find("Kolizja_"); at != std::string::npos) name.erase(at, 8);
        child.SetName(name);
        child.SetTag(CollisionTag(name));
        auto* collider = child.GetComponent<engine::MeshCollider>();
        if (collider == nullptr) collider = child.AddComponent<engine::MeshCollider>();
        if (auto* filter = child.GetComponent<engine::MeshFilter>()) collider->SetSharedMesh(filter->SharedMesh());
        // The shape still serves the collider but is no longer drawn.
        if (auto* renderer = child.GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
        last = &child;
    }
    return last;
}

// The tests run in order and match anywhere in the name, so "D_K_Klamka" is a part and not a
// neutral piece. A name that fits no test stays in the tree without joining a list.
void CarBuilder::Classify(Car& car, engine::GameObject& copy, const std::string& placementName) {
    engine::GameObject* collision = PrepareCollisions(copy);
    const bool part = Contains(placementName, "K_") || Contains(placementName, "S_") || Contains(placementName, "P_") ||
                      Contains(placementName, "O_") || Contains(placementName, "R_") || Contains(placementName, "W_");
    if (part) {
        // The car's views read every part's collision tag and switch its collider.
        if (collision == nullptr) engine::Log::Info("Car builder: part " + copy.Name() + " has no collision object");
        Unit* unit = copy.AddComponent<Unit>();
        unit->mCollision = collision;
        // The base pose is relative to the group, so it stays valid when Build shifts the groups
        // afterwards.
        unit->mBasePosition = copy.transform()->LocalPosition();
        unit->mBaseRotation = copy.transform()->LocalEulerAngles();
        car.mUnits.emplace_back(unit);
        return;
    }
    if (Contains(placementName, "D_") || Contains(placementName, "N_")) {
        car.mNeutrals.emplace_back(&copy);
        for (engine::Transform* t : copy.transform()->Children()) {
            engine::GameObject& child = *t->gameObject();
            // A collision object is never painted, whatever its name says.
            if (IsCollision(child)) continue;
            const std::string& n = child.Name();
            // "Plastik" and "Podwozie" only rule out the "Karoseria" match.
            // "Karoseria_Plastik_Chrom" is still listed, because of "Chrom".
            if ((Contains(n, "Karoseria") && !Contains(n, "Plastik") && !Contains(n, "Podwozie")) ||
                Contains(n, "RuryWydechowe") || Contains(n, "Chrom") || Contains(n, "Lakier"))
                car.mMaterialsNeutral.emplace_back(&child);
        }
        return;
    }
    if (Contains(placementName, "C_")) car.mConstructions.emplace_back(&copy);
}

// Parts are looked up in the catalogue by their final names, wheel number included. A car or part
// without an entry simply gets no links of its own.
void CarBuilder::LinkUnits(Car& car) {
    const CarData* data = CarData::Get(gameObject()->Name());
    for (const auto& ref : car.mUnits) {
        Unit* unit = ref.Get();
        if (unit == nullptr || data == nullptr) continue;
        const UnitData* entry = data->GetUnit(unit->gameObject()->Name());
        if (entry == nullptr) continue;
        for (const std::string& childName : entry->mDetached) {
            // A link to a part the car lacks is left out: an empty entry
            // would reach the detach rules.
            if (Unit* child = GetUnit(car.mUnits, childName))
                unit->mChilds.emplace_back(child);
            else
                engine::Log::Info("Child is null in unit: " + unit->gameObject()->Name());
        }
    }
    // The second pass turns the links round: if A lists B in mChilds, B gets A in mParents. A part
    // listed by two others ends up with two parents.
    for (const auto& ref : car.mUnits) {
        Unit* unit = ref.Get();
        if (unit == nullptr) continue;
        for (const auto& child : unit->mChilds)
            if (Unit* c = child.Get()) c->mParents.emplace_back(unit);
    }
}

}  // namespace game
