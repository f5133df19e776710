#pragma once
// Marker layouts: what the car builder reads to assemble a car model, as
// data. A layout is the tree an artist would lay out by hand:
//
//   Car_N                      the root, named like the model
//     _N, _D, _O, _R, _K1.._K4, _S, _P, _W, ...   group markers ("_" + group)
//       <placement marker>     names a part model and where its copy goes
//     _D
//       D1, D2, ...            door markers, at the hinge line
//         <placement marker>   the door's panel, its window ...
//
// Placement names follow the builder's grammar: the text before a ":" counts
// (the rest only tells markers apart); "_X" ends the name there (several
// markers place one model under one name); "_Y" splits model key and a
// suffix appended to the object's name. The model is the resource
// "Parts/<model>/<model key>". Names with "K_", "S_", "P_", "O_", "R_" or
// "W_" make parts (their catalogue unit key, as "C1_O_Szyba1"; wheel parts
// as "C1_K_Kolo", which the builder numbers "C1_K1_Kolo" under "_K1"); else
// "D_" or "N_" make neutral body pieces; else "C_" construction pieces shown
// only inside groups (hubs "C_Piasta", knuckles "C_Zwrotnica"). Keep those
// two-letter runs out of the other names: "N_DrzwiP_" would be a part.
//
// For whoever places markers (see CarProportions.h for the car frame):
// - Positions are in the car frame, metres. A group marker stands at its
//   group's centre (a wheel group at its wheel centre, "_S" at the engine
//   bay's centre), and its placement markers are relative to it; a door
//   marker stands on its hinge line and its markers are relative to it.
// - The body offset is the "_N" marker's position, BodyOffset(proportions): the
//   body's centre. The builder moves "Body" there and every group back by
//   it, so nothing moves in the world, and a group shown on its own stands
//   there.
// - A part's detach direction (its catalogue "X", "-Y" ...) is an axis of
//   the part's own frame: turn the marker so that axis points out of where
//   the part sits (a left wheel, detach "X", unturned; a right wheel turned
//   180 degrees about y so its own +x points to -x).
// - Rotations are Euler degrees applied z, then x, then y.
//
// Each model's layout is the sum of pieces: the body's (groups N, D, O, R,
// layouts/BodyLayouts.cpp) and the mechanics' (groups K, S, P, W,
// layouts/Car_N_Mechanics.cpp), so each lives in its own file.

#include <string>
#include <string_view>
#include <vector>

#include "content/cars/CarProportions.h"

namespace content::cars {

inline Vector3 BodyOffset(const CarProportions& proportions) { return {0.0f, proportions.height * 0.5f, 0.0f}; }

struct Marker {
    std::string name;
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};  // Euler degrees
    Vector3 scale{1.0f};
    std::vector<Marker> children;

    // A child marker; returns it for chaining further children.
    Marker& Add(std::string childName, const Vector3& childPosition = Vector3(0.0f),
                const Vector3& childRotation = Vector3(0.0f), const Vector3& childScale = Vector3(1.0f));
    const Marker* Find(std::string_view childName) const;
};

struct CarLayout {
    CarState model = CarState::None;
    std::string name;  // "Car_1"
    std::vector<Marker> groups;

    // The group marker "_" + group, made at position the first time it is asked for.
    Marker& Group(std::string_view group, const Vector3& position = Vector3(0.0f));
    // The door marker under "_D" (made when new).
    Marker& Door(std::string_view door, const Vector3& hinge);
    const Marker* FindGroup(std::string_view group) const;
};

// Adds one piece's groups to a model's layout.
using LayoutPiece = void (*)(const CarProportions&, CarLayout&);

// The whole layout of a model: every piece in order.
CarLayout MakeLayout(CarState model);

// The pieces (defined in layouts/).
void BodyLayout(const CarProportions& proportions, CarLayout& layout);
void MechanicsLayout1(const CarProportions& proportions, CarLayout& layout);
void MechanicsLayout2(const CarProportions& proportions, CarLayout& layout);
void MechanicsLayout3(const CarProportions& proportions, CarLayout& layout);
void MechanicsLayout4(const CarProportions& proportions, CarLayout& layout);
void MechanicsLayout5(const CarProportions& proportions, CarLayout& layout);
void MechanicsLayout6(const CarProportions& proportions, CarLayout& layout);
void MechanicsLayout7(const CarProportions& proportions, CarLayout& layout);

}  // namespace content::cars
