#pragma once
// Which body pieces, windows and lamps a model has, where each one's
// marker stands in the car frame, and which door carries it. The body
// layout places the markers from this plan and the body models are cut to
// fit the same frames, so a copy lands exactly where its panel belongs.

#include <string>
#include <vector>

#include "content/cars/CarProportions.h"
#include "content/cars/Layout.h"
#include "engine/core/Math.h"

namespace content::cars {

enum class PieceKind {
    Shell,        // N_Karoseria: the body with its door and window openings
    Bonnet,       // N_Maska
    Boot,         // N_Klapa: boot lid or tailgate panel
    BumperFront,  // N_ZderzakPrzod
    BumperRear,   // N_ZderzakTyl
    Grille,       // N_Grill
    Interior,     // N_Wnetrze: floor, seats, trim
    Door,         // D_Drzwi1..4
    Window,       // C<n>_O_...
    Lamp,         // C<n>_R_Swiatla1..4
    Shadow,       // N_Cien: the soft contact shadow on the floor under the car
};

// A side window's opening, in the glasshouse's own terms.
struct WindowCut {
    float zFront = 0, zRear = 0;  // along the car
    float top = 1.0f;             // share of the glasshouse height it reaches (1: the roof rail)
};

struct BodyPiece {
    PieceKind kind;
    std::string key;                 // model key, "N_Karoseria", "C1_O_Szyba1" ...
    std::string group;               // "N", "O", "R" or "D"
    std::string door;                // "D1".. when the piece rides on a door
    int side = 0;                    // +1 left (+x), -1 right, 0 middle
    int index = 0;                   // door number 1..4, lamp number 1..4
    WindowCut cut;                   // side windows
    engine::Vector3 anchor{0.0f};    // marker position, car frame
    engine::Vector3 rotation{0.0f};  // marker rotation (Euler degrees)
};

struct BodyPlan {
    std::vector<BodyPiece> pieces;
    std::vector<std::pair<std::string, engine::Vector3>> doors;  // door marker name and hinge, car frame
    const BodyPiece* Find(std::string_view key) const;
    // Where a door's hinge stands; zero for a piece not on a door.
    engine::Vector3 DoorHinge(std::string_view door) const;
    // The marker's frame in the car frame, door included.
    engine::Matrix4x4 Frame(const BodyPiece& piece) const;
};

const BodyPlan& PlanOf(CarState model);

// The model keys of side windows and the prefix of the model ("C1").
std::string Prefix(CarState model);

}  // namespace content::cars
