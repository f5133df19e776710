// The shell of a building: floor, the two wall pieces, ceiling and door, each
// in three grades that read at a glance as upgrades: bare concrete, painted,
// epoxy with bay lines; brick, metal panels, tiles; timber boards with bare
// bulbs, strip lights, a tiled ceiling with light panels; a roller door, a
// sectional door, a glazed door.

#include <cmath>

#include "content/workshop/Kit.h"
#include "content/workshop/Workshop.h"

namespace content::workshop {

namespace {

// Shared so that parts built by different functions match: the drain's bars and the better doors'
// tracks take this steel, the wall rail and most door frames the darker one.
constexpr Color kSteel = Rgb(120, 126, 132);
constexpr Color kDarkSteel = Rgb(62, 66, 72);
constexpr Color kYellow = Rgb(236, 190, 30);
// The top grade's upper wall and its lintel both use this, so the strip over the door blends into
// the wall on either side.
constexpr Color kWhite = Rgb(236, 236, 232);

// Lamp places: a grid over the hall, `across` by `along`.
template <class F>
void LampGrid(const Hall& hall, int across, int along, F&& place) {
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j) {
            // Lamps stand in the middle of equal cells, so the gap to a wall is half the gap
            // between lamps. With across = 2 they land at -halfX / 2 and +halfX / 2; with 3, at
            // -2/3, 0 and +2/3 of halfX.
            const float x =
                -hall.halfX + hall.halfX * 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(across);
            const float z =
                -hall.halfZ + hall.halfZ * 2.0f * (static_cast<float>(j) + 0.5f) / static_cast<float>(along);
            place(x, z);
        }
}

// A painted line on the floor, just above it.
void FloorLine(Piece& piece, float x0, float z0, float x1, float z1, float width, Color color) {
    // Four millimetres of lift keep the paint from sharing the floor's plane and flickering
    // against it.
    const Vector3 a(x0, 0.004f, z0), b(x1, 0.004f, z1);
    const Vector3 along = b - a;
    // The horizontal perpendicular of the run, as long as the line is wide. The two ends must
    // differ, since a zero-length run cannot be normalised.
    const Vector3 side = glm::normalize(Vector3(along.z, 0.0f, -along.x)) * width;
    // Faces up whichever way the line runs.
    MeshData quad = Quad(a - side * 0.5f, side, along);
    if (quad.normals[0].y < 0.0f) quad = Quad(a - side * 0.5f, along, side);
    mesh::SetColor(quad, color);
    piece.Add(Finish::Paint, quad);
}

// One wall of the room from corner o along u, facing the inside.
void Wall(Piece& piece, const Hall& hall, int grade, const Vector3& o, const Vector3& u) {
    // A surface faces v x u, here up x u, so the direction of u decides which side is visible: a
    // caller that starts from the other end of the wall gets one that faces outwards. Shaded
    // strips are given the room height h rather than their own, so that stacked strips follow one
    // gradient from floor to ceiling.
    const float h = hall.height;
    const Vector3 up(0.0f, 1.0f, 0.0f);
    if (grade == 1) {
        const Vector3 inward = glm::normalize(glm::cross(up, u));
        if (hall.number == 1) {
            piece.Surface(Finish::Brick, o, u, up * h, 1.0f, Color::White(), h);
        } else {
            // The hall is brighter from the start: bare brick only to shoulder
            // height, whitewashed block above it.
            const float dado = 1.5f;
            piece.Surface(Finish::Brick, o, u, up * dado, 1.0f, Color::White(), h);
            piece.Surface(Finish::Paint, o + up * dado, u, up * (h - dado), 1.0f, Rgb(224, 218, 204), h);
            // Covers the joint at 1.5 m, running from 1.46 to 1.54, and stands 8 mm into the room
            // so that it does not fight the two surfaces behind it.
            piece.Surface(Finish::Paint, o + up * (dado - 0.04f) + inward * 0.008f, u, up * 0.08f, 1.0f,
                          Rgb(150, 146, 138));
        }
        // A rough concrete ring beam along the top.
        piece.Surface(Finish::Paint, o + up * (h - 0.3f) + inward * 0.01f, u, up * 0.3f, 1.0f, Rgb(128, 124, 116));
    } else if (grade == 2) {
        // The lower band and the ribbed panels meet at 1.1 m, so the room must be higher than
        // that.
        piece.Surface(Finish::Paint, o, u, up * 1.1f, 1.0f, Rgb(70, 78, 88), h);
        piece.Surface(Finish::Panel, o + up * 1.1f, u, up * (h - 1.1f), 1.0f, Color::White(), h);
        const Vector3 inward = glm::normalize(glm::cross(up, u));
        const Vector3 mid = o + u * 0.5f + up * 1.1f + inward * 0.02f;
        // The box is not turned, so its size is picked per axis: a wall along z gives (0.04, 0.05,
        // length), one along x gives (length, 0.05, 0.04). This holds only for walls parallel to
        // an axis. The centre lies 0.02 inwards, half the thickness, which puts the rail's back on
        // the wall.
        piece.Box(
            mid,
            Vector3(std::fabs(u.x) + 0.04f * std::fabs(inward.x), 0.05f, std::fabs(u.z) + 0.04f * std::fabs(inward.z)),
            kDarkSteel);
    } else {
        // Any grade other than 1 and 2 ends up here, as it does in the floor, ceiling and door
        // functions.
        piece.Surface(Finish::Tile, o, u, up * 2.0f, 1.0f, Color::White(), h);
        piece.Surface(Finish::Paint, o + up * 2.0f, u, up * (h - 2.0f), 1.0f, kWhite, h);
        const Vector3 inward = glm::normalize(glm::cross(up, u));
        // The blue stripe spans 1.90 to 2.04 and hides the edge where tiles meet paint at 2.0; the
        // red one below it spans 1.82 to 1.86, leaving a 4 cm gap.
        piece.Surface(Finish::Paint, o + up * 1.9f + inward * 0.004f, u, up * 0.14f, 1.0f, Rgb(28, 92, 172));
        piece.Surface(Finish::Paint, o + up * 1.82f + inward * 0.004f, u, up * 0.04f, 1.0f, Rgb(214, 60, 40));
    }
}

}  // namespace

