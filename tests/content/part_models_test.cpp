// The wheel, engine, chassis and dashboard part models of every car, as the
// game meets them: each row's model by the builder's and the bench's path,
// made of the looks the car's rules read and one collision hull; premium
// variants that swap onto their base and show their brand; parts that slide
// off clear of what they sit on, can be tapped once what sits on them is off,
// and stay within their share of the triangle budget.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "content/cars/BodyPlan.h"
#include "content/cars/CarModels.h"
#include "content/cars/CarProportions.h"
#include "content/cars/parts/Mechanics.h"
#include "content/mesh/Check.h"
#include "content/mesh/MeshData.h"
#include "content/mesh/Weld.h"
#include "content/units/UnitKinds.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/orders/Order.h"
#include "game/workshop/Car.h"
#include "game/workshop/Unit.h"

namespace {

using engine::Bounds;
using engine::GameObject;
using engine::Vector3;

Vector3 Axis(const std::string& dir) {
    const float sign = dir[0] == '-' ? -1.0f : 1.0f;
    switch (dir.back()) {
        case 'X':
            return {sign, 0, 0};
        case 'Y':
            return {0, sign, 0};
        default:
            return {0, 0, sign};
    }
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Mechanical(const UnitData& row) {
    return row.mGroup[0] == 'K' || row.mGroup[0] == 'S' || row.mGroup[0] == 'P' || row.mGroup[0] == 'W';
}

float Overlap(const Bounds& a, const Bounds& b) {
    float v = 1.0f;
    for (int i = 0; i < 3; ++i)
        v *= std::max(0.0f, std::min(a.Max()[i], b.Max()[i]) - std::max(a.Min()[i], b.Min()[i]));
    return v;
}

// The world boxes of the separate pieces a mesh is made of (each primitive
// the kit joined into it), so a bent pipe is a string of boxes, not one.
std::vector<Bounds> Pieces(const engine::Mesh& mesh, const engine::Matrix4x4& toWorld) {
    const content::mesh::MeshData m = content::mesh::FromMesh(mesh);
    std::uint32_t count = 0;
    const auto ids = content::mesh::WeldIds(m.positions, &count);
    std::vector<std::uint32_t> parent(count);
    for (std::uint32_t i = 0; i < count; ++i) parent[i] = i;
    std::function<std::uint32_t(std::uint32_t)> root = [&](std::uint32_t i) {
        return parent[i] == i ? i : parent[i] = root(parent[i]);
    };
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 1; k < 3; ++k)
            parent[root(ids[m.indices[t]])] = root(ids[m.indices[t + static_cast<std::size_t>(k)]]);
    std::map<std::uint32_t, Bounds> boxes;
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        const Vector3 p = engine::math::MultiplyPoint3x4(toWorld, m.positions[i]);
        auto [it, fresh] = boxes.try_emplace(root(ids[i]), Bounds{p, Vector3(0.0f)});
        if (!fresh) it->second.Encapsulate(p);
    }
    std::vector<Bounds> out;
    for (const auto& [id, b] : boxes) out.push_back(b);
    return out;
}

// What an object draws, piece by piece (its collision object left out).
std::vector<Bounds> DrawnPieces(const GameObject& go) {
    std::vector<Bounds> out;
    for (auto* r : go.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->gameObject()->GetComponent<engine::Collider>() != nullptr || r->GetMesh() == nullptr) continue;
        const auto pieces = Pieces(*r->GetMesh(), r->transform()->LocalToWorldMatrix());
        out.insert(out.end(), pieces.begin(), pieces.end());
    }
    return out;
}

float Overlap(const std::vector<Bounds>& a, const std::vector<Bounds>& b, const Vector3& shift = Vector3(0.0f)) {
    float sum = 0.0f;
    for (Bounds x : a) {
        x.center += shift;
        for (const Bounds& y : b) sum += Overlap(x, y);
    }
    return sum;
}

// A part and everything that must come off before it.
void Above(const game::Unit* u, std::set<const game::Unit*>& out) {
    for (const auto& c : u->mChilds)
        if (c.Get() != nullptr && out.insert(c.Get()).second) Above(c.Get(), out);
}

