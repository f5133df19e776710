// Car_5's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/parts/Planning.h"

namespace content::cars {

// The roadster: a low lengthwise four, intake left, starter out to the left.
MechanicsPlan MechanicsPlan5(const CarSpec& spec) {
    planning::Builder b(spec);
    planning::AddWheels(b);
    planning::EngineLayout e;
    e.intakeSide = 1;
    e.alternatorSide = 1;
    e.batterySide = -1;
    e.manifoldSide = -1;
    e.starterSide = 1;
    e.starterSideways = true;
    const Vector3 exhaust = planning::AddEngine(b, e);
    planning::AddExhaust(b, {{"RuraB", "Katalizator", "RuraA", "TlumikB", "TlumikA1", "TlumikA2"}, -0.26f}, exhaust);
    planning::AddDashboard(b);
    return b.Take();
}

void MechanicsLayout5(const CarSpec& spec, CarLayout& layout) { AddMechanicsMarkers(MechanicsOf(spec.model), layout); }

}  // namespace content::cars