// The floor lies at y = 0, and what is painted or laid on it is raised by a few millimetres. With
// u along +x and v along +z the surface faces up; swapping them would turn it over.
void AddFloor(Piece& piece, const Hall& hall, int grade) {
    const float hx = hall.halfX, hz = hall.halfZ;
    const Vector3 o(-hx, 0.0f, -hz), u(2.0f * hx, 0.0f, 0.0f), v(0.0f, 0.0f, 2.0f * hz);
    if (grade == 1) {
        piece.Surface(Finish::Concrete, o, u, v, 4.0f, Color::White());
        // A drain across the bay.
        piece.Box(Vector3(0.0f, 0.003f, 2.6f), Vector3(2.4f, 0.006f, 0.16f), Rgb(44, 44, 46));
        // Twelve bars at 0.2 m steps run from x = -1.1 to 1.1, inside the 2.4 m channel. They
        // start at 5 mm, just under the channel's 6 mm top, and end at 9 mm, so no two faces
        // coincide.
        for (int i = 0; i < 12; ++i)
            piece.Box(Vector3(-1.1f + 0.2f * static_cast<float>(i), 0.007f, 2.6f), Vector3(0.03f, 0.004f, 0.15f),
                      kSteel);
    } else if (grade == 2) {
        piece.Surface(Finish::PaintedFloor, o, u, v, 4.0f, Color::White());
        // A grey walkway round the walls.
        const float w = 0.8f;
        const Color walk = Rgb(150, 154, 156);
        // The strips along the two end walls take the full width, and the side strips fill only
        // the 2 * (hz - w) between them. The corners are therefore covered once, with no
        // overlapping faces at the same height.
        piece.Surface(Finish::Paint, Vector3(-hx, 0.002f, -hz), Vector3(2.0f * hx, 0.0f, 0.0f), Vector3(0.0f, 0.0f, w),
                      1.0f, walk);
        piece.Surface(Finish::Paint, Vector3(-hx, 0.002f, hz - w), Vector3(2.0f * hx, 0.0f, 0.0f),
                      Vector3(0.0f, 0.0f, w), 1.0f, walk);
        piece.Surface(Finish::Paint, Vector3(-hx, 0.002f, -hz + w), Vector3(w, 0.0f, 0.0f),
                      Vector3(0.0f, 0.0f, 2.0f * (hz - w)), 1.0f, walk);
        piece.Surface(Finish::Paint, Vector3(hx - w, 0.002f, -hz + w), Vector3(w, 0.0f, 0.0f),
                      Vector3(0.0f, 0.0f, 2.0f * (hz - w)), 1.0f, walk);
    } else {
        piece.Surface(Finish::Epoxy, o, u, v, 2.0f, Color::White());
        // The car's bay, with hatched ends.
        const float bx = 1.7f, bz = 3.1f, line = 0.1f;
        FloorLine(piece, -bx, -bz, -bx, bz, line, kYellow);
        FloorLine(piece, bx, -bz, bx, bz, line, kYellow);
        FloorLine(piece, -bx, -bz, bx, -bz, line, kYellow);
        FloorLine(piece, -bx, bz, bx, bz, line, kYellow);
        // The stripes lie past the bay's +z end, from z = 3.2 to 3.55, each leaning 0.3 m towards
        // +x. The first starts at x = -1.5 and the last at 1.44, ending at 1.74, within the outer
        // edge of the side line at 1.75.
        for (int i = 0; i < 8; ++i) {
            const float x = -bx + 0.2f + 0.42f * static_cast<float>(i);
            FloorLine(piece, x, bz + 0.1f, x + 0.3f, bz + 0.45f, 0.08f, kYellow);
        }
        // Walkway edges along both side walls.
        FloorLine(piece, -hx + 0.9f, -hz + 0.5f, -hx + 0.9f, hz - 0.5f, 0.07f, Rgb(40, 120, 60));
        FloorLine(piece, hx - 0.9f, -hz + 0.5f, hx - 0.9f, hz - 0.5f, 0.07f, Rgb(40, 120, 60));
    }
    // Shared by the three grades: the box is 0.2 thick and centred at -0.1, so its top is exactly
    // at y = 0.
    piece.Collider(Vector3(0.0f, -0.1f, 0.0f), Vector3(2.0f * hx, 0.2f, 2.0f * hz));
}

