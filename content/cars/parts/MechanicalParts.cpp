// The part models of the wheel, engine, chassis and dashboard groups: every
// row of those groups (its variants too, which a premium swap loads) and the
// construction pieces the layout places, each registered at
// "Parts/<model>/<key>" and made on its first load from the model's plan.

#include <set>

#include "content/cars/Parts.h"
#include "content/cars/parts/PartShapes.h"
#include "content/cars/parts/Planning.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace content::cars {

namespace {

struct Entry {
    std::string key;   // the model key
    std::string base;  // the key of the piece that places it (its base, for a variant)
    std::string word;  // the object word, without the brand
    UnitBadge badge = UnitBadge::None;
};

bool Mechanical(const UnitData& row) {
    return !row.mGroup.empty() &&
           (row.mGroup[0] == 'K' || row.mGroup[0] == 'S' || row.mGroup[0] == 'P' || row.mGroup[0] == 'W');
}

std::string WordOf(std::string_view key) {
    const auto at = key.rfind('_');
    return std::string(at == std::string_view::npos ? key : key.substr(at + 1));
}

std::vector<Entry> EntriesOf(CarState model) {
    std::vector<Entry> out;
    std::set<std::string> seen;
    for (const UnitData& row : planning::RowsOf(model).mUnits) {
        if (!Mechanical(row) || !seen.insert(row.mPart).second) continue;
        // A variant's part group is its base's part key.
        out.push_back({row.mPart, row.mPartGroup, WordOf(row.mPartGroup), UnitBadgeOf(row.mPart)});
    }
    for (const MechPiece& p : MechanicsOf(model).pieces)
        if (p.key.rfind("C_", 0) == 0 && seen.insert(p.key).second)
            out.push_back({p.key, p.key, p.key.substr(2), UnitBadge::None});
    return out;
}

engine::GameObject* Build(CarState model, const Entry& entry) {
    const MechanicsPlan& plan = MechanicsOf(model);
    static const MechPiece kUnplaced;
    const MechPiece* piece = plan.Find(entry.base);
    if (piece == nullptr) {
        engine::Log::Info("Part model without a place: " + entry.key);
        piece = &kUnplaced;
    }
    PartRequest request;
    request.model = model;
    request.proportions = &Proportions(model);
    request.plan = &plan;
    request.piece = piece;
    request.key = entry.key;
    request.word = entry.word;
    request.badge = entry.badge;
    PartShape shape = MakePart(request);
    engine::GameObject* root = engine::GameObject::Create(entry.key);
    if (shape.looks.size() == 1) {
        // One look goes on the part's own object: a premium swap changes that
        // mesh even before the part's group has ever been shown (the engine
        // and chassis groups start hidden), and base and variant share one
        // material, their colours being in the mesh.
        const PartLook& look = shape.looks.front();
        root->AddComponent<engine::MeshFilter>(mesh::ToMesh(look.mesh, entry.key));
        root->AddComponent<engine::MeshRenderer>(look.material);
    } else {
        // Looks first: a premium swap takes the first mesh and material it finds.
        for (const PartLook& look : shape.looks) AddLook(root, look.name, look.mesh, look.material);
    }
    if (!shape.collision.empty() && !shape.hull.Empty()) {
        mesh::Transform(shape.hull, glm::translate(engine::Matrix4x4(1.0f), -shape.collisionOrigin));
        AddCollision(root, shape.collision, shape.hull)->transform()->SetLocalPosition(shape.collisionOrigin);
    }
    return root;
}

bool Has(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

}  // namespace

PartShape MakePart(const PartRequest& r) {
    if (r.key.rfind("C_", 0) == 0) {
        const std::string_view w = r.word;
        if (Has(w, "Piasta")) return MakeHub(r);
        if (Has(w, "Zwrotnica")) return MakeKnuckle(r);
        if (Has(w, "Amortyzator")) return MakeStrut(r);
        if (Has(w, "Sprezyna")) return MakeSpring(r);
        if (Has(w, "BlokSilnika")) return MakeEngineBlock(r);
        if (Has(w, "Chlodnica")) return MakeRadiator(r);
        if (Has(w, "Zbiornik")) return MakeFuelTank(r);
        if (Has(w, "Deska")) return MakeDashboard(r);
        if (Has(w, "Kierownica")) return MakeSteeringWheel(r);
        return {};
    }
    switch (UnitKindOf(r.word)) {
        case UnitKind::Wheel:
            return MakeWheel(r);
        case UnitKind::Disc:
            return MakeDisc(r);
        case UnitKind::Pad:
            return MakePad(r);
        case UnitKind::Caliper:
            return MakeCaliper(r);
        case UnitKind::Arm:
            return MakeArm(r);
        case UnitKind::SteeringRod:
            return MakeSteeringRod(r);
        case UnitKind::Catalytic:
            return MakeCatalytic(r);
        case UnitKind::FuelPump:
            return MakeFuelPump(r);
        case UnitKind::Pipe:
            return MakePipe(r);
        case UnitKind::Silencer:
            return MakeSilencer(r);
        case UnitKind::Battery:
            return MakeBattery(r);
        case UnitKind::Alternator:
            return MakeAlternator(r);
        case UnitKind::AirFilter:
            return MakeAirFilter(r);
        case UnitKind::Hose:
            return MakeHose(r);
        case UnitKind::Cables:
            return MakeCables(r);
        case UnitKind::Manifold:
            return MakeManifold(r);
        case UnitKind::Belt:
            return MakeBelt(r);
        case UnitKind::Cover:
            return MakeCover(r);
        case UnitKind::Rollers:
            return MakeRollers(r);
        case UnitKind::Starter:
            return MakeStarter(r);
        case UnitKind::Gearbox:
            return MakeGearbox(r);
        case UnitKind::FlowMeter:
            return MakeFlowMeter(r);
        case UnitKind::Radiator:
            return MakeRadiator(r);
        case UnitKind::Turbo:
            return MakeTurbo(r);
        case UnitKind::Computer:
            return MakeComputer(r);
        case UnitKind::AirConditioner:
            return MakeAirConditioner(r);
        default:
            return {};
    }
}

std::vector<std::string> MechanicalPartKeys(CarState model) {
    std::vector<std::string> keys;
    if (static_cast<int>(model) < 0 || static_cast<int>(model) >= 7) return keys;
    for (const Entry& e : EntriesOf(model)) keys.push_back(e.key);
    return keys;
}

void RegisterMechanicalParts(CarState model) {
    const int i = static_cast<int>(model);
    if (i < 0 || i >= 7) return;
    for (Entry& entry : EntriesOf(model)) {
        const std::string key = entry.key;
        RegisterPart(model, key, [model, entry = std::move(entry)] { return Build(model, entry); });
    }
}

}  // namespace content::cars
