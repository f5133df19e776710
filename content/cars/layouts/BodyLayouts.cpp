// The body's groups of every model: the shell and its panels ("_N"), the
// doors ("_D" with D1..D4), the fixed glass ("_O") and the lamps ("_R").
#include "content/cars/BodyPlan.h"
#include "content/cars/Layout.h"

namespace content::cars {

void BodyLayout(const CarProportions& proportions, CarLayout& layout) {
    const BodyPlan& plan = PlanOf(proportions.model);
    const Vector3 offset = BodyOffset(proportions);
    // Group centres: the body at the body offset, the glass at the middle of
    // the glasshouse, the lamps at the middle of the car at lamp height.
    layout.Group("N", offset);
    layout.Group("D", {0.0f, proportions.beltHeight, 0.0f});
    layout.Group("O", {0.0f, (proportions.beltHeight + proportions.roofHeight) * 0.5f,
                       (proportions.windscreenBase + proportions.rearWindowBase) * 0.5f});
    layout.Group("R", {0.0f, (proportions.headlight.y + proportions.tailLight.y) * 0.5f, 0.0f});
    const Marker& doorGroup = *layout.FindGroup("D");
    for (const auto& [name, hinge] : plan.doors) layout.Door(name, hinge - doorGroup.position);
    for (const BodyPiece& piece : plan.pieces) {
        if (!piece.door.empty()) {
            layout.Door(piece.door, Vector3(0.0f))
                .Add(piece.key, piece.anchor - plan.DoorHinge(piece.door), piece.rotation);
            continue;
        }
        Marker& group = layout.Group(piece.group);
        group.Add(piece.key, piece.anchor - group.position, piece.rotation);
    }
}

}  // namespace content::cars
