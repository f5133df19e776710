// Car_2's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/parts/Planning.h"

namespace content::cars {

// The small coupe: a short lengthwise three, the intake on the right,
// battery and manifold on the
// left, so the exhaust runs down the left of the tunnel.
MechanicsPlan MechanicsPlan2(const CarProportions& proportions) {
    return planning::MakePlan(
        proportions,
        {.intakeSide = -1, .alternatorSide = 1, .batterySide = 1, .manifoldSide = 1, .starterSide = -1, .cylinders = 3},
        {{"RuraC", "RuraB", "Katalizator", "RuraA", "TlumikB", "TlumikA1", "TlumikA2"}, 0.26f, 1, 3},
        {.frontPistons = 1, .rearPistons = 1, .frontArm = 1, .rearArm = 1});
}

void MechanicsLayout2(const CarProportions& proportions, CarLayout& layout) {
    AddMechanicsMarkers(MechanicsOf(proportions.model), layout);
}

}  // namespace content::cars
