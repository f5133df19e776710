// Car_6's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/parts/Planning.h"

namespace content::cars {

// The seven-seater's turbo engine: the turbocharger on the left of the block
// with its pipes to the intercooler ahead of the radiator and back up the
// right side to the intake manifold; the downpipe leaves from under the turbo.
MechanicsPlan MechanicsPlan6(const CarSpec& spec) {
    planning::Builder b(spec);
    planning::AddWheels(b);
    planning::EngineLayout e;
    e.intakeSide = 1;
    e.alternatorSide = -1;
    e.alternatorFront = true;
    e.batterySide = -1;
    e.starterSide = 1;
    e.starterSideways = true;
    planning::AddEngine(b, e);
    const planning::Bay bay = planning::BayOf(spec);
    const Vector3 h = bay.half;
    const MechPiece& block = *b.Find("C_BlokSilnika");
    const Vector3 at = block.position;
    const float across = block.size.x, along = block.size.z, height = block.size.y;
    auto path = [](MechPiece& p, std::vector<Vector3> pts) {
        for (Vector3& q : pts) q -= p.position;
        p.path = std::move(pts);
    };

    const Vector3 turbo = at + Vector3(across * 0.5f + 0.15f, 0.04f, 0.06f);
    b.Part("S", "Turbo", turbo);
    const Vector3 cooler(0.0f, -h.y + 0.12f, -h.z + 0.02f);
    b.Part("S", "TurboChlodzenie", cooler).size = {0.52f, 0.16f, 0.06f};

    // Compressor outlet forward along the left to the intercooler.
    MechPiece& outlet = b.Part("S", "TurboRuraB", turbo + Vector3(0.02f, 0.1f, -0.25f));
    outlet.radius = 0.028f;
    path(outlet, {turbo + Vector3(-0.06f, 0.12f, 0.0f), turbo + Vector3(0.04f, 0.16f, -0.2f), cooler + Vector3(0.3f, 0.12f, 0.18f),
                  cooler + Vector3(0.24f, 0.0f, 0.04f)});
    // From the intercooler back up the right side to the intake.
    const Vector3 plenum = at + Vector3(-across * 0.5f - 0.05f, 0.3f * height, 0.0f);
    MechPiece& back = b.Part("S", "TurboRuraC", cooler + Vector3(-0.34f, 0.14f, 0.3f));
    back.radius = 0.028f;
    path(back, {cooler + Vector3(-0.24f, 0.0f, 0.04f), cooler + Vector3(-0.34f, 0.12f, 0.2f), plenum + Vector3(-0.05f, 0.0f, -along * 0.55f),
                plenum + Vector3(0.0f, 0.0f, -along * 0.42f)});
    // The intake manifold down the right of the head.
    MechPiece& intake = b.Part("S", "Kolektor", plenum);
    intake.style = 2;
    intake.size = {0.1f, 0.08f, along * 0.85f};
    intake.path.push_back(Vector3(0.0f));
    for (int i = 0; i < 4; ++i) intake.path.push_back(Vector3(0.05f, -0.06f, along * (-0.33f + 0.22f * static_cast<float>(i))));
    // Filter pipe from the flow meter to the compressor's inlet.
    const MechPiece* meter = b.Find(b.prefix + "_S_Przeplywomierz");
    const Vector3 from = meter != nullptr ? meter->position + Vector3(0, 0, 0.08f) : turbo + Vector3(0.2f, 0, -0.3f);
    const Vector3 inlet = turbo + Vector3(-0.17f, 0.0f, 0.0f);
    MechPiece& air = b.Part("S", "FiltrPowietrzaRura", (from + inlet) * 0.5f + Vector3(0, 0.06f, 0));
    air.radius = 0.034f;
    path(air, {from, from + Vector3(0.0f, 0.04f, 0.1f), inlet + Vector3(0.02f, 0.08f, -0.12f), inlet + Vector3(0.0f, 0.0f, -0.04f)});
    // The downpipe from under the turbine.
    MechPiece& down = b.Part("S", "TurboRuraA", turbo + Vector3(0.04f, -0.18f, 0.08f));
    down.radius = 0.026f;
    path(down, {turbo + Vector3(0.06f, -0.1f, 0.0f), turbo + Vector3(0.05f, -0.2f, 0.06f), Vector3(turbo.x - 0.04f, -h.y - 0.03f, turbo.z + 0.18f)});
    const Vector3 exhaust = bay.centre + Vector3(turbo.x - 0.04f, -h.y - 0.03f, turbo.z + 0.18f);

    planning::AddExhaust(b, {{"RuraA", "RuraB", "Katalizator", "RuraC", "TlumikB", "TlumikA"}, 0.26f}, exhaust);
    planning::AddDashboard(b);
    return b.Take();
}

void MechanicsLayout6(const CarSpec& spec, CarLayout& layout) { AddMechanicsMarkers(MechanicsOf(spec.model), layout); }

}  // namespace content::cars
