#include "content/cars/CarProportions.h"

#include <algorithm>
#include <array>

namespace content::cars {

namespace {

using G = GrilleStyle;
using R = RimStyle;

CarProportions Make(CarState model, std::string_view body, float length, float width, float height, float wheelbase,
                    float track, float frontOverhang, float rideHeight) {
    CarProportions s;
    s.model = model;
    s.body = body;
    s.length = length;
    s.width = width;
    s.height = height;
    s.roofHeight = height;
    s.wheelbase = wheelbase;
    s.trackFront = track;
    s.trackRear = track;
    s.frontOverhang = frontOverhang;
    s.rideHeight = rideHeight;
    return s;
}

void Wheels(CarProportions& s, float radius, float width, float rim, float arch, RimStyle style) {
    s.wheelRadius = radius;
    s.tyreWidth = width;
    s.rimRadius = rim;
    s.archRadius = arch;
    s.rim = style;
}

void Profile(CarProportions& s, float nose, float bonnet, float belt, float tail, float screenBase, float roofFront,
             float roofRear, float rearBase, float tumblehome, float squareness) {
    s.noseHeight = nose;
    s.bonnetHeight = bonnet;
    s.beltHeight = belt;
    s.tailHeight = tail;
    s.windscreenBase = screenBase;
    s.roofFront = roofFront;
    s.roofRear = roofRear;
    s.rearWindowBase = rearBase;
    s.tumblehome = tumblehome;
    s.squareness = squareness;
}

void Doors(CarProportions& s, int perSide, float front, float split, float rear) {
    s.doorsPerSide = perSide;
    s.doorFront = front;
    s.doorSplit = split;
    s.doorRear = rear;
}

// The boxes and lamps follow from the profile; a model overrides what differs.
void Derive(CarProportions& s, GrilleStyle grille) {
    s.grille = grille;
    const float nose = s.NoseZ(), tail = s.TailZ();
    const float bayFront = nose + 0.18f, bayRear = s.windscreenBase - 0.08f;
    const float bayBottom = s.rideHeight + 0.12f, bayTop = s.bonnetHeight - 0.06f;
    s.engineBay = {{0.0f, (bayBottom + bayTop) * 0.5f, (bayFront + bayRear) * 0.5f},
                   {s.width - 0.45f, bayTop - bayBottom, bayRear - bayFront}};
    s.floorHeight = s.rideHeight + 0.12f;
    const float cabinFront = s.windscreenBase + 0.05f;
    const float cabinRear = s.openTop ? s.doorRear + 0.25f : std::min(s.roofRear + 0.1f, tail - 0.35f);
    const float cabinTop = s.roofHeight - 0.06f;
    s.cabin = {{0.0f, (s.floorHeight + cabinTop) * 0.5f, (cabinFront + cabinRear) * 0.5f},
               {s.width - 0.16f, cabinTop - s.floorHeight, cabinRear - cabinFront}};
    s.underbody = {{0.0f, s.rideHeight - 0.04f, (nose + tail) * 0.5f + 0.1f}, {s.width - 0.5f, 0.08f, s.length - 0.6f}};
    s.dashboard = {0.0f, s.beltHeight - 0.04f, s.windscreenBase + 0.28f};
    s.headlight = {s.width * 0.5f - 0.2f, s.noseHeight + 0.08f, nose + 0.1f};
    s.tailLight = {s.width * 0.5f - 0.14f, s.tailHeight - 0.1f, tail - 0.05f};
}

using L = LampShape;

Face MakeFace(LampShape head, float lampWidth, float lampHeight, float lampDrop, LampShape tail, float tailWidth,
              float tailHeight) {
    Face f;
    f.headlamp = head;
    f.lampWidth = lampWidth;
    f.lampHeight = lampHeight;
    f.lampDrop = lampDrop;
    f.tailLamp = tail;
    f.tailWidth = tailWidth;
    f.tailHeight = tailHeight;
    return f;
}

void Mouth(Face& f, float grilleWidth, float grilleHeight, float intakeWidth, float intakeHeight) {
    f.grilleWidth = grilleWidth;
    f.grilleHeight = grilleHeight;
    f.intakeWidth = intakeWidth;
    f.intakeHeight = intakeHeight;
}

std::array<CarProportions, 7> Build() {
    std::array<CarProportions, 7> t;

    // The saloon: three boxes, a chrome-barred grille between oblong lamps,
    // a long boot with wide tail lamps.
    CarProportions s = Make(CarState::Car_1, "saloon", 4.55f, 1.78f, 1.45f, 2.68f, 1.52f, 0.92f, 0.17f);
    Wheels(s, 0.315f, 0.205f, 0.205f, 0.37f, R::Spokes5);
    Profile(s, 0.70f, 0.92f, 0.97f, 1.02f, -0.62f, 0.10f, 0.95f, 1.55f, 0.13f, 3.8f);
    Doors(s, 2, -0.80f, 0.30f, 0.98f);
    Derive(s, G::Bars);
    s.face = MakeFace(L::Oblong, 0.38f, 0.14f, 0.025f, L::Oblong, 0.36f, 0.12f);
    Mouth(s.face, 0.74f, 0.14f, 0.62f, 0.06f);
    s.face.chromeGrille = true;
    s.face.bulge = 0.012f;
    t[0] = s;

    // The small coupe: low, short, one long door a side, a fastback falling
    // to a stub of a boot; oval lamps, a slot over a wide mouth, round tails.
    s = Make(CarState::Car_2, "small two-door coupe", 3.95f, 1.70f, 1.36f, 2.45f, 1.46f, 0.76f, 0.14f);
    Wheels(s, 0.295f, 0.185f, 0.19f, 0.35f, R::Steel);
    Profile(s, 0.58f, 0.80f, 0.88f, 0.92f, -0.62f, 0.04f, 0.60f, 1.56f, 0.14f, 3.2f);
    Doors(s, 1, -0.72f, 0.0f, 0.42f);
    s.roofDrop = 0.04f;
    s.quarterFront = 0.5f, s.quarterRear = 0.86f;
    Derive(s, G::Slot);
    s.face = MakeFace(L::Oval, 0.30f, 0.15f, 0.02f, L::TwinRound, 0.26f, 0.12f);
    Mouth(s.face, 0.42f, 0.05f, 0.76f, 0.13f);
    t[1] = s;

    // The five-door hatch: two boxes, the roof falling to an upright
    // tailgate, a quarter light behind the rear door; wedge lamps round a
    // mesh grille, upright tail lamps up the tailgate's sides.
    s = Make(CarState::Car_3, "five-door hatch", 4.20f, 1.76f, 1.47f, 2.60f, 1.50f, 0.84f, 0.16f);
    Wheels(s, 0.31f, 0.195f, 0.19f, 0.36f, R::Spokes6);
    Profile(s, 0.67f, 0.90f, 0.97f, 1.04f, -0.62f, 0.08f, 1.56f, 1.98f, 0.13f, 3.5f);
    Doors(s, 2, -0.78f, 0.28f, 0.96f);
    s.roofDrop = 0.05f;
    s.quarterFront = 1.03f, s.quarterRear = 1.42f;
    Derive(s, G::Mesh);
    s.face = MakeFace(L::Wedge, 0.36f, 0.14f, 0.02f, L::Upright, 0.14f, 0.3f);
    Mouth(s.face, 0.56f, 0.12f, 0.6f, 0.08f);
    t[2] = s;

    // The estate: the roof runs on to the tail over a long glasshouse; wide
    // lamps round a wide chrome grille, tall tail lamps.
    s = Make(CarState::Car_4, "estate", 4.75f, 1.80f, 1.50f, 2.72f, 1.54f, 0.93f, 0.17f);
    Wheels(s, 0.32f, 0.215f, 0.21f, 0.38f, R::Multi);
    Profile(s, 0.71f, 0.92f, 0.99f, 1.00f, -0.60f, 0.15f, 2.28f, 2.40f, 0.11f, 4.2f);
    Doors(s, 2, -0.80f, 0.34f, 1.02f);
    Derive(s, G::Wide);
    s.face = MakeFace(L::Oblong, 0.42f, 0.15f, 0.025f, L::Upright, 0.16f, 0.34f);
    Mouth(s.face, 0.86f, 0.15f, 0.5f, 0.05f);
    s.face.chromeGrille = true;
    s.face.bulge = 0.008f;
    t[3] = s;

    // The roadster: long bonnet with a bulge, round lamps, an oval mouth.
    s = Make(CarState::Car_5, "roadster", 4.00f, 1.74f, 1.24f, 2.33f, 1.50f, 0.83f, 0.13f);
    Wheels(s, 0.31f, 0.215f, 0.215f, 0.36f, R::Spokes5);
    Profile(s, 0.55f, 0.80f, 0.88f, 0.92f, -0.40f, -0.10f, -0.10f, 0.90f, 0.10f, 3.0f);
    s.openTop = true;
    Doors(s, 1, -0.55f, 0.0f, 0.50f);
    Derive(s, G::Shield);
    s.face = MakeFace(L::TwinRound, 0.22f, 0.15f, 0.02f, L::TwinRound, 0.24f, 0.11f);
    Mouth(s.face, 0.5f, 0.13f, 0.0f, 0.0f);
    s.face.chromeGrille = true;
    s.face.bulge = 0.03f;
    t[4] = s;

    // The tall seven-seater: a blunt high nose, upright lamps beside a big
    // upright grille, plastic bumpers, tall tail lamps.
    s = Make(CarState::Car_6, "tall seven-seater", 4.85f, 1.86f, 1.76f, 2.88f, 1.58f, 0.95f, 0.21f);
    Wheels(s, 0.32f, 0.215f, 0.21f, 0.38f, R::Multi);
    Profile(s, 0.84f, 1.08f, 1.11f, 1.12f, -0.96f, -0.22f, 2.30f, 2.42f, 0.07f, 4.6f);
    Doors(s, 2, -1.00f, 0.20f, 1.08f);
    Derive(s, G::Tall);
    s.face = MakeFace(L::Upright, 0.24f, 0.22f, 0.03f, L::Upright, 0.18f, 0.42f);
    Mouth(s.face, 0.8f, 0.2f, 0.56f, 0.1f);
    s.face.plasticBumpers = true;
    s.face.chromeGrille = true;
    t[5] = s;

    // The low sports saloon: slim swept lamps, a split grille over a big
    // mouth, a raised bonnet, slim tail lamps.
    s = Make(CarState::Car_7, "low sports saloon", 4.65f, 1.87f, 1.30f, 2.78f, 1.60f, 0.92f, 0.12f);
    Wheels(s, 0.318f, 0.245f, 0.235f, 0.365f, R::Spokes6);
    Profile(s, 0.52f, 0.78f, 0.86f, 0.92f, -0.66f, 0.14f, 0.80f, 1.62f, 0.19f, 3.0f);
    Doors(s, 2, -0.76f, 0.30f, 0.98f);
    s.roofDrop = 0.03f;
    Derive(s, G::Split);
    s.face = MakeFace(L::Slim, 0.44f, 0.075f, 0.02f, L::Slim, 0.42f, 0.07f);
    Mouth(s.face, 0.5f, 0.09f, 0.84f, 0.14f);
    s.face.bulge = 0.022f;
    t[6] = s;

    // Where the lamps stand follows from their size: in the corners of the
    // nose's face and of the tail, a few centimetres in from the sides.
    for (CarProportions& p : t) {
        const Face& f = p.face;
        // On the ends' faces: the housings sink into the body, the lenses stand proud.
        p.headlight = {p.width * 0.5f * 0.74f - f.lampWidth * 0.5f - 0.04f,
                       p.noseHeight - f.lampDrop - f.lampHeight * 0.5f, p.NoseZ() - 0.008f};
        p.tailLight = {p.width * 0.5f * 0.8f - f.tailWidth * 0.5f - 0.03f, p.tailHeight - 0.07f - f.tailHeight * 0.5f,
                       p.TailZ() + 0.006f};
    }
    return t;
}

}  // namespace

const CarProportions& Proportions(CarState model) {
    static const std::array<CarProportions, 7> table = Build();
    const int i = static_cast<int>(model);
    return table[static_cast<std::size_t>(i >= 0 && i < 7 ? i : 0)];
}

}  // namespace content::cars