class PartModels : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        model = static_cast<CarState>(GetParam());
        CarData::Init();
        content::cars::RegisterCars();
        data = CarData::Get(model);
        world.BuildScene("s", [&](engine::Scene&) {
            root = engine::Instantiate(
                engine::Resources::Load<engine::Prefab>("Prefabs/Cars/" + std::string(ToString(model))));
        });
        ASSERT_NE(root, nullptr);
        car = root->GetComponent<game::Car>();
        ASSERT_NE(car, nullptr);
        world.StepFrames(1);
    }
    void TearDown() override { engine::Resources::Clear(); }

    std::shared_ptr<engine::Prefab> Model(const std::string& key) const {
        return engine::Resources::Load<engine::Prefab>("Parts/" + std::string(ToString(model)) + "/" + key);
    }
    game::Unit* UnitNamed(const std::string& name) const {
        for (const auto& u : car->mUnits)
            if (u.Get() != nullptr && u.Get()->gameObject()->Name() == name) return u.Get();
        return nullptr;
    }
    engine::Transform* Body() const { return root->transform()->Find("Body"); }
    // The group view: the group alone, as the car shows it.
    void ShowOnly(const std::string& group) const {
        for (engine::Transform* g : Body()->Children()) g->gameObject()->SetActive(g->gameObject()->Name() == group);
    }
    // The parts of the mechanical groups, in the car's order.
    std::vector<game::Unit*> MechanicalUnits() const {
        std::vector<game::Unit*> out;
        for (const auto& ref : car->mUnits) {
            game::Unit* u = ref.Get();
            const UnitData* row = data->GetUnit(u->gameObject()->Name());
            if (row != nullptr && Mechanical(*row)) out.push_back(u);
        }
        return out;
    }

    CarState model = CarState::None;
    const CarData* data = nullptr;
    engine::World world;
    GameObject* root = nullptr;
    game::Car* car = nullptr;
};

TEST_P(PartModels, EveryRowAndPieceIsAModelOfLooksAndOneHull) {
    std::set<std::string> families;
    for (const UnitData& row : data->mUnits)
        if (row.mPremium != PremiumState::None) families.insert(row.mPart);
    std::set<std::string> rows;
    for (const UnitData& row : data->mUnits)
        if (Mechanical(row)) rows.insert(row.mPart);
    const auto keys = content::cars::MechanicalPartKeys(model);
    for (const std::string& key : rows) EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const auto prefab = Model(key);
        ASSERT_NE(prefab, nullptr);
        // The repair bench asks in lower case.
        EXPECT_EQ(engine::Resources::Load<engine::Prefab>(Lower("parts/" + std::string(ToString(model)) + "/" + key)),
                  prefab);
        const GameObject* top = prefab->Root();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->Name(), key);
        const bool construction = key.rfind("C_", 0) == 0;
        std::vector<const GameObject*> looks, hulls;
        // A single look is the part's own mesh; several are children. A premium
        // swap takes the first mesh it finds from the top, so that is a look.
        std::vector<const GameObject*> meshes;
        if (top->GetComponent<engine::MeshFilter>() != nullptr) meshes.push_back(top);
        for (const engine::Transform* t : top->transform()->Children()) meshes.push_back(t->gameObject());
        for (const GameObject* child : meshes) {
            (child->Name().find("Kolizja") != std::string::npos ? hulls : looks).push_back(child);
            // Hulls come last: a premium swap takes the first mesh it finds.
            if (!hulls.empty()) {
                EXPECT_NE(child->Name().find("Kolizja"), std::string::npos) << child->Name();
            }
            const auto* filter = child->GetComponent<engine::MeshFilter>();
            ASSERT_TRUE(filter != nullptr && filter->SharedMesh()) << child->Name();
            const auto report = content::mesh::Inspect(*filter->SharedMesh());
            EXPECT_GT(report.triangles, 0u) << child->Name();
            EXPECT_EQ(report.degenerate, 0u) << child->Name();
            ASSERT_NE(child->GetComponent<engine::MeshRenderer>(), nullptr) << child->Name();
        }
        ASSERT_FALSE(looks.empty());
        if (construction) {
            EXPECT_TRUE(hulls.empty());
            continue;
        }
        ASSERT_EQ(hulls.size(), 1u);
        const bool wheel = content::UnitKindOf(key) == content::UnitKind::Wheel;
        EXPECT_EQ(hulls[0]->Name(), wheel ? "Kolizja_Kolo" : "Kolizja");
        const auto hull = content::mesh::Inspect(*hulls[0]->GetComponent<engine::MeshFilter>()->SharedMesh());
        EXPECT_TRUE(hull.Closed()) << "open " << hull.openEdges << " flipped " << hull.misorientedEdges;
        EXPECT_TRUE(hull.Outward());
        EXPECT_LE(hull.triangles, 200u);
        if (families.count(key) != 0) {
            EXPECT_EQ(looks.size(), 1u) << "a part with premium variants swaps one mesh";
        }
        if (wheel) {
            // The tyre keeps its look when the wheel is damaged; the rim takes the wheel's chrome.
            ASSERT_EQ(looks.size(), 2u);
            EXPECT_EQ(looks[0]->Name(), "Opona");
            EXPECT_NE(looks[1]->Name().find("Kolo"), std::string::npos);
            EXPECT_NE(looks[1]->GetComponent<engine::MeshRenderer>()->SharedMaterial()->Name().find("Chrom"),
                      std::string::npos);
        }
    }
}

