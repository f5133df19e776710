// Car_6's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/parts/Planning.h"

namespace content::cars {

// The seven-seater's turbo four, its cam cover blue: the turbocharger on the left of the block
// fed from the air filter ahead of it, its pipes to the intercooler ahead of
// the radiator and back up the right side to the intake manifold; the
// downpipe leaves from under the turbo.
MechanicsPlan MechanicsPlan6(const CarProportions& proportions) {
    const planning::EngineLayout engine{.intakeSide = 1,
                                        .alternatorSide = -1,
                                        .alternatorFront = true,
                                        .batterySide = -1,
                                        .starterSide = 1,
                                        .starterSideways = true,
                                        .filterAt = 0.22f};
    return planning::MakePlan(
        proportions, engine, {{"RuraA", "RuraB", "Katalizator", "RuraC", "TlumikB", "TlumikA"}, 0.26f, 2, 0},
        {.frontPistons = 2, .rearPistons = 1, .frontArm = 0, .rearArm = 0},
        [&proportions](planning::Builder& b, Vector3& exhaust) {
            const planning::Bay bay = planning::BayOf(proportions);
            const Vector3 h = bay.half;
            const MechPiece& block = *b.Find("C_BlokSilnika");
            const Vector3 at = block.position;
            // The filter and its meter a little further out, clear of the charge pipe's run past them.
            for (const char* word : {"_S_FiltrPowietrza", "_S_Przeplywomierz"})
                if (MechPiece* piece = b.Find(b.prefix + word)) piece->position.x += 0.05f;
            const float across = block.size.x, along = block.size.z, height = block.size.y;
            auto path = [](MechPiece& p, std::vector<Vector3> pts) {
                for (Vector3& q : pts) q -= p.position;
                p.path = std::move(pts);
            };

            // The turbo against the left of the head, behind its middle, above the starter.
            const Vector3 turbo = at + Vector3(across * 0.5f + 0.1f, 0.17f, 0.15f);
            b.Part("S", "Turbo", turbo);
            // The intercooler low in the nose, ahead of the radiator.
            const Vector3 cooler(0.0f, -h.y * 0.45f, -h.z - 0.01f);
            b.Part("S", "TurboChlodzenie", cooler).size = {0.52f, 0.16f, 0.06f};

            // Compressor outlet: up, forward outboard of everything on the block, and down to the intercooler's left
            // end.
            const Vector3 outlet = turbo + Vector3(0.0f, 0.12f, -0.06f);
            MechPiece& charge = b.Part("S", "TurboRuraB", Vector3(0.36f, outlet.y, -h.z + 0.3f));
            charge.radius = 0.028f;
            path(charge, {outlet, outlet + Vector3(0.04f, 0.05f, -0.05f), Vector3(0.27f, outlet.y + 0.08f, -h.z + 0.2f),
                          Vector3(0.27f, cooler.y + 0.06f, -h.z + 0.07f), cooler + Vector3(0.24f, 0.0f, 0.035f)});
            // From the intercooler's right end out to the right wing, back and in to the intake.
            const Vector3 plenum = at + Vector3(-across * 0.5f - 0.05f, 0.3f * height, 0.0f);
            MechPiece& back = b.Part("S", "TurboRuraC", Vector3(-0.5f, plenum.y * 0.5f, -h.z + 0.35f));
            back.radius = 0.028f;
            path(back, {cooler + Vector3(-0.24f, 0.0f, 0.035f), cooler + Vector3(-0.42f, 0.05f, 0.12f),
                        Vector3(-0.52f, plenum.y - 0.02f, -h.z + 0.3f), plenum + Vector3(-0.2f, 0.0f, -along * 0.5f),
                        plenum + Vector3(0.0f, 0.0f, -along * 0.43f)});
            // The intake manifold down the right of the head.
            MechPiece& intake = b.Part("S", "Kolektor", plenum);
            intake.style = 2;
            intake.size = {0.1f, 0.08f, along * 0.85f};
            intake.path.push_back(Vector3(0.0f));
            for (int i = 0; i < 4; ++i)
                intake.path.push_back(Vector3(0.05f, -0.06f, along * (-0.33f + 0.22f * static_cast<float>(i))));
            // The filter pipe from the flow meter, which stands ahead of the turbo, back to the compressor's inlet.
            const MechPiece* meter = b.Find(b.prefix + "_S_Przeplywomierz");
            const Vector3 from =
                meter != nullptr ? meter->position + Vector3(0, 0, 0.07f) : turbo + Vector3(0.25f, 0, -0.3f);
            const Vector3 inlet = turbo + Vector3(0.0f, 0.0f, -0.23f);
            MechPiece& air = b.Part("S", "FiltrPowietrzaRura", (from + inlet) * 0.5f + Vector3(0, 0.04f, 0));
            air.radius = 0.034f;
            path(air, {from, from + Vector3(0.0f, 0.02f, 0.05f), inlet + Vector3(0.05f, 0.0f, -0.06f), inlet});
            // The downpipe from under the turbine: forward over the starter, then down ahead of it.
            const Vector3 flange = turbo + Vector3(0.0f, -0.1f, 0.06f);
            const Vector3 below(flange.x + 0.12f, -h.y - 0.03f, flange.z - 0.24f);
            MechPiece& down = b.Part("S", "TurboRuraA", (flange + below) * 0.5f);
            down.radius = 0.026f;
            path(down, {flange, flange + Vector3(0.05f, 0.01f, -0.17f), flange + Vector3(0.1f, -0.09f, -0.26f), below});
            exhaust = bay.centre + below;
        });
}

void MechanicsLayout6(const CarProportions& proportions, CarLayout& layout) {
    AddMechanicsMarkers(MechanicsOf(proportions.model), layout);
}

}  // namespace content::cars
