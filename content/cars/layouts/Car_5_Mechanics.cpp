// Car_5's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/parts/Planning.h"

namespace content::cars {

// The roadster: a low lengthwise four under a red cover, a cone filter on
// the left, the starter out to the left.
MechanicsPlan MechanicsPlan5(const CarProportions& proportions) {
    return planning::MakePlan(proportions,
                              {.intakeSide = 1,
                               .alternatorSide = 1,
                               .batterySide = -1,
                               .manifoldSide = -1,
                               .starterSide = 1,
                               .starterSideways = true,
                               .filter = 1},
                              {{"RuraB", "Katalizator", "RuraA", "TlumikB", "TlumikA1", "TlumikA2"}, -0.26f, 1, 0},
                              {.frontPistons = 4, .rearPistons = 2, .frontArm = 2, .rearArm = 0});
}

void MechanicsLayout5(const CarProportions& proportions, CarLayout& layout) {
    AddMechanicsMarkers(MechanicsOf(proportions.model), layout);
}

}  // namespace content::cars