TEST_P(PartModels, EveryRowIsPlacedOnceAndNothingElseIs) {
    std::map<std::string, int> placed;
    for (game::Unit* u : MechanicalUnits()) ++placed[u->gameObject()->Name()];
    std::size_t rows = 0;
    for (const UnitData& row : data->mUnits) {
        if (!Mechanical(row) || row.mPremium == PremiumState::Part) continue;
        ++rows;
        EXPECT_EQ(placed[row.mName], 1) << row.mName;
    }
    EXPECT_EQ(MechanicalUnits().size(), rows);
    // The hubs and knuckles the car hides at the start of an order are there, one per wheel.
    int hubs = 0, knuckles = 0;
    for (const auto& c : car->mConstructions) {
        hubs += c.Get()->Name().find("Piasta") != std::string::npos ? 1 : 0;
        knuckles += c.Get()->Name().find("Zwrotnica") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(hubs, 4);
    EXPECT_EQ(knuckles, 4);
}

TEST_P(PartModels, PremiumVariantsSwapOntoTheirBaseAndShowTheirBrand) {
    auto order = std::make_unique<game::Order>();
    order->mCar = model;
    car->mOrder = std::move(order);
    int swapped = 0;
    for (const UnitData& row : data->mUnits) {
        if (row.mPremium != PremiumState::Part || !Mechanical(row)) continue;
        SCOPED_TRACE(row.mName);
        ASSERT_NE(row.mPremiumBase, nullptr);
        game::Unit* unit = UnitNamed(row.mPremiumBase->mName);
        ASSERT_NE(unit, nullptr);
        // The swap happens while the order is prepared, before the engine and
        // chassis groups have ever been shown: the part's own mesh is swapped.
        auto* filter = unit->gameObject()->GetComponent<engine::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        const auto before = filter->SharedMesh();
        unit->ChangeTo(&row);
        EXPECT_EQ(unit->gameObject()->Name(), row.mName);
        const auto after = filter->SharedMesh();
        ASSERT_NE(after, before);
        // The variant keeps its base's place: inside the base's collider, give or take a centimetre.
        unit->transform()->SetLocalPosition(unit->mBasePosition);
        const Bounds hull = unit->mCollision.Get()->GetComponent<engine::MeshCollider>()->GetBounds();
        const Bounds look = unit->gameObject()->GetComponent<engine::MeshRenderer>()->WorldBounds();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(look.Min()[i], hull.Min()[i] - 0.01f);
            EXPECT_LE(look.Max()[i], hull.Max()[i] + 0.01f);
        }
        // Its brand's badge colour is on it, and not on the base.
        const engine::Color badge = content::UnitBadgeOf(row.mPart) == content::UnitBadge::Ulmarq
                                        ? engine::Color(0.25f, 0.85f, 0.80f)
                                        : engine::Color(1.0f, 0.80f, 0.15f);
        // Occlusion darkens a colour, so hues are compared at full brightness.
        const float peak = std::max(badge.r, std::max(badge.g, badge.b));
        auto wears = [&](const engine::Mesh& mesh) {
            for (const engine::Color& c : mesh.colors) {
                const float k = std::max(c.r, std::max(c.g, c.b));
                if (k > 0.2f && std::fabs(c.r / k - badge.r / peak) < 0.05f &&
                    std::fabs(c.g / k - badge.g / peak) < 0.05f && std::fabs(c.b / k - badge.b / peak) < 0.05f)
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(wears(*after));
        EXPECT_FALSE(wears(*before));
        // And back to the base for the next order.
        unit->ChangeTo(row.mPremiumBase);
        EXPECT_EQ(filter->SharedMesh(), before);
        EXPECT_EQ(unit->gameObject()->Name(), row.mPremiumBase->mName);
        ++swapped;
    }
    EXPECT_GT(swapped, 0);
}

// A part slides off along its detach direction out of where it sits: the
// slide takes it no deeper into anything of its group still on the car (the
// parts that must come off first are off by then). Wheels slide away from
// the car.
TEST_P(PartModels, PartsSlideOffClearOfWhatTheySitOn) {
    for (game::Unit* u : MechanicalUnits()) {
        const UnitData* row = data->GetUnit(u->gameObject()->Name());
        SCOPED_TRACE(row->mName);
        const Vector3 slide = u->transform()->Rotation() * Axis(row->mDetachDir) * game::Unit::kDetachDistance;
        if (row->mName.find("Kolo") != std::string::npos) {
            const float out = u->transform()->Position().x > 0.0f ? 1.0f : -1.0f;
            EXPECT_GT(slide.x * out, 0.049f);
        }
        std::set<const game::Unit*> off;
        Above(u, off);
        const GameObject* hull = u->mCollision.Get();
        const auto own =
            Pieces(*hull->GetComponent<engine::MeshFilter>()->SharedMesh(), hull->transform()->LocalToWorldMatrix());
        for (engine::Transform* t : u->transform()->Parent()->Children()) {
            const GameObject* other = t->gameObject();
            const auto* otherUnit = other->GetComponent<game::Unit>();
            if (other == u->gameObject() || (otherUnit != nullptr && off.count(otherUnit) != 0)) continue;
            // Another part by its hull's pieces (a hose's hull follows its bends), a construction by what it draws.
            const GameObject* otherHull = otherUnit != nullptr ? otherUnit->mCollision.Get() : nullptr;
            const auto drawn = otherHull != nullptr
                                   ? Pieces(*otherHull->GetComponent<engine::MeshFilter>()->SharedMesh(),
                                            otherHull->transform()->LocalToWorldMatrix())
                                   : DrawnPieces(*other);
            EXPECT_LE(Overlap(own, drawn, slide), Overlap(own, drawn) + 1e-7f) << "slides into " << other->Name();
        }
    }
}

// In its group's view, with the parts that must come off first taken off,
// some tap lands on every part: rays from all round it at its hull's faces.
TEST_P(PartModels, EveryPartCanBeTappedInItsGroup) {
    std::vector<Vector3> around;
    const float golden = engine::math::kPi * (3.0f - std::sqrt(5.0f));
    for (int k = 0; k < 40; ++k) {
        const float y = 1.0f - 2.0f * (static_cast<float>(k) + 0.5f) / 40.0f, r = std::sqrt(1.0f - y * y);
        around.emplace_back(r * std::cos(golden * static_cast<float>(k)), y,
                            r * std::sin(golden * static_cast<float>(k)));
    }
    for (game::Unit* u : MechanicalUnits()) {
        const std::string group = u->transform()->Parent()->gameObject()->Name();
        SCOPED_TRACE(u->gameObject()->Name());
        ShowOnly(group);
        std::set<const game::Unit*> off;
        Above(u, off);
        for (const game::Unit* o : off) o->gameObject()->SetActive(false);
        const GameObject* target = u->mCollision.Get();
        const auto hull = content::mesh::FromMesh(*target->GetComponent<engine::MeshFilter>()->SharedMesh());
        const engine::Matrix4x4 toWorld = target->transform()->LocalToWorldMatrix();
        bool reached = false;
        const std::size_t faces = hull.TriangleCount(), step = std::max<std::size_t>(1, faces / 16);
        for (std::size_t f = 0; f < faces && !reached; f += step) {
            const Vector3 a = engine::math::MultiplyPoint3x4(toWorld, hull.positions[hull.indices[f * 3]]);
            const Vector3 b = engine::math::MultiplyPoint3x4(toWorld, hull.positions[hull.indices[f * 3 + 1]]);
            const Vector3 c = engine::math::MultiplyPoint3x4(toWorld, hull.positions[hull.indices[f * 3 + 2]]);
            const Vector3 at = (a + b + c) / 3.0f, normal = engine::math::Normalized(glm::cross(b - a, c - a));
            for (const Vector3& d : around) {
                if (glm::dot(d, normal) < 0.2f) continue;
                engine::RaycastHit hit;
                if (engine::Physics::Raycast(engine::Ray(at + d * 3.0f, -d), hit, 3.2f) &&
                    hit.transform == target->transform()) {
                    reached = true;
                    break;
                }
            }
        }
        EXPECT_TRUE(reached) << "in group " << group;
        for (const game::Unit* o : off) o->gameObject()->SetActive(true);
    }
}

// In the whole-car view (engine, chassis and dashboard hidden, as the car
// shows it) a tap on a wheel from the side lands on the wheel.
TEST_P(PartModels, WheelsAreTappedFromOutsideTheCar) {
    for (const char* group : {"S", "P", "W"}) Body()->Find(group)->gameObject()->SetActive(false);
    for (int n = 1; n <= 4; ++n) {
        game::Unit* wheel = UnitNamed(content::cars::Prefix(model) + "_K" + std::to_string(n) + "_Kolo");
        ASSERT_NE(wheel, nullptr);
        const Vector3 centre = wheel->transform()->Position();
        const float side = centre.x > 0.0f ? 1.0f : -1.0f;
        for (const Vector3& from :
             {centre + Vector3(side * 3.0f, 0.0f, 0.0f), centre + Vector3(side * 3.0f, -0.1f, 0.6f)}) {
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::Raycast(engine::Ray(from, centre - from), hit));
            EXPECT_EQ(hit.transform, wheel->mCollision.Get()->transform())
                << "K" << n << " hits " << hit.transform->gameObject()->Name();
            EXPECT_EQ(hit.transform->gameObject()->Name(), "Kolo");
        }
    }
}

TEST_P(PartModels, MechanicsStayWithinTheirShareOfTheTriangleBudget) {
    std::size_t drawn = 0;
    for (engine::Transform* g : Body()->Children()) {
        const std::string& name = g->gameObject()->Name();
        if (name != "S" && name != "P" && name != "W" && name[0] != 'K') continue;
        for (auto* f : g->gameObject()->GetComponentsInChildren<engine::MeshFilter>(true))
            if (f->gameObject()->GetComponent<engine::Collider>() == nullptr && f->SharedMesh())
                drawn += f->SharedMesh()->Triangles().size() / 3;
    }
    EXPECT_LE(drawn, content::cars::kMechanicsTriangleBudget);
}

std::string ModelName(const ::testing::TestParamInfo<int>& param) {
    return std::string(ToString(static_cast<CarState>(param.param)));
}

INSTANTIATE_TEST_SUITE_P(AllModels, PartModels, ::testing::Range(0, 7), ModelName);

}  // namespace
