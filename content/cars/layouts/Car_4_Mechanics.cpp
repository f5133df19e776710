// Car_4's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/parts/Planning.h"

namespace content::cars {

// The estate's turbo engine: its radiator is a part, fed by two turbo pipes
// (one down the right side, one low under the radiator); the manifold pipe
// takes the place of the manifold.
MechanicsPlan MechanicsPlan4(const CarProportions& proportions) {
    const planning::EngineLayout engine{.intakeSide = 1,
                                        .alternatorSide = 1,
                                        .alternatorFront = true,
                                        .batterySide = -1,
                                        .manifoldSide = -1,
                                        .starterSide = 1,
                                        .starterSideways = true,
                                        .filter = 2};
    return planning::MakePlan(
        proportions, engine, {{"RuraB", "Katalizator", "RuraA", "TlumikB", "TlumikA1", "TlumikA2"}, -0.28f, 0, 0},
        {.frontPistons = 2, .rearPistons = 1, .frontArm = 0, .rearArm = 0},
        [&proportions](planning::Builder& b, Vector3&) {
            const planning::Bay bay = planning::BayOf(proportions);
            const Vector3 h = bay.half;
            const MechPiece& block = *b.Find("C_BlokSilnika");
            const float across = block.size.x;
            const Vector3 core = b.Find(b.prefix + "_S_Chlodnica")->position;
            const float half = b.Find(b.prefix + "_S_Chlodnica")->size.x * 0.5f - 0.03f;
            // Right side: from the radiator's tank back to the block.
            const std::vector<Vector3> right{core + Vector3(-half, 0.08f, 0.05f),
                                             core + Vector3(-half - 0.04f, 0.1f, 0.25f),
                                             block.position + Vector3(-across * 0.5f - 0.06f, 0.1f, -0.12f),
                                             block.position + Vector3(-across * 0.5f - 0.02f, 0.12f, 0.02f)};
            MechPiece& p2 = b.Part("S", "RuraTurbo2", right[1]);
            p2.radius = 0.03f;
            for (const Vector3& q : right) p2.path.push_back(q - p2.position);
            // Low at the front: under the radiator to the block's left.
            const std::vector<Vector3> low{core + Vector3(half, -0.12f, 0.05f),
                                           // out past the belt's alternator end before it turns in
                                           Vector3(across * 0.5f + 0.12f, core.y - h.y * 0.8f, core.z + 0.14f),
                                           block.position + Vector3(across * 0.5f + 0.04f, -0.16f, -0.14f)};
            MechPiece& p1 = b.Part("S", "RuraTurbo1", low[1]);
            p1.radius = 0.03f;
            for (const Vector3& q : low) p1.path.push_back(q - p1.position);
        });
}

void MechanicsLayout4(const CarProportions& proportions, CarLayout& layout) {
    AddMechanicsMarkers(MechanicsOf(proportions.model), layout);
}

}  // namespace content::cars
