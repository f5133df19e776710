// Car_1's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/parts/Planning.h"

namespace content::cars {

// A lengthwise four under a black cam cover, a round filter on the left,
// battery and exhaust
// manifold on the right, the starter on the left; a twin rear silencer.
MechanicsPlan MechanicsPlan1(const CarProportions& proportions) {
    return planning::MakePlan(
        proportions,
        {.intakeSide = 1, .alternatorSide = 1, .batterySide = -1, .manifoldSide = -1, .starterSide = 1, .cylinders = 4},
        {{"RuraC", "RuraB", "Katalizator", "RuraA", "TlumikB", "TlumikA1", "TlumikA2"}, -0.28f, 0, 0},
        {.frontPistons = 2, .rearPistons = 1, .frontArm = 0, .rearArm = 0});
}

void MechanicsLayout1(const CarProportions& proportions, CarLayout& layout) {
    AddMechanicsMarkers(MechanicsOf(proportions.model), layout);
}

}  // namespace content::cars
