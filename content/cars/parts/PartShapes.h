#pragma once
// The part models of the wheel, engine, chassis and dashboard groups: one
// generator per kind of part (the kinds of the unit pictures' table, so a
// part's model and its picture agree), plus the construction pieces the
// groups place around them (hubs, knuckles, struts, the engine block ...).
//
// A generator returns what the model is made of; MechanicalParts.cpp turns
// it into the prefab the builder copies. Looks are named for what the game
// reads in a renderer's name ("Opona" is the tyre that a damaged wheel
// keeps, "Kolo" takes the wheel's chrome), and a part with premium variants
// is one look on one material, so a swap of its mesh and material is all it
// takes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/cars/CarProportions.h"
#include "content/cars/parts/Mechanics.h"
#include "content/mesh/MeshData.h"
#include "content/units/UnitKinds.h"
#include "engine/render/Material.h"

namespace content::cars {

struct PartLook {
    std::string name;
    mesh::MeshData mesh;
    std::shared_ptr<engine::Material> material;
};

struct PartShape {
    std::vector<PartLook> looks;
    std::string collision;  // "Kolizja", "Kolizja_Kolo"; empty for a piece nobody taps
    mesh::MeshData hull;    // in the part's frame, wherever the collision object stands
    // Where the collision object stands in the part's frame: the car view's
    // pivot moves to it when the part is tapped.
    Vector3 collisionOrigin{0.0f};
};

struct PartRequest {
    CarState model = CarState::None;
    const CarProportions* proportions = nullptr;
    const MechanicsPlan* plan = nullptr;
    const MechPiece* piece = nullptr;  // the piece placing the model (the base's, for a variant)
    std::string key;                   // the model key asked for
    std::string word;                  // its object word ("KlocekA", "Wahacz2", "Piasta")
    UnitBadge badge = UnitBadge::None;
};

// The model of a key; empty looks when no generator knows the word.
PartShape MakePart(const PartRequest& request);

// The generators, by group (WheelParts.cpp, EngineParts.cpp, ChassisParts.cpp, DashboardParts.cpp).
PartShape MakeWheel(const PartRequest& r);
PartShape MakeDisc(const PartRequest& r);
PartShape MakeCaliper(const PartRequest& r);
PartShape MakePad(const PartRequest& r);
PartShape MakeArm(const PartRequest& r);
PartShape MakeSteeringRod(const PartRequest& r);
PartShape MakeHub(const PartRequest& r);
PartShape MakeKnuckle(const PartRequest& r);
PartShape MakeStrut(const PartRequest& r);
PartShape MakeSpring(const PartRequest& r);

PartShape MakeBattery(const PartRequest& r);
PartShape MakeAlternator(const PartRequest& r);
PartShape MakeAirFilter(const PartRequest& r);
PartShape MakeHose(const PartRequest& r);
PartShape MakeCables(const PartRequest& r);
PartShape MakeManifold(const PartRequest& r);
PartShape MakeBelt(const PartRequest& r);
PartShape MakeCover(const PartRequest& r);
PartShape MakeRollers(const PartRequest& r);
PartShape MakeStarter(const PartRequest& r);
PartShape MakeGearbox(const PartRequest& r);
PartShape MakeFlowMeter(const PartRequest& r);
PartShape MakeRadiator(const PartRequest& r);
PartShape MakeTurbo(const PartRequest& r);
PartShape MakeEngineBlock(const PartRequest& r);

PartShape MakeCatalytic(const PartRequest& r);
PartShape MakeFuelPump(const PartRequest& r);
PartShape MakePipe(const PartRequest& r);
PartShape MakeSilencer(const PartRequest& r);
PartShape MakeFuelTank(const PartRequest& r);

PartShape MakeComputer(const PartRequest& r);
PartShape MakeAirConditioner(const PartRequest& r);
PartShape MakeDashboard(const PartRequest& r);
PartShape MakeSteeringWheel(const PartRequest& r);

}  // namespace content::cars
