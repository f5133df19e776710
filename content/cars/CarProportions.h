#pragma once
// The per-model table every car model is sized from: the body, the doors,
// the glass, the lights and the boxes the mechanical groups sit in.
//
// The car frame, used by the table, the layouts and every part model:
//   metres, left-handed, y up; the car faces -z (its nose is at negative z);
//   +x is the car's left side, where "D1" and the odd side windows sit.
//   Origin: on the ground, on the centre line, midway between the axles, so
//   the front axle is at z = -wheelbase / 2 and the rear at +wheelbase / 2.

#include <string_view>

#include "engine/core/Math.h"
#include "game/catalogues/CarData.h"

namespace content::cars {

using engine::Vector3;

struct Box3 {
    Vector3 center{0.0f};
    Vector3 size{0.0f};
};

enum class GrilleStyle { Bars, Mesh, Slot, Shield, Wide, Tall, Split };
enum class RimStyle { Spokes5, Spokes6, Multi, Steel };
// The outline of a lamp unit: a rounded oblong, a pair of round lamps, a
// slim slit swept back at its outer end, an upright one, an oval, a wedge
// whose inner end points down to the grille.
enum class LampShape { Oblong, TwinRound, Slim, Upright, Oval, Wedge };

// What tells the models apart from the front and the back at a glance.
struct Face {
    LampShape headlamp = LampShape::Oblong;
    float lampWidth = 0.36f, lampHeight = 0.15f;
    float lampDrop = 0.02f;  // the lamps' top edge below the nose's top
    LampShape tailLamp = LampShape::Oblong;
    float tailWidth = 0.32f, tailHeight = 0.12f;
    float grilleWidth = 0.6f;  // between the lamps' inner ends, share of that gap
    float grilleHeight = 0.13f;
    float intakeWidth = 0.0f, intakeHeight = 0.0f;  // the front bumper's lower opening; none at zero
    float bulge = 0.0f;                             // the bonnet's raised middle, metres
    bool plasticBumpers = false;
    bool chromeGrille = false;
};

struct CarProportions {
    CarState model = CarState::None;
    std::string_view body;  // what it is, for the eye: "saloon", "estate" ...

    // Overall size and stance.
    float length = 0, width = 0, height = 0;
    float wheelbase = 0, trackFront = 0, trackRear = 0;  // track: centre of one tyre to the other
    float frontOverhang = 0;                             // front axle to nose
    float rideHeight = 0;                                // ground to the underside of the sills

    // Wheels (the partner models size from these).
    float wheelRadius = 0;  // tyre outer radius; the axle is this high
    float tyreWidth = 0;
    float rimRadius = 0;   // where the tyre meets the rim
    float archRadius = 0;  // wheel-arch opening round the axle
    RimStyle rim = RimStyle::Spokes5;

    // Side profile: heights above the ground and where the lines fall (z).
    float noseHeight = 0;    // top of the front bumper
    float bonnetHeight = 0;  // the bonnet at the windscreen's foot
    float beltHeight = 0;    // the window sill line
    float roofHeight = 0;    // top of the roof (or of the windscreen frame, open top)
    float tailHeight = 0;    // boot deck or tailgate sill at the back
    float windscreenBase = 0, roofFront = 0, roofRear = 0, rearWindowBase = 0;
    float tumblehome = 0;  // the glass leans in by this share of the half width at the roof
    float squareness = 0;  // superellipse exponent of the body sections (2 round .. 6 boxy)
    bool openTop = false;  // a roadster: windscreen and no roof

    // Doors per side (1 or 2) and their cut lines along z.
    int doorsPerSide = 2;
    float doorFront = 0, doorSplit = 0, doorRear = 0;  // doorSplit unused with one door

    // Where the mechanical groups sit (centre and size, car frame).
    Box3 engineBay;           // under the bonnet
    Box3 cabin;               // inside the glasshouse, floor to roof lining
    Box3 underbody;           // the floor pan from the front to the rear axle line and beyond
    float floorHeight = 0;    // the cabin floor's top
    Vector3 dashboard{0.0f};  // centre of the dashboard's face, driver on +x

    // Lamps (left side; the right side mirrors x).
    Vector3 headlight{0.0f}, tailLight{0.0f};
    GrilleStyle grille = GrilleStyle::Bars;
    Face face;
    // The roof falls this much from the windscreen's top to the rear glass
    // (a hatch's or a coupe's roofline), and fixed side glass stands behind
    // the last door between these lines.
    float roofDrop = 0.0f;
    float quarterFront = 0.0f, quarterRear = 0.0f;  // none when both are zero

    float NoseZ() const { return -wheelbase * 0.5f - frontOverhang; }
    float TailZ() const { return NoseZ() + length; }
    float FrontAxleZ() const { return -wheelbase * 0.5f; }
    float RearAxleZ() const { return wheelbase * 0.5f; }
};

const CarProportions& Proportions(CarState model);

}  // namespace content::cars
