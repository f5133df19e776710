// Car_7's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/parts/Planning.h"

namespace content::cars {

// The sports saloon: a lengthwise vee six under red covers, a cone filter,
// its alternator low on the front
// left, its gearbox behind the manifold's downpipe; a twin rear silencer.
MechanicsPlan MechanicsPlan7(const CarProportions& proportions) {
    return planning::MakePlan(proportions,
                              {.intakeSide = 1,
                               .alternatorSide = 1,
                               .alternatorFront = true,
                               .batterySide = -1,
                               .manifoldSide = -1,
                               .starterSide = 1,
                               .cylinders = 6,
                               .vee = true,
                               .filter = 1},
                              {{"RuraB", "Katalizator", "RuraA", "TlumikB", "TlumikA1", "TlumikA2"}, -0.28f, 0, 1},
                              {.frontPistons = 4, .rearPistons = 2, .frontArm = 2, .rearArm = 0});
}

void MechanicsLayout7(const CarProportions& proportions, CarLayout& layout) {
    AddMechanicsMarkers(MechanicsOf(proportions.model), layout);
}

}  // namespace content::cars
