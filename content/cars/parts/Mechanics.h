#pragma once
// Where a model's wheel, engine, chassis and dashboard pieces sit, and the
// measures their models are made to. One plan per model serves both sides:
// the marker layout places each piece from it, and each part model is cut to
// the measures of the piece that places it, so a hose meets the parts it
// joins and a belt runs round the pulleys it drives.
//
// Frames (see CarProportions.h for the car frame): a piece's position is in its
// group's frame, whose origin stands at the group's centre (a wheel group at
// its wheel centre, "S" at the engine bay's centre, "P" at the middle of the
// exhaust line, "W" at the dashboard's face). A piece's own frame is the one
// its model is made in; its rotation turns that frame into the group's, so
// the row's detach direction (an axis of the own frame) points out of where
// the piece sits.
//
// Wheel pieces are made outboard along their own +x (the left side, K1 and
// K3, unturned); the right side turns them round y or z, or, for pieces
// with a model per side, mirrors the model itself.

#include <string>
#include <string_view>
#include <vector>

#include "content/cars/CarProportions.h"
#include "content/cars/Layout.h"

namespace content::cars {

// The triangles a model's mechanical pieces may draw together (every wheel,
// engine, chassis and dashboard piece placed, construction pieces included):
// with the body's share this keeps a whole car near 60k.
inline constexpr std::size_t kMechanicsTriangleBudget = 28000;

struct MechPiece {
    std::string key;         // model key: "C1_K_Kolo", "C1_S_Akumulator", "C_Piasta"
    std::string marker;      // placement marker name when it is not the key ("C_Sruba:2")
    std::string group;       // "K1".."K4", "S", "P", "W"
    Vector3 position{0.0f};  // in the group's frame
    Vector3 rotation{0.0f};  // Euler degrees, own frame into the group's
    // Measures of the model, in its own frame; each kind reads what it needs.
    Vector3 size{0.0f};
    std::vector<Vector3> path;  // centre line of a tube: pipes, hoses, cables, belts
    float radius = 0.0f;
    int style = 0;          // a kind's variation: rim style, engine axis ...
    int count = 0;          // how many of a repeated feature: the engine's cylinders, a caliper's pistons ...
    int variant = 0;        // a model's own shape of the kind: a vee engine, an oval silencer ...
    bool mirrored = false;  // made as the mirror image of its left-hand twin

    const std::string& MarkerName() const { return marker.empty() ? key : marker; }
};

// Where a wheel's pieces fall round its centre (wheel frame: outboard +x).
struct WheelMeasures {
    float radius = 0, halfWidth = 0, rimRadius = 0;
    float mount = 0;  // the hub face the wheel bolts to, outboard of the tyre's centre line
    float discRadius = 0, discThickness = 0, hatDepth = 0;
    float discX = 0;          // centre of the disc's friction ring
    float caliperRadius = 0;  // radial centre of the caliper and its pads
    float padOffset = 0;      // pad A's centre from the disc's, outboard (pad B inboard)
    // The corner's middle, between the tyre and the strut's top (wheel frame:
    // inboard is -x on both sides). The wheel group stands there and the
    // wheel's tap target has its origin there, so the car view's pivot, which
    // jumps to either, frames the wheel with its brake and its strut.
    Vector3 corner{0.0f};
    float strutLength = 0;  // the coil-over shown in the group, from the knuckle's clamp to a hand over the tyre
};
WheelMeasures MeasuresOf(const CarProportions& proportions);

struct MechGroup {
    std::string name;      // "K1", "S" ...
    Vector3 centre{0.0f};  // car frame
};

struct MechanicsPlan {
    CarState model = CarState::None;
    std::vector<MechGroup> groups;
    std::vector<MechPiece> pieces;

    // The first piece that places the model key; null when none does.
    const MechPiece* Find(std::string_view key) const;
    const MechGroup* Group(std::string_view name) const;
    MechPiece& Add(MechPiece piece);
};

// Every mechanical model key of a model, rows (variants too) and
// construction pieces, in the order they are registered.
std::vector<std::string> MechanicalPartKeys(CarState model);

// The plan of a model, made once from its table.
const MechanicsPlan& MechanicsOf(CarState model);
// The plan's pieces as placement markers under their group markers.
void AddMechanicsMarkers(const MechanicsPlan& plan, CarLayout& layout);

// Each model's plan (layouts/Car_N_Mechanics.cpp).
MechanicsPlan MechanicsPlan1(const CarProportions& proportions);
MechanicsPlan MechanicsPlan2(const CarProportions& proportions);
MechanicsPlan MechanicsPlan3(const CarProportions& proportions);
MechanicsPlan MechanicsPlan4(const CarProportions& proportions);
MechanicsPlan MechanicsPlan5(const CarProportions& proportions);
MechanicsPlan MechanicsPlan6(const CarProportions& proportions);
MechanicsPlan MechanicsPlan7(const CarProportions& proportions);

}  // namespace content::cars