// Side 'A' builds one pair of walls and returns; any other value builds the pair with the door.
// Both are needed to close the room.
void AddWalls(Piece& piece, const Hall& hall, char side, int grade) {
    const float hx = hall.halfX, hz = hall.halfZ, h = hall.height;
    if (side == 'A') {
        // The left wall (+x) and the back wall (-z).
        Wall(piece, hall, grade, Vector3(hx, 0.0f, hz), Vector3(0.0f, 0.0f, -2.0f * hz));
        Wall(piece, hall, grade, Vector3(hx, 0.0f, -hz), Vector3(-2.0f * hx, 0.0f, 0.0f));
        // Colliders lie outside the room with their inner faces on the wall planes, so they take
        // up no floor space.
        piece.Collider(Vector3(hx + 0.1f, h * 0.5f, 0.0f), Vector3(0.2f, h, 2.0f * hz));
        piece.Collider(Vector3(0.0f, h * 0.5f, -hz - 0.1f), Vector3(2.0f * hx, h, 0.2f));
        return;
    }
    // The right wall (-x) and the front wall (+z) round the door opening.
    const float dw = hall.doorWidth * 0.5f, dh = hall.doorHeight;
    Wall(piece, hall, grade, Vector3(-hx, 0.0f, -hz), Vector3(0.0f, 0.0f, 2.0f * hz));
    // The front wall is two pieces, from -hx to -dw and from dw to hx, and the lintel closes the
    // strip above the opening. The door must be narrower and lower than the wall.
    Wall(piece, hall, grade, Vector3(-hx, 0.0f, hz), Vector3(hx - dw, 0.0f, 0.0f));
    Wall(piece, hall, grade, Vector3(dw, 0.0f, hz), Vector3(hx - dw, 0.0f, 0.0f));
    // The lintel is one plain surface without the walls' bands, so its colour is chosen per grade
    // to sit with them; for grade 1 it is that of the concrete ring beam.
    const Color lintel = grade == 1 ? Rgb(128, 124, 116) : grade == 2 ? Rgb(160, 168, 176) : kWhite;
    piece.Surface(Finish::Paint, Vector3(-dw, dh, hz), Vector3(2.0f * dw, 0.0f, 0.0f), Vector3(0.0f, h - dh, 0.0f),
                  1.0f, lintel, h);
    // The opening's steel frame.
    const Color frame = grade == 3 ? Rgb(40, 44, 50) : kDarkSteel;
    // The posts are 0.12 wide and centred 0.06 beyond the opening, which leaves the full door
    // width clear. The header is 0.24 longer than the opening to cap both.
    piece.Box(Vector3(-dw - 0.06f, dh * 0.5f, hz - 0.06f), Vector3(0.12f, dh, 0.12f), frame);
    piece.Box(Vector3(dw + 0.06f, dh * 0.5f, hz - 0.06f), Vector3(0.12f, dh, 0.12f), frame);
    piece.Box(Vector3(0.0f, dh + 0.06f, hz - 0.06f), Vector3(2.0f * dw + 0.24f, 0.12f, 0.12f), frame);
    // Bollards guard the frame.
    for (float x : {-dw - 0.35f, dw + 0.35f}) {
        piece.Cylinder(Vector3(x, 0.0f, hz - 0.35f), 0.08f, 1.0f, kYellow, 12);
        // The black band is 2 mm larger in radius than the post; at the same radius the two would
        // flicker.
        piece.Cylinder(Vector3(x, 0.55f, hz - 0.35f), 0.082f, 0.12f, Rgb(30, 30, 30), 12);
    }
    piece.Collider(Vector3(-hx - 0.1f, h * 0.5f, 0.0f), Vector3(0.2f, h, 2.0f * hz));
    // Spans the door opening too, so a tap on the door is stopped here whichever door is fitted.
    piece.Collider(Vector3(0.0f, h * 0.5f, hz + 0.1f), Vector3(2.0f * hx, h, 0.2f));
}

