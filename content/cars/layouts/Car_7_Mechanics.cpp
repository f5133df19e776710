// Car_7's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/parts/Planning.h"

namespace content::cars {

// The sports saloon: a lengthwise four, its gearbox behind the manifold's
// downpipe; a twin rear silencer.
MechanicsPlan MechanicsPlan7(const CarSpec& spec) {
    planning::Builder b(spec);
    planning::AddWheels(b);
    planning::EngineLayout e;
    e.intakeSide = 1;
    e.alternatorSide = 1;
    e.alternatorFront = true;
    e.batterySide = -1;
    e.manifoldSide = -1;
    e.starterSide = 1;
    const Vector3 exhaust = planning::AddEngine(b, e);
    planning::AddExhaust(b, {{"RuraB", "Katalizator", "RuraA", "TlumikB", "TlumikA1", "TlumikA2"}, -0.28f}, exhaust);
    planning::AddDashboard(b);
    return b.Take();
}

void MechanicsLayout7(const CarSpec& spec, CarLayout& layout) { AddMechanicsMarkers(MechanicsOf(spec.model), layout); }

}  // namespace content::cars
