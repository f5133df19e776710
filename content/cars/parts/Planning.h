#pragma once
// What the per-model mechanics files (layouts/Car_N_Mechanics.cpp) build
// their plans with: the wheel corners every model shares, the engine bay,
// the exhaust line under the car and the dashboard, each placing only the
// rows the model's catalogue has. A model's file chooses how its engine
// sits and where its pieces go; these helpers do the arithmetic that keeps
// belts on pulleys, cables on plugs and pipes joined.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/cars/parts/Mechanics.h"
#include "game/catalogues/CarData.h"

namespace content::cars::planning {

// The catalogue rows of a model, whether or not the catalogue is built.
const CarData& RowsOf(CarState model);

class Builder {
public:
    explicit Builder(const CarProportions& proportions);

    const CarProportions& proportions;
    MechanicsPlan plan;
    std::string prefix;  // "C1"

    // Whether the model has a row of group letter `group` with this object word.
    bool Has(char group, std::string_view word) const;
    void Group(std::string name, const Vector3& centre);
    // A part: key prefix + "_" + group letter + "_" + word.
    MechPiece& Part(std::string_view group, std::string_view word, const Vector3& position,
                    const Vector3& rotation = Vector3(0.0f));
    // A construction piece ("C_" + word).
    MechPiece& Construction(std::string_view group, std::string_view word, const Vector3& position,
                            const Vector3& rotation = Vector3(0.0f));
    MechPiece* Find(std::string_view key);
    MechanicsPlan Take() { return std::move(plan); }
};

// How a model's wheel corners look: the calipers' pistons (one, two or
// four: a small sliding caliper up to a big fixed one), the front arm (0 a
// wishbone, 1 an L-shaped arm, 2 a forged wishbone) and the rear one (0 a
// link, 1 a trailing arm).
struct CornerLayout {
    int frontPistons = 2, rearPistons = 1;
    int frontArm = 0, rearArm = 0;
};

// Groups K1..K4 round the wheels: wheel, disc, hub, caliper and pads, arm,
// knuckle, strut and spring, and the steering rods at the front.
void AddWheels(Builder& b, const CornerLayout& corners);

// How an engine sits in its bay. Sides are +1 (left, +x) or -1 (right).
struct EngineLayout {
    bool transverse = false;  // crank across the car, belt drive on the right, gearbox on the left
    int intakeSide = 1;       // air filter, flow meter and air pipe
    int alternatorSide = 1;
    bool alternatorFront = false;  // low on the block's front, behind the belt (slides forward)
    int batterySide = -1;
    int manifoldSide = -1;  // exhaust manifold
    int starterSide = -1;
    bool starterSideways = false;  // slides out sideways rather than forward
    bool radiator = true;          // the water radiator as a construction piece
    float filterAt = 0.62f;        // the air filter's distance behind the bay's front, behind the alternator
    int cylinders = 4;             // in a row, or two banks of half as many
    bool vee = false;
    int filter = 0;  // the air filter's shape: 0 a round pleated drum, 1 a cone, 2 a flat box
};

// The bay's centre and half size in the car frame.
struct Bay {
    Vector3 centre{0.0f}, half{0.0f};
};
Bay BayOf(const CarProportions& proportions);

// Group "S": block, gearbox, radiator, battery, belt drive, starter, air
// intake, cables and cover, manifold. Returns where the exhaust leaves the
// manifold (car frame) for the exhaust line.
Vector3 AddEngine(Builder& b, const EngineLayout& e);

// Group "P": the exhaust pieces the model has, front to back in `order`
// (object words), from `start` (car frame) to the tail, and the fuel tank
// with its pump. `side` is the line's x under the floor.
struct ExhaustLayout {
    std::vector<std::string> order;
    float side = -0.28f;
    int box = 0;  // the silencers: 0 oval, 1 round canisters, 2 square-cut boxes
    int tip = 0;  // the tailpipes: 0 round, 1 oval, 2 square, 3 turned down
};
void AddExhaust(Builder& b, const ExhaustLayout& e, const Vector3& start);

// Group "W": the dashboard, steering wheel, computer and climate unit.
void AddDashboard(Builder& b);

// A model's plan from its choices: the wheel corners, the engine as `engine`
// lays it out, then what `extras` adds beyond the common pieces (it may
// move where the exhaust starts), the exhaust line and the dashboard.
using PlanExtras = std::function<void(Builder&, Vector3& exhaustStart)>;
MechanicsPlan MakePlan(const CarProportions& proportions, const EngineLayout& engine, const ExhaustLayout& exhaust,
                       const CornerLayout& corners = {}, const PlanExtras& extras = {});

// The loop a belt makes round pulleys (centre and radius), in the plane
// across `axis` through the first centre.
std::vector<Vector3> BeltLoop(const std::vector<std::pair<Vector3, float>>& pulleys, const Vector3& axis);

}  // namespace content::cars::planning