void AddCeiling(Piece& piece, const Hall& hall, int grade) {
    const float hx = hall.halfX, hz = hall.halfZ, h = hall.height;
    // Here u runs along z and v along x, the reverse of the floor, which makes the surface face
    // down into the room.
    const Vector3 o(-hx, h, -hz), u(0.0f, 0.0f, 2.0f * hz), v(2.0f * hx, 0.0f, 0.0f);
    const int across = hall.number == 1 ? 2 : 3, along = 3;
    if (grade == 1) {
        piece.Surface(Finish::Boards, o, u, v, 2.0f, hall.number == 1 ? Rgb(200, 200, 200) : Rgb(236, 234, 228));
        // Steel beams across, and bare bulbs on their flex.
        for (int i = 0; i < 3; ++i) {
            // The same spacing as LampGrid with along = 3, so each row of bulbs hangs right under
            // a beam. Changing one count without the other moves them apart.
            const float z = -hz + 2.0f * hz * (static_cast<float>(i) + 0.5f) / 3.0f;
            piece.Box(Vector3(0.0f, h - 0.14f, z), Vector3(2.0f * hx, 0.28f, 0.16f), Rgb(70, 58, 50));
        }
        LampGrid(hall, across, along, [&](float x, float z) {
            const float drop = 0.7f;
            // The parts stack downwards from the ceiling: flex from h to h - 0.7, socket from h -
            // 0.69 to h - 0.76, then the 0.12 m bulb down to h - 0.88.
            piece.Cylinder(Vector3(x, h - drop, z), 0.006f, drop, Rgb(30, 30, 30), 4);
            piece.Cylinder(Vector3(x, h - drop - 0.06f, z), 0.022f, 0.07f, Rgb(40, 36, 30), 8);
            // Pairs of radius and height; starting and ending at radius zero closes the bulb at
            // both ends.
            const Vector2 bulb[] = {{0.0f, 0.0f},   {0.02f, 0.005f}, {0.045f, 0.04f},
                                    {0.05f, 0.07f}, {0.03f, 0.11f},  {0.0f, 0.12f}};
            MeshData glass = mesh::Lathe(bulb, {.segments = 10});
            mesh::SetColor(glass, Rgb(255, 226, 150));
            piece.Add(Finish::Glow, glass, mesh::Placement(Vector3(x, h - drop - 0.18f, z)));
        });
    } else if (grade == 2) {
        piece.Surface(Finish::Paint, o, u, v, 1.0f, Rgb(196, 198, 196));
        LampGrid(hall, across, along, [&](float x, float z) {
            piece.Box(Vector3(x, h - 0.45f, z), Vector3(0.16f, 0.07f, 1.6f), Rgb(210, 212, 214));
            // The tubes reach 2.5 mm up into the housing, whose underside is at h - 0.485, so no
            // gap shows between them.
            for (float dx : {-0.04f, 0.04f})
                piece.Add(Finish::Glow, mesh::Box(Vector3(0.035f, 0.035f, 1.5f)), Rgb(236, 244, 255),
                          mesh::Placement(Vector3(x + dx, h - 0.5f, z)));
            piece.Cylinder(Vector3(x, h - 0.42f, z - 0.6f), 0.004f, 0.42f, Rgb(40, 40, 40), 4);
            piece.Cylinder(Vector3(x, h - 0.42f, z + 0.6f), 0.004f, 0.42f, Rgb(40, 40, 40), 4);
        });
    } else {
        piece.Surface(Finish::CeilingGrid, o, u, v, 1.2f, Color::White());
        // One more lamp each way than the lower grades: 3 by 4 in hall 1, 4 by 4 elsewhere.
        LampGrid(hall, across + 1, along + 1, [&](float x, float z) {
            piece.Box(Vector3(x, h - 0.015f, z), Vector3(0.66f, 0.03f, 0.66f), Rgb(220, 222, 224));
            // The glowing panel hangs 7 mm below its frame and is 0.08 smaller, leaving a 4 cm rim
            // around it.
            piece.Add(Finish::Glow, mesh::Box(Vector3(0.58f, 0.01f, 0.58f)), Rgb(246, 249, 255),
                      mesh::Placement(Vector3(x, h - 0.032f, z)));
        });
    }
}

