// Car_3's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/parts/Planning.h"

namespace content::cars {

// The five-door hatch has its engine across the car: two belts on the right
// end, the gearbox on the left with the air box over it, the exhaust
// manifold at the front; one wide rear silencer.
MechanicsPlan MechanicsPlan3(const CarProportions& proportions) {
    return planning::MakePlan(proportions, {.transverse = true, .intakeSide = 1, .batterySide = 1, .filter = 2},
                              {{"RuraC", "RuraB", "Katalizator", "RuraA", "TlumikB", "TlumikA"}, -0.28f, 2, 2},
                              {.frontPistons = 1, .rearPistons = 1, .frontArm = 1, .rearArm = 1});
}

void MechanicsLayout3(const CarProportions& proportions, CarLayout& layout) {
    AddMechanicsMarkers(MechanicsOf(proportions.model), layout);
}

}  // namespace content::cars
