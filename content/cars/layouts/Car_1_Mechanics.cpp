// Car_1's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/parts/Planning.h"

namespace content::cars {

// A lengthwise four with the air intake on the left, battery and exhaust
// manifold on the right; a twin rear silencer.
MechanicsPlan MechanicsPlan1(const CarSpec& spec) {
    planning::Builder b(spec);
    planning::AddWheels(b);
    planning::EngineLayout e;
    e.intakeSide = 1;
    e.alternatorSide = 1;
    e.batterySide = -1;
    e.manifoldSide = -1;
    e.starterSide = 1;
    const Vector3 exhaust = planning::AddEngine(b, e);
    planning::AddExhaust(b, {{"RuraC", "RuraB", "Katalizator", "RuraA", "TlumikB", "TlumikA1", "TlumikA2"}, -0.28f}, exhaust);
    planning::AddDashboard(b);
    return b.Take();
}

void MechanicsLayout1(const CarSpec& spec, CarLayout& layout) { AddMechanicsMarkers(MechanicsOf(spec.model), layout); }

}  // namespace content::cars