// Inside this function h is the height of the door, not of the hall, and z is the plane of the
// front wall; parts step into the room by subtracting from z.
void AddDoor(Piece& piece, const Hall& hall, int grade) {
    const float w = hall.doorWidth, h = hall.doorHeight, z = hall.halfZ;
    if (grade == 1) {
        // A roller shutter of galvanised slats, its drum box above.
        const int slats = static_cast<int>(h / 0.1f);
        // The count is rounded down: a 2.95 m door gets 29 slats, the last ending near 2.89, and
        // the backing sheet fills the rest.
        for (int i = 0; i < slats; ++i) {
            const float y = 0.05f + 0.1f * static_cast<float>(i);
            // True for every fifth slat, starting with the lowest. Red is scaled once but green
            // and blue twice, so the slat turns browner as well as darker, to about (123, 103,
            // 104).
            const float rust = (i * 7 % 5 == 0) ? 0.82f : 1.0f;
            // Odd slats stand 8 mm further into the room, which gives the shutter its relief;
            // 0.088 of height at a 0.1 pitch leaves 12 mm joints.
            piece.Box(Vector3(0.0f, y, z - 0.03f - (i % 2) * 0.008f), Vector3(w, 0.088f, 0.025f),
                      Rgb(static_cast<int>(150 * rust), static_cast<int>(154 * rust * rust),
                          static_cast<int>(156 * rust * rust)));
        }
        // The slats' shadowed joints: nothing shows through them.
        piece.Box(Vector3(0.0f, h * 0.5f, z - 0.012f), Vector3(w, h, 0.01f), Rgb(92, 96, 98));
        piece.Box(Vector3(0.0f, 0.03f, z - 0.05f), Vector3(w, 0.06f, 0.05f), Rgb(60, 60, 58));
        piece.Box(Vector3(0.0f, h + 0.28f, z - 0.3f), Vector3(w + 0.3f, 0.5f, 0.5f), Rgb(126, 130, 132));
        for (float x : {-w * 0.5f - 0.04f, w * 0.5f + 0.04f})
            piece.Box(Vector3(x, h * 0.5f, z - 0.05f), Vector3(0.07f, h, 0.09f), kDarkSteel);
        piece.Box(Vector3(0.0f, 0.5f, z - 0.06f), Vector3(0.3f, 0.04f, 0.03f), Rgb(40, 40, 40));
        return;
    }
    if (grade == 2) {
        // Four insulated sections with their track running in under the ceiling.
        const float section = h / 4.0f;
        for (int i = 0; i < 4; ++i) {
            // Section centres: a 3 m door has 0.75 m sections centred at 0.375, 1.125, 1.875 and
            // 2.625. The ribs below are offset by a fraction of the section, so they scale with
            // the door.
            const float y = section * (static_cast<float>(i) + 0.5f);
            piece.Box(Vector3(0.0f, y, z - 0.05f), Vector3(w, section - 0.012f, 0.05f), Rgb(232, 234, 232));
            for (float dy : {-0.12f, 0.12f})
                piece.Box(Vector3(0.0f, y + dy * section, z - 0.078f), Vector3(w - 0.2f, 0.012f, 0.006f),
                          Rgb(200, 202, 200));
            for (float x : {-w * 0.45f, 0.0f, w * 0.45f})
                piece.Box(Vector3(x, y - section * 0.5f, z - 0.085f), Vector3(0.1f, 0.05f, 0.02f), kSteel);
        }
        piece.Box(Vector3(0.0f, h * 0.5f, z - 0.02f), Vector3(w, h, 0.01f), Rgb(150, 152, 150));  // behind the joints
        piece.Box(Vector3(0.0f, 1.0f, z - 0.09f), Vector3(0.22f, 0.05f, 0.04f), Rgb(40, 40, 44));
        for (float x : {-w * 0.5f - 0.05f, w * 0.5f + 0.05f}) {
            piece.Box(Vector3(x, h * 0.5f, z - 0.06f), Vector3(0.05f, h, 0.08f), kSteel);
            piece.Box(Vector3(x, h + 0.1f, z - 1.6f), Vector3(0.05f, 0.08f, 3.1f), kSteel);
        }
        // The opener's motor and its rail.
        piece.Box(Vector3(0.0f, h + 0.12f, z - 1.6f), Vector3(0.08f, 0.06f, 3.1f), kDarkSteel);
        // Centred near the inner end of the rail, at z - 3.15, so the rail runs into the housing.
        piece.Rounded(Vector3(0.0f, h + 0.05f, z - 3.2f), Vector3(0.34f, 0.2f, 0.4f), 0.04f, Rgb(60, 64, 70));
        return;
    }
    // Glazed: an aluminium grid with glass, daylight behind it.
    const int columns = 4, rows = 4;
    const Color alu = Rgb(176, 182, 190);
    // Inclusive bounds: four columns need five uprights, the outer two on the door's edges. The
    // rails work the same way.
    for (int c = 0; c <= columns; ++c) {
        const float x = -w * 0.5f + w * static_cast<float>(c) / static_cast<float>(columns);
        piece.Box(Vector3(x, h * 0.5f, z - 0.05f), Vector3(0.07f, h, 0.07f), alu);
    }
    for (int r = 0; r <= rows; ++r) {
        const float y = h * static_cast<float>(r) / static_cast<float>(rows);
        // The lowest rail would be centred on the floor and half buried; raising it to 0.04, half
        // its height, rests it on the ground. Rails are 1 cm deeper than the uprights, so their
        // faces do not coincide where they cross.
        piece.Box(Vector3(0.0f, std::max(y, 0.04f), z - 0.05f), Vector3(w, 0.08f, 0.08f), alu);
    }
    piece.Add(Finish::Glass, mesh::Box(Vector3(w, h, 0.02f)), Color::White(),
              mesh::Placement(Vector3(0.0f, h * 0.5f, z - 0.05f)));
    // The yard outside, seen through the glass: the studio backdrop is not
    // drawn while the workshop stands.
    const float margin = 0.6f;
    // Stands 0.6 m behind the wall and reaches 0.6 m past the door at the sides and top, so
    // slanting views still meet it. The four rows provide the vertices that the colour gradient
    // needs.
    MeshData yard = Quad(Vector3(-w * 0.5f - margin, 0.0f, z + margin), Vector3(w + 2.0f * margin, 0.0f, 0.0f),
                         Vector3(0.0f, h + margin, 0.0f), 1.0f, 4);
    const Color ground = Rgb(138, 138, 134), haze = Rgb(206, 214, 222), sky = Rgb(170, 196, 224);
    for (std::size_t i = 0; i < yard.positions.size(); ++i) {
        const float t = yard.positions[i].y / (h + margin);
        // Only the bottom vertices, at exactly y = 0, get the ground colour; the rest blend from
        // haze to sky. In a 3 m door the next row is at 0.9 m, t = 0.25, so ground fades into haze
        // across the lowest strip. Colours are written by position index, so the quad must carry
        // one per vertex.
        yard.colors[i] = t <= 0.0f ? ground
                                   : Color(haze.r + (sky.r - haze.r) * t, haze.g + (sky.g - haze.g) * t,
                                           haze.b + (sky.b - haze.b) * t, 1.0f);
    }
    // Unlit, so the daylight keeps its brightness whatever the lighting in the hall.
    piece.Add(Finish::Glow, yard);
    piece.Box(Vector3(0.0f, 0.6f, z - 0.1f), Vector3(w * 0.5f, 0.04f, 0.03f), Rgb(50, 54, 60));
    for (float x : {-w * 0.5f - 0.05f, w * 0.5f + 0.05f}) {
        piece.Box(Vector3(x, h * 0.5f, z - 0.06f), Vector3(0.05f, h, 0.08f), kSteel);
        piece.Box(Vector3(x, h + 0.1f, z - 1.6f), Vector3(0.05f, 0.08f, 3.1f), kSteel);
    }
}

}  // namespace content::workshop
